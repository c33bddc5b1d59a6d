// Colour correction matrices: vmo_ccm (the YUV-to-RGB matrix of a block working on luma/chroma
// data, each output row scaled by the white-balance ratio of its colour), and the front end of
// the 3A statistics on raw Bayer quads, ccm_3a_2_0 (gains, matrix, luma coefficients and colour
// pattern derived from the sensor) and its earlier form vmo_3a_ccm (fixed coefficients and pattern).
#pragma once

#include "kernel_class/rux_kernel_class.h"
#include "platform/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/color_correction.h"

namespace rux {

class RUX_EXPORT jeb_rux_ccm_3a_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_ccm_3a_2_0_t)
};

// The stream-constant stage keeps the converted copy of the sensor description for the per-frame
// stage.
class RuxKernel_ccm_3a_2_0 : public RuxKernelClass<RuxKernel_ccm_3a_2_0, jeb_rux_ccm_3a_2_0_output,
                                                   decltype(jeb_rux_compute_ccm_3a_2_0), false, true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_ccm_3a_2_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The default configuration without the entry, the gains, the matrix or the sensor data, and
  // when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  // Sensor copy in GRBG order, sensor mode and the colour pattern re-phased to the crop.
  int32_t jeb_wug_compute_ccm_3a_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  // Gains, matrix rows and luma coefficients.
  int32_t jeb_wug_compute_ccm_3a_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  vuq_general_data_t mSensor{};
};

}  // namespace rux
