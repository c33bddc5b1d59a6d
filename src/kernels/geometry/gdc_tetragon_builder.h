// The tetragon table builder shared by the units that instantiate it: point and tetragon types,
// the record layouts and their writers, the grid sources, the corner check and the builder of
// each coordinate width. The builds are compiled in units of their own, one per grid source,
// so that no unit instantiates every record, source and path at once; the kept tables and the
// public entry points (gdc_tetragons.cpp) call them through the declarations at the end.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "kernels/geometry/gdc_tetragons.h"
#include "platform/jeb_log.h"
#include "rux/records/isp/gdc.h"

namespace rux::gdc_tetragons {

// The per-row steps of the 32-bit path are inlined into its builders, as when they had a single
// caller: the 64-bit path instantiates them too, which would otherwise leave them out of line.
#define RUX_ROW_STEP inline __attribute__((always_inline))

inline constexpr int kMaxRowPoints = 106;  // widest luma grid row any kernel admits
inline constexpr int kLumaRingRows = 8;
inline constexpr int kChromaRingRows = 2;
inline constexpr int kQ8 = 256;
inline constexpr int32_t kBypassMarker = 1 << 28;
// Largest input side of the 32-bit path: its bounds stay within 2^24 (Q8).
inline constexpr int64_t kMaxNarrowInputSize = 65536;
inline constexpr int kImpossibleSpan = 9999;
// Input lines the window holds for an input span of that many 64-pixel units.
inline constexpr int kWindowHeights[16] = {kImpossibleSpan, 64, 32, 16, 16, 8, 8, 8, 8, 4, 4, 4, 4, 4, 4, 4};
inline constexpr int kMaxNudges = 3;
// Tetragon size limits of gdc3_1_1, in Q8.
inline constexpr int64_t kLimitX = 154 * kQ8;
inline constexpr int64_t kLimitY = 40 * kQ8;
inline constexpr uint32_t kGridValueLimit = 65536;

// Points are held in 32 bits while the input and the filter keep every coordinate and difference
// within 2^24 (the 32-bit path), else in 64 bits (C = int64_t). A value stored into the record's
// 32-bit fields keeps its low 32 bits.
template <typename C>
struct Point {
  C x, y;
};

template <typename C>
struct Tetragon {
  Point<C> p0, p1, p2, p3;
  Point<C> origin;
};

template <typename C>
Tetragon<C> make_tetragon(Point<C> p0, Point<C> p1, Point<C> p2, Point<C> p3) {
  return Tetragon<C>{p0, p1, p2, p3, Point<C>{std::min(p0.x, p2.x), std::min(p0.y, p1.y)}};
}

// Integer points of one grid row, the x and the y apart.
template <typename C>
struct Row {
  C x[kMaxRowPoints];
  C y[kMaxRowPoints];
};

// The tetragon of cell k between two grid rows.
template <typename C>
inline Tetragon<C> tetragon_at(const Row<C>& top, const Row<C>& bottom, uint32_t k) {
  return make_tetragon(Point<C>{top.x[k], top.y[k]}, Point<C>{top.x[k + 1], top.y[k + 1]},
                       Point<C>{bottom.x[k], bottom.y[k]}, Point<C>{bottom.x[k + 1], bottom.y[k + 1]});
}

template <typename C>
C whole_pixel(C v) {
  return v & ~C{kQ8 - 1};
}

// The low 32 bits of a value, as the record's fields hold it.
inline int32_t field(int32_t v) { return v; }
inline int32_t field(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// A coordinate divided by 256 as an unsigned number of the path's width (the origins).
inline int32_t unsigned_pixels(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) / kQ8); }
inline int32_t unsigned_pixels(int64_t v) { return field(static_cast<int64_t>(static_cast<uint64_t>(v) / kQ8)); }

// Floor of v / 2^s for either sign.
inline int64_t floor_shift(int64_t v, int s) { return v >= 0 ? v >> s : -((-v + (int64_t{1} << s) - 1) >> s); }

// A scaled coordinate truncated, reduced by the offset and clamped to 0 .. max (max when max is
// below 0); NaN and negative values count as 0, values beyond any plane give max. Without
// branches, so that loops over a row vectorise: NaN and values not above 0 become 0 (truncated
// 0, less the offset, clamps to 0 or max); values from 2^30 on become 2^30, which less any
// offset (below 2^23) still exceeds every max (at most 2^24, a 65536-pixel plane in Q8). The
// 32-bit path's offset and bounds are within those ranges; the 64-bit path's offset stays below
// 2^39 and its bounds below 2^40 in magnitude, and values from 2^62 on become 2^62.
inline int32_t clamp_coordinate(float scaled, int32_t offset, int32_t max) {
  const float limited = scaled > 0.0f ? std::min(scaled, 1073741824.0f) : 0.0f;
  const int32_t v = static_cast<int32_t>(limited) - offset;
  return std::min(std::max(v, 0), max);
}
inline int64_t clamp_coordinate(float scaled, int64_t offset, int64_t max) {
  const float limited = scaled > 0.0f ? std::min(scaled, 4611686018427387904.0f) : 0.0f;
  const int64_t v = static_cast<int64_t>(limited) - offset;
  return std::min(std::max(v, int64_t{0}), max);
}

// Offset and per-plane upper bounds of the coordinates, Q8. The 32-bit path: offset below 2^23,
// bounds 0 .. 2^24 (planes of at most 65536 pixels), so that every coordinate and difference fits
// 32 bits.
template <typename C>
struct Bounds {
  C offset;
  C luma_x, luma_y, chroma_x, chroma_y;
};

// ---- Writers: one pair per record layout ----

// The twelve per-tetragon arrays of one plane in the origin-and-relative layouts.
struct OriginArrays {
  int32_t* origin_x;
  int32_t* origin_y;
  int32_t* width;
  int32_t* height;
  int32_t* p[8];
};

template <typename Record>
OriginArrays luma_arrays(Record* r) {
  return {
      r->luma_origin_x,
      r->luma_origin_y,
      r->luma_in_block_width,
      r->luma_in_block_height,
      {r->luma_p0_x, r->luma_p0_y, r->luma_p1_x, r->luma_p1_y, r->luma_p2_x, r->luma_p2_y, r->luma_p3_x, r->luma_p3_y}};
}

