// Lens shading kernels vmo_lsc, lsc_1_1, lsc_1_2 and burst_isp.
//
// Shading grids are constant (4 x 3 gains with 10 fraction bits), so every resampled table entry
// is (gain - 1) x 2048 of its grid: a gain of 1 + m/4 (1024 + 256 m) gives 512 m. Each colour gets
// its own m, so a table's value names the grid it came from. Records are on the heap, filled with
// the shared sentinel first so that untouched fields read kUntouched.
#include "rux/records/isp/lens_shading.h"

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
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;

namespace id = rux::kernel_id;

using rux_test::kUntouched;
// Every lsc_grid_table is a 64 x 64 array stored row by row, so entry i sits at column i % 64, row
// i / 64.
constexpr int kSide = 64;
constexpr int kEntries = kSide * kSide;

// Allocates a record and fills it with the shared sentinel through rux_test::poison, so any field
// the kernel under test leaves alone reads kUntouched. A record holds sixteen 4096-entry tables.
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
  // Backing arrays of the grids. A deque keeps earlier elements in place when more are appended,
  // so the pointers already stored in lsc_grids stay valid.
  std::deque<std::vector<uint16_t>> storage;
  jeb_qov_sa_results_v1 sa{};
  // Each grid is 4 x 3 in Q10; until put is called, the lsc_grids pointers stay null from the
  // value-initialised sa.
  explicit Shading(uint32_t order) {
    sa.grid_width = 4;
    sa.grid_height = 3;
    sa.fraction_bits = 10;
    sa.color_order = order;
  }
  // Appends a 12-entry grid, all gain(m), and stores its pointer at lsc_grids[y][x] (row y, column
  // x), so put(1, 0, R) fills row 0, column 1. It returns *this so calls can be chained.
  Shading& put(int x, int y, int m) {
    storage.emplace_back(12, gain(m));
    sa.lsc_grids[y][x] = storage.back().data();
    return *this;
  }
};

// An entry whose resolution history asks for a 640 x 480 output (1920 x 1080 input).
struct Frame {
  // The entry points at this member, so a copied Frame would still point at the source's history;
  // build a Frame in place.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 640, 480);
  jeb_isp_vmo_run_kernels entry;
  // enable defaults to 1; the disabled cases pass 0 or clear entry.enable afterwards.
  explicit Frame(jeb_rux_uuid uuid, int32_t enable = 1) : entry(rux_test::make_run_kernel(uuid, enable)) {
    entry.resolution_history = &history;
  }
};

// The 64 x 64 table holds `value` inside points_x x points_y and 0 elsewhere.
void expect_plane(const int32_t* table, int points_x, int points_y, int32_t value, const std::string& what) {
  // The wrong counter reports at most three mismatches per table, while the loop still checks all
  // 4096 entries.
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    // For 41 x 61 points, entry 3880 (row 60, column 40) must hold the value, while entry 41
    // (column 41, the padding column that takes the width to 42) must be 0.
    const int32_t want = (i % kSide < points_x && i / kSide < points_y) ? value : 0;
    if (table[i] != want && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << ": " << table[i] << " != " << want;
  }
}

// Every entry must still carry the sentinel; a single overwritten entry fails.
void expect_untouched(const int32_t* table, const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    if (table[i] != kUntouched && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << " was written";
  }
}

// Unlike expect_plane, this one checks the whole 64 x 64 table against one value, padding
// included.
void expect_filled(const int32_t* table, int32_t value, const std::string& what) {
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) {
    if (table[i] != value && ++wrong <= 3) ADD_FAILURE() << what << " entry " << i << ": " << table[i];
  }
}

// Maps row y, column x of the 4x4 colour cell to the field named lsc_grid_tablecYX, so loops can
// visit all sixteen tables.
template <typename Record>
const int32_t* table(const Record& r, int y, int x) {
  const int32_t* const tables[4][4] = {
      {r.lsc_grid_tablec00, r.lsc_grid_tablec01, r.lsc_grid_tablec02, r.lsc_grid_tablec03},
      {r.lsc_grid_tablec10, r.lsc_grid_tablec11, r.lsc_grid_tablec12, r.lsc_grid_tablec13},
      {r.lsc_grid_tablec20, r.lsc_grid_tablec21, r.lsc_grid_tablec22, r.lsc_grid_tablec23},
      {r.lsc_grid_tablec30, r.lsc_grid_tablec31, r.lsc_grid_tablec32, r.lsc_grid_tablec33}};
  return tables[y][x];
}

std::string name(int y, int x) { return "c" + std::to_string(y) + std::to_string(x); }

// Expected content of the sixteen tables: the m of the grid (entry 512 m), or kKeep for untouched.
constexpr int kKeep = -1;
// Checks all sixteen tables: those marked kKeep must be untouched, and the others must hold 512 m
// inside the point area and 0 outside it.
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
  // width is the table width the record reports and may exceed points_x, the columns actually
  // filled: 42 against 41 and 22 against 21.
  int log2_w, log2_h, width, height, points_x;
};
constexpr Geometry k63Cells{4, 3, 42, 61, 41};
constexpr Geometry k31Cells{5, 4, 22, 31, 21};

// Column and row starts of 0 and lsc_exp 4 are expected for every computed geometry in these
// tests.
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

// Every geometry field must still carry the sentinel, i.e. the kernel returned before computing a
// geometry.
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
void expect_small_grid(const jeb_rux_isp_lsc_1_1_t& r) {
  // lsc_exp is 2 here against 4 for a computed geometry, and the log2 cell sizes of 3 give 8-pixel
  // cells in an 8 x 8 table.
  EXPECT_EQ(r.lsc_exp, 2);
  EXPECT_EQ(r.lsclog2gridwidth, 3);
  EXPECT_EQ(r.lsclog2gridheight, 3);
  EXPECT_EQ(r.lsc_col_start, 0);
  EXPECT_EQ(r.lsc_row_start, 0);
  EXPECT_EQ(r.lsc_table_width, 8);
  EXPECT_EQ(r.lsc_table_height, 8);
}

// Copies a fixed-size record array into a vector, so one EXPECT_EQ compares and prints the whole
// array.
template <typename T, std::size_t N>
std::vector<T> values(const T (&a)[N]) {
  return std::vector<T>(a, a + N);
}

