#include "kernels/stats/dvs_statistics_common.h"

#include <cmath>
#include <initializer_list>

#include "kernels/stats/statistics_shell.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "utils/round_and_wrap.h"

namespace rux::dvs_statistics {
namespace {

// The registers of one level.
template <typename Record>
struct level_fields {
  int32_t Record::*grid_width;
  int32_t Record::*grid_height;
  int32_t Record::*block_width;
  int32_t Record::*block_height;
  int32_t Record::*x_start;
  int32_t Record::*y_start;
  int32_t Record::*enabled;
  int32_t Record::*x_end;
  int32_t Record::*y_end;
  int32_t Record::*feroi_x_start;
  int32_t Record::*feroi_y_start;
  int32_t Record::*feroi_x_end;
  int32_t Record::*feroi_y_end;
};

#define RUX_DVS_LEVEL(R, L)                                                                                    \
  level_fields<R> {                                                                                            \
    &R::grid_width_l##L, &R::grid_height_l##L, &R::block_width_l##L, &R::block_height_l##L, &R::x_start_l##L,  \
        &R::y_start_l##L, &R::enabled_l##L, &R::x_end_l##L, &R::y_end_l##L, &R::feroi_x_start_l##L,           \
        &R::feroi_y_start_l##L, &R::feroi_x_end_l##L, &R::feroi_y_end_l##L                                     \
  }
template <typename Record>
const level_fields<Record> kLevels[3] = {RUX_DVS_LEVEL(Record, 0), RUX_DVS_LEVEL(Record, 1),
                                         RUX_DVS_LEVEL(Record, 2)};
#undef RUX_DVS_LEVEL

// Every level keeps 7 pixels of its side out of the grid (4 before it, 3 after it).
constexpr uint32_t kBorder = 7;

uint32_t max_u(uint32_t a, uint32_t b) { return a > b ? a : b; }
uint32_t min_u(uint32_t a, uint32_t b) { return a < b ? a : b; }

// a - b, or 0 where b is larger: the differences never wrap.
uint32_t sub_floor0(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

// A float quotient brought back to an unsigned count (it is never negative and far below 2^32).
uint32_t to_count(float v) { return static_cast<uint32_t>(rux::numeric::saturate_to_int(static_cast<double>(v))); }

// Block size of one axis within [min_b, max_b]: one tenth of the way up; the minimum when the
// range is empty.
uint32_t choose_block(uint32_t min_b, uint32_t max_b, bool even) {
  if (max_b < min_b) return min_b;
  uint32_t b = min_b + to_count(std::trunc(static_cast<float>(max_b - min_b) * 0.1f));
  if (even && b % 2 != 0) b = min_u(max_u(b + 1, min_b), max_b);
  return b;
}

// Cells of one axis: (side - 7) / block, rounded up for blocks over twice the minimum, held to
// the grid limits.
uint32_t choose_cells(uint32_t side, uint32_t block, uint32_t min_block, uint32_t min_cells, uint32_t max_cells) {
  const float q = static_cast<float>(side - kBorder) / static_cast<float>(block);
  const uint32_t cells = to_count(2 * min_block < block ? std::ceil(q) : std::trunc(q));
  return min_u(max_u(cells, min_cells), max_cells);
}

// Feature region of a block of `block` pixels: half of what lies beyond 17 pixels, made the even
// size fx with an even start sx centred in the block.
void feature_region(uint32_t block, int32_t* start, int32_t* end) {
  const uint32_t half = to_count(std::trunc(static_cast<float>(sub_floor0(block, 17)) * 0.5f));
  const uint32_t size = half % 2 != 0 ? half + 5 : max_u(half + 4, 2);
  uint32_t s = sub_floor0(block, size) >> 1;
  if (s % 2 != 0) s = max_u(s - 1, 6);
  *start = static_cast<int32_t>(s);
  *end = static_cast<int32_t>(s + size - 1);
}

template <typename Record>
void compute_level(uint32_t a, uint32_t b, int level, Record* record, const level_limits& min_gw,
                   const level_limits& min_gh, const level_limits& max_gw, const level_limits& max_gh,
                   const level_limits& max_cells, const level_limits& max_block) {
  // Block limits: enough blocks for the largest grid, few enough for the smallest.
  uint32_t min_bw = max_u((a - kBorder) / max_gw[level], 17);
  min_bw += min_bw % 2;
  const uint32_t min_bh = max_u((b - kBorder) / max_gh[level], 17);
  uint32_t max_bw = min_u(to_count(std::ceil(static_cast<float>(a - 5) / static_cast<float>(min_gw[level]))),
                          max_block[level]);
  max_bw -= max_bw % 2;
  const uint32_t max_bh =
      min_u(to_count(std::ceil(static_cast<float>(b - 5) / static_cast<float>(min_gh[level]))), max_block[level]);

  const uint32_t bw = choose_block(min_bw, max_bw, true);
  const uint32_t bh = choose_block(min_bh, max_bh, false);
  uint32_t gw = choose_cells(a, bw, min_bw, min_gw[level], max_gw[level]);
  uint32_t gh = choose_cells(b, bh, min_bh, min_gh[level], max_gh[level]);

  // Within the cell budget, then one more column and row where they still fit.
  const uint32_t budget = max_cells[level];
  if (gw * gh > budget) {
    const float scale = 1.0f / std::sqrt(static_cast<float>(gw * gh) / static_cast<float>(budget));
    gw = to_count(std::trunc(static_cast<float>(gw) * scale));
    gh = to_count(std::trunc(static_cast<float>(gh) * scale));
  }
  if ((gw + 1) * (gh + 1) <= budget) {
    ++gw;
    ++gh;
  } else if ((gw + 1) * gh <= budget) {
    ++gw;
  } else if (gw * (gh + 1) <= budget) {
    ++gh;
  }
  // A grid always has a cell per axis.
  gw = max_u(gw, 1);
  gh = max_u(gh, 1);

  uint32_t lw = (a - kBorder) / gw;
  if (lw % 2 != 0) lw = max_u(lw - 1, 18);
  const uint32_t lh = (b - kBorder) / gh;

  const level_fields<Record>& f = kLevels<Record>[level];
  record->*f.grid_width = static_cast<int32_t>(gw);
  record->*f.grid_height = static_cast<int32_t>(gh);
  record->*f.block_width = static_cast<int32_t>(lw);
  record->*f.block_height = static_cast<int32_t>(lh);
  record->*f.x_start = 4;
  record->*f.y_start = 4;
  record->*f.x_end = static_cast<int32_t>(gw * lw + 3);
  record->*f.y_end = static_cast<int32_t>(gh * lh + 3);
  record->*f.enabled = 1;
  feature_region(lw, &(record->*f.feroi_x_start), &(record->*f.feroi_x_end));
  feature_region(lh, &(record->*f.feroi_y_start), &(record->*f.feroi_y_end));
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

template <typename Record>
int32_t jeb_rux_compute_dvs_statistics(const jeb_isp_vmo_run_kernels* run_kernel, Record* record,
                                       const level_limits& min_grid_width, const level_limits& min_grid_height,
                                       const level_limits& max_grid_width, const level_limits& max_grid_height,
                                       const level_limits& max_cells, const level_limits& max_block) {
  if (!statistics::has_frame(run_kernel) || record == nullptr) return -1;
  const int32_t width = run_kernel->resolution_history->output_width;
  const int32_t height = run_kernel->resolution_history->output_height;
  if (width == 0 || height == 0) return -1;

  // Binned in half when a level's largest grid of its largest blocks cannot cover the frame.
  uint32_t w = static_cast<uint32_t>(width);
  uint32_t h = static_cast<uint32_t>(height);
  bool binned = false;
  for (int level = 0; level < 3; ++level) {
    const uint64_t reach = uint64_t{2} << level;
    if (reach * max_grid_width[level] * max_block[level] < w || reach * max_grid_height[level] * max_block[level] < h) {
      binned = true;
    }
  }
  if (binned) {
    w >>= 1;
    h >>= 1;
  }
  // Level 2 sees an eighth of each side: it needs 7 pixels (its border) to place a grid.
  if (width < 0 || height < 0 || (w >> 3) < kBorder || (h >> 3) < kBorder) {
    set_default_values(record);
    return -1;
  }

  for (int level = 0; level < 3; ++level) {
    compute_level(w >> (level + 1), h >> (level + 1), level, record, min_grid_width, min_grid_height, max_grid_width,
                  max_grid_height, max_cells, max_block);
  }
  const int32_t enabled = run_kernel->enable != 0 ? 1 : 0;
  record->enabled_l0 = enabled;
  record->enabled_l1 = enabled;
  record->enabled_l2 = enabled;
  record->kappa = 6;
  record->match_shift = 0;
  record->ybin_mode = binned ? 1 : 0;
  return 0;
}

template <typename Record>
void clamp_dvs_registers(Record* record, const dvs_ranges& ranges) {
  for (int level = 0; level < 3; ++level) {
    const level_fields<Record>& f = kLevels<Record>[level];
    int32_t& gw = record->*f.grid_width;
    int32_t& gh = record->*f.grid_height;
    int32_t& bw = record->*f.block_width;
    int32_t& bh = record->*f.block_height;
    gw = clamp(gw, ranges.grid_width_min, ranges.grid_width_max[level]);
    gh = clamp(gh, ranges.grid_height_min, ranges.grid_height_max[level]);
    bw = clamp(bw, ranges.block_min, ranges.block_max[level]);
    bh = clamp(bh, ranges.block_min, ranges.block_max[level]);
    for (int32_t Record::*coordinate : {f.x_start, f.y_start, f.x_end, f.y_end}) {
      record->*coordinate = clamp(record->*coordinate, 0, ranges.coordinate_max);
    }
    for (int32_t Record::*start : {f.feroi_x_start, f.feroi_y_start}) record->*start = clamp(record->*start, 3, 255);
    for (int32_t Record::*end : {f.feroi_x_end, f.feroi_y_end}) record->*end = clamp(record->*end, 5, 255);
  }
}

template int32_t jeb_rux_compute_dvs_statistics(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_dvsstatistics_t*,
                                                const level_limits&, const level_limits&, const level_limits&,
                                                const level_limits&, const level_limits&, const level_limits&);
template int32_t jeb_rux_compute_dvs_statistics(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_dvsstatistics_2_t*,
                                                const level_limits&, const level_limits&, const level_limits&,
                                                const level_limits&, const level_limits&, const level_limits&);
template void clamp_dvs_registers(jeb_rux_isp_vmo_dvsstatistics_t*, const dvs_ranges&);
template void clamp_dvs_registers(jeb_rux_isp_dvsstatistics_2_t*, const dvs_ranges&);

}  // namespace rux::dvs_statistics
