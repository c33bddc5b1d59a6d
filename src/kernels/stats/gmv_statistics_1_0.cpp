// Global-motion statistics, version 1.0 (see gmv_statistics_1_0.h). A frame too small for the
// smallest blocks is no failure: the statistics are turned off.
#include "kernels/stats/gmv_statistics_1_0.h"

#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "utils/round_and_wrap.h"

namespace rux {

// Two stages in this order: the stream-constant stage sizes and places the grid and sets
// mFirstFrame; the per-frame stage, registered with always_changed(), copies the clamped tuning
// and reads and clears mFirstFrame.
const quz::vector<RuxKernel_gmv_statistics_1_0::callPair, 2> RuxKernel_gmv_statistics_1_0::mCallPairs = {
    {&RuxKernel_gmv_statistics_1_0::jeb_wug_compute_gmv_statistics_1_0_stream_constant, nullptr},
    {&RuxKernel_gmv_statistics_1_0::jeb_wug_compute_gmv_statistics_1_0, always_changed()},
};

namespace {

// calcBlockSize splits the space into kColumns + 2 or kRows + 2 cells, which leaves room for the
// one-block border the placement check demands on each side.
constexpr int32_t kColumns = 24;
constexpr int32_t kRows = 16;
constexpr int32_t kMinBlock = 8;
constexpr int32_t kMaxBlock = 128;
constexpr int32_t kMaxCoordinate = 8191;

// Start of the grid on one axis: half the uncovered pixels, at least one block and the margin,
// rounded up to the binning factor.
float grid_start(int32_t uncovered, int32_t block, int32_t margin, int32_t binning) {
  const float half = std::ceil(static_cast<float>(uncovered) * 0.5f);
  const float least = static_cast<float>(block + margin);
  const float f = static_cast<float>(binning);
  return std::ceil((half > least ? half : least) / f) * f;
}

}  // namespace

// Example: size 1920, 24 cells, margin 3, binning 2: inner 1920 - 12 = 1908, per cell floor(73.4)
// = 73, binned floor(36.5) = 36, result 72.
int32_t RuxKernel_gmv_statistics_1_0::calcBlockSize(int32_t size, int32_t cells, int32_t margin, int32_t binning) {
  const float inner = static_cast<float>(static_cast<int64_t>(size) - 2 * static_cast<int64_t>(margin) * binning);
  const float per_cell = std::floor(inner / static_cast<float>(cells + 2));
  const float binned = std::floor(per_cell / static_cast<float>(binning));
  return rux::numeric::saturate_to_int(static_cast<double>(binned) * binning);
}

int32_t RuxKernel_gmv_statistics_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            Record* record) {
  // The grid follows the resolution history's output size: without it the block has no frame.
  const bool inputs_present = run_kernel != nullptr && run_kernel->resolution_history != nullptr &&
                              input<jeb_rux_algo_gmv_statistics_1_0_t>(in) != nullptr;
  // The stages below dereference the resolution history and the tuning without checks, so both
  // must be present for the gate to let them run.
  return contract::gate(record, inputs_present, contract::enabled(run_kernel), contract::WriteDefaults{},
                        contract::WriteNoop{});
}

int32_t RuxKernel_gmv_statistics_1_0::jeb_wug_compute_gmv_statistics_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& /*in*/, OutputType* output) {
  jeb_rux_isp_gmv_statistics_1_0_t& r = *output->record();
  // Set before every exit, so the next per-frame run reports a first frame even when this pass
  // fails or disables the statistics.
  mFirstFrame = true;

  const int32_t w = run_kernel->resolution_history->output_width;
  const int32_t h = run_kernel->resolution_history->output_height;
  // Binning 2 and margin 6 come first; for 1920 x 1080 this gives blocks of 72 x 58.
  int32_t binning = 2;
  int32_t bw = calcBlockSize(w, kColumns, 3, binning);
  int32_t bh = calcBlockSize(h, kRows, 3, binning);
  int32_t margin = 6;
  // calcBlockSize still gets margin 3, so at binning 4 it removes 24 pixels per side; blocks still
  // over 128 are then held to 128, and the placement uses margin 12.
  if (bw > kMaxBlock || bh > kMaxBlock) {
    binning = 4;
    bw = calcBlockSize(w, kColumns, 3, binning);
    bh = calcBlockSize(h, kRows, 3, binning);
    if (bw < kMinBlock || bh < kMinBlock) {
      jeb_log(0, "JEBRUX: ERROR: Should not happen. Too large for bf=2, but too small for bf=4");
      return -1;
    }
    bw = bw < kMaxBlock ? bw : kMaxBlock;
    bh = bh < kMaxBlock ? bh : kMaxBlock;
    margin = 12;
  } else if (bw < kMinBlock || bh < kMinBlock) {
    r.gmv_en = 0;
    jeb_log(2, "JEBRUX: WARNING: Frame %dx%d is too small. Setting Ineffective", bw, bh);
    return 0;
  }

  // Blocks are 8..128 here, so the sums below stay far inside int.
  const int64_t ux = static_cast<int64_t>(w) - kColumns * bw;
  const int64_t uy = static_cast<int64_t>(h) - kRows * bh;
  const int32_t xs = rux::numeric::saturate_to_int(
      static_cast<double>(grid_start(rux::numeric::saturate_to_int(ux), bw, margin, binning)));
  const int32_t ys = rux::numeric::saturate_to_int(
      static_cast<double>(grid_start(rux::numeric::saturate_to_int(uy), bh, margin, binning)));
  const int64_t x_end = static_cast<int64_t>(xs) + kColumns * bw - 1;
  const int64_t y_end = static_cast<int64_t>(ys) + kRows * bh - 1;
  // Both sides need one block plus the margin free, and the ends must not pass kMaxCoordinate; the
  // example passes with 96 <= 114, 76 <= 88, 96 >= 78, 76 >= 64, x_end 1823, y_end 1003.
  if (xs > ux - bw - margin || ys > uy - bh - margin || xs < bw + margin || ys < bh + margin ||
      x_end > kMaxCoordinate || y_end > kMaxCoordinate) {
    jeb_log(0, "JEBRUX: ERROR: Should not happen.Failed the limits for xs = %d, ys = %d", xs, ys);
    return -1;
  }

  r.gmv_en = 1;
  r.is_first_frame = 1;
  r.additional_bin_input = binning == 4 ? 1 : 0;
  r.block_width = bw;
  r.block_height = bh;
  r.x_start = xs;
  r.y_start = ys;
  r.x_end = static_cast<int32_t>(x_end);
  r.y_end = static_cast<int32_t>(y_end);
  return 0;
}

int32_t RuxKernel_gmv_statistics_1_0::jeb_wug_compute_gmv_statistics_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                         const Inputs& in, OutputType* output) {
  const auto [gmv_statistics] = in;
  jeb_rux_isp_gmv_statistics_1_0_t& r = *output->record();
  r.is_first_frame = mFirstFrame ? 1 : 0;
  mFirstFrame = false;
  // The tuning pointer is used unchecked; each value is held to its range: kappa 0..15, counter
  // shifter 0..6, both thresholds 0..65535.
  r.kappa = std::clamp(gmv_statistics->kappa, 0, 15);
  r.counter_shifter = std::clamp(gmv_statistics->counter_shifter, 0, 6);
  r.good_corner_threshold = std::clamp(gmv_statistics->good_corner_threshold, 0, 65535);
  r.good_match_threshold = std::clamp(gmv_statistics->good_match_threshold, 0, 65535);
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(gmv_statistics_1_0, rux::RuxKernel_gmv_statistics_1_0, 1)
