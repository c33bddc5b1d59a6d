// Kernel classes of the raw-domain correction kernels, with their output classes: what a driver
// outside the library needs to construct a kernel object and its output object and run the kernel
// stage by stage (getNumCompute, wugIsChanged, wugCompute).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/kernel_class/kernel_signature.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/defect_gen2.h"
#include "rux/records/isp/disparity_depth.h"
#include "rux/rux_export.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

// ---- decompand_1_0 ----

namespace rux {
class RUX_EXPORT jeb_rux_decompand_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(decompand_1_0)
};
}  // namespace rux

class RuxKernel_decompand_1_0 : public rux::RuxKernel {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_decompand_1_0)
 public:
  using OutputType = rux::jeb_rux_decompand_1_0_output;
  using Inputs = RUX_KERNEL_SIGNATURE(decompand_1_0)::inputs;

  // No stage table: no stages to count or drive (0, false and -1).

  // The policy of both stages: -1 without a record; 1 (the fixed curve) without entry or tuning
  // record; 2 (every field 0) for a disabled kernel; else 0.
  static int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                       jeb_rux_isp_decompand_1_0_t* record);
  int32_t jeb_wug_compute_decompand_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);
  int32_t jeb_wug_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                        OutputType* output);
  bool isChanged_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
};

// ---- dol_lite_1_0 ----

namespace rux::dol_lite {
// The per-position values the two-exposure merge works out (defined with the kernel).
struct PositionValues;
}  // namespace rux::dol_lite

namespace rux {

class RUX_EXPORT jeb_rux_dol_lite_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(dol_lite_1_0)
};

class RuxKernel_dol_lite_1_0 : public RuxKernelClass<RuxKernel_dol_lite_1_0, jeb_rux_dol_lite_1_0_output,
                                                     decltype(jeb_rux_compute_dol_lite_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_dol_lite_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // The family's policy (dol_lite::check) with this version's error values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_dol_lite_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_dol_lite_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // The position values of the colour order, the index of the shorter exposure and the exposure
  // ratio; false after the message for a colour order above 3 (or, silently, for black levels
  // that fill the sensor's range).
  static bool get_wb_and_black_level(uint32_t color_order, int bpp, float pedestal,
                                     const jeb_rux_algo_exposure_parameters_t& exposures,
                                     const jeb_rux_algo_wb_gains_accurate_t& wb,
                                     const jeb_rux_algo_global_black_level_4x4_t& levels,
                                     dol_lite::PositionValues* values, int* shorter, float* ratio);
};

}  // namespace rux

// ---- dol_lite_1_1 ----

namespace rux {

class RUX_EXPORT jeb_rux_dol_lite_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(dol_lite_1_1)
};

class RuxKernel_dol_lite_1_1 : public RuxKernelClass<RuxKernel_dol_lite_1_1, jeb_rux_dol_lite_1_1_output,
                                                     decltype(jeb_rux_compute_dol_lite_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_dol_lite_1_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The family's policy (dol_lite::check) with this version's error values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_dol_lite_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_dol_lite_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux

// ---- dpc_2_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_dpc_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(dpc_2_0)
 public:
  void setDefaultValues() { set_default_values(record()); }
};

}  // namespace rux

class RuxKernel_dpc_2_0
    : public rux::RuxKernelClass<RuxKernel_dpc_2_0, rux::jeb_rux_dpc_2_0_output, decltype(jeb_rux_compute_dpc_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_dpc_2_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // 1 after the defaults without the entry (or its resolution history), the tuning, the white
  // balance, the sensor data or the exposures; 2 after the defaults with bypass 1 when disabled;
  // else 0. The phase-difference data is optional.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_dpc_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  // The OR of the statuses of the configuration and PDAF operations (8 and 32 come back as
  // positive results with a complete record).
  int32_t jeb_wug_compute_dpc_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// ---- gd_dpc_2_1 ----

namespace rux {

class RUX_EXPORT jeb_rux_gd_dpc_2_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(gd_dpc_2_1)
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

// ---- vmo_disparity, vmo_applycorrection ----

namespace rux {

class RUX_EXPORT jeb_rux_vmo_disparity_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_disparity)
};

class RUX_EXPORT jeb_rux_vmo_applycorrection_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_applycorrection)
};

}  // namespace rux

class RuxKernel_vmo_disparity : public rux::RuxKernelClass<RuxKernel_vmo_disparity, rux::jeb_rux_vmo_disparity_output,
                                                           decltype(jeb_rux_compute_vmo_disparity)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_disparity)
 public:
  static std::vector<callPair> mCallPairs;

  // 0 with the disparity tuning (the entry's enable is not looked at); otherwise the empty record
  // and 1.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_disparity_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);
  int32_t jeb_wug_compute_vmo_disparity(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                        OutputType* output);

 private:
  void calculate_vmo_disparity(const Inputs& in, OutputType* output);
};

