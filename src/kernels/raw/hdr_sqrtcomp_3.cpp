// Inverse square-root decompression of the HDR path (hdr_sqrtcomp_3): a 128-segment curve
// 2^33 / sqrt(x) on inputs of x x 2^24, its offsets, slopes and segment starts; off (bypass) by
// tuning or for a disabled kernel.
#include <cmath>

#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/linearization.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int kSegments = 128;
constexpr int kFirstSegment = 32;  // segments below this stay 0
constexpr int32_t kMissingInput = 32;

// The curve's three tables, built once from their rules: offset round(2^33 / sqrt(k)), slope
// round((2^33 / sqrt(k) - 2^33 / sqrt(k + 1)) / 2^17), start k x 2^24.
struct InvSqrtTables {
  int32_t offset[kSegments] = {};
  int32_t slope[kSegments] = {};
  int32_t x_cord[kSegments] = {};
  InvSqrtTables() {
    const double top = std::ldexp(1.0, 33);
    for (int k = kFirstSegment; k < kSegments; ++k) {
      const double here = top / std::sqrt(static_cast<double>(k));
      const double next = top / std::sqrt(static_cast<double>(k + 1));
      offset[k] = rux::numeric::round_half_away(here);
      slope[k] = rux::numeric::round_half_away((here - next) / std::ldexp(1.0, 17));
      x_cord[k] = k << 24;
    }
  }
};

const InvSqrtTables& inv_sqrt_tables() {
  static const InvSqrtTables tables;
  return tables;
}

}  // namespace

int32_t jeb_rux_compute_hdr_sqrtcomp_3(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_hdr_sqrtcomp_3_t* hdr_sqrtcomp_3,
                                       jeb_rux_isp_hdr_sqrtcomp_3_t* record) {
  if (hdr_sqrtcomp_3 == nullptr || record == nullptr || run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: HDR SQRT COMP_3 ERROR: Necessary input not provided!");
    return kMissingInput;
  }
  if (hdr_sqrtcomp_3->bypass != 0 || run_kernel->enable == 0) {
    set_default_values(record);
    record->bypass = 1;
    return 0;
  }
  const InvSqrtTables& tables = inv_sqrt_tables();
  record->bypass = 0;
  for (int k = 0; k < kSegments; ++k) {
    record->invsqrt_offset_vec[k] = tables.offset[k];
    record->invsqrt_slope_vec[k] = tables.slope[k];
    record->invsqrt_x_cord_vec[k] = tables.x_cord[k];
  }
  record->invsqrt_exponent = 24;
  record->invsqrt_resolution = 7;
  record->invsqrt_x_cord_max = 2147483647;
  return 0;
}
