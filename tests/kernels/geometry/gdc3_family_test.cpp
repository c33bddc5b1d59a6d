// Block-table distortion correction: the corner-check set-up, the identity grid, the tetragon
// table layouts, and the kernels gdc3, gdc3_1, gdc3_1_1 and gdc4_2. Expected tetragons are worked
// out by hand in the comments (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kernels/geometry/gdc_tetragons.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/dvs.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using ModeLut = rux::jeb_rux_algo_vmo_gdc_mode_lut_t;
using Hw = rux::jeb_rux_algo_vmo_gdc_hw_t;
using Values = std::vector<int32_t>;

template <typename T>
std::unique_ptr<T> zeroed() {
  return std::make_unique<T>();  // value-initialised: all zero
}

// A chroma grid of `w` x `h` points given row by row.
struct Grid {
  jeb_dvs_morph_table table{};
  std::vector<float> x, y;
  Grid(uint32_t luma_w, uint32_t luma_h, uint32_t w, uint32_t h, std::vector<float> xs, std::vector<float> ys)
      : x(std::move(xs)), y(std::move(ys)) {
    table.luma_grid_width = luma_w;
    table.luma_grid_height = luma_h;
    table.chroma_grid_width = w;
    table.chroma_grid_height = h;
    point_at_own_arrays();
  }
  Grid(const Grid& other) : table(other.table), x(other.x), y(other.y) { point_at_own_arrays(); }
  Grid(Grid&& other) noexcept : table(other.table), x(std::move(other.x)), y(std::move(other.y)) {
    point_at_own_arrays();
  }
  Grid& operator=(const Grid&) = delete;
  void point_at_own_arrays() {
    table.x_coordinates = x.data();
    table.y_coordinates = y.data();
  }
};

// One cell: chroma points (10, 20), (42, 20.5) over (10.25, 36), (42, 36).
Grid one_cell() { return Grid(2, 2, 2, 2, {10, 42, 10.25f, 42}, {20, 20.5f, 36, 36}); }

Values tetragon_of(const int32_t* values, int index, int width) {
  return Values(values + index * width, values + (index + 1) * width);
}

// The 12 origin-layout values of tetragon i: origin x, y, width, height, p0 .. p3 (x, y).
template <typename Record>
Values luma_origin_layout(const Record& r, int i) {
  return {r.luma_origin_x[i], r.luma_origin_y[i], r.luma_in_block_width[i], r.luma_in_block_height[i],
          r.luma_p0_x[i],     r.luma_p0_y[i],     r.luma_p1_x[i],           r.luma_p1_y[i],
          r.luma_p2_x[i],     r.luma_p2_y[i],     r.luma_p3_x[i],           r.luma_p3_y[i]};
}
template <typename Record>
Values chroma_origin_layout(const Record& r, int i) {
  return {r.chroma_origin_x[i], r.chroma_origin_y[i], r.chroma_in_block_width[i], r.chroma_in_block_height[i],
          r.chroma_p0_x[i],     r.chroma_p0_y[i],     r.chroma_p1_x[i],           r.chroma_p1_y[i],
          r.chroma_p2_x[i],     r.chroma_p2_y[i],     r.chroma_p3_x[i],           r.chroma_p3_y[i]};
}

// The identifier whose layout each record type takes.
unsigned own_id(const jeb_rux_isp_gdc3_t*) { return id::gdc3; }
unsigned own_id(const jeb_rux_isp_gdc3_1_t*) { return id::gdc3_1; }
unsigned own_id(const jeb_rux_isp_gdc3_1_1_t*) { return id::gdc3_1_1; }
unsigned own_id(const jeb_rux_isp_gdc4_2_t*) { return id::gdc4_2; }
unsigned own_id(const jeb_rux_isp_gdc5_t*) { return id::gdc5; }

// The tables of a morph table in the layout of the record's own kernel.
template <typename Record>
bool table_opt(const gdc_corner_check_config* config, int input_width, int input_height,
               const jeb_dvs_morph_table* table, bool offset_enable, bool extra_row, Record* record) {
  return compute_gdc3_table_opt(config, input_width, input_height, table, offset_enable, extra_row, record,
                                own_id(record));
}

template <typename Record>
void one_cell_counts(Record& r, int32_t filter_size, int32_t interpolation_type) {
  r.filter_size = filter_size;
  r.interpolation_type = interpolation_type;
  r.nums_hgrid_luma = r.nums_vgrid_luma = r.nums_hgrid_chroma = r.nums_vgrid_chroma = 1;
}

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

TEST(GdcIdentityGrid, BlockAlignedGridOfA1080pOutput) {
  // Width: q = 960 / 64 = 15, t = 30 luma blocks of 64 (exactly 1920). Height: q = 540 / 16 = 33,
  // t = 2 * 33 * 16 / 32 = 33 blocks of 32 are 1056 < 1080, so t2 = 68 * 16 / 32 = 34 is taken.
  // Chroma: 960 / 64 = 15 and 544 / 16 = 34 cells.
  const jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1920, 1080, 1920, 1080);
  std::vector<float> x(10584, -1.0f), y(10584, -1.0f);
  jeb_dvs_morph_table table{};
  table.x_coordinates = x.data();
  table.y_coordinates = y.data();
  ASSERT_EQ(CreateGDCDefaultMorph(&table, &info, 64, 16, 64, 32, 6, 10584), 0);
  EXPECT_EQ(table.luma_grid_width, 31u);
  EXPECT_EQ(table.luma_grid_height, 35u);
  EXPECT_EQ(table.chroma_grid_width, 16u);
  EXPECT_EQ(table.chroma_grid_height, 35u);
  // step_x = 1920 / 30 = 64, xmax = 960 - 6 = 954, Q = trunc(954 / 64) = 14: column 15 takes xmax.
  // step_y = 1080 / 68, ymax = 540 - 6 = 534: row 34 (y = 540) is held at 534.
  EXPECT_EQ(x[14], 896.0f);
  EXPECT_EQ(x[15], 954.0f);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(y[16 * 34], 534.0f);
  EXPECT_EQ(x[16 * 34 + 1], 64.0f);
}