template <typename Record>
OriginArrays chroma_arrays(Record* r) {
  return {r->chroma_origin_x,
          r->chroma_origin_y,
          r->chroma_in_block_width,
          r->chroma_in_block_height,
          {r->chroma_p0_x, r->chroma_p0_y, r->chroma_p1_x, r->chroma_p1_y, r->chroma_p2_x, r->chroma_p2_y,
           r->chroma_p3_x, r->chroma_p3_y}};
}

template <typename C>
C block_extent(C far_edge, C floor_origin) {
  return (far_edge - floor_origin + kQ8 - 1) >> 8;
}

// Origin in whole pixels, input block size, points relative to the whole-pixel origin; with
// `absolute` the origin counts as 0 (gdc5).
template <typename C>
inline void write_origin_layout(const OriginArrays& a, const Tetragon<C>& tg, uint32_t i, bool absolute) {
  const Point<C> fo = absolute ? Point<C>{0, 0} : Point<C>{whole_pixel(tg.origin.x), whole_pixel(tg.origin.y)};
  a.origin_x[i] = absolute ? 0 : unsigned_pixels(tg.origin.x);
  a.origin_y[i] = absolute ? 0 : unsigned_pixels(tg.origin.y);
  a.width[i] = field(block_extent(std::max(tg.p1.x, tg.p3.x), fo.x));
  a.height[i] = field(block_extent(std::max(tg.p2.y, tg.p3.y), fo.y));
  const Point<C> points[4] = {tg.p0, tg.p1, tg.p2, tg.p3};
  for (int k = 0; k < 4; ++k) {
    a.p[2 * k][i] = field(points[k].x - fo.x);
    a.p[2 * k + 1][i] = field(points[k].y - fo.y);
  }
}

// A warp-grid value limited to 65536, the unsigned minimum (negative values give 65536).
inline int32_t warp_limited(int32_t v) {
  return static_cast<int32_t>(std::min(static_cast<uint32_t>(v), kGridValueLimit));
}
inline int32_t warp_limited(int64_t v) {
  return static_cast<int32_t>(std::min(static_cast<uint64_t>(v), uint64_t{kGridValueLimit}));
}

// The origin in whole pixels as the warp grid takes it (unsigned division, then the limit).
inline int32_t warp_origin(int32_t v) { return warp_limited(static_cast<int32_t>(static_cast<uint32_t>(v) / kQ8)); }
inline int32_t warp_origin(int64_t v) { return warp_limited(static_cast<int64_t>(static_cast<uint64_t>(v) / kQ8)); }

// 16 values per tetragon: origin, 0, block size, relative points, 0, 0, 0; each limited to 65536.
template <typename C>
inline void write_warp_grid(int32_t* grid, const Tetragon<C>& tg, uint32_t i) {
  const Point<C> fo{whole_pixel(tg.origin.x), whole_pixel(tg.origin.y)};
  int32_t* out = grid + 16 * static_cast<std::size_t>(i);
  out[0] = warp_origin(tg.origin.x);
  out[1] = warp_origin(tg.origin.y);
  out[2] = 0;
  out[3] = warp_limited(block_extent(std::max(tg.p1.x, tg.p3.x), fo.x));
  out[4] = warp_limited(block_extent(std::max(tg.p2.y, tg.p3.y), fo.y));
  const Point<C> points[4] = {tg.p0, tg.p1, tg.p2, tg.p3};
  for (int k = 0; k < 4; ++k) {
    out[5 + 2 * k] = warp_limited(points[k].x - fo.x);
    out[6 + 2 * k] = warp_limited(points[k].y - fo.y);
  }
  out[13] = out[14] = out[15] = 0;
}

// 8 values per tetragon: the four points, absolute.
template <typename C>
inline void write_absolute_points(int32_t* tetragons, const Tetragon<C>& tg, uint32_t i) {
  int32_t* out = tetragons + 8 * static_cast<std::size_t>(i);
  const Point<C> points[4] = {tg.p0, tg.p1, tg.p2, tg.p3};
  for (int k = 0; k < 4; ++k) {
    out[2 * k] = field(points[k].x);
    out[2 * k + 1] = field(points[k].y);
  }
}

// write_origin_layout of `count` cells whose corners are tx/ty[k], tx/ty[k + 1] (top) and
// bx/by[k], bx/by[k + 1] (bottom), array by array; the arrays do not overlap the rows, so the loop
// vectorises.
template <bool absolute, typename C>
RUX_ROW_STEP void write_origin_cells(const C* __restrict tx, const C* __restrict ty, const C* __restrict bx,
                                     const C* __restrict by, uint32_t count, int32_t* __restrict origin_x,
                                     int32_t* __restrict origin_y, int32_t* __restrict width,
                                     int32_t* __restrict height, int32_t* __restrict p0x, int32_t* __restrict p0y,
                                     int32_t* __restrict p1x, int32_t* __restrict p1y, int32_t* __restrict p2x,
                                     int32_t* __restrict p2y, int32_t* __restrict p3x, int32_t* __restrict p3y) {
  for (uint32_t k = 0; k < count; ++k) {
    const C x0 = tx[k], y0 = ty[k], x1 = tx[k + 1], y1 = ty[k + 1];
    const C x2 = bx[k], y2 = by[k], x3 = bx[k + 1], y3 = by[k + 1];
    const C ox = std::min(x0, x2), oy = std::min(y0, y1);
    const C fx = absolute ? 0 : whole_pixel(ox), fy = absolute ? 0 : whole_pixel(oy);
    origin_x[k] = absolute ? 0 : unsigned_pixels(ox);
    origin_y[k] = absolute ? 0 : unsigned_pixels(oy);
    width[k] = field(block_extent(std::max(x1, x3), fx));
    height[k] = field(block_extent(std::max(y2, y3), fy));
    p0x[k] = field(x0 - fx);
    p0y[k] = field(y0 - fy);
    p1x[k] = field(x1 - fx);
    p1y[k] = field(y1 - fy);
    p2x[k] = field(x2 - fx);
    p2y[k] = field(y2 - fy);
    p3x[k] = field(x3 - fx);
    p3y[k] = field(y3 - fy);
  }
}