// Formats a pointer with "%p", the format the expected log messages are compared in; a null
// pointer prints as "(nil)" in the expected lsc_1_1 message.
std::string pointer_text(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

// The expected log line for bad arguments, built from the exact entry and shading pointers passed
// to the kernel.
std::string arguments_message(const void* entry, const void* sa) {
  return "JEBRUX: ERROR: LSC: error in arguments! run_kernels: " + pointer_text(entry) +
         ", direct_jeb_qov_sa_results_v1: " + pointer_text(sa);
}

// Channels of a Bayer tile, by their m: Gr 1, R 2, B 3, Gb 4.
enum Channel { Gr = 1, R = 2, B = 3, Gb = 4 };

// The four Bayer orders with the channel at (0,0), (1,0), (0,1), (1,1) of the tile.
struct BayerCase {
  // order is both the colour-order code and the index of the case in kBayerCases, which
  // TwoExposuresShareOneGreenGrid relies on when it indexes by order.
  uint32_t order;
  // Channels at tile positions (x, y) = (0,0), (1,0), (0,1), (1,1), in the argument order of
  // Shading::put.
  Channel at[4];
};
// For example, RGGB (order 1) puts Gr at (1,0), and the kernels must still deliver it to table
// c00.
constexpr BayerCase kBayerCases[] = {
    {0, {Gr, R, B, Gb}},  // GRBG
    {1, {R, Gr, Gb, B}},  // RGGB
    {2, {B, Gb, Gr, R}},  // BGGR
    {3, {Gb, B, R, Gr}},  // GBRG
};

// Places the four channel grids of one Bayer order, so each grid's m names its channel in the
// output tables.
Shading bayer_shading(const BayerCase& c) {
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
Shading md_shading(uint32_t order) {
  // Any order other than 128 gets the 129 layout. The two grids of a colour differ in m by 2, so
  // their average is a whole m: Gr (1, 3) averages to 2.
  Shading s(order);
  if (order == 128) {
    s.put(0, 0, 1).put(1, 0, 3).put(2, 0, 2).put(3, 0, 4).put(0, 1, 5).put(1, 1, 7).put(2, 1, 6).put(3, 1, 8);
  } else {
    s.put(0, 0, 2).put(1, 0, 4).put(2, 0, 1).put(3, 0, 3).put(0, 1, 6).put(1, 1, 8).put(2, 1, 5).put(3, 1, 7);
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// vmo_lsc

TEST(VmoLsc, EveryBayerOrderFillsTheGrbgTables) {
  // Each of the four orders must land in the same GRBG tables with the 63-cell geometry.
  for (const BayerCase& c : kBayerCases) {
    SCOPED_TRACE(c.order);
    Shading s = bayer_shading(c);
    Frame f(id::vmo_lsc);
    auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 0);
    EXPECT_EQ(r->cfa_type, 1);
    EXPECT_EQ(r->bypass, 0);
    expect_geometry(*r, k63Cells);
    expect_tables(*r, kGrbgTables, k63Cells.points_x, k63Cells.height);
  }
}

// Without shading results vmo_lsc returns 0 and only sets bypass: cfa_type, geometry and tables
// keep the sentinel.
TEST(VmoLsc, WithoutShadingResultsOnlyBypasses) {
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, nullptr, r.get()), 0);
  EXPECT_EQ(r->bypass, 1);
  EXPECT_EQ(r->cfa_type, kUntouched);
  expect_geometry_untouched(*r);
  expect_untouched(r->lsc_grid_tablec00, "c00");
}

// Colour order 12 is one vmo_lsc does not accept: it returns 64, logs, and writes nothing, not
// even bypass, whereas lsc_1_1 bypasses on the same order.
TEST(VmoLsc, UnknownColourOrderFailsWithItsCode) {
  Shading s(12);
  s.put(0, 0, Gr);
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 64);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: check_color_order failed"});
  EXPECT_EQ(r->bypass, kUntouched);
  EXPECT_EQ(r->cfa_type, kUntouched);
  expect_untouched(r->lsc_grid_tablec00, "c00");
}

// A disabled entry bypasses without logging; a missing resolution history logs the arguments error
// but still returns 0. Both leave geometry and tables untouched.
TEST(VmoLsc, DisabledOrWithoutResolutionHistoryOnlyBypasses) {
  Shading s = bayer_shading(kBayerCases[0]);
  struct Case {
    int32_t enable;
    bool history;
    std::vector<std::string> log;
  };
  const Case cases[] = {{0, true, {}}, {1, false, {"JEBRUX: ERROR: LSC ERROR: error in arguments!"}}};
  for (const Case& c : cases) {
    Frame f(id::vmo_lsc, c.enable);
    if (!c.history) f.entry.resolution_history = nullptr;
    auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 0);
    EXPECT_EQ(log.texts(), c.log);
    EXPECT_EQ(r->bypass, 1);
    expect_geometry_untouched(*r);
    expect_untouched(r->lsc_grid_tablec00, "c00");
  }
}

// vmo_lsc reports a null record only through its -1 result, with no log, unlike lsc_1_1 and
// lsc_1_2.
TEST(VmoLsc, NullRecordFailsQuietly) {
  Shading s = bayer_shading(kBayerCases[0]);
  Frame f(id::vmo_lsc);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, nullptr), -1);
  EXPECT_TRUE(log.texts().empty());
}

// Only the shading results are set in the structure; with RGGB shading the R grid must still reach
// table c01 through the dispatcher.
TEST(VmoLsc, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[1]);
  structure->direct_results.sa_results = &s.sa;
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  structure->isp_output_slots[rux::kernel_slot(id::vmo_lsc)] = r.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
  EXPECT_EQ(r->lsc_grid_tablec01[0], 512 * R);
}

// ---------------------------------------------------------------------------------------------
// lsc_1_1

// The inputs of lsc_1_1 with their defaults (compression bypassed, single exposure) and a GRBG
// sensor with a uniform exposure pattern; no dlexa results.
struct Lsc11 {
  // lsc_1_1 takes its own tuning record besides the sve, exposure and general data that lsc_1_2
  // also takes.
  Frame frame{id::lsc_1_1};
  rux::jeb_rux_algo_lsc_1_1_t lsc = defaults<rux::jeb_rux_algo_lsc_1_1_t>();
  rux::jeb_rux_algo_sve_t sve = defaults<rux::jeb_rux_algo_sve_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  vuq_general_data_t general{};
  // With null dlexa results the kernel falls back to its default curves when compression is not
  // bypassed.
  const jeb_dlexa_results* dlexa = nullptr;
  std::unique_ptr<jeb_rux_isp_lsc_1_1_t> record = poisoned<jeb_rux_isp_lsc_1_1_t>();

  // Passes the fixture's members in the kernel's argument order, with only the shading results
  // varying per call.
  int32_t run(const jeb_qov_sa_results_v1* sa) {
    return jeb_rux_compute_lsc_1_1(&frame.entry, &lsc, sa, &sve, &exposure, &general, dlexa, record.get());
  }
};