TEST(GdcIdentityGrid, TooManyPointsWriteNothing) {
  const jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1920, 1080, 1920, 1080);
  std::vector<float> x(600, -1.0f), y(600, -1.0f);
  jeb_dvs_morph_table table{};
  table.x_coordinates = x.data();
  table.y_coordinates = y.data();
  // 31 x 35 luma points exceed 600.
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &info, 64, 16, 64, 32, 6, 600), -1);
  EXPECT_EQ(table.luma_grid_width, 0u);
  EXPECT_EQ(x[0], -1.0f);
  // Blocks of no size or an empty output have no grid.
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &info, 0, 16, 64, 32, 6, 10584), -1);
  const jeb_isp_vmo_resolution_info empty = rux_test::make_resolution(1920, 1080, 0, 1080);
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &empty, 64, 16, 64, 32, 6, 10584), -1);
}

// The one-cell grid in every layout, filter size 6 and interpolation type 2 with the offset
// (F = 5, o = 5 * 128 = 640) on a 200 x 100 input (no clamping).
// Chroma (x 256 - 640): p0 (1920, 4480), p1 (10112, 4608), p2 (1984, 8576), p3 (10112, 8576);
//   origin (1920, 4480), whole-pixel origin (1792, 4352): origin 7, 17; width
//   (10112 - 1792 + 255) >> 8 = 33, height (8576 - 4352 + 255) >> 8 = 17.
// Luma (x 512 - 640): p0 (4480, 9600), p1 (20864, 9856), p2 (4608, 17792), p3 (20864, 17792);
//   origin (4480, 9600), whole-pixel (4352, 9472): origin 17, 37; width (20864 - 4352 + 255) >> 8
//   = 65, height (17792 - 9472 + 255) >> 8 = 33.
const Values kChromaRelative = {7, 17, 33, 17, 128, 128, 8320, 256, 192, 4224, 8320, 4224};
const Values kLumaRelative = {17, 37, 65, 33, 128, 128, 16512, 384, 256, 8320, 16512, 8320};

TEST(GdcTetragonTables, OriginLayoutsOfGdc3AndGdc3_1) {
  const Grid grid = one_cell();
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get()));
  EXPECT_EQ(luma_origin_layout(*gdc3, 0), kLumaRelative);
  EXPECT_EQ(chroma_origin_layout(*gdc3, 0), kChromaRelative);

  auto gdc3_1 = zeroed<jeb_rux_isp_gdc3_1_t>();
  one_cell_counts(*gdc3_1, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3_1.get()));
  EXPECT_EQ(luma_origin_layout(*gdc3_1, 0), kLumaRelative);
}

TEST(GdcTetragonTables, WarpGridAbsoluteAndGdc5Layouts) {
  const Grid grid = one_cell();
  auto warp = zeroed<jeb_rux_isp_gdc3_1_1_t>();
  one_cell_counts(*warp, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, warp.get()));
  EXPECT_EQ(tetragon_of(warp->gdc_warp_grid_luma, 0, 16),
            (Values{17, 37, 0, 65, 33, 128, 128, 16512, 384, 256, 8320, 16512, 8320, 0, 0, 0}));
  EXPECT_EQ(tetragon_of(warp->gdc_warp_grid_chroma, 0, 16),
            (Values{7, 17, 0, 33, 17, 128, 128, 8320, 256, 192, 4224, 8320, 4224, 0, 0, 0}));

  // gdc4_2: the points as they are. Without the offset (interpolation type 3): luma x 512.
  auto absolute = zeroed<jeb_rux_isp_gdc4_2_t>();
  one_cell_counts(*absolute, 6, 3);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, absolute.get()));
  EXPECT_EQ(tetragon_of(absolute->luma_tetragons, 0, 8),
            (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(absolute->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));

  // gdc5: origin 0, points absolute, width (20864 + 255) >> 8 = 82, height (17792 + 255) >> 8 = 70.
  auto gdc5 = zeroed<jeb_rux_isp_gdc5_t>();
  one_cell_counts(*gdc5, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc5.get()));
  EXPECT_EQ(luma_origin_layout(*gdc5, 0), (Values{0, 0, 82, 70, 4480, 9600, 20864, 9856, 4608, 17792, 20864, 17792}));
}

