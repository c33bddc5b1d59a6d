// Black level of the Bayer pipeline (vmo_blc): sixteen fixed offsets, one per position of a 4x4
// cell, subtracted from the 15-bit raw data. The offsets come from the tuning's black levels (2x2
// or 4x4 form, brought from the sensor's bit depth to 15 bits, less the under-correction level),
// or from the pedestal of the sensor decompanding data when the sensor output is companded.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/black_level_wb.h"

namespace rux {

class RUX_EXPORT jeb_rux_vmo_blc_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vmo_blc_t)
};

class RuxKernel_vmo_blc
    : public RuxKernelClass<RuxKernel_vmo_blc, jeb_rux_vmo_blc_output, decltype(jeb_rux_compute_vmo_blc)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_blc)
 public:
  static quz::vector<callPair, 2> mCallPairs;

  // Takes the level from the sensor decompanding data when that applies (and notes it).
  int32_t jeb_wug_compute_vmo_blc_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);

  // Per frame: the offsets from the tuning's black levels, unless the sensor data gave the level.
  int32_t jeb_wug_compute_vmo_blc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // False once the level came from the sensor decompanding data: the per-frame stage has nothing
  // to redo then.
  bool isChanged_vmo_blc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

 private:
  // The policy, applied by each stage (the stream-constant stage writes the sensor's level even
  // past it): 1 (both bypasses set) when the general data, the isp_general_data or dss_bluc record,
  // or both black-level records are missing; 2 (both bypasses set) for a kernel an entry disables;
  // else 0.
  static int32_t policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  bool mSensorDecompandLevel = false;  // the level was taken from the sensor decompanding data
};

}  // namespace rux
