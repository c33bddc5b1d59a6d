// A frame that reuses a kept table or a record left in place logs what the same frame computed
// afresh logs: the messages of a computation whose result a thread keeps (or whose record the run
// leaves in place) come on every frame, not only on the first frame of a thread. Each case runs a
// program group of the kernels that log, ten frames on one handle into one buffer (so that kept
// tables and records in place are reused), then the first frame of a second handle on the same
// thread, and holds the log lines of frames 1, 2 and 10 and of the second handle's first frame to
// those of the same frame run on a fresh thread, which keeps nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/shading.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::LogCapture;
using rux_test::LogLine;
using rux_test::RealisticFrame;

constexpr const char* kWrongLumaMode =
    "JEBRUX: ERROR: jeb_rux_block_utils::calc_linear_rgb2yuv_coefs ERROR: wrong 'linear_rgb2luma->mode' value, valid "
    "range is be between 0-2!";
constexpr const char* kOneRing =
    "JEBRUX: ERROR: jeb_rux_bnlm_utils_common interpolate() - num=1 too low, must have at least 2 elements";
constexpr const char* kSingularHomography = "JEBRUX: ERROR: inverse3x3: ERROR: determinant is zero";

// A luma mode outside 0..2 with the frame's colour matrix, which is far from singular.
void wrong_luma_mode(RealisticFrame& frame) {
  auto* luma = frame.append_tuning<rux::jeb_rux_algo_linear_rgb2luma_t>();
  ASSERT_NE(luma, nullptr);
  luma->mode = 5;
}

// A lens-shading table of one cell: one ring around the centre, nothing to interpolate between.
void one_cell_shading_table(RealisticFrame& frame) {
  auto* table = frame.tuning<rux::jeb_rux_algo_shading_table_t>();
  ASSERT_NE(table, nullptr);
  table->width = 1;
  table->height = 1;
}

// A homography of the unit h33 alone: its 3 x 3 matrix has determinant 0.
void singular_homography(RealisticFrame& frame) {
  auto* pme = frame.append_tuning<rux::jeb_rux_algo_pme_1_0_t>();
  ASSERT_NE(pme, nullptr);
  std::fill(pme->homography_matrix, pme->homography_matrix + 9, 0);
  pme->homography_matrix[8] = 65536;
}

struct KeptMessageCase {
  const char* what;
  void (*set_up)(RealisticFrame&);
  jeb_rux_uuid kernel;
  const char* message;
  int lines_per_frame;  // how often one frame logs the message
};

const KeptMessageCase kCases[] = {
    // The noise gain of the record kept whole.
    {"vmo_bnlm, wrong luma mode", wrong_luma_mode, rux::kernel_id::vmo_bnlm, kWrongLumaMode, 1},
    // The kept medium-band outputs, shared by the three kernels.
    {"vmo_xnr4_m, wrong luma mode", wrong_luma_mode, rux::kernel_id::vmo_xnr4_m, kWrongLumaMode, 1},
    {"vmo_xnr4_mh, wrong luma mode", wrong_luma_mode, rux::kernel_id::vmo_xnr4_mh, kWrongLumaMode, 1},
    {"xnr_dss, wrong luma mode", wrong_luma_mode, rux::kernel_id::xnr_dss, kWrongLumaMode, 1},
    // The kept family calculation: 32 samples of each of the four channels.
    {"bnlm_3_3, one-cell shading table", one_cell_shading_table, rux::kernel_id::bnlm_3_3, kOneRing, 128},
    // The motion-complexity map left in place.
    {"pme_1_0, singular homography", singular_homography, rux::kernel_id::pme_1_0, kSingularHomography, 1},
};

// The log lines of one run of `group` on `handle` into `buffer`.
std::vector<LogLine> run_frame(RealisticFrame& frame, jeb_isp_vmo_program_group* group, jeb_rux_handle* handle,
                               std::vector<char>& buffer) {
  LogCapture log;
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  uint32_t count = 0;
  const jeb_err status =
      jeb_rux_run(handle, frame.tunings(), &output, group, frame.results(), frame.statuses(), &count);
  EXPECT_EQ(status, JEB_ERR_NONE);
  return log.lines();
}

int count_of(const std::vector<LogLine>& lines, const char* message) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const LogLine& line) { return line.level == 0 && line.text == message; }));
}

void expect_same_lines(const std::vector<LogLine>& actual, const std::vector<LogLine>& expected, const char* frame) {
  ASSERT_EQ(actual.size(), expected.size()) << frame;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].level, expected[i].level) << frame << ", line " << i;
    EXPECT_EQ(actual[i].text, expected[i].text) << frame << ", line " << i;
  }
}

TEST(RunKeptMessages, EveryFrameLogsWhatTheFrameComputedAfreshLogs) {
  for (const KeptMessageCase& c : kCases) {
    SCOPED_TRACE(c.what);
    RealisticFrame frame;
    c.set_up(frame);
    rux_test::ProgramGroup group;
    jeb_isp_vmo_program_group* all = frame.group();
    for (uint32_t i = 0; i < all->kernel_count; ++i) {
      if (all->run_kernels[i].kernel_uuid == c.kernel) group.add(all->run_kernels[i]);
    }
    jeb_isp_vmo_program_group* run_group = group.get();
    ASSERT_EQ(run_group->kernel_count, 1u);
    const std::size_t output_size = jeb_rux_get_output_size(run_group);

    // The frame on a thread that keeps nothing yet.
    std::vector<LogLine> fresh;
    std::thread([&] {
      jeb_rux_handle* handle = jeb_rux_init();
      ASSERT_NE(handle, nullptr);
      std::vector<char> buffer(output_size, 0);
      fresh = run_frame(frame, run_group, handle, buffer);
      jeb_rux_deinit(handle);
    }).join();
    ASSERT_EQ(count_of(fresh, c.message), c.lines_per_frame);

    jeb_rux_handle* first = jeb_rux_init();
    jeb_rux_handle* second = jeb_rux_init();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    std::vector<char> buffer(output_size, 0);
    for (int n = 1; n <= 10; ++n) {
      const std::vector<LogLine> lines = run_frame(frame, run_group, first, buffer);
      if (n == 1 || n == 2 || n == 10) {
        const std::string name = "frame " + std::to_string(n);
        EXPECT_EQ(count_of(lines, c.message), c.lines_per_frame) << name;
        expect_same_lines(lines, fresh, name.c_str());
      }
    }
    std::vector<char> second_buffer(output_size, 0);
    const std::vector<LogLine> lines = run_frame(frame, run_group, second, second_buffer);
    EXPECT_EQ(count_of(lines, c.message), c.lines_per_frame) << "a second handle's first frame";
    expect_same_lines(lines, fresh, "a second handle's first frame");
    jeb_rux_deinit(first);
    jeb_rux_deinit(second);
  }
}

}  // namespace
