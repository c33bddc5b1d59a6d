// The view and projection model of the view-driven distortion correction (see view_model.h).
#include "kernels/geometry/view_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/jeb_log.h"
#include "rux/records/algo/geometry.h"

namespace {

// Pi in double; every degree conversion and every focal-length divisor below uses it.
constexpr double kPi = 3.14159265358979323846;

// Degrees to radians in double, then rounded to float for the single-precision sine and cosine.
float radians_f(float degrees) { return static_cast<float>(degrees * kPi / 180); }

// Returns lo below the range and hi above it; a NaN v fails both comparisons and comes back
// unchanged.
float clamp_f(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One row of per-projection tuning limits: clamp_request uses zoom and vertical_stretch as lower
// bounds (16 is the upper bound), and the others as symmetric ranges of plus or minus the limit.
struct Limits {
  float zoom, pitch, yaw, winrotation, vertical_stretch, horizontal_shift, vertical_shift;
};

// Builds a Limits from the seven tuning fields ending in suffix p, in member order; the brace
// order must match the struct, or a value lands in the wrong limit.
#define RUX_VIEW_LIMITS(t, p)                                                                        \
  Limits {                                                                                           \
    t.zoom_##p, t.pitch_##p, t.yaw_##p, t.winrotation_##p, t.vertical_stretch_##p, t.horizontal_shift_##p, \
        t.vertical_shift_##p                                                                         \
  }

// The limit set for the projection type left in the view parameters (the previous run's), or
// false for none.
bool choose_limits(const jeb_view_t& view, const rux::jeb_rux_algo_gdc_wfov_mbr_t& t, Limits& out) {
  // The type is the one view_set_projection wrote later in the previous run, so the very first run
  // sees whatever the record held before.
  switch (view.params.projection.type) {
    case 0: out = RUX_VIEW_LIMITS(t, rectilinear); return true;
    case 2: out = RUX_VIEW_LIMITS(t, equirectangular); return true;
    case 4: out = RUX_VIEW_LIMITS(t, cylindrical); return true;
    // Conical limits are picked by exact float equality on cone_angle, and a zero cone uses the
    // cylindrical set; view_set_projection gives a zero cone the same scale factors as
    // cylindrical. Any other angle returns false with no message, so nothing is clamped.
    case 1:
      if (view.cone_angle == 0.0f) out = RUX_VIEW_LIMITS(t, cylindrical);
      else if (view.cone_angle == -40.0f) out = RUX_VIEW_LIMITS(t, conical_m40);
      else if (view.cone_angle == -20.0f) out = RUX_VIEW_LIMITS(t, conical_m20);
      else if (view.cone_angle == 20.0f) out = RUX_VIEW_LIMITS(t, conical_p20);
      else if (view.cone_angle == 40.0f) out = RUX_VIEW_LIMITS(t, conical_p40);
      else return false;
      return true;
    // An unknown type logs and returns false, so jeb_view_run skips clamping and continues.
    default:
      jeb_log(0, "JEBRUX: ERROR: RUX: Projection type not supported by GDC WFOV");
      return false;
  }
}
#undef RUX_VIEW_LIMITS

// The clamps write back into the caller's view, so the clamped values persist into later runs.
// Zoom is raised to at least l.zoom and then capped at 16; for example, 0.5 with limit 1 becomes
// 1, and 20 becomes 16. Roll is always forced to zero.
void clamp_request(jeb_view_t& view, const Limits& l) {
  view.rotation.roll = 0.0f;
  view.zoom = std::min(std::max(view.zoom, l.zoom), 16.0f);
  view.rotation.pitch = clamp_f(view.rotation.pitch, -l.pitch, l.pitch);
  view.rotation.yaw = clamp_f(view.rotation.yaw, -l.yaw, l.yaw);
  jeb_view_fine_adjustments_t& f = view.fine_adjustments;
  f.vertical_stretch = std::min(std::max(f.vertical_stretch, l.vertical_stretch), 16.0f);
  f.vertical_shift = clamp_f(f.vertical_shift, -l.vertical_shift, l.vertical_shift);
  f.horizontal_shift = clamp_f(f.horizontal_shift, -l.horizontal_shift, l.horizontal_shift);
  f.window_rotation = clamp_f(f.window_rotation, -l.winrotation, l.winrotation);
}

// Pre-affine matrix [[c, s / k], [s, -c / k]] of a window rotation and a vertical stretch k; a zero
// stretch, sine or cosine gives an exact zero.
void preaffine_matrix(const jeb_view_fine_adjustments_t& f, float m[4]) {
  float s;
  float c;
  // The rotation angle is converted to radians in float before the sine and cosine are taken.
  sincosf(radians_f(f.window_rotation), &s, &c);
  const float k = f.vertical_stretch;
  m[0] = c;
  // For example, rotation 0 and stretch 2 give s = 0 and c = 1, so m = [1, 0, 0, -0.5]. The guards
  // keep a zero stretch from dividing by zero.
  m[1] = (k == 0.0f || s == 0.0f) ? 0.0f : s / k;
  m[2] = s;
  m[3] = (k == 0.0f || c == 0.0f) ? 0.0f : -c / k;
}

// translation = (t - M q) p - M o, in double.
void preaffine_translation(const float m[4], double qx, double qy, float tx, float ty, double ox, double oy,
                           double p, double out[2]) {
  // Example: M = [1, 0, 0, -1], q = (959.5, 539.5), t = (0, 0), p = 1 and o = (0, 0) give (-959.5,
  // 539.5), which moves the output centre to the origin.
  out[0] = (tx - (m[0] * qx + m[1] * qy)) * p - (m[0] * ox + m[1] * oy);
  out[1] = (ty - (m[2] * qx + m[3] * qy)) * p - (m[2] * ox + m[3] * oy);
}

void postaffine(const jeb_view_t& view, const jeb_view_resolution_t& res, jeb_view_params_t* params) {
  // The matrix comes straight from postaffine_source, which jeb_view_set_vuq_params fills from the
  // distortion geometry.
  std::memcpy(params->postaffine_matrix, view.postaffine_source, sizeof params->postaffine_matrix);
  const float a = res.sensor_sf;
  const float b = res.gdc_in_sf;
  // The origin of the correction's input, in sensor coordinates: the input offset scaled by
  // sensor_sf, plus the sensor offset, computed in float.
  const float vx = static_cast<float>(res.gdc_in_x_offset) * a + static_cast<float>(res.sensor_x_offset);
  const float vy = static_cast<float>(res.gdc_in_y_offset) * a + static_cast<float>(res.sensor_y_offset);
  // The translation is the optical centre relative to that origin, divided by the combined scale
  // in double; for example, centre (960, 540), zero offsets and a = b = 1 give (960, 540).
  const double ab = static_cast<double>(a) * b;
  params->postaffine_translation[0] = (view.optical_center[0] - vx) / ab;
  params->postaffine_translation[1] = (view.optical_center[1] - vy) / ab;
  params->flags |= kViewPostaffineValid;
}

// Flattens a 3x3 matrix row-major, which is the layout largest_coordinate reads as r[i * 3 + j].
void copy_matrix(const float in[3][3], float* out) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) out[i * 3 + j] = in[i][j];
  }
}

