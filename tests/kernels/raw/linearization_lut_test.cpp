// Linearization LUT kernels: the 65-point curves of vmo_linearization, linearizationdg_dss and
// linearizationwb_dss, the normalisation tables of vmo_norm_lin (_b, _c) and norm_lin_dss, and the
// HDR knee tables of linearization2hdr. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/vmo_norm_lin.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// Records go through rux_test::poison before each call, and a field still equal to this value
// afterwards shows that the call did not write it.
constexpr int32_t kUnset = rux_test::kUntouched;  // a field the kernel left alone
// A few entries of a curve: {index, value}; an index of -1 ends the list.
struct Sample {
  int index;
  int32_t value;
};
// Every expectation table has exactly six entries, and shorter lists are padded with {-1, 0}
// terminators.
constexpr int kSamples = 6;
using Samples = Sample[kSamples];

// The identity ramp 512 k, 32767 at the end.
constexpr Samples kIdentity = {{0, 0}, {1, 512}, {2, 1024}, {32, 16384}, {63, 32256}, {64, 32767}};
// Checks four points, including the first and the last, of a curve the kernel must not write; the
// two trailing entries only pad the list to kSamples.
constexpr Samples kUntouchedCurve = {{0, kUnset}, {1, kUnset}, {32, kUnset}, {64, kUnset}, {-1, 0}, {-1, 0}};

// Walks the wanted entries in order and stops at the first negative index, so entries after a
// terminator are never checked. Every index must lie inside the 65-entry curve. The name labels
// the failure so that a table-driven loop shows which case broke.
void expect_samples(const int32_t* curve, const Samples& want, const std::string& name) {
  for (const Sample& s : want) {
    if (s.index < 0) break;
    EXPECT_EQ(curve[s.index], s.value) << name << " entry " << s.index;
  }
}

using LincRecord = jeb_rux_isp_vmo_linearization_t;
// Maps a row and column in 0..3 onto one of the 16 curves in row-major order, index 4 row + col;
// for example row 2, col 1 gives 9, which is linc21.
const int32_t* linc(const LincRecord& r, int row, int col) {
  // Each element points to a whole int32_t[65] member, so the initialiser only compiles while
  // every listed curve has exactly 65 entries.
  const int32_t(*const all[16])[65] = {&r.linc00, &r.linc01, &r.linc02, &r.linc03, &r.linc10, &r.linc11,
                                       &r.linc12, &r.linc13, &r.linc20, &r.linc21, &r.linc22, &r.linc23,
                                       &r.linc30, &r.linc31, &r.linc32, &r.linc33};
  // Dereferencing the pointer to the array yields the array, which decays to a pointer to its
  // first entry.
  return *all[4 * row + col];
}

// Every field other than bit_depth_packed is zero-initialised, so color_order, for example, stays
// 0 in every test that uses this helper.
vuq_general_data_t general_with_packed_depth(uint16_t packed) {
  vuq_general_data_t general{};
  general.bit_depth_packed = packed;
  return general;
}

// ---------------------------------------------------------------------------------------------
// vmo_linearization

// cc 64 at 10 bits (w = 32): F = 512 / (1 - 2048 / 32767) = 546.1345; entries 546, 1092, 5461
// (k = 10), 32221 (k = 59), 32768.07 held to 32767 from k = 60 on.
constexpr Samples kBlack64At10Bits = {{0, 0}, {1, 546}, {2, 1092}, {10, 5461}, {59, 32221}, {60, 32767}};
// cc 64 at 12 bits (w = 8): F = 512 / (1 - 512 / 32767) = 520.1273; 520, 1040, 32247 (k = 62), 32767.
constexpr Samples kBlack64At12Bits = {{0, 0}, {1, 520}, {2, 1040}, {62, 32247}, {63, 32767}, {64, 32767}};
// A level of 0 gives F = 512: the identity with 32768 held to 32767.

TEST(VmoLinearization, BlackLevelCurvesBitDepthsAndBypass) {
  // kNone passes a null run entry, kDisabled builds one with enable 0, and kEnabled builds one
  // with enable 1.
  enum class Entry { kNone, kEnabled, kDisabled };
  struct Case {
    const char* name;
    Entry entry;
    uint32_t input_bpp;
    // Written to metadata[0] of the run entry; it is the second source of the bit depth, after
    // input_bpp.
    uint32_t metadata;
    bool general;
    uint16_t packed;
    float cc1;
    int32_t tuning_bypass;
    // A pointer to one of the named six-entry tables, so the case list refers to the expected
    // curves without copying them.
    const Sample (*linc00)[kSamples];
    int32_t bypass;
  };
  // The depth is taken from input_bpp first, then metadata[0], then the low byte of the packed
  // word, and falls back to 10 bits. A source above 15, or a packed depth of 0, counts as not
  // given. With 0x0A0C the low byte is 12, so the 12-bit curve is expected.
  const Case cases[] = {
      {"10-bit packed", Entry::kEnabled, 0, 0, true, 10, 64.0f, 0, &kBlack64At10Bits, 0},
      {"input bits win over metadata and packed", Entry::kEnabled, 12, 14, true, 10, 64.0f, 0, &kBlack64At12Bits, 0},
      {"metadata wins over packed", Entry::kEnabled, 0, 12, true, 10, 64.0f, 0, &kBlack64At12Bits, 0},
      {"packed depth in the low byte", Entry::kEnabled, 0, 0, true, 0x0A0C, 64.0f, 0, &kBlack64At12Bits, 0},
      // 20 input bits would shift by -5: taken as not given, the metadata word follows.
      {"input bits above 15 skipped", Entry::kEnabled, 20, 12, true, 10, 64.0f, 0, &kBlack64At12Bits, 0},
      {"metadata above 15 skipped", Entry::kEnabled, 0, 16, true, 12, 64.0f, 0, &kBlack64At12Bits, 0},
      {"nothing known: 10 bits", Entry::kNone, 0, 0, false, 0, 64.0f, 0, &kBlack64At10Bits, 0},
      // A packed depth of 0 would scale by 2^15, where F = 512 / (1 - 64 x 32768 / 32767) is
      // negative: the depth counts as not given and the 10-bit default follows.
      {"packed 0: 10 bits", Entry::kEnabled, 0, 0, true, 0, 64.0f, 0, &kBlack64At10Bits, 0},
      // 1024 x 32 = 32768 leaves no code range: identity instead of a negative gain.
      {"level without code range", Entry::kEnabled, 0, 0, true, 10, 1024.0f, 0, &kIdentity, 0},
      {"tuning bypass", Entry::kEnabled, 0, 0, true, 10, 64.0f, 1, &kIdentity, 1},
      {"kernel disabled", Entry::kDisabled, 0, 0, true, 10, 64.0f, 0, &kBlack64At10Bits, 1},
  };
  // Each case builds fresh inputs and a freshly poisoned record, so no case depends on the one
  // before it.
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry =
        rux_test::make_run_kernel(id::vmo_linearization, c.entry == Entry::kDisabled ? 0 : 1, nullptr, c.input_bpp);
    entry.metadata[0] = c.metadata;
    const vuq_general_data_t general = general_with_packed_depth(c.packed);
    // Only cc1 is non-zero, so only linc00 carries the black-level curve; a level of 0 gives the
    // identity on every other position.
    const rux::jeb_rux_algo_global_black_level_t levels{c.cc1, 0.0f, 0.0f, 0.0f};
    const rux::jeb_rux_algo_linearization_t tuning{c.tuning_bypass};
    // The record is poisoned before the call so that any curve the kernel skips fails the identity
    // checks below.
    auto record = std::make_unique<LincRecord>();
    // The call returns 0 in every case, including a null run entry and a disabled kernel.
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_vmo_linearization(c.entry == Entry::kNone ? nullptr : &entry, &levels, &tuning,
                                                c.general ? &general : nullptr, record.get()),
              0)
        << c.name;
    expect_samples(record->linc00, *c.linc00, c.name);
    // All 15 other curves, including those of rows and columns 2 and 3, must hold the identity.
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        if (row == 0 && col == 0) continue;
        expect_samples(linc(*record, row, col), kIdentity, std::string(c.name) + " other curve");
      }
    }
    // cfa_type is 1 even when the block is bypassed or disabled. A disabled kernel still writes
    // the 10-bit black curve and only sets bypass to 1, whereas the tuning bypass replaces the
    // curve with the identity.
    EXPECT_EQ(record->cfa_type, 1) << c.name;
    EXPECT_EQ(record->bypass, c.bypass) << c.name;
  }
}

