// Lens shading with a pipe companding stage: the 3A shading grids resampled into the shading
// block's tables, and the companding curves around its gain stage taken from the sensor's pipe
// compand and decompand (or derived from the sensor's own decompanding curve).
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/lens_shading.h"

// System-API record of lsc_1_2.
struct jeb_rux_system_api_lsc_1_2_t {
  uint8_t single_channel_mode;  // 1: an IR sensor's shading uses the R grid alone
};
static_assert(sizeof(jeb_rux_system_api_lsc_1_2_t) == rux::system_api_info<jeb_rux_system_api_lsc_1_2_t>::size - 4,
              "jeb_rux_system_api_lsc_1_2_t fills its block after the header");

namespace rux {

class RUX_EXPORT jeb_rux_lsc_1_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_lsc_1_2_t)
};

class RuxKernel_lsc_1_2
    : public RuxKernelClass<RuxKernel_lsc_1_2, jeb_rux_lsc_1_2_output, decltype(jeb_rux_compute_lsc_1_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_lsc_1_2)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // -1 (after the message, with bypass set) without the entry, its resolution history, the
  // shading results, the system-API record or the sensor data; 2 with bypass set when disabled;
  // else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  // The companding units.
  int32_t jeb_wug_compute_lsc_1_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  // The shading tables.
  int32_t jeb_wug_compute_lsc_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // True when the shading results carry new grids.
  bool isChanged_lsc_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

 private:
  void lsc_1_2_compute_companding(const vuq_parsed_sensor_decompand_t* sensor_decompand,
                                  const vuq_parsed_pipe_compand_t* pipe_compand,
                                  const vuq_parsed_pipe_decompand_t* pipe_decompand, jeb_rux_isp_lsc_1_2_t& record);
  int32_t lsc_1_2_compute_tables(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
