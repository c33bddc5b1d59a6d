// gdc7 kernel: parameter check and pass-through, the two resolution sources, the register fills
// from the view model, the homographies with the folded pre-affine, the radial lens table and the
// pinhole lens that stands in for a missing lens description. Expected registers are worked out
// by hand in the comments.
#include "kernels/geometry/gdc7.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/records/isp/gdc.h"
#include "rux/rux.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"
#include "support/untouched.h"

namespace {

using rux_test::kUntouched;

// An active rectilinear view: sensor 4096 x 3072, GDC input and output 1920 x 1080, all scale
// factors 1, no rotation, a small 3-D translation and the mask {0, 128, 255}.
std::unique_ptr<jeb_view_t> make_view() {
  auto view = std::make_unique<jeb_view_t>();
  std::memset(view.get(), 0, sizeof(jeb_view_t));
  view->view_set = 1;
  view->zoom = 1.0f;
  view->fine_adjustments.vertical_stretch = 1.0f;
  view->translation3d[0] = 1.5f;
  view->translation3d[1] = -2.25f;
  view->translation3d[2] = 3.0f;
  view->invalid_coord_mask[0] = 0;
  view->invalid_coord_mask[1] = 128;
  view->invalid_coord_mask[2] = 255;
  jeb_view_resolution_t& r = view->resolution;
  r.sensor_width = 4096, r.sensor_height = 3072, r.sensor_sf = 1.0f;
  r.gdc_in_width = 1920, r.gdc_in_height = 1080, r.gdc_in_sf = 1.0f;
  r.gdc_out_width = 1920, r.gdc_out_height = 1080, r.gdc_out_sf = 1.0f;
  return view;
}

struct Gdc7Fixture {
  std::unique_ptr<jeb_rux_isp_gdc7_t> out = std::make_unique<jeb_rux_isp_gdc7_t>();
  // Entry: 1920 x 1080 in, 1280 x 720 out; history: 1096 rows cropped by 8 at the top and bottom
  // and 4 columns on the left.
  jeb_isp_vmo_resolution_info info{1920, 1080, {0, 0, 0, 0}, 1280, 720, {0, 0, 0, 0}};
  jeb_isp_vmo_resolution_info history{1928, 1096, {4, 8, 4, 8}, 1920, 1080, {0, 0, 0, 0}};
  jeb_isp_vmo_run_kernels entry{};
  vuq_general_data_t general{};
  jeb_rux_system_api_gdc7_t api{0, 1};
  std::unique_ptr<jeb_view_t> view = make_view();
  // Wide field-of-view lens of 180 degrees: 181 heights 250 j at 1 degree apart (maximum angle
  // 360, of which the table spans half), normalisation 1000.
  std::vector<float> heights;
  vuq_wfov_ldc_lut_t lut{};
  vuq_parsed_geometric_distortion2_t lens{};

