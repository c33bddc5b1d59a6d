// Shading results, frames and table checks shared by the tests of the lens shading kernels vmo_lsc,
// lsc_1_1, lsc_1_2 and burst_isp.
//
// Shading grids are constant (4 x 3 gains with 10 fraction bits), so every resampled table entry
// is (gain - 1) x 2048 of its grid: a gain of 1 + m/4 (1024 + 256 m) gives 512 m. Each colour gets
// its own m, so a table's value names the grid it came from. Records are on the heap, filled with
// the shared sentinel first so that untouched fields read kUntouched.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernels/raw/lsc_1_1.h"
#include "kernels/raw/lsc_1_2.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "platform/platform.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/lens_shading.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace lens_shading_test {

using rux_test::defaults;

namespace id = rux::kernel_id;

using rux_test::kUntouched;
constexpr int kSide = 64;
constexpr int kEntries = kSide * kSide;

template <typename Record>
std::unique_ptr<Record> poisoned() {
  auto record = std::make_unique<Record>();
  rux_test::poison(*record);
  return record;
}

// Gain 1 + m/4 in Q10; its table entry is 512 m.
constexpr uint16_t gain(int m) { return static_cast<uint16_t>(1024 + 256 * m); }

// Shading results with constant 4 x 3 grids placed at chosen positions of the 4x4 cell.
struct Shading {
  std::deque<std::vector<uint16_t>> storage;
  jeb_qov_sa_results_v1 sa{};
  explicit Shading(uint32_t order) {
    sa.grid_width = 4;
    sa.grid_height = 3;
    sa.fraction_bits = 10;
    sa.color_order = order;
  }
  Shading& put(int x, int y, int m) {
    storage.emplace_back(12, gain(m));
    sa.lsc_grids[y][x] = storage.back().data();
    return *this;
  }
};

// An entry whose resolution history asks for a 640 x 480 output (1920 x 1080 input).
struct Frame {
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 640, 480);
  jeb_isp_vmo_run_kernels entry;
  explicit Frame(jeb_rux_uuid uuid, int32_t enable = 1) : entry(rux_test::make_run_kernel(uuid, enable)) {
    entry.resolution_history = &history;
  }
};

// The 64 x 64 table holds `value` inside points_x x points_y and 0 elsewhere.
inline void expect_plane(const int32_t* table, int points_x, int points_y, int32_t value, const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    const int32_t want = (i % kSide < points_x && i / kSide < points_y) ? value : 0;
    if (table[i] != want && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << ": " << table[i] << " != " << want;
  }
}

inline void expect_untouched(const int32_t* table, const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    if (table[i] != kUntouched && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << " was written";
  }
}

inline void expect_filled(const int32_t* table, int32_t value, const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    if (table[i] != value && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << ": " << table[i];
  }
}

template <typename Record>
const int32_t* table(const Record& r, int y, int x) {
  const int32_t* const tables[4][4] = {
      {r.lsc_grid_tablec00, r.lsc_grid_tablec01, r.lsc_grid_tablec02, r.lsc_grid_tablec03},
      {r.lsc_grid_tablec10, r.lsc_grid_tablec11, r.lsc_grid_tablec12, r.lsc_grid_tablec13},
      {r.lsc_grid_tablec20, r.lsc_grid_tablec21, r.lsc_grid_tablec22, r.lsc_grid_tablec23},
      {r.lsc_grid_tablec30, r.lsc_grid_tablec31, r.lsc_grid_tablec32, r.lsc_grid_tablec33}};
  return tables[y][x];
}

inline std::string name(int y, int x) { return "c" + std::to_string(y) + std::to_string(x); }

// Expected content of the sixteen tables: the m of the grid (entry 512 m), or kKeep for untouched.
constexpr int kKeep = -1;
template <typename Record>
void expect_tables(const Record& r, const int (&m)[4][4], int points_x, int points_y) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      if (m[y][x] == kKeep) {
        expect_untouched(table(r, y, x), name(y, x));
      } else {
        expect_plane(table(r, y, x), points_x, points_y, 512 * m[y][x], name(y, x));
      }
    }
  }
}

// Geometry of a 640 x 480 output: colour-filter types 0 and 1 allow 63 cells (log2 cell sizes 4
// and 3, 40 x 60 cells, 41 x 61 points, the width rounded up to 42); type 2 allows 31 (log2 5 and
// 4, 20 x 30 cells, width 22, height 31).
struct Geometry {
  int log2_w, log2_h, width, height, points_x;
};
constexpr Geometry k63Cells{4, 3, 42, 61, 41};
constexpr Geometry k31Cells{5, 4, 22, 31, 21};

