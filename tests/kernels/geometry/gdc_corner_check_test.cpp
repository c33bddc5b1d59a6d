// Block-table distortion correction: the corner check on a grid, its configuration from the filter
// and the performance point, the input window's line count, and the fall back to the identity grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

TEST(GdcCornerCheck, ConfigurationFromFilterAndPerformancePoint) {
  struct Case {
    int filter_size, interpolation_type;
    jeb_rux_gdc_performance_point point;
    int taps, extent, threshold, step_x, step_y;
  };
  const auto p = [](int v) { return static_cast<jeb_rux_gdc_performance_point>(v); };
  const Case cases[] = {
      // Type 2: taps = size + 1; threshold min(5 - size unsigned, 4) * 256: size 6 wraps to 4.
      {6, 2, p(3), 7, 7, 1024, 2, 2},
      {4, 2, p(1), 5, 7, 256, 2, 1},
      {5, 2, p(2), 6, 7, 0, 1, 2},
      // Type 1: 2 taps; type 3: 1 tap; outside points 1..3 the extent is taps - 1, steps 1, 1.
      {6, 1, p(0), 2, 1, 1024, 1, 1},
      {6, 3, p(3), 1, 7, 1024, 2, 2},
      // The int extremes, in 64 bits with the fields' low 32 bits: INT_MAX + 1 taps wrap to
      // INT_MIN and the extent taps - 1 is INT_MAX; 5 - INT_MAX = -2147483642 and 5 - INT_MIN =
      // 2147483653 are above 4 as unsigned: 1024.
      {INT32_MAX, 2, p(0), INT32_MIN, INT32_MAX, 1024, 1, 1},
      {INT32_MIN, 2, p(0), INT32_MIN + 1, INT32_MIN, 1024, 1, 1},
      {INT32_MIN, 2, p(3), INT32_MIN + 1, 7, 1024, 2, 2},
  };
  for (const Case& c : cases) {
    gdc_corner_check_config config{};
    gdc_get_corner_check_config(&config, c.filter_size, 6, 5, 30, 34, c.interpolation_type, jeb_dvs_gdc_scan_mode_stb,
                                c.point, 1920, 1080);
    const std::string name = std::to_string(c.filter_size) + "/" + std::to_string(c.interpolation_type);
    EXPECT_EQ(config.taps, c.taps) << name;
    EXPECT_EQ(config.extent, c.extent) << name;
    EXPECT_EQ(config.threshold, c.threshold) << name;
    EXPECT_EQ(config.row_step_x, c.step_x) << name;
    EXPECT_EQ(config.row_step_y, c.step_y) << name;
    EXPECT_EQ(config.block_width, 64) << name;
    EXPECT_EQ(config.block_height, 32) << name;
  }
}

// A tilted cell without the offset (type 3, the mode table): luma p0 (1024, 0), p1 (9216, y1),
// p2 (1024, 8192), p3 (9216, y1), blocks of 32 rows (s = 13), extent 7, span 32 pixels -> window
// (1 + 32 + 63) / 64 = 1 -> 64 lines. Row v of the block spans L = (32 p0.y + (p2.y - p0.y) v) >> 13
// to R = (32 p1.y + (p3.y - p1.y) v) >> 13 and needs |L - R| + 8 lines.
TEST(Gdc3Kernels, InputWindowLineCount) {
  struct Case {
    const char* name;
    float chroma_y1;               // y1 / 512
    int result_p0_y, result_p3_y;  // written points, relative to the whole-pixel origin (1024, 0)
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      // y1 = 14720 (57.5 lines): v = 0 needs 57 + 8 = 65 > 64. One nudge: p0.y 256, p3.y 14464;
      // v = 0: 1 .. 57 -> 64, v = 2: 2 .. 57 -> 63 (not above 64), v = 4: 4 .. 57 -> 61 < 63 stops;
      // from the bottom v = 30: 30 .. 56 -> 34 stops. Fits.
      {"one line too many passes after one nudge", 28.75f, 256, 14464, {}},
      // y1 = 14592, exactly line 57: R has no fraction and L < R, so v = 0 needs 65 - 1 = 64.
      {"a whole-pixel right edge needs one line less", 28.5f, 0, 14592, {}},
      // y1 = 15744 (61.5 lines): after three nudges v = 0 spans 3 .. 61 -> 66 > 64.
      {"four lines too many fail",
       30.75f,
       0,
       0,
       {"JEBRUX: ERROR: Not enough vectors in WOI to process current tetragon input column! \n",
        "JEBRUX: ERROR: gdc_check_rel_tetragon_coords failed tg_ind 0!\n",
        "JEBRUX: ERROR: complete_one_Y_line for last line failed\n",
        "JEBRUX: ERROR: Corner check failed -> fallback to default\n", "JEBRUX: ERROR: Grid validation failed\n"}},
  };
  for (const Case& c : cases) {
    Frame frame(id::gdc3);
    frame.resolution = rux_test::make_resolution(200, 100, 64, 32);
    const Hw hw{3, 1, 0, 6, 1365};
    const Grid grid(2, 2, 2, 2, {2, 18, 2, 18}, {0, c.chroma_y1, 16, c.chroma_y1});
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, &hw, frame.lut.get(), &grid.table, record.get()), 0) << c.name;
    EXPECT_EQ(log.texts(), c.messages) << c.name;
    if (!c.messages.empty()) continue;
    const int y1 = static_cast<int>(c.chroma_y1 * 512);
    EXPECT_EQ(luma_origin_layout(*record, 0), (Values{4, 0, 32, (std::max(8192, c.result_p3_y) + 255) >> 8, 0,
                                                      c.result_p0_y, 8192, y1, 0, 8192, 8192, c.result_p3_y}))
        << c.name;
  }
}

TEST(Gdc3Kernels, PerformancePointFailureFallsBackToTheIdentityGrid) {
  struct Case {
    const char* name;
    Hw hw;
    Grid grid;
    int input_width;
    const char* first_message;
  };
  std::vector<Case> cases;
  // Filter size 5 with type 2: threshold 0, any change fails.
  cases.push_back({"filter size 5",
                   {2, 1, 0, 5, 1365},
                   one_cell(),
                   200,
                   "JEBRUX: ERROR: Coordinates not allowed with selected performance point! \n"});
  for (Case& c : cases) {
    Frame frame(id::gdc3);
    frame.resolution = rux_test::make_resolution(c.input_width, 100, 128, 64);
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, &c.hw, frame.lut.get(), &c.grid.table, record.get()), 0) << c.name;
    ASSERT_FALSE(log.texts().empty()) << c.name;
    EXPECT_EQ(log.texts().front(), c.first_message) << c.name;
    EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: Grid validation failed\n") << c.name;
    // The identity grid of a 128 x 64 output: 3 x 3 luma points, 2 x 3 chroma points.
    EXPECT_EQ(record->nums_hgrid_luma, 2) << c.name;
    EXPECT_EQ(record->nums_vgrid_chroma, 2) << c.name;
  }
}

}  // namespace
}  // namespace gdc3_family_test
