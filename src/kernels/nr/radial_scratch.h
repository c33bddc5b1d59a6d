// The radial gain table of the tnr5_3 kernels computed on storage the kernels keep per thread.
// tnr53x::c_radialcompute clears its two 64 KB grids on construction; the kernels instead reuse
// one uncleared block whose grids are written before they are read, so a table only touches the
// pages its shading grid fills. The computation is the class's own (the same code serves both).
#pragma once

#include "rux/records/algo/shading.h"
#include "rux/rux_types.h"

namespace tnr53x {

// The members of c_radialcompute under the same names; the grids are left uncleared.
struct RadialScratch {
  RadialScratch() {}  // nothing cleared: start() sets what calculate_lut reads before writing

  // What the class's constructor sets, the grids apart (their corner excepted, which an empty
  // shading grid leaves unwritten and the table reads).
  void start(const rux::jeb_rux_algo_shading_table_t& table_in, const jeb_isp_vmo_resolution_info& resolution_in);

  int center_x16;
  int center_y16;
  int lut_shift;
  int lut[128];
  const rux::jeb_rux_algo_shading_table_t* table;
  const jeb_isp_vmo_resolution_info* resolution;
  float radius[16384];
  float lsc[16384];
  int lsc_count;
  float corner_radius;
  float lsc_max;
  int half_width;
  int half_height;
};

// c_radialcompute::calculate_lut on the scratch: 0, or -1 with the table left as start() set it.
int calculate_lut(RadialScratch& s, int strength);

}  // namespace tnr53x
