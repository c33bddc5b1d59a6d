/*
 * Builds the gd_dpc_2_1 record in three stages listed in mCallPairs: a stream-constant stage with
 * fixed thresholds and the enables, a tuning stage rerun every time for the disparity and defect
 * curves and the family-dependent types, and a config stage rerun only on a crop change for the
 * masks and the PDAF grid and window. Each stage first asks policy and returns 0 without filling
 * when it reports nonzero. The config stage relies on the tuning stage: for family 0 with an SVE
 * merge it writes no masks and keeps those calcSVE left in the record.
 */
#include "kernels/raw/gd_dpc_2_1.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/dpc_config.h"
#include "kernels/raw/dpc_fields.h"
#include "kernels/raw/green_disparity.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/defect_gen2.h"

namespace rux {

namespace {

namespace dpc = rux_dpc_utils;

// Copied into g_locations_for_sve before the policy result is checked, so the record carries it
// even when the block is off.
constexpr int32_t kGLocationsForSve[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
// Fallback ridge unit, used whenever calcSVE did not write one: four knot positions with three
// values and three slopes, one per segment.
constexpr int32_t kRidgeX[4] = {1, 63, 64, 127};
constexpr int32_t kRidgeY[3] = {0, 0, 256};
constexpr int32_t kRidgeSlope[3] = {0, 1023, 0};

// True only when the SVE block is enabled and more than one exposure arrives; this turns green
// disparity correction off and sends family 0 to sensor_type 3 and the multi-exposure masks.
bool sve_merge(const rux::jeb_rux_algo_sve_t& sve, const rux::jeb_rux_algo_exposure_parameters_t& exposure) {
  return sve.enable != 0 && exposure.num_of_exposures > 1;
}

}  // namespace

// The stream-constant stage has no change check, the tuning stage is always rerun, and the config
// stage reruns only when isChanged_gd_dpc_2_1_crop reports a new crop.
const quz::vector<RuxKernel_gd_dpc_2_1::callPair, 3> RuxKernel_gd_dpc_2_1::mCallPairs = {
    {&RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_stream_constant, nullptr},
    {&RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_tuning, always_changed()},
    {&RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_config, &RuxKernel_gd_dpc_2_1::isChanged_gd_dpc_2_1_crop},
};

// Also called by the off writer, so a disabled record still carries periods of 2 in every entry.
void RuxKernel_gd_dpc_2_1::SetAfPeriod(jeb_rux_isp_gd_dpc_2_1_t* record) {
  std::fill(std::begin(record->afxperiod), std::end(record->afxperiod), 2);
  std::fill(std::begin(record->afyperiod), std::end(record->afyperiod), 2);
}

// Every input but phase_difference must be present, along with the run entry and its history;
// phase_difference stays optional for the config stage. The same off writer is given for both
// failing conditions, so missing inputs and a disabled block both clear the three enables.
int32_t RuxKernel_gd_dpc_2_1::policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, disparity, gains, sensor, exposure, phase_difference, sve] = in;
  (void)phase_difference;
  // frame_width is written only when a history exists, because this writer also runs when the
  // history is missing.
  const auto off = [run_kernel](Record* r) {
    r->global_enable = 0;
    r->gdc_enable = 0;
    r->dpc_enable = 0;
    SetAfPeriod(r);
    if (run_kernel != nullptr && run_kernel->resolution_history != nullptr) {
      r->frame_width = run_kernel->resolution_history->output_width;
    }
  };
  return contract::gate(record,
                        run_kernel != nullptr && run_kernel->resolution_history != nullptr && tuning != nullptr &&
                            disparity != nullptr && gains != nullptr && sensor != nullptr && exposure != nullptr &&
                            sve != nullptr,
                        contract::enabled(run_kernel), off, off);
}