// A thread keeps the tables of its last build; they follow the grid's bytes, not its address.
TEST(GdcTetragonTables, AGridRewrittenInPlaceGivesFreshTables) {
  Grid grid = one_cell();
  const auto tabled = [&grid](const char* name) {
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    EXPECT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get())) << name;
    return std::make_pair(luma_origin_layout(*gdc3, 0), chroma_origin_layout(*gdc3, 0));
  };
  EXPECT_EQ(tabled("first").first, kLumaRelative);
  EXPECT_EQ(tabled("again").second, kChromaRelative);
  // Every x one chroma pixel to the right: chroma origins 256 further (whole pixel 8 instead of 7),
  // luma origins 512 further (19 instead of 17); the points relative to them stay.
  for (float& x : grid.x) x += 1.0f;
  Values luma = kLumaRelative, chroma = kChromaRelative;
  luma[0] = 19;
  chroma[0] = 8;
  const auto moved = tabled("moved");
  EXPECT_EQ(moved.first, luma);
  EXPECT_EQ(moved.second, chroma);
  for (float& x : grid.x) x -= 1.0f;
  EXPECT_EQ(tabled("back").first, kLumaRelative);
}

// Kept tables write what a build writes and nothing past it, and a thread that never built them
// writes the same bytes.
TEST(GdcTetragonTables, KeptTablesEqualAFreshThreadsBuild) {
  // 3 x 3 chroma points (2 x 2 cells), the luma grid twice as dense both ways (4 x 4 cells).
  Grid grid(5, 5, 3, 3, {10, 30, 50, 10, 30, 50, 10, 30, 50}, {20, 20, 20, 36, 36, 36, 52, 52, 52});
  const auto build = [&grid](jeb_rux_isp_gdc3_1_1_t* r) {
    rux_test::poison(*r);
    r->filter_size = 4;
    r->interpolation_type = 2;
    r->nums_hgrid_chroma = r->nums_vgrid_chroma = 2;
    r->nums_hgrid_luma = r->nums_vgrid_luma = 4;
    return table_opt(nullptr, 400, 300, &grid.table, true, false, r);
  };
  auto first = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  auto kept = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  auto other = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  ASSERT_TRUE(build(first.get()));
  ASSERT_TRUE(build(kept.get()));
  bool other_result = false;
  std::thread([&] { other_result = build(other.get()); }).join();
  EXPECT_TRUE(other_result);
  EXPECT_EQ(std::memcmp(first.get(), kept.get(), sizeof *first), 0);
  EXPECT_EQ(std::memcmp(first.get(), other.get(), sizeof *first), 0);
  // 16 luma tetragons of 16 values, 4 chroma ones: the values past them keep the fill.
  EXPECT_NE(kept->gdc_warp_grid_luma[16 * 15], rux_test::kUntouched);
  EXPECT_EQ(kept->gdc_warp_grid_luma[16 * 16], rux_test::kUntouched);
  EXPECT_NE(kept->gdc_warp_grid_chroma[16 * 3], rux_test::kUntouched);
  EXPECT_EQ(kept->gdc_warp_grid_chroma[16 * 4], rux_test::kUntouched);
}

// Tables built three times on one thread (the last from what the thread keeps) and once on a
// fresh thread, from a grid of chroma cells with luma cells half their size.
template <typename Record>
void expect_kept_tables_exact(const Grid& grid, int input_width, int input_height, const char* name) {
  const auto build = [&](Record* r) {
    rux_test::poison(*r);
    r->filter_size = 4;
    r->interpolation_type = 2;
    r->nums_hgrid_chroma = static_cast<int32_t>(grid.table.chroma_grid_width) - 1;
    r->nums_vgrid_chroma = static_cast<int32_t>(grid.table.chroma_grid_height) - 1;
    r->nums_hgrid_luma = 2 * r->nums_hgrid_chroma;
    r->nums_vgrid_luma = 2 * r->nums_vgrid_chroma;
    return table_opt(nullptr, input_width, input_height, &grid.table, true, false, r);
  };
  auto first = std::make_unique<Record>();
  auto kept = std::make_unique<Record>();
  auto other = std::make_unique<Record>();
  ASSERT_TRUE(build(first.get())) << name;
  ASSERT_TRUE(build(kept.get())) << name;
  ASSERT_TRUE(build(kept.get())) << name;
  bool other_result = false;
  std::thread([&] { other_result = build(other.get()); }).join();
  EXPECT_TRUE(other_result) << name;
  EXPECT_EQ(std::memcmp(first.get(), kept.get(), sizeof *first), 0) << name;
  EXPECT_EQ(std::memcmp(first.get(), other.get(), sizeof *first), 0) << name;
}

