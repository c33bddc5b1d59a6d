// Bayer-to-image downscalers b2i_ds_1_0_0 and b2i_ds_1_0_1: ratio, offsets and the four filter
// shapes from the resolution information and the tuning, and the default / ineffective sets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::kUntouched;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// One expected filter tap: the LUT index and its value. check_all compares it in both the vertical
// and the horizontal LUT.
struct Taps {
  int index;
  int32_t value;
};

struct Case {
  const char* name;
  // Each false flag makes check_all pass nullptr for that input.
  bool has_entry, has_tuning, has_resolution;
  int32_t enable;
  jeb_isp_vmo_resolution_info info;
  // These are copied into the tuning. By the case names, type 0 is the triangle, 1 the cubic, 2
  // the unity taps and 3 the windowed sinc; 7 is unknown and writes no tap.
  int32_t kernel_width, kernel_type;
  // enable, scaling_ratio, horizontal_offset, vertical_offset, output_height, output_width, input_height
  std::vector<int32_t> fields;
  std::vector<Taps> taps;  // checked in both tables
};

// The fixed ramp of the default and ineffective sets: round(1023 (63 - i) / 63), then zeros.
const std::vector<Taps> kRamp = {{0, 1023}, {1, 1007}, {2, 991}, {3, 974}, {61, 32}, {62, 16}, {63, 0}, {128, 0}};

// Both kernel versions run this one table, and it is built once. The ratio is in units of 1/65536:
// 4:1 gives 262144. The offsets are (ratio - 1) / 2, so 4:1 gives 1.5 x 65536 = 98304, and 2:1
// gives 32768. The limited ratio gives (2097151 - 65536) / 2 = 1015807. With a crop, the offsets
// are the crop instead: 8 x 65536 = 524288. The ineffective set differs from the default set only
// in enable 0 and input_height 1.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"4000x3000 to 1000x750, triangle of width 2",
       true,
       true,
       true,
       1,
       make_resolution(4000, 3000, 1000, 750),
       2,
       0,
       {1, 262144, 98304, 98304, 750, 1000, 3000},
       {{0, 512}, {1, 504}, {2, 496}, {63, 8}, {64, 0}, {128, 0}}},
      {"upscale with a crop: unit ratio, offsets are the crop, unity taps",
       true,
       true,
       true,
       1,
       make_resolution(1000, 750, 2000, 1500, {8, 4, 0, 0}),
       35,
       2,
       {1, 65536, 524288, 262144, 1500, 2000, 750},
       {{0, 1023}, {1, 0}, {64, 0}, {128, 0}}},
      {"cubic a = 0.5 sampled on [0, 2) in steps of 1/64",
       true,
       true,
       true,
       1,
       make_resolution(2000, 1500, 1000, 750),
       50,
       1,
       {1, 131072, 32768, 32768, 750, 1000, 1500},
       {{0, 1023}, {16, 840}, {32, 448}, {64, 0}, {96, 64}, {128, 0}}},
      {"ratio 64 limited to 2097151, A = 31, width 0 counts as 1",
       true,
       true,
       true,
       1,
       make_resolution(6400, 4800, 100, 75),
       0,
       0,
       {1, 2097151, 1015807, 1015807, 75, 100, 4800},
       {{0, 1023}, {1, 768}, {2, 512}, {3, 256}, {4, 0}, {128, 0}}},
      {"horizontal 2.0, vertical 1.5: ratio 1.5, A = 2 from the vertical ratio",
       true,
       true,
       true,
       1,
       make_resolution(4000, 3000, 2000, 2000),
       2,
       0,
       {1, 98304, 16384, 16384, 2000, 2000, 3000},
       {{0, 512}, {1, 508}, {127, 4}, {128, 0}}},
      {"windowed sinc over 128 taps",
       true,
       true,
       true,
       1,
       make_resolution(2000, 1500, 1000, 750),
       2,
       3,
       {1, 131072, 32768, 32768, 750, 1000, 1500},
       {{0, 1023}, {32, 587}, {64, 0}, {128, 0}}},
      {"unknown filter type: no tap written",
       true,
       true,
       true,
       1,
       make_resolution(2000, 1500, 1000, 750),
       2,
       7,
       {1, 131072, 32768, 32768, 750, 1000, 1500},
       {{0, kUntouched}, {128, kUntouched}}},
      {"equal sizes: ineffective values",
       true,
       true,
       true,
       1,
       make_resolution(1920, 1080, 1920, 1080),
       2,
       0,
       {0, 131072, 0, 0, 1560, 2104, 1},
       kRamp},
      {"disabled entry: ineffective values",
       true,
       true,
       true,
       0,
       make_resolution(4000, 3000, 1000, 750),
       2,
       0,
       {0, 131072, 0, 0, 1560, 2104, 1},
       kRamp},
      {"no resolution information: ineffective values",
       true,
       true,
       false,
       1,
       {},
       2,
       0,
       {0, 131072, 0, 0, 1560, 2104, 1},
       kRamp},
      {"no tuning record: default values",
       true,
       false,
       true,
       1,
       make_resolution(4000, 3000, 1000, 750),
       2,
       0,
       {1, 131072, 0, 0, 1560, 2104, 8191},
       kRamp},
      {"no entry: default values", false, true, true, 1, {}, 2, 0, {1, 131072, 0, 0, 1560, 2104, 8191}, kRamp},
      {"output width 0: enable 0, nothing else written",
       true,
       true,
       true,
       1,
       make_resolution(4000, 3000, 0, 750),
       2,
       0,
       {0, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched},
       {{0, kUntouched}, {128, kUntouched}}},
  };
  return table;
}

