// Specific values of the kernel parameter records: field offsets, defaults taken from long tables and
// rules, clamps of out-of-range values, and which fields the no-op writers change. Every expected
// value is worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "isp_record_cases.h"
#include "rux/records/isp_records.h"
#include "support/untouched.h"

namespace rux_test {
namespace {

// A fresh heap record holding its defaults.
template <typename T>
std::unique_ptr<T> DefaultRecord() {
  // The record goes on the heap because some records are large: the offsets checked below reach
  // about one megabyte in gdc5 and 262184 bytes in lsc_1_1.
  std::unique_ptr<T> record(new T);
  // The overload of set_default_values is picked by the pointer type, so one template serves every
  // record type. Any field it does not write keeps whatever `new T` left there.
  set_default_values(record.get());
  // The caller owns the record. Each call builds a separate record, so no two cases share state
  // and a case cannot see a value another case wrote.
  return record;
}

// --- offsets -------------------------------------------------------------------------------------

struct OffsetCase {
  // The label printed when a row fails, in the form "kernel.field".
  const char* field;
  // Computed at compile time by offsetof on the record type, so a change in the record header
  // changes this value.
  std::size_t offset;
  // The offset worked out by hand from the sizes of the fields before it.
  std::size_t expected;
};

// Stringizes kernel and field into the label and pastes them into the type name. For example,
// OFFSET(io_buffer, max_credits, 384) yields "io_buffer.max_credits" and
// offsetof(jeb_rux_isp_io_buffer_t, max_credits).
#define OFFSET(kernel, field, expected) \
  { #kernel "." #field, offsetof(jeb_rux_isp_##kernel##_t, field), expected }

// The gaps between rows follow from table sizes. In vmo_gridbaseob, blc_grid_tablec00 at 20 and
// blc_grid_tablec33 at 245780 are 15 tables of 16384 bytes apart, and the last table ends at
// 245780 + 16384 = 262164, where blc_table_width starts. In lsc_1_1, 24 + 262144 = 262168 is the
// same 16 tables. In gammatm_v3, tm_lut_gen_lut to prog_shift is 8196 bytes, 2049 four-byte
// entries, matching the tm_lut_gen_lut[2048] read below. The gdc3 row is 6192 + 973728 = 979920.
const OffsetCase kOffsets[] = {
    OFFSET(io_buffer, plane_stride, 140),
    OFFSET(io_buffer, max_credits, 384),
    OFFSET(io_buffer, reserved_0_0, 388),
    OFFSET(io_buffer_1_1, plane_stride, 140),
    OFFSET(io_buffer_1_1, chroma_non_duplication_location, 420),
    OFFSET(io_buffer_1_1, output_width_msb, 428),
    OFFSET(vmo_gridbaseob, blc_grid_tablec00, 20),
    OFFSET(vmo_gridbaseob, blc_grid_tablec33, 245780),
    OFFSET(vmo_gridbaseob, blc_table_width, 262164),
    OFFSET(vmo_gridbaseob_c, bypass, 262172),
    OFFSET(lsc_1_1, lsc_grid_tablec00, 24),
    OFFSET(lsc_1_1, lsc_table_width, 262168),
    OFFSET(lsc_1_1, bypass_compression, 262180),
    OFFSET(lsc_1_1, cu_compression_x, 262184),
    OFFSET(vmo_dpc, curx, 824),
    OFFSET(vmo_dpc, cury, 4920),
    OFFSET(dpc_1_3, frame_width, 11916),
    OFFSET(dpc_1_3, paf_grid_en, 11920),
    OFFSET(dpc_1_3, bypass, 12244),
    OFFSET(dpc_1_3, median_blend_coef, 12444),
    OFFSET(bnlm_3_0, nm_norm_scale, 1436),
    OFFSET(bnlm_3_3, lsc_coeff_lut_gr, 1184),
    OFFSET(b2i_sie_1_0, gamma_prog_shift, 1720),
    OFFSET(b2i_sie_1_1, tmlut_gen_lut, 1776),
    OFFSET(gammatm_v3, gamma_lut_gen_lut, 124),
    OFFSET(gammatm_v3, tm_lut_gen_lut, 6316),
    OFFSET(gammatm_v3, prog_shift, 14512),
    OFFSET(gdc3, chroma_p3_y, 6192 + 23 * 42336),
    OFFSET(gdc5, in_bpp, 1022256),
    OFFSET(gdc5, MSB_alignment_en, 1024120),
    OFFSET(sc_outputscaler_dp_1_1, input_bpp, 904),
};

// Each row is checked separately and EXPECT is used rather than ASSERT, so one run reports every
// wrong offset, each labelled with its field.
TEST(IspRecordValues, FieldOffsets) {
  // Both values are std::size_t, so the comparison needs no conversion.
  for (const auto& c : kOffsets) EXPECT_EQ(c.offset, c.expected) << c.field;
}

// --- defaults --------------------------------------------------------------------------------------

struct DefaultCase {
  // The failure label, in the form "kernel.field" with any index kept, e.g.
  // "norm_lin_dss.lut[64]".
  const char* field;
  // A captureless lambda that builds a whole default record on each call and returns one field.
  // Each row therefore pays for a full default fill of its record type, gdc records included.
  std::function<long long()> read;
  // The hand-worked default, compared as long long.
  long long expected;
};

// The field is pasted after ->, so it may be an element expression such as lut[64]. The cast to
// long long lets signed, unsigned and narrower fields share one expected type. For example,
// 2147483647 and 4294967295 both compare exactly, and negative values keep their sign.
#define DEFAULT(kernel, field, expected)                                                                               \
  {                                                                                                                    \
#kernel "." #field, [] { return static_cast<long long>(DefaultRecord<jeb_rux_isp_##kernel##_t>()->field); },       \
                                                                                                              expected \
  }

// The worked rows follow the curves named in the group comments. For norm_lin_dss, lut[64] = 64 ×
// 32 = 2048. Between 128 and 140 the slope is 512, so lut[134] = 4096 + 6 × 512 = 7168. From 140
// to 184 it is 102.4, so lut[141] = 10342.4 → 10342. From 184 to 228 it is 409.6, so lut[200] =
// 14745.6 + 16 × 409.6 = 21299.2 → 21299. The scaler triangle gives 1023 × 62 / 63 = 1006.8 → 1007
// at index 1. The merge knot 2 is 21844.7 → 21845.
const DefaultCase kDefaults[] = {
    DEFAULT(io_buffer, espa_range_reduction_output_resolution, 8),
    DEFAULT(io_buffer, num_of_queues, 1),
    DEFAULT(io_buffer, plane_max_burst_size[2], 1),
    DEFAULT(io_buffer, ppc, 1),
    DEFAULT(io_buffer, input_width, 0),
    DEFAULT(io_buffer_1_1, num_of_planes, 1),
    DEFAULT(hdr_wb_1, clipval, 2147483647),
    DEFAULT(hdr_wb_1, gain_shift_B, 1),
    DEFAULT(ldr_wb_1, gain_fract, 10),
    DEFAULT(ldr_wb_1, saturation_value, 4095),
    DEFAULT(vmo_blc, cfa_type, 1),
    DEFAULT(vmo_gridbaseob, blc_log2gridwidth, 3),
    DEFAULT(vmo_wb, m_gainch3, 6200),
    DEFAULT(vmo_wb, m_gainch4, 7573),
    DEFAULT(vmo_wb, m_gainch5, 1),
    DEFAULT(vmo_wb, m_wbindmat[4], 3),
    DEFAULT(wb_sis, m_wbindmat[13], 1),
    DEFAULT(wb_1_1, gainch3, 6200),
    DEFAULT(wb_1_1, wbindmat[1], 4),
    // Companding curves.
    DEFAULT(compand_1_0, cu_companding_x[12], 16777215),
    DEFAULT(compand_1_0, cu_companding_y[2], 10495),
    DEFAULT(compand_1_0, cu_companding_slope[0], 16384),
    DEFAULT(decompand_1_0, cu_decompanding_x[12], 32767),
    DEFAULT(decompand_1_0, cu_decompanding_y[11], 8388608),
    DEFAULT(decompand_1_0, cu_decompanding_slope[9], 61680),
    DEFAULT(hdr_pwldecomp_1, idx_shift, 7),
    DEFAULT(hdr_sqrtcomp_3, invsqrt_resolution, 15),
    DEFAULT(hdr_sqrtcomp_3, invsqrt_x_cord_max, 2147483647),
    // linearization2_0 grid and table: -2185 to entry 59, then 16/15 of 512 i - 32767, then 32767.
    DEFAULT(linearization2_0, glu_base_level3[1], -2559),
    DEFAULT(linearization2_0, glu_step7[4], 8),
    DEFAULT(linearization2_0, glu_start_bin0[2], 123),
    DEFAULT(linearization2_0, glu_gen_lut_size5, 129),
    DEFAULT(linearization2_0, glu_gen_lut0[0], -2185),
    DEFAULT(linearization2_0, glu_gen_lut0[59], -2185),
    DEFAULT(linearization2_0, glu_gen_lut0[60], -2183),
    DEFAULT(linearization2_0, glu_gen_lut6[96], 17477),
    DEFAULT(linearization2_0, glu_gen_lut1[97], 18024),
    DEFAULT(linearization2_0, glu_gen_lut7[112], 26216),
    DEFAULT(linearization2_0, glu_gen_lut2[123], 32223),
    DEFAULT(linearization2_0, glu_gen_lut3[124], 32767),
    DEFAULT(linearization2_0, glu_gen_lut4[511], 32767),
    DEFAULT(linearization2_0, mask2[3], 3),
    DEFAULT(linearization2_0_c, glu_gen_lut5[97], 18024),
    // norm_lin_dss: through (128, 4096), (140, 10240), (184, 14745.6), (228, 32768), capped.
    DEFAULT(norm_lin_dss, lut[64], 2048),
    DEFAULT(norm_lin_dss, lut[128], 4096),
    DEFAULT(norm_lin_dss, lut[134], 7168),
    DEFAULT(norm_lin_dss, lut[140], 10240),
    DEFAULT(norm_lin_dss, lut[141], 10342),
    DEFAULT(norm_lin_dss, lut[184], 14746),
    DEFAULT(norm_lin_dss, lut[200], 21299),
    DEFAULT(norm_lin_dss, lut[227], 32358),
    DEFAULT(norm_lin_dss, lut[228], 32767),
    DEFAULT(norm_lin_dss, lut[256], 32767),
    DEFAULT(vmo_norm_lin, lut[255], 32640),
    DEFAULT(vmo_norm_lin_b, lut[256], 32767),
    DEFAULT(vmo_norm_lin_c, lut[3], 384),
    DEFAULT(pixcomp_1_0, glu_gen_lut[3], 97),
    DEFAULT(pixcomp_1_0, glu_gen_lut[4], 129),
    DEFAULT(pixcomp_1_0, glu_gen_lut[125], 4031),
    DEFAULT(pixcomp_1_0, glu_gen_lut[127], 4095),
    DEFAULT(linearizationwb_dss, linc00[0], -120),
    DEFAULT(linearizationwb_dss, linc21[32], 3933),
    DEFAULT(linearizationwb_dss, linc33[64], 29776),
    DEFAULT(linearizationdg_dss, linc12[5], 0),
    // Lens shading.
    DEFAULT(burst_isp, exp_time_us, 33000),
    DEFAULT(burst_isp, num_channel, 4),
    DEFAULT(burst_isp, wb_gain_b, 1),
    DEFAULT(lsc_1_1, lsc_exp, 2),
    DEFAULT(lsc_1_1, bypass_compression, 1),
    DEFAULT(lsc_1_1, lsc_grid_tablec02[100], 0),
    DEFAULT(lsc_1_1, cu_compression_x[7], 1048575),
    DEFAULT(lsc_1_1, cu_compression_slope[3], 32),
    DEFAULT(lsc_1_1, cu_decompression_x[7], 32767),
    DEFAULT(lsc_1_1, cu_decompression_y[6], 499678),
    DEFAULT(lsc_1_1, cu_decompression_slope[0], 2048),
    DEFAULT(lsc_1_2, cu_compression_x[12], 16777215),
    DEFAULT(lsc_1_2, cu_decompression_slope[11], 262144),
    DEFAULT(vmo_lsc, bypass, 1),
    DEFAULT(vmo_lsc, lsc_exp, 1),
    // Defect pixel correction: static table of 114 entries, repeated grid and mask blocks.
    DEFAULT(vmo_dpc, afxperiod[2], 16000),
    DEFAULT(vmo_dpc, curx[0], 9),
    DEFAULT(vmo_dpc, curx[113], 86),
    DEFAULT(vmo_dpc, curx[114], 0),
    DEFAULT(vmo_dpc, cury[63], 63),
    DEFAULT(vmo_dpc, cury[113], 100),
    DEFAULT(vmo_dpc, cury[1023], 0),
    DEFAULT(vmo_dpc, pmasks[7], 24),
    DEFAULT(vmo_dpc, pmasks[121], 2),
    DEFAULT(vmo_dpc, pmasks[128], 0),
    DEFAULT(vmo_dpc, dmasks[12], 17),
    DEFAULT(vmo_dpc, dmasks[47], 19),
    DEFAULT(vmo_dpc, configunithotdistvsneighb_slope[4], -4431),
    DEFAULT(vmo_dpc, n_static_lut_entries, 114),
    DEFAULT(vmo_dpc, frame_height, 3120),
    DEFAULT(dpc_1_1, afxperiod[10], 16000),
    DEFAULT(dpc_1_1, afyoffset[29], 20),
    DEFAULT(dpc_1_1, curx[1], 86),
    DEFAULT(dpc_1_1, pdaf_width, 1024),
    DEFAULT(dpc_1_3, afyperiod[31], 999),
    DEFAULT(dpc_1_3, pmasks[66], 4),
    DEFAULT(dpc_1_3, sad2_thr, 81),
    DEFAULT(dpc_1_3, max_direction_sad_thr, 192),
    DEFAULT(dpc_1_3, configunit_med_protection_y[2], 256),
    // Bayer noise reduction: identity knots 32767 i / 15.
    DEFAULT(b2i_bnr_1_0, bayer_noise_spatial_Gcoeff[1], 505),
    DEFAULT(b2i_bnr_1_0, radial_coords_prec_reduc, 7),
    DEFAULT(bnlm_3_0, cu_input_decompression_x[1], 2184),
    DEFAULT(bnlm_3_0, cu_input_decompression_x[3], 6553),
    DEFAULT(bnlm_3_0, cu_input_decompression_x[15], 32767),
    DEFAULT(bnlm_3_0, cu_output_compression_y[14], 30583),
    DEFAULT(bnlm_3_0, cu_input_compression_slope[0], 37837),
    DEFAULT(bnlm_3_0, cu_nm_block_slope[8], -65536),
    DEFAULT(bnlm_3_2, cu_input_decompression_y[7], 15291),
    DEFAULT(bnlm_3_3, cu_output_compression_x[8], 17476),
    DEFAULT(bnlm_3_3, cu_nm_patch_x[1], 317),
    DEFAULT(vmo_bnlm, m_dcandshift2[3], 1),
    DEFAULT(vmo_bnlm, m_ncandforavgpixel[0], 6),
    DEFAULT(vmo_bnlm, m_wsumminth, 256),
    // Demosaic and enhancement.
    DEFAULT(b2i_dm_1_0, local_med_a_points, -3491),
    DEFAULT(b2i_dm_1_0, cas_x_points[1], 380),
    DEFAULT(b2i_sie_1_0, csc_matrix[8], -231),
    DEFAULT(b2i_sie_1_0, glut_step[4], 12),
    DEFAULT(b2i_sie_1_0, x_points_for_noise_th[5], 25000),
    DEFAULT(b2i_sie_1_0, tmlut_step, 6),
    DEFAULT(b2i_sie_1_0, cnr_fir_weight[2], 126),
    DEFAULT(b2i_sie_1_1, csc_matrix[1], 732),
    DEFAULT(b2i_sie_1_1, csc_matrix_norm, 10),
    DEFAULT(b2i_sie_1_1, glut_step[3], 8),
    DEFAULT(b2i_sie_1_1, b_points_for_global_coring[4], 10),
    DEFAULT(vmo_demosaic, lcctrl, 7),
    // Colour correction.
    DEFAULT(acm_1_1, num_of_sectors, 4),
    DEFAULT(acm_1_1, cu_decompression_slope[10], 131072),
    DEFAULT(ccm_3a_2_0, m_2x[3], 64),
    DEFAULT(ccm_3a_2_0, c_x[2], 38),
    DEFAULT(vmo_acm, m_enable_low_light_mode, 1),
    DEFAULT(vmo_ccm, configuration_matrix[4], 2048),
    // Gamma tables: sRGB curves on their grids with the tuned entries.
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[1], 207),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[2], 414),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[3], 620),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[7], 1443),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[382], 32541),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[383], 32655),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[384], 32767),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[385], 0),
    DEFAULT(gammatm_v3, gamma_lut_gen_lut[1536], 0),
    DEFAULT(gammatm_v3, tm_lut_gen_lut[2048], 8192),
    DEFAULT(gammatm_v3, gamma_lut_start_bin[7], 320),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[1], 13),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[7], 91),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[8], 103),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[1534], 32655),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[1535], 32712),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_gen_lut[1536], 32767),
    DEFAULT(ltm_de_gamma_1_0, gamma_lut_step[7], 7),
    DEFAULT(ltm_de_gamma_1_0, tm_lut_base_level[6], 16760832),
    DEFAULT(ltm_de_gamma_1_0, tm_lut_gen_lut[2048], 1024),
    DEFAULT(tm_app, gtm4_yuv2rgb[2], 12900),
    DEFAULT(tm_app, gtm4_rgb2yuv[8], -375),
    DEFAULT(tm_app, compression_gamma, 450),
    DEFAULT(vmo_gammatm, gamma_lut_gen_lut[128], 2048),
    DEFAULT(vmo_gammatm, gamma_lut_gen_lut[129], 2080),
    DEFAULT(vmo_gammatm, gamma_lut_gen_lut[193], 4160),
    DEFAULT(vmo_gammatm, gamma_lut_gen_lut[383], 32512),
    DEFAULT(vmo_gammatm, gamma_lut_gen_lut[384], 32767),
    DEFAULT(vmo_gammatm, gamma_lut_start_bin[4], 0),
    // Statistics.
    DEFAULT(aestatistics_2_0, cell7[95], 1),
    DEFAULT(aestatistics_2_1, shift_id[7], 7),
    DEFAULT(af_awb_frstatistics_2_0, x_end, 351),
    DEFAULT(fr_grid_1_0, nf_x[3], 6),
    DEFAULT(vmo_aestatistics, x_end, 0),
    DEFAULT(vmo_af_awb_fr_statistics, shftr_val_x[6], 4),
    DEFAULT(awbstatistics_2_0, grid_height, 72),
    DEFAULT(hdrstats_1, sat_thrsh, 32734),
    DEFAULT(hdrstats_1, hist_grid_height, 135),
    DEFAULT(rgbs_statistics_1_0, output_packed, 0),
    DEFAULT(vmo_awbstatistics, grid_height_per_slice, 2),
    // Distortion correction: 16 identity homographies.
    DEFAULT(gdc3, luma_block_width_power, 6),
    DEFAULT(gdc3_1, luma_block_width_power, 7),
    DEFAULT(gdc3_1_1, gdc_warp_grid_chroma[84671], 0),
    DEFAULT(gdc4_2, perf_mode, 3),
    DEFAULT(gdc4_2, ch2_filter_size, 0),
    DEFAULT(gdc5, homography_transformation_luma_0[60], 1048576),
    DEFAULT(gdc5, homography_transformation_luma_0[62], 0),
    DEFAULT(gdc5, homography_transformation_luma_0[63], 1048576),
    DEFAULT(gdc5, homography_transformation_luma_2[45], 0),
    DEFAULT(gdc5, homography_transformation_luma_2[47], 65536),
    DEFAULT(gdc5, projections_inv_f_pi, 8388608),
    DEFAULT(gdc5, preaffine_matrix_scale[3], -32768),
    DEFAULT(gdc5, invalid_coord_mask[3], 128),
    DEFAULT(gdc7, homography_transformation_luma_2[2], 65536),
    DEFAULT(gdc7, invalid_coord_mask[2], 128),
    // Scalers: downscale triangle 1023 (63 - i) / 63, polyphase tables.
    DEFAULT(b2i_ds_1_0_0, vkernel_LUT[0], 1023),
    DEFAULT(b2i_ds_1_0_0, vkernel_LUT[1], 1007),
    DEFAULT(b2i_ds_1_0_0, vkernel_LUT[3], 974),
    DEFAULT(b2i_ds_1_0_0, hkernel_LUT[61], 32),
    DEFAULT(b2i_ds_1_0_0, hkernel_LUT[62], 16),
    DEFAULT(b2i_ds_1_0_0, hkernel_LUT[63], 0),
    DEFAULT(b2i_ds_1_0_1, hkernel_LUT[128], 0),
    DEFAULT(b2i_ds_1_0_1, input_height, 8191),
    DEFAULT(outputscaler_2_0, kernel_LUT[71], -6),
    DEFAULT(outputscaler_2_0, chroma_kernel_LUT[88], -74),
    DEFAULT(sc_outputscaler_dp, out_height_uv, 1560),
    DEFAULT(sc_outputscaler_ppp, in_width_y, 4208),
    DEFAULT(sc_outputscaler_ppp, pad_bttm_y, 2),
    DEFAULT(sc_outputscaler_ppp, pad_left_uv, 0),
    DEFAULT(sc_outputscaler_ppp, coeff_lut_y[2], 127),
    DEFAULT(sc_outputscaler_ppp, coeff_lut_y[121], 127),
    DEFAULT(sc_outputscaler_ppp, coeff_lut_uv[63], 10),
    DEFAULT(sc_outputscaler_dp_1_1, input_bpp, 2),
    DEFAULT(sc_outputscaler_ppp_1_1, coeff_lut_uv[31], 69),
    DEFAULT(sc_outputscaler_ppp_1_1, phase_init_y_top, 2016),
    DEFAULT(sc_ylpf, m_vec_kernels[5], 1),
    DEFAULT(upscaler_1_0, chroma_kernel_LUT[0], 881),
    DEFAULT(vmo_inputscaler, cbi_r_pos[25], 1),
    DEFAULT(vmo_inputscaler, cbi_r_pos[95], 14),
    DEFAULT(vmo_inputscaler, cbi_b_wgt[59], 7),
    DEFAULT(vmo_inputscaler, cbi_g_pos[10], 0),
    DEFAULT(vmo_inputscaler, r_wb_gain, 7782),
    DEFAULT(vmo_inputscalerv2, cbi_b_pos[71], 17),
    DEFAULT(vmo_inputscalerv2, g_min_r_en, 1),
    // Exposure merge: knots 32767 i / 3, compand values 32767 i / 11.
    DEFAULT(dol_1_0, cu_long_not_burnt_x[1], 10922),
    DEFAULT(dol_1_0, cu_med_not_burnt_x[2], 21845),
    DEFAULT(dol_1_0, cu_short_not_shadow_x[3], 32767),
    DEFAULT(dol_1_0, cu_compression_y[6], 15614),
    DEFAULT(dol_1_0, dpreduce_thre_med[3], 15322),
    DEFAULT(dol_2_0, compandY[1], 2979),
    DEFAULT(dol_2_0, compandY[10], 29788),
    DEFAULT(dol_2_0, compandS[0], 18657),
    DEFAULT(dol_2_0, expRatio[3], 65536),
    DEFAULT(dol_2_0, decompandX3[4], 4095),
    DEFAULT(dol_lite_1_0, yuv2rgb[5], -100),
    DEFAULT(dol_lite_1_1, psve_long_max_val, 32767),
    DEFAULT(hdr_stitch_1w, ng_factor, 17242),
    DEFAULT(mas, th_high_b, 9560),
};

