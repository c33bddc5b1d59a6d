// RGB-to-YUV conversion of the newer video path (vcsc_2_0, three identifiers): a fixed Q15
// matrix with BT.709 luma weights and halved colour differences, no offsets, and the 4:2:0
// chroma down-sampling filter. The output object exposes every field through a hook pair.
#pragma once

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/csc.h"

namespace rux {

// One set of vcsc_2_0 register values.
struct vcsc_2_0_values {
  int32_t enable;
  int32_t matrix[9];
  int32_t offsets[3];
  int32_t filter[8];
  int32_t filter_norm;
  int32_t uv_bin_output;
};

class RUX_EXPORT jeb_rux_vcsc_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vcsc_2_0_t)
 public:
  // One hook pair per field, the scalars first (the trailing 0 fills the rows' unused columns).
  RUX_OUTPUT_ACCESSOR_S(int32_t, chroma_ds_nf, 0)
  RUX_OUTPUT_ACCESSOR_S(int32_t, enable, 0)
  RUX_OUTPUT_ACCESSOR_S(int32_t, uv_bin_output, 0)
  RUX_OUTPUT_ACCESSOR_A(int32_t, csc_c_matrix_arr, 9, 0)
  RUX_OUTPUT_ACCESSOR_A(int32_t, csc_b_vec_arr, 3, 0)
  RUX_OUTPUT_ACCESSOR_A(int32_t, chroma_ds_coeff_arr, 8, 0)

  // The sets written when there is no entry, and for a disabled kernel: matrix, offsets, filter,
  // filter norm, enable, binning.
  void setDefaultValues();
  void setIneffectiveValues();
  // The conversion of an enabled kernel: enable first, then as above.
  void setConversionValues();

 private:
  void write_tables(const vcsc_2_0_values& values);
  void write_enable(int32_t value);
  void write_uv_bin_output(int32_t value);
};

class RuxKernel_vcsc_2_0
    : public RuxKernelClass<RuxKernel_vcsc_2_0, jeb_rux_vcsc_2_0_output, decltype(jeb_rux_compute_vcsc_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vcsc_2_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // The default set without an entry, the ineffective set for a disabled kernel, else the
  // conversion. The sets go through the output object's hooks, so the stage applies this policy
  // itself rather than a `check` on the bare record.
  int32_t jeb_wug_compute_vcsc_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
};

}  // namespace rux