  Gdc7Fixture() {
    rux_test::poison(*out);
    entry.kernel_uuid = rux::kernel_id::gdc7_21644;
    entry.enable = 1;
    entry.resolution_info = &info;
    entry.resolution_history = &history;
    general.width = 4096;
    general.height = 3072;
    for (int j = 0; j <= 180; ++j) heights.push_back(250.0f * static_cast<float>(j));
    lut = {1000.0f, 360.0f, 0, 181, heights.data()};
    lens.gdc_mode = 2;
    lens.fov = 180.0f;
    lens.wfov_ldc_lut = &lut;
  }
  int32_t run(const vuq_parsed_geometric_distortion2_t* distortion,
              const jeb_dvs_image_transformation* transformation = nullptr) {
    return jeb_rux_compute_gdc7(&entry, &general, distortion, transformation, view.get(), &api, out.get());
  }
};

void expect_array(const int32_t* actual, std::vector<int32_t> expected, const char* what) {
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << what << "[" << i << "]";
}

// The lens table of the fixture's lens at scale 1. a = square coordinate of 90 degrees = 2:
// ldc_max_a 2 * 65536, ldc_inv_max_a 0.5 * 2^26. The last height 45000 / 16384 has integer part 2:
// shift 1. Entry i reads the height at theta = the incident angle of i * 2 / 255 in degrees, which
// the linear table gives as 250 theta, halved: entry 64 (y = 0.50196, theta = atan(y) =
// 26.65485640 degrees) 218356583.63 + 0.5 -> 218356584; entry 128 (y = 1.00392, theta =
// atan2(1, 0.99608) = 45.11256...) 369562134; entry 255 (theta 90) 11250 * 65536 = 737280000.
void expect_lens_table(const jeb_rux_isp_gdc7_t& r) {
  EXPECT_EQ(r.ldc_max_a, 131072);
  EXPECT_EQ(r.ldc_inv_max_a, 33554432);
  EXPECT_EQ(r.ldc_lut_shift_bits, 1);
  EXPECT_EQ(r.ldc_r_lut[0], 0);
  EXPECT_EQ(r.ldc_r_lut[64], 218356584);
  EXPECT_EQ(r.ldc_r_lut[128], 369562134);
  EXPECT_EQ(r.ldc_r_lut[255], 737280000);
}

// Resolutions of the view: crop from the view's GDC output (1919, 1079), SP conversion on. The
// double model with f = zoom * normalisation / 1 = 1000: inverse focal term 1 / (1000 pi) in Q31 =
// 683565.28 -> 683565. Pre-affine [[1, 0], [0, -1]] with translation -M (959.5, 539.5) =
// (-959.5, 539.5); the sample points reach |u| 959.5, |v| 539.5, depth 1000 and, rotated and
// moved by (1.5, -2.25, 3), depth 1003: 4096 / 1003 lies between 4 and 8, so 3 upscale bits and
// both scale-factor pairs times 8: {8, 8} in Q20, {8000, 0} in Q8. Post-affine source {1, 0, 0,
// -1} with the sensor centre (2047.5, 1535.5) in Q8. Translation (1.5, -2.25, 3) in Q8.
TEST(Gdc7, ViewResolutionsGiveTheWholeRecord) {
  Gdc7Fixture f;
  EXPECT_EQ(f.run(&f.lens), 0);
  const jeb_rux_isp_gdc7_t& r = *f.out;
  EXPECT_EQ(r.gdc_coord_enable, 1);
  EXPECT_EQ(r.IRS_interpolation_enable, 1);
  EXPECT_EQ(r.GDC_SP_coord_conv_enable, 1);
  EXPECT_EQ(r.max_distortion_reporting_enable, 1);
  EXPECT_EQ(r.max_distortion, 0);
  EXPECT_EQ(r.input_width, 1920);
  EXPECT_EQ(r.input_height, 1080);
  expect_array(&r.crop_top, {0, 0, 1079, 1919}, "crop top, left, bottom, right");
  EXPECT_EQ(r.projection_type, 0);
  expect_array(r.projectionsf_1, {8388608, 8388608}, "projectionsf_1");
  expect_array(r.projectionsf_2, {2048000, 0}, "projectionsf_2");
  EXPECT_EQ(r.projections_inv_f_pi, 683565);
  EXPECT_EQ(r.bowl_scale_2d, 214748);
  EXPECT_EQ(r.bowl_radius_sqr_2d, 0);
  expect_array(r.rotationmatrix, {1048576, 0, 0, 0, 1048576, 0, 0, 0, 1048576}, "rotationmatrix");
  expect_array(r.translation3d, {384, -576, 768}, "translation3d");
  expect_array(r.postaffine_matrix_scale, {32768, 0, 0, -32768}, "postaffine_matrix_scale");
  expect_array(r.postaffine_matrix_translation, {524160, 393088}, "postaffine_matrix_translation");
  // {0, 128, 255} << 4.
  expect_array(r.invalid_coord_mask, {0, 2048, 4080}, "invalid_coord_mask");
  expect_lens_table(r);
  // No transformation: matrix 0 is the pre-affine alone, in Q18 and Q13.
  EXPECT_EQ(r.homography_matrices_count, 1);
  expect_array(r.homography_transformation_luma_0, {262144, 0, 0, -262144}, "luma_0");
  expect_array(r.homography_transformation_luma_1, {0, 0}, "luma_1");
  expect_array(r.homography_transformation_luma_2, {-7860224, 4419584, 8192}, "luma_2");
  for (int i = 4; i < 64; ++i) EXPECT_EQ(r.homography_transformation_luma_0[i], 0) << i;
  for (int i = 2; i < 32; ++i) EXPECT_EQ(r.homography_transformation_luma_1[i], 0) << i;
  for (int i = 3; i < 48; ++i) EXPECT_EQ(r.homography_transformation_luma_2[i], 0) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.homography_matrices_offset[i], 0) << i;
  EXPECT_EQ(r.gdc_modep, 1);
  // The view record carries the computed part.
  EXPECT_EQ(f.view->params.flags, 7u);
  EXPECT_EQ(f.view->ldc_normalization, 1000.0f);
}