// A thread keeps each array of its tables as compactly as the values allow: one value (the
// origins of gdc5), 16-bit offsets (relative points; an odd number of them) or full values
// (absolute points across a 3000-pixel chroma plane, 768000 in Q8). Every form comes back exactly.
TEST(GdcTetragonTables, KeptTablesComeBackExactlyInEveryForm) {
  const Grid narrow(5, 5, 3, 3, {10, 30, 50, 10, 30, 50, 10, 30, 50}, {20, 20, 20, 36, 36, 36, 52, 52, 52});
  const Grid odd(7, 3, 4, 2, {10, 30, 50, 70, 10, 30, 50, 70}, {20, 20, 20, 20, 36, 36, 36, 36});
  const Grid wide(5, 5, 3, 3, {10, 1500, 2990, 10, 1500, 2990, 10, 1500, 2990},
                  {20, 20, 20, 900, 900, 900, 1800, 1800, 1800});
  expect_kept_tables_exact<jeb_rux_isp_gdc3_t>(narrow, 400, 300, "gdc3, narrow");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_t>(odd, 400, 300, "gdc3, odd counts");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_1_t>(wide, 6400, 4000, "gdc3_1, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc5_t>(narrow, 400, 300, "gdc5, narrow");
  expect_kept_tables_exact<jeb_rux_isp_gdc5_t>(wide, 6400, 4000, "gdc5, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc4_2_t>(wide, 6400, 4000, "gdc4_2, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_1_1_t>(odd, 400, 300, "gdc3_1_1, odd counts");
}

TEST(GdcTetragonTables, BypassTypeGetsNoOffsetAndLosesItsMarker) {
  const Grid grid = one_cell();
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 0x10000002);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get()));
  EXPECT_EQ(gdc3->interpolation_type, 2);
  // Luma p0 = (10 x 512, 20 x 512) without the 640.
  EXPECT_EQ(gdc3->luma_p0_x[0] + gdc3->luma_origin_x[0] * 256, 5120);
  EXPECT_EQ(gdc3->luma_p0_y[0] + gdc3->luma_origin_y[0] * 256, 10240);
}

TEST(GdcTetragonTables, ValidationFailures) {
  struct Case {
    const char* name;
    Grid grid;
    int32_t h, g, n, f;
    int width;
    std::vector<std::string> messages;
  };
  const char* kFallback = "JEBRUX: ERROR: Corner check failed -> fallback to default\n";
  std::vector<Case> cases;
  cases.push_back({"ratio 3", one_cell(), 3, 1, 1, 1, 200, {"JEBRUX: ERROR: Invalid dimensions 3 1\n", kFallback}});
  cases.push_back({"width not a multiple",
                   one_cell(),
                   3,
                   1,
                   2,
                   1,
                   200,
                   {"JEBRUX: ERROR: Invalid width scale factor 2 1 3\n", kFallback}});
  cases.push_back({"height not a multiple",
                   one_cell(),
                   1,
                   5,
                   1,
                   2,
                   200,
                   {"JEBRUX: ERROR: Invalid height scale factor 2 2 5\n", kFallback}});
  cases.push_back({"x going left in the first row",
                   Grid(2, 2, 2, 2, {10, 9.5f, 10, 42}, {20, 20, 36, 36}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: There was at least one flipped coordinate\n", kFallback}});
  cases.push_back({"second row above the first",
                   Grid(2, 2, 2, 2, {10, 42, 10, 42}, {20, 20, 36, 19.5f}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: At least one coordinate pair was flipped\n", kFallback}});
  for (Case& c : cases) {
    rux_test::LogCapture log;
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    gdc3->filter_size = 6;
    gdc3->interpolation_type = 2;
    gdc3->nums_hgrid_luma = c.h;
    gdc3->nums_vgrid_luma = c.g;
    gdc3->nums_hgrid_chroma = c.n;
    gdc3->nums_vgrid_chroma = c.f;
    EXPECT_FALSE(table_opt(nullptr, c.width, 100, &c.grid.table, true, false, gdc3.get())) << c.name;
    EXPECT_EQ(log.texts(), c.messages) << c.name;
  }
  // Equal x values in a row pass.
  const Grid equal(2, 2, 2, 2, {10, 10, 10, 10}, {20, 20, 36, 36});
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 2);
  EXPECT_TRUE(table_opt(nullptr, 200, 100, &equal.table, true, false, gdc3.get()));
}

// Inputs whose coordinate bounds do not hold in 32 bits (a side above 65536 pixels, or a filter
// wider than half the input) are built in 64 bits; the fields keep each value's low 32 bits.
// One cell of filter size 6 and type 2 (offset 640 where the layout takes it).
TEST(GdcTetragonTables, InputsBeyondTheNarrowBoundsAreBuiltIn64Bits) {
  // The one-cell grid on a 70000 x 100 input: the same tables as on 200 x 100.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 70000, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), kLumaRelative);
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), kChromaRelative);
  }
  // Chroma points (40000, 20), (40032, 20) over (40000, 36), (40032, 36) on a 100000 x 100 input
  // (bounds: luma x (100000 - 5) x 256 = 25598720, chroma x 12798720).
  // Luma: p0 (20480000 - 640 = 20479360, 9600), p1 (20495744, 9600), p2 (20479360, 17792), p3
  //   (20495744, 17792); origin 79997, 37 (whole pixel 20479232, 9472); width (16512 + 255) >> 8 =
  //   65, height 33.
  // Chroma: p0 (10239360, 4480), p1 (10247552, 4480), p2 (10239360, 8576), p3 (10247552, 8576);
  //   origin 39997, 17 (10239232, 4352); width (8320 + 255) >> 8 = 33, height 17.
  {
    const Grid far(2, 2, 2, 2, {40000, 40032, 40000, 40032}, {20, 20, 36, 36});
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    ASSERT_TRUE(table_opt(nullptr, 100000, 100, &far.table, true, false, gdc3.get()));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{79997, 37, 65, 33, 128, 128, 16512, 128, 128, 8320, 16512, 8320}));
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{39997, 17, 33, 17, 128, 128, 8320, 128, 128, 4224, 8320, 4224}));
  }
  // gdc4_2 (type 3, no offset) with chroma x 4500000 and 4500032 on a 10000000 x 100 input: luma
  // x 2304000000 and 2304016384 exceed 2^31 and keep their low 32 bits, -1990967296 and
  // -1990950912; chroma x 1152000000 and 1152008192.
  {
    const Grid far(2, 2, 2, 2, {4500000, 4500032, 4500000, 4500032}, {20, 20, 36, 36});
    auto gdc4_2 = zeroed<jeb_rux_isp_gdc4_2_t>();
    one_cell_counts(*gdc4_2, 6, 3);
    ASSERT_TRUE(table_opt(nullptr, 10000000, 100, &far.table, true, false, gdc4_2.get()));
    EXPECT_EQ(tetragon_of(gdc4_2->luma_tetragons, 0, 8),
              (Values{-1990967296, 10240, -1990950912, 10240, -1990967296, 18432, -1990950912, 18432}));
    EXPECT_EQ(tetragon_of(gdc4_2->chroma_tetragons, 0, 8),
              (Values{1152000000, 5120, 1152008192, 5120, 1152000000, 9216, 1152008192, 9216}));
  }
  // A 9 x 100 input: chroma x bound (4 - 5) x 256 = -256 takes every chroma x; luma x bound
  // (9 - 5) x 256 = 1024 takes every luma x (4480 and more less the offset).
  // Chroma: p0 (-256, 4480), p1 (-256, 4608), p2 (-256, 8576), p3 (-256, 8576); origin x -256 as
  //   an unsigned 64-bit number / 256 = 2^56 - 1, low 32 bits -1; whole pixel -256; width 0.
  // Luma: p0 (1024, 9600), p1 (1024, 9856), p2 (1024, 17792), p3 (1024, 17792): origin 4, 37.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 9, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{-1, 17, 0, 17, 0, 128, 0, 256, 0, 4224, 0, 4224}));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{4, 37, 0, 33, 0, 128, 0, 384, 0, 8320, 0, 8320}));
  }
}

