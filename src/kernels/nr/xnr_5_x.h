// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: a stream-constant stage lays out the bands from
// the filter sizes, a per-frame stage computes the noise models. xnr_5_1 can instead copy a whole
// register image from its pass-through tuning; xnr_5_2 adds chroma gain adaptations (PLC and
// RGB-IR), a local chroma-suppression curve, band powers and fixed down-sampling filters.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/xnr5.h"

namespace rux {

class RUX_EXPORT jeb_rux_xnr_5_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_xnr_5_1_t)
};
class RUX_EXPORT jeb_rux_xnr_5_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_xnr_5_2_t)
};

class RuxKernel_xnr_5_1
    : public RuxKernelClass<RuxKernel_xnr_5_1, jeb_rux_xnr_5_1_output, decltype(jeb_rux_compute_xnr_5_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_xnr_5_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after the defaults when the entry, its resolution history (or a cropped input of no pixels)
  // or the pass-through record is missing; -1 with an enabled dol record but no general data or
  // dlexa results; 2 after the all-zero record when the kernel is disabled or its tuning is
  // missing; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_xnr_5_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_xnr_5_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RuxKernel_xnr_5_2
    : public RuxKernelClass<RuxKernel_xnr_5_2, jeb_rux_xnr_5_2_output, decltype(jeb_rux_compute_xnr_5_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_xnr_5_2)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after setting both bypass fields when the entry or its usable resolution history is
  // missing; with an enabled dol record 0, or -1 when the general data, the dlexa results or the
  // tuning is missing; 1 after both bypass fields when the kernel is disabled or its tuning is
  // missing; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_xnr_5_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_xnr_5_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