// Resolutions from the entry: the GDC input is the information's 1920 x 1080 at the history's crop
// offsets (4, 8) with scale (1096 - 8 - 8) / 1080 = 1; the GDC output 1280 x 720 with scale
// 1080 / 720 = 1.5. Crop (1279, 719), SP conversion off, no reporting. Post-affine translation
// ((2047.5 - 4), (1535.5 - 8)) / 1 in Q8 = (523136, 391040). f = 1000 / 1.5: inverse focal term
// 1.5 / (1000 pi) in Q31 = 1025347.91 -> 1025348. Pre-affine translation -M (639.5, 359.5) * 1.5 =
// (-959.25, 539.25); largest coordinate 959.25 (depths 666.67 and 669.67): 3 upscale bits, so {8,
// 8} and {5333.33, 0} -> 1365333. The lens scale 1 / (1 * 1) leaves the table as it was.
TEST(Gdc7, EntryResolutionsTakeTheHistoryCropAndScale) {
  Gdc7Fixture f;
  f.api = {1, 0};
  EXPECT_EQ(f.run(&f.lens), 0);
  const jeb_rux_isp_gdc7_t& r = *f.out;
  EXPECT_EQ(r.GDC_SP_coord_conv_enable, 0);
  EXPECT_EQ(r.max_distortion_reporting_enable, 0);
  EXPECT_EQ(r.input_width, 1920);
  EXPECT_EQ(r.input_height, 1080);
  expect_array(&r.crop_top, {0, 0, 719, 1279}, "crop top, left, bottom, right");
  expect_array(r.postaffine_matrix_translation, {523136, 391040}, "postaffine_matrix_translation");
  EXPECT_EQ(r.projections_inv_f_pi, 1025348);
  expect_array(r.projectionsf_1, {8388608, 8388608}, "projectionsf_1");
  expect_array(r.projectionsf_2, {1365333, 0}, "projectionsf_2");
  expect_array(r.homography_transformation_luma_2, {-7858176, 4417536, 8192}, "luma_2");
  expect_lens_table(r);
}

TEST(Gdc7, EntryResolutionsWithoutAHistoryAreUncropped) {
  Gdc7Fixture f;
  f.api = {1, 0};
  f.entry.resolution_history = nullptr;
  EXPECT_EQ(f.run(&f.lens), 0);
  // GDC input offsets (0, 0): the sensor centre (2047.5, 1535.5) itself.
  expect_array(f.out->postaffine_matrix_translation, {524160, 393088}, "postaffine_matrix_translation");
}

