// Croppers and pixel formatters: the eighteen pixel croppers, the DMA croppers, the border,
// window and parser crops and the pixel formatters, each from the crop in the entry's resolution
// information. Words the kernel must leave alone stay at the sentinel.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/compression_stream.h"
#include "rux/records/isp/crop_pad_pack.h"
#include "rux/records/isp/formatters.h"
#include "support/frame_builders.h"

namespace {

namespace id = rux::kernel_id;
using io_test::kUntouched;
using io_test::Outcome;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// Alias for the io_test sentinel that marks record words a kernel must leave untouched.
constexpr int32_t S = kUntouched;

// An entry of the given enable, resolution (null for none) and frame format code.
jeb_isp_vmo_run_kernels entry_with(int32_t enable, jeb_isp_vmo_resolution_info* info, uint32_t format = 0) {
  // Every entry in this file uses the same kernel id whatever the kernel under test; only the
  // enable, the resolution information and the metadata word differ between entries.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::pxl_crop_psa, enable, info);
  // metadata[0] carries the frame format code. The DMA croppers and the DOL parser results below
  // change with it.
  entry.metadata[0] = format;
  return entry;
}

// ---- pixel croppers ----

TEST(PixelCrop, StartAndLastColumnAndRowForEveryCropper) {
  using Run = Outcome (*)(const jeb_isp_vmo_run_kernels*);
#define ROW(k) \
  { #k, &io_test::run < jeb_rux_isp_##k##_t, &jeb_rux_compute_##k> }
  // All eighteen kernels must produce identical words for every case in the table below.
  const std::vector<std::pair<const char*, Run>> kernels = {
      ROW(pxl_crop_bayer_a), ROW(pxl_crop_psa),    ROW(pxl_crop_sis_a),  ROW(pxl_crop_sis_b),  ROW(pxl_crop_yuv_a),
      ROW(pxl_crop_yuv_b),   ROW(pxl_crop_yuv_c),  ROW(strm_crop_psa),   ROW(strm_crop_psa_c), ROW(strm_crop_psa_d),
      ROW(strm_crop_psa_e),  ROW(strm_crop_psa_f), ROW(strm_crop_psa_g), ROW(strm_crop_psa_h), ROW(strm_crop_sis_a),
      ROW(strm_crop_sis_b),  ROW(pix_crop_ir_md),  ROW(crop_sis),
  };
#undef ROW
  struct Case {
    const char* name;
    bool has_entry;
    bool has_resolution;
    int32_t enable;
    jeb_isp_vmo_resolution_info info;
    std::vector<int32_t> expected;  // enable, col start, row start, col end, row end
  };
  // The crop is {left, top, right, bottom}. Each start is the left or top margin, and each end is
  // the input size minus the far margin minus 1, held to 0..65535. For example 1920 - 10 - 1 =
  // 1909, 100 - 500 - 1 < 0 gives 0, and 70000 - 0 - 1 gives 65535. The output size plays no part.
  const std::vector<Case> cases = {
      {"1920 x 1080, margins 8 and 4",
       true,
       true,
       1,
       make_resolution(1920, 1080, 1912, 1076, {8, 4, 0, 0}),
       {1, 8, 4, 1919, 1079}},
      {"right and bottom margins",
       true,
       true,
       1,
       make_resolution(1920, 1080, 1900, 1070, {10, 4, 10, 6}),
       {1, 10, 4, 1909, 1073}},
      {"margins as large as the input: ends 0",
       true,
       true,
       1,
       make_resolution(1920, 1080, 0, 0, {0, 0, 1920, 1080}),
       {1, 0, 0, 0, 0}},
      {"margins past the input: ends 0",
       true,
       true,
       1,
       make_resolution(100, 100, 0, 0, {0, 0, 500, 101}),
       {1, 0, 0, 0, 0}},
      {"input 70000 wide, 65537 and 65536 high",
       true,
       true,
       1,
       make_resolution(70000, 65537, 0, 0, {0, 0, 0, 1}),
       {1, 0, 0, 65535, 65535}},
      {"65536 less one: 65534",
       true,
       true,
       1,
       make_resolution(65536, 65536, 0, 0, {0, 0, 1, 0}),
       {1, 0, 0, 65534, 65535}},
      {"negative start margins are not clamped",
       true,
       true,
       1,
       make_resolution(640, 480, 0, 0, {-6, -2, 0, 0}),
       {1, -6, -2, 639, 479}},
      {"enable copied as it is", true, true, 2, make_resolution(640, 480, 0, 0), {2, 0, 0, 639, 479}},
      {"disabled entry still computed", true, true, 0, make_resolution(640, 480, 0, 0), {0, 0, 0, 639, 479}},
      {"no resolution information: zeros", true, false, 1, {}, {0, 0, 0, 0, 0}},
      {"no entry: zeros", false, false, 1, {}, {0, 0, 0, 0, 0}},
  };
  for (const auto& [kernel, run] : kernels) {
    SCOPED_TRACE(kernel);
    // Each case is copied by value because entry_with takes a non-const resolution pointer, which
    // the const table cannot supply.
    for (Case c : cases) {
      SCOPED_TRACE(c.name);
      jeb_isp_vmo_run_kernels entry = entry_with(c.enable, c.has_resolution ? &c.info : nullptr);
      const Outcome out = run(c.has_entry ? &entry : nullptr);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, c.expected);
    }
  }
  // The null-record check is made for two of the croppers, each of which must return -1.
  jeb_isp_vmo_resolution_info info = make_resolution(640, 480, 0, 0);
  jeb_isp_vmo_run_kernels entry = entry_with(1, &info);
  EXPECT_EQ(jeb_rux_compute_crop_sis(&entry, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_strm_crop_psa_h(&entry, nullptr), -1);
}

// ---- DMA croppers ----

struct DmaCase {
  const char* name;
  int32_t enable;
  bool has_resolution;
  uint32_t format;
  int32_t flipping;
  jeb_isp_vmo_resolution_info info;
  std::vector<int32_t> expected;  // Bypass, left, top, uncropped w, h, cropped w, h
};

// The input is always 4000 wide and the output 3800 wide; only the crop and the heights vary.
// Sizes are copied unchanged whenever the kernel runs. Flip values 4 and -1 give the raw margins
// 100 and 30, the same as F11. Margins are held to 0..65535: in the F9 case 70000 gives 65535 and
// -5 gives 0. A disabled entry or missing resolution writes only bypass 1.
std::vector<DmaCase> dma_cases() {
  const auto res = [](jeb_rectangle crop, int32_t in_h = 3000, int32_t out_h = 2900) {
    return make_resolution(4000, in_h, 3800, out_h, crop);
  };
  return {
      {"F0 flip 0: H 101 aligns to 128", 1, true, 0, 0, res({100, 0, 101, 0}), {0, 128, 0, 4000, 3000, 3800, 2900}},
      {"F2 mirrored: 200 - 128 = 72", 1, true, 2, 1, res({90, 0, 110, 0}), {0, 72, 0, 4000, 3000, 3800, 2900}},
      {"F0 flip 2: vertical step 128, 20 from the bottom",
       1,
       true,
       0,
       2,
       res({0, 10, 0, 10}, 2000, 1980),
       {0, 0, 20, 4000, 2000, 3800, 1980}},
      {"F3 flip 0: steps 64 and 2, halves round up",
       1,
       true,
       3,
       0,
       res({33, 3, 30, 2}),
       {0, 64, 4, 4000, 3000, 3800, 2900}},
      {"F5 ignores the flip: left to 64, top unaligned",
       1,
       true,
       5,
       3,
       res({50, 7, 51, 8}),
       {0, 64, 8, 4000, 3000, 3800, 2900}},
      {"F10 flip 3: steps 16 and 8, both mirrored",
       1,
       true,
       10,
       3,
       res({20, 12, 20, 12}),
       {0, 184, 84, 4000, 3000, 3800, 2900}},
      {"F9: the clamped margins", 1, true, 9, 1, res({70000, -5, 3, 3}), {0, 65535, 0, 4000, 3000, 3800, 2900}},
      {"F11: the margins", 1, true, 11, 0, res({100, 30, 0, 0}), {0, 100, 30, 4000, 3000, 3800, 2900}},
      {"flip 4 is not acted on", 1, true, 0, 4, res({100, 30, 101, 0}), {0, 100, 30, 4000, 3000, 3800, 2900}},
      {"negative flip is not acted on", 1, true, 2, -1, res({100, 30, 101, 0}), {0, 100, 30, 4000, 3000, 3800, 2900}},
      {"negative margins clamp to 0", 1, true, 0, 0, res({-300, 0, -301, 0}), {0, 0, 0, 4000, 3000, 3800, 2900}},
      {"disabled: only the bypass", 0, true, 0, 0, res({100, 0, 101, 0}), {1, S, S, S, S, S, S}},
      {"no resolution information: only the bypass", 1, false, 0, 0, {}, {1, S, S, S, S, S, S}},
  };
}

// One template covers the three DMA croppers, which share the case table. The tuning record is
// brace-initialised from the flip value, so that value lands in its first member.
template <typename Record, typename Tuning, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_dma_cropper() {
  for (DmaCase c : dma_cases()) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = entry_with(c.enable, c.has_resolution ? &c.info : nullptr, c.format);
    const Tuning tuning{c.flipping};
    const Outcome out = io_test::run_with<Record, Tuning, Compute>(&entry, &tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  // Without an entry only the bypass; without the tuning record the image is not flipped.
  Outcome out = io_test::run_with<Record, Tuning, Compute>(nullptr, nullptr);
  // A null entry with a null tuning record gives only bypass 1 and leaves the other six words
  // untouched.
  EXPECT_EQ(out.words, (std::vector<int32_t>{1, S, S, S, S, S, S}));
  // These are the margins of the F2 mirrored case. Without a tuning record the left becomes 128
  // instead of 72, the same result as an unflipped F0 crop.
  jeb_isp_vmo_resolution_info info = make_resolution(4000, 3000, 3800, 2900, {90, 0, 110, 0});
  jeb_isp_vmo_run_kernels entry = entry_with(1, &info, 2);
  out = io_test::run_with<Record, Tuning, Compute>(&entry, nullptr);
  EXPECT_EQ(out.words, (std::vector<int32_t>{0, 128, 0, 4000, 3000, 3800, 2900}));
  // A null output record gives -1 even with a valid entry.
  EXPECT_EQ(Compute(&entry, nullptr, nullptr), -1);
}

// Runs each family check of a table under the kernel's name.
void run_checks(std::initializer_list<std::pair<const char*, void (*)()>> checks) {
  for (const auto& [name, check] : checks) {
    SCOPED_TRACE(name);
    check();
  }
}

// A family check instantiated for a kernel whose tuning record is rux::jeb_rux_algo_<tuning>_t.
#define FAMILY_CHECK(check, k, tuning) \
  { #k, &check < jeb_rux_isp_##k##_t, rux::jeb_rux_algo_##tuning##_t, &jeb_rux_compute_##k> }

TEST(DmaCropper, WindowAlignedAndMirrored) {
  // Each DMA cropper is checked with the tuning record of the same name.
  run_checks({FAMILY_CHECK(check_dma_cropper, dma_cropper_dp, dma_cropper_dp),
              FAMILY_CHECK(check_dma_cropper, dma_cropper_mp, dma_cropper_mp),
              FAMILY_CHECK(check_dma_cropper, dma_cropper_ppp, dma_cropper_ppp)});
}

// ---- border crops ----

template <typename Record, typename Tuning, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_border_crop() {
  // The margins {5, 6, 7, 8} are expected back unchanged as left, top, right and bottom whenever
  // resolution information is present.
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1080, 1900, 1060, {5, 6, 7, 8});
  Tuning bypass_off{};
  Tuning bypass_on{};
  bypass_on.bypass = 1;
  struct Case {
    const char* name;
    bool has_entry;
    bool has_resolution;
    int32_t enable;
    const Tuning* tuning;
    std::vector<int32_t> expected;  // Bypass, left, top, right, bottom
  };
  // Bypass is the tuning bypass or a disabled entry. A missing entry keeps the tuning bypass but
  // writes zero borders. Missing resolution information zeroes every word, including the bypass,
  // even though the tuning asks for it.
  const std::vector<Case> cases = {
      {"enabled: the margins", true, true, 1, &bypass_off, {0, 5, 6, 7, 8}},
      {"enabled, tuning bypass", true, true, 1, &bypass_on, {1, 5, 6, 7, 8}},
      {"disabled: bypassed", true, true, 0, &bypass_off, {1, 5, 6, 7, 8}},
      {"no entry: the tuning bypass, no borders", false, false, 1, &bypass_on, {1, 0, 0, 0, 0}},
      {"no resolution information: defaults", true, false, 1, &bypass_on, {0, 0, 0, 0, 0}},
      {"no tuning record: not bypassed", true, true, 1, nullptr, {0, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = entry_with(c.enable, c.has_resolution ? &info : nullptr);
    const Outcome out = io_test::run_with<Record, Tuning, Compute>(c.has_entry ? &entry : nullptr, c.tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  jeb_isp_vmo_run_kernels entry = entry_with(1, &info);
  EXPECT_EQ(Compute(&entry, &bypass_off, nullptr), -1);
}

TEST(BorderCrop, MarginsAsBorders) {
  run_checks({FAMILY_CHECK(check_border_crop, vmo_cropstills, crop_stills),
              FAMILY_CHECK(check_border_crop, vmo_cropvideo, crop_video)});
}

// ---- window, formatter and parser crops ----

TEST(WindowCrop, StartAndSizeBetweenTheMargins) {
  // The expected width and height 1880 and 1020 match both the given output size and 1920 - 10 -
  // 30 and 1080 - 20 - 40.
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1080, 1880, 1020, {10, 20, 30, 40});
  // The enable of 0 does not stop the kernel from writing the crop, as the expected words show.
  jeb_isp_vmo_run_kernels entry = entry_with(0, &info);  // the entry's enable is not read
  Outcome out = io_test::run<jeb_rux_isp_vmo_isl_inputcrop_t, &jeb_rux_compute_vmo_isl_inputcrop>(&entry);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.words, (std::vector<int32_t>{10, 20, 1880, 1020}));
  jeb_isp_vmo_run_kernels bare = entry_with(1, nullptr);
  // A null entry and an entry without resolution information must both leave all four words
  // untouched.
  for (const jeb_isp_vmo_run_kernels* e :
       {static_cast<const jeb_isp_vmo_run_kernels*>(nullptr), static_cast<const jeb_isp_vmo_run_kernels*>(&bare)}) {
    out = io_test::run<jeb_rux_isp_vmo_isl_inputcrop_t, &jeb_rux_compute_vmo_isl_inputcrop>(e);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, (std::vector<int32_t>{S, S, S, S}));
  }
  EXPECT_EQ(jeb_rux_compute_vmo_isl_inputcrop(&entry, nullptr), -1);
}

TEST(VmoPixelFormatter, EvenStartsAndRemovedColumnAndRow) {
  struct Case {
    const char* name;
    int32_t enable;
    bool has_resolution;
    jeb_rectangle crop;
    std::vector<int32_t> expected;  // bypass, col removal, row removal, x, y, width, height, padval
  };
  // Worked example for crop {5, 3, 1, 1} on a 1920 x 1080 input. The removals are 5 % 2 = 1 and 3
  // % 2 = 1, the starts are 5 - 1 = 4 and 3 - 1 = 2, and the sizes are 1920 - 5 - 1 = 1914 and
  // 1080 - 3 - 1 = 1076. With -3 the C remainder is -1, so x = -2 and width = 1923. The padding
  // value 2 is copied from the tuning.
  const std::vector<Case> cases = {
      {"odd margins 5 and 3", 1, true, {5, 3, 1, 1}, {0, 1, 1, 4, 2, 1914, 1076, 2}},
      {"even margins", 1, true, {4, 2, 0, 0}, {0, 0, 0, 4, 2, 1916, 1078, 2}},
      {"negative odd margin: remainder -1", 1, true, {-3, 0, 0, 0}, {0, -1, 0, -2, 0, 1923, 1080, 2}},
      {"disabled: bypassed", 0, true, {5, 3, 1, 1}, {1, 1, 1, 4, 2, 1914, 1076, 2}},
      {"no resolution information: untouched", 1, false, {}, {S, S, S, S, S, S, S, S}},
  };
  rux::jeb_rux_algo_pixel_formatter_t tuning{};
  tuning.padval = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info info = make_resolution(1920, 1080, 1900, 1060, c.crop);
    jeb_isp_vmo_run_kernels entry = entry_with(c.enable, c.has_resolution ? &info : nullptr);
    const Outcome out = io_test::run_with<jeb_rux_isp_vmo_pixelformatter_t, rux::jeb_rux_algo_pixel_formatter_t,
                                          &jeb_rux_compute_vmo_pixelformatter>(&entry, &tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

template <typename Record, typename Tuning, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_pixel_formatter() {
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    bool has_resolution;
    int32_t bypass;
    std::vector<int32_t> expected;  // bypass, col removal, x, y, width, height
  };
  // Bypass is the tuning bypass or a disabled entry, and the crop is still written in both cases.
  // Without resolution information or without an entry, only bypass 1 is written.
  const std::vector<Case> cases = {
      {"odd left margin", true, 1, true, 0, {0, 1, 4, 3, 1914, 1076}},
      {"tuning bypass", true, 1, true, 1, {1, 1, 4, 3, 1914, 1076}},
      {"disabled: bypassed", true, 0, true, 0, {1, 1, 4, 3, 1914, 1076}},
      {"no resolution information: bypass only", true, 1, false, 0, {1, S, S, S, S, S}},
      {"no entry: bypass only", false, 1, false, 0, {1, S, S, S, S, S}},
  };
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1080, 1900, 1060, {5, 3, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = entry_with(c.enable, c.has_resolution ? &info : nullptr);
    Tuning tuning{};
    tuning.bypass = c.bypass;
    tuning.padval = 2;
    const Outcome out = io_test::run_with<Record, Tuning, Compute>(c.has_entry ? &entry : nullptr, &tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

TEST(PixelFormatter, EvenStartColumnAndWindow) {
  // Each pixel formatter variant is checked with the tuning record of the same name.
  run_checks({FAMILY_CHECK(check_pixel_formatter, pixelformatter, pixel_formatter),
              FAMILY_CHECK(check_pixel_formatter, pixelformatter_b, pixel_formatter_b),
              FAMILY_CHECK(check_pixel_formatter, pixelformatter_c, pixel_formatter_c)});
}

TEST(DolParser, CropHeldTo65536AndBlankingFromTheFormat) {
  struct Case {
    const char* name;
    uint32_t format;
    jeb_isp_vmo_resolution_info info;
    std::vector<int32_t> expected;  // vbp, x, y, width, height
  };
  // Formats 8, 20 and 86 keep their own value as the blanking word, while 7 and 100 give 86. Crops
  // are held to 0..65536 and sizes follow the input minus the margins, not the output size. For
  // example 70000 wide gives width 65536, and margins of 70000 on a 100 input give x and y 65536
  // with size 0.
  const std::vector<Case> cases = {
      {"format 20", 20, make_resolution(3870, 2190, 3840, 2160, {15, 14, 15, 16}), {20, 15, 14, 3840, 2160}},
      {"format 100: 86", 100, make_resolution(3870, 2190, 3840, 2160, {15, 14, 15, 16}), {86, 15, 14, 3840, 2160}},
      {"format 7: 86", 7, make_resolution(3870, 2190, 3840, 2160, {15, 14, 15, 16}), {86, 15, 14, 3840, 2160}},
      {"format 8 and 86 are kept", 8, make_resolution(640, 480, 640, 480), {8, 0, 0, 640, 480}},
      {"format 86", 86, make_resolution(640, 480, 640, 480), {86, 0, 0, 640, 480}},
      {"held to 0..65536", 8, make_resolution(70000, 65536, 0, 0, {-5, 0, 0, 0}), {8, 0, 0, 65536, 65536}},
      {"margins past the input: 0", 8, make_resolution(100, 100, 0, 0, {70000, 70000, 0, 0}), {8, 65536, 65536, 0, 0}},
  };
  // Copied by value so that &c.info can go to entry_with's non-const parameter.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = entry_with(1, &c.info, c.format);
    const Outcome out = io_test::run<jeb_rux_isp_dol_parser_t, &jeb_rux_compute_dol_parser>(&entry);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  jeb_isp_vmo_run_kernels bare = entry_with(1, nullptr, 20);
  // Without resolution information all five words stay untouched, including the blanking word,
  // even though a format is given.
  const Outcome out = io_test::run<jeb_rux_isp_dol_parser_t, &jeb_rux_compute_dol_parser>(&bare);
  EXPECT_EQ(out.words, (std::vector<int32_t>{S, S, S, S, S}));
  // A null output record gives -1.
  EXPECT_EQ(jeb_rux_compute_dol_parser(&bare, nullptr), -1);
}

}  // namespace