// The no-op record: every table 4096, bypass 1, no companding.
void expect_no_shading(const jeb_rux_isp_lsc_1_1_t& r) {
  // A table value of 4096 everywhere, bypass 1, bypass_compression 0 and all curve arrays 0: the
  // record the kernel writes when it fails on its arguments or is disabled.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) expect_filled(table(r, y, x), 4096, name(y, x));
  }
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.bypass_compression, 0);
  EXPECT_EQ(values(r.cu_compression_x), std::vector<int32_t>(8, 0));
  EXPECT_EQ(values(r.cu_compression_y), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_compression_slope), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_decompression_x), std::vector<int32_t>(8, 0));
  EXPECT_EQ(values(r.cu_decompression_y), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_decompression_slope), std::vector<int32_t>(7, 0));
}

// With the default tuning, bypass_compression 1 is copied to the record and the curve arrays are
// never written.
TEST(Lsc11, BayerOrdersFillTheGrbgTablesAndKeepTheCurvesWhenCompressionIsBypassed) {
  for (const BayerCase& c : kBayerCases) {
    SCOPED_TRACE(c.order);
    Shading s = bayer_shading(c);
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    EXPECT_EQ(k.record->bypass, 0);
    EXPECT_EQ(k.record->bypass_compression, 1);
    expect_geometry(*k.record, k63Cells);
    expect_tables(*k.record, kGrbgTables, k63Cells.points_x, k63Cells.height);
    EXPECT_EQ(values(k.record->cu_compression_x), std::vector<int32_t>(8, kUntouched));
    EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(7, kUntouched));
  }
}

// No dlexa results and compression on: fixed default curves are written. The decompression unit
// swaps the compression unit's axes: its x is the compression y plus an end knot of 32767, and its
// y is the compression x without its last knot.
TEST(Lsc11, WithoutDlexaResultsTheDefaultCurvesAreWritten) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass_compression, 0);
  EXPECT_EQ(k.record->bypass, 0);
  expect_geometry(*k.record, k63Cells);
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{0, 2304, 13953, 44547, 99590, 185739, 499678, 1048575}));
  EXPECT_EQ(values(k.record->cu_compression_y), (std::vector<int32_t>{0, 72, 436, 1392, 3112, 5804, 15614}));
  EXPECT_EQ(values(k.record->cu_compression_slope), std::vector<int32_t>(7, 32));
  EXPECT_EQ(values(k.record->cu_decompression_x), (std::vector<int32_t>{0, 72, 436, 1392, 3112, 5804, 15614, 32767}));
  EXPECT_EQ(values(k.record->cu_decompression_y), (std::vector<int32_t>{0, 2304, 13953, 44547, 99590, 185739, 499678}));
  EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(7, 2048));
}

TEST(Lsc11, TheCurvesFollowTheDlexaCurve) {
  // x = 65536 i, y = 128 i^2 for i = 0..15; the units take points 0, 1, 4, 6, 8, 10, 13, 15.
  jeb_dlexa_results dlexa{};
  // Sixteen dlexa knots, of which the units keep eight; with a quadratic y each chosen segment
  // gets a distinct slope.
  for (uint32_t i = 0; i < 16; ++i) {
    dlexa.curve_x[i] = 65536 * i;
    dlexa.curve_y[i] = 128 * i * i;
  }
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  k.dlexa = &dlexa;
  EXPECT_EQ(k.run(&s.sa), 0);
  // The compression unit takes the chosen dlexa x as x and y as y; the decompression unit below
  // swaps them and ends at the last knot's y, 128 x 15² = 28800.
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{0, 65536, 262144, 393216, 524288, 655360, 851968, 983040}));
  EXPECT_EQ(values(k.record->cu_compression_y), (std::vector<int32_t>{0, 128, 2048, 4608, 8192, 12800, 21632}));
  // ((dy << 11) / dx + 1) >> 1: 128 / 65536 gives 2, 1920 / 196608 gives 10, then 20, 28, 36, 46, 56.
  EXPECT_EQ(values(k.record->cu_compression_slope), (std::vector<int32_t>{2, 10, 20, 28, 36, 46, 56}));
  EXPECT_EQ(values(k.record->cu_decompression_x),
            (std::vector<int32_t>{0, 128, 2048, 4608, 8192, 12800, 21632, 28800}));
  EXPECT_EQ(values(k.record->cu_decompression_y),
            (std::vector<int32_t>{0, 65536, 262144, 393216, 524288, 655360, 851968}));
  // ((dy << 7) / dx + 1) >> 1: 65536 / 128 gives 32768, 196608 / 1920 gives 6554 (13107.2 halved).
  EXPECT_EQ(values(k.record->cu_decompression_slope),
            (std::vector<int32_t>{32768, 6554, 3277, 2341, 1820, 1425, 1170}));
  // With dlexa results the geometry is the computed one.
  expect_geometry(*k.record, k63Cells);
}