// ---- The kernels ----

struct Frame {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(200, 100, 128, 64);
  jeb_isp_vmo_run_kernels entry;
  std::unique_ptr<ModeLut> lut = std::make_unique<ModeLut>();
  explicit Frame(jeb_rux_uuid uuid, int32_t enable = 1) : entry(rux_test::make_run_kernel(uuid, enable)) {
    entry.resolution_info = &resolution;
    init(lut.get());
  }
};

// The one-cell grid through gdc3 with the extra row: the luma grid gets 1 x 2 cells and the first
// row is mirrored above the table's first: y = max(0, 2 y0 - y1) = 4 and 5 (chroma). The filter
// defaults (size 6, type 2) give the offset 640. The corner check passes: luma measures dxv = 128
// >> 5 = 4, dxh = 16384 >> 6 = 256, dyv = 8192 >> 5 = 256, dyh = 256 >> 6 = 4, 260 <= 1024; span
// 64 pixels, window (7 + 64 + 63) / 64 = 2 -> 32 lines, and the rows differ by at most one line.
TEST(Gdc3Kernels, ExtraRowAboveTheGrid) {
  Frame frame(id::gdc3);
  frame.entry.metadata[1] = 1;
  const Grid grid = one_cell();
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{1, 2, 1, 2}));
  EXPECT_EQ((Values{record->luma_block_width_power, record->luma_block_height_power, record->chroma_block_width_power,
                    record->chroma_block_height_power}),
            (Values{6, 5, 6, 4}));
  // Chroma cell 0: p0 (1920, 4 x 256 - 640 = 384), p1 (10112, 640), p2 (1920, 4480), p3 (10112,
  // 4608); origin (1920, 384), whole-pixel (1792, 256): 7, 1; width 33, height (4608 - 256 + 255)
  // >> 8 = 17.
  EXPECT_EQ(chroma_origin_layout(*record, 0), (Values{7, 1, 33, 17, 128, 128, 8320, 384, 128, 4224, 8320, 4352}));
  EXPECT_EQ(chroma_origin_layout(*record, 1), kChromaRelative);
  EXPECT_EQ(luma_origin_layout(*record, 1), kLumaRelative);
  EXPECT_EQ(record->filter_size, 6);
  EXPECT_EQ(record->interpolation_type, 2);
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

// A disabled gdc3 whose morph table asks for the bypass: bypass filter, filter size and type 0
// (no offset, F = 0), identity grid of the 128 x 64 output on the 128 x 64 input. Luma blocks 64 x
// 32: 2 x 2 cells; chroma 64 x 16: bx = 64 / 64 = 1, by = 32 / 16 = 2. step_x = 128 / 2 = 64,
// step_y = 64 / 4 = 16, xmax = 64, ymax = 32, Q = 1: chroma x 0, 64; y 0, 16, 32.
TEST(Gdc3Kernels, DisabledWithBypassRequestTablesTheIdentityGrid) {
  struct Case {
    const char* name;
    uint32_t metadata0;
    int32_t result;
  };
  const Case cases[] = {{"plain", 0, 0}, {"caller asks for -2", 1, -2}};
  for (const Case& c : cases) {
    Frame frame(id::gdc3, 0);
    frame.resolution = rux_test::make_resolution(128, 64, 128, 64);
    frame.entry.metadata[0] = c.metadata0;
    frame.entry.metadata[1] = 1;  // the bypass request drops the extra row
    Grid grid = one_cell();
    grid.table.bypass = 1;
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), c.result)
        << c.name;
    EXPECT_EQ(record->filter_size, 0) << c.name;
    EXPECT_EQ(record->interpolation_type, 0) << c.name;
    EXPECT_EQ(record->nums_luts, 1) << c.name;
    EXPECT_EQ(tetragon_of(record->lut, 7, 6), (Values{0, 0, 0, 0, 0, 1024})) << c.name;
    EXPECT_EQ((Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma,
                      record->nums_vgrid_chroma}),
              (Values{2, 2, 1, 2}))
        << c.name;
    // Chroma cell 1: (0, 4096) (16384, 4096) (0, 8192) (16384, 8192): origin 0, 16, size 64 x 16.
    EXPECT_EQ(chroma_origin_layout(*record, 1), (Values{0, 16, 64, 16, 0, 0, 16384, 0, 0, 4096, 16384, 4096}))
        << c.name;
    // Luma: columns 0, 32768 and the midpoint 16384; rows 0, 8192, 16384. Cell 3 (row 1, column
    // 1): origin 64, 32, size 64 x 32.
    EXPECT_EQ(luma_origin_layout(*record, 3), (Values{64, 32, 64, 32, 0, 0, 16384, 0, 0, 8192, 16384, 8192})) << c.name;
  }
}

