// Defect pixel correction, second generation (dpc_2_0): the dpc_1_3 detection curves plus masks by
// sensor family (Bayer, multi-exposure, RGB-IR and IR), spatially varying exposure support with
// ratio-scaled HDR factors and a ridge unit, and a median blend unit.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/defect_gen2.h"

namespace rux {

class RUX_EXPORT jeb_rux_dpc_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_dpc_2_0_t)
 public:
  void setDefaultValues() { set_default_values(record()); }
};

class RuxKernel_dpc_2_0
    : public RuxKernelClass<RuxKernel_dpc_2_0, jeb_rux_dpc_2_0_output, decltype(jeb_rux_compute_dpc_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_dpc_2_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after the defaults without the entry (or its resolution history), the tuning, the white
  // balance, the sensor data or the exposures; 2 after the defaults with bypass 1 when disabled;
  // else 0. The phase-difference data is optional.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_dpc_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  // The OR of the statuses of the configuration and PDAF operations (8 and 32 come back as
  // positive results with a complete record).
  int32_t jeb_wug_compute_dpc_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
