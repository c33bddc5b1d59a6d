// The shading-table set-up shared by the lens shading kernels: which 3A shading grid feeds which of
// the sixteen per-position tables, and the colour-filter type the grid is sized for.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "rux/rux_types.h"
#include "utils/lens_shading_grid.h"

namespace rux::lens_shading {

// The grid fields that every lens shading record has, in the same order.
struct ShadingFields {
  int* tables[4][4];
  int& cfa_type;
  int& bypass;
  int& col_start;
  int& row_start;
  int& exp;
  int& table_width;
  int& table_height;
  int& log2_cell_width;
  int& log2_cell_height;
};

template <typename Record>
ShadingFields shading_fields(Record& r) {
  return ShadingFields{{{r.lsc_grid_tablec00, r.lsc_grid_tablec01, r.lsc_grid_tablec02, r.lsc_grid_tablec03},
                        {r.lsc_grid_tablec10, r.lsc_grid_tablec11, r.lsc_grid_tablec12, r.lsc_grid_tablec13},
                        {r.lsc_grid_tablec20, r.lsc_grid_tablec21, r.lsc_grid_tablec22, r.lsc_grid_tablec23},
                        {r.lsc_grid_tablec30, r.lsc_grid_tablec31, r.lsc_grid_tablec32, r.lsc_grid_tablec33}},
                       r.cfa_type,
                       r.bypass,
                       r.lsc_col_start,
                       r.lsc_row_start,
                       r.lsc_exp,
                       r.lsc_table_width,
                       r.lsc_table_height,
                       r.lsclog2gridwidth,
                       r.lsclog2gridheight};
}

// Fills the tables from the shading results of a Bayer, RGB-IR or md colour order:
// - Bayer orders map to GRBG tables (colour-filter type 1); RGB-IR and IR orders likewise, or, in
//   single-channel mode, only table c00 from the R grid (type 0); md orders keep their 4x4 layout
//   (type 2), except on a multi-exposure sensor, where each colour's two grids are averaged into
//   the GRBG tables (type 1).
// - With `two_exposure` (a spatially varying exposure sensor run with two exposures), one green of
//   each Gr/Gb pair takes the other's grid, chosen by the exposure of the Gr pixel.
// Any other order, or a failed rearrangement, sets bypass and returns 0; the positions of the
// two-exposure rule failing returns check_color_order's error. `tables_written` becomes true just
// before the tables are computed. `held` is passed on to the table computation (see compute_lsc).
int32_t compute_shading_tables(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_qov_sa_results_v1& sa_results,
                               const vuq_general_data_t* general_data, bool single_channel, bool two_exposure,
                               bool& tables_written, ShadingFields fields,
                               jeb_rux_block_utils::LscTablesHeld* held = nullptr);

}  // namespace rux::lens_shading
