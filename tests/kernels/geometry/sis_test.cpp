// Power-of-two downscalers sis_1, sis_1_0_a and sis_1_0_b (one computation) and ds_dynamic.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::kUntouched;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// All three sis variants must log with this same prefix.
const std::string kPrefix = "JEBRUX: ERROR: jeb_rux_compute_sis_1_intern: ";

// Message for a factor that is not a supported power of two. The argument is the factor as printed
// with six decimals.
std::string invalid(const char* s) {
  return kPrefix + "user requests an invalid scale factor " + s +
         ". The closest scale factor from the bottom will be selected and the rest will be done by additional input "
         "cropping";
}

// has_history and has_ltm control whether the entry carries a resolution history and whether
// tone-mapping results are passed. history_width and grid_columns feed those two inputs.
// expected_dsf is the downscale code written to the record's DSF field.
struct Case {
  const char* name;
  int32_t enable;
  bool has_resolution, has_history, has_ltm;
  jeb_isp_vmo_resolution_info info;
  int32_t history_width, grid_columns;
  int32_t expected_enable, expected_dsf;
  std::vector<std::string> log;
};

// The codes map factor 2 to 0, 4 to 1, 8 to 2 and 16 to 3. The axes case takes the smaller factor:
// 4208/2104 = 2 and 3120/1040 = 3, giving 2 and a warning. An unsupported factor drops to the
// power of two below it, so 3 gives code 0. Factors past 16 stay at code 3, and factor 1 or an
// output size of 0 turns the scaler off. Without resolution info, the grid cases follow the chain
// of values given in their names.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"4208x3120 to 1052x780: 4", 1, true, false, false, make_resolution(4208, 3120, 1052, 780), 0, 0, 1, 1, {}},
      {"axes 2 and 3: the smaller, 2",
       1,
       true,
       false,
       false,
       make_resolution(4208, 3120, 2104, 1040),
       0,
       0,
       1,
       0,
       {kPrefix + "user requests different scale factor for x and for y axis. Scaler cannot do this. scale_x = "
                  "2.000000. scale_y = 3.000000. The minimum of the two is used."}},
      {"8", 1, true, false, false, make_resolution(4096, 2048, 512, 256), 0, 0, 1, 2, {}},
      {"16", 1, true, false, false, make_resolution(4096, 2048, 256, 128), 0, 0, 1, 3, {}},
      {"equal sizes: 1 is no factor, disabled",
       1,
       true,
       false,
       false,
       make_resolution(1920, 1080, 1920, 1080),
       0,
       0,
       0,
       0,
       {invalid("1.000000")}},
      {"3: code 0, stays enabled",
       1,
       true,
       false,
       false,
       make_resolution(3000, 3000, 1000, 1000),
       0,
       0,
       1,
       0,
       {invalid("3.000000")}},
      {"32: code limited to 3",
       1,
       true,
       false,
       false,
       make_resolution(3200, 3200, 100, 100),
       0,
       0,
       1,
       3,
       {invalid("32.000000")}},
      {"output size 0: off, no factor", 1, true, false, false, make_resolution(1920, 1080, 0, 1080), 0, 0, 0, 0, {}},
      {"tone-mapping grid of 40 columns, 1920 wide: 4.8 -> 5 -> 4", 1, false, true, true, {}, 1920, 40, 1, 1, {}},
      {"tone-mapping grid of 100 columns: 1.2 -> 1 -> 2", 1, false, true, true, {}, 1920, 100, 1, 0, {}},
      {"tone-mapping grid of 3 columns: 38.4 -> 16", 1, false, true, true, {}, 1920, 3, 1, 3, {}},
      {"no resolution information, no tone-mapping results", 1, false, true, false, {}, 1920, 40, 0, 0, {}},
      {"no resolution information, no history", 1, false, false, true, {}, 1920, 40, 0, 0, {}},
      {"disabled entry", 0, true, false, false, make_resolution(4208, 3120, 1052, 780), 0, 0, 0, 0, {}},
  };
  return table;
}

template <typename Record, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const jeb_ltm_results*, Record*)>
void check_all(jeb_rux_uuid uuid) {
  // Allocated once and reused. Each case sets grid_columns before the call, so no value carries
  // over between cases.
  auto ltm = std::make_unique<jeb_ltm_results>();
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    rux_test::LogCapture log;
    jeb_isp_vmo_resolution_info info = c.info;
    // Only the output width varies; the 4000x3000 input and the 1080 output height stay fixed.
    jeb_isp_vmo_resolution_info history = make_resolution(4000, 3000, c.history_width, 1080);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, c.has_resolution ? &info : nullptr);
    // Set after make_run_kernel; nullptr exercises the missing-history path.
    entry.resolution_history = c.has_history ? &history : nullptr;
    ltm->grid_columns = c.grid_columns;
    Record record;
    // Poisoned so that enable and DSF must both be written for the case to pass.
    rux_test::poison(record);
    EXPECT_EQ(Compute(&entry, c.has_ltm ? ltm.get() : nullptr, &record), 0);
    EXPECT_EQ(record.enable, c.expected_enable);
    EXPECT_EQ(record.DSF, c.expected_dsf);
    EXPECT_EQ(log.texts(), c.log);
  }
  // Without an entry: -1 and the record left as it was.
  Record record;
  // A null entry must return -1 and leave both fields at kUntouched.
  rux_test::poison(record);
  EXPECT_EQ(Compute(nullptr, ltm.get(), &record), -1);
  EXPECT_EQ(record.enable, kUntouched);
  EXPECT_EQ(record.DSF, kUntouched);
  // A valid entry with a null record also returns -1.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid);
  EXPECT_EQ(Compute(&entry, ltm.get(), nullptr), -1);
}

TEST(Sis, Sis1) { check_all<jeb_rux_isp_sis_1_t, &jeb_rux_compute_sis_1>(rux::kernel_id::sis_1); }
TEST(Sis, Sis10a) { check_all<jeb_rux_isp_sis_1_0_a_t, &jeb_rux_compute_sis_1_0_a>(rux::kernel_id::sis_1_0_a); }
TEST(Sis, Sis10b) { check_all<jeb_rux_isp_sis_1_0_b_t, &jeb_rux_compute_sis_1_0_b>(rux::kernel_id::sis_1_0_b); }

// extract_pos comes out as 1 whatever the tuning value (3 here). It is also 1 for a disabled entry
// and for a null entry and tuning. Only a null record fails: it returns -1 and logs a single error
// message.
TEST(DsDynamic, FixedPosition) {
  rux_test::LogCapture log;
  jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::ds_dynamic, 0);
  rux::jeb_rux_algo_ds_dynamic_t params{3};
  jeb_rux_isp_ds_dynamic_t record{};
  EXPECT_EQ(jeb_rux_compute_ds_dynamic(&entry, &params, &record), 0);
  EXPECT_EQ(record.extract_pos, 1);
  EXPECT_EQ(jeb_rux_compute_ds_dynamic(nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.extract_pos, 1);
  EXPECT_EQ(jeb_rux_compute_ds_dynamic(&entry, &params, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: ds_dynamic: no valid output pointer."});
}

}  // namespace