// Every row is read and compared even after a failure, so one run lists all wrong defaults.
TEST(IspRecordValues, SpecificDefaults) {
  // read() builds its own record, so the order of the rows does not matter.
  for (const auto& c : kDefaults) EXPECT_EQ(c.read(), c.expected) << c.field;
}

// The default compand slopes of dol_2_0 follow from its knots and values: slope i is
// (y[i + 1] - y[i]) * 16384 / (x[i + 1] - x[i]) to the nearest integer, 32767 at the last knot.
TEST(IspRecordValues, Dol20CompandSlopesFollowTheKnots) {
  auto record = DefaultRecord<jeb_rux_isp_dol_2_0_t>();
  // Segment 0: (2979 - 0) * 16384 / 2616 = 18657.4; segment 10: (32767 - 29788) * 16384 / 419001 = 116.5.
  EXPECT_EQ(record->compandS[0], 18657);
  EXPECT_EQ(record->compandS[10], 116);
  // The last knot is 1048575, which is 2^20 - 1. With the span of 419001 used for segment 10
  // above, knot 10 sits at 629574.
  EXPECT_EQ(record->compandX[11], 1048575);
}

// --- lens shading surfaces ---------------------------------------------------------------------------

const int32_t kShadingRow0[26] = {15856, 14304, 13112, 11960, 11000, 10200, 9472,  8872, 8632,
                                  8288,  8160,  8048,  8024,  8168,  8432,  8680,  9104, 9672,
                                  10264, 11160, 12184, 13352, 14864, 16520, 18152, 20600};
