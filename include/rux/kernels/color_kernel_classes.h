// Kernel classes of the demosaic, colour, tone and detail kernels, with their output classes: a
// driver outside the library constructs a kernel object and its output object, sets the output
// object's parameter record (setOutputDataBuffer) and runs the kernel stage by stage through
// getNumCompute, wugIsChanged and wugCompute (rux/kernel_class/rux_kernel.h). The stages and
// change tests themselves are the library's; they are declared here because the classes' tables
// name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "rux/direct_results/vuq.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/csc.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace rux {

// One gamma configuration of the gammatm_v3 transfer codes (the library's own).
struct gammatm_v3_oetf_cfg;

// ---- acm_1_1: advanced colour correction by hue sectors ----

class RUX_EXPORT jeb_rux_acm_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(acm_1_1)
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

// ---- b2i_sie_1_0 and b2i_sie_1_1: the RGB enhancement block of the Bayer-to-image pipe ----

// What sets the two generations apart.
struct b2i_sie_version {
  int32_t offset_bits;       // precision of the conversion offsets
  bool halved_differences;   // chroma rows (B - Y) / 2, (R - Y) / 2 instead of normalised ones
  bool disabled_norm_first;  // a disabled kernel writes the matrix norm and bias before the luma test
};

// The block's tuning and results, by name; `overshoot_undershoot` only in the second generation.
struct b2i_sie_inputs {
  const jeb_rux_algo_b2i_sie_t* b2i_sie;
  const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map;
  const jeb_rux_algo_color_correction_matrix_t* color_correction_matrix;
  const jeb_rux_algo_color_effect_t* color_effect;
  const jeb_rux_algo_manual_sharpness_control_t* manual_sharpness_control;
  const jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate;
  const jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma;
  const jeb_rux_algo_sharpening_t* sharpening;
  const jeb_rux_algo_dol_1_0_t* dol_1_0;
  const jeb_rux_algo_media_format_t* media_format;
  const jeb_rux_algo_vmo_csc_t* vmo_csc;
  const jeb_rux_algo_sharpening_overshoot_undershoot_t* overshoot_undershoot;
};

// Kernel-class body of both generations. Derived gives kVersion and the stage names of its
// generation, each a one-line call of the stages here; its kernel name is its class name without
// "RuxKernel_".
template <typename Derived, typename Output, typename Signature>
class B2iSieKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;
  using OutputType = Output;

  // The defaults (and no computation) when the b2i_sie, gamma_tone_map, color_correction_matrix,
  // color_effect, wb_gains_accurate, linear_rgb2luma or sharpening record is missing. A disabled
  // or missing entry is the stages' own matter.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 protected:
  // The defaults for an enabled entry, and also without an entry (the compute-everything road),
  // where the per-frame stage writes nothing.
  int32_t stream_constant_stage(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  int32_t frame_stage(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  template <typename T>
  static const T* optional_input(const Inputs& in);
  template <typename T, std::size_t... I>
  static constexpr bool has_input(std::index_sequence<I...>);

  static b2i_sie_inputs gather(const Inputs& in);
};

// RGB enhancement block, first generation: offsets in 10 bits, chroma rows normalised by (1 - kb) and (1 - kr).
class RUX_EXPORT jeb_rux_b2i_sie_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_sie_1_0)
};

// RGB enhancement block, second generation: offsets in 16 bits, halved colour differences, edge overshoot limits of
// their own.
class RUX_EXPORT jeb_rux_b2i_sie_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_sie_1_1)
};

}  // namespace rux

class RuxKernel_b2i_sie_1_0 : public rux::B2iSieKernel<RuxKernel_b2i_sie_1_0, rux::jeb_rux_b2i_sie_1_0_output,
                                                       decltype(jeb_rux_compute_b2i_sie_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_sie_1_0)
 public:
  static constexpr rux::b2i_sie_version kVersion{10, false, true};
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_b2i_sie_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_b2i_sie_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RuxKernel_b2i_sie_1_1 : public rux::B2iSieKernel<RuxKernel_b2i_sie_1_1, rux::jeb_rux_b2i_sie_1_1_output,
                                                       decltype(jeb_rux_compute_b2i_sie_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_sie_1_1)
 public:
  static constexpr rux::b2i_sie_version kVersion{16, true, false};
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_b2i_sie_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_b2i_sie_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace rux {

// ---- cas_1_0 and cas_lite_1_0: content-adaptive sharpening ----

class RUX_EXPORT jeb_rux_cas_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(cas_1_0)
};
class RUX_EXPORT jeb_rux_cas_lite_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(cas_lite_1_0)
};

