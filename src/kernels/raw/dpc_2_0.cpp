/*
 * Fills the dpc_2_0 record from the tuning, white balance gains, sensor description and exposure
 * parameters, and adds the phase-difference setup only when that input is present. check gates the
 * run: if any required input is missing or the kernel is not enabled, the record gets its defaults
 * with bypass set. Otherwise the compute copies the curves, then picks masks, estimate types and
 * detail settings by two things: the sensor family that getTypeSelection derives from the colour
 * order, and whether more than one exposure is used. Helper statuses are OR-ed together, so the
 * record is still filled when one step reports a problem.
 */
#include "kernels/raw/dpc_2_0.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/dpc_config.h"
#include "kernels/raw/dpc_fields.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/defect_gen2.h"

namespace dpc = rux_dpc_utils;

// The first entry only resets the record to its defaults; the second fills it from the inputs.
const std::vector<RuxKernel_dpc_2_0::callPair> RuxKernel_dpc_2_0::mCallPairs = {
    {&RuxKernel_dpc_2_0::jeb_wug_compute_dpc_2_0_stream_constant, nullptr},
    {&RuxKernel_dpc_2_0::jeb_wug_compute_dpc_2_0, always_changed()},
};

int32_t RuxKernel_dpc_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, gains, sensor, exposure, phase_difference] = in;
  (void)phase_difference;
  return rux::contract::gate(record,
                             run_kernel != nullptr && run_kernel->resolution_history != nullptr && tuning != nullptr &&
                                 gains != nullptr && sensor != nullptr && exposure != nullptr,
                             rux::contract::enabled(run_kernel), rux::contract::WriteDefaults{}, [](Record* disabled) {
                               set_default_values(disabled);
                               disabled->bypass = 1;
                             });
}

int32_t RuxKernel_dpc_2_0::jeb_wug_compute_dpc_2_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& /*in*/, OutputType* output) {
  output->setDefaultValues();
  return 0;
}

int32_t RuxKernel_dpc_2_0::jeb_wug_compute_dpc_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  const auto [tuning, gains, sensor, exposure, phase_difference] = in;
  jeb_rux_isp_dpc_2_0_t* r = output->record();
  jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  int32_t status = 0;

  r->bypass = tuning->bypass;
  dpc::fill_dpc2_curves(*tuning, *gains, r);
  r->afenable = tuning->afenable;
  r->frame_width = history->output_width;
  r->clamping_disable = 0;
  r->flip_neigb_axis = 1;

  // getTypeSelection gives 0 for colour orders 0..3 and for any unlisted order, 1 for 128..131,
  // and 2 for the orders 4..11 and 256..263, so the final else branch handles those last two
  // ranges.
  int32_t family = 0;
  dpc::getTypeSelection(sensor->color_order, &family);
  const bool several_exposures = exposure->num_of_exposures > 1;
  if (family == 0 && !several_exposures) {
    r->sensor_type = 0;
    std::fill(std::begin(r->pelesttype), std::end(r->pelesttype), 1);
    std::fill(std::begin(r->dtype), std::end(r->dtype), 0);
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), 1);
    std::memcpy(r->pmasks, dpc::masks::bayer_dpc2(), sizeof(r->pmasks));
    std::memcpy(r->dmasks, dpc::masks::bayer_detail(), sizeof(r->dmasks));
    dpc::fill_directional_details(tuning->directional_details_thr, r);
  } else if (family == 0) {
    r->sensor_type = 3;
    std::fill(std::begin(r->pelesttype), std::end(r->pelesttype), 1);
    std::fill(std::begin(r->dtype), std::end(r->dtype), 0);
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), 0);
    int32_t constants[dpc::kSveConstants];
    int32_t masks[dpc::kMaskEntries];
    std::memcpy(masks, dpc::masks::multi_exposure(), sizeof(masks));
    status |= dpc::calcSVE(exposure, history, sensor, tuning->directional_details_thr, constants, r->hdrfactors, masks,
                           r->config_ridges_x, r->config_ridges_y, r->config_ridges_slope);
    std::memcpy(r->pmasks, masks, sizeof(r->pmasks));
    std::memcpy(r->dmasks, constants, sizeof(r->dmasks));
  } else if (family == 1) {
    // Colour orders 128..131 use detail type 2 everywhere; with several exposures, dmasks and the
    // directional details are not written here.
    r->sensor_type = several_exposures ? 2 : 0;
    std::fill(std::begin(r->pelesttype), std::end(r->pelesttype), several_exposures ? 0 : 1);
    std::fill(std::begin(r->dtype), std::end(r->dtype), 2);
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), several_exposures ? 0 : 1);
    if (several_exposures) {
      std::memcpy(r->pmasks, dpc::masks::multi_exposure(), sizeof(r->pmasks));
    } else {
      std::memcpy(r->pmasks, dpc::masks::default_dpc2(), sizeof(r->pmasks));
      std::memcpy(r->dmasks, dpc::masks::bayer_detail(), sizeof(r->dmasks));
      dpc::fill_directional_details(tuning->directional_details_thr, r);
    }
    // The median protection unit is zeroed for this family in both exposure cases.
    std::fill(std::begin(r->configunit_med_protection_slope), std::end(r->configunit_med_protection_slope), 0);
    std::fill(std::begin(r->configunit_med_protection_y), std::end(r->configunit_med_protection_y), 0);
  } else {
    r->sensor_type = 0;
    // Estimate types and masks are laid out by the crop's phase within the colour order's
    // repeating cell, so crops at different offsets get shifted layouts.
    status |= dpc::determineIRType(history, sensor, r->pelesttype, r->pmasks);
    std::memcpy(r->dtype, dpc::masks::ir_dtype(), sizeof(r->dtype));
    std::fill(std::begin(r->use_nlm), std::end(r->use_nlm), 0);
    std::memcpy(r->dmasks, dpc::masks::ir_detail(), sizeof(r->dmasks));
  }

  // Runs after the family branches; for family 1 the next line clears afenable whatever this call
  // or the tuning set.
  if (phase_difference != nullptr) status |= dpc::fill_pdaf_setup(history, phase_difference, sensor, r);
  if (family == 1) r->afenable = 0;  // the multi-exposure layouts carry no phase detection
  return status;
}

RUX_KERNEL_CLASS_COMPUTE(dpc_2_0, RuxKernel_dpc_2_0, 5)