// The 16 sample points of the output (corners, edge middles and centre), through the pre-affine
// and the projection into 3-D; m is the largest single-precision magnitude of the points and of
// the rotated points (rotation row times point plus the translation). False for a type without a
// surface (after its message).
template <typename Surface>
bool largest_coordinate(int width, int height, const jeb_view_params_t& params, const double translation[3],
                        Surface surface, float& m) {
  // The sample columns are 0, the floor and ceiling of the middle, and the last column. Width 1920
  // gives half_w 959.5 and xs {0, 959, 960, 1919}. An odd width such as 1921 repeats 960.
  const float half_w = static_cast<float>(width - 1) / 2.0f;
  const float half_h = static_cast<float>(height - 1) / 2.0f;
  const float xs[4] = {0.0f, std::floor(half_w), std::ceil(half_w), static_cast<float>(width - 1)};
  const float ys[4] = {0.0f, std::floor(half_h), std::ceil(half_h), static_cast<float>(height - 1)};
  const float* a = params.preaffine_matrix;
  const float* r = params.rotation_matrix;
  // The maximum covers both the unrotated surface coordinates and the rotated ones, so the scale
  // bits fit whichever is larger.
  m = 0.0f;
  for (const float y : ys) {
    for (const float x : xs) {
      // The pre-affine is applied in double, from the float matrix and the double translation
      // written by view_set_preaffine.
      const double u = a[0] * static_cast<double>(x) + a[1] * static_cast<double>(y) + params.preaffine_translation[0];
      const double v = a[2] * static_cast<double>(x) + a[3] * static_cast<double>(y) + params.preaffine_translation[1];
      double p[3];
      // A surface that rejects the type stops the scan; m then holds only a partial maximum, and
      // the caller returns 32 without using it.
      if (!surface(u, v, p)) {
        jeb_log(0, "Invalid projection type passed.");
        return false;
      }
      for (int i = 0; i < 3; ++i) {
        // Row i of the rotation applied to p, plus translation[i]; gdc5 passes zeros, and gdc7
        // passes its translation3d.
        const double rotated = r[i * 3] * p[0] + r[i * 3 + 1] * p[1] + r[i * 3 + 2] * p[2] + translation[i];
        // Magnitudes are taken after rounding to float, matching the single-precision scale-bit
        // arithmetic that consumes m.
        m = std::max({m, std::fabs(static_cast<float>(p[i])), std::fabs(static_cast<float>(rotated))});
      }
    }
  }
  return true;
}