// write_warp_grid of `count` cells (corners as for write_origin_cells), 16 values each from `out`.
template <typename C>
void write_warp_cells(const C* __restrict tx, const C* __restrict ty, const C* __restrict bx, const C* __restrict by,
                      uint32_t count, int32_t* __restrict out) {
  for (uint32_t k = 0; k < count; ++k, out += 16) {
    const C x0 = tx[k], y0 = ty[k], x1 = tx[k + 1], y1 = ty[k + 1];
    const C x2 = bx[k], y2 = by[k], x3 = bx[k + 1], y3 = by[k + 1];
    const C ox = std::min(x0, x2), oy = std::min(y0, y1);
    const C fx = whole_pixel(ox), fy = whole_pixel(oy);
    out[0] = warp_origin(ox);
    out[1] = warp_origin(oy);
    out[2] = 0;
    out[3] = warp_limited(block_extent(std::max(x1, x3), fx));
    out[4] = warp_limited(block_extent(std::max(y2, y3), fy));
    out[5] = warp_limited(x0 - fx);
    out[6] = warp_limited(y0 - fy);
    out[7] = warp_limited(x1 - fx);
    out[8] = warp_limited(y1 - fy);
    out[9] = warp_limited(x2 - fx);
    out[10] = warp_limited(y2 - fy);
    out[11] = warp_limited(x3 - fx);
    out[12] = warp_limited(y3 - fy);
    out[13] = out[14] = out[15] = 0;
  }
}

// write_absolute_points of `count` cells, 8 values each from `out`.
template <typename C>
void write_absolute_cells(const C* __restrict tx, const C* __restrict ty, const C* __restrict bx,
                          const C* __restrict by, uint32_t count, int32_t* __restrict out) {
  for (uint32_t k = 0; k < count; ++k, out += 8) {
    out[0] = field(tx[k]);
    out[1] = field(ty[k]);
    out[2] = field(tx[k + 1]);
    out[3] = field(ty[k + 1]);
    out[4] = field(bx[k]);
    out[5] = field(by[k]);
    out[6] = field(bx[k + 1]);
    out[7] = field(by[k + 1]);
  }
}

template <typename Record>
struct Layout;

// The origin-and-relative layout (gdc3, gdc3_1) or its absolute form (gdc5: the origin taken as 0
// and the points absolute) in arrays of `capacity`. Every layout writes, per plane, kArrays arrays
// of kStride values per tetragon, tetragon i at i * kStride (array(record, luma, k) gives array k
// of the luma or the chroma plane).
template <typename Record, uint32_t capacity, bool absolute>
struct OriginLayout {
  static constexpr uint32_t kCapacity = capacity;
  static constexpr bool kSizeLimits = false;
  static constexpr int kArrays = 12;
  static constexpr int kStride = 1;
  static int32_t* array(Record* r, bool luma, int k) {
    const OriginArrays a = luma ? luma_arrays(r) : chroma_arrays(r);
    return k == 0 ? a.origin_x : k == 1 ? a.origin_y : k == 2 ? a.width : k == 3 ? a.height : a.p[k - 4];
  }
  // Writes the tetragons of one plane; the arrays are looked up once.
  struct Writer {
    Writer(Record* r, bool luma) : a(luma ? luma_arrays(r) : chroma_arrays(r)) {}
    template <typename C>
    void put(const Tetragon<C>& tg, uint32_t i) const {
      write_origin_layout(a, tg, i, absolute);
    }
    // The tetragons of cells k0 .. k1 - 1 between two grid rows as they are, cell k at
    // first_index + k: write_origin_layout of each.
    template <typename C>
    RUX_ROW_STEP void put_row(const Row<C>& top, const Row<C>& bottom, uint32_t k0, uint32_t k1,
                              uint32_t first_index) const {
      if (k1 <= k0) return;
      const std::size_t at = std::size_t{first_index} + k0;
      write_origin_cells<absolute>(top.x + k0, top.y + k0, bottom.x + k0, bottom.y + k0, k1 - k0, a.origin_x + at,
                                   a.origin_y + at, a.width + at, a.height + at, a.p[0] + at, a.p[1] + at, a.p[2] + at,
                                   a.p[3] + at, a.p[4] + at, a.p[5] + at, a.p[6] + at, a.p[7] + at);
    }
    OriginArrays a;
  };
};

template <>
struct Layout<jeb_rux_isp_gdc3_t> : OriginLayout<jeb_rux_isp_gdc3_t, 10584, false> {};
template <>
struct Layout<jeb_rux_isp_gdc3_1_t> : OriginLayout<jeb_rux_isp_gdc3_1_t, 5292, false> {};
template <>
struct Layout<jeb_rux_isp_gdc5_t> : OriginLayout<jeb_rux_isp_gdc5_t, 10584, true> {};

template <>
struct Layout<jeb_rux_isp_gdc3_1_1_t> {
  static constexpr uint32_t kCapacity = 5292;
  static constexpr bool kSizeLimits = true;
  static constexpr int kArrays = 1;
  static constexpr int kStride = 16;
  static int32_t* array(jeb_rux_isp_gdc3_1_1_t* r, bool luma, int) {
    return luma ? r->gdc_warp_grid_luma : r->gdc_warp_grid_chroma;
  }
  struct Writer {
    Writer(jeb_rux_isp_gdc3_1_1_t* r, bool luma) : grid(luma ? r->gdc_warp_grid_luma : r->gdc_warp_grid_chroma) {}
    template <typename C>
    void put(const Tetragon<C>& tg, uint32_t i) const {
      write_warp_grid(grid, tg, i);
    }
    // write_warp_grid of cells k0 .. k1 - 1, cell k at first_index + k.
    template <typename C>
    RUX_ROW_STEP void put_row(const Row<C>& top, const Row<C>& bottom, uint32_t k0, uint32_t k1,
                              uint32_t first_index) const {
      if (k1 <= k0) return;
      write_warp_cells(top.x + k0, top.y + k0, bottom.x + k0, bottom.y + k0, k1 - k0,
                       grid + 16 * (std::size_t{first_index} + k0));
    }
    int32_t* grid;
  };
};

template <>
struct Layout<jeb_rux_isp_gdc4_2_t> {
  static constexpr uint32_t kCapacity = 10584;
  static constexpr bool kSizeLimits = false;
  static constexpr int kArrays = 1;
  static constexpr int kStride = 8;
  static int32_t* array(jeb_rux_isp_gdc4_2_t* r, bool luma, int) {
    return luma ? r->luma_tetragons : r->chroma_tetragons;
  }
  struct Writer {
    Writer(jeb_rux_isp_gdc4_2_t* r, bool luma) : tetragons(luma ? r->luma_tetragons : r->chroma_tetragons) {}
    template <typename C>
    void put(const Tetragon<C>& tg, uint32_t i) const {
      write_absolute_points(tetragons, tg, i);
    }
    // write_absolute_points of cells k0 .. k1 - 1, cell k at first_index + k.
    template <typename C>
    RUX_ROW_STEP void put_row(const Row<C>& top, const Row<C>& bottom, uint32_t k0, uint32_t k1,
                              uint32_t first_index) const {
      if (k1 <= k0) return;
      write_absolute_cells(top.x + k0, top.y + k0, bottom.x + k0, bottom.y + k0, k1 - k0,
                           tetragons + 8 * (std::size_t{first_index} + k0));
    }
    int32_t* tetragons;
  };
};

