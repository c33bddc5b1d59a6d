// The xnr5 engine (see the header). Fields are reached through small tables of pointers built
// per call from the field names, so that one loop serves every band and plane.
#include "kernels/nr/xnr5_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "kernels/nr/bnlm_noise_model.h"
#include "kernels/nr/xnr5_noise_model.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/isp/xnr5.h"
#include "utils/content_memo.h"
#include "utils/filter_utils.h"
#include "utils/round_and_wrap.h"

namespace xnr5_common {

namespace {

using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;
using rux::numeric::trunc_to_int;

// The five knot positions of every base function, from 0 to the 10-bit top 1023. The stream
// constants write them as the knots of each c function, and every log-space fit receives them.
constexpr int32_t kFixedKnots[5] = {0, 64, 128, 256, 1023};
// The 32 sample abscissas of each linear-value curve, evenly spaced by 33 so that the last, 31 ×
// 33, lands exactly on 1023. Each tuning curve therefore holds 32 values, one per abscissa.
constexpr int kSampleX[32] = {0,   33,  66,  99,  132, 165, 198, 231, 264, 297, 330, 363, 396, 429, 462, 495,
                              528, 561, 594, 627, 660, 693, 726, 759, 792, 825, 858, 891, 924, 957, 990, 1023};
// Band numbers of the curve fits.
constexpr int kBandVlf = 1, kBandLf = 2, kBandMf = 3, kBandHf = 4, kBandVhf = 5;

// Copies the listed values to the front of the array. Entries past the end of the list keep what
// they held.
template <typename T, std::size_t N>
void fill(T (&to)[N], std::initializer_list<T> values) {
  std::copy(values.begin(), values.end(), to);
}
template <typename T, std::size_t N>
void fill_all(T (&to)[N], T value) {
  std::fill(to, to + N, value);
}

// Record flags are int32 fields, so a condition becomes 1 or 0.
int32_t flag(bool b) { return b ? 1 : 0; }

// One base function of a band/plane pair: 5 knots, 4 values, 4 slopes.
struct BaseFunc {
  // Five knot positions, written by put.
  int32_t* x;
  // Four segment values, one per interval between knots.
  int32_t* y;
  // Four segment slopes, matching the values.
  int32_t* slope;
};
// The noise-model fields of one band/plane pair (norm_y is null in the hf band, which has none).
struct PlaneFields {
  // The three base functions of the pair. Only a is fitted. Depending on the exposure path, b and
  // c take a default model, fixed zeros or a copy of a.
  BaseFunc a, b, c;
  // The white-balance term: 0 for a single exposure, otherwise computed from the gains.
  int32_t* wbg;
  // Receives normfactor_0 of the fitted model when present.
  int32_t* norm_y;
  // Receives normfactor_1 of the fitted model, in every band.
  int32_t* norm_uv;
};
// The radial fields of one band.
struct RadialFields {
  // Set to 1 when the radial gain is 0.
  int32_t* bypass;
  // The squared horizontal offset, saturated to 26 bits.
  int32_t* x0_square;
  int32_t* x0;
  // The squared vertical offset, saturated the same way.
  int32_t* y0_square;
  int32_t* y0;
  // The shift that normalises the squared distance, shared by all bands.
  int32_t* rshift;
  // Four knots of the radial gain curve.
  int32_t* gain_x;
  // Three gain values of the radial gain curve.
  int32_t* gain_y;
  // Three slopes of the radial gain curve.
  int32_t* gain_slope;
};

// Pastes the band and plane names into the record's array field names, so a variable named r must
// be in scope. The arrays decay to pointers into the record.
#define XNR5_BASEFUNC(band, plane, fn)                                                                          \
  BaseFunc {                                                                                                    \
    r->band##_blf_noisemodel_basefunc_##plane##_##fn##_x, r->band##_blf_noisemodel_basefunc_##plane##_##fn##_y, \
        r->band##_blf_noisemodel_basefunc_##plane##_##fn##_slope                                                \
  }
// Array fields go in as pointers and scalar fields by address, so the PlaneFields can write
// straight into the record.
#define XNR5_PLANE(band, plane, norm_y)                                                                           \
  PlaneFields {                                                                                                   \
    XNR5_BASEFUNC(band, plane, a), XNR5_BASEFUNC(band, plane, b), XNR5_BASEFUNC(band, plane, c),                  \
        &r->band##_blf_noisemodel_basefunc_##plane##_wbg, norm_y, &r->band##_blf_noisemodel_normfactor_uv_##plane \
  }
// The variant for bands that have a luma normalisation factor, which is every band except hf.
#define XNR5_PLANE_Y(band, plane) XNR5_PLANE(band, plane, &r->band##_blf_noisemodel_normfactor_y_##plane)
// Takes the addresses of the scalar radial fields and lets the gain arrays decay. Every band from
// vhf to vlf has the same layout.
#define XNR5_RADIAL(band)                                                                                  \
  RadialFields {                                                                                           \
    &r->band##_blf_noisemodel_radialdependent_bypass, &r->band##_blf_noisemodel_radialdependent_x0_square, \
        &r->band##_blf_noisemodel_radialdependent_x0, &r->band##_blf_noisemodel_radialdependent_y0_square, \
        &r->band##_blf_noisemodel_radialdependent_y0,                                                      \
        &r->band##_blf_noisemodel_radialdependent_rshift_norm_square_distance,                             \
        r->band##_blf_noisemodel_radialdependent_gain_x, r->band##_blf_noisemodel_radialdependent_gain_y,  \
        r->band##_blf_noisemodel_radialdependent_gain_slope                                                \
  }

// The twelve pairs in the order hf y, u, v; mf y, u, v; lf y, u, v; vlf y, u, v.
template <typename Record>
void plane_fields(Record* r, PlaneFields (&p)[4][3]) {
  // The hf band has no normfactor_y field, so its norm_y stays null and put_factors skips it.
  p[0][0] = XNR5_PLANE(hf, y, nullptr);
  p[0][1] = XNR5_PLANE(hf, u, nullptr);
  p[0][2] = XNR5_PLANE(hf, v, nullptr);
  // From mf downward, each pair also exposes its luma normalisation factor.
  p[1][0] = XNR5_PLANE_Y(mf, y);
  p[1][1] = XNR5_PLANE_Y(mf, u);
  p[1][2] = XNR5_PLANE_Y(mf, v);
  p[2][0] = XNR5_PLANE_Y(lf, y);
  p[2][1] = XNR5_PLANE_Y(lf, u);
  p[2][2] = XNR5_PLANE_Y(lf, v);
  p[3][0] = XNR5_PLANE_Y(vlf, y);
  p[3][1] = XNR5_PLANE_Y(vlf, u);
  p[3][2] = XNR5_PLANE_Y(vlf, v);
}

// The linear-value curves of the twelve pairs, in the same order.
template <typename Algo>
void plane_curves(const Algo& a, const int32_t* (&c)[4][3]) {
  // Rows follow plane_fields and kBandNumber, so index [b][p] names the same pair in all three
  // tables.
  c[0][0] = a.hf_noisemodel_linear_values_y;
  c[0][1] = a.hf_noisemodel_linear_values_u;
  c[0][2] = a.hf_noisemodel_linear_values_v;
  c[1][0] = a.mf_noisemodel_linear_values_y;
  c[1][1] = a.mf_noisemodel_linear_values_u;
  c[1][2] = a.mf_noisemodel_linear_values_v;
  c[2][0] = a.lf_noisemodel_linear_values_y;
  c[2][1] = a.lf_noisemodel_linear_values_u;
  c[2][2] = a.lf_noisemodel_linear_values_v;
  c[3][0] = a.vlf_noisemodel_linear_values_y;
  c[3][1] = a.vlf_noisemodel_linear_values_u;
  c[3][2] = a.vlf_noisemodel_linear_values_v;
}

// Maps each plane row (hf, mf, lf, vlf) to the band number the curve fit expects.
constexpr int kBandNumber[4] = {kBandHf, kBandMf, kBandLf, kBandVlf};

// Copies a fitted or fixed model into the record: 5 knots, then 4 values and 4 slopes.
void put(const BaseFunc& f, const int32_t* x, const int32_t* y, const int32_t* slope) {
  std::copy(x, x + 5, f.x);
  std::copy(y, y + 4, f.y);
  std::copy(slope, slope + 4, f.slope);
}
// The same copy, taking its source from a fitted noisemodel_config_t.
void put(const BaseFunc& f, const noisemodel_config_t& c) { put(f, c.basefunc_x, c.basefunc_y, c.basefunc_slope); }

// Knot and value tables of the band layout.
constexpr int32_t kMfLumaCoefs[3][10] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 2, 1, 0, 0, 0, 0, 0, 0, 0}, {36, 24, 16, 6, 4, 1, 0, 0, 0, 0}};
// The mf luma rows hold the distinct taps of a 2D binomial kernel, and the shift is log2 of the
// kernel's total. Row 1 is the outer product of 1,2,1: centre 4, edges 2, corners 1, summing to 4
// + 4·2 + 4·1 = 16 = 2^4. Row 2, from 1,4,6,4,1, sums to 256 = 2^8.
constexpr int32_t kMfLumaDenomBits[3] = {0, 4, 8};
// Each row is the centre and one side of a symmetric 1D binomial kernel. Row 2 gives 6 + 2·4 + 2·1
// = 16, matching a denominator of 4 bits.
constexpr int32_t kFirLumaCoefs[6][6] = {{1, 0, 0, 0, 0, 0},   {2, 1, 0, 0, 0, 0},    {6, 4, 1, 0, 0, 0},
                                         {20, 15, 6, 1, 0, 0}, {70, 56, 28, 8, 1, 0}, {252, 210, 120, 45, 10, 1}};
