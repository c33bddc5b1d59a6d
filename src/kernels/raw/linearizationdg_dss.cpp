// Digital gain as a linearization curve (linearizationdg_dss): the identity curve of the four
// positions of the 2x2 cell scaled by the manual digital gain, saturating at 15 bits.
#include <algorithm>

#include "kernels/raw/linearization_common.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "utils/round_and_wrap.h"

namespace {

namespace lin = rux::linearization;

void fill_gain_curve(int32_t* lut, float gain) {
  for (int k = 0; k < lin::kRampPoints; ++k) {
    const float scaled = static_cast<float>(lin::identity_ramp_at(k)) * gain;
    lut[k] = std::min(rux::numeric::round_half_away_f(scaled), lin::kFullScale);
  }
}

}  // namespace

int32_t jeb_rux_compute_linearizationdg_dss(const jeb_isp_vmo_run_kernels* run_kernel,
                                            const rux::jeb_rux_algo_manual_digital_gain_t* manual_digital_gain,
                                            const rux::jeb_rux_algo_linearization_dg_t* linearization_dg,
                                            jeb_rux_isp_linearizationdg_dss_t* record) {
  if (record == nullptr) return -1;
  const bool disabled = run_kernel != nullptr && run_kernel->enable == 0;
  record->bypass = (disabled || linearization_dg == nullptr) ? 1 : linearization_dg->bypass;
  record->cfa_type = 1;
  // The four positions carry the same curve: built once, copied to the other three.
  if (manual_digital_gain != nullptr && manual_digital_gain->gain > 1.0f) {
    fill_gain_curve(record->linc00, manual_digital_gain->gain);
  } else {
    lin::fill_identity_ramp(record->linc00);
  }
  for (int32_t* lut : {record->linc01, record->linc10, record->linc11}) {
    std::copy(record->linc00, record->linc00 + lin::kRampPoints, lut);
  }
  return 0;
}