// Position p lands at row p / 2, column p % 2: p = 2 gives row 1, column 0, which is linc10.
TEST(VmoLinearization, EachLevelFeedsItsPosition) {
  // cc1 -> linc00, cc2 -> linc01, cc3 -> linc10, cc4 -> linc11; 64 gives 546 at k = 1, 0 gives 512.
  const rux::jeb_rux_algo_linearization_t tuning{0};
  // The entry is null here, so the depth comes only from the packed 10: w = 32, and a level of 64
  // gives 546 at k = 1.
  const vuq_general_data_t general = general_with_packed_depth(10);
  for (int position = 0; position < 4; ++position) {
    float cc[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    cc[position] = 64.0f;
    const rux::jeb_rux_algo_global_black_level_t levels{cc[0], cc[1], cc[2], cc[3]};
    auto record = std::make_unique<LincRecord>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_vmo_linearization(nullptr, &levels, &tuning, &general, record.get()), 0);
    for (int p = 0; p < 4; ++p) {
      // Index 1 separates the two curves: 546 for the position whose level is 64, 512 for the zero
      // levels.
      EXPECT_EQ(linc(*record, p / 2, p % 2)[1], p == position ? 546 : 512) << position << " " << p;
    }
  }
}

// A null output returns -1, and the LogCapture opened before that call shows it logs nothing.
TEST(VmoLinearization, MissingRecordsAndOutput) {
  const vuq_general_data_t general = general_with_packed_depth(10);
  const rux::jeb_rux_algo_global_black_level_t levels{64.0f, 64.0f, 64.0f, 64.0f};
  const rux::jeb_rux_algo_linearization_t tuning{0};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_linearization(nullptr, &levels, &tuning, &general, nullptr), -1);
  // A missing tuning or black-level record leaves the block at identity and bypassed.
  for (const bool without_levels : {true, false}) {
    auto record = std::make_unique<LincRecord>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_vmo_linearization(nullptr, without_levels ? nullptr : &levels,
                                                without_levels ? &tuning : nullptr, &general, record.get()),
              0);
    expect_samples(record->linc00, kIdentity, "missing record");
    EXPECT_EQ(record->bypass, 1);
  }
  // Covers all three calls, the failing one included.
  EXPECT_TRUE(log.lines().empty());
}

// ---------------------------------------------------------------------------------------------
// linearizationdg_dss

// Gain 2: 1024 k, 16384 x 2 = 32768 held to 32767 from k = 32 on.
constexpr Samples kGain2 = {{0, 0}, {1, 1024}, {31, 31744}, {32, 32767}, {63, 32767}, {64, 32767}};
// Gain 1.5: 768 k up to k = 42 (32256), 33024 held to 32767 at k = 43.
constexpr Samples kGain15 = {{1, 768}, {3, 2304}, {42, 32256}, {43, 32767}, {-1, 0}, {-1, 0}};
// Gain 1.0001: 512 x 1.0001 = 512.0512 rounds to 512, 1536.1536 to 1536, 32256 x 1.0001 = 32259.2
// to 32259, 32767 x 1.0001 = 32770.3 held to 32767.
constexpr Samples kGain10001 = {{1, 512}, {3, 1536}, {63, 32259}, {64, 32767}, {-1, 0}, {-1, 0}};