// Order 129 shading. With a uniform exposure pattern the kernel keeps all eight grids in the 4x4
// cell (cfa_type 2, 31 cells); with a varying one it averages each colour's pair down to a Bayer
// tile (cfa_type 1, 63 cells).
TEST(Lsc11, MdOrderIsSizedForThe4x4CellOrAveragedOnAMultiExposureSensor) {
  Shading s = md_shading(129);
  {
    SCOPED_TRACE("uniform exposure pattern");
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 2);
    expect_geometry(*k.record, k31Cells);
    // Order 128 layout, rows 0 and 1 repeated in rows 2 and 3.
    const int m[4][4] = {{1, 3, 2, 4}, {5, 7, 6, 8}, {1, 3, 2, 4}, {5, 7, 6, 8}};
    expect_tables(*k.record, m, k31Cells.points_x, k31Cells.height);
  }
  {
    SCOPED_TRACE("varying exposure pattern");
    Lsc11 k;
    // Any nonzero byte makes the pattern non-uniform; byte 7 lies at row 1, column 3.
    k.general.sve_pattern[7] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    expect_geometry(*k.record, k63Cells);
    // Each colour's two grids averaged: Gr (1, 3) 2, R (2, 4) 3, B (5, 7) 6, Gb (6, 8) 7.
    const int m[4][4] = {
        {2, 3, kKeep, kKeep}, {6, 7, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

// In single-channel mode only table c00 is written, from the R grid; in colour mode the Gr grid
// also fills the Gb position.
TEST(Lsc11, IrOrderUsesTheRGridAloneInSingleChannelMode) {
  // Order 4 (Gr R / B I): the green stands for both Gr and Gb.
  Shading s(4);
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, 5);
  {
    SCOPED_TRACE("single channel");
    Lsc11 k;
    // metadata[0] of 1 requests single-channel mode for lsc_1_1.
    k.frame.entry.metadata[0] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 0);
    const int m[4][4] = {{R, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
  {
    SCOPED_TRACE("colour");
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    const int m[4][4] = {
        {Gr, R, kKeep, kKeep}, {B, Gr, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

// The Gr pixel's pattern byte is 4 y + x at its tile position: GRBG (0,0) byte 0, RGGB (1,0) byte
// 1, BGGR (0,1) byte 4, GBRG (1,1) byte 5. When that byte is set, both green tables take Gb;
// otherwise both take Gr.
TEST(Lsc11, TwoExposuresShareOneGreenGrid) {
  struct Case {
    uint32_t order;
    int set_byte;  // exposure-pattern byte set to 1, or -1 for none
    int32_t exposures;
    int c00, c11;
  };
  const Case cases[] = {
      {0, 0, 2, Gb, Gb},   // the Gr pixel (byte 0) long: Gr takes the Gb grid
      {0, -1, 2, Gr, Gr},  // the Gr pixel short: Gb takes the Gr grid
      {1, 1, 2, Gb, Gb},   // RGGB: Gr pixel at byte 1
      {2, 4, 2, Gb, Gb},   // BGGR: Gr pixel at byte 4
      {2, 0, 2, Gr, Gr},   // BGGR with byte 0 set: its Gr pixel (byte 4) is still short
      {3, 5, 2, Gb, Gb},   // GBRG: Gr pixel at byte 5
      {0, 0, 1, Gr, Gb},   // one exposure: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " byte " << c.set_byte);
    Shading s = bayer_shading(kBayerCases[c.order]);
    Lsc11 k;
    k.sve.enable = 1;
    k.exposure.num_of_exposures = c.exposures;
    // A set_byte of -1 leaves every pattern byte at 0, so the Gr pixel counts as short.
    if (c.set_byte >= 0) k.general.sve_pattern[c.set_byte] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    const int m[4][4] = {
        {c.c00, R, kKeep, kKeep}, {B, c.c11, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

// Order 128 with two exposures: the green swap runs first, then each colour pair is averaged,
// giving Gr (6, 8) 7 beside R (2, 4) 3, B (5, 7) 6 and Gb (6, 8) 7.
TEST(Lsc11, TwoExposuresOnAnMdOrderShareBothGreenPairsBeforeAveraging) {
  Shading s = md_shading(128);
  Lsc11 k;
  k.sve.enable = 1;
  k.exposure.num_of_exposures = 2;
  k.general.sve_pattern[0] = 1;  // order 128: the Gr pixel is byte 0
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 1);
  // Gr and Gr2 take the grids of Gb (6) and Gb2 (8) before the pairs are averaged.
  const int m[4][4] = {
      {7, 3, kKeep, kKeep}, {6, 7, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
  expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
}

// lsc_1_1 treats colour order 12 as a bypass and returns 0: cfa_type, bypass_compression and
// tables keep the sentinel, although bypass_compression 0 was requested.
TEST(Lsc11, UnknownColourOrderBypasses) {
  Shading s(12);
  s.put(0, 0, Gr);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  EXPECT_EQ(k.record->bypass_compression, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
  // The stream-constant stage's small grid stays.
  expect_small_grid(*k.record);
}

// Failures on the entry, the resolution history or the shading results all return -1 and write the
// no-op record, unlike a disabled entry, which returns 0.
TEST(Lsc11, MissingEntryHistoryOrShadingResultsFailWithTheNoOpTables) {
  Shading s = bayer_shading(kBayerCases[0]);
  {
    SCOPED_TRACE("no entry, no shading results");
    Lsc11 k;
    rux_test::LogCapture log;
    // The entry itself is null here, so geometry cannot be computed and must stay untouched.
    EXPECT_EQ(
        jeb_rux_compute_lsc_1_1(nullptr, &k.lsc, nullptr, &k.sve, &k.exposure, &k.general, nullptr, k.record.get()),
        -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: LSC: error in arguments! run_kernels: (nil), "
                                                    "direct_jeb_qov_sa_results_v1: (nil)"});
    expect_no_shading(*k.record);
    expect_geometry_untouched(*k.record);
  }
  {
    SCOPED_TRACE("no resolution history");
    Lsc11 k;
    k.frame.entry.resolution_history = nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(k.run(&s.sa), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{arguments_message(&k.frame.entry, &s.sa)});
    expect_no_shading(*k.record);
  }
}

// Even with dlexa results supplied, a disabled entry writes only the no-op record and logs
// nothing.
TEST(Lsc11, DisabledGivesTheNoOpTables) {
  Shading s = bayer_shading(kBayerCases[0]);
  jeb_dlexa_results dlexa{};
  Lsc11 k;
  k.frame.entry.enable = 0;
  k.dlexa = &dlexa;
  rux_test::LogCapture log;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_TRUE(log.texts().empty());
  expect_no_shading(*k.record);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_geometry_untouched(*k.record);
}

// Null general data and dlexa results: the kernel returns 0 with the small grid and bypass 1,
// leaving cfa_type and the tables untouched.
TEST(Lsc11, MissingTuningOrSensorDataGivesTheSmallGridBypassed) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  EXPECT_EQ(
      jeb_rux_compute_lsc_1_1(&k.frame.entry, &k.lsc, &s.sa, &k.sve, &k.exposure, nullptr, nullptr, k.record.get()), 0);
  expect_small_grid(*k.record);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
}

TEST(Lsc11, NullRecordIsReported) {
  Lsc11 k;
  rux_test::LogCapture log;
  // Shading results are null as well, yet only the output-pointer message is logged.
  EXPECT_EQ(jeb_rux_compute_lsc_1_1(&k.frame.entry, &k.lsc, nullptr, &k.sve, &k.exposure, &k.general, nullptr, nullptr),
            -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: lsc_1_1: no valid output pointer."});
}

// Order 0 writes the tables and must set mOutputFlag; order 12 bypasses and must leave it clear.
// The change test in both cases reports a change.
TEST(Lsc11, ClassHasTwoStagesAndMarksTheOutputWhenItWritesTables) {
  RuxKernel_lsc_1_1 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Lsc11 k;
  auto structure = rux_test::make_structure();
  for (uint32_t order : {0u, 12u}) {
    Shading s = bayer_shading(kBayerCases[0]);
    s.sa.color_order = order;
    rux::jeb_rux_lsc_1_1_output out;
    out.setOutputDataBuffer(k.record.get());
    EXPECT_EQ(
        kernel.jeb_wug_compute_lsc_1_1(&k.frame.entry, {&k.lsc, &s.sa, &k.sve, &k.exposure, &k.general, nullptr}, &out),
        0);
    EXPECT_EQ(out.mOutputFlag, order == 0) << order;
    structure->direct_results.sa_results = &s.sa;
    EXPECT_TRUE(kernel.wugIsChanged(&k.frame.entry, structure.get(), 1)) << order;
  }
}

// BGGR shading through the dispatcher: B must still land in table c10, and bypass_compression
// keeps the tuning default.
TEST(Lsc11, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[2]);
  vuq_general_data_t general{};
  structure->direct_results.sa_results = &s.sa;
  structure->direct_results.vuq_general_data = &general;
  Frame f(id::lsc_1_1);
  auto r = poisoned<jeb_rux_isp_lsc_1_1_t>();
  structure->isp_output_slots[rux::kernel_slot(id::lsc_1_1)] = r.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
  EXPECT_EQ(r->lsc_grid_tablec10[0], 512 * B);
  EXPECT_EQ(r->bypass_compression, 1);  // the tuning record's default
}

// ---------------------------------------------------------------------------------------------
// lsc_1_2

// Pipe compand and decompand units of 12 segments (values distinct per element), and a sensor
// decompanding curve of up to 16 points.
struct Companding {
  // Thirteen knots bound twelve segments, so each x array is one longer than its y and slope
  // arrays; compand_x needs 32 bits for values from 1000000 up.
  uint32_t compand_x[13];
  uint16_t compand_y[12];
  uint16_t compand_slopes[12];
  // The reverse widths of the compand unit: 16-bit knots, 32-bit y and slopes; the record receives
  // all of them as int32.
  uint16_t decompand_x[13];
  uint32_t decompand_y[12];
  uint32_t decompand_slopes[12];
  // Zeroed slots for a sensor curve of up to 16 knots, filled from the front by the tests that set
  // num_points.
  uint16_t sensor_x[16] = {};
  int32_t sensor_y[16] = {};
  // The parsed records point into this object's arrays, so a Companding must not be copied; a
  // copy's records would still address the source.
  vuq_parsed_pipe_compand_t compand{};
  vuq_parsed_pipe_decompand_t decompand{};
  vuq_parsed_sensor_decompand_t sensor{};

  // Each element's value is unique across the six arrays, so a value taken from the wrong index or
  // unit fails its expectation.
  Companding() {
    for (int i = 0; i < 13; ++i) {
      compand_x[i] = 1000000u + static_cast<uint32_t>(i);
      decompand_x[i] = static_cast<uint16_t>(300 + i);
    }
    for (int i = 0; i < 12; ++i) {
      compand_y[i] = static_cast<uint16_t>(100 + i);
      compand_slopes[i] = static_cast<uint16_t>(200 + i);
      decompand_y[i] = 5000u + static_cast<uint32_t>(i);
      decompand_slopes[i] = 7000u + static_cast<uint32_t>(i);
    }
    // Both units are enabled with twelve segments and one pedestal of 4096, the conditions the
    // companding test breaks one by one.
    compand.enable = 1;
    compand.pedestal = 4096;
    compand.num_points = 12;
    compand.x_points = compand_x;
    compand.y_points = compand_y;
    compand.slopes = compand_slopes;
    decompand.enable = 1;
    decompand.pedestal = 4096;
    decompand.num_points = 12;
    decompand.x_points = decompand_x;
    decompand.y_points = decompand_y;
    decompand.slopes = decompand_slopes;
    sensor.input_bit_depth = 16;  // above 15: the pipe decompand serves
    sensor.output_bit_depth = 24;
    sensor.x_points = sensor_x;
    sensor.y_points = sensor_y;
  }
  // The pipe decompand knots widened to int32 for direct comparison with the record's
  // cu_decompression_x.
  std::vector<int32_t> pipe_decompand_x() const { return std::vector<int32_t>(decompand_x, decompand_x + 13); }
};

// Every input of jeb_rux_compute_lsc_1_2 with defaults and a zero system-API record; the record
// starts poisoned.
struct Lsc12 {
  Frame frame{id::lsc_1_2};
  rux::jeb_rux_algo_sve_t sve = defaults<rux::jeb_rux_algo_sve_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  vuq_general_data_t general{};
  Companding c;
  // Separate from c.sensor so a case can pass null without touching the Companding.
  const vuq_parsed_sensor_decompand_t* sensor = &c.sensor;
  jeb_rux_system_api_lsc_1_2_t system_api{0};
  std::unique_ptr<jeb_rux_isp_lsc_1_2_t> record = poisoned<jeb_rux_isp_lsc_1_2_t>();

  // The two-argument overload lets a case pass another system-API pointer.
  int32_t run(const jeb_qov_sa_results_v1* sa, const jeb_rux_system_api_lsc_1_2_t* api) {
    return jeb_rux_compute_lsc_1_2(&frame.entry, sa, &sve, &exposure, &general, sensor, &c.compand, &c.decompand, api,
                                   record.get());
  }
  int32_t run(const jeb_qov_sa_results_v1* sa) { return run(sa, &system_api); }
};

// GBRG still fills the GRBG layout, and both pipe units are copied into the record element by
// element.
TEST(Lsc12, BayerOrderFillsTheGrbgTablesAndTheCompandingUnits) {
  Shading s = bayer_shading(kBayerCases[3]);
  Lsc12 k;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 1);
  EXPECT_EQ(k.record->bypass, 0);
  expect_geometry(*k.record, k63Cells);
  expect_tables(*k.record, kGrbgTables, k63Cells.points_x, k63Cells.height);
  // Matching pedestals of 4096 give use_pedestal 1, where pedestal 0 gives 0.
  EXPECT_EQ(k.record->enable_compand, 1);
  EXPECT_EQ(k.record->linear_pedestal, 4096);
  EXPECT_EQ(k.record->use_pedestal, 1);
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{1000000, 1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008,
                                  1000009, 1000010, 1000011, 1000012}));
  EXPECT_EQ(values(k.record->cu_compression_y),
            (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
  EXPECT_EQ(values(k.record->cu_compression_slope),
            (std::vector<int32_t>{200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}));
  // The sensor is 16 bits deep: the pipe's own decompand unit.
  EXPECT_EQ(values(k.record->cu_decompression_x),
            (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312}));
  EXPECT_EQ(values(k.record->cu_decompression_y), (std::vector<int32_t>{id::packer_isa_yuv_b, 5001, 5002, 5003, 5004,
                                                                        5005, 5006, 5007, 5008, 5009, 5010, 5011}));
  EXPECT_EQ(values(k.record->cu_decompression_slope),
            (std::vector<int32_t>{7000, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011}));
}

// Each broken condition leaves enable_compand 0 with return 0, and the pedestal and unit arrays
// untouched; enable 2 counts as broken, so enable must be exactly 1.
TEST(Lsc12, CompandingNeedsTwoEnabledTwelveSegmentUnitsOnOnePedestal) {
  struct Case {
    const char* what;
    void (*change)(Companding&);
    int32_t enable_compand;
  };
  const Case cases[] = {
      {"compand of 11 points", [](Companding& c) { c.compand.num_points = 11; }, 0},
      {"decompand of 11 points", [](Companding& c) { c.decompand.num_points = 11; }, 0},
      {"compand disabled", [](Companding& c) { c.compand.enable = 0; }, 0},
      {"decompand enable 2", [](Companding& c) { c.decompand.enable = 2; }, 0},
      {"pedestals differ", [](Companding& c) { c.decompand.pedestal = 4095; }, 0},
      {"compand without slopes", [](Companding& c) { c.compand.slopes = nullptr; }, 0},
      {"decompand without x", [](Companding& c) { c.decompand.x_points = nullptr; }, 0},
  };
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    c.change(k.c);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, c.enable_compand);
    EXPECT_EQ(k.record->linear_pedestal, kUntouched);
    EXPECT_EQ(k.record->use_pedestal, kUntouched);
    // The first compand array and the last decompand array stand for all six.
    EXPECT_EQ(values(k.record->cu_compression_x), std::vector<int32_t>(13, kUntouched));
    EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(12, kUntouched));
  }
  {
    SCOPED_TRACE("pedestal 0");
    // Pedestal 0 on both units still counts as one pedestal: companding on, use_pedestal 0.
    Lsc12 k;
    k.c.compand.pedestal = 0;
    k.c.decompand.pedestal = 0;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(k.record->linear_pedestal, 0);
    EXPECT_EQ(k.record->use_pedestal, 0);
  }
}

TEST(Lsc12, DecompressionUnitDerivedFromTheSensorCurve) {
  struct Case {
    const char* what;
    uint8_t output_bits;
    std::vector<uint16_t> x;
    std::vector<int32_t> y;
    std::vector<int32_t> unit_x, unit_y, unit_slope;
  };
  const Case cases[] = {
      // 12-bit output, so s = 12. Slopes at the 24-bit scale: (1024 << 12) / 1024 = 4096 and
      // (1024 << 12) / 3072 = 1365.3 -> 1365. Y: 0, 1024 x 4096 = 4194304, + 3072 x 1365 = 8387584.
      // Slopes again in Q6: (4194304 << 6) / 1024 = 262144, (4193280 << 6) / 3072 = 87360; the
      // padded knots repeat, so slopes 2 to 11 keep their 0.
      {"three points",
       12,
       {0, 1024, 4096},
       {0, 1024, 2048},
       {0, 1024, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096},
       {0, 4194304, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584},
       {262144, 87360, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // 24-bit output, s = 0. The vertical step between the equal x values gets slope 67108863 and
      // keeps it (no second slope between equal knots); the others are 1, then 64 in Q6.
      {"vertical step",
       24,
       {0, 100, 100, 200},
       {0, 100, 200, 300},
       {0, 100, 100, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},
       {0, 100, 100, 200, 200, 200, 200, 200, 200, 200, 200, 200},
       {64, 67108863, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Thirteen points, the most the unit holds: slope 1 everywhere, 64 in Q6 for slopes 0 to 10;
      // slope 11 keeps its first value, 1.
      {"thirteen points",
       24,
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100},
       {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 1}},
  };
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    // A depth of 12, at most 15, selects the sensor curve over the pipe decompand unit.
    k.c.sensor.input_bit_depth = 12;
    k.c.sensor.output_bit_depth = c.output_bits;
    // num_points follows the case's knot count; the copies fill the 16-slot arrays from the front.
    k.c.sensor.num_points = static_cast<uint8_t>(c.x.size());
    std::copy(c.x.begin(), c.x.end(), k.c.sensor_x);
    std::copy(c.y.begin(), c.y.end(), k.c.sensor_y);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(values(k.record->cu_decompression_x), c.unit_x);
    EXPECT_EQ(values(k.record->cu_decompression_y), c.unit_y);
    EXPECT_EQ(values(k.record->cu_decompression_slope), c.unit_slope);
  }
}

// From a 12-bit, three-point sensor curve, each case's one change leaves it unusable, and the pipe
// unit must be copied instead.
TEST(Lsc12, WithoutAUsableSensorCurveThePipeDecompandServes) {
  struct Case {
    const char* what;
    void (*change)(Lsc12&);
  };
  const Case cases[] = {
      {"no sensor decompand", [](Lsc12& k) { k.sensor = nullptr; }},
      {"no points", [](Lsc12& k) { k.c.sensor.num_points = 0; }},
      {"fourteen points", [](Lsc12& k) { k.c.sensor.num_points = 14; }},
      {"no y points", [](Lsc12& k) { k.c.sensor.y_points = nullptr; }},
      {"output deeper than 24 bits", [](Lsc12& k) { k.c.sensor.output_bit_depth = 25; }},
  };
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    k.c.sensor.input_bit_depth = 12;
    k.c.sensor.num_points = 3;
    c.change(k);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(values(k.record->cu_decompression_x), k.c.pipe_decompand_x());
    // The last y and first slope confirm that the whole pipe unit was taken, not only its x.
    EXPECT_EQ(k.record->cu_decompression_y[11], 5011);
    EXPECT_EQ(k.record->cu_decompression_slope[0], 7000);
  }
}

// Order 256 in single-channel mode: the grid at (2,0), R, alone fills c00, with cfa_type 0.
TEST(Lsc12, SystemApiSelectsSingleChannelModeForIrOrders) {
  // Order 256, the 4x4 IR pattern: its R grid at (2,0).
  Shading s(256);
  s.put(2, 0, R).put(0, 1, Gr).put(1, 0, B).put(0, 0, Gb).put(1, 1, 5);
  Lsc12 k;
  k.system_api.single_channel_mode = 1;
  // Cleared so the single-channel request can come only from the system-API record.
  k.frame.entry.metadata[0] = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 0);
  const int m[4][4] = {{R, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep}};
  expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
}

// With two exposures and the GRBG Gr pixel marked long, enable 1 puts the Gb grid in c00; enable 2
// leaves Gr.
TEST(Lsc12, TwoExposureRuleNeedsSveEnableOfExactlyOne) {
  Shading s = bayer_shading(kBayerCases[0]);
  for (int32_t enable : {1, 2}) {
    Lsc12 k;
    k.sve.enable = enable;
    k.exposure.num_of_exposures = 2;
    k.general.sve_pattern[0] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->lsc_grid_tablec00[0], 512 * (enable == 1 ? Gb : Gr)) << enable;
  }
}

// Each missing input gives -1, the arguments message with the pointers as passed, and bypass 1,
// with tables and companding untouched.
TEST(Lsc12, MissingInputsFailWithBypass) {
  Shading s = bayer_shading(kBayerCases[0]);
  struct Case {
    const char* what;
    bool system_api, general, history, sa;
  };
  const Case cases[] = {{"system-API record", false, true, true, true},
                        {"general data", true, false, true, true},
                        {"resolution history", true, true, false, true},
                        {"shading results", true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    if (!c.history) k.frame.entry.resolution_history = nullptr;
    const jeb_qov_sa_results_v1* sa = c.sa ? &s.sa : nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(
        jeb_rux_compute_lsc_1_2(&k.frame.entry, sa, &k.sve, &k.exposure, c.general ? &k.general : nullptr, k.sensor,
                                &k.c.compand, &k.c.decompand, c.system_api ? &k.system_api : nullptr, k.record.get()),
        -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{arguments_message(&k.frame.entry, sa)});
    EXPECT_EQ(k.record->bypass, 1);
    EXPECT_EQ(k.record->enable_compand, kUntouched);
    expect_untouched(k.record->lsc_grid_tablec00, "c00");
  }
}

// Disabled: return 0 and bypass 1 only.
TEST(Lsc12, DisabledOnlyBypasses) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc12 k;
  k.frame.entry.enable = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->enable_compand, kUntouched);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
}

// Null shading results too, yet only the output-pointer message is logged.
TEST(Lsc12, NullRecordIsReported) {
  Lsc12 k;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_lsc_1_2(&k.frame.entry, nullptr, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand,
                                    &k.c.decompand, &k.system_api, nullptr),
            -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: lsc_1_2: no valid output pointer."});
}

// Any nonzero update flag counts as a change; 0 or missing shading results do not.
TEST(Lsc12, ChangeTestFollowsTheShadingUpdateFlag) {
  rux::RuxKernel_lsc_1_2 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Lsc12 k;
  Shading s = bayer_shading(kBayerCases[0]);
  auto changed = [&](const jeb_qov_sa_results_v1* sa) {
    return kernel.isChanged_lsc_1_2(
        &k.frame.entry, {sa, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand, &k.c.decompand, &k.system_api});
  };
  s.sa.update = 0;
  EXPECT_FALSE(changed(&s.sa));
  s.sa.update = 1;
  EXPECT_TRUE(changed(&s.sa));
  s.sa.update = 7;
  EXPECT_TRUE(changed(&s.sa));
  EXPECT_FALSE(changed(nullptr));

  // The per-frame stage marks its output object when it writes the tables.
  rux::jeb_rux_lsc_1_2_output out;
  // The output object wraps the test's record; its flag must be set once the tables are written.
  out.setOutputDataBuffer(k.record.get());
  EXPECT_EQ(kernel.jeb_wug_compute_lsc_1_2(
                &k.frame.entry,
                {&s.sa, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand, &k.c.decompand, &k.system_api}, &out),
            0);
  EXPECT_TRUE(out.mOutputFlag);
}

// Through the dispatcher, inputs come from direct_results and the record from the kernel's output
// slot.
TEST(Lsc12, JoinsTheDispatchThroughItsSystemApiBlock) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[0]);
  vuq_general_data_t general{};
  Companding c;
  structure->direct_results.sa_results = &s.sa;
  structure->direct_results.vuq_general_data = &general;
  structure->direct_results.vuq_pipe_compand = &c.compand;
  structure->direct_results.vuq_pipe_decompand = &c.decompand;
  auto r = poisoned<jeb_rux_isp_lsc_1_2_t>();
  structure->isp_output_slots[rux::kernel_slot(id::lsc_1_2)] = r.get();
  {
    SCOPED_TRACE("matching block");
    Frame f(id::lsc_1_2);
    // 19967 is the identifier the mismatch log names as the kernel's own, so this block is
    // accepted.
    rux_test::SystemApiBlock block(19967, jeb_rux_system_api_lsc_1_2_t{0});
    block.attach(f.entry);
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
    EXPECT_EQ(r->lsc_grid_tablec11[0], 512 * Gb);
    EXPECT_EQ(r->enable_compand, 1);
    EXPECT_EQ(r->cu_decompression_x[0], 300);  // no sensor decompand: the pipe's unit
  }
  {
    SCOPED_TRACE("another identifier");
    Frame f(id::lsc_1_2);
    rux_test::SystemApiBlock block(19966, jeb_rux_system_api_lsc_1_2_t{0});
    block.attach(f.entry);
    rux_test::LogCapture log;
    // A mismatched identifier gives -1 and two log lines, the mismatch and then the arguments
    // message also produced by a missing system-API record.
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), -1);
    ASSERT_EQ(log.texts().size(), 2u);
    EXPECT_EQ(log.texts()[0],
              "lsc_1_2 (uuid:2144): run_kernel system_api UUID (19966) is different than that kernel system_api UUID "
              "(19967)\n");
    EXPECT_EQ(log.texts()[1], arguments_message(&f.entry, &s.sa));
  }
}

// ---------------------------------------------------------------------------------------------
// burst_isp

struct Burst {
  // The entry points at this member, so a Burst must not be copied; a copy would point at the
  // source's history.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 640, 480);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::burst_isp);
  rux::jeb_rux_algo_wb_gains_t wb = defaults<rux::jeb_rux_algo_wb_gains_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  std::unique_ptr<jeb_rux_isp_burst_isp_t> record = poisoned<jeb_rux_isp_burst_isp_t>();
  Burst() { entry.resolution_history = &history; }
  // Passes the fixture's gains, exposure and record with the given shading results, which may be
  // null.
  int32_t run(const jeb_qov_sa_results_v1* sa) {
    return jeb_rux_compute_burst_isp(&entry, sa, &wb, &exposure, record.get());
  }
};

// Plane k holds `value` over `points` entries from k x points.
void expect_lut_plane(const jeb_rux_isp_burst_isp_t& r, int k, int points, int32_t value) {
  // Planes are packed one after another, so plane k starts at entry k x points.
  int wrong = 0;
  for (int i = 0; i < points; ++i) {
    if (r.lut[k * points + i] != value && ++wrong <= 3) {
      ADD_FAILURE() << "plane " << k << " entry " << i << ": " << r.lut[k * points + i];
    }
  }
}

// Order 1 is RGGB, and burst_isp keeps its planes in that order: R, Gr, Gb, B. Plane k starts at k
// x 2135: 0, 2135, 4270, 6405.
TEST(BurstIsp, PacksFourPlanesForA1080pInput) {
  // 1920 x 1080: log2 cell sizes 5 and 5, 61 columns and 35 rows, 2135 entries per plane.
  Shading s(1);  // RGGB, taken as it is
  s.put(0, 0, R).put(1, 0, Gr).put(0, 1, Gb).put(1, 1, B);
  Burst b;
  b.exposure.exposure_time_us[0] = 16000;
  b.exposure.analog_gain[0] = 2.0f;
  b.exposure.digital_gain[0] = 1.5f;
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->lut_width, 61);
  EXPECT_EQ(b.record->lut_height, 35);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->exp_time_us, 16000);
  EXPECT_EQ(b.record->analog_gain, 768);  // 2.0 x 1.5 x 256
  expect_lut_plane(*b.record, 0, 2135, 512 * R);
  expect_lut_plane(*b.record, 1, 2135, 512 * Gr);
  expect_lut_plane(*b.record, 2, 2135, 512 * Gb);
  expect_lut_plane(*b.record, 3, 2135, 512 * B);
  // Plane 3 cleared 4096 entries from 6405; the rest of the table is untouched.
  EXPECT_EQ(b.record->lut[8540], 0);
  EXPECT_EQ(b.record->lut[10500], 0);
  EXPECT_EQ(b.record->lut[10501], kUntouched);
}

