/*
 * Tests the two plane-downscaling routines. Each test passes an array of plane pointers, the
 * source size, input fraction bits, the destination size, output fraction bits, a plane count and
 * an optional crop, then checks every destination sample. Source spans are box-averaged and
 * rescaled to the output fraction bits. A status of 0 means success; rejected arguments give 32
 * and leave the destination unwritten.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rux/utils/c_utils.h"

namespace {

// A 10 x 6 plane whose samples are their column index.
std::vector<uint16_t> column_plane() {
  // A 10-column by 6-row plane in row-major order, with every row holding 0 to 9. A vertical
  // average therefore keeps each column's value, and only the horizontal spans shape the result.
  std::vector<uint16_t> p(60);
  for (int i = 0; i < 60; ++i) p[i] = static_cast<uint16_t>(i % 10);
  return p;
}

TEST(ImageDownscaleU16ToU16, AveragesSpansWithFractionalEdges) {
  // 10 columns to 4: sx = 2.5, spans 0-2 (weights 1, 1, 0.5), 2-4 (0.5, 1, 1), 5-7 (1, 1, 0.5),
  // 7-9 (0.5, 1, 1); means 2 / 2.5, 8 / 2.5, 14.5 / 2.5, 20.5 / 2.5 = 0.8, 3.2, 5.8, 8.2. Six rows to
  // three: sy = 2. With 10 output fraction bits: 819.2, 3276.8, 5939.2, 8396.8, plus a half, truncated.
  std::vector<uint16_t> src = column_plane();
  // The destination is 4 x 3. All source rows are equal, so every destination row must match the
  // same four values.
  std::vector<uint16_t> dst(12, 0);
  const uint16_t* src_planes[] = {src.data()};
  uint16_t* dst_planes[] = {dst.data()};
  ASSERT_EQ(image_downscale_u16_to_u16(src_planes, dst_planes, 10, 6, 0, 4, 3, 10, 1, nullptr), 0);
  const uint16_t expected[] = {819, 3277, 5939, 8397};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[j * 4 + i], expected[i]) << i << ", " << j;
  }
}

TEST(ImageDownscaleU16ToU16, FractionBitsScaleAndResultsWrapTo16Bits) {
  struct Case {
    const char* name;
    uint16_t value;
    uint32_t in_frac, out_frac;
    uint16_t expected;
  } cases[] = {
      {"10 bits in and out keep the value", 777, 10, 10, 777},
      {"0 in, 10 out multiplies by 1024", 3, 0, 10, 3072},
      {"0 in, 0 out", 9, 0, 0, 9},
      {"102400 wraps to 16 bits", 100, 0, 10, 36864},
      {"shift counts use their low 5 bits", 3, 32, 42, 3072},
  };
  // Each 8 x 8 source plane holds one value, so every average equals it and only the fraction-bit
  // shift changes it. 100 << 10 = 102400 wraps to 102400 - 65536 = 36864, and shift counts 32 and
  // 42 act as 0 and 10.
  for (const Case& c : cases) {
    std::vector<uint16_t> src(64, c.value);
    std::vector<uint16_t> dst(9, 0);
    const uint16_t* src_planes[] = {src.data()};
    uint16_t* dst_planes[] = {dst.data()};
    ASSERT_EQ(image_downscale_u16_to_u16(src_planes, dst_planes, 8, 8, c.in_frac, 3, 3, c.out_frac, 1, nullptr), 0)
        << c.name;
    for (uint16_t v : dst) EXPECT_EQ(v, c.expected) << c.name;
  }
}

TEST(ImageDownscaleU16ToU16, ACropIsTheRegionToAverage) {
  // Columns 2 to 7 of all six rows, to 3 x 3: spans of two columns, means 2.5, 4.5, 6.5.
  std::vector<uint16_t> src = column_plane();
  std::vector<uint16_t> dst(9, 0);
  const uint16_t* src_planes[] = {src.data()};
  uint16_t* dst_planes[] = {dst.data()};
  // The crop is read as x, y, width, height: columns 2 to 7 of all six rows. The means 2.5, 4.5
  // and 6.5 times 1024 give 2560, 4608 and 6656.
  const image_crop_rect crop{2, 0, 6, 6};
  ASSERT_EQ(image_downscale_u16_to_u16(src_planes, dst_planes, 10, 6, 0, 3, 3, 10, 1, &crop), 0);
  const uint16_t expected[] = {2560, 4608, 6656};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst[j * 3 + i], expected[i]) << i << ", " << j;
  }
}

TEST(ImageDownscaleU16ToU16, StatusCodes) {
  std::vector<uint16_t> src = column_plane();
  // The destination is prefilled with 7 so that any write by a rejected call shows up at the end.
  std::vector<uint16_t> dst(9, 7);
  const uint16_t* src_planes[] = {src.data()};
  uint16_t* dst_planes[] = {dst.data()};
  uint16_t* no_plane[] = {nullptr};
  struct Case {
    const char* name;
    uint32_t src_w, dst_w, dst_h;
    image_crop_rect crop;
    bool use_crop;
  } cases[] = {
      {"not a strict downscale", 3, 3, 3, {}, false},
      {"destination width 2", 10, 2, 3, {}, false},
      {"crop starts past the source", 10, 3, 3, {10, 0, 1, 1}, true},
      {"crop runs past the source", 10, 3, 3, {5, 0, 6, 6}, true},
      {"crop runs past the bottom", 10, 3, 3, {0, 1, 6, 6}, true},
      {"empty crop: area 0", 10, 3, 3, {0, 0, 0, 6}, true},
  };
  // For the crops, 5 + 6 = 11 exceeds width 10 and 1 + 6 = 7 exceeds height 6. Equal source and
  // destination widths also count as no downscale.
  for (const Case& c : cases) {
    EXPECT_EQ(image_downscale_u16_to_u16(src_planes, dst_planes, c.src_w, 6, 0, c.dst_w, c.dst_h, 10, 1,
                                         c.use_crop ? &c.crop : nullptr),
              32)
        << c.name;
  }
  // A null plane array, or a null plane inside the destination array, is also rejected with 32.
  EXPECT_EQ(image_downscale_u16_to_u16(nullptr, dst_planes, 10, 6, 0, 3, 3, 10, 1, nullptr), 32);
  EXPECT_EQ(image_downscale_u16_to_u16(src_planes, no_plane, 10, 6, 0, 3, 3, 10, 1, nullptr), 32);
  for (uint16_t v : dst) EXPECT_EQ(v, 7);  // nothing written
}

TEST(ImageDownscale32fToU16p10, RoundsToTenFractionBits) {
  struct Case {
    float value;
    uint16_t expected;
  } cases[] = {{1.5f, 1536}, {0.0f, 0}, {-1.0f, 64513}};  // -1023.5 truncates to -1023
  for (const Case& c : cases) {
    // The second plane is a constant 2.0, so the value 2048 in it shows that a plane count of 2
    // processes both planes.
    std::vector<float> a(64, c.value), b(64, 2.0f);
    std::vector<uint16_t> da(9, 0), db(9, 0);
    const float* src_planes[] = {a.data(), b.data()};
    uint16_t* dst_planes[] = {da.data(), db.data()};
    ASSERT_EQ(image_downscale_32f_to_u16p10(src_planes, dst_planes, 8, 8, 3, 3, 2, nullptr), 0);
    for (uint16_t v : da) EXPECT_EQ(v, c.expected) << c.value;
    for (uint16_t v : db) EXPECT_EQ(v, 2048);
  }
}

}  // namespace
