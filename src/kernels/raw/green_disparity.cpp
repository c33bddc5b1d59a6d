/*
 * Samples three tuning curves at 64 points (inverse noise, a local contrast ramp and a delta
 * fall-off), fits each into a piecewise-linear unit and clamps the knots into record ranges.
 * compute_units caches the fit per thread, keyed by the six tuning values it reads. vmo_disparity
 * writes an empty record as its stream constant and the fitted curves each frame;
 * vmo_applycorrection sets the three correction enables.
 */
#include "kernels/raw/green_disparity.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/disparity_depth.h"
#include "utils/config_unit_fit.h"
#include "utils/content_memo.h"

namespace rux::green_disparity {

namespace {

namespace fit = jeb_rux_block_utils;

// Curve positions run 0 to 63, which is also the clamp range of every knot position.
constexpr int kPoints = 64;
constexpr fit::piecewise_slope_limits_t kSlopeLimits{32767, -32768};

// Fits `data` into a unit of `model` knots (pre-filled so that entries the fit leaves alone are
// recognisable) and clamps positions, values and slopes into the record's ranges.
void fit_unit(const fit::arg_config_unit_t& cu, double curvature, const double* data, int model, int32_t max_value,
              int32_t* x, int32_t* y, int32_t* slope) {
  // Sentinel values before the fit. The record takes model positions but only model - 1 values and
  // slopes, one per segment: a model of 8 gives 8, 7 and 7 entries, as Units holds.
  int knot_x[8];
  int knot_y[8];
  int slopes[8];
  std::fill(knot_x, knot_x + 8, -10);
  std::fill(knot_y, knot_y + 8, 100);
  std::fill(slopes, slopes + 8, 999999);
  const fit::arg_optimization_t opt{0, 1, 0.1, curvature};
  fit::compute_piecewise_linear_fit(cu, opt, kSlopeLimits, data, kPoints, knot_x, knot_y, slopes, model);
  for (int i = 0; i < model; ++i) x[i] = std::clamp(knot_x[i], 0, 63);
  for (int i = 0; i + 1 < model; ++i) {
    y[i] = std::clamp(knot_y[i], 0, max_value);
    slope[i] = std::clamp(slopes[i], -32768, 32767);
  }
}

void fit_units(const rux::jeb_rux_algo_disparity_t& t, Units* u) {
  // Inverse noise curve. A noise level of 0 (or below) has an unbounded inverse: the curve takes
  // the top of its unit's range there, and the scale its lower bound.
  constexpr double kInverseCeiling = 63.0;
  // Example: min_noise 64 and noise_gain 64 give noise[0] = sqrt(1) = 1, so s = 6, invscale 3 and
  // scale 64. With min_noise 0, noise[0] is 0: s stays 0, invscale clamps from -3 to 0 and scale
  // is 1.
  double noise[kPoints];
  const double min_noise = static_cast<double>(t.min_noise) / 64.0;
  for (int i = 0; i < kPoints; ++i) {
    noise[i] = std::min(std::sqrt(i + min_noise) * static_cast<double>(t.noise_gain) / 64.0, 32767.0);
  }
  double s = 0.0;
  if (noise[0] > 0.0) s = std::max(6.0 - std::floor(std::log2(1.0 / noise[0])), 0.0);
  u->invscale = std::clamp(static_cast<int32_t>(s) - 3, 0, 12);
  const double scale = std::exp2(s);
  double inverse[kPoints];
  for (int i = 0; i < kPoints; ++i) inverse[i] = noise[i] > 0.0 ? scale / noise[i] : kInverseCeiling;
  // Point 0 is extrapolated from points 1 and 2, so a zero noise at 0 does not leave the ceiling
  // there. In the example above, 2 x 45.25 - 36.95 gives 53.55.
  inverse[0] = 2.0 * inverse[1] - inverse[2];
  fit_unit({8, 0, 6, 10, 63, 6, 0, 8, 8}, 0.0001, inverse, 8, 63, u->inv_x, u->inv_y, u->inv_slope);

  // Local contrast: flat 256, a straight fall to 0 between the two points, then 0.
  double contrast[kPoints];
  // Example with points 16 and 48: i = 32 gives 256 - 256 x 16 / 32 = 128. Since i >= b is tested
  // first, b <= a never reaches the ramp or its division and steps from 256 straight to 0 at b.
  const int32_t a = std::max(t.local_contrast_x[0], 1);
  const int32_t b = t.local_contrast_x[1];
  for (int i = 0; i < kPoints; ++i) {
    if (i >= b) {
      contrast[i] = 0.0;
    } else if (i < a) {
      contrast[i] = 256.0;
    } else {
      contrast[i] = 256.0 - 256.0 * (i - a) / (static_cast<double>(b) - a);
    }
  }
  fit_unit({4, 0, 6, 0, 256, 9, 0, 8, 8}, 0.00001, contrast, 4, 256, u->lc_x, u->lc_y, u->lc_slope);

  // Delta: 256 up to the minimum delta, then a Gaussian fall-off.
  const double f = t.std_delta == 0 ? 256.0 : 256.0 / static_cast<double>(t.std_delta);
  const double min_term = static_cast<double>(t.min_delta) * f;
  // Capping at the Gaussian value j of the minimum delta and dividing by it holds 256 up to that
  // point; an underflowed j of 0 becomes 1 to avoid dividing by zero. Example: std_delta 256 gives
  // f = 1, min_delta 1 gives j = 0.607, and i = 2 gives 256 x 0.135 / 0.607 = 57.
  double j = std::exp(-0.5 * min_term * min_term);
  if (j == 0.0) j = 1.0;
  double delta[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    const double term = i * f;
    delta[i] = std::max(256.0 * std::min(std::exp(-0.5 * term * term), j) / j, 0.0);
  }
  fit_unit({4, 0, 6, 0, 256, 9, 0, 8, 8}, 0.0001, delta, 4, 256, u->delta_x, u->delta_y, u->delta_slope);
}

}  // namespace

void compute_units(const rux::jeb_rux_algo_disparity_t& t, Units* u) {
  // The three fits depend only on these six tuning values, which rarely change between frames:
  // each thread keeps its last result and refits only when one of them changed.
  const int32_t key[6] = {t.min_noise,           t.noise_gain, t.local_contrast_x[0],
                          t.local_contrast_x[1], t.std_delta,  t.min_delta};
  const Units* kept =
      rux::kept_or_built<rux::ContentMemo<Units, sizeof key, 2>>({rux::KeyPart{key, sizeof key}}, [&t](Units* fresh) {
        fit_units(t, fresh);
        return true;
      });
  // Without a memo entry the fit runs straight into the caller's units; the result is the same,
  // only the reuse is lost.
  if (kept == nullptr) {
    fit_units(t, u);
    return;
  }
  *u = *kept;
}

}  // namespace rux::green_disparity

