// RGBS statistics grid with a system-API output format: the white-balance grid of
// awbstatistics_2_0 from the frame's origin, with the 2x2 IR position of an RGB-IR sensor given
// its own id, the components the block copies out, and the minimum output bytes per cell that
// the caller's buffer layout asks for.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/awb_hdr_stats.h"

// System-API record of rgbs_grid_1_0.
struct jeb_rux_system_api_rgbs_grid_1_0_t {
  uint8_t min_out_bytes_enable;  // non-zero: pad the output of each cell to the grid width's need
};
static_assert(sizeof(jeb_rux_system_api_rgbs_grid_1_0_t) ==
                  rux::system_api_info<jeb_rux_system_api_rgbs_grid_1_0_t>::size - 4,
              "jeb_rux_system_api_rgbs_grid_1_0_t fills its block after the header");

namespace rux {

class RUX_EXPORT jeb_rux_rgbs_grid_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_rgbs_grid_1_0_t)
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
