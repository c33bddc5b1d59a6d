// PDAF statistics of the older generation: the PDAF frame size comes from the entry's first two
// metadata words, the blocks and the line length from that frame, the skips and the input mode
// of the tuning. A missing tuning record or a horizontal skip that is not a multiple of 4 leaves
// the record's defaults and reports a failure.
#include "kernels/stats/pafstatistics_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace {

namespace common = pafstatistics_common;

// The PDAF frame size of the metadata word held to its register range.
int32_t metadata_size(uint32_t word, common::jeb_rux_common_pafstatistics_limits_t::range range) {
  return word > static_cast<uint32_t>(range.max) ? range.max : common::clamp_to(static_cast<int32_t>(word), range);
}

}  // namespace

int32_t jeb_rux_compute_vmo_pafstatistics(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_paf_statistics_t* paf_statistics,
                                          const vuq_phase_difference_t* /*phase_difference*/,
                                          jeb_rux_isp_vmo_pafstatistics_t* record) {
  if (run_kernel == nullptr || record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: No run_kernels or output structs");
    return -1;
  }
  if (paf_statistics == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: PAF ERROR: input parameters!");
    set_default_values(record);
    return -1;
  }
  const rux::jeb_rux_algo_paf_statistics_t& t = *paf_statistics;
  record->paf_en = run_kernel->enable != 0 && t.paf_en != 0 ? 1 : 0;
  if (t.skip_horizontal_start % 4 != 0) {
    jeb_log(0, "JEBRUX: ERROR: PAF ERROR: skip_horizontal_start not '%%'4!");
    set_default_values(record);
    return -1;
  }

  record->paf_shifter = 2;
  record->int_prec = 10;
  record->accum_horizontal = 1;
  record->skip_horizontal = 0;
  record->accum_vertical = 1;
  record->skip_vertical = 0;
  record->min_shift = t.min_shift;
  record->shift_steps = t.shift_steps;
  record->paf_shift_step_size = t.shift_step_size;
  record->input_modes = t.input_mode;
  record->input_bpp = t.input_bpp;
  record->split_accross_multiple_lines = t.split_across_multiple_lines;

  const common::jeb_rux_common_pafstatistics_limits_t& limits = common::kVmoLimits;
  record->paf_frame_width = metadata_size(run_kernel->metadata[0], limits.frame_width);
  record->paf_frame_height = metadata_size(run_kernel->metadata[1], limits.frame_height);
  record->skip_horizontal_start = t.skip_horizontal_start;
  record->skip_vertical_start = t.skip_vertical_start;
  common::set_block_resolution(record->paf_frame_width, record->paf_frame_height, t.skip_horizontal_start,
                               t.skip_vertical_start, t.input_mode, limits, record->block_width,
                               record->block_height);
  common::set_pixels_per_line(record->paf_frame_width, t.pixels_per_line, t.input_mode, limits,
                              record->pixels_per_line);
  return 0;
}
