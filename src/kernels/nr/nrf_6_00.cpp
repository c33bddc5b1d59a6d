// Noise reduction filter (nrf_6_00): global noise estimation, block classification, a temporal
// denoise with a history, 5x5 spatial luma and chroma filters with range thresholds, and hot-pixel
// correction. Nearly every register is fixed; the single denoise power (0..63) drives the history
// and threshold registers through linear rules and the spatial weights through a Gaussian.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/isp/nrf.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_nrf_6_00_t;

// floor(base + span x p / 63) within the register's range.
int32_t power_rule(double base, double span, int32_t p, int32_t hi) {
  // Example: power_rule(140, 90, p, 255) gives 140 at p = 0, floor(184.29) = 184 at p = 31 and 230
  // at p = 63; the clamp keeps the result within 0..hi.
  return std::clamp(rux::numeric::trunc_to_int(std::floor(base + span * p / 63.0)), 0, hi);
}

// The nine distinct taps of the symmetric 5x5 Gaussian of the power, 31 at the centre; tap [R][C]
// sits at dy = R - 2, dx = C - 2.
void spatial_weights(int32_t p, int32_t (&w)[3][3]) {
  // At p = 0 the tiny sigma gives an impulse: only the centre tap keeps weight. At p = 63, sigma =
  // 5040 / 1023, about 4.93, so the 5x5 window is nearly flat.
  const double sigma = p == 0 ? 0.01 : 5.0 * 16.0 * p / 1023.0;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const int dy = r - 2;
      const int dx = c - 2;
      const double g = std::exp(-static_cast<double>(dx * dx + dy * dy) / (2.0 * sigma * sigma));
      // g is 1 only at the centre, so tap [2][2] is always 31. Any g below double epsilon is
      // written as 0; with sigma 0.01 a neighbour gets exp(-5000), which is 0.
      w[r][c] = g < 2.220446049250313e-16 ? 0 : rux::numeric::round_half_away(31.0 * g);
    }
  }
}

}  // namespace

// Two passes: the stream-constant pass has no condition, and the per-frame compute is paired with
// always_changed().
const std::vector<RuxKernel_nrf_6_00::callPair> RuxKernel_nrf_6_00::mCallPairs = {
    {&RuxKernel_nrf_6_00::jeb_wug_compute_nrf_6_00_stream_constant, nullptr},
    {&RuxKernel_nrf_6_00::jeb_wug_compute_nrf_6_00, always_changed()},
};

// Both outcomes of the gate write the register defaults and differ only in Bypass, 0 or 1. The
// first argument requires a run_kernel and an nrf_6_00 tuning input.
int32_t RuxKernel_nrf_6_00::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto defaults_with_bypass = [](int32_t bypass) {
    return [bypass](Record* r) {
      set_default_values(r);
      r->Bypass = bypass;
    };
  };
  return rux::contract::gate(record, run_kernel != nullptr && rux::input<rux::jeb_rux_algo_nrf_6_00_t>(in) != nullptr,
                             rux::contract::enabled(run_kernel), defaults_with_bypass(0), defaults_with_bypass(1));
}

int32_t RuxKernel_nrf_6_00::jeb_wug_compute_nrf_6_00_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& /*in*/, OutputType* output) {
  set_default_values(output->record());
  output->record()->Bypass = 0;
  return 0;
}

