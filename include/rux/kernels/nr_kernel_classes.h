// Kernel classes of the noise reduction kernels, with their output classes: a caller constructs a
// kernel object and its output object, sets the output object's record and drives the kernel stage
// by stage through getNumCompute, wugIsChanged and wugCompute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/kernel_class/output_accessors.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/bayer_nr.h"
#include "rux/records/isp/nrf.h"
#include "rux/records/isp/tnr5.h"
#include "rux/records/isp/tnr6_7.h"
#include "rux/records/isp/xnr5.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

namespace rux {
class RUX_EXPORT jeb_rux_b2i_bnr_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_bnr_1_0)
};
}  // namespace rux

class RuxKernel_b2i_bnr_1_0 : public rux::RuxKernelClass<RuxKernel_b2i_bnr_1_0, rux::jeb_rux_b2i_bnr_1_0_output,
                                                         decltype(jeb_rux_compute_b2i_bnr_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_bnr_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // 1 (defaults written) without the entry, the b2i_bnr record, the white-balance gains or the
  // shading table; 2 (only `enable` cleared) for a disabled kernel; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  // Radial geometry: start column and row, coordinate shift and reduced corner radius.
  int32_t jeb_wug_compute_b2i_bnr_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  // Noise model and spatial weights.
  int32_t jeb_wug_compute_b2i_bnr_1_0_base(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);
  // Radial shading polynomials fitted to the shading table (kept in the object, nothing written).
  int32_t jeb_wug_compute_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                          OutputType* output);
  // The four radial config units from the polynomials.
  int32_t jeb_wug_compute_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output);

  // A new shading table (its update flag), or the first run.
  bool isChanged_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
  // A new radial strength, a geometry or polynomial not yet turned into units, or the first run.
  bool isChanged_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  void calculate_spatial_noise_prameters(int32_t power, OutputType* output);
  void calculate_noise_model_coefficients(const int32_t* coeffs, const rux::jeb_rux_algo_wb_gains_t& wb,
                                          const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma, int32_t total_gain,
                                          OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mStartCol = 0;
  int32_t mStartRow = 0;
  int32_t mShift = 0;
  int32_t mReducedRadius = 0;
  double mPolyGr[5] = {};
  double mPolyR[5] = {};
  double mPolyB[5] = {};
  double mPolyGb[5] = {};
  int32_t mLastRadialPower = 0;
  bool mDirty = true;
};

namespace rux {
class RUX_EXPORT jeb_rux_bnlm_3_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(bnlm_3_2)
};
}  // namespace rux

class RuxKernel_bnlm_3_2
    : public rux::RuxKernelClass<RuxKernel_bnlm_3_2, rux::jeb_rux_bnlm_3_2_output, decltype(jeb_rux_compute_bnlm_3_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_bnlm_3_2)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 (defaults written) without the bnlm3 record; 2 (zeros, bypass 1, the tuning's Bayer format)
  // for a disabled kernel; 0 otherwise, also without a run-kernel entry.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_bnlm_3_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  int32_t jeb_wug_compute_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace rux {

class RUX_EXPORT jeb_rux_bnlm_3_3_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(bnlm_3_3)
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

namespace rux {
class RUX_EXPORT jeb_rux_nrf_6_00_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(nrf_6_00)
};
}  // namespace rux

class RuxKernel_nrf_6_00
    : public rux::RuxKernelClass<RuxKernel_nrf_6_00, rux::jeb_rux_nrf_6_00_output, decltype(jeb_rux_compute_nrf_6_00)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_nrf_6_00)
 public:
  static const std::vector<callPair> mCallPairs;

  // The defaults and 1 without the entry or the tuning; the defaults with Bypass 1 and 2 for a
  // disabled kernel; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_nrf_6_00_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  int32_t jeb_wug_compute_nrf_6_00(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace rux {

class RUX_EXPORT jeb_rux_tnr7_bc_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_bc_1_0)
};
class RUX_EXPORT jeb_rux_tnr7_bc_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_bc_1_1)
};
class RUX_EXPORT jeb_rux_tnr7_ims_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_ims_1_0)
};
class RUX_EXPORT jeb_rux_tnr7_ims_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_ims_1_1)
};