constexpr int32_t kFirLumaDenomBits[6] = {0, 2, 4, 6, 8, 10};
// IIR alphas, round(4096 a) of the five alphas of each table.
constexpr float kLfAlphaY[5] = {0.52f, 0.63f, 0.68f, 0.72f, 0.74f};
// Chroma alphas of the lf band, indexed by its chroma filter length.
constexpr float kLfAlphaUv[5] = {0.57f, 0.72f, 0.79f, 0.83f, 0.86f};
// Luma alphas of the vlf band.
constexpr float kVlfAlphaY[5] = {0.85f, 0.89f, 0.906f, 0.922f, 0.928f};
// Chroma alphas of the vlf band.
constexpr float kVlfAlphaUv[5] = {0.87f, 0.925f, 0.945f, 0.959f, 0.964f};

// Length 0 means no filter and gives alpha 0. Otherwise entry length-1 is taken, so callers pass
// lengths already clamped to 0..5. For example, lf luma at length 1 gives 0.52 × 4096 = 2129.92,
// which rounds to 2130, inside the 0..4095 limit.
int32_t alpha(const float (&table)[5], int length) {
  if (length <= 0) return 0;
  return std::clamp(round_half_away(4096.0 * static_cast<double>(table[length - 1])), 0, 4095);
}

// -128 log2(w / 16) rounded, in 0..2047; a weight of 0 or below (or NaN) codes as 2047.
int32_t log_weight(float w) {
  // The negated comparison also sends NaN to 2047. For example, w = 1 codes as -128 × log2(1/16) =
  // 512, and w = 16 codes as 0.
  if (!(w > 0.0f)) return 2047;
  const float code = -128.0f * std::log2(w / 16.0f);
  // Tiny positive weights give a huge or infinite code, and these are held at 2047 here.
  if (!(code < 2047.0f)) return 2047;
  // Weights above 16 give a negative code, which is held at 0.
  return std::max(round_half_away_f(code), 0);
}

// A chroma weight scaled by the gain h: w / 4096 inside (0, 65535), 15.999756 from 65535 on, 0 at
// or below 0 (NaN included).
float gained_weight(int32_t field, float h) {
  // For example, a field of 4096 with h = 1.5 gives w = 6144, which returns 1.5.
  const float w = static_cast<float>(field) * h;
  // 65535 / 4096 = 15.999756, so the saturated value matches the plain formula at its limit.
  if (w >= 65535.0f) return 15.999756f;
  if (w > 0.0f) return w / 4096.0f;
  return 0.0f;
}

// The chroma gain of the first adaptation that applies, or false when none does.
bool chroma_gain(const rux::jeb_rux_algo_xnr5_plc_adaptation_t* plc, const jeb_qov_gbce_results* gbce,
                 const jeb_qov_rgbir_t* rgbir, const rux::jeb_rux_algo_exposure_parameters_t* exposure, float& h) {
  // The gamma adaptation takes priority. It needs both records, enable exactly 1 and a positive
  // gamma.
  if (gbce != nullptr && plc != nullptr && plc->plc_adaptation_enable == 1 &&
      static_cast<double>(gbce->gamma) > 1e-8) {
    const float g = gbce->gamma;
    // low_gamma is held in millionths and slope in ten-thousandths. With low_gamma 2000000, gamma
    // 1.5 and slope 10000, h = 1 × 0.5 + 1 = 1.5. A gamma at or above c gives h = 1.
    const float c = static_cast<float>(plc->low_gamma) / 1e6f;
    h = g < c ? static_cast<float>(plc->slope) / 1e4f * (c - g) + 1.0f : 1.0f;
    return true;
  }
  // The second route needs the IR levels and the exposure gains. It applies even when the computed
  // ratio is 0, and then h = 1.
  if (rgbir != nullptr && rgbir->ir_levels != nullptr && exposure != nullptr) {
    const float total_gain = exposure->analog_gain[0] * exposure->digital_gain[0];
    const float d = rgbir->excess_divisor;
    float ratio = 0.0f;
    if (d < rgbir->limit) {
      const uint16_t* levels = rgbir->ir_levels;
      // Takes the largest of three IR level entries, minus the offset.
      const float e = static_cast<float>(std::max({levels[13], levels[5], levels[21]})) - rgbir->ir_offset;
      // The ratio stays 0 when the divisor reaches the limit or the excess is not positive. A
      // divisor below 1 leaves the excess undivided.
      if (e > 0.0f) ratio = d >= 1.0f ? e / d : e;
    }
    // The gain's level log2(gain) / 4; a gain of 0 or below has no logarithm and counts as level 0.
    const float level = total_gain > 0.0f ? std::log(total_gain) / 0.6931472f / 4.0f : 0.0f;
    // For example, a total gain of 4 gives level log2(4) / 4 = 0.5, so factor = gain_weight × 0.5.
    // Levels above 1 use the full gain_weight.
    float factor = rgbir->gain_weight;
    if (level <= 1.0f) factor *= level;
    h = (factor + 1.0f) * ratio + 1.0f;
    return true;
  }
  // With no adaptation, the caller uses the plain weights and the unscaled radial gain.
  return false;
}

