// Depth register sets sdp_scp and x2i_md_1_0. Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include "kernels/raw/rgb_ir_depth_fixture.h"

namespace rgb_ir_depth_test {
namespace {

// ---------------------------------------------------------------------------------------------
// sdp_scp

TEST(SdpScp, FixedSetDisabledAndMissing) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::sdp_scp);
  jeb_rux_isp_sdp_scp_t record;
  rux_test::poison(record);
  ASSERT_EQ(jeb_rux_compute_sdp_scp(&entry, &record), 0);
  EXPECT_EQ(record.width, 1280u);
  EXPECT_EQ(record.height, 720u);
  EXPECT_EQ(record.woi_width, 1280u);
  EXPECT_EQ(record.woi_height, 1024u);
  EXPECT_EQ(record.en, 0xFFFFFFFFu);
  EXPECT_EQ(record.rsm_bypass, 1u);
  EXPECT_EQ(record.raudiffthresholdred, 255u);
  EXPECT_EQ(record.raudiffthresholdblue, 1020u);
  EXPECT_EQ(record.diffthresholdblue, 1020u);
  EXPECT_EQ(record.and_mask_bits_zencoder1, 65535u);
  EXPECT_EQ(record.minwesum, 3u);
  EXPECT_EQ(record.ushrink, 2u);
  EXPECT_EQ(record.hamming_dist_lut[31], 0u);
  EXPECT_EQ(record.sub_pixel_lut[4095], 0u);
  EXPECT_EQ(record.data_range_lookup[0], 0u);
  EXPECT_EQ(record.data_range_lookup[16383], 0u);

  // Disabled: success and the record untouched.
  entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_sdp_scp(&entry, &record), 0);
  EXPECT_EQ(record.width, static_cast<uint32_t>(kUntouched));
  EXPECT_EQ(record.sad_lut[7], static_cast<uint32_t>(kUntouched));

  // No entry: the fixed set.
  EXPECT_EQ(jeb_rux_compute_sdp_scp(nullptr, &record), 0);
  EXPECT_EQ(record.height, 720u);
  EXPECT_EQ(record.sad_lut[7], 0u);

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_sdp_scp(&entry, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: sdp_scp: no valid output pointer."}));
}

// ---------------------------------------------------------------------------------------------
// x2i_md_1_0

// A 2 x 2 calibration grid {10, 20 / 30, 40} of 64 x 64 cells from (0, 0); a 4 mm lens with
// displacement 0 um at VCM 100 and 100 um at VCM 500, calibrated at orientation 0 with gravity
// offsets g1 = 3, g2 = 5; the camera at orientation 2 (offset 8); depth up to 2000 mm, shift 5.
struct X2iInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::x2i_md_1_0);
  rux::jeb_rux_algo_x2imd1_t tuning{};
  int32_t grid[4] = {10, 20, 30, 40};
  vuq_phase_difference_t phase{};
  vuq_optomechanics_t optics{};
  jeb_rux_isp_x2i_md_1_0_t record{};

  X2iInputs() {
    rux::init(&tuning);
    tuning.current_camera_orientation = 2;
    phase.period_x = phase.period_y = 64;
    phase.grid_columns = phase.grid_rows = 2;
    phase.grid = grid;
    optics.calibration_orientation = 0;
    optics.focal_length = 400;
    optics.gravity_offset_1 = 3;
    optics.gravity_offset_2 = 5;
    optics.displacement_1 = 0;
    optics.displacement_2 = 100;
    optics.vcm_1 = 100;
    optics.vcm_2 = 500;
    rux_test::poison(record);
  }
  int32_t run() { return jeb_rux_compute_x2i_md_1_0(&entry, &tuning, &phase, &optics, &record); }
};

