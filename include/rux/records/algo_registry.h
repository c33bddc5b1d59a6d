// Registry of the algorithm input (tuning) records.
//
// RUX_ALGO_RECORD_TABLE lists the 193 record types as X(name, identifier, size) in table order:
// the order of the embedded default copies and of the record slots of jeb_rux_structure, of
// init_rux_structs and of validate_rux_input. A row's position is the index of the type's slot.
// Identifiers are a number space of their own, independent of the kernel identifiers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

#define RUX_ALGO_RECORD_TABLE(X)                           \
  X(advanced_color_correction_adaptation_lut, 45599, 728)  \
  X(advanced_color_correction_matrix, 51448, 972)          \
  X(af_y_blending, 20593, 4)                               \
  X(apply_correction, 15385, 4)                            \
  X(awb_statistics_parameters, 19676, 8)                   \
  X(b2i_bnr, 50162, 24)                                    \
  X(b2i_dm, 25222, 44)                                     \
  X(b2i_ds_0, 54867, 8)                                    \
  X(b2i_ds_1, 44099, 8)                                    \
  X(b2i_sie, 22902, 40)                                    \
  X(bnlm, 40283, 216)                                      \
  X(bnlm3, 28866, 192)                                     \
  X(bnlm3_3, 19628, 288)                                   \
  X(bnlm3_plc_adaptation, 65190, 16)                       \
  X(vmo_ccm, 62454, 4)                                     \
  X(vmo_csc, 5291, 36)                                     \
  X(vmo_csc_yuv2rgb, 65089, 52)                            \
  X(vmo_csc2, 8924, 8)                                     \
  X(vmo_demosaic, 55032, 28)                               \
  X(vmo_dpc, 6323, 268)                                    \
  X(vmo_dpcm_decode, 36422, 4)                             \
  X(vmo_dpcm_encode, 10590, 4)                             \
  X(vmo_dvs_statistics, 31623, 8)                          \
  X(vmo_gdc_hw, 3512, 20)                                  \
  X(vmo_gdc_mode_lut, 60400, 6160)                         \
  X(vmo_gdc4_2_bpp, 7627, 8)                               \
  X(vmo_gdc4_2_cfg, 25255, 16)                             \
  X(vmo_gdc4_2_hw, 40507, 28)                              \
  X(vmo_gdc5_private, 50057, 1036)                         \
  X(vmo_gdc7_mode_lut, 6292, 4112)                         \
  X(vmo_inputscaler, 57836, 16)                            \
  X(vmo_norm_lin, 44781, 4)                                \
  X(vmo_norm_lin_b, 3832, 4)                               \
  X(vmo_norm_lin_c, 54652, 4)                              \
  X(vmo_ofa_dp, 19216, 24)                                 \
  X(vmo_ofa_mp, 47542, 24)                                 \
  X(vmo_ofa_ppp, 12286, 24)                                \
  X(vmo_tnr5_algo, 41981, 2892)                            \
  X(vmo_vcr, 39033, 4)                                     \
  X(vmo_vcr2, 53498, 8)                                    \
  X(vmo_vcsc, 65136, 4)                                    \
  X(vmo_vcud, 57889, 184)                                  \
  X(vmo_xnr4_h, 23524, 472)                                \
  X(vmo_xnr4_m, 46584, 376)                                \
  X(call_info, 28030, 8)                                   \
  X(call_rate, 7495, 160)                                  \
  X(cas_1_0, 4573, 204)                                    \
  X(cas_lite_1_0, 28177, 136)                              \
  X(color_correction_matrix, 30009, 40)                    \
  X(color_effect, 43173, 28)                               \
  X(compand_1_0, 3377, 4)                                  \
  X(crop_stills, 52385, 20)                                \
  X(crop_video, 30753, 20)                                 \
  X(debug_info, 12967, 4)                                  \
  X(decompand_1_0, 43670, 4)                               \
  X(dehaze_1_0, 63876, 196)                                \
  X(disparity, 56116, 32)                                  \
  X(dma_cropper_dp, 23088, 4)                              \
  X(dma_cropper_mp, 28231, 4)                              \
  X(dma_cropper_ppp, 58012, 4)                             \
  X(dol_1_0, 10437, 140)                                   \
  X(dol_2_0, 20999, 176)                                   \
  X(dol_lite_1_0, 61588, 40)                               \
  X(dol_lite_1_1, 22889, 36)                               \
  X(dol_mapper, 52373, 72)                                 \
  X(dpc_1_1, 53326, 244)                                   \
  X(dpc_1_3, 37707, 124)                                   \
  X(dpc_2_0, 10368, 128)                                   \
  X(drc, 47936, 44)                                        \
  X(drc_2, 9782, 1236)                                     \
  X(ds_dynamic, 57091, 4)                                  \
  X(dss_bluc, 60788, 4)                                    \
  X(exposure_parameters, 13749, 216)                       \
  X(exy, 28328, 12)                                        \
  X(gamma_tone_map, 32569, 16396)                          \
  X(gammastar, 43671, 540)                                 \
  X(gammatm_control, 16566, 4)                             \
  X(gammatm_v3_control, 15774, 4)                          \
  X(gd_dpc_2_1, 11198, 4)                                  \
  X(gdc_wfov_mbr, 13205, 224)                              \
  X(gdc5_bpp, 10384, 8)                                    \
  X(gdc5_cfg, 44420, 28)                                   \
  X(gdc5_hw, 40386, 28)                                    \
  X(gdc5_wfov_mbr, 63024, 224)                             \
  X(glim1_0, 37246, 1648)                                  \
  X(glim2_0, 64071, 1648)                                  \
  X(global_black_level, 45582, 16)                         \
  X(global_black_level_4x4, 45196, 64)                     \
  X(gltm1_0, 47538, 1648)                                  \
  X(gltm2_0, 29950, 1648)                                  \
  X(gmv_statistics_1_0, 1809, 16)                          \
  X(hdr_blc_1, 1850, 8)                                    \
  X(hdr_pwldecomp_1, 22943, 44)                            \
  X(hdr_sqrtcomp_2, 51977, 4)                              \
  X(hdr_sqrtcomp_3, 58920, 4)                              \
  X(hdr_stitch_1w, 50086, 88)                              \
  X(hdr_wb_1, 47609, 20)                                   \
  X(isp_general_data, 46754, 4)                            \
  X(lca_1_0, 31143, 65552)                                 \
  X(lca_tuning, 6209, 32)                                  \
  X(ldrblc, 14373, 4)                                      \
  X(ldrwb, 42587, 12)                                      \
  X(linear_rgb2luma, 45132, 16)                            \
  X(linearization, 24606, 4)                               \
  X(linearization_dg, 55613, 4)                            \
  X(linearization_wb, 18978, 1048)                         \
  X(linearization2_0_0, 54762, 16900)                      \
  X(linearization2_0_0_b, 25951, 16900)                    \
  X(linearization2_0_0_c, 47705, 16900)                    \
  X(linearization2hdr, 38065, 8)                           \
  X(lsc_1_1, 52383, 8)                                     \
  X(lsca_results_bnlm, 8767, 72)                           \
  X(lsca_results_vcud, 33093, 52)                          \
  X(lsca_results_xnr, 4787, 52)                            \
  X(ltm_cd_1_0, 18520, 536)                                \
  X(ltm_de_1_0, 7505, 4)                                   \
  X(ltm_fd_1_0, 27910, 712)                                \
  X(manual_digital_gain, 39047, 4)                         \
  X(manual_noise_control, 33507, 8)                        \
  X(manual_sharpness_control, 35527, 8)                    \
  X(mas, 11078, 28)                                        \
  X(media_format, 34135, 8332)                             \
  X(mrc_1_0, 4714, 1428)                                   \
  X(mrc_1_0_scd_params, 14564, 12)                         \
  X(norm_lin_dss, 2478, 1036)                              \
  X(nrf_6_00, 64526, 36)                                   \
  X(ob_black_level, 43060, 16)                             \
  X(output_formats, 49069, 24)                             \
  X(outputscaler_2_0, 40813, 12)                           \
  X(padding_support, 12229, 8)                             \
  X(paf_statistics, 65462, 40)                             \
  X(pafstatistics_1, 41114, 1604)                          \
  X(pext_1_0, 15875, 4)                                    \
  X(pixel_formatter, 15545, 8)                             \
  X(pixel_formatter_b, 62406, 8)                           \
  X(pixel_formatter_c, 2481, 8)                            \
  X(pme_1_0, 41102, 76)                                    \
  X(rgb_ir_2_0, 45817, 452)                                \
  X(rgb_ir_2_1, 8841, 452)                                 \
  X(sc_iefd, 5151, 304)                                    \
  X(sc_iefd_v2, 46224, 356)                                \
  X(sc_iefd_v2_toolv3, 30664, 204)                         \
  X(sc_iefd_v2_toolv3_flats_limit, 21331, 8)               \
  X(sc_iefd_v2_toolv3_gradth, 23005, 4)                    \
  X(sc_outputscaler_dp, 14759, 12)                         \
  X(sc_outputscaler_dp_1_1, 30056, 12)                     \
  X(sc_outputscaler_ppp, 21930, 12)                        \
  X(sc_outputscaler_ppp_1_1, 38421, 12)                    \
  X(see, 10947, 28)                                        \
  X(see2, 38585, 28)                                       \
  X(shading_table, 12936, 262156)                          \
  X(sharpening, 27151, 24)                                 \
  X(sharpening_overshoot_undershoot, 59701, 12)            \
  X(sie_vcsc, 5738, 8)                                     \
  X(stream2mmio, 60610, 4)                                 \
  X(stream2mmio_b, 39131, 4)                               \
  X(stream2mmio_c, 51472, 4)                               \
  X(sve, 51557, 100)                                       \
  X(tm_app_control, 33265, 124)                            \
  X(tnr_6_0, 35767, 172)                                   \
  X(tnr_6_0_scd_params, 32282, 16)                         \
  X(tnr_6_0_sharpening_overshoot_undershoot, 37097, 12)    \
  X(tnr_call_count, 38222, 4)                              \
  X(tnr_scale_1_0, 9281, 64)                               \
  X(tnr5_21, 20429, 1144)                                  \
  X(tnr5_22, 15132, 1144)                                  \
  X(tnr5_25, 41091, 1092)                                  \
  X(tnr5_3_x, 48290, 3812)                                 \
  X(tnr7_bc_1_0, 8100, 48)                                 \
  X(tnr7_bc_1_1, 9510, 48)                                 \
  X(tnr7_blend_1_0, 30578, 608)                            \
  X(tnr7_cme_1_0, 29659, 104)                              \
  X(tnr7_ims_1_0, 46613, 260)                              \
  X(tnr7_ims_1_1, 64248, 216)                              \
  X(tnr7_mc_1_0, 41657, 4)                                 \
  X(tnr7_rme_1_0, 43133, 48)                               \
  X(tnr7_spatial_1_0, 32954, 24)                           \
  X(tvs_1_0, 57113, 4352)                                  \
  X(upscaler_1_0, 56011, 8)                                \
  X(valid_image_area, 57916, 12)                           \
  X(vcr3, 38729, 4)                                        \
  X(vertical_padding_1_0, 18209, 8)                        \
  X(vltm_1_0, 60939, 76)                                   \
  X(vscs_2_0, 23067, 36)                                   \
  X(wb_gains, 34710, 16)                                   \
  X(wb_gains_accurate, 25130, 16)                          \
  X(x2imd1, 26559, 148)                                    \
  X(xnr_dss, 22233, 796)                                   \
  X(xnr5_1, 34685, 2524)                                   \
  X(xnr5_1_passthrough, 4122, 5252)                        \
  X(xnr5_2, 49371, 2640)                                   \
  X(xnr5_2_passthrough, 12685, 5372)                       \
  X(xnr5_plc_adaptation, 7448, 12)

