// The case table, expanded from the field lists that declare the records: spans and element types
// from the struct layout, bounds from the min and max cells, and a field has a no-op value when its
// no-op cell is not `keep`. Everything a case needs is a constant row; the only per-type code is the
// five one-line adapters of its operations.
#include "isp_record_cases.h"

#include <cstddef>
#include <stdexcept>

#include "rux/records/isp_records.h"

namespace rux_test {
namespace {

// One row of an alias's value list: the field it names, and whether the list gives that field a
// no-op value and a default of its own. MakeCase merges these flags into the base's field rows, so
// each name here must match a base field or FieldNamed throws.
struct ValueRow {
  // The field name as stringized by VALUE. A null name marks the end of a kValues array.
  const char* name;
  // True when the list's no-op cell is anything but keep.
  bool noop;
  // True when the list's default cell is anything but keep. The VALUE_FROM rows always pass keep
  // here, so their rows have it false.
  bool own_default;
};

// Compares a stringized cell with keep one character at a time. It must be constexpr because its
// results initialize the constexpr kFields and kValues arrays, where std::strcmp cannot be used.
// The && chain stops at the first mismatch, so a shorter cell is never read past its terminator:
// for "0", cell[0] fails and the rest is skipped, and "keeper" fails at cell[4].
constexpr bool IsKeep(const char* cell) {
  return cell[0] == 'k' && cell[1] == 'e' && cell[2] == 'e' && cell[3] == 'p' && cell[4] == '\0';
}

// Maps an element type to its ElementKind by overload resolution on a null pointer of that type,
// as FIELD_ROW calls it. A field whose element type has no overload here does not compile. It is
// constexpr for the same reason as IsKeep.
constexpr ElementKind KindOf(const int32_t*) { return ElementKind::kInt32; }
constexpr ElementKind KindOf(const uint32_t*) { return ElementKind::kUint32; }
constexpr ElementKind KindOf(const uint16_t*) { return ElementKind::kUint16; }
// No kernel record has float fields today; a float row would use this.
[[maybe_unused]] constexpr ElementKind KindOf(const float*) { return ElementKind::kFloat; }

// Row macros of the field lists. A bound goes through the element type as the checks convert it.
#define FIELD_ROW(type, name, count, is_array, min, max, noop) \
  RecordField{#name,                                           \
              offsetof(Record, name),                          \
              sizeof(Record::name),                            \
              count,                                           \
              sizeof(type),                                    \
              KindOf(static_cast<const type*>(nullptr)),       \
              is_array,                                        \
              static_cast<double>(static_cast<type>(min)),     \
              static_cast<double>(static_cast<type>(max)),     \
              noop,                                            \
              false},
// FIELD_ROW applies offsetof and sizeof to Record, the type that ADAPTERS names in the enclosing
// Case struct, so rows expand only inside one. For an alias, the base's field names are looked up
// in the alias type. Bounds pass through the element type first, so a uint32_t bound written -1
// becomes 4294967295.0. A scalar row has one element, and the default cell is taken but not used.
#define ROW_S(type, name, min, max, def, noop) FIELD_ROW(type, name, 1, false, min, max, !IsKeep(#noop))
// The array form takes the element count from the list, while the row's byte size comes from
// sizeof of the whole field.
#define ROW_A(type, name, count, min, max, def, noop) FIELD_ROW(type, name, count, true, min, max, !IsKeep(#noop))
// These forms ignore the no-op cell: their rows never have a no-op value, whatever the cell says.
#define ROW_S_NO_NOOP(type, name, min, max, def, noop) FIELD_ROW(type, name, 1, false, min, max, false)
#define ROW_A_NO_NOOP(type, name, count, min, max, def, noop) FIELD_ROW(type, name, count, true, min, max, false)

// Row macros of an alias's value list: V(name, default, noop).
#define VALUE(name, def, noop) ValueRow{#name, !IsKeep(#noop), !IsKeep(#def)},
// These turn a field row into a value row, so a field list expanded with them yields a value list.
// The no-op cell carries over, and the default is passed as keep, so own_default is false.
#define VALUE_FROM_S(type, name, min, max, def, noop) VALUE(name, keep, noop)
#define VALUE_FROM_A(type, name, count, min, max, def, noop) VALUE(name, keep, noop)
// A row that ignores its no-op cell adds no value row at all. For an alias, that field keeps the
// noop false that MakeCase's reset gave it.
#define VALUE_FROM_S_NO_NOOP(...)
#define VALUE_FROM_A_NO_NOOP(...)

// Every record type of rux/records/isp_records.h:
//   R(kernel, FIELDS)                     a record with its own field list
//   AL(alias, base, BASE_FIELDS, VALUES)  an alias whose value list is in the public header
//   AS(alias, base, BASE_FIELDS)          an alias whose value list is in the library source: its
//                                         no-op fields are the base's unless kSourceNoops says otherwise
//   PX(kernel, PREFIX, FIELDS)            a record starting with another's list without its no-op
//                                         cells, then FIELDS; kSourceNoops adds the prefix no-op fields
// clang-format off
#define RUX_TEST_ISP_RECORDS(R, AL, AS, PX) \
  R(io_buffer, RUX_ISP_IO_BUFFER_FIELDS)                                                                                              \
  R(io_buffer_1_1, RUX_ISP_IO_BUFFER_1_1_FIELDS)                                                                                      \
  R(hdr_blc_1, RUX_ISP_HDR_BLC_1_FIELDS)                                                                                              \
  R(hdr_wb_1, RUX_ISP_HDR_WB_1_FIELDS)                                                                                                \
  R(ldr_blc_1, RUX_ISP_LDR_BLC_1_FIELDS)                                                                                              \
  R(ldr_wb_1, RUX_ISP_LDR_WB_1_FIELDS)                                                                                                \
  R(vmo_blc, RUX_ISP_VMO_BLC_FIELDS)                                                                                                  \
  AL(vmo_blc_b, vmo_blc, RUX_ISP_VMO_BLC_FIELDS, RUX_ISP_VMO_BLC_B_VALUES)                                                            \
  AL(vmo_blc_c, vmo_blc, RUX_ISP_VMO_BLC_FIELDS, RUX_ISP_VMO_BLC_C_VALUES)                                                            \
  R(vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS)                                                                                    \
  AL(vmo_gridbaseob_b, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS, RUX_ISP_VMO_GRIDBASEOB_B_VALUES)                                \
  AL(vmo_gridbaseob_c, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS, RUX_ISP_VMO_GRIDBASEOB_C_VALUES)                                \
  R(vmo_wb, RUX_ISP_VMO_WB_FIELDS)                                                                                                    \
  AL(vmo_wb_stills, vmo_wb, RUX_ISP_VMO_WB_FIELDS, RUX_ISP_VMO_WB_STILLS_VALUES)                                                      \
  AL(wb_sis, vmo_wb, RUX_ISP_VMO_WB_FIELDS, RUX_ISP_WB_SIS_VALUES)                                                                    \
  R(wb_1_1, RUX_ISP_WB_1_1_FIELDS)                                                                                                    \
  R(compand_1_0, RUX_ISP_COMPAND_1_0_FIELDS)                                                                                          \
  R(decompand_1_0, RUX_ISP_DECOMPAND_1_0_FIELDS)                                                                                      \
  R(hdr_pwldecomp_1, RUX_ISP_HDR_PWLDECOMP_1_FIELDS)                                                                                  \
  R(hdr_sqrtcomp_2, RUX_ISP_HDR_SQRTCOMP_2_FIELDS)                                                                                    \
  R(hdr_sqrtcomp_3, RUX_ISP_HDR_SQRTCOMP_3_FIELDS)                                                                                    \
  R(linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS)                                                                                \
  AL(linearization2_0_b, linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS, RUX_ISP_LINEARIZATION2_0_B_VALUES)                        \
  AL(linearization2_0_c, linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS, RUX_ISP_LINEARIZATION2_0_C_VALUES)                        \
  R(linearization2hdr, RUX_ISP_LINEARIZATION2HDR_FIELDS)                                                                              \
  R(norm_lin_dss, RUX_ISP_NORM_LIN_DSS_FIELDS)                                                                                        \
  R(pixcomp_1_0, RUX_ISP_PIXCOMP_1_0_FIELDS)                                                                                          \
  R(vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS)                                                                              \
  AL(linearizationdg_dss, vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS, RUX_ISP_LINEARIZATIONDG_DSS_VALUES)                    \
  AL(linearizationwb_dss, vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS, RUX_ISP_LINEARIZATIONWB_DSS_VALUES)                    \
  R(vmo_norm_lin, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                                        \
  R(vmo_norm_lin_b, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                                      \
  R(vmo_norm_lin_c, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                                      \
  R(burst_isp, RUX_ISP_BURST_ISP_FIELDS)                                                                                              \
  R(lsc_1_1, RUX_ISP_LSC_1_1_FIELDS)                                                                                                  \
  R(lsc_1_2, RUX_ISP_LSC_1_2_FIELDS)                                                                                                  \
  R(vmo_lsc, RUX_ISP_VMO_LSC_FIELDS)                                                                                                  \
  R(vmo_dpc, RUX_ISP_VMO_DPC_FIELDS)                                                                                                  \
  R(dpc_1_1, RUX_ISP_DPC_1_1_FIELDS)                                                                                                  \
  R(dpc_1_3, RUX_ISP_DPC_1_3_FIELDS)                                                                                                  \
  R(b2i_bnr_1_0, RUX_ISP_B2I_BNR_1_0_FIELDS)                                                                                          \
  R(bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS)                                                                                                \
  AL(bnlm_3_1, bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS, RUX_ISP_BNLM_3_1_VALUES)                                                            \
  AL(bnlm_3_2, bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS, RUX_ISP_BNLM_3_2_VALUES)                                                            \
  R(bnlm_3_3, RUX_ISP_BNLM_3_3_FIELDS)                                                                                                \
  R(vmo_bnlm, RUX_ISP_VMO_BNLM_FIELDS)                                                                                                \
  R(b2i_dm_1_0, RUX_ISP_B2I_DM_1_0_FIELDS)                                                                                            \
  R(b2i_sie_1_0, RUX_ISP_B2I_SIE_1_0_FIELDS)                                                                                          \
  R(b2i_sie_1_1, RUX_ISP_B2I_SIE_1_1_FIELDS)                                                                                          \
  R(vmo_demosaic, RUX_ISP_VMO_DEMOSAIC_FIELDS)                                                                                        \
  R(acm_1_1, RUX_ISP_ACM_1_1_FIELDS)                                                                                                  \
  R(ccm_3a_2_0, RUX_ISP_CCM_3A_2_0_FIELDS)                                                                                            \
  R(vmo_3a_ccm, RUX_ISP_VMO_3A_CCM_FIELDS)                                                                                            \
  R(vmo_acm, RUX_ISP_VMO_ACM_FIELDS)                                                                                                  \
  R(vmo_ccm, RUX_ISP_VMO_CCM_FIELDS)                                                                                                  \
  R(gammatm_v3, RUX_ISP_GAMMATM_V3_FIELDS)                                                                                            \
  R(ltm_de_gamma_1_0, RUX_ISP_LTM_DE_GAMMA_1_0_FIELDS)                                                                                \
  R(tm_app, RUX_ISP_TM_APP_FIELDS)                                                                                                    \
  R(vmo_gammatm, RUX_ISP_VMO_GAMMATM_FIELDS)                                                                                          \
  R(aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS)                                                                                \
  AL(aestatistics_2_1, aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS, RUX_ISP_AESTATISTICS_2_1_VALUES)                            \
  R(af_awb_frstatistics_2_0, RUX_ISP_AF_AWB_FRSTATISTICS_2_0_FIELDS)                                                                  \
  R(fr_grid_1_0, RUX_ISP_FR_GRID_1_0_FIELDS)                                                                                          \
  R(vmo_aestatistics, RUX_ISP_VMO_AESTATISTICS_FIELDS)                                                                                \
  R(vmo_af_awb_fr_statistics, RUX_ISP_VMO_AF_AWB_FR_STATISTICS_FIELDS)                                                                \
  R(awbstatistics_2_0, RUX_ISP_AWBSTATISTICS_2_0_FIELDS)                                                                              \
  R(hdrstats_1, RUX_ISP_HDRSTATS_1_FIELDS)                                                                                            \
  R(rgbs_grid_1_0, RUX_ISP_RGBS_GRID_1_0_FIELDS)                                                                                      \
  R(rgbs_statistics_1_0, RUX_ISP_RGBS_STATISTICS_1_0_FIELDS)                                                                          \
  R(vmo_awbstatistics, RUX_ISP_VMO_AWBSTATISTICS_FIELDS)                                                                              \
  R(gdc3, RUX_ISP_GDC3_FIELDS)                                                                                                        \
  R(gdc3_1, RUX_ISP_GDC3_1_FIELDS)                                                                                                    \
  R(gdc3_1_1, RUX_ISP_GDC3_1_1_FIELDS)                                                                                                \
  R(gdc4_2, RUX_ISP_GDC4_2_FIELDS)                                                                                                    \
  R(gdc5, RUX_ISP_GDC5_FIELDS)                                                                                                        \
  R(gdc7, RUX_ISP_GDC7_FIELDS)                                                                                                        \
  R(b2i_ds_1_0_0, RUX_ISP_B2I_DS_1_0_0_FIELDS)                                                                                        \
  R(b2i_ds_1_0_1, RUX_ISP_B2I_DS_1_0_1_FIELDS)                                                                                        \
  R(ds_dynamic, RUX_ISP_DS_DYNAMIC_FIELDS)                                                                                            \
  R(outputscaler_2_0, RUX_ISP_OUTPUTSCALER_2_0_FIELDS)                                                                                \
  R(sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS)                                                                            \
  AL(sc_outputscaler_ppp, sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS, RUX_ISP_SC_OUTPUTSCALER_PPP_VALUES)                  \
  R(sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS)                                                                    \
  AL(sc_outputscaler_ppp_1_1, sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS, RUX_ISP_SC_OUTPUTSCALER_PPP_1_1_VALUES)  \
  R(sc_ylpf, RUX_ISP_SC_YLPF_FIELDS)                                                                                                  \
  R(sis_1, RUX_ISP_SIS_1_FIELDS)                                                                                                      \
  R(sis_1_0_a, RUX_ISP_SIS_1_FIELDS)                                                                                                  \
  R(sis_1_0_b, RUX_ISP_SIS_1_FIELDS)                                                                                                  \
  R(upscaler_1_0, RUX_ISP_UPSCALER_1_0_FIELDS)                                                                                        \
  R(vmo_inputscaler, RUX_ISP_VMO_INPUTSCALER_FIELDS)                                                                                  \
  R(vmo_inputscalerv2, RUX_ISP_VMO_INPUTSCALERV2_FIELDS)                                                                              \
  R(dol_1_0, RUX_ISP_DOL_1_0_FIELDS)                                                                                                  \
  R(dol_2_0, RUX_ISP_DOL_2_0_FIELDS)                                                                                                  \
  R(dol_lite_1_0, RUX_ISP_DOL_LITE_1_0_FIELDS)                                                                                        \
  R(dol_lite_1_1, RUX_ISP_DOL_LITE_1_1_FIELDS)                                                                                        \
  R(hdr_stitch_1w, RUX_ISP_HDR_STITCH_1W_FIELDS)                                                                                      \
  R(mas, RUX_ISP_MAS_FIELDS)                                                                                                          \
  R(xnr_5_1, RUX_ISP_XNR_5_1_FIELDS)                                                                                                  \
  PX(xnr_5_2, RUX_ISP_XNR_5_1_FIELDS, RUX_ISP_XNR_5_2_ADDED_FIELDS)                                                                   \
  R(tnr5_21, RUX_ISP_TNR5_21_FIELDS)                                                                                                  \
  R(tnr5_22, RUX_ISP_TNR5_22_FIELDS)                                                                                                  \
  R(tnr5_25, RUX_ISP_TNR5_25_FIELDS)                                                                                                  \
  R(tnr5_3, RUX_ISP_TNR5_3_FIELDS)                                                                                                    \
  R(vmo_tnr5v1, RUX_ISP_VMO_TNR5V1_FIELDS)                                                                                            \
  AS(tnr5_3_1, tnr5_3, RUX_ISP_TNR5_3_FIELDS)                                                                                         \
  R(tnr7_bc_1_0, RUX_ISP_TNR7_BC_1_0_FIELDS)                                                                                          \
  R(tnr7_bc_1_1, RUX_ISP_TNR7_BC_1_1_FIELDS)                                                                                          \
  R(tnr7_blend_1_0, RUX_ISP_TNR7_BLEND_1_0_FIELDS)                                                                                    \
  R(tnr7_cme_1_0, RUX_ISP_TNR7_CME_1_0_FIELDS)                                                                                        \
  R(tnr7_ims_1_0, RUX_ISP_TNR7_IMS_1_0_FIELDS)                                                                                        \
  R(tnr7_ims_1_1, RUX_ISP_TNR7_IMS_1_1_FIELDS)                                                                                        \
  R(tnr7_mc_1_0, RUX_ISP_TNR7_MC_1_0_FIELDS)                                                                                          \
  R(tnr7_rme_1_0, RUX_ISP_TNR7_RME_1_0_FIELDS)                                                                                        \
  R(tnr7_spatial_1_0, RUX_ISP_TNR7_SPATIAL_1_0_FIELDS)                                                                                \
  R(tnr_6_0, RUX_ISP_TNR_6_0_FIELDS)                                                                                                  \
  R(tnr_scale_1_0, RUX_ISP_TNR_SCALE_1_0_FIELDS)                                                                                      \
  R(sie_vcsc1_1, RUX_ISP_SIE_VCSC1_1_FIELDS)                                                                                          \
  R(vcr_3_1, RUX_ISP_VCR_3_1_FIELDS)                                                                                                  \
  R(vcr3, RUX_ISP_VCR3_FIELDS)                                                                                                        \
  R(vcsc_2_0, RUX_ISP_VCSC_2_0_FIELDS)                                                                                                \
  R(vmo_csc, RUX_ISP_VMO_CSC_FIELDS)                                                                                                  \
  R(vmo_csc_yuv2rgb, RUX_ISP_VMO_CSC_YUV2RGB_FIELDS)                                                                                  \
  R(vmo_csc2, RUX_ISP_VMO_CSC2_FIELDS)                                                                                                \
  R(vmo_vcr, RUX_ISP_VMO_VCR_FIELDS)                                                                                                  \
  R(vmo_vcr2, RUX_ISP_VMO_VCR2_FIELDS)                                                                                                \
  R(vmo_vcsc, RUX_ISP_VMO_VCSC_FIELDS)                                                                                                \
  AS(vmo_vcsc_stills, vmo_vcsc, RUX_ISP_VMO_VCSC_FIELDS)                                                                              \
  AS(vmo_vcsc_video, vmo_vcsc, RUX_ISP_VMO_VCSC_FIELDS)                                                                               \
  R(dehaze_1_0, RUX_ISP_DEHAZE_1_0_FIELDS)                                                                                            \
  R(drc_1, RUX_ISP_DRC_1_FIELDS)                                                                                                      \
  R(drc_2, RUX_ISP_DRC_2_FIELDS)                                                                                                      \
  R(gammastar_1, RUX_ISP_GAMMASTAR_1_FIELDS)                                                                                          \
  R(ltm_cd_1_0, RUX_ISP_LTM_CD_1_0_FIELDS)                                                                                            \
  R(ltm_fd_1_0, RUX_ISP_LTM_FD_1_0_FIELDS)                                                                                            \
  R(ltm_vrt_ctrl, RUX_ISP_LTM_VRT_CTRL_FIELDS)                                                                                        \
  R(vltm_1_0, RUX_ISP_VLTM_1_0_FIELDS)                                                                                                \
  R(sc_iefd, RUX_ISP_SC_IEFD_FIELDS)                                                                                                  \
  R(sc_iefd_v2, RUX_ISP_SC_IEFD_V2_FIELDS)                                                                                            \
  R(cas_1_0, RUX_ISP_CAS_1_0_FIELDS)                                                                                                  \
  R(cas_lite_1_0, RUX_ISP_CAS_LITE_1_0_FIELDS)                                                                                        \
  R(glim_1_0, RUX_ISP_GLIM_1_0_FIELDS)                                                                                                \
  R(gltm_1_0, RUX_ISP_GLTM_1_0_FIELDS)                                                                                                \
  R(lca_1_0, RUX_ISP_LCA_1_0_FIELDS)                                                                                                  \
  R(see, RUX_ISP_SEE_FIELDS)                                                                                                          \
  R(see2, RUX_ISP_SEE2_FIELDS)                                                                                                        \
  R(sharpening_1_0, RUX_ISP_SHARPENING_1_0_FIELDS)                                                                                    \
  AS(glim_2_0, glim_1_0, RUX_ISP_GLIM_1_0_FIELDS)                                                                                     \
  AS(gltm_2_0, gltm_1_0, RUX_ISP_GLTM_1_0_FIELDS)                                                                                     \
  R(vmo_vcud, RUX_ISP_VMO_VCUD_FIELDS)                                                                                                \
  R(vmo_xnr4_m, RUX_ISP_VMO_XNR4_M_FIELDS)                                                                                            \
  R(vmo_xnr4_mh, RUX_ISP_VMO_XNR4_MH_FIELDS)                                                                                          \
  R(xnr_dss, RUX_ISP_XNR_DSS_FIELDS)                                                                                                  \
  R(nrf_6_00, RUX_ISP_NRF_6_00_FIELDS)                                                                                                \
  R(espa_1_0, RUX_ISP_ESPA_1_0_FIELDS)                                                                                                \
  R(espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                                \
  R(vmo_convert16sto8u, RUX_ISP_VMO_CONVERT16STO8U_FIELDS)                                                                            \
  R(vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                                            \
  R(vmo_shift14to16bit, RUX_ISP_VMO_SHIFT14TO16BIT_FIELDS)                                                                            \
  AS(espa_isa_bayer_a, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                             \
  AS(espa_isa_ir_md, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_isa_sis_a, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_isa_sis_b, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_isa_wb, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                  \
  AS(espa_isa_yuv_a, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_isa_yuv_b, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_isa_yuv_c, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                               \
  AS(espa_psa_1, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_4, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_5, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_c, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_d, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_e, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_f, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_g, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(espa_psa_h, espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)                                                                                   \
  AS(vmo_pixprecadapter_postvcr, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                               \
  AS(vmo_pixprecadapter_precropstills, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                         \
  AS(vmo_pixprecadapter_precropvideo, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                          \
  AS(vmo_pixprecadapter_precsc2, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                               \
  AS(vmo_pixprecadapter_pregdc, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                \
  AS(vmo_pixprecadapter_prevcud, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                               \
  AS(vmo_pixprecadapter_prewb, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                 \
  AS(pixprecadapter_post_sis, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                  \
  AS(pixprecadapter_s2v_c, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                     \
  AS(pixprecadapter_v2s_4, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                     \
  AS(spa_sis_a, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)                                                                \
  R(crop_sis, RUX_ISP_CROP_SIS_FIELDS)                                                                                                \
  R(dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_FIELDS)                                                                                    \
  R(packer_isa_bayer_a, RUX_ISP_PACKER_ISA_BAYER_A_FIELDS)                                                                            \
  R(packer_isa_yuv_a, RUX_ISP_PACKER_ISA_YUV_A_FIELDS)                                                                                \
  R(packer_isa_yuv_b, RUX_ISP_PACKER_ISA_YUV_B_FIELDS)                                                                                \
  R(packer_isa_yuv_c, RUX_ISP_PACKER_ISA_YUV_C_FIELDS)                                                                                \
  R(padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS)                                                                                    \
  R(pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                                    \
  R(vertical_padding_1_0, RUX_ISP_VERTICAL_PADDING_1_0_FIELDS)                                                                        \
  R(vmo_cropstills, RUX_ISP_VMO_CROPSTILLS_FIELDS)                                                                                    \
  R(vmo_isl_inputcrop, RUX_ISP_VMO_ISL_INPUTCROP_FIELDS)                                                                              \
  R(vmo_paddingsupport, RUX_ISP_VMO_PADDINGSUPPORT_FIELDS)                                                                            \
  AS(strm_crop_sis_a, crop_sis, RUX_ISP_CROP_SIS_FIELDS)                                                                              \
  AS(dma_cropper_mp, dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_FIELDS)                                                                   \
  AS(dma_cropper_ppp, dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_FIELDS)                                                                  \
  AS(padder_yuv_a, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS)                                                                     \
  AS(padder_yuv_b, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS)                                                                     \
  AS(padder_yuv_c, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS)                                                                     \
  AS(pxl_crop_bayer_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                 \
  AS(pxl_crop_psa, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                     \
  AS(pxl_crop_sis_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                   \
  AS(pxl_crop_sis_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                   \
  AS(pxl_crop_yuv_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                   \
  AS(pxl_crop_yuv_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                   \
  AS(pxl_crop_yuv_c, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                   \
  AS(strm_crop_psa, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                    \
  AS(strm_crop_psa_c, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_psa_d, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_psa_e, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_psa_f, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_psa_g, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_psa_h, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(strm_crop_sis_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)                                                                  \
  AS(vmo_cropvideo, vmo_cropstills, RUX_ISP_VMO_CROPSTILLS_FIELDS)                                                                    \
  R(ofa_1_dp, RUX_ISP_OFA_1_DP_FIELDS)                                                                                                \
  R(ofa_1_mp, RUX_ISP_OFA_1_MP_FIELDS)                                                                                                \
  R(ofa_1_ppp, RUX_ISP_OFA_1_PPP_FIELDS)                                                                                              \
  R(ofa_2_dp, RUX_ISP_OFA_2_DP_FIELDS)                                                                                                \
  R(ofa_2_mp, RUX_ISP_OFA_2_MP_FIELDS)                                                                                                \
  R(ofa_2_ppp, RUX_ISP_OFA_2_PPP_FIELDS)                                                                                              \
  R(pixelformatter, RUX_ISP_PIXELFORMATTER_FIELDS)                                                                                    \
  R(vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_FIELDS)                                                                                            \
  R(vmo_pixelformatter, RUX_ISP_VMO_PIXELFORMATTER_FIELDS)                                                                            \
  AS(pixelformatter_b, pixelformatter, RUX_ISP_PIXELFORMATTER_FIELDS)                                                                 \
  AS(pixelformatter_c, pixelformatter, RUX_ISP_PIXELFORMATTER_FIELDS)                                                                 \
  AS(vmo_ofa_mp, vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_FIELDS)                                                                               \
  AS(vmo_ofa_ppp, vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_FIELDS)                                                                              \
  R(call_info, RUX_ISP_CALL_INFO_FIELDS)                                                                                              \
  R(comp_spliter, RUX_ISP_COMP_SPLITER_FIELDS)                                                                                        \
  R(compression, RUX_ISP_COMPRESSION_FIELDS)                                                                                          \
  R(cvt_1_0, RUX_ISP_CVT_1_0_FIELDS)                                                                                                  \
  R(debug_info, RUX_ISP_DEBUG_INFO_FIELDS)                                                                                            \
  R(decompression, RUX_ISP_DECOMPRESSION_FIELDS)                                                                                      \
  R(dol_mapper, RUX_ISP_DOL_MAPPER_FIELDS)                                                                                            \
  R(dol_parser, RUX_ISP_DOL_PARSER_FIELDS)                                                                                            \
  R(input_system_drainer, RUX_ISP_INPUT_SYSTEM_DRAINER_FIELDS)                                                                        \
  R(lossycomp_1_0, RUX_ISP_LOSSYCOMP_1_0_FIELDS)                                                                                      \
  R(lossydecomp_1_0, RUX_ISP_LOSSYDECOMP_1_0_FIELDS)                                                                                  \
  R(nv12reader, RUX_ISP_NV12READER_FIELDS)                                                                                            \
  R(nv12writer, RUX_ISP_NV12WRITER_FIELDS)                                                                                            \
  R(stream2mmio, RUX_ISP_STREAM2MMIO_FIELDS)                                                                                          \
  R(stream2mmio_b, RUX_ISP_STREAM2MMIO_B_FIELDS)                                                                                      \
  R(stream2mmio_c, RUX_ISP_STREAM2MMIO_C_FIELDS)                                                                                      \
  R(vmo_dpcm_decode, RUX_ISP_VMO_DPCM_DECODE_FIELDS)                                                                                  \
  R(vmo_rynr_collector, RUX_ISP_VMO_RYNR_COLLECTOR_FIELDS)                                                                            \
  R(vmo_rynr_splitter, RUX_ISP_VMO_RYNR_SPLITTER_FIELDS)                                                                              \
  AS(vmo_dpcm_encode, vmo_dpcm_decode, RUX_ISP_VMO_DPCM_DECODE_FIELDS)                                                                \
  R(dvsstatistics_2, RUX_ISP_DVSSTATISTICS_2_FIELDS)                                                                                  \
  R(gmv_statistics_1_0, RUX_ISP_GMV_STATISTICS_1_0_FIELDS)                                                                            \
  R(pafstatistics_1, RUX_ISP_PAFSTATISTICS_1_FIELDS)                                                                                  \
  R(pafstatistics_1_2, RUX_ISP_PAFSTATISTICS_1_2_FIELDS)                                                                              \
  R(pext_1_0, RUX_ISP_PEXT_1_0_FIELDS)                                                                                                \
  R(vmo_dvsstatistics, RUX_ISP_VMO_DVSSTATISTICS_FIELDS)                                                                              \
  R(vmo_pafstatistics, RUX_ISP_VMO_PAFSTATISTICS_FIELDS)                                                                              \
  AS(pafstatistics_1_1, pafstatistics_1, RUX_ISP_PAFSTATISTICS_1_FIELDS)                                                              \
  R(dpc_2_0, RUX_ISP_DPC_2_0_FIELDS)                                                                                                  \
  R(gd_dpc_2_1, RUX_ISP_GD_DPC_2_1_FIELDS)                                                                                            \
  R(sve_1_0, RUX_ISP_SVE_1_0_FIELDS)                                                                                                  \
  R(sve_1_1, RUX_ISP_SVE_1_1_FIELDS)                                                                                                  \
  R(rgb_ir_2_0, RUX_ISP_RGB_IR_2_0_FIELDS)                                                                                            \
  R(rgb_ir_2_1, RUX_ISP_RGB_IR_2_1_FIELDS)                                                                                            \
  R(rgb_ir_2_1_bbb, RUX_ISP_RGB_IR_2_1_BBB_FIELDS)                                                                                    \
  R(sdp_scp, RUX_ISP_SDP_SCP_FIELDS)                                                                                                  \
  R(vmo_applycorrection, RUX_ISP_VMO_APPLYCORRECTION_FIELDS)                                                                          \
  R(vmo_disparity, RUX_ISP_VMO_DISPARITY_FIELDS)                                                                                      \
  R(x2i_md_1_0, RUX_ISP_X2I_MD_1_0_FIELDS)                                                                                            \
  R(exy, RUX_ISP_EXY_FIELDS)                                                                                                          \
  R(mrc_1_0, RUX_ISP_MRC_1_0_FIELDS)                                                                                                  \
  R(irs_1_0, RUX_ISP_IRS_1_0_FIELDS)                                                                                                  \
  R(pme_1_0, RUX_ISP_PME_1_0_FIELDS)                                                                                                  \
  R(tvs_1_0, RUX_ISP_TVS_1_0_FIELDS)
// clang-format on

// Adapters of a type's operations to void pointers.
#define ADAPTERS(kernel)                                                            \
  using Record = jeb_rux_isp_##kernel##_t;                                          \
  static void SetDefaults(void* r) { set_default_values(static_cast<Record*>(r)); } \
  static void SetNoop(void* r) { set_ineffective_values(static_cast<Record*>(r)); } \
  static bool Validate(void* r) { return Validate_##kernel(static_cast<Record*>(r)); }

// Each R row becomes a Case struct holding the adapters and its field rows. FIELDS is the record's
// field-list macro, called with ROW_S and ROW_A, so each listed field becomes one RecordField in
// the list's order.
#define DEFINE_RECORD(kernel, FIELDS)                                \
  struct Case_##kernel {                                             \
    ADAPTERS(kernel)                                                 \
    static constexpr RecordField kFields[] = {FIELDS(ROW_S, ROW_A)}; \
  };
// Adds to an alias's Case struct its base type and adapters for the base's default writer and
// Validate. MakeCase passes these on as set_base_defaults and validate_base.
#define DEFINE_BASE(base)                                                             \
  using Base = jeb_rux_isp_##base##_t;                                                \
  static void SetBaseDefaults(void* r) { set_default_values(static_cast<Base*>(r)); } \
  static bool ValidateBase(void* r) { return Validate_##base(static_cast<Base*>(r)); }
// An alias takes its base's field list, with offsets taken in the alias type. kValues ends in a
// row with a null name, which stops the loop in MakeCase and keeps the array nonempty when VALUES
// expands to nothing.
#define DEFINE_ALIAS(alias, base, BASE_FIELDS, VALUES)                                     \
  struct Case_##alias {                                                                    \
    ADAPTERS(alias)                                                                        \
    DEFINE_BASE(base)                                                                      \
    static constexpr RecordField kFields[] = {BASE_FIELDS(ROW_S, ROW_A)};                  \
    static constexpr ValueRow kValues[] = {VALUES(VALUE) ValueRow{nullptr, false, false}}; \
  };
// Like DEFINE_ALIAS but without kValues. PARTS_SOURCE_ALIAS passes nullptr for the value list, so
// MakeCase keeps the base's no-op column unless kSourceNoops names the alias.
#define DEFINE_SOURCE_ALIAS(alias, base, BASE_FIELDS)                     \
  struct Case_##alias {                                                   \
    ADAPTERS(alias)                                                       \
    DEFINE_BASE(base)                                                     \
    static constexpr RecordField kFields[] = {BASE_FIELDS(ROW_S, ROW_A)}; \
  };
// The prefix list is expanded with RUX_REC_WITHOUT_NOOP ahead of the record's own FIELDS, so
// kFields holds the prefix rows first and the added rows after them.
#define DEFINE_PREFIXED(kernel, PREFIX, FIELDS)                                                                 \
  struct Case_##kernel {                                                                                        \
    ADAPTERS(kernel)                                                                                            \
    static constexpr RecordField kFields[] = {RUX_REC_WITHOUT_NOOP(PREFIX, ROW_S, ROW_A) FIELDS(ROW_S, ROW_A)}; \
  };
// Expands the table into one Case struct per row. kParts below expands the same table again in the
// same order, so both see the same set of types.
RUX_TEST_ISP_RECORDS(DEFINE_RECORD, DEFINE_ALIAS, DEFINE_SOURCE_ALIAS, DEFINE_PREFIXED)

// The no-op fields of the value lists kept in the library source (the table cannot expand those)
// where they are not the base's no-op column: an alias's replace its base's column, a prefixed
// record's are its prefix's fields written besides its own list's. nullptr ends a list; an empty
// list means every field.
struct SourceNoops {
  // The record name as written in the table, matched against the case name.
  const char* record;
  // Room for three names and the nullptr that ends them. A name the record lacks makes FieldNamed
  // throw when the cases are first built.
  const char* fields[4];
};
// glim_2_0 and gltm_2_0 are aliases, so their single names replace the base's no-op column.
// pafstatistics_1_1 has every field no-op. xnr_5_2 is a prefixed record, so its two names are
// added to the no-op fields of its own list.
const SourceNoops kSourceNoops[] = {
    {"glim_2_0", {"glim_enable", nullptr}},
    {"gltm_2_0", {"gltm_enable", nullptr}},
    {"pafstatistics_1_1", {nullptr}},
    {"xnr_5_2", {"top_xnr_bypass", "Bypass", nullptr}},
};

// The cases are built by these few non-template functions from each type's constants.
struct CaseParts {
  // The kernel token stringized by PARTS; IspRecordCaseNamed and kSourceNoops match against it.
  const char* name;
  // The base kernel's name for AL and AS rows, and nullptr for R and PX rows. MakeCase treats a
  // non-null base as an alias when it applies kSourceNoops.
  const char* base;
  // sizeof of the record type itself, which for an alias is the alias type's size.
  std::size_t size;
  // These adapters cast a void pointer to the record type and call its default writer, its no-op
  // writer and its Validate.
  void (*set_defaults)(void*);
  void (*set_noop)(void*);
  bool (*validate)(void*);
  // The base's default writer and Validate for aliases, and null otherwise.
  void (*set_base_defaults)(void*);
  bool (*validate_base)(void*);
  // The Case struct's constant kFields rows, with their count from CountOf. MakeCase copies them,
  // so the constant arrays are only read.
  const RecordField* fields;
  std::size_t field_count;
  const ValueRow* values;  // alias value list, nullptr-terminated; nullptr when not visible
};

// A linear search of the case's field rows by exact name, returning the first match so its flags
// can be written. An unknown name throws logic_error naming the record and the field, so a
// misspelled value row or kSourceNoops entry stops case building instead of being skipped.
RecordField* FieldNamed(IspRecordCase& out, const char* name) {
  for (auto& field : out.fields) {
    // Each comparison builds a std::string from the row's name and compares whole names, so a
    // prefix of a field name never matches.
    if (std::string(field.name) == name) return &field;
  }
  throw std::logic_error(std::string(out.name) + " has no field " + name);
}

// Turns one type's constant parts into a case in three steps: copy the field rows, let a visible
// alias value list replace the no-op flags, then apply any kSourceNoops entry for the name.
// Because kSourceNoops comes last, it wins over both the field list and the value list.
IspRecordCase MakeCase(const CaseParts& parts) {
  // The ninth member records whether an alias value list was visible. The field rows are copied
  // into a vector so their flags can change without touching the constexpr arrays.
  IspRecordCase out{parts.name,
                    parts.base,
                    parts.size,
                    parts.set_defaults,
                    parts.set_noop,
                    parts.validate,
                    parts.set_base_defaults,
                    parts.validate_base,
                    parts.values != nullptr,
                    {parts.fields, parts.fields + parts.field_count}};
  // Only AL rows carry a value list. For them, the base's no-op column that the field rows were
  // built with is cleared before the list is read; R, AS and PX rows skip this and keep their own
  // flags.
  if (parts.values != nullptr) {
    // The alias's no-op writer writes exactly the no-op cells of its value list.
    for (auto& field : out.fields) field.noop = false;
    // Walks the value rows up to the null-name sentinel. A field the list does not mention keeps
    // noop false and its own_default unchanged.
    for (const ValueRow* row = parts.values; row->name != nullptr; ++row) {
      // Throws if the value list names a field that the base's list lacks.
      RecordField* field = FieldNamed(out, row->name);
      // The flags are or-ed, so a name listed twice stays true if either row set it. A first row
      // with a no-op value followed by a second with keep leaves noop true, and own_default is
      // or-ed the same way.
      field->noop = field->noop || row->noop;
      field->own_default = field->own_default || row->own_default;
    }
  }
  // Every kSourceNoops entry is checked, so two entries for one record would both apply in table
  // order.
  for (const SourceNoops& stated : kSourceNoops) {
    if (std::string(stated.record) != out.name) continue;
    // The whole no-op column is reset for an alias, whose list replaces the base's, or for an
    // empty list, which marks every field. A prefixed record with names skips the reset and keeps
    // its own list's flags. For glim_2_0 the base is glim_1_0, so every flag becomes false here
    // and then glim_enable becomes true.
    if (out.base != nullptr || stated.fields[0] == nullptr) {
      // The comparison with nullptr sets every flag true for the empty list, and false for an
      // alias whose list has names.
      for (auto& field : out.fields) field.noop = stated.fields[0] == nullptr;
    }
    // Marks each named field as one the no-op writer writes; for an empty list the loop ends at
    // once. For xnr_5_2 this adds top_xnr_bypass and Bypass to the no-op fields of its own list.
    for (const char* const* name = stated.fields; *name != nullptr; ++name) FieldNamed(out, *name)->noop = true;
  }
  // own_default changes only through a visible value list; kSourceNoops touches noop alone.
  return out;
}

// The element count of a constant field array, deduced from the array reference, so PARTS needs no
// separate size constant for each kFields.
template <std::size_t N>
constexpr std::size_t CountOf(const RecordField (&)[N]) {
  return N;
}

// Builds one CaseParts row with a trailing comma, so the table expansion forms a braced list with
// one row per type in the table's order.
#define PARTS(kernel, base_name, set_base_defaults, validate_base, values) \
  CaseParts{#kernel,                                                       \
            base_name,                                                     \
            sizeof(Case_##kernel::Record),                                 \
            &Case_##kernel::SetDefaults,                                   \
            &Case_##kernel::SetNoop,                                       \
            &Case_##kernel::Validate,                                      \
            set_base_defaults,                                             \
            validate_base,                                                 \
            Case_##kernel::kFields,                                        \
            CountOf(Case_##kernel::kFields),                               \
            values},
// R and PX rows have no base and no visible value list, so their cases keep the no-op flags of
// their own field rows, plus any kSourceNoops names.
#define PARTS_RECORD(kernel, FIELDS) PARTS(kernel, nullptr, nullptr, nullptr, nullptr)
// AL rows pass the base name, the base adapters and kValues; they are the only rows for which
// MakeCase reads a value list.
#define PARTS_ALIAS(alias, base, BASE_FIELDS, VALUES) \
  PARTS(alias, #base, &Case_##alias::SetBaseDefaults, &Case_##alias::ValidateBase, Case_##alias::kValues)
// AS rows pass the base but a null value list, so their no-op column stays the base's unless
// kSourceNoops replaces it.
#define PARTS_SOURCE_ALIAS(alias, base, BASE_FIELDS) \
  PARTS(alias, #base, &Case_##alias::SetBaseDefaults, &Case_##alias::ValidateBase, nullptr)
#define PARTS_PREFIXED(kernel, PREFIX, FIELDS) PARTS(kernel, nullptr, nullptr, nullptr, nullptr)

// One CaseParts per row of RUX_TEST_ISP_RECORDS, in the same order, which IspRecordCases keeps.
const CaseParts kParts[] = {RUX_TEST_ISP_RECORDS(PARTS_RECORD, PARTS_ALIAS, PARTS_SOURCE_ALIAS, PARTS_PREFIXED)};

}  // namespace

// Builds every case once, on the first call, and returns the same vector from then on. The
// static's initialization runs once even with concurrent callers. If MakeCase throws on a bad
// name, the initialization does not complete, so the next call tries again and throws again.
const std::vector<IspRecordCase>& IspRecordCases() {
  // The lambda builds the vector in full before the static holds it, so no caller sees a partly
  // built table.
  static const std::vector<IspRecordCase> cases = [] {
    std::vector<IspRecordCase> out;
    // The cases come out in the table's order, one per CaseParts row.
    for (const CaseParts& parts : kParts) out.push_back(MakeCase(parts));
    return out;
  }();
  // The reference stays valid for the rest of the program.
  return cases;
}

// A linear search of the built cases by exact name, returning the first match; the first call also
// builds the cases. A name not in the table throws invalid_argument naming it.
const IspRecordCase& IspRecordCaseNamed(const std::string& name) {
  for (const auto& record_case : IspRecordCases()) {
    if (name == record_case.name) return record_case;
  }
  throw std::invalid_argument("no record case " + name);
}

}  // namespace rux_test
