// Patterns and helpers shared by the tests of the RGB-IR kernels and the depth register sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/disparity_depth.h"
#include "rux/records/isp/rgb_ir.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace rgb_ir_depth_test {

namespace id = rux::kernel_id;
using rux_test::kUntouched;

// Copies a fixed-size record array of any element type into an int32_t vector, so a whole register
// array can be compared with a V literal in one EXPECT_EQ.
template <typename T, std::size_t N>
std::vector<int32_t> values(const T (&array)[N]) {
  return std::vector<int32_t>(array, array + N);
}
using V = std::vector<int32_t>;

// The two 25-entry (5 x 5) patterns that tests compare with the LumaWeights registers.
const V kP4{-1, -1, -1, -1, -1, -1, 0, 1, 0, -1, -1, 1, 2, 1, -1, -1, 0, 1, 0, -1, -1, -1, -1, -1, -1};
const V kP5{-1, -1, 0, -1, -1, -1, 1, 2, 1, -1, 0, 2, 2, 2, 0, -1, 1, 2, 1, -1, -1, -1, 0, -1, -1};
// Eight-entry patterns compared with the BayerRestNeighbors registers; kZ8 is the all-zero case.
const V kBA{-1, -1, -1, 1, 1, -1, 1, 1};
const V kBB{-1, 1, 1, -1, 0, 0, 0, 0};
const V kBC{-1, -1, 1, 1, 0, 0, 0, 0};
const V kBD{-2, 0, 0, -2, 0, 2, 2, 0};
const V kZ8(8, 0);
// Twelve-entry patterns compared with the IRinterpNeighbors registers; kZ12 is the all-zero case.
const V kQ1{0, 0, 0, 2, 2, 0, 2, 2, 4, 0, 4, 0};
const V kQ2{0, -1, 0, 1, 2, -1, 2, 1, 2, 2, 4, 0};
const V kQ3{-1, 0, -1, 2, 1, 0, 1, 2, 4, 0, 2, 2};
const V kQ4{-1, -1, -1, 1, 1, -1, 1, 1, 2, 2, 2, 2};
const V kZ12(12, 0);
// The 16-entry CFArgbir maps of the 2x2 family, the 4x4 family and the default family.
const V kCfa2x2{3, 0, 3, 0, 2, 1, 2, 1, 3, 0, 3, 0, 2, 1, 2, 1};
const V kCfa4x4{1, 3, 1, 3, 0, 1, 2, 1, 1, 3, 1, 3, 2, 1, 0, 1};
const V kCfaDefault{1, 0, 1, 0, 2, 1, 2, 1, 1, 0, 1, 0, 2, 1, 2, 1};
// Twelve curve x points expected in the IRmodelCUx registers in several tests.
const V kBaseX{0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096};

}  // namespace rgb_ir_depth_test