// Pass-through: the input size of the information, the crop of its output (1279, 719), the
// switches off and the reporting switch from the system-API record; nothing else is written.
TEST(Gdc7, PassThroughWhenTheKernelCannotRun) {
  struct Case {
    const char* name;
    void (*change)(Gdc7Fixture&);
    int32_t reporting;
  };
  const Case cases[] = {
      {"disabled", [](Gdc7Fixture& f) { f.entry.enable = 0; }, 1},
      {"inactive view", [](Gdc7Fixture& f) { f.view->view_set = 0; }, 1},
  };
  for (const Case& c : cases) {
    Gdc7Fixture f;
    c.change(f);
    EXPECT_EQ(f.run(&f.lens), 0) << c.name;
    const jeb_rux_isp_gdc7_t& r = *f.out;
    EXPECT_EQ(r.gdc_coord_enable, 0) << c.name;
    EXPECT_EQ(r.IRS_interpolation_enable, 0) << c.name;
    EXPECT_EQ(r.max_distortion, 0) << c.name;
    EXPECT_EQ(r.input_width, 1920) << c.name;
    EXPECT_EQ(r.input_height, 1080) << c.name;
    expect_array(&r.crop_top, {0, 0, 719, 1279}, c.name);
    EXPECT_EQ(r.max_distortion_reporting_enable, c.reporting) << c.name;
    EXPECT_EQ(r.GDC_SP_coord_conv_enable, kUntouched) << c.name;
    EXPECT_EQ(r.gdc_modep, kUntouched) << c.name;
    EXPECT_EQ(r.ldc_r_lut[0], kUntouched) << c.name;
    EXPECT_EQ(r.homography_matrices_count, kUntouched) << c.name;
  }
  // The missing inputs: no system-API record (no reporting), no view, no sensor data.
  for (int missing = 0; missing < 3; ++missing) {
    Gdc7Fixture f;
    const int32_t result =
        jeb_rux_compute_gdc7(&f.entry, missing == 2 ? nullptr : &f.general, &f.lens, nullptr,
                             missing == 1 ? nullptr : f.view.get(), missing == 0 ? nullptr : &f.api, f.out.get());
    EXPECT_EQ(result, 0) << missing;
    EXPECT_EQ(f.out->gdc_coord_enable, 0) << missing;
    EXPECT_EQ(f.out->crop_right, 1279) << missing;
    EXPECT_EQ(f.out->max_distortion_reporting_enable, missing == 0 ? 0 : 1) << missing;
    EXPECT_EQ(f.out->rotationmatrix[0], kUntouched) << missing;
  }
}

TEST(Gdc7, MissingOutputEntryOrResolutionFailWithTheirMessages) {
  Gdc7Fixture f;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_gdc7(&f.entry, &f.general, &f.lens, nullptr, f.view.get(), &f.api, nullptr), -1);
  // The compute-everything path passes no entry.
  EXPECT_EQ(jeb_rux_compute_gdc7(nullptr, &f.general, &f.lens, nullptr, f.view.get(), &f.api, f.out.get()), -1);
  f.entry.resolution_info = nullptr;
  EXPECT_EQ(f.run(&f.lens), -1);
  ASSERT_EQ(log.texts().size(), 3u);
  EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: gdc7: no valid output pointer.");
  EXPECT_EQ(log.texts()[1], "JEBRUX: ERROR: run_kernels missing or no resolution info. run_kernels=0.");
  EXPECT_EQ(log.texts()[2], "JEBRUX: ERROR: run_kernels missing or no resolution info. run_kernels=1.");
  EXPECT_EQ(f.out->gdc_coord_enable, kUntouched);
  EXPECT_EQ(f.out->crop_right, kUntouched);
  EXPECT_EQ(f.view->params.flags, 0u);
}

