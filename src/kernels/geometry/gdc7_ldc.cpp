// Radial lens table of gdc7 (see gdc7.h): the wide field-of-view lens description resampled on
// the square coordinate in double precision. The resampled table depends only on the lens
// description and the scale, so it is kept per thread between frames.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "kernels/geometry/gdc7.h"
#include "platform/jeb_log.h"
#include "rux/records/isp/gdc.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace {

using Output = rux::jeb_rux_gdc7_output;

constexpr double kPi = 3.14159265358979323846;
// Entries of the resampled table; entry i is sampled at square coordinate i·a/255, so entry 0 lies
// at 0 and entry 255 at a.
constexpr int kLutSize = 256;
// Lens tables of up to this many values are kept between frames.
constexpr std::size_t kKeptValues = 1024;

struct ResampledLut {
  int32_t lut[kLutSize];
};
using LutMemo = rux::ContentMemo<ResampledLut, 16 + 4 * kKeptValues, 4>;

// A usable table has values and at least one of them; both entry points and find_lut_entry check
// it.
bool table_usable(const vuq_wfov_ldc_lut_t* table) {
  return table != nullptr && table->values != nullptr && table->count >= 1;
}

// A resampled value in Q16, rounded half up; the top of the range for everything beyond it.
int32_t lut_entry(double v) {
  // The negated test also sends NaN to 0.
  if (!(v > 0.0)) return 0;
  // 1073741824 is 16384 in Q16; every value from just under 16384 gets it.
  if (v >= 16383.999984741211) return 1073741824;
  return rux::numeric::trunc_to_int(v * 65536.0 + 0.5);
}

void resample(const vuq_wfov_ldc_lut_t* table, double a, int shift_bits, float scale, int32_t* lut) {
  // The table's angles (degrees) are taken to span half its maximum angle.
  const double step =
      table->count > 1 ? static_cast<double>(table->max_angle) * 0.5 / static_cast<double>(table->count - 1) : 0.0;
  // 2^shift_bits: table values are divided by it before the scale is applied.
  const double divisor = static_cast<double>(1 << shift_bits);
  for (int i = 0; i < kLutSize; ++i) {
    // Square coordinate to incident angle in degrees: i = 0 gives 0°, i = 255 gives the half field
    // of view that a was computed from.
    const double theta = rux::gdc7::calculate_incident_angle_radians(static_cast<double>(i) * a / 255.0) * 180.0 / kPi;
    // Example: a table value of 40 with shift_bits 2 and scale 0.5 gives 40 / 4 · 0.5 = 5, stored
    // as 327680 in Q16.
    lut[i] = lut_entry(rux::gdc7::find_lut_entry(table, theta, step) / divisor * static_cast<double>(scale));
  }
}

}  // namespace

