// White balance as linearization curves (linearizationwb_dss): the tuning's four per-channel
// 65-point curves, placed on the 2x2 cell by the Bayer type and scaled by the white-balance gains;
// the rest of the 4x4 cell repeats the unscaled curves.
#include <algorithm>

#include "kernels/raw/linearization_common.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace {

namespace lin = rux::linearization;

constexpr int32_t kInvalidBayerType = 32;

// One position of the 2x2 cell: its curve and the gain that scales it.
struct Placement {
  const int32_t* lut;
  float gain;
};

// Each point times the gain, rounded half away from zero and held to 16 bits (not a number gives
// 0). Held in single precision before the truncating conversion, which gives the same integers as
// converting first (the bounds are integers) and lets the loop run on vectors.
void fill_scaled_curve(int32_t* out, const Placement& p) {
  for (int k = 0; k < lin::kRampPoints; ++k) {
    const float scaled = static_cast<float>(p.lut[k]) * p.gain;
    const float away = scaled + (scaled > 0.0f ? 0.5f : -0.5f);
    const float high = away >= 32767.0f ? 32767.0f : away;
    const float held = high <= -32768.0f ? -32768.0f : high;
    out[k] = static_cast<int32_t>(held == held ? held : 0.0f);
  }
}

}  // namespace

int32_t jeb_rux_compute_linearizationwb_dss(const jeb_isp_vmo_run_kernels* run_kernel,
                                            const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                            const vuq_general_data_t* /*general_data*/,
                                            const rux::jeb_rux_algo_linearization_wb_t* linearization_wb,
                                            jeb_rux_isp_linearizationwb_dss_t* record) {
  if (record == nullptr) return -1;
  // The record comes from these inputs alone.
  struct Switches {
    int32_t present = 0;
    uint32_t enable = 0;
  } switches;
  switches.present =
      (run_kernel != nullptr ? 1 : 0) | (wb_gains_accurate != nullptr ? 2 : 0) | (linearization_wb != nullptr ? 4 : 0);
  if (run_kernel != nullptr) switches.enable = static_cast<uint32_t>(run_kernel->enable);
  constexpr std::size_t kInputBytes =
      sizeof(Switches) + sizeof(rux::jeb_rux_algo_wb_gains_accurate_t) + sizeof(rux::jeb_rux_algo_linearization_wb_t);
  struct LinearizationWbInputs;
  rux::InputsLeft<kInputBytes>* left = rux::inputs_left<LinearizationWbInputs, kInputBytes>();
  const std::initializer_list<rux::KeyPart> inputs = {
      rux::KeyPart{&switches, sizeof switches}, rux::bytes_of(wb_gains_accurate), rux::bytes_of(linearization_wb)};
  if (left != nullptr) {
    if (left->left(record, inputs)) return 0;
    // Every path below writes the record from these inputs; the one that fails is not left.
    if (linearization_wb != nullptr && static_cast<uint32_t>(linearization_wb->bayer_type) > 3u) {
      left->forget();
    } else {
      left->wrote(record, inputs);
    }
  }
  if ((run_kernel != nullptr && run_kernel->enable == 0) || linearization_wb == nullptr) {
    record->bypass = 1;
    return 0;
  }
  record->cfa_type = 1;
  record->bypass = linearization_wb->bypass;
  if (wb_gains_accurate == nullptr) return 0;

  const auto& t = *linearization_wb;
  const auto& g = *wb_gains_accurate;
  // Positions 00, 01, 10, 11 by Bayer type.
  Placement cell[4];
  switch (t.bayer_type) {
    case 0:
      cell[0] = {t.lut_b, g.b}, cell[1] = {t.lut_gr, g.gb}, cell[2] = {t.lut_gb, g.gr}, cell[3] = {t.lut_r, g.r};
      break;
    case 1:
      cell[0] = {t.lut_r, g.r}, cell[1] = {t.lut_gb, g.gr}, cell[2] = {t.lut_gr, g.gb}, cell[3] = {t.lut_b, g.b};
      break;
    case 2:
      cell[0] = {t.lut_gr, g.gr}, cell[1] = {t.lut_b, g.r}, cell[2] = {t.lut_r, g.b}, cell[3] = {t.lut_gb, g.gb};
      break;
    case 3:
      cell[0] = {t.lut_gb, g.gb}, cell[1] = {t.lut_r, g.b}, cell[2] = {t.lut_b, g.r}, cell[3] = {t.lut_gr, g.gr};
      break;
    default:
      return kInvalidBayerType;
  }
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const Placement& p = cell[2 * (row % 2) + col % 2];
      int32_t* out = lin::linc(*record, row, col);
      if (row < 2 && col < 2) {
        fill_scaled_curve(out, p);
      } else {
        std::copy(p.lut, p.lut + lin::kRampPoints, out);
      }
    }
  }
  return 0;
}