// Homographies folded with the pre-affine A = [[1, 0, -959.5], [0, -1, 539.5], [0, 0, 1]] of the
// view resolutions. H0 = a shift by (10, 20): P0 = [[1, 0, -949.5], [0, -1, 519.5], [0, 0, 1]].
// H1 = [[2, 0.5, 0], [0.25, 1, 0], [2^-10, -2^-11, 1]]: P1 row 0 = (2 - 959.5 / 1024, 0.5 + 959.5
// / 2048, -959.5) = (1.06298828125, 0.968505859375, -959.5), row 1 = (-0.25 + 539.5 / 1024, -1 -
// 539.5 / 2048, 539.5) = (0.27685546875, -1.263427734375, 539.5). Q18: 278656, 253888, 72576,
// -331200; H1's bottom row in Q31: 2097152, -1048576; Q13: -7860224, 4419584, 8192.
TEST(Gdc7, HomographiesCarryThePreAffine) {
  Gdc7Fixture f;
  auto t = std::make_unique<jeb_dvs_image_transformation>();
  std::memset(t.get(), 0, sizeof(jeb_dvs_image_transformation));
  t->num_matrices = 2;
  const float h0[9] = {1, 0, 10, 0, 1, 20, 0, 0, 1};
  const float h1[9] = {2, 0.5f, 0, 0.25f, 1, 0, 0.0009765625f, -0.00048828125f, 1};
  std::memcpy(t->matrices[0].matrix, h0, sizeof h0);
  std::memcpy(t->matrices[1].matrix, h1, sizeof h1);
  for (int i = 0; i < 16; ++i) t->matrices[i].start_offset = 100 * i;
  // Entries beyond the count hold a matrix that must not be read.
  t->matrices[2].matrix[0] = 5.0f;
  EXPECT_EQ(f.run(&f.lens, t.get()), 0);
  const jeb_rux_isp_gdc7_t& r = *f.out;
  EXPECT_EQ(r.homography_matrices_count, 2);
  expect_array(r.homography_transformation_luma_0, {262144, 0, 0, -262144, 278656, 253888, 72576, -331200, 0, 0},
               "luma_0");
  expect_array(r.homography_transformation_luma_1, {0, 0, 2097152, -1048576, 0}, "luma_1");
  expect_array(r.homography_transformation_luma_2, {-7778304, 4255744, 8192, -7860224, 4419584, 8192, 0}, "luma_2");
  // Every offset of the record, whatever the count.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.homography_matrices_offset[i], 100 * i) << i;
}

TEST(Gdc7, HomographyCountTakesTheNumberAsUnsigned) {
  const struct {
    int32_t number;
    int32_t count;
  } cases[] = {{0, 1}, {1, 1}, {16, 16}, {20, 16}, {-1, 16}};
  for (const auto& c : cases) {
    Gdc7Fixture f;
    auto t = std::make_unique<jeb_dvs_image_transformation>();
    std::memset(t.get(), 0, sizeof(jeb_dvs_image_transformation));
    t->num_matrices = c.number;
    for (auto& m : t->matrices) m.matrix[8] = 1.0f;
    EXPECT_EQ(f.run(&f.lens, t.get()), 0);
    EXPECT_EQ(f.out->homography_matrices_count, c.count) << c.number;
    // Matrix 0 is converted even for a number of 0; P22 = 1 in Q13 up to the count, 0 after.
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(f.out->homography_transformation_luma_2[3 * i + 2], i < c.count ? 8192 : 0) << c.number << " " << i;
    }
  }
}

