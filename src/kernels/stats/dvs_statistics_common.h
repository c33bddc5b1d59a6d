// Shared body of the video-stabilisation (DVS) statistics kernels vmo_dvsstatistics and
// dvsstatistics_2. The block matches feature points on three pyramid levels, each working on the
// frame scaled down by 2, 4 and 8: per level a grid of blocks starting 4 pixels in, each block
// holding a centred feature region. The grid follows only from the output size and the
// generation's limits.
#pragma once

#include <cstdint>

#include "rux/kernels/stats_kernels.h"

namespace rux::dvs_statistics {

// Per-level limits (levels 0, 1, 2) of one generation.
using level_limits = uint32_t[3];

// The grids, blocks, extents and feature regions of the three levels; 0 when computed, -1 (nothing
// written) without an entry, resolution history or record or with an output side of 0, and -1
// with the record's defaults when a level would be narrower or lower than 7 pixels.
template <typename Record>
int32_t jeb_rux_compute_dvs_statistics(const jeb_isp_vmo_run_kernels* run_kernel, Record* record,
                                       const level_limits& min_grid_width, const level_limits& min_grid_height,
                                       const level_limits& max_grid_width, const level_limits& max_grid_height,
                                       const level_limits& max_cells, const level_limits& max_block);

// Register ranges of one generation, per level where they differ.
struct dvs_ranges {
  int32_t grid_width_min;
  int32_t grid_width_max[3];
  int32_t grid_height_min;
  int32_t grid_height_max[3];
  int32_t block_min;
  int32_t block_max[3];
  int32_t coordinate_max;
};

// Holds every grid, block, coordinate and feature-region register to its range (kappa,
// match_shift, ybin_mode and the enables are left as they are).
template <typename Record>
void clamp_dvs_registers(Record* record, const dvs_ranges& ranges);

// One generation: its limits and register ranges.
struct dvs_generation {
  level_limits min_grid_width;
  level_limits min_grid_height;
  level_limits max_grid_width;
  level_limits max_grid_height;
  level_limits max_cells;
  level_limits max_block;
  dvs_ranges ranges;
};

// The compute function of a generation: the shared computation, then the registers held to their
// ranges (also after a failure, when there is a record).
template <typename Record>
int32_t compute_dvs_generation(const jeb_isp_vmo_run_kernels* run_kernel, Record* record,
                               const dvs_generation& generation) {
  const int32_t result = jeb_rux_compute_dvs_statistics(
      run_kernel, record, generation.min_grid_width, generation.min_grid_height, generation.max_grid_width,
      generation.max_grid_height, generation.max_cells, generation.max_block);
  if (record != nullptr) clamp_dvs_registers(record, generation.ranges);
  return result;
}

}  // namespace rux::dvs_statistics