// The 3-D point of the conical, cylindrical and equirectangular surfaces.
bool curved_surface(uint32_t type, const jeb_view_projection_t& pr, double f, double u, double v, double p[3]) {
  // These are the scale factors that view_set_projection wrote in this run.
  const double* s1 = pr.scale_factor_1;
  const double* s2 = pr.scale_factor_2;
  // Cone or cylinder: alpha is the angle around the vertical axis, and the radius shrinks by s1[1]
  // * v. For the cylinder, s1 = (1, 0) and s2 = (f, 0), so u = f * pi / 2 gives p = (f, v, about
  // 0).
  if (type == 1 || type == 4) {
    const double alpha = u / f;
    const double reach = s2[0] - s1[1] * v;
    p[0] = std::sin(alpha) * reach;
    p[1] = s1[0] * v + s2[1];
    p[2] = std::cos(alpha) * reach;
    return true;
  }
  // Sphere of radius s2[0]: alpha is the longitude and beta the latitude; u = v = 0 gives (0, 0,
  // f).
  if (type == 2) {
    const double alpha = u / f;
    const double beta = v / f;
    p[0] = s2[0] * std::cos(beta) * std::sin(alpha);
    p[1] = s2[0] * std::sin(beta);
    p[2] = s2[0] * std::cos(beta) * std::cos(alpha);
    return true;
  }
  // Type 0 never reaches here because both callers handle the plane first; gdc7 also handles type
  // 3 first.
  return false;
}

// Multiplies both scale-factor pairs by 2^bits, so negative bits shrink them; for example, -2
// scales by 0.25. The inverse_focal value is left unscaled.
void scale_projection(jeb_view_params_t* params, int bits) {
  const float s = std::ldexp(1.0f, bits);
  for (int i = 0; i < 2; ++i) {
    params->projection.scale_factor_1[i] *= s;
    params->projection.scale_factor_2[i] *= s;
  }
}

// Bits parameters per projection: numerator, cap and downscale base; `widen` takes the second
// scale factors into the maximum.
struct BitsRule {
  // Divided by the magnitude in the upscale calculation; a larger numerator gives more bits.
  int numerator;
  // Upper bound on the upscale bits.
  int cap;
  // Passed to the downscale calculation as its bits exponent.
  int base;
  bool widen;
};

// The second scale factors enter the maximum signed, not as magnitudes. Example, type 2: s2 =
// (5000, 5000) and x = 1000 give 5000, which sends the caller down the downscale path.
double widened(const jeb_view_params_t* params, const BitsRule& rule, double x) {
  if (!rule.widen) return x;
  return std::max({x, params->projection.scale_factor_2[0], params->projection.scale_factor_2[1]});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared matrix helpers (single precision in both builds)

void view_generate_rotation_matrix(const jeb_view_rotation_t* angles, float out[3][3]) {
  // Each angle's sine and cosine are taken in float from degrees converted to radians.
  float s0, c0, s1, c1, s2, c2;
  sincosf(radians_f(angles->pitch), &s0, &c0);
  sincosf(radians_f(angles->yaw), &s1, &c1);
  sincosf(radians_f(angles->roll), &s2, &c2);
  // The three rotations use this sign layout; changing the multiplication order or any sign
  // changes the product, because rotations do not commute.
  const float ry[3][3] = {{c1, 0.0f, s1}, {0.0f, 1.0f, 0.0f}, {-s1, 0.0f, c1}};
  const float rx[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, c0, s0}, {0.0f, -s0, c0}};
  const float rz[3][3] = {{c2, s2, 0.0f}, {-s2, c2, 0.0f}, {0.0f, 0.0f, 1.0f}};
  // yx holds the intermediate product because the multiply's output must not alias its inputs.
  float yx[3][3];
  view_matrix_multiply(ry, rx, yx);
  view_matrix_multiply(yx, rz, out);
}