TEST(X2iMd, DirectGridAndDepthTable) {
  X2iInputs in;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_x2i_md_1_0_t& r = in.record;
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.ver_bin_bypass, 1);
  EXPECT_EQ(r.win_width, 61);
  EXPECT_EQ(r.shift_steps, 2);
  EXPECT_EQ(r.min_shift, -16);
  EXPECT_EQ(r.depth_lut_size, 187);
  EXPECT_EQ(values(r.depth_lut_start_bins), (V{0, 70}));
  EXPECT_EQ(values(r.depth_lut_steps), (V{6, 7}));
  // The default weights made symmetric.
  EXPECT_EQ(values(r.y_compute_weights), (V{4, 2, 4, 2, 2, 1, 2, 1, 4, 2, 4, 2, 2, 1, 2, 1}));
  // Cells of exactly 2^6: copied column by column.
  EXPECT_EQ(r.phase_vcm_mapping_grid_width, 6);
  EXPECT_EQ(r.phase_vcm_mapping_grid_height, 6);
  EXPECT_EQ(r.phase_vcm_mapping_grid_block_num_hor, 2);
  EXPECT_EQ(r.phase_vcm_mapping_grid_block_num_ver, 2);
  EXPECT_EQ(std::vector<int32_t>(r.phase_vcm_mapping_slope, r.phase_vcm_mapping_slope + 5), (V{10, 30, 20, 40, 0}));
  EXPECT_EQ(r.phase_vcm_mapping_slope[255], 0);
  EXPECT_EQ(r.current_vcm, 620);
  // E = ((1 / (1/4 - 1/2000) - 4) * 1000 * 400 + 100 * 100) / 100 = 132.06 -> 132;
  // F = (132 + 8) << 5 = 4480; second level 4480 + 4480.
  EXPECT_EQ(values(r.depth_lutbase_levels), (V{4480, 8960}));
  // h = 0.1 / 400 mm per code, j = 4 - 100 h = 3.975. I = 132: d = 4.008, 4 d / (d - 4) = 2004
  // held to 2000; I = 134: 1886.4; I = 136: 1781.8; entry 70 (I = 272): 376.1; entry 71 (I = 276,
  // steps of 4 from here): 367.6; entry 186 (I = 736): 104.6.
  EXPECT_EQ(r.depth_lut_values[0], 2000);
  EXPECT_EQ(r.depth_lut_values[1], 1886);
  EXPECT_EQ(r.depth_lut_values[2], 1782);
  EXPECT_EQ(r.depth_lut_values[70], 376);
  EXPECT_EQ(r.depth_lut_values[71], 368);
  EXPECT_EQ(r.depth_lut_values[186], 105);
}

TEST(X2iMd, ResampledGridAndOrientations) {
  // Cells of 60: L = M = 6; target centres 32 and 96 fall 2 and 6 pixels into source cells 0 and 1
  // (fractions 1/30 and 1/10). i = 0: 10 + 10/30 + 20/30 = 11; i = 1 (row 1): 30 + 10/30 -> 30;
  // i = 2 (column 1): 20 + 20/30 -> 21; i = 3: 40.
  X2iInputs in;
  in.phase.period_x = in.phase.period_y = 60;
  ASSERT_EQ(in.run(), 0);
  EXPECT_EQ(std::vector<int32_t>(in.record.phase_vcm_mapping_slope, in.record.phase_vcm_mapping_slope + 5),
            (V{11, 30, 21, 40, 0}));

  struct Case {
    uint8_t calibration;
    int32_t current, offset;
  };
  // Offsets g2 = 5, g1 = 3: (140 - 8 + offset) << 5 for the first base level.
  const Case cases[] = {{0, 1, 5}, {0, 2, 8}, {1, 0, -5}, {1, 2, 3}, {2, 0, -8}, {2, 1, -3}, {1, 1, 0}, {3, 0, 0}};
  for (const Case& c : cases) {
    X2iInputs o;
    o.optics.calibration_orientation = c.calibration;
    o.tuning.current_camera_orientation = c.current;
    ASSERT_EQ(o.run(), 0);
    EXPECT_EQ(o.record.depth_lutbase_levels[0], (132 + c.offset) * 32) << int(c.calibration) << c.current;
  }
}

