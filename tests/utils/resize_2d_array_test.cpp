/*
 * Checks the C resize helpers from rux/utils/c_utils.h by exact output values: fixed-point
 * bilinear resizing of uint8, uint16, int32, uint32 and float grids, a cropped uint16 form, two
 * 16.16 nearest-neighbour scalers, and nearest-neighbour up- and downscaling by span ends. Each
 * test feeds small grids whose expected samples are traced by hand in the comments, then probes
 * the status codes, 0 for success and 32 for rejected sizes, strides or null pointers. Some cases
 * also check that a rejected call leaves the destination as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rux/utils/c_utils.h"

namespace {

// ---- Fixed-point bilinear -----------------------------------------------------------------------

// 2x2 {0, 256; 512, 768} to 3x3: positions 0, 128, 256 (step 256 / 2). The centre weighs each
// corner 128 * 128: (128 * 32768 + 128 * 163840 + 32768) >> 16 = 384 (384.5 truncated after the
// added half); the edge middles are 128.5, 256.5, 512.5 and 640.5 before truncation.
const uint16_t kCorners[] = {0, 256, 512, 768};
// Row-major 3x3 result: the outer rows and columns interpolate along one axis only, so each middle
// edge sample is the truncated mean of its two corners.
const uint16_t kCornersTo3x3[] = {0, 128, 256, 256, 384, 512, 512, 640, 768};

// The plain form writes the nine samples contiguously, row by row.
TEST(Resize2dArrayUint16, InterpolatesCornerAligned) {
  uint16_t dst[9] = {};
  ASSERT_EQ(resize_2d_array_uint16(kCorners, 2, 2, dst, 3, 3), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dst[i], kCornersTo3x3[i]) << i;
}

TEST(Resize2dArrayUint16V1, WritesEveryDstStepthElement) {
  uint16_t dst[27];
  // The 0xBEEF fill shows which slots a step of 3 leaves alone: results land at 0, 3, ..., 24 and
  // the two slots between each pair must keep the fill.
  for (uint16_t& d : dst) d = 0xBEEF;
  ASSERT_EQ(resize_2d_array_uint16_v1(kCorners, 2, 2, dst, 3, 3, 3), 0);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(dst[i], i % 3 == 0 ? kCornersTo3x3[i / 3] : 0xBEEF) << i;
  // A step of 0 or -1 and a null destination are each rejected with 32.
  EXPECT_EQ(resize_2d_array_uint16_v1(kCorners, 2, 2, dst, 3, 3, 0), 32);
  EXPECT_EQ(resize_2d_array_uint16_v1(kCorners, 2, 2, dst, 3, 3, -1), 32);
  EXPECT_EQ(resize_2d_array_uint16_v1(kCorners, 2, 2, nullptr, 3, 3, 1), 32);
}

// Equal sizes must reproduce the input exactly, so the half added before the shift never lifts 255
// or any other sample; the v1 call with step 2 must put the six samples at the even indices of a
// 12-element buffer.
TEST(Resize2dArrayUint8, SameSizeCopiesExactly) {
  const uint8_t src[] = {0, 255, 17, 3, 200, 99};  // 3 wide, 2 high
  uint8_t dst[6] = {};
  ASSERT_EQ(resize_2d_array_uint8(src, 3, 2, dst, 3, 2), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], src[i]) << i;
  uint8_t strided[12] = {};
  ASSERT_EQ(resize_2d_array_uint8_v1(src, 3, 2, strided, 3, 2, 2), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(strided[2 * i], src[i]) << i;
}

// Each case uses two identical rows, so both output rows must hold the same middle. {-1, 0} gives
// -0.5, which becomes 0; {-3, 0} gives -1.5, which becomes -1; {1, 2} gives 1.5, which becomes 2:
// halves go up whatever their sign. Equal values near the int32 minimum must come back unchanged.
TEST(Resize2dArrayInt32, RoundsTheHalfTowardPlusInfinity) {
  // Rows {a, b} twice, to width 3: the middle is (a + b) / 2 with the shift rounding toward minus
  // infinity after adding one half.
  struct Case {
    int32_t a, b, middle;
  } cases[] = {{-1, 0, 0}, {-3, 0, -1}, {-1, -2, -1}, {1, 2, 2}, {-7, 7, 0}, {-2147483647, -2147483647, -2147483647}};
  for (const Case& c : cases) {
    const int32_t src[] = {c.a, c.b, c.a, c.b};
    int32_t dst[6] = {};
    ASSERT_EQ(resize_2d_array_int32(src, 2, 2, dst, 3, 2), 0);
    EXPECT_EQ(dst[0], c.a);
    EXPECT_EQ(dst[1], c.middle) << c.a << ", " << c.b;
    EXPECT_EQ(dst[2], c.b);
    // Index 4 is the middle of the second output row.
    EXPECT_EQ(dst[4], c.middle);
  }
}

// Samples at both ends of the uint32 range must come back unchanged from a same-size resize.
TEST(Resize2dArrayUint32, SameSizeReproducesTheFullRange) {
  const uint32_t src[] = {0xFFFFFFFFu, 1, 2, 0xFFFFFFFEu};
  uint32_t dst[4] = {};
  ASSERT_EQ(resize_2d_array_uint32(src, 2, 2, dst, 2, 2), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[i], src[i]) << i;
}

// 65537 * 65537 and 65536 * 65537 both exceed 2^32, and (2^24 + 1) * 256 is 2^32 + 256, so every
// one of these inputs must be refused with 32.
TEST(Resize2dArray, RejectsSizesTheArithmeticCannotHold) {
  const uint16_t src16[4] = {};
  uint16_t dst16[4] = {};
  const int32_t src32[4] = {};
  int32_t dst32[4] = {};
  struct Case {
    const char* name;
    int32_t src_w, src_h;
    uint32_t dst_w, dst_h;
  } cases16[] = {
      {"source height 1", 2, 1, 2, 2},
      {"destination width 1", 2, 2, 1, 2},
      {"destination width negative as signed", 2, 2, 0x80000000u, 2},
      {"(src_w - 1) * 256 beyond 32 bits", (1 << 24) + 2, 2, 2, 2},
      {"source elements beyond 32 bits", 65537, 65537, 2, 2},
      {"destination elements beyond 32 bits", 2, 2, 65536, 65537},
  };
  for (const auto& c : cases16) {
    EXPECT_EQ(resize_2d_array_uint16(src16, c.src_w, c.src_h, dst16, c.dst_w, c.dst_h), 32) << c.name;
  }
  // The int32 form steps by 4096 per source column, so a width of 2^20 + 2 already gives (2^20 +
  // 1) * 4096 = 2^32 + 4096.
  EXPECT_EQ(resize_2d_array_int32(src32, (1 << 20) + 2, 2, dst32, 2, 2), 32);  // (src_w - 1) * 4096
  EXPECT_EQ(resize_2d_array_uint16(nullptr, 2, 2, dst16, 2, 2), 32);
  // The null-source call must return before writing: dst16 still holds its zero fill.
  EXPECT_EQ(dst16[0], 0);
}

TEST(CropResize2dArrayUint16, ResizesTheRegionInsideTheMargins) {
  uint16_t src[36];
  // Each sample encodes its position as 100 * row + column, so a cropped copy can be read back by
  // coordinates.
  for (int i = 0; i < 36; ++i) src[i] = static_cast<uint16_t>(100 * (i / 6) + i % 6);
  uint16_t dst[16] = {};
  // The margins are {left, top, right, bottom}: one pixel off each side leaves a 4x4 region,
  // copied one to one, so dst[y][x] is src[y + 1][x + 1].
  ASSERT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {1, 1, 1, 1}, dst, 4, 4), 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst[y * 4 + x], 100 * (y + 1) + (x + 1)) << x << ", " << y;
  }
  // Region columns 2..5 of rows 0..1, to 3x2: columns 2, 3.5, 5.
  ASSERT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {2, 0, 0, 4}, dst, 3, 2), 0);
  const uint16_t expected[] = {2, 4, 5, 102, 104, 105};  // 3.5 rounds to 4 (+ half)
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], expected[i]) << i;

  // Margins of 3 and 3 leave no columns, 5 on one side leaves a single column, a negative margin
  // and a destination height of 1 are refused as well.
  EXPECT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {3, 0, 3, 0}, dst, 4, 4), 32);
  EXPECT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {0, 0, 5, 0}, dst, 4, 4), 32);
  EXPECT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {-1, 0, 0, 0}, dst, 4, 4), 32);
  EXPECT_EQ(crop_resize_2d_array_uint16(src, 6, 6, {0, 0, 0, 0}, dst, 4, 1), 32);
}

// Exact float equality holds here because every expected value is a whole number or a half.
TEST(Resize2dArrayFloat, InterpolatesBilinearlyOn16BitWidths) {
  const float src[] = {0.0f, 1.0f, 2.0f, 3.0f};
  float dst[9] = {};
  ASSERT_EQ(resize_2d_array_float(src, 2, 2, dst, 3, 3), 0);
  const float expected[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.5f, 2.0f, 2.0f, 2.5f, 3.0f};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
  // Only the low 16 bits of the widths count: 0x10002 is 2.
  float again[9] = {};
  // The destination width 0x10003 is likewise read as 3.
  ASSERT_EQ(resize_2d_array_float(src, 0x10002u, 2, again, 0x10003u, 3), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(again[i], expected[i]) << i;
  // 0x10001 reads as a single source column, which is refused like the source height of 1 and the
  // destination height of 1 below.
  EXPECT_EQ(resize_2d_array_float(src, 0x10001u, 2, dst, 3, 3), 32);
  EXPECT_EQ(resize_2d_array_float(src, 2, 1, dst, 3, 3), 32);
  EXPECT_EQ(resize_2d_array_float(src, 2, 2, dst, 3, 1), 32);
}

// ---- Nearest neighbour in 16.16 -----------------------------------------------------------------

TEST(ImageNearestNeighborScaleUint32, StepsInSixteenDotSixteen) {
  const uint32_t src[] = {10, 20, 30, 40};
  uint32_t dst[8] = {};
  // The step is (4 << 16) / 8 + 1 = 32769; x = 1 gives 32769 >> 16 = 0 and x = 2 gives 65538 >> 16
  // = 1, so each source sample appears twice.
  ASSERT_EQ(image_nearest_neighbor_scale_uint32(src, 4, 1, dst, 8, 1), 0);  // step 32769
  const uint32_t expected[] = {10, 10, 20, 20, 30, 30, 40, 40};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
  // Zero source width, a negative destination width, a width of 32768 whose step needs 32768 << 16
  // = 2^31, and a null source all return 32.
  EXPECT_EQ(image_nearest_neighbor_scale_uint32(src, 0, 1, dst, 8, 1), 32);
  EXPECT_EQ(image_nearest_neighbor_scale_uint32(src, 4, 1, dst, -8, 1), 32);
  EXPECT_EQ(image_nearest_neighbor_scale_uint32(src, 32768, 1, dst, 8, 1), 32);  // step beyond 2^31
  EXPECT_EQ(image_nearest_neighbor_scale_uint32(nullptr, 4, 1, dst, 8, 1), 32);
}

TEST(ImageNearestNeighborScaleInterleavedInt32, CopiesAllChannelsOfAPixel) {
  const int32_t src[] = {1, 2, 3, 4, 5, 6, 7, 8};  // 2x2 pixels of 2 channels
  int32_t dst[32] = {};
  ASSERT_EQ(image_nearest_neighbor_scale_interleaved_int32(src, 2, 2, 2, dst, 4, 4), 0);  // steps 32769
  // Destination coordinate to source coordinate along either axis, from the step of 32769 for 2 to
  // 4.
  const int pixel_of[4] = {0, 0, 1, 1};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Both channels of the chosen source pixel must be copied together, at interleaved offsets s
      // * 2 and s * 2 + 1.
      const int s = pixel_of[y] * 2 + pixel_of[x];
      EXPECT_EQ(dst[(y * 4 + x) * 2], src[s * 2]) << x << ", " << y;
      EXPECT_EQ(dst[(y * 4 + x) * 2 + 1], src[s * 2 + 1]) << x << ", " << y;
    }
  }
}

TEST(ImageNearestNeighborScaleInterleavedInt32, HoldsIndicesAtTheLastColumn) {
  // Width 3 to 65535: step 196608 / 65535 + 1 = 4, so x * 4 >> 16 reaches 3 from x = 49152 on.
  const int32_t src[] = {1, 2, 3};
  std::vector<int32_t> dst(65535, 0);
  ASSERT_EQ(image_nearest_neighbor_scale_interleaved_int32(src, 3, 1, 1, dst.data(), 65535, 1), 0);
  // 16383 * 4 >> 16 is 0 and 16384 * 4 >> 16 is 1, the boundary between the first two columns;
  // 32768 reaches column 2.
  EXPECT_EQ(dst[16383], 1);
  EXPECT_EQ(dst[16384], 2);
  EXPECT_EQ(dst[32768], 3);
  // From x = 49152 the raw index is 3, one past the last column; the value 3 shows it is held at
  // column 2.
  EXPECT_EQ(dst[49152], 3);
  EXPECT_EQ(dst[65534], 3);
}

// A zero destination width or zero channels return 0 with nothing to write; zero source sizes,
// zero destination height and a source width of 65536 (65536 << 16 is 2^32) return 32.
TEST(ImageNearestNeighborScaleInterleavedInt32, StatusCodes) {
  const int32_t src[] = {1, 2, 3, 4};
  int32_t dst[4] = {-1, -1, -1, -1};
  struct Case {
    const char* name;
    uint32_t src_w, src_h, channels, dst_w, dst_h;
    int32_t expected;
  } cases[] = {
      {"no source width", 0, 2, 1, 2, 2, 32},
      {"no source height", 2, 0, 1, 2, 2, 32},
      {"no destination height", 2, 2, 1, 2, 0, 32},
      {"no destination width", 2, 2, 1, 0, 2, 0},
      {"no channels", 2, 2, 0, 2, 2, 0},
      {"source width * 65536 beyond 32 bits", 65536, 1, 1, 2, 2, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(image_nearest_neighbor_scale_interleaved_int32(src, c.src_w, c.src_h, c.channels, dst, c.dst_w, c.dst_h),
              c.expected)
        << c.name;
  }
  // The -1 fill surviving shows that no case, accepted or refused, wrote a sample.
  EXPECT_EQ(dst[0], -1);
  EXPECT_EQ(image_nearest_neighbor_scale_interleaved_int32(src, 2, 2, 1, nullptr, 2, 2), 32);
}

// ---- Nearest neighbour by span end --------------------------------------------------------------

TEST(ImageUpscaleNearestNeighborUint16, RepeatsEachSourceSample) {
  // Width 2 to 4: span ends 0.5, 1.0, 1.5, 2.0 give columns 0, 0, 1, 1; rows likewise.
  const uint16_t src[] = {1, 2, 3, 4};
  uint16_t dst[16] = {};
  // Here the destination comes second and all sizes follow it, unlike the resize calls above.
  ASSERT_EQ(image_upscale_nearest_neighbor_uint16(src, dst, 2, 2, 4, 4), 0);
  const uint16_t expected[] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
  // Width 3 to 7: ratio 3/7; the last end 3.0000002 counts as whole (within 1e-4).
  const uint16_t row[] = {5, 6, 7, 5, 6, 7};
  uint16_t wide[14] = {};
  ASSERT_EQ(image_upscale_nearest_neighbor_uint16(row, wide, 3, 2, 7, 2), 0);
  const uint16_t expected_wide[] = {5, 5, 6, 6, 7, 7, 7};  // ends 0.43 0.86 1.29 1.71 2.14 2.57 3.0
  for (int i = 0; i < 7; ++i) EXPECT_EQ(wide[i], expected_wide[i]) << i;
  // A source width of 1 is refused.
  EXPECT_EQ(image_upscale_nearest_neighbor_uint16(src, dst, 1, 2, 4, 4), 32);
  EXPECT_EQ(image_upscale_nearest_neighbor_uint16(src, dst, 2, 2, 4, 0x10001u), 32);  // low 16 bits: 1
}

TEST(ImageDownscaleNearestNeighborInt32, TakesTheSpanEndOrTheBlockMaximum) {
  // 8x8 to 4x4: blocks of 2x2. The top-left sample of every block is the largest.
  int32_t src[64];
  for (int r = 0; r < 8; ++r) {
    // Even-row, even-column samples get 1000 added, making the top-left of every 2x2 block its
    // maximum.
    for (int c = 0; c < 8; ++c) src[r * 8 + c] = (r % 2 == 0 && c % 2 == 0) ? 1000 + r * 8 + c : r * 8 + c;
  }
  int32_t dst[16] = {};
  // With the flag true each block yields its maximum, 1000 + 16 * j + 2 * i.
  ASSERT_EQ(image_downscale_nearest_neighbor_int32(src, dst, 8, 8, 4, 4, true), 0);
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[j * 4 + i], 1000 + 16 * j + 2 * i) << i << ", " << j;
  }
  // With the flag false each block yields the sample at its span end, the bottom-right one at row
  // 2j + 1 and column 2i + 1.
  ASSERT_EQ(image_downscale_nearest_neighbor_int32(src, dst, 8, 8, 4, 4, false), 0);
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[j * 4 + i], 8 * (2 * j + 1) + 2 * i + 1) << i << ", " << j;
  }
}

TEST(ImageDownscaleNearestNeighborInt32, EmptyAndNegativeBlocksGiveZero) {
  // 2x2 to 4x4: span ends 0.5, 1.0, 1.5, 2.0 give source indices 0, 0, 1, 1; the blocks after
  // 0.5 and after 1.5 hold no source sample.
  const int32_t src[] = {1, 2, 3, 4};
  int32_t dst[16];
  ASSERT_EQ(image_downscale_nearest_neighbor_int32(src, dst, 2, 2, 4, 4, true), 0);
  // Only outputs whose row and column both follow a block holding a source sample (indices 0, 2, 8
  // and 10) get values; the rest are 0.
  const int32_t expected[] = {1, 0, 2, 0, 0, 0, 0, 0, 3, 0, 4, 0, 0, 0, 0, 0};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(dst[i], expected[i]) << i;

  const int32_t negative[] = {-5, -5, -5, -5};
  int32_t out[4] = {7, 7, 7, 7};
  // With the flag true, blocks of -5 still give 0, while the span-end pick below gives -5.
  ASSERT_EQ(image_downscale_nearest_neighbor_int32(negative, out, 2, 2, 2, 2, true), 0);
  for (int32_t v : out) EXPECT_EQ(v, 0);
  ASSERT_EQ(image_downscale_nearest_neighbor_int32(negative, out, 2, 2, 2, 2, false), 0);
  for (int32_t v : out) EXPECT_EQ(v, -5);
  // A destination height of 1 is refused.
  EXPECT_EQ(image_downscale_nearest_neighbor_int32(src, dst, 2, 2, 4, 1, true), 32);
}

}  // namespace
