// Burst capture set-up: the exposure and white-balance gains of the frame and four channel
// shading planes packed into one table for the burst-capture block.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kernel_class/kernel_contract.h"
#include "platform/platform.h"
#include "run/last_write.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/lens_shading.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/content_memo.h"
#include "utils/lens_shading_grid.h"
#include "utils/round_and_wrap.h"

namespace {

namespace bu = jeb_rux_block_utils;

// Shading grid of at most 63 cells per axis; the four planes follow each other in `lut`, and
// each present plane is followed by zeros up to a full table of 4096 entries from its start.
constexpr float kMaxCells = 63.0f;
constexpr int kPlanes = 4;

// Grids of at most this many gains are kept with the table written from them.
constexpr std::size_t kKeptGains = 64 * 64;

// What this thread last wrote into a burst_isp table that the run found in place. The zeros lie
// where the plane size and the present planes put them, so a later run that finds the same record
// in place with the same size and planes leaves them (up to 16 KB) as they are; the planes
// themselves are left too when they come from the same grids (a copy of each present grid, when
// the grids are small enough to keep).
struct Written {
  Written() {}  // the copies are written before they are read
  rux::LastWrite write;
  int points = 0;
  unsigned present = 0;
  bool planes_kept = false;
  int rows = 0, columns = 0;
  uint16_t grid_width = 0, grid_height = 0, fraction_bits = 0;
  uint16_t grids[kPlanes][kKeptGains];
};

// True when the kept planes came from these grids at this size.
bool same_planes(const Written& written, const jeb_qov_sa_results_v1& sa, const uint16_t* const (&planes)[kPlanes],
                 int rows, int columns) {
  if (!written.planes_kept || written.rows != rows || written.columns != columns ||
      written.grid_width != sa.grid_width || written.grid_height != sa.grid_height ||
      written.fraction_bits != sa.fraction_bits) {
    return false;
  }
  const std::size_t bytes = std::size_t{sa.grid_width} * sa.grid_height * sizeof(uint16_t);
  for (int k = 0; k < kPlanes; ++k) {
    if (planes[k] != nullptr && std::memcmp(written.grids[k], planes[k], bytes) != 0) return false;
  }
  return true;
}

void keep_planes(const jeb_qov_sa_results_v1& sa, const uint16_t* const (&planes)[kPlanes], int rows, int columns,
                 Written* written) {
  const std::size_t gains = std::size_t{sa.grid_width} * sa.grid_height;
  written->planes_kept = gains <= kKeptGains;
  if (!written->planes_kept) return;
  written->rows = rows;
  written->columns = columns;
  written->grid_width = sa.grid_width;
  written->grid_height = sa.grid_height;
  written->fraction_bits = sa.fraction_bits;
  for (int k = 0; k < kPlanes; ++k) {
    if (planes[k] != nullptr) std::memcpy(written->grids[k], planes[k], gains * sizeof(uint16_t));
  }
}

// Resamples every present plane into its place and zeroes the rest of its 4096 entries, short
// of the next present plane: every entry is written once. A missing plane leaves its entries to
// the planes before it (or as they were). `zeros_in_place`: the zeros are there already.
void write_planes(const jeb_qov_sa_results_v1& sa, const uint16_t* const (&planes)[kPlanes], int rows, int columns,
                  bool zeros_in_place, int* lut) {
  const int points = rows * columns;  // at most 64 x 64
  for (int k = 0; k < kPlanes; ++k) {
    if (planes[k] == nullptr) continue;
    int* plane = lut + k * points;
    bu::bilinear_resize_burst(planes[k], sa.grid_height, sa.grid_width, sa.fraction_bits, plane, rows, columns);
    if (zeros_in_place) continue;
    int next = k + 1;
    while (next < kPlanes && planes[next] == nullptr) ++next;
    const int end = next < kPlanes && next * points < k * points + bu::kLscTableEntries
                        ? next * points
                        : k * points + bu::kLscTableEntries;
    std::fill(lut + (k + 1) * points, lut + end, 0);
  }
}

// White-balance gain in Q13, held to 16 bits.
uint32_t wb_gain_q13(float gain) {
  if (gain <= 0.0f) return 0;
  if (gain >= 7.99987793f) return 65535;
  return static_cast<uint32_t>(rux::numeric::saturate_to_int(static_cast<double>(std::floor(gain * 8192.0f + 0.5f))));
}

}  // namespace

