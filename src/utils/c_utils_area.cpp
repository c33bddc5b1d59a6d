// Area-averaging strict downscales: every output sample is the mean of the source area it covers,
// with fractional coverage of the samples on the span's edges.
#include <cmath>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"

namespace {

using rux::c_utils::kStatusBadArgument;
using rux::c_utils::kStatusOk;

// The source rows (or columns) of a span from `begin` to `end`, both in source units: from
// floor(begin) to floor(end), the last only when end is not whole. The first weighs
// 1 - frac(begin), the last frac(end), the inner ones 1; a single one weighs 1 - frac(begin).
struct Span {
  // When first equals last the first weight is the one used; an inner index gets 1 and last gets
  // last_weight.
  int64_t first;
  int64_t last;
  float first_weight;
  float last_weight;
  float weight(int64_t i) const { return i == first ? first_weight : (i == last ? last_weight : 1.0f); }
};

// Example: begin 2.5, end 5.0 gives first 2 (weight 0.5) and last 4 (weight 1), since a whole end
// leaves sample 5 to the next span. The weights sum to 2.5, the span's length.
inline Span span_of(float begin, float end) {
  Span s;
  const float begin_floor = std::floor(begin);
  const float end_floor = std::floor(end);
  const bool end_whole = end == end_floor;
  s.first = static_cast<int64_t>(begin_floor);
  s.last = static_cast<int64_t>(end_floor) - (end_whole ? 1 : 0);
  s.first_weight = 1.0f - (begin - begin_floor);
  s.last_weight = end_whole ? 1.0f : end - end_floor;
  return s;
}

template <typename T, typename Finish>
int32_t area_downscale(const T* const* src_planes, uint16_t* const* dst_planes, uint32_t src_w, uint32_t src_h,
                       uint32_t dst_w, uint32_t dst_h, uint32_t planes, const image_crop_rect* crop, Finish finish) {
  // Only the low 16 bits of each size and of the plane count are used, so a value of 65536 acts as
  // 0.
  src_w &= 0xFFFFu;
  src_h &= 0xFFFFu;
  dst_w &= 0xFFFFu;
  dst_h &= 0xFFFFu;
  planes &= 0xFFFFu;
  // Both axes must shrink strictly against the full source, with at least 3 outputs each way.
  // Every check returns before any output is written.
  if (!(dst_w < src_w && dst_h < src_h && dst_w > 2 && dst_h > 2)) return kStatusBadArgument;
  if (!src_planes || !dst_planes) return kStatusBadArgument;
  for (uint32_t p = 0; p < planes; ++p) {
    if (!src_planes[p] || !dst_planes[p]) return kStatusBadArgument;
  }

  uint32_t region_x = 0;
  uint32_t region_y = 0;
  uint32_t region_w = src_w;
  uint32_t region_h = src_h;
  if (crop) {
    if (crop->x >= src_w || crop->y >= src_h || static_cast<uint32_t>(crop->x) + crop->width > src_w ||
        static_cast<uint32_t>(crop->y) + crop->height > src_h) {
      return kStatusBadArgument;
    }
    region_x = crop->x;
    region_y = crop->y;
    region_w = crop->width;
    region_h = crop->height;
  }

  // Source samples per output sample on each axis: a region 10 wide into 4 outputs gives sx = 2.5.
  const float sx = static_cast<float>(region_w) / static_cast<float>(dst_w);
  const float sy = static_cast<float>(region_h) / static_cast<float>(dst_h);
  const float area = sx * sy;
  // Rejects a crop of zero width or height, whose area would be 0, before the division below.
  if (area <= 1e-4f) return kStatusBadArgument;
  const float inv_area = 1.0f / area;
  const float region_w_f = static_cast<float>(region_w);
  const float region_h_f = static_cast<float>(region_h);

  for (uint32_t p = 0; p < planes; ++p) {
    // The region's origin inside plane p; its rows keep the full source stride src_w.
    const T* region = src_planes[p] + static_cast<std::size_t>(region_y) * src_w + region_x;
    uint16_t* out = dst_planes[p];
    float y_begin = 0.0f;
    for (uint32_t j = 1; j <= dst_h; ++j) {
      // Spans tile the region: each starts where the previous one ended, and the end is clamped so
      // float rounding of j * sy never reaches past the region's last row.
      const float y_end = std::fmin(static_cast<float>(j) * sy, region_h_f);
      const Span rows = span_of(y_begin, y_end);
      float x_begin = 0.0f;
      for (uint32_t i = 1; i <= dst_w; ++i) {
        const float x_end = std::fmin(static_cast<float>(i) * sx, region_w_f);
        // With sx = 2.5, output 0 takes columns 0 and 1 at weight 1 and column 2 at 0.5; output 1
        // takes column 2 at 0.5, then 3 and 4.
        const Span cols = span_of(x_begin, x_end);
        float sum = 0.0f;
        for (int64_t r = rows.first; r <= rows.last; ++r) {
          const float w_row = rows.weight(r);
          const T* line = region + static_cast<std::size_t>(r) * src_w;
          for (int64_t c = cols.first; c <= cols.last; ++c) {
            sum += w_row * cols.weight(c) * static_cast<float>(line[c]);
          }
        }
        *out++ = finish(sum * inv_area);
        x_begin = x_end;
      }
      y_begin = y_end;
    }
  }
  return kStatusOk;
}

// Adds 2^-11 (half an output step with 10 fractional bits) before scaling and truncating.
constexpr float kHalfStepOf10Bits = 1.0f / 2048.0f;

}  // namespace

extern "C" int32_t image_downscale_32f_to_u16p10(const float* const* src_planes, uint16_t* const* dst_planes,
                                                 uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                 uint32_t planes, const image_crop_rect* crop) {
  // Example: mean 0.5 gives (0.5 + 2^-11) * 1024 = 512.5, truncated to 512, so non-negative means
  // round to nearest.
  return area_downscale(src_planes, dst_planes, src_w, src_h, dst_w, dst_h, planes, crop,
                        [](float mean) { return rux::c_utils::low16_of_trunc((mean + kHalfStepOf10Bits) * 1024.0f); });
}

extern "C" int32_t image_downscale_u16_to_u16(const uint16_t* const* src_planes, uint16_t* const* dst_planes,
                                              uint32_t src_w, uint32_t src_h, uint32_t in_frac_bits, uint32_t dst_w,
                                              uint32_t dst_h, uint32_t out_frac_bits, uint32_t planes,
                                              const image_crop_rect* crop) {
  // in_scale turns input codes into real values; out_scale turns them back into codes with
  // out_frac_bits fractional bits.
  const float in_scale = rux::c_utils::pow2_neg(in_frac_bits);
  const float out_scale = rux::c_utils::pow2(out_frac_bits);
  return area_downscale(src_planes, dst_planes, src_w, src_h, dst_w, dst_h, planes, crop,
                        [in_scale, out_scale](float mean) {
                          // The added 2^-11 is half an output step only when out_frac_bits is 10.
                          // Example: in 12, out 10, mean 4096 gives 1.0, then 1024.5, stored as
                          // 1024.
                          return rux::c_utils::low16_of_trunc((mean * in_scale + kHalfStepOf10Bits) * out_scale);
                        });
}
