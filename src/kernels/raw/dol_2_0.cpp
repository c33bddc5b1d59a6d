// Exposure merge of the second generation (dol_2_0), for up to four exposures: per-exposure gains,
// black levels and ratios from the frame's exposures, saturation, motion and flicker limits from
// the tuning, and fixed decompanding, statistics and compand curves.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::trunc_to_int;

constexpr int32_t kDecompandX[5] = {0, 511, 1023, 2047, 4095};
constexpr int32_t kDecompandY[4] = {0, 511, 1023, 2047};
constexpr int32_t kCfaBayer[4] = {1, 0, 3, 2};
constexpr int32_t kDolStats[16] = {0, 1, 16, 33, 4, 21, 36, 32, 0, 1, 16, 33, 4, 21, 36, 32};
constexpr int32_t kCompandX[12] = {0, 2616, 6963, 14181, 26177, 46106, 79215, 134222, 225609, 377373, 629574, 1048575};
constexpr int32_t kCompandY[11] = {0, 2979, 5958, 8936, 11915, 14894, 17873, 20852, 23831, 26809, 29788};
constexpr int32_t kCompandS[11] = {18657, 11228, 6760, 4069, 2449, 1474, 887, 534, 321, 194, 116};

// Truncates toward zero before clamping.
int32_t clamp_trunc(float v, int32_t lo, int32_t hi) { return std::clamp(trunc_to_int(v), lo, hi); }
int32_t saturate(int64_t v) { return rux::numeric::saturate_to_int(v); }

// Copies a whole array; both sides must have the same length N, which the template checks at
// compile time.
template <std::size_t N>
void copy(const int32_t (&from)[N], int32_t (&to)[N]) {
  std::copy(from, from + N, to);
}

}  // namespace

