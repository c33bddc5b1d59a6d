// Lens-shading grid routines of the block utilities: hardware grid sizing, corner-aligned
// bilinear resampling of the shading gains and colour-order rearrangement of the grid tables.
#include "utils/lens_shading_grid.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/jeb_log.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace jeb_rux_block_utils {
namespace {

using rux::ContentMemo;
using rux::kept_or_built;
using rux::KeyPart;

// Most cells per axis: the tables hold 64 points per row and per column.
constexpr int kMaxCells = kLscTableSide - 1;

struct PlainGrid {
  const uint16_t* g;
  int at(int i) const { return g[i]; }
};

// Two grids averaged value by value before interpolation.
struct PairGrid {
  const uint16_t* a;
  const uint16_t* b;
  int at(int i) const { return (a[i] + b[i]) >> 1; }
};

// Output columns handled together: a table row, so one block covers every table.
constexpr int kBlock = kLscTableSide;

// Column positions of one block of output columns: the left and right grid columns and the
// fraction between them. The last output column takes the last grid column, which is the same
// interpolation with both columns on it and a zero fraction ((a - a) x 0 + a is exactly a).
struct Columns {
  int x0[kBlock];
  int x1[kBlock];
  float fx[kBlock];
  int count;
};

// floor(v) as a grid index, held inside 0..last (no sample position yields 0). Without a call
// to floor: floor(v) > 0 exactly when v >= 1, floor(v) >= last exactly when v >= last (an
// integer), and in between truncation is the floor.
int grid_index(float v, int last) {
  if (!(v >= 1.0f)) return 0;
  if (v >= static_cast<float>(last)) return last;
  return static_cast<int>(v);
}

void column_positions(int first, int count, int cols, int out_cols, float sx, Columns& c) {
  c.count = count;
  for (int k = 0; k < count; ++k) {
    const int j = first + k;
    if (j == out_cols - 1) {
      c.x0[k] = cols - 1;
      c.x1[k] = cols - 1;
      c.fx[k] = 0.0f;
      continue;
    }
    const float x = static_cast<float>(j) * sx;
    const int x0 = grid_index(x, cols - 1);
    c.x0[k] = x0;
    c.x1[k] = x0 + 1 < cols ? x0 + 1 : x0;
    c.fx[k] = x - static_cast<float>(x0);
  }
}

// The horizontal interpolation of grid rows at a block's columns, two rows kept: an output row
// needs the grid rows above and below it, and consecutive output rows mostly share them.
template <typename Grid>
class RowCache {
 public:
  RowCache(const Grid& grid, int cols, const Columns& columns) : grid_(grid), cols_(cols), columns_(columns) {}

  // The interpolated grid row `row`, computing it into the slot that does not hold `keep`.
  const float* row(int row, int keep) {
    for (int s = 0; s < 2; ++s) {
      if (id_[s] == row) return values_[s];
    }
    const int s = id_[0] == keep ? 1 : 0;
    id_[s] = row;
    const int base = row * cols_;
    float* v = values_[s];
    for (int k = 0; k < columns_.count; ++k) {
      const float a = static_cast<float>(grid_.at(base + columns_.x0[k]));
      const float b = static_cast<float>(grid_.at(base + columns_.x1[k]));
      v[k] = (b - a) * columns_.fx[k] + a;
    }
    return v;
  }

