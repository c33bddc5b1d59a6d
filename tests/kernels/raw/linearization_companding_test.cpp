// Companding and HDR decompression kernels: compand_1_0, decompand_1_0, pixcomp_1_0,
// hdr_pwldecomp_1, hdr_sqrtcomp_2 and hdr_sqrtcomp_3. Expected registers are worked out by hand
// in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/decompand_1_0.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// Which run-kernels entry a case passes: kNone passes a null entry pointer, and kEnabled or
// kDisabled pass an entry built with enable 1 or 0.
enum class Entry { kNone, kEnabled, kDisabled };

// ---------------------------------------------------------------------------------------------
// compand_1_0, decompand_1_0, pixcomp_1_0: fixed curves or all zero

// Which of the two fixed sets a record holds: the curve (defaults) or the no-op values.
enum class Set { kCurve, kZero };

// Checks a sample of the curve arrays (x at 1 and 12, y at 2 and 11, slope at 0 and 11), not every
// element; kZero expects 0 in each sampled field, and linear_pedestal is 0 in both sets.
void expect_compand(const jeb_rux_isp_compand_1_0_t& r, Set set, const std::string& name) {
  const bool curve = set == Set::kCurve;
  EXPECT_EQ(r.enable, curve ? 1 : 0) << name;
  EXPECT_EQ(r.compand_enable, curve ? 1 : 0) << name;
  EXPECT_EQ(r.cu_companding_x[1], curve ? 8192 : 0) << name;
  EXPECT_EQ(r.cu_companding_x[12], curve ? 16777215 : 0) << name;
  EXPECT_EQ(r.cu_companding_y[2], curve ? 10495 : 0) << name;
  EXPECT_EQ(r.cu_companding_y[11], curve ? 30720 : 0) << name;
  EXPECT_EQ(r.cu_companding_slope[0], curve ? 16384 : 0) << name;
  EXPECT_EQ(r.cu_companding_slope[11], curve ? 4 : 0) << name;
  EXPECT_EQ(r.linear_pedestal, 0) << name;
}

// Same sampling as expect_compand for the decompand record. Its y and slope samples reach far
// larger values (8388608, 262144) than the compand ones, so they need the full int32 width.
void expect_decompand(const jeb_rux_isp_decompand_1_0_t& r, Set set, const std::string& name) {
  const bool curve = set == Set::kCurve;
  EXPECT_EQ(r.enable, curve ? 1 : 0) << name;
  EXPECT_EQ(r.decompand_enable, curve ? 1 : 0) << name;
  EXPECT_EQ(r.cu_decompanding_x[2], curve ? 10495 : 0) << name;
  EXPECT_EQ(r.cu_decompanding_x[12], curve ? 32767 : 0) << name;
  EXPECT_EQ(r.cu_decompanding_y[11], curve ? 8388608 : 0) << name;
  EXPECT_EQ(r.cu_decompanding_slope[0], curve ? 64 : 0) << name;
  EXPECT_EQ(r.cu_decompanding_slope[11], curve ? 262144 : 0) << name;
  EXPECT_EQ(r.linear_pedestal, 0) << name;
}

