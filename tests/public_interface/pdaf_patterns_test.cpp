// The phase-detection (PDAF) pixel pattern functions of the defect pixel library through the public
// header and the shared library, checked against values worked out by hand and against the record
// fields the PDAF extraction kernel fills from them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "rux/direct_results.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp_records.h"
#include "rux/utils/rux_dpc_utils.h"

namespace {

namespace dpc = rux_dpc_utils::dpc_utils;
using rux_dpc_utils::dpc_utils_pdaf_extract_output_t;
using rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t;

constexpr int32_t kMarker = 0x5a5a5a5a;

// A phase-difference description over its own pixel list.
struct Description {
  std::vector<vuq_pdaf_pixel_t> pixels;
  vuq_phase_difference_t record;
  Description(std::vector<vuq_pdaf_pixel_t> list, uint16_t start_x, uint16_t start_y, uint16_t period_x,
              uint16_t period_y)
      : pixels(std::move(list)) {
    std::memset(&record, 0, sizeof record);
    record.start_x = start_x;
    record.start_y = start_y;
    record.pdaf_pixel_count = static_cast<uint16_t>(pixels.size());
    record.period_x = period_x;
    record.period_y = period_y;
    record.pixels = pixels.empty() ? nullptr : pixels.data();
  }
};

vuq_general_data_t sensor_of(uint16_t width, uint16_t height) {
  vuq_general_data_t s;
  std::memset(&s, 0, sizeof s);
  s.width = width;
  s.height = height;
  return s;
}

jeb_isp_vmo_resolution_info crop_of(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  jeb_isp_vmo_resolution_info info{};
  info.input_crop.left = left;
  info.input_crop.top = top;
  info.input_crop.right = right;
  info.input_crop.bottom = bottom;
  return info;
}

template <typename T>
void mark(T* out) {
  std::vector<int32_t> words(sizeof(T) / 4, kMarker);
  std::memcpy(out, words.data(), sizeof(T));
}

TEST(PdafPatternsLibrary, ExtractPlacesPixelsRelativeToTheCrop) {
  // Block start (10, 4), period 16 x 16, crop left 20, top 30:
  //   (1, 0):   x = (1 + 10 - 20) mod 16 = -9 mod 16 = 7,  y = (0 + 4 - 30) mod 16 = -26 mod 16 = 6;
  //   (3, 2):   x = -7 mod 16 = 9,                       y = -24 mod 16 = 8;
  //   (15, 15): x = 5,                                   y = -11 mod 16 = 5.
  Description pd({{1, 0, 0}, {3, 2, 1}, {15, 15, 1}}, 10, 4, 16, 16);
  jeb_isp_vmo_resolution_info info = crop_of(20, 30, 0, 0);
  dpc_utils_pdaf_extract_output_t out;
  mark(&out);
  ASSERT_EQ(dpc::extractPDAFS(&info, &pd.record, &out), 0);
  const int32_t want_x[3] = {7, 9, 5};
  const int32_t want_y[3] = {6, 8, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(out.valid[i], 1) << i;
    EXPECT_EQ(out.period_x[i], 16) << i;
    EXPECT_EQ(out.period_y[i], 16) << i;
    EXPECT_EQ(out.x[i], want_x[i]) << i;
    EXPECT_EQ(out.y[i], want_y[i]) << i;
  }
  // Only the valid flags are cleared beyond the listed pixels.
  for (int i = 3; i < 32; ++i) {
    EXPECT_EQ(out.valid[i], 0) << i;
    EXPECT_EQ(out.x[i], kMarker) << i;
    EXPECT_EQ(out.period_y[i], kMarker) << i;
  }
}

TEST(PdafPatternsLibrary, AlternatingRowsArePattern2) {
  // Phase 0 at (0,0), (2,0), (0,2), (2,2) and phase 1 at (1,0), (3,0), (1,2), (3,2): map rows 0
  // and 2 each give the row 0,1,0,1 (type 2, no swap), two rows typed 2, 2: pattern 2, output
  // mode 3. Sensor 640 x 480, start (10, 4), period 16 x 16, crop left 20, top 0, right 30,
  // bottom 8:
  //   x: crop left 20 > 10, so the start moves to 10 + 16 x ceil(10 / 16) = 26; nx =
  //      floor((640 - 26 - 30) / 16) = floor(36.5) = 36; first x 26 - 20 = 6, last x 6 + 576 = 582;
  //   y: ny = floor((480 - 4 - 8) / 16) = floor(29.25) = 29; first y 4, last y 4 + 464 = 468;
  //   width = 4 entries x 36 = 144, height = 2 rows x 29 = 58.
  Description pd({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {0, 2, 0}, {1, 2, 1}, {2, 2, 0}, {3, 2, 1}}, 10, 4, 16,
                 16);
  jeb_isp_vmo_resolution_info info = crop_of(20, 0, 30, 8);
  const vuq_general_data_t sensor = sensor_of(640, 480);
  jeb_rux_dpc_utils_pdaf_pattern_output_t out;
  mark(&out);
  ASSERT_EQ(dpc::determinePDAFPatterns(&info, &pd.record, &sensor, &out), 0);
  EXPECT_EQ(out.swapping1stbc, 0);
  EXPECT_EQ(out.swapping1stcd, 0);
  EXPECT_EQ(out.swapping2ndbc, 0);
  EXPECT_EQ(out.swapping2ndcd, 0);
  EXPECT_EQ(out.pdaf_width, 144);
  EXPECT_EQ(out.pdaf_height, 58);
  EXPECT_EQ(out.first_x, 6);
  EXPECT_EQ(out.last_x, 582);
  EXPECT_EQ(out.first_y, 4);
  EXPECT_EQ(out.last_y, 468);
  for (int32_t flag : out.flags) EXPECT_EQ(flag, 1);
  for (int32_t drop : out.drop_pattern) EXPECT_EQ(drop, 0);
  EXPECT_EQ(out.drop_period, 32);
  EXPECT_EQ(out.pattern9_flag, 0);
  EXPECT_EQ(out.paf_output_mode, 3);
  EXPECT_EQ(out.pattern, 2);
}

TEST(PdafPatternsLibrary, EightRowsDroppingPairsArePattern8AsThePdafExtractionKernelWritesThem) {
  // Eight pattern rows of two pixels each (x = 0, 1 of map rows 0, 2, .., 14), typed 0 0 1 1 1 1
  // 0 0 (all phase 0 or all phase 1): the first four match no four-row layout, so pattern 8 with
  // first PDAF type 0 (field 49 = 1). Rows of two entries, no swap: fields 0 to 3 are 0. Sensor
  // 640 x 480, start (0, 0), period 8 x 16, no crop: nx = 80, ny = 30; width 2 x 80 = 160, height
  // ny x 4 = 120; last x 8 x 80 = 640, last y 16 x 30 = 480. Drop pattern 1 at entries 0, 3, 4,
  // 7, period 8, output mode 2.
  const uint16_t types[8] = {0, 0, 1, 1, 1, 1, 0, 0};
  std::vector<vuq_pdaf_pixel_t> pixels;
  for (uint16_t r = 0; r < 8; ++r) {
    pixels.push_back({0, static_cast<uint16_t>(2 * r), types[r]});
    pixels.push_back({1, static_cast<uint16_t>(2 * r), types[r]});
  }
  Description pd(pixels, 0, 0, 8, 16);
  jeb_isp_vmo_resolution_info info = crop_of(0, 0, 0, 0);
  info.input_width = info.output_width = 640;
  info.input_height = info.output_height = 480;
  vuq_general_data_t sensor = sensor_of(640, 480);
  jeb_rux_dpc_utils_pdaf_pattern_output_t out;
  mark(&out);
  ASSERT_EQ(dpc::determinePDAFPatterns(&info, &pd.record, &sensor, &out), 0);
  const int32_t want_drop[8] = {1, 0, 0, 1, 1, 0, 0, 1};
  EXPECT_EQ(out.swapping1stbc + out.swapping1stcd + out.swapping2ndbc + out.swapping2ndcd, 0);
  EXPECT_EQ(out.pdaf_width, 160);
  EXPECT_EQ(out.pdaf_height, 120);
  EXPECT_EQ(out.first_x, 0);
  EXPECT_EQ(out.last_x, 640);
  EXPECT_EQ(out.first_y, 0);
  EXPECT_EQ(out.last_y, 480);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(out.drop_pattern[i], i < 8 ? want_drop[i] : 0) << i;
  EXPECT_EQ(out.drop_period, 8);
  EXPECT_EQ(out.pattern9_flag, 0);
  EXPECT_EQ(out.paf_output_mode, 2);
  EXPECT_EQ(out.pattern, 1);

  // The PDAF extraction kernel copies the same set-up into its record.
  rux::jeb_rux_algo_pext_1_0_t tuning;
  rux::init(&tuning);
  tuning.enable = 1;
  jeb_isp_vmo_run_kernels entry{};
  entry.enable = 1;
  entry.resolution_history = &info;
  auto record = std::make_unique<jeb_rux_isp_pext_1_0_t>();
  ASSERT_EQ(jeb_rux_compute_pext_1_0(&entry, &tuning, &sensor, &pd.record, record.get()), 0);
  EXPECT_EQ(record->paf_output_mode, 2);
  EXPECT_EQ(record->pdaf_width, 160);
  EXPECT_EQ(record->pdaf_height, 120);
  EXPECT_EQ(record->drop_period, 8);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(record->drop_pattern[i], i < 8 ? want_drop[i] : 0) << i;
  EXPECT_EQ(record->swapping1stbc + record->swapping1stcd + record->swapping2ndbc + record->swapping2ndcd, 0);
}

TEST(PdafPatternsLibrary, Failures) {
  jeb_isp_vmo_resolution_info info = crop_of(0, 0, 0, 0);
  const vuq_general_data_t sensor = sensor_of(640, 480);
  dpc_utils_pdaf_extract_output_t pixels;
  jeb_rux_dpc_utils_pdaf_pattern_output_t out;

  // 33 pixels: 8 from both.
  std::vector<vuq_pdaf_pixel_t> many;
  for (uint16_t i = 0; i < 33; ++i) many.push_back({static_cast<uint16_t>(i % 16), static_cast<uint16_t>(i / 16), 0});
  Description too_many(many, 0, 0, 16, 16);
  EXPECT_EQ(dpc::extractPDAFS(&info, &too_many.record, &pixels), 8);
  EXPECT_EQ(dpc::determinePDAFPatterns(&info, &too_many.record, &sensor, &out), 8);

  // No pixel: the valid flags cleared and 0; no pattern, 64 and the output untouched.
  Description empty({}, 0, 0, 16, 16);
  mark(&pixels);
  EXPECT_EQ(dpc::extractPDAFS(&info, &empty.record, &pixels), 0);
  for (int32_t v : pixels.valid) EXPECT_EQ(v, 0);
  EXPECT_EQ(pixels.x[0], kMarker);
  mark(&out);
  EXPECT_EQ(dpc::determinePDAFPatterns(&info, &empty.record, &sensor, &out), 64);
  EXPECT_EQ(out.pattern, kMarker);
  EXPECT_EQ(out.pdaf_width, kMarker);

  // Missing description or output: 32.
  EXPECT_EQ(dpc::extractPDAFS(&info, nullptr, &pixels), 32);
  EXPECT_EQ(dpc::extractPDAFS(&info, &empty.record, nullptr), 32);
  EXPECT_EQ(dpc::determinePDAFPatterns(&info, nullptr, &sensor, &out), 32);
  EXPECT_EQ(dpc::determinePDAFPatterns(&info, &empty.record, &sensor, nullptr), 32);
}

}  // namespace
