// Every input of the realistic frame, one field at a time: each tuning record's fields (the first,
// middle and last element of an array, to a value inside the field's range), the numeric fields of
// the direct results and of the group's entries and their resolution records, changed between
// frames and changed back. After each change, and after changing it back, the frame run by one
// handle on one thread into the buffer it wrote last frame equals the same frame run by a second
// handle with the same history, every frame on a fresh thread (which keeps nothing from earlier
// frames): the same bytes, result, statuses and log lines. A kernel whose key misses one of its
// inputs leaves a record or a kept table in place that the fresh side computes anew.
//
// The fields are found from the record field lists the library is built from, so a field added to
// a record is changed here too. Many fields change in one frame and change back a few a frame; when
// the frames differ the change is cut in halves until one field is left, which the failure names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "rux/direct_results.h"
#include "rux/records/algo_record_table.h"
#include "rux/records/algo_records.h"
#include "rux/rux.h"
#include "rux/rux_kernel_table.h"
#include "rux/rux_output.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

// The numeric types a changed field may have.
enum class Kind { kI8, kU8, kI16, kU16, kI32, kU32, kF32, kF64 };

template <typename T>
constexpr Kind kind_of() {
  if constexpr (std::is_same_v<T, int8_t>) return Kind::kI8;
  if constexpr (std::is_same_v<T, uint8_t>) return Kind::kU8;
  if constexpr (std::is_same_v<T, int16_t>) return Kind::kI16;
  if constexpr (std::is_same_v<T, uint16_t>) return Kind::kU16;
  if constexpr (std::is_same_v<T, int32_t>) return Kind::kI32;
  if constexpr (std::is_same_v<T, uint32_t>) return Kind::kU32;
  if constexpr (std::is_same_v<T, float>) return Kind::kF32;
  return Kind::kF64;
}

std::size_t width_of(Kind kind) {
  switch (kind) {
    case Kind::kI8:
    case Kind::kU8:
      return 1;
    case Kind::kI16:
    case Kind::kU16:
      return 2;
    case Kind::kF64:
      return 8;
    default:
      return 4;
  }
}

double read_value(const char* at, Kind kind) {
  switch (kind) {
#define RUX_TEST_READ(k, T)        \
  case k: {                        \
    T v;                           \
    std::memcpy(&v, at, sizeof v); \
    return static_cast<double>(v); \
  }
    RUX_TEST_READ(Kind::kI8, int8_t)
    RUX_TEST_READ(Kind::kU8, uint8_t)
    RUX_TEST_READ(Kind::kI16, int16_t)
    RUX_TEST_READ(Kind::kU16, uint16_t)
    RUX_TEST_READ(Kind::kI32, int32_t)
    RUX_TEST_READ(Kind::kU32, uint32_t)
    RUX_TEST_READ(Kind::kF32, float)
    RUX_TEST_READ(Kind::kF64, double)
#undef RUX_TEST_READ
  }
  return 0;
}

void write_value(char* at, Kind kind, double value) {
  switch (kind) {
#define RUX_TEST_WRITE(k, T)           \
  case k: {                            \
    const T v = static_cast<T>(value); \
    std::memcpy(at, &v, sizeof v);     \
    return;                            \
  }
    RUX_TEST_WRITE(Kind::kI8, int8_t)
    RUX_TEST_WRITE(Kind::kU8, uint8_t)
    RUX_TEST_WRITE(Kind::kI16, int16_t)
    RUX_TEST_WRITE(Kind::kU16, uint16_t)
    RUX_TEST_WRITE(Kind::kI32, int32_t)
    RUX_TEST_WRITE(Kind::kU32, uint32_t)
    RUX_TEST_WRITE(Kind::kF32, float)
    RUX_TEST_WRITE(Kind::kF64, double)
#undef RUX_TEST_WRITE
  }
}

bool integral(Kind kind) { return kind != Kind::kF32 && kind != Kind::kF64; }

// A field of a tuning record: its name, byte offset in the record, element count, type and range.
struct RecordField {
  const char* name;
  std::size_t offset;
  int count;
  Kind kind;
  double min, max;
};

