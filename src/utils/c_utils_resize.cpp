// Nearest-neighbour and bilinear resizes of a single 2-D array (an image plane or a grid of
// values, such as a statistics weight grid brought to the statistics grid's size).
#include <cmath>
#include <cstddef>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"

namespace {

using rux::c_utils::kStatusBadArgument;
using rux::c_utils::kStatusOk;
using rux::c_utils::product_fits_u32;

template <typename T>
inline T min_of(T a, T b) {
  return a < b ? a : b;
}

// ---- Nearest neighbour in 16.16 fixed point ----------------------------------------------------

// Output (x, y) takes source (x * step_x >> 16, y * step_y >> 16), the positions accumulated one
// step per column and row; an index carried past the last column or row is held at it.
template <typename T>
void nearest_16_16(const T* src, uint32_t src_w, uint32_t src_h, uint32_t channels, T* dst, uint32_t dst_w,
                   uint32_t dst_h, uint64_t step_x, uint64_t step_y) {
  uint64_t pos_y = 0;
  for (uint32_t y = 0; y < dst_h; ++y, pos_y += step_y) {
    const std::size_t sy = min_of<uint64_t>(pos_y >> 16, src_h - 1);
    uint64_t pos_x = 0;
    for (uint32_t x = 0; x < dst_w; ++x, pos_x += step_x) {
      const std::size_t sx = min_of<uint64_t>(pos_x >> 16, src_w - 1);
      const T* from = src + (sy * src_w + sx) * channels;
      T* to = dst + (static_cast<std::size_t>(y) * dst_w + x) * channels;
      for (uint32_t c = 0; c < channels; ++c) to[c] = from[c];
    }
  }
}

// ---- Nearest neighbour by span end -------------------------------------------------------------

// Source index of the span that ends at ratio * j (j counted from 1): the end's integer part, one
// less when the end is a whole number of at least 1; never past the last sample.
template <bool kTolerant>
inline uint32_t span_end_index(float ratio, uint32_t j, uint32_t src_size) {
  const float pos = ratio * static_cast<float>(j);
  const float whole = std::floor(pos);
  const float frac = pos - whole;
  int64_t end = static_cast<int64_t>(whole);
  const bool is_whole = kTolerant ? frac < 1e-4f : frac == 0.0f;
  if (pos >= 1.0f && is_whole) --end;
  if (end < 0) end = 0;
  if (end > static_cast<int64_t>(src_size) - 1) end = static_cast<int64_t>(src_size) - 1;
  return static_cast<uint32_t>(end);
}

// ---- Fixed-point bilinear -----------------------------------------------------------------------

// A position P with B fraction bits: the pair (base, base + 1) and weights that sum to 2^B. An exact
// multiple k * 2^B lands on sample k as the high end of the pair (k - 1, k).
struct BilinearTap {
  uint32_t base;
  uint32_t w_low;
  uint32_t w_high;
};

template <unsigned B>
inline BilinearTap bilinear_tap(uint32_t pos) {
  constexpr uint32_t S = 1u << B;
  if (pos == 0) return {0, S, 0};
  const uint32_t base = (pos - 1) >> B;
  return {base, (base + 1) * S - pos, pos - base * S};
}

// Element arithmetic of each member: the accumulator type and the rounding shift.
template <typename T>
struct BilinearTraits;
template <>
struct BilinearTraits<int32_t> {
  using Acc = int64_t;
  static constexpr unsigned B = 12;
};
template <>
struct BilinearTraits<uint32_t> {
  using Acc = uint64_t;
  static constexpr unsigned B = 12;
};
template <>
struct BilinearTraits<uint16_t> {
  using Acc = uint32_t;
  static constexpr unsigned B = 8;
};
template <>
struct BilinearTraits<uint8_t> {
  using Acc = uint32_t;
  static constexpr unsigned B = 8;
};

// (wLowY (wLowX TL + wHighX TR) + wHighY (wLowX BL + wHighX BR) + S^2 / 2) >> 2B. The signed member
// shifts arithmetically, rounding toward minus infinity.
template <typename T>
inline T bilinear_sample(const T* src, std::size_t stride, const BilinearTap& tx, const BilinearTap& ty) {
  using Acc = typename BilinearTraits<T>::Acc;
  constexpr unsigned B = BilinearTraits<T>::B;
  const T* top = src + static_cast<std::size_t>(ty.base) * stride + tx.base;
  const T* bottom = top + stride;
  const Acc upper = static_cast<Acc>(tx.w_low) * top[0] + static_cast<Acc>(tx.w_high) * top[1];
  const Acc lower = static_cast<Acc>(tx.w_low) * bottom[0] + static_cast<Acc>(tx.w_high) * bottom[1];
  const Acc sum = static_cast<Acc>(ty.w_low) * upper + static_cast<Acc>(ty.w_high) * lower +
                  (static_cast<Acc>(1) << (2 * B - 1));
  return static_cast<T>(sum >> (2 * B));
}

// Corner-aligned bilinear resize of the region starting at (left, top) of size region_w x region_h
// inside a source of row stride src_w. Output element k goes to dst[k * dst_step].
template <typename T>
void bilinear_resize(const T* src, uint32_t src_w, uint32_t left, uint32_t top, uint32_t region_w,
                     uint32_t region_h, T* dst, uint32_t dst_w, uint32_t dst_h, std::size_t dst_step) {
  constexpr unsigned B = BilinearTraits<T>::B;
  const uint32_t step_x = ((region_w - 1) << B) / (dst_w - 1);
  const uint32_t step_y = ((region_h - 1) << B) / (dst_h - 1);
  std::size_t k = 0;
  for (uint32_t i = 0; i < dst_h; ++i) {
    const BilinearTap ty = bilinear_tap<B>((top << B) + i * step_y);
    for (uint32_t j = 0; j < dst_w; ++j, ++k) {
      const BilinearTap tx = bilinear_tap<B>((left << B) + j * step_x);
      dst[k * dst_step] = bilinear_sample(src, src_w, tx, ty);
    }
  }
}

// Size checks shared by the fixed-point members: at least two samples per axis (sizes compared as
// signed), step products (size - 1) * 2^B and element counts within 32 bits.
template <typename T>
bool bilinear_sizes_ok(int32_t src_w, int32_t src_h, uint32_t dst_w, uint32_t dst_h, uint64_t dst_step) {
  constexpr unsigned B = BilinearTraits<T>::B;
  if (src_w < 2 || src_h < 2 || static_cast<int32_t>(dst_w) < 2 || static_cast<int32_t>(dst_h) < 2) return false;
  const uint64_t limit = UINT32_MAX;
  if ((static_cast<uint64_t>(src_w - 1) << B) > limit || (static_cast<uint64_t>(src_h - 1) << B) > limit) {
    return false;
  }
  return product_fits_u32(static_cast<uint32_t>(src_w), static_cast<uint32_t>(src_h)) &&
         product_fits_u32(dst_w, dst_h, dst_step);
}

template <typename T>
int32_t resize_2d_array(const T* src, int32_t src_w, int32_t src_h, T* dst, uint32_t dst_w, uint32_t dst_h,
                        int64_t dst_step) {
  if (!bilinear_sizes_ok<T>(src_w, src_h, dst_w, dst_h, static_cast<uint64_t>(dst_step))) return kStatusBadArgument;
  if (!src || !dst) return kStatusBadArgument;
  bilinear_resize(src, static_cast<uint32_t>(src_w), 0, 0, static_cast<uint32_t>(src_w),
                  static_cast<uint32_t>(src_h), dst, dst_w, dst_h, static_cast<std::size_t>(dst_step));
  return kStatusOk;
}

}  // namespace