// Compute is a template argument so each kernel version is called through its own typed signature.
// A failing ASSERT returns from check_all, which skips the remaining cases of that table.
template <typename Tuning, typename Record, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_all(jeb_rux_uuid uuid) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // The entry keeps a pointer to this copy, so it must stay alive until Compute returns.
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, c.has_resolution ? &info : nullptr);
    Tuning tuning{};
    tuning.kernel_width = c.kernel_width;
    tuning.kernel_type = c.kernel_type;
    // Fields and taps that the kernel does not write keep kUntouched, which is what the "nothing
    // written" cases expect.
    auto record = rux_test::poisoned<Record>();
    ASSERT_EQ(Compute(c.has_entry ? &entry : nullptr, c.has_tuning ? &tuning : nullptr, record.get()), 0);
    // The order here must match the field list documented on Case::fields.
    const std::vector<int32_t> fields = {record->enable,          record->scaling_ratio, record->horizontal_offset,
                                         record->vertical_offset, record->output_height, record->output_width,
                                         record->input_height};
    EXPECT_EQ(fields, c.fields);
    for (const Taps& t : c.taps) {
      EXPECT_EQ(record->vkernel_LUT[t.index], t.value) << "tap " << t.index;
      EXPECT_EQ(record->hkernel_LUT[t.index], t.value) << "tap " << t.index;
    }
  }
}

TEST(B2iDs, RatiosOffsetsAndFilterShapes_1_0_0) {
  check_all<rux::jeb_rux_algo_b2i_ds_0_t, jeb_rux_isp_b2i_ds_1_0_0_t, &jeb_rux_compute_b2i_ds_1_0_0>(
      rux::kernel_id::b2i_ds_1_0_0);
}

TEST(B2iDs, RatiosOffsetsAndFilterShapes_1_0_1) {
  check_all<rux::jeb_rux_algo_b2i_ds_1_t, jeb_rux_isp_b2i_ds_1_0_1_t, &jeb_rux_compute_b2i_ds_1_0_1>(
      rux::kernel_id::b2i_ds_1_0_1);
}

// Checks all 129 entries rather than samples, so the ramp from 512 down in steps of 8 must end
// exactly at index 64 and stay 0 up to index 128.
TEST(B2iDs, TriangleTapsFallLinearly) {
  // 4:1 with width 2: C = 64 taps of (1 - i/64) * 512, i.e. 512 - 8i.
  jeb_isp_vmo_resolution_info info = make_resolution(4000, 3000, 1000, 750);
  jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::b2i_ds_1_0_0, 1, &info);
  rux::jeb_rux_algo_b2i_ds_0_t tuning{2, 0};
  jeb_rux_isp_b2i_ds_1_0_0_t record{};
  ASSERT_EQ(jeb_rux_compute_b2i_ds_1_0_0(&entry, &tuning, &record), 0);
  for (int i = 0; i < 129; ++i) EXPECT_EQ(record.vkernel_LUT[i], i < 64 ? 512 - 8 * i : 0) << i;
}

TEST(B2iDs, MissingRecordIsAnError) {
  rux_test::LogCapture log;
  jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::b2i_ds_1_0_1);
  rux::jeb_rux_algo_b2i_ds_1_t tuning{2, 0};
  // Each call fails with -1 on the null record even when the tuning is null too. The message names
  // the function's own kernel, not the entry's uuid, which is b2i_ds_1_0_1 for both calls.
  EXPECT_EQ(jeb_rux_compute_b2i_ds_1_0_0(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_b2i_ds_1_0_1(&entry, &tuning, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: b2i_ds_1_0_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: b2i_ds_1_0_1: no valid output pointer."}));
}

}  // namespace
