// Generic linearization LUT (linearization2_0 and its instances _b and _c): eight identical LUT
// units of five input segments and up to 512 entries, and a 4x4 mask that picks the unit of each
// pixel position. The curve comes from the sensor's decompanding curve (optionally followed by the
// pipe's companding curve), else from the parsed CBD curve, else it is built here from the black
// level and the digital gain: the black level removed and the range stretched back to 15 bits.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "platform/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"

namespace rux {

class RUX_EXPORT jeb_rux_linearization2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_linearization2_0_t)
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
  int32_t jeb_wug_compute_linearization2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                           const Inputs& in, OutputType* output);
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
  void jeb_wug_compute_linearization2_0_part1_internal(OutputType* output, unsigned bit_depth, float black,
                                                       float gain);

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

// The sensor's decompanding curve at input a, times scale: its first or last value outside the
// curve, else linear between the enclosing points.
double interpolate_pwl(const uint16_t* x, const int32_t* y, int count, double a, double scale);

// Input a through the sensor's decompanding curve (to 24 bits) and then the pipe's companding curve.
int32_t apply_pipe_compand(int32_t a, const vuq_parsed_sensor_decompand_t& sensor_decompand,
                           const vuq_parsed_pipe_compand_t& pipe_compand);

int32_t linearization2_0_stream_constant_body(RuxKernel_linearization2_0& kernel,
                                              const jeb_isp_vmo_run_kernels* run_kernel,
                                              const RuxKernel_linearization2_0::Inputs& in,
                                              jeb_rux_linearization2_0_output* output);

}  // namespace rux
