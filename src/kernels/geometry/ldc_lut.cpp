// Radial lens-distortion table of gdc5 (see ldc_lut.h).
#include "kernels/geometry/ldc_lut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "utils/round_and_wrap.h"

namespace {

// Converts degrees to radians for the field of view, the table's largest angle and the square-path
// angle.
constexpr double kPi = 3.14159265358979323846;
constexpr int kLutSize = 256;
// The tangent of 85 degrees; the extended table uses it in place of the tangent of any half field
// of view above 85 degrees.
constexpr float kTan85 = 11.430045f;

// A resampled table value in Q16, the top of its range standing for everything beyond it.
int32_t lut_entry(float v) {
  // Zero, negative and NaN values all give 0, because the test is written as "not greater than 0".
  if (!(v > 0.0f)) return 0;
  // Values at or above 16384 less one Q16 step saturate to 16384 in Q16. Below that, values round
  // half up; for example 1.00001 becomes 65536.66 + 0.5, truncated to 65537.
  if (v >= 16383.999984741211f) return 1073741824;
  return rux::numeric::trunc_to_int(static_cast<double>(v) * 65536.0 + 0.5);
}

// 1/x in Q26.
int32_t inverse_q26(float x) {
  // With x of 0 the inverse is infinite and takes the saturated branch. With a negative x the
  // result is 0.
  const float inv = 1.0f / x;
  if (!(inv > 0.0f)) return 0;
  // The result never exceeds 1.0 in Q26, so any x of about 1 or less gives 67108864. For example,
  // x = 2 gives 33554432.
  if (static_cast<double>(inv) >= 67108863.0 / 67108864.0) return 67108864;
  return rux::numeric::round_half_away(static_cast<double>(inv) * 67108864.0);
}

// Up to `limit`, rounded half up; 0 at or below 0.
int32_t positive_fixed(float v, double scale, float top, int32_t limit) {
  // The caller picks the scale and the saturation point. For max_a in Q16, the top 7.99998 maps to
  // 524287, and 1.5 maps to 98304.
  if (!(v > 0.0f)) return 0;
  if (v >= top) return limit;
  return rux::numeric::trunc_to_int(static_cast<double>(v) * scale + 0.5);
}

// Spacing of the table's angles in radians; the table is usable with at least one value.
bool table_usable(const vuq_wfov_ldc_lut_t* table) {
  return table != nullptr && table->values != nullptr && table->count >= 1;
}
float angle_step(const vuq_wfov_ldc_lut_t* table) {
  // The table's max_angle is in degrees, with its values spread over count - 1 intervals. For
  // example, 90 degrees with 91 values gives a step of one degree in radians.
  const float max_angle = static_cast<float>(static_cast<double>(table->max_angle) * kPi / 180.0);
  return max_angle / static_cast<float>(table->count - 1);
}

rux::jeb_rux_algo_vmo_gdc5_private_t* writable(const rux::jeb_rux_algo_vmo_gdc5_private_t* cache) {
  // The record is the handle's own lens-table store: gdc5 rewrites it in place.
  return const_cast<rux::jeb_rux_algo_vmo_gdc5_private_t*>(cache);
}

bool cache_matches(const rux::jeb_rux_algo_vmo_gdc5_private_t* cache, int mode, float scale) {
  // The scale is stored rounded to hundredths, so the match is exact only when scale equals that
  // rounded value divided by 100. Any other scale rebuilds the table on every call.
  return cache->valid != 0 && cache->ldc_mode == mode &&
         static_cast<float>(cache->pregdc_scaling_factor) / 100.0f == scale;
}

void store_cache(rux::jeb_rux_algo_vmo_gdc5_private_t* cache, int mode, float scale) {
  cache->valid = 1;
  cache->ldc_mode = mode;
  cache->pregdc_scaling_factor = rux::numeric::round_half_away_f(scale * 100.0f);
}

int32_t clamp_to_int(int64_t v) { return rux::numeric::saturate_to_int(v); }

}  // namespace

