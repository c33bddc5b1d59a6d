// Output formatters: the three generations (vmo_ofa, ofa_1, ofa_2), each with its dp, mp and ppp
// instances: pack mode and tiling from the frame format code, flip and mirror from the
// orientation code, limited range, chroma phases, and in ofa_2 the bit depth, crop and aligned
// output size.
#include "kernels/io/output_formatters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/formatters.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;
using io_test::Outcome;
using rux_test::LogCapture;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// An entry with metadata words {first, M1, M2, M3}.
jeb_isp_vmo_run_kernels entry_with(int32_t enable, uint32_t first, uint32_t m1, uint32_t m2, uint32_t m3,
                                   jeb_isp_vmo_resolution_info* info = nullptr, uint32_t input_bpp = 0) {
  // The entry always carries the ofa_2_dp identifier and output bpp 0. The vmo_ofa and ofa_1
  // instances receive this same entry and are still expected to return 0.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::ofa_2_dp, enable, info, input_bpp, 0);
  entry.metadata[0] = first;
  entry.metadata[1] = m1;
  entry.metadata[2] = m2;
  entry.metadata[3] = m3;
  return entry;
}

// ---- vmo_ofa ----

template <typename Record, typename Tuning, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_vmo_ofa() {
  // In the "tuning only" case this makes the pack word 5 and the fifth word 0, where the defaults
  // are 2 and 1. Once an entry is given, its M1 sets the pack word instead.
  Tuning tuning{};
  tuning.pack_mode = 5;
  tuning.bypass_reduced_range = 0;
  struct Case {
    const char* name;
    bool has_entry;
    jeb_isp_vmo_run_kernels entry;
    bool has_tuning;
    std::vector<int32_t> expected;  // y_tiling, pack, bypass flip, mirror, reduced range, p_e, p_o
  };
  // M2 1 clears the third word, 2 clears the fourth, 3 clears both and 5 clears neither, so M2 is
  // matched as a whole value and not as bits. A first word of 0 turns the last four words from 1,
  // 3, 3, 1 into 0, 4, 2, 2.
  const std::vector<Case> cases = {
      {"nothing: the defaults", false, {}, false, {0, 2, 1, 1, 1, 1, 3, 3, 1}},
      {"tuning only", false, {}, true, {0, 5, 1, 1, 0, 1, 3, 3, 1}},
      {"M1 15 is held at 11", true, entry_with(1, 1, 15, 0, 0), true, {0, 11, 1, 1, 1, 1, 3, 3, 1}},
      {"M1 10 tiles, first word 0 sets the phases, M2 3, M3 7",
       true,
       entry_with(1, 0, 10, 3, 7),
       true,
       {1, 2, 0, 0, 0, 0, 4, 2, 2}},
      {"M2 1: flip only", true, entry_with(1, 2, 4, 1, 0), false, {0, 4, 0, 1, 1, 1, 3, 3, 1}},
      {"M2 2: mirror only", true, entry_with(1, 2, 11, 2, 1), true, {0, 11, 1, 0, 0, 1, 3, 3, 1}},
      {"M2 5 changes nothing; the entry's enable is not read",
       true,
       entry_with(0, 2, 0, 5, 0),
       true,
       {0, 0, 1, 1, 1, 1, 3, 3, 1}},
  };
  // With an entry, the fifth word follows M3 rather than the tuning: 0 gives 1, while 1 and 7 give
  // 0. M1 10 sets the first word and leaves the pack word at 2, not the tuning's 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out =
        io_test::run_with<Record, Tuning, Compute>(c.has_entry ? &c.entry : nullptr, c.has_tuning ? &tuning : nullptr);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  LogCapture log;
  // A null record fails with -1 and logs nothing, unlike the ofa_1 and ofa_2 instances in
  // NullRecordMessages.
  EXPECT_EQ(Compute(nullptr, &tuning, nullptr), -1);
  EXPECT_TRUE(log.texts().empty());
}

TEST(VmoOfa, PackModeTilingOrientationAndRange) {
// Each row pairs the stringized kernel name with check_vmo_ofa instantiated for that instance's
// record type, tuning type and compute function.
#define ROW(k) \
  { #k, &check_vmo_ofa < jeb_rux_isp_##k##_t, rux::jeb_rux_algo_##k##_t, &jeb_rux_compute_##k> }
  const std::pair<const char*, void (*)()> kernels[] = {ROW(vmo_ofa_dp), ROW(vmo_ofa_mp), ROW(vmo_ofa_ppp)};
#undef ROW
  for (const auto& [name, check] : kernels) {
    SCOPED_TRACE(name);
    check();
  }
}

// ---- ofa_1 and ofa_2 ----

using MediaCompute = Outcome (*)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*);
// This binds run_with to one record type and compute function. The instances, whose record types
// differ, then share the single pointer type MediaCompute and fit in one table.
template <typename Record,
          int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, Record*)>
constexpr MediaCompute media_run = &io_test::run_with<Record, rux::jeb_rux_algo_media_format_t, Compute>;