// The stream-constant stage keeps the frame size, the image radius and the two radial thresholds
// for the per-frame stage; the change test reads nothing of them.
class RuxKernel_cas_1_0
    : public RuxKernelClass<RuxKernel_cas_1_0, jeb_rux_cas_1_0_output, decltype(jeb_rux_compute_cas_1_0), false, true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_cas_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 0 without the entry, the tuning or a usable resolution history (an output with a side
  // below 1, or of 1 x 1, has no radius), and when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_cas_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_cas_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mRadius = 0;
  int32_t mRadialLow = 0;   // T1
  int32_t mRadialHigh = 0;  // T2
};

class RuxKernel_cas_lite_1_0 : public RuxKernelClass<RuxKernel_cas_lite_1_0, jeb_rux_cas_lite_1_0_output,
                                                     decltype(jeb_rux_compute_cas_lite_1_0), false, true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_cas_lite_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The fixed set with the three enable words 0 without the entry, the tuning or a usable
  // resolution history; the three enable words 0 when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_cas_lite_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_cas_lite_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
};

// ---- ccm_3a_2_0: colour correction ahead of the 3A statistics ----

class RUX_EXPORT jeb_rux_ccm_3a_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(ccm_3a_2_0)
};

// The stream-constant stage keeps the colour order of its converted copy of the sensor
// description for the per-frame stage.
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
  // The sensor data, its colour order converted to GRBG order by the stream-constant stage.
  vuq_general_data_t mSensor{};
};

// ---- dehaze_1_0: dehaze block configuration ----

class RUX_EXPORT jeb_rux_dehaze_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(dehaze_1_0)
};

class RuxKernel_dehaze_1_0
    : public RuxKernelClass<RuxKernel_dehaze_1_0, jeb_rux_dehaze_1_0_output, decltype(jeb_rux_compute_dehaze_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_dehaze_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Without an entry or tuning record (logged), and for a disabled kernel: enable 0, the matrix
  // and the fragment size.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  // Everything is written per frame, or by the contract's fallback.
  int32_t jeb_wug_compute_dehaze_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);

  int32_t jeb_wug_compute_dehaze_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // The fragment is the whole output of the entry's resolution history, when there is one.
  static void set_resolution(const jeb_isp_vmo_run_kernels* run_kernel, Record* record);
};

// ---- b2i_dm_1_0 and vmo_demosaic: demosaic blocks ----

class RUX_EXPORT jeb_rux_b2i_dm_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_dm_1_0)
};
class RUX_EXPORT jeb_rux_vmo_demosaic_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_demosaic)
};

}  // namespace rux

class RuxKernel_b2i_dm_1_0 : public rux::RuxKernelClass<RuxKernel_b2i_dm_1_0, rux::jeb_rux_b2i_dm_1_0_output,
                                                        decltype(jeb_rux_compute_b2i_dm_1_0), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_dm_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // Computes with the entry and tuning present and enabled; otherwise the fixed set.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_b2i_dm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) const;
  int32_t jeb_wug_compute_b2i_dm_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                     OutputType* output) const;
};

namespace rux {

class RuxKernel_vmo_demosaic : public RuxKernelClass<RuxKernel_vmo_demosaic, jeb_rux_vmo_demosaic_output,
                                                     decltype(jeb_rux_compute_vmo_demosaic), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_demosaic)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Bypass 1 without the entry or its resolution history (logged), and when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_vmo_demosaic_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) const;
};

// ---- glim_2_0 and gltm_2_0: the tuning's table ----

class RUX_EXPORT jeb_rux_glim_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(glim_2_0)
};

class RuxKernel_glim_2_0
    : public RuxKernelClass<RuxKernel_glim_2_0, jeb_rux_glim_2_0_output, decltype(jeb_rux_compute_glim_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_glim_2_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // glim_enable 0 without an entry or tuning record, and for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_glim_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
};

class RUX_EXPORT jeb_rux_gltm_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(gltm_2_0)
};

class RuxKernel_gltm_2_0
    : public RuxKernelClass<RuxKernel_gltm_2_0, jeb_rux_gltm_2_0_output, decltype(jeb_rux_compute_gltm_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_gltm_2_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // gltm_enable 0 without an entry, a tuning, luma-weight, colour-correction or white-balance
  // record, and for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_gltm_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);

  int32_t jeb_wug_compute_gltm_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// ---- lca_1_0: lateral chromatic aberration correction ----

class RUX_EXPORT jeb_rux_lca_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(lca_1_0)
};

