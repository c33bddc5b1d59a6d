// Padders and packers: line padding from negative margins, the padding-support window, vertical
// padding and the packing format from the frame format code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/crop_pad_pack.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;
using io_test::kUntouched;
using io_test::Outcome;
using rux_test::LogCapture;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// Checks the padder, padding-support, vertical-padding and packer compute functions. Each case
// builds a run-kernel entry, optionally with resolution information, runs it through the io_test
// helpers and compares status and record words against hand-worked tables. Only a null output
// record gives -1. kQuadMessage is the exact line a padder logs for an odd margin, and the tables
// expect at most one per run.
constexpr const char* kQuadMessage = "JEBRUX: ERROR: Padder: resolution change must be in quads.";

// The expected words are halves. A left margin of -16 gives sol_pad 8, a right margin of -8 gives
// eol_pad 4, and output width 1936 gives Frame_width 968. Each kernel's own stream format is
// appended last: 1 for the bayer padder and 0 for the yuv ones.
TEST(Padder, PairsOfPaddedPixelsAndStreamFormat) {
  using Run = Outcome (*)(const jeb_isp_vmo_run_kernels*);
  struct Kernel {
    const char* name;
    Run run;
    // This is the final word each kernel writes, whatever the case.
    int32_t stream_format;
  };
  const std::vector<Kernel> kernels = {
      {"padder_bayer_a", &io_test::run<jeb_rux_isp_padder_bayer_a_t, &jeb_rux_compute_padder_bayer_a>, 1},
      {"padder_yuv_a", &io_test::run<jeb_rux_isp_padder_yuv_a_t, &jeb_rux_compute_padder_yuv_a>, 0},
      {"padder_yuv_b", &io_test::run<jeb_rux_isp_padder_yuv_b_t, &jeb_rux_compute_padder_yuv_b>, 0},
      {"padder_yuv_c", &io_test::run<jeb_rux_isp_padder_yuv_c_t, &jeb_rux_compute_padder_yuv_c>, 0},
  };
  struct Case {
    const char* name;
    bool has_entry;
    bool has_resolution;
    int32_t enable;
    jeb_rectangle crop;
    int32_t output_width;
    std::vector<int32_t> expected;  // Padder_en, sol_pad, eol_pad, Frame_width (Strm_format added)
    // This is how many kQuadMessage lines the run must log.
    int messages;
  };
  // Odd margins truncate toward zero: -3 gives sol_pad 1 and -5 gives eol_pad 2, but padding stays
  // enabled. Positive margins are halved and negated too, so 4 and 6 give -2 and -3. Disabled,
  // no-resolution and no-entry cases all give four zeros before the stream format.
  const std::vector<Case> cases = {
      {"margins -16 and -8", true, true, 1, {-16, 0, -8, 0}, 1936, {1, 8, 4, 968}, 0},
      {"odd margin -3: reported, still padded", true, true, 1, {-3, 0, 0, 0}, 1923, {1, 1, 0, 961}, 1},
      {"odd right margin: reported once", true, true, 1, {-4, 0, -5, 0}, 1929, {1, 2, 2, 964}, 1},
      {"positive margins give negative pads", true, true, 1, {4, 0, 6, 0}, 1910, {1, -2, -3, 955}, 0},
      {"disabled", true, true, 0, {-16, 0, -8, 0}, 1936, {0, 0, 0, 0}, 0},
      {"no resolution information", true, false, 1, {}, 0, {0, 0, 0, 0}, 0},
      {"no entry", false, false, 1, {}, 0, {0, 0, 0, 0}, 0},
  };
  for (const Kernel& k : kernels) {
    SCOPED_TRACE(k.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Every case uses the same 1912 x 1080 input, so only the crop and the output width vary
      // between rows.
      jeb_isp_vmo_resolution_info info = make_resolution(1912, 1080, c.output_width, 1080, c.crop);
      jeb_isp_vmo_run_kernels entry = make_run_kernel(id::padder_yuv_a, c.enable, c.has_resolution ? &info : nullptr);
      LogCapture log;
      const Outcome out = k.run(c.has_entry ? &entry : nullptr);
      // The row is copied so the kernel's stream format can be appended without changing the
      // shared table.
      std::vector<int32_t> expected = c.expected;
      expected.push_back(k.stream_format);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, expected);
      // Exactly c.messages copies of kQuadMessage must be logged, and no other line.
      EXPECT_EQ(log.texts(), std::vector<std::string>(static_cast<std::size_t>(c.messages), kQuadMessage));
    }
  }
  // A null output record fails with -1 even when the entry is null as well.
  EXPECT_EQ(jeb_rux_compute_padder_bayer_a(nullptr, nullptr), -1);
}

// Bypass and padval come straight from the tuning record, and the window comes from the
// resolution. Without resolution or entry, the window falls back to a fixed 2560 x 2560, with
// bypass and padval 0 even when tuning is present.
TEST(PaddingSupport, WindowFromTheMarginsElseTheFixedWindow) {
  rux::jeb_rux_algo_padding_support_t tuning{1, 2};
  struct Case {
    const char* name;
    bool has_entry;
    bool has_resolution;
    int32_t enable;
    const rux::jeb_rux_algo_padding_support_t* tuning;
    std::vector<int32_t> expected;  // bypass, x size, y size, padval
  };
  const std::vector<Case> cases = {
      {"window between the margins", true, true, 1, &tuning, {1, 1900, 1040, 2}},
      {"the entry's enable is not read", true, true, 0, &tuning, {1, 1900, 1040, 2}},
      {"no tuning record: its defaults", true, true, 1, nullptr, {0, 1900, 1040, 0}},
      {"no resolution information", true, false, 1, &tuning, {0, 2560, 2560, 0}},
      {"no entry", false, false, 1, &tuning, {0, 2560, 2560, 0}},
  };
  // Margins of 8 and 12 across and 10 and 30 down leave 1900 x 1040 of the 1920 x 1080 input. The
  // output size is also 1900 x 1040, so the expected window matches either reading.
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1080, 1900, 1040, {8, 10, 12, 30});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry =
        make_run_kernel(id::vmo_paddingsupport, c.enable, c.has_resolution ? &info : nullptr);
    const Outcome out =
        io_test::run_with<jeb_rux_isp_vmo_paddingsupport_t, rux::jeb_rux_algo_padding_support_t,
                          &jeb_rux_compute_vmo_paddingsupport>(c.has_entry ? &entry : nullptr, c.tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  EXPECT_EQ(jeb_rux_compute_vmo_paddingsupport(nullptr, &tuning, nullptr), -1);
}

