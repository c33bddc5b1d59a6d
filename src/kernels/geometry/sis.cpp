// Power-of-two downscalers (sis_1, sis_1_0_a, sis_1_0_b: one computation) choose a factor of 2, 4,
// 8 or 16 as an exponent code, from the resolution information or, without it, from the
// resolution history and the local tone-mapping grid; and the dynamic downscaler (ds_dynamic),
// which writes one fixed position.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr const char* kName = "jeb_rux_compute_sis_1_intern";

bool near(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= 1e-8; }

// Image width per output pixel that suits the tone-mapping grid, by its column count.
float grid_divisor(int32_t columns) {
  if (columns <= 5) return 50.0f;
  if (columns <= 12) return 100.0f;
  if (columns <= 24) return 200.0f;
  if (columns <= 49) return 400.0f;
  if (columns <= 80) return 800.0f;
  return 1600.0f;
}

// Factor code from the input over output sizes.
void from_resolution(const jeb_isp_vmo_resolution_info& res, jeb_rux_isp_sis_1_t* record) {
  // A zero output size has no factor: the downscaler stays off.
  if (res.output_width == 0 || res.output_height == 0) return;
  record->enable = 1;
  const float sx = static_cast<float>(res.input_width) / static_cast<float>(res.output_width);
  const float sy = static_cast<float>(res.input_height) / static_cast<float>(res.output_height);
  float s = sx;
  if (!near(sx, sy)) {
    jeb_log(0,
            "JEBRUX: ERROR: %s: user requests different scale factor for x and for y axis. Scaler cannot do this. "
            "scale_x = %f. scale_y = %f. The minimum of the two is used.",
            kName, static_cast<double>(sx), static_cast<double>(sy));
    s = std::min(sx, sy);
  }
  // Factors of 1 or less (and negative sizes) give code 0.
  if (s > 0.0f) {
    const float code = std::floor(std::log(s) / 0.6931472f - 1.0f);
    record->DSF = static_cast<int32_t>(std::clamp(code, 0.0f, 3.0f));
  }
  if (!near(s, 2.0f) && !near(s, 4.0f) && !near(s, 8.0f) && !near(s, 16.0f)) {
    jeb_log(
        0,
        "JEBRUX: ERROR: %s: user requests an invalid scale factor %f. The closest scale factor from the bottom will "
        "be selected and the rest will be done by additional input cropping",
        kName, static_cast<double>(s));
    if (static_cast<double>(2.0f - s) > 1e-8) record->enable = 0;
  }
}

}  // namespace

int32_t jeb_rux_compute_sis_1_intern(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_ltm_results* ltm,
                                     jeb_rux_isp_sis_1_t* record) {
  if (run_kernel == nullptr || record == nullptr) return -1;
  record->enable = 0;
  record->DSF = 0;
  if (run_kernel->enable == 0) return 0;
  if (run_kernel->resolution_info != nullptr) {
    from_resolution(*run_kernel->resolution_info, record);
    return 0;
  }
  if (run_kernel->resolution_history == nullptr || ltm == nullptr) return 0;
  record->enable = 1;
  const float d = static_cast<float>(run_kernel->resolution_history->output_width) / grid_divisor(ltm->grid_columns);
  const int32_t n = std::clamp(rux::numeric::round_half_away(static_cast<double>(d)), 2, 16);
  int32_t code = 0;  // log2 of the largest power of two not above n, less 1
  while ((4 << code) <= n) ++code;
  record->DSF = code;
  return 0;
}

int32_t jeb_rux_compute_sis_1(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_ltm_results* ltm,
                              jeb_rux_isp_sis_1_t* record) {
  return jeb_rux_compute_sis_1_intern(run_kernel, ltm, record);
}

namespace {

// The common computation on a local record, copied into the kernel's own record on success.
template <typename Record>
int32_t compute_into(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_ltm_results* ltm, Record* record) {
  if (record == nullptr) return -1;
  jeb_rux_isp_sis_1_t local{};
  const int32_t result = jeb_rux_compute_sis_1_intern(run_kernel, ltm, &local);
  if (result == 0) {
    record->enable = local.enable;
    record->DSF = local.DSF;
  }
  return result;
}

}  // namespace

int32_t jeb_rux_compute_sis_1_0_a(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_ltm_results* ltm,
                                  jeb_rux_isp_sis_1_0_a_t* record) {
  return compute_into(run_kernel, ltm, record);
}

int32_t jeb_rux_compute_sis_1_0_b(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_ltm_results* ltm,
                                  jeb_rux_isp_sis_1_0_b_t* record) {
  return compute_into(run_kernel, ltm, record);
}

int32_t jeb_rux_compute_ds_dynamic(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_ds_dynamic_t*,
                                   jeb_rux_isp_ds_dynamic_t* record) {
  if (!rux::contract::has_output(record, "ds_dynamic")) return -1;
  record->extract_pos = 1;
  return 0;
}
