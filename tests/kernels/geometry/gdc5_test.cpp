// gdc5 kernel: path choice, register fills, homographies, block powers, the bit-depth scaled mask
// and the legacy mode bookkeeping. Expected registers are worked out by hand in the comments.
#include "kernels/geometry/gdc5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::kUntouched;

const std::string kBlockMessage =
    "JEBRUX: ERROR: GDC5 RUX: Chroma / luma block size configuration is illegal, using defaults.";

struct Gdc5Fixture {
  std::unique_ptr<jeb_rux_isp_gdc5_t> out = std::make_unique<jeb_rux_isp_gdc5_t>();
  jeb_isp_vmo_resolution_info info{1920, 1080, {0, 0, 0, 0}, 1920, 1080, {0, 8, 0, 0}};
  jeb_isp_vmo_run_kernels entry{};
  rux::jeb_rux_algo_vmo_gdc_mode_lut_t mode_lut{};
  rux::jeb_rux_algo_gdc5_cfg_t cfg{6, 5, 6, 4, 2, -1, -1};
  Gdc5Fixture() {
    rux_test::poison(*out);
    entry.kernel_uuid = rux::kernel_id::gdc5;
    entry.enable = 1;
    entry.resolution_info = &info;
  }
  int32_t run(const rux::jeb_rux_algo_gdc5_cfg_t* c, const jeb_view_t* view = nullptr,
              const jeb_dvs_image_transformation* transformation = nullptr,
              const vuq_parsed_geometric_distortion2_t* distortion = nullptr,
              const jeb_isp_vmo_run_kernels* e = nullptr) {
    return jeb_rux_compute_gdc5(e != nullptr ? e : &entry, nullptr, nullptr, c, &mode_lut, nullptr, nullptr, distortion,
                                transformation, view, nullptr, nullptr, out.get());
  }
};

// Neutral geometry of the static path. The zero view parameters pass through the mask fill: {0,
// 0, 0, 0}. Output crop top 8: crop_bottom 1080 - 8, crop_right 1920; the homography moves every
// matrix down by 8 rows: luma_2 {0, 8 * 65536, 65536}.
void expect_neutral_static(const jeb_rux_isp_gdc5_t& r) {
  EXPECT_EQ(r.gdc_operating_mode, 2);
  EXPECT_EQ(r.projectionsf_1[0], 1048576);
  EXPECT_EQ(r.projectionsf_1[1], 1048576);
  EXPECT_EQ(r.projectionsf_2[0], 256);
  EXPECT_EQ(r.projection_type, 0);
  EXPECT_EQ(r.projections_inv_f_pi, 8388608);
  const int identity[9] = {1048576, 0, 0, 0, 1048576, 0, 0, 0, 1048576};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r.rotationmatrix[i], identity[i]);
  const int flip[4] = {32768, 0, 0, -32768};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.postaffine_matrix_scale[i], flip[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.preaffine_matrix_scale[i], flip[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.invalid_coord_mask[i], 0);
  EXPECT_EQ(r.crop_top, 0);
  EXPECT_EQ(r.crop_bottom, 1072);
  EXPECT_EQ(r.crop_right, 1920);
  EXPECT_EQ(r.MSB_alignment_en, 1);
  EXPECT_EQ(r.homography_matrices_count, 1);
  for (int m = 0; m < 16; ++m) {
    EXPECT_EQ(r.homography_transformation_luma_2[3 * m], 0);
    EXPECT_EQ(r.homography_transformation_luma_2[3 * m + 1], 524288);
    EXPECT_EQ(r.homography_transformation_luma_2[3 * m + 2], 65536);
    EXPECT_EQ(r.homography_transformation_luma_0[4 * m], 1048576);
  }
  // Without a lens record the lens step writes its defaults.
  EXPECT_EQ(r.ldc_r_lut[0], 65536);
  EXPECT_EQ(r.ldc_max_distance_from_center, 16777216);
}