// The tuning input is dereferenced here without a null test.
int32_t RuxKernel_nrf_6_00::jeb_wug_compute_nrf_6_00(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                     OutputType* output) {
  const rux::jeb_rux_algo_nrf_6_00_t& t = *rux::input<rux::jeb_rux_algo_nrf_6_00_t>(in);
  Record& r = *output->record();
  // Power p feeds every history, threshold, spatial-weight and range register below.
  const int32_t p = t.denoise_power;

  r.Bypass = t.bypass;
  r.Chroma_Denoise_Enable = t.chroma_denoise_enable;
  r.RGB_input = t.rgb_input;
  r.Enable_CUI_Manual_Bar = t.enable_cui_manual_bar;
  r.CUI_Strength_Value = t.cui_strength_value;

  // Spatial-only mode zeroes only the four STAD and temporal-difference thresholds. The history,
  // ASD, complexity and moving-pixel registers keep whatever the record already holds.
  if (t.spatial_only_mode != 0) {
    r.Denoise_STAD_Threshold = 0;
    r.Chroma_Denoise_STAD_Threshold = 0;
    r.Temporal_Difference_Threshold = 0;
    r.Chroma_Denoise_Temporal_Difference_Threshold = 0;
  } else {
    r.Denoise_Maximum_History = power_rule(140.0, 90.0, p, 255);
    r.Denoise_History_Increase = power_rule(4.0, 11.0, p, 15);
    // Each chained assignment gives the luma and chroma registers one value: 512 at p = 0, 3000 at
    // p = 63.
    r.Denoise_STAD_Threshold = r.Chroma_Denoise_STAD_Threshold = power_rule(512.0, 2488.0, p, 32767);
    r.Denoise_ASD_Threshold = r.Chroma_Denoise_ASD_Threshold = power_rule(256.0, 1791.0, p, 4095);
    r.Denoise_Threshold_for_Sum_of_Complexity_Measure = r.Chroma_Denoise_Threshold_for_Sum_of_Complexity_Measure =
        power_rule(256.0, 1791.0, p, 4095);
    r.Denoise_Moving_Pixel_Threshold = r.Chroma_Denoise_Moving_Pixel_Threshold = power_rule(0.0, 2.0, p, 31);
    // floor(767.25 + 768p/63) runs from 767 at p = 0 to 1535 at p = 63.
    r.Low_Temporal_Difference_Threshold = r.Chroma_Low_Temporal_Difference_Threshold =
        power_rule(767.25, 768.0, p, 4095);
    // This runs from 1023 at p = 0 to 2047 at p = 63.
    r.Temporal_Difference_Threshold = r.Chroma_Denoise_Temporal_Difference_Threshold = power_rule(1023.0, 1024.0, p, 4095);
  }
  // Set in both modes.
  r.Validation_mode = 1;

  int32_t w[3][3];
  spatial_weights(p, w);
  // The range thresholds scale linearly with 96p, so p = 0 makes all six zero. At p = 63, v =
  // 6048, which gives prt0 = round(782.01) = 782 and prt5 = round(5817.57) = 5818.
  const double v = 96.0 * p;
  const int32_t prt[6] = {rux::numeric::round_half_away(0.1293 * v), rux::numeric::round_half_away(0.2558 * v),
                          rux::numeric::round_half_away(0.381 * v),  rux::numeric::round_half_away(0.5136 * v),
                          rux::numeric::round_half_away(0.704 * v),  rux::numeric::round_half_away(0.9619 * v)};
  // The same spatial and range settings for the three planes.
#define RUX_NRF_PLANE(P)                                                                                  \
  r.Dn##P##_wd00 = w[0][0], r.Dn##P##_wd01 = w[0][1], r.Dn##P##_wd02 = w[0][2], r.Dn##P##_wd10 = w[1][0], \
  r.Dn##P##_wd11 = w[1][1], r.Dn##P##_wd12 = w[1][2], r.Dn##P##_wd20 = w[2][0], r.Dn##P##_wd21 = w[2][1], \
  r.Dn##P##_wd22 = w[2][2];                                                                               \
  r.Dn##P##_prt0 = prt[0], r.Dn##P##_prt1 = prt[1], r.Dn##P##_prt2 = prt[2], r.Dn##P##_prt3 = prt[3],     \
  r.Dn##P##_prt4 = prt[4], r.Dn##P##_prt5 = prt[5];                                                       \
  r.Dn##P##_Wr0 = 31, r.Dn##P##_Wr1 = 26, r.Dn##P##_Wr2 = 20, r.Dn##P##_Wr3 = 13, r.Dn##P##_Wr4 = 6, r.Dn##P##_Wr5 = 2;
  // Each expansion writes the nine Gaussian taps, the six range thresholds and the fixed range
  // weights 31, 26, 20, 13, 6, 2 into one plane.
  RUX_NRF_PLANE(Y)
  RUX_NRF_PLANE(U)
  RUX_NRF_PLANE(V)
#undef RUX_NRF_PLANE

  r.Hot_Pixel_Enable = t.hot_pixel_enable;
  // One value serves as both threshold and count in every plane. For example, power 5 gives 15 - 5
  // = 10.
  const int32_t count = rux::numeric::wrap_sub(15, t.hot_pixel_correction_power);
  r.Hot_Pixel_Y_Threshold = r.Hot_Pixel_Y_Count = count;
  r.Hot_Pixel_U_Threshold = r.Hot_Pixel_U_Count = count;
  r.Hot_Pixel_V_Threshold = r.Hot_Pixel_V_Count = count;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(nrf_6_00, RuxKernel_nrf_6_00, 1)