extern "C" int32_t image_nearest_neighbor_scale_interleaved_int32(const int32_t* src, uint32_t src_w,
                                                                  uint32_t src_h, uint32_t channels, int32_t* dst,
                                                                  uint32_t dst_w, uint32_t dst_h) {
  // A source without rows has nothing to sample either.
  if (src_w == 0 || src_h == 0 || dst_h == 0 || !src || !dst) return kStatusBadArgument;
  if (dst_w == 0 || channels == 0) return kStatusOk;
  // The steps are unsigned 32-bit: src * 65536 and the element counts must fit.
  if (src_w > 0xFFFFu || src_h > 0xFFFFu || !product_fits_u32(src_w, src_h, channels) ||
      !product_fits_u32(dst_w, dst_h, channels)) {
    return kStatusBadArgument;
  }
  const uint32_t step_x = (src_w << 16) / dst_w + 1;
  const uint32_t step_y = (src_h << 16) / dst_h + 1;
  nearest_16_16(src, src_w, src_h, channels, dst, dst_w, dst_h, step_x, step_y);
  return kStatusOk;
}

extern "C" int32_t image_nearest_neighbor_scale_uint32(const uint32_t* src, int32_t src_w, int32_t src_h,
                                                       uint32_t* dst, int32_t dst_w, int32_t dst_h) {
  if (src_w <= 0 || src_h <= 0 || dst_w <= 0 || dst_h <= 0 || !src || !dst) return kStatusBadArgument;
  // The steps are signed 32-bit: src * 65536 must stay below 2^31.
  if (src_w > 0x7FFF || src_h > 0x7FFF || !product_fits_u32(static_cast<uint32_t>(dst_w), static_cast<uint32_t>(dst_h))) {
    return kStatusBadArgument;
  }
  const int32_t step_x = (src_w << 16) / dst_w + 1;
  const int32_t step_y = (src_h << 16) / dst_h + 1;
  nearest_16_16(src, static_cast<uint32_t>(src_w), static_cast<uint32_t>(src_h), 1u, dst,
                static_cast<uint32_t>(dst_w), static_cast<uint32_t>(dst_h), static_cast<uint64_t>(step_x),
                static_cast<uint64_t>(step_y));
  return kStatusOk;
}

