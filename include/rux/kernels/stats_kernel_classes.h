// Kernel classes of the statistics kernels, with their output classes: a caller constructs a
// kernel object and its output object, sets the output object's record and drives the kernel stage
// by stage through getNumCompute, wugIsChanged and wugCompute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/awb_hdr_stats.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

namespace rux {

class RUX_EXPORT jeb_rux_aestatistics_2_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(aestatistics_2_1)
};

class RuxKernel_aestatistics_2_1 : public RuxKernelClass<RuxKernel_aestatistics_2_1, jeb_rux_aestatistics_2_1_output,
                                                         decltype(jeb_rux_compute_aestatistics_2_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_aestatistics_2_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry and the sensor data present, the kernel enabled and the resolution
  // history there; otherwise the defaults (entry or sensor data missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_aestatistics_2_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);
  int32_t jeb_wug_compute_aestatistics_2_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);
  // True when the weight grid differs in size from the statistics grid or in its bytes from the
  // last one accepted; false without a weight grid.
  bool isChanged_aestatistics_2_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  // Cells of the statistics grid: at most 32 x 24, spread over the record's eight arrays of 96.
  static constexpr int kMaxCells = 8 * 96;

  // The statistics grid of the last stream-constant stage and the last weight grid accepted.
  int32_t mGridWidth = 0;
  int32_t mGridHeight = 0;
  uint8_t mWeights[kMaxCells] = {};

 private:
  // Spreads the weight grid over the cells (resized to the statistics grid when its size differs)
  // and keeps a copy of it; the resize status, 0 when none was needed.
  int32_t calculate_aestatistics_2_1_weights(const jeb_qov_hist_weight_grid* weight_grid,
                                             jeb_rux_isp_aestatistics_2_1_t* record);
};

class RUX_EXPORT jeb_rux_fr_grid_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(fr_grid_1_0)
};

class RuxKernel_fr_grid_1_0
    : public RuxKernelClass<RuxKernel_fr_grid_1_0, jeb_rux_fr_grid_1_0_output, decltype(jeb_rux_compute_fr_grid_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_fr_grid_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, the blending record and the resolution history present and the
  // kernel enabled; otherwise only the statistics are turned off.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_fr_grid_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_fr_grid_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // True when the tuning's blending weight differs from the one last written; false without it.
  bool isChanged_fr_grid_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  int32_t mBlendingWeight = 0;  // the weight the per-frame stage last wrote
};

class RUX_EXPORT jeb_rux_gmv_statistics_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(gmv_statistics_1_0)
};

class RuxKernel_gmv_statistics_1_0
    : public RuxKernelClass<RuxKernel_gmv_statistics_1_0, jeb_rux_gmv_statistics_1_0_output,
                            decltype(jeb_rux_compute_gmv_statistics_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_gmv_statistics_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, its resolution history and the tuning present and the kernel enabled;
  // otherwise the defaults (something missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_gmv_statistics_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_gmv_statistics_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output);

  // Block size of `size` pixels split into `cells` blocks plus one on each side, after a margin
  // of margin x binning pixels on each side, as a multiple of `binning`.
  static int32_t calcBlockSize(int32_t size, int32_t cells, int32_t margin, int32_t binning);

  bool mFirstFrame = true;  // set by the stream-constant stage, cleared by the per-frame stage
};

}  // namespace rux

namespace rux {
class RUX_EXPORT jeb_rux_pafstatistics_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(pafstatistics_1)
};
}  // namespace rux

class RuxKernel_pafstatistics_1
    : public rux::RuxKernelClass<RuxKernel_pafstatistics_1, rux::jeb_rux_pafstatistics_1_output,
                                 decltype(jeb_rux_compute_pafstatistics_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1)
 public:
  static const std::vector<callPair> mCallPairs;

  // The stage states its own exits, as the first one logs the output object itself: -1 (logged)
  // without an entry or its resolution history; -1 after writing the defaults without tuning or
  // with a horizontal skip that is not a multiple of 4.
  int32_t jeb_wug_compute_pafstatistics_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                          OutputType* output);
};