TEST(X2iMd, LargeShiftAndGridsThatDoNotFit) {
  // Shift 8: F = 140 << 8 = 35840, held to 32767, and the second level 32767.
  X2iInputs big;
  big.tuning.vcm_value_shift = 8;
  ASSERT_EQ(big.run(), 0);
  EXPECT_EQ(values(big.record.depth_lutbase_levels), (V{32767, 32767}));
  // 17 x 16 = 272 cells exceed the 256 registers; a grid without cells or of cell width 0 does
  // not fit either, nor one of 65535 x 65535 cells (a count past the int range): the default grid
  // (8 x 6 blocks of 2^8, first slope 273).
  const std::vector<std::vector<uint16_t>> grids = {{17, 16, 64}, {0, 2, 64}, {2, 2, 0}, {65535, 65535, 64}};
  for (const auto& g : grids) {
    X2iInputs in;
    in.phase.grid_columns = g[0];
    in.phase.grid_rows = g[1];
    in.phase.period_x = g[2];
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(in.record.phase_vcm_mapping_slope[0], 273) << g[0];
    EXPECT_EQ(in.record.phase_vcm_mapping_slope[48], 0);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_block_num_hor, 8);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_block_num_ver, 6);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_width, 8);
    EXPECT_EQ(in.record.depth_lutbase_levels[0], 4480);
  }
}

