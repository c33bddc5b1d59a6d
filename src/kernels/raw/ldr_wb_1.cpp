// White balance of the low-dynamic-range path: the four gains in Q10, scaled together so that the
// largest stays below 32 and the range between the black level and the saturation point fills
// the data's full scale, and the saturation value at which highlights clip.
#include <algorithm>
#include <cmath>

#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/round_and_wrap.h"

namespace {

// The gains are written as Q10 fixed point, so 1024 is a gain of 1; gain_fract tells the record
// that width.
constexpr int32_t kGainFractionBits = 10;
constexpr int32_t kUnitGain = 1 << kGainFractionBits;
constexpr int32_t kNoClip = 32767;
// The largest gain a Q10 register holds: 32767 / 1024.
constexpr float kMaxGain = 31.999023f;
// Depths above 15 are refused because 2^depth - 1 would no longer fit the 15-bit pixel range.
constexpr int32_t kMaxBitDepth = 15;
// The 10-bit full scale used when no general data is given.
constexpr int32_t kDefaultFullScale = 1023;

}  // namespace

int32_t jeb_rux_compute_ldr_wb_1(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_general_data_t* general_data,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                 const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                 const rux::jeb_rux_algo_ldrwb_t* ldrwb, jeb_rux_isp_ldr_wb_1_t* record) {
  if (run_kernel == nullptr || wb_gains_accurate == nullptr || ldrwb == nullptr || record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: LDR_WB_1 ERROR: Necessary input not provided!");
    return -1;
  }
  // gain_fract is written before any check, so it is the only field set when a later check returns
  // -1.
  record->gain_fract = kGainFractionBits;
  if (ldrwb->enable == 0 || run_kernel->enable == 0) {
    record->gain_R = kUnitGain;
    record->gain_Gr = kUnitGain;
    record->gain_Gb = kUnitGain;
    record->gain_B = kUnitGain;
    record->saturation_value = kNoClip;
    return 0;
  }

  int32_t full = kDefaultFullScale;
  if (general_data != nullptr) {
    const int32_t bit_depth = general_data->bit_depth;
    // A depth of 0 or above 15 is refused with -1 and leaves the gains and saturation value as
    // they were.
    if (bit_depth == 0 || bit_depth > kMaxBitDepth) {
      jeb_log(0, "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, bit depth outside of the permissible range!");
      return -1;
    }
    full = (1 << bit_depth) - 1;
  }

  int32_t black = 0;
  if (global_black_level != nullptr) {
    // One black level serves all four channels: the largest of them, rounded. For example, levels
    // 64, 64.4, 63 and 64.6 give 65.
    float largest = global_black_level->cc1;
    for (const float level : {global_black_level->cc2, global_black_level->cc3, global_black_level->cc4}) {
      if (level > largest) largest = level;
    }
    black = rux::numeric::round_half_away(largest);
  }
  if (black < 0 || black > full) {
    jeb_log(0, "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, black level outside of the permissible range!");
    return -1;
  }
  // A tuned saturation of 0 means full scale; any other value is held to 1..full.
  const int32_t sat = ldrwb->saturation_value != 0 ? std::clamp(ldrwb->saturation_value, 1, full) : full;
  if (black >= sat) {
    jeb_log(0, "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, black level exceeds saturation point!");
    return -1;
  }

  const float gains[4] = {wb_gains_accurate->r, wb_gains_accurate->gr, wb_gains_accurate->gb, wb_gains_accurate->b};
  float largest = gains[0];
  float smallest = gains[0];
  for (const float gain : gains) {
    // A NaN would pass the max, min and range tests unnoticed, so it is caught here.
    if (std::isnan(gain)) return -1;  // no usable gain set
    largest = std::max(largest, gain);
    smallest = std::min(smallest, gain);
  }
  if (largest > kMaxGain || smallest <= 0.0f) return -1;

  // Keep the largest gain within the register and stretch black..saturation to full scale.
  const float factor = std::min(kMaxGain / largest,
                                static_cast<float>(full) / (static_cast<float>(sat - black) * smallest));
  // With full 1023, black 64, saturation 1023 and gains 2, 1, 1, 1.5, the factor is min(16.0, 1023
  // / 959) = 1.0667, so gain_R = round(2 x 1.0667 x 1024) = 2185 and gain_Gr = 1092.
  const auto to_q10 = [factor](float gain) {
    return rux::numeric::round_half_away(gain * factor * static_cast<float>(kUnitGain));
  };
  record->gain_R = to_q10(wb_gains_accurate->r);
  record->gain_Gr = to_q10(wb_gains_accurate->gr);
  record->gain_Gb = to_q10(wb_gains_accurate->gb);
  record->gain_B = to_q10(wb_gains_accurate->b);
  // Clipping puts the saturation at the data's full scale; otherwise it is 32767, the same value
  // the disabled path writes.
  record->saturation_value = ldrwb->clip_highlights != 0 ? full : kNoClip;
  return 0;
}