float calculate_square_lut_a(float degrees) {
  // Maps an angle to a position along a unit-square path: tan for 0..45 degrees, 2 - cot for
  // 45..135 degrees, and up to 4 at 180 degrees. For example, 30 degrees gives 0.577, 45 gives 1,
  // 90 gives 2 and 135 gives 3.
  const float r = static_cast<float>(static_cast<double>(degrees) * kPi / 180.0);
  const float s = std::sin(r);
  const float c = std::cos(r);
  const float m = std::max(s, std::fabs(c));
  const float sign = c > 0.0f ? 1.0f : -1.0f;
  return ((s - m) * sign - c) / m + 2.0f;
}

// Inverts calculate_square_lut_a. For example, y = 0.577 gives 30 degrees, y = 2 gives atan2(1,
// 0), which is 90 degrees, and y = 4 gives atan2(0, -1), which is 180 degrees.
float calculate_incident_angle_radians(float y) {
  if (y <= 1.0f) return std::atan2(y, 1.0f);
  if (y <= 3.0f) return std::atan2(1.0f, 2.0f - y);
  return std::atan2(4.0f - y, -1.0f);
}

float find_lut_entry(const vuq_wfov_ldc_lut_t* table, float angle, float step) {
  if (!table_usable(table)) return 0.0f;
  const int32_t last = table->count - 1;
  // Interpolates linearly between values at multiples of step. A negative or NaN index gives the
  // first value, and an index at or past the last gives the last value. For example, with step
  // 0.01 and angle 0.025, the index is 2 and w is 0.5, so the result is the midpoint of values[2]
  // and values[3].
  const float q = std::trunc(angle / step);
  if (!(q >= 0.0f)) return table->values[0];
  if (q >= static_cast<float>(last)) return table->values[last];
  const int32_t i = static_cast<int32_t>(q);
  const float w = (angle - static_cast<float>(i) * step) / step;
  return table->values[i] + (table->values[i + 1] - table->values[i]) * w;
}

int calculate_lut_shift_bits(double x) {
  // Returns the smallest k with x at most 2^k, from 1 to 7. It returns 0 for x at or below 1 or
  // NaN, and 7 above 128. For example, x = 5 gives 3.
  if (x > 128.0) return 7;
  if (!(x > 1.0)) return 0;
  int k = 1;
  while (x > static_cast<double>(1 << k)) ++k;
  return k;
}

float get_scaling_factor(int a, int b, int c, int d, int e, int f) {
  // Computes (a - b - c) / (d - e - f) in 64 bits. fill_ldc_lut passes the cropped input height
  // over the output height.
  const int64_t num = static_cast<int64_t>(a) - (static_cast<int64_t>(b) + c);
  const int64_t den = static_cast<int64_t>(d) - (static_cast<int64_t>(e) + f);
  if (den == 0) return 1.0f;  // no output height: no scaling
  return static_cast<float>(num) / static_cast<float>(den);
}

void fill_ldc_lut_defaults(jeb_rux_isp_gdc5_t* out) {
  // Each table entry is 1.0 in Q16, which is also the neutral vertical scale. The maximum distance
  // uses the ×256 form of the radial path.
  std::fill(out->ldc_r_lut, out->ldc_r_lut + kLutSize, 65536);
  out->normalization_sf = 1;
  out->ldc_max_distance_from_center = 16777216;
  out->ldc_r_x_center = 0;
  out->ldc_r_y_center = 0;
  out->ldc_r_y_scale_factor = 65536;
  out->ldc_mode = 0;
  out->ldc_max_a = 0;
  out->ldc_inv_max_a = 0;
  out->ldc_lut_shift_bits = 0;
}