// Row 17 of c00 passes through the single zero at column 12, the centre that ExpectShadingSurfaces
// checks in every surface.
const int32_t kShadingRow17[26] = {3624, 3072, 2592, 2112, 1648, 1240, 896,  576,  360,  168,  72,   32,   0,
                                   80,   176,  344,  592,  944,  1360, 1824, 2384, 3024, 3704, 4432, 5184, 6784};
// Row 33 is the last row of the surface. Its final entry, 26592, is the maximum of c00 and sits at
// the corner (33, 25).
const int32_t kShadingRow33[26] = {15952, 12656, 11816, 10824, 9976,  9160,  8536,  8112, 7608,
                                   7496,  7208,  7232,  7088,  7296,  7384,  7784,  8152, 8592,
                                   9400,  10152, 10944, 12256, 13408, 14616, 16688, 26592};

// One shading table to check, with the values that differ between tables.
struct Surface {
  // The label printed with any failure in this table.
  const char* name;
  // The first entry of a 64 × 64 row-major grid inside the record. Entry (row, column) is at index
  // 64 row + column.
  const int32_t* table;
  // The largest value expected anywhere in the surface. It is also the value expected at the
  // corner (33, 25).
  int32_t maximum;
  // True where column 11 of row 17 is zero as well as the centre, which raises the zero count from
  // one to two.
  bool zero_left_of_centre;
};

