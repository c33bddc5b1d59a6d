/*
 * Connects the lateral chromatic aberration kernel to a registry. The change test compares the
 * entry's enable and the current aberration direct-result pointer with those stored at the last
 * successful compute. The execute step fetches the inputs, computes into the kernel's record, and
 * only then stores that state.
 */
#include "callbacks/lca_object.h"

#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/sharpening_tone.h"

void Lca_1_0::initialize(RuxKernelRegistry& registry) {
  registry.registerCallback([this](const jeb_isp_vmo_run_kernels* run_kernel) { return isVuqLcaChanged(run_kernel); },
                            [this](const jeb_isp_vmo_run_kernels* run_kernel) { return vuqLcaChanged(run_kernel); },
                            kKernelUuid);
}

bool Lca_1_0::isVuqLcaChanged(const jeb_isp_vmo_run_kernels* run_kernel) const {
  // last_enable_ starts at -1, so the first frame runs unless the entry's enable is itself -1.
  if (run_kernel->enable != last_enable_) return true;
  const void* result = nullptr;
  // Only the pointer is compared, and a failed fetch reports no change.
  return input_->getDirectResult(jeb_rux_direct_results_vuq_lateral_chromatic_aberration, result) == JEB_ERR_NONE &&
         result != last_result_;
}

jeb_err Lca_1_0::vuqLcaChanged(const jeb_isp_vmo_run_kernels* run_kernel) {
  const void* vuq_lca = nullptr;
  // Missing inputs are logged but do not stop the step: the compute runs with a null pointer
  // instead.
  if (input_->getDirectResult(jeb_rux_direct_results_vuq_lateral_chromatic_aberration, vuq_lca) != JEB_ERR_NONE) {
    jeb_log(0, "JEBRUX: ERROR: LCA failed to get VUQ LCA!");
    vuq_lca = nullptr;
  }
  const void* tuning = nullptr;
  if (input_->getTuning(rux::jeb_rux_algo_uuid_lca_tuning, tuning) != JEB_ERR_NONE) {
    jeb_log(0, "JEBRUX: ERROR: LCA failed to get LCA tunings!");
    tuning = nullptr;
  }
  void* record = nullptr;
  const jeb_err found = output_->getKernelPublicOutput(kKernelUuid, record);
  if (found != JEB_ERR_NONE) return found;
  if (jeb_rux_compute_lca_1_0(run_kernel, static_cast<const rux::jeb_rux_algo_lca_tuning_t*>(tuning),
                              static_cast<const vuq_lateral_chromatic_aberration_correction*>(vuq_lca),
                              static_cast<jeb_rux_isp_lca_1_0_t*>(record)) != 0) {
    jeb_log(0, "JEBRUX: ERROR: LCA execution error!");
    return JEB_ERR_GENERAL;
  }
  // The state is stored only after success, so a failed frame is retried for as long as its inputs
  // differ from the last success.
  last_result_ = vuq_lca;
  last_enable_ = run_kernel->enable;
  return JEB_ERR_NONE;
}