TEST(Gdc5, StaticPathFromTheConfigurationOrAViewWithoutLimits) {
  {
    Gdc5Fixture f;
    EXPECT_EQ(f.run(&f.cfg), 0);
    expect_neutral_static(*f.out);
    EXPECT_EQ(f.out->gdc_modep, 0);
    // The filter table came from the gdc5 generator: Lanczos, 6 taps, one partition.
    EXPECT_EQ(f.out->filter_size, 6);
    EXPECT_EQ(f.out->interpolation_type, 2);
  }
  {
    Gdc5Fixture f;
    jeb_view_t view{};
    view.view_set = 1;
    f.cfg.gdc_operating_mode = 0;  // the active view decides
    f.cfg.gdc_modep = 2;
    EXPECT_EQ(f.run(&f.cfg, &view), 0);
    expect_neutral_static(*f.out);
    EXPECT_EQ(f.out->gdc_modep, 2);  // the configuration's value
  }
}

// One homography H = [[2, 0, 0], [0, 1, 0], [0, 0, 1]] starting at row 100, with the crop's top -8:
// P = H T with T = [[1, 0, 0], [0, 1, 8], [0, 0, 1]]: luma_0 {2 * 2^20, 0, 0, 2^20}, luma_1 {0, 0},
// luma_2 {0, 8 * 2^16, 2^16}. With a transformation gdc_modep is 3.
TEST(Gdc5, HomographiesOfTheTransformationRecord) {
  auto t = std::make_unique<jeb_dvs_image_transformation>();
  std::memset(t.get(), 0, sizeof(jeb_dvs_image_transformation));
  for (auto& m : t->matrices) {
    const float h[9] = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(m.matrix, h, sizeof(h));
    m.start_offset = 100;
  }
  const struct {
    int32_t num_matrices;
    int count;
  } cases[] = {{1, 1}, {0, 1}, {20, 16}, {-3, 1}};
  for (const auto& c : cases) {
    Gdc5Fixture f;
    t->num_matrices = c.num_matrices;
    EXPECT_EQ(f.run(&f.cfg, nullptr, t.get()), 0);
    EXPECT_EQ(f.out->homography_matrices_count, c.count);
    EXPECT_EQ(f.out->gdc_modep, 3);
    for (int m = 0; m < 16; ++m) {
      const bool written = m < c.count;
      EXPECT_EQ(f.out->homography_transformation_luma_0[4 * m], written ? 2097152 : kUntouched) << m;
      EXPECT_EQ(f.out->homography_transformation_luma_0[4 * m + 3], written ? 1048576 : kUntouched);
      EXPECT_EQ(f.out->homography_transformation_luma_1[2 * m], written ? 0 : kUntouched);
      EXPECT_EQ(f.out->homography_transformation_luma_2[3 * m + 1], written ? 524288 : kUntouched);
      EXPECT_EQ(f.out->homography_transformation_luma_2[3 * m + 2], written ? 65536 : kUntouched);
      EXPECT_EQ(f.out->homography_matrices_offset[m], written ? 100 : kUntouched);
    }
  }
}

TEST(Gdc5, BlockPowersFromTheEntryWordOrTheConfiguration) {
  const struct {
    uint32_t word;  // bytes: chroma height, chroma width, luma height, luma width
    bool with_cfg;
    int ch, cw, lh, lw;
    bool message;
  } cases[] = {
      {0, true, 4, 6, 5, 6, false},             // the configuration
      {0x07050705u, true, 5, 7, 5, 7, false},   // the word wins over the configuration
      {0x06050406u, true, 4, 6, 5, 6, true},    // chroma height 6 rejected: defaults
      {0x07050705u, false, 5, 7, 5, 7, false},  // the word alone
      {0, false, 4, 6, 5, 6, true},             // no source at all
  };
  for (const auto& c : cases) {
    Gdc5Fixture f;
    f.entry.metadata[3] = c.word;
    rux_test::LogCapture log;
    int ch = 0, cw = 0, lh = 0, lw = 0;
    fill_gdc_block_params(&f.entry, c.with_cfg ? &f.cfg : nullptr, ch, cw, lh, lw);
    EXPECT_EQ(ch, c.ch);
    EXPECT_EQ(cw, c.cw);
    EXPECT_EQ(lh, c.lh);
    EXPECT_EQ(lw, c.lw);
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{kBlockMessage} : std::vector<std::string>{};
    EXPECT_EQ(log.texts(), expected);
  }
}