int32_t RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                         const Inputs& in, OutputType* output) {
  jeb_rux_isp_gd_dpc_2_1_t* r = output->record();
  const int32_t valid = policy(run_kernel, in, r);
  std::memcpy(r->g_locations_for_sve, kGLocationsForSve, sizeof(kGLocationsForSve));
  if (valid != 0) return 0;
  const auto [tuning, disparity, gains, sensor, exposure, phase_difference, sve] = in;
  SetAfPeriod(r);
  // Fixed thresholds; the tuning stage replaces them through fill_directional_details for family 0
  // without a merge and for family 1 with one exposure.
  r->sad1_thr = 66;
  r->sad2_thr = 81;
  r->pixel_diff_thr = 26;
  r->min_direction_sad_thr = 82;
  r->max_direction_sad_thr = 192;
  r->afenable = tuning->afenable;
  r->bitreduceshift = 3;
  r->fix_dist = 0;
  r->flip_neigb_axis = 1;
  r->dynamicenable = 1;
  r->clamping_disable = 0;
  r->green_pos = 3;
  r->dpc_enable = tuning->bypass == 0 ? 1 : 0;
  // With disparity bypassed, global_enable falls back to dpc_enable. Example: disparity bypass 1
  // and tuning bypass 0 give dpc 1, global 1, gdc 0; a merge forces gdc to 0 even with disparity
  // active.
  r->global_enable = disparity->bypass == 0 ? 1 : r->dpc_enable;
  r->gdc_enable = disparity->bypass == 0 && !sve_merge(*sve, *exposure) ? 1 : 0;
  return 0;
}

int32_t RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_tuning(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                const Inputs& in, OutputType* output) {
  if (policy(run_kernel, in, output->record()) != 0) return 0;
  return fill_gd_dpc_2_1_tuning(run_kernel, in, output);
}

int32_t RuxKernel_gd_dpc_2_1::fill_gd_dpc_2_1_tuning(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  const auto [tuning, disparity, gains, sensor, exposure, phase_difference, sve] = in;
  (void)phase_difference;
  jeb_rux_isp_gd_dpc_2_1_t* r = output->record();
  jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  int32_t status = 0;

  // fill_dpc2_curves writes the median protection units that family 1 zeroes further down, so the
  // curves must come first.
  green_disparity::fill(*disparity, r);
  dpc::fill_dpc2_curves(*tuning, *gains, r);

  int32_t family = 0;
  dpc::getTypeSelection(sensor->color_order, &family);
  const bool several_exposures = exposure->num_of_exposures > 1;
  const bool merge = sve_merge(*sve, *exposure);
  bool ridges_written = false;
  // Only families 0 and 1 set sensor_type, pelesttype and dtype here; any other family only clears
  // use_nlm and leaves the rest to the config stage.
  if (family == 0) {
    r->sensor_type = merge ? 3 : 0;
    std::fill(std::begin(r->pelesttype), std::end(r->pelesttype), 1);
    std::fill(std::begin(r->dtype), std::end(r->dtype), 0);
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), merge ? 0 : 1);
    if (merge) {
      int32_t constants[dpc::kSveConstants];
      int32_t masks[dpc::kMaskEntries];
      std::memcpy(masks, dpc::masks::multi_exposure(), sizeof(masks));
      // calcSVE starts from a copy of the multi-exposure masks and rewrites them and the ridge
      // unit; its constants go to dmasks, and ridges_written keeps the fallback ridges from
      // overwriting its ridges.
      status |= dpc::calcSVE(exposure, history, sensor, tuning->directional_details_thr, constants, r->hdrfactors,
                             masks, r->config_ridges_x, r->config_ridges_y, r->config_ridges_slope);
      std::memcpy(r->pmasks, masks, sizeof(r->pmasks));
      std::memcpy(r->dmasks, constants, sizeof(r->dmasks));
      ridges_written = true;
    } else {
      dpc::fill_directional_details(tuning->directional_details_thr, r);
    }
  } else if (family == 1) {
    r->sensor_type = several_exposures ? 2 : 0;
    std::fill(std::begin(r->pelesttype), std::end(r->pelesttype), several_exposures ? 0 : 1);
    std::fill(std::begin(r->dtype), std::end(r->dtype), 2);
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), several_exposures ? 0 : 1);
    if (!several_exposures) dpc::fill_directional_details(tuning->directional_details_thr, r);
    std::fill(std::begin(r->configunit_med_protection_slope), std::end(r->configunit_med_protection_slope), 0);
    std::fill(std::begin(r->configunit_med_protection_y), std::end(r->configunit_med_protection_y), 0);
    // Clears the afenable that the stream-constant stage copied from tuning.
    r->afenable = 0;
  } else {
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), 0);
  }
  if (!ridges_written) {
    std::memcpy(r->config_ridges_x, kRidgeX, sizeof(kRidgeX));
    std::memcpy(r->config_ridges_y, kRidgeY, sizeof(kRidgeY));
    std::memcpy(r->config_ridges_slope, kRidgeSlope, sizeof(kRidgeSlope));
  }
  r->frame_width = history->output_width;
  return status;
}