// A template so that lsc_1_1 and lsc_1_2 share the checks. It needs only the four
// lsc_grid_tablecXY arrays by these names. Only c00, c01, c10 and c11 of the sixteen tables are
// examined.
template <typename T>
void ExpectShadingSurfaces(const T& record) {
  // The maxima and the extra zero differ per table. Only c11 has the second zero.
  const Surface surfaces[] = {{"c00", record.lsc_grid_tablec00, 26592, false},
                              {"c01", record.lsc_grid_tablec01, 30256, false},
                              {"c10", record.lsc_grid_tablec10, 27640, false},
                              {"c11", record.lsc_grid_tablec11, 26544, true}};
  // Each table is scanned in full, so a stray value in its padding is found as well.
  for (const auto& s : surfaces) {
    // Starts at 0, so a surface of only negative values would report 0 as its largest.
    int32_t largest = 0;
    // Counts zeros inside the surface only, since the padding must be all zero anyway.
    int zeros = 0;
    // All 64 × 64 = 4096 entries, indices 0 to 4095.
    for (int row = 0; row < 64; ++row) {
      for (int column = 0; column < 64; ++column) {
        // The row-major index; for example (17, 12) is entry 1100.
        const int32_t v = s.table[64 * row + column];
        // The surface covers rows 0 to 33 and columns 0 to 25, 34 × 26 entries. Everything outside
        // it must be zero. `continue` keeps those padding zeros out of the maximum and the zero
        // count.
        if (row > 33 || column > 25) {
          EXPECT_EQ(v, 0) << s.name << " outside the surface at " << row << ", " << column;
          continue;
        }
        // std::max needs both arguments of one type, hence the int32_t for largest.
        largest = std::max(largest, v);
        if (v == 0) ++zeros;
      }
    }
    // The maximum over the surface must equal the table's stated maximum exactly.
    EXPECT_EQ(largest, s.maximum) << s.name;
    // The corner (33, 25) must hold that maximum, so the largest value sits at the bottom-right
    // corner.
    EXPECT_EQ(s.table[64 * 33 + 25], s.maximum) << s.name;
    // Every checked table is zero at its centre (17, 12).
    EXPECT_EQ(s.table[64 * 17 + 12], 0) << s.name;
    // Only c11 carries the second zero, just left of the centre.
    if (s.zero_left_of_centre) {
      EXPECT_EQ(s.table[64 * 17 + 11], 0) << s.name;
    }
    // Combined with the checks above, this means no other entry inside the surface is zero.
    EXPECT_EQ(zeros, s.zero_left_of_centre ? 2 : 1) << s.name;
  }
  // The three constant rows are compared column by column for c00 only, giving the top row, the
  // centre row and the bottom row.
  for (int column = 0; column < 26; ++column) {
    // Row 0 starts at index 0.
    EXPECT_EQ(record.lsc_grid_tablec00[column], kShadingRow0[column]) << column;
    // Row 17 starts at index 64 × 17 = 1088.
    EXPECT_EQ(record.lsc_grid_tablec00[64 * 17 + column], kShadingRow17[column]) << column;
    // Row 33 starts at index 64 × 33 = 2112.
    EXPECT_EQ(record.lsc_grid_tablec00[64 * 33 + column], kShadingRow33[column]) << column;
  }
}