// The IR sample's grid is dropped and the single green fills both Gr and Gb planes, so the planes
// come out Gr, R, B, Gr.
TEST(BurstIsp, RgbIrOrderIsMovedToGrbg) {
  // Order 5 (I R / B G): the single green serves Gr and Gb.
  Shading s(5);
  s.put(0, 0, 5).put(1, 0, R).put(0, 1, B).put(1, 1, Gr);
  Burst b;
  EXPECT_EQ(b.run(&s.sa), 0);
  expect_lut_plane(*b.record, 0, 2135, 512 * Gr);
  expect_lut_plane(*b.record, 1, 2135, 512 * R);
  expect_lut_plane(*b.record, 2, 2135, 512 * B);
  expect_lut_plane(*b.record, 3, 2135, 512 * Gr);
}

// Plane 3 starts at 3 x 4096 and must still be filled over all 4096 entries.
TEST(BurstIsp, PlanesNeverPassTheTableForLargeInputs) {
  // 20000 pixels: log2 cell size held at 8, 79 cells held at 63, so 64 x 64 points per plane.
  Shading s(0);
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, Gb);
  Burst b;
  b.history = rux_test::make_resolution(20000, 20000, 640, 480);
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->lut_width, 64);
  EXPECT_EQ(b.record->lut_height, 64);
  expect_lut_plane(*b.record, 3, 4096, 512 * Gb);
}