// Entries are 512 k times the gain, rounded and held to 32767. A gain at or below 1, or no gain
// record, gives the identity. The kernel writes only the top-left 2x2 curves.
TEST(LinearizationDgDss, GainCurvesAndBypass) {
  enum class Entry { kNone, kEnabled, kDisabled };
  struct Case {
    const char* name;
    Entry entry;
    bool has_gain;
    float gain;
    bool has_tuning;
    int32_t tuning_bypass;
    const Sample (*curve)[kSamples];
    int32_t bypass;
  };
  // A tuning bypass, a missing tuning or a disabled entry still computes the gain curve and only
  // sets bypass to 1. A null entry is not a bypass.
  const Case cases[] = {
      {"gain 2", Entry::kEnabled, true, 2.0f, true, 0, &kGain2, 0},
      {"gain 1.5", Entry::kEnabled, true, 1.5f, true, 0, &kGain15, 0},
      {"gain just above 1", Entry::kEnabled, true, 1.0001f, true, 0, &kGain10001, 0},
      {"gain 1: identity", Entry::kEnabled, true, 1.0f, true, 0, &kIdentity, 0},
      {"gain below 1: identity", Entry::kEnabled, true, 0.5f, true, 0, &kIdentity, 0},
      {"no gain record: identity", Entry::kEnabled, false, 0.0f, true, 0, &kIdentity, 0},
      {"tuning bypass", Entry::kEnabled, true, 2.0f, true, 1, &kGain2, 1},
      {"no tuning: bypassed", Entry::kEnabled, true, 2.0f, false, 0, &kGain2, 1},
      {"disabled: bypassed", Entry::kDisabled, true, 2.0f, true, 0, &kGain2, 1},
      {"no entry", Entry::kNone, true, 2.0f, true, 0, &kGain2, 0},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry =
        rux_test::make_run_kernel(id::linearizationdg_dss, c.entry == Entry::kDisabled ? 0 : 1);
    const rux::jeb_rux_algo_manual_digital_gain_t gain{c.gain};
    const rux::jeb_rux_algo_linearization_dg_t tuning{c.tuning_bypass};
    auto record = std::make_unique<jeb_rux_isp_linearizationdg_dss_t>();
    rux_test::poison(*record);
    EXPECT_EQ(
        jeb_rux_compute_linearizationdg_dss(c.entry == Entry::kNone ? nullptr : &entry, c.has_gain ? &gain : nullptr,
                                            c.has_tuning ? &tuning : nullptr, record.get()),
        0)
        << c.name;
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        // Only linc00, linc01, linc10 and linc11 are written; the other twelve curves keep the
        // poison value.
        const bool cell = row < 2 && col < 2;
        expect_samples(linc(*record, row, col), cell ? *c.curve : kUntouchedCurve, c.name);
      }
    }
    EXPECT_EQ(record->cfa_type, 1) << c.name;
    EXPECT_EQ(record->bypass, c.bypass) << c.name;
  }
  // A null output fails with -1 even when every input is null.
  EXPECT_EQ(jeb_rux_compute_linearizationdg_dss(nullptr, nullptr, nullptr, nullptr), -1);
}

// ---------------------------------------------------------------------------------------------
// linearizationwb_dss

// Flat tables gr 100, r 200, b 300, gb 400 and gains gr 1.5, r 2, b 3, gb 0.5: each position
// holds one value; the scaled products are 100 x 1.5 = 150 and so on.
struct WbCell {
  int32_t scaled[4];    // linc00, linc01, linc10, linc11
  int32_t unscaled[4];  // the tables of those positions, repeated over the 4x4 cell
};

// The top-left 2x2 curves hold the table of their position times a gain. The other twelve curves
// repeat the unscaled table of the same position, found from the row and column parity. For
// example, bayer type 0 puts lut_b 300 x b 3 = 900 at linc00 and lut_gr 100 x gb 0.5 = 50 at
// linc01.
TEST(LinearizationWbDss, BayerTypesPlaceTablesAndGains) {
  struct Case {
    int32_t bayer_type;
    WbCell want;
  };
  const Case cases[] = {
      // 0: lut_b x b, lut_gr x gb, lut_gb x gr, lut_r x r
      {0, {{900, 50, 600, 400}, {300, 100, 400, 200}}},
      // 1: lut_r x r, lut_gb x gr, lut_gr x gb, lut_b x b
      {1, {{400, 600, 50, 900}, {200, 400, 100, 300}}},
      // 2: lut_gr x gr, lut_b x r, lut_r x b, lut_gb x gb
      {2, {{150, 600, 600, 200}, {100, 300, 200, 400}}},
      // 3: lut_gb x gb, lut_r x b, lut_b x r, lut_gr x gr
      {3, {{200, 600, 600, 150}, {400, 200, 300, 100}}},
  };
  // The gains are in the order gr, r, b, gb.
  const rux::jeb_rux_algo_wb_gains_accurate_t gains{1.5f, 2.0f, 3.0f, 0.5f};
  for (const Case& c : cases) {
    auto tuning = std::make_unique<rux::jeb_rux_algo_linearization_wb_t>();
    tuning->bypass = 0;
    tuning->bayer_type = c.bayer_type;
    // All 65 points are flat, so curve[0] and curve[64] must both equal the single expected value.
    for (int k = 0; k < 65; ++k) {
      tuning->lut_gr[k] = 100;
      tuning->lut_r[k] = 200;
      tuning->lut_b[k] = 300;
      tuning->lut_gb[k] = 400;
    }
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::linearizationwb_dss);
    auto record = std::make_unique<jeb_rux_isp_linearizationwb_dss_t>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_linearizationwb_dss(&entry, &gains, nullptr, tuning.get(), record.get()), 0);
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        // For example, row 3, col 2 gives 2 x 1 + 0 = 2, so linc32 holds the unscaled table of
        // position 2: for bayer type 1 that is lut_gr, 100.
        const int position = 2 * (row % 2) + col % 2;
        // The scaled value is expected only inside the top-left 2x2, the unscaled copy elsewhere.
        const int32_t want = (row < 2 && col < 2) ? c.want.scaled[position] : c.want.unscaled[position];
        const int32_t* curve = linc(*record, row, col);
        EXPECT_EQ(curve[0], want) << c.bayer_type << " " << row << col;
        EXPECT_EQ(curve[64], want) << c.bayer_type << " " << row << col;
      }
    }
    EXPECT_EQ(record->cfa_type, 1);
    EXPECT_EQ(record->bypass, 0);
  }
}

