// Specific values of the kernel parameter records: field offsets, and defaults taken from long tables
// and rules (the lens shading surfaces among them). Every expected value is worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "isp_records_values_fixture.h"

namespace rux_test {
namespace {

// --- offsets -------------------------------------------------------------------------------------

struct OffsetCase {
  // Label "kernel.field" built by the OFFSET macro, streamed when a row fails.
  const char* field;
  // Offset measured by offsetof at compile time.
  std::size_t offset;
  // Offset in bytes, worked out by hand.
  std::size_t expected;
};

// Stringises kernel and field for the label and applies offsetof to the pasted type
// jeb_rux_isp_<kernel>_t. When field names a whole array, this gives the offset of its first
// element.
#define OFFSET(kernel, field, expected) \
  { #kernel "." #field, offsetof(jeb_rux_isp_##kernel##_t, field), expected }

// Several rows check one another. In vmo_gridbaseob, tablec00 starts at 20 and tablec33 at 245780,
// which is 15 tables of 16384 bytes later, and 245780 + 16384 = 262164 is where blc_table_width
// begins. lsc_1_1 follows the same pattern, from 24 to 262168. For gdc3, chroma_p3_y lies 23
// blocks of 42336 bytes after byte 6192.
const OffsetCase kOffsets[] = {
    OFFSET(io_buffer, plane_stride, 140),
    OFFSET(io_buffer, max_credits, 384),
    OFFSET(io_buffer, reserved_0_0, 388),
    OFFSET(io_buffer_1_1, plane_stride, 140),
    OFFSET(io_buffer_1_1, chroma_non_duplication_location, 420),
    OFFSET(io_buffer_1_1, output_width_msb, 428),
    OFFSET(vmo_gridbaseob, blc_grid_tablec00, 20),
    OFFSET(vmo_gridbaseob, blc_grid_tablec33, 245780),
    OFFSET(vmo_gridbaseob, blc_table_width, 262164),
    OFFSET(vmo_gridbaseob_c, bypass, 262172),
    OFFSET(lsc_1_1, lsc_grid_tablec00, 24),
    OFFSET(lsc_1_1, lsc_table_width, 262168),
    OFFSET(lsc_1_1, bypass_compression, 262180),
    OFFSET(lsc_1_1, cu_compression_x, 262184),
    OFFSET(vmo_dpc, curx, 824),
    OFFSET(vmo_dpc, cury, 4920),
    OFFSET(dpc_1_3, frame_width, 11916),
    OFFSET(dpc_1_3, paf_grid_en, 11920),
    OFFSET(dpc_1_3, bypass, 12244),
    OFFSET(dpc_1_3, median_blend_coef, 12444),
    OFFSET(bnlm_3_0, nm_norm_scale, 1436),
    OFFSET(bnlm_3_3, lsc_coeff_lut_gr, 1184),
    OFFSET(b2i_sie_1_0, gamma_prog_shift, 1720),
    OFFSET(b2i_sie_1_1, tmlut_gen_lut, 1776),
    OFFSET(gammatm_v3, gamma_lut_gen_lut, 124),
    OFFSET(gammatm_v3, tm_lut_gen_lut, 6316),
    OFFSET(gammatm_v3, prog_shift, 14512),
    OFFSET(gdc3, chroma_p3_y, 6192 + 23 * 42336),
    OFFSET(gdc5, in_bpp, 1022256),
    OFFSET(gdc5, MSB_alignment_en, 1024120),
    OFFSET(sc_outputscaler_dp_1_1, input_bpp, 904),
};

TEST(IspRecordValues, FieldOffsets) {
  for (const auto& c : kOffsets) EXPECT_EQ(c.offset, c.expected) << c.field;
}

// --- defaults --------------------------------------------------------------------------------------

TEST(IspRecordValues, SpecificDefaults) {
  // Each row's read() takes one value from a default record. The two row sets come from the
  // fixture and share one row type, which carries a field label.
  for (const auto& rows : {BuffersToColourDefaultCases(), GammaToMergeDefaultCases()}) {
    for (const auto& c : rows) EXPECT_EQ(c.read(), c.expected) << c.field;
  }
}

// The default compand slopes of dol_2_0 follow from its knots and values: slope i is
// (y[i + 1] - y[i]) * 16384 / (x[i + 1] - x[i]) to the nearest integer, 32767 at the last knot.
TEST(IspRecordValues, Dol20CompandSlopesFollowTheKnots) {
  auto record = DefaultRecord<jeb_rux_isp_dol_2_0_t>();
  // Segment 0: (2979 - 0) * 16384 / 2616 = 18657.4; segment 10: (32767 - 29788) * 16384 / 419001 = 116.5.
  EXPECT_EQ(record->compandS[0], 18657);
  EXPECT_EQ(record->compandS[10], 116);
  // Segment 10 runs from knot 10 to knot 11, so with the last knot at 1048575 the width of 419001
  // puts compandX[10] at 629574.
  EXPECT_EQ(record->compandX[11], 1048575);
}

// --- lens shading surfaces ---------------------------------------------------------------------------

const int32_t kShadingRow0[26] = {15856, 14304, 13112, 11960, 11000, 10200, 9472,  8872, 8632,
                                  8288,  8160,  8048,  8024,  8168,  8432,  8680,  9104, 9672,
                                  10264, 11160, 12184, 13352, 14864, 16520, 18152, 20600};
// Row 17 is the middle row; its zero at column 12 is the centre that every surface is checked for
// below.
const int32_t kShadingRow17[26] = {3624, 3072, 2592, 2112, 1648, 1240, 896,  576,  360,  168,  72,   32,   0,
                                   80,   176,  344,  592,  944,  1360, 1824, 2384, 3024, 3704, 4432, 5184, 6784};
// Row 33 is the last surface row; its final entry, 26592, is the maximum of c00.
const int32_t kShadingRow33[26] = {15952, 12656, 11816, 10824, 9976,  9160,  8536,  8112, 7608,
                                   7496,  7208,  7232,  7088,  7296,  7384,  7784,  8152, 8592,
                                   9400,  10152, 10944, 12256, 13408, 14616, 16688, 26592};

// One of the four shading tables to check, with its expected largest value and whether it has a
// second zero just left of the centre.
struct Surface {
  const char* name;
  const int32_t* table;
  int32_t maximum;
  bool zero_left_of_centre;
};

// Works for any record type that has lsc_grid_tablec00, c01, c10 and c11 members. Each table is
// read as a 64 by 64 row-major grid, of which only rows 0 to 33 and columns 0 to 25 hold the
// surface.
template <typename T>
void ExpectShadingSurfaces(const T& record) {
  const Surface surfaces[] = {{"c00", record.lsc_grid_tablec00, 26592, false},
                              {"c01", record.lsc_grid_tablec01, 30256, false},
                              {"c10", record.lsc_grid_tablec10, 27640, false},
                              {"c11", record.lsc_grid_tablec11, 26544, true}};
  for (const auto& s : surfaces) {
    int32_t largest = 0;
    int zeros = 0;
    for (int row = 0; row < 64; ++row) {
      for (int column = 0; column < 64; ++column) {
        const int32_t v = s.table[64 * row + column];
        // Entries outside the 34 by 26 surface must be zero. They are skipped so they do not count
        // toward zeros or largest.
        if (row > 33 || column > 25) {
          EXPECT_EQ(v, 0) << s.name << " outside the surface at " << row << ", " << column;
          continue;
        }
        largest = std::max(largest, v);
        if (v == 0) ++zeros;
      }
    }
    EXPECT_EQ(largest, s.maximum) << s.name;
    // Each maximum sits at the bottom-right corner of the surface, at index 64 * 33 + 25 = 2137.
    EXPECT_EQ(s.table[64 * 33 + 25], s.maximum) << s.name;
    // Index 64 * 17 + 12 = 1100 is the centre, which is zero on every surface.
    EXPECT_EQ(s.table[64 * 17 + 12], 0) << s.name;
    if (s.zero_left_of_centre) {
      EXPECT_EQ(s.table[64 * 17 + 11], 0) << s.name;
    }
    // Counting the zeros inside the surface rules out any zero other than the centre, and for c11
    // the one just beside it.
    EXPECT_EQ(zeros, s.zero_left_of_centre ? 2 : 1) << s.name;
  }
  // Only c00 is compared entry by entry, and only its rows 0, 17 and 33.
  for (int column = 0; column < 26; ++column) {
    EXPECT_EQ(record.lsc_grid_tablec00[column], kShadingRow0[column]) << column;
    EXPECT_EQ(record.lsc_grid_tablec00[64 * 17 + column], kShadingRow17[column]) << column;
    EXPECT_EQ(record.lsc_grid_tablec00[64 * 33 + column], kShadingRow33[column]) << column;
  }
}

// lsc_1_1 and lsc_1_2 must hold the same default surfaces.
TEST(IspRecordValues, LensShadingSurfacesMeetTheirRowsZerosAndMaxima) {
  ExpectShadingSurfaces(*DefaultRecord<jeb_rux_isp_lsc_1_1_t>());
  ExpectShadingSurfaces(*DefaultRecord<jeb_rux_isp_lsc_1_2_t>());
}

}  // namespace
}  // namespace rux_test
