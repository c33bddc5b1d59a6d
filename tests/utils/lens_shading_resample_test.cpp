// The lens-shading resampling against a plain reference kept here: one grid point pair at a time,
// every output point computed from scratch, tables cleared before they are filled. The library's
// routine reorders the work (column positions once, each grid row interpolated once, no branch in
// the inner loop, each entry written once) and must give the same bits on every input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/lens_shading.h"
#include "support/frame_builders.h"
#include "utils/lens_shading_grid.h"

using namespace jeb_rux_block_utils;

namespace {

namespace reference {

int table_value(float gain, float scale) {
  const float v = (gain * scale - 1.0f) * 2048.0f;
  if (!(v > 0.0f)) return 0;
  if (v >= 32767.0f) return 32767;
  return static_cast<int>(v);
}

int grid_index(float v, int last) {
  const float f = std::floor(v);
  if (!(f > 0.0f)) return 0;
  if (f >= static_cast<float>(last)) return last;
  return static_cast<int>(f);
}

// `b` null: a plain grid; otherwise the two grids averaged value by value.
int at(const uint16_t* a, const uint16_t* b, int i) { return b == nullptr ? a[i] : (a[i] + b[i]) >> 1; }

void resample(const uint16_t* ga, const uint16_t* gb, int rows, int cols, uint16_t frac_bits, int* out, int out_rows,
              int out_cols, int stride) {
  if (rows < 1 || cols < 1 || out_rows < 1 || out_cols < 1) return;
  const float sy = static_cast<float>(rows - 1) / static_cast<float>(out_rows - 1);
  const float sx = static_cast<float>(cols - 1) / static_cast<float>(out_cols - 1);
  const float scale = std::ldexp(1.0f, -static_cast<int>(frac_bits));
  for (int i = 0; i < out_rows; ++i) {
    const float y = static_cast<float>(i) * sy;
    const int y0 = grid_index(y, rows - 1);
    const float fy = y - static_cast<float>(y0);
    const int row = y0 * cols;
    const int below = y0 < rows - 1 ? row + cols : row;
    for (int j = 0; j + 1 < out_cols; ++j) {
      const float x = static_cast<float>(j) * sx;
      const int x0 = grid_index(x, cols - 1);
      const int x1 = x0 + 1 < cols ? x0 + 1 : x0;
      const float fx = x - static_cast<float>(x0);
      const float a = static_cast<float>(at(ga, gb, row + x0));
      const float b = static_cast<float>(at(ga, gb, row + x1));
      const float c = static_cast<float>(at(ga, gb, below + x0));
      const float d = static_cast<float>(at(ga, gb, below + x1));
      const float top = (b - a) * fx + a;
      const float bottom = (d - c) * fx + c;
      out[i * stride + j] = table_value((bottom - top) * fy + top, scale);
    }
    const float a = static_cast<float>(at(ga, gb, row + cols - 1));
    const float c = static_cast<float>(at(ga, gb, below + cols - 1));
    out[i * stride + out_cols - 1] = table_value((c - a) * fy + a, scale);
  }
}

}  // namespace reference

constexpr int kSentinel = -7;

// Random grids: some near 1.0 in the grid's fixed point (real shading), some anywhere in 16 bits,
// some at the extremes.
std::vector<uint16_t> random_grid(std::mt19937& rng, int points, uint16_t frac_bits) {
  std::vector<uint16_t> g(static_cast<std::size_t>(points));
  const int kind = static_cast<int>(rng() % 3);
  const uint32_t one = frac_bits < 16 ? (1u << frac_bits) : 65535u;
  for (uint16_t& v : g) {
    if (kind == 0) {
      v = static_cast<uint16_t>(std::min<uint32_t>(65535u, one + rng() % (3 * one + 1)));
    } else if (kind == 1) {
      v = static_cast<uint16_t>(rng());
    } else {
      const uint16_t extremes[4] = {0, 1, 65534, 65535};
      v = extremes[rng() % 4];
    }
  }
  return g;
}

// Fraction bits, including 0 (gains up to 65535), past 15 and past the float exponent range (the
// scale underflows to 0).
uint16_t random_frac_bits(std::mt19937& rng) {
  const uint16_t odd[] = {0, 1, 16, 24, 40, 126, 149, 150, 200, 65535};
  if (rng() % 4 == 0) return odd[rng() % (sizeof odd / sizeof odd[0])];
  return static_cast<uint16_t>(8 + rng() % 8);
}

// Output sizes: 1 makes the step 0/0 (NaN) or n/0 (infinity), so every sample is NaN.
int random_out(std::mt19937& rng, int most) {
  if (rng() % 8 == 0) return 1;
  return 1 + static_cast<int>(rng() % static_cast<uint32_t>(most));
}

int random_grid_side(std::mt19937& rng) {
  const int r = static_cast<int>(rng() % 10);
  if (r == 0) return 1;
  if (r == 1) return 2 + static_cast<int>(rng() % 200);  // more grid points than outputs
  return 2 + static_cast<int>(rng() % 40);
}

// Random grids and sizes through `resize` (the library, writing `out_rows` x `out_cols` points at
// `stride`, or the table's 64 when `packed` is false) against the reference over a buffer that
// starts as sentinels, so that a write outside the points shows too.
template <typename Resize>
void expect_reference_results(uint32_t seed, int rounds, int most_rows, int most_cols, bool packed, Resize resize) {
  std::mt19937 rng(seed);
  for (int round = 0; round < rounds; ++round) {
    const int rows = random_grid_side(rng);
    const int cols = random_grid_side(rng);
    const uint16_t frac = random_frac_bits(rng);
    const std::vector<uint16_t> grid = random_grid(rng, rows * cols, frac);
    const int out_rows = random_out(rng, most_rows);
    const int out_cols = random_out(rng, most_cols);
    const int stride = packed ? out_cols : kLscTableSide;
    const std::size_t n = packed ? static_cast<std::size_t>(out_rows * out_cols) + 1 : kLscTableEntries;
    std::vector<int> want(n, kSentinel);
    std::vector<int> got(n, kSentinel);
    reference::resample(grid.data(), nullptr, rows, cols, frac, want.data(), out_rows, out_cols, stride);
    resize(grid.data(), rows, cols, frac, got.data(), out_rows, out_cols);
    ASSERT_EQ(got, want) << rows << "x" << cols << " -> " << out_rows << "x" << out_cols << " frac " << frac;
  }
}

TEST(LensShadingResample, TableRegionMatchesTheReference) {
  expect_reference_results(1234, 3000, 64, 64, false, bilinear_resize);
}

TEST(LensShadingResample, PackedRowsOfAnyWidthMatchTheReference) {
  // Wider than a table row: the columns are handled in several blocks.
  expect_reference_results(99, 1000, 70, 200, true, bilinear_resize_burst);
}

// An enabled entry whose resolution is from 0 x 0 (one point per axis) to beyond 63 x 256 pixels
// (held to 64 points).
struct RandomEntry {
  int width;
  int height;
  jeb_isp_vmo_resolution_info history;
  jeb_isp_vmo_run_kernels entry;
  explicit RandomEntry(std::mt19937& rng)
      : width(static_cast<int>(rng() % 20000)),
        height(static_cast<int>(rng() % 20000)),
        history(rux_test::make_resolution(width, height, width, height)),
        entry(rux_test::make_run_kernel(1, 1)) {
    entry.resolution_history = &history;
  }
  RandomEntry(const RandomEntry&) = delete;
};

// compute_lsc: every table cleared then resampled by the reference, against the library writing
// each entry once; plain and pair-averaged grids, some positions without a grid.
TEST(LensShadingResample, ComputeLscTablesMatchClearThenResample) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const bool average = rng() % 3 == 0;
    const cfa_type_t cfa = rng() % 2 == 0 ? cfa_type_2x2 : cfa_type_4x4;
    const int rows = 1 + static_cast<int>(rng() % 40);
    const int cols = 1 + static_cast<int>(rng() % 40);
    const uint16_t frac = random_frac_bits(rng);
    const RandomEntry k(rng);
    const int width = k.width;
    const int height = k.height;
    const jeb_isp_vmo_run_kernels& entry = k.entry;