// The gdc3 record in the gdc5 form (under the gdc5 identifier): origins 0 and the points
// absolute, tetragon by tetragon (a layout callers seldom take).
struct Gdc3AbsoluteLayout : Layout<jeb_rux_isp_gdc3_t> {
  struct Writer {
    Writer(jeb_rux_isp_gdc3_t* r, bool luma) : a(luma ? luma_arrays(r) : chroma_arrays(r)) {}
    template <typename C>
    void put(const Tetragon<C>& tg, uint32_t i) const {
      write_origin_layout(a, tg, i, true);
    }
    template <typename C>
    RUX_ROW_STEP void put_row(const Row<C>& top, const Row<C>& bottom, uint32_t k0, uint32_t k1,
                              uint32_t first_index) const {
      for (uint32_t k = k0; k < k1; ++k) put(tetragon_at(top, bottom, k), first_index + k);
    }
    OriginArrays a;
  };
};

// The layout a record takes in the absolute form: the gdc3 record's own, the others' unchanged.
template <typename Record>
struct AbsoluteLayout {
  using type = Layout<Record>;
};
template <>
struct AbsoluteLayout<jeb_rux_isp_gdc3_t> {
  using type = Gdc3AbsoluteLayout;
};

// ---- Grid sources: rows of chroma points, read in order ----

struct TableSource {
  const float* xs;
  const float* ys;
  uint32_t stride;
  RUX_ROW_STEP void row(uint32_t s, uint32_t count, float* x, float* y) {
    const std::size_t start = static_cast<std::size_t>(s) * stride;
    std::copy_n(xs + start, count, x);
    std::copy_n(ys + start, count, y);
  }
};

// The identity grid computed row by row: the x of each column once, the y of each row by the
// running sum of the steps.
class IdentitySource {
 public:
  explicit IdentitySource(const IdentityGrid& grid) : grid_(grid), y_(grid.y0) {
    float x = grid.x0;
    const uint32_t columns = std::min<uint32_t>(grid.chroma_width, kMaxRowPoints);
    for (uint32_t i = 0; i < columns; ++i) {
      xs_[i] = static_cast<int64_t>(i) <= grid.last_stepped_column ? x : grid.xmax;
      x += grid.step_x;
    }
  }
  void row(uint32_t s, uint32_t count, float* x, float* y) {
    if (s < row_) {
      row_ = 0;
      y_ = grid_.y0;
    }
    for (; row_ < s; ++row_) y_ += grid_.step_y;
    const float value = std::min(y_, grid_.ymax);
    std::copy_n(xs_, count, x);
    std::fill_n(y, count, value);
  }

 private:
  const IdentityGrid& grid_;
  float xs_[kMaxRowPoints] = {};
  uint32_t row_ = 0;
  float y_;
};

// ---- The corner check ----

// Whether some output row of the block needs more input lines than the window holds. The points
// are within 2^41 in magnitude and the block height within 2^15, so the products fit 64 bits.
template <typename C>
bool tetragon_exceeds_woi_lines(const gdc_corner_check_config& c, const Tetragon<C>& tg, int window_height,
                                int64_t floor_origin_y) {
  const int64_t q = std::max(std::llabs(floor_shift(tg.p0.y, 8) - floor_shift(tg.p1.y, 8)),
                             std::llabs(floor_shift(tg.p2.y, 8) - floor_shift(tg.p3.y, 8)));
  if (c.extent + q + 1 < window_height) return false;

  const int64_t block = c.block_height;
  const int s = c.block_height_power + 8;
  const int64_t low_bits = (int64_t{1} << s) - 1;
  const int64_t step = std::max(c.row_step_y, 1);
  struct Need {
    int64_t full, reduced;
  };
  const auto need_at = [&](int64_t v) {
    const int64_t l = floor_shift(block * (tg.p0.y - floor_origin_y) + (int64_t{tg.p2.y} - tg.p0.y) * v, s);
    const int64_t r_unshifted = block * (tg.p1.y - floor_origin_y) + (int64_t{tg.p3.y} - tg.p1.y) * v;
    const int64_t r = floor_shift(r_unshifted, s);
    const int64_t full = std::llabs(l - r) + c.extent + 1;
    const bool on_whole_line = (r_unshifted & low_bits) == 0 && l < r;
    return Need{full, on_whole_line ? full - 1 : full};
  };
  int64_t v = 0;
  for (Need n = need_at(v); n.full >= window_height - 1; n = need_at(v)) {
    if (n.reduced > window_height) return true;
    v += step;
    if (v >= block) break;
  }
  for (int64_t w = block - step; w > v; w -= step) {
    const Need n = need_at(w);
    if (n.full < window_height - 1) break;
    if (n.reduced > window_height) return true;
  }
  return false;
}

inline void log_window_failure(uint32_t index) {
  jeb_log(0, "JEBRUX: ERROR: gdc_check_rel_tetragon_coords failed tg_ind %d!\n", static_cast<int>(index));
}

// The tetragon against the input window; an overflowing one is narrowed by a pixel at top and
// bottom, at most three times (the origin stays).
template <typename C>
int gdc_check_rel_tetragon_coords(const gdc_corner_check_config& c, Tetragon<C>& tg, uint32_t index) {
  const C floor_x = whole_pixel(tg.origin.x);
  const int64_t span = (int64_t{std::max(tg.p1.x, tg.p3.x)} - floor_x) / kQ8;
  const int64_t slot = (c.taps + span + 63) / 64;
  const int window_height = slot >= 0 && slot < 16 ? kWindowHeights[slot] : kImpossibleSpan;
  if (window_height == kImpossibleSpan) {
    jeb_log(0, "JEBRUX: ERROR: Specified coordinates does not fit in WOI! \n");
    log_window_failure(index);
    return -1;
  }
  const int64_t floor_y = whole_pixel(tg.origin.y);
  for (int nudges = 0;; ++nudges) {
    if (!tetragon_exceeds_woi_lines(c, tg, window_height, floor_y)) return 0;
    if (nudges == kMaxNudges) break;
    Point<C>& bottom = tg.p2.y < tg.p3.y ? tg.p3 : tg.p2;
    Point<C>& top = tg.p0.y < tg.p1.y ? tg.p0 : tg.p1;
    bottom.y -= kQ8;
    top.y += kQ8;
  }
  jeb_log(0, "JEBRUX: ERROR: Not enough vectors in WOI to process current tetragon input column! \n");
  log_window_failure(index);
  return -1;
}