#define RUX_TEST_FIELD_S(type, name, min, max, def) \
  {#name, offsetof(Record, name), 1, kind_of<type>(), static_cast<double>(min), static_cast<double>(max)},
#define RUX_TEST_FIELD_A(type, name, count, min, max, def) \
  {#name, offsetof(Record, name), count, kind_of<type>(), static_cast<double>(min), static_cast<double>(max)},

// Each record type of the table with the field list it is declared from (an alias record with its
// base's).
#define RUX_TEST_RECORD_FIELD_LISTS(R)                                                                  \
  R(advanced_color_correction_adaptation_lut, RUX_ALGO_ADVANCED_COLOR_CORRECTION_ADAPTATION_LUT_FIELDS) \
  R(advanced_color_correction_matrix, RUX_ALGO_ADVANCED_COLOR_CORRECTION_MATRIX_FIELDS)                 \
  R(af_y_blending, RUX_ALGO_AF_Y_BLENDING_FIELDS)                                                       \
  R(apply_correction, RUX_ALGO_APPLY_CORRECTION_FIELDS)                                                 \
  R(awb_statistics_parameters, RUX_ALGO_AWB_STATISTICS_PARAMETERS_FIELDS)                               \
  R(b2i_bnr, RUX_ALGO_B2I_BNR_FIELDS)                                                                   \
  R(b2i_dm, RUX_ALGO_B2I_DM_FIELDS)                                                                     \
  R(b2i_ds_0, RUX_ALGO_B2I_DS_FIELDS)                                                                   \
  R(b2i_ds_1, RUX_ALGO_B2I_DS_FIELDS)                                                                   \
  R(b2i_sie, RUX_ALGO_B2I_SIE_FIELDS)                                                                   \
  R(bnlm, RUX_ALGO_BNLM_FIELDS)                                                                         \
  R(bnlm3, RUX_ALGO_BNLM3_FIELDS)                                                                       \
  R(bnlm3_3, RUX_ALGO_BNLM3_3_FIELDS)                                                                   \
  R(bnlm3_plc_adaptation, RUX_ALGO_BNLM3_PLC_ADAPTATION_FIELDS)                                         \
  R(vmo_ccm, RUX_ALGO_VMO_CCM_FIELDS)                                                                   \
  R(vmo_csc, RUX_ALGO_VMO_CSC_FIELDS)                                                                   \
  R(vmo_csc_yuv2rgb, RUX_ALGO_VMO_CSC_YUV2RGB_FIELDS)                                                   \
  R(vmo_csc2, RUX_ALGO_VMO_CSC2_FIELDS)                                                                 \
  R(vmo_demosaic, RUX_ALGO_VMO_DEMOSAIC_FIELDS)                                                         \
  R(vmo_dpc, RUX_ALGO_VMO_DPC_FIELDS)                                                                   \
  R(vmo_dpcm_decode, RUX_ALGO_VMO_DPCM_DECODE_FIELDS)                                                   \
  R(vmo_dpcm_encode, RUX_ALGO_VMO_DPCM_ENCODE_FIELDS)                                                   \
  R(vmo_dvs_statistics, RUX_ALGO_VMO_DVS_STATISTICS_FIELDS)                                             \
  R(vmo_gdc_hw, RUX_ALGO_VMO_GDC_HW_FIELDS)                                                             \
  R(vmo_gdc_mode_lut, RUX_ALGO_VMO_GDC_MODE_LUT_FIELDS)                                                 \
  R(vmo_gdc4_2_bpp, RUX_ALGO_VMO_GDC4_2_BPP_FIELDS)                                                     \
  R(vmo_gdc4_2_cfg, RUX_ALGO_VMO_GDC4_2_CFG_FIELDS)                                                     \
  R(vmo_gdc4_2_hw, RUX_ALGO_VMO_GDC4_2_HW_FIELDS)                                                       \
  R(vmo_gdc5_private, RUX_ALGO_VMO_GDC5_PRIVATE_FIELDS)                                                 \
  R(vmo_gdc7_mode_lut, RUX_ALGO_VMO_GDC7_MODE_LUT_FIELDS)                                               \
  R(vmo_inputscaler, RUX_ALGO_VMO_INPUTSCALER_FIELDS)                                                   \
  R(vmo_norm_lin, RUX_ALGO_VMO_NORM_LIN_FIELDS)                                                         \
  R(vmo_norm_lin_b, RUX_ALGO_VMO_NORM_LIN_FIELDS)                                                       \
  R(vmo_norm_lin_c, RUX_ALGO_VMO_NORM_LIN_FIELDS)                                                       \
  R(vmo_ofa_dp, RUX_ALGO_VMO_OFA_FIELDS)                                                                \
  R(vmo_ofa_mp, RUX_ALGO_VMO_OFA_FIELDS)                                                                \
  R(vmo_ofa_ppp, RUX_ALGO_VMO_OFA_FIELDS)                                                               \
  R(vmo_tnr5_algo, RUX_ALGO_VMO_TNR5_ALGO_FIELDS)                                                       \
  R(vmo_vcr, RUX_ALGO_VMO_VCR_FIELDS)                                                                   \
  R(vmo_vcr2, RUX_ALGO_VMO_VCR2_FIELDS)                                                                 \
  R(vmo_vcsc, RUX_ALGO_VMO_VCSC_FIELDS)                                                                 \
  R(vmo_vcud, RUX_ALGO_VMO_VCUD_FIELDS)                                                                 \
  R(vmo_xnr4_h, RUX_ALGO_VMO_XNR4_H_FIELDS)                                                             \
  R(vmo_xnr4_m, RUX_ALGO_VMO_XNR4_M_FIELDS)                                                             \
  R(call_info, RUX_ALGO_CALL_INFO_FIELDS)                                                               \
  R(call_rate, RUX_ALGO_CALL_RATE_FIELDS)                                                               \
  R(cas_1_0, RUX_ALGO_CAS_1_0_FIELDS)                                                                   \
  R(cas_lite_1_0, RUX_ALGO_CAS_LITE_1_0_FIELDS)                                                         \
  R(color_correction_matrix, RUX_ALGO_COLOR_CORRECTION_MATRIX_FIELDS)                                   \
  R(color_effect, RUX_ALGO_COLOR_EFFECT_FIELDS)                                                         \
  R(compand_1_0, RUX_ALGO_COMPAND_1_0_FIELDS)                                                           \
  R(crop_stills, RUX_ALGO_CROP_STILLS_FIELDS)                                                           \
  R(crop_video, RUX_ALGO_CROP_STILLS_FIELDS)                                                            \
  R(debug_info, RUX_ALGO_DEBUG_INFO_FIELDS)                                                             \
  R(decompand_1_0, RUX_ALGO_DECOMPAND_1_0_FIELDS)                                                       \
  R(dehaze_1_0, RUX_ALGO_DEHAZE_1_0_FIELDS)                                                             \
  R(disparity, RUX_ALGO_DISPARITY_FIELDS)                                                               \
  R(dma_cropper_dp, RUX_ALGO_DMA_CROPPER_FIELDS)                                                        \
  R(dma_cropper_mp, RUX_ALGO_DMA_CROPPER_FIELDS)                                                        \
  R(dma_cropper_ppp, RUX_ALGO_DMA_CROPPER_FIELDS)                                                       \
  R(dol_1_0, RUX_ALGO_DOL_1_0_FIELDS)                                                                   \
  R(dol_2_0, RUX_ALGO_DOL_2_0_FIELDS)                                                                   \
  R(dol_lite_1_0, RUX_ALGO_DOL_LITE_1_0_FIELDS)                                                         \
  R(dol_lite_1_1, RUX_ALGO_DOL_LITE_1_1_FIELDS)                                                         \
  R(dol_mapper, RUX_ALGO_DOL_MAPPER_FIELDS)                                                             \
  R(dpc_1_1, RUX_ALGO_DPC_1_1_FIELDS)                                                                   \
  R(dpc_1_3, RUX_ALGO_DPC_1_3_FIELDS)                                                                   \
  R(dpc_2_0, RUX_ALGO_DPC_2_0_FIELDS)                                                                   \
  R(drc, RUX_ALGO_DRC_FIELDS)                                                                           \
  R(drc_2, RUX_ALGO_DRC_2_FIELDS)                                                                       \
  R(ds_dynamic, RUX_ALGO_DS_DYNAMIC_FIELDS)                                                             \
  R(dss_bluc, RUX_ALGO_DSS_BLUC_FIELDS)                                                                 \
  R(exposure_parameters, RUX_ALGO_EXPOSURE_PARAMETERS_FIELDS)                                           \
  R(exy, RUX_ALGO_EXY_FIELDS)                                                                           \
  R(gamma_tone_map, RUX_ALGO_GAMMA_TONE_MAP_FIELDS)                                                     \
  R(gammastar, RUX_ALGO_GAMMASTAR_FIELDS)                                                               \
  R(gammatm_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS)                                                   \
  R(gammatm_v3_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS)                                                \
  R(gd_dpc_2_1, RUX_ALGO_GD_DPC_2_1_FIELDS)                                                             \
  R(gdc_wfov_mbr, RUX_ALGO_GDC_WFOV_MBR_FIELDS)                                                         \
  R(gdc5_bpp, RUX_ALGO_GDC5_BPP_FIELDS)                                                                 \
  R(gdc5_cfg, RUX_ALGO_GDC5_CFG_FIELDS)                                                                 \
  R(gdc5_hw, RUX_ALGO_VMO_GDC4_2_HW_FIELDS)                                                             \
  R(gdc5_wfov_mbr, RUX_ALGO_GDC5_WFOV_MBR_FIELDS)                                                       \
  R(glim1_0, RUX_ALGO_GLIM1_0_FIELDS)                                                                   \
  R(glim2_0, RUX_ALGO_GLIM1_0_FIELDS)                                                                   \
  R(global_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS)                                                    \
  R(global_black_level_4x4, RUX_ALGO_GLOBAL_BLACK_LEVEL_4X4_FIELDS)                                     \
  R(gltm1_0, RUX_ALGO_GLTM1_0_FIELDS)                                                                   \
  R(gltm2_0, RUX_ALGO_GLTM1_0_FIELDS)                                                                   \
  R(gmv_statistics_1_0, RUX_ALGO_GMV_STATISTICS_1_0_FIELDS)                                             \
  R(hdr_blc_1, RUX_ALGO_HDR_BLC_1_FIELDS)                                                               \
  R(hdr_pwldecomp_1, RUX_ALGO_HDR_PWLDECOMP_1_FIELDS)                                                   \
  R(hdr_sqrtcomp_2, RUX_ALGO_HDR_SQRTCOMP_2_FIELDS)                                                     \
  R(hdr_sqrtcomp_3, RUX_ALGO_HDR_SQRTCOMP_3_FIELDS)                                                     \
  R(hdr_stitch_1w, RUX_ALGO_HDR_STITCH_1W_FIELDS)                                                       \
  R(hdr_wb_1, RUX_ALGO_HDR_WB_1_FIELDS)                                                                 \
  R(isp_general_data, RUX_ALGO_ISP_GENERAL_DATA_FIELDS)                                                 \
  R(lca_1_0, RUX_ALGO_LCA_1_0_FIELDS)                                                                   \
  R(lca_tuning, RUX_ALGO_LCA_TUNING_FIELDS)                                                             \
  R(ldrblc, RUX_ALGO_LDRBLC_FIELDS)                                                                     \
  R(ldrwb, RUX_ALGO_LDRWB_FIELDS)                                                                       \
  R(linear_rgb2luma, RUX_ALGO_LINEAR_RGB2LUMA_FIELDS)                                                   \
  R(linearization, RUX_ALGO_LINEARIZATION_FIELDS)                                                       \
  R(linearization_dg, RUX_ALGO_LINEARIZATION_DG_FIELDS)                                                 \
  R(linearization_wb, RUX_ALGO_LINEARIZATION_WB_FIELDS)                                                 \
  R(linearization2_0_0, RUX_ALGO_LINEARIZATION2_0_0_FIELDS)                                             \
  R(linearization2_0_0_b, RUX_ALGO_LINEARIZATION2_0_0_FIELDS)                                           \
  R(linearization2_0_0_c, RUX_ALGO_LINEARIZATION2_0_0_FIELDS)                                           \
  R(linearization2hdr, RUX_ALGO_LINEARIZATION2HDR_FIELDS)                                               \
  R(lsc_1_1, RUX_ALGO_LSC_1_1_FIELDS)                                                                   \
  R(lsca_results_bnlm, RUX_ALGO_LSCA_RESULTS_BNLM_FIELDS)                                               \
  R(lsca_results_vcud, RUX_ALGO_LSCA_RESULTS_VCUD_FIELDS)                                               \
  R(lsca_results_xnr, RUX_ALGO_LSCA_RESULTS_VCUD_FIELDS)                                                \
  R(ltm_cd_1_0, RUX_ALGO_LTM_CD_1_0_FIELDS)                                                             \
  R(ltm_de_1_0, RUX_ALGO_LTM_DE_1_0_FIELDS)                                                             \
  R(ltm_fd_1_0, RUX_ALGO_LTM_FD_1_0_FIELDS)                                                             \
  R(manual_digital_gain, RUX_ALGO_MANUAL_DIGITAL_GAIN_FIELDS)                                           \
  R(manual_noise_control, RUX_ALGO_MANUAL_CONTROL_FIELDS)                                               \
  R(manual_sharpness_control, RUX_ALGO_MANUAL_CONTROL_FIELDS)                                           \
  R(mas, RUX_ALGO_MAS_FIELDS)                                                                           \
  R(media_format, RUX_ALGO_MEDIA_FORMAT_FIELDS)                                                         \
  R(mrc_1_0, RUX_ALGO_MRC_1_0_FIELDS)                                                                   \
  R(mrc_1_0_scd_params, RUX_ALGO_MRC_1_0_SCD_PARAMS_FIELDS)                                             \
  R(norm_lin_dss, RUX_ALGO_NORM_LIN_DSS_FIELDS)                                                         \
  R(nrf_6_00, RUX_ALGO_NRF_6_00_FIELDS)                                                                 \
  R(ob_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS)                                                        \
  R(output_formats, RUX_ALGO_OUTPUT_FORMATS_FIELDS)                                                     \
  R(outputscaler_2_0, RUX_ALGO_OUTPUTSCALER_2_0_FIELDS)                                                 \
  R(padding_support, RUX_ALGO_PADDING_FIELDS)                                                           \
  R(paf_statistics, RUX_ALGO_PAF_STATISTICS_FIELDS)                                                     \
  R(pafstatistics_1, RUX_ALGO_PAFSTATISTICS_1_FIELDS)                                                   \
  R(pext_1_0, RUX_ALGO_PEXT_1_0_FIELDS)                                                                 \
  R(pixel_formatter, RUX_ALGO_PADDING_FIELDS)                                                           \
  R(pixel_formatter_b, RUX_ALGO_PADDING_FIELDS)                                                         \
  R(pixel_formatter_c, RUX_ALGO_PADDING_FIELDS)                                                         \
  R(pme_1_0, RUX_ALGO_PME_1_0_FIELDS)                                                                   \
  R(rgb_ir_2_0, RUX_ALGO_RGB_IR_2_0_FIELDS)                                                             \
  R(rgb_ir_2_1, RUX_ALGO_RGB_IR_2_0_FIELDS)                                                             \
  R(sc_iefd, RUX_ALGO_SC_IEFD_FIELDS)                                                                   \
  R(sc_iefd_v2, RUX_ALGO_SC_IEFD_V2_FIELDS)                                                             \
  R(sc_iefd_v2_toolv3, RUX_ALGO_SC_IEFD_V2_TOOLV3_FIELDS)                                               \
  R(sc_iefd_v2_toolv3_flats_limit, RUX_ALGO_SC_IEFD_V2_TOOLV3_FLATS_LIMIT_FIELDS)                       \
  R(sc_iefd_v2_toolv3_gradth, RUX_ALGO_SC_IEFD_V2_TOOLV3_GRADTH_FIELDS)                                 \
  R(sc_outputscaler_dp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)                                                \
  R(sc_outputscaler_dp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)                                            \
  R(sc_outputscaler_ppp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)                                               \
  R(sc_outputscaler_ppp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)                                           \
  R(see, RUX_ALGO_SEE_FIELDS)                                                                           \
  R(see2, RUX_ALGO_SEE_FIELDS)                                                                          \
  R(shading_table, RUX_ALGO_SHADING_TABLE_FIELDS)                                                       \
  R(sharpening, RUX_ALGO_SHARPENING_FIELDS)                                                             \
  R(sharpening_overshoot_undershoot, RUX_ALGO_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS)                   \
  R(sie_vcsc, RUX_ALGO_SIE_VCSC_FIELDS)                                                                 \
  R(stream2mmio, RUX_ALGO_STREAM2MMIO_FIELDS)                                                           \
  R(stream2mmio_b, RUX_ALGO_STREAM2MMIO_FIELDS)                                                         \
  R(stream2mmio_c, RUX_ALGO_STREAM2MMIO_FIELDS)                                                         \
  R(sve, RUX_ALGO_SVE_FIELDS)                                                                           \
  R(tm_app_control, RUX_ALGO_TM_APP_CONTROL_FIELDS)                                                     \
  R(tnr_6_0, RUX_ALGO_TNR_6_0_FIELDS)                                                                   \
  R(tnr_6_0_scd_params, RUX_ALGO_TNR_6_0_SCD_PARAMS_FIELDS)                                             \
  R(tnr_6_0_sharpening_overshoot_undershoot, RUX_ALGO_TNR_6_0_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS)   \
  R(tnr_call_count, RUX_ALGO_TNR_CALL_COUNT_FIELDS)                                                     \
  R(tnr_scale_1_0, RUX_ALGO_TNR_SCALE_1_0_FIELDS)                                                       \
  R(tnr5_21, RUX_ALGO_TNR5_21_FIELDS)                                                                   \
  R(tnr5_22, RUX_ALGO_TNR5_21_FIELDS)                                                                   \
  R(tnr5_25, RUX_ALGO_TNR5_25_FIELDS)                                                                   \
  R(tnr5_3_x, RUX_ALGO_TNR5_3_X_FIELDS)                                                                 \
  R(tnr7_bc_1_0, RUX_ALGO_TNR7_BC_1_0_FIELDS)                                                           \
  R(tnr7_bc_1_1, RUX_ALGO_TNR7_BC_1_0_FIELDS)                                                           \
  R(tnr7_blend_1_0, RUX_ALGO_TNR7_BLEND_1_0_FIELDS)                                                     \
  R(tnr7_cme_1_0, RUX_ALGO_TNR7_CME_1_0_FIELDS)                                                         \
  R(tnr7_ims_1_0, RUX_ALGO_TNR7_IMS_1_0_FIELDS)                                                         \
  R(tnr7_ims_1_1, RUX_ALGO_TNR7_IMS_1_1_FIELDS)                                                         \
  R(tnr7_mc_1_0, RUX_ALGO_TNR7_MC_1_0_FIELDS)                                                           \
  R(tnr7_rme_1_0, RUX_ALGO_TNR7_RME_1_0_FIELDS)                                                         \
  R(tnr7_spatial_1_0, RUX_ALGO_TNR7_SPATIAL_1_0_FIELDS)                                                 \
  R(tvs_1_0, RUX_ALGO_TVS_1_0_FIELDS)                                                                   \
  R(upscaler_1_0, RUX_ALGO_UPSCALER_1_0_FIELDS)                                                         \
  R(valid_image_area, RUX_ALGO_VALID_IMAGE_AREA_FIELDS)                                                 \
  R(vcr3, RUX_ALGO_VCR3_FIELDS)                                                                         \
  R(vertical_padding_1_0, RUX_ALGO_VERTICAL_PADDING_1_0_FIELDS)                                         \
  R(vltm_1_0, RUX_ALGO_VLTM_1_0_FIELDS)                                                                 \
  R(vscs_2_0, RUX_ALGO_VSCS_2_0_FIELDS)                                                                 \
  R(wb_gains, RUX_ALGO_WB_GAINS_FIELDS)                                                                 \
  R(wb_gains_accurate, RUX_ALGO_WB_GAINS_FIELDS)                                                        \
  R(x2imd1, RUX_ALGO_X2IMD1_FIELDS)                                                                     \
  R(xnr_dss, RUX_ALGO_XNR_DSS_FIELDS)                                                                   \
  R(xnr5_1, RUX_ALGO_XNR5_1_FIELDS)                                                                     \
  R(xnr5_1_passthrough, RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS)                                             \
  R(xnr5_2, RUX_ALGO_XNR5_2_FIELDS)                                                                     \
  R(xnr5_2_passthrough, RUX_ALGO_XNR5_2_PASSTHROUGH_FIELDS)                                             \
  R(xnr5_plc_adaptation, RUX_ALGO_XNR5_PLC_ADAPTATION_FIELDS)

#define RUX_TEST_FIELDS_OF(name, FIELDS)                 \
  std::vector<RecordField> fields_of_##name() {          \
    using Record = rux::jeb_rux_algo_##name##_t;         \
    return {FIELDS(RUX_TEST_FIELD_S, RUX_TEST_FIELD_A)}; \
  }
RUX_TEST_RECORD_FIELD_LISTS(RUX_TEST_FIELDS_OF)
#undef RUX_TEST_FIELDS_OF

struct RecordType {
  uint32_t id;
  const char* name;
  uint32_t size;
  std::vector<RecordField> (*fields)();
};

#define RUX_TEST_RECORD_TYPE(name, id, size) {id, #name, size, &fields_of_##name},
const RecordType kRecordTypes[] = {RUX_ALGO_RECORD_TABLE(RUX_TEST_RECORD_TYPE)};
#undef RUX_TEST_RECORD_TYPE

const RecordType* record_type(uint32_t id) {
  for (const RecordType& type : kRecordTypes)
    if (type.id == id) return &type;
  return nullptr;
}

std::string kernel_name(uint32_t uuid) {
#define RUX_TEST_KERNEL_NAME(slot, identifier, name, record) \
  if (uuid == (identifier)) return #name;
  RUX_KERNEL_TABLE(RUX_TEST_KERNEL_NAME)
#undef RUX_TEST_KERNEL_NAME
  return "kernel " + std::to_string(uuid);
}

// One value changed between frames: in the tuning blob (at an offset, in both handles' copies) or
// in the direct results and the group (shared by both handles, which run in turn).
struct Site {
  std::string name;
  Kind kind;
  double min, max;
  bool in_blob;
  std::size_t offset;  // in the blob
  char* address;       // elsewhere
};

// A value other than `now`. In a tuning record, inside [min, max]: a switch or a small enumeration steps to its next
// value; a wider range moves halfway to its far end, by at most half the value's size (and at
// least one for integers), so the frame stays a frame a camera could send.
double changed_value(const Site& site, double now) {
  if (!site.in_blob) {
    // Sizes and counts of the caller's arrays only shrink, so the library reads inside them.
    if (!integral(site.kind)) return now * 0.75 + 0.125;
    if (now > 1) return now - std::max(1.0, std::floor(now / 4));
    return now == 1 ? 0 : 1;
  }
  const double lo = site.min, hi = site.max;
  if (!(now >= lo && now <= hi)) return now < lo ? lo : hi;
  if (integral(site.kind) && hi - lo <= 4) return now + 1 <= hi ? now + 1 : lo;
  const double far = hi - now >= now - lo ? hi : lo;
  double step = (far - now) / 2;
  const double limit = std::max(integral(site.kind) ? 8.0 : 0.5, std::fabs(now) / 2);
  step = std::clamp(step, -limit, limit);
  if (integral(site.kind)) step = step < 0 ? std::min(-1.0, std::trunc(step)) : std::max(1.0, std::trunc(step));
  return now + step;
}

// What one run gave.
struct Answer {
  jeb_err result = JEB_ERR_NONE;
  std::vector<uint8_t> statuses;
  std::vector<uint8_t> output;
  std::vector<std::string> log;
};

// The kernel whose record holds byte `at` of an output.
std::string record_at(const std::vector<uint8_t>& output, std::size_t at) {
  std::size_t start = 0;
  while (start + sizeof(jeb_rux_record_header) <= output.size()) {
    jeb_rux_record_header header;
    std::memcpy(&header, output.data() + start, sizeof header);
    if (header.record_size == 0) break;
    if (at < start + header.record_size) {
      return kernel_name(header.kernel_uuid) + "'s record, byte " + std::to_string(at - start);
    }
    start += header.record_size;
  }
  return "byte " + std::to_string(at);
}

// How the kept side differs from the fresh one; empty when it does not.
std::string difference(const Answer& kept, const Answer& fresh) {
  std::ostringstream out;
  if (kept.result != fresh.result) out << "result " << kept.result << " against " << fresh.result << "; ";
  if (kept.statuses != fresh.statuses) out << "statuses differ; ";
  if (kept.log != fresh.log) {
    out << "log lines differ (" << kept.log.size() << " against " << fresh.log.size() << ")";
    for (std::size_t i = 0; i < std::max(kept.log.size(), fresh.log.size()); ++i) {
      const std::string a = i < kept.log.size() ? kept.log[i] : "<none>";
      const std::string b = i < fresh.log.size() ? fresh.log[i] : "<none>";
      if (a != b) {
        out << ": \"" << a << "\" against \"" << b << "\"";
        break;
      }
    }
    out << "; ";
  }
  if (kept.output.size() != fresh.output.size()) {
    out << "output of " << kept.output.size() << " bytes against " << fresh.output.size() << "; ";
  } else {
    const auto at = std::mismatch(kept.output.begin(), kept.output.end(), fresh.output.begin());
    if (at.first != kept.output.end()) {
      out << "output differs first in "
          << record_at(fresh.output, static_cast<std::size_t>(at.first - kept.output.begin()));
    }
  }
  return out.str();
}

// Two handles on one frame: `kept` runs on the calling thread into the buffer it wrote last frame,
// `fresh` runs every frame on a new thread, with its own copy of the blob.
class TwoHandles {
 public:
  explicit TwoHandles(RealisticFrame& frame)
      : frame_(frame),
        blob_(static_cast<char*>(frame.tunings()->data)),
        blob_size_(frame.tunings()->size),
        fresh_blob_((blob_size_ + 7) / 8),
        kept_buffer_((frame.output_size() + 7) / 8, 0),
        fresh_buffer_(kept_buffer_.size(), 0) {
    std::memcpy(fresh_blob_.data(), blob_, blob_size_);
    kept_ = jeb_rux_init();
    fresh_ = jeb_rux_init();
  }
  ~TwoHandles() {
    jeb_rux_deinit(kept_);
    jeb_rux_deinit(fresh_);
  }
  TwoHandles(const TwoHandles&) = delete;
  TwoHandles& operator=(const TwoHandles&) = delete;

  bool ready() const { return kept_ != nullptr && fresh_ != nullptr; }
  const char* blob() const { return blob_; }

  // One frame on both: how the kept side differs from the fresh one.
  std::string frame() {
    const Answer kept = run(kept_, frame_.tunings(), kept_buffer_);
    Answer fresh;
    jeb_binary_data fresh_tunings{fresh_blob_.data(), static_cast<uint32_t>(blob_size_), {}};
    std::thread([&] { fresh = run(fresh_, &fresh_tunings, fresh_buffer_); }).join();
    return difference(kept, fresh);
  }

  void write(const Site& site, double value) {
    if (site.in_blob) {
      write_value(blob_ + site.offset, site.kind, value);
      write_value(reinterpret_cast<char*>(fresh_blob_.data()) + site.offset, site.kind, value);
    } else {
      write_value(site.address, site.kind, value);
    }
  }
  double read(const Site& site) const {
    return read_value(site.in_blob ? blob_ + site.offset : site.address, site.kind);
  }

 private:
  Answer run(jeb_rux_handle* handle, const jeb_binary_data* tunings, std::vector<uint64_t>& buffer) {
    Answer answer;
    std::vector<jeb_rux_kernel_status> statuses(frame_.kernel_count() + 1);
    uint32_t count = 0;
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size() * 8), {}};
    log_.clear();
    answer.result = jeb_rux_run(handle, tunings, &output, frame_.group(), frame_.results(), statuses.data(), &count);
    answer.log = log_.texts();
    count = std::min<uint32_t>(count, static_cast<uint32_t>(statuses.size()));
    answer.statuses.resize(count * sizeof(jeb_rux_kernel_status));
    if (count > 0) std::memcpy(answer.statuses.data(), statuses.data(), answer.statuses.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.data());
    answer.output.assign(bytes, bytes + std::min<std::size_t>(output.size, buffer.size() * 8));
    return answer;
  }

  RealisticFrame& frame_;
  char* blob_;
  std::size_t blob_size_;
  std::vector<uint64_t> fresh_blob_;
  std::vector<uint64_t> kept_buffer_, fresh_buffer_;
  jeb_rux_handle* kept_ = nullptr;
  jeb_rux_handle* fresh_ = nullptr;
  rux_test::LogCapture log_;
};

