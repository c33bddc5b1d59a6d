// Block-table distortion correction: tetragon tables of inputs whose coordinate bounds do not hold
// in 32 bits, built in 64 bits. Expected tetragons are worked out by hand in the comments
// (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

// Inputs whose coordinate bounds do not hold in 32 bits (a side above 65536 pixels, or a filter
// wider than half the input) are built in 64 bits; the fields keep each value's low 32 bits.
// One cell of filter size 6 and type 2 (offset 640 where the layout takes it).
TEST(GdcTetragonTables, InputsBeyondTheNarrowBoundsAreBuiltIn64Bits) {
  // The one-cell grid on a 70000 x 100 input: the same tables as on 200 x 100.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 70000, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), kLumaRelative);
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), kChromaRelative);
  }
  // Chroma points (40000, 20), (40032, 20) over (40000, 36), (40032, 36) on a 100000 x 100 input
  // (bounds: luma x (100000 - 5) x 256 = 25598720, chroma x 12798720).
  // Luma: p0 (20480000 - 640 = 20479360, 9600), p1 (20495744, 9600), p2 (20479360, 17792), p3
  //   (20495744, 17792); origin 79997, 37 (whole pixel 20479232, 9472); width (16512 + 255) >> 8 =
  //   65, height 33.
  // Chroma: p0 (10239360, 4480), p1 (10247552, 4480), p2 (10239360, 8576), p3 (10247552, 8576);
  //   origin 39997, 17 (10239232, 4352); width (8320 + 255) >> 8 = 33, height 17.
  {
    const Grid far(2, 2, 2, 2, {40000, 40032, 40000, 40032}, {20, 20, 36, 36});
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    ASSERT_TRUE(table_opt(nullptr, 100000, 100, &far.table, true, false, gdc3.get()));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{79997, 37, 65, 33, 128, 128, 16512, 128, 128, 8320, 16512, 8320}));
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{39997, 17, 33, 17, 128, 128, 8320, 128, 128, 4224, 8320, 4224}));
  }
  // gdc4_2 (type 3, no offset) with chroma x 4500000 and 4500032 on a 10000000 x 100 input: luma
  // x 2304000000 and 2304016384 exceed 2^31 and keep their low 32 bits, -1990967296 and
  // -1990950912; chroma x 1152000000 and 1152008192.
  {
    const Grid far(2, 2, 2, 2, {4500000, 4500032, 4500000, 4500032}, {20, 20, 36, 36});
    auto gdc4_2 = zeroed<jeb_rux_isp_gdc4_2_t>();
    one_cell_counts(*gdc4_2, 6, 3);
    ASSERT_TRUE(table_opt(nullptr, 10000000, 100, &far.table, true, false, gdc4_2.get()));
    EXPECT_EQ(tetragon_of(gdc4_2->luma_tetragons, 0, 8),
              (Values{-1990967296, 10240, -1990950912, 10240, -1990967296, 18432, -1990950912, 18432}));
    EXPECT_EQ(tetragon_of(gdc4_2->chroma_tetragons, 0, 8),
              (Values{1152000000, 5120, 1152008192, 5120, 1152000000, 9216, 1152008192, 9216}));
  }
  // A 9 x 100 input: chroma x bound (4 - 5) x 256 = -256 takes every chroma x; luma x bound
  // (9 - 5) x 256 = 1024 takes every luma x (4480 and more less the offset).
  // Chroma: p0 (-256, 4480), p1 (-256, 4608), p2 (-256, 8576), p3 (-256, 8576); origin x -256 as
  //   an unsigned 64-bit number / 256 = 2^56 - 1, low 32 bits -1; whole pixel -256; width 0.
  // Luma: p0 (1024, 9600), p1 (1024, 9856), p2 (1024, 17792), p3 (1024, 17792): origin 4, 37.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 9, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{-1, 17, 0, 17, 0, 128, 0, 256, 0, 4224, 0, 4224}));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{4, 37, 0, 33, 0, 128, 0, 384, 0, 8320, 0, 8320}));
  }
}

}  // namespace
}  // namespace gdc3_family_test