// Whether the tetragon is larger than gdc3_1_1 takes.
template <typename C>
inline bool exceeds_size_limits(const Tetragon<C>& tg) {
  return std::llabs(int64_t{std::max(tg.p1.x, tg.p3.x)} - tg.origin.x) > kLimitX ||
         std::llabs(int64_t{std::max(tg.p2.y, tg.p3.y)} - tg.origin.y) > kLimitY;
}

// The first test of gdc_check_rel_tetragon_coords on its own: true when the tetragon fits the
// window as it is (the check would pass without narrowing it).
template <typename C>
inline bool fits_window_as_is(const gdc_corner_check_config& c, const Tetragon<C>& tg) {
  const C floor_x = whole_pixel(tg.origin.x);
  const int64_t span = (int64_t{std::max(tg.p1.x, tg.p3.x)} - floor_x) / kQ8;
  const int64_t slot = (c.taps + span + 63) / 64;
  const int window_height = slot >= 0 && slot < 16 ? kWindowHeights[slot] : kImpossibleSpan;
  if (window_height == kImpossibleSpan) return false;
  const int64_t q = std::max(std::llabs(floor_shift(tg.p0.y, 8) - floor_shift(tg.p1.y, 8)),
                             std::llabs(floor_shift(tg.p2.y, 8) - floor_shift(tg.p3.y, 8)));
  return c.extent + q + 1 < window_height;
}

// Magnitude of a value above INT32_MIN, by arithmetic alone (so that loops vectorise).
inline int32_t small_abs(int32_t v) {
  const int32_t sign = v >> 31;
  return (v ^ sign) - sign;
}
// The 64-bit path's differences stay within 2^42 in magnitude.
inline int64_t small_abs(int64_t v) { return v < 0 ? -v : v; }

// Largest change per output pixel (Q8) of the cells 0 .. cells - 1 between two luma rows at the
// performance point `point` (not negative). In the 32-bit path the points are 0 .. 2^24
// (clamped), so differences and sums fit 32 bits and the loop vectorises.
template <jeb_rux_gdc_performance_point point, typename C>
uint64_t row_measure_at(const Row<C>& top, const Row<C>& bottom, uint32_t cells, int hp, int wp) {
  // The change down each column once (each column is the edge of two cells); the shift of a
  // maximum is the maximum of the shifts.
  C down_x[kMaxRowPoints], down_y[kMaxRowPoints];
  for (uint32_t k = 0; k <= cells; ++k) {
    down_x[k] = small_abs(top.x[k] - bottom.x[k]) >> hp;
    down_y[k] = small_abs(top.y[k] - bottom.y[k]) >> hp;
  }
  const auto diff = [](C a, C b) { return small_abs(a - b); };
  C worst = 0;
  for (uint32_t k = 0; k < cells; ++k) {
    const C dxv = std::max(down_x[k], down_x[k + 1]);
    const C dxh = std::max(diff(top.x[k], top.x[k + 1]), diff(bottom.x[k], bottom.x[k + 1])) >> wp;
    const C dyv = std::max(down_y[k], down_y[k + 1]);
    const C dyh = std::max(diff(top.y[k], top.y[k + 1]), diff(bottom.y[k], bottom.y[k + 1])) >> wp;
    const C measure = point == jeb_rux_gdc_performance_point_3   ? std::max(dxv + dxh, dyv + dyh)
                      : point == jeb_rux_gdc_performance_point_2 ? std::max(dxv, dyv)
                                                                 : std::max(dxh, dyh);
    worst = std::max(worst, measure);
  }
  return static_cast<uint64_t>(worst);
}

// The largest change at the configured performance point (0 for an unknown point).
template <typename C>
RUX_ROW_STEP uint64_t row_measure(const gdc_corner_check_config& c, const Row<C>& top, const Row<C>& bottom,
                                  uint32_t cells) {
  const int hp = c.block_height_power, wp = c.block_width_power;
  switch (c.performance_point) {
    case jeb_rux_gdc_performance_point_1:
      return row_measure_at<jeb_rux_gdc_performance_point_1>(top, bottom, cells, hp, wp);
    case jeb_rux_gdc_performance_point_2:
      return row_measure_at<jeb_rux_gdc_performance_point_2>(top, bottom, cells, hp, wp);
    case jeb_rux_gdc_performance_point_3:
      return row_measure_at<jeb_rux_gdc_performance_point_3>(top, bottom, cells, hp, wp);
  }
  return 0;
}

// Input lines the window holds for a block spanning slot 64-pixel units (kWindowHeights), 0 where
// the table says the span is impossible; by sums of comparisons, so that it vectorises.
inline int32_t window_lines(int32_t slot) {
  const int32_t lines = 4 + 4 * static_cast<int32_t>(slot <= 8) + 8 * static_cast<int32_t>(slot <= 4) +
                        16 * static_cast<int32_t>(slot <= 2) + 32 * static_cast<int32_t>(slot <= 1);
  return lines * (static_cast<int32_t>(slot >= 1) & static_cast<int32_t>(slot <= 15));
}

// Largest filter taps and line extent for which the quick checks below stay within 32 bits.
inline constexpr int32_t kQuickCheckLimit = 1 << 20;

