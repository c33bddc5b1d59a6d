/*
 * Builds the register record of both RGB enhancement generations from the tuning inputs; the
 * differences between generations come in as a b2i_sie_version, and the record type selects them
 * at compile time. b2i_sie_compute_frame runs compute_frame, which copies the enable switches from
 * the b2i_sie record and then writes sharpening, gamma, tone map, colour matrix and chroma noise
 * settings, followed by the colour conversion that b2i_sie_convert derives. For each generation
 * and thread, the kept state holds a key of the last inputs written. b2i_sie_left compares a
 * record against that key; on a match it marks the record, so the next b2i_sie_compute_frame on it
 * skips the work and only replays the kept flag. b2i_sie_write_defaults fills the registers with
 * fixed values.
 */
#include "kernels/color/b2i_sie_common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernels/color/csc_matrix.h"
#include "kernels/color/gamma_tone_map_content.h"
#include "kernels/color/sharpening_curves.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/demosaic.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::round_half_away_f;

// 385 bins: the last segment starts at bin 320 and steps by 256, so bin 384 reaches 16384 + 64 *
// 256 = 32768, which is held to 32767.
constexpr int kGammaBins = 385;
// 513 tone-map bins spaced 64 apart: bin 512 is 32768, held to 32767.
constexpr int kToneMapBins = 513;
// Number of points in each built-in transfer curve, and also the bound on how much of the tuning's
// tone-map table is searched for its peak.
constexpr int kCurveSize = 2048;
// ln 2 in single precision, so log(m) / kLn2 gives log2(m).
constexpr float kLn2 = 0.69314718f;

// Gamma table layout: five segments, each from its start bin on, from its base level in steps of
// 2^step.
constexpr int32_t kGlutBaseLevel[5] = {0, 2048, 4096, 8192, 16384};
// Each segment's first level equals where the previous segment ends: bin 127 sits at 0 + 127 * 16
// = 2032 and bin 128 starts at 2048; bin 191 sits at 2048 + 63 * 32 = 4064 and bin 192 starts at
// 4096.
constexpr int32_t kGlutStartBin[5] = {0, 128, 192, 256, 320};
constexpr int32_t kGlutStep[5] = {4, 5, 6, 7, 8};

// The identity on that layout: the 15-bit input position of every bin.
constexpr std::array<int32_t, kGammaBins> make_gamma_axis() {
  std::array<int32_t, kGammaBins> axis{};
  for (int i = 0; i < kGammaBins; ++i) {
    int k = 0;
    while (k < 4 && kGlutStartBin[k + 1] <= i) ++k;
    axis[static_cast<std::size_t>(i)] =
        std::min(kGlutBaseLevel[k] + ((i - kGlutStartBin[k]) << kGlutStep[k]), 32767);
  }
  return axis;
}
// Computed at compile time. It is also the gamma table written by default and whenever the
// tuning's curve cannot be sampled.
constexpr std::array<int32_t, kGammaBins> kGammaAxis = make_gamma_axis();

// Tone-map bins every 64 positions.
constexpr std::array<int32_t, kToneMapBins> make_tone_map_axis() {
  std::array<int32_t, kToneMapBins> axis{};
  for (int i = 0; i < kToneMapBins; ++i) axis[static_cast<std::size_t>(i)] = std::min(64 * i, 32767);
  return axis;
}
constexpr std::array<int32_t, kToneMapBins> kToneMapAxis = make_tone_map_axis();