// The fields of every tuning record in the blob: the first, middle and last element of an array.
std::vector<Site> tuning_sites(const char* blob, std::size_t size) {
  std::vector<Site> sites;
  for (std::size_t at = 16; at + 8 <= size;) {
    uint32_t header[2];
    std::memcpy(header, blob + at, sizeof header);
    if (header[1] < 8 || header[1] > size - at) break;
    const RecordType* type = record_type(header[0]);
    EXPECT_NE(type, nullptr) << "record " << header[0] << " at " << at;
    if (type != nullptr) {
      for (const RecordField& field : type->fields()) {
        std::set<int> elements{0, field.count / 2, field.count - 1};
        for (int element : elements) {
          std::string name = std::string(type->name) + "." + field.name;
          if (field.count > 1) name += "[" + std::to_string(element) + "]";
          sites.push_back({name, field.kind, field.min, field.max, true,
                           at + 8 + field.offset + static_cast<std::size_t>(element) * width_of(field.kind), nullptr});
        }
      }
    }
    at += header[1];
  }
  return sites;
}

// A numeric member of a direct result or an entry (every element of a small array, the first,
// middle and last of a large one), with the whole range of its type.
template <typename Struct, typename Member>
void add_member(std::vector<Site>& sites, const std::string& name, Struct* object, std::size_t offset) {
  using Element = std::remove_all_extents_t<Member>;
  static_assert(std::is_arithmetic_v<Element>);
  constexpr std::size_t count = sizeof(Member) / sizeof(Element);
  std::set<std::size_t> elements{0, count / 2, count - 1};
  if (count <= 16)
    for (std::size_t i = 0; i < count; ++i) elements.insert(i);
  for (std::size_t element : elements) {
    const std::string full = count > 1 ? name + "[" + std::to_string(element) + "]" : name;
    sites.push_back({full, kind_of<Element>(), static_cast<double>(std::numeric_limits<Element>::lowest()),
                     static_cast<double>(std::numeric_limits<Element>::max()), false, 0,
                     reinterpret_cast<char*>(object) + offset + element * sizeof(Element)});
  }
}

