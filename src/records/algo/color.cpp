// Defaults and validation of the color records (rux/records/algo/color.h).
#include "rux/records/algo/color.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

// Nine points from 0 to 32767: steps of 4096 up to 16384, then steps of 4095, so the last point
// lands on 32767 and not on 32768.
constexpr int32_t kAxisGrid[9] = {0, 4096, 8192, 12288, 16384, 20479, 24575, 28671, 32767};
// BT.709 RGB to YUV, every coefficient times 16384, rounded.
constexpr int32_t kBt709RgbToYuv[9] = {3483, 11718, 1183, -1877, -6315, 8192, 8192, -7441, -751};
constexpr int32_t kYuvCalibration[3] = {16, 128, 128};
constexpr int32_t kYuv2rgbCoef[9] = {1164, 0, 1596, 1164, 0, 0, 1164, 2017, 0};
constexpr float kIdentityMatrix[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
// These equal the first row of kBt709RgbToYuv15 and sum to 32768 (6966 + 23436 + 2366), just as
// that table's first row at scale 16384 sums to 16384.
constexpr int32_t kLumaCoefs[3] = {6966, 23436, 2366};
// BT.709 RGB to YUV, every coefficient times 32768, rounded.
constexpr int32_t kBt709RgbToYuv15[9] = {6966, 23436, 2366, -3754, -12630, 16384, 16384, -14882, -1502};

// One identity matrix per hue sector.
void fill_identity_matrices(float* out, std::size_t n) {
  // The index wraps every nine floats, so n = 27 writes three row-major identity matrices; an n
  // that is not a multiple of nine leaves the last matrix cut short.
  for (std::size_t i = 0; i < n; ++i) out[i] = kIdentityMatrix[i % 9];
}

}  // namespace

// The REPORTING_NULL rows differ only when init gets a null record: they log through memcpy_s
// before returning. Validate still answers false silently, and wb_gains and wb_gains_accurate
// share one field list.
RUX_ALGO_RECORD_OPS(advanced_color_correction_adaptation_lut,
                    RUX_ALGO_ADVANCED_COLOR_CORRECTION_ADAPTATION_LUT_FIELDS)
RUX_ALGO_RECORD_OPS(advanced_color_correction_matrix, RUX_ALGO_ADVANCED_COLOR_CORRECTION_MATRIX_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_ccm, RUX_ALGO_VMO_CCM_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(vmo_csc, RUX_ALGO_VMO_CSC_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_csc_yuv2rgb, RUX_ALGO_VMO_CSC_YUV2RGB_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_csc2, RUX_ALGO_VMO_CSC2_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_demosaic, RUX_ALGO_VMO_DEMOSAIC_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_vcr, RUX_ALGO_VMO_VCR_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_vcr2, RUX_ALGO_VMO_VCR2_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_vcsc, RUX_ALGO_VMO_VCSC_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(color_correction_matrix, RUX_ALGO_COLOR_CORRECTION_MATRIX_FIELDS)
RUX_ALGO_RECORD_OPS(color_effect, RUX_ALGO_COLOR_EFFECT_FIELDS)
RUX_ALGO_RECORD_OPS(linear_rgb2luma, RUX_ALGO_LINEAR_RGB2LUMA_FIELDS)
RUX_ALGO_RECORD_OPS(sie_vcsc, RUX_ALGO_SIE_VCSC_FIELDS)
RUX_ALGO_RECORD_OPS(vcr3, RUX_ALGO_VCR3_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(vscs_2_0, RUX_ALGO_VSCS_2_0_FIELDS)
RUX_ALGO_RECORD_OPS(wb_gains, RUX_ALGO_WB_GAINS_FIELDS)
RUX_ALGO_RECORD_OPS(wb_gains_accurate, RUX_ALGO_WB_GAINS_FIELDS)

}  // namespace rux
