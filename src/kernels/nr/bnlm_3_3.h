// Generation-3.3 Bayer non-local means (bnlm_3_3): the bnlm_3_2 registers with the tuning's ready
// noise curve in place of the sensor noise model, four radial shading tables in place of the
// shading config units, and the luma mode taken from the kernel's system-API record.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/bayer_nr.h"

// System-API record of bnlm_3_3.
struct jeb_rux_system_api_bnlm_3_3_t {
  uint8_t luma_mode;  // 0: Bayer input; any other value: luma input
};
static_assert(sizeof(jeb_rux_system_api_bnlm_3_3_t) == rux::system_api_info<jeb_rux_system_api_bnlm_3_3_t>::size - 4,
              "jeb_rux_system_api_bnlm_3_3_t fills its block after the header");

namespace rux {

class RUX_EXPORT jeb_rux_bnlm_3_3_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_bnlm_3_3_t)
};

class RuxKernel_bnlm_3_3
    : public RuxKernelClass<RuxKernel_bnlm_3_3, jeb_rux_bnlm_3_3_output, decltype(jeb_rux_compute_bnlm_3_3)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_bnlm_3_3)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 with bypass set (nothing else written) without the entry, its resolution history or the
  // tuning record, or when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_bnlm_3_3_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  int32_t jeb_wug_compute_bnlm_3_3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // Every register into the record; the edge thresholds before normalisation, the Bayer format,
  // bypass, luma mode and geometry as computed, everything else limited to its range.
  int32_t jeb_rux_calculate_bnlm_3_3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                     OutputType* output) const;
};

}  // namespace rux
