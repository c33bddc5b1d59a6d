// View and projection model of the view-driven distortion correction, single-precision build and
// its double-precision twin. Expected values are worked out by hand in the comments.
#include "kernels/geometry/view_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "rux/records/algo/geometry.h"
#include "support/log_capture.h"

namespace {

const float kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// An active rectilinear view of a 1920 x 1080 pipe output, all scale factors 1.
std::unique_ptr<jeb_view_t> make_view() {
  auto view = std::make_unique<jeb_view_t>();
  std::memset(view.get(), 0, sizeof(jeb_view_t));
  view->view_set = 1;
  view->zoom = 1.0f;
  view->fine_adjustments.vertical_stretch = 1.0f;
  jeb_view_resolution_t& r = view->resolution;
  r.sensor_width = 4096, r.sensor_height = 3072, r.sensor_sf = 1.0f;
  r.gdc_in_width = 1920, r.gdc_in_height = 1080, r.gdc_in_sf = 1.0f;
  r.gdc_out_width = 1920, r.gdc_out_height = 1080, r.gdc_out_sf = 1.0f;
  r.pipe_output_width = 1920, r.pipe_output_height = 1080, r.pipe_output_sf = 1.0f;
  view->ldc_normalization = 1.0f;
  return view;
}

// Limits: zoom lower bound 1 for rectilinear, 2 for cylindrical; pitch and yaw 10; stretch 0.5.
rux::jeb_rux_algo_gdc_wfov_mbr_t make_limits() {
  rux::jeb_rux_algo_gdc_wfov_mbr_t t{};
  t.zoom_rectilinear = 1.0f;
  t.zoom_cylindrical = 2.0f;
  t.pitch_rectilinear = 10.0f;
  t.yaw_rectilinear = 10.0f;
  t.vertical_stretch_rectilinear = 0.5f;
  t.winrotation_rectilinear = 5.0f;
  t.horizontal_shift_rectilinear = 3.0f;
  t.vertical_shift_rectilinear = 3.0f;
  return t;
}

TEST(ViewModel, ParameterStepFromTheLensGeometry) {
  auto view = make_view();
  vuq_general_data_t general{};
  general.width = 4096;
  general.height = 3072;
  const float identity[6] = {2.0f, 3.0f, 1.0f, 1.0f, 0.0f, 0.0f};
  vuq_wfov_ldc_lut_t lut{};
  lut.normalization = 2.5f;
  vuq_parsed_geometric_distortion2_t distortion{};
  distortion.geometry = identity;
  distortion.wfov_ldc_lut = &lut;
  EXPECT_EQ(jeb_view_set_vuq_params(view.get(), &general, &distortion), 0);
  // Centre (2047.5 + 2, 1535.5 - 3); source {g2, g4, -g5, -g3} = {1, 0, 0, -1}.
  EXPECT_EQ(view->optical_center[0], 2049.5);
  EXPECT_EQ(view->optical_center[1], 1532.5);
  const float flipped[4] = {1, 0, 0, -1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(view->postaffine_source[i], flipped[i]);
  EXPECT_EQ(view->ldc_normalization, 2.5f);
  // Without the geometry block: centre 0, source {1, 0, 0, 1}, normalisation 1.
  distortion.geometry = nullptr;
  jeb_view_set_vuq_params(view.get(), &general, &distortion);
  EXPECT_EQ(view->optical_center[0], 0.0);
  const float straight[4] = {1, 0, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(view->postaffine_source[i], straight[i]);
  EXPECT_EQ(view->ldc_normalization, 1.0f);
  // The double build keeps the centre of the sensor and flips y without the block; it takes the
  // lens table's normalisation whenever the table is there.
  rux::gdc7::jeb_view_set_vuq_params(view.get(), &general, &distortion);
  EXPECT_EQ(view->optical_center[0], 2047.5);
  EXPECT_EQ(view->postaffine_source[3], -1.0f);
  EXPECT_EQ(view->ldc_normalization, 2.5f);
  // Without the general record it writes nothing.
  view->ldc_normalization = 4.0f;
  rux::gdc7::jeb_view_set_vuq_params(view.get(), nullptr, &distortion);
  EXPECT_EQ(view->ldc_normalization, 4.0f);
}

TEST(ViewModel, PreaffineOfRotationStretchAndShift) {
  jeb_view_fine_adjustments_t fine{10.0f, 0.0f, 0.0f, 1.0f};
  auto view = make_view();
  view->resolution.gdc_out_x_offset = 4;
  view->resolution.gdc_out_y_offset = 2;
  jeb_view_params_t params{};
  view_set_preaffine(&fine, &view->resolution, &params);
  // [[1, 0], [0, -1]]; q = (959.5, 539.5), t = (192, 0), o = (4, 2):
  // x: (192 - 959.5) - 4 = -771.5; y: (0 + 539.5) + 2 = 541.5.
  const float m[4] = {1, 0, 0, -1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(params.preaffine_matrix[i], m[i]);
  EXPECT_EQ(params.preaffine_translation[0], -771.5);
  EXPECT_EQ(params.preaffine_translation[1], 541.5);
  EXPECT_EQ(params.flags, kViewPreaffineValid);
  fine.vertical_stretch = 0.0f;
  view_set_preaffine(&fine, &view->resolution, &params);
  EXPECT_EQ(params.preaffine_matrix[3], 0.0f);
  EXPECT_EQ(params.preaffine_matrix[1], 0.0f);
  // Double build: the shift in pixels: (10 - 959.5) - 4 = -953.5.
  fine.vertical_stretch = 1.0f;
  rux::gdc7::view_set_preaffine(&fine, &view->resolution, &params);
  EXPECT_EQ(params.preaffine_translation[0], -953.5);
}

TEST(ViewModel, ZeroAnglesGiveTheIdentityRotation) {
  jeb_view_rotation_t zero{0, 0, 0};
  jeb_view_params_t params{};
  view_set_rotation_matrix(&zero, &zero, kIdentity, &params);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(params.rotation_matrix[i], i % 4 == 0 ? 1.0f : 0.0f) << i;
  // Yaw 90 about y with the reference at 0: row 0 = (cos, 0, sin) = (~0, 0, 1).
  jeb_view_rotation_t yaw{0, 90, 0};
  view_set_rotation_matrix(&yaw, &zero, kIdentity, &params);
  EXPECT_NEAR(params.rotation_matrix[0], 0.0f, 1e-7f);
  EXPECT_EQ(params.rotation_matrix[2], 1.0f);
  EXPECT_EQ(params.rotation_matrix[6], -1.0f);
}

TEST(ViewModel, RunClampsTheRequestToTheLimits) {
  const auto limits = make_limits();
  auto view = make_view();
  view->zoom = 20.0f;
  view->rotation = {30.0f, -30.0f, 45.0f};
  view->fine_adjustments = {-9.0f, 2.0f, 6.0f, 0.25f};
  EXPECT_EQ(jeb_view_run(view.get(), kIdentity, &limits), 0);
  EXPECT_EQ(view->zoom, 16.0f);
  EXPECT_EQ(view->rotation.pitch, 10.0f);
  EXPECT_EQ(view->rotation.yaw, -10.0f);
  EXPECT_EQ(view->rotation.roll, 0.0f);
  EXPECT_EQ(view->fine_adjustments.horizontal_shift, -3.0f);
  EXPECT_EQ(view->fine_adjustments.vertical_shift, 2.0f);
  EXPECT_EQ(view->fine_adjustments.window_rotation, 5.0f);
  EXPECT_EQ(view->fine_adjustments.vertical_stretch, 0.5f);
  EXPECT_EQ(view->params.flags, kViewPreaffineValid | kViewRotationValid | kViewPostaffineValid);
  view->zoom = 0.5f;
  jeb_view_run(view.get(), kIdentity, &limits);
  EXPECT_EQ(view->zoom, 1.0f);
  // A conical view at 30 degrees has no limit set: nothing is clamped.
  auto conical = make_view();
  conical->params.projection.type = 1;
  conical->projection_type = 1;
  conical->cone_angle = 30.0f;
  conical->zoom = 20.0f;
  conical->rotation.roll = 45.0f;
  jeb_view_run(conical.get(), kIdentity, &limits);
  EXPECT_EQ(conical->zoom, 20.0f);
  EXPECT_EQ(conical->rotation.roll, 45.0f);
}

TEST(ViewModel, LimitsFollowThePreviousRunsProjection) {
  const auto limits = make_limits();
  auto view = make_view();
  view->params.projection.type = 4;  // left by an earlier cylindrical run
  view->zoom = 0.5f;
  jeb_view_run(view.get(), kIdentity, &limits);
  EXPECT_EQ(view->zoom, 2.0f);  // cylindrical lower bound
  EXPECT_EQ(view->params.projection.type, 0u);
  view->zoom = 0.5f;
  jeb_view_run(view.get(), kIdentity, &limits);
  EXPECT_EQ(view->zoom, 1.0f);  // now the rectilinear bound
}

TEST(ViewModel, RunResults) {
  EXPECT_EQ(jeb_view_run(nullptr, kIdentity, nullptr), 32);
  auto view = make_view();
  view->view_set = 0;
  view->zoom = 3.0f;
  EXPECT_EQ(jeb_view_run(view.get(), kIdentity, nullptr), 2);
  EXPECT_EQ(view->params.flags, 0u);
  // An unsupported type: affines and rotation written, type and inverse focal term too, scale
  // factors untouched, 32.
  view->view_set = 1;
  view->projection_type = 3;
  view->params.projection.scale_factor_1[0] = 7.0;
  EXPECT_EQ(jeb_view_run(view.get(), kIdentity, nullptr), 32);
  EXPECT_EQ(view->params.projection.type, 3u);
  EXPECT_EQ(view->params.projection.scale_factor_1[0], 7.0);
  EXPECT_EQ(view->params.flags, kViewPreaffineValid | kViewRotationValid | kViewPostaffineValid);
  // The next run's limit choice meets type 3 and says so.
  rux_test::LogCapture log;
  const auto limits = make_limits();
  jeb_view_run(view.get(), kIdentity, &limits);
  ASSERT_FALSE(log.texts().empty());
  EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: RUX: Projection type not supported by GDC WFOV");
}

TEST(ViewModel, FocalLengthAndProjection) {
  auto view = make_view();
  view->zoom = 2.0f;
  view->ldc_normalization = 1.5f;
  view->resolution.pipe_output_sf = 0.5f;
  // e = 0.5: f = 2 * 1.5 * 0.5 / 0.5 = 3.
  EXPECT_EQ(view_calc_focal_length(view.get()), 3.0);
  jeb_view_params_t params{};
  EXPECT_EQ(view_set_projection(view.get(), 3.0, &params), 0);
  EXPECT_EQ(params.projection.scale_factor_1[0], 1.0);
  EXPECT_EQ(params.projection.scale_factor_2[0], 3.0);
  EXPECT_DOUBLE_EQ(params.projection.inverse_focal, 1 / (3.14159265358979323846 * 3));
  // Equirectangular: f = zoom * pipe_sf * width / pi = 2 * 0.5 * 1920 / pi.
  view->projection_type = 2;
  EXPECT_DOUBLE_EQ(view_calc_focal_length(view.get()), 1920 / 3.14159265358979323846);
  view->full_circle = 1;
  EXPECT_DOUBLE_EQ(view_calc_focal_length(view.get()), 960 / 3.14159265358979323846);
  // A zero scale factor logs and gives 1.
  view->projection_type = 0;
  view->resolution.gdc_in_sf = 0.0f;
  rux_test::LogCapture log;
  EXPECT_EQ(view_calc_focal_length(view.get()), 1.0);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0],
            "JEBRUX: ERROR: view_calc_focal_length: full_pipe_scale_factor should not be zero. sensor_sf: "
            "1.000000, gdc_in_sf:0.000000, gdc_out_sf:1.000000, pipe_output_sf:0.500000");
}

TEST(ViewModel, TwinTreatsTheBowlLikeRectilinearAndCopiesItsValues) {
  auto view = make_view();
  view->projection_type = 3;
  view->bowl_radius_sqr = 250.0;
  view->bowl_scale = 0.125;
  view->zoom = 2.0f;
  view->ldc_normalization = 3.0f;
  view->invalid_coord_mask[3] = 99;
  view->params.invalid_coord_mask[3] = -1;
  view->params.flags = 7;
  EXPECT_EQ(rux::gdc7::jeb_view_run(view.get(), &view->resolution), 0);
  // f = zoom * normalisation / e = 6; the scale factors (1, 1) and (6, 0) times 2^bits.
  const jeb_view_projection_t& p = view->params.projection;
  EXPECT_EQ(p.type, 3u);
  EXPECT_EQ(p.bowl_radius_sqr, 250.0);
  EXPECT_EQ(p.bowl_scale, 0.125);
  EXPECT_DOUBLE_EQ(p.inverse_focal, 1 / (3.14159265358979323846 * 6));
  EXPECT_EQ(p.scale_factor_2[0] / p.scale_factor_1[0], 6.0);
  EXPECT_EQ(p.scale_factor_1[0], p.scale_factor_1[1]);
  EXPECT_EQ(p.scale_factor_2[1], 0.0);
  // Flags start from 0 and only three mask entries are copied.
  EXPECT_EQ(view->params.flags, kViewPreaffineValid | kViewRotationValid | kViewPostaffineValid);
  EXPECT_EQ(view->params.invalid_coord_mask[3], -1);
}

struct BitsCase {
  uint32_t type;
  double x;
  int single_bits;
  int double_bits;
};

const BitsCase kBitsCases[] = {
    {0, 1000, 3, 3},     // 4096 / 1000 = 4.1: below 8 -> 3 (twin: strictly between 4 and 8)
    {0, 1024, 3, 0},     // exactly 4: single 3 (< 8), twin 0 (a power of two)
    {0, 100, 4, 4},      // 41: 6, capped at 4
    {0, 5000, 0, 0},     // single: 5000 / 16383.996 < 1 -> 0; twin: / 8191.998 < 1 -> 0
    {0, 20000, -1, -2},  // 1.22 -> -1; twin 2.44 -> -2
    {2, 1000, 4, 4},     // 8192 / 1000 = 8.2 -> 4
    {5, 1000, 0, 0},     // no such projection
};

TEST(ViewModel, SurfaceScaleBits) {
  for (const auto& c : kBitsCases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.x);
    jeb_view_params_t params{};
    params.projection.type = c.type;
    EXPECT_EQ(view_surface_scale_bits_for_proj(&params, c.x), c.single_bits);
    EXPECT_EQ(rux::gdc7::view_surface_scale_bits_for_proj(&params, c.x), c.double_bits);
  }
  // Beyond 128 times the downscale unit: the notice and 0.
  rux_test::LogCapture log;
  EXPECT_EQ(view_calculate_downscale_bits(14, 3e6), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 1);
  EXPECT_EQ(log.lines()[0].text, "Unexpected execution. Setting downscale bits to 0");
}

TEST(ViewModel, SurfaceScaleMultipliesTheScaleFactors) {
  // A rectilinear view whose largest coordinate is 1000: the sample grid of a 1001 x 1001 output
  // with the identity pre-affine and rotation reaches (1000, 1000, f = 1) -> 3 bits, x 8.
  auto view = make_view();
  view->resolution.gdc_out_width = 1001;
  view->resolution.gdc_out_height = 1001;
  jeb_view_params_t& params = view->params;
  const float identity2[4] = {1, 0, 0, 1};
  std::memcpy(params.preaffine_matrix, identity2, sizeof identity2);
  params.preaffine_translation[0] = params.preaffine_translation[1] = 0.0;
  jeb_view_rotation_t zero{0, 0, 0};
  view_set_rotation_matrix(&zero, &zero, kIdentity, &params);
  view_set_projection(view.get(), 1.0, &params);
  EXPECT_EQ(view_apply_surface_scale(view.get(), 1.0, &params), 0);
  EXPECT_EQ(params.projection.scale_factor_1[0], 8.0);
  EXPECT_EQ(params.projection.scale_factor_2[0], 8.0);
  EXPECT_EQ(params.projection.scale_factor_2[1], 0.0);
}

}  // namespace