 private:
  const Grid& grid_;
  int cols_;
  const Columns& columns_;
  int id_[2] = {-1, -1};
  float values_[2][kBlock];
};

// One output row: the vertical interpolation of the two grid rows and each gain stored as
// (gain - 1) x 2048 truncated toward zero, held to 0..32767 (NaN gives 0). Written without
// branches so that the compiler vectorises it.
void vertical_row(const float* top, const float* bottom, float fy, float scale, int count, int* line) {
  for (int k = 0; k < count; ++k) {
    const float gain = (bottom[k] - top[k]) * fy + top[k];
    float v = (gain * scale - 1.0f) * 2048.0f;
    v = v > 0.0f ? v : 0.0f;
    v = v < 32767.0f ? v : 32767.0f;
    line[k] = static_cast<int>(v);
  }
}

// Corner-aligned bilinear resampling: the first and last output samples fall on the first and
// last grid points; the last output column takes the last grid column. Each grid row is
// interpolated horizontally once per block of columns and reused for every output row between
// it and the next grid row. Returns false, writing nothing, for an empty grid or output.
template <typename Grid>
bool resample(const Grid& grid, int rows, int cols, uint16_t frac_bits, int* out, int out_rows, int out_cols,
              int stride) {
  if (rows < 1 || cols < 1 || out_rows < 1 || out_cols < 1) return false;
  const float sy = static_cast<float>(rows - 1) / static_cast<float>(out_rows - 1);
  const float sx = static_cast<float>(cols - 1) / static_cast<float>(out_cols - 1);
  const float scale = std::ldexp(1.0f, -static_cast<int>(frac_bits));

  Columns columns;
  for (int first = 0; first < out_cols; first += kBlock) {
    const int count = out_cols - first < kBlock ? out_cols - first : kBlock;
    column_positions(first, count, cols, out_cols, sx, columns);
    RowCache<Grid> cache(grid, cols, columns);
    for (int i = 0; i < out_rows; ++i) {
      const float y = static_cast<float>(i) * sy;
      const int y0 = grid_index(y, rows - 1);
      const float fy = y - static_cast<float>(y0);
      const int y1 = y0 < rows - 1 ? y0 + 1 : y0;  // the last row is used twice
      const float* top = cache.row(y0, y1);
      const float* bottom = cache.row(y1, y0);
      vertical_row(top, bottom, fy, scale, count, out + static_cast<std::ptrdiff_t>(i) * stride + first);
    }
  }
  return true;
}

// Resampled shading grids of this thread, by grid content and sizes: the shading kernels of a
// frame resample the same grids to the same sizes, and in steady state the grids do not change.
// Eight ways hold the four colour planes of two grid sets (or their averaged pairs).
struct ResampleKey {
  int32_t rows;
  int32_t cols;
  int32_t out_rows;
  int32_t out_cols;
  int32_t frac_bits;
  int32_t paired;
};
// Each build is numbered (per thread, from 1), so that a table known to hold a build's points can
// be recognised when the memo hands out the same build again.
constexpr std::size_t kMaxKeptGridPoints = kLscTableEntries;
struct ResampledPoints {
  uint64_t build;
  int points[kLscTableEntries];
};
using ResampleMemo = ContentMemo<ResampledPoints, sizeof(ResampleKey) + 2 * kMaxKeptGridPoints * sizeof(uint16_t), 8>;
thread_local uint64_t t_resample_builds = 0;

KeyPart grid_bytes(const uint16_t* g, int points) {
  return KeyPart{g, g == nullptr ? 0 : static_cast<std::size_t>(points) * sizeof(uint16_t)};
}

// The out_rows x out_cols resampled points, packed at a stride of out_cols, with their build's
// number: from this thread's memo when the same grid was resampled to the same size before, else
// computed into it. Null when the grid or output is empty, or too large to keep (the caller then
// resamples in place).
template <typename Grid>
const ResampledPoints* resampled_points(const Grid& grid, const uint16_t* a, const uint16_t* b, int rows, int cols,
                                        uint16_t frac_bits, int out_rows, int out_cols) {
  if (rows < 1 || cols < 1 || out_rows < 1 || out_cols < 1) return nullptr;
  if (static_cast<long long>(rows) * cols > static_cast<long long>(kMaxKeptGridPoints) ||
      static_cast<long long>(out_rows) * out_cols > static_cast<long long>(kLscTableEntries)) {
    return nullptr;
  }
  const ResampleKey key{rows, cols, out_rows, out_cols, frac_bits, b != nullptr ? 1 : 0};
  const int points = rows * cols;
  const std::initializer_list<KeyPart> parts = {KeyPart{&key, sizeof key}, grid_bytes(a, points),
                                                grid_bytes(b, points)};
  return kept_or_built<ResampleMemo>(parts, [&](ResampledPoints* fresh) {
    fresh->build = ++t_resample_builds;
    return resample(grid, rows, cols, frac_bits, fresh->points, out_rows, out_cols, out_cols);
  });
}

// Fills a whole 64 x 64 table, every entry written once: the resampled points, and 0 right of
// and below them (all 0 when nothing is resampled). With `held` (the kept build the table holds,
// 0 when unknown) a table that already holds the same build is left as it is; `held` becomes the
// build written (0 when the points are not kept).
template <typename Grid>
void resample_table(const Grid& grid, const uint16_t* a, const uint16_t* b, int rows, int cols, uint16_t frac_bits,
                    int* table, int out_rows, int out_cols, uint64_t* held) {
  const bool fits = out_rows <= kLscTableSide && out_cols <= kLscTableSide;
  const ResampledPoints* kept =
      fits ? resampled_points(grid, a, b, rows, cols, frac_bits, out_rows, out_cols) : nullptr;
  if (held != nullptr) {
    const uint64_t build = kept != nullptr ? kept->build : 0;
    if (build != 0 && *held == build) return;
    *held = build;
  }
  const int* points = kept != nullptr ? kept->points : nullptr;
  if (points != nullptr) {
    // Each table row: the row's points, then zeros. Every row reads 64 packed entries, which stay
    // inside the memo's 4096 (at most 63 x 63 + 64 when a row has fewer than 64 points); the
    // entries past the row's points are read and dropped, so the loop has no branch and no call.
    for (int i = 0; i < out_rows; ++i) {
      const int* from = points + i * out_cols;
      int* row = table + i * kLscTableSide;
      for (int j = 0; j < kLscTableSide; ++j) {
        const int v = from[j];
        row[j] = j < out_cols ? v : 0;
      }
    }
  } else if (!fits || !resample(grid, rows, cols, frac_bits, table, out_rows, out_cols, kLscTableSide)) {
    std::memset(table, 0, kLscTableEntries * sizeof(int));
    return;
  }
  const std::size_t right = points != nullptr ? 0 : static_cast<std::size_t>(kLscTableSide - out_cols) * sizeof(int);
  for (int i = 0; i < out_rows && right != 0; ++i) std::memset(table + i * kLscTableSide + out_cols, 0, right);
  if (out_rows < kLscTableSide) {
    std::memset(table + out_rows * kLscTableSide, 0,
                static_cast<std::size_t>(kLscTableSide - out_rows) * kLscTableSide * sizeof(int));
  }
}

}  // namespace

