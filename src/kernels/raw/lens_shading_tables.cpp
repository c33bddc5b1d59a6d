/*
 * Picks, for a sensor's colour order, the colour-filter type and up to sixteen 3A shading grids,
 * then passes them to compute_lsc to fill the record's table fields. compute_shading_tables sorts
 * the order into one of four cases: a Bayer order 0..3, an IR order, an md order, or anything
 * else, which only sets bypass. It rearranges the grids into GRBG or md GRBG positions. On
 * two-exposure runs, share_green_grids then overwrites one green of each Gr/Gb pair.
 * tables_written is set only on the path that reaches compute_lsc.
 */
#include "kernels/raw/lens_shading_tables.h"

#include "rux/utils/cfa_pattern.h"
#include "utils/lens_shading_grid.h"

namespace rux::lens_shading {
namespace {

namespace bu = jeb_rux_block_utils;

using Grids = const uint16_t* [4][4];

// On a two-exposure sensor the exposure byte of the Gr pixel decides which green's grid serves
// both: a set byte gives Gr the grid of Gb, a clear one gives Gb the grid of Gr.
int32_t share_green_grids(const jeb_qov_sa_results_v1& sa, const vuq_general_data_t& general_data, uint32_t target,
                          Grids& grids) {
  // Both the sensor's order and the target order are resolved to positions first; either failing
  // returns its status, which is the only non-zero result compute_shading_tables can return.
  const uint32_t order = sa.color_order;
  color_order_positions from{};
  color_order_positions to{};
  int32_t status = check_color_order(order, &from);
  if (status != 0) return status;
  status = check_color_order(target, &to);
  if (status != 0) return status;

  // Reads the grid from sa.lsc_grids at its place in the sensor's order and writes it at the
  // target-order place in the rearranged grids, so the copy never depends on an earlier share.
  auto share = [&](uint8_t gr_exposure, color_position gr_from, color_position gb_from, color_position gr_to,
                   color_position gb_to) {
    if (gr_exposure != 0) {
      grids[gr_to.y][gr_to.x] = sa.lsc_grids[gb_from.y][gb_from.x];
    } else {
      grids[gb_to.y][gb_to.x] = sa.lsc_grids[gr_from.y][gr_from.x];
    }
  };
  // The Gr pixel of a 2x2 Bayer tile sits at (0,0), (1,0), (0,1), (1,1) for the four orders, which
  // are exposure bytes 0, 1, 4 and 5 of the 4x4 pattern.
  const uint32_t tile_order = order & 3u;
  // E.g. tile_order 1 reads byte 1, while tile_order 3 reads byte 5.
  const uint8_t gr_exposure = general_data.sve_pattern[tile_order < 2 ? tile_order : tile_order + 2];
  // For orders above 3, only md orders share; each of an md order's two Gr/Gb pairs follows the
  // same Gr exposure byte. Other orders keep the grids as rearranged.
  if (order <= 3) {
    share(gr_exposure, from.gr, from.gb, to.gr, to.gb);
  } else if (is_md_sensor(order)) {
    share(gr_exposure, from.gr2, from.gb2, to.gr2, to.gb2);
    share(gr_exposure, from.gr, from.gb, to.gr, to.gb);
  }
  return 0;
}

}  // namespace

int32_t compute_shading_tables(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_qov_sa_results_v1& sa_results,
                               const vuq_general_data_t* general_data, bool single_channel, bool two_exposure,
                               bool& tables_written, ShadingFields fields, bu::LscTablesHeld* held) {
  const uint32_t order = sa_results.color_order;
  const bool ir = is_ir_sensor(order);
  bu::cfa_type_t cfa;
  // Bayer and IR orders keep this GRBG target; only md orders switch it.
  uint32_t target = vuq_bayer_order_grbg;
  bool average = false;
  if (order <= 3) {
    cfa = bu::cfa_type_2x2;
  } else if (ir) {
    cfa = single_channel ? bu::cfa_type_single_channel : bu::cfa_type_2x2;
  } else if (is_md_sensor(order)) {
    // A multi-exposure md sensor averages its grids down to the 2x2 type; general_data is passed
    // through unchecked here.
    average = is_sensor_multi_exposure(general_data);
    cfa = average ? bu::cfa_type_2x2 : bu::cfa_type_4x4;
    target = vuq_bayer_order_grbg_md;
  } else {
    // Unsupported orders return success with only bypass set; tables_written and the tables are
    // left untouched.
    fields.bypass = 1;
    return 0;
  }
  fields.cfa_type = cfa;

  // Zero-initialised, so in single-channel mode every slot except [0][0] stays null.
  const uint16_t* grids[4][4] = {};
  if (ir && single_channel) {
    color_order_positions at{};
    if (check_color_order(order, &at) != 0) {
      fields.bypass = 1;
      return 0;
    }
    grids[0][0] = sa_results.lsc_grids[at.r.y][at.r.x];
  } else {
    // Copied element by element because moved holds non-const pointers and grids holds const ones.
    uint16_t* moved[4][4];
    if (bu::change_color_order(sa_results.lsc_grids, static_cast<vuq_bayer_order>(order), moved,
                               static_cast<vuq_bayer_order>(target)) != 0) {
      fields.bypass = 1;
      return 0;
    }
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) grids[y][x] = moved[y][x];
    }
    // With no general_data the green sharing is skipped, even on a two-exposure run.
    if (two_exposure && general_data != nullptr) {
      const int32_t status = share_green_grids(sa_results, *general_data, target, grids);
      if (status != 0) return status;
    }
  }

  // Set before compute_lsc, so it is true even if that call writes bypass.
  tables_written = true;
  bu::compute_lsc(run_kernel, cfa, grids, sa_results.fraction_bits, sa_results.grid_width, sa_results.grid_height,
                  fields.tables, fields.bypass, fields.col_start, fields.row_start, fields.exp, fields.table_width,
                  fields.table_height, fields.log2_cell_width, fields.log2_cell_height, average, held);
  return 0;
}

}  // namespace rux::lens_shading
