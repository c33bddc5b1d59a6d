// Gamma and tone-map tables of the gamma block (gammatm_v3): a gamma table taken from a built-in
// transfer curve, the tuning's own curve or built for variable compression, and a tone-map gain
// table with programmable fraction bits, attenuated for RGB-IR sensors when their IR level is known.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernel_class/kernel_contract.h"
#include "kernels/color/gamma_oetf.h"
#include "kernels/color/gamma_tone_map_content.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/qov.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/gamma_tone.h"
#include "utils/exported_call.h"
#include "utils/inputs_left.h"

namespace {

using rux::jeb_rux_isp_gammatm_v3_oetf;
using rux::jeb_rux_isp_gammatm_v3_ootf;
using rux::gamma_oetf::kGammaEntries;

constexpr int kToneMapPoints = 2048;

// The gamma configuration of a transfer code, or null for codes without one (240 and unknown).
const rux::gammatm_v3_oetf_cfg* oetf_of_code(uint32_t oetf, uint32_t quantization_range) {
  switch (oetf) {
    case 0:
    case 48:
      return &jeb_rux_isp_gammatm_v3_oetf::s_srgb();
    case 32:
      return &jeb_rux_isp_gammatm_v3_oetf::s_gamma();
    case 64:
      return quantization_range == 64 ? &jeb_rux_isp_gammatm_v3_oetf::s_hlg_full()
                                      : &jeb_rux_isp_gammatm_v3_oetf::s_hlg_narrow();
    case 80:
      return &jeb_rux_isp_gammatm_v3_oetf::s_adobergb();
    case 96:
      return &jeb_rux_isp_gammatm_v3_oetf::s_gamma22();
    case 112:
      return &jeb_rux_isp_gammatm_v3_oetf::s_gamma24();
    case 224:
      return &jeb_rux_isp_gammatm_v3_oetf::s_linear();
    default:
      return nullptr;
  }
}

// The tone map divided down by the RGB-IR level: a stronger division for the darkest 100 entries.
void attenuate_for_ir(const jeb_qov_rgbir_t& rgbir, const rux::jeb_rux_algo_exposure_parameters_t& exposure,
                      const float* tone_map, float (&out)[kToneMapPoints]) {
  float level = 0.0f;
  for (std::size_t entry = 0; entry < 3; ++entry) {
    const uint16_t v = rgbir.ir_levels[8 * entry + 5];
    level = std::max(level, static_cast<float>(v));
  }
  const float gain = exposure.analog_gain[0] * exposure.digital_gain[0];
  const float s = std::min(1.0f, std::log(gain) / 0.6931472f * 0.25f);
  const float t = std::max(level - rgbir.ir_offset, 0.0f);
  float a = 1.0f;
  if (rgbir.limit > rgbir.level_divisor) a = 1.0f + (rgbir.level_divisor < 1.0f ? t : t / rgbir.level_divisor);
  float b = 0.0f;
  if (rgbir.limit > rgbir.exposure_divisor) b = rgbir.exposure_divisor < 1.0f ? t : t / rgbir.exposure_divisor;
  const float weight = s * rgbir.gain_weight + 1.0f;
  const float m = weight * b + 1.0f;
  const float p = weight * std::max(a - 1.0f, 0.0f) + 1.0f;
  for (int i = 0; i < kToneMapPoints; ++i) {
    const float divisor = i <= 99 ? ((1.0f - static_cast<float>(i) / 100.0f) * p + 1.0f) * m : m;
    const float v = tone_map[i] / divisor;
    out[i] = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 4.0f);
  }
}

}  // namespace