int32_t jeb_rux_compute_dol_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_dol_2_0_t* dol_2_0,
                                const vuq_general_data_t* general_data,
                                const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                const jeb_dlexa_results* dlexa_results, jeb_rux_isp_dol_2_0_t* record) {
  if (!rux::contract::has_output(record, "dol_2_0", "JEBRUX: ERROR: DOL_2_0 ERROR: output not provided!")) return -1;
  set_default_values(record);
  // Missing inputs leave the defaults, a disabled kernel gets the no-op values; both succeed.
  if (rux::contract::gate(
          record,
          run_kernel != nullptr && dol_2_0 != nullptr && general_data != nullptr && global_black_level != nullptr &&
              exposure_parameters != nullptr && wb_gains_accurate != nullptr && dlexa_results != nullptr,
          rux::contract::enabled(run_kernel), rux::contract::WriteNothing{}, rux::contract::WriteNoop{}) != 0) {
    return 0;
  }
  const rux::jeb_rux_algo_dol_2_0_t& tuning = *dol_2_0;
  const rux::jeb_rux_algo_exposure_parameters_t& ep = *exposure_parameters;
  const rux::jeb_rux_algo_wb_gains_accurate_t& wb = *wb_gains_accurate;

  // Slot j holds exposure n - 1 - j; the slots past the last exposure repeat exposure 0.
  const int n = std::clamp(ep.num_of_exposures, 1, 4);
  record->numExp = n;
  float t[4];
  float a[4];
  float e[4];
  for (int j = 0; j < 4; ++j) {
    const int exposure = j < n ? n - 1 - j : 0;
    t[j] = static_cast<float>(ep.exposure_time_us[exposure]);
    a[j] = ep.analog_gain[exposure];
    e[j] = j == 0 ? 1.0f : dlexa_results->gain;
  }
  const float k = global_black_level->cc1;
  const float F = 1048576.0f / (std::ldexp(1.0f, general_data->bit_depth_packed) * e[n - 1] * t[0] / t[n - 1]);
  const float I = std::max(1.0f, F);

  const float channel_gains[4] = {wb.r, wb.gr, wb.gb, wb.b};  // R, Gr, Gb, B
  for (int j = 0; j < 4; ++j) {
    // L is slot j's exposure relative to slot 0, so slot 0 has L = 1 and combGains = 16 * I, which
    // is 256 in the example.
    const float L = (a[0] * t[0]) / (a[j] * t[j]) * e[j];
    const float P = static_cast<float>(tuning.offset[j]) / 1024.0f + k;
    const int32_t comb = clamp_trunc(I * 16.0f * L, 1, 65535);
    // The black level rounds P to the nearest integer; the remainder, scaled like the data, goes
    // to the residual.
    const int32_t level = clamp_trunc(P + 0.5f, -32768, 32768);
    for (int c = 0; c < 4; ++c) {
      // WB gains use 4096 as 1 and are the same for every slot.
      record->wbGains[4 * j + c] = clamp_trunc(channel_gains[c] * 4096.0f, 1, 65535);
      record->combGains[4 * j + c] = comb;
      record->blackLevel[4 * j + c] = level;
      record->residualBlackLevel[4 * j + c] =
          clamp_trunc(channel_gains[c] * (P - static_cast<float>(level)) * 16.0f * L * I, -32768, 32768);
    }
    record->expRatio[j] = clamp_trunc(16.0f * L, 1, 65536);
    record->residualBlackLevel2[j] =
        clamp_trunc((P - static_cast<float>(trunc_to_int(k + 0.5f))) * 16.0f * L, -32768, 32768);
    // The flicker cap is the saturation value scaled by the slot's analog gain.
    record->flickerMaxval[j] = clamp_trunc(static_cast<float>(tuning.saturation_value[j]) * a[j], 0, 16777216);
  }

  record->bypass = tuning.bypass;
  for (int j = 0; j < 4; ++j) {
    record->satvalMax[j] = tuning.saturation_value[j];
    record->satThr[j] = tuning.saturation_range[j];
    // The range is held to 0..62 so the shift is defined; 4095 with range 10 gives satvalMin 3071.
    const int range = std::clamp(tuning.saturation_range[j], 0, 62);
    const int64_t low = int64_t{tuning.saturation_value[j]} - (int64_t{1} << range);
    record->satvalMin[j] = static_cast<int32_t>(std::clamp<int64_t>(low, 0, 16777216));
  }
  for (int i = 0; i < 3; ++i) record->desatModel[i] = tuning.desaturation != 0 ? tuning.desaturation_model[i] : 0;
  copy(tuning.motion_model, record->motionModel);
  copy(tuning.motion_signal_low, record->motionLo);
  copy(tuning.motion_signal_high, record->motionHi);
  copy(tuning.flicker_model, record->flickerModel);

  const int32_t detection = tuning.motion_detection;
  // Detection 0 or 1 gives index 0, 2 gives 1 and larger values 2; any nonzero detection opens
  // motionLimit[1] at 192.
  record->motionIndex = detection > 2 ? 2 : std::max(detection, 1) - 1;
  record->motionLimit[0] = 0;
  record->motionLimit[1] = detection != 0 ? 192 : 0;

  record->flickerLimit[1] = 192;
  // Mode 0 closes both flicker limits, 1 sets 128 and 192, and others set 64 + blend / 16: a blend
  // of 512 gives 96.
  if (tuning.light_flicker_mitigation == 0) {
    record->flickerLimit[0] = record->flickerLimit[1] = 0;
  } else if (tuning.light_flicker_mitigation == 1) {
    record->flickerLimit[0] = 128;
  } else {
    record->flickerLimit[0] = saturate(((int64_t{tuning.flicker_blend} * 64) >> 10) + 64);
  }
  int64_t blend_cap = 192;
  // Output types above 3 keep the full 0..192 blending range; smaller ones pin both limits at type
  // * 64, which also caps the final upper limit.
  if (tuning.output_type > 3) {
    record->blendingLimit[0] = 0;
    record->blendingLimit[1] = 192;
  } else {
    blend_cap = int64_t{tuning.output_type} * 64;
    record->blendingLimit[0] = record->blendingLimit[1] = saturate(blend_cap);
  }

  // Motion limit from the time the chosen exposure lasts past the start of the window; a window of
  // length 0 counts as covered, leaving the limit as it is.
  const int32_t M1 = record->motionLimit[1];
  float window[3];
  for (int i = 0; i < 3; ++i) window[i] = static_cast<float>(tuning.motion_exposure_time[i]);
  // chosen indexes slots and is clamped to the slots in use.
  const int chosen = std::clamp(tuning.motion_exposure_time[0], 0, n - 1);
  const float d = std::max(t[chosen] - window[1], 0.0f);
  const float covered = std::min(window[2], d);
  const float r = window[2] != 0.0f ? covered / window[2] : 1.0f;
  // r is the covered fraction of the window: 0 gives window[0] * 64 and 1 keeps M1, and the result
  // never exceeds M1 and stays in 0..255. Example M1 = 192, window[0] = 2, half covered: trunc(64
  // + 96) = 160.
  const double z = std::trunc((1.0 - static_cast<double>(r)) * window[0] * 64.0 + static_cast<double>(r) * M1);
  record->motionLimit[1] = std::clamp(std::min(trunc_to_int(z), M1), 0, 255);
  // Overwrites the upper blending limit with (n - 1) * 64 capped by blend_cap: n = 3 gives 128.
  record->blendingLimit[1] = saturate(std::max<int64_t>(0, std::min<int64_t>(int64_t{n - 1} * 64, blend_cap)));

  copy(kCfaBayer, record->cfaBayer);
  // Pointers to the four decompand arrays let one loop fill them all with the same table and
  // slopes of 256.
  int32_t(*const xs[4])[5] = {&record->decompandX0, &record->decompandX1, &record->decompandX2, &record->decompandX3};
  int32_t(*const ys[4])[4] = {&record->decompandY0, &record->decompandY1, &record->decompandY2, &record->decompandY3};
  int32_t(*const ss[4])[4] = {&record->decompandS0, &record->decompandS1, &record->decompandS2, &record->decompandS3};
  for (int set = 0; set < 4; ++set) {
    copy(kDecompandX, *xs[set]);
    copy(kDecompandY, *ys[set]);
    for (int32_t& slope : *ss[set]) slope = 256;
  }
  // The statistics layout, mode 2, a zero pedestal and the compand table are written the same on
  // every call.
  copy(kDolStats, record->dolStats);
  record->dolStatsMode = 2;
  record->pedestal = 0;
  copy(kCompandX, record->compandX);
  copy(kCompandY, record->compandY);
  copy(kCompandS, record->compandS);
  return 0;
}
