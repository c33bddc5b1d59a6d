// Linearization of the Bayer pipeline (vmo_linearization): a 65-point curve per position of the
// 2x2 cell that removes the black level and stretches the remaining code range back to 15 bits,
// from the tuning's black levels at the data's bit depth. The other twelve curves are identity.
#include <algorithm>

#include "kernels/raw/linearization_common.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "utils/round_and_wrap.h"

namespace {

namespace lin = rux::linearization;

// 1 / 32767 as the block's constant, in single precision.
constexpr float kInverseFullScale = 3.05185094e-05f;

// The curve of one position: k x F truncated, F = 512 / (1 - level x scale / 32767). A level that
// leaves no code range keeps the identity curve.
void fill_black_level_curve(int32_t* lut, float level, float scale) {
  float gain = 0.0f;
  if (!lin::range_gain(512.0f, 1.0f - level * scale * kInverseFullScale, &gain)) {
    lin::fill_identity_ramp(lut);
    return;
  }
  for (int k = 0; k < lin::kRampPoints; ++k) {
    const int32_t value = rux::numeric::trunc_to_int(gain * static_cast<float>(k));
    lut[k] = std::clamp(value, -lin::kFullScale, lin::kFullScale);
  }
}

}  // namespace

int32_t jeb_rux_compute_vmo_linearization(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                          const rux::jeb_rux_algo_linearization_t* linearization,
                                          const vuq_general_data_t* general_data,
                                          jeb_rux_isp_vmo_linearization_t* record) {
  if (record == nullptr) return -1;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (row < 2 && col < 2) continue;
      lin::fill_identity_ramp(lin::linc(*record, row, col));
    }
  }
  // Without the linearization or black-level record the curves stay identity and the block is
  // bypassed.
  const bool tuned = linearization != nullptr && global_black_level != nullptr;
  const int32_t tuning_bypass = tuned ? linearization->bypass : 1;
  if (tuning_bypass != 0) {
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 2; ++col) lin::fill_identity_ramp(lin::linc(*record, row, col));
    }
  } else {
    // A packed depth of 0 counts as not given: at 2^15 any level of 1 or more would give a negative
    // gain.
    const float scale =
        lin::scale_to_15_bits(lin::data_bit_depth(run_kernel, general_data, true, lin::PackedZero::not_given));
    fill_black_level_curve(record->linc00, global_black_level->cc1, scale);
    fill_black_level_curve(record->linc01, global_black_level->cc2, scale);
    fill_black_level_curve(record->linc10, global_black_level->cc3, scale);
    fill_black_level_curve(record->linc11, global_black_level->cc4, scale);
  }
  record->cfa_type = 1;
  record->bypass = (run_kernel != nullptr && run_kernel->enable == 0) ? 1 : tuning_bypass;
  return 0;
}