struct OfaCase {
  const char* name;
  bool has_entry;
  jeb_isp_vmo_run_kernels entry;
  uint32_t quantization_range;  // 999: no media format record
  std::vector<int32_t> expected;
};

void run_ofa_cases(MediaCompute run, const std::vector<OfaCase>& cases) {
  // make_unique value-initializes the record, so every field except quantization_range, which is
  // set anew for each case, stays 0. The one object serves all cases.
  auto media = std::make_unique<rux::jeb_rux_algo_media_format_t>();
  for (const OfaCase& c : cases) {
    SCOPED_TRACE(c.name);
    media->quantization_range = c.quantization_range;
    const Outcome out = run(c.has_entry ? &c.entry : nullptr, c.quantization_range == 999 ? nullptr : media.get());
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

TEST(Ofa1, PackModeTilingOrientationAndRange) {
  // y_tiling, pack, flip, mirror, reduced range, p_e_0, p_e_1, p_o_0, p_o_1, enable
  const std::vector<int32_t> defaults = {0, 2, 0, 0, 0, 1, 3, 3, 1, 0};
  // As these cases set it, quantization range 32 or 48 makes the fifth word 1, while 16 or 64
  // leave it 0. A disabled entry zeroes all ten words even with settings present, and a missing
  // entry or media record gives the defaults with enable 0.
  const std::vector<OfaCase> cases = {
      {"M1 6: planar pack", true, entry_with(1, 0, 6, 0, 0), 0, {0, 6, 0, 0, 0, 1, 3, 3, 1, 1}},
      {"M1 12: pack mode stays 2", true, entry_with(1, 0, 12, 0, 0), 0, {0, 2, 0, 0, 0, 1, 3, 3, 1, 1}},
      {"M1 10: tiled", true, entry_with(1, 0, 10, 0, 0), 0, {1, 2, 0, 0, 0, 1, 3, 3, 1, 1}},
      {"M1 9, M2 3, Q 48", true, entry_with(1, 0, 9, 3, 0), 48, {0, 9, 1, 1, 1, 1, 3, 3, 1, 1}},
      {"M2 1: flip", true, entry_with(1, 0, 3, 1, 0), 32, {0, 3, 1, 0, 1, 1, 3, 3, 1, 1}},
      {"M2 2: mirror", true, entry_with(1, 0, 0, 2, 0), 64, {0, 0, 0, 1, 0, 1, 3, 3, 1, 1}},
      {"Q 16 keeps the default range", true, entry_with(1, 0, 1, 0, 0), 16, {0, 1, 0, 0, 0, 1, 3, 3, 1, 1}},
      {"enable copied", true, entry_with(2, 0, 1, 0, 0), 0, {0, 1, 0, 0, 0, 1, 3, 3, 1, 2}},
      {"disabled: every field 0", true, entry_with(0, 0, 6, 3, 0), 48, std::vector<int32_t>(10, 0)},
      {"no media format: defaults", true, entry_with(1, 0, 6, 3, 0), 999, defaults},
      {"no entry: defaults", false, {}, 48, defaults},
  };
#define ROW(k) \
  { #k, media_run < jeb_rux_isp_##k##_t, &jeb_rux_compute_##k> }
  const std::pair<const char*, MediaCompute> kernels[] = {ROW(ofa_1_dp), ROW(ofa_1_mp), ROW(ofa_1_ppp)};
#undef ROW
  for (const auto& [name, run] : kernels) {
    SCOPED_TRACE(name);
    run_ofa_cases(run, cases);
  }
}

// Height 1081 becomes 1088 in the cases whose first word is 1 and 1082 in the rest. Width 1920
// stays, and 1000 becomes 1024 in every case. Left and top crops are the first two of the
// information's four numbers.
std::vector<OfaCase> ofa_2_cases(int32_t default_top_crop, jeb_isp_vmo_resolution_info* r1081,
                                 jeb_isp_vmo_resolution_info* r1100) {
  const int32_t t = default_top_crop;
  // y_tiling, bpp, pack, flip, mirror, reduced range, p_e_0, p_e_1, p_o_0, p_o_1, enable, left, top, height, width
  const std::vector<int32_t> defaults = {0, 8, 2, 0, 0, 0, 1, 3, 3, 1, 0, 32, t, 0, 0};
  // Among these cases, input bpp 8, 9, 10 and 12 pass through to the second word, 14 becomes 12
  // and 0 becomes 8. M1 13 and 11 give pack 9, 16 and 18 give 10, and 10, 25 and 8 keep 2.
  return {
      {"M1 13, 1920 x 1081",
       true,
       entry_with(1, 0, 13, 0, 0, r1081, 10),
       0,
       {1, 10, 9, 0, 0, 0, 1, 3, 3, 1, 1, 4, 6, 1088, 1920}},
      {"M1 10, width 1000: to 128",
       true,
       entry_with(1, 0, 10, 0, 0, r1100, 12),
       0,
       {1, 12, 2, 0, 0, 0, 1, 3, 3, 1, 1, 2, 3, 1088, 1024}},
      {"M1 11: width to 32",
       true,
       entry_with(1, 0, 11, 0, 0, r1081, 9),
       0,
       {0, 9, 9, 0, 0, 0, 1, 3, 3, 1, 1, 4, 6, 1082, 1920}},
      {"M1 16: pack 10, width to 32",
       true,
       entry_with(1, 0, 16, 0, 0, r1100, 8),
       0,
       {0, 8, 10, 0, 0, 0, 1, 3, 3, 1, 1, 2, 3, 1082, 1024}},
      {"M1 18: tiled, pack 10",
       true,
       entry_with(1, 0, 18, 1, 0, r1100, 8),
       48,
       {1, 8, 10, 1, 0, 1, 1, 3, 3, 1, 1, 2, 3, 1088, 1024}},
      {"M1 25: pack stays, even height, width to 64",
       true,
       entry_with(1, 0, 25, 0, 0, r1081, 8),
       0,
       {0, 8, 2, 0, 0, 0, 1, 3, 3, 1, 1, 4, 6, 1082, 1920}},
      {"M1 8: nothing, even height",
       true,
       entry_with(1, 0, 8, 3, 0, r1100, 8),
       32,
       {0, 8, 2, 1, 1, 1, 1, 3, 3, 1, 1, 2, 3, 1082, 1024}},
      {"M1 6, input bpp 14: 12",
       true,
       entry_with(1, 0, 6, 2, 0, r1081, 14),
       0,
       {0, 12, 6, 0, 1, 0, 1, 3, 3, 1, 1, 4, 6, 1082, 1920}},
      {"input bpp 0: 8",
       true,
       entry_with(1, 0, 3, 0, 0, r1081, 0),
       0,
       {0, 8, 3, 0, 0, 0, 1, 3, 3, 1, 1, 4, 6, 1082, 1920}},
      {"disabled: every field 0", true, entry_with(0, 0, 13, 3, 0, r1081, 10), 48, std::vector<int32_t>(15, 0)},
      {"no media format: defaults", true, entry_with(1, 0, 13, 3, 0, r1081, 10), 999, defaults},
      {"no entry: defaults", false, {}, 48, defaults},
      {"enabled without resolution information: defaults", true, entry_with(1, 0, 13, 3, 0, nullptr, 10), 48, defaults},
  };
}

TEST(Ofa2, PackModeCropAndAlignedOutputSize) {
  // Both infos report output height 1081. They differ in output width (1920 and 1000) and in their
  // first two numbers, which the expectations show as left and top crop.
  jeb_isp_vmo_resolution_info r1081 = make_resolution(1928, 1090, 1920, 1081, {4, 6, 4, 3});
  jeb_isp_vmo_resolution_info r1100 = make_resolution(1004, 1090, 1000, 1081, {2, 3, 2, 6});
  // The mp instance's default top crop is 0, the others' 32.
  const struct {
    const char* name;
    MediaCompute run;
    int32_t default_top_crop;
  } kernels[] = {{"ofa_2_dp", media_run<jeb_rux_isp_ofa_2_dp_t, &jeb_rux_compute_ofa_2_dp>, 32},
                 {"ofa_2_mp", media_run<jeb_rux_isp_ofa_2_mp_t, &jeb_rux_compute_ofa_2_mp>, 0},
                 {"ofa_2_ppp", media_run<jeb_rux_isp_ofa_2_ppp_t, &jeb_rux_compute_ofa_2_ppp>, 32}};
  // The same case list runs for each instance, with only that instance's default top crop swapped
  // in.
  for (const auto& k : kernels) {
    SCOPED_TRACE(k.name);
    run_ofa_cases(k.run, ofa_2_cases(k.default_top_crop, &r1081, &r1100));
  }
}

TEST(OutputFormatters, NullRecordMessages) {
  struct Case {
    int32_t (*call)();
    const char* text;
  };
  // The ofa_1 text names jeb_rux_compute_ofa_1, while the ofa_2 texts name the full instance
  // function. All three are called with every argument null.
  const std::vector<Case> cases = {
      {[] { return jeb_rux_compute_ofa_1_mp(nullptr, nullptr, nullptr); },
       "JEBRUX: ERROR: ofa_1: invalid output pointer, jeb_rux_compute_ofa_1 will now exit with a -1 failure."},
      {[] { return jeb_rux_compute_ofa_2_dp(nullptr, nullptr, nullptr); },
       "JEBRUX: ERROR: ofa_2: invalid output pointer, jeb_rux_compute_ofa_2_dp will now exit with a -1 failure."},
      {[] { return jeb_rux_compute_ofa_2_ppp(nullptr, nullptr, nullptr); },
       "JEBRUX: ERROR: ofa_2: invalid output pointer, jeb_rux_compute_ofa_2_ppp will now exit with a -1 failure."},
  };
  for (const Case& c : cases) {
    // A fresh capture per case means each comparison sees only that call's line.
    LogCapture log;
    EXPECT_EQ(c.call(), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.text});
  }
}

}  // namespace
