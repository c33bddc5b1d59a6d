// Specific values of the kernel parameter records: which fields the no-op writers change, how much of
// a record they write, and the no-op records that are all zero or the defaults. Every expected value
// is worked out by hand.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "isp_record_cases.h"
#include "support/untouched.h"

namespace rux_test {
namespace {

// --- no-op values ------------------------------------------------------------------------------------

// The fields that set_ineffective_values changes on a record holding its defaults.
struct NoopChangeCase {
  // Short type name, looked up with IspRecordCaseNamed.
  const char* record;
  // Names of the changed fields, in the order of record_case.fields, which is the order the test
  // collects them in; vector equality depends on this order.
  std::vector<std::string> changed;
};

// An empty list means the no-op writer leaves a default record as it was. It either writes
// nothing, as for io_buffer, or writes values equal to the defaults, as for hdr_wb_1, whose no-op
// record equals its default record in the last test. A list names only fields whose no-op value
// differs from the default, not every field the writer writes.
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

// Snapshots the default record, applies the no-op writer, then compares field by field with
// memcmp. It collects the names of the fields whose bytes differ.
TEST(IspRecordValues, NoopValuesChangeTheseFieldsOfADefaultRecord) {
  for (const auto& c : kNoopChanges) {
    const auto& record_case = IspRecordCaseNamed(c.record);
    IspRecord record(record_case);
    record_case.set_defaults(record.get());
    const auto before = record.copy();
    record_case.set_noop(record.get());
    std::vector<std::string> changed;
    for (const auto& field : record_case.fields) {
      if (std::memcmp(before.data() + field.offset, record.bytes() + field.offset, field.size) != 0) {
        changed.push_back(field.name);
      }
    }
    EXPECT_EQ(changed, c.changed) << c.record;
  }
}

// How much of the record the no-op writer writes, whatever the record held.
enum class NoopExtent { kNothing, kEveryByte };

// A record name and how much of the record its no-op writer must write.
struct NoopExtentCase {
  const char* record;
  NoopExtent extent;
};

// kNothing records must keep every byte untouched and kEveryByte records must have every byte
// written. Types in neither list are not checked here, since their writers may write only some
// fields.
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

TEST(IspRecordValues, NoopWritersThatWriteNothingOrEverything) {
  for (const auto& c : kNoopExtents) {
    const auto& record_case = IspRecordCaseNamed(c.record);
    IspRecord a(record_case);
    IspRecord b(record_case);
    WriteOverBothFills(record_case.set_noop, a, b);
    std::size_t written = 0;
    std::size_t untouched = 0;
    for (std::size_t i = 0; i < record_case.size; ++i) {
      // A byte counts as written when both records hold the same value after the writer. It counts
      // as untouched only when a still holds kUntouchedByte and b still holds kUntouchedByteAlt.
      if (a.bytes()[i] == b.bytes()[i]) ++written;
      if (a.bytes()[i] == kUntouchedByte && b.bytes()[i] == kUntouchedByteAlt) ++untouched;
    }
    // Each extent checks only its own count: kNothing needs every byte untouched, kEveryByte every
    // byte written.
    if (c.extent == NoopExtent::kNothing) {
      EXPECT_EQ(untouched, record_case.size) << c.record;
    } else {
      EXPECT_EQ(written, record_case.size) << c.record;
    }
  }
}

// No-op records that are all zero, and those that equal the default record.
TEST(IspRecordValues, NoopRecordsThatAreZeroOrTheDefaults) {
  // No-op records written over kUntouchedByte that must come out all zero. Each of these types
  // also has a kEveryByte row above, so no byte may keep its fill.
  for (const char* name : {"compand_1_0", "decompand_1_0", "linearization2hdr", "gammatm_v3", "bnlm_3_0", "bnlm_3_1",
                           "bnlm_3_2", "burst_isp", "hdrstats_1", "dol_2_0"}) {
    const auto& record_case = IspRecordCaseNamed(name);
    IspRecord record(record_case);
    record.fill(kUntouchedByte);
    record_case.set_noop(record.get());
    const std::vector<unsigned char> zeros(record_case.size, 0);
    EXPECT_EQ(std::memcmp(record.bytes(), zeros.data(), record_case.size), 0) << name;
  }
  // No-op records that must equal the default record byte for byte. linearization2hdr is in both
  // lists, so its default record is all zero as well.
  for (const char* name : {"hdr_wb_1", "hdr_pwldecomp_1", "linearization2hdr", "ccm_3a_2_0", "ds_dynamic"}) {
    const auto& record_case = IspRecordCaseNamed(name);
    IspRecord noop(record_case);
    IspRecord defaults(record_case);
    noop.fill(kUntouchedByte);
    record_case.set_noop(noop.get());
    // The defaults record is not prefilled, so this comparison relies on the default writer
    // writing every byte, which the generic defaults test requires.
    record_case.set_defaults(defaults.get());
    EXPECT_EQ(std::memcmp(noop.bytes(), defaults.bytes(), record_case.size), 0) << name;
  }
}

}  // namespace
}  // namespace rux_test
