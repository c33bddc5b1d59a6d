// Colour temperature of a chromaticity and white-balance gains of a white point.
#include <cmath>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"
#include "utils/isotemperature_lines.h"

namespace rux::c_utils {

// Robertson's published rows (mired 0 to 100 in steps of 10, then 125 to 600 in steps of 25);
// the last column follows from t.
const IsotemperatureLine kIsotemperatureLines[kIsotemperatureLineCount] = {
    {0.0f, 0.18006f, 0.26352f, -0.24341f, 0.971630394f},
    {10.0f, 0.18066f, 0.26589f, -0.25479f, 0.969040513f},
    {20.0f, 0.18133f, 0.26846f, -0.26876f, 0.965729773f},
    {30.0f, 0.18208f, 0.27119f, -0.28539f, 0.961606264f},
    {40.0f, 0.18293f, 0.27407f, -0.3047f, 0.956579983f},
    {50.0f, 0.18388f, 0.27709f, -0.32675f, 0.95054388f},
    {60.0f, 0.18494f, 0.28021f, -0.35156f, 0.943398535f},
    {70.0f, 0.18611f, 0.28342f, -0.37915f, 0.935047209f},
    {80.0f, 0.1874f, 0.28668f, -0.40955f, 0.925397992f},
    {90.0f, 0.1888f, 0.28997f, -0.44278f, 0.914375484f},
    {100.0f, 0.19032f, 0.29326f, -0.47888f, 0.901916742f},
    {125.0f, 0.19462f, 0.30141f, -0.58204f, 0.864264965f},
    {150.0f, 0.19962f, 0.30921f, -0.70471f, 0.817419112f},
    {175.0f, 0.20525f, 0.31647f, -0.84901f, 0.762311578f},
    {200.0f, 0.21142f, 0.32312f, -1.0182f, 0.700701654f},
    {225.0f, 0.21807f, 0.32909f, -1.2168f, 0.634923577f},
    {250.0f, 0.22511f, 0.33439f, -1.4512f, 0.567414701f},
    {275.0f, 0.23247f, 0.33904f, -1.7298f, 0.500487685f},
    {300.0f, 0.2401f, 0.34308f, -2.0637f, 0.436068088f},
    {325.0f, 0.24792f, 0.34655f, -2.4681f, 0.375517696f},
    {350.0f, 0.25591f, 0.34951f, -2.9641f, 0.319668502f},
    {375.0f, 0.264f, 0.352f, -3.5814f, 0.268933594f},
    {400.0f, 0.27218f, 0.35407f, -4.3633f, 0.223392516f},
    {425.0f, 0.28039f, 0.35577f, -5.3762f, 0.182868451f},
    {450.0f, 0.28863f, 0.35714f, -6.7262f, 0.147056013f},
    {475.0f, 0.29685f, 0.35823f, -8.5955f, 0.115560517f},
    {500.0f, 0.30505f, 0.35907f, -11.324f, 0.0879656896f},
    {525.0f, 0.3132f, 0.35968f, -15.628f, 0.0638571158f},
    {550.0f, 0.32129f, 0.36011f, -23.325f, 0.0428331085f},
    {575.0f, 0.32931f, 0.36038f, -40.77f, 0.0245204642f},
    {600.0f, 0.33724f, 0.36051f, -116.45f, 0.00858705956f},
};

}  // namespace rux::c_utils

namespace {

using rux::c_utils::IsotemperatureLine;
using rux::c_utils::kIsotemperatureLineCount;
using rux::c_utils::kIsotemperatureLines;

// Signed distance of (u, v) from line i along v, not normalised.
inline float line_distance(const IsotemperatureLine& line, float u, float v) {
  // Positive on one side of line i and negative on the other. Scaled by the line's n, which the
  // table shows to be 1/sqrt(1 + t²) (0.97163 for t = -0.24341), it becomes the perpendicular
  // distance.
  return (v - line.v) - line.t * (u - line.u);
}

// 1667 is 1e6 / 600 mired plus 0.5, truncated. It is the temperature of the coldest line, returned
// when no line is crossed.
constexpr uint32_t kBeyondHotEnd = 100000;
constexpr uint32_t kBeyondColdEnd = 1667;
constexpr uint32_t kDegenerate = 0;

}  // namespace

extern "C" uint32_t xy_to_cct(float x, float y) {
  // These are the CIE 1960 (u, v) of the chromaticity, with numerator and denominator both halved:
  // u = 4x / (-2x + 12y + 3).
  const float d = 6.0f * y - x + 1.5f;
  const float u = 2.0f * x / d;
  const float v = 3.0f * y / d;

  float previous = line_distance(kIsotemperatureLines[0], u, v);
  // A point already on the negative side of the 0-mired line is hotter than any line.
  if (previous < 0.0f) return kBeyondHotEnd;
  for (int i = 1; i < kIsotemperatureLineCount; ++i) {
    const float current = line_distance(kIsotemperatureLines[i], u, v);
    // The point lies between the first neighbouring lines whose distances change sign from >= 0 to
    // < 0.
    if (current < 0.0f && previous >= 0.0f) {
      const IsotemperatureLine& lo = kIsotemperatureLines[i - 1];
      const IsotemperatureLine& hi = kIsotemperatureLines[i];
      const float a = previous * lo.n;
      const float b = current * hi.n;
      // Since a >= 0 and b < 0, a gap this small means the point sits close to both lines at once.
      if (std::fabs(a - b) < 1e-4f) return kDegenerate;
      // a / (a - b) is the fraction of the way from lo to hi. Example: a = 0.003, b = -0.001
      // between 150 and 175 mired gives 0.75, hence 168.75 mired and 5926 K after adding 0.5 and
      // truncating.
      const float mired = lo.mired + (hi.mired - lo.mired) * (a / (a - b));
      const float kelvin = 1e6f / mired + 0.5f;
      // A point on (or within rounding of) the 0-mired line has no finite temperature.
      if (!(kelvin < 4294967296.0f)) return kBeyondHotEnd;
      return static_cast<uint32_t>(kelvin);
    }
    previous = current;
  }
  return kBeyondColdEnd;
}

extern "C" uint32_t xy_to_cct_fast(float x, float y) {
  // Only this exact value of y makes the divisor 0.
  if (y == 0.1858f) return kDegenerate;
  const float n = (x - 0.332f) / (y - 0.1858f);
  // The cubic in n is truncated without rounding. Example: x = 0.3127, y = 0.3290 gives n ≈
  // -0.1348 and about 6505.6 K, returned as 6505.
  const float kelvin = 5520.83f - n * ((449.0f * n - 3525.0f) * n + 6823.3f);
  // Far from the locus the cubic leaves the range of the result.
  if (!(kelvin >= 0.0f && kelvin < 4294967296.0f)) return kDegenerate;
  return static_cast<uint32_t>(kelvin);
}

extern "C" int32_t wp_to_wb_gains(float* gain0, float* gain1, float* gain2, float* gain3, float p, float q) {
  // All inputs are checked before any output is written, so a failure leaves the gains untouched.
  if (p <= 1e-4f || q <= 1e-4f) return rux::c_utils::kStatusBadArgument;
  if (!gain0 || !gain1 || !gain2 || !gain3) return rux::c_utils::kStatusBadArgument;
  // m = max(1, p, q), so every gain is at least 1. Example: p = 2, q = 0.5 gives gains 2, 1, 4, 2.
  float m = p < 1.0f ? 1.0f : p;
  m = m < q ? q : m;
  *gain0 = m;
  *gain1 = m / p;
  *gain2 = m / q;
  *gain3 = m;
  return rux::c_utils::kStatusOk;
}