int32_t jeb_rux_compute_gammatm_v3(const jeb_isp_vmo_run_kernels* run_kernel,
                                   const rux::jeb_rux_algo_gamma_tone_map_t* gamma_tone_map,
                                   const rux::jeb_rux_algo_gammatm_v3_control_t* control,
                                   const rux::jeb_rux_algo_media_format_t* media_format,
                                   const rux::jeb_rux_algo_color_effect_t* color_effect, const jeb_qov_rgbir_t* rgbir,
                                   const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                   jeb_rux_isp_gammatm_v3_t* record) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    namespace contract = rux::contract;
    const int32_t status =
        contract::check(record, "gammatm_v3",
                        run_kernel != nullptr && control != nullptr && gamma_tone_map != nullptr &&
                            media_format != nullptr && color_effect != nullptr,
                        contract::enabled(run_kernel), contract::WriteDefaults{}, contract::WriteNoop{});
    if (status != 0) return contract::stage_result(status);

    // The record comes from these inputs alone (the tone map by the number of its content).
    struct Switches {
      rux::GammaToneMapKey gamma_tone_map;
      uint32_t enable = 0;
      uint32_t variable_compression = 0;
      uint16_t ir_levels[3] = {};
      uint16_t present = 0;
    } switches;  // no padding: every byte compared is written
    static_assert(sizeof(Switches) == 32, "");
    // The gamma curve is read only for the tuning's own transfer function.
    switches.gamma_tone_map = rux::gamma_tone_map_key(gamma_tone_map, media_format->oetf == 240);
    switches.enable = static_cast<uint32_t>(run_kernel->enable);
    switches.variable_compression = run_kernel->metadata[0];
    // The IR statistics and the exposure are read only together.
    const bool ir_read = rgbir != nullptr && rgbir->ir_levels != nullptr && exposure != nullptr;
    if (ir_read) {
      switches.present = 1;
      for (std::size_t entry = 0; entry < 3; ++entry) switches.ir_levels[entry] = rgbir->ir_levels[8 * entry + 5];
    }
    constexpr std::size_t kInputBytes = sizeof(Switches) + sizeof *control + rux::kMediaFormatCodeBytes +
                                        sizeof *color_effect + sizeof(jeb_qov_rgbir_t) +
                                        sizeof(rux::jeb_rux_algo_exposure_parameters_t);
    struct GammatmV3Inputs;
    rux::InputsLeft<kInputBytes>* left = rux::inputs_left<GammatmV3Inputs, kInputBytes>();
    const std::initializer_list<rux::KeyPart> inputs = {
        rux::KeyPart{&switches, sizeof switches}, rux::KeyPart{control, sizeof *control},
        rux::media_format_codes(media_format),    rux::KeyPart{color_effect, sizeof *color_effect},
        rux::bytes_of(ir_read ? rgbir : nullptr), rux::bytes_of(ir_read ? exposure : nullptr)};
    if (left != nullptr && left->left(record, inputs)) return 0;
    bool logged = false;
    // Every other field is written below; these keep their default values.
    record->enable = 1;
    record->a1 = 0;
    record->a2 = 0;
    record->a3 = 2;
    record->gamma_lut_enable = 0;
    record->tm_lut_enable = 0;
    record->gammaBeforeTM = control->gammaBeforeTM;

    const jeb_rux_isp_gammatm_v3_oetf oetf(record);
    const jeb_rux_isp_gammatm_v3_ootf ootf(record);
    const bool variable_compression = run_kernel->metadata[0] == 1;
    // The tone map holds 2048 gains; a larger count is treated as no tone map.
    const unsigned tone_count = gamma_tone_map->tone_map_lut_size <= 2048u ? gamma_tone_map->tone_map_lut_size : 0u;

    if (color_effect->effect != 64) {
      if (variable_compression) {
        // The tone map is folded into a 0.45 power gamma table on the x_points_gm2k levels.
        jeb_rux_isp_gammatm_v3_oetf::calculate_gamma_lut_for_variable_compression(
            0.45f, rux::gamma_oetf::x_points_gm2k_u32.data(), gamma_tone_map->tone_map, tone_count,
            record->gamma_lut_gen_lut);
        oetf.set_output_gamma(kGammaEntries, record->gamma_lut_gen_lut, rux::gamma_oetf::kGm2kBaseLevel,
                              rux::gamma_oetf::kGm2kStartBin, rux::gamma_oetf::kGm2kStep);
      } else if (media_format->oetf == 240) {
        if (!oetf.set_custom_oetf_cfg(gamma_tone_map->gamma, gamma_tone_map->gamma_lut_size)) {
          oetf.load_oetf_cfg(jeb_rux_isp_gammatm_v3_oetf::s_linear());
          jeb_log(0, "JEBRUX: ERROR: gammatm_v3: failed to load custom oetf, defaulting to bypass.");
          logged = true;
        }
      } else if (const rux::gammatm_v3_oetf_cfg* cfg =
                     oetf_of_code(media_format->oetf, media_format->quantization_range)) {
        oetf.load_oetf_cfg(*cfg);
      } else {
        jeb_log(0, "JEBRUX: ERROR: gammatm_v3: unknown oetf selection, defaulting to bypass.");
        logged = true;
        oetf.load_oetf_cfg(jeb_rux_isp_gammatm_v3_oetf::s_linear());
      }
    }

    if (tone_count == 0) {
      ootf.load_ootf_cfg(jeb_rux_isp_gammatm_v3_ootf::unity());
    } else if (rgbir != nullptr && rgbir->ir_levels != nullptr && exposure != nullptr) {
      float attenuated[kToneMapPoints];
      attenuate_for_ir(*rgbir, *exposure, gamma_tone_map->tone_map, attenuated);
      ootf.set_ootf(attenuated, tone_count);
    } else {
      ootf.set_ootf(gamma_tone_map->tone_map, tone_count);
    }

    record->gamma_lut_enable = 1;
    record->tm_lut_enable = variable_compression ? 0 : 1;
    if (color_effect->effect == 64) oetf.set_binary(color_effect->brightness_level);
    // A path that logs is computed (and logged) every time.
    if (left != nullptr) {
      if (logged) {
        left->forget();
      } else {
        left->wrote(record, inputs);
      }
    }
    return 0;
  });
}
