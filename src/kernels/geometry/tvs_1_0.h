// Network downscaler (tvs_1_0): a downscaler whose output runs through a small convolutional
// network (colour conversion, depthwise and pointwise convolutions, a piecewise-linear activation
// and an averaging layer with metadata). The kernel writes the per-axis downscale factor and the
// network's weights, biases and shifts from tuning, kept within their hardware ranges.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/resample_motion.h"

// System-API record of tvs_1_0.
struct jeb_rux_system_api_tvs_1_0_t {
  uint8_t output_format_420;  // 1: the network's output is 4:2:0
};
static_assert(sizeof(jeb_rux_system_api_tvs_1_0_t) == rux::system_api_info<jeb_rux_system_api_tvs_1_0_t>::size - 4,
              "jeb_rux_system_api_tvs_1_0_t fills its block after the header");

namespace rux {

class RUX_EXPORT jeb_rux_tvs_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tvs_1_0_t)
};

class RuxKernel_tvs_1_0
    : public RuxKernelClass<RuxKernel_tvs_1_0, jeb_rux_tvs_1_0_output, decltype(jeb_rux_compute_tvs_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tvs_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // The ineffective values, the metadata average off, without the tuning record, the system-API
  // record, the entry or its resolution information, for a disabled entry, an output size of 0 or
  // an output larger than the input.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tvs_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
};

}  // namespace rux
