// Clamps of out-of-range values by Validate: one row per written value, each run on a fresh default
// record. Every expected value is worked out by hand.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "isp_records_values_fixture.h"

namespace rux_test {
namespace {

// Expands to one brace-initialised ClampCase row: a label such as "io_buffer.ppc = 3", a
// captureless lambda, the expected read-back and the written value. Token pasting builds both the
// record type jeb_rux_isp_<kernel>_t and the function Validate_<kernel>. The field is pasted in as
// an expression, so an array element like lut[0] works. Each call of the lambda builds a fresh
// default record, writes only that one field and validates. It returns Validate's result together
// with the field read back as long long. The test then expects the read-back to equal expected,
// and Validate to return true exactly when expected equals the written value.
#define CLAMP(kernel, field, value, expected)                                               \
  {                                                                                         \
#kernel "." #field " = " #value,                                                          \
   [] {                                                                                      \
     auto record = DefaultRecord<jeb_rux_isp_##kernel##_t>();                                \
     record->field = value;                                                                  \
     const bool in_range = Validate_##kernel(record.get());                                  \
     return std::make_pair(in_range, static_cast<long long>(record->field));                 \
   },                                                                                        \
   expected, static_cast<long long>(value) \
  }

// Rows whose expected value equals the written value are accepted bounds that Validate must leave
// alone, such as vmo_dpc frame_height 8191. The row one step past such a bound is clamped (8192 to
// 8191), so pairs like these pin both sides of a limit. The same field can have different limits
// in different kernel variants: gdc3 keeps lut 2048 while gdc4_2 clamps it to 2047, and dpc_1_1
// clamps afxperiod 0 to 2 while vmo_dpc keeps 0. An unsigned all-ones literal gives a written
// value of 4294967295, so a row like plane_stride[1] passes only if the field reads back that same
// value.
const ClampCase kClamps[] = {
    CLAMP(io_buffer, num_of_queues, 0, 1),
    CLAMP(io_buffer, num_of_planes, 0, 1),
    CLAMP(io_buffer, ppc, 0, 1),
    CLAMP(io_buffer, ppc, 3, 2),
    CLAMP(io_buffer, espa_range_reduction_output_resolution, 0, 8),
    CLAMP(io_buffer, espa_range_reduction_output_resolution, 13, 12),
    CLAMP(io_buffer, x_output_offset, -40000, -32768),
    CLAMP(io_buffer, plane_stride[1], 4294967295u, 4294967295u),
    CLAMP(io_buffer_1_1, ppc, 3, 2),
    CLAMP(io_buffer_1_1, input_width_msb, 16, 15),
    CLAMP(io_buffer_1_1, output_width_msb, 16, 15),
    CLAMP(io_buffer_1_1, chroma_non_duplication_location, 2, 1),
    CLAMP(hdr_wb_1, gain_R, 0, 1),
    CLAMP(ldr_wb_1, gain_R, 0, 0),
    CLAMP(vmo_gridbaseob_b, blc_col_start, -8193, -8192),
    CLAMP(linearization2_0, glu_gen_lut_size0, 600, 512),
    CLAMP(linearization2_0, mask2[0], 9, 7),
    CLAMP(linearization2_0_b, glu_gen_lut_size0, 600, 512),
    CLAMP(vmo_norm_lin, lut[0], 40000, 32767),
    CLAMP(norm_lin_dss, lut[0], 40000, 40000),
    CLAMP(linearization2hdr, lut_vec_00[0], -1073741824, -1073741824),
    CLAMP(linearization2hdr, slope_vec_00[0], -1073741824, -1073741823),
    // A uint32 of all ones is large (clamped to the max); an int32 of all ones is -1 (clamped to the min).
    CLAMP(burst_isp, wb_gain_gr, 4294967295u, 65535),
    CLAMP(burst_isp, lut_width, -1, 0),
    CLAMP(lsc_1_2, lsc_col_start, -100, 0),
    CLAMP(lsc_1_1, lsc_col_start, -100, -100),
    CLAMP(vmo_lsc, lsc_row_start, -4097, -4096),
    CLAMP(dpc_1_1, afxperiod[0], 0, 2),
    CLAMP(vmo_dpc, afxperiod[0], 0, 0),
    CLAMP(vmo_dpc, frame_width, 8000, 7168),
    CLAMP(dpc_1_1, frame_width, 8000, 7168),
    CLAMP(dpc_1_3, frame_width, 8000, 7168),
    CLAMP(vmo_dpc, frame_height, 8191, 8191),
    CLAMP(vmo_dpc, frame_height, 8192, 8191),
    CLAMP(vmo_bnlm, m_detailidxshiftleft, 0, 2),
    CLAMP(vmo_bnlm, m_detailidxshiftleft, 1, 2),
    CLAMP(vmo_bnlm, m_dcandshift2[0], 0, 1),
    CLAMP(vmo_bnlm, div_unit_slope[0], 5, 0),
    CLAMP(bnlm_3_0, start_col, -16384, -16384),
    CLAMP(bnlm_3_1, start_row, 16384, 16384),
    CLAMP(bnlm_3_2, start_row, 16385, 16384),
    CLAMP(bnlm_3_3, start_col, -16385, -16384),
    CLAMP(b2i_bnr_1_0, radial_x_initial, -32768, -32767),
    CLAMP(b2i_bnr_1_0, radial_y_initial, 32767, 32767),
    CLAMP(b2i_sie_1_0, csc_bias_vec[0], 2000, 1023),
    CLAMP(b2i_sie_1_1, csc_bias_vec[0], 2000, 2000),
    CLAMP(vmo_demosaic, configunitdiag1_y[0], 300, 256),
    CLAMP(vmo_demosaic, configunitdiag1_slope[0], -300, -256),
    CLAMP(vmo_3a_ccm, gain_cx[0], 255, 256),
    CLAMP(vmo_3a_ccm, gain_cx[7], 1280, 1279),
    CLAMP(vmo_3a_ccm, m_1x[0], -512, -512),
    CLAMP(ccm_3a_2_0, m_1x[0], -512, -511),
    CLAMP(vmo_gammatm, tm_lut_gen_lut[0], 32768, 32768),
    CLAMP(vmo_gammatm, tm_lut_gen_lut[0], 32769, 32768),
    CLAMP(gammatm_v3, tm_lut_gen_lut[0], 32768, 32767),
    CLAMP(ltm_de_gamma_1_0, gtm_gain_shift, -9, -9),
    CLAMP(ltm_de_gamma_1_0, gtm_gain_shift, 10, 10),
    CLAMP(ltm_de_gamma_1_0, gtm_gain_shift, -10, -9),
    CLAMP(af_awb_frstatistics_2_0, grid_height_per_slice, 2, 1),
    CLAMP(vmo_af_awb_fr_statistics, grid_height_per_slice, 2, 2),
    CLAMP(af_awb_frstatistics_2_0, x_start, 95, 96),
    CLAMP(fr_grid_1_0, x_end, 350, 351),
    CLAMP(vmo_af_awb_fr_statistics, x_start, 19, 20),
    CLAMP(vmo_af_awb_fr_statistics, x_end, 146, 147),
    CLAMP(aestatistics_2_1, grid_height, 25, 24),
    CLAMP(rgbs_grid_1_0, copy_out_components, 4294967295u, 4294967295u),
    CLAMP(vmo_awbstatistics, shftr_val_cx[0], 5, 6),
    CLAMP(awbstatistics_2_0, shftr_val_cx[0], 2, 2),
    CLAMP(vmo_awbstatistics, rgbs_thr_cx[0], 4096, 4095),
    CLAMP(rgbs_statistics_1_0, grid_height_per_slice, 0, 1),
    CLAMP(gdc3, lut[0], -2048, -2047),
    CLAMP(gdc3, lut[0], 2048, 2048),
    CLAMP(gdc3_1, lut[5], -2048, -2047),
    CLAMP(gdc3_1_1, lut[1535], -2048, -2047),
    CLAMP(gdc4_2, lut[0], -2048, -2048),
    CLAMP(gdc4_2, lut[0], 2048, 2047),
    CLAMP(gdc5, lut[0], 2048, 2047),
    CLAMP(gdc3, nums_hgrid_luma, 200, 200),
    CLAMP(gdc5, nums_hgrid_luma, 200, 120),
    CLAMP(gdc5, nums_vgrid_luma, 200, 180),
    CLAMP(gdc5, luma_p3_y[10583], 4194305, 4194304),
    CLAMP(gdc3, luma_p3_y[10583], 65537, 65536),
    CLAMP(gdc5, homography_transformation_luma_2[0], INT32_MIN, -2147483647),
    CLAMP(gdc7, gdc_modep, 3, 2),
    CLAMP(gdc7, projection_type, 3, 3),
    CLAMP(vmo_inputscaler, output_width, 6000, 5120),
    CLAMP(vmo_inputscaler, cbi_r_pos[0], 20, 17),
    CLAMP(vmo_inputscalerv2, output_width, 6000, 6000),
    CLAMP(vmo_inputscalerv2, cbi_r_pos[0], 20, 20),
    CLAMP(b2i_ds_1_0_0, output_height, 8192, 8191),
    CLAMP(b2i_ds_1_0_1, output_height, 8192, 8192),
    CLAMP(outputscaler_2_0, scaling_ratio, 65535, 65536),
    CLAMP(upscaler_1_0, scaling_ratio, 65537, 65536),
    CLAMP(sc_outputscaler_ppp, scaling_ratio, 170, 171),
    CLAMP(dol_1_0, radiance_long_min_val_for_motion[0], -1048575, -1048575),
    CLAMP(dol_1_0, radiance_short_min_val_for_motion[0], -1048576, -1048575),
    CLAMP(hdr_stitch_1w, blr_cc00, -32767, -32767),
    CLAMP(hdr_stitch_1w, blr_cc00, -32768, -32767),
};

}  // namespace

// The row count is sizeof(kClamps) / sizeof(kClamps[0]), worked out at compile time, so adding or
// removing a CLAMP row needs no other change.
CaseRows<ClampCase> ClampCases() { return {kClamps, sizeof(kClamps) / sizeof(kClamps[0])}; }

}  // namespace rux_test
