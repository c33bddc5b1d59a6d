// Helpers shared by the tests of the seventh-generation temporal noise reduction kernels.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kernels/nr/tnr7_bc_ims.h"
#include "kernels/nr/tnr7_blend_spatial.h"
#include "kernels/nr/tnr7_motion.h"
#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace tnr7_test {

namespace id = rux::kernel_id;
using rux_test::poison;
using rux_test::untouched;
using rux_test::vec;

// Returns n copies of v, for example all(16, 20) for a LUT filled with 20.
inline std::vector<int32_t> all(int n, int32_t v) { return std::vector<int32_t>(static_cast<std::size_t>(n), v); }
// Returns n values starting at first, in equal steps. A negative step counts down, so ramp(32,
// 1000, -1) gives 1000 down to 969.
inline std::vector<int32_t> ramp(int n, int32_t first, int32_t step) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(first + i * step);
  return out;
}

}  // namespace tnr7_test