class RuxKernel_vmo_applycorrection
    : public rux::RuxKernelClass<RuxKernel_vmo_applycorrection, rux::jeb_rux_vmo_applycorrection_output,
                                 decltype(jeb_rux_compute_vmo_applycorrection)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_applycorrection)
 public:
  static std::vector<callPair> mCallPairs;

  // {1, 1, 1, 3} and 1 when any of the five records is missing; {0, 0, 0, 3} and 2 when the entry
  // is disabled (no entry counts as enabled); else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_applycorrection_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                              const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_vmo_applycorrection(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                              OutputType* output);
};

// ---- linearization2_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_linearization2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(linearization2_0)
};

class RuxKernel_linearization2_0 : public RuxKernelClass<RuxKernel_linearization2_0, jeb_rux_linearization2_0_output,
                                                         decltype(jeb_rux_compute_linearization2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_linearization2_0)
 public:
  static constexpr int kSegments = 5;
  static constexpr int kLutEntries = 512;
  static quz::vector<callPair, 3> mCallPairs;

  // 1 (block off) when any tuning record, the entry or the general data is missing; 2 (block off)
  // for a disabled kernel; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  // The curve from the sensor's decompanding data or the CBD curve, when one applies.
  int32_t jeb_wug_compute_linearization2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);
  // Enables the block, sets the masks and notes what the normalisation curve depends on.
  int32_t jeb_wug_compute_linearization2_0_part0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  // Builds the normalisation curve from the black level and the digital gain.
  int32_t jeb_wug_compute_linearization2_0_part1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  // Both per-frame stages run only when neither the sensor curve nor the CBD curve applies; the
  // second also only when something it depends on changed (or on the first run).
  bool isChanged_linearization2_0_part0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
  bool isChanged_linearization2_0_part1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  // All eight units: n + 1 entries in use, the five segments and the table; the block enabled.
  void set_glu(int n, const int start_bins[kSegments], const int steps[kSegments], const int base_levels[kSegments],
               const int lut[kLutEntries], OutputType* output);
  // The unit of each position of the 4x4 cell: by exposure on a two-exposure sensor, by colour and
  // IR for RGB-IR data, else the four units 0 to 3 in every row.
  void set_masks(const jeb_rux_algo_sve_t* sve, const jeb_rux_algo_rgb_ir_2_0_t* rgb_ir_2_0,
                 const jeb_rux_algo_exposure_parameters_t* exposure_parameters, const jeb_rux_algo_x2imd1_t* x2imd1,
                 const vuq_general_data_t* general_data, OutputType* output);
  // The normalisation curve for black level `black` at `bit_depth` bits and gain `gain`.
  void jeb_wug_compute_linearization2_0_part1_internal(OutputType* output, unsigned bit_depth, float black, float gain);

  // The compute function's body: stage 0, then each per-frame stage whose change test answers
  // true, each behind the contract's shell; the first non-zero stage result ends the run. (The
  // generated compute function would run every stage.)
  static int32_t run(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 private:
  void write_units(int size, const int start_bins[kSegments], const int steps[kSegments],
                   const int base_levels[kSegments], const int lut[kLutEntries], Record* record);

  // What the normalisation curve was last built from, for a driver that keeps the object.
  int32_t mBlackLevels[4] = {0, 0, 0, 0};
  float mGains[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  bool mChanged = false;
  int32_t mClipLow = 0;
  int32_t mClipHigh = 0;
  float mDigitalGain = 1.0f;
};

}  // namespace rux

// ---- lsc_1_1 ----

namespace rux {
class RUX_EXPORT jeb_rux_lsc_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(lsc_1_1)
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

// ---- lsc_1_2 ----

namespace rux {

class RUX_EXPORT jeb_rux_lsc_1_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(lsc_1_2)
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

// ---- rgb_ir_2_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_rgb_ir_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(rgb_ir_2_0)
};

class RuxKernel_rgb_ir_2_0
    : public RuxKernelClass<RuxKernel_rgb_ir_2_0, jeb_rux_rgb_ir_2_0_output, decltype(jeb_rux_compute_rgb_ir_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_rgb_ir_2_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 (after the message) with bypass set without the tuning or the entry; 1 with bypass set when
  // disabled; -1 (after the message) for an input or output size that is not positive (sizes count
  // as zero without a resolution history); else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  // This kernel's own no-output message, with the tuning and entry addresses.
  static void log_no_output(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
  int32_t jeb_wug_compute_rgb_ir_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  int32_t jeb_wug_compute_rgb_ir_2_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux

// ---- sdp_scp ----

namespace rux {
class RUX_EXPORT jeb_rux_sdp_scp_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(sdp_scp)
};
}  // namespace rux

// Driven only through its compute function: the stage drivers answer false and -1.
class RuxKernel_sdp_scp
    : public rux::RuxKernelClass<RuxKernel_sdp_scp, rux::jeb_rux_sdp_scp_output, decltype(jeb_rux_compute_sdp_scp)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sdp_scp)
 public:
  static const std::vector<callPair> mCallPairs;