// Both versions must produce the same surfaces, rows, zeros and maxima from their defaults.
TEST(IspRecordValues, LensShadingSurfacesMeetTheirRowsZerosAndMaxima) {
  // The temporary record lives until the end of the full expression, so the reference taken by
  // ExpectShadingSurfaces stays valid during the checks.
  ExpectShadingSurfaces(*DefaultRecord<jeb_rux_isp_lsc_1_1_t>());
  ExpectShadingSurfaces(*DefaultRecord<jeb_rux_isp_lsc_1_2_t>());
}

// --- clamps ----------------------------------------------------------------------------------------

struct ClampCase {
  // The label "kernel.field = value", with the value as written in the source.
  const char* write;
  // Builds a default record, writes one value, runs Validate, and returns Validate's result with
  // the field's value after it.
  std::function<std::pair<bool, long long>()> validate;
  // The value the field must hold after Validate.
  long long expected;  // the value after Validate; Validate reports true only when it is the written value
  // The source value cast to long long before any conversion to the field's type. A case is in
  // range only when this equals expected.
  long long written;
};

// The record starts from its defaults, so every other field is in range and Validate's result
// depends on the written field alone. The assignment converts the value to the field's type. For
// example, burst_isp lut_width = -1 comes back as 0 and differs from written = -1, so false is
// expected.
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

// Paired rows mark range edges that differ between versions. vmo_norm_lin clamps lut[0] 40000 to
// 32767 while norm_lin_dss keeps it. vmo_dpc keeps frame_height 8191 and clamps 8192 to 8191.
// b2i_bnr_1_0 keeps 32767 but raises -32768 to -32767. gdc3 lut keeps 2048 and raises -2048 to
// -2047, while gdc4_2 keeps -2048 and lowers 2048 to 2047.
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

// Each case builds and validates its own record, so the cases run in any order.
TEST(IspRecordValues, ValidateClampsSpecificValues) {
  for (const auto& c : kClamps) {
    // A fresh record is built inside validate(), so calling it once per case is enough.
    const auto result = c.validate();
    // The clamped or kept value. For example, io_buffer ppc = 3 comes back as 2.
    EXPECT_EQ(result.second, c.expected) << c.write;
    // Validate must report true exactly when it left the written value alone. io_buffer ppc = 3
    // gives (false, 2), and vmo_dpc frame_height = 8191 gives (true, 8191).
    EXPECT_EQ(result.first, c.expected == c.written) << c.write;
  }
}

// Checks how Validate treats arrays: it clamps only the first out-of-range element, and it still
// checks the fields after the array.
TEST(IspRecordValues, ArrayCheckStopsAtItsFirstOutOfRangeElement) {
  auto buffer = DefaultRecord<jeb_rux_isp_io_buffer_t>();
  // All three burst sizes are out of range, since 0 is raised to 1 elsewhere.
  buffer->plane_max_burst_size[0] = buffer->plane_max_burst_size[1] = buffer->plane_max_burst_size[2] = 0;
  // Any clamp makes Validate report false.
  EXPECT_FALSE(Validate_io_buffer(buffer.get()));
  // Only element 0 is raised to 1.
  EXPECT_EQ(buffer->plane_max_burst_size[0], 1);
  // Elements 1 and 2 keep the out-of-range 0, because the array check stops at its first failure.
  EXPECT_EQ(buffer->plane_max_burst_size[1], 0);
  EXPECT_EQ(buffer->plane_max_burst_size[2], 0);

  // The fields after a failing array are still checked.
  auto dpc = DefaultRecord<jeb_rux_isp_vmo_dpc_t>();
  // Both elements are above the 4095 that curx is clamped to.
  dpc->curx[0] = dpc->curx[1] = 5000;
  // frame_width comes after curx, and 8000 is above its 7168 limit.
  dpc->frame_width = 8000;
  EXPECT_FALSE(Validate_vmo_dpc(dpc.get()));
  // The first element is clamped to 4095.
  EXPECT_EQ(dpc->curx[0], 4095);
  // The second keeps 5000.
  EXPECT_EQ(dpc->curx[1], 5000);
  // The scan reached frame_width after the failing array and clamped it.
  EXPECT_EQ(dpc->frame_width, 7168);
}

// --- no-op values ------------------------------------------------------------------------------------

// The fields that set_ineffective_values changes on a record holding its defaults.
struct NoopChangeCase {
  // The record name looked up through IspRecordCaseNamed.
  const char* record;
  // The expected changed fields, in the order of record_case.fields, because vector equality is
  // order-sensitive.
  std::vector<std::string> changed;
};

