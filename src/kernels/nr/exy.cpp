// Three-tap Gaussian smoothing (exy): the centre tap and the sum of the two outer taps of a
// normalised Gaussian whose width comes from tuning, in units of 1/32768.
#include <algorithm>
#include <cmath>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/isp/multi_frame.h"
#include "utils/round_and_wrap.h"

int32_t jeb_rux_compute_exy(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_exy_t* exy,
                            jeb_rux_isp_exy_t* record) {
  if (record == nullptr) return -1;  // nothing to write; this kernel logs nothing
  if (exy == nullptr) {
    record->bypass = 1;
    return 0;
  }
  record->NS_shift = exy->NS_shift;
  record->bypass = (run_kernel == nullptr || run_kernel->enable == 0) ? 1 : exy->bypass;

  // sigma in hundredths of a tap, held to 0.01 .. 1.
  const double s = static_cast<double>(std::clamp(exy->sigma, 1, 100)) / 100.0;
  const double q = (s + s) * s;
  const double e1 = std::exp(-1.0 / q);
  const double e0 = std::exp(0.0 / q);
  const double sum = ((e1 + 0.0) + e0) + e1;
  record->Coef[0] = std::min(rux::numeric::trunc_to_int(e0 / sum * 32768.0), 32767);
  record->Coef[1] = std::min(2 * rux::numeric::trunc_to_int(e1 / sum * 32768.0), 32767);
  return 0;
}