extern "C" int32_t image_upscale_nearest_neighbor_uint16(const uint16_t* src, uint16_t* dst, uint32_t src_w,
                                                         uint32_t src_h, uint32_t dst_w, uint32_t dst_h) {
  src_w &= 0xFFFFu;
  src_h &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  dst_h &= 0xFFFFu;
  if (src_w <= 1 || src_h <= 1 || dst_w <= 1 || dst_h <= 1 || !src || !dst) return kStatusBadArgument;
  const float ratio_y = static_cast<float>(src_h) / static_cast<float>(dst_h);
  const float ratio_x = static_cast<float>(src_w) / static_cast<float>(dst_w);
  for (uint32_t j = 1; j <= dst_h; ++j) {
    const std::size_t row = span_end_index<true>(ratio_y, j, src_h);
    for (uint32_t i = 1; i <= dst_w; ++i) {
      const std::size_t col = span_end_index<true>(ratio_x, i, src_w);
      dst[static_cast<std::size_t>(j - 1) * dst_w + (i - 1)] = src[row * src_w + col];
    }
  }
  return kStatusOk;
}

extern "C" int32_t image_downscale_nearest_neighbor_int32(const int32_t* src, int32_t* dst, uint32_t src_w,
                                                          uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                          bool take_max) {
  src_w &= 0xFFFFu;
  src_h &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  dst_h &= 0xFFFFu;
  if (src_w <= 1 || src_h <= 1 || dst_w <= 1 || dst_h <= 1 || !src || !dst) return kStatusBadArgument;
  const float ratio_y = static_cast<float>(src_h) / static_cast<float>(dst_h);
  const float ratio_x = static_cast<float>(src_w) / static_cast<float>(dst_w);
  int32_t* out = dst;
  int64_t previous_row_end = -1;
  for (uint32_t j = 1; j <= dst_h; ++j) {
    const uint32_t row_end = span_end_index<false>(ratio_y, j, src_h);
    int64_t previous_col_end = -1;
    for (uint32_t i = 1; i <= dst_w; ++i) {
      const uint32_t col_end = span_end_index<false>(ratio_x, i, src_w);
      if (take_max) {
        // Signed maximum over the block since the previous span ends, starting from 0.
        int32_t best = 0;
        for (int64_t r = previous_row_end + 1; r <= row_end; ++r) {
          const int32_t* line = src + static_cast<std::size_t>(r) * src_w;
          for (int64_t c = previous_col_end + 1; c <= col_end; ++c) best = line[c] > best ? line[c] : best;
        }
        *out++ = best;
      } else {
        *out++ = src[static_cast<std::size_t>(row_end) * src_w + col_end];
      }
      previous_col_end = col_end;
    }
    previous_row_end = row_end;
  }
  return kStatusOk;
}

extern "C" int32_t resize_2d_array_int32(const int32_t* src, int32_t src_w, int32_t src_h, int32_t* dst,
                                         uint32_t dst_w, uint32_t dst_h) {
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, 1);
}

extern "C" int32_t resize_2d_array_uint32(const uint32_t* src, int32_t src_w, int32_t src_h, uint32_t* dst,
                                          uint32_t dst_w, uint32_t dst_h) {
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, 1);
}

extern "C" int32_t resize_2d_array_uint16(const uint16_t* src, int32_t src_w, int32_t src_h, uint16_t* dst,
                                          uint32_t dst_w, uint32_t dst_h) {
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, 1);
}

