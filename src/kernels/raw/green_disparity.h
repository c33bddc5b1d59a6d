// Green disparity correction (vmo_disparity, and the disparity half of gd_dpc_2_1): three sampled
// curves of the tuning (inverse noise, local contrast, delta fall-off) fitted into config units.
// Also the two kernel classes of the correction-apply block, vmo_disparity and
// vmo_applycorrection.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/isp/disparity_depth.h"

namespace rux::green_disparity {

// The fitted units and the scale, as both records carry them.
struct Units {
  int32_t lc_x[4], lc_y[3], lc_slope[3];
  int32_t delta_x[4], delta_y[3], delta_slope[3];
  int32_t inv_x[8], inv_y[7], inv_slope[7];
  int32_t invscale;
};

void compute_units(const jeb_rux_algo_disparity_t& tuning, Units* units);

// The green disparity fields of a record (vmo_disparity or gd_dpc_2_1).
template <typename Record>
void fill(const jeb_rux_algo_disparity_t& tuning, Record* r) {
  Units u;
  compute_units(tuning, &u);
  r->detail_pres = tuning.detail_pres;
  for (int i = 0; i < 8; ++i) r->inv_lc_cu_x[i] = r->inv_delta_cu_x[i] = u.inv_x[i];
  for (int i = 0; i < 7; ++i) {
    r->inv_lc_cu_y[i] = r->inv_delta_cu_y[i] = u.inv_y[i];
    r->inv_lc_cu_slope[i] = r->inv_delta_cu_slope[i] = u.inv_slope[i];
  }
  for (int i = 0; i < 4; ++i) {
    r->lc_cu_x[i] = u.lc_x[i];
    r->delta_cu_x[i] = u.delta_x[i];
  }
  for (int i = 0; i < 3; ++i) {
    r->lc_cu_y[i] = u.lc_y[i];
    r->lc_cu_slope[i] = u.lc_slope[i];
    r->delta_cu_y[i] = u.delta_y[i];
    r->delta_cu_slope[i] = u.delta_slope[i];
  }
  r->invscale = u.invscale;
  r->green_pos = 3;
}

}  // namespace rux::green_disparity