// No lens description: a pinhole lens of 100 degrees. m = sqrt(4096^2 + 3072^2) * 0.5 / tan(50) =
// 2560 / 1.1917536 = 2148.095; a = square coordinate of 50 degrees = 2 - cot(50) = 1.1609004:
// ldc_max_a 76080.77 -> 76081, ldc_inv_max_a 2^26 / a = 57807599.86 -> 57807600; the last height
// m * 1.1918 = 2560.10 is below 16384: shift 0. Entry 255 reads the last height at 50 degrees:
// 2560.10 * 65536 = 1.67778e8. The view's normalisation becomes m, which is also the focal length.
TEST(Gdc7, PinholeLensStandsInForAMissingLensDescription) {
  for (int with_record = 0; with_record < 2; ++with_record) {
    Gdc7Fixture f;
    vuq_parsed_geometric_distortion2_t no_table{};
    no_table.gdc_mode = 2;
    rux_test::LogCapture log;
    EXPECT_EQ(f.run(with_record != 0 ? &no_table : nullptr), 0);
    const jeb_rux_isp_gdc7_t& r = *f.out;
    EXPECT_EQ(r.ldc_max_a, 76081);
    EXPECT_EQ(r.ldc_inv_max_a, 57807600);
    EXPECT_EQ(r.ldc_lut_shift_bits, 0);
    EXPECT_EQ(r.ldc_r_lut[0], 0);
    EXPECT_NEAR(r.ldc_r_lut[255], 2148.095 * 1.1918 * 65536, 200.0);
    EXPECT_NEAR(f.view->ldc_normalization, 2148.095f, 1e-3f);
    // The per-frame lens step has no lens of its own to build from.
    ASSERT_FALSE(log.texts().empty());
    EXPECT_EQ(log.texts().back(), with_record != 0 ? "JEBRUX: ERROR: GDC7: no LDC LUT in WFOV"
                                                   : "JEBRUX: WARNING: direct_vuq_parsed_geometric_distortion2 is "
                                                     "null. ldc lut not filled");
  }
  EXPECT_NEAR(rux::gdc7::get_focal_length(4096, 3072, 50.0f), 2148.095f, 1e-3f);
}

// The lens builder writes nothing but its message for a lens it cannot use. A GDC input scale of
// 0.5 doubles every height: entry 64 2 * 218356583.63 = 436713167.27 + 0.5 -> 436713167, entry 128
// 739124268.85 -> 739124269, entry 255 22500 beyond 16383.99998 -> 2^30.
TEST(Gdc7, LensTableFromTheWideFieldOfViewDescription) {
  Gdc7Fixture base;
  jeb_view_resolution_t resolution[3] = {};
  resolution[0].sensor_sf = 1.0f;
  resolution[0].gdc_in_sf = 0.5f;
  {
    rux::jeb_rux_gdc7_output output;
    output.setOutputDataBuffer(base.out.get());
    rux::gdc7::fill_ldc_lut(&base.lens, resolution, &output);
    EXPECT_EQ(base.out->ldc_lut_shift_bits, 1);
    EXPECT_EQ(base.out->ldc_r_lut[64], 436713167);
    EXPECT_EQ(base.out->ldc_r_lut[128], 739124269);
    EXPECT_EQ(base.out->ldc_r_lut[255], 1073741824);
  }
  struct Case {
    uint32_t gdc_mode;
    bool table;
    uint32_t lut_mode;
    const char* message;
  };
  const Case cases[] = {
      {1, true, 0, "JEBRUX: ERROR: GDC7: unsupported gdc_mode=1 in gdc7"},
      {2, false, 0, "JEBRUX: ERROR: GDC7: no LDC LUT in WFOV"},
      {2, true, 1, "JEBRUX: ERROR: GDC7: unsupported lut_mode=1 in WFOV"},
  };
  for (const Case& c : cases) {
    Gdc7Fixture f;
    f.lens.gdc_mode = c.gdc_mode;
    f.lut.lut_mode = c.lut_mode;
    if (!c.table) f.lens.wfov_ldc_lut = nullptr;
    rux_test::LogCapture log;
    rux::jeb_rux_gdc7_output output;
    output.setOutputDataBuffer(f.out.get());
    rux::gdc7::fill_ldc_lut(&f.lens, resolution, &output);
    ASSERT_EQ(log.texts().size(), 1u) << c.message;
    EXPECT_EQ(log.texts()[0], c.message);
    EXPECT_EQ(f.out->ldc_max_a, kUntouched) << c.message;
    EXPECT_EQ(f.out->ldc_r_lut[0], kUntouched) << c.message;
  }
}