class RuxKernel_tnr7_bc_1_0
    : public RuxKernelClass<RuxKernel_tnr7_bc_1_0, jeb_rux_tnr7_bc_1_0_output, decltype(jeb_rux_compute_tnr7_bc_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_bc_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after the defaults without the entry or a tuning record; 2 after the no-op values (gpu_mode
  // 0) when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_bc_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_tnr7_bc_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RuxKernel_tnr7_ims_1_0 : public RuxKernelClass<RuxKernel_tnr7_ims_1_0, jeb_rux_tnr7_ims_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_ims_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_ims_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 without the entry or the tuning record and 2 when disabled, both after writing enable 0;
  // else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_ims_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_tnr7_ims_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux

// Computed only through its compute function (no stage drivers).
class RuxKernel_tnr7_bc_1_1 : public rux::RuxKernelClass<RuxKernel_tnr7_bc_1_1, rux::jeb_rux_tnr7_bc_1_1_output,
                                                         decltype(jeb_rux_compute_tnr7_bc_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_bc_1_1)
 public:
  static constexpr bool kStageDriver = false;
  static const std::vector<callPair> mCallPairs;

  // As tnr7_bc_1_0; an enabled kernel also needs the history's output size (1 after the defaults
  // without a history or with an empty output).
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_bc_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_tnr7_bc_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// Computed only through its compute function (no stage drivers).
class RuxKernel_tnr7_ims_1_1 : public rux::RuxKernelClass<RuxKernel_tnr7_ims_1_1, rux::jeb_rux_tnr7_ims_1_1_output,
                                                          decltype(jeb_rux_compute_tnr7_ims_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_ims_1_1)
 public:
  static constexpr bool kStageDriver = false;
  static const std::vector<callPair> mCallPairs;

  // 1 after the defaults without the entry or the tuning record, and for an enabled kernel
  // without a history or with an output whose centre is at 0, 0 (empty, or one pixel each way); 2
  // after the no-op values when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_ims_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_tnr7_ims_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace rux {

class RUX_EXPORT jeb_rux_tnr7_blend_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_blend_1_0)
};
class RUX_EXPORT jeb_rux_tnr7_spatial_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_spatial_1_0)
};

class RuxKernel_tnr7_blend_1_0 : public RuxKernelClass<RuxKernel_tnr7_blend_1_0, jeb_rux_tnr7_blend_1_0_output,
                                                       decltype(jeb_rux_compute_tnr7_blend_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_blend_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after writing enable 0 with both outputs enabled when the entry or the tuning record is
  // missing or the kernel is disabled; else 0. The system-API record is optional.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_blend_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                         OutputType* output);
  int32_t jeb_wug_compute_tnr7_blend_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                         OutputType* output);
};

class RuxKernel_tnr7_spatial_1_0 : public RuxKernelClass<RuxKernel_tnr7_spatial_1_0, jeb_rux_tnr7_spatial_1_0_output,
                                                         decltype(jeb_rux_compute_tnr7_spatial_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_spatial_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 (logged) without the entry or the tuning record and 2 when disabled, both after writing
  // enable 0; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_spatial_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);
  int32_t jeb_wug_compute_tnr7_spatial_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);
};

class RUX_EXPORT jeb_rux_tnr7_cme_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_cme_1_0)
};
class RUX_EXPORT jeb_rux_tnr7_rme_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_rme_1_0)
};

// Every value the kernel writes goes through the field's set operation first, so a derived class
// can observe the writes.
class RUX_EXPORT jeb_rux_tnr7_mc_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr7_mc_1_0)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_TNR7_MC_1_0_FIELDS)
};

class RuxKernel_tnr7_cme_1_0 : public RuxKernelClass<RuxKernel_tnr7_cme_1_0, jeb_rux_tnr7_cme_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_cme_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_cme_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // 1 after the defaults without the entry or the tuning record; 2 after the no-op values (all 0)
  // when disabled; 1 after the defaults for an enabled kernel whose entry has no history or an
  // empty output; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_cme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
};

class RuxKernel_tnr7_rme_1_0 : public RuxKernelClass<RuxKernel_tnr7_rme_1_0, jeb_rux_tnr7_rme_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_rme_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_rme_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // -1 (logged) without an entry or its resolution information; 0 when enabled with a tuning
  // record whose rme_enable is set; otherwise 2 after the image sizes and the no-op values,
  // preceded by the defaults when the tuning record is there with rme_enable 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_rme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  // Image and motion-vector grid sizes of both scales from the input size.
  void setImageSizes(const jeb_isp_vmo_resolution_info* resolution, Record* record);
};