namespace rux {

class RUX_EXPORT jeb_rux_pafstatistics_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(pafstatistics_1_1)
};

class RuxKernel_pafstatistics_1_1 : public RuxKernelClass<RuxKernel_pafstatistics_1_1, jeb_rux_pafstatistics_1_1_output,
                                                          decltype(jeb_rux_compute_pafstatistics_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1_1)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // 1 after the defaults without the entry or the tuning; 2 after the no-op values when disabled;
  // -1 (logged) after the no-op values without the resolution history or with a horizontal skip
  // that is not a multiple of 4; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pafstatistics_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            OutputType* output);
};

}  // namespace rux

namespace rux {
class RUX_EXPORT jeb_rux_pafstatistics_1_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(pafstatistics_1_2)
};
}  // namespace rux

class RuxKernel_pafstatistics_1_2
    : public rux::RuxKernelClass<RuxKernel_pafstatistics_1_2, rux::jeb_rux_pafstatistics_1_2_output,
                                 decltype(jeb_rux_compute_pafstatistics_1_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1_2)
 public:
  static const std::vector<callPair> mCallPairs;

  // Computes with the entry, the tuning, the PDAF layout and the sensor data present and the
  // kernel enabled; otherwise the defaults (something missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pafstatistics_1_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            OutputType* output);
  int32_t jeb_wug_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            OutputType* output);

  // No stage-by-stage driving: no change, and -1.
  static constexpr bool kStageDriver = false;
};

namespace rux {

class RUX_EXPORT jeb_rux_pext_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(pext_1_0)
};

class RuxKernel_pext_1_0
    : public RuxKernelClass<RuxKernel_pext_1_0, jeb_rux_pext_1_0_output, decltype(jeb_rux_compute_pext_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pext_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, the tuning, the sensor data and the PDAF layout present and the
  // kernel enabled; otherwise the defaults (something missing) or, disabled, the no-op values (no
  // swaps and a drop period of 1).
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pext_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  // The pattern's set-up; the status of the pixel extraction, with that of the pattern search
  // added unless no pattern was found.
  int32_t jeb_wug_compute_pext_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t pext_compute_pattern(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RUX_EXPORT jeb_rux_rgbs_grid_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(rgbs_grid_1_0)
};

class RuxKernel_rgbs_grid_1_0 : public RuxKernelClass<RuxKernel_rgbs_grid_1_0, jeb_rux_rgbs_grid_1_0_output,
                                                      decltype(jeb_rux_compute_rgbs_grid_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_rgbs_grid_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Computes with the entry, the sensor data, the grid parameters and the system-API record
  // present and the kernel enabled; otherwise the defaults (something missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_rgbs_grid_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);

  // For the 2x2 RGB-IR orders (4 to 11): the first of pat_00, pat_01, pat_10, pat_11 holding id 3
  // (the IR pixel) gets id 4.
  void correct_2x2_ir_pattern(OutputType* output, uint32_t colour_order);
  // Whether `id` is among the 2x2 ids (pat_00, pat_01, pat_10, pat_11) / all sixteen ids.
  bool is_color_id_used_2x2(const OutputType* output, int32_t id);
  bool is_color_id_used_4x4(const OutputType* output, int32_t id);
  // Minimum output bytes per cell for a grid `size` cells wide: 2 for a multiple of 32, 4 for a
  // multiple of 16 (neither a multiple of 64), else 0; 0 unless the system-API record asks.
  void calculate_min_out_bytes(const jeb_rux_system_api_rgbs_grid_1_0_t* system_api, int32_t size, int32_t* bytes);
  // The components the block copies out, from the ids in use.
  void calculate_copy_out_components(const OutputType* output, uint32_t* components);
};

}  // namespace rux