namespace rux::gdc7 {

// Maps 0 .. 180 degrees to a coordinate 0 .. 4 running round the unit square: 0° gives 0, 45°
// gives 1, 90° gives 2, 135° gives 3, 180° gives 4.
double calculate_square_lut_a(double degrees) {
  const double r = degrees * kPi / 180.0;
  const double s = std::sin(r);
  const double c = std::cos(r);
  const double m = std::max(s, std::fabs(c));
  const double sign = c > 0.0 ? 1.0 : -1.0;
  return ((s - m) * sign - c) / m + 2.0;
}

// Inverse of calculate_square_lut_a per side: y ≤ 1 on the side x = 1, up to 3 on the top (y = 2
// gives π/2), beyond on the side x = -1.
double calculate_incident_angle_radians(double y) {
  if (y <= 1.0) return std::atan2(y, 1.0);
  if (y <= 3.0) return std::atan2(1.0, 2.0 - y);
  return std::atan2(4.0 - y, -1.0);
}

// Linear interpolation with value i at angle i · step; angles outside the table take its first or
// last value.
double find_lut_entry(const vuq_wfov_ldc_lut_t* table, double angle, double step) {
  if (!table_usable(table)) return 0.0;
  const int32_t last = table->count - 1;
  const float* values = table->values;
  // A table of one value has step 0 and gives that value for every angle.
  if (!(step > 0.0)) return static_cast<double>(angle > 0.0 ? values[last] : values[0]);
  // Example: step 1.5, angle 4: q = 2, w = (4 - 3) / 1.5 ≈ 0.667, two thirds of the way from
  // values[2] to values[3].
  const double q = std::trunc(angle / step);
  if (!(q >= 0.0)) return static_cast<double>(values[0]);
  if (q >= static_cast<double>(last)) return static_cast<double>(values[last]);
  const auto i = static_cast<int32_t>(q);
  const double w = (angle - static_cast<double>(i) * step) / step;
  return static_cast<double>(values[i]) + (static_cast<double>(values[i + 1]) - static_cast<double>(values[i])) * w;
}

// The smallest s with 2^s ≥ trunc(x), capped at 7: x = 5.7 gives 3, x = 128 gives 7, below 1 or
// NaN gives 0.
int calculate_lut_shift_bits(double x) {
  if (x > 128.0) return 7;
  if (!(x >= 1.0)) return 0;
  const auto k = static_cast<int>(x);  // 1 .. 128
  int s = 0;
  while ((1 << s) < k) ++s;
  return s;
}

void fill_ldc_square_lut(float fov, const vuq_wfov_ldc_lut_t* table, float scale, Output* output) {
  if (!table_usable(table)) return;
  jeb_rux_isp_gdc7_t* r = output->record();
  // The square coordinate at half the field of view; resample samples 0 .. a.
  const double a = calculate_square_lut_a(static_cast<double>(fov) / 2.0);
  // a in Q16, capped at 524287, one below 8 in Q16.
  const int32_t max_a =
      !(a > 0.0) ? 0 : (a >= 7.9999847412109375 ? 524287 : rux::numeric::trunc_to_int(a * 65536.0 + 0.5));
  // No radius has no inverse.
  const double inverse = a > 0.0 ? 1.0 / a : 0.0;
  // 1/a in Q26, rounded half away from zero; from just under 1 it is 67108864, 1.0 in Q26.
  const int32_t inv_max_a =
      !(inverse > 0.0)
          ? 0
          : (inverse >= 67108863.0 / 67108864.0 ? 67108864 : rux::numeric::round_half_away(inverse * 67108864.0));
  // Measured against the top of lut_entry's range; the table is usable, so count - 1 is a valid
  // index.
  const int shift_bits =
      calculate_lut_shift_bits(static_cast<double>(table->values[table->count - 1]) / 16383.999984741211);
  output->local_hw_set_ldc_max_a(max_a);
  r->ldc_max_a = max_a;
  output->local_hw_set_ldc_inv_max_a(inv_max_a);
  r->ldc_inv_max_a = inv_max_a;
  output->local_hw_set_ldc_lut_shift_bits(shift_bits);
  r->ldc_lut_shift_bits = shift_bits;

  const auto count = static_cast<std::size_t>(table->count);
  // A longer table is never kept: value_bytes 0 skips the memo and the table is resampled on every
  // call.
  const std::size_t value_bytes = count <= kKeptValues ? count * sizeof(float) : 0;
  const ResampledLut* kept = nullptr;
  if (value_bytes != 0) {
    // The key covers every input of resample: a derives from fov and shift_bits from the last
    // value.
    kept = rux::kept_or_built<LutMemo>({{&fov, sizeof fov},
                                        {&scale, sizeof scale},
                                        {&table->max_angle, sizeof table->max_angle},
                                        {&table->count, sizeof table->count},
                                        {table->values, value_bytes}},
                                       [&](ResampledLut* built) {
                                         resample(table, a, shift_bits, scale, built->lut);
                                         return true;
                                       });
  }
  // Declared outside the branch so kept may point to it through the copy below.
  ResampledLut fresh;
  if (kept == nullptr) {
    resample(table, a, shift_bits, scale, fresh.lut);
    kept = &fresh;
  }
  for (int i = 0; i < kLutSize; ++i) {
    output->local_hw_set_array_ldc_r_lut(kept->lut[i], static_cast<unsigned int>(i));
    r->ldc_r_lut[i] = kept->lut[i];
  }
}

void fill_ldc_lut(const vuq_parsed_geometric_distortion2_t* distortion, const jeb_view_resolution_t (&resolution)[3],
                  Output* output) {
  if (distortion == nullptr) {
    jeb_log(2, "JEBRUX: WARNING: direct_vuq_parsed_geometric_distortion2 is null. ldc lut not filled");
    return;
  }
  if (distortion->gdc_mode != 2) {
    jeb_log(0, "JEBRUX: ERROR: GDC7: unsupported gdc_mode=%d in gdc7", static_cast<int>(distortion->gdc_mode));
    return;
  }
  // A table without values is no table.
  const vuq_wfov_ldc_lut_t* table = distortion->wfov_ldc_lut;
  if (!table_usable(table)) {
    jeb_log(0, "JEBRUX: ERROR: GDC7: no LDC LUT in WFOV");
    return;
  }
  if (table->lut_mode != 0) {
    jeb_log(0, "JEBRUX: ERROR: GDC7: unsupported lut_mode=%d in WFOV", static_cast<int>(table->lut_mode));
    return;
  }
  // 1 / (sensor scale x GDC input scale); neutral when the resolutions give no scale.
  const double product = static_cast<double>(resolution[0].sensor_sf) * static_cast<double>(resolution[0].gdc_in_sf);
  // Example: sensor_sf 2 and gdc_in_sf 0.5 give product 1 and scale 1; product 0.25 gives scale 4.
  const double inverse = product != 0.0 ? 1.0 / product : 1.0;
  // An inverse too large for a float also falls back to 1.
  const float scale = std::fabs(inverse) <= static_cast<double>(FLT_MAX) ? static_cast<float>(inverse) : 1.0f;
  fill_ldc_square_lut(distortion->fov, table, scale, output);
}

}  // namespace rux::gdc7
