// Video-stabilisation statistics, version 2: three levels of at most 22 x 16, 20 x 16 and 17 x 16
// blocks (154, 120 and 85 cells) of up to 254, 128 and 64 pixels, at least one block each.
#include "kernels/stats/dvs_statistics_common.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace {
constexpr rux::dvs_statistics::dvs_generation kDvs2 = {{1, 1, 1},
                                                       {1, 1, 1},
                                                       {22, 20, 17},
                                                       {16, 16, 16},
                                                       {154, 120, 85},
                                                       {254, 128, 64},
                                                       {1, {22, 20, 17}, 1, {16, 16, 16}, 16, {254, 128, 64}, 4095}};
}  // namespace

int32_t jeb_rux_compute_dvsstatistics_2(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_vmo_dvs_statistics_t* /*dvs_statistics*/,
                                        jeb_rux_isp_dvsstatistics_2_t* record) {
  return rux::dvs_statistics::compute_dvs_generation(run_kernel, record, kDvs2);
}
