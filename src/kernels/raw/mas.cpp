// Motion thresholds of the HDR stitch (mas): per-colour low and high stitch thresholds scaled by
// the white-balance gains, the motion gain, the colour index and offset, the detection threshold,
// which frame of the pair this is, and a flag for scenes much bluer than red.
#include <algorithm>

#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int32_t kMaxValue = 32767;

int32_t scaled_threshold(int32_t threshold, float gain) {
  return std::clamp(rux::numeric::round_half_away_f(static_cast<float>(threshold) * gain), 0, kMaxValue);
}

}  // namespace

int32_t jeb_rux_compute_mas(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t* wb_gains,
                            const rux::jeb_rux_algo_mas_t* mas, jeb_rux_isp_mas_t* record) {
  // Without the record, the entry, the tuning or the gains there is nothing to configure, and
  // nothing to report: the result is 0 in every case.
  if (record == nullptr || run_kernel == nullptr || mas == nullptr || wb_gains == nullptr) return 0;
  if (run_kernel->enable == 0 || mas->enable == 0) {
    record->enable = 0;
    return 0;
  }
  const float green = (wb_gains->gb + wb_gains->gr) * 0.5f;
  record->gain_motion = std::clamp(mas->motion_gain, 0, kMaxValue);
  record->th_low_r = scaled_threshold(mas->stitch_thr_low, wb_gains->r);
  record->th_high_r = scaled_threshold(mas->stitch_thr_high, wb_gains->r);
  record->th_low_g = scaled_threshold(mas->stitch_thr_low, green);
  record->th_high_g = scaled_threshold(mas->stitch_thr_high, green);
  record->th_low_b = scaled_threshold(mas->stitch_thr_low, wb_gains->b);
  record->th_high_b = scaled_threshold(mas->stitch_thr_high, wb_gains->b);
  record->index_color = std::clamp(mas->color_index, 0, 15);
  record->offset_color = std::clamp(mas->color_offset, 0, kMaxValue);
  record->th_map = std::clamp(mas->detect_thr, 0, kMaxValue);
  record->enable = 1;
  record->frame_id = run_kernel->metadata[0] >= 2 ? 1 : 0;
  record->flag_by = wb_gains->b / wb_gains->r > 2.0f ? 1 : 0;
  return 0;
}
