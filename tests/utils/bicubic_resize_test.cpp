/*
 * Checks the bicubic helpers by their results: edge padding of a u16 plane into floats, the 4 x 4
 * Catmull-Rom kernel that returns 1024 times its value truncated toward zero, the upscale of u8 or
 * u16 planes to float, and the resize of u16 or float planes to u16 with 10 fraction bits. Each
 * test feeds constant planes, linear ramps or steps, whose interpolated values can be worked by
 * hand, and compares the output cell by cell. Bad shapes and missing planes are expected to return
 * 32, while zero planes or zero output rows return 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rux/utils/c_utils.h"
#include "utils/bicubic.h"

namespace {

using rux::c_utils::catmull_rom_4x4;
using rux::c_utils::pad_u16_plane_to_float;

TEST(PadU16PlaneToFloat, ExtrapolatesTheBorderLinearly) {
  // Samples 4 * (x + 2y) with 2 fraction bits stand for x + 2y; the border continues that plane,
  // so padded (c, r) holds (c - 1) + 2 (r - 1), corners included.
  const uint16_t src[] = {0, 4, 8, 12};
  // The 2 x 2 source pads to 5 x 5: padded cell (c, r) stands for source position (c - 1, r - 1),
  // one cell before the plane and two after on each axis, so the corners read -3 at (0, 0) and 9
  // at (4, 4).
  float padded[25];
  // Filled with -99 so a cell the call leaves unwritten cannot match the plane.
  for (float& p : padded) p = -99.0f;
  pad_u16_plane_to_float(src, padded, 2, 2, 2);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(padded[r * 5 + c], (c - 1) + 2.0f * (r - 1)) << c << ", " << r;
  }
}

TEST(CatmullRom4x4, ReturnsTheTruncated1024TimesValue) {
  struct Case {
    const char* name;
    float rows[4];  // every row of the neighbourhood alike
    float fy, fx;
    int32_t expected;
  } cases[] = {
      {"constant", {2.0f, 2.0f, 2.0f, 2.0f}, 0.3f, 0.7f, 2048},
      {"ramp at a half", {0.0f, 1.0f, 2.0f, 3.0f}, 0.5f, 0.5f, 1536},
      {"ramp at a quarter", {0.0f, 1.0f, 2.0f, 3.0f}, 0.0f, 0.25f, 1280},
      {"sample itself", {5.0f, -3.0f, 8.0f, 1.0f}, 0.0f, 0.0f, -3072},
      // -0.4995 * 1024 = -511.488 truncates toward zero.
      {"negative truncates toward zero", {-1.0f, -0.5f, 0.0f, 0.5f}, 0.0f, 0.001f, -511},
  };
  for (const Case& c : cases) {
    float n[16];
    for (int r = 0; r < 4; ++r) {
      // Identical rows make the vertical pass change nothing, so only fx counts: fx = 0 lands on
      // the second sample (-3 gives -3072), and fx = 0.5 on 0, 1, 2, 3 lands halfway between 1 and
      // 2, giving 1.5 * 1024 = 1536.
      for (int k = 0; k < 4; ++k) n[r * 4 + k] = c.rows[k];
    }
    EXPECT_EQ(catmull_rom_4x4(n, c.fy, c.fx), c.expected) << c.name;
  }
  // Along y: the columns are 0, 10, 20, 30 and fy = 0.5 lands on 15.
  float column[16];
  for (int r = 0; r < 4; ++r) {
    // Each row is constant, so fx no longer matters and only the vertical pass counts.
    for (int k = 0; k < 4; ++k) column[r * 4 + k] = 10.0f * r;
  }
  EXPECT_EQ(catmull_rom_4x4(column, 0.5f, 0.9f), 15360);
}

// ---- Bicubic upscale to float -------------------------------------------------------------------

TEST(ImageBicubicUpscale, EqualSizesReproduceEverySample) {
  std::vector<uint16_t> src(64);
  // Scattered values, so a sample taken from a neighbouring position would show; equal sizes must
  // copy each sample exactly, with no fraction-bit scaling.
  for (int i = 0; i < 64; ++i) src[i] = static_cast<uint16_t>((i * 7919) % 65536);
  std::vector<float> dst(64, -1.0f);
  const uint16_t* src_planes[] = {src.data()};
  float* dst_planes[] = {dst.data()};
  ASSERT_EQ(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 8, 8, 8, 8, 1), 0);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(dst[i], static_cast<float>(src[i])) << i;
}

TEST(ImageBicubicUpscale, ARampStaysLinearToTheLastColumn) {
  // s = x on 5 x 3, to 9 x 5: output column X lies at X / 2; two planes.
  std::vector<uint8_t> a(15), b(15);
  for (int i = 0; i < 15; ++i) {
    a[i] = static_cast<uint8_t>(i % 5);
    b[i] = static_cast<uint8_t>(10 * (i % 5));
  }
  std::vector<float> da(45, -1.0f), db(45, -1.0f);
  const uint8_t* src_planes[] = {a.data(), b.data()};
  float* dst_planes[] = {da.data(), db.data()};
  // Source width and height come first, then destination width and height, then the plane count;
  // both planes share one geometry.
  ASSERT_EQ(image_bicubic_upscale_uint8_to_float(src_planes, dst_planes, 5, 3, 9, 5, 2), 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Column 8 maps to source column 4, the last one, so a linear value there shows the border
      // does not bend the ramp.
      EXPECT_FLOAT_EQ(da[y * 9 + x], 0.5f * x) << x << ", " << y;
      EXPECT_FLOAT_EQ(db[y * 9 + x], 5.0f * x) << x << ", " << y;
    }
  }
}

TEST(ImageBicubicUpscale, RingingIsHeldBetweenMinus255And65535) {
  // A step 0,0,0 | 65535,65535,65535 in both rows, to width 11 (positions X / 2):
  // at 1.5 the cubic through 0,0,0,65535 gives -4095.9 (held at -255), at 2.5 through
  // 0,0,65535,65535 it gives 32767.5, at 3.5 through 0,65535,65535,65535 it overshoots to 69630.9
  // (held at 65535).
  const uint16_t step[] = {0, 0, 0, 65535, 65535, 65535, 0, 0, 0, 65535, 65535, 65535};
  std::vector<float> dst(22, 0.0f);
  const uint16_t* src_planes[] = {step};
  float* dst_planes[] = {dst.data()};
  ASSERT_EQ(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 6, 2, 11, 2, 1), 0);
  for (int y = 0; y < 2; ++y) {
    const float* row = &dst[y * 11];
    // Position 1.5 rings below zero and is held at the lower bound; 3.0 (row[6]) is an exact
    // sample, and 3.5 overshoots and is held at 65535.
    EXPECT_EQ(row[3], -255.0f);
    EXPECT_FLOAT_EQ(row[5], 32767.5f);
    EXPECT_EQ(row[7], 65535.0f);
    EXPECT_EQ(row[6], 65535.0f);
    EXPECT_EQ(row[0], 0.0f);
    for (int x = 0; x < 11; ++x) EXPECT_GE(row[x], -255.0f);
  }
}

TEST(ImageBicubicUpscale, StatusCodes) {
  const uint16_t src[4] = {};
  float dst[16];
  const uint16_t* src_planes[] = {src};
  float* dst_planes[] = {dst};
  const uint16_t* no_src[] = {nullptr};
  // Width 1 is narrower than the source's 2, so an output smaller than the source is rejected.
  EXPECT_EQ(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 2, 2, 1, 4, 1), 32);  // smaller
  EXPECT_EQ(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 1, 4, 4, 4, 1), 32);  // one column
  EXPECT_EQ(image_bicubic_upscale_uint16_to_float(nullptr, dst_planes, 2, 2, 4, 4, 1), 32);
  EXPECT_EQ(image_bicubic_upscale_uint16_to_float(no_src, dst_planes, 2, 2, 4, 4, 1), 32);
  // Zero planes is not an error: there is nothing to do and the call returns 0.
  EXPECT_EQ(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 2, 2, 4, 4, 0), 0);
}

// ---- Bicubic resize to 10 fraction bits ---------------------------------------------------------

TEST(BicubicResize, ConstantPlanesKeepTheirValueIn10FractionBits) {
  std::vector<uint16_t> src(12, 300);  // 4 wide, 3 high
  std::vector<uint16_t> dst(35, 0);
  // The order here is source height, width, fraction bits, then destination height and width; 300
  // with 10 fraction bits stays 300, with 8 it is multiplied by 4 to 1200.
  ASSERT_EQ(bicubic_resize_u16_to_u16(src.data(), 3, 4, 10, dst.data(), 5, 7), 0);
  for (uint16_t v : dst) EXPECT_EQ(v, 300);
  ASSERT_EQ(bicubic_resize_u16_to_u16(src.data(), 3, 4, 8, dst.data(), 5, 7), 0);
  for (uint16_t v : dst) EXPECT_EQ(v, 1200);  // 8 fraction bits in, 10 out

  std::vector<float> flat(12, 1.5f);
  ASSERT_EQ(bicubic_resize_32f_to_u16p10(flat.data(), 3, 4, dst.data(), 2, 2), 0);
  // 1.5 in 10 fraction bits is 1.5 * 1024 = 1536.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[i], 1536) << i;
}

TEST(BicubicResize, DownscalesARampAndKeepsTheLow16Bits) {
  // Rows -1, 0, 1, 2, 3 (5 wide, 2 high) to 3 wide: columns at X / 2 * 4 = 0, 2, 4.
  const float ramp[] = {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f};
  uint16_t dst[6] = {};
  ASSERT_EQ(bicubic_resize_32f_to_u16p10(ramp, 2, 5, dst, 2, 3), 0);
  // Column X maps to source column 2X, so -1, 1 and 3 times 1024; the negative result wraps to
  // 65536 - 1024 = 64512 instead of clamping.
  const uint16_t expected[] = {64512, 1024, 3072};  // -1024 as 16 bits, 1024, 3072
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst[y * 3 + x], expected[x]) << x << ", " << y;
  }
}

TEST(BicubicResize, StatusCodes) {
  const float src[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  uint16_t dst[4] = {7, 7, 7, 7};
  EXPECT_EQ(bicubic_resize_32f_to_u16p10(src, 2, 2, dst, 2, 1), 32);
  EXPECT_EQ(bicubic_resize_32f_to_u16p10(src, 2, 2, dst, 1, 2), 32);
  EXPECT_EQ(bicubic_resize_32f_to_u16p10(src, 1, 4, dst, 2, 2), 32);  // one source row
  EXPECT_EQ(bicubic_resize_32f_to_u16p10(nullptr, 2, 2, dst, 2, 2), 32);
  // Zero destination rows returns 0 and writes nothing, as dst[0] still holding 7 confirms.
  EXPECT_EQ(bicubic_resize_32f_to_u16p10(src, 2, 2, dst, 0, 2), 0);
  EXPECT_EQ(dst[0], 7);
  const uint16_t src16[4] = {};
  EXPECT_EQ(bicubic_resize_u16_to_u16(src16, 2, 1, 10, dst, 2, 2), 32);  // one source column
}

}  // namespace
