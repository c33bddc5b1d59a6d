// Sharpening, global tone and lateral chromatic aberration: the content-aware sharpening kernels,
// the global tone look-up kernels glim and gltm with their generation-2 aliases, the small edge
// enhancement and sharpening records, and the grid and radial shifts of lca_1_0.
#include "rux/records/isp/sharpening_tone.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of inv_spatial_model.
constexpr int32_t kInvSpatialModel[16] = {
    64, 64, 64, 64, 64, 64, 64, 64, 64, 56, 52, 44, 40, 36, 36, 36
};

// Default of nm_lut (cas_1_0, cas_lite_1_0).
constexpr int32_t kNmLut[16] = {
    2, 32, 105, 129, 135, 116, 106, 105, 101, 91, 70, 63, 55, 52, 33, 2
};

// Default of unsharpfilter.
constexpr int32_t kUnsharpfilter[15] = {
    104, -9, 12, 15, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0
};

// Default of cu_power_luma_control_x.
constexpr int32_t kCuPowerLumaControlX[4] = {
    10, 20, 95, 120
};

// Default of cu_power_luma_control_y.
constexpr int32_t kCuPowerLumaControlY[3] = {
    32, 63, 63
};

// Default of cu_power_luma_control_slope.
constexpr int32_t kCuPowerLumaControlSlope[3] = {
    410, 0, -205
};

// Default of skin_uv_center.
constexpr int32_t kSkinUvCenter[2] = {
    107, 150
};

// Default of skin_uv_ellipse.
constexpr int32_t kSkinUvEllipse[3] = {
    48, 32, 32
};

// Default of kernel7.
constexpr int32_t kKernel7[4] = {
    4, 28, 19, 1
};

// Default of fc_m.
constexpr int32_t kFcM[9] = {
    0, 0, 0, 0, 0, 0, 8192, 0, 0
};

// No-op value of fc_m.
constexpr int32_t kFcMNoop[9] = {
    8192, 0, 0, 0, 8192, 0, 0, 0, 8192
};

// Default of pixel_format_matrix.
constexpr int32_t kPixelFormatMatrix[4] = {
    0, 2, 3, 1
};

// Default of cu_blue_rad_shift_x and cu_red_rad_shift_x.
constexpr int32_t kCuRadShiftX[16] = {
    0, 1092, 2184, 3277, 4369, 5461, 6553, 7645, 8738, 9830, 10922, 12014, 13106, 14199, 15291,
    16383
};

struct LutSegment {
  std::size_t last;  // last entry of the segment
  int32_t step;      // increase per entry
};

// glim glu_gen_lut: piecewise linear, 16 per entry up to 2048 at entry 128, then steps of 32, 64,
// 128 and 256 up to 4096 at 192, 8192 at 256, 16384 at 320 and 32512 at 383; the last entry is 0.
void fill_glim_gen_lut(int32_t* lut, std::size_t count) {
  static constexpr LutSegment kSegments[] = {{128, 16}, {192, 32}, {256, 64}, {320, 128}, {383, 256}};
  int32_t value = 0;
  std::size_t i = 0;
  lut[i++] = value;
  for (const LutSegment& segment : kSegments) {
    for (; i <= segment.last; ++i) lut[i] = value += segment.step;
  }
  for (; i < count; ++i) lut[i] = 0;
}

// gltm glu_gen_lut: entry i (1 to 222) is 32768 * sqrt(32 / x_i) to the nearest integer, the input
// level x_i rising by 16 up to 512 (i = 32), then by 256, 512, 1024, 2048 and 4096 up to 8192,
// 16384, 32768, 65536 and 524288 (i = 222); entry 0 repeats entry 1 and the rest are 0.
void fill_gltm_gen_lut(int32_t* lut, std::size_t count) {
  static constexpr LutSegment kSegments[] = {{32, 16},    {62, 256},   {78, 512},
                                             {94, 1024}, {110, 2048}, {222, 4096}};
  int32_t level = 0;
  std::size_t i = 1;
  for (const LutSegment& segment : kSegments) {
    for (; i <= segment.last; ++i) {
      level += segment.step;
      lut[i] = static_cast<int32_t>(std::lround(32768.0 * std::sqrt(32.0 / level)));
    }
  }
  lut[0] = lut[1];
  for (; i < count; ++i) lut[i] = 0;
}

}  // namespace

RUX_ISP_RECORD_OPS(cas_1_0, RUX_ISP_CAS_1_0_FIELDS)
RUX_ISP_RECORD_OPS(cas_lite_1_0, RUX_ISP_CAS_LITE_1_0_FIELDS)
RUX_ISP_RECORD_OPS(glim_1_0, RUX_ISP_GLIM_1_0_FIELDS)
RUX_ISP_RECORD_OPS(gltm_1_0, RUX_ISP_GLTM_1_0_FIELDS)
RUX_ISP_RECORD_OPS(lca_1_0, RUX_ISP_LCA_1_0_FIELDS)
RUX_ISP_RECORD_OPS(see, RUX_ISP_SEE_FIELDS)
RUX_ISP_RECORD_OPS(see2, RUX_ISP_SEE2_FIELDS)
RUX_ISP_RECORD_OPS(sharpening_1_0, RUX_ISP_SHARPENING_1_0_FIELDS)

// jeb_rux_isp_glim_2_0_t: the defaults that differ from jeb_rux_isp_glim_1_0_t and its own no-op values.
#define RUX_ISP_GLIM_2_0_VALUES(V) \
  V(glim_enable, 1, 0)             \
  V(glu_gen_lut_size, 0, keep)
RUX_ISP_ALIAS_OPS(glim_2_0, glim_1_0, RUX_ISP_GLIM_2_0_VALUES)

// jeb_rux_isp_gltm_2_0_t: the defaults that differ from jeb_rux_isp_gltm_1_0_t and its own no-op values.
#define RUX_ISP_GLTM_2_0_VALUES(V) \
  V(gltm_enable, 1, 0)
RUX_ISP_ALIAS_OPS(gltm_2_0, gltm_1_0, RUX_ISP_GLTM_2_0_VALUES)
