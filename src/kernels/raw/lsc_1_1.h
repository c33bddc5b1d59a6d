// Lens shading with companding: the 3A shading grids resampled into the shading block's tables
// (Bayer, RGB-IR and md colour orders, spatially varying exposure), and the compression and
// decompression curves the block applies around its gain stage, fitted to the frame's HDR
// companding curve.
#pragma once

#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/lens_shading.h"

namespace rux {
class RUX_EXPORT jeb_rux_lsc_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_lsc_1_1_t)
};
}  // namespace rux

class RuxKernel_lsc_1_1
    : public rux::RuxKernelClass<RuxKernel_lsc_1_1, rux::jeb_rux_lsc_1_1_output, decltype(jeb_rux_compute_lsc_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_lsc_1_1)
 public:
  static const std::vector<callPair> mCallPairs;

  // -1 (after the message and the no-op tables) without the entry, its resolution history or the
  // shading results; the small grid with the block on without the companding curve, then 1 with
  // the small default grid when a tuning record or the sensor data is missing; 2 with the no-op
  // tables when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_lsc_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_lsc_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t lsc_1_1_compute_tables(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};