// ---------------------------------------------------------------------------------------------
// vmo_disparity

namespace {

// Serves as the stream constant and as the writer check uses when the tuning input is missing.
void write_empty_disparity(jeb_rux_isp_vmo_disparity_t* r) {
  std::memset(r, 0, sizeof(*r));
  r->detail_pres = 128;
}

}  // namespace

std::vector<RuxKernel_vmo_disparity::callPair> RuxKernel_vmo_disparity::mCallPairs = {
    {&RuxKernel_vmo_disparity::jeb_wug_compute_vmo_disparity_stream_constant, nullptr},
    {&RuxKernel_vmo_disparity::jeb_wug_compute_vmo_disparity, always_changed()},
};

// Only the tuning input is required and the block counts as always enabled; a missing input
// empties the record, otherwise nothing is written here.
int32_t RuxKernel_vmo_disparity::check(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                       Record* record) {
  return rux::contract::gate(record, rux::input<rux::jeb_rux_algo_disparity_t>(in) != nullptr, true,
                             write_empty_disparity, rux::contract::WriteNothing{});
}

int32_t RuxKernel_vmo_disparity::jeb_wug_compute_vmo_disparity_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  write_empty_disparity(output->record());
  return 0;
}

int32_t RuxKernel_vmo_disparity::jeb_wug_compute_vmo_disparity(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                               const Inputs& in, OutputType* output) {
  calculate_vmo_disparity(in, output);
  return 0;
}

void RuxKernel_vmo_disparity::calculate_vmo_disparity(const Inputs& in, OutputType* output) {
  rux::green_disparity::fill(*rux::input<rux::jeb_rux_algo_disparity_t>(in), output->record());
}

// ---------------------------------------------------------------------------------------------
// vmo_applycorrection

namespace {

// Each call also writes green_pos = 3, so every enable path leaves the same green position.
void set_enables(jeb_rux_isp_vmo_applycorrection_t* r, int32_t global, int32_t gdc, int32_t dpc) {
  r->global_enable = global;
  r->gdc_enable = gdc;
  r->dpc_enable = dpc;
  r->green_pos = 3;
}

}  // namespace

std::vector<RuxKernel_vmo_applycorrection::callPair> RuxKernel_vmo_applycorrection::mCallPairs = {
    {&RuxKernel_vmo_applycorrection::jeb_wug_compute_vmo_applycorrection_stream_constant, nullptr},
    {&RuxKernel_vmo_applycorrection::jeb_wug_compute_vmo_applycorrection, always_changed()},
};

int32_t RuxKernel_vmo_applycorrection::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             Record* record) {
  const auto [apply, dpc, disparity, sve, exposure] = in;
  // A null run entry counts as enabled; one writer sets all three enables to 1, the other clears
  // them.
  return rux::contract::gate(
      record, apply != nullptr && dpc != nullptr && disparity != nullptr && sve != nullptr && exposure != nullptr,
      run_kernel == nullptr || run_kernel->enable != 0, [](Record* r) { set_enables(r, 1, 1, 1); },
      [](Record* r) { set_enables(r, 0, 0, 0); });
}

int32_t RuxKernel_vmo_applycorrection::jeb_wug_compute_vmo_applycorrection_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  set_enables(output->record(), 1, 1, 1);
  return 0;
}

int32_t RuxKernel_vmo_applycorrection::jeb_wug_compute_vmo_applycorrection(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const auto [apply, dpc, disparity, sve, exposure] = in;
  // Several exposures through the SVE block leave no green disparity to correct.
  const bool sve_merge = sve->enable != 0 && exposure->num_of_exposures > 1;
  // Example: global_enable 1, disparity bypass 0, dpc bypass 1 and no merge give 1, 1, 0; with a
  // merge gdc is 0 whatever the disparity bypass.
  const int32_t gdc = sve_merge ? 0 : (disparity->bypass == 0 ? 1 : 0);
  set_enables(output->record(), apply->global_enable, gdc, dpc->bypass == 0 ? 1 : 0);
  return 0;
}

// The counts here and on the next line, 1 and 5, equal the inputs each class unpacks.
RUX_KERNEL_CLASS_COMPUTE(vmo_disparity, RuxKernel_vmo_disparity, 1)

RUX_KERNEL_CLASS_COMPUTE(vmo_applycorrection, RuxKernel_vmo_applycorrection, 5)