// min(2^bpp - 1, max(mask << (bpp - 8), 0)); a depth whose shift leaves 0 .. 23 writes nothing.
TEST(Gdc5, InvalidCoordinateMaskScaledToTheOutputDepth) {
  const int mask[4] = {0, 128, 300, -5};
  const struct {
    int bpp;
    int expected[4];
  } cases[] = {
      {8, {0, 128, 255, 0}},
      {12, {0, 2048, 4095, 0}},
      {31, {0, 128 << 23, 2147483647, 0}},  // 300 * 2^23 is above 2^31 - 1
      {7, {kUntouched, kUntouched, kUntouched, kUntouched}},
      {32, {kUntouched, kUntouched, kUntouched, kUntouched}},
      {-100, {kUntouched, kUntouched, kUntouched, kUntouched}},
  };
  for (const auto& c : cases) {
    int out[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    fill_invalid_coordinate_mask(mask, out, c.bpp);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.expected[i]) << c.bpp << " " << i;
  }
}

// Type 4 is programmed as 1; 1.5 in Q20 = 1572864, -20 beyond the limit -> -16777215; 2 in Q8 =
// 512, 1e9 -> 4194303; 0.25 * 2^31 = 536870912; 1 and above -> 2^31 - 1; 0 or below -> 0.
TEST(Gdc5, ProjectionRegisters) {
  jeb_view_projection_t p{};
  p.type = 4;
  p.scale_factor_1[0] = 1.5;
  p.scale_factor_1[1] = -20.0;
  p.scale_factor_2[0] = 2.0;
  p.scale_factor_2[1] = 1e9;
  const struct {
    double inverse_focal;
    int expected;
  } cases[] = {{0.25, 536870912}, {1.0, 2147483647}, {-1.0, 0}, {0.0, 0}};
  for (const auto& c : cases) {
    p.inverse_focal = c.inverse_focal;
    int sf1[2], sf2[2], type = 0, inv = 0;
    fill_projection(&p, sf1, sf2, type, inv);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(sf1[0], 1572864);
    EXPECT_EQ(sf1[1], -16777215);
    EXPECT_EQ(sf2[0], 512);
    EXPECT_EQ(sf2[1], 4194303);
    EXPECT_EQ(inv, c.expected);
  }
}

// Rotation in Q20 limited to 2097151: 0.5 -> 524288, -0.25 -> -262144, 3 -> 2097151.
TEST(Gdc5, RotationAndAffineRegisters) {
  const float m[3][3] = {{0.5f, -0.25f, 3.0f}, {0, 1, 0}, {0, 0, -3.0f}};
  int rot[9];
  fill_rotation(true, m, rot);
  EXPECT_EQ(rot[0], 524288);
  EXPECT_EQ(rot[1], -262144);
  EXPECT_EQ(rot[2], 2097151);
  EXPECT_EQ(rot[8], -2097151);
  // Affine: Q15 limited to 524287 (0.5 -> 16384, 100 -> 524287); translation Q8 (1.5 -> 384,
  // -2.5 -> -640 away from zero... -2.5 * 256 = -640 exactly).
  const float a[2][2] = {{0.5f, 100.0f}, {-1.0f, 0.0f}};
  const double t[2] = {1.5, -2.5};
  int scale[4], translation[2];
  fill_postaffine(true, a, t, scale, translation);
  EXPECT_EQ(scale[0], 16384);
  EXPECT_EQ(scale[1], 524287);
  EXPECT_EQ(scale[2], -32768);
  EXPECT_EQ(translation[0], 384);
  EXPECT_EQ(translation[1], -640);
}