// Each case runs compand_1_0 and decompand_1_0 with the same entry pointer and the same presence
// of tuning, so both kernels must agree on when to zero and when to write the curve.
TEST(CompandingCurves, CompandAndDecompandCurvesOrZero) {
  struct Case {
    const char* name;
    Entry entry;
    bool tuning;
    Set set;
  };
  // compand_1_0 and decompand_1_0 zero their record only for a disabled entry with a tuning
  // record; otherwise they write the fixed curve.
  const Case cases[] = {
      {"enabled", Entry::kEnabled, true, Set::kCurve},
      {"disabled", Entry::kDisabled, true, Set::kZero},
      {"disabled without tuning", Entry::kDisabled, false, Set::kCurve},
      {"no entry", Entry::kNone, true, Set::kCurve},
  };
  for (const Case& c : cases) {
    // The entry is built in every case, but its address is passed only when the case has one; a
    // disabled case gets enable 0, every other case 1.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::compand_1_0, c.entry == Entry::kDisabled ? 0 : 1);
    const jeb_isp_vmo_run_kernels* e = c.entry == Entry::kNone ? nullptr : &entry;
    rux_test::LogCapture log;

    // The brace initializer sets only the first member to 1; any further members are
    // value-initialised to zero.
    const rux::jeb_rux_algo_compand_1_0_t compand{1};
    jeb_rux_isp_compand_1_0_t compand_record;
    // Poisoning first means a field the kernel never writes cannot match an expected value, not
    // even an expected 0.
    rux_test::poison(compand_record);
    EXPECT_EQ(jeb_rux_compute_compand_1_0(e, c.tuning ? &compand : nullptr, &compand_record), 0) << c.name;
    expect_compand(compand_record, c.set, c.name);

    const rux::jeb_rux_algo_decompand_1_0_t decompand{1};
    jeb_rux_isp_decompand_1_0_t decompand_record;
    rux_test::poison(decompand_record);
    EXPECT_EQ(jeb_rux_compute_decompand_1_0(e, c.tuning ? &decompand : nullptr, &decompand_record), 0) << c.name;
    expect_decompand(decompand_record, c.set, c.name);
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

// pixcomp_1_0 takes no tuning. In every case its enable, base levels, steps and start bins stay 0;
// only the generated table differs: a 128-entry ramp from 0 to 4095 unless the entry is disabled,
// which gives size 1 and an all-zero table.
TEST(CompandingCurves, PixcompRampOrZero) {
  struct Case {
    const char* name;
    Entry entry;
    int32_t size;
    int32_t lut[4];  // entries 1, 3, 64, 127: round(4095 i / 127) = 32, 97, 2064, 4095
  };
  const Case cases[] = {
      {"enabled", Entry::kEnabled, 128, {32, 97, 2064, 4095}},
      {"no entry", Entry::kNone, 128, {32, 97, 2064, 4095}},
      {"disabled", Entry::kDisabled, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::pixcomp_1_0, c.entry == Entry::kDisabled ? 0 : 1);
    jeb_rux_isp_pixcomp_1_0_t record;
    rux_test::poison(record);
    EXPECT_EQ(jeb_rux_compute_pixcomp_1_0(c.entry == Entry::kNone ? nullptr : &entry, &record), 0) << c.name;
    EXPECT_EQ(record.pixcomp_enable, 0) << c.name;
    EXPECT_EQ(record.glu_base_level[5], 0) << c.name;
    EXPECT_EQ(record.glu_step[0], 0) << c.name;
    EXPECT_EQ(record.glu_start_bin[3], 0) << c.name;
    // Size 128 covers indices 0 to 127, so index 127 is the ramp's end: round(4095 x 127 / 127) =
    // 4095.
    EXPECT_EQ(record.glu_gen_lut_size, c.size) << c.name;
    // round(4095 x 0 / 127) = 0, so index 0 is 0 in the ramp and in the disabled table alike.
    EXPECT_EQ(record.glu_gen_lut[0], 0) << c.name;
    EXPECT_EQ(record.glu_gen_lut[1], c.lut[0]) << c.name;
    EXPECT_EQ(record.glu_gen_lut[3], c.lut[1]) << c.name;
    EXPECT_EQ(record.glu_gen_lut[64], c.lut[2]) << c.name;
    EXPECT_EQ(record.glu_gen_lut[127], c.lut[3]) << c.name;
  }
}

// A null output record makes each kernel return -1 and log one line naming itself. The expected
// texts are in call order, one per call.
TEST(CompandingCurves, NullRecordsLogTheirKernel) {
  // All three calls share this entry built with the compand_1_0 id; the logged name comes from the
  // kernel called, not from the entry.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::compand_1_0);
  const rux::jeb_rux_algo_compand_1_0_t compand{1};
  const rux::jeb_rux_algo_decompand_1_0_t decompand{1};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_compand_1_0(&entry, &compand, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_decompand_1_0(&entry, &decompand, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_pixcomp_1_0(&entry, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: compand_1_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: decompand_1_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: pixcomp_1_0: no valid output pointer."}));
}

// The decompand class exposes no stage table: getNumCompute is 0, and the generic wug entry points
// refuse every index tried, 0 to 2, returning false and -1.
TEST(CompandingCurves, DecompandClassHasNoStageTable) {
  RuxKernel_decompand_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 0u);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::decompand_1_0);
  rux::jeb_rux_decompand_1_0_output output;
  for (unsigned int index : {0u, 1u, 2u}) {
    EXPECT_FALSE(kernel.wugIsChanged(&entry, nullptr, index));
    EXPECT_EQ(kernel.wugCompute(&entry, nullptr, index, &output), -1);
  }
  // The named change test reports a change even with a null tuning input.
  EXPECT_TRUE(kernel.isChanged_decompand_1_0(&entry, {nullptr}));
  // A stage on an output object without a record fails with the kernel's message.
  rux_test::LogCapture log;
  // The output object is default-constructed, so no record buffer is attached. The stage fails
  // with the same message as the free function given a null record.
  EXPECT_EQ(kernel.jeb_wug_compute_decompand_1_0(&entry, {nullptr}, &output), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: decompand_1_0: no valid output pointer."});
}

// ---------------------------------------------------------------------------------------------
// hdr_sqrtcomp_2, hdr_sqrtcomp_3

TEST(HdrSqrtComp2, SwitchFollowsKernelAndTuning) {
  struct Case {
    int32_t enable;
    int32_t sqrt_enable;
    int32_t no_sqrt;
  };
  const Case cases[] = {{1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_sqrtcomp_2, c.enable);
    const rux::jeb_rux_algo_hdr_sqrtcomp_2_t tuning{c.sqrt_enable};
    // The first field starts at 7 as a sentinel: a successful call must overwrite it, and after a
    // rejected call it must still read 7.
    jeb_rux_isp_hdr_sqrtcomp_2_t record{7};
    EXPECT_EQ(jeb_rux_compute_hdr_sqrtcomp_2(&entry, &tuning, &record), 0);
    EXPECT_EQ(record.noSQRTcomp, c.no_sqrt) << c.enable << c.sqrt_enable;
  }
  const std::string message = "JEBRUX: ERROR: HDR_SQRTComp_2 ERROR: Necessary input not provided!";
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_sqrtcomp_2);
  const rux::jeb_rux_algo_hdr_sqrtcomp_2_t tuning{1};
  // missing 0 nulls the entry, 1 the tuning, 2 the record. Each returns -1 with exactly one log
  // line. For 0 and 1 the unchanged 7 shows the record is not written before the check; for 2 the
  // record is simply never passed.
  for (int missing = 0; missing < 3; ++missing) {
    jeb_rux_isp_hdr_sqrtcomp_2_t record{7};
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_hdr_sqrtcomp_2(missing == 0 ? nullptr : &entry, missing == 1 ? nullptr : &tuning,
                                             missing == 2 ? nullptr : &record),
              -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{message});
    EXPECT_EQ(record.noSQRTcomp, 7);
  }
}

// The offsets are 2^33 / sqrt(k) rounded, for segments 32 to 127. At k = 64, sqrt is 8, so the
// offset is exactly 2^30 = 1073741824. The exponent here is 24, and the slopes divide offset
// differences by 2^17.
TEST(HdrSqrtComp3, InverseSquareRootTables) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_sqrtcomp_3);
  const rux::jeb_rux_algo_hdr_sqrtcomp_3_t tuning{0};
  // Poisoned after make_unique, so the zeros from value-initialisation cannot satisfy the checks
  // for segments 0 to 31.
  auto record = std::make_unique<jeb_rux_isp_hdr_sqrtcomp_3_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_hdr_sqrtcomp_3(&entry, &tuning, record.get()), 0);
  EXPECT_EQ(record->bypass, 0);
  EXPECT_EQ(record->invsqrt_exponent, 24);
  EXPECT_EQ(record->invsqrt_resolution, 7);
  EXPECT_EQ(record->invsqrt_x_cord_max, 2147483647);
  // Below segment 32 every table is 0.
  for (int k : {0, 1, 31}) {
    EXPECT_EQ(record->invsqrt_offset_vec[k], 0) << k;
    EXPECT_EQ(record->invsqrt_slope_vec[k], 0) << k;
    EXPECT_EQ(record->invsqrt_x_cord_vec[k], 0) << k;
  }
  // 2^33 / sqrt(32) = 1518500249.99; 2^33 / 8 = 1073741824; 2^33 / sqrt(127) = 762233438.
  EXPECT_EQ(record->invsqrt_offset_vec[32], 1518500250);
  EXPECT_EQ(record->invsqrt_offset_vec[64], 1073741824);
  EXPECT_EQ(record->invsqrt_offset_vec[127], 762233438);
  // (2^33 / sqrt(32) - 2^33 / sqrt(33)) / 2^17 = 176.9; at 127: 23.0.
  EXPECT_EQ(record->invsqrt_slope_vec[32], 177);
  EXPECT_EQ(record->invsqrt_slope_vec[127], 23);
  // k x 2^24.
  EXPECT_EQ(record->invsqrt_x_cord_vec[32], 536870912);
  EXPECT_EQ(record->invsqrt_x_cord_vec[127], 2130706432);
}