constexpr int32_t kCscMatrix[9] = {354, 367, 303, -251, -261, 512, 512, -281, -231};
// With ccm_matrix_norm 10, the diagonal is 1023 / 1024, the largest value under one that the
// matrix range of -1024..1023 allows.
constexpr int32_t kCcmIdentity[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
constexpr int32_t kCdsFilter[8] = {1, 3, 3, 1, 1, 3, 3, 1};     // 4:2:0 co-sited, norm 4
constexpr int32_t kCdsFilterMpeg[8] = {0, 1, 1, 0, 0, 1, 1, 0};  // MPEG interstitial, norm 2
constexpr int32_t kThresholdX[6] = {0, 5000, 10000, 15000, 20000, 25000};
constexpr int32_t kSharpKernel[6] = {32, -3, -1, -1, -1, -1};
constexpr int32_t kLocalCoringX[6] = {0, 512, 768, 896, 1024, 32767};
constexpr int32_t kLocalCoringA[5] = {8, 32, 160, 256, 64};
constexpr int32_t kLocalCoringB[5] = {0, 64, 192, 512, 1023};
constexpr int32_t kGlobalCoringX[6] = {0, 5, 8, 9, 10, 32767};
constexpr int32_t kGlobalCoringA[5] = {13, 21, 192, 320, 64};
constexpr int32_t kGlobalCoringB[5] = {0, 1, 2, 5, 10};
// Outer, inner and centre taps of the five-tap chroma filter: 2 * (0 + 1) + 126 = 128, the same
// total the computed weights aim at.
constexpr int32_t kCnrFirWeight[3] = {0, 1, 126};
// The conversion used while the exposure merge runs.
constexpr int32_t kDolCscMatrix[9] = {306, 601, 117, -175, -343, 518, 478, -400, -78};

// N is deduced from both arrays, so a size mismatch between source and destination fails to
// compile.
template <std::size_t N>
void copy(int32_t (&to)[N], const int32_t (&from)[N]) {
  std::copy(from, from + N, to);
}
template <std::size_t N>
void fill(int32_t (&to)[N], int32_t value) {
  std::fill(to, to + N, value);
}

// The built-in transfer curves over 2048 points of [0, 1], each value cut (not rounded) to five
// decimals, and the gamma table each gives on the fixed bin layout. Each is built at its first
// use in the process: the tables depend on nothing else, and a frame needs one of them.
enum class builtin_oetf { srgb, bt709, linear };
// curve samples the transfer function at i / 2047; table is that curve resampled by
// interpolate_lut onto the kGammaAxis positions.
struct oetf_curve {
  float curve[kCurveSize];
  int32_t table[kGammaBins];
  explicit oetf_curve(builtin_oetf kind) {
    for (int i = 0; i < kCurveSize; ++i) {
      const double l = static_cast<double>(i) / 2047.0;
      switch (kind) {
        case builtin_oetf::srgb:
          // Linear segment below the threshold: i = 6 gives l = 0.0029311 and 12.92 * l =
          // 0.037870, cut to 0.03787. From i = 7 on, the power branch is used.
          curve[i] = cut(l < 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055);
          break;
        case builtin_oetf::bt709:
          curve[i] = cut(l < 0.018 ? 4.5 * l : 1.099 * std::pow(l, 0.45) - 0.099);
          break;
        case builtin_oetf::linear:
          curve[i] = cut(l);
          break;
      }
    }
    interpolate_lut(kGammaAxis.data(), curve, kCurveSize, table, kGammaBins, 1.0f, 32767, 32768, false);
  }
  // Truncates toward zero after five decimals, so 0.123459 becomes 0.12345, not 0.12346.
  static float cut(double v) { return static_cast<float>(std::trunc(v * 1e5) / 1e5); }
};
template <builtin_oetf Kind>
const oetf_curve& builtin_curve() {
  // One instance per curve kind; the language runs its construction once, even when several
  // threads reach it first together.
  static const oetf_curve built(Kind);
  return built;
}

// ceil(log2(m)) in single precision, for m >= 1, held to 0..limit (not a number gives limit).
int32_t ceil_log2(float m, int32_t limit) {
  const float n = std::ceil(std::log(m) / kLn2);
  if (!(n <= static_cast<float>(limit))) return limit;
  // Only m below 1 can give a negative n, and that is held to 0.
  return n < 0.0f ? 0 : static_cast<int32_t>(n);
}

// std::max(peak, values[i]) over i = 1..count-1 from peak = values[0] (a leading not-a-number
// stays, later ones are passed over), as eight interleaved runs combined at the end: the same
// value, without one long chain of dependent comparisons.
float running_max(const float* values, uint32_t count) {
  constexpr uint32_t kRuns = 8;
  float run[kRuns];
  for (float& r : run) r = values[0];
  uint32_t i = 1;
  for (; i + kRuns <= count; i += kRuns) {
    for (uint32_t k = 0; k < kRuns; ++k) run[k] = std::max(run[k], values[i + k]);
  }
  for (; i < count; ++i) run[0] = std::max(run[0], values[i]);
  float peak = run[0];
  for (uint32_t k = 1; k < kRuns; ++k) peak = std::max(peak, run[k]);
  return peak;
}

// Writes the sharpening registers from the sharpening record, which must be present. The
// pixel-value threshold is always written flat, and the texture limits are fixed at 32767.
template <typename Record>
void write_sharpening(const b2i_sie_inputs& in, Record* record) {
  const jeb_rux_algo_sharpening_t* sharpening = in.sharpening;
  record->sharp_enable = sharpening->enable;

  fill(record->x_points_for_sharp_pixval_th, 32767);
  fill(record->a_points_for_sharp_pixval_th, 0);
  fill(record->b_points_for_sharp_pixval_th, 1023);
  record->sharp_texture_coeff_norm = 10;

  // 64-bit, so adding four times the manual strength cannot overflow before scaling.
  int64_t amount = sharpening->amount;
  const jeb_rux_algo_manual_sharpness_control_t* manual = in.manual_sharpness_control;
  if (manual != nullptr && manual->level > 0) amount += 4 * int64_t{manual->strength};
  // Example: amount 100 with no manual control gives round(16.0) = 16; with a manual level above 0
  // and strength 50, 300 * 0.16 = 48. Both power registers get the same value, held to 0..255.
  const int32_t power = std::clamp(round_half_away_f(static_cast<float>(amount) * 0.16f), 0, 255);
  record->sharp_undershoot_power = power;
  record->sharp_overshoot_power = power;

  int32_t taps[6];
  SharpeningCUMask(sharpening, taps);
  // Taps from SharpeningCUMask are held to the register range -63..63.
  for (int k = 0; k < 6; ++k) record->sharp_kernel_coeffs[k] = std::clamp(taps[k], -63, 63);

  // A threshold unit: flat at 1023 with every knot at the end unless the setting shapes it.
  struct unit {
    int32_t x[6] = {32767, 32767, 32767, 32767, 32767, 32767};
    int32_t y[5] = {1023, 1023, 1023, 1023, 1023};
    int32_t a[5] = {0, 0, 0, 0, 0};
  };
  // u.y goes to the b points and u.a to the a points, as the calls below pass them; x is held to
  // 0..32767, b to 0..1023 and a to +-1048575.
  const auto store = [](const unit& u, int32_t(&x)[6], int32_t(&y)[5], int32_t(&a)[5]) {
    for (int k = 0; k < 6; ++k) x[k] = std::clamp(u.x[k], 0, 32767);
    for (int k = 0; k < 5; ++k) y[k] = std::clamp(u.y[k], 0, 1023);
    for (int k = 0; k < 5; ++k) a[k] = std::clamp(u.a[k], -1048575, 1048575);
  };
  unit noise;
  // A zero threshold leaves the noise threshold flat at 1023.
  if (sharpening->threshold != 0) SetFlatTextureThreshold(sharpening, noise.x, noise.y, noise.a);
  store(noise, record->x_points_for_noise_th, record->b_points_for_noise_th, record->a_points_for_noise_th);

  unit shoot;
  // Sensitivity 32767 leaves the shoot threshold flat. The same shape goes to both the positive
  // and the negative thresholds below.
  if (sharpening->osc_texture_edge_sensitivity != 32767) OverUnderShootControl(sharpening, shoot.x, shoot.y, shoot.a);
  store(shoot, record->x_points_for_sharp_pos_th, record->b_points_for_sharp_pos_th, record->a_points_for_sharp_pos_th);
  store(shoot, record->x_points_for_sharp_neg_th, record->b_points_for_sharp_neg_th, record->a_points_for_sharp_neg_th);

  const int32_t edge_limit = std::clamp(sharpening->osc_limit, 0, 32767);
  record->sharp_edge_overshoot = edge_limit;
  record->sharp_edge_undershoot = edge_limit;
  const jeb_rux_algo_sharpening_overshoot_undershoot_t* limits = in.overshoot_undershoot;
  // A valid overshoot/undershoot record replaces the single osc_limit with a separate limit for
  // each direction; is_valid must be exactly 1.
  if (limits != nullptr && limits->is_valid == 1) {
    record->sharp_edge_overshoot = std::clamp(limits->osc_limit_overshoot, 0, 32767);
    record->sharp_edge_undershoot = std::clamp(limits->osc_limit_undershoot, 0, 32767);
  }
  record->sharp_texture_overshoot = 32767;
  record->sharp_texture_undershoot = 32767;
}

// Always sets *flag. Transfer function 240 samples the tuning's gamma curve, so the gamma_tone_map
// record must then be present. Codes 32 and 0 take the built-in BT.709 and sRGB tables, and any
// other value takes the linear one.
template <typename Record>
void write_gamma(const b2i_sie_inputs& in, Record* record, bool* flag) {
  // Without a media format the transfer function is the record's default (0, sRGB).
  const uint32_t oetf = in.media_format != nullptr ? in.media_format->oetf : 0u;
  *flag = true;
  if (oetf == 240) {
    const float* curve = in.gamma_tone_map->gamma;
    // At most 4096 curve points are sampled, whatever size the tuning claims.
    const int32_t size = static_cast<int32_t>(std::min<uint32_t>(in.gamma_tone_map->gamma_lut_size, 4096u));
    if (!interpolate_lut(kGammaAxis.data(), curve, size, record->glut_gen_lut, kGammaBins, 1.0f, 32767, 32768,
                         false)) {
      // On failure, the identity axis overwrites all 385 entries.
      std::copy(kGammaAxis.begin(), kGammaAxis.end(), record->glut_gen_lut);
    }
    return;
  }
  const oetf_curve& builtin = oetf == 32  ? builtin_curve<builtin_oetf::bt709>()
                              : oetf == 0 ? builtin_curve<builtin_oetf::srgb>()
                                          : builtin_curve<builtin_oetf::linear>();
  std::copy(builtin.table, builtin.table + kGammaBins, record->glut_gen_lut);
}

// The tone-map table and its shift. The sampling is the costly part; `interpolate_lut` keeps its
// tables per thread, so the two generations of a frame and steady frames sample nothing.
template <typename Record>
void write_tone_map(const b2i_sie_inputs& in, Record* record) {
  const jeb_rux_algo_gamma_tone_map_t* tm = in.gamma_tone_map;
  // The search stops at the table's end whatever size the tuning claims.
  const uint32_t searched = std::min<uint32_t>(tm->tone_map_lut_size, kCurveSize);
  // The peak depends on the record's bytes alone: searched again only when they change.
  struct KeptPeak {
    uint64_t version = 0;
    float peak = 0.0f;
  };
  // Kept through this_thread_object and keyed by the tone-map part of gamma_tone_map_key, so the
  // search runs again only when that key changes.
  KeptPeak& kept = this_thread_object<KeptPeak>();
  const uint64_t version = gamma_tone_map_key(tm, false).tone_map;
  if (kept.version != version) {
    // Only the first min(tone_map_lut_size, 2048) entries are searched, while up to 4096 are
    // sampled below.
    kept.peak = running_max(tm->tone_map, searched);
    kept.version = version;
  }
  const float peak = kept.peak;

  // Defaults for a peak below 1: shift 15, scale 32767 and a sampling maximum of 1.
  int32_t shift = 15;
  int32_t scale = 32767;
  float maximum = 1.0f;
  // The negated test also sends a not-a-number peak here, where ceil_log2 gives 15: shift 0, scale
  // 1, maximum 32768. Example: peak 3 gives n = 2, so shift 13, scale 8192 and maximum 4. A peak
  // of exactly 1 gives n = 0, which keeps scale 32767 and maximum 1 with shift 15.
  if (!(peak < 1.0f)) {
    // Gains up to 2^15 can be represented; larger (or not-a-number) peaks count as 2^15.
    const int32_t n = ceil_log2(peak, 15);
    shift = 15 - n;
    if (n != 0) {
      scale = 1 << (15 - n);
      maximum = static_cast<float>(1 << n);
    }
  }
  record->gamma_prog_shift = shift;
  const int32_t size = static_cast<int32_t>(std::min<uint32_t>(tm->tone_map_lut_size, 4096u));
  // If sampling fails, initialize_tm_lut fills the table from the same scale instead.
  if (!interpolate_lut(kToneMapAxis.data(), tm->tone_map, size, record->tmlut_gen_lut, kToneMapBins, maximum, 32767,
                       scale, true)) {
    initialize_tm_lut(record->tmlut_gen_lut, kToneMapBins, scale);
  }
}

// Always sets *flag. Picks the largest norm whose 2^norm scale keeps the biggest gain within
// range, then rounds each gain to that scale.
template <typename Record>
void write_ccm(const b2i_sie_inputs& in, Record* record, bool* flag) {
  const float* gains = in.color_correction_matrix->ccm_gains;
  float peak = 1.0f;
  // peak starts at 1, so gains that are all below 1 keep norm 10.
  for (int i = 0; i < 9; ++i) peak = std::max(peak, std::fabs(gains[i]));
  // A norm below 1 is not used, so ceil(log2) past 9 is as good as 9.
  const int32_t norm = std::clamp(10 - ceil_log2(peak, 10), 1, 15);
  record->ccm_matrix_norm = norm;
  *flag = true;
  const float unit = static_cast<float>(1 << norm);
  for (int i = 0; i < 9; ++i) record->ccm_matrix[i] = std::clamp(round_half_away_f(gains[i] * unit), -1024, 1023);
}

// Requires the b2i_sie record. The coring curves come from calc_coring_function for the local and
// global thresholds, and the IIR weight is copied as is.
template <typename Record>
void write_chroma_noise(const b2i_sie_inputs& in, Record* record) {
  const jeb_rux_algo_b2i_sie_t* b2i = in.b2i_sie;
  calc_coring_function(b2i->cnr_local_coring_th, record->x_points_for_local_coring,
                       record->a_points_for_local_coring, record->b_points_for_local_coring);
  calc_coring_function(b2i->cnr_global_coring_th, record->x_points_for_global_coring,
                       record->a_points_for_global_coring, record->b_points_for_global_coring);
  record->cnr_iir_weight = b2i->cnr_iir_power;
  // Five-tap symmetric Gaussian in 1/128 steps.
  const float p = static_cast<float>(b2i->cnr_fir_power) / 20.0f;
  const float e1 = std::exp(-1.0f / p);
  const float e2 = std::exp(-4.0f / p);
  const float d = 1.0f + 2.0f * e1 + 2.0f * e2;
  const int32_t w1 = round_half_away_f(128.0f * e1 / d);
  const int32_t w2 = round_half_away_f(128.0f * e2 / d);
  record->cnr_fir_weight[0] = std::clamp(w2, 0, 127);
  record->cnr_fir_weight[1] = std::clamp(w1, 0, 127);
  // The centre takes what remains of 128, so the five taps sum to 128 before clamping. Example:
  // power 20 gives p = 1, e1 = 0.368, e2 = 0.018 and d = 1.772, so w1 = 27, w2 = 1 and the centre
  // is 72. Power 0 makes p = 0 and both exponentials 0, and the centre of 128 is held to 127.
  record->cnr_fir_weight[2] = std::clamp(128 - 2 * (w1 + w2), 0, 127);
}

template <typename Record>
int32_t& tone_map_enable(Record* record) {
  // The tone-map enable register is named differently in the two generations. The branch is chosen
  // at compile time and returns a reference to write through.
  if constexpr (std::is_same<Record, jeb_rux_isp_b2i_sie_1_0_t>::value) {
    return record->tm_lut_enable;
  } else {
    return record->tmlut_enable;
  }
}

// The conversion on, every other step off.
template <typename Record>
void write_conversion_only(Record* record) {
  // Matrix, bias and tables are left untouched; only the enables change.
  record->csc_enable = 1;
  record->sharp_enable = 0;
  record->gamma_lut_enable = 0;
  tone_map_enable(record) = 0;
  record->ccm_enable = 0;
  record->cnr_enable = 0;
}

// Luma-weight matrix in Q10 (the first generation's normalised colour differences, or halved
// differences), each entry rounded and held to +-1023.
void luma_weight_matrix(const jeb_rux_algo_linear_rgb2luma_t* luma, bool halved, int32_t* m) {
  // Luma coefficients are in Q15: 32768 stands for 1.
  const float kr = static_cast<float>(luma->luma_coefs[0]) / 32768.0f;
  const float kg = static_cast<float>(luma->luma_coefs[1]) / 32768.0f;
  const float kb = static_cast<float>(luma->luma_coefs[2]) / 32768.0f;
  float real[9];
  real[0] = kr;
  real[1] = kg;
  real[2] = kb;
  // Example with kr = kb = 0.25 and kg = 0.5: the halved rows give -128, -256, 384 for the blue
  // difference. The other form divides by 1 - kb = 0.75 and gives -171, -341, 512.
  if (halved) {
    real[3] = -0.5f * kr;
    real[4] = -0.5f * kg;
    real[5] = 0.5f * (1.0f - kb);
    real[6] = 0.5f * (1.0f - kr);
    real[7] = -0.5f * kg;
    real[8] = -0.5f * kb;
  } else {
    real[3] = -0.5f * kr / (1.0f - kb);
    real[4] = -0.5f * kg / (1.0f - kb);
    real[5] = 0.5f;
    real[6] = 0.5f;
    real[7] = -0.5f * kg / (1.0f - kr);
    real[8] = -0.5f * kb / (1.0f - kr);
  }
  for (int i = 0; i < 9; ++i) m[i] = std::clamp(round_half_away_f(1024.0f * real[i]), -1023, 1023);
}

// What both stages write comes from these inputs alone: the kernel's switch, which inputs are
// present, their bytes (the gamma and tone-map record by the number of its content).
struct b2i_sie_switches {
  // The gamma and tone-map record enters the key only through this content key, not through its
  // bytes.
  GammaToneMapKey gamma_tone_map;
  uint32_t enable = 0;
  // Bit k is set when the k-th input of the list in with_inputs is present.
  uint32_t present = 0;
};
// Must equal the total size of the key parts with_inputs passes, so adding, removing or resizing
// an input means changing both.
constexpr std::size_t kInputBytes =
    sizeof(b2i_sie_switches) + sizeof(jeb_rux_algo_b2i_sie_t) + sizeof(jeb_rux_algo_color_correction_matrix_t) +
    sizeof(jeb_rux_algo_color_effect_t) + sizeof(jeb_rux_algo_manual_sharpness_control_t) +
    sizeof(jeb_rux_algo_wb_gains_accurate_t) + sizeof(jeb_rux_algo_linear_rgb2luma_t) +
    sizeof(jeb_rux_algo_sharpening_t) + sizeof(jeb_rux_algo_dol_1_0_t) + kMediaFormatCodeBytes +
    sizeof(jeb_rux_algo_vmo_csc_t) + sizeof(jeb_rux_algo_sharpening_overshoot_undershoot_t);

// Per generation and thread: the inputs of the last write, the record both stages of this run
// leave (set by the first stage) and the flag the write set.
template <typename Record>
struct b2i_sie_kept {
  InputsLeft<kInputBytes> inputs;
  // b2i_sie_compute_frame clears this once it has skipped that record.
  const void* leaving = nullptr;
  // The flag left by the last full compute, replayed on a skip.
  bool flag = false;
};
template <typename Record>
b2i_sie_kept<Record>* kept_of() {
  // Outside a run, no kept state is used: b2i_sie_left then reports false and every compute runs
  // in full.
  return run_in_progress() ? &this_thread_object<b2i_sie_kept<Record>>() : nullptr;
}

// Calls use(inputs) with the key of these inputs.
template <typename Use>
auto with_inputs(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in, Use use) {
  b2i_sie_switches switches;
  // The gamma curve is read only for the tuning's own transfer function.
  const bool gamma_read = in.media_format != nullptr && in.media_format->oetf == 240;
  switches.gamma_tone_map = gamma_tone_map_key(in.gamma_tone_map, gamma_read);
  switches.enable = static_cast<uint32_t>(run_kernel->enable);
  const void* const optional[] = {in.b2i_sie,
                                  in.gamma_tone_map,
                                  in.color_correction_matrix,
                                  in.color_effect,
                                  in.manual_sharpness_control,
                                  in.wb_gains_accurate,
                                  in.linear_rgb2luma,
                                  in.sharpening,
                                  in.dol_1_0,
                                  in.media_format,
                                  in.vmo_csc,
                                  in.overshoot_undershoot};
  // Twelve optional inputs take bits 0..11, so whether each input is present is itself part of the
  // key.
  for (std::size_t k = 0; k < std::size(optional); ++k) switches.present |= optional[k] != nullptr ? 1u << k : 0u;
  // The gamma and tone-map record is left out of this list because its content key inside switches
  // stands for it; the media format enters through its codes.
  return use({KeyPart{&switches, sizeof switches}, bytes_of(in.b2i_sie), bytes_of(in.color_correction_matrix),
              bytes_of(in.color_effect), bytes_of(in.manual_sharpness_control), bytes_of(in.wb_gains_accurate),
              bytes_of(in.linear_rgb2luma), bytes_of(in.sharpening), bytes_of(in.dol_1_0),
              media_format_codes(in.media_format), bytes_of(in.vmo_csc), bytes_of(in.overshoot_undershoot)});
}

}  // namespace