// Rounding, clamping and the pass-through of the tuning bypass, then the early exits that write
// part or none of the record.
TEST(LinearizationWbDss, RoundingClampingAndEarlyExits) {
  auto tuning = std::make_unique<rux::jeb_rux_algo_linearization_wb_t>();
  // A tuning bypass still fills the curves and only sets bypass in the record.
  tuning->bypass = 1;
  tuning->bayer_type = 2;  // linc00 = lut_gr x gr
  for (int k = 0; k < 65; ++k) {
    tuning->lut_gr[k] = 3 * k;  // 3 k x 1.5: 4.5 at k = 1 rounds away from zero to 5
    tuning->lut_r[k] = 0;
    tuning->lut_b[k] = 0;
    tuning->lut_gb[k] = 30000;  // x 2 = 60000, held to 32767
  }
  const rux::jeb_rux_algo_wb_gains_accurate_t gains{1.5f, 1.0f, 1.0f, 2.0f};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::linearizationwb_dss);
  auto record = std::make_unique<jeb_rux_isp_linearizationwb_dss_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_linearizationwb_dss(&entry, &gains, nullptr, tuning.get(), record.get()), 0);
  EXPECT_EQ(record->linc00[1], 5);
  EXPECT_EQ(record->linc00[2], 9);  // 6 x 1.5
  // linc11 is position 3, which for bayer type 2 is lut_gb x gb: 30000 x 2 = 60000, held to 32767.
  EXPECT_EQ(record->linc11[0], 32767);
  // linc33 is row 3, col 3, so position 3 again, but outside the 2x2 it holds lut_gb unscaled.
  EXPECT_EQ(record->linc33[0], 30000);  // unscaled copy
  EXPECT_EQ(record->bypass, 1);

  // cfa_type kUnset marks the exits taken before cfa_type is written: a disabled entry and a
  // missing tuning. A missing gains record and a bayer type outside 0..3 write cfa_type 1 and
  // bypass 1. The bad bayer types also return 32. No exit writes linc00[1].
  struct Exit {
    const char* name;
    int32_t enable;
    bool tuning;
    bool gains;
    int32_t bayer_type;
    int32_t status;
    int32_t cfa_type;
    int32_t bypass;
  };
  const Exit exits[] = {
      {"disabled", 0, true, true, 2, 0, kUnset, 1},   {"no tuning", 1, false, true, 2, 0, kUnset, 1},
      {"no gains", 1, true, false, 2, 0, 1, 1},       {"bayer type 4", 1, true, true, 4, 32, 1, 1},
      {"bayer type -1", 1, true, true, -1, 32, 1, 1},
  };
  // The tuning, entry and record are shared across the exits; each iteration resets the bayer type
  // and the enable flag and poisons the record again.
  for (const Exit& e : exits) {
    tuning->bayer_type = e.bayer_type;
    entry.enable = e.enable;
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_linearizationwb_dss(&entry, e.gains ? &gains : nullptr, nullptr,
                                                  e.tuning ? tuning.get() : nullptr, record.get()),
              e.status)
        << e.name;
    EXPECT_EQ(record->cfa_type, e.cfa_type) << e.name;
    EXPECT_EQ(record->bypass, e.bypass) << e.name;
    EXPECT_EQ(record->linc00[1], kUnset) << e.name;
  }
  // After the loop the bayer type is still -1 and the entry is enabled, yet a null output returns
  // -1 rather than 32.
  EXPECT_EQ(jeb_rux_compute_linearizationwb_dss(&entry, &gains, nullptr, tuning.get(), nullptr), -1);
}

// Products of every sign and size: rounded half away from zero, held to [-32768, 32767], a
// product that is not a number (0 x infinity, or a gain that is none) gives 0. The table point is
// placed at linc00 (bayer type 2: lut_gr x gr) in the middle and at the end of the curve.
TEST(LinearizationWbDss, ExtremeProductsRoundAndHold) {
  // The infinite and NaN gains test the rule that a product that is not a number gives 0, while
  // plus or minus infinity times a non-zero point holds at 32767 or -32768.
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int32_t point;
    float gain;
    int32_t want;
  };
  // For example, 65 x 0.5 = 32.5 rounds away from zero to 33, and -0.25 rounds to 0, not to a
  // negative value.
  const Case cases[] = {
      {65, 0.5f, 33},            // 32.5 away from zero
      {3, -1.5f, -5},            // -4.5 away from zero
      {1, -0.25f, 0},            // -0.25 to 0
      {32767, 1.0f, 32767},      // 32767 exactly
      {32767, 1.00002f, 32767},  // 32767.66 + 0.5 held at the top
      {30000, -2.0f, -32768},    // -60000 held at the bottom
      {16384, -2.0f, -32768},    // -32768 exactly
      {1, inf, 32767},          {1, -inf, -32768}, {0, inf, 0}, {5, nan, 0}, {0, 0.0f, 0},
  };
  auto tuning = std::make_unique<rux::jeb_rux_algo_linearization_wb_t>();
  tuning->bypass = 0;
  tuning->bayer_type = 2;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::linearizationwb_dss);
  // One record is reused for every case and poisoned again inside the loop, so a value left over
  // from the previous case cannot pass.
  auto record = std::make_unique<jeb_rux_isp_linearizationwb_dss_t>();
  for (const Case& c : cases) {
    // All 65 points take the same value, so the middle and the end of the curve must agree.
    std::fill(std::begin(tuning->lut_gr), std::end(tuning->lut_gr), c.point);
    const rux::jeb_rux_algo_wb_gains_accurate_t gains{c.gain, 1.0f, 1.0f, 1.0f};
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_linearizationwb_dss(&entry, &gains, nullptr, tuning.get(), record.get()), 0);
    EXPECT_EQ(record->linc00[31], c.want) << c.point << " x " << c.gain;
    EXPECT_EQ(record->linc00[64], c.want) << c.point << " x " << c.gain;
    // linc22 is row 2, col 2, so position 0 outside the 2x2, which holds lut_gr unscaled and must
    // keep the point whatever the gain.
    EXPECT_EQ(record->linc22[64], c.point) << "unscaled copy";
  }
}

// ---------------------------------------------------------------------------------------------
// vmo_norm_lin, _b, _c

struct NormLinWant {
  // Checked by the callers against the return value; expect_norm_lin itself does not read it.
  int32_t status;
  int32_t lin_en;
  int32_t bypass;
  int32_t lshift;
  // When true, the 257-entry identity table is expected, 128 i; 128 x 256 = 32768 is held to 32767
  // at the last entry.
  bool table;  // the identity table written (else left alone)
};