class RuxKernel_lca_1_0
    : public RuxKernelClass<RuxKernel_lca_1_0, jeb_rux_lca_1_0_output, decltype(jeb_rux_compute_lca_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_lca_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The bypass values and -1 (a failure) without a run-kernel entry, tuning record or resolution
  // history (logged); the bypass values for a disabled kernel and without usable measurements.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  // The pixel format matrix of the block.
  int32_t jeb_wug_compute_lca_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);

  // Per frame: the radial curves and the residual grids from the measurements (kept by the thread
  // for the same inputs); -1 with the bypass values when the grid's work arrays cannot be had.
  int32_t jeb_wug_compute_lca_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// ---- ltm_cd_1_0, ltm_fd_1_0, ltm_de_gamma_1_0 and ltm_vrt_ctrl: the local tone mapper ----

class RUX_EXPORT jeb_rux_ltm_cd_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(ltm_cd_1_0)
};

class RuxKernel_ltm_cd_1_0
    : public RuxKernelClass<RuxKernel_ltm_cd_1_0, jeb_rux_ltm_cd_1_0_output, decltype(jeb_rux_compute_ltm_cd_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_ltm_cd_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The built-in curves, enabled with a zero frame size, without an entry or tuning record; the
  // built-in curves disabled (frame size from the history when there is one) for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_ltm_cd_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);

  int32_t jeb_wug_compute_ltm_cd_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RUX_EXPORT jeb_rux_ltm_fd_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(ltm_fd_1_0)
};

class RuxKernel_ltm_fd_1_0
    : public RuxKernelClass<RuxKernel_ltm_fd_1_0, jeb_rux_ltm_fd_1_0_output, decltype(jeb_rux_compute_ltm_fd_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_ltm_fd_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 0 without an entry or tuning record; enable 0 (frame size from the history when there
  // is one) for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_ltm_fd_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);

  int32_t jeb_wug_compute_ltm_fd_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RUX_EXPORT jeb_rux_ltm_de_gamma_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(ltm_de_gamma_1_0)
};

class RuxKernel_ltm_de_gamma_1_0 : public RuxKernelClass<RuxKernel_ltm_de_gamma_1_0, jeb_rux_ltm_de_gamma_1_0_output,
                                                         decltype(jeb_rux_compute_ltm_de_gamma_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_ltm_de_gamma_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 0 without an entry, tone map, media format, colour effect or ltm_de record, and for a
  // disabled kernel; the decompanding curve is not required.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_ltm_de_gamma_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);

  int32_t jeb_wug_compute_ltm_de_gamma_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);

  int32_t ltm_de_gamma_compute_luts(const Inputs& in, OutputType* output) const;

  void set_output_decompand(unsigned short* x, unsigned* y, unsigned* slopes, unsigned pedestal, unsigned use_pedestal,
                            OutputType* output) const;

  void set_output_tm(unsigned size, const int32_t* lut, const int32_t* base_level, const int32_t* start_bin,
                     const int32_t* step, int gain_shift, OutputType* output) const;

  void set_output_gamma(unsigned size, const int32_t* lut, const int32_t* base_level, const int32_t* start_bin,
                        const int32_t* step, OutputType* output) const;

  // values[k] x scale for the first lut_size entries (at most gen_count), scale - 1 for the rest.
  void lut_copy_equidistant(const float* values, unsigned lut_size, unsigned gen_count, int min, int max,
                            unsigned scale, int32_t* out) const;

  // The curve of lut_size equidistant values sampled at `points` levels on a 0..x_scale axis.
  void lut_calculate_non_equidistant(const float* values, unsigned lut_size, unsigned gen_count, int min, int max,
                                     unsigned x_scale, unsigned scale, unsigned points, const unsigned* x_points,
                                     int32_t* out) const;

 private:
  // A gamma table of 1537 entries on the layout of the HLG configuration.
  void set_layout_h(const int32_t (&lut)[1537], OutputType* output) const;
  void load(const gammatm_v3_oetf_cfg& cfg, OutputType* output) const;
};

class RUX_EXPORT jeb_rux_ltm_vrt_ctrl_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(ltm_vrt_ctrl)
};

class RuxKernel_ltm_vrt_ctrl : public RuxKernelClass<RuxKernel_ltm_vrt_ctrl, jeb_rux_ltm_vrt_ctrl_output,
                                                     decltype(jeb_rux_compute_ltm_vrt_ctrl)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_ltm_vrt_ctrl)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // A zero size without an entry or a resolution history, and for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_ltm_vrt_ctrl_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
};