// Reports whether record still holds what the last compute of this generation on this thread wrote
// for the same inputs, as kept->inputs.left decides. On true, it marks the record so that the next
// b2i_sie_compute_frame on it does nothing but replay the flag.
template <typename Record>
bool b2i_sie_left(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in, const Record* record) {
  b2i_sie_kept<Record>* kept = kept_of<Record>();
  if (kept == nullptr) return false;
  // Cleared first, so a mark from an earlier call never survives a false answer.
  kept->leaving = nullptr;
  if (run_kernel == nullptr) return false;
  if (!with_inputs(run_kernel, in,
                   [&](std::initializer_list<KeyPart> inputs) { return kept->inputs.left(record, inputs); })) {
    return false;
  }
  kept->leaving = record;
  return true;
}

// Derives the colour-conversion matrix, bias and chroma downsampling filter without touching the
// record; disable_csc asks the caller to switch the conversion off.
void b2i_sie_convert(const b2i_sie_inputs& in, const b2i_sie_version& version, b2i_sie_conversion* out) {
  if (in.linear_rgb2luma == nullptr || in.media_format == nullptr) {
    out->disable_csc = true;
    return;
  }
  // With the exposure merge on, a fixed matrix is used, no effects apply, and write_bias is not
  // set here.
  if (in.dol_1_0 != nullptr && in.dol_1_0->enable != 0) {
    copy(out->matrix, kDolCscMatrix);
  } else {
    int32_t* m = out->matrix;
    int32_t* o = out->bias;
    std::fill(m, m + 9, 0);
    std::fill(o, o + 3, 0);
    // mtx is built over m and o with norm 10 and the generation's offset bits; the effect calls
    // below go through it.
    jeb_rux_isp_vmo_csc_mtx mtx(m, 10, o, version.offset_bits);
    const uint32_t csc = in.media_format->csc;
    const jeb_rux_algo_color_effect_t* effect = in.color_effect;
    if (csc == 240) {
      // The tuning's own Q14 matrix brought to Q10; without that record the matrix stays 0.
      if (in.vmo_csc != nullptr) {
        for (int i = 0; i < 9; ++i) {
          // Each tuning coefficient is scaled by 1.024 and rounded: 1000 becomes 1024, held to
          // 1023, and -500 becomes -512.
          m[i] = std::clamp(round_half_away_f(static_cast<float>(in.vmo_csc->rgb2yuv_coef[i]) * 1.024f), -1023, 1023);
        }
      }
    } else {
      // The matrix from csc_table_matrix for this code is used when it gives one; otherwise the
      // matrix is built from the luma weights.
      if (!csc_table_matrix(csc, 4, 1023, m)) luma_weight_matrix(in.linear_rgb2luma, version.halved_differences, m);
      if (effect != nullptr) {
        // Brightness, contrast, hue and saturation adjust only table or luma-weight matrices,
        // never the tuning's own matrix.
        mtx.apply_manual_brightness(low_byte_step(effect->manual_brightness));
        mtx.apply_manual_contrast(low_byte_step(effect->manual_contrast));
        mtx.apply_manual_hue(low_byte_step(effect->manual_hue));
        mtx.apply_manual_saturation(low_byte_step(effect->manual_saturation), effect->saturation_factor);
      }
    }
    // Special effects apply to both of those branches; the last argument is true for codes 0 and
    // 240.
    if (effect != nullptr) apply_csc_effect(mtx, effect->effect, csc == 0 || csc == 240);
    out->write_bias = true;
  }
  const bool mpeg = in.b2i_sie != nullptr && in.b2i_sie->mpeg_type != 0;
  // The downsampling filter is chosen on every path that converts, including the exposure-merge
  // one; a nonzero mpeg_type selects the filter with norm 2.
  copy(out->cds, mpeg ? kCdsFilterMpeg : kCdsFilter);
  out->cds_norm = mpeg ? 2 : 4;
}