int32_t jeb_rux_compute_burst_isp(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_qov_sa_results_v1* sa_results,
                                  const rux::jeb_rux_algo_wb_gains_t* wb_gains,
                                  const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                  jeb_rux_isp_burst_isp_t* record) {
  if (!rux::contract::has_output(record, "burst_isp", "JEBRUX: ERROR: BurstISP: error in arguments!\n")) return -1;
  // Inside a run, what this thread last wrote; every path below but a table of planes forgets it.
  Written* written = rux::run_in_progress() ? &rux::this_thread_object<Written>() : nullptr;
  const bool held = written != nullptr && written->write.holds(record);
  if (written != nullptr) written->write.forget();
  if (run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: BurstISP: run_kernels not available!\n");
    return -1;
  }
  if (wb_gains == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: BurstISP: WB Gains are not available!\n");
    return -1;
  }
  if (exposure == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: BurstISP: Exposure params are not available!\n");
    return -1;
  }
  // The shading planes are sized from the resolution history: without it the record keeps its
  // defaults.
  if (sa_results != nullptr && run_kernel->resolution_history == nullptr) {
    set_default_values(record);
    return 0;
  }

  record->exp_time_us = exposure->exposure_time_us[0];
  record->analog_gain = rux::numeric::trunc_to_int(exposure->analog_gain[0] * exposure->digital_gain[0] * 256.0f);
  record->num_channel = kPlanes;

  if (sa_results != nullptr) {
    const bu::LscAxisGrid gx = bu::lsc_axis_grid(run_kernel->resolution_history->input_width, kMaxCells);
    const bu::LscAxisGrid gy = bu::lsc_axis_grid(run_kernel->resolution_history->input_height, kMaxCells);
    // At most 64 x 64 points, so every plane stays inside its 4096 entries.
    const int columns = (gx.cells > 0 ? gx.cells : 0) + 1;
    const int rows = (gy.cells > 0 ? gy.cells : 0) + 1;

    // Planes 0 to 3 take the grids of the top-left 2x2 positions, in GRBG order (md orders keep
    // their own layout).
    const uint32_t order = sa_results->color_order;
    uint16_t* grids[4][4] = {};
    if (order <= 3) {
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) grids[y][x] = sa_results->lsc_grids[y][x];
      }
    } else if (is_ir_sensor(order) || is_md_sensor(order)) {
      const vuq_bayer_order target = is_md_sensor(order) ? vuq_bayer_order_grbg_md : vuq_bayer_order_grbg;
      if (bu::change_color_order(sa_results->lsc_grids, static_cast<vuq_bayer_order>(order), grids, target) != 0) {
        return -1;
      }
    } else {
      return -1;
    }

    const uint16_t* const planes[kPlanes] = {grids[0][0], grids[0][1], grids[1][0], grids[1][1]};
    if (sa_results->grid_width != 0 && sa_results->grid_height != 0) {
      unsigned present = 0;
      for (int k = 0; k < kPlanes; ++k) present |= planes[k] != nullptr ? 1u << k : 0u;
      const int points = rows * columns;
      const bool zeros_in_place = held && written->points == points && written->present == present;
      const bool planes_in_place = zeros_in_place && same_planes(*written, *sa_results, planes, rows, columns);
      if (!planes_in_place) write_planes(*sa_results, planes, rows, columns, zeros_in_place, record->lut);
      if (written != nullptr && rux::LastWrite::in_place(record)) {
        written->points = points;
        written->present = present;
        if (!planes_in_place) keep_planes(*sa_results, planes, rows, columns, written);
        written->write.wrote(record);
      }
    }
    record->lut_width = columns;
    record->lut_height = rows;
  }

  record->wb_gain_gr = wb_gain_q13(wb_gains->gr);
  record->wb_gain_r = wb_gain_q13(wb_gains->r);
  record->wb_gain_b = wb_gain_q13(wb_gains->b);
  record->wb_gain_gb = wb_gain_q13(wb_gains->gb);
  return 0;
}