// The shading polynomial of the radial terms, kept per thread by image size and the shading
// table's content number: fitting a full grid costs a square root and the power sums per cell.
struct ShadingPolynomial {
  double coef[5];
};
struct ShadingPolynomialKey {
  int32_t width;
  int32_t height;
  uint64_t table;
};
using ShadingPolynomialMemo = rux::ContentMemo<ShadingPolynomial, sizeof(ShadingPolynomialKey), 2>;

// Always starts from zeros. A null table has no content number to key on, so its polynomial is
// computed directly on each call.
void shading_polynomial(int32_t width, int32_t height, const rux::jeb_rux_algo_shading_table_t* table,
                        double (&coef)[5]) {
  std::fill(coef, coef + 5, 0.0);
  if (table == nullptr) {
    get_avg_lsc_polynomial(width, height, table, coef);
    return;
  }
  const ShadingPolynomialKey key{width, height, rux::bnlm::shading_table_version(*table)};
  // The key is the image size plus the table's content number. Two frames with the same size and
  // table content therefore share one fit.
  const ShadingPolynomial* kept =
      rux::kept_or_built<ShadingPolynomialMemo>({rux::KeyPart{&key, sizeof key}}, [&](ShadingPolynomial* fresh) {
        // Zeroing first matches the uncached path, so a kept result equals a direct one.
        std::fill(fresh->coef, fresh->coef + 5, 0.0);
        get_avg_lsc_polynomial(width, height, table, fresh->coef);
        return true;
      });
  // When no kept entry comes back, the polynomial is computed straight into coef, so the caller
  // gets the same values either way.
  if (kept != nullptr) {
    std::copy(kept->coef, kept->coef + 5, coef);
  } else {
    get_avg_lsc_polynomial(width, height, table, coef);
  }
}

// The single-exposure fits of the thirteen curves (hf y, u, v; mf; lf; vlf; then vhf), kept per
// thread by the curves and the squash and normalisation settings: 26 logarithms per curve.
struct FittedModels {
  // Indexed in kCurveBand order, with vhf as entry 12.
  noisemodel_config_t cfg[13];
  int shift[13];
};
// The flags are stored as int32, so every key field is four bytes wide. With the 13 curves, the
// key fills the FitMemo key size exactly.
struct FitSettings {
  int32_t squash;
  uint32_t cap;
  float power;
  int32_t normalize;
};
using FitMemo = rux::ContentMemo<FittedModels, sizeof(FitSettings) + 13 * 32 * sizeof(int32_t), 4>;
// The band number for each of the 13 curves: three planes each of hf, mf, lf and vlf, then vhf.
constexpr int kCurveBand[13] = {kBandHf, kBandHf, kBandHf,  kBandMf,  kBandMf,  kBandMf, kBandLf,
                                kBandLf, kBandLf, kBandVlf, kBandVlf, kBandVlf, kBandVhf};

// The single-exposure fit, with no multisample or factors. In squash mode each curve is first
// squashed by cap and power into a local copy, so the tuning curve itself is not changed.
void fit_all(const int32_t* const (&curves)[13], bool squash_mode, unsigned cap, float power, bool normalize,
             FittedModels* out) {
  for (int i = 0; i < 13; ++i) {
    int squashed[32];
    const int* curve = curves[i];
    if (squash_mode) {
      squash(cap, kSampleX, curves[i], power, 10, squashed);
      curve = squashed;
    }
    // Reset before each fit, so any field the fit leaves unwritten is zero rather than a leftover
    // from an earlier frame.
    out->cfg[i] = noisemodel_config_t{};
    calc_noisemodel_cu_logspace(kSampleX, curve, kFixedKnots, nullptr, nullptr, out->cfg[i], out->shift[i],
                                kCurveBand[i], normalize);
  }
}

// Returns either the kept entry or the caller's local. The caller must keep local alive for as
// long as it uses the result.
const FittedModels& fitted_models(const int32_t* const (&curves)[13], bool squash_mode, unsigned cap, float power,
                                  bool normalize, FittedModels& local) {
  const FitSettings settings{squash_mode ? 1 : 0, cap, power, normalize ? 1 : 0};
  constexpr std::size_t kCurveBytes = 32 * sizeof(int32_t);
  // Each curve enters the key as its 32 values. A change in any sample or in any setting gives a
  // new fit.
  const auto part = [](const int32_t* c) { return rux::KeyPart{c, kCurveBytes}; };
  const FittedModels* kept = rux::kept_or_built<FitMemo>(
      {rux::KeyPart{&settings, sizeof settings}, part(curves[0]), part(curves[1]), part(curves[2]), part(curves[3]),
       part(curves[4]), part(curves[5]), part(curves[6]), part(curves[7]), part(curves[8]), part(curves[9]),
       part(curves[10]), part(curves[11]), part(curves[12])},
      [&](FittedModels* fresh) {
        fit_all(curves, squash_mode, cap, power, normalize, fresh);
        return true;
      });
  // When no entry is kept, the fit is done into local instead.
  if (kept != nullptr) return *kept;
  fit_all(curves, squash_mode, cap, power, normalize, &local);
  return local;
}

}  // namespace

// The cropped input size must be positive. The sums are done in 64 bits, so large crop values
// cannot wrap. For example, width 1920 with 100 cropped on each side leaves 1720, which is usable.
bool usable_history(const jeb_isp_vmo_resolution_info* h) {
  if (h == nullptr) return false;
  const int64_t w = int64_t{h->input_width} - h->input_crop.left - h->input_crop.right;
  const int64_t ht = int64_t{h->input_height} - h->input_crop.top - h->input_crop.bottom;
  return w > 0 && ht > 0;
}