// Legacy path (no view, no configuration): gdc_mode counts the lens step (+1, and the homography
// then +8) and a homography (+2; here the crop top 8 makes one). No lens record: the lens step
// writes its defaults and counts nothing.
TEST(Gdc5, LegacyModeBookkeeping) {
  vuq_ldc_lut_t radial{};
  vuq_parsed_geometric_distortion2_t distortion{};
  distortion.gdc_mode = 1;
  distortion.ldc_lut = &radial;
  const struct {
    int crop_top;
    bool lens;
    int gdc_mode;
  } cases[] = {{0, false, 0}, {0, true, 1}, {8, false, 2}, {8, true, 9}};
  for (const auto& c : cases) {
    Gdc5Fixture f;
    f.info.output_crop.top = c.crop_top;
    rux_test::LogCapture log;
    EXPECT_EQ(f.run(nullptr, nullptr, nullptr, c.lens ? &distortion : nullptr), 0);
    EXPECT_EQ(f.out->gdc_mode, c.gdc_mode);
    EXPECT_EQ(f.out->gdc_operating_mode, 0);
    EXPECT_EQ(f.out->gdc_modep, 0);
    // Identity grid of 1920 x 1080 in 64 x 32 blocks: 30 x 34 luma cells (1080 / 32 = 33.75 -> 34).
    EXPECT_EQ(f.out->nums_hgrid_luma, 30);
    EXPECT_EQ(f.out->nums_vgrid_luma, 34);
    // Without a configuration the block powers come from nowhere: the message and the defaults.
    EXPECT_EQ(f.out->luma_block_width_power, 6);
  }
}

// The legacy path writes the identity grid's 30 x 34 = 1020 luma tetragons into a record that
// held other values: the tables are whole from 0 past the last written tetragon (blocks 1020 ..
// 10583 of all 24 arrays), while the last written luma block holds a real block height (not the
// earlier content).
TEST(Gdc5, LegacyTablesZeroPastTheWrittenTetragons) {
  Gdc5Fixture f;
  rux_test::LogCapture log;
  ASSERT_EQ(f.run(nullptr), 0);
  ASSERT_EQ(f.out->nums_hgrid_luma * f.out->nums_vgrid_luma, 1020);
  EXPECT_NE(f.out->luma_in_block_height[1019], kUntouched);
  EXPECT_GT(f.out->luma_in_block_height[1019], 0);
  const int32_t* arrays = f.out->luma_origin_x;
  int nonzero = 0;
  for (int a = 0; a < 24; ++a) {
    for (int b = 1020; b < 10584; ++b) nonzero += arrays[a * 10584 + b] != 0 ? 1 : 0;
  }
  EXPECT_EQ(nonzero, 0);
}