// For cells 0 .. cells - 1 between two luma rows: 1 where the cell passes, as it is, the size
// limits (with `size_limits`) and the window test (with `config`), exactly as exceeds_size_limits
// and fits_window_as_is decide; 0 where a cell needs the full treatment. The points are
// 0 .. 2^24 and the taps and extent within kQuickCheckLimit, so everything fits 32 bits.
template <bool size_limits, bool window>
void quick_checks(int32_t taps, int32_t extent, const Row<int32_t>& top, const Row<int32_t>& bottom, uint32_t cells,
                  int32_t* __restrict passes) {
  for (uint32_t k = 0; k < cells; ++k) {
    const int32_t x0 = top.x[k], y0 = top.y[k], x1 = top.x[k + 1], y1 = top.y[k + 1];
    const int32_t x2 = bottom.x[k], y2 = bottom.y[k], x3 = bottom.x[k + 1], y3 = bottom.y[k + 1];
    const int32_t ox = std::min(x0, x2), oy = std::min(y0, y1);
    const int32_t far_x = std::max(x1, x3), far_y = std::max(y2, y3);
    int32_t pass = 1;
    if (size_limits) {
      const int32_t dx = far_x - ox, dy = far_y - oy;
      pass &= static_cast<int32_t>(small_abs(dx) <= kLimitX) & static_cast<int32_t>(small_abs(dy) <= kLimitY);
    }
    if (window) {
      const int32_t span = (far_x - whole_pixel(ox)) / kQ8;
      const int32_t lines = window_lines((taps + span + 63) / 64);
      const int32_t top_lines = (y0 >> 8) - (y1 >> 8), bottom_lines = (y2 >> 8) - (y3 >> 8);
      const int32_t q = std::max(small_abs(top_lines), small_abs(bottom_lines));
      pass &= static_cast<int32_t>(lines != 0) & static_cast<int32_t>(extent + q + 1 < lines);
    }
    passes[k] = pass;
  }
}

// ---- The table builder ----

struct GridCounts {
  uint32_t h, g, n, f;  // luma cells per row, luma cell rows, chroma cells per row, chroma cell rows
};

// The builder of one path (coordinates in C: int32_t or int64_t) into layout L of the record.
template <typename Record, typename Source, typename C, typename L = Layout<Record>>
class TableBuilder {
 public:
  TableBuilder(const gdc_corner_check_config* config, const Bounds<C>& bounds, Source& source, bool extra_row,
               Record* record)
      : config_(config),
        bounds_(bounds),
        source_(source),
        extra_row_(extra_row),
        record_(record),
        quick_checks_(sizeof(C) == sizeof(int32_t) &&
                      (config == nullptr || (std::abs(int64_t{config->taps}) <= kQuickCheckLimit &&
                                             std::abs(int64_t{config->extent}) <= kQuickCheckLimit))) {}

  int build(const GridCounts& counts) {
    h_ = counts.h;
    n_ = counts.n;
    hr_ = counts.n != 0 ? counts.h / counts.n : 0;
    vr_ = counts.f != 0 ? counts.g / counts.f : 0;
    if ((hr_ != 1 && hr_ != 2) || (vr_ != 1 && vr_ != 2)) {
      jeb_log(0, "JEBRUX: ERROR: Invalid dimensions %d %d\n", static_cast<int>(hr_), static_cast<int>(vr_));
      return -1;
    }
    if (counts.h != hr_ * counts.n) {
      jeb_log(0, "JEBRUX: ERROR: Invalid width scale factor %d %d %d\n", static_cast<int>(counts.n),
              static_cast<int>(hr_), static_cast<int>(counts.h));
      return -1;
    }
    if (counts.g != vr_ * counts.f) {
      jeb_log(0, "JEBRUX: ERROR: Invalid height scale factor %d %d %d\n", static_cast<int>(counts.f),
              static_cast<int>(vr_), static_cast<int>(counts.g));
      return -1;
    }
    // Rows wider than the stores, or more tetragons than the record's tables hold, are not tabled.
    const uint64_t capacity = L::kCapacity;
    if (counts.h + 1 > kMaxRowPoints || uint64_t{counts.h} * counts.g > capacity) return -1;

    float x[kMaxRowPoints], y[kMaxRowPoints];
    load_source_row(0, x, y);
    for (uint32_t i = 1; i <= n_; ++i) {
      if (x[i] < x[i - 1]) {
        jeb_log(0, "JEBRUX: ERROR: There was at least one flipped coordinate\n");
        return -1;
      }
    }
    convert_row(x, y, 0);

    for (uint32_t r = 0; r < counts.f; ++r) {
      load_source_row(r + 1, x, y);
      convert_row(x, y, r + 1);
      write_chroma_row(r);
      if (flipped(r)) {
        jeb_log(0, "JEBRUX: ERROR: At least one coordinate pair was flipped\n");
        return -1;
      }
      interpolate_rows(r, r + 1 == counts.f);
      if (r > 0) {
        const int result = complete_one_Y_line((r - 1) * vr_);
        if (result < 0) {
          jeb_log(0, "JEBRUX: ERROR: complete_one_Y_line failed\n");
          return result;
        }
      }
    }
    const int result = complete_one_Y_line((counts.f - 1) * vr_);
    if (result < 0) jeb_log(0, "JEBRUX: ERROR: complete_one_Y_line for last line failed\n");
    return result;
  }

 private:
  // Source row s: with the extra row, a row above the table's first (its y mirrored at row 0)
  // and then the table's rows shifted down by one.
  void load_source_row(uint32_t s, float* x, float* y) {
    const uint32_t count = n_ + 1;
    if (!extra_row_) {
      source_.row(s, count, x, y);
      return;
    }
    if (s > 0) {
      source_.row(s - 1, count, x, y);
      return;
    }
    float x1[kMaxRowPoints], y1[kMaxRowPoints];
    source_.row(1, count, x1, y1);
    source_.row(0, count, x, y);
    for (uint32_t i = 0; i < count; ++i) y[i] = std::max(0.0f, 2.0f * y[i] - y1[i]);
  }

  // Chroma points to Q8 of the chroma plane, luma points (twice the position, Q8) to the luma
  // grid columns of grid row `row`.
  void convert_row(const float* x, const float* y, uint32_t row) {
    Row<C>& chroma = chroma_[row % kChromaRingRows];
    const uint32_t luma_row = (row * vr_) % kLumaRingRows;
    const C offset = bounds_.offset, max_x = bounds_.chroma_x, max_y = bounds_.chroma_y;
    for (uint32_t i = 0; i <= n_; ++i) {
      chroma.x[i] = clamp_coordinate(x[i] * 256.0f, offset, max_x);
      chroma.y[i] = clamp_coordinate(y[i] * 256.0f, offset, max_y);
    }
    float* luma_x = luma_x_[luma_row];
    float* luma_y = luma_y_[luma_row];
    if (hr_ == 1) {
      for (uint32_t i = 0; i <= n_; ++i) {
        luma_x[i] = x[i] * 512.0f;
        luma_y[i] = y[i] * 512.0f;
      }
      return;
    }
    for (uint32_t i = 0; i <= n_; ++i) {
      luma_x[i * hr_] = x[i] * 512.0f;
      luma_y[i * hr_] = y[i] * 512.0f;
    }
  }