namespace rux {

// Identifier of a tuning record type; every other value identifies no type.
enum jeb_rux_algo_uuid : uint32_t {
#define RUX_ALGO_UUID_ENUMERATOR(name, uuid, size) jeb_rux_algo_uuid_##name = uuid,
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_UUID_ENUMERATOR)
#undef RUX_ALGO_UUID_ENUMERATOR
};

// Row of a tuning record type in the table: the index of its record slot.
enum jeb_rux_algo_row : uint32_t {
#define RUX_ALGO_ROW_ENUMERATOR(name, uuid, size) jeb_rux_algo_row_##name,
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_ROW_ENUMERATOR)
#undef RUX_ALGO_ROW_ENUMERATOR
  jeb_rux_algo_row_count
};
static_assert(jeb_rux_algo_row_count == 193, "193 tuning record types");

// Row and identifier of each record type: algo_record_info<jeb_rux_algo_dol_1_0_t>::row.
template <typename Record>
struct algo_record_info;
#define RUX_ALGO_RECORD_INFO(name, uuid, size)                                   \
  template <>                                                                    \
  struct algo_record_info<jeb_rux_algo_##name##_t> {                             \
    static constexpr jeb_rux_algo_row row = jeb_rux_algo_row_##name;             \
    static constexpr jeb_rux_algo_uuid id = jeb_rux_algo_uuid_##name;            \
  };                                                                             \
  static_assert(sizeof(jeb_rux_algo_##name##_t) == (size), #name " table size");
RUX_ALGO_RECORD_TABLE(RUX_ALGO_RECORD_INFO)
#undef RUX_ALGO_RECORD_INFO

// Byte size of the record type with this identifier; 0 for any other value.
RUX_EXPORT std::size_t getAlgoStructSize(jeb_rux_algo_uuid uuid);

// Runs the init of the record type with this identifier on `record`, which must have room for
// getAlgoStructSize(uuid) bytes. Any other identifier writes nothing and reports nothing.
RUX_EXPORT void initAlgoStruct(jeb_rux_algo_uuid uuid, void* record);

}  // namespace rux

// Replaces `records` with the tuning record identifiers the kernel takes, in the order of its
// compute function's parameters, and returns 0; an identifier that is not a kernel's gives 32 and
// leaves `records` as it was.
RUX_EXPORT jeb_err ispIdToAlgoStructs(jeb_rux_uuid kernel, std::vector<rux::jeb_rux_algo_uuid>& records);