LscAxisGrid lsc_axis_grid(int size, float max_cells) {
  float l = std::ceil(std::log(static_cast<float>(size) / max_cells) / 0.6931472f);
  if (!(l >= 3.0f)) l = 3.0f;
  if (l > 8.0f) l = 8.0f;
  const float cell = std::pow(2.0f, l);
  int cells = rux::numeric::trunc_to_int(std::ceil(static_cast<float>(size) / cell));
  // Beyond 63 x 256 pixels the cells would need more points than a table holds.
  if (cells > kMaxCells) cells = kMaxCells;
  return LscAxisGrid{static_cast<int>(l), cells};
}

void bilinear_resize(const uint16_t* grid, int rows, int cols, uint16_t frac_bits, int* out, int out_rows,
                     int out_cols) {
  if (out_rows > kLscTableSide || out_cols > kLscTableSide) return;
  resample(PlainGrid{grid}, rows, cols, frac_bits, out, out_rows, out_cols, kLscTableSide);
}

void bilinear_resize_burst(const uint16_t* grid, int rows, int cols, uint16_t frac_bits, int* out, int out_rows,
                           int out_cols) {
  const ResampledPoints* kept =
      resampled_points(PlainGrid{grid}, grid, nullptr, rows, cols, frac_bits, out_rows, out_cols);
  if (kept == nullptr) {
    resample(PlainGrid{grid}, rows, cols, frac_bits, out, out_rows, out_cols, out_cols);
    return;
  }
  std::memcpy(out, kept->points, static_cast<std::size_t>(out_rows) * static_cast<std::size_t>(out_cols) * sizeof(int));
}

