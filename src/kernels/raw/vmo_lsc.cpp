// Lens shading, first generation: the 3A shading grids of the four Bayer channels resampled into
// the GRBG tables of the shading block, which multiplies every pixel by its interpolated gain.
#include "kernels/raw/lens_shading_tables.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/lens_shading.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/lens_shading_grid.h"

namespace bu = jeb_rux_block_utils;

int32_t jeb_rux_compute_vmo_lsc(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_qov_sa_results_v1* sa_results,
                                jeb_rux_isp_vmo_lsc_t* record) {
  if (record == nullptr) return -1;
  if (sa_results == nullptr) {
    record->bypass = 1;
    return 0;
  }
  color_order_positions at{};
  const int32_t status = check_color_order(sa_results->color_order, &at);
  if (status != 0) {
    jeb_log(0, "JEBRUX: ERROR: check_color_order failed");
    return status;
  }

  // The four channels go to the GRBG positions of the table set, whatever the sensor's order.
  auto grid = [&](color_position p) -> const uint16_t* { return sa_results->lsc_grids[p.y][p.x]; };
  const uint16_t* grids[4][4] = {};
  grids[0][0] = grid(at.gr);
  grids[0][1] = grid(at.r);
  grids[1][0] = grid(at.b);
  grids[1][1] = grid(at.gb);

  rux::lens_shading::ShadingFields f = rux::lens_shading::shading_fields(*record);
  f.cfa_type = bu::cfa_type_2x2;
  bu::compute_lsc(run_kernel, bu::cfa_type_2x2, grids, sa_results->fraction_bits, sa_results->grid_width,
                  sa_results->grid_height, f.tables, f.bypass, f.col_start, f.row_start, f.exp, f.table_width,
                  f.table_height, f.log2_cell_width, f.log2_cell_height, false);
  return 0;
}