void fill_ldc_square_lut(float fov, const vuq_wfov_ldc_lut_t* table, const rux::jeb_rux_algo_vmo_gdc5_private_t* cache,
                         float scale, int& max_a, int& inv_max_a, int& ldc_mode, int& shift_bits, int* lut) {
  if (!table_usable(table)) return;
  const float a = calculate_square_lut_a(fov / 2.0f);
  // Stores the square-path extent in Q16, capped at 524287 once it reaches about 8.
  max_a = positive_fixed(a, 65536.0, 7.9999847412109375f, 524287);
  inv_max_a = inverse_q26(a);
  ldc_mode = 1;
  // Dividing every entry by 2^shift_bits brings the last table value to at most 16384 before
  // scaling, which is lut_entry's saturation point. For example, a last value of 50000 gives x ≈
  // 3.05, a shift of 2, and 12500.
  shift_bits = calculate_lut_shift_bits(static_cast<double>(table->values[table->count - 1] / 16384.0f));
  // Without a cache store, the register fields are set but the lut array is left as it was.
  if (cache == nullptr) return;
  auto* store = writable(cache);
  if (!cache_matches(store, 1, scale)) {
    const float step = angle_step(table);
    const float divisor = static_cast<float>(1 << shift_bits);
    for (int i = 0; i < kLutSize; ++i) {
      // Samples 256 points evenly from 0 to a along the square path and turns each into its
      // incident angle before the lookup.
      const float theta = calculate_incident_angle_radians(static_cast<float>(i) * a / 255.0f);
      store->ldc_lut[i] = lut_entry(find_lut_entry(table, theta, step) / divisor * scale);
    }
    store_cache(store, 1, scale);
  }
  std::memcpy(lut, store->ldc_lut, sizeof(store->ldc_lut));
}

void fill_ldc_ext_to_RdRu_lut(float fov, const vuq_wfov_ldc_lut_t* table,
                              const rux::jeb_rux_algo_vmo_gdc5_private_t* cache, float scale, int& max_a,
                              int& normalization_sf, int& inv_max_a, int& ldc_mode, int& shift_bits, int* lut) {
  if (!table_usable(table)) return;
  const float h = fov / 2.0f;
  const float t =
      h > 85.0f
          ? kTan85
          : static_cast<float>(std::tan(static_cast<double>(static_cast<float>(static_cast<double>(h) * kPi / 180.0))));
  // normalization_sf is read here as the input factor and rewritten at the end as the register
  // value.
  const float norm = static_cast<float>(normalization_sf);
  const float m = norm * t;
  // Stores max_a in Q5, capped at 524287, which is 16383.96875 × 32.
  max_a = positive_fixed(m, 32.0, 16383.96875f, 524287);
  inv_max_a = inverse_q26(m);
  ldc_mode = normalization_sf == 1 ? 0 : 2;
  shift_bits = 0;
  if (cache != nullptr) {
    auto* store = writable(cache);
    if (!cache_matches(store, ldc_mode, scale)) {
      const float step = angle_step(table);
      for (int i = 0; i < kLutSize; ++i) {
        const float x = static_cast<float>(i) * t / 255.0f;
        const float theta = std::atan(x);
        // Each entry is the table value at atan(x) divided by the normalised tangent x, then
        // scaled. At x = 0 it is divided by the factor alone, which avoids 0/0.
        const float v = find_lut_entry(table, theta, step) / (norm * (x == 0.0f ? 1.0f : x)) * scale;
        store->ldc_lut[i] = lut_entry(v);
      }
      store_cache(store, ldc_mode, scale);
    }
    std::memcpy(lut, store->ldc_lut, sizeof(store->ldc_lut));
  }
  // Runs whether or not a cache exists. An input factor of 1 becomes 256.
  normalization_sf = clamp_to_int(static_cast<int64_t>(normalization_sf) * 256);
}