#define RUX_TEST_MEMBER(sites, prefix, object, Type, member)                                                 \
  add_member<Type, decltype(std::declval<Type&>().member)>(sites, std::string(prefix) + "." #member, object, \
                                                           offsetof(Type, member))

// The numeric fields of the direct results the frame gives (the view, which the distortion kernels
// write when it is set, and the large maps are left alone), of every entry, and of the resolution
// records the entries point to.
std::vector<Site> frame_sites(RealisticFrame& frame) {
  std::vector<Site> sites;
  const jeb_rux_direct_results& results = *frame.results();
  if (auto* r = const_cast<jeb_qov_sa_results_v1*>(results.sa_results)) {
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, grid_width);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, grid_height);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, fraction_bits);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, color_order);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, update);
  }
  if (auto* r = const_cast<vuq_general_data_t*>(results.vuq_general_data)) {
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, width);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, height);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, bit_depth);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, color_order);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, bit_depth_packed);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, sve_pattern);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, single_exposure_bit_depth);
  }
  if (auto* r = const_cast<vuq_lateral_chromatic_aberration_correction*>(results.vuq_lateral_chromatic_aberration)) {
    using T = vuq_lateral_chromatic_aberration_correction;
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, optical_center_x);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, optical_center_y);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, grid_width);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, grid_height);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, spacing_x);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, spacing_y);
  }
  if (auto* r = const_cast<vuq_phase_difference_t*>(results.vuq_phase_difference)) {
    using T = vuq_phase_difference_t;
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, pdaf_type);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, sub_mode);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, start_x);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, start_y);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, pdaf_pixel_count);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, period_x);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, period_y);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, grid_columns);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, grid_rows);
  }
  if (auto* r = const_cast<jeb_ltm_drc_params*>(results.ltm_drc_params)) {
    using T = jeb_ltm_drc_params;
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_bypass);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_offsets);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_slopes);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_x_cords);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_x_cord_max);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_exponent);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_slope_resolution);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_gain_frac_bits);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_offsets);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_slopes);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_x_cords);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_x_cord_max);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_exponent);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_resolution);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, ltm_off);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, ltm_weight);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, saturation_gain);
  }
  if (auto* r = const_cast<jeb_dvs_morph_table*>(results.dvs_morph_table)) {
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, luma_grid_width);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, luma_grid_height);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, chroma_grid_width);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, chroma_grid_height);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, update);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, bypass);
  }
  if (auto* r = const_cast<vuq_parsed_geometric_distortion2_t*>(results.vuq_geometric_distortion)) {
    RUX_TEST_MEMBER(sites, "geometric_distortion", r, vuq_parsed_geometric_distortion2_t, gdc_mode);
    RUX_TEST_MEMBER(sites, "geometric_distortion", r, vuq_parsed_geometric_distortion2_t, fov);
  }
  if (auto* r = const_cast<jeb_qov_rgbir_t*>(results.rgbir)) {
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, ir_offset);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, ir_scale);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, excess_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, iefd_threshold);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, tnr6_threshold);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, exposure_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, level_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, gain_weight);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, limit);
    // The IR level of each of the first three 16-byte entries.
    for (std::size_t entry = 0; entry < 3; ++entry) {
      sites.push_back({"rgbir.ir_levels[" + std::to_string(entry * 8 + 5) + "]", Kind::kU16, 0, 65535, false, 0,
                       reinterpret_cast<char*>(const_cast<uint16_t*>(r->ir_levels + entry * 8 + 5))});
    }
  }
  if (auto* r = const_cast<jeb_tnr7_t*>(results.tnr7)) {
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, full_width);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, full_height);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, downscaled_width);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, downscaled_height);
  }
  std::set<jeb_isp_vmo_resolution_info*> resolutions;
  jeb_isp_vmo_program_group* group = frame.group();
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    jeb_isp_vmo_run_kernels* entry = &group->run_kernels[i];
    const std::string name = "entry " + kernel_name(entry->kernel_uuid);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, enable);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, metadata);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, input_bpp);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, output_bpp);
    resolutions.insert(entry->resolution_info);
    resolutions.insert(entry->resolution_history);
  }
  int r = 0;
  for (jeb_isp_vmo_resolution_info* resolution : resolutions) {
    if (resolution == nullptr) continue;
    const std::string name = "resolution record " + std::to_string(r++);
    using T = jeb_isp_vmo_resolution_info;
    RUX_TEST_MEMBER(sites, name, resolution, T, input_width);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_height);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.left);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.top);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.right);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.bottom);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_width);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_height);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.left);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.top);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.right);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.bottom);
  }
  return sites;
}