// Every case here has the entry disabled or the tuning bypass set, or both. Each gives bypass 1,
// zero tables at segment 64, and exponent 30 with resolution 15 instead of the 24 and 7 of normal
// operation. Enable 1 with bypass 0 is the normal path of the test above.
TEST(HdrSqrtComp3, BypassAndMissingInputs) {
  struct Case {
    int32_t enable;
    int32_t tuning_bypass;
  };
  // The three cases are the remaining enable and bypass combinations besides the computing one.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_sqrtcomp_3, c.enable);
    const rux::jeb_rux_algo_hdr_sqrtcomp_3_t tuning{c.tuning_bypass};
    auto record = std::make_unique<jeb_rux_isp_hdr_sqrtcomp_3_t>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_hdr_sqrtcomp_3(&entry, &tuning, record.get()), 0);
    EXPECT_EQ(record->bypass, 1);
    EXPECT_EQ(record->invsqrt_offset_vec[64], 0);
    EXPECT_EQ(record->invsqrt_slope_vec[64], 0);
    EXPECT_EQ(record->invsqrt_x_cord_vec[64], 0);
    EXPECT_EQ(record->invsqrt_exponent, 30);
    EXPECT_EQ(record->invsqrt_resolution, 15);
    EXPECT_EQ(record->invsqrt_x_cord_max, 2147483647);
  }
  const std::string message = "JEBRUX: ERROR: HDR SQRT COMP_3 ERROR: Necessary input not provided!";
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_sqrtcomp_3);
  const rux::jeb_rux_algo_hdr_sqrtcomp_3_t tuning{0};
  auto record = std::make_unique<jeb_rux_isp_hdr_sqrtcomp_3_t>();
  for (int missing = 0; missing < 3; ++missing) {
    // Re-poisoned on each iteration so that every missing input is checked against an untouched
    // record.
    rux_test::poison(*record);
    rux_test::LogCapture log;
    // Unlike hdr_sqrtcomp_2, a missing input here returns 32, not -1. It still logs exactly one
    // line and leaves bypass at the poison value.
    EXPECT_EQ(jeb_rux_compute_hdr_sqrtcomp_3(missing == 0 ? nullptr : &entry, missing == 1 ? nullptr : &tuning,
                                             missing == 2 ? nullptr : record.get()),
              32);
    EXPECT_EQ(log.texts(), std::vector<std::string>{message});
    EXPECT_EQ(record->bypass, rux_test::kUntouched);
  }
}