void compute_lsc(const jeb_isp_vmo_run_kernels* run_kernel, cfa_type_t cfa_type, const uint16_t* const src[4][4],
                 uint16_t frac_bits, int grid_width, int grid_height, int* dst[4][4], int& bypass, int& col_start,
                 int& row_start, int& exp, int& table_width, int& table_height, int& log2_cell_width,
                 int& log2_cell_height, bool average_pairs, LscTablesHeld* held) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) {
    bypass = 1;
    jeb_log(0, "JEBRUX: ERROR: LSC ERROR: error in arguments!");
    return;
  }
  bypass = run_kernel->enable == 0 ? 1 : 0;
  if (bypass == 1) return;

  const float max_cells = cfa_type == cfa_type_4x4 ? 31.0f : 63.0f;
  const LscAxisGrid gx = lsc_axis_grid(run_kernel->resolution_history->output_width, max_cells);
  const LscAxisGrid gy = lsc_axis_grid(run_kernel->resolution_history->output_height, max_cells);
  // A grid without width or height touches no table (not even to clear it); the sizes below are
  // written all the same.
  const bool have_grid = grid_width != 0 && grid_height != 0;
  if (!average_pairs) {
    for (int y = 0; y < 4 && have_grid; ++y) {
      for (int x = 0; x < 4; ++x) {
        if (src[y][x] == nullptr || dst[y][x] == nullptr) continue;
        resample_table(PlainGrid{src[y][x]}, src[y][x], nullptr, grid_height, grid_width, frac_bits, dst[y][x],
                       gy.cells + 1, gx.cells + 1, held != nullptr ? &held->build[y][x] : nullptr);
      }
    }
  } else {
    for (int y = 0; y < 2 && have_grid; ++y) {
      for (int pair = 0; pair < 2; ++pair) {
        const uint16_t* a = src[y][2 * pair];
        const uint16_t* b = src[y][2 * pair + 1];
        int* table = dst[y][pair];
        if (a == nullptr || b == nullptr || table == nullptr) continue;
        resample_table(PairGrid{a, b}, a, b, grid_height, grid_width, frac_bits, table, gy.cells + 1, gx.cells + 1,
                       held != nullptr ? &held->build[y][pair] : nullptr);
      }
    }
  }

  col_start = 0;
  row_start = 0;
  exp = 4;
  table_width = (gx.cells + 2) & ~1;  // cells + 1 points, rounded up to even
  table_height = gy.cells + 1;
  log2_cell_width = gx.log2_cell;
  log2_cell_height = gy.log2_cell;
}

jeb_err change_color_order(uint16_t* const src[4][4], vuq_bayer_order from, uint16_t* dst[4][4], vuq_bayer_order to) {
  color_order_positions s{};
  color_order_positions t{};
  jeb_err status = check_color_order(from, &s);
  if (status != 0) return status;
  status = check_color_order(to, &t);
  if (status != 0) return status;

  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) dst[y][x] = nullptr;
  }
  auto move = [&](color_position from_pos, color_position to_pos) {
    dst[to_pos.y][to_pos.x] = src[from_pos.y][from_pos.x];
  };

  if (to <= 3) {
    move(s.r, t.r);
    move(s.gr, t.gr);
    move(s.b, t.b);
    move(s.gb, t.gb);
  } else if (to <= 11) {
    move(s.r, t.r);
    move(s.gr, t.gr);
    move(s.b, t.b);
    move(s.ir, t.ir);
  } else if (is_md_sensor(to)) {
    move(s.r, t.r);
    move(s.gr, t.gr);
    move(s.b, t.b);
    move(s.gb, t.gb);
    move(s.r2, t.r2);
    move(s.gr2, t.gr2);
    move(s.b2, t.b2);
    move(s.gb2, t.gb2);
    for (int x = 0; x < 4; ++x) {
      dst[2][x] = dst[0][x];
      dst[3][x] = dst[1][x];
    }
  } else {
    return JEB_ERR_UNSUPPORTED;
  }
  return JEB_ERR_NONE;
}

}  // namespace jeb_rux_block_utils
