// Chroma resamplers of the older video path: vmo_vcr (a bypass flag) and vmo_vcr2 (bypass, the
// 4:2:0 input flag and the two up-sampling filter phases, 256 = 1.0).
#include <algorithm>

#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {

struct phase_taps {
  int32_t c[4];
};
constexpr phase_taps kIdentityTaps{{0, 256, 0, 0}};
constexpr phase_taps kHalfBandTaps{{-16, 144, 144, -16}};
constexpr phase_taps kAveragingTaps{{0, 128, 128, 0}};

}  // namespace

int32_t jeb_rux_compute_vmo_vcr(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_vcr_t* vmo_vcr,
                                jeb_rux_isp_vmo_vcr_t* record) {
  const bool disabled = run_kernel != nullptr && run_kernel->enable == 0;
  // The tuning decides only for a kernel that is not disabled; without it there is nothing to copy.
  if (record == nullptr || (!disabled && vmo_vcr == nullptr)) return -1;
  record->bypass_0_1 = disabled ? 1 : vmo_vcr->bypass;
  return 0;
}

int32_t jeb_rux_compute_vmo_vcr2(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_vmo_vcr2_t* vmo_vcr2, jeb_rux_isp_vmo_vcr2_t* record) {
  if (record == nullptr) return -1;
  // A disabled kernel whose tuning keeps the resampler on bypasses it with the tuned filter.
  const bool bypassed =
      run_kernel != nullptr && run_kernel->enable == 0 && vmo_vcr2 != nullptr && vmo_vcr2->enable != 0;
  const phase_taps& p1 = bypassed && vmo_vcr2->mode != 0 ? kAveragingTaps : kHalfBandTaps;
  record->bypass_0_1 = bypassed ? 1 : 0;
  record->input_format_420 = 1;
  record->lpf_p0_c0 = kIdentityTaps.c[0];
  record->lpf_p0_c1 = kIdentityTaps.c[1];
  record->lpf_p0_c2 = kIdentityTaps.c[2];
  record->lpf_p0_c3 = kIdentityTaps.c[3];
  record->lpf_p1_c0 = p1.c[0];
  record->lpf_p1_c1 = p1.c[1];
  record->lpf_p1_c2 = p1.c[2];
  record->lpf_p1_c3 = p1.c[3];
  return 0;
}
