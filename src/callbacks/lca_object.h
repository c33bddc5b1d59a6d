// Registry object of the lateral chromatic aberration kernel (identifier 25352): computes the
// kernel only when its enable or the sensor's aberration data changed since its last success.
#pragma once

#include "callbacks/rux_holders.h"
#include "layout/kernel_id.h"

class Lca_1_0 : public RuxObject {
 public:
  Lca_1_0(RuxInputData* input, RuxOutputData* output) : input_(input), output_(output) {}
  void initialize(RuxKernelRegistry& registry) override;
  ~Lca_1_0() override = default;

  bool isVuqLcaChanged(const jeb_isp_vmo_run_kernels* run_kernel) const;
  jeb_err vuqLcaChanged(const jeb_isp_vmo_run_kernels* run_kernel);

  static constexpr jeb_rux_uuid kKernelUuid = rux::kernel_id::lca_1_0;

 private:
  RuxInputData* input_;
  RuxOutputData* output_;
  int32_t last_enable_ = -1;
  const void* last_result_ = nullptr;
};