extern "C" int32_t resize_2d_array_uint16_v1(const uint16_t* src, int32_t src_w, int32_t src_h, uint16_t* dst,
                                             uint32_t dst_w, uint32_t dst_h, int32_t dst_step) {
  if (dst_step <= 0) return kStatusBadArgument;
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, dst_step);
}

extern "C" int32_t resize_2d_array_uint8(const uint8_t* src, int32_t src_w, int32_t src_h, uint8_t* dst,
                                         uint32_t dst_w, uint32_t dst_h) {
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, 1);
}

extern "C" int32_t resize_2d_array_uint8_v1(const uint8_t* src, int32_t src_w, int32_t src_h, uint8_t* dst,
                                            uint32_t dst_w, uint32_t dst_h, int32_t dst_step) {
  if (dst_step <= 0) return kStatusBadArgument;
  return resize_2d_array(src, src_w, src_h, dst, dst_w, dst_h, dst_step);
}

extern "C" int32_t crop_resize_2d_array_uint16(const uint16_t* src, int32_t src_w, int32_t src_h,
                                               jeb_rectangle crop, uint16_t* dst, uint32_t dst_w, uint32_t dst_h) {
  // Margins are cut from the source: a negative one would reach outside it.
  if (crop.left < 0 || crop.top < 0 || crop.right < 0 || crop.bottom < 0) return kStatusBadArgument;
  const int64_t crop_w = static_cast<int64_t>(src_w) - crop.left - crop.right;
  const int64_t crop_h = static_cast<int64_t>(src_h) - crop.top - crop.bottom;
  if (crop_w < 2 || crop_h < 2) return kStatusBadArgument;
  // Positions reach (src - 1) * 256 in the full source.
  if (!bilinear_sizes_ok<uint16_t>(src_w, src_h, dst_w, dst_h, 1)) return kStatusBadArgument;
  if (!src || !dst) return kStatusBadArgument;
  bilinear_resize(src, static_cast<uint32_t>(src_w), static_cast<uint32_t>(crop.left),
                  static_cast<uint32_t>(crop.top), static_cast<uint32_t>(crop_w), static_cast<uint32_t>(crop_h), dst,
                  dst_w, dst_h, 1);
  return kStatusOk;
}

extern "C" int32_t resize_2d_array_float(const float* src, uint32_t src_w, int32_t src_h, float* dst,
                                         uint32_t dst_w, int32_t dst_h) {
  src_w &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  if (src_w <= 1 || dst_w <= 1 || src_h <= 1 || dst_h <= 1 || !src || !dst) return kStatusBadArgument;
  if (!product_fits_u32(dst_w, static_cast<uint32_t>(dst_h))) return kStatusBadArgument;
  const float gx = static_cast<float>(src_w - 1) / static_cast<float>(dst_w - 1);
  const float gy = static_cast<float>(src_h - 1) / static_cast<float>(dst_h - 1);
  float* out = dst;
  for (int32_t i = 0; i < dst_h; ++i) {
    const float y = static_cast<float>(i) * gy;
    // Row indices are 16-bit.
    uint16_t y0 = static_cast<uint16_t>(rux::c_utils::trunc_to_i64(std::floor(y)));
    if (static_cast<int64_t>(y0) > static_cast<int64_t>(src_h) - 1) y0 = static_cast<uint16_t>(src_h - 1);
    const uint32_t y1 = static_cast<int64_t>(y0) < static_cast<int64_t>(src_h) - 1 ? y0 + 1u : y0;
    const float fy = y - static_cast<float>(y0);
    const float* row0 = src + static_cast<std::size_t>(y0) * src_w;
    const float* row1 = src + static_cast<std::size_t>(y1) * src_w;
    for (uint32_t j = 0; j < dst_w; ++j) {
      const float x = static_cast<float>(j) * gx;
      uint16_t x0 = static_cast<uint16_t>(rux::c_utils::trunc_to_i64(std::floor(x)));
      if (x0 > src_w - 1) x0 = static_cast<uint16_t>(src_w - 1);
      const uint32_t x1 = x0 < src_w - 1 ? x0 + 1u : x0;
      const float fx = x - static_cast<float>(x0);
      *out++ = row0[x1] * fx * (1.0f - fy) + row0[x0] * (1.0f - fx) * (1.0f - fy) + (1.0f - fx) * row1[x0] * fy +
               row1[x1] * fx * fy;
    }
  }
  return kStatusOk;
}
