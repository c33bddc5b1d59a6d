// Combined green disparity and defect pixel correction (gd_dpc_2_1): the disparity curves of
// vmo_disparity and the curves and masks of dpc_2_0 in one record, with the enables of both. The
// sensor-dependent part (masks by crop phase, PDAF window) is its own stage, rerun by a driver that
// keeps the object only when the crop changes. No stage writes the record's defaults: fields a
// stage does not name keep what the buffer held.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/defect_gen2.h"

namespace rux {

class RUX_EXPORT jeb_rux_gd_dpc_2_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_gd_dpc_2_1_t)
};

class RuxKernel_gd_dpc_2_1
    : public RuxKernelClass<RuxKernel_gd_dpc_2_1, jeb_rux_gd_dpc_2_1_output, decltype(jeb_rux_compute_gd_dpc_2_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_gd_dpc_2_1)
 public:
  static const quz::vector<callPair, 3> mCallPairs;

  int32_t jeb_wug_compute_gd_dpc_2_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  int32_t jeb_wug_compute_gd_dpc_2_1_tuning(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            OutputType* output);
  int32_t jeb_wug_compute_gd_dpc_2_1_config(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            OutputType* output);
  // True when the crop of the entry's resolution history differs from the one seen last (always
  // on the first call), which it then remembers.
  bool isChanged_gd_dpc_2_1_crop(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  static void SetAfPeriod(jeb_rux_isp_gd_dpc_2_1_t* record);

 private:
  // The policy, applied by each stage (the stream-constant stage writes its SVE green locations
  // before it): 0 with every record present (the entry with its resolution history, the DPC,
  // disparity, white-balance, sensor, exposure and SVE records) and the entry enabled; otherwise
  // enables 0, AF periods 2, the frame width when the history is there, and a status other than 0.
  static int32_t policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t fill_gd_dpc_2_1_tuning(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  int32_t fill_gd_dpc_2_1_config(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  static constexpr int32_t kNoCrop = -2147483647 - 1;
  int32_t mCropLeft = kNoCrop;
  int32_t mCropTop = kNoCrop;
  int32_t mCropRight = kNoCrop;
  int32_t mCropBottom = kNoCrop;
};

}  // namespace rux