void expect_norm_lin(const jeb_rux_isp_vmo_norm_lin_t& r, const NormLinWant& want, const std::string& name) {
  EXPECT_EQ(r.lin_en, want.lin_en) << name;
  EXPECT_EQ(r.bypass, want.bypass) << name;
  EXPECT_EQ(r.lshift, want.lshift) << name;
  // Identity table: 128 i, 32767 last.
  EXPECT_EQ(r.lut[0], want.table ? 0 : kUnset) << name;
  EXPECT_EQ(r.lut[1], want.table ? 128 : kUnset) << name;
  EXPECT_EQ(r.lut[255], want.table ? 32640 : kUnset) << name;
  EXPECT_EQ(r.lut[256], want.table ? 32767 : kUnset) << name;
}

// From input_bpp the shift is 16 minus the depth, held to [-3, 7]; 20 bits gives -4, held to -3.
// From metadata[0] or the packed low byte it is 15 minus the depth. Unlike vmo_linearization, an
// input depth above 15 is held here rather than skipped.
TEST(VmoNormLin, LeftShiftFromTheBitDepth) {
  struct Case {
    const char* name;
    uint32_t input_bpp;
    uint32_t metadata;
    bool general;
    uint16_t packed;
    int32_t lshift;
  };
  // 0x030E has the low byte 14, so 15 - 14 = 1; no depth, or a packed 0, gives 15 - 10 = 5.
  const Case cases[] = {
      {"input bits 12: 16 - 12", 12, 10, true, 10, 4},
      {"input bits 20: held to -3", 20, 0, true, 10, -3},
      {"input bits 8: 16 - 8 held to 7", 8, 0, true, 10, 7},
      {"metadata 12: 15 - 12", 0, 12, true, 10, 3},
      {"packed 10: 15 - 10", 0, 0, true, 10, 5},
      {"packed 14 in the low byte", 0, 0, true, 0x030E, 1},
      {"nothing known", 0, 0, false, 0, 5},
      {"packed 0", 0, 0, true, 0, 5},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_norm_lin, 1, nullptr, c.input_bpp);
    entry.metadata[0] = c.metadata;
    const vuq_general_data_t general = general_with_packed_depth(c.packed);
    // lin_en 1 in the tuning is copied to the record, which the expectation of {0, 1, 0, lshift,
    // true} checks.
    const rux::jeb_rux_algo_vmo_norm_lin_t tuning{1};
    auto record = std::make_unique<jeb_rux_isp_vmo_norm_lin_t>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_vmo_norm_lin(&entry, &tuning, c.general ? &general : nullptr, nullptr, record.get()), 0)
        << c.name;
    expect_norm_lin(*record, {0, 1, 0, c.lshift, true}, c.name);
  }
}

// Decompanding that is enabled (value 1) turns the block off when it has an input or an output
// depth, or when metadata[1] is 1. With both depths 0 and metadata[1] 2, or with an enable value
// of 2, the block stays on. Only the main kernel takes the decompanding record. lin_en is copied
// from the tuning without turning the block off.
TEST(VmoNormLin, OffSwitchesAndInstances) {
  enum class Kernel { kMain, kB, kC };
  struct Case {
    const char* name;
    Kernel kernel;
    bool entry;
    int32_t enable;
    bool tuning;
    int32_t lin_en;
    bool decompand;
    uint8_t decompand_enable;
    uint8_t in_bits;
    uint8_t out_bits;
    uint32_t metadata1;
    NormLinWant want;
  };
  // Off means status 0, lin_en 0 and bypass 1, with lshift and the table left as they were.
  constexpr NormLinWant kOff{0, 0, 1, kUnset, false};
  const Case cases[] = {
      {"enabled", Kernel::kMain, true, 1, true, 1, false, 0, 0, 0, 0, {0, 1, 0, 5, true}},
      {"tuning lin_en 0", Kernel::kMain, true, 1, true, 0, false, 0, 0, 0, 0, {0, 0, 0, 5, true}},
      {"disabled", Kernel::kMain, true, 0, true, 1, false, 0, 0, 0, 0, kOff},
      {"no entry", Kernel::kMain, false, 1, true, 1, false, 0, 0, 0, 0, kOff},
      {"no tuning", Kernel::kMain, true, 1, false, 1, false, 0, 0, 0, 0, kOff},
      {"decompand with input depth", Kernel::kMain, true, 1, true, 1, true, 1, 12, 0, 0, kOff},
      {"decompand with output depth", Kernel::kMain, true, 1, true, 1, true, 1, 0, 16, 0, kOff},
      {"decompand selected by metadata", Kernel::kMain, true, 1, true, 1, true, 1, 0, 0, 1, kOff},
      {"decompand without depths", Kernel::kMain, true, 1, true, 1, true, 1, 0, 0, 2, {0, 1, 0, 5, true}},
      {"decompand not enabled", Kernel::kMain, true, 1, true, 1, true, 2, 12, 16, 1, {0, 1, 0, 5, true}},
      // The instances never see the decompanding data.
      {"_b enabled", Kernel::kB, true, 1, true, 1, true, 1, 12, 16, 1, {0, 1, 0, 5, true}},
      {"_b disabled", Kernel::kB, true, 0, true, 1, false, 0, 0, 0, 0, kOff},
      {"_c enabled", Kernel::kC, true, 1, true, 0, true, 1, 12, 16, 1, {0, 0, 0, 5, true}},
      {"_c no tuning", Kernel::kC, true, 1, false, 1, false, 0, 0, 0, 0, kOff},
  };
  const vuq_general_data_t general = general_with_packed_depth(10);
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_norm_lin, c.enable);
    entry.metadata[1] = c.metadata1;
    vuq_parsed_sensor_decompand_t decompand{};
    decompand.enable = c.decompand_enable;
    decompand.input_bit_depth = c.in_bits;
    decompand.output_bit_depth = c.out_bits;
    const jeb_isp_vmo_run_kernels* e = c.entry ? &entry : nullptr;
    const vuq_parsed_sensor_decompand_t* d = c.decompand ? &decompand : nullptr;
    auto record = std::make_unique<jeb_rux_isp_vmo_norm_lin_t>();
    rux_test::poison(*record);
    // Starting at -9, which no branch expects, makes a kernel branch that was never taken show up
    // as a failure.
    int32_t status = -9;
    if (c.kernel == Kernel::kMain) {
      const rux::jeb_rux_algo_vmo_norm_lin_t tuning{c.lin_en};
      status = jeb_rux_compute_vmo_norm_lin(e, c.tuning ? &tuning : nullptr, &general, d, record.get());
    } else if (c.kernel == Kernel::kB) {
      const rux::jeb_rux_algo_vmo_norm_lin_b_t tuning{c.lin_en};
      // The instance record is filled with the poisoned bytes, run, and copied back, so one
      // expect_norm_lin reads all three kernels through the main record type. This needs the first
      // sizeof own bytes of both types to hold the shared fields at the same offsets.
      jeb_rux_isp_vmo_norm_lin_b_t own;
      std::memcpy(&own, record.get(), sizeof own);
      status = jeb_rux_compute_vmo_norm_lin_b(e, c.tuning ? &tuning : nullptr, &general, &own);
      std::memcpy(record.get(), &own, sizeof own);
    } else {
      const rux::jeb_rux_algo_vmo_norm_lin_c_t tuning{c.lin_en};
      jeb_rux_isp_vmo_norm_lin_c_t own;
      std::memcpy(&own, record.get(), sizeof own);
      status = jeb_rux_compute_vmo_norm_lin_c(e, c.tuning ? &tuning : nullptr, &general, &own);
      std::memcpy(record.get(), &own, sizeof own);
    }
    EXPECT_EQ(status, c.want.status) << c.name;
    expect_norm_lin(*record, c.want, c.name);
  }
}