// ---- sharpening_1_0: the sharpening switch ----

class RUX_EXPORT jeb_rux_sharpening_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(sharpening_1_0)
};

// ---- sie_vcsc1_1: RGB-to-YUV conversion at the end of the enhancement block ----

class RUX_EXPORT jeb_rux_sie_vcsc1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(sie_vcsc1_1)
};

}  // namespace rux

class RuxKernel_sharpening_1_0
    : public rux::RuxKernelClass<RuxKernel_sharpening_1_0, rux::jeb_rux_sharpening_1_0_output,
                                 decltype(jeb_rux_compute_sharpening_1_0), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sharpening_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_sharpening_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                         OutputType* output) const;
  int32_t jeb_wug_compute_sharpening_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                         OutputType* output) const;
};

class RuxKernel_sie_vcsc1_1 : public rux::RuxKernelClass<RuxKernel_sie_vcsc1_1, rux::jeb_rux_sie_vcsc1_1_output,
                                                         decltype(jeb_rux_compute_sie_vcsc1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sie_vcsc1_1)
 public:
  static const std::vector<callPair> mCallPairs;

  // The conversion without an entry or sie_vcsc record; the identity for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_sie_vcsc1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // Stage-by-stage driving is not offered for this kernel.
  static constexpr bool kStageDriver = false;
};

namespace rux {

// ---- tm_app: tone-map application ----

class RUX_EXPORT jeb_rux_tm_app_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tm_app)
};

class RuxKernel_tm_app
    : public RuxKernelClass<RuxKernel_tm_app, jeb_rux_tm_app_output, decltype(jeb_rux_compute_tm_app)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tm_app)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The built-in set without an entry, one of the four records or a base gamma; a cleared table
  // and neutral curve for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_tm_app_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);

  int32_t jeb_wug_compute_tm_app(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// ---- vcr3 and vcr_3_1: chroma resamplers of the newer video path ----

class RUX_EXPORT jeb_rux_vcr3_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vcr3)
};
class RUX_EXPORT jeb_rux_vcr_3_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vcr_3_1)
};

// Stages and change tests are const: the class keeps no state.
class RuxKernel_vcr_3_1
    : public RuxKernelClass<RuxKernel_vcr_3_1, jeb_rux_vcr_3_1_output, decltype(jeb_rux_compute_vcr_3_1), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vcr_3_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 1, no offsets and the identity matrix when the entry or a gain record is missing, and
  // for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_vcr_3_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output) const;
  int32_t jeb_wug_compute_vcr_3_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                  OutputType* output) const;
};

}  // namespace rux

class RuxKernel_vcr3
    : public rux::RuxKernelClass<RuxKernel_vcr3, rux::jeb_rux_vcr3_output, decltype(jeb_rux_compute_vcr3)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vcr3)
 public:
  static const std::vector<callPair> mCallPairs;

  // Bypass 1 and 4:2:0 flag 0 without the entry or record; both flags 0 when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vcr3_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                               OutputType* output);
  int32_t jeb_wug_compute_vcr3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

namespace rux {

// ---- vcsc_2_0: RGB-to-YUV conversion of the newer video path ----

class RUX_EXPORT jeb_rux_vcsc_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vcsc_2_0)
 public:
  // One set of vcsc_2_0 register values.
  struct vcsc_2_0_values {
    int32_t enable;
    int32_t matrix[9];
    int32_t offsets[3];
    int32_t filter[8];
    int32_t filter_norm;
    int32_t uv_bin_output;
  };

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

// ---- vltm_1_0: video local tone mapping ----

class RUX_EXPORT jeb_rux_vltm_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vltm_1_0)
};

class RuxKernel_vltm_1_0
    : public RuxKernelClass<RuxKernel_vltm_1_0, jeb_rux_vltm_1_0_output, decltype(jeb_rux_compute_vltm_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vltm_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // The built-in curve without an entry or tuning record; the pass-through values for a disabled
  // kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_vltm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
};

// ---- vmo_csc: RGB-to-YUV conversion of the older pipeline generation ----

class RUX_EXPORT jeb_rux_vmo_csc_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_csc)
};

class RuxKernel_vmo_csc
    : public RuxKernelClass<RuxKernel_vmo_csc, jeb_rux_vmo_csc_output, decltype(jeb_rux_compute_vmo_csc)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_csc)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // m_bypass 1 without an entry or without the vmo_csc, media_format or color_effect record, and
  // for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_csc_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_vmo_csc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