template <typename Record>
void expect_geometry(const Record& r, const Geometry& g) {
  EXPECT_EQ(r.lsclog2gridwidth, g.log2_w);
  EXPECT_EQ(r.lsclog2gridheight, g.log2_h);
  EXPECT_EQ(r.lsc_table_width, g.width);
  EXPECT_EQ(r.lsc_table_height, g.height);
  EXPECT_EQ(r.lsc_col_start, 0);
  EXPECT_EQ(r.lsc_row_start, 0);
  EXPECT_EQ(r.lsc_exp, 4);
}

template <typename Record>
void expect_geometry_untouched(const Record& r) {
  EXPECT_EQ(r.lsclog2gridwidth, kUntouched);
  EXPECT_EQ(r.lsclog2gridheight, kUntouched);
  EXPECT_EQ(r.lsc_table_width, kUntouched);
  EXPECT_EQ(r.lsc_table_height, kUntouched);
  EXPECT_EQ(r.lsc_col_start, kUntouched);
  EXPECT_EQ(r.lsc_row_start, kUntouched);
  EXPECT_EQ(r.lsc_exp, kUntouched);
}

// The 8 x 8 grid of 8-pixel cells that lsc_1_1 falls back to.
inline void expect_small_grid(const jeb_rux_isp_lsc_1_1_t& r) {
  EXPECT_EQ(r.lsc_exp, 2);
  EXPECT_EQ(r.lsclog2gridwidth, 3);
  EXPECT_EQ(r.lsclog2gridheight, 3);
  EXPECT_EQ(r.lsc_col_start, 0);
  EXPECT_EQ(r.lsc_row_start, 0);
  EXPECT_EQ(r.lsc_table_width, 8);
  EXPECT_EQ(r.lsc_table_height, 8);
}

template <typename T, std::size_t N>
std::vector<T> values(const T (&a)[N]) {
  return std::vector<T>(a, a + N);
}

inline std::string pointer_text(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

inline std::string arguments_message(const void* entry, const void* sa) {
  return "JEBRUX: ERROR: LSC: error in arguments! run_kernels: " + pointer_text(entry) +
         ", direct_jeb_qov_sa_results_v1: " + pointer_text(sa);
}

// Channels of a Bayer tile, by their m: Gr 1, R 2, B 3, Gb 4.
enum Channel { Gr = 1, R = 2, B = 3, Gb = 4 };

// The four Bayer orders with the channel at (0,0), (1,0), (0,1), (1,1) of the tile.
struct BayerCase {
  uint32_t order;
  Channel at[4];
};
constexpr BayerCase kBayerCases[] = {
    {0, {Gr, R, B, Gb}},  // GRBG
    {1, {R, Gr, Gb, B}},  // RGGB
    {2, {B, Gb, Gr, R}},  // BGGR
    {3, {Gb, B, R, Gr}},  // GBRG
};

inline Shading bayer_shading(const BayerCase& c) {
  Shading s(c.order);
  s.put(0, 0, c.at[0]).put(1, 0, c.at[1]).put(0, 1, c.at[2]).put(1, 1, c.at[3]);
  return s;
}

// The tables every Bayer order maps to: Gr R / B Gb.
constexpr int kGrbgTables[4][4] = {
    {Gr, R, kKeep, kKeep}, {B, Gb, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};

// md shading (every colour two pixels wide, the second pixel's grid with its own m):
// Gr 1, Gr2 3, R 2, R2 4, B 5, B2 7, Gb 6, Gb2 8, placed for colour order 128 (Gr Gr R R / B B Gb Gb)
// or 129 (R R Gr Gr / Gb Gb B B).
inline Shading md_shading(uint32_t order) {
  Shading s(order);
  if (order == 128) {
    s.put(0, 0, 1).put(1, 0, 3).put(2, 0, 2).put(3, 0, 4).put(0, 1, 5).put(1, 1, 7).put(2, 1, 6).put(3, 1, 8);
  } else {
    s.put(0, 0, 2).put(1, 0, 4).put(2, 0, 1).put(3, 0, 3).put(0, 1, 6).put(1, 1, 8).put(2, 1, 5).put(3, 1, 7);
  }
  return s;
}

}  // namespace lens_shading_test