// A 6400 x 3520 output's identity grid (blocks 64 x 32: 101 x 111 = 11211 luma points within the
// 14700 the legacy path takes) has 100 x 110 = 11000 luma tetragons, more than the record's 10584:
// it is not tabled, the kernel fails with the too-big message, and the tables are 0 throughout.
TEST(Gdc5, LegacyIdentityGridLargerThanTheRecordFails) {
  Gdc5Fixture f;
  f.info = jeb_isp_vmo_resolution_info{6400, 3520, {0, 0, 0, 0}, 6400, 3520, {0, 0, 0, 0}};
  f.cfg = {6, 5, 6, 4, 0, -1, -1};
  rux_test::LogCapture log;
  EXPECT_EQ(f.run(&f.cfg), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n"});
  const int32_t* arrays = f.out->luma_origin_x;
  int nonzero = 0;
  for (int a = 0; a < 24; ++a) {
    for (int b = 0; b < 10584; ++b) nonzero += arrays[a * 10584 + b] != 0 ? 1 : 0;
  }
  EXPECT_EQ(nonzero, 0);
}

// The configuration's mode values override the legacy bookkeeping unless they are -1.
TEST(Gdc5, LegacyConfigurationOverrides) {
  Gdc5Fixture f;
  f.cfg = {6, 5, 6, 4, 1, 5, 3};
  EXPECT_EQ(f.run(&f.cfg), 0);
  EXPECT_EQ(f.out->gdc_mode, 5);
  EXPECT_EQ(f.out->gdc_modep, 3);
  EXPECT_EQ(f.out->gdc_operating_mode, 1);
  Gdc5Fixture g;
  g.cfg = {6, 5, 6, 4, 0, -1, -1};
  EXPECT_EQ(g.run(&g.cfg), 0);
  EXPECT_EQ(g.out->gdc_mode, 2);  // the crop's homography
  EXPECT_EQ(g.out->gdc_operating_mode, 0);
}

TEST(Gdc5, TetragonPathFailures) {
  Gdc5Fixture f;
  rux_test::LogCapture log;
  rux::jeb_rux_algo_gdc5_cfg_t bad{6, 5, 6, 6, 0, -1, -1};
  EXPECT_EQ(compute_gdc5_tetragons(&f.entry, nullptr, &f.mode_lut, nullptr, &bad, nullptr, f.out.get()), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: Chroma / luma block size configuration is illegal"});
  EXPECT_EQ(compute_gdc5_tetragons(nullptr, nullptr, &f.mode_lut, nullptr, nullptr, nullptr, f.out.get()), -1);
  EXPECT_EQ(compute_gdc5_tetragons(&f.entry, nullptr, nullptr, nullptr, &f.cfg, nullptr, f.out.get()), -1);
  EXPECT_EQ(compute_gdc5_tetragons(&f.entry, nullptr, &f.mode_lut, nullptr, &f.cfg, nullptr, nullptr), -1);
  // Bit depths: 8 and 8 without a record, then the entry's metadata bytes 10 and 12.
  f.entry.metadata[2] = 0x0c0a;
  EXPECT_EQ(compute_gdc5_tetragons(&f.entry, nullptr, &f.mode_lut, nullptr, &f.cfg, nullptr, f.out.get()), 0);
  EXPECT_EQ(f.out->in_bpp, 10);
  EXPECT_EQ(f.out->out_bpp, 12);
  // The identity grid with bit 0 of the first metadata word: -2; a disabled entry takes the bypass
  // table (6 taps).
  f.entry.metadata[0] = 1;
  f.entry.enable = 0;
  EXPECT_EQ(compute_gdc5_tetragons(&f.entry, nullptr, &f.mode_lut, nullptr, &f.cfg, nullptr, f.out.get()), -2);
  EXPECT_EQ(f.out->filter_size, 6);
  EXPECT_EQ(f.out->lut[5], 1024);
}

// Luma origin (10, 7), corner (300, 513), the chroma plane's previous origin (1, 2): origin (5, 3);
// x ((300 + 2560) >> 1) - 256 = 1174; y ((513 + 1792) >> 1) - 512 = 640; width 65 -> 32. A
// negative origin -3 halves to -2 (arithmetic shift).
TEST(Gdc5, ChromaFromLuma) {
  constexpr int n = 10584;
  std::vector<std::vector<int32_t>> luma(12, std::vector<int32_t>(n, 0)), chroma(12, std::vector<int32_t>(n, 0));
  auto config = [](std::vector<std::vector<int32_t>>& a) {
    return jeb_rux_tetragon_config{a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(),  a[5].data(),
                                   a[6].data(), a[7].data(), a[8].data(), a[9].data(), a[10].data(), a[11].data()};
  };
  jeb_rux_tetragon_config l = config(luma), c = config(chroma);
  l.origin_x[0] = 10, l.origin_y[0] = 7, l.p0_x[0] = 300, l.p0_y[0] = 513, l.in_block_width[0] = 65;
  c.origin_x[0] = 1, c.origin_y[0] = 2;
  l.origin_x[n - 1] = -3;
  jeb_rux_calculate_chroma_from_luma_gdc5(&l, &c);
  EXPECT_EQ(c.origin_x[0], 5);
  EXPECT_EQ(c.origin_y[0], 3);
  EXPECT_EQ(c.p0_x[0], 1174);
  EXPECT_EQ(c.p0_y[0], 640);
  EXPECT_EQ(c.in_block_width[0], 32);
  EXPECT_EQ(c.origin_x[n - 1], -2);
}

// The legacy entry point derives the chroma tables of all 10584 blocks from the luma ones, also
// past the identity grid's 1020 tetragons. Planted there, on zeroed tables: block 5000 as in
// ChromaFromLuma (origin (5, 3), x 1174, y 640, width 32); block 9000 with luma origin x 2^21 and
// corner 100: ((100 + 2^21 * 256) >> 1) - 0 = 268435506, origin 2^20; block 9001 with corner
// 2^31 - 1, luma origin x 2^23 and chroma origin x -1: ((2^31 - 1 + 2^31) >> 1) + 256 =
// 2^31 + 255, limited to 2^31 - 1, and its corner 0: (2^31 >> 1) + 256 = 1073742080, origin 2^22.
// Blocks left zero stay zero.
TEST(Gdc5, LegacyChromaFromLumaPastTheGridAtAnyMagnitude) {
  Gdc5Fixture f;
  jeb_rux_isp_gdc5_t& r = *f.out;
  std::memset(r.luma_origin_x, 0, 24 * sizeof(int32_t) * 10584);
  r.luma_origin_x[5000] = 10, r.luma_origin_y[5000] = 7, r.luma_p0_x[5000] = 300, r.luma_p0_y[5000] = 513;
  r.luma_in_block_width[5000] = 65, r.chroma_origin_x[5000] = 1, r.chroma_origin_y[5000] = 2;
  r.luma_origin_x[9000] = 1 << 21, r.luma_p0_x[9000] = 100;
  r.luma_origin_x[9001] = 1 << 23, r.luma_p1_x[9001] = 2147483647, r.chroma_origin_x[9001] = -1;
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc5_legacy(&f.entry, nullptr, nullptr, &f.cfg, &f.mode_lut, nullptr, nullptr, nullptr,
                                        nullptr, f.out.get()),
            0);
  ASSERT_EQ(r.nums_hgrid_luma * r.nums_vgrid_luma, 1020);
  EXPECT_EQ(r.chroma_origin_x[5000], 5);
  EXPECT_EQ(r.chroma_origin_y[5000], 3);
  EXPECT_EQ(r.chroma_p0_x[5000], 1174);
  EXPECT_EQ(r.chroma_p0_y[5000], 640);
  EXPECT_EQ(r.chroma_in_block_width[5000], 32);
  EXPECT_EQ(r.chroma_p0_x[5001], 0);
  EXPECT_EQ(r.chroma_origin_x[9000], 1 << 20);
  EXPECT_EQ(r.chroma_p0_x[9000], 268435506);
  EXPECT_EQ(r.chroma_origin_x[9001], 1 << 22);
  EXPECT_EQ(r.chroma_p1_x[9001], 2147483647);
  EXPECT_EQ(r.chroma_p0_x[9001], 1073742080);
}

TEST(Gdc5, NoOutputRecord) {
  Gdc5Fixture f;
  EXPECT_EQ(jeb_rux_compute_gdc5(&f.entry, nullptr, nullptr, nullptr, &f.mode_lut, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr),
            -1);
}

}  // namespace
