// Advanced colour correction by hue sectors (acm_1_1 and the earlier single-function vmo_acm): up
// to 24 colour matrices chosen by the pixel's hue through a table of hue boundaries, with chroma
// and luma adaptation tables; a tuning without per-sector correction programs one plain matrix.
// acm_1_1 also writes the compression and decompression curves around the block.
#pragma once

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/color_correction.h"

namespace rux {

class RUX_EXPORT jeb_rux_acm_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_acm_1_1_t)
};

class RuxKernel_acm_1_1
    : public RuxKernelClass<RuxKernel_acm_1_1, jeb_rux_acm_1_1_output, decltype(jeb_rux_compute_acm_1_1), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_acm_1_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Bypass 1 without the entry (logged) or any of the four tuning records, and when disabled. The
  // compand records are not required.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  // Fixed fields and the companding curves (the sensor's own when both records agree).
  int32_t jeb_wug_compute_acm_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output) const;
  int32_t jeb_wug_compute_acm_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                  OutputType* output) const;
};

// The per-frame body of acm_1_1: matrices, hue boundaries and adaptation tables. Returns 0.
int32_t calculate_acm_1_1(const jeb_rux_algo_advanced_color_correction_matrix_t* acc,
                          const jeb_rux_algo_color_correction_matrix_t* ccm,
                          const jeb_rux_algo_advanced_color_correction_adaptation_lut_t* lut,
                          const jeb_rux_algo_media_format_t* media, jeb_rux_acm_1_1_output* output);

}  // namespace rux