// Fills the registers with fixed values: conversion only, the fixed matrix with norm 10 and zero
// bias, the identity gamma axis with shift 13, a near-identity colour matrix, a zero tone-map
// table and thresholds flat at 1023.
template <typename Record>
void b2i_sie_write_defaults(Record* record) {
  write_conversion_only(record);
  copy(record->csc_matrix, kCscMatrix);
  record->csc_matrix_norm = 10;
  fill(record->csc_bias_vec, 0);
  copy(record->cds_coeff_array, kCdsFilter);
  record->cds_coeff_array_norm = 4;
  record->sharp_undershoot_power = 0;
  record->sharp_overshoot_power = 0;
  copy(record->glut_base_level, kGlutBaseLevel);
  copy(record->glut_start_bin, kGlutStartBin);
  copy(record->glut_step, kGlutStep);
  std::copy(kGammaAxis.begin(), kGammaAxis.end(), record->glut_gen_lut);
  record->gamma_prog_shift = 13;
  copy(record->ccm_matrix, kCcmIdentity);
  record->ccm_matrix_norm = 10;
  record->tmlut_base_level = 0;
  record->tmlut_start_bin = 0;
  record->tmlut_step = 6;
  fill(record->tmlut_gen_lut, 0);
  copy(record->x_points_for_sharp_pos_th, kThresholdX);
  copy(record->x_points_for_sharp_neg_th, kThresholdX);
  copy(record->x_points_for_sharp_pixval_th, kThresholdX);
  copy(record->x_points_for_noise_th, kThresholdX);
  fill(record->a_points_for_sharp_pos_th, 0);
  fill(record->a_points_for_sharp_neg_th, 0);
  fill(record->a_points_for_sharp_pixval_th, 0);
  fill(record->a_points_for_noise_th, 0);
  fill(record->b_points_for_sharp_pos_th, 1023);
  fill(record->b_points_for_sharp_neg_th, 1023);
  fill(record->b_points_for_sharp_pixval_th, 1023);
  fill(record->b_points_for_noise_th, 1023);
  record->sharp_texture_coeff_norm = 0;
  record->sharp_texture_undershoot = 1024;
  record->sharp_edge_undershoot = 30;
  record->sharp_texture_overshoot = 1024;
  record->sharp_edge_overshoot = 30;
  copy(record->sharp_kernel_coeffs, kSharpKernel);
  copy(record->x_points_for_local_coring, kLocalCoringX);
  copy(record->a_points_for_local_coring, kLocalCoringA);
  copy(record->b_points_for_local_coring, kLocalCoringB);
  copy(record->x_points_for_global_coring, kGlobalCoringX);
  copy(record->a_points_for_global_coring, kGlobalCoringA);
  copy(record->b_points_for_global_coring, kGlobalCoringB);
  record->cnr_iir_weight = 0;
  copy(record->cnr_fir_weight, kCnrFirWeight);
}