TEST(Gdc7, ShiftBitsFromTheIntegerPart) {
  const struct {
    double x;
    int bits;
  } cases[] = {{0.99, 0},  {1.0, 0},  {1.9, 0},  {2.5, 1},
               {3.0, 2},   {4.9, 2},  {5.0, 3},  {16.5, 4},
               {17.0, 5},  {64.9, 6}, {65.0, 7}, {128.0, 7},
               {128.5, 7}, {1e9, 7},  {-3.0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(rux::gdc7::calculate_lut_shift_bits(c.x), c.bits) << c.x;
}

// Look-up over {10, 20, 40} one unit apart; a table whose angles are not apart gives its first
// value at or below 0 and its last above.
TEST(Gdc7, LensLookUpStaysInsideTheTable) {
  const float values[3] = {10.0f, 20.0f, 40.0f};
  const vuq_wfov_ldc_lut_t table{1.0f, 4.0f, 0, 3, values};
  const vuq_wfov_ldc_lut_t single{1.0f, 4.0f, 0, 1, values};
  const vuq_wfov_ldc_lut_t empty{1.0f, 4.0f, 0, 0, values};
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, 0.5, 1.0), 15.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, 1.25, 1.0), 25.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, 7.0, 1.0), 40.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, -2.0, 1.0), 10.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, 1.0, 0.0), 40.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&table, 0.0, 0.0), 10.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&single, 3.0, 0.0), 10.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(&empty, 3.0, 1.0), 0.0);
  EXPECT_EQ(rux::gdc7::find_lut_entry(nullptr, 3.0, 1.0), 0.0);
}

// Projection fill: type 4 is written as 1 with the neutral bowl; the bowl (type 3) takes its scale
// in Q31 and its radius squared truncated and limited to 268435455.
TEST(Gdc7, ProjectionFillWithTheBowl) {
  const struct {
    uint32_t type;
    double radius_sqr;
    double scale;
    int32_t written_type;
    int32_t radius_2d;
    int32_t scale_2d;
  } cases[] = {
      {4, 5.0, 0.5, 1, 0, 214748},
      {0, 5.0, 0.5, 0, 0, 214748},
      {3, 1234.9, 0.25, 3, 1234, 536870912},                   // 0.25 * 2^31
      {3, 3.0e8, 1.0, 3, 268435455, 2147483647},               // limited; the top of the scale
      {3, -7.5, -0.5, 3, 0, 0},                                // below 0: 0
      {3, 3.0e9, 0.0000000004656612873077392578125, 3, 0, 1},  // outside the int range: 0; 2^-31 -> 1
  };
  for (const auto& c : cases) {
    Gdc7Fixture f;
    rux::jeb_rux_gdc7_output output;
    output.setOutputDataBuffer(f.out.get());
    jeb_view_projection_t p{};
    p.type = c.type;
    p.scale_factor_1[0] = p.scale_factor_1[1] = 1.0;
    p.scale_factor_2[0] = 2.0;
    p.inverse_focal = 0.25;
    p.bowl_radius_sqr = c.radius_sqr;
    p.bowl_scale = c.scale;
    rux::gdc7::fill_projection(p, &output);
    EXPECT_EQ(f.out->projection_type, c.written_type) << c.type;
    EXPECT_EQ(f.out->bowl_radius_sqr_2d, c.radius_2d) << c.type << " " << c.radius_sqr;
    EXPECT_EQ(f.out->bowl_scale_2d, c.scale_2d) << c.type << " " << c.scale;
    // Q20 of 1, Q8 of 2, 0.25 in Q31.
    EXPECT_EQ(f.out->projectionsf_1[0], 1048576);
    EXPECT_EQ(f.out->projectionsf_2[0], 512);
    EXPECT_EQ(f.out->projections_inv_f_pi, 536870912);
  }
}

