// Shared arithmetic of the phase-detection autofocus (PDAF) statistics kernels. The block sums the
// phase differences of the PDAF pixels over blocks of the PDAF frame (the image the PDAF pixels
// form alone): these helpers size the blocks and the line length from the frame, the skips and
// the input mode, within each generation's limits, and compute the record of pafstatistics_1 and
// pafstatistics_1_1 from the tuning, the frame and the sensor's PDAF layout.
#pragma once

#include <cstdint>

#include "rux/direct_results/vuq.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace pafstatistics_common {

// {min, max} of the block width, block height, pixels per line, frame width and frame height.
struct jeb_rux_common_pafstatistics_limits_t {
  struct range {
    int32_t min;
    int32_t max;
  };
  range block_width;
  range block_height;
  range pixels_per_line;
  range frame_width;
  range frame_height;
};

constexpr jeb_rux_common_pafstatistics_limits_t kVmoLimits = {{4, 64}, {1, 128}, {16, 1024}, {16, 16383}, {1, 16383}};
constexpr jeb_rux_common_pafstatistics_limits_t kPafstatistics1Limits = {
    {4, 1024}, {1, 1024}, {64, 16384}, {64, 16384}, {1, 16383}};

int32_t clamp_to(int32_t v, jeb_rux_common_pafstatistics_limits_t::range r);

// Input modes 0 and 1 read one PDAF line in two; modes 2 and 3 pair the lines (mode = input_mode
// modulo 4).
bool pairs_lines(int32_t input_mode);

// Blocks of a PDAF frame of frame_width x frame_height (each first held to 16 / 12 blocks of the
// limits): a 16 x 24 split after the skips in modes 0 and 1, 32 x 12 in modes 2 and 3; the width
// cut down to a multiple of 4. Not held to the block limits.
void block_resolution_unclamped(int32_t frame_width, int32_t frame_height, int32_t skip_h_start, int32_t skip_v_start,
                                int32_t input_mode, const jeb_rux_common_pafstatistics_limits_t& limits,
                                int32_t& block_width, int32_t& block_height);

// The same, held to the block limits.
void set_block_resolution(int32_t frame_width, int32_t frame_height, int32_t skip_h_start, int32_t skip_v_start,
                          int32_t input_mode, const jeb_rux_common_pafstatistics_limits_t& limits, int32_t& block_width,
                          int32_t& block_height);

// The requested line length (the frame width when 0), halved in modes 2 and 3, held to the limits.
void set_pixels_per_line(int32_t frame_width, int32_t requested, int32_t input_mode,
                         const jeb_rux_common_pafstatistics_limits_t& limits, int32_t& pixels_per_line);

// The record of pafstatistics_1 and pafstatistics_1_1 from the entry (its resolution history
// present), the tuning and the sensor's PDAF layout when there is one. Returns 0.
int32_t pafstatistics_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_pafstatistics_1_t* tuning,
                                        const vuq_phase_difference_t* phase_difference,
                                        const vuq_general_data_t* general_data,
                                        const jeb_rux_common_pafstatistics_limits_t& limits,
                                        jeb_rux_isp_pafstatistics_1_t* record);

// The computation for each output object type of the family.
template <typename Output>
int32_t pafstatistics_1_stream_constant_common(const jeb_isp_vmo_run_kernels* run_kernel,
                                               const rux::jeb_rux_algo_pafstatistics_1_t* tuning,
                                               const vuq_phase_difference_t* phase_difference,
                                               const vuq_general_data_t* general_data,
                                               const jeb_rux_common_pafstatistics_limits_t& limits, Output* output) {
  return pafstatistics_1_stream_constant(run_kernel, tuning, phase_difference, general_data, limits,
                                         output->record());
}

}  // namespace pafstatistics_common
