// HDR statistics: enables and grid sizes of the RGBS, histogram and DRC statistics. The
// histogram grid has one cell per 8 x 8 pixels and the DRC grid one per 16 x 16; the RGBS grid
// follows the histogram grid downscaled by a power of two chosen from the frame width, one step
// further when it would exceed 4800 cells.
#include "kernels/stats/statistics_shell.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/awb_hdr_stats.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::shift_right_arith;
using rux::numeric::wrap_add;

constexpr int64_t kMaxRgbsCells = 4800;

// One downscaling band of the RGBS grid.
struct band {
  int32_t dcn_mode;
  int32_t sat_rshift;
  int32_t fallback_dcn_mode;
  int32_t fallback_sat_rshift;
};

}  // namespace

int32_t jeb_rux_compute_hdrstats_1(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_hdrstats_1_t* record) {
  if (record == nullptr) return -1;
  if (!rux::statistics::has_frame(run_kernel)) {
    jeb_log(0, "JEBRUX: ERROR: HDRStats ERROR: kernels are not available!");
    return -1;
  }
  const int32_t enabled = run_kernel->enable != 0 ? 1 : 0;
  record->rgbsstat_en = enabled;
  record->histstat_en = enabled;
  record->drcstat_en = enabled;

  const int32_t w = run_kernel->resolution_history->output_width;
  const int32_t h = run_kernel->resolution_history->output_height;
  const int32_t padded_w = wrap_add(w, 4);
  const int32_t hw = shift_right_arith(padded_w, 3);
  const int32_t hh = shift_right_arith(wrap_add(h, 4), 3);
  record->hist_grid_width = hw;
  record->hist_grid_height = hh;
  record->drc_grid_width = shift_right_arith(wrap_add(w, 31), 4);
  record->drc_grid_height = shift_right_arith(wrap_add(h, 31), 4);

  band b;
  if (hw <= 80) {
    b = {0, 0, 1, 2};
    record->rgbs_grid_width = hw;
    record->rgbs_grid_height = hh;
  } else if (padded_w <= 1295) {
    b = {1, 2, 2, 4};
    record->rgbs_grid_width = shift_right_arith(padded_w, 4);
    record->rgbs_grid_height = shift_right_arith(hh, 1);
  } else if (padded_w <= 2591) {
    b = {2, 4, 3, 6};
    record->rgbs_grid_width = shift_right_arith(padded_w, 5);
    record->rgbs_grid_height = shift_right_arith(hh, 2);
  } else {
    b = {3, 6, 3, 6};
    record->rgbs_grid_width = shift_right_arith(hw, 3);
    record->rgbs_grid_height = shift_right_arith(hh, 3);
  }
  record->dcn_mode = b.dcn_mode;
  record->sat_rshift = b.sat_rshift;
  if (static_cast<int64_t>(record->rgbs_grid_width) * record->rgbs_grid_height > kMaxRgbsCells) {
    record->dcn_mode = b.fallback_dcn_mode;
    record->sat_rshift = b.fallback_sat_rshift;
    record->rgbs_grid_width = shift_right_arith(hw, b.fallback_dcn_mode);
    record->rgbs_grid_height = shift_right_arith(hh, b.fallback_dcn_mode);
  }

  record->bayer_startcolor = 1;
  record->sat_thrsh = 27200;
  record->drcstat_xx2x_bypass = 0;
  record->decomp_bypass = 1;
  record->decomp_y_mode = 1;
  return 0;
}