// Changes `batch` for one frame and changes it back over the next frames, `kBackPerFrame` fields a
// frame: how the kept side first differs from the fresh one, empty when no frame does. A field
// changed with another input of the same kernel is hidden from a key that misses it in the frame
// that changes both (the kernel computes anyway), but not in the frame that changes it back
// without the other.
constexpr std::size_t kBackPerFrame = 8;

std::string change(TwoHandles& both, const std::vector<const Site*>& batch) {
  std::vector<double> before;
  for (const Site* site : batch) {
    before.push_back(both.read(*site));
    both.write(*site, changed_value(*site, before.back()));
  }
  std::string found = both.frame();
  if (!found.empty()) found = "changed: " + found;
  for (std::size_t first = 0; first < batch.size(); first += kBackPerFrame) {
    const std::size_t end = std::min(batch.size(), first + kBackPerFrame);
    for (std::size_t i = first; i < end; ++i) both.write(*batch[i], before[i]);
    const std::string back = both.frame();
    if (found.empty() && !back.empty()) found = "changed back: " + back;
  }
  return found;
}

// `batch` made the frames differ (`found`): the single fields that do, each with what differed.
void narrow(TwoHandles& both, const std::vector<const Site*>& batch, const std::string& found,
            std::vector<std::string>& failures) {
  if (batch.size() == 1) {
    failures.push_back(batch[0]->name + " is missed: " + found);
    return;
  }
  const std::vector<const Site*> first(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2));
  const std::vector<const Site*> second(batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2), batch.end());
  const std::size_t known = failures.size();
  for (const auto* half : {&first, &second}) {
    const std::string difference = change(both, *half);
    if (!difference.empty()) narrow(both, *half, difference, failures);
  }
  if (failures.size() == known) {
    std::string names;
    for (const Site* site : batch) names += (names.empty() ? "" : ", ") + site->name;
    failures.push_back("together " + names + ": " + found);
  }
}