// All three kernels log the same message naming vmo_norm_lin and return -1 when the output is
// null.
TEST(VmoNormLin, NullRecordLogsAndFails) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_norm_lin);
  const rux::jeb_rux_algo_vmo_norm_lin_t tuning{1};
  const rux::jeb_rux_algo_vmo_norm_lin_b_t tuning_b{1};
  const rux::jeb_rux_algo_vmo_norm_lin_c_t tuning_c{1};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_norm_lin(&entry, &tuning, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_norm_lin_b(&entry, &tuning_b, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_norm_lin_c(&entry, &tuning_c, nullptr, nullptr), -1);
  const std::string message = "JEBRUX: ERROR: vmo_norm_lin: no valid output pointer.";
  EXPECT_EQ(log.texts(), (std::vector<std::string>{message, message, message}));
  rux::RuxKernel_vmo_norm_lin kernel;
  // The kernel object reports a single compute step.
  EXPECT_EQ(kernel.getNumCompute(), 1u);
}

// ---------------------------------------------------------------------------------------------
// norm_lin_dss

TEST(NormLinDss, CopiesTheTuningOrWritesTheIdentity) {
  auto tuning = std::make_unique<rux::jeb_rux_algo_norm_lin_dss_t>();
  tuning->lin_en = 1;
  for (int i = 0; i < 257; ++i) tuning->lut[i] = 65535 - i;
  tuning->lshift = 6;
  struct Case {
    const char* name;
    bool entry;
    int32_t enable;
    bool tuning;
    int32_t lin_en, lshift, bypass, lut0, lut1, lut256;
  };
  const Case cases[] = {
      {"tuned", true, 1, true, 1, 6, 0, 65535, 65534, 65279},
      {"tuned, disabled", true, 0, true, 1, 6, 1, 65535, 65534, 65279},
      {"tuned, no entry", false, 1, true, 1, 6, 0, 65535, 65534, 65279},
      {"no tuning", true, 1, false, 0, 0, 0, 0, 128, 32767},
      {"no tuning, disabled", true, 0, false, 0, 0, 1, 0, 128, 32767},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::norm_lin_dss, c.enable);
    auto record = std::make_unique<jeb_rux_isp_norm_lin_dss_t>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_norm_lin_dss(c.entry ? &entry : nullptr, c.tuning ? tuning.get() : nullptr, nullptr,
                                           record.get()),
              0)
        << c.name;
    EXPECT_EQ(record->lin_en, c.lin_en) << c.name;
    EXPECT_EQ(record->lshift, c.lshift) << c.name;
    EXPECT_EQ(record->bypass, c.bypass) << c.name;
    EXPECT_EQ(record->lut[0], c.lut0) << c.name;
    EXPECT_EQ(record->lut[1], c.lut1) << c.name;
    EXPECT_EQ(record->lut[256], c.lut256) << c.name;
  }
  // A null output returns -1 even with a valid tuning.
  EXPECT_EQ(jeb_rux_compute_norm_lin_dss(nullptr, tuning.get(), nullptr, nullptr), -1);
}

// ---------------------------------------------------------------------------------------------
// linearization2hdr

