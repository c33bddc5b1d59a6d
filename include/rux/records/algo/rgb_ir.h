// RGB-IR and depth-map records: the IR model of the RGB-IR kernels and the depth-map
// computation from phase-detection pixels.
#pragma once

#include "rux/records/algo_record_decl.h"

// rgb_ir_2_0: Read by the kernels linearization2_0, linearization2_0_b, linearization2_0_c and
// rgb_ir_2_0; an RGB-IR model of 16 entries, each with a sigma, offset, height, width, maximum,
// base and grid index; the defaults give the entries 0, 1 and 2 their own sigma and offset and the
// grid indices 0, 1 and 2, and the other 13 entries sigma 1, offset 0 and grid index -1.
// IRmodelGridIndices is also clamped to [-1, 15] each time the record is mapped.
#define RUX_ALGO_RGB_IR_2_0_FIELDS(S, A)                                  \
  S(int32_t, bypass, 0, 1, 0)                                             \
  A(int32_t, IRmodelSigma, 16, 1, 16384, table(kIRmodelSigma))            \
  A(int32_t, IRmodelOffset, 16, 0, 256, table(kIRmodelOffset))            \
  A(int32_t, IRmodelHeight, 16, 1, 255, all(9))                           \
  A(int32_t, IRmodelWidth, 16, 1, 255, all(15))                           \
  A(int32_t, IRmodelMax, 16, 0, 256, all(256))                            \
  A(int32_t, IRmodelBase, 16, 1, 1024, all(271))                          \
  A(int32_t, IRmodelGridIndices, 16, -1, 15, table(kIRmodelGridIndices))

// x2imd1: Read by the linearization2_0, linearization2_0_b, linearization2_0_c and x2i_md_1_0
// kernels; the depth-map computation: stage bypasses and binning modes, the shift and depth limits,
// 16 luma-computation weights with two shifts, the mono radius, the SAD-difference thresholds, and
// the current VCM value with its shift and the camera orientation.
#define RUX_ALGO_X2IMD1_FIELDS(S, A)                                  \
  S(int32_t, bypass, 0, 1, 0)                                         \
  S(int32_t, ver_bin_bypass, 0, 1, 1)                                 \
  S(int32_t, bin_only, 0, 1, 0)                                       \
  S(int32_t, depth_map_bypass, 0, 1, 0)                               \
  S(int32_t, bayer2y_bypass, 0, 1, 0)                                 \
  S(int32_t, is_sve, 0, 1, 0)                                         \
  S(int32_t, ver_bin_by_averaging, 0, 1, 0)                           \
  S(int32_t, hor_bin_by_averaging, 0, 1, 0)                           \
  S(int32_t, min_shift, -63, 0, -16)                                  \
  S(int32_t, max_shift, 0, 63, 16)                                    \
  A(int32_t, y_compute_weights, 16, 0, 255, table(kYComputeWeights))  \
  S(int32_t, y_compute_shift_0, 0, 12, 3)                             \
  S(int32_t, y_compute_shift_1, 0, 3, 1)                              \
  S(int32_t, min_depth, 0, 8191, 0)                                   \
  S(int32_t, max_depth, 0, 8191, 2000)                                \
  S(int32_t, mono_radius, 1, 63, 3)                                   \
  S(int32_t, sad_diff_thresh_scale, 0, 16, 3)                         \
  S(int32_t, min_sad_diff_thresh, 0, 32767, 2000)                     \
  S(int32_t, max_sad_diff_thresh, 0, 32767, 8000)                     \
  S(int32_t, vcm_value_shift, 0, 31, 5)                               \
  S(int32_t, current_vcm, 0, 1023, 620)                               \
  S(int32_t, current_camera_orientation, 0, 2, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(rgb_ir_2_0, RUX_ALGO_RGB_IR_2_0_FIELDS, 452)
// rgb_ir_2_1: Read by the kernels rgb_ir_2_1 and rgb_ir_2_1_bbb; an alias record: its Validate
// calls that of rgb_ir_2_0, and its fields, types, defaults and ranges are those of that record;
// its own init writes the same values. IRmodelGridIndices is also clamped to [-1, 15] each time the
// record is mapped.
RUX_ALGO_ALIAS_TYPE(rgb_ir_2_1, rgb_ir_2_0)
RUX_ALGO_RECORD_TYPE(x2imd1, RUX_ALGO_X2IMD1_FIELDS, 148)

}  // namespace rux
