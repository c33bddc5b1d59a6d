// Black level of the low-dynamic-range path (ldr_blc_1): one level per position of a 2x2 cell,
// taken from the tuning as it stands (no bit-depth scaling).
#include <algorithm>

#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int32_t kMaxLevel = 32767;  // 15-bit pixel values

int32_t level_of(float level) { return std::clamp(rux::numeric::round_half_away_f(level), int32_t{0}, kMaxLevel); }

}  // namespace

int32_t jeb_rux_compute_ldr_blc_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                  const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                  const rux::jeb_rux_algo_ldrblc_t* ldrblc, jeb_rux_isp_ldr_blc_1_t* record) {
  if (run_kernel == nullptr || global_black_level == nullptr || ldrblc == nullptr || record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: LDR_BLC_1 ERROR: Necessary input not provided!");
    return -1;
  }
  const bool active = ldrblc->enable != 0 && run_kernel->enable != 0;
  record->bl_cc00 = active ? level_of(global_black_level->cc1) : 0;
  record->bl_cc01 = active ? level_of(global_black_level->cc2) : 0;
  record->bl_cc10 = active ? level_of(global_black_level->cc3) : 0;
  record->bl_cc11 = active ? level_of(global_black_level->cc4) : 0;
  return 0;
}