// An empty list means no field of the default record changes. For io_buffer the writer writes
// nothing, as the extent table below shows; for hdr_wb_1 it writes the defaults, as
// NoopRecordsThatAreZeroOrTheDefaults shows. Versions of one kernel differ: wb_1_1 changes only
// bypass, while vmo_wb changes seven fields.
const NoopChangeCase kNoopChanges[] = {
    {"io_buffer", {}},
    {"hdr_wb_1", {}},
    {"vmo_blc", {"bypass", "dummy_bypass"}},
    {"vmo_blc_c", {}},
    {"vmo_wb", {"m_bypass", "m_gainch2", "m_gainch3", "m_gainch4", "m_gainch5", "m_gainch6", "m_gainch7"}},
    {"vmo_wb_stills", {"m_bypass", "m_gainch2", "m_gainch3", "m_gainch4", "m_gainch5", "m_gainch6", "m_gainch7"}},
    {"wb_sis", {"m_bypass", "m_gainch2", "m_gainch3", "m_gainch4", "m_gainch5", "m_gainch6", "m_gainch7"}},
    {"wb_1_1", {"bypass"}},
    {"hdr_sqrtcomp_2", {"noSQRTcomp"}},
    {"hdr_sqrtcomp_3", {"bypass", "invsqrt_exponent", "invsqrt_resolution", "invsqrt_x_cord_max"}},
    {"linearization2_0_b", {"Linearization2_0_enable"}},
    {"vmo_norm_lin", {"lin_en", "bypass"}},
    {"norm_lin_dss", {"lut", "lin_en", "bypass"}},
    {"vmo_lsc",
     {"lsc_grid_tablec00", "lsc_grid_tablec01", "lsc_grid_tablec02", "lsc_grid_tablec03", "lsc_grid_tablec10",
      "lsc_grid_tablec11", "lsc_grid_tablec12", "lsc_grid_tablec13", "lsc_grid_tablec20", "lsc_grid_tablec21",
      "lsc_grid_tablec22", "lsc_grid_tablec23", "lsc_grid_tablec30", "lsc_grid_tablec31", "lsc_grid_tablec32",
      "lsc_grid_tablec33", "bypass"}},
    {"lsc_1_1",
     {"lsc_grid_tablec00",  "lsc_grid_tablec01",  "lsc_grid_tablec02",     "lsc_grid_tablec03", "lsc_grid_tablec10",
      "lsc_grid_tablec11",  "lsc_grid_tablec12",  "lsc_grid_tablec13",     "lsc_grid_tablec20", "lsc_grid_tablec21",
      "lsc_grid_tablec22",  "lsc_grid_tablec23",  "lsc_grid_tablec30",     "lsc_grid_tablec31", "lsc_grid_tablec32",
      "lsc_grid_tablec33",  "bypass_compression", "cu_compression_x",      "cu_compression_y",  "cu_compression_slope",
      "cu_decompression_x", "cu_decompression_y", "cu_decompression_slope"}},
    {"lsc_1_2", {"bypass"}},
    {"vmo_dpc", {"bitreduceshift", "dynamicenable", "n_static_lut_entries"}},
    {"dpc_1_3",
     {"bitreduceshift", "dynamicenable", "n_static_lut_entries", "bypass", "sad1_thr", "sad2_thr", "pixel_diff_thr",
      "saturation_thr"}},
    {"b2i_bnr_1_0", {"enable"}},
    {"bnlm_3_3", {"bypass"}},
    {"vmo_bnlm", {}},
    {"b2i_dm_1_0",
     {"enable", "local_median_bypass", "cas_bypass", "g_int_x_points", "g_int_a_points", "cas_x_points", "cas_b_points",
      "local_med_x_points", "local_med_a_points", "local_med_b_points"}},
    {"vmo_demosaic", {"bypass"}},
    {"acm_1_1", {"bypass"}},
    {"ccm_3a_2_0", {}},
    {"vmo_acm", {"m_enable_chroma_lut", "m_enable_luma_lut", "m_enable_low_light_mode"}},
    {"tm_app", {"tm_lut", "gtm4_a", "gtm4_b", "compression_gamma"}},
    {"vmo_gammatm", {"gamma_lut_enable", "tm_lut_enable"}},
    {"aestatistics_2_1", {"cell0", "cell1", "cell2", "cell3", "cell4", "cell5", "cell6", "cell7", "shift_id"}},
    {"vmo_aestatistics", {}},
    {"fr_grid_1_0", {"y_fr_en"}},
    {"gdc7", {"gdc_coord_enable", "IRS_interpolation_enable"}},
    {"sc_outputscaler_dp", {"bypass"}},
    {"sc_outputscaler_ppp", {"bypass", "updown_sel"}},
    {"sc_outputscaler_ppp_1_1", {"bypass", "updown_sel"}},
    {"sc_ylpf", {}},
    {"upscaler_1_0", {"upscale_enable"}},
    {"vmo_inputscaler", {"block_bypass", "demo_bypass", "scaler_bypass", "r_wb_gain", "b_wb_gain"}},
    {"dol_lite_1_0", {"log_downscale_ratio", "bpp_sensor"}},
    {"dol_lite_1_1", {"bpp_sensor"}},
};

// Covers every record in kNoopChanges with the same steps: defaults, copy, no-op writer,
// field-by-field compare.
TEST(IspRecordValues, NoopValuesChangeTheseFieldsOfADefaultRecord) {
  for (const auto& c : kNoopChanges) {
    // Looks up the case by name; the row's record string must match a registered case.
    const auto& record_case = IspRecordCaseNamed(c.record);
    IspRecord record(record_case);
    // The no-op writer runs on a record holding its defaults, so "changed" means different from
    // the default.
    record_case.set_defaults(record.get());
    // The snapshot is taken after the defaults and before the no-op writer, so only the writer's
    // changes differ.
    const auto before = record.copy();
    record_case.set_noop(record.get());
    // Filled in field order, so it compares against c.changed position by position.
    std::vector<std::string> changed;
    // Only declared fields are compared, over field.size bytes at field.offset, so writes to
    // padding between fields are not counted.
    for (const auto& field : record_case.fields) {
      // A raw byte comparison, so a field rewritten with its default bytes counts as unchanged. An
      // array field counts as changed if any element differs.
      if (std::memcmp(before.data() + field.offset, record.bytes() + field.offset, field.size) != 0) {
        changed.push_back(field.name);
      }
    }
    EXPECT_EQ(changed, c.changed) << c.record;
  }
}

// How much of the record the no-op writer writes, whatever the record held.
enum class NoopExtent { kNothing, kEveryByte };

// One record and the extent its writer must have.
struct NoopExtentCase {
  // The record name looked up through IspRecordCaseNamed.
  const char* record;
  // Which of the two extents the writer must have.
  NoopExtent extent;
};