TEST(Gdc3Kernels, GridsOutsideTheLimitsAreNotTabled) {
  struct Case {
    const char* name;
    jeb_rux_uuid uuid;
    uint32_t luma_w, luma_h, chroma_w, chroma_h;
  };
  const Case cases[] = {
      {"gdc3 luma width 86", id::gdc3, 86, 2, 2, 2},
      {"gdc3 chroma wider than luma", id::gdc3, 2, 2, 3, 2},
      {"gdc3_1 chroma width 44", id::gdc3_1, 2, 2, 44, 2},
      {"gdc3_1_1 luma height 128", id::gdc3_1_1, 2, 128, 2, 2},
  };
  for (const Case& c : cases) {
    Frame frame(c.uuid);
    // Identity steps of 64 input pixels stay inside the gdc3_1_1 tetragon limits.
    frame.resolution = rux_test::make_resolution(128, 64, 128, 64);
    Grid grid = one_cell();
    grid.table.luma_grid_width = c.luma_w;
    grid.table.luma_grid_height = c.luma_h;
    grid.table.chroma_grid_width = c.chroma_w;
    grid.table.chroma_grid_height = c.chroma_h;
    rux_test::LogCapture log;
    int32_t result = -9;
    if (c.uuid == id::gdc3) {
      auto record = zeroed<jeb_rux_isp_gdc3_t>();
      result = jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    } else if (c.uuid == id::gdc3_1) {
      auto record = zeroed<jeb_rux_isp_gdc3_1_t>();
      result = jeb_rux_compute_gdc3_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    } else {
      auto record = zeroed<jeb_rux_isp_gdc3_1_1_t>();
      result = jeb_rux_compute_gdc3_1_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    }
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_TRUE(log.texts().empty()) << c.name;
  }
}

// gdc3_1 reads only the chroma grid's size: its luma grid is the chroma grid.
TEST(Gdc3Kernels, Gdc3_1TakesTheLumaGridFromTheChromaGrid) {
  Frame frame(id::gdc3_1);
  Grid grid = one_cell();
  grid.table.luma_grid_width = 999;
  grid.table.luma_grid_height = 0;
  auto record = zeroed<jeb_rux_isp_gdc3_1_t>();
  ASSERT_EQ(jeb_rux_compute_gdc3_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{1, 1, 1, 1}));
  EXPECT_EQ(record->luma_block_width_power, 7);
  EXPECT_EQ(luma_origin_layout(*record, 0), kLumaRelative);
}

// gdc3 driven under the gdc5 identifier admits 106 x 140 grids, but its record holds 10584
// tetragons: a 106 x 140 grid (105 x 139 = 14595 cells) is not tabled and the identity grid is.
// Its rows of 106 points fit the builder's stores.
TEST(Gdc3Kernels, AGridLargerThanTheRecordIsNotTabled) {
  Frame frame(id::gdc5);
  frame.resolution = rux_test::make_resolution(4096, 3072, 1920, 1080);
  std::vector<float> x, y;
  for (int j = 0; j < 140; ++j) {
    for (int i = 0; i < 106; ++i) {
      x.push_back(static_cast<float>(i * 19));
      y.push_back(static_cast<float>(j * 10));
    }
  }
  const Grid grid(106, 140, 106, 140, x, y);
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: Corner check failed -> fallback to default\n",
                                                   "JEBRUX: ERROR: Grid validation failed\n"}));
  EXPECT_EQ(record->nums_hgrid_luma, 30);  // the 1920-wide identity grid

  // Three rows of the same 106-point grid fit (105 x 2 cells): rows of 106 points are tabled in
  // full, in the gdc5 form (origins 0, points absolute) and without the offset (the identifier is
  // not gdc3's). The last luma cell (row 1, cell 104) has p0 at chroma (104 x 19, 10) = luma Q8
  // (1976 x 512, 10 x 512) = (1011712, 5120) and p3 at (1995 x 512, 20 x 512) = (1021440, 10240):
  // width (1021440 + 255) >> 8 = 3990, height (10240 + 255) >> 8 = 40. Its chroma p0 is (104 x 19
  // x 256, 10 x 256) = (505856, 2560).
  const Grid rows3(106, 3, 106, 3, std::vector<float>(x.begin(), x.begin() + 318),
                   std::vector<float>(y.begin(), y.begin() + 318));
  log.clear();
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &rows3.table, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(record->nums_hgrid_luma, 105);
  EXPECT_EQ((Values{record->luma_origin_x[209], record->luma_origin_y[209], record->luma_in_block_width[209],
                    record->luma_in_block_height[209], record->luma_p0_x[209], record->luma_p0_y[209]}),
            (Values{0, 0, 3990, 40, 1011712, 5120}));
  EXPECT_EQ((Values{record->chroma_origin_x[209], record->chroma_p0_x[209], record->chroma_p0_y[209]}),
            (Values{0, 505856, 2560}));
}