class RuxKernel_tnr7_mc_1_0
    : public RuxKernelClass<RuxKernel_tnr7_mc_1_0, jeb_rux_tnr7_mc_1_0_output, decltype(jeb_rux_compute_tnr7_mc_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_mc_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Pass-through with zero sizes (each value through its set operation) without the entry, the
  // tuning record or the frame's result, when disabled or when a size of the result is 0;
  // otherwise the tuning's pass-through and the result's sizes.
  int32_t jeb_wug_compute_tnr7_mc_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
};

class RUX_EXPORT jeb_rux_tnr_scale_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tnr_scale_1_0)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_TNR_SCALE_1_0_FIELDS)

  // Every value goes through its hook before it reaches the record.
  void write_enable(int32_t v) {
    local_hw_set_enable(v);
    record()->enable = v;
  }
  void write_height_then_width(int32_t height, int32_t width) {
    local_hw_set_inHeight(height);
    record()->inHeight = height;
    local_hw_set_inWidth(width);
    record()->inWidth = width;
  }
  void write_bit_reduction_bypass(int32_t v) {
    local_hw_set_bitReductionBypass(v);
    record()->bitReductionBypass = v;
  }
  void write_input_shift(int32_t v) {
    local_hw_set_inputShift(v);
    record()->inputShift = v;
  }
  void write_curve(const rux::jeb_rux_algo_tnr_scale_1_0_t& t) {
    for (unsigned int i = 0; i < 6; ++i) {
      local_hw_set_array_cu_bit_reduce_x(t.cu_bit_reduce_x[i], i);
      record()->cu_bit_reduce_x[i] = t.cu_bit_reduce_x[i];
    }
    for (unsigned int i = 0; i < 5; ++i) {
      local_hw_set_array_cu_bit_reduce_y(t.cu_bit_reduce_y[i], i);
      record()->cu_bit_reduce_y[i] = t.cu_bit_reduce_y[i];
    }
    for (unsigned int i = 0; i < 5; ++i) {
      local_hw_set_array_cu_bit_reduce_slope(t.cu_bit_reduce_slope[i], i);
      record()->cu_bit_reduce_slope[i] = t.cu_bit_reduce_slope[i];
    }
  }
  // The bypassed block: disabled, the smallest size, no bit reduction; other fields left alone.
  void write_bypass_values() {
    write_enable(0);
    local_hw_set_inWidth(2);
    record()->inWidth = 2;
    local_hw_set_inHeight(2);
    record()->inHeight = 2;
    write_bit_reduction_bypass(1);
  }
};

class RuxKernel_tnr_scale_1_0 : public RuxKernelClass<RuxKernel_tnr_scale_1_0, jeb_rux_tnr_scale_1_0_output,
                                                      decltype(jeb_rux_compute_tnr_scale_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr_scale_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // The bypass values (logged) without the entry or the tuning; the bypass values when the block
  // has nothing to scale or is not enabled with 1; otherwise the scaling and the curve.
  int32_t jeb_wug_compute_tnr_scale_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);
};

class RUX_EXPORT jeb_rux_vmo_tnr5v1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_tnr5v1)
};

}  // namespace rux

class RuxKernel_vmo_tnr5v1 : public rux::RuxKernelClass<RuxKernel_vmo_tnr5v1, rux::jeb_rux_vmo_tnr5v1_output,
                                                        decltype(jeb_rux_compute_vmo_tnr5v1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_tnr5v1)
 public:
  static const std::vector<callPair> mCallPairs;

  // This kernel's own text.
  static constexpr const char* kNoOutput = "JEBRUX: ERROR: %s: no valid output buffer.";

  // 1 after the defaults when the tuning, the shading table, the entry or its resolution history
  // is missing; 2 after the no-op values when disabled; else 0. Each stage applies it itself (the
  // per-frame stage marks the record bypassed after the fallback values).
  int32_t policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_tnr5v1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  int32_t jeb_wug_compute_vmo_tnr5v1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mBlockSize = 16;  // pixels per cell of the radial grid
};

namespace rux {

class RUX_EXPORT jeb_rux_xnr_5_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(xnr_5_1)
};
class RUX_EXPORT jeb_rux_xnr_5_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(xnr_5_2)
};

}  // namespace rux

class RuxKernel_xnr_5_1
    : public rux::RuxKernelClass<RuxKernel_xnr_5_1, rux::jeb_rux_xnr_5_1_output, decltype(jeb_rux_compute_xnr_5_1)> {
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

namespace rux {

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