// ---------------------------------------------------------------------------------------------
// hdr_pwldecomp_1

// The record's 64 index segments as runs: {first index, one past the last, delta_x, slope_shift}.
struct SegmentRun {
  int from;
  int to;
  int32_t delta_x;
  int32_t slope_shift;
};

// Expected scalar registers plus the segment runs; an empty runs vector expects all 64 segments to
// be 0.
struct PwlWant {
  int32_t idx_shift;
  int32_t use64;
  int32_t range_shift;
  std::vector<SegmentRun> runs;  // indices not covered are 0
};

// For each of the 64 segments, the last run containing it sets the expected pair, since the loop
// does not stop at the first match. Segments 0 to 31 are read from the _0_to_31 arrays and 32 to
// 63 from the _32_to_63 arrays, and offset_y is expected to be 0 throughout.
void expect_pwl(const jeb_rux_isp_hdr_pwldecomp_1_t& r, const PwlWant& want, const std::string& name) {
  EXPECT_EQ(r.idx_shift, want.idx_shift) << name;
  EXPECT_EQ(r.use64, want.use64) << name;
  EXPECT_EQ(r.range_shift, want.range_shift) << name;
  for (int j = 0; j < 64; ++j) {
    int32_t delta = 0;
    int32_t shift = 0;
    for (const SegmentRun& run : want.runs) {
      if (j >= run.from && j < run.to) {
        delta = run.delta_x;
        shift = run.slope_shift;
      }
    }
    const bool low = j < 32;
    EXPECT_EQ(low ? r.delta_x_0_to_31[j] : r.delta_x_32_to_63[j - 32], delta) << name << " segment " << j;
    EXPECT_EQ(low ? r.slope_shift_0_to_31[j] : r.slope_shift_32_to_63[j - 32], shift) << name << " segment " << j;
    EXPECT_EQ(low ? r.offset_y_0_to_31[j] : r.offset_y_32_to_63[j - 32], 0) << name << " segment " << j;
  }
}