int32_t RuxKernel_gd_dpc_2_1::jeb_wug_compute_gd_dpc_2_1_config(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                const Inputs& in, OutputType* output) {
  if (policy(run_kernel, in, output->record()) != 0) return 0;
  return fill_gd_dpc_2_1_config(run_kernel, in, output);
}

int32_t RuxKernel_gd_dpc_2_1::fill_gd_dpc_2_1_config(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  const auto [tuning, disparity, gains, sensor, exposure, phase_difference, sve] = in;
  (void)tuning;
  (void)disparity;
  (void)gains;
  jeb_rux_isp_gd_dpc_2_1_t* r = output->record();
  jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  int32_t status = 0;

  int32_t family = 0;
  dpc::getTypeSelection(sensor->color_order, &family);
  const bool several_exposures = exposure->num_of_exposures > 1;
  // Family 1 with several exposures only sets sensor_type and keeps the masks already in the
  // record; family 2 takes the IR types and tables; family 1 with one exposure, and any other
  // family without a merge, take the gd and Bayer detail masks. Family 0 with a merge matches no
  // branch.
  if (family == 1 && several_exposures) {
    r->sensor_type = 2;
  } else if (family == 2) {
    r->sensor_type = 0;
    status |= dpc::determineIRType(history, sensor, r->pelesttype, r->pmasks);
    std::memcpy(r->dtype, dpc::masks::ir_dtype(), sizeof(r->dtype));
    std::memcpy(r->dmasks, dpc::masks::ir_detail(), sizeof(r->dmasks));
  } else if (family == 1 || !sve_merge(*sve, *exposure)) {
    r->sensor_type = 0;
    std::memcpy(r->pmasks, dpc::masks::gd(), sizeof(r->pmasks));
    std::memcpy(r->dmasks, dpc::masks::bayer_detail(), sizeof(r->dmasks));
  }

  // The grid status always counts; an unsupported pattern is ignored, any other pattern failure is
  // ORed in, and the window is copied only on success. No output mode, swaps or drop pattern are
  // written, unlike fill_pdaf_setup.
  if (phase_difference != nullptr) {
    status |= dpc::fill_pdaf_grid(history, phase_difference, r);
    rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t pattern{};
    const int32_t found = rux_dpc_utils::determine_pdaf_patterns(history, phase_difference, sensor, &pattern);
    if (found != JEB_ERR_UNSUPPORTED) {
      status |= found;
      if (found == 0) dpc::copy_pdaf_window(pattern, r);
    }
  }
  r->frame_width = history->output_width;
  return status;
}

// Any differing edge stores the new crop and reports a change; four equal edges report none, so
// the config stage is skipped.
bool RuxKernel_gd_dpc_2_1::isChanged_gd_dpc_2_1_crop(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& /*in*/) {
  // Without a history there is no crop to compare: the stage decides for itself.
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return true;
  const jeb_rectangle& crop = run_kernel->resolution_history->input_crop;
  if (crop.left == mCropLeft && crop.top == mCropTop && crop.right == mCropRight && crop.bottom == mCropBottom) {
    return false;
  }
  mCropLeft = crop.left;
  mCropTop = crop.top;
  mCropRight = crop.right;
  mCropBottom = crop.bottom;
  return true;
}

}  // namespace rux

// The count of 7 equals the seven inputs the stages unpack.
RUX_KERNEL_CLASS_COMPUTE(gd_dpc_2_1, rux::RuxKernel_gd_dpc_2_1, 7)