// Each negative top or bottom margin is negated, so -10 gives 10, while a positive bottom of 6
// gives 0. The entry is built disabled in every case, yet padding is still produced.
TEST(VerticalPadding, NegativeTopAndBottomMargins) {
  struct Case {
    const char* name;
    bool has_resolution;
    jeb_rectangle crop;
    std::vector<int32_t> expected;  // top, bottom
  };
  const std::vector<Case> cases = {
      {"top -10, bottom 6", true, {0, -10, 0, 6}, {10, 0}},
      {"both negative", true, {0, -4, 0, -12}, {4, 12}},
      {"no padding", true, {3, 0, 3, 0}, {0, 0}},
      {"no resolution information", false, {}, {0, 0}},
  };
  const rux::jeb_rux_algo_vertical_padding_1_0_t tuning{7, 9};  // not read
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info info = make_resolution(640, 480, 640, 480, c.crop);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::vertical_padding_1_0, 0, c.has_resolution ? &info : nullptr);
    const Outcome out = io_test::run_with<jeb_rux_isp_vertical_padding_1_0_t, rux::jeb_rux_algo_vertical_padding_1_0_t,
                                          &jeb_rux_compute_vertical_padding_1_0>(&entry, &tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  // A null entry still yields a zeroed record rather than a failure.
  const Outcome out = io_test::run_with<jeb_rux_isp_vertical_padding_1_0_t, rux::jeb_rux_algo_vertical_padding_1_0_t,
                                        &jeb_rux_compute_vertical_padding_1_0>(nullptr, &tuning);
  EXPECT_EQ(out.words, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(jeb_rux_compute_vertical_padding_1_0(nullptr, &tuning, nullptr), -1);
}

// The packer maps the frame format code in entry metadata[0]: 0 becomes 1, 1 becomes 0, and 2, 3
// and 4 stay as they are. Codes 5 and 0xFFFFFFFF keep the default 1. A disabled entry writes 0
// whatever the code, and a null entry writes 1.
TEST(Packer, FormatFromTheFrameFormatCode) {
  using Run = Outcome (*)(const jeb_isp_vmo_run_kernels*);
  const std::vector<std::pair<const char*, Run>> kernels = {
      {"packer_isa_yuv_a", &io_test::run<jeb_rux_isp_packer_isa_yuv_a_t, &jeb_rux_compute_packer_isa_yuv_a>},
      {"packer_isa_yuv_b", &io_test::run<jeb_rux_isp_packer_isa_yuv_b_t, &jeb_rux_compute_packer_isa_yuv_b>},
      {"packer_isa_yuv_c", &io_test::run<jeb_rux_isp_packer_isa_yuv_c_t, &jeb_rux_compute_packer_isa_yuv_c>},
  };
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    uint32_t format;
    int32_t expected;
  };
  const std::vector<Case> cases = {
      {"F 0", true, 1, 0, 1},
      {"F 1", true, 1, 1, 0},
      {"F 2", true, 1, 2, 2},
      {"F 3", true, 1, 3, 3},
      {"F 4", true, 1, 4, 4},
      {"F 5: the default stays", true, 1, 5, 1},
      {"F 4294967295: the default", true, 1, 0xFFFFFFFFu, 1},
      {"disabled", true, 0, 3, 0},
      {"no entry", false, 1, 3, 1},
  };
  for (const auto& [kernel, run] : kernels) {
    SCOPED_TRACE(kernel);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The same yuv_a entry is reused for all three yuv packers; only its enable and metadata[0]
      // change.
      jeb_isp_vmo_run_kernels entry = make_run_kernel(id::packer_isa_yuv_a, c.enable);
      entry.metadata[0] = c.format;
      const Outcome out = run(c.has_entry ? &entry : nullptr);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, std::vector<int32_t>{c.expected});
    }
  }
  // With enable 0, the bayer packer writes 0 even though format code 3 is set, matching the
  // disabled yuv case.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::packer_isa_bayer_a, 0);
  entry.metadata[0] = 3;
  const Outcome bayer = io_test::run<jeb_rux_isp_packer_isa_bayer_a_t, &jeb_rux_compute_packer_isa_bayer_a>(&entry);
  EXPECT_EQ(bayer.words, std::vector<int32_t>{0});
  EXPECT_EQ(jeb_rux_compute_packer_isa_bayer_a(&entry, nullptr), -1);
}

// The null-record message names the exact compute function, not just the packer family.
TEST(Packer, NullRecordNamesTheFunction) {
  LogCapture log;
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::packer_isa_yuv_c);
  EXPECT_EQ(jeb_rux_compute_packer_isa_yuv_c(&entry, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: packer_isa_yuv: invalid output pointer, "
                                                  "jeb_rux_compute_packer_isa_yuv_c will now exit with a -1 failure."});
}

}  // namespace