// Each gain becomes gain x 8192 rounded and clamped to 0..65535: -1 gives 0, 7.9998 gives
// 65534.36, so 65534, and 8.0 gives 65536, clamped to 65535.
TEST(BurstIsp, WhiteBalanceGainsInQ13) {
  struct Case {
    float gain;
    uint32_t expected;
  };
  const Case cases[] = {{-1.0f, 0},
                        {0.0f, 0},
                        {1.0f, 8192},
                        {1.5f, 12288},
                        {1.00006103515625f, 8193},  // 8192.5 rounds up
                        {7.9998f, 65534},
                        {7.99987793f, 65535},
                        {8.0f, 65535}};
  for (const Case& c : cases) {
    Burst b;
    // Only gr varies; the other three gains stay fixed, so a mix-up between channels would show:
    // 1.0 gives 8192, 2.0 gives 16384 and 0.5 gives 4096.
    b.wb.gr = c.gain;
    b.wb.r = 1.0f;
    b.wb.b = 2.0f;
    b.wb.gb = 0.5f;
    // Null shading results do not stop the gains from being written.
    EXPECT_EQ(b.run(nullptr), 0);
    EXPECT_EQ(b.record->wb_gain_gr, c.expected) << c.gain;
    EXPECT_EQ(b.record->wb_gain_r, 8192u);
    EXPECT_EQ(b.record->wb_gain_b, 16384u);
    EXPECT_EQ(b.record->wb_gain_gb, 4096u);
  }
}