void fill_ldc_RdRu_lut(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_ldc_lut_t* table, int& x_center,
                       int& y_center, int& y_scale, int& max_distance, int& ldc_mode, int* lut) {
  if (table == nullptr) return;
  x_center = table->x_center;
  y_center = table->y_center;
  y_scale = table->y_scale_factor;
  max_distance = 0;
  // Without a history, the table's centre is used unscaled and max_distance stays 0.
  const jeb_isp_vmo_resolution_info* history = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
  if (history != nullptr) {
    const int64_t w = history->input_width, hgt = history->input_height;
    const int64_t xc = table->x_center, yc = table->y_center;
    const jeb_rectangle& crop = history->input_crop;
    const float sx = static_cast<float>(w - crop.left - crop.right) / static_cast<float>(history->output_width);
    const float sy = static_cast<float>(hgt - crop.top - crop.bottom) / static_cast<float>(history->output_height);
    // A history without an output size, or cropped to nothing, gives no scale: the centre stays
    // the table's and no distance is known.
    if (sx > 0.0f && sy > 0.0f && std::isfinite(sx) && std::isfinite(sy)) {
      // Measures the farthest extent from the table centre in uncropped input pixels, then divides
      // it by the larger of the two scales and stores it ×256. For example, a 4000x3000 input
      // centred at (2000, 1500) and shrunk to 2000x1500 gives a centre of (1000, 750) and a
      // distance of 2500/2, stored as 320000.
      const double dx = static_cast<double>(std::max(w - xc, xc));
      const double dy = static_cast<double>(std::max(hgt - yc, yc));
      x_center = std::max(0, rux::numeric::trunc_to_int(static_cast<float>(xc - crop.left) / sx));
      y_center = std::max(0, rux::numeric::trunc_to_int(static_cast<float>(yc - crop.top) / sy));
      const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
      max_distance = rux::numeric::trunc_to_int(distance / std::max(sx, sy) * 256.0f);
    }
  }
  std::memcpy(lut, table->lut, sizeof(table->lut));
  ldc_mode = 0;
}