// Mask: value << 4 within 0 .. 4095; translation Q8 limited to +-4194303; a clear rotation flag
// gives the identity but still the translation.
TEST(Gdc7, MaskAndTranslationStayInTheirFields) {
  Gdc7Fixture f;
  rux::jeb_rux_gdc7_output output;
  output.setOutputDataBuffer(f.out.get());
  const int mask[3] = {-5, 16, 300};
  rux::gdc7::fill_invalid_coordinate_mask(mask, &output);
  expect_array(f.out->invalid_coord_mask, {0, 256, 4095}, "invalid_coord_mask");
  const float rotation[3][3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
  const float translation[3] = {20000.0f, -20000.0f, 0.001953125f};
  rux::gdc7::fill_rotation(false, rotation, translation, &output);
  expect_array(f.out->rotationmatrix, {1048576, 0, 0, 0, 1048576, 0, 0, 0, 1048576}, "rotationmatrix");
  // 2^-9 in Q8: 0.5 rounds away from zero to 1.
  expect_array(f.out->translation3d, {4194303, -4194303, 1}, "translation3d");
  rux::gdc7::fill_rotation(true, rotation, translation, &output);
  expect_array(f.out->rotationmatrix, {524288, 0, 0, 0, 524288, 0, 0, 0, 524288}, "rotationmatrix");
}

TEST(Gdc7, KernelClassRunsTwoStages) {
  rux::RuxKernel_gdc7 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  EXPECT_FALSE(kernel.lut_substituted());
  EXPECT_EQ(kernel.focal_normalization(), 0.0f);
  EXPECT_EQ(kernel.resolution()[0].gdc_out_width, 0);
  // The per-frame stage runs on every frame.
  const auto is_changed = rux::RuxKernel_gdc7::mCallPairs[1].isChanged;
  ASSERT_NE(is_changed, nullptr);
  EXPECT_TRUE((kernel.*is_changed)(nullptr, {}));
}

// A whole run with the view active: every kernel succeeds and both gdc7 records take their main
// path, 21644 with the entry's resolutions, 59334 with the view's and the reporting switch.
TEST(Gdc7, WholeRunWithAnActiveView) {
  rux_test::RealisticFrame frame;
  frame.set_view_active(true);
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  uint32_t count = 0;
  EXPECT_EQ(jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count),
            JEB_ERR_NONE);
  EXPECT_EQ(count, 0u);
  int seen = 0;
  for (std::size_t at = 0; at + 24 <= output.size;) {
    uint32_t header[2];
    std::memcpy(header, buffer.data() + at, sizeof header);
    if (header[1] < 24) break;
    if (header[0] == rux::kernel_id::gdc7_21644 || header[0] == rux::kernel_id::gdc7_59334) {
      jeb_rux_isp_gdc7_t record;
      std::memcpy(&record, buffer.data() + at + 24, sizeof record);
      const bool from_entry = header[0] == rux::kernel_id::gdc7_21644;
      EXPECT_EQ(record.gdc_coord_enable, 1) << header[0];
      EXPECT_EQ(record.gdc_modep, 1) << header[0];
      EXPECT_EQ(record.GDC_SP_coord_conv_enable, from_entry ? 0 : 1) << header[0];
      EXPECT_EQ(record.max_distortion_reporting_enable, from_entry ? 0 : 1) << header[0];
      // The frame's lens: a = square coordinate of 75 degrees, 1 < a < 2.
      EXPECT_GT(record.ldc_max_a, 65536) << header[0];
      EXPECT_LT(record.ldc_max_a, 131072) << header[0];
      ++seen;
    }
    at += header[1];
  }
  EXPECT_EQ(seen, 2);
  jeb_rux_deinit(handle);
}

}  // namespace