namespace {

// Requires the colour correction matrix record when the kernel is disabled with luma weights
// present, and the b2i_sie record when it is enabled. *flag is set only through write_gamma and
// write_ccm.
template <typename Record>
void compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in, const b2i_sie_version& version,
                   Record* record, bool* flag) {
  // A disabled kernel still converts: every other step is switched off, and the matrix comes from
  // linear_rgb2yuv_matrix using the luma weights, white-balance gains and colour matrix.
  if (run_kernel->enable == 0) {
    write_conversion_only(record);
    const auto write_norm_and_bias = [record] {
      record->csc_matrix_norm = 10;
      fill(record->csc_bias_vec, 0);
    };
    // With disabled_norm_first, the norm and bias are reset even when the luma record is missing;
    // otherwise they are reset only when the conversion goes on.
    if (version.disabled_norm_first) write_norm_and_bias();
    if (in.linear_rgb2luma == nullptr) {
      record->csc_enable = 0;
      return;
    }
    if (!version.disabled_norm_first) write_norm_and_bias();
    float m[9];
    linear_rgb2yuv_matrix(*in.linear_rgb2luma, in.wb_gains_accurate, *in.color_correction_matrix, m);
    // Float entries are scaled to Q10 and held to +-1023: 0.299 gives round(306.2) = 306.
    for (int i = 0; i < 9; ++i) record->csc_matrix[i] = std::clamp(round_half_away_f(m[i] * 1024.0f), -1023, 1023);
    copy(record->cds_coeff_array, kCdsFilter);
    record->cds_coeff_array_norm = 4;
    return;
  }

  const jeb_rux_algo_b2i_sie_t* b2i = in.b2i_sie;
  record->csc_enable = b2i->csc_enable;
  record->gamma_lut_enable = b2i->gamma_lut_enable;
  tone_map_enable(record) = b2i->gamma_tm_enable;
  record->ccm_enable = b2i->ccm_enable;
  record->cnr_enable = b2i->cnr_enable;

  // Each part is written only when its enable is set, with sharpening written whenever its record
  // is present. Tone map and CCM also need their records while gamma does not, and registers of
  // skipped parts keep their previous values.
  if (in.sharpening != nullptr) write_sharpening(in, record);
  if (b2i->gamma_lut_enable != 0) write_gamma(in, record, flag);
  if (b2i->gamma_tm_enable != 0 && in.gamma_tone_map != nullptr) write_tone_map(in, record);
  if (b2i->ccm_enable != 0 && in.color_correction_matrix != nullptr) write_ccm(in, record, flag);
  if (b2i->cnr_enable != 0) write_chroma_noise(in, record);

  b2i_sie_conversion conversion;
  b2i_sie_convert(in, version, &conversion);
  // With no luma weights or media format, the conversion goes off, and the matrix, bias and filter
  // keep their previous values.
  if (conversion.disable_csc) {
    record->csc_enable = 0;
    return;
  }
  copy(record->csc_matrix, conversion.matrix);
  // The bias is copied only when b2i_sie_convert computed one, which the exposure-merge path does
  // not.
  if (conversion.write_bias) copy(record->csc_bias_vec, conversion.bias);
  copy(record->cds_coeff_array, conversion.cds);
  record->cds_coeff_array_norm = conversion.cds_norm;
}

}  // namespace

