// Video-stabilisation statistics of the older generation: three levels of at most 12 x 8, 11 x 7
// and 9 x 6 blocks (84, 66 and 45 cells) of up to 255 pixels, at least 2 x 2 each.
#include "kernels/stats/dvs_statistics_common.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace {
constexpr rux::dvs_statistics::dvs_generation kVmoDvs = {{2, 2, 2},
                                                         {2, 2, 2},
                                                         {12, 11, 9},
                                                         {8, 7, 6},
                                                         {84, 66, 45},
                                                         {255, 255, 255},
                                                         {2, {12, 11, 9}, 2, {8, 7, 6}, 5, {255, 255, 255}, 65535}};
}  // namespace

int32_t jeb_rux_compute_vmo_dvsstatistics(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_vmo_dvs_statistics_t* /*dvs_statistics*/,
                                          jeb_rux_isp_vmo_dvsstatistics_t* record) {
  return rux::dvs_statistics::compute_dvs_generation(run_kernel, record, kVmoDvs);
}