struct HdrInputs {
  // The run entry is built enabled, so an HdrInputs object starts on the computing path unless a
  // test changes enable.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::linearization2hdr);
  // A zeroed general record gives color_order 0, which the colour-order test treats as GRBG.
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_t levels{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_ob_black_level_t ob_levels{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_wb_gains_accurate_t gains{1.0f, 1.0f, 1.0f, 1.0f};
  std::unique_ptr<rux::jeb_rux_algo_exposure_parameters_t> exposure =
      std::make_unique<rux::jeb_rux_algo_exposure_parameters_t>();
  // As built, this tuning gives bypass 0 and curve type 1, which is what the first HDR test
  // expects from it.
  rux::jeb_rux_algo_linearization2hdr_t tuning{0, 1};
  std::unique_ptr<jeb_rux_isp_linearization2hdr_t> record = std::make_unique<jeb_rux_isp_linearization2hdr_t>();

  HdrInputs() {
    // The exposure record is zeroed whole, so every field apart from the first ratio is 0; a ratio
    // of 16 gives the scale 16 / 16 = 1.
    std::memset(static_cast<void*>(exposure.get()), 0, sizeof *exposure);
    exposure->exposure_ratios[0] = 16.0f;
    // Poisoned here, so every test built on HdrInputs can tell the written fields from the
    // untouched ones.
    rux_test::poison(*record);
  }
  // Passes every member, so a test changes one input by assigning the member before calling run.
  int32_t run() {
    return jeb_rux_compute_linearization2hdr(&entry, &general, &levels, &ob_levels, &gains, exposure.get(), &tuning,
                                             record.get());
  }
};

TEST(Linearization2Hdr, KneeTablesScaledByBlackLevelGainsAndRatio) {
  // pwl_type 1, black 0, gains 1, ratio 16 / 16: norm = 2^30 / 65536 = 16384, vmax = 63488 x 16384
  // = 1040187392. Knees 32 (k = 1), 512 (k = 16), 2048 (k = 40), 8192 (k = 64), 32768 (k = 112),
  // 63488 (k = 127); slopes 16 (k = 0), 32 (k = 8), 64 (k = 16), 128 (k = 40), 256 (k = 64),
  // 512 (k = 112 on); smax = 512 x 16384 = 8388608.
  HdrInputs in;
  EXPECT_EQ(in.run(), 0);
  const auto& r = *in.record;
  EXPECT_EQ(r.bypass, 0);
  // Knee 512 at k = 16 gives 512 x 16384 = 8388608, and slope 16 at k = 0 gives 16 x 16384 =
  // 262144. All four colour tables must match, because the levels are 0 and the gains are 1.
  const int knee_index[] = {0, 1, 16, 40, 64, 112, 127};
  const int32_t knee_value[] = {0, 524288, 8388608, 33554432, 134217728, 536870912, 1040187392};
  const int32_t slope_value[] = {262144, 262144, 1048576, 2097152, 4194304, 8388608, 8388608};
  for (int i = 0; i < 7; ++i) {
    const int k = knee_index[i];
    for (const int32_t* lut : {r.lut_vec_00, r.lut_vec_01, r.lut_vec_10, r.lut_vec_11})
      EXPECT_EQ(lut[k], knee_value[i]) << k;
    for (const int32_t* s : {r.slope_vec_00, r.slope_vec_01, r.slope_vec_10, r.slope_vec_11})
      EXPECT_EQ(s[k], slope_value[i]) << k;
  }
  // Only the first seven segments are set up; base levels 7..15 are 32767, and the start bin, step
  // and slope resolution of those segments are 0, the zero-initialised tail of each 16-entry
  // array.
  const int32_t base_level[16] = {0,     256,   384,   768,   1536,  2304,  3072,  32767,
                                  32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767};
  const int32_t start_bin[16] = {0, 8, 16, 40, 64, 88, 112};
  const int32_t step[16] = {5, 4, 4, 5, 5, 5, 6};
  const int32_t resolution[16] = {4, 4, 4, 4, 4, 4, 4};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(r.base_level[i], base_level[i]) << i;
    EXPECT_EQ(r.start_bin[i], start_bin[i]) << i;
    EXPECT_EQ(r.step[i], step[i]) << i;
    EXPECT_EQ(r.slope_resolution[i], resolution[i]) << i;
  }
}

TEST(Linearization2Hdr, ColourOrderGainsRatioAndCurveTypes) {
  struct Case {
    const char* name;
    int32_t pwl_type;
    uint16_t color_order;
    float cc[4];
    float r_gain, b_gain, ratio;
    int k;
    // The order is Gr, R, B, Gb for GRBG; the expected Gb slope is not listed, because
    // slope_vec_11 is checked against the Gr value, the Gb gain never being varied.
    int32_t lut[4];    // 00, 01, 10, 11 at knee k
    int32_t slope[3];  // 00, 01, 10 at knee k
  };
  const Case cases[] = {
      // GRBG, Gr = cc1 = 64, the rest 0: norm 16384; knee 1 (32): (32 - 64) x 16384 = -524288 for
      // Gr, 524288 for the others; r gain 2 doubles the R curve and slope (16 x 2 x 16384).
      {"GRBG", 1, 0, {64, 0, 0, 0}, 2.0f, 1.0f, 16.0f, 1, {-524288, 1048576, 524288, 524288}, {262144, 524288, 262144}},
      // RGGB: Gr = cc2, R = cc1, B = cc4, Gb = cc3; knee 0: -level x 16384.
      {"RGGB", 1, 1, {1, 2, 3, 0}, 1.0f, 1.0f, 16.0f, 0, {-32768, -16384, 0, -49152}, {262144, 262144, 262144}},
      // BGGR: Gr = cc3, R = cc4, B = cc1, Gb = cc2.
      {"BGGR", 1, 2, {1, 2, 3, 0}, 1.0f, 1.0f, 16.0f, 0, {-49152, 0, -16384, -32768}, {262144, 262144, 262144}},
      // GBRG: Gr = cc4, R = cc3, B = cc2, Gb = cc1.
      {"GBRG", 1, 3, {1, 2, 3, 0}, 1.0f, 1.0f, 16.0f, 0, {0, -49152, -32768, -16384}, {262144, 262144, 262144}},
      // Ratio 8 / 16 = 0.5: vmax 520093696, smax 4194304; knee 127 (63488 x 16384 = 1040187392).
      {"ratio halves the top",
       1,
       0,
       {0, 0, 0, 0},
       1.0f,
       3.0f,
       8.0f,
       127,
       {520093696, 520093696, 520093696, 520093696},
       {4194304, 4194304, 4194304}},
      // b gain 3 at knee 16 (512): 512 x 3 x 16384 = 25165824; slope 64 x 3 x 16384 = 3145728.
      {"b gain",
       1,
       0,
       {0, 0, 0, 0},
       1.0f,
       3.0f,
       16.0f,
       16,
       {8388608, 8388608, 25165824, 8388608},
       {1048576, 1048576, 3145728}},
      // Type 3 is type 1.
      {"type 3", 3, 0, {0, 0, 0, 0}, 1.0f, 1.0f, 16.0f, 1, {524288, 524288, 524288, 524288}, {262144, 262144, 262144}},
      // Type 2: A = 32768, levels halved (62 -> 31), norm = 0.5; knee 1 (32): (32 - 31) x 0.5 = 0.5
      // rounds to 1; knee 0: -15.5 rounds to -16; slope 16 x 0.5 = 8.
      {"type 2 at knee 1", 2, 0, {62, 0, 0, 0}, 1.0f, 1.0f, 16.0f, 1, {1, 16, 16, 16}, {8, 8, 8}},
      {"type 2 at knee 0", 2, 0, {62, 0, 0, 0}, 1.0f, 1.0f, 16.0f, 0, {-16, 0, 0, 0}, {8, 8, 8}},
      // Type 0: norm = 2^30 / 2^20 = 1024, ratio 1 whatever the exposure; knee 9 is 613, knee 127
      // 1046997 (x 1024 = 1072124928 = vmax). The last slope is 16, so smax = 16384 holds every
      // slope (slope 25 at k = 9: 25600 -> 16384).
      {"type 0 at knee 9",
       0,
       0,
       {0, 0, 0, 0},
       1.0f,
       1.0f,
       1.0f,
       9,
       {627712, 627712, 627712, 627712},
       {16384, 16384, 16384}},
      {"type 0 at knee 127",
       0,
       0,
       {0, 0, 0, 0},
       1.0f,
       1.0f,
       1.0f,
       127,
       {1072124928, 1072124928, 1072124928, 1072124928},
       {16384, 16384, 16384}},
      // A curve type out of range is held to 3.
      {"type 7", 7, 0, {0, 0, 0, 0}, 1.0f, 1.0f, 16.0f, 1, {524288, 524288, 524288, 524288}, {262144, 262144, 262144}},
  };
  // Each case builds fresh HdrInputs, so the poison, the unit gains and the zero OB levels are
  // reset every time.
  for (const Case& c : cases) {
    HdrInputs in;
    in.tuning.pwl_type = c.pwl_type;
    in.general.color_order = c.color_order;
    // Only the global levels vary; the OB levels stay 0 in every case.
    in.levels = {c.cc[0], c.cc[1], c.cc[2], c.cc[3]};
    in.gains.r = c.r_gain;
    in.gains.b = c.b_gain;
    in.exposure->exposure_ratios[0] = c.ratio;
    EXPECT_EQ(in.run(), 0) << c.name;
    const auto& r = *in.record;
    EXPECT_EQ(r.lut_vec_00[c.k], c.lut[0]) << c.name;
    EXPECT_EQ(r.lut_vec_01[c.k], c.lut[1]) << c.name;
    EXPECT_EQ(r.lut_vec_10[c.k], c.lut[2]) << c.name;
    EXPECT_EQ(r.lut_vec_11[c.k], c.lut[3]) << c.name;
    EXPECT_EQ(r.slope_vec_00[c.k], c.slope[0]) << c.name;
    EXPECT_EQ(r.slope_vec_01[c.k], c.slope[1]) << c.name;
    EXPECT_EQ(r.slope_vec_10[c.k], c.slope[2]) << c.name;
    EXPECT_EQ(r.slope_vec_11[c.k], c.slope[0]) << c.name;
  }
}

// Curve type 0 gives its own segment layout; only the first seven segments are checked, and
// segment 7 must start at 32767.
TEST(Linearization2Hdr, TypeZeroBaseLevelsAndStartBins) {
  HdrInputs in;
  in.tuning.pwl_type = 0;
  EXPECT_EQ(in.run(), 0);
  const int32_t base_level[7] = {0, 1152, 1184, 1472, 1504, 1792, 1824};
  const int32_t start_bin[7] = {0, 18, 26, 35, 43, 52, 56};
  const int32_t step[7] = {6, 2, 5, 2, 5, 3, 5};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(in.record->base_level[i], base_level[i]);
    EXPECT_EQ(in.record->start_bin[i], start_bin[i]);
    EXPECT_EQ(in.record->step[i], step[i]);
  }
  EXPECT_EQ(in.record->base_level[7], 32767);
}