// Both extents hold whatever the record held before. hdr_wb_1 is kEveryByte and yet changes no
// field of its defaults, because it writes the default values.
const NoopExtentCase kNoopExtents[] = {
    {"io_buffer", NoopExtent::kNothing},
    {"io_buffer_1_1", NoopExtent::kNothing},
    {"vmo_linearization", NoopExtent::kNothing},
    {"linearizationdg_dss", NoopExtent::kNothing},
    {"linearizationwb_dss", NoopExtent::kNothing},
    {"vmo_3a_ccm", NoopExtent::kNothing},
    {"af_awb_frstatistics_2_0", NoopExtent::kNothing},
    {"vmo_af_awb_fr_statistics", NoopExtent::kNothing},
    {"awbstatistics_2_0", NoopExtent::kNothing},
    {"rgbs_statistics_1_0", NoopExtent::kNothing},
    {"vmo_awbstatistics", NoopExtent::kNothing},
    {"hdr_blc_1", NoopExtent::kEveryByte},
    {"hdr_wb_1", NoopExtent::kEveryByte},
    {"ldr_wb_1", NoopExtent::kEveryByte},
    {"vmo_wb", NoopExtent::kEveryByte},
    {"wb_sis", NoopExtent::kEveryByte},
    {"compand_1_0", NoopExtent::kEveryByte},
    {"decompand_1_0", NoopExtent::kEveryByte},
    {"hdr_pwldecomp_1", NoopExtent::kEveryByte},
    {"linearization2hdr", NoopExtent::kEveryByte},
    {"pixcomp_1_0", NoopExtent::kEveryByte},
    {"burst_isp", NoopExtent::kEveryByte},
    {"bnlm_3_0", NoopExtent::kEveryByte},
    {"bnlm_3_1", NoopExtent::kEveryByte},
    {"bnlm_3_2", NoopExtent::kEveryByte},
    {"b2i_dm_1_0", NoopExtent::kEveryByte},
    {"b2i_sie_1_0", NoopExtent::kEveryByte},
    {"b2i_sie_1_1", NoopExtent::kEveryByte},
    {"ccm_3a_2_0", NoopExtent::kEveryByte},
    {"gammatm_v3", NoopExtent::kEveryByte},
    {"aestatistics_2_0", NoopExtent::kEveryByte},
    {"hdrstats_1", NoopExtent::kEveryByte},
    {"rgbs_grid_1_0", NoopExtent::kEveryByte},
    {"gdc3", NoopExtent::kEveryByte},
    {"gdc3_1", NoopExtent::kEveryByte},
    {"gdc3_1_1", NoopExtent::kEveryByte},
    {"gdc4_2", NoopExtent::kEveryByte},
    {"gdc5", NoopExtent::kEveryByte},
    {"b2i_ds_1_0_0", NoopExtent::kEveryByte},
    {"b2i_ds_1_0_1", NoopExtent::kEveryByte},
    {"ds_dynamic", NoopExtent::kEveryByte},
    {"sis_1_0_a", NoopExtent::kEveryByte},
    {"dol_1_0", NoopExtent::kEveryByte},
    {"dol_2_0", NoopExtent::kEveryByte},
    {"hdr_stitch_1w", NoopExtent::kEveryByte},
    {"mas", NoopExtent::kEveryByte},
};

// The test runs the same writer on two records, a and b, and compares them byte by byte.
TEST(IspRecordValues, NoopWritersThatWriteNothingOrEverything) {
  for (const auto& c : kNoopExtents) {
    const auto& record_case = IspRecordCaseNamed(c.record);
    IspRecord a(record_case);
    IspRecord b(record_case);
    // a and b end up holding kUntouchedByte and kUntouchedByteAlt wherever the writer did not
    // write, which is what the untouched count looks for.
    WriteOverBothFills(record_case.set_noop, a, b);
    // Counts bytes equal in a and b, which is what a byte written with the same value over both
    // fills looks like.
    std::size_t written = 0;
    // Counts bytes still holding the two fills.
    std::size_t untouched = 0;
    for (std::size_t i = 0; i < record_case.size; ++i) {
      // A byte the writer sets is equal in both copies whatever the fill, so equality at every
      // index means every byte was written.
      if (a.bytes()[i] == b.bytes()[i]) ++written;
      // Both fills must survive at the same index for the byte to count as untouched.
      if (a.bytes()[i] == kUntouchedByte && b.bytes()[i] == kUntouchedByteAlt) ++untouched;
    }
    // Only the count that matters for the case's extent is checked.
    if (c.extent == NoopExtent::kNothing) {
      // Every byte must still hold its fill.
      EXPECT_EQ(untouched, record_case.size) << c.record;
    } else {
      // Every byte must be equal in a and b.
      EXPECT_EQ(written, record_case.size) << c.record;
    }
  }
}

// No-op records that are all zero, and those that equal the default record.
TEST(IspRecordValues, NoopRecordsThatAreZeroOrTheDefaults) {
  // Records whose no-op writer zeroes every byte.
  for (const char* name : {"compand_1_0", "decompand_1_0", "linearization2hdr", "gammatm_v3", "bnlm_3_0", "bnlm_3_1",
                           "bnlm_3_2", "burst_isp", "hdrstats_1", "dol_2_0"}) {
    const auto& record_case = IspRecordCaseNamed(name);
    IspRecord record(record_case);
    // Filling before the writer makes the result independent of what the record held.
    record.fill(kUntouchedByte);
    // The writer runs over the filled record.
    record_case.set_noop(record.get());
    // All-zero bytes of the record's size, for a single memcmp over the whole record.
    const std::vector<unsigned char> zeros(record_case.size, 0);
    // Comparing every byte means padding must be zero as well.
    EXPECT_EQ(std::memcmp(record.bytes(), zeros.data(), record_case.size), 0) << name;
  }
  // linearization2hdr is in both lists, so its defaults are all zero as well.
  for (const char* name : {"hdr_wb_1", "hdr_pwldecomp_1", "linearization2hdr", "ccm_3a_2_0", "ds_dynamic"}) {
    const auto& record_case = IspRecordCaseNamed(name);
    IspRecord noop(record_case);
    IspRecord defaults(record_case);
    // Only the no-op record is filled; the defaults record holds only what set_defaults writes
    // into it.
    noop.fill(kUntouchedByte);
    record_case.set_noop(noop.get());
    record_case.set_defaults(defaults.get());
    // A byte-for-byte comparison over the whole record, padding included.
    EXPECT_EQ(std::memcmp(noop.bytes(), defaults.bytes(), record_case.size), 0) << name;
  }
}

