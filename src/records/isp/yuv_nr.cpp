// YUV noise reduction: the joint bilateral filter of vmo_vcud and the one- and two-band noise
// reduction of vmo_xnr4_m, vmo_xnr4_mh and xnr_dss (noise sigmas, low-pass kernels, radial model).
#include "rux/records/isp/yuv_nr.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/yuv_nr_tables.h"

namespace {

using namespace rux::yuv_nr_tables;

// Default of cu_noise_x_points.
constexpr int32_t kCuNoiseXPoints[7] = {
    64, 78, 96, 120, 152, 196, 0
};

// Default of cu_radial_x_points.
constexpr int32_t kCuRadialXPoints[6] = {
    50, 86, 142, 189, 224, 255
};

// Default of cu_radial_y_points.
constexpr int32_t kCuRadialYPoints[5] = {
    1, 101, 162, 216, 255
};

// Default of cu_radial_slopes.
constexpr int32_t kCuRadialSlopes[5] = {
    713, 278, 295, 286, -1
};

// Default of cu_psdiv_lcs_slopes.
constexpr int32_t kCuPsdivLcsSlopes[11] = {
    256, 256, 244, 231, 220, 208, 197, 186, 176, 166, 156
};

// Default and no-op value of noise_beta.
constexpr int32_t kNoiseBeta[9] = {
    127, 0, 0, 64, 64, 0, 64, 0, 64
};

// Default and no-op value of lpf_coefs.
constexpr int32_t kLpfCoefs[6] = {
    1023, 0, 0, 0, 0, 0
};

// Default of lpf_mf_coef_y, lpf_mf_coef_c and lpf_hf_coef_c (vmo_xnr4_m, vmo_xnr4_mh).
constexpr int32_t kLpfKernel7x7[49] = {
    15, 18, 19, 20, 19, 18, 15, 18, 21, 23, 23, 23, 21, 18, 19, 23, 25, 26, 25, 23, 19, 20, 23, 26,
    24, 26, 23, 20, 19, 23, 25, 26, 25, 23, 19, 18, 21, 23, 23, 23, 21, 18, 15, 18, 19, 20, 19, 18,
    15
};

// one_div_64_lut: 256 / sqrt(i) to the nearest integer, capped at 255; element 0 is 255.
void fill_one_div_64_lut(int32_t* lut, std::size_t count) {
  lut[0] = 255;
  for (std::size_t i = 1; i < count; ++i) {
    const long value = std::lround(256.0 / std::sqrt(static_cast<double>(i)));
    lut[i] = static_cast<int32_t>(value > 255 ? 255 : value);
  }
}

}  // namespace

RUX_ISP_RECORD_OPS(vmo_vcud, RUX_ISP_VMO_VCUD_FIELDS)
RUX_ISP_RECORD_OPS(vmo_xnr4_m, RUX_ISP_VMO_XNR4_M_FIELDS)
RUX_ISP_RECORD_OPS(vmo_xnr4_mh, RUX_ISP_VMO_XNR4_MH_FIELDS)
RUX_ISP_RECORD_OPS(xnr_dss, RUX_ISP_XNR_DSS_FIELDS)