// Cell sizes give L = ceil(log2(width)), M = ceil(log2(height)) unheld, and a grid of up to 256
// cells keeps its columns and rows whatever their count.
TEST(X2iMd, CellSizesAndGridShapes) {
  struct Case {
    const char* name;
    uint16_t columns, rows, period_x, period_y, start_x;
    std::vector<int32_t> grid;
    int32_t L, M;
    std::vector<std::pair<int, int32_t>> slopes;  // (index, value)
  };
  std::vector<int32_t> ramp(256);
  for (int i = 0; i < 256; ++i) ramp[static_cast<std::size_t>(i)] = 3 * i + 1;
  const std::vector<int32_t> square = {10, 20, 30, 40};
  const Case cases[] = {
      // Cells of exactly 2^0: copied column by column.
      {"cells of 1 x 1", 2, 2, 1, 1, 0, square, 0, 0, {{0, 10}, {1, 30}, {2, 20}, {3, 40}, {4, 0}}},
      {"cells of 1 x 64", 2, 2, 1, 64, 0, square, 0, 6, {{0, 10}, {1, 30}, {2, 20}, {3, 40}, {4, 0}}},
      // Start x 1: resampled. x = k - 1 (a one-pixel target cell and a one-pixel source cell both
      // have their centre at their position): columns 0 and 0, fraction 0; y = 64 r: rows r.
      // i = 0: 10; i = 1 (row 1): 30; i = 2 (column k = 1 reads column 0): 10; i = 3: 30.
      {"cells of 1 from x = 1", 2, 2, 1, 64, 1, square, 0, 6, {{0, 10}, {1, 30}, {2, 10}, {3, 30}, {4, 0}}},
      // Cells of 40000: L = 16. x = 65536 k + 32768 - 20000: k = 0 at 12768 in column 0 (fraction
      // 0.3192), k = 1 at 78304 in the last column. i = 0: 10 + 10 x 0.3192 = 13.19 -> 13; i = 1
      // (last row): 30 + 10 x 0.3192 = 33.19 -> 33; i = 2: 20; i = 3: 40.
      {"cells of 40000", 2, 2, 40000, 64, 0, square, 16, 6, {{0, 13}, {1, 33}, {2, 20}, {3, 40}, {4, 0}}},
      // One row of 33 columns and one column of 40 rows: copied, index r + c k, so in grid order.
      {"33 columns", 33, 1, 64, 64, 0, ramp, 6, 6, {{0, 1}, {1, 4}, {32, 97}, {33, 0}}},
      {"40 rows", 1, 40, 64, 64, 0, ramp, 6, 6, {{0, 1}, {39, 118}, {40, 0}}},
      {"256 columns", 256, 1, 32, 16, 0, ramp, 5, 4, {{0, 1}, {255, 766}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    X2iInputs in;
    in.phase.grid_columns = c.columns;
    in.phase.grid_rows = c.rows;
    in.phase.period_x = c.period_x;
    in.phase.period_y = c.period_y;
    in.phase.start_x = c.start_x;
    in.phase.grid = c.grid.data();
    ASSERT_EQ(in.run(), 0);
    const jeb_rux_isp_x2i_md_1_0_t& r = in.record;
    EXPECT_EQ((V{r.phase_vcm_mapping_grid_width, r.phase_vcm_mapping_grid_height}), (V{c.L, c.M}));
    EXPECT_EQ((V{r.phase_vcm_mapping_grid_block_num_hor, r.phase_vcm_mapping_grid_block_num_ver}),
              (V{c.columns, c.rows}));
    for (const auto& [index, value] : c.slopes) EXPECT_EQ(r.phase_vcm_mapping_slope[index], value) << index;
  }
}

TEST(X2iMd, DegenerateLensKeepsTheDefaultTable) {
  struct Case {
    uint16_t p2;
    int16_t vcm2;
    uint16_t focal;
    int32_t max_depth;
  };
  // Equal displacements, equal VCM codes, a depth at the focal length (2 mm), no depth, no lens.
  const Case cases[] = {
      {0, 500, 400, 2000}, {100, 100, 400, 2000}, {100, 500, 200, 2}, {100, 500, 400, 0}, {100, 500, 0, 2000}};
  for (const Case& c : cases) {
    X2iInputs in;
    in.optics.displacement_2 = c.p2;
    in.optics.vcm_2 = c.vcm2;
    in.optics.focal_length = c.focal;
    in.tuning.max_depth = c.max_depth;
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(values(in.record.depth_lutbase_levels), (V{13408, 17888}));
    EXPECT_EQ(in.record.depth_lut_values[0], 3303);
    EXPECT_EQ(in.record.depth_lut_values[186], 96);
  }
}

TEST(X2iMd, BypassDisabledMissingAndSve) {
  X2iInputs bypassed;
  bypassed.tuning.bypass = 1;
  ASSERT_EQ(bypassed.run(), 0);
  EXPECT_EQ(bypassed.record.bypass, 1);
  EXPECT_EQ(bypassed.record.phase_vcm_mapping_slope[0], 273);
  EXPECT_EQ(bypassed.record.depth_lutbase_levels[0], 13408);
  EXPECT_EQ(bypassed.record.y_compute_weights[0], 0);

  X2iInputs off;
  off.entry.enable = 0;
  ASSERT_EQ(off.run(), 0);
  EXPECT_EQ(off.record.bypass, 1);
  EXPECT_EQ(off.record.depth_lut_values[1], 2872);

  X2iInputs missing;
  EXPECT_EQ(jeb_rux_compute_x2i_md_1_0(&missing.entry, &missing.tuning, &missing.phase, nullptr, &missing.record), 0);
  EXPECT_EQ(missing.record.phase_vcm_mapping_grid_block_num_ver, 6);

  X2iInputs sve;
  sve.tuning.is_sve = 1;
  ASSERT_EQ(sve.run(), 0);
  EXPECT_EQ(values(sve.record.y_compute_weights), (V{0, 0, 0, 0, 0, 1, 2, 1, 0, 2, 4, 2, 0, 1, 2, 1}));

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_x2i_md_1_0(&sve.entry, &sve.tuning, &sve.phase, &sve.optics, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: x2i_md_1_0: no valid output pointer."}));
}

}  // namespace
}  // namespace rgb_ir_depth_test
