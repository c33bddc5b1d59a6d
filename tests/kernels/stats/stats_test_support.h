// What the statistics kernel tests share: an entry whose resolution history has a given output
// size, and the grid registers of the statistics grid records. Records are filled with the shared
// "left alone" sentinel (support/untouched.h) before a call.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/frame_builders.h"
#include "support/untouched.h"

namespace stats_test {

using Strings = std::vector<std::string>;

// An entry whose resolution history has the given output (and input) size and crop.
struct Frame {
  Frame(jeb_rux_uuid uuid, int32_t out_w, int32_t out_h, int32_t enable = 1, jeb_rectangle crop = {0, 0, 0, 0})
      : history(rux_test::make_resolution(out_w, out_h, out_w, out_h, crop)),
        entry(rux_test::make_run_kernel(uuid, enable)) {
    entry.resolution_history = &history;
  }
  Frame(const Frame&) = delete;
  jeb_isp_vmo_resolution_info history;
  jeb_isp_vmo_run_kernels entry;
};

// The grid registers of the statistics grid records.
struct Grid {
  int32_t grid_width, grid_height, block_width, block_height;
  int32_t x_start, x_end, y_start, y_end;
};

template <typename Record>
void expect_grid(const Record& r, const Grid& g) {
  EXPECT_EQ(r.grid_width, g.grid_width);
  EXPECT_EQ(r.grid_height, g.grid_height);
  EXPECT_EQ(r.block_width, g.block_width);
  EXPECT_EQ(r.block_height, g.block_height);
  EXPECT_EQ(r.x_start, g.x_start);
  EXPECT_EQ(r.x_end, g.x_end);
  EXPECT_EQ(r.y_start, g.y_start);
  EXPECT_EQ(r.y_end, g.y_end);
}

}  // namespace stats_test