namespace {

// 1 / (sensor scale x GDC input scale) of the view's resolutions; 1 when they give no scale.
float view_scale(const jeb_view_t* view) {
  // Example: sensor_sf 0.5 and gdc_in_sf 0.5 give 4. A zero product or an infinite inverse falls
  // back to 1.
  if (view == nullptr) return 1.0f;
  const float product = view->resolution.sensor_sf * view->resolution.gdc_in_sf;
  const float scale = 1.0f / product;
  return product != 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

void fill_square(const vuq_parsed_geometric_distortion2_t* d, const rux::jeb_rux_algo_vmo_gdc5_private_t* cache,
                 float scale, jeb_rux_isp_gdc5_t* out) {
  fill_ldc_square_lut(d->fov, d->wfov_ldc_lut, cache, scale, out->ldc_max_a, out->ldc_inv_max_a, out->ldc_mode,
                      out->ldc_lut_shift_bits, out->ldc_r_lut);
}
void fill_extended(const vuq_parsed_geometric_distortion2_t* d, const rux::jeb_rux_algo_vmo_gdc5_private_t* cache,
                   float scale, jeb_rux_isp_gdc5_t* out) {
  // The same record field serves as the input normalisation factor and the output register.
  fill_ldc_ext_to_RdRu_lut(d->fov, d->wfov_ldc_lut, cache, scale, out->ldc_max_a, out->normalization_sf,
                           out->ldc_inv_max_a, out->ldc_mode, out->ldc_lut_shift_bits, out->ldc_r_lut);
}
void fill_radial(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_ldc_lut_t* table, jeb_rux_isp_gdc5_t* out) {
  fill_ldc_RdRu_lut(run_kernel, table, out->ldc_r_x_center, out->ldc_r_y_center, out->ldc_r_y_scale_factor,
                    out->ldc_max_distance_from_center, out->ldc_mode, out->ldc_r_lut);
}

// Legacy wide field-of-view centre: the history's image centre moved by its crop, the vertical
// scale of the geometry block (neutral without one) and the centre's distance to the corner.
void fill_legacy_centre(const jeb_isp_vmo_resolution_info* history, const float* geometry, jeb_rux_isp_gdc5_t* out) {
  // The centre is the middle of the full input, truncated and moved by the left or top crop,
  // floored at 0. For example, a width of 4000 gives 1999.5, which becomes 1999 before the crop.
  const float cx = (static_cast<float>(history->input_width) - 1.0f) / 2.0f;
  const float cy = (static_cast<float>(history->input_height) - 1.0f) / 2.0f;
  out->ldc_r_x_center =
      std::max(0, clamp_to_int(static_cast<int64_t>(rux::numeric::trunc_to_int(cx)) - history->input_crop.left));
  out->ldc_r_y_center =
      std::max(0, clamp_to_int(static_cast<int64_t>(rux::numeric::trunc_to_int(cy)) - history->input_crop.top));
  const bool has_scale = geometry != nullptr && geometry[2] != 0.0f;
  // geometry[3] over geometry[2] in Q16. A missing geometry block or a zero geometry[2] gives 1.0.
  out->ldc_r_y_scale_factor = has_scale ? rux::numeric::round_half_away_f(geometry[3] / geometry[2] * 65536.0f) : 65536;
  // For 4000x3000, the distance is about 2499.3 pixels, stored ×256 as 639820. The crop is not
  // subtracted here.
  out->ldc_max_distance_from_center = rux::numeric::trunc_to_int(std::sqrt(cx * cx + cy * cy) * 256.0f);
}

}  // namespace

int fill_ldc_lut(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_parsed_geometric_distortion2_t* distortion,
                 const rux::jeb_rux_algo_vmo_gdc5_private_t* cache, jeb_view_t* view, jeb_rux_isp_gdc5_t* out) {
  // A null model writes the defaults when it can and returns 0. Otherwise a null out returns 1
  // with nothing written.
  if (distortion == nullptr) {
    if (out != nullptr) fill_ldc_lut_defaults(out);
    return 0;
  }
  if (out == nullptr) return 1;
  // A model whose table record is missing skips the lens step.
  const vuq_wfov_ldc_lut_t* wide = table_usable(distortion->wfov_ldc_lut) ? distortion->wfov_ldc_lut : nullptr;
  const bool wide_model = distortion->gdc_mode == 2 && wide != nullptr;
  const bool radial_model = distortion->gdc_mode == 1 && distortion->ldc_lut != nullptr;
  // Operating mode 2 scales the wide model by the view. A wide lut_mode other than 0 or 1 writes
  // nothing, and a radial model leaves the normalisation factor as it was.
  if (out->gdc_operating_mode == 2) {
    if (wide_model) {
      const float scale = view_scale(view);
      if (wide->lut_mode == 0) {
        fill_square(distortion, cache, scale, out);
      } else if (wide->lut_mode == 1) {
        out->normalization_sf = rux::numeric::round_half_away_f(wide->normalization);
        fill_extended(distortion, cache, scale, out);
      }
    } else if (radial_model) {
      out->ldc_lut_shift_bits = 0;
      fill_radial(run_kernel, distortion->ldc_lut, out);
    }
  } else if (out->gdc_operating_mode == 0) {
    // Setting the factor to 1 first makes fill_extended choose ldc_mode 0 and write 256.
    out->normalization_sf = 1;
    if (wide_model) {
      const jeb_isp_vmo_resolution_info* history = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
      const jeb_isp_vmo_resolution_info* info = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
      // Uses the history's cropped input height over the current output height, or 1 when either
      // record is missing.
      const float scale = history != nullptr && info != nullptr
                              ? get_scaling_factor(history->input_height, history->input_crop.top,
                                                   history->input_crop.bottom, info->output_height, 0, 0)
                              : 1.0f;
      fill_extended(distortion, cache, scale, out);
      // Overwrites the centre, vertical scale and distance, which the extended fill does not set.
      if (history != nullptr) fill_legacy_centre(history, distortion->geometry, out);
    } else if (radial_model) {
      fill_radial(run_kernel, distortion->ldc_lut, out);
    }
  } else {
    // Any operating mode other than 0 or 2 gets the neutral table.
    fill_ldc_lut_defaults(out);
  }
  return 1;
}