// Skips the work when b2i_sie_left has just marked this record, replaying only a true flag, so a
// false one never clears *flag. Otherwise it computes and, inside a run, keeps the inputs' key and
// the resulting flag for the next b2i_sie_left.
template <typename Record>
void b2i_sie_compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in,
                           const b2i_sie_version& version, Record* record, bool* flag) {
  b2i_sie_kept<Record>* kept = kept_of<Record>();
  if (kept != nullptr && kept->leaving == record) {
    // The mark is used once: a second call on the same record computes in full.
    kept->leaving = nullptr;
    if (kept->flag) *flag = true;
    return;
  }
  compute_frame(run_kernel, in, version, record, flag);
  if (kept == nullptr) return;
  // A disabled kernel with a luma mode out of range logs its error every time.
  if (run_kernel->enable == 0 && in.linear_rgb2luma != nullptr &&
      (in.linear_rgb2luma->mode < 0 || in.linear_rgb2luma->mode > 2)) {
    // Dropping the kept inputs makes the next b2i_sie_left answer false, so compute_frame runs
    // again for these inputs.
    kept->inputs.forget();
    return;
  }
  with_inputs(run_kernel, in, [&](std::initializer_list<KeyPart> inputs) { kept->inputs.wrote(record, inputs); });
  // The flag kept is *flag after the compute, including a true value the caller passed in.
  kept->flag = *flag;
}

// Explicit instantiations for the two record types; the templates are defined only in this file,
// so each generation's kernel links against these.
template bool b2i_sie_left(const jeb_isp_vmo_run_kernels*, const b2i_sie_inputs&, const jeb_rux_isp_b2i_sie_1_0_t*);
template bool b2i_sie_left(const jeb_isp_vmo_run_kernels*, const b2i_sie_inputs&, const jeb_rux_isp_b2i_sie_1_1_t*);
template void b2i_sie_write_defaults(jeb_rux_isp_b2i_sie_1_0_t*);
template void b2i_sie_write_defaults(jeb_rux_isp_b2i_sie_1_1_t*);
template void b2i_sie_compute_frame(const jeb_isp_vmo_run_kernels*, const b2i_sie_inputs&, const b2i_sie_version&,
                                    jeb_rux_isp_b2i_sie_1_0_t*, bool*);
template void b2i_sie_compute_frame(const jeb_isp_vmo_run_kernels*, const b2i_sie_inputs&, const b2i_sie_version&,
                                    jeb_rux_isp_b2i_sie_1_1_t*, bool*);

}  // namespace rux