    std::vector<std::vector<uint16_t>> grids;
    const uint16_t* src[4][4] = {};
    for (int p = 0; p < 16; ++p) {
      grids.push_back(random_grid(rng, rows * cols, frac));
      if (rng() % 5 != 0) src[p / 4][p % 4] = grids.back().data();
    }
    std::vector<std::vector<int>> got(16, std::vector<int>(kLscTableEntries, kSentinel));
    std::vector<std::vector<int>> want(16, std::vector<int>(kLscTableEntries, kSentinel));
    int* dst[4][4];
    for (int p = 0; p < 16; ++p) dst[p / 4][p % 4] = got[p].data();
    int bypass = 0, col = 0, row = 0, exp = 0, tw = 0, th = 0, lw = 0, lh = 0;
    compute_lsc(&entry, cfa, src, frac, cols, rows, dst, bypass, col, row, exp, tw, th, lw, lh, average);

    const float max_cells = cfa == cfa_type_4x4 ? 31.0f : 63.0f;
    const int out_cols = lsc_axis_grid(width, max_cells).cells + 1;
    const int out_rows = lsc_axis_grid(height, max_cells).cells + 1;
    ASSERT_EQ(tw, (out_cols + 1) & ~1);
    ASSERT_EQ(th, out_rows);
    for (int y = 0; y < (average ? 2 : 4); ++y) {
      for (int x = 0; x < (average ? 2 : 4); ++x) {
        const uint16_t* a = average ? src[y][2 * x] : src[y][x];
        const uint16_t* b = average ? src[y][2 * x + 1] : nullptr;
        if (a == nullptr || (average && b == nullptr)) continue;
        std::vector<int>& table = want[y * 4 + x];
        std::fill(table.begin(), table.end(), 0);
        reference::resample(a, b, rows, cols, frac, table.data(), out_rows, out_cols, kLscTableSide);
      }
    }
    for (int p = 0; p < 16; ++p) ASSERT_EQ(got[p], want[p]) << "table " << p << " round " << round;
  }
}