  static constexpr bool kStageDriver = false;

  // The fixed set and 1 without an entry; 2 for a disabled entry, which leaves the record as it
  // was; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record);
  int32_t jeb_wug_compute_sdp_scp_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    return write_fixed_set(output);
  }
  int32_t jeb_wug_compute_sdp_scp(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    return write_fixed_set(output);
  }

 private:
  // The fixed set is the record's default set. Both stages write it; the second finds it already
  // written by the first of the same call (86 KB, mostly tables) and leaves it.
  int32_t write_fixed_set(OutputType* output) {
    if (mWritten != output->record()) set_default_values(output->record());
    mWritten = output->record();
    return 0;
  }
  const jeb_rux_isp_sdp_scp_t* mWritten = nullptr;
};

// ---- sve_1_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_sve_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(sve_1_0)
};

class RuxKernel_sve_1_0
    : public RuxKernelClass<RuxKernel_sve_1_0, jeb_rux_sve_1_0_output, decltype(jeb_rux_compute_sve_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sve_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The pass-through record and -1 without the entry, its resolution history or any of the five
  // records; enable 0 and -1 for a negative crop left or bottom margin; enable 0 and 2 when the
  // entry or the SVE tuning is disabled; else the tuning's enable and 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_sve_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_sve_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  void sve_compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, jeb_rux_isp_sve_1_0_t* r);
};

}  // namespace rux

// ---- vmo_blc ----

namespace rux {

class RUX_EXPORT jeb_rux_vmo_blc_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_blc)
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

// ---- vmo_norm_lin ----

namespace rux {

class RUX_EXPORT jeb_rux_vmo_norm_lin_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_norm_lin)
};

class RuxKernel_vmo_norm_lin : public RuxKernelClass<RuxKernel_vmo_norm_lin, jeb_rux_vmo_norm_lin_output,
                                                     decltype(jeb_rux_compute_vmo_norm_lin)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_norm_lin)
 public:
  static quz::vector<callPair, 1> mCallPairs;

  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_norm_lin_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
};

}  // namespace rux

// ---- vmo_wb ----

namespace rux {
class RUX_EXPORT jeb_rux_vmo_wb_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(vmo_wb)
};
}  // namespace rux

class RuxKernel_vmo_wb
    : public rux::RuxKernelClass<RuxKernel_vmo_wb, rux::jeb_rux_vmo_wb_output, decltype(jeb_rux_compute_vmo_wb)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_wb)
 public:
  static const std::vector<callPair> mCallPairs;

  // 1 (record at its starting set) without gains; 2 (record at its no-op set) for a kernel an
  // entry disables; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_wb_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  int32_t jeb_wug_compute_vmo_wb(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// ---- wb_1_1 ----

namespace rux {

class RUX_EXPORT jeb_rux_wb_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(wb_1_1)
};

class RuxKernel_wb_1_1
    : public RuxKernelClass<RuxKernel_wb_1_1, jeb_rux_wb_1_1_output, decltype(jeb_rux_compute_wb_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_wb_1_1)
 public:
  // This kernel's own text, odd spelling included.
  static constexpr const char* kNoOutput = "JEBRUX: ERROR: %s: no valid output point32_ter.";
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry and gains present and the kernel enabled; otherwise `bypass` 1.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_wb_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  int32_t jeb_wug_compute_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // False while the pipe compand is present and enabled.
  bool isChanged_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
};

}  // namespace rux

// ---- x2i_md_1_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_x2i_md_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(x2i_md_1_0)
};

class RuxKernel_x2i_md_1_0
    : public RuxKernelClass<RuxKernel_x2i_md_1_0, jeb_rux_x2i_md_1_0_output, decltype(jeb_rux_compute_x2i_md_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_x2i_md_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The defaults and 1 without the entry, the tuning, the phase-difference data or the
  // optomechanics; the no-op values and 2 for a disabled kernel; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_x2i_md_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  int32_t jeb_wug_compute_x2i_md_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
