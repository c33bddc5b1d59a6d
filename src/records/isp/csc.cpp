// Colour-space conversion: RGB to YUV matrices with chroma down-sampling, YUV to RGB converters
// and the small related kernels; the matrix, its normalisation and biases drive the conversion.
#include "rux/records/isp/csc.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of csc_matrix.
constexpr int32_t kCscMatrix[9] = {
    218, 732, 74, -109, -366, 475, 403, -366, -37
};

// No-op value of csc_matrix.
constexpr int32_t kCscMatrixNoop[9] = {
    1023, 0, 0, 0, 1023, 0, 0, 0, 1023
};

// Default and no-op value of cds_coeff_array.
constexpr int32_t kCdsCoeffArray[8] = {
    1, 3, 3, 1, 1, 3, 3, 1
};

// Default and no-op value of yuv2rgb_matrix.
constexpr int32_t kYuv2rgbMatrix[9] = {
    2048, 0, 0, 0, 2048, 0, 0, 0, 2048
};

// Default of csc_c_matrix_arr.
constexpr int32_t kCscCMatrixArr[9] = {
    2304, 30464, 0, -1152, -15232, 16384, 15232, -15232, 0
};

// No-op value of csc_c_matrix_arr.
constexpr int32_t kCscCMatrixArrNoop[9] = {
    16383, 0, 0, 0, 16383, 0, 0, 0, 16383
};

// Default of chroma_ds_coeff_arr.
constexpr int32_t kChromaDsCoeffArr[8] = {
    0, 1, 1, 0, 0, 1, 1, 0
};

// No-op value of chroma_ds_coeff_arr.
constexpr int32_t kChromaDsCoeffArrNoop[8] = {
    1, 3, 3, 1, 1, 3, 3, 1
};

// Default of m_csc_c_matrix_arr.
constexpr int32_t kMCscCMatrixArr[9] = {
    4897, 9611, 1875, -2765, -5427, 8192, 8192, -6854, -1338
};

// Default of m_chroma_ds_coeff_arr.
constexpr int32_t kMChromaDsCoeffArr[8] = {
    0, 1, 1, 0, 0, 1, 1, 0
};

// Default of yuv_calibration.
constexpr int32_t kYuvCalibration[3] = {
    16, 128, 128
};

// Default of yuv2rgb_coef.
constexpr int32_t kYuv2rgbCoef[9] = {
    1164, 0, 1596, 1164, -391, -813, 1164, 2017, 0
};

// Default of rgb2yuv_coef.
constexpr int32_t kRgb2yuvCoef[3] = {
    12096, 14304, 6368
};

// No-op value of coef_matrix (vmo_vcsc, vmo_vcsc_stills, vmo_vcsc_video).
constexpr int32_t kCoefMatrixNoop[12] = {
    512, 0, 0, 0, 0, 512, 0, 0, 0, 0, 512, 0
};

}  // namespace

RUX_ISP_RECORD_OPS(sie_vcsc1_1, RUX_ISP_SIE_VCSC1_1_FIELDS)
RUX_ISP_RECORD_OPS(vcr_3_1, RUX_ISP_VCR_3_1_FIELDS)
RUX_ISP_RECORD_OPS(vcr3, RUX_ISP_VCR3_FIELDS)
RUX_ISP_RECORD_OPS(vcsc_2_0, RUX_ISP_VCSC_2_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_csc, RUX_ISP_VMO_CSC_FIELDS)
RUX_ISP_RECORD_OPS(vmo_csc_yuv2rgb, RUX_ISP_VMO_CSC_YUV2RGB_FIELDS)
RUX_ISP_RECORD_OPS(vmo_csc2, RUX_ISP_VMO_CSC2_FIELDS)
RUX_ISP_RECORD_OPS(vmo_vcr, RUX_ISP_VMO_VCR_FIELDS)
RUX_ISP_RECORD_OPS(vmo_vcr2, RUX_ISP_VMO_VCR2_FIELDS)
RUX_ISP_RECORD_OPS(vmo_vcsc, RUX_ISP_VMO_VCSC_FIELDS)

// Aliases with the defaults of jeb_rux_isp_vmo_vcsc_t and its no-op values, written by the alias.
#define RUX_ISP_VMO_VCSC_AS_BASE_VALUES(V)     \
  V(bypass, keep, 0)                           \
  V(gain, keep, 1)                             \
  V(coef_matrix, keep, table(kCoefMatrixNoop)) \
  V(t0, keep, 0)                               \
  V(t1, keep, 0)                               \
  V(t2, keep, 0)                               \
  V(fir_alpha_h, keep, 0)                      \
  V(fir_alpha_v, keep, 0)
RUX_ISP_ALIAS_OPS(vmo_vcsc_stills, vmo_vcsc, RUX_ISP_VMO_VCSC_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(vmo_vcsc_video, vmo_vcsc, RUX_ISP_VMO_VCSC_AS_BASE_VALUES)