// Validate reports false and clamps each no-op value that lies outside its range.
TEST(IspRecordValues, NoopValuesOutsideTheRangesAreClampedByValidate) {
  auto dol = DefaultRecord<jeb_rux_isp_dol_2_0_t>();
  // The writer starts from a default record, so every changed field comes from the writer.
  set_ineffective_values(dol.get());
  EXPECT_FALSE(Validate_dol_2_0(dol.get()));
  // numExp is raised to 1.
  EXPECT_EQ(dol->numExp, 1);
  // Each of the four arrays shows the first-out-of-range rule: element 0 is raised to 1, while
  // elements 1 and 3 keep 0.
  for (const int32_t* array : {dol->wbGains, dol->combGains, dol->expRatio, dol->motionHi}) {
    EXPECT_EQ(array[0], 1);
    EXPECT_EQ(array[1], 0);
    EXPECT_EQ(array[3], 0);
  }

  auto stitch = DefaultRecord<jeb_rux_isp_hdr_stitch_1w_t>();
  set_ineffective_values(stitch.get());
  EXPECT_FALSE(Validate_hdr_stitch_1w(stitch.get()));
  // Twelve fields, each clamped to 1.
  for (int32_t value :
       {stitch->blend_maxblendval, stitch->dg_Yshift, stitch->dg_Yfactshift, stitch->ng_factor, stitch->cgl_R,
        stitch->cgl_Gr, stitch->cgl_Gb, stitch->cgl_B, stitch->cgs_R, stitch->cgs_Gr, stitch->cgs_Gb, stitch->cgs_B}) {
    EXPECT_EQ(value, 1);
  }
  // dg_A ends at 1024.
  EXPECT_EQ(stitch->dg_A, 1024);
  // dg_Yfactoffset ends at 2048.
  EXPECT_EQ(stitch->dg_Yfactoffset, 2048);
  // dpc_enable ends at 32767.
  EXPECT_EQ(stitch->dpc_enable, 32767);
  // blend_hithr stays 0.
  EXPECT_EQ(stitch->blend_hithr, 0);

  auto stats = DefaultRecord<jeb_rux_isp_hdrstats_1_t>();
  set_ineffective_values(stats.get());
  EXPECT_FALSE(Validate_hdrstats_1(stats.get()));
  // All six grid dimensions end at 2.
  for (int32_t size : {stats->rgbs_grid_width, stats->rgbs_grid_height, stats->hist_grid_width, stats->hist_grid_height,
                       stats->drc_grid_width, stats->drc_grid_height}) {
    EXPECT_EQ(size, 2);
  }

  auto burst = DefaultRecord<jeb_rux_isp_burst_isp_t>();
  set_ineffective_values(burst.get());
  EXPECT_FALSE(Validate_burst_isp(burst.get()));
  // analog_gain ends at 1.
  EXPECT_EQ(burst->analog_gain, 1);
  // num_channel ends at 4, the same as its default.
  EXPECT_EQ(burst->num_channel, 4);

  auto gdc = DefaultRecord<jeb_rux_isp_gdc5_t>();
  set_ineffective_values(gdc.get());
  EXPECT_FALSE(Validate_gdc5(gdc.get()));
  // After the no-op writer and Validate, projections_inv_f_pi holds 16777 rather than its default
  // of 8388608.
  EXPECT_EQ(gdc->projections_inv_f_pi, 16777);
}

// These cases start from records holding non-default values, to show which fields the no-op
// writers overwrite and which they keep.
TEST(IspRecordValues, NoopValuesOnRecordsHoldingOtherValues) {
  // vmo_blc_b clears the bypasses and the black levels and keeps the pattern type.
  jeb_rux_isp_vmo_blc_b_t blc;
  set_default_values(&blc);
  // The pattern type is 2, not its default, so keeping it shows the writer leaves it alone.
  blc.cfa_type = 2;
  blc.bypass = 1;
  // Three of the black levels are given non-zero values so that clearing them is visible.
  blc.fixobc00 = blc.fixobc12 = blc.fixobc33 = 100;
  set_ineffective_values(&blc);
  // The pattern type survives the writer.
  EXPECT_EQ(blc.cfa_type, 2);
  EXPECT_EQ(blc.bypass, 0);
  EXPECT_EQ(blc.dummy_bypass, 0);
  // The three black levels come back zero.
  EXPECT_EQ(blc.fixobc00, 0);
  EXPECT_EQ(blc.fixobc12, 0);
  EXPECT_EQ(blc.fixobc33, 0);

  // vmo_gridbaseob keeps its geometry and zeroes all 65536 grid entries.
  auto grid = DefaultRecord<jeb_rux_isp_vmo_gridbaseob_t>();
  // Geometry values other than the default of 3 that the writer must keep.
  grid->blc_log2gridwidth = 5;
  grid->blc_table_width = 32;
  // Entries in the first, a middle and the last of the sixteen 4096-entry tables.
  grid->blc_grid_tablec00[0] = grid->blc_grid_tablec21[4095] = grid->blc_grid_tablec33[77] = 9;
  set_ineffective_values(grid.get());
  EXPECT_EQ(grid->blc_log2gridwidth, 5);
  EXPECT_EQ(grid->blc_table_width, 32);
  // Each marked entry comes back zero.
  EXPECT_EQ(grid->blc_grid_tablec00[0], 0);
  EXPECT_EQ(grid->blc_grid_tablec21[4095], 0);
  EXPECT_EQ(grid->blc_grid_tablec33[77], 0);

  // b2i_ds_1_0_0 restores the default triangle over arbitrary tables.
  jeb_rux_isp_b2i_ds_1_0_0_t ds;
  // The record starts from whatever poison left, so every value checked below comes from the
  // writer.
  poison(ds);
  set_ineffective_values(&ds);
  // The same triangle as the defaults: 1023 × 62 / 63 = 1006.8 → 1007.
  EXPECT_EQ(ds.vkernel_LUT[1], 1007);
  // The same triangle: 1023 × 2 / 63 = 32.5 → 32 at index 61, and 1023 × 1 / 63 = 16.2 → 16 at
  // index 62.
  EXPECT_EQ(ds.hkernel_LUT[62], 16);
  EXPECT_EQ(ds.input_height, 1);
  EXPECT_EQ(ds.enable, 0);

  // norm_lin_dss writes the identity ramp 0, 128, ..., 32768.
  jeb_rux_isp_norm_lin_dss_t lin;
  // Starts from the defaults, which cap the table at 32767 from index 228 onward.
  set_default_values(&lin);
  set_ineffective_values(&lin);
  // The ramp is 128 i, so index 1 is 128.
  EXPECT_EQ(lin.lut[1], 128);
  // 256 × 128 = 32768, above the default cap of 32767. norm_lin_dss keeps lut[0] = 40000 in the
  // clamp table, so this record's Validate does not cap its lut at 32767.
  EXPECT_EQ(lin.lut[256], 32768);
  // lshift is set to 0.
  EXPECT_EQ(lin.lshift, 0);

  // gdc3 zeroes its block tables and sets its interpolation.
  auto gdc = DefaultRecord<jeb_rux_isp_gdc3_t>();
  // Non-zero marks in the first luma entry and the last chroma entry.
  gdc->luma_origin_x[0] = gdc->chroma_p3_y[10583] = 1234;
  set_ineffective_values(gdc.get());
  // Both block-table entries come back zero.
  EXPECT_EQ(gdc->luma_origin_x[0], 0);
  EXPECT_EQ(gdc->chroma_p3_y[10583], 0);
  // The writer sets filter_size to 6 whatever the record held.
  EXPECT_EQ(gdc->filter_size, 6);
  // The writer sets interpolation_type to 2 whatever the record held.
  EXPECT_EQ(gdc->interpolation_type, 2);

  // The four-knot curves of dol_1_0 keep their values of 128 and lose their knots.
  auto dol = DefaultRecord<jeb_rux_isp_dol_1_0_t>();
  // Starts from the defaults, where cu_long_not_burnt_x[3] is 32767 (32767 × 3 / 3).
  set_ineffective_values(dol.get());
  // The last knot goes from 32767 to 0.
  EXPECT_EQ(dol->cu_long_not_burnt_x[3], 0);
  // The curve keeps its value of 128.
  EXPECT_EQ(dol->cu_long_not_burnt_y[0], 128);
  // The compression slope ends at 32.
  EXPECT_EQ(dol->cu_compression_slope[6], 32);
  // This entry ends at 1048575, which is 2^20 - 1.
  EXPECT_EQ(dol->radiance_short_or_med_min_val_for_motion_vs_long[2], 1048575);
  // The writer clears enable.
  EXPECT_EQ(dol->enable, 0);
}

}  // namespace
}  // namespace rux_test