  void write_chroma_row(uint32_t r) {
    const typename L::Writer writer(record_, false);
    writer.put_row(chroma_[r % kChromaRingRows], chroma_[(r + 1) % kChromaRingRows], 0, n_, r * n_);
    written_.chroma = (r + 1) * n_;
  }

  // A new grid row above the previous one in some column, or going left within the row.
  bool flipped(uint32_t r) const {
    const float* previous_y = luma_y_[(r * vr_) % kLumaRingRows];
    const float* current_x = luma_x_[((r + 1) * vr_) % kLumaRingRows];
    const float* current_y = luma_y_[((r + 1) * vr_) % kLumaRingRows];
    int32_t flip = 0;
    if (hr_ == 1) {
      for (uint32_t c = 0; c <= n_; ++c) flip |= static_cast<int32_t>(current_y[c] < previous_y[c]);
      for (uint32_t c = 1; c <= n_; ++c) flip |= static_cast<int32_t>(current_x[c] < current_x[c - 1]);
      return flip != 0;
    }
    const uint32_t last = n_ * hr_;
    for (uint32_t c = 0; c <= last; c += hr_) flip |= static_cast<int32_t>(current_y[c] < previous_y[c]);
    for (uint32_t c = hr_; c <= last; c += hr_) flip |= static_cast<int32_t>(current_x[c] < current_x[c - hr_]);
    return flip != 0;
  }

  // Luma points between the grid points: the middle row (vertical ratio 2) and the odd columns of
  // each row this cell row completes (horizontal ratio 2).
  void interpolate_rows(uint32_t r, bool last) {
    const uint32_t top = (r * vr_) % kLumaRingRows;
    if (vr_ == 2) {
      const uint32_t middle = (top + 1) % kLumaRingRows;
      const uint32_t bottom = (top + 2) % kLumaRingRows;
      for (uint32_t i = 0; i <= n_; ++i) {
        const uint32_t c = i * hr_;
        luma_x_[middle][c] = luma_x_[top][c] + (luma_x_[bottom][c] - luma_x_[top][c]) * 0.5f;
        luma_y_[middle][c] = luma_y_[top][c] + (luma_y_[bottom][c] - luma_y_[top][c]) * 0.5f;
      }
    }
    if (hr_ != 2) return;
    const uint32_t rows = vr_ + (last ? 1u : 0u);
    for (uint32_t l = 0; l < rows; ++l) {
      float* lx = luma_x_[(top + l) % kLumaRingRows];
      float* ly = luma_y_[(top + l) % kLumaRingRows];
      for (uint32_t k = 1; k < h_; k += 2) {
        lx[k] = lx[k - 1] + (lx[k + 1] - lx[k - 1]) * 0.5f;
        ly[k] = ly[k - 1] + (ly[k + 1] - ly[k - 1]) * 0.5f;
      }
    }
  }

  void integer_row(uint32_t ring_row, Row<C>* out) const {
    const float* luma_x = luma_x_[ring_row];
    const float* luma_y = luma_y_[ring_row];
    const C offset = bounds_.offset, max_x = bounds_.luma_x, max_y = bounds_.luma_y;
    for (uint32_t k = 0; k <= h_; ++k) {
      out->x[k] = clamp_coordinate(luma_x[k], offset, max_x);
      out->y[k] = clamp_coordinate(luma_y[k], offset, max_y);
    }
  }

  // The luma tetragons of the vr lines starting at luma grid row `first_row`. A row's integer
  // points are converted once: the bottom row of one line is the top row of the next.
  int complete_one_Y_line(uint32_t first_row) {
    const typename L::Writer writer(record_, true);
    for (uint32_t l = 0; l < vr_; ++l) {
      const uint32_t row = first_row + l;
      if (bottom_row_ == row) {
        std::swap(top_, bottom_);
      } else {
        integer_row(row % kLumaRingRows, top_);
      }
      integer_row((row + 1) % kLumaRingRows, bottom_);
      bottom_row_ = row + 1;
      const Row<C>& top = *top_;
      const Row<C>& bottom = *bottom_;
      if (config_ != nullptr && row_measure(*config_, top, bottom, h_) > static_cast<uint32_t>(config_->threshold)) {
        jeb_log(0, "JEBRUX: ERROR: Coordinates not allowed with selected performance point! \n");
        return -1;
      }
      // Runs of cells that pass every check as they are go to the writer together; a cell that
      // fails the size limits or needs the full window check ends a run.
      const uint32_t first_index = row * h_;
      int32_t passes[kMaxRowPoints];
      if (quick_checks_) {
        quick_checks_of(top, bottom, passes);
      } else {
        for (uint32_t k = 0; k < h_; ++k) {
          const Tetragon<C> tg = tetragon_at(top, bottom, k);
          const bool fails =
              (L::kSizeLimits && exceeds_size_limits(tg)) || (config_ != nullptr && !fits_window_as_is(*config_, tg));
          passes[k] = fails ? 0 : 1;
        }
      }
      int32_t all_pass = 1;
      for (uint32_t k = 0; k < h_; ++k) all_pass &= passes[k];
      if (all_pass != 0) {
        writer.put_row(top, bottom, 0, h_, first_index);
        written_.luma = first_index + h_;
        continue;
      }
      for (uint32_t k = 0; k < h_;) {
        uint32_t end = k;
        while (end < h_ && passes[end] != 0) ++end;
        writer.put_row(top, bottom, k, end, first_index);
        written_.luma = first_index + end;
        if (end == h_) break;
        Tetragon<C> tg = tetragon_at(top, bottom, end);
        const uint32_t index = first_index + end;
        if (L::kSizeLimits && exceeds_size_limits(tg)) return -1;
        if (config_ != nullptr && gdc_check_rel_tetragon_coords(*config_, tg, index) < 0) return -1;
        writer.put(tg, index);
        written_.luma = index + 1;
        k = end + 1;
      }
    }
    return 0;
  }

  // quick_checks of the cells of one line (the 32-bit path only).
  void quick_checks_of(const Row<int32_t>& top, const Row<int32_t>& bottom, int32_t* passes) const {
    constexpr bool kSizeLimits = L::kSizeLimits;
    if (config_ != nullptr) {
      quick_checks<kSizeLimits, true>(config_->taps, config_->extent, top, bottom, h_, passes);
    } else {
      quick_checks<kSizeLimits, false>(0, 0, top, bottom, h_, passes);
    }
  }
  void quick_checks_of(const Row<int64_t>&, const Row<int64_t>&, int32_t*) const {}

