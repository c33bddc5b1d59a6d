// YUV-to-RGB conversion of the older pipeline generation (vmo_csc_yuv2rgb): the fixed BT.601
// limited-range matrix in thousandths with its offsets.
#include <algorithm>

#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {
constexpr int32_t kYuvCalibration[3] = {16, 128, 128};
constexpr int32_t kYuv2RgbCoef[9] = {1164, 0, 1596, 1164, -391, -813, 1164, 2017, 0};
}  // namespace

int32_t jeb_rux_compute_vmo_csc_yuv2rgb(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                        const rux::jeb_rux_algo_vmo_csc_yuv2rgb_t* /*vmo_csc_yuv2rgb*/,
                                        jeb_rux_isp_vmo_csc_yuv2rgb_t* record) {
  if (record == nullptr) return -1;
  record->coeff_shift = 10;
  std::copy(kYuvCalibration, kYuvCalibration + 3, record->yuv_calibration);
  std::copy(kYuv2RgbCoef, kYuv2RgbCoef + 9, record->yuv2rgb_coef);
  return 0;
}