// Without shading results the LUT and its size keep the sentinel, while the channel count and
// exposure time are still written.
TEST(BurstIsp, WithoutShadingResultsTheTableIsKept) {
  Burst b;
  EXPECT_EQ(b.run(nullptr), 0);
  EXPECT_EQ(b.record->lut_width, kUntouched);
  EXPECT_EQ(b.record->lut_height, kUntouched);
  EXPECT_EQ(b.record->lut[0], kUntouched);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->exp_time_us, 33000);
}

// Order 12 returns -1 without a log and leaves the LUT untouched.
TEST(BurstIsp, UnusableColourOrderFailsQuietly) {
  Shading s(12);
  s.put(0, 0, Gr);
  Burst b;
  rux_test::LogCapture log;
  EXPECT_EQ(b.run(&s.sa), -1);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(b.record->lut[0], kUntouched);
}

// Each case nulls one pointer and expects its own message. The first case has no record, and the
// others fail before writing, so exp_time_us stays untouched at the end.
TEST(BurstIsp, MissingInputsAreReported) {
  Burst b;
  Shading s(0);
  struct Case {
    bool record, entry, wb, exposure;
    const char* message;
  };
  const Case cases[] = {
      {false, true, true, true, "JEBRUX: ERROR: BurstISP: error in arguments!\n"},
      {true, false, true, true, "JEBRUX: ERROR: BurstISP: run_kernels not available!\n"},
      {true, true, false, true, "JEBRUX: ERROR: BurstISP: WB Gains are not available!\n"},
      {true, true, true, false, "JEBRUX: ERROR: BurstISP: Exposure params are not available!\n"},
  };
  for (const Case& c : cases) {
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_burst_isp(c.entry ? &b.entry : nullptr, &s.sa, c.wb ? &b.wb : nullptr,
                                        c.exposure ? &b.exposure : nullptr, c.record ? b.record.get() : nullptr),
              -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.message});
  }
  EXPECT_EQ(b.record->exp_time_us, kUntouched);
}