  const gdc_corner_check_config* config_;
  Bounds<C> bounds_;
  Source& source_;
  bool extra_row_;
  Record* record_;
  bool quick_checks_;  // the 32-bit path, and the taps and extent allow quick_checks
  uint32_t h_ = 0, n_ = 0, hr_ = 0, vr_ = 0;
  Row<C> chroma_[kChromaRingRows] = {};
  float luma_x_[kLumaRingRows][kMaxRowPoints] = {};
  float luma_y_[kLumaRingRows][kMaxRowPoints] = {};
  // Integer points of the luma rows of the current line; bottom_row_ names the row in bottom_.
  Row<C> integer_rows_[2] = {};
  Row<C>* top_ = &integer_rows_[0];
  Row<C>* bottom_ = &integer_rows_[1];
  uint32_t bottom_row_ = UINT32_MAX;

 public:
  // What the build wrote so far (whole prefixes of both tables).
  TetragonsWritten written_;
};

// Whether the bounds of an input hold for the 32-bit path: sides of at most 65536 pixels and a
// filter that leaves every bound at 0 or more (then the bounds are 0 .. 2^24 and the offset below
// 2^23, and every coordinate and difference fits 32 bits).
inline bool narrow_bounds(int input_width, int input_height, const Bounds<int64_t>& b) {
  return input_width <= kMaxNarrowInputSize && input_height <= kMaxNarrowInputSize && b.chroma_x >= 0 &&
         b.chroma_y >= 0 && b.luma_x >= 0 && b.luma_y >= 0;
}

// The builder of path C on `counts`: its result, with what it wrote in `written`. The 64-bit
// path, taken only for inputs the 32-bit one cannot hold, keeps its larger stores on the heap; no
// memory for them is a failed build.
template <typename C, typename L, typename Record, typename Source>
int run_builder(const gdc_corner_check_config* config, const Bounds<C>& bounds, Source& source, bool extra_row,
                Record* record, const GridCounts& counts, TetragonsWritten* written) {
  using Builder = TableBuilder<Record, Source, C, L>;
  if constexpr (sizeof(C) == sizeof(int32_t)) {
    Builder builder(config, bounds, source, extra_row, record);
    const int result = builder.build(counts);
    *written = builder.written_;
    return result;
  } else {
    const std::unique_ptr<Builder> builder(new (std::nothrow) Builder(config, bounds, source, extra_row, record));
    if (builder == nullptr) return -1;
    const int result = builder->build(counts);
    *written = builder->written_;
    return result;
  }
}

// The builder of path C in the record's own layout or its absolute form.
template <typename C, typename Record, typename Source>
int run_builder(const gdc_corner_check_config* config, const Bounds<C>& bounds, Source& source, bool extra_row,
                bool absolute, Record* record, const GridCounts& counts, TetragonsWritten* written) {
  using Absolute = typename AbsoluteLayout<Record>::type;
  if (absolute && !std::is_same<Absolute, Layout<Record>>::value) {
    return run_builder<C, Absolute>(config, bounds, source, extra_row, record, counts, written);
  }
  return run_builder<C, Layout<Record>>(config, bounds, source, extra_row, record, counts, written);
}

// Offset, bounds and grid counts from the record, then the builder of the path the bounds allow;
// the bypass marker of the interpolation type is cleared.
template <typename Record, typename Source>
bool build_tables(const gdc_corner_check_config* config, int input_width, int input_height, Source& source,
                  bool offset_enable, bool extra_row, bool absolute, Record* record, TetragonsWritten* written) {
  *written = TetragonsWritten{};
  const int64_t f = std::max<int64_t>(record->filter_size, 1) - 1;
  const int64_t offset = record->interpolation_type == 2 && offset_enable ? f * 128 : 0;
  record->interpolation_type &= ~kBypassMarker;
  const Bounds<int64_t> bounds{offset, (input_width - f) * kQ8, (input_height - f) * kQ8, (input_width / 2 - f) * kQ8,
                               (input_height / 2 - f) * kQ8};
  const GridCounts counts{
      static_cast<uint32_t>(record->nums_hgrid_luma), static_cast<uint32_t>(record->nums_vgrid_luma),
      static_cast<uint32_t>(record->nums_hgrid_chroma), static_cast<uint32_t>(record->nums_vgrid_chroma)};
  int result = -1;
  if (narrow_bounds(input_width, input_height, bounds)) {
    const Bounds<int32_t> narrow{static_cast<int32_t>(bounds.offset), static_cast<int32_t>(bounds.luma_x),
                                 static_cast<int32_t>(bounds.luma_y), static_cast<int32_t>(bounds.chroma_x),
                                 static_cast<int32_t>(bounds.chroma_y)};
    result = run_builder<int32_t>(config, narrow, source, extra_row, absolute, record, counts, written);
  } else {
    result = run_builder<int64_t>(config, bounds, source, extra_row, absolute, record, counts, written);
  }
  if (result >= 0) return true;
  jeb_log(0, "JEBRUX: ERROR: Corner check failed -> fallback to default\n");
  return false;
}

// The builds of each record type from one grid source, declared here (`prefix` extern template)
// and instantiated in that source's unit (`prefix` template).
#define RUX_GDC_BUILD_TABLES_OF(prefix, Record, Source)                                                         \
  prefix bool build_tables<Record, Source>(const gdc_corner_check_config*, int, int, Source&, bool, bool, bool, \
                                           Record*, TetragonsWritten*);
#define RUX_GDC_BUILD_TABLES(prefix, Source)                      \
  RUX_GDC_BUILD_TABLES_OF(prefix, jeb_rux_isp_gdc3_t, Source)     \
  RUX_GDC_BUILD_TABLES_OF(prefix, jeb_rux_isp_gdc3_1_t, Source)   \
  RUX_GDC_BUILD_TABLES_OF(prefix, jeb_rux_isp_gdc3_1_1_t, Source) \
  RUX_GDC_BUILD_TABLES_OF(prefix, jeb_rux_isp_gdc4_2_t, Source)   \
  RUX_GDC_BUILD_TABLES_OF(prefix, jeb_rux_isp_gdc5_t, Source)

RUX_GDC_BUILD_TABLES(extern template, TableSource)
RUX_GDC_BUILD_TABLES(extern template, IdentitySource)

#undef RUX_ROW_STEP

}  // namespace rux::gdc_tetragons
