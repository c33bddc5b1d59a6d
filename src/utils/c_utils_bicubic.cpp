// Bicubic (Catmull-Rom) resizes over a border-extrapolated copy of the source plane: upscales to
// float and resizes to 16-bit fixed point with 10 fractional bits.
#include <cmath>

#include "rux/utils/c_utils.h"
#include "utils/bicubic.h"
#include "utils/c_utils_internal.h"

namespace rux::c_utils {

// Order matters. The side columns of the inner rows come first, then the top row, whose corners
// use the new side columns, then the bottom rows and their corners. Each second border column or
// row uses the first one just written. Linear data continues exactly: a row 10, 20 with W = 2 gets
// 0 on the left and 30, 40 on the right. Every padded sample outside the inner block is rewritten,
// so one padded plane can serve plane after plane.
void extrapolate_padded_border(float* padded, uint32_t width, uint32_t height) {
  const std::size_t stride = padded_stride(width);
  const std::size_t W = width;
  const std::size_t H = height;
  auto P = [padded, stride](std::size_t r, std::size_t c) -> float& { return padded[r * stride + c]; };
  auto extrapolate = [](float nearer, float next) { return 2.0f * nearer - next; };

  for (std::size_t r = 1; r <= H; ++r) {
    P(r, 0) = extrapolate(P(r, 1), P(r, 2));
    P(r, W + 1) = extrapolate(P(r, W), P(r, W - 1));
    P(r, W + 2) = extrapolate(P(r, W + 1), P(r, W));
  }
  for (std::size_t c = 1; c <= W; ++c) P(0, c) = extrapolate(P(1, c), P(2, c));
  P(0, 0) = (extrapolate(P(1, 0), P(2, 0)) + extrapolate(P(0, 1), P(0, 2))) / 2.0f;
  P(0, W + 1) = (extrapolate(P(1, W + 1), P(2, W + 1)) + extrapolate(P(0, W), P(0, W - 1))) / 2.0f;
  P(0, W + 2) = (extrapolate(P(1, W + 2), P(2, W + 2)) + extrapolate(P(0, W + 1), P(0, W))) / 2.0f;
  for (std::size_t c = 1; c <= W; ++c) {
    P(H + 1, c) = extrapolate(P(H, c), P(H - 1, c));
    P(H + 2, c) = extrapolate(P(H + 1, c), P(H, c));
  }
  P(H + 1, 0) = (extrapolate(P(H, 0), P(H - 1, 0)) + extrapolate(P(H + 1, 1), P(H + 1, 2))) / 2.0f;
  P(H + 2, 0) = (extrapolate(P(H + 1, 0), P(H, 0)) + extrapolate(P(H + 2, 1), P(H + 2, 2))) / 2.0f;
  P(H + 1, W + 1) = (extrapolate(P(H, W + 1), P(H - 1, W + 1)) + extrapolate(P(H + 1, W), P(H + 1, W - 1))) / 2.0f;
  P(H + 1, W + 2) = (extrapolate(P(H, W + 2), P(H - 1, W + 2)) + extrapolate(P(H + 1, W + 1), P(H + 1, W))) / 2.0f;
  P(H + 2, W + 1) = (extrapolate(P(H + 1, W + 1), P(H, W + 1)) + extrapolate(P(H + 2, W), P(H + 2, W - 1))) / 2.0f;
  P(H + 2, W + 2) = (extrapolate(P(H + 1, W + 2), P(H, W + 2)) + extrapolate(P(H + 2, W + 1), P(H + 2, W))) / 2.0f;
}

namespace {

// Stores the source samples times `scale` at their padded positions, then extrapolates the border.
template <typename T>
void pad_plane(const T* src, float* padded, uint32_t width, uint32_t height, float scale) {
  // Source (x, y) goes to padded (x + 1, y + 1), leaving one border row and column on top and left
  // and two on the far sides.
  const std::size_t stride = padded_stride(width);
  for (uint32_t y = 0; y < height; ++y) {
    const T* line = src + static_cast<std::size_t>(y) * width;
    float* to = padded + (y + 1) * stride + 1;
    for (uint32_t x = 0; x < width; ++x) to[x] = static_cast<float>(line[x]) * scale;
  }
  extrapolate_padded_border(padded, width, height);
}

// Catmull-Rom through p0..p3 at t: p1 + t/2 ((p2 - p0) + t (2p0 - 5p1 + 4p2 - p3) + t^2 (3 (p1 - p2) + p3 - p0)).
inline float catmull_rom(float p0, float p1, float p2, float p3, float t) {
  // At t = 0 this gives p1 and at t = 1 it gives p2, so the curve passes through the two middle
  // samples.
  return p1 +
         t / 2.0f * ((p2 - p0) + t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + t * t * (3.0f * (p1 - p2) + p3 - p0));
}

// The same interpolator as a cubic in t: c0 + c1 t + c2 t^2 + c3 t^3.
inline void catmull_rom_coefficients(float p0, float p1, float p2, float p3, float c[4]) {
  // These are catmull_rom's terms expanded by powers of t; c2, for example, is half of 2p0 - 5p1 +
  // 4p2 - p3.
  c[0] = p1;
  c[1] = 0.5f * (p2 - p0);
  c[2] = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
  c[3] = 0.5f * (3.0f * (p1 - p2) + p3 - p0);
}

// The 16 coefficients a[i][j] of the patch sum a[i][j] fx^j fy^i over a padded neighbourhood whose
// top-left sample is `corner`.
void patch_coefficients(const float* corner, std::size_t stride, float a[16]) {
  // rows[r * 4 + k] holds the fx^k coefficient of neighbourhood row r. The interpolator is linear
  // in its samples, so interpolating each fx power's four row coefficients along fy gives the same
  // surface, up to float rounding, as catmull_rom_4x4's rows-then-column order.
  float rows[16];  // per neighbourhood row: the cubic in fx
  for (int r = 0; r < 4; ++r) {
    const float* p = corner + static_cast<std::size_t>(r) * stride;
    catmull_rom_coefficients(p[0], p[1], p[2], p[3], &rows[r * 4]);
  }
  for (int j = 0; j < 4; ++j) {
    float c[4];
    catmull_rom_coefficients(rows[j], rows[4 + j], rows[8 + j], rows[12 + j], c);
    for (int i = 0; i < 4; ++i) a[i * 4 + j] = c[i];
  }
}

// Horner evaluation of the patch: each fy power's cubic in fx, then the cubic in fy.
inline float evaluate_patch(const float a[16], float fx, float fy) {
  float by_row[4];
  for (int i = 0; i < 4; ++i) {
    const float* c = &a[i * 4];
    by_row[i] = ((c[3] * fx + c[2]) * fx + c[1]) * fx + c[0];
  }
  return ((by_row[3] * fy + by_row[2]) * fy + by_row[1]) * fy + by_row[0];
}

// Source cell of an output position and the fraction inside it; the cell never passes the last
// sample.
inline uint32_t cell_of(float pos, uint32_t src_size, float* frac) {
  // The last sample, at position src_size - 1, lands in cell src_size - 1 with fraction 0. Its
  // neighbourhood reaches padded index src_size + 2, which is why the right and bottom borders are
  // two wide. A position rounded past the end stays in that cell with a small positive fraction.
  int64_t cell = trunc_to_i64(std::floor(pos));
  if (cell < 0) cell = 0;
  if (cell > static_cast<int64_t>(src_size) - 1) cell = static_cast<int64_t>(src_size) - 1;
  *frac = pos - static_cast<float>(cell);
  return static_cast<uint32_t>(cell);
}

inline float hold_upscaled(float v) {
  // The negated comparison sends NaN to -255 too; results are held to [-255, 65535].
  if (!(v > -255.0f)) return -255.0f;
  return v < 65535.0f ? v : 65535.0f;
}

template <typename T>
int32_t bicubic_upscale_to_float(const T* const* src_planes, float* const* dst_planes, uint32_t src_w, uint32_t src_h,
                                 uint32_t dst_w, uint32_t dst_h, uint32_t planes) {
  src_w &= 0xFFFFu;
  src_h &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  dst_h &= 0xFFFFu;
  planes &= 0xFFFFu;
  // Only sizes that keep or grow both axes pass. With sources of at least 2, this also keeps dst_w
  // - 1 and dst_h - 1 non-zero for the steps below.
  if (dst_w < src_w || dst_h < src_h) return kStatusBadArgument;
  // The border extrapolation needs two samples per axis.
  if (src_w < 2 || src_h < 2) return kStatusBadArgument;
  if (!src_planes || !dst_planes) return kStatusBadArgument;
  for (uint32_t p = 0; p < planes; ++p) {
    if (!src_planes[p] || !dst_planes[p]) return kStatusBadArgument;
  }

  // Both blocks are allocated once and shared by all planes; planes = 0 returns success without
  // writing.
  ZeroedBlock<float> coefficients(16);
  ZeroedBlock<float> padded(padded_size(src_w, src_h));
  if (!coefficients.ok() || !padded.ok()) return kStatusNoMemory;

  const std::size_t stride = padded_stride(src_w);
  // Corners align: output 0 maps to source 0 and output dst - 1 to source src - 1. Example: src_w
  // 3, dst_w 5 gives gx = 0.5, positions 0, 0.5, 1, 1.5, 2 and cells 0, 0, 1, 1, 2.
  const float gx = static_cast<float>(src_w - 1) / static_cast<float>(dst_w - 1);
  const float gy = static_cast<float>(src_h - 1) / static_cast<float>(dst_h - 1);
  for (uint32_t p = 0; p < planes; ++p) {
    pad_plane(src_planes[p], padded.get(), src_w, src_h, 1.0f);
    float* dst = dst_planes[p];
    // Source cell by source cell: the output rows and columns of one cell are consecutive.
    for (uint32_t y_begin = 0; y_begin < dst_h;) {
      float fy;
      // Positions grow with the output index, so the rows of one cell form a consecutive run. This
      // scan only finds where the run ends; its fy is discarded.
      const uint32_t cy = cell_of(static_cast<float>(y_begin) * gy, src_h, &fy);
      uint32_t y_end = y_begin + 1;
      while (y_end < dst_h && cell_of(static_cast<float>(y_end) * gy, src_h, &fy) == cy) ++y_end;
      for (uint32_t x_begin = 0; x_begin < dst_w;) {
        float fx;
        const uint32_t cx = cell_of(static_cast<float>(x_begin) * gx, src_w, &fx);
        uint32_t x_end = x_begin + 1;
        while (x_end < dst_w && cell_of(static_cast<float>(x_end) * gx, src_w, &fx) == cx) ++x_end;
        // Source rows cy - 1 .. cy + 2 and columns cx - 1 .. cx + 2 sit at padded cy .. cy + 3.
        patch_coefficients(padded.get() + cy * stride + cx, stride, coefficients.get());
        // The patch is built once per cell pair and evaluated for every output in it, with each
        // output's own fractions recomputed here.
        for (uint32_t Y = y_begin; Y < y_end; ++Y) {
          cell_of(static_cast<float>(Y) * gy, src_h, &fy);
          for (uint32_t X = x_begin; X < x_end; ++X) {
            cell_of(static_cast<float>(X) * gx, src_w, &fx);
            dst[static_cast<std::size_t>(Y) * dst_w + X] = hold_upscaled(evaluate_patch(coefficients.get(), fx, fy));
          }
        }
        x_begin = x_end;
      }
      y_begin = y_end;
    }
  }
  return kStatusOk;
}

// Resize to 10 fractional bits; `fill` writes the padded plane from the source.
template <typename Fill>
int32_t bicubic_resize_to_u16(uint32_t src_h, uint32_t src_w, uint16_t* dst, uint32_t dst_h, uint32_t dst_w,
                              Fill fill) {
  src_w &= 0xFFFFu;
  src_h &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  dst_h &= 0xFFFFu;
  // A single output row or column would make dst - 1 zero in the position formulas. Zero-sized
  // outputs pass the later checks and write nothing.
  if (dst_h == 1 || dst_w == 1) return kStatusBadArgument;
  // The border extrapolation needs two samples per axis.
  if (src_w < 2 || src_h < 2 || !dst) return kStatusBadArgument;
  if (dst_h == 0 || dst_w == 0) return kStatusOk;

  ZeroedBlock<float> padded(padded_size(src_w, src_h));
  if (!padded.ok()) return kStatusNoMemory;
  fill(padded.get(), src_w, src_h);

  const std::size_t stride = padded_stride(src_w);
  for (uint32_t Y = 0; Y < dst_h; ++Y) {
    float fy;
    // Corners align as in the upscale, but any ratio, down or up, is accepted; the division comes
    // before the multiplication.
    const float y = static_cast<float>(Y) / static_cast<float>(dst_h - 1) * static_cast<float>(src_h - 1);
    const uint32_t cy = cell_of(y, src_h, &fy);
    for (uint32_t X = 0; X < dst_w; ++X) {
      float fx;
      const float x = static_cast<float>(X) / static_cast<float>(dst_w - 1) * static_cast<float>(src_w - 1);
      const uint32_t cx = cell_of(x, src_w, &fx);
      float neighbourhood[16];
      for (int r = 0; r < 4; ++r) {
        // Padded row cy + r is source row cy - 1 + r, so the neighbourhood covers source rows cy -
        // 1 to cy + 2 and columns cx - 1 to cx + 2.
        const float* line = padded.get() + (cy + static_cast<uint32_t>(r)) * stride + cx;
        for (int c = 0; c < 4; ++c) neighbourhood[r * 4 + c] = line[c];
      }
      // The int32 from catmull_rom_4x4 is narrowed to its low 16 bits.
      dst[static_cast<std::size_t>(Y) * dst_w + X] = static_cast<uint16_t>(catmull_rom_4x4(neighbourhood, fy, fx));
    }
  }
  return kStatusOk;
}

}  // namespace

void pad_u16_plane_to_float(const uint16_t* src, float* padded, uint32_t width, uint32_t height, uint32_t frac_bits) {
  pad_plane(src, padded, width, height, pow2_neg(frac_bits));
}

// A flat neighbourhood of 1.0 returns 1024, the 10-fractional-bit code of 1.
int32_t catmull_rom_4x4(const float neighbourhood[16], float fy, float fx) {
  float column[4];
  for (int r = 0; r < 4; ++r) {
    const float* p = &neighbourhood[r * 4];
    column[r] = catmull_rom(p[0], p[1], p[2], p[3], fx);
  }
  return low32_of_trunc(1024.0f * catmull_rom(column[0], column[1], column[2], column[3], fy));
}

}  // namespace rux::c_utils