template <typename Algo, typename Record>
void jeb_rux_compute_xnr_5_common_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Algo& algo,
                                                  Record* r) {
  // Filter sizes above 15 (or below 0) lie outside the tuning range: they are taken at the bound.
  const int j = std::clamp(algo.filter_size_uv, 0, 15);
  // Example trace with filter_size_uv 12 and filter_size_y 8: j = 12 and w = 8. Chroma lengths are
  // hf 3, mf 2, lf 5, vlf 2. Luma lengths are m = 2, l = 3, v = 0. A negative filter_size_y makes
  // w negative, and every luma length clamps to 0.
  const int w = std::min(j, algo.filter_size_y);
  const int hf_c = std::min(j, 3);
  const int mf_c = std::clamp(j - 3, 0, 2);
  const int lf_c = std::clamp(j - 5, 0, 5);
  const int vlf_c = std::clamp(j - 10, 0, 5);
  const int m = std::clamp(w - 3, 0, 2);
  const int l = std::clamp(w - 5, 0, 5);
  const int v = std::clamp(w - 10, 0, 5);
  r->hf_blf_2dfir_filter_length = hf_c;
  r->mf_blf_2dfir_filter_length = mf_c;
  r->lf_blf_fir_filter_length = lf_c;
  r->vlf_blf_fir_filter_length = vlf_c;

  // Each band turns on once j passes its threshold: hf above 0, mf above 3, lf above 5 and vlf
  // above 10.
  r->hf_nr_bypass = flag(j == 0);
  r->mf_nr_bypass = flag(j <= 3);
  r->lf_nr_bypass = flag(j <= 5);
  r->vlf_nr_bypass = flag(j <= 10);
  // Each band's low-band disable follows the bypass of the next lower band. vlf has no lower band,
  // so it is always disabled.
  r->vhf_low_band_disable = r->hf_nr_bypass;
  r->hf_low_band_disable = r->mf_nr_bypass;
  r->mf_low_band_disable = r->lf_nr_bypass;
  r->lf_low_band_disable = r->vlf_nr_bypass;
  r->vlf_low_band_disable = 1;

  // Counts the active bands below hf. For example, j = 12 gives k = 3, and j = 4 gives k = 1.
  const int k = j <= 3 ? 0 : (j <= 5 ? 1 : (j <= 10 ? 2 : 3));
  r->hf_blf_2dfir_dcdc_bypass_uv = flag(k == 0);
  r->mf_blf_2dfir_dcdc_bypass_uv = flag(k < 2);
  // The luma DC paths also need a luma filter in the band below: m for hf, l for mf.
  r->hf_blf_2dfir_dcdc_bypass_y = flag(k == 0 || m == 0);
  r->mf_blf_2dfir_dcdc_bypass_y = flag(k < 2 || l == 0);
  r->hf_blf_snrm_bypass = flag(m == 0);
  r->mf_blf_snrm_bypass_y = flag(l == 0);
  r->lf_blf_snrm_bypass_y = flag(v == 0);

  // m is in 0..2 and l and v are in 0..5 after clamping, so the indexed rows always exist.
  std::copy(std::begin(kMfLumaCoefs[m]), std::end(kMfLumaCoefs[m]), r->mf_blf_2dfir_luma_coefs);
  r->mf_blf_2dfir_luma_denom_bits = kMfLumaDenomBits[m];
  std::copy(std::begin(kFirLumaCoefs[l]), std::end(kFirLumaCoefs[l]), r->lf_blf_fir_luma_coefs);
  r->lf_blf_fir_luma_denom_bits = kFirLumaDenomBits[l];
  std::copy(std::begin(kFirLumaCoefs[v]), std::end(kFirLumaCoefs[v]), r->vlf_blf_fir_luma_coefs);
  r->vlf_blf_fir_luma_denom_bits = kFirLumaDenomBits[v];

  // Luma alphas use the luma length and chroma alphas use the chroma length. A length of 0 gives
  // alpha 0.
  r->lf_blf_iir_alpha_y = alpha(kLfAlphaY, l);
  r->lf_blf_iir_alpha_uv = alpha(kLfAlphaUv, lf_c);
  // The vlf alphas are indexed by the lf lengths (5 whenever the vlf band filters at all).
  r->vlf_blf_iir_alpha_y = v == 0 ? 0 : alpha(kVlfAlphaY, l);
  r->vlf_blf_iir_alpha_uv = vlf_c == 0 ? 0 : alpha(kVlfAlphaUv, lf_c);

  // A missing or disabled run kernel bypasses the whole block, as does the tuning bypass.
  r->top_xnr_bypass = flag(algo.xnr_bypass != 0 || run_kernel == nullptr || run_kernel->enable == 0);
  r->Bypass = 0;
  // A zero vhf luma weight turns the vhf filter off.
  r->vhf_blf_bypass = flag(algo.vhf_blf_noisemodel_lin_weight_y == 0);
  // A single colour-space flag is shared by all four noise-estimating bands.
  const int32_t colorspace = flag(algo.noise_estimation_colorSpace > 0);
  r->hf_blf_colorspace = colorspace;
  r->mf_blf_colorspace = colorspace;
  r->lf_blf_colorspace = colorspace;
  r->vlf_blf_colorspace = colorspace;

  r->vhf_low_band_only = 0;
  r->hf_low_band_only = 0;
  r->mf_low_band_only = 0;
  r->lf_low_band_only = 0;
  r->vlf_low_band_only = 0;
  r->hf_se_bypass = r->mf_se_bypass = r->lf_se_bypass = r->vlf_se_bypass = 0;
  r->hf_se_bypass_val = r->mf_se_bypass_val = r->lf_se_bypass_val = r->vlf_se_bypass_val = 0;
  // Fixed coefficient sets, written the same for every stream. The mf and lf sets are identical.
  fill(r->top_viir_coefs_b, {182, 365, 182});
  fill(r->top_viir_coefs_a, {5032, -1666});
  r->top_viir_offset = 3;
  r->top_viir_alpha = 51;
  fill(r->top_hus_vlf_image_coefs, {2731, 2507, 1963, 1291, 683, 288, 85, 11, 0});
  fill(r->top_hus_vlf_delta_coefs, {4096, 3648, 2560, 1216, 0, -576, -512, -192, 0});
  fill(r->top_hus_lf_image_coefs, {2731, 1963, 683, 85, 0});
  fill(r->top_hus_mf_image_coefs, {2731, 1963, 683, 85, 0});
  fill(r->top_hus_lf_delta_coefs, {4096, 2560, 0, -512, 0});
  fill(r->top_hus_mf_delta_coefs, {4096, 2560, 0, -512, 0});
  // Fixed DC thresholds: hf uses one value throughout, and mf uses a smaller one for its luma
  // path.
  r->hf_blf_2dfir_dcdc_thresh_y_y = r->hf_blf_2dfir_dcdc_thresh_y_u = r->hf_blf_2dfir_dcdc_thresh_y_v = 314573u;
  r->hf_blf_2dfir_dcdc_thresh_uv_y = r->hf_blf_2dfir_dcdc_thresh_uv_u = r->hf_blf_2dfir_dcdc_thresh_uv_v = 314573u;
  r->mf_blf_2dfir_dcdc_thresh_y_y = r->mf_blf_2dfir_dcdc_thresh_y_u = r->mf_blf_2dfir_dcdc_thresh_y_v = 52429u;
  r->mf_blf_2dfir_dcdc_thresh_uv_y = r->mf_blf_2dfir_dcdc_thresh_uv_u = r->mf_blf_2dfir_dcdc_thresh_uv_v = 314573u;

  PlaneFields planes[4][3];
  plane_fields(r, planes);
  // Every c function starts with the fixed knots and zero values and slopes. Only the
  // multi-exposure path later overwrites them, through copy_noisemodel_to_BC.
  static constexpr int32_t kZero[4] = {0, 0, 0, 0};
  for (auto& band : planes) {
    for (const PlaneFields& p : band) put(p.c, kFixedKnots, kZero, kZero);
  }

// The colour-dependent stage is bypassed in every band. Its tables are still filled with fixed
// values.
#define XNR5_COLOR_DEPENDENT(band)                                                     \
  r->band##_blf_noisemodel_colordependent_bypass = 1;                                  \
  fill_all(r->band##_blf_noisemodel_colordependent_a, 1023);                           \
  fill_all(r->band##_blf_noisemodel_colordependent_b, 1023);                           \
  fill_all(r->band##_blf_noisemodel_colordependent_c, 1023);                           \
  r->band##_blf_noisemodel_colordependent_norm_offset = 54;                            \
  fill(r->band##_blf_noisemodel_colordependent_gain_x, {0, 64, 128, 256, 1023, 1023}); \
  fill_all(r->band##_blf_noisemodel_colordependent_gain_y, 256);                       \
  fill_all(r->band##_blf_noisemodel_colordependent_gain_slope, 0);
  XNR5_COLOR_DEPENDENT(hf)
  XNR5_COLOR_DEPENDENT(mf)
  XNR5_COLOR_DEPENDENT(lf)
  XNR5_COLOR_DEPENDENT(vlf)
#undef XNR5_COLOR_DEPENDENT
}

// Luma depth 1 enables SNR modulation in mf, and depth 2 enables it in mf and lf. Chroma depths 1,
// 2 and 3 enable hf, hf+mf and hf+mf+lf. Depths outside these ranges enable none.
template <typename Algo, typename Record>
void calc_snrm_params_all(const Algo& a, Record* r) {
  // Zeroes the mf, lf and vlf luma SNR bypass fields.
  r->mf_blf_2dfir_bypass_snr_y = 0;
  r->lf_blf_fir_bypass_snr_y = 0;
  r->vlf_blf_fir_bypass_snr_y = 0;

  const bool mf_y = a.snrm_depth_y == 1 || a.snrm_depth_y == 2;
  const bool lf_y = a.snrm_depth_y == 2;
  const bool hf_uv = a.snrm_depth_uv >= 1 && a.snrm_depth_uv <= 3;
  const bool mf_uv = a.snrm_depth_uv == 2 || a.snrm_depth_uv == 3;
  const bool lf_uv = a.snrm_depth_uv == 3;

  // The luma bands write their bypass into this discarded local. The record's luma SNRM bypass
  // comes from the filter lengths in the stream constants.
  int bypass = 0;
  calc_snrm_params_single_band(flag(mf_y), a.snrm_thresh_y, a.snrm_strength_y, bypass, r->mf_blf_snrm_slope_y,
                               r->mf_blf_snrm_xoffset_y, r->mf_blf_snrm_maxval_y, r->mf_blf_snrm_minval_y);
  calc_snrm_params_single_band(flag(lf_y), a.snrm_thresh_y, a.snrm_strength_y, bypass, r->lf_blf_snrm_slope_y,
                               r->lf_blf_snrm_xoffset_y, r->lf_blf_snrm_maxval_y, r->lf_blf_snrm_minval_y);
  calc_snrm_params_single_band(flag(lf_uv), a.snrm_thresh_uv, a.snrm_strength_uv, r->lf_blf_snrm_bypass,
                               r->lf_blf_snrm_slope_uv, r->lf_blf_snrm_xoffset_uv, r->lf_blf_snrm_maxval_uv,
                               r->lf_blf_snrm_minval_uv);
  calc_snrm_params_single_band(flag(mf_uv), a.snrm_thresh_uv, a.snrm_strength_uv, r->mf_blf_snrm_bypass,
                               r->mf_blf_snrm_slope_uv, r->mf_blf_snrm_xoffset_uv, r->mf_blf_snrm_maxval_uv,
                               r->mf_blf_snrm_minval_uv);
  calc_snrm_params_single_band(flag(hf_uv), a.snrm_thresh_uv, a.snrm_strength_uv, r->hf_blf_snrm_bypass,
                               r->hf_blf_snrm_slope_uv, r->hf_blf_snrm_xoffset_uv, r->hf_blf_snrm_maxval_uv,
                               r->hf_blf_snrm_minval_uv);

  // The gray-level gain curve: five points at fractions of the strength, then the end (1023, 128).
  static constexpr int32_t kGrayX[6] = {0, 342, 465, 567, 680, 1023};
  static constexpr float kGrayFraction[5] = {0.0f, 0.055f, 0.2f, 0.8f, 0.945f};
  // The tuning strength runs 0..1023, and this maps it to 0..1.
  const float strength = static_cast<float>(a.gray_dependent_strength) / 1023.0f;
  int32_t gray_y[6];
  // With strength 1023 the five gains truncate to 0, 7, 25, 102 and 120. The end point is fixed at
  // 128.
  for (int i = 0; i < 5; ++i) {
    gray_y[i] = std::clamp(trunc_to_int(static_cast<double>(kGrayFraction[i] * strength * 128.0f)), 0, 1023);
  }
  gray_y[5] = 128;
  int32_t gray_slope[5];
  for (int i = 0; i < 5; ++i) {
    // For those gains, the slopes × 1024 round to 21, 150, 773, 163 and 24. For example, (128 -
    // 120) / 343 × 1024 = 23.88, which rounds to 24.
    const float s = static_cast<float>(gray_y[i + 1] - gray_y[i]) / static_cast<float>(kGrayX[i + 1] - kGrayX[i]);
    gray_slope[i] = std::clamp(round_half_away_f(s * 1024.0f), -8192, 8191);
  }
  // The gray stage is bypassed at zero strength, or when chroma SNR modulation is off in that
  // band.
  const auto gray_bypass = [&](bool chroma_active) { return flag(a.gray_dependent_strength == 0 || !chroma_active); };
#define XNR5_GRAY(band, active)                                                      \
  r->band##_blf_noisemodel_graydependent_bypass = gray_bypass(active);               \
  r->band##_blf_noisemodel_graydependent_graylevel_thresh = a.gray_dependent_thresh; \
  r->band##_blf_noisemodel_graydependent_graylevel_slope = 20;                       \
  std::copy(kGrayX, kGrayX + 6, r->band##_blf_noisemodel_graydependent_gain_x);      \
  std::copy(gray_y, gray_y + 5, r->band##_blf_noisemodel_graydependent_gain_y);      \
  std::copy(gray_slope, gray_slope + 5, r->band##_blf_noisemodel_graydependent_gain_slope);
  // Six knots but only five gains and slopes are copied. The fixed end gain of 128 stays in the
  // local.
  XNR5_GRAY(hf, hf_uv)
  XNR5_GRAY(mf, mf_uv)
  XNR5_GRAY(lf, lf_uv)
#undef XNR5_GRAY
  fill(r->vlf_blf_noisemodel_graydependent_gain_x, {0, 1023, 1023, 1023, 1023, 1023});
  fill_all(r->vlf_blf_noisemodel_graydependent_gain_y, 256);
  fill_all(r->vlf_blf_noisemodel_graydependent_gain_slope, 0);

  // Any chroma depth outside 0..3 leaves both chroma-suppression bypass fields as they were.
  const int32_t desaturated = flag(a.snrm_desaturation_strength == 0);
  switch (a.snrm_depth_uv) {
    case 0:
    case 1:
      r->lf_cs_bypass = 1;
      r->vlf_cs_bypass = 1;
      break;
    case 2:
      r->vlf_cs_bypass = 1;
      r->lf_cs_bypass = desaturated;
      break;
    case 3:
      r->vlf_cs_bypass = 0;
      r->lf_cs_bypass = desaturated;
      break;
    default:
      break;
  }
  const float s = static_cast<float>(a.snrm_desaturation_strength);
  // Strength 0 gives 63 and strength 256 gives 0.85 × 63 = 53.55, which rounds to 54. The
  // coefficient reaches 0 once the strength passes about 1707.
  const int32_t coef = std::clamp(round_half_away_f((1.0f - s * 0.15f / 256.0f) * 63.0f), 0, 63);
  r->lf_cs_coef = coef;
  r->vlf_cs_coef = coef;
}

template <typename Record>
void calc_radial_xnr_params(const jeb_isp_vmo_resolution_info& history, int32_t radial_gain,
                            const rux::jeb_rux_algo_shading_table_t* shading_table, Record* r,
                            rux::RuxOutputObject* output) {
  // A temporary run-kernel entry that only points at the history, so calc_scaling_ratio can be
  // reused. The cast is needed because the entry holds a non-const pointer.
  jeb_isp_vmo_run_kernels entry{};
  entry.resolution_history = const_cast<jeb_isp_vmo_resolution_info*>(&history);
  jeb_rux_block_utils::scaling_ratio_params ratio{1.0f, 1.0f, 1.0f};
  jeb_rux_block_utils::calc_scaling_ratio(&entry, &ratio);
  // The crop origin relative to the input centre, scaled to the output. For example, width 4000
  // with no left crop and ratio 1 gives -2000.
  const float cx = static_cast<float>(int64_t{history.input_crop.left} - (history.input_width >> 1)) * ratio.ratio_x;
  const float cy = static_cast<float>(int64_t{history.input_crop.top} - (history.input_height >> 1)) * ratio.ratio_y;
  const int32_t x = round_half_away_f(cx);
  const int32_t y = round_half_away_f(cy);

  const double d = static_cast<double>(x) * x + static_cast<double>(y) * y;
  // The shift that brings the squared distance into 10 bits. For x = -2000 and y = -1500, d =
  // 6250000 and ceil(log2 d) = 23, so the shift is 13. A d up to 1023 needs no shift.
  const int32_t rshift = d <= 1023.0 ? 0 : std::clamp(trunc_to_int(std::ceil(std::log2(d))) - 10, 0, 17);

  double coef[5];
  shading_polynomial(history.input_width, history.input_height, shading_table, coef);
  // The constant term is forced to 1 after the fit, whether the fit came from the memo or was
  // computed directly.
  coef[0] = 1.0;
  int32_t gain_x[4];
  int32_t gain_y[3];
  int32_t gain_slope[3];
  const double scale = d / 1023.0;
  lsc_polynomial_2_cfu_xnr_static_x(coef, scale, radial_gain, gain_x, gain_y, gain_slope);

  // Offsets per band: vhf, hf, mf, lf, vlf; the lf and vlf bands keep the mf vertical offset.
  const RadialFields bands[5] = {XNR5_RADIAL(vhf), XNR5_RADIAL(hf), XNR5_RADIAL(mf), XNR5_RADIAL(lf), XNR5_RADIAL(vlf)};
  // x shrinks by one more bit per band step, so an x of 2000 becomes 2000, 1000, 500, 250 and 62
  // from vhf down to vlf. y stops shrinking after mf.
  static constexpr int kShiftX[5] = {0, 1, 2, 3, 5};
  static constexpr int kShiftY[5] = {0, 1, 2, 2, 2};
  // Squares are computed in 64 bits and saturate at 67108863, which is 2^26 - 1.
  const auto square = [](int32_t v) { return static_cast<int32_t>(std::min<int64_t>(int64_t{v} * v, 67108863)); };
  for (int b = 0; b < 5; ++b) {
    const RadialFields& f = bands[b];
    const int32_t xb = rux::numeric::shift_right_arith(x, kShiftX[b]);
    const int32_t yb = rux::numeric::shift_right_arith(y, kShiftY[b]);
    *f.x0 = std::clamp(xb, -8191, 8191);
    *f.x0_square = square(xb);
    *f.y0 = std::clamp(yb, -8191, 8191);
    *f.y0_square = square(yb);
    *f.rshift = rshift;
    // Every band receives the same radial gain curve; only the centre offsets differ.
    std::copy(gain_x, gain_x + 4, f.gain_x);
    std::copy(gain_y, gain_y + 3, f.gain_y);
    std::copy(gain_slope, gain_slope + 3, f.gain_slope);
    *f.bypass = flag(radial_gain == 0);
  }
  // Marks the record as written.
  output->mOutputFlag = true;
}

template <typename Record>
void copy_noisemodel_to_BC(Record* r, rux::RuxOutputObject* output) {
  // Copies the fitted a function into b and c for all twelve pairs. The vhf function is not among
  // them.
  PlaneFields planes[4][3];
  plane_fields(r, planes);
  for (auto& band : planes) {
    for (const PlaneFields& p : band) {
      put(p.b, p.a.x, p.a.y, p.a.slope);
      put(p.c, p.a.x, p.a.y, p.a.slope);
    }
  }
  output->mOutputFlag = true;
}

// Returns -1 before writing anything when a required input is missing or the cropped size is
// empty. Otherwise it runs the numbered steps in order and returns 0.
template <typename Algo, typename Record>
int jeb_rux_compute_xnr_5_1_user_input_Rux(
    const jeb_isp_vmo_run_kernels* run_kernel, const Algo* algo,
    const rux::jeb_rux_algo_xnr5_plc_adaptation_t* plc_adaptation,
    const rux::jeb_rux_algo_shading_table_t* shading_table, const vuq_general_data_t* general_data,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure, const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains,
    const rux::jeb_rux_algo_dol_1_0_t* dol, const jeb_dlexa_results* dlexa_results, const jeb_qov_rgbir_t* rgbir,
    const jeb_qov_gbce_results* gbce, Record* r, rux::RuxOutputObject* output, bool normalize) {
  if (algo == nullptr || output == nullptr || r == nullptr || run_kernel == nullptr ||
      !usable_history(run_kernel->resolution_history)) {
    return -1;
  }
  // The multi-exposure path reads the white-balance gains for the wbg terms, so it cannot proceed
  // without them.
  const bool multi_exposure = dol != nullptr && dol->enable != 0;
  if (multi_exposure && wb_gains == nullptr) return -1;
  const Algo& a = *algo;
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;

  // 1. Frame sizes.
  set_frame_sizes(history, r);

  // 2. Squash mode for compressed multi-exposure input.
  const bool squash_mode =
      dlexa_results != nullptr && exposure != nullptr && dlexa_results->mode == 7 && exposure->shdr_ldr_mode == 0;
  // Squash mode forces a minimum distance of 1. Otherwise the tuning value is held to 0..1023.
  const int32_t min_distance = squash_mode ? 1 : std::clamp(a.min_distance_clamp, 0, 1023);
  r->hf_min_distance_clamp = r->mf_min_distance_clamp = r->lf_min_distance_clamp = r->vlf_min_distance_clamp =
      r->vhf_min_distance_clamp = min_distance;

  // 3. Adaptive filter control.
  r->hf_afc_bypass = r->mf_afc_bypass = flag(a.afc_configuration == 0);
  // Configuration 0 or below gives 1023. Otherwise the weight is 1023 divided by the
  // configuration, for example 3 gives 341.
  const int32_t afc_weight = a.afc_configuration < 1 ? 1023 : 1023 / a.afc_configuration;
  r->hf_afc_weight_snr = r->hf_afc_weight_chroma = r->mf_afc_weight_snr = r->mf_afc_weight_chroma = afc_weight;

  // 4. SNR modulation, gray level, chroma suppression.
  calc_snrm_params_all(a, r);

  // 5. Linear weights and the chroma gain.
  const float vlf_luma = static_cast<float>(a.vlf_blf_noisemodel_lin_weight_y_y) / 4096.0f;
  const float lf_luma = static_cast<float>(a.lf_blf_noisemodel_lin_weight_y_y) / 4096.0f;
  const float mf_luma = static_cast<float>(a.mf_blf_noisemodel_lin_weight_y_y) / 4096.0f;
  const float vhf_luma = static_cast<float>(a.vhf_blf_noisemodel_lin_weight_y) / 4096.0f;
  // Order: vlf, lf, mf, hf, each as the uv_y weight then the uv_uv weight. Step 7 reads the
  // weights by these indices.
  const int32_t chroma_fields[8] = {a.vlf_blf_noisemodel_lin_weight_uv_y, a.vlf_blf_noisemodel_lin_weight_uv_uv,
                                    a.lf_blf_noisemodel_lin_weight_uv_y,  a.lf_blf_noisemodel_lin_weight_uv_uv,
                                    a.mf_blf_noisemodel_lin_weight_uv_y,  a.mf_blf_noisemodel_lin_weight_uv_uv,
                                    a.hf_blf_noisemodel_lin_weight_uv_y,  a.hf_blf_noisemodel_lin_weight_uv_uv};
  float chroma[8];
  // Without an adaptation, the chroma weights are the plain fields / 4096 and the radial gain
  // stays as tuned.
  float h = 1.0f;
  int32_t radial_gain = a.Radial_gain_user_tuning;
  if (chroma_gain(plc_adaptation, gbce, rgbir, exposure, h)) {
    // Adapted weights saturate just under 16, and the radial gain is rounded and clamped to
    // 0..256. For example, a tuning of 128 with h = 1.5 gives 192.
    for (int i = 0; i < 8; ++i) chroma[i] = gained_weight(chroma_fields[i], h);
    const float g = static_cast<float>(a.Radial_gain_user_tuning) * h;
    radial_gain = std::isnan(g) ? 0 : std::clamp(round_half_away_f(g), 0, 256);
  } else {
    for (int i = 0; i < 8; ++i) chroma[i] = static_cast<float>(chroma_fields[i]) / 4096.0f;
  }

  // 6. Radial terms.
  calc_radial_xnr_params(history, radial_gain, shading_table, r, output);

  // 7. Log weights.
  r->vlf_blf_noisemodel_weight_y_y = r->vlf_blf_noisemodel_weight_y_u = r->vlf_blf_noisemodel_weight_y_v =
      log_weight(vlf_luma);
  // The uv_y weight codes the y plane, and the uv_uv weight codes both u and v.
  r->vlf_blf_noisemodel_weight_uv_y = log_weight(chroma[0]);
  r->vlf_blf_noisemodel_weight_uv_u = r->vlf_blf_noisemodel_weight_uv_v = log_weight(chroma[1]);
  r->lf_blf_noisemodel_weight_y_y = r->lf_blf_noisemodel_weight_y_u = r->lf_blf_noisemodel_weight_y_v =
      log_weight(lf_luma);
  r->lf_blf_noisemodel_weight_uv_y = log_weight(chroma[2]);
  r->lf_blf_noisemodel_weight_uv_u = r->lf_blf_noisemodel_weight_uv_v = log_weight(chroma[3]);
  r->mf_blf_noisemodel_weight_y_y = r->mf_blf_noisemodel_weight_y_u = r->mf_blf_noisemodel_weight_y_v =
      log_weight(mf_luma);
  r->mf_blf_noisemodel_weight_uv_y = log_weight(chroma[4]);
  r->mf_blf_noisemodel_weight_uv_u = r->mf_blf_noisemodel_weight_uv_v = log_weight(chroma[5]);
  r->hf_blf_noisemodel_weight_uv_y = log_weight(chroma[6]);
  r->hf_blf_noisemodel_weight_uv_u = r->hf_blf_noisemodel_weight_uv_v = log_weight(chroma[7]);
  // vhf has only a luma weight, and hf has only chroma weights here.
  r->vhf_blf_noisemodel_weight_y_y = log_weight(vhf_luma);

  // 8. Noise models.
  PlaneFields planes[4][3];
  // The record fields and tuning curves are laid out in matching [band][plane] order.
  plane_fields(r, planes);
  const int32_t* curves[4][3];
  plane_curves(a, curves);
  const auto put_factors = [](const PlaneFields& p, const noisemodel_config_t& cfg) {
    // hf pairs have no luma normalisation field, so only normfactor_1 is written.
    if (p.norm_y != nullptr) *p.norm_y = cfg.normfactor_0;
    *p.norm_uv = cfg.normfactor_1;
  };
  // The vhf function is built separately because vhf is not in the plane table.
  const BaseFunc vhf_a{r->vhf_blf_noisemodel_basefunc_y_a_x, r->vhf_blf_noisemodel_basefunc_y_a_y,
                       r->vhf_blf_noisemodel_basefunc_y_a_slope};
  noisemodel_config_t cfg{};
  int shift = 0;

  // Single exposure: fits come from the memo, b gets a flat default and c keeps the zeros from the
  // stream constants.
  if (!multi_exposure) {
    // Defaults, used whenever squash mode is off or the exposure ratio gives G below 1.
    unsigned cap = 2;
    float power = -1.0f / 6.0f;
    if (squash_mode) {
      int count = 0;
      float etr[4] = {1.0f, 1.0f, 1.0f, 1.0f};
      calculate_etr(count, etr, exposure);
      // G = ceil(log2 r); a ratio that is not a positive number counts as below 2, an infinite one
      // as the largest cap an unsigned value holds.
      const float lg = std::ceil(std::log(etr[0]) / 0.6931472f);
      const int g = lg >= 31.0f ? 31 : (lg >= 1.0f ? static_cast<int>(lg) : 0);
      // For example, a ratio of 16 gives G = 4, cap 16 and power 4 / -9. A ratio of 2 gives G = 1,
      // cap 2 and power 1 / -6, the same as the defaults.
      if (g >= 1) {
        cap = 1u << g;
        power = static_cast<float>(g) / static_cast<float>(-5 - g);
      }
    }
    // Same order as kCurveBand: the twelve plane curves band by band, then vhf.
    const int32_t* all_curves[13];
    for (int b = 0; b < 4; ++b) {
      for (int p = 0; p < 3; ++p) all_curves[3 * b + p] = curves[b][p];
    }
    all_curves[12] = a.vhf_noisemodel_linear_values_y;
    // Must outlive fitted, which may refer to it.
    FittedModels local;
    const FittedModels& fitted = fitted_models(all_curves, squash_mode, cap, power, normalize, local);
    for (int b = 0; b < 4; ++b) {
      for (int p = 0; p < 3; ++p) {
        const int i = 3 * b + p;
        put(planes[b][p].a, fitted.cfg[i]);
        put_factors(planes[b][p], fitted.cfg[i]);
        // The b function gets a default log-space model built at the shift of its a fit.
        noisemodel_config_t flat{};
        default_noisemodel_cu_logspace(flat, fitted.shift[i]);
        put(planes[b][p].b, flat);
      }
    }
    put(vhf_a, fitted.cfg[12]);
    r->vhf_blf_noisemodel_normfactor_y_y = fitted.cfg[12].normfactor_0;
    // A single exposure carries no white-balance term, so every wbg field is zeroed.
    r->vhf_blf_noisemodel_basefunc_y_wbg = 0;
    for (auto& band : planes) {
      for (const PlaneFields& p : band) *p.wbg = 0;
    }
    return 0;
  }

  multiSample ms{};
  // Builds the exposure samples that each multi-exposure fit uses.
  genMultisample(a.short_threshold, a.medium_threshold, general_data, exposure, dol, dlexa_results, &ms);
  paraFac_nm factors[3]{};
  // Every plane's factor set gets the same three ranges, each scaled from the 0..1023 tuning
  // values.
  for (int k = 0; k < 3; ++k) {
    for (paraFac_nm& f : factors) {
      f.range[k].range_min = static_cast<float>(a.d_wbg_min[k]) / 1023.0f;
      f.range[k].range_max = static_cast<float>(a.d_wbg_max[k]) / 1023.0f;
    }
  }
  // Y uses the D, E and F curves, U only F and V only D. The remaining curves are 1.0, that is,
  // neutral.
  for (int i = 0; i < 16; ++i) {
    factors[0].curve[0][i] = static_cast<float>(a.Y_parafacD[i]) / 1023.0f;
    factors[0].curve[1][i] = static_cast<float>(a.Y_parafacE[i]) / 1023.0f;
    factors[0].curve[2][i] = static_cast<float>(a.Y_parafacF[i]) / 1023.0f;
    factors[1].curve[0][i] = 1.0f;
    factors[1].curve[1][i] = 1.0f;
    factors[1].curve[2][i] = static_cast<float>(a.U_parafacF[i]) / 1023.0f;
    factors[2].curve[0][i] = static_cast<float>(a.V_parafacD[i]) / 1023.0f;
    factors[2].curve[1][i] = 1.0f;
    factors[2].curve[2][i] = 1.0f;
  }
  // The fixed knots are passed too: they are used only if the description could not be made.
  for (int b = 0; b < 4; ++b) {
    for (int p = 0; p < 3; ++p) {
      // Each pair is fitted with the exposure samples and its plane's factor set. cfg and shift
      // are reused for every call.
      calc_noisemodel_cu_logspace(kSampleX, curves[b][p], kFixedKnots, &ms, &factors[p], cfg, shift, kBandNumber[b],
                                  normalize);
      put(planes[b][p].a, cfg);
      put_factors(planes[b][p], cfg);
    }
  }
  // vhf is fitted with the Y factor set.
  calc_noisemodel_cu_logspace(kSampleX, a.vhf_noisemodel_linear_values_y, kFixedKnots, &ms, &factors[0], cfg, shift,
                              kBandVhf, normalize);
  put(vhf_a, cfg);
  r->vhf_blf_noisemodel_normfactor_y_y = cfg.normfactor_0;
  // b and c become copies of each fitted a, and the output is marked written.
  copy_noisemodel_to_BC(r, output);

  // Gains in Q7, truncated. For example, a gain of 1.5 gives 192. The gr gain stands for green.
  const int32_t red = trunc_to_int(static_cast<double>(wb_gains->r * 128.0f));
  const int32_t green = trunc_to_int(static_cast<double>(wb_gains->gr * 128.0f));
  const int32_t blue = trunc_to_int(static_cast<double>(wb_gains->b * 128.0f));
  int32_t wbg[3];
  // One white-balance term per plane, computed from that plane's factor set and the gains.
  for (int p = 0; p < 3; ++p) {
    paraFac set{};
    create_NM_DEF(&factors[p], &set);
    wbg[p] = ConfigNoiseModel(&set, red, green, blue);
  }
  // vhf takes the Y plane's term.
  r->vhf_blf_noisemodel_basefunc_y_wbg = wbg[0];
  for (auto& band : planes) {
    // Plane p of every band shares term p.
    for (int p = 0; p < 3; ++p) *band[p].wbg = wbg[p];
  }
  return 0;
}

// Explicit instantiations of every template in this file for one tuning and record pair.
#define XNR5_INSTANCES(Algo, Record)                                                                       \
  template void jeb_rux_compute_xnr_5_common_stream_constant<Algo, Record>(const jeb_isp_vmo_run_kernels*, \
                                                                           const Algo&, Record*);          \
  template void calc_snrm_params_all<Algo, Record>(const Algo&, Record*);                                  \
  template void calc_radial_xnr_params<Record>(const jeb_isp_vmo_resolution_info&, int32_t,                \
                                               const rux::jeb_rux_algo_shading_table_t*, Record*,          \
                                               rux::RuxOutputObject*);                                     \
  template void copy_noisemodel_to_BC<Record>(Record*, rux::RuxOutputObject*);                             \
  template int jeb_rux_compute_xnr_5_1_user_input_Rux<Algo, Record>(                                       \
      const jeb_isp_vmo_run_kernels*, const Algo*, const rux::jeb_rux_algo_xnr5_plc_adaptation_t*,         \
      const rux::jeb_rux_algo_shading_table_t*, const vuq_general_data_t*,                                 \
      const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*,        \
      const rux::jeb_rux_algo_dol_1_0_t*, const jeb_dlexa_results*, const jeb_qov_rgbir_t*,                \
      const jeb_qov_gbce_results*, Record*, rux::RuxOutputObject*, bool);

// The two supported versions, 5.1 and 5.2.
XNR5_INSTANCES(rux::jeb_rux_algo_xnr5_1_t, jeb_rux_isp_xnr_5_1_t)
XNR5_INSTANCES(rux::jeb_rux_algo_xnr5_2_t, jeb_rux_isp_xnr_5_2_t)

}  // namespace xnr5_common
