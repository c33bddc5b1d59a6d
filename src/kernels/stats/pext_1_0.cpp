// PDAF pixel extraction, version 1.0 (see pext_1_0.h).
#include "kernels/stats/pext_1_0.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "utils/pdaf_patterns.h"

namespace rux {

// The stream-constant stage is paired with nullptr and the per-frame pattern stage with
// always_changed(); the pattern stage only overwrites the fields of a pattern it recognises, so
// whatever the stream-constant stage wrote stays otherwise.
const quz::vector<RuxKernel_pext_1_0::callPair, 2> RuxKernel_pext_1_0::mCallPairs = {
    {&RuxKernel_pext_1_0::jeb_wug_compute_pext_1_0_stream_constant, nullptr},
    {&RuxKernel_pext_1_0::jeb_wug_compute_pext_1_0, always_changed()},
};

// The gate passes only when the entry and all three inputs (tuning, general data, phase
// difference) are non-null; missing ones give the record's defaults and a disabled entry its no-op
// values.
int32_t RuxKernel_pext_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, general_data, phase_difference] = in;
  return contract::gate(
      record, run_kernel != nullptr && tuning != nullptr && general_data != nullptr && phase_difference != nullptr,
      contract::enabled(run_kernel), contract::WriteDefaults{}, contract::WriteNoop{});
}

int32_t RuxKernel_pext_1_0::jeb_wug_compute_pext_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  jeb_rux_isp_pext_1_0_t* record = output->record();
  set_default_values(record);
  // A disabled tuning keeps the other defaults but sets the PDAF frame to 0 x 0, so no PDAF frame
  // is produced.
  if (input<jeb_rux_algo_pext_1_0_t>(in)->enable == 0) {
    record->pdaf_width = 0;
    record->pdaf_height = 0;
  }
  return 0;
}

int32_t RuxKernel_pext_1_0::jeb_wug_compute_pext_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  return pext_compute_pattern(run_kernel, in, output);
}

int32_t RuxKernel_pext_1_0::pext_compute_pattern(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output) {
  [[maybe_unused]] const auto [tuning, general_data, phase_difference] = in;
  jeb_rux_isp_pext_1_0_t& r = *output->record();
  rux_dpc_utils::dpc_utils_pdaf_extract_output_t pixels{};
  // The extraction status is the base of every return of this stage; a pattern failure is OR-ed
  // into it below.
  const int32_t extracted =
      rux_dpc_utils::dpc_utils::extractPDAFS(run_kernel->resolution_history, phase_difference, &pixels);
  // The drop pattern is cleared before the pattern search, so an unsupported or failing search
  // leaves no row drops while the remaining fields keep their earlier values.
  for (int32_t& drop : r.drop_pattern) drop = 0;

  rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t pattern{};
  const int32_t found =
      rux_dpc_utils::determine_pdaf_patterns(run_kernel->resolution_history, phase_difference, general_data, &pattern);
  if (found == JEB_ERR_UNSUPPORTED) return extracted;  // no pattern: the stream-constant set-up stays
  // Any other non-zero code is an error: with extraction status 0 the stage returns exactly that
  // code, and no pattern field is copied.
  if (found != 0) return extracted | found;

  r.paf_output_mode = pattern.paf_output_mode;
  r.swapping1stbc = pattern.swapping1stbc;
  r.swapping1stcd = pattern.swapping1stcd;
  r.swapping2ndbc = pattern.swapping2ndbc;
  r.swapping2ndcd = pattern.swapping2ndcd;
  r.pdaf_width = pattern.pdaf_width;
  r.pdaf_height = pattern.pdaf_height;
  // All 32 drop entries are copied, together with drop_period, from the recognised pattern.
  for (int i = 0; i < 32; ++i) r.drop_pattern[i] = pattern.drop_pattern[i];
  r.drop_period = pattern.drop_period;
  return extracted;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(pext_1_0, rux::RuxKernel_pext_1_0, 3)
