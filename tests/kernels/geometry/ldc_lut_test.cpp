// Radial lens-distortion table of gdc5: the square and tangent resamplings of a wide field-of-view
// table, the ready radial table, the legacy centre and the lens-table store keyed by mode and
// scale. Expected values are worked out by hand in the comments.
#include "kernels/geometry/ldc_lut.h"

#include <gtest/gtest.h>

#include <memory>

#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "support/untouched.h"

namespace {

struct Gdc5Out {
  std::unique_ptr<jeb_rux_isp_gdc5_t> rec = std::make_unique<jeb_rux_isp_gdc5_t>();
  Gdc5Out() { rux_test::poison(*rec); }  // untouched fields keep kUntouched
  jeb_rux_isp_gdc5_t* operator->() const { return rec.get(); }
};
using rux_test::kUntouched;

// A wide field-of-view lens: `count` heights over 0 .. max_angle degrees.
struct WideLens {
  float values[3];
  vuq_wfov_ldc_lut_t table{};
  vuq_parsed_geometric_distortion2_t distortion{};
  WideLens(float fov, uint32_t lut_mode, float max_angle, float v0, float v1, float v2, int count = 3)
      : values{v0, v1, v2} {
    table.normalization = 2.5f;
    table.max_angle = max_angle;
    table.lut_mode = lut_mode;
    table.count = count;
    table.values = values;
    distortion.gdc_mode = 2;
    distortion.fov = fov;
    distortion.wfov_ldc_lut = &table;
  }
};

rux::jeb_rux_algo_vmo_gdc5_private_t empty_cache() {
  rux::jeb_rux_algo_vmo_gdc5_private_t c{};
  return c;
}

TEST(LdcLut, ShiftBitsAreTheSmallestPowerOfTwoAboveTheValueUpTo7) {
  const struct {
    double x;
    int bits;
  } cases[] = {{-3.0, 0}, {0.5, 0},  {1.0, 0},   {1.5, 1},   {2.0, 1}, {2.5, 2},
               {64.0, 6}, {65.0, 7}, {128.0, 7}, {129.0, 7}, {1e9, 7}};
  for (const auto& c : cases) EXPECT_EQ(calculate_lut_shift_bits(c.x), c.bits) << c.x;
}

TEST(LdcLut, SquareCoordinateAndItsInverse) {
  EXPECT_FLOAT_EQ(calculate_square_lut_a(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(calculate_square_lut_a(45.0f), 1.0f);
  EXPECT_FLOAT_EQ(calculate_square_lut_a(90.0f), 2.0f);
  EXPECT_FLOAT_EQ(calculate_square_lut_a(135.0f), 3.0f);
  // y = 2 lies on the top edge of the square: atan2(1, 0) = pi / 2; y = 4: atan2(0, -1) = pi.
  EXPECT_FLOAT_EQ(calculate_incident_angle_radians(2.0f), 1.5707964f);
  EXPECT_FLOAT_EQ(calculate_incident_angle_radians(4.0f), 3.1415927f);
}

TEST(LdcLut, LookupInterpolatesAndStaysInsideTheTable) {
  const float v[3] = {10.0f, 20.0f, 40.0f};
  vuq_wfov_ldc_lut_t t{};
  t.count = 3;
  t.values = v;
  EXPECT_FLOAT_EQ(find_lut_entry(&t, 1.5f, 1.0f), 30.0f);   // halfway between 20 and 40
  EXPECT_FLOAT_EQ(find_lut_entry(&t, 7.0f, 1.0f), 40.0f);   // beyond: the last value
  EXPECT_FLOAT_EQ(find_lut_entry(&t, -2.0f, 1.0f), 10.0f);  // below: the first value, never v[-2]
  t.count = 1;
  EXPECT_FLOAT_EQ(find_lut_entry(&t, 0.5f, 1.0f / 0.0f), 10.0f);  // one value: no neighbour read
  t.count = 0;
  EXPECT_FLOAT_EQ(find_lut_entry(&t, 0.5f, 1.0f), 0.0f);
}

TEST(LdcLut, NoDistortionRecordWritesTheDefaults) {
  Gdc5Out out;
  EXPECT_EQ(fill_ldc_lut(nullptr, nullptr, nullptr, nullptr, out.rec.get()), 0);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(out->ldc_r_lut[i], 65536);
  EXPECT_EQ(out->normalization_sf, 1);
  EXPECT_EQ(out->ldc_max_distance_from_center, 16777216);
  EXPECT_EQ(out->ldc_r_x_center, 0);
  EXPECT_EQ(out->ldc_r_y_center, 0);
  EXPECT_EQ(out->ldc_r_y_scale_factor, 65536);
  EXPECT_EQ(out->ldc_mode, 0);
  EXPECT_EQ(out->ldc_max_a, 0);
  EXPECT_EQ(out->ldc_inv_max_a, 0);
  EXPECT_EQ(out->ldc_lut_shift_bits, 0);
  // A record without an output: 1, nothing to write.
  WideLens lens(180.0f, 0, 90.0f, 0, 0, 0);
  EXPECT_EQ(fill_ldc_lut(nullptr, &lens.distortion, nullptr, nullptr, nullptr), 1);
}

TEST(LdcLut, AnOperatingModeOtherThan0Or2GivesTheDefaults) {
  WideLens lens(180.0f, 0, 90.0f, 0, 0, 0);
  Gdc5Out out;
  out->gdc_operating_mode = 1;
  EXPECT_EQ(fill_ldc_lut(nullptr, &lens.distortion, nullptr, nullptr, out.rec.get()), 1);
  EXPECT_EQ(out->ldc_r_lut[17], 65536);
  EXPECT_EQ(out->ldc_max_distance_from_center, 16777216);
}

// Square table, fov 180: a = 2, max_a 2 * 65536, 1/a = 0.5 -> 2^25. The last height 32768 / 16384
// = 2 gives 1 shift bit. The view's sensor scale 2 and input scale 1 give the scale 0.5, stored as
// 50 hundredths. Entry 0 reads height 100 at angle 0: 100 / 2 * 0.5 = 25 -> 25 * 65536 = 1638400.
// Entry 255 reads the square coordinate 2 = 90 degrees, the table's end: 32768 / 2 * 0.5 = 8192
// -> 8192 * 65536 = 536870912.
TEST(LdcLut, SquareTableFromTheViewScaleKeptInTheStore) {
  WideLens lens(180.0f, 0, 90.0f, 100.0f, 5000.0f, 32768.0f);
  jeb_view_t view{};
  view.resolution.sensor_sf = 2.0f;
  view.resolution.gdc_in_sf = 1.0f;
  auto cache = empty_cache();
  Gdc5Out out;
  out->gdc_operating_mode = 2;
  EXPECT_EQ(fill_ldc_lut(nullptr, &lens.distortion, &cache, &view, out.rec.get()), 1);
  EXPECT_EQ(out->ldc_max_a, 131072);
  EXPECT_EQ(out->ldc_inv_max_a, 33554432);
  EXPECT_EQ(out->ldc_mode, 1);
  EXPECT_EQ(out->ldc_lut_shift_bits, 1);
  EXPECT_EQ(out->ldc_r_lut[0], 1638400);
  EXPECT_EQ(out->ldc_r_lut[255], 536870912);
  EXPECT_EQ(cache.valid, 1);
  EXPECT_EQ(cache.ldc_mode, 1);
  EXPECT_EQ(cache.pregdc_scaling_factor, 50);
  EXPECT_EQ(cache.ldc_lut[0], 1638400);
}

// The store is keyed by validity, mode and scale only: a second frame with the same scale and a
// different lens keeps the first table (entry 0 stays 100 / 2 * 0.5 in Q16). A scale of 1/3 is
// stored as 33 hundredths, which never equals 1/3 again: every frame rebuilds, so entry 0 follows
// the lens (300 / 2 / 3 = 50 -> 3276800).
TEST(LdcLut, StoreIsReusedOnlyWhileItsKeyMatches) {
  WideLens first(180.0f, 0, 90.0f, 100.0f, 5000.0f, 32768.0f);
  WideLens second(180.0f, 0, 90.0f, 900.0f, 5000.0f, 32768.0f);
  jeb_view_t view{};
  view.resolution.sensor_sf = 2.0f;
  view.resolution.gdc_in_sf = 1.0f;
  auto cache = empty_cache();
  Gdc5Out out;
  out->gdc_operating_mode = 2;
  fill_ldc_lut(nullptr, &first.distortion, &cache, &view, out.rec.get());
  fill_ldc_lut(nullptr, &second.distortion, &cache, &view, out.rec.get());
  EXPECT_EQ(out->ldc_r_lut[0], 1638400);

  view.resolution.sensor_sf = 3.0f;
  WideLens third(180.0f, 0, 90.0f, 300.0f, 5000.0f, 32768.0f);
  fill_ldc_lut(nullptr, &third.distortion, &cache, &view, out.rec.get());
  EXPECT_EQ(cache.pregdc_scaling_factor, 33);
  EXPECT_EQ(out->ldc_r_lut[0], 3276800);
  WideLens fourth(180.0f, 0, 90.0f, 600.0f, 5000.0f, 32768.0f);
  fill_ldc_lut(nullptr, &fourth.distortion, &cache, &view, out.rec.get());
  EXPECT_EQ(out->ldc_r_lut[0], 6553600);  // 600 / 2 / 3 = 100
}

// Without a store the square step sets the scalars and leaves the table as it was. A view whose
// scales multiply to 0 gives no scale: 1, stored as 100.
TEST(LdcLut, SquareTableWithoutStoreOrWithAZeroViewScale) {
  WideLens lens(180.0f, 0, 90.0f, 100.0f, 5000.0f, 32768.0f);
  Gdc5Out out;
  out->gdc_operating_mode = 2;
  fill_ldc_lut(nullptr, &lens.distortion, nullptr, nullptr, out.rec.get());
  EXPECT_EQ(out->ldc_max_a, 131072);
  EXPECT_EQ(out->ldc_r_lut[0], kUntouched);
  jeb_view_t view{};
  auto cache = empty_cache();
  fill_ldc_lut(nullptr, &lens.distortion, &cache, &view, out.rec.get());
  EXPECT_EQ(cache.pregdc_scaling_factor, 100);
  EXPECT_EQ(out->ldc_r_lut[0], 3276800);  // 100 / 2 * 1 = 50
}

// Tangent table (lut mode 1), fov 179: the half angle 89.5 is above 85, so t = 11.430045 (float
// 11.43004513), normalisation round(2.5) = 3, m = 34.29: max_a trunc(34.290135 * 32 + 0.5) = 1097;
// ldc_mode 2 (normalisation not 1); normalisation stored * 256 = 768. Entry 0: x = 0 divides by 1:
// height 2 / 3 -> 0.6666667 * 65536 + 0.5 -> 43691. Entry 255 looks up atan(t) = 85 degrees, past
// the table's 80: 1e6 / (3 * 11.43) = 29163 > 16384 -> 2^30.
TEST(LdcLut, TangentTableWithTheTableNormalisation) {
  WideLens lens(179.0f, 1, 80.0f, 2.0f, 1e5f, 1e6f);
  auto cache = empty_cache();
  Gdc5Out out;
  out->gdc_operating_mode = 2;
  EXPECT_EQ(fill_ldc_lut(nullptr, &lens.distortion, &cache, nullptr, out.rec.get()), 1);
  EXPECT_EQ(out->ldc_max_a, 1097);
  EXPECT_EQ(out->ldc_mode, 2);
  EXPECT_EQ(out->ldc_lut_shift_bits, 0);
  EXPECT_EQ(out->normalization_sf, 768);
  EXPECT_EQ(out->ldc_r_lut[0], 43691);
  EXPECT_EQ(out->ldc_r_lut[255], 1073741824);
  EXPECT_EQ(cache.ldc_mode, 2);
}

// Legacy path (operating mode 0), wide lens: normalisation 1 -> ldc_mode 0, m = t = 11.43004513:
// max_a trunc(365.76 + 0.5) = 366, 1/m = 0.087488718 (float) * 2^26 = 5871268.5 exactly -> away
// from zero 5871269. Scale (1081 - 20 - 20) / 1041 = 1. Centre of the 1921 x 1081 history: (960,
// 540), minus crops 10 and 20 -> (950, 520); y scale 3 / 2 * 65536 = 98304; distance
// sqrt(960^2 + 540^2) = 1101.4536 * 256 -> 281972.
TEST(LdcLut, LegacyWideLensCentreFromTheHistory) {
  WideLens lens(179.0f, 0, 80.0f, 2.0f, 1e5f, 1e6f);
  const float geometry[6] = {0, 0, 2.0f, 3.0f, 0, 0};
  lens.distortion.geometry = geometry;
  jeb_isp_vmo_resolution_info history{1921, 1081, {10, 20, 10, 20}, 1900, 1041, {0, 0, 0, 0}};
  jeb_isp_vmo_resolution_info info{1900, 1041, {0, 0, 0, 0}, 1900, 1041, {0, 0, 0, 0}};
  jeb_isp_vmo_run_kernels entry{};
  entry.resolution_history = &history;
  entry.resolution_info = &info;
  auto cache = empty_cache();
  Gdc5Out out;
  out->gdc_operating_mode = 0;
  EXPECT_EQ(fill_ldc_lut(&entry, &lens.distortion, &cache, nullptr, out.rec.get()), 1);
  EXPECT_EQ(out->ldc_max_a, 366);
  EXPECT_EQ(out->ldc_inv_max_a, 5871269);
  EXPECT_EQ(out->ldc_mode, 0);
  EXPECT_EQ(out->normalization_sf, 256);
  EXPECT_EQ(cache.pregdc_scaling_factor, 100);
  EXPECT_EQ(out->ldc_r_lut[0], 131072);  // 2 / 1 * 1
  EXPECT_EQ(out->ldc_r_x_center, 950);
  EXPECT_EQ(out->ldc_r_y_center, 520);
  EXPECT_EQ(out->ldc_r_y_scale_factor, 98304);
  EXPECT_EQ(out->ldc_max_distance_from_center, 281972);
  // No geometry block, or a zero g2: the neutral vertical scale.
  lens.distortion.geometry = nullptr;
  fill_ldc_lut(&entry, &lens.distortion, &cache, nullptr, out.rec.get());
  EXPECT_EQ(out->ldc_r_y_scale_factor, 65536);
  // An output height of 0 gives no scale: 1.
  info.output_height = 0;
  fill_ldc_lut(&entry, &lens.distortion, &cache, nullptr, out.rec.get());
  EXPECT_EQ(cache.pregdc_scaling_factor, 100);
}

// Ready radial table, centre (1000, 600), history 2000 x 1200 cropped 100 left and right to an
// 900 x 600 output: sx = 1800 / 900 = 2, sy = 1200 / 600 = 2. Centre ((1000 - 100) / 2, 600 / 2) =
// (450, 300); distance sqrt(1000^2 + 600^2) = 1166.19 / 2 * 256 = 149272.37 -> 149272.
TEST(LdcLut, RadialTableMovedToTheOutputGrid) {
  vuq_ldc_lut_t table{};
  for (int i = 0; i < 256; ++i) table.lut[i] = 3 * i;
  table.x_center = 1000;
  table.y_center = 600;
  table.y_scale_factor = 70000;
  vuq_parsed_geometric_distortion2_t distortion{};
  distortion.gdc_mode = 1;
  distortion.ldc_lut = &table;
  jeb_isp_vmo_resolution_info history{2000, 1200, {100, 0, 100, 0}, 900, 600, {0, 0, 0, 0}};
  jeb_isp_vmo_run_kernels entry{};
  entry.resolution_history = &history;
  const struct {
    int operating_mode;
    const jeb_isp_vmo_run_kernels* entry;
    int x, y, distance, shift;
  } cases[] = {
      {2, &entry, 450, 300, 149272, 0},
      {0, &entry, 450, 300, 149272, kUntouched},  // legacy path leaves the shift
      {2, nullptr, 1000, 600, 0, 0},              // no history: the table's centre, no distance
  };
  for (const auto& c : cases) {
    Gdc5Out out;
    out->gdc_operating_mode = c.operating_mode;
    EXPECT_EQ(fill_ldc_lut(c.entry, &distortion, nullptr, nullptr, out.rec.get()), 1);
    EXPECT_EQ(out->ldc_r_x_center, c.x);
    EXPECT_EQ(out->ldc_r_y_center, c.y);
    EXPECT_EQ(out->ldc_max_distance_from_center, c.distance);
    EXPECT_EQ(out->ldc_r_y_scale_factor, 70000);
    EXPECT_EQ(out->ldc_lut_shift_bits, c.shift);
    EXPECT_EQ(out->ldc_mode, 0);
    EXPECT_EQ(out->ldc_r_lut[255], 765);
  }
  // A history with no output size gives no scale: the table's centre and no distance.
  history.output_width = 0;
  Gdc5Out out;
  out->gdc_operating_mode = 2;
  fill_ldc_lut(&entry, &distortion, nullptr, nullptr, out.rec.get());
  EXPECT_EQ(out->ldc_r_x_center, 1000);
  EXPECT_EQ(out->ldc_max_distance_from_center, 0);
}

// A model without its table record, an unknown model or (view path) an unknown lut mode leaves the lens
// fields as they were (the legacy path still resets the normalisation to 1).
TEST(LdcLut, MissingTablesAndUnknownModelsLeaveTheFields) {
  WideLens no_table(180.0f, 0, 90.0f, 1, 2, 3);
  no_table.distortion.wfov_ldc_lut = nullptr;
  WideLens no_values(180.0f, 0, 90.0f, 1, 2, 3);
  no_values.table.values = nullptr;
  WideLens empty(180.0f, 0, 90.0f, 1, 2, 3, 0);
  WideLens bad_mode(180.0f, 7, 90.0f, 1, 2, 3);
  WideLens bad_model(180.0f, 0, 90.0f, 1, 2, 3);
  bad_model.distortion.gdc_mode = 3;
  vuq_parsed_geometric_distortion2_t radial_without_table{};
  radial_without_table.gdc_mode = 1;
  const vuq_parsed_geometric_distortion2_t* cases[] = {&no_table.distortion,  &no_values.distortion,
                                                       &empty.distortion,     &bad_mode.distortion,
                                                       &bad_model.distortion, &radial_without_table};
  for (const auto* d : cases) {
    for (int mode : {0, 2}) {
      if (d == &bad_mode.distortion && mode == 0) continue;  // the legacy path ignores the lut mode
      auto cache = empty_cache();
      Gdc5Out out;
      out->gdc_operating_mode = mode;
      EXPECT_EQ(fill_ldc_lut(nullptr, d, &cache, nullptr, out.rec.get()), 1);
      EXPECT_EQ(out->ldc_max_a, kUntouched);
      EXPECT_EQ(out->ldc_r_lut[0], kUntouched);
      EXPECT_EQ(out->ldc_mode, kUntouched);
      EXPECT_EQ(out->normalization_sf, mode == 0 ? 1 : kUntouched);
      EXPECT_EQ(cache.valid, 0);
    }
  }
}

}  // namespace
