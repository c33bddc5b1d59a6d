// Edge enhancement, first generation (sc_iefd): directional sharpening and denoise of the luma
// plane from the tuning's knot tables, with the sharpening powers raised by the local tone-mapping
// gain and the manual sharpness control, and a radial term centred on the lens.
#include <algorithm>
#include <cmath>

#include "kernels/color/iefd_common.h"
#include "rux/direct_results/misc.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/iefd.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;

// The radial reset of this generation: the reset values and a normalisation of the squared image
// radius in output pixels. Without usable geometry the default sensor's values, radial term off.
void write_radial(const rux::jeb_rux_algo_sc_iefd_t& tuning, const jeb_isp_vmo_run_kernels* run_kernel,
                  jeb_rux_isp_sc_iefd_t& out) {
  rux::iefd::RadialGeometry geometry{};
  const bool wanted = tuning.rad_enable != 0 && run_kernel != nullptr && run_kernel->resolution_history != nullptr;
  if (wanted && rux::iefd::radial_geometry(*run_kernel->resolution_history, geometry)) {
    const float r2 = static_cast<float>(geometry.r2_sum) * geometry.scale * geometry.scale;
    // The normalisation takes R2 x 127 / 128: a radius whose product leaves the float range has no
    // exponent to code (radial correction off, as for an unusable history).
    if (r2 > 0.0f && std::isfinite(r2 * 127.0f)) {
      out.rad_enable = 1;
      out.rad_xreset = geometry.xreset;
      out.rad_yreset = geometry.yreset;
      out.rad_x2reset = rux::numeric::wrap_mul(geometry.xreset, geometry.xreset);
      out.rad_y2reset = rux::numeric::wrap_mul(geometry.yreset, geometry.yreset);
      const int32_t n = rux::numeric::trunc_to_int(std::floor(std::log(r2 * 127.0f * 0.0078125f) / 0.6931472f)) - 16;
      if (n < 0) {
        out.rad_nf = 0;
        out.rad_inv_r2 = round_half_away_f(8388608.0f / r2);
      } else {
        out.rad_nf = n;
        out.rad_inv_r2 = round_half_away_f(std::ldexp(1.0f, std::min(n + 23, 127)) / r2);
      }
      return;
    }
  }
  out.rad_enable = 0;
  rux::iefd::write_default_radial(out);
}

}  // namespace

int32_t jeb_rux_compute_sc_iefd(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_sc_iefd_t* tuning,
                                const rux::jeb_rux_algo_shading_table_t* /*shading_table*/,
                                const rux::jeb_rux_algo_manual_sharpness_control_t* manual,
                                const jeb_ltm_drc_params* drc, jeb_rux_isp_sc_iefd_t* record) {
  if (record == nullptr || tuning == nullptr) return -1;
  const bool disabled = run_kernel != nullptr && run_kernel->enable == 0;
  record->bypass = disabled || (manual != nullptr && manual->level == 0) ? 1 : 0;

  const float g = drc != nullptr ? static_cast<float>(drc->saturation_gain) / 1000.0f : 0.0f;
  const float m = g < 0.5f ? 1.0f + g : 1.5f;
  const int32_t pd = std::clamp(round_half_away_f(static_cast<float>(tuning->sharp_power_detail) * m), 0, 127);
  const int32_t pe = std::clamp(round_half_away_f(static_cast<float>(tuning->sharp_power_edge) * m), 0, 127);
  const char offset = manual != nullptr && manual->level > 0 ? static_cast<char>(manual->strength) : 0;
  int p0 = 0;
  int p1 = 0;
  rux::apply_manual_sharpness(offset, tuning, g, p0, p1);

  rux::iefd::write_legacy_registers(*tuning, pd, pe, p0, p1, *record);
  write_radial(*tuning, run_kernel, *record);
  return 0;
}
