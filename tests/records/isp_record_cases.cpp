// The case table, expanded from the same field lists that declare the records: field spans come from
// the struct layout, and a field has a no-op value when its list cell is not `keep`.
#include "isp_record_cases.h"

#include <cstddef>
#include <stdexcept>

#include "rux/records/isp_records.h"

namespace rux_test {
namespace {

struct FieldRow {
  const char* name;
  std::size_t offset;
  std::size_t size;
  bool noop;
};

struct ValueRow {
  const char* name;
  std::size_t offset;
  std::size_t size;
  bool noop;
  bool own_default;
};

constexpr bool IsKeep(const char* cell) {
  return cell[0] == 'k' && cell[1] == 'e' && cell[2] == 'e' && cell[3] == 'p' && cell[4] == '\0';
}

// Row macros of the field lists and of the alias value lists, each giving one constant row.
#define ROW(name, noop) FieldRow{#name, offsetof(Record, name), sizeof(Record::name), noop},
#define ROW_S(type, name, min, max, def, noop) ROW(name, !IsKeep(#noop))
#define ROW_A(type, name, count, min, max, def, noop) ROW(name, !IsKeep(#noop))
#define ROW_S_NO_NOOP(type, name, min, max, def, noop) ROW(name, false)
#define ROW_A_NO_NOOP(type, name, count, min, max, def, noop) ROW(name, false)
#define VALUE(name, def, noop) \
  ValueRow{#name, offsetof(Record, name), sizeof(Record::name), !IsKeep(#noop), !IsKeep(#def)},
#define VALUE_FROM_S(type, name, min, max, def, noop) VALUE(name, keep, noop)
#define VALUE_FROM_A(type, name, count, min, max, def, noop) VALUE(name, keep, noop)
#define VALUE_FROM_S_NO_NOOP(...)
#define VALUE_FROM_A_NO_NOOP(...)

// Every record type of rux/records/isp_records.h: R(kernel, FIELDS) and AL(alias, base, BASE_FIELDS, VALUES).
#define RUX_TEST_ISP_RECORDS(R, AL)                                                                                  \
  R(io_buffer, RUX_ISP_IO_BUFFER_FIELDS)                                                                             \
  R(io_buffer_1_1, RUX_ISP_IO_BUFFER_1_1_FIELDS)                                                                     \
  R(hdr_blc_1, RUX_ISP_HDR_BLC_1_FIELDS)                                                                             \
  R(hdr_wb_1, RUX_ISP_HDR_WB_1_FIELDS)                                                                               \
  R(ldr_blc_1, RUX_ISP_LDR_BLC_1_FIELDS)                                                                             \
  R(ldr_wb_1, RUX_ISP_LDR_WB_1_FIELDS)                                                                               \
  R(vmo_blc, RUX_ISP_VMO_BLC_FIELDS)                                                                                 \
  AL(vmo_blc_b, vmo_blc, RUX_ISP_VMO_BLC_FIELDS, RUX_ISP_VMO_BLC_B_VALUES)                                           \
  AL(vmo_blc_c, vmo_blc, RUX_ISP_VMO_BLC_FIELDS, RUX_ISP_VMO_BLC_C_VALUES)                                           \
  R(vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS)                                                                   \
  AL(vmo_gridbaseob_b, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS, RUX_ISP_VMO_GRIDBASEOB_B_VALUES)               \
  AL(vmo_gridbaseob_c, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS, RUX_ISP_VMO_GRIDBASEOB_C_VALUES)               \
  R(vmo_wb, RUX_ISP_VMO_WB_FIELDS)                                                                                   \
  AL(vmo_wb_stills, vmo_wb, RUX_ISP_VMO_WB_FIELDS, RUX_ISP_VMO_WB_STILLS_VALUES)                                     \
  AL(wb_sis, vmo_wb, RUX_ISP_VMO_WB_FIELDS, RUX_ISP_WB_SIS_VALUES)                                                   \
  R(wb_1_1, RUX_ISP_WB_1_1_FIELDS)                                                                                   \
  R(compand_1_0, RUX_ISP_COMPAND_1_0_FIELDS)                                                                         \
  R(decompand_1_0, RUX_ISP_DECOMPAND_1_0_FIELDS)                                                                     \
  R(hdr_pwldecomp_1, RUX_ISP_HDR_PWLDECOMP_1_FIELDS)                                                                 \
  R(hdr_sqrtcomp_2, RUX_ISP_HDR_SQRTCOMP_2_FIELDS)                                                                   \
  R(hdr_sqrtcomp_3, RUX_ISP_HDR_SQRTCOMP_3_FIELDS)                                                                   \
  R(linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS)                                                               \
  AL(linearization2_0_b, linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS, RUX_ISP_LINEARIZATION2_0_B_VALUES)       \
  AL(linearization2_0_c, linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS, RUX_ISP_LINEARIZATION2_0_C_VALUES)       \
  R(linearization2hdr, RUX_ISP_LINEARIZATION2HDR_FIELDS)                                                             \
  R(norm_lin_dss, RUX_ISP_NORM_LIN_DSS_FIELDS)                                                                       \
  R(pixcomp_1_0, RUX_ISP_PIXCOMP_1_0_FIELDS)                                                                         \
  R(vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS)                                                             \
  AL(linearizationdg_dss, vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS, RUX_ISP_LINEARIZATIONDG_DSS_VALUES)   \
  AL(linearizationwb_dss, vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS, RUX_ISP_LINEARIZATIONWB_DSS_VALUES)   \
  R(vmo_norm_lin, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                       \
  R(vmo_norm_lin_b, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                     \
  R(vmo_norm_lin_c, RUX_ISP_VMO_NORM_LIN_FIELDS)                                                                     \
  R(burst_isp, RUX_ISP_BURST_ISP_FIELDS)                                                                             \
  R(lsc_1_1, RUX_ISP_LSC_1_1_FIELDS)                                                                                 \
  R(lsc_1_2, RUX_ISP_LSC_1_2_FIELDS)                                                                                 \
  R(vmo_lsc, RUX_ISP_VMO_LSC_FIELDS)                                                                                 \
  R(vmo_dpc, RUX_ISP_VMO_DPC_FIELDS)                                                                                 \
  R(dpc_1_1, RUX_ISP_DPC_1_1_FIELDS)                                                                                 \
  R(dpc_1_3, RUX_ISP_DPC_1_3_FIELDS)                                                                                 \
  R(b2i_bnr_1_0, RUX_ISP_B2I_BNR_1_0_FIELDS)                                                                         \
  R(bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS)                                                                               \
  AL(bnlm_3_1, bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS, RUX_ISP_BNLM_3_1_VALUES)                                           \
  AL(bnlm_3_2, bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS, RUX_ISP_BNLM_3_2_VALUES)                                           \
  R(bnlm_3_3, RUX_ISP_BNLM_3_3_FIELDS)                                                                               \
  R(vmo_bnlm, RUX_ISP_VMO_BNLM_FIELDS)                                                                               \
  R(b2i_dm_1_0, RUX_ISP_B2I_DM_1_0_FIELDS)                                                                           \
  R(b2i_sie_1_0, RUX_ISP_B2I_SIE_1_0_FIELDS)                                                                         \
  R(b2i_sie_1_1, RUX_ISP_B2I_SIE_1_1_FIELDS)                                                                         \
  R(vmo_demosaic, RUX_ISP_VMO_DEMOSAIC_FIELDS)                                                                       \
  R(acm_1_1, RUX_ISP_ACM_1_1_FIELDS)                                                                                 \
  R(ccm_3a_2_0, RUX_ISP_CCM_3A_2_0_FIELDS)                                                                           \
  R(vmo_3a_ccm, RUX_ISP_VMO_3A_CCM_FIELDS)                                                                           \
  R(vmo_acm, RUX_ISP_VMO_ACM_FIELDS)                                                                                 \
  R(vmo_ccm, RUX_ISP_VMO_CCM_FIELDS)                                                                                 \
  R(gammatm_v3, RUX_ISP_GAMMATM_V3_FIELDS)                                                                           \
  R(ltm_de_gamma_1_0, RUX_ISP_LTM_DE_GAMMA_1_0_FIELDS)                                                               \
  R(tm_app, RUX_ISP_TM_APP_FIELDS)                                                                                   \
  R(vmo_gammatm, RUX_ISP_VMO_GAMMATM_FIELDS)                                                                         \
  R(aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS)                                                               \
  AL(aestatistics_2_1, aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS, RUX_ISP_AESTATISTICS_2_1_VALUES)           \
  R(af_awb_frstatistics_2_0, RUX_ISP_AF_AWB_FRSTATISTICS_2_0_FIELDS)                                                 \
  R(fr_grid_1_0, RUX_ISP_FR_GRID_1_0_FIELDS)                                                                         \
  R(vmo_aestatistics, RUX_ISP_VMO_AESTATISTICS_FIELDS)                                                               \
  R(vmo_af_awb_fr_statistics, RUX_ISP_VMO_AF_AWB_FR_STATISTICS_FIELDS)                                               \
  R(awbstatistics_2_0, RUX_ISP_AWBSTATISTICS_2_0_FIELDS)                                                             \
  R(hdrstats_1, RUX_ISP_HDRSTATS_1_FIELDS)                                                                           \
  R(rgbs_grid_1_0, RUX_ISP_RGBS_GRID_1_0_FIELDS)                                                                     \
  R(rgbs_statistics_1_0, RUX_ISP_RGBS_STATISTICS_1_0_FIELDS)                                                         \
  R(vmo_awbstatistics, RUX_ISP_VMO_AWBSTATISTICS_FIELDS)                                                             \
  R(gdc3, RUX_ISP_GDC3_FIELDS)                                                                                       \
  R(gdc3_1, RUX_ISP_GDC3_1_FIELDS)                                                                                   \
  R(gdc3_1_1, RUX_ISP_GDC3_1_1_FIELDS)                                                                               \
  R(gdc4_2, RUX_ISP_GDC4_2_FIELDS)                                                                                   \
  R(gdc5, RUX_ISP_GDC5_FIELDS)                                                                                       \
  R(gdc7, RUX_ISP_GDC7_FIELDS)                                                                                       \
  R(b2i_ds_1_0_0, RUX_ISP_B2I_DS_1_0_0_FIELDS)                                                                       \
  R(b2i_ds_1_0_1, RUX_ISP_B2I_DS_1_0_1_FIELDS)                                                                       \
  R(ds_dynamic, RUX_ISP_DS_DYNAMIC_FIELDS)                                                                           \
  R(outputscaler_2_0, RUX_ISP_OUTPUTSCALER_2_0_FIELDS)                                                               \
  R(sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS)                                                           \
  AL(sc_outputscaler_ppp, sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS, RUX_ISP_SC_OUTPUTSCALER_PPP_VALUES) \
  R(sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS)                                                   \
  AL(sc_outputscaler_ppp_1_1, sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS,                         \
     RUX_ISP_SC_OUTPUTSCALER_PPP_1_1_VALUES)                                                                         \
  R(sc_ylpf, RUX_ISP_SC_YLPF_FIELDS)                                                                                 \
  R(sis_1, RUX_ISP_SIS_1_FIELDS)                                                                                     \
  R(sis_1_0_a, RUX_ISP_SIS_1_FIELDS)                                                                                 \
  R(sis_1_0_b, RUX_ISP_SIS_1_FIELDS)                                                                                 \
  R(upscaler_1_0, RUX_ISP_UPSCALER_1_0_FIELDS)                                                                       \
  R(vmo_inputscaler, RUX_ISP_VMO_INPUTSCALER_FIELDS)                                                                 \
  R(vmo_inputscalerv2, RUX_ISP_VMO_INPUTSCALERV2_FIELDS)                                                             \
  R(dol_1_0, RUX_ISP_DOL_1_0_FIELDS)                                                                                 \
  R(dol_2_0, RUX_ISP_DOL_2_0_FIELDS)                                                                                 \
  R(dol_lite_1_0, RUX_ISP_DOL_LITE_1_0_FIELDS)                                                                       \
  R(dol_lite_1_1, RUX_ISP_DOL_LITE_1_1_FIELDS)                                                                       \
  R(hdr_stitch_1w, RUX_ISP_HDR_STITCH_1W_FIELDS)                                                                     \
  R(mas, RUX_ISP_MAS_FIELDS)

template <typename T>
void* Make() {
  return new T;
}
template <typename T>
void Destroy(void* record) {
  delete static_cast<T*>(record);
}
template <typename T>
void Defaults(void* record) {
  set_default_values(static_cast<T*>(record));
}
template <typename T>
void Noop(void* record) {
  set_ineffective_values(static_cast<T*>(record));
}

#define DEFINE_RECORD(kernel, FIELDS)                                                    \
  struct Case_##kernel {                                                                 \
    using Record = jeb_rux_isp_##kernel##_t;                                             \
    static bool Validate(void* r) { return Validate_##kernel(static_cast<Record*>(r)); } \
    static constexpr FieldRow kFields[] = {FIELDS(ROW_S, ROW_A)};                        \
  };
#define DEFINE_ALIAS(alias, base, BASE_FIELDS, VALUES)                                           \
  struct Case_##alias {                                                                          \
    using Record = jeb_rux_isp_##alias##_t;                                                      \
    using Base = jeb_rux_isp_##base##_t;                                                         \
    static bool Validate(void* r) { return Validate_##alias(static_cast<Record*>(r)); }          \
    static bool ValidateBase(void* r) { return Validate_##base(static_cast<Base*>(r)); }         \
    static constexpr FieldRow kFields[] = {BASE_FIELDS(ROW_S, ROW_A)};                           \
    static constexpr ValueRow kValues[] = {VALUES(VALUE) ValueRow{nullptr, 0, 0, false, false}}; \
  };
RUX_TEST_ISP_RECORDS(DEFINE_RECORD, DEFINE_ALIAS)

template <typename C>
IspRecordCase MakeCase(const char* name) {
  using Record = typename C::Record;
  IspRecordCase out{name,
                    nullptr,
                    sizeof(Record),
                    &Make<Record>,
                    &Destroy<Record>,
                    &Defaults<Record>,
                    &Noop<Record>,
                    &C::Validate,
                    nullptr,
                    nullptr,
                    {},
                    {},
                    {}};
  for (const auto& row : C::kFields) {
    out.fields.push_back({row.name, row.offset, row.size});
    if (row.noop) out.noop_fields.push_back({row.name, row.offset, row.size});
  }
  return out;
}

template <typename C>
IspRecordCase MakeAliasCase(const char* name, const char* base) {
  IspRecordCase out = MakeCase<C>(name);
  out.base = base;
  out.set_base_defaults = &Defaults<typename C::Base>;
  out.validate_base = &C::ValidateBase;
  out.noop_fields.clear();
  for (const auto& row : C::kValues) {
    if (row.name == nullptr) break;
    if (row.noop) out.noop_fields.push_back({row.name, row.offset, row.size});
    if (row.own_default) out.own_defaults.push_back({row.name, row.offset, row.size});
  }
  return out;
}

#define LIST_RECORD(kernel, FIELDS) MakeCase<Case_##kernel>(#kernel),
#define LIST_ALIAS(alias, base, BASE_FIELDS, VALUES) MakeAliasCase<Case_##alias>(#alias, #base),

}  // namespace

const std::vector<IspRecordCase>& IspRecordCases() {
  static const std::vector<IspRecordCase> cases = {RUX_TEST_ISP_RECORDS(LIST_RECORD, LIST_ALIAS)};
  return cases;
}

const IspRecordCase& IspRecordCaseNamed(const std::string& name) {
  for (const auto& record_case : IspRecordCases()) {
    if (name == record_case.name) return record_case;
  }
  throw std::invalid_argument("no record case " + name);
}

}  // namespace rux_test