TEST(HdrPwlDecomp1, DecompressionAlignmentAndRejectedTunings) {
  // Built-in tuning: knots 512, 1408, 2176, shifts 2, 4, 6, 9. y0 = 2048, y1 = 2048 + 896 x 16 =
  // 16384, y2 = 16384 + 768 x 64 = 65536; offsets d1 = 512 - 2048 / 16 = 384, d2 = 1408 - 16384 /
  // 64 = 1152, d3 = 2176 - 65536 / 512 = 2048. 12-bit packed: idx 7, boundaries 4, 11, 17, 32;
  // 20-bit data aligned to 30: range shift 10.
  const PwlWant built_in{7, 0, 10, {{0, 4, 0, 12}, {4, 11, 384, 14}, {11, 17, 1152, 16}, {17, 32, 2048, 19}}};
  // use64: idx 6, boundaries 8, 22, 34, 64.
  const PwlWant built_in_64{6, 1, 10, {{0, 8, 0, 12}, {8, 22, 384, 14}, {22, 34, 1152, 16}, {34, 64, 2048, 19}}};
  // Without alignment the slope shifts are the tuning's own.
  const PwlWant unaligned{7, 0, 0, {{0, 4, 0, 2}, {4, 11, 384, 4}, {11, 17, 1152, 6}, {17, 32, 2048, 9}}};
  // The result expected from every rejected tuning at 12 packed bits: idx_shift 7 is still
  // written, but use64, range_shift and every segment are 0.
  const PwlWant noop12{7, 0, 0, {}};
  // Alignment only, MSBalign 16 over 12 packed bits: every low slope shift 4.
  const PwlWant align16{7, 0, 0, {{0, 32, 0, 4}}};

  // general chooses whether the general data is passed at all; packed and bits fill it. tuning
  // chooses whether the tuning record below is passed; the remaining fields fill it.
  struct Case {
    const char* name;
    Entry entry;
    bool general;
    uint16_t packed;
    uint16_t bits;
    bool tuning;
    int32_t enable, msb_align, decompress;
    int32_t knots[3];
    int32_t shifts[4];
    int32_t use64;
    const PwlWant* want;
  };
  // Boundaries are knot >> idx_shift: 512/128 = 4, 1408/128 = 11, 2176/128 = 17 at idx 7, or 8,
  // 22, 34 at idx 6. Aligned slope shifts add the range shift 30 - 20 = 10 to the tuning shifts 2,
  // 4, 6, 9, giving 12, 14, 16, 19.
  const Case cases[] = {
      {"built-in tuning", Entry::kEnabled, true, 12, 20, false, 0, 0, 0, {}, {}, 0, &built_in},
      {"tuned as built in",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       30,
       1,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &built_in},
      {"no general data: 12 and 20 bits",
       Entry::kEnabled,
       false,
       0,
       0,
       true,
       1,
       30,
       1,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &built_in},
      {"packed 4 taken as not given",
       Entry::kEnabled,
       true,
       4,
       20,
       true,
       1,
       30,
       1,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &built_in},
      {"64 segments", Entry::kEnabled, true, 12, 20, true, 1, 30, 1, {512, 1408, 2176}, {2, 4, 6, 9}, 1, &built_in_64},
      {"no alignment", Entry::kEnabled, true, 12, 20, true, 1, 0, 1, {512, 1408, 2176}, {2, 4, 6, 9}, 0, &unaligned},
      {"alignment below the data depth",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       16,
       1,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &noop12},
      // 520 is no multiple of 2^7 (and y1 = 16288 no multiple of 2^6).
      {"knot off the index grid",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       30,
       1,
       {520, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &noop12},
      {"knots out of order",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       30,
       1,
       {1408, 512, 2176},
       {2, 4, 6, 9},
       0,
       &noop12},
      {"knot above 2^12", Entry::kEnabled, true, 12, 20, true, 1, 30, 1, {512, 1408, 4224}, {2, 4, 6, 9}, 0, &noop12},
      // A shift of 16 would leave the slope range: the tuning is rejected.
      {"slope shift above 15",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       30,
       1,
       {512, 1408, 2176},
       {2, 4, 6, 16},
       0,
       &noop12},
      {"alignment only", Entry::kEnabled, true, 12, 20, true, 1, 16, 0, {512, 1408, 2176}, {2, 4, 6, 9}, 0, &align16},
      {"alignment only below the packed depth",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       10,
       0,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &noop12},
      {"no decompression, no alignment",
       Entry::kEnabled,
       true,
       12,
       20,
       true,
       1,
       0,
       0,
       {512, 1408, 2176},
       {2, 4, 6, 9},
       0,
       &noop12},
      {"tuning disabled", Entry::kEnabled, true, 12, 20, true, 0, 30, 1, {512, 1408, 2176}, {2, 4, 6, 9}, 0, &noop12},
      {"kernel disabled", Entry::kDisabled, true, 12, 20, true, 1, 30, 1, {512, 1408, 2176}, {2, 4, 6, 9}, 0, &noop12},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_pwldecomp_1, c.entry == Entry::kDisabled ? 0 : 1);
    // Value-initialised, so a case with general false has no stale depths. It is passed only when
    // c.general holds.
    vuq_general_data_t general{};
    general.bit_depth_packed = c.packed;
    general.bit_depth = c.bits;
    const rux::jeb_rux_algo_hdr_pwldecomp_1_t tuning{c.enable,
                                                     c.msb_align,
                                                     c.decompress,
                                                     {c.knots[0], c.knots[1], c.knots[2]},
                                                     {c.shifts[0], c.shifts[1], c.shifts[2], c.shifts[3]},
                                                     c.use64};
    auto record = std::make_unique<jeb_rux_isp_hdr_pwldecomp_1_t>();
    rux_test::poison(*record);
    // Every case, rejected tunings included, returns 0; a rejection shows only in the record's
    // contents.
    EXPECT_EQ(jeb_rux_compute_hdr_pwldecomp_1(&entry, c.general ? &general : nullptr, c.tuning ? &tuning : nullptr,
                                              record.get()),
              0)
        << c.name;
    // Cases share PwlWant objects through pointers, so "tuned as built in" and the null-tuning
    // case must produce identical registers.
    expect_pwl(*record, *c.want, c.name);
  }
}