// Without a resolution history fixed values are written: exposure 33000 though 100 was given,
// gains of 1 (not 8192 in Q13), a 128 x 128 LUT whose first entry is 0.
TEST(BurstIsp, WithoutResolutionHistoryTheDefaultsAreWritten) {
  Shading s(0);
  s.put(0, 0, Gr);
  Burst b;
  b.entry.resolution_history = nullptr;
  b.exposure.exposure_time_us[0] = 100;
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->exp_time_us, 33000);
  EXPECT_EQ(b.record->analog_gain, 1);
  EXPECT_EQ(b.record->wb_gain_gr, 1u);
  EXPECT_EQ(b.record->lut_width, 128);
  EXPECT_EQ(b.record->lut_height, 128);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->lut[0], 0);
}

// The dispatcher fills the Burst's own record through the output slot; with GRBG shading Gr lands
// first in the LUT, and the default white balance gives 8192.
TEST(BurstIsp, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s(0);
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, Gb);
  structure->direct_results.sa_results = &s.sa;
  Burst b;
  structure->isp_output_slots[rux::kernel_slot(id::burst_isp)] = b.record.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &b.entry), 0);
  EXPECT_EQ(b.record->lut[0], 512 * Gr);
  EXPECT_EQ(b.record->wb_gain_r, 8192u);  // the default gain of 1.0
}

}  // namespace