void view_matrix_multiply(const float A[3][3], const float B[3][3], float C[3][3]) {
  for (int i = 0; i < 3; ++i) {
    // Each entry reads whole rows of A and columns of B, so writing into A or B while computing
    // would corrupt later entries.
    for (int j = 0; j < 3; ++j) C[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j];
  }
}

void view_matrix_transpose(const float in[3][3], float out[3][3]) {
  for (int i = 0; i < 3; ++i) {
    // For the rotation matrices built here, the transpose is the inverse rotation.
    for (int j = 0; j < 3; ++j) out[j][i] = in[i][j];
  }
}

// ---------------------------------------------------------------------------------------------
// Single-precision model (gdc5)

int jeb_view_set_vuq_params(jeb_view_t* view, const vuq_general_data_t* general,
                            const vuq_parsed_geometric_distortion2_t* distortion) {
  // A null view returns 0, not an error, unlike jeb_view_run.
  if (view == nullptr) return 0;
  if (general != nullptr && distortion != nullptr && distortion->geometry != nullptr) {
    const float* g = distortion->geometry;
    // The image centre; for example, width 1920 gives 959.5, and g[0] = 2 puts the optical centre
    // at 961.5. The y offset is subtracted.
    const double cx = (general->width - 1) / 2.0;
    const double cy = (general->height - 1) / 2.0;
    view->optical_center[0] = cx + g[0];
    view->optical_center[1] = cy - g[1];
    // The post-affine source is taken from four geometry entries in this order, with the last two
    // negated.
    const float source[4] = {g[2], g[4], -g[5], -g[3]};
    std::memcpy(view->postaffine_source, source, sizeof source);
    view->ldc_normalization = distortion->wfov_ldc_lut != nullptr ? distortion->wfov_ldc_lut->normalization : 1.0f;
  } else {
    // Without geometry, the centre is the origin and the source is the identity {1, 0, 0, 1}. The
    // gdc7 twin uses the image centre and {1, 0, 0, -1} instead.
    view->ldc_normalization = 1.0f;
    view->optical_center[0] = 0.0;
    view->optical_center[1] = 0.0;
    const float identity[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    std::memcpy(view->postaffine_source, identity, sizeof identity);
  }
  return 0;
}

int jeb_view_run(jeb_view_t* view, const float M[3][3], const rux::jeb_rux_algo_gdc_wfov_mbr_t* limits) {
  // Returns 32 for a null view, and 2 when no view is set, before touching any parameter.
  if (view == nullptr) return 32;
  if (view->view_set == 0) return 2;
  jeb_view_params_t* params = &view->params;
  std::memcpy(params->invalid_coord_mask, view->invalid_coord_mask, sizeof params->invalid_coord_mask);
  // Clears every flag except the post-affine-valid bit, which survives from the previous run; the
  // steps below set the other bits again.
  params->flags &= kViewPostaffineValid;
  // The limits follow the projection of the previous run, as left in the view parameters.
  Limits set;
  // A null limits pointer, or a type with no limit set, leaves the request unclamped.
  if (limits != nullptr && choose_limits(*view, *limits, set)) clamp_request(*view, set);

  // Order matters: the surface scale reads the pre-affine, the rotation matrix and the scale
  // factors, so all three are set first, and the focal length is computed once and shared.
  view_set_preaffine(&view->fine_adjustments, &view->resolution, params);
  view_set_rotation_matrix(&view->rotation, &view->reference_rotation, M, params);
  view_set_postaffine(view, params);
  const double focal = view_calc_focal_length(view);
  const int projection = view_set_projection(view, focal, params);
  // On an unsupported projection the run stops, with the pre-affine, rotation and post-affine
  // already written but the scale factors not scaled.
  if (projection != 0) return projection;
  return view_apply_surface_scale(view, focal, params);
}

void view_set_preaffine(const jeb_view_fine_adjustments_t* fine, const jeb_view_resolution_t* res,
                        jeb_view_params_t* params) {
  preaffine_matrix(*fine, params->preaffine_matrix);
  const int32_t w = res->pipe_output_width;
  const int32_t h = res->pipe_output_height;
  // Shifts are percentages of the pipe output size; for example, horizontal_shift 10 with width
  // 1920 gives tx 192.
  const float tx = fine->horizontal_shift * static_cast<float>(w) / 100.0f;
  const float ty = fine->vertical_shift * static_cast<float>(h) / 100.0f;
  // The centre of the pipe output is q, and pipe_output_sf is p in the translation formula.
  preaffine_translation(params->preaffine_matrix, (w - 1.0) / 2, (h - 1.0) / 2, tx, ty, res->gdc_out_x_offset,
                        res->gdc_out_y_offset, res->pipe_output_sf, params->preaffine_translation);
  params->flags |= kViewPreaffineValid;
}

void view_set_rotation_matrix(const jeb_view_rotation_t* view_rotation, const jeb_view_rotation_t* reference,
                              const float M[3][3], jeb_view_params_t* params) {
  float p[3][3], q[3][3], mt[3][3], qt[3][3], mq[3][3], out[3][3];
  view_generate_rotation_matrix(view_rotation, p);
  view_generate_rotation_matrix(reference, q);
  view_matrix_transpose(M, mt);
  view_matrix_transpose(q, qt);
  // out = Mt Qt P: on a point, the view rotation applies first, then the inverse reference
  // rotation, then the transposed M.
  view_matrix_multiply(mt, qt, mq);
  view_matrix_multiply(mq, p, out);
  copy_matrix(out, params->rotation_matrix);
  params->flags |= kViewRotationValid;
}

void view_set_postaffine(const jeb_view_t* view, jeb_view_params_t* params) {
  postaffine(*view, view->resolution, params);
}

double view_calc_focal_length(const jeb_view_t* view) {
  const jeb_view_resolution_t& r = view->resolution;
  // The divisor is 2 pi for a full circle, pi otherwise.
  const double k = view->full_circle == 1 ? 2 * kPi : kPi;
  switch (view->projection_type) {
    case 0: {
      // The four scale factors are multiplied in float; a zero product logs and falls back to
      // focal 1.
      const float e = r.sensor_sf * r.gdc_in_sf * r.gdc_out_sf * r.pipe_output_sf;
      if (e == 0.0f) {
        jeb_log(0,
                "JEBRUX: ERROR: view_calc_focal_length: full_pipe_scale_factor should not be zero. sensor_sf: %f, "
                "gdc_in_sf:%f, gdc_out_sf:%f, pipe_output_sf:%f",
                static_cast<double>(r.sensor_sf), static_cast<double>(r.gdc_in_sf),
                static_cast<double>(r.gdc_out_sf), static_cast<double>(r.pipe_output_sf));
        return 1.0;
      }
      // Here pipe_output_sf cancels against the product; for example, sensor_sf 2, the other scale
      // factors 1, zoom 1 and normalisation 1000 give 500.
      return view->zoom * view->ldc_normalization * r.pipe_output_sf / e;
    }
    case 1:
    case 2:
    case 4:
      // The output width spans k radians; width 1920, zoom 1, sf 1 and half circle give about
      // 611.2, so u / f covers pi across the width.
      return view->zoom * r.pipe_output_sf * static_cast<float>(r.gdc_out_width) / k;
    default:
      // Other types get focal 1, and view_set_projection then rejects them with 32.
      return 1.0;
  }
}

int view_set_projection(const jeb_view_t* view, double focal, jeb_view_params_t* params) {
  jeb_view_projection_t& p = params->projection;
  p.type = view->projection_type;
  // A zero focal length gives 0 instead of a division by zero.
  p.inverse_focal = focal != 0.0 ? 1 / (kPi * focal) : 0.0;
  switch (view->projection_type) {
    case 0:
      // Plane: the surface sits at depth z = focal.
      p.scale_factor_1[0] = 1, p.scale_factor_1[1] = 1, p.scale_factor_2[0] = focal, p.scale_factor_2[1] = 0;
      return 0;
    case 1: {
      // The cone angle is converted to radians in float and then widened to double; a zero angle
      // gives (1, 0, f, 0), the cylinder's factors.
      const double phi = radians_f(view->cone_angle);
      p.scale_factor_1[0] = std::cos(phi), p.scale_factor_1[1] = std::sin(phi);
      p.scale_factor_2[0] = focal * std::cos(phi), p.scale_factor_2[1] = focal * std::sin(phi);
      return 0;
    }
    case 2:
      p.scale_factor_1[0] = 0, p.scale_factor_1[1] = 0, p.scale_factor_2[0] = focal, p.scale_factor_2[1] = focal;
      return 0;
    case 4:
      p.scale_factor_1[0] = 1, p.scale_factor_1[1] = 0, p.scale_factor_2[0] = focal, p.scale_factor_2[1] = 0;
      return 0;
    default:
      // The type field is already written when 32 is returned.
      return 32;
  }
}

int view_apply_surface_scale(const jeb_view_t* view, double focal, jeb_view_params_t* params) {
  const jeb_view_projection_t& pr = params->projection;
  const uint32_t type = pr.type;
  // This model has no 3-D translation, so zeros are added to the rotated points.
  const double none[3] = {0.0, 0.0, 0.0};
  float m;
  const bool ok = largest_coordinate(view->resolution.gdc_out_width, view->resolution.gdc_out_height, *params, none,
                                     [&](double u, double v, double p[3]) {
                                       // Types other than the plane go to curved_surface; the
                                       // plane is (u, v, focal).
                                       if (type != 0) return curved_surface(type, pr, focal, u, v, p);
                                       p[0] = u, p[1] = v, p[2] = pr.scale_factor_2[0];
                                       return true;
                                     },
                                     m);
  if (!ok) return 32;
  // The bits come from the largest coordinate and are applied in place to the scale factors.
  scale_projection(params, view_surface_scale_bits_for_proj(params, m));
  return 0;
}

namespace {

// Unknown types set known to false, and the callers then use 0 bits.
BitsRule single_rule(uint32_t type, bool& known) {
  known = true;
  switch (type) {
    case 0: return {4096, 4, 14, false};
    case 1:
    case 4: return {4096, 4, 13, true};
    case 2: return {8192, 14, 14, true};
    default: known = false; return {0, 0, 0, false};
  }
}

}  // namespace

// Example, type 0: m = 500 gives r = 8.19; the first k with r < 2^k is 4, and cap 4 keeps 4,
// scaling by 16. m = 40000 goes to downscale: base 14 gives r of about 2.44 and returns -2.
int view_surface_scale_bits_for_proj(const jeb_view_params_t* params, double x) {
  bool known;
  const BitsRule rule = single_rule(params->projection.type, known);
  if (!known) return 0;
  x = widened(params, rule, x);
  return x < 4096 ? view_calculate_upscale_bits(x, rule.numerator, rule.cap)
                  : view_calculate_downscale_bits(rule.base, x);
}

int view_calculate_upscale_bits(double x, int numerator, int cap) {
  const float r = static_cast<float>(numerator) / std::fabs(static_cast<float>(x));
  // The loop stops at k = 6, so r >= 64, infinity (x = 0) and NaN all leave 7, which the cap then
  // limits.
  int bits = 7;  // also for a negative or undefined ratio
  for (int k = 0; k < 7; ++k) {
    if (r < std::ldexp(1.0f, k)) {
      bits = k;
      break;
    }
  }
  return std::min(bits, cap);
}

int view_calculate_downscale_bits(int bits, double x) {
  // With base 14, d is just under 16384; r at or above 128 finds no k, logs, and returns 0.
  const float d = bits >= 1 ? std::ldexp(1.0f, bits) - 1.0f / 256 : 255.0f / 256;
  const float r = std::fabs(static_cast<float>(x)) / d;
  for (int k = 0; k < 8; ++k) {
    if (r < std::ldexp(1.0f, k)) return -k;
  }
  jeb_log(1, "Unexpected execution. Setting downscale bits to 0");
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Double-precision model (gdc7)

namespace rux::gdc7 {

int jeb_view_set_vuq_params(jeb_view_t* view, const vuq_general_data_t* general,
                            const vuq_parsed_geometric_distortion2_t* distortion) {
  // A null general returns 0 untouched; a missing distortion or geometry gives the image centre
  // and source {1, 0, 0, -1}.
  if (view == nullptr || general == nullptr) return 0;
  const double cx = (general->width - 1) / 2.0;
  const double cy = (general->height - 1) / 2.0;
  const float* g = distortion != nullptr ? distortion->geometry : nullptr;
  view->optical_center[0] = g != nullptr ? cx + g[0] : cx;
  view->optical_center[1] = g != nullptr ? cy - g[1] : cy;
  const float source[4] = {g != nullptr ? g[2] : 1.0f, g != nullptr ? g[4] : 0.0f, g != nullptr ? -g[5] : 0.0f,
                           g != nullptr ? -g[3] : -1.0f};
  std::memcpy(view->postaffine_source, source, sizeof source);
  // Without a LUT, ldc_normalization keeps its previous value, unlike gdc5, which resets it to 1.
  if (distortion != nullptr && distortion->wfov_ldc_lut != nullptr) {
    view->ldc_normalization = distortion->wfov_ldc_lut->normalization;
  }
  return 0;
}

int jeb_view_run(jeb_view_t* view, const jeb_view_resolution_t* resolution) {
  if (view == nullptr || resolution == nullptr) return 32;
  if (view->view_set == 0) return 2;
  jeb_view_params_t* params = &view->params;
  // Copies three mask entries.
  std::memcpy(params->invalid_coord_mask, view->invalid_coord_mask, 3 * sizeof(int32_t));
  // Every flag is cleared here, including the post-affine bit that gdc5 keeps.
  params->flags = 0;
  gdc7::view_set_preaffine(&view->fine_adjustments, resolution, params);
  gdc7::view_set_rotation_matrix(&view->rotation, &view->reference_rotation, view->translation3d, params);
  gdc7::view_set_postaffine(view, resolution, params);
  const double focal = gdc7::view_calc_focal_length(view, resolution);
  const int projection = gdc7::view_set_projection(view, focal, params);
  if (projection != 0) return projection;
  // Resolves to this namespace's overload, which takes the resolution and adds translation3d.
  return view_apply_surface_scale(resolution, focal, params);
}

void view_set_preaffine(const jeb_view_fine_adjustments_t* fine, const jeb_view_resolution_t* res,
                        jeb_view_params_t* params) {
  preaffine_matrix(*fine, params->preaffine_matrix);
  const int32_t w = res->gdc_out_width;
  const int32_t h = res->gdc_out_height;
  // Shifts are used directly as pixels, not percentages; the centre and p come from the
  // correction's output size and scale.
  preaffine_translation(params->preaffine_matrix, (w - 1.0) / 2, (h - 1.0) / 2, fine->horizontal_shift,
                        fine->vertical_shift, res->gdc_out_x_offset, res->gdc_out_y_offset, res->gdc_out_sf,
                        params->preaffine_translation);
  params->flags |= kViewPreaffineValid;
}

void view_set_rotation_matrix(const jeb_view_rotation_t* view_rotation, const jeb_view_rotation_t* reference,
                              const float translation[3], jeb_view_params_t* params) {
  float p[3][3], q[3][3], qt[3][3], out[3][3];
  view_generate_rotation_matrix(view_rotation, p);
  view_generate_rotation_matrix(reference, q);
  view_matrix_transpose(q, qt);
  // out = Qt P; unlike gdc5, no M is applied, and the 3-D translation is stored separately.
  view_matrix_multiply(qt, p, out);
  copy_matrix(out, params->rotation_matrix);
  std::memcpy(params->translation3d, translation, sizeof params->translation3d);
  params->flags |= kViewRotationValid;
}

void view_set_postaffine(const jeb_view_t* view, const jeb_view_resolution_t* resolution, jeb_view_params_t* params) {
  postaffine(*view, *resolution, params);
}

double view_calc_focal_length(const jeb_view_t* view, const jeb_view_resolution_t* r) {
  const double k = view->full_circle == 1 ? 2 * kPi : kPi;
  // The product is taken in double and excludes pipe_output_sf.
  const double e = static_cast<double>(r->sensor_sf) * r->gdc_in_sf * r->gdc_out_sf;
  switch (view->projection_type) {
    case 0:
    // The bowl (type 3) gets the rectilinear focal length.
    case 3:
      if (e == 0.0) {
        jeb_log(0,
                "JEBRUX: ERROR: view_calc_focal_length: full_pipe_scale_factor should not be zero. sensor_sf: %f, "
                "gdc_in_sf:%f, gdc_out_sf:%f",
                static_cast<double>(r->sensor_sf), static_cast<double>(r->gdc_in_sf),
                static_cast<double>(r->gdc_out_sf));
        return 1.0;
      }
      return static_cast<double>(view->zoom) * view->ldc_normalization / e;
    case 1:
    case 2:
    case 4:
      // Example: width 1920, zoom 1, half circle and e = 2 give about 305.6.
      return static_cast<double>(r->gdc_out_width) * view->zoom / k / e;
    default:
      return 1.0;
  }
}

int view_set_projection(const jeb_view_t* view, double focal, jeb_view_params_t* params) {
  jeb_view_projection_t& p = params->projection;
  p.type = view->projection_type;
  // Focal lengths within 1e-8 of zero give 0.
  p.inverse_focal = std::fabs(focal) <= 1e-8 ? 0.0 : 1 / (kPi * focal);
  p.bowl_radius_sqr = view->bowl_radius_sqr;
  p.bowl_scale = view->bowl_scale;
  // A copy with the bowl type turned into the plane lets the shared gdc5 function fill a plane's
  // scale factors; it overwrites type and inverse_focal, so both are restored after the call.
  jeb_view_t rectilinear = *view;
  if (view->projection_type == 3) rectilinear.projection_type = 0;
  const int result = ::view_set_projection(&rectilinear, focal, params);
  p.type = view->projection_type;
  p.inverse_focal = std::fabs(focal) <= 1e-8 ? 0.0 : 1 / (kPi * focal);
  return result;
}

double bowl_distance_sqr(double u, double v) { return u * u + v * v; }

int view_apply_surface_scale(const jeb_view_resolution_t* resolution, double focal, jeb_view_params_t* params) {
  const jeb_view_projection_t& pr = params->projection;
  const uint32_t type = pr.type;
  const double translation[3] = {params->translation3d[0], params->translation3d[1], params->translation3d[2]};
  float m;
  const bool ok = largest_coordinate(resolution->gdc_out_width, resolution->gdc_out_height, *params, translation,
                                     [&](double u, double v, double p[3]) {
                                       if (type == 0) {
                                         p[0] = u, p[1] = v, p[2] = pr.scale_factor_2[0];
                                         return true;
                                       }
                                       if (type == 3) {
                                         // Bowl depth: q = (r^2 - R^2) * scale, rounded to float,
                                         // and z = f - q^2. A sample at radius R, or at the centre
                                         // when R^2 is 0, has z = f, and depth falls off
                                         // quadratically either side.
                                         const float q = static_cast<float>(
                                             (bowl_distance_sqr(u, v) - pr.bowl_radius_sqr) * pr.bowl_scale);
                                         p[0] = u, p[1] = v, p[2] = pr.scale_factor_2[0] - q * q;
                                         return true;
                                       }
                                       return curved_surface(type, pr, focal, u, v, p);
                                     },
                                     m);
  if (!ok) return 32;
  scale_projection(params, gdc7::view_surface_scale_bits_for_proj(params, m));
  return 0;
}

int view_surface_scale_bits_for_proj(const jeb_view_params_t* params, double x) {
  bool known;
  // The bowl uses the plane's rule.
  const uint32_t type = params->projection.type == 3 ? 0 : params->projection.type;
  const BitsRule rule = single_rule(type, known);
  if (!known) return 0;
  x = widened(params, rule, x);
  return x < 4096 ? gdc7::view_calculate_upscale_bits(x, rule.numerator, rule.cap)
                  : gdc7::view_calculate_downscale_bits(rule.base, x);
}

int view_calculate_upscale_bits(double x, int numerator, int cap) {
  const float r = static_cast<float>(numerator) / std::fabs(static_cast<float>(x));
  int bits = 0;  // exact powers of two, r <= 1 and r >= 256 included
  for (int k = 1; k <= 8; ++k) {
    // Example: r = 8.19 lies between 8 and 16, so bits is 4; r = 8 exactly matches no range and
    // stays 0.
    if (r > std::ldexp(1.0f, k - 1) && r < std::ldexp(1.0f, k)) bits = k;
  }
  return std::min(bits, cap);
}

int view_calculate_downscale_bits(int bits, double x) {
  // With base 14, d is just under 8192, half of gdc5's divisor.
  const float d = bits >= 1 ? (std::ldexp(1.0f, bits) - 1.0f / 256) / 2 : 0.498046875f;
  const float r = std::fabs(static_cast<float>(x)) / d;
  for (int k = 1; k <= 8; ++k) {
    // Example: base 14 and x = 40000 give r of about 4.88, which is between 4 and 8, so the result
    // is -3, one more than gdc5's -2.
    if (r > std::ldexp(1.0f, k - 1) && r < std::ldexp(1.0f, k)) return -k;
  }
  // Results at exact powers of two, at r <= 1, or at r >= 256 fall through to 0 without a log
  // message.
  return 0;
}

}  // namespace rux::gdc7