using rux::c_utils::kStatusBadArgument;

extern "C" int32_t image_bicubic_upscale_uint8_to_float(const uint8_t* const* src_planes, float* const* dst_planes,
                                                        uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                        uint32_t planes) {
  return rux::c_utils::bicubic_upscale_to_float(src_planes, dst_planes, src_w, src_h, dst_w, dst_h, planes);
}

extern "C" int32_t image_bicubic_upscale_uint16_to_float(const uint16_t* const* src_planes, float* const* dst_planes,
                                                         uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                         uint32_t planes) {
  return rux::c_utils::bicubic_upscale_to_float(src_planes, dst_planes, src_w, src_h, dst_w, dst_h, planes);
}

extern "C" int32_t bicubic_resize_32f_to_u16p10(const float* src, uint32_t src_h, uint32_t src_w, uint16_t* dst,
                                                uint32_t dst_h, uint32_t dst_w) {
  // src is checked here because only the fill lambda reads it; the resize itself checks dst.
  if (!src) return kStatusBadArgument;
  return rux::c_utils::bicubic_resize_to_u16(
      src_h, src_w, dst, dst_h, dst_w,
      [src](float* padded, uint32_t w, uint32_t h) { rux::c_utils::pad_plane(src, padded, w, h, 1.0f); });
}

// Input codes are divided by 2^frac_bits first, so the output keeps 10 fractional bits whatever
// frac_bits is. With frac_bits 12, a flat 4096 gives 1024.
extern "C" int32_t bicubic_resize_u16_to_u16(const uint16_t* src, uint32_t src_h, uint32_t src_w, uint32_t frac_bits,
                                             uint16_t* dst, uint32_t dst_h, uint32_t dst_w) {
  if (!src) return kStatusBadArgument;
  return rux::c_utils::bicubic_resize_to_u16(src_h, src_w, dst, dst_h, dst_w,
                                             [src, frac_bits](float* padded, uint32_t w, uint32_t h) {
                                               rux::c_utils::pad_u16_plane_to_float(src, padded, w, h, frac_bits);
                                             });
}
