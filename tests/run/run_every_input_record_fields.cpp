// The record field lists of the every-input test as constant data, and the tuning-record fields
// of a blob found from them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "run/run_every_input_fixture.h"
#include "rux/records/algo_record_table.h"
#include "rux/records/algo_records.h"

namespace every_input_test {
namespace {

// A scalar field becomes one RecordField row holding its name, its offset in Record, a count of 1,
// the Kind of its C type, and its declared minimum and maximum widened to double. The default
// value is dropped. Record is looked up where the field list expands, so one macro serves every
// record type. The trailing comma lets a whole field list expand into the entries of a single
// brace initializer.
#define RUX_TEST_FIELD_S(type, name, min, max, def) \
  {#name, offsetof(Record, name), 1, kind_of<type>(), static_cast<double>(min), static_cast<double>(max)},
// An array field takes the same form with its declared element count. offsetof gives where element
// 0 starts, and tuning_sites reaches the later elements by stepping width_of(kind) bytes each.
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

// Each record type's field list as constant data: no code runs to build it.
#define RUX_TEST_FIELDS_OF(name, FIELDS)                                          \
  namespace fields_of_##name {                                                    \
    using Record = rux::jeb_rux_algo_##name##_t;                                  \
    constexpr RecordField kList[] = {FIELDS(RUX_TEST_FIELD_S, RUX_TEST_FIELD_A)}; \
  }
// Expands to one namespace fields_of_<name> per line of the list. Each aliases Record to
// rux::jeb_rux_algo_<name>_t and holds kList, a constexpr array of its fields built at compile
// time. A list shared by several names, such as RUX_ALGO_VMO_OFA_FIELDS for the three vmo_ofa
// records, is evaluated against each record type separately. Offsets therefore follow each type's
// own layout, and a listed field missing from any of those types stops compilation.
RUX_TEST_RECORD_FIELD_LISTS(RUX_TEST_FIELDS_OF)
#undef RUX_TEST_FIELDS_OF

}  // namespace

// Each row of the algo record table becomes a RecordType of its identifier, its name as a string,
// its byte size and a view of the matching kList with its length. The row refers to
// fields_of_<name>, so a record table row with no line in the field list table above does not
// compile. An extra line in the field list table with no row here is simply unused.
#define RUX_TEST_RECORD_TYPE(name, id, bytes) \
  {id, #name, bytes, {fields_of_##name::kList, std::size(fields_of_##name::kList)}},
// Rows keep the algo record table's order. A table with more rows than kRecordTypeCount fails to
// compile.
const RecordType kRecordTypes[kRecordTypeCount] = {RUX_ALGO_RECORD_TABLE(RUX_TEST_RECORD_TYPE)};
#undef RUX_TEST_RECORD_TYPE

namespace {

// Finds the record type for an identifier by a linear scan in table order and returns the first
// match. If two rows share an identifier, the later one is never returned.
const RecordType* record_type(uint32_t id) {
  for (const RecordType& type : kRecordTypes)
    if (type.id == id) return &type;
  // No row has this identifier. tuning_sites reports that as a test failure rather than crashing.
  return nullptr;
}

}  // namespace

// The fields of every tuning record in the blob: the first, middle and last element of an array.
std::vector<Site> tuning_sites(const char* blob, std::size_t size) {
  // Sites are appended record by record as the blob is walked, so their order follows the blob.
  std::vector<Site> sites;
  // The walk starts after a 16-byte blob header, and each pass needs at least 8 bytes left for a
  // record header. A blob shorter than 24 bytes therefore yields no sites, and trailing bytes too
  // short for a header are ignored.
  for (std::size_t at = 16; at + 8 <= size;) {
    // A record header is two 32-bit words: the record type identifier, then the record's total
    // length in bytes. The length includes the header, as the payload offset at + 8 and the step
    // at the end of the loop show.
    uint32_t header[2];
    // memcpy reads the header from any byte position, so the blob offset need not be aligned for
    // uint32_t.
    std::memcpy(header, blob + at, sizeof header);
    // A length below 8 cannot cover its own header, and 0 would never advance the walk. A length
    // running past the blob's end cannot be read. Both end the walk and keep the sites found so
    // far. size - at cannot underflow because the loop condition keeps at + 8 <= size. At offset
    // 16 in a 40-byte blob, a length of 24 is accepted and one of 25 stops the walk.
    if (header[1] < 8 || header[1] > size - at) break;
    // The identifier in the first header word selects the field list that says where this record's
    // values sit.
    const RecordType* type = record_type(header[0]);
    // An unknown identifier records a non-fatal failure naming the identifier and its offset. The
    // record is still skipped by its length, so the records after it are checked too.
    EXPECT_NE(type, nullptr) << "record " << header[0] << " at " << at;
    if (type != nullptr) {
      // fields() yields the record type's kList entries in declared order.
      for (const RecordField& field : type->fields()) {
        // Only the first, middle and last element are taken, whatever the count: 1 gives {0}, 2
        // gives {0, 1} and 7 gives {0, 3, 6}. Unlike the frame sites, small arrays are not listed
        // in full.
        std::set<int> elements{0, field.count / 2, field.count - 1};
        for (int element : elements) {
          // The name joins the record type's name and the field's name, as in "b2i_dm.<field>". It
          // is rebuilt for each element so each index gets its own string.
          std::string name = std::string(type->name) + "." + field.name;
          // Only arrays get the index, so a scalar field keeps the bare "type.field" name even
          // though its element is 0.
          if (field.count > 1) name += "[" + std::to_string(element) + "]";
          // The site is marked true and located by an offset into the blob rather than by a
          // pointer. The offset is the record start, plus the 8 header bytes, plus the field
          // offset, plus the element times its width. For a record at 16, a field at offset 4 and
          // a 2-byte kind, element 3 lands at 16 + 8 + 4 + 6 = 34.
          sites.push_back({name, field.kind, field.min, field.max, true,
                           at + 8 + field.offset + static_cast<std::size_t>(element) * width_of(field.kind), nullptr});
        }
      }
    }
    // Advance by the record's own length, so the next header is read directly after this record's
    // bytes, including records of unknown type.
    at += header[1];
  }
  // Sites come out in blob order, and within each record in the field list's declared order.
  return sites;
}

}  // namespace every_input_test