TEST(RunEveryInput, EveryFieldChangedAndChangedBackGivesTheFrameOfAFreshThread) {
  RealisticFrame frame;
  frame.set_phase_difference(true);
  frame.set_ir_statistics(true);
  TwoHandles both(frame);
  ASSERT_TRUE(both.ready());
  // The field lists cover every byte of their records.
  for (const RecordType& type : kRecordTypes) {
    std::size_t bytes = 0;
    for (const RecordField& field : type.fields())
      bytes += static_cast<std::size_t>(field.count) * width_of(field.kind);
    EXPECT_EQ(bytes, type.size) << type.name;
  }
  // A history: the kept side's buffer holds its last frame.
  ASSERT_EQ(both.frame(), "");
  ASSERT_EQ(both.frame(), "");
  std::vector<Site> sites = tuning_sites(both.blob(), frame.tunings()->size);
  const std::size_t tuning_count = sites.size();
  const std::vector<Site> more = frame_sites(frame);
  sites.insert(sites.end(), more.begin(), more.end());
  EXPECT_GT(tuning_count, 1000u);
  EXPECT_GT(more.size(), 500u);
  // Many fields a frame keep the test short; a frame takes fields far apart in the list, so its
  // fields rarely enter one kernel.
  constexpr std::size_t kFieldsPerFrame = 64;
  const std::size_t frames = (sites.size() + kFieldsPerFrame - 1) / kFieldsPerFrame;
  std::printf("%zu fields (%zu in tuning records) in %zu frames of changes\n", sites.size(), tuning_count, frames);
  std::vector<std::string> failures;
  for (std::size_t f = 0; f < frames && failures.size() < 8; ++f) {
    std::vector<const Site*> batch;
    for (std::size_t i = f; i < sites.size(); i += frames) batch.push_back(&sites[i]);
    const std::string difference = change(both, batch);
    if (!difference.empty()) narrow(both, batch, difference, failures);
  }
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