// The writers follow the identifier: gdc3 under the gdc5 identifier writes the one-cell grid with
// origins 0 and absolute points, and no offset (it is not gdc3's identifier). The filter defaults
// (size 6, type 2) pass the corner check as in ExtraRowAboveTheGrid.
// Luma: p0 (5120, 10240), p1 (21504, 10496), p2 (5248, 18432), p3 (21504, 18432): width (21504 +
//   255) >> 8 = 84, height (18432 + 255) >> 8 = 72.
// Chroma: p0 (2560, 5120), p1 (10752, 5248), p2 (2624, 9216), p3 (10752, 9216): 42 x 36.
TEST(Gdc3Kernels, UnderTheGdc5IdentifierOriginsAre0AndPointsAbsolute) {
  const Grid grid = one_cell();
  for (const bool direct : {true, false}) {
    Frame frame(id::gdc5);
    auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    if (direct) {
      ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
    } else {
      record->filter_size = 6;
      record->interpolation_type = 2;
      record->nums_hgrid_luma = record->nums_vgrid_luma = record->nums_hgrid_chroma = record->nums_vgrid_chroma = 1;
      ASSERT_TRUE(compute_gdc3_table_opt(nullptr, 200, 100, &grid.table, false, false, record.get(), id::gdc5));
    }
    EXPECT_TRUE(log.texts().empty()) << direct;
    EXPECT_EQ(luma_origin_layout(*record, 0),
              (Values{0, 0, 84, 72, 5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}))
        << direct;
    EXPECT_EQ(chroma_origin_layout(*record, 0),
              (Values{0, 0, 42, 36, 2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}))
        << direct;
  }
}

// An identity grid that fits its point arrays but not the record's tables (or not the builder's
// rows of 106 luma points) is not tabled: the kernel fails with the too-big message, and the grid
// counts and the tables keep what they held.
// - gdc3 under the gdc5 identifier (14700 points): a 6400 x 3520 output has 100 x 110 luma blocks
//   of 64 x 32 (101 x 111 = 11211 points, 50 x 110 chroma cells), 11000 tetragons > 10584.
// - gdc3: an 8192 x 1080 output has 128 x 34 luma blocks: 129 x 35 = 4515 points and 4352
//   tetragons fit, rows of 129 points do not.
// - gdc3 (10584 points): the 6400 x 3520 grid's 11211 points are already too many.
TEST(Gdc3Kernels, AnIdentityGridLargerThanTheRecordFails) {
  struct Case {
    const char* name;
    jeb_rux_uuid uuid;
    int32_t width, height;
  };
  const Case cases[] = {
      {"more tetragons than the record holds", id::gdc5, 6400, 3520},
      {"rows wider than the builder's", id::gdc3, 8192, 1080},
      {"more points than the arrays", id::gdc3, 6400, 3520},
  };
  for (const Case& c : cases) {
    Frame frame(c.uuid);
    frame.resolution = rux_test::make_resolution(c.width, c.height, c.width, c.height);
    auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), nullptr, record.get()), -1) << c.name;
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n"})
        << c.name;
    EXPECT_EQ(record->filter_size, 6) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->nums_hgrid_luma)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->nums_vgrid_chroma)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->luma_origin_x)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->chroma_p3_y)) << c.name;
  }
}

// The identity grid of a 128 x 64 output on a 100000 x 100 input (64-bit coordinates): 2 x 2 luma
// cells, 1 x 2 chroma cells; step_x = 100000 / 2 = 50000 is past xmax = 50000 - 6 = 49994, so
// chroma column 1 takes xmax; step_y = 25, ymax = 44: chroma rows 0, 25, 44. With the offset 640:
// Chroma cell 0: p0 (0, 0), p1 (49994 x 256 - 640 = 12797824, 0), p2 (0, 5760), p3 (12797824,
//   5760): width (12797824 + 255) >> 8 = 49992, height (5760 + 255) >> 8 = 23.
// Luma cell 1 (row 0, the right half): columns 12798464 and 25596928 less 640, rows 0 and 12800
//   - 640: p0 (12797824, 0), p1 (25596288, 0), p2 (12797824, 12160), p3 (25596288, 12160); origin
//   49991 (whole pixel 12797696), width (12798592 + 255) >> 8 = 49995, height 48.
TEST(Gdc3Kernels, TheIdentityGridOfAnInputWiderThan65536PixelsIsTabled) {
  Frame frame(id::gdc3);
  frame.resolution = rux_test::make_resolution(100000, 100, 128, 64);
  auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), nullptr, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{2, 2, 1, 2}));
  EXPECT_EQ(chroma_origin_layout(*record, 0), (Values{0, 0, 49992, 23, 0, 0, 12797824, 0, 0, 5760, 12797824, 5760}));
  EXPECT_EQ(luma_origin_layout(*record, 1),
            (Values{49991, 0, 49995, 48, 128, 0, 12798592, 0, 128, 12160, 12798592, 12160}));
}

