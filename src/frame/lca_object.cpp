/*
 * Registers a change test and a computation under the kernel's identifier. The test reports a
 * change when the entry's enable flag or the direct result pointer differs from the values saved
 * by the last successful computation. The computation fetches that direct result and the tuning
 * record, logging and passing null for either that is missing, finds the kernel's output record,
 * and runs compute_lca_1_0; only on status 0 does it save the two values.
 */
#include "frame/lca_object.h"

#include "platform/jeb_log.h"

namespace {

// The lateral chromatic aberration kernel is not part of the library yet: its computation
// reports failure, so the object logs it and the record keeps what the buffer held.
int32_t compute_lca_1_0(const jeb_isp_vmo_run_kernels*, const void* /*tuning*/, const void* /*vuq_lca*/,
                        void* /*record*/) {
  return -1;
}

}  // namespace

void Lca_1_0::initialize(RuxKernelRegistry& registry) {
  registry.registerCallback([this](const jeb_isp_vmo_run_kernels* entry) { return isVuqLcaChanged(entry); },
                            [this](const jeb_isp_vmo_run_kernels* entry) { return vuqLcaChanged(entry); },
                            kKernelUuid);
}

bool Lca_1_0::isVuqLcaChanged(const jeb_isp_vmo_run_kernels* entry) const {
  if (entry->enable != last_enable_) return true;
  const void* result = nullptr;
  return input_->getDirectResult(jeb_rux_direct_results_vuq_lateral_chromatic_aberration, result) == JEB_ERR_NONE &&
         result != last_result_;
}

jeb_err Lca_1_0::vuqLcaChanged(const jeb_isp_vmo_run_kernels* entry) {
  const void* vuq_lca = nullptr;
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
  // Without an output record it returns the lookup's error before computing, and the saved values
  // stay as they were.
  if (found != JEB_ERR_NONE) return found;
  if (compute_lca_1_0(entry, tuning, vuq_lca, record) != 0) {
    jeb_log(0, "JEBRUX: ERROR: LCA execution error!");
    return JEB_ERR_GENERAL;
  }
  last_result_ = vuq_lca;
  last_enable_ = entry->enable;
  return JEB_ERR_NONE;
}