// Each path that turns the block off sets bypass 1 and writes zeros into the tables, rather than
// leaving the poison, without logging. Each missing input instead returns 32, logs once and leaves
// the record untouched.
TEST(Linearization2Hdr, BypassMissingInputsAndBlackAtTheTop) {
  struct Case {
    const char* name;
    int32_t enable;
    int32_t tuning_bypass;
    float level;
  };
  const Case cases[] = {
      {"disabled", 0, 0, 0.0f},
      {"tuning bypass", 1, 1, 0.0f},
      // C - t = 65536 - 65536 = 0: no code range left, bypass instead of a division by zero.
      {"black at the top of the range", 1, 0, 65536.0f},
  };
  // Each case builds fresh HdrInputs with its own LogCapture, so a log line is tied to that case
  // alone.
  for (const Case& c : cases) {
    HdrInputs in;
    in.entry.enable = c.enable;
    in.tuning.bypass = c.tuning_bypass;
    // A level of 65536 on all four channels takes the whole code range; the expected result is the
    // bypass path, with zeroed tables.
    in.levels = {c.level, c.level, c.level, c.level};
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(), 0) << c.name;
    EXPECT_EQ(in.record->bypass, 1) << c.name;
    EXPECT_EQ(in.record->lut_vec_00[5], 0) << c.name;
    EXPECT_EQ(in.record->slope_vec_11[127], 0) << c.name;
    EXPECT_EQ(in.record->base_level[0], 0) << c.name;
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }

  const std::string message = "JEBRUX: ERROR: LINEARIZATION 2 HDR: ERROR: Necessary input not provided!";
  // Exactly one of the eight pointers is null in each pass, from the run entry (0) to the output
  // record (7).
  for (int missing = 0; missing < 8; ++missing) {
    HdrInputs in;
    rux_test::LogCapture log;
    const int32_t status = jeb_rux_compute_linearization2hdr(
        missing == 0 ? nullptr : &in.entry, missing == 1 ? nullptr : &in.general, missing == 2 ? nullptr : &in.levels,
        missing == 3 ? nullptr : &in.ob_levels, missing == 4 ? nullptr : &in.gains,
        missing == 5 ? nullptr : in.exposure.get(), missing == 6 ? nullptr : &in.tuning,
        missing == 7 ? nullptr : in.record.get());
    EXPECT_EQ(status, 32) << missing;
    EXPECT_EQ(log.texts(), std::vector<std::string>{message}) << missing;
    // The record keeps its poisoned bypass; when the record itself is the missing pointer, the
    // call never sees it.
    EXPECT_EQ(in.record->bypass, kUnset) << missing;
  }
}

}  // namespace