TEST(Gdc3Kernels, MissingInputs) {
  Frame frame(id::gdc3);
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  const Grid grid = one_cell();
  EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, nullptr, &grid.table, record.get()), -1);
  EXPECT_EQ(record->luma_block_width_power, 0);  // nothing written
  EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, nullptr), -1);
  frame.entry.resolution_info = nullptr;
  EXPECT_EQ(jeb_rux_compute_gdc3_1_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_gdc3(nullptr, nullptr, frame.lut.get(), &grid.table, record.get()), -1);
  // A table without coordinate arrays falls back to the identity grid.
  Frame again(id::gdc3);
  Grid empty = one_cell();
  empty.table.x_coordinates = nullptr;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_gdc3(&again.entry, nullptr, again.lut.get(), &empty.table, record.get()), 0);
  EXPECT_EQ(record->nums_hgrid_luma, 2);
  // An output too large for the identity grid: 65536 x 1024 needs 1025 x 33 luma points.
  again.resolution = rux_test::make_resolution(65536, 1024, 65536, 1024);
  EXPECT_EQ(jeb_rux_compute_gdc3(&again.entry, nullptr, again.lut.get(), nullptr, record.get()), -1);
  EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n");
}

TEST(Gdc4_2Kernel, BitDepths) {
  struct Case {
    const char* name;
    bool with_bpp;
    rux::jeb_rux_algo_vmo_gdc4_2_bpp_t bpp;
    uint32_t entry_in, entry_out, metadata2;
    int32_t in, out;
  };
  const Case cases[] = {
      {"10 and 10 write out 0", true, {10, 10}, 0, 0, 0, 10, 0},
      {"10 and 12 stay", true, {10, 12}, 0, 0, 0, 10, 12},
      {"no record: 8 and 8 write out 0", false, {}, 0, 0, 0, 8, 0},
      {"metadata byte 12", true, {10, 10}, 0, 0, 12, 12, 10},
      {"metadata byte 13 keeps the record", true, {10, 10}, 0, 0, 13, 10, 0},
      {"metadata output byte 12", true, {10, 10}, 0, 0, 12u << 8, 10, 12},
      {"the entry's depths first", true, {10, 10}, 12, 8, 10, 12, 8},
  };
  for (const Case& c : cases) {
    Frame frame(id::gdc4_2);
    frame.entry.input_bpp = c.entry_in;
    frame.entry.output_bpp = c.entry_out;
    frame.entry.metadata[2] = c.metadata2;
    auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
    const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 0, 0, 1365, 1365};
    ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), nullptr, c.with_bpp ? &c.bpp : nullptr,
                                     record.get()),
              0)
        << c.name;
    EXPECT_EQ((Values{record->in_bpp, record->ch1_in_bpp, record->ch2_in_bpp}), Values(3, c.in)) << c.name;
    EXPECT_EQ((Values{record->out_bpp, record->ch1_out_bpp, record->ch2_out_bpp}), Values(3, c.out)) << c.name;
  }
}

TEST(Gdc4_2Kernel, MorphTableAndChannelFields) {
  Frame frame(id::gdc4_2);
  frame.entry.metadata[0] = 1;  // -2 only after the identity grid
  const Grid grid = one_cell();
  const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 1, 3, 1365, 7};
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), &grid.table, nullptr, record.get()), 0);
  // No offset in gdc4_2: luma x 512, chroma x 256, absolute.
  EXPECT_EQ(tetragon_of(record->luma_tetragons, 0, 8), (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(record->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->ch1_gro, record->ch1_perf_mode, record->ch2_gro,
                    record->ch2_perf_mode}),
            (Values{1, 3, 1, 3, 1, 3}));
  EXPECT_EQ((Values{record->filter_size, record->ch1_filter_size, record->ch2_filter_size}), (Values{6, 6, 6}));
  EXPECT_EQ((Values{record->interpolation_type, record->ch1_interpolation_type, record->ch2_interpolation_type}),
            (Values{2, 2, 2}));
  EXPECT_EQ((Values{record->lut_sel, record->ch1_lut_sel, record->ch2_lut_sel}), (Values{1, 1, 1}));
  EXPECT_EQ(record->luma_block_width_power, 7);

  // Without a hardware record every filter value is 0; the identity grid is tabled and -2 returned.
  auto plain = zeroed<jeb_rux_isp_gdc4_2_t>();
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, plain.get()), -2);
  EXPECT_EQ((Values{plain->filter_size, plain->nums_luts, plain->lut_sel, plain->interpolation_type}),
            (Values{0, 0, 0, 0}));
}

TEST(Gdc4_2Kernel, MissingEntryAfterTheFixedFields) {
  Frame frame(id::gdc4_2);
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  EXPECT_EQ(jeb_rux_compute_gdc4_2(nullptr, nullptr, frame.lut.get(), nullptr, nullptr, record.get()), -1);
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->in_bpp, record->out_bpp, record->luma_block_width_power}),
            (Values{1, 3, 8, 0, 7}));
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, nullptr, nullptr, nullptr, record.get()), -1);
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, nullptr), -1);
}

}  // namespace