// The burst planes: each present plane cleared over 4096 entries from its start, then resampled
// at a stride of its width, in plane order; a missing plane is skipped.
TEST(LensShadingResample, BurstPlanesMatchClearThenResample) {
  std::mt19937 rng(21);
  rux::jeb_rux_algo_wb_gains_t wb{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  for (int round = 0; round < 200; ++round) {
    const int rows = 1 + static_cast<int>(rng() % 30);
    const int cols = 1 + static_cast<int>(rng() % 30);
    const uint16_t frac = random_frac_bits(rng);
    const RandomEntry k(rng);
    const int width = k.width;
    const int height = k.height;
    const jeb_isp_vmo_run_kernels& entry = k.entry;

    jeb_qov_sa_results_v1 sa{};
    std::vector<std::vector<uint16_t>> grids;
    for (int p = 0; p < 4; ++p) {
      grids.push_back(random_grid(rng, rows * cols, frac));
      if (rng() % 3 != 0) sa.lsc_grids[p / 2][p % 2] = grids.back().data();
    }
    sa.grid_width = static_cast<uint16_t>(cols);
    sa.grid_height = static_cast<uint16_t>(rows);
    sa.fraction_bits = frac;
    sa.color_order = 0;

    auto got = std::make_unique<jeb_rux_isp_burst_isp_t>();
    for (int& v : got->lut) v = kSentinel;
    ASSERT_EQ(jeb_rux_compute_burst_isp(&entry, &sa, &wb, &exposure, got.get()), 0);

    std::vector<int> want(16384, kSentinel);
    const int columns = lsc_axis_grid(width, 63.0f).cells + 1;
    const int out_rows = lsc_axis_grid(height, 63.0f).cells + 1;
    ASSERT_EQ(got->lut_width, columns);
    ASSERT_EQ(got->lut_height, out_rows);
    const uint16_t* planes[4] = {sa.lsc_grids[0][0], sa.lsc_grids[0][1], sa.lsc_grids[1][0], sa.lsc_grids[1][1]};
    for (int k = 0; k < 4; ++k) {
      if (planes[k] == nullptr) continue;
      int* plane = want.data() + k * columns * out_rows;
      std::fill(plane, plane + kLscTableEntries, 0);
      reference::resample(planes[k], nullptr, rows, cols, frac, plane, out_rows, columns, columns);
    }
    ASSERT_EQ(std::vector<int>(got->lut, got->lut + 16384), want) << "round " << round;
  }
}

}  // namespace