TEST(HdrPwlDecomp1, TenBitPackedDataAndMissingInputs) {
  // 10 packed bits: idx = 10 - 5 = 5; knots 128, 352, 544 with shifts 2, 4, 6, 9: y0 = 512,
  // y1 = 512 + 224 x 16 = 4096, y2 = 4096 + 192 x 64 = 16384; d1 = 128 - 32 = 96, d2 = 352 - 64 =
  // 288, d3 = 544 - 32 = 512; boundaries 4, 11, 17, 32; 10-bit data aligned to 30: shift 20.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_pwldecomp_1);
  vuq_general_data_t general{};
  general.bit_depth_packed = 10;
  general.bit_depth = 10;
  const rux::jeb_rux_algo_hdr_pwldecomp_1_t tuning{1, 30, 1, {128, 352, 544}, {2, 4, 6, 9}, 0};
  auto record = std::make_unique<jeb_rux_isp_hdr_pwldecomp_1_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_hdr_pwldecomp_1(&entry, &general, &tuning, record.get()), 0);
  // Boundaries are 128/32 = 4, 352/32 = 11 and 544/32 = 17. Slope shifts are the tuning shifts
  // plus 20: 22, 24, 26, 29.
  expect_pwl(*record, {5, 0, 20, {{0, 4, 0, 22}, {4, 11, 96, 24}, {11, 17, 288, 26}, {17, 32, 512, 29}}}, "10 bits");

  // The built-in knots reach 2176, above 2^10: rejected, no-op with idx_shift 10 - 5.
  rux_test::poison(*record);
  // A null tuning selects the built-in knots, whose 2176 exceeds 2^10 = 1024, so the record is the
  // no-op with idx_shift 5.
  EXPECT_EQ(jeb_rux_compute_hdr_pwldecomp_1(&entry, &general, nullptr, record.get()), 0);
  expect_pwl(*record, {5, 0, 0, {}}, "built-in knots above 10 bits");

  const std::string message = "JEBRUX: ERROR: HDR_PWLDecomp_1 ERROR: Necessary input not provided!";
  // true passes a null entry with a real record; false passes a real entry with a null record.
  // Either returns -1 with one log line. idx_shift staying untouched is meaningful only for the
  // first, since in the second the record is never passed.
  for (const bool without_entry : {true, false}) {
    rux_test::poison(*record);
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_hdr_pwldecomp_1(without_entry ? nullptr : &entry, &general, &tuning,
                                              without_entry ? record.get() : nullptr),
              -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{message});
    EXPECT_EQ(record->idx_shift, rux_test::kUntouched);
  }
}

}  // namespace
