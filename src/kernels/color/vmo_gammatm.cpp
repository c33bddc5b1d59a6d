// Gamma and tone-map tables of the older gamma block (vmo_gammatm): a 385-entry gamma table sampled
// from one of seven built-in curves (or with the tone map's gains above 4 folded in) and a 513-entry
// tone-map gain table in Q13.
#include <algorithm>
#include <array>
#include <cmath>

#include "kernels/color/gamma_oetf.h"
#include "kernels/color/sharpening_curves.h"
#include "platform/jeb_log.h"
#include "records/tables/tone_tables.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/gamma_tone.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::gamma_oetf::curve_kind;

constexpr int kCurvePoints = rux::gamma_oetf::kVmoCurvePoints;
constexpr int kGammaEntries = 385;
constexpr int kToneEntries = 513;
// The gamma grid: the first five segments of the shared gamma layout, 16 to 256 levels apart.
constexpr const int32_t* kGammaBase = rux::tone_tables::kGammaBaseLevel;
constexpr const int32_t* kGammaStep = rux::tone_tables::kGammaStep;
constexpr const int32_t* kGammaStart = rux::tone_tables::kGammaStartBin;

// Input levels of the gamma entries (the grid above, the last at 32767) and of the tone-map
// entries (64 apart, the last at 32767).
constexpr std::array<int32_t, kGammaEntries> make_gamma_levels() {
  std::array<int32_t, kGammaEntries> levels{};
  for (int j = 0; j < kGammaEntries; ++j) {
    int k = 0;
    for (int s = 0; s < 5; ++s) {
      if (kGammaStart[s] <= j) k = s;
    }
    levels[static_cast<std::size_t>(j)] = std::min(kGammaBase[k] + ((j - kGammaStart[k]) << kGammaStep[k]), 32767);
  }
  return levels;
}
constexpr std::array<int32_t, kGammaEntries> kGammaLevels = make_gamma_levels();
constexpr std::array<int32_t, kToneEntries> make_tone_levels() {
  std::array<int32_t, kToneEntries> levels{};
  for (int j = 0; j < kToneEntries; ++j) levels[static_cast<std::size_t>(j)] = std::min(64 * j, 32767);
  return levels;
}
constexpr std::array<int32_t, kToneEntries> kToneLevels = make_tone_levels();

bool curve_of_code(uint32_t oetf, curve_kind& kind) {
  switch (oetf) {
    case 0:
    case 48:
      kind = curve_kind::srgb;
      return true;
    case 32:
      kind = curve_kind::bt709;
      return true;
    case 64:
      kind = curve_kind::hlg;
      return true;
    case 80:
      kind = curve_kind::adobergb;
      return true;
    case 96:
      kind = curve_kind::gamma22;
      return true;
    case 112:
      kind = curve_kind::gamma24;
      return true;
    case 224:
      kind = curve_kind::identity;
      return true;
    default:
      kind = curve_kind::identity;
      return false;
  }
}

// Gamma entries sampled from the working curve read as `points` samples over the input range,
// each curve value held to 0..1.
void sample_gamma(const float* curve, int points, jeb_rux_isp_vmo_gammatm_t* record) {
  rux::interpolate_lut(kGammaLevels.data(), curve, points, record->gamma_lut_gen_lut, kGammaEntries, 1.0f, 32767, 32768,
                       false);
}

void identity_gamma(jeb_rux_isp_vmo_gammatm_t* record) {
  std::copy(kGammaLevels.begin(), kGammaLevels.end(), record->gamma_lut_gen_lut);
}

}  // namespace

int32_t jeb_rux_compute_vmo_gammatm(const jeb_isp_vmo_run_kernels* run_kernel,
                                    const rux::jeb_rux_algo_gamma_tone_map_t* gamma_tone_map,
                                    const rux::jeb_rux_algo_gammatm_control_t* control,
                                    const rux::jeb_rux_algo_media_format_t* media_format,
                                    const rux::jeb_rux_algo_color_effect_t* color_effect,
                                    jeb_rux_isp_vmo_gammatm_t* record) {
  if (record == nullptr || gamma_tone_map == nullptr || control == nullptr || media_format == nullptr ||
      color_effect == nullptr) {
    return -1;
  }
  curve_kind kind = curve_kind::identity;
  if (!curve_of_code(media_format->oetf, kind)) {
    jeb_log(0, "JEBRUX: ERROR: gammatm: unknown oetf selection, defaulting to linear (i.e. no gamma).");
  }
  float curve[kCurvePoints];
  const float* source = rux::gamma_oetf::vmo_curve(kind);
  std::copy(source, source + kCurvePoints, curve);

  record->a1 = 0;
  record->a2 = 0;
  record->a3 = 2;
  record->gamma_lut_enable = 0;
  std::copy(kGammaBase, kGammaBase + 5, record->gamma_lut_base_level);
  std::copy(kGammaStep, kGammaStep + 5, record->gamma_lut_step);
  std::copy(kGammaStart, kGammaStart + 5, record->gamma_lut_start_bin);
  record->gamma_lut_size = kGammaEntries;
  record->tm_lut_enable = 0;
  record->tm_lut_base_level = 0;
  record->tm_lut_step = 6;
  record->tm_lut_start_bin = 0;
  record->tm_lut_size = kToneEntries;
  record->gammaBeforeTM = control->gammaBeforeTM;

  if (run_kernel == nullptr || run_kernel->enable == 0) {
    record->enable = 0;
    identity_gamma(record);
    std::fill(record->tm_lut_gen_lut, record->tm_lut_gen_lut + kToneEntries, 8192);
    return 0;
  }
  record->enable = 1;

  const uint32_t n = gamma_tone_map->tone_map_lut_size;
  if (n < 1 || n > 2048) {
    std::fill(record->tm_lut_gen_lut, record->tm_lut_gen_lut + kToneEntries, 8192);
  } else {
    // The interpolated output level over the input level, gains held to 0..4, in Q13.
    rux::interpolate_lut(kToneLevels.data(), gamma_tone_map->tone_map, static_cast<int32_t>(n), record->tm_lut_gen_lut,
                         kToneEntries, 4.0f, 32767, 8192, true);
    record->tm_lut_enable = 1;
  }

  // Two-level effect: black below the brightness threshold, the curve's top above it.
  if ((color_effect->effect & 64) != 0) {
    const int32_t k = rux::numeric::trunc_to_int(static_cast<double>(2048.0f * color_effect->brightness_level));
    const float top = curve[kCurvePoints - 1];
    for (int i = 0; i < kCurvePoints; ++i) curve[i] = i < k ? 0.0f : top;
  }

  if (control->gammaBeforeTM != 0) {
    sample_gamma(curve, kCurvePoints, record);
  } else {
    rux::apply_gains_over_4(gamma_tone_map->tone_map, curve, static_cast<int>(std::min(n, 2048u)), kCurvePoints);
    const uint32_t m = gamma_tone_map->gamma_lut_size;
    if (m < 1 || m > 2048) {
      identity_gamma(record);
      return 0;
    }
    sample_gamma(curve, static_cast<int>(m), record);
  }
  record->gamma_lut_enable = 1;
  return 0;
}
