// Output scaler 2.0 and upscaler 1.0: ratios, luma and chroma start phases, filter tables, and the
// bypass / ineffective paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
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

// One expected entry of a filter table: the table position to check and the value it must hold
// after the compute call.
struct Tap {
  int index;
  int32_t value;
};

// ---- outputscaler_2_0 ----

struct OutputCase {
  const char* name;
  // Input and output sizes for the kernel. Each case copies them into a local because the
  // run-kernel entry keeps a pointer to them.
  jeb_isp_vmo_resolution_info info;
  int32_t kernel_width, kernel_type, chroma_pos;
  // enable, scaling_ratio, h/v luma offsets, h/v chroma offsets, output_height, output_width
  std::vector<int32_t> fields;
  // Sparse checks on the luma and chroma tables. Position 128 is checked as 0 in each computing
  // case, so both tables are read up to index 128.
  std::vector<Tap> luma, chroma;
};

// The scaling ratio is input over output in 16.16 fixed point: 1920 to 960 gives 2 × 65536 =
// 131072. Each start phase is (ratio − 1) / 2 in the same format: 2x gives 32768, 4x gives 98304,
// and the 16x limit gives 7.5 × 65536 = 491520. Chroma position 1 clears only the horizontal
// chroma phase, and position 2 clears both.
TEST(OutputScaler20, RatioPhasesAndTables) {
  // The bypass rows expect enable 0, ratio 65536 and zero phases, with the tables keeping
  // kUntouched. For 1920×1080 to 1920×540 the smaller of the two ratios is 1, so the block is
  // bypassed.
  const std::vector<OutputCase> cases = {
      {"1920x1080 to 960x540, triangle width 2, chroma position 0",
       make_resolution(1920, 1080, 960, 540),
       2,
       0,
       0,
       {1, 131072, 32768, 32768, 32768, 32768, 540, 960},
       {{0, 512}, {1, 508}, {127, 4}, {128, 0}},
       {{0, 1024}, {1, 1016}, {127, 8}, {128, 0}}},
      {"chroma position 1: horizontal phase 0",
       make_resolution(1920, 1080, 960, 540),
       2,
       0,
       1,
       {1, 131072, 32768, 32768, 0, 32768, 540, 960},
       {{0, 512}},
       {{0, 1024}}},
      {"chroma position 2: both phases 0",
       make_resolution(1920, 1080, 960, 540),
       2,
       0,
       2,
       {1, 131072, 32768, 32768, 0, 0, 540, 960},
       {{0, 512}},
       {{0, 1024}}},
      {"4x with width 5: luma width 4, chroma width 2",
       make_resolution(1920, 1080, 480, 270),
       5,
       0,
       0,
       {1, 262144, 98304, 98304, 98304, 98304, 270, 480},
       {{0, 256}, {1, 254}, {127, 2}, {128, 0}},
       {{0, 512}, {1, 508}, {127, 4}, {128, 0}}},
      {"20x limited to 16x, cubic a = 0.5 over 16 taps",
       make_resolution(1920, 1080, 96, 54),
       50,
       1,
       0,
       {1, 1048576, 491520, 491520, 491520, 491520, 54, 96},
       {{0, 1024}, {4, 448}, {8, 0}, {12, 64}, {16, 0}, {128, 0}},
       {{0, 1024}, {4, 448}, {8, 0}, {12, 64}, {16, 0}, {128, 0}}},
      {"equal sizes: bypassed after the phases",
       make_resolution(1920, 1080, 1920, 1080),
       2,
       0,
       0,
       {0, 65536, 0, 0, 0, 0, 1080, 1920},
       {{0, kUntouched}},
       {{0, kUntouched}}},
      {"width kept, height halved: the smaller ratio is 1, bypassed",
       make_resolution(1920, 1080, 1920, 540),
       2,
       0,
       1,
       {0, 65536, 0, 0, 0, 0, 540, 1920},
       {{0, kUntouched}},
       {{0, kUntouched}}},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::outputscaler_2_0_6800, 1, &info);
    rux::jeb_rux_algo_outputscaler_2_0_t params{c.kernel_width, c.kernel_type, c.chroma_pos};
    // The record is pre-filled, so any field the kernel does not write reads back as kUntouched.
    auto record = rux_test::poisoned<jeb_rux_isp_outputscaler_2_0_t>();
    ASSERT_EQ(jeb_rux_compute_outputscaler_2_0(&entry, &params, record.get()), 0);
    // Gathering the eight fields into one vector makes a failure report every field at once, in
    // the order given by the comment on fields.
    EXPECT_EQ((std::vector<int32_t>{record->enable, record->scaling_ratio, record->horizontal_offset_luma,
                                    record->vertical_offset_luma, record->horizontal_offset_chroma,
                                    record->vertical_offset_chroma, record->output_height, record->output_width}),
              c.fields);
    for (const Tap& t : c.luma) EXPECT_EQ(record->kernel_LUT[t.index], t.value) << "luma tap " << t.index;
    for (const Tap& t : c.chroma) EXPECT_EQ(record->chroma_kernel_LUT[t.index], t.value) << "chroma tap " << t.index;
  }
}

// Each rejected input still returns 0 and writes enable = 0, while the ratio and table keep the
// fill. Missing resolution and a zero size log different errors. A disabled entry with valid sizes
// logs nothing.
TEST(OutputScaler20, BypassPathsWriteOnlyEnable) {
  struct Case {
    const char* name;
    bool has_entry, has_params, has_resolution;
    int32_t enable;
    jeb_isp_vmo_resolution_info info;
    std::vector<std::string> log;
  };
  // Only a prefix is stored because the message for a null entry goes on to print the inputs. That
  // tail is not compared.
  const std::string missing =
      "JEBRUX: ERROR: Mandatory parameters missing. outputscaler_2_0 set to bypass. Rux inputs: run_kernels: ";
  const std::vector<Case> cases = {
      {"no resolution information",
       true,
       true,
       false,
       1,
       {},
       {"JEBRUX: ERROR: Mandatory parameters missing. outputscaler_2_0 set to bypass. run_kernels->resolution_info: "
        "(nil)"}},
      {"output height 0",
       true,
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 0),
       {"JEBRUX: ERROR: outputscaler_2_0: input resolution invalid. Block disabled. outputscaler_2_0 set to bypass."}},
      {"input width 0",
       true,
       true,
       true,
       1,
       make_resolution(0, 1080, 960, 540),
       {"JEBRUX: ERROR: outputscaler_2_0: input resolution invalid. Block disabled. outputscaler_2_0 set to bypass."}},
      {"disabled entry: silent", true, true, true, 0, make_resolution(1920, 1080, 960, 540), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rux_test::LogCapture log;
    jeb_isp_vmo_resolution_info info = c.info;
    // The entry pointer is left null when a case has no resolution information. That is how the
    // kernel's null check is reached.
    jeb_isp_vmo_run_kernels entry =
        make_run_kernel(rux::kernel_id::outputscaler_2_0_51856, c.enable, c.has_resolution ? &info : nullptr);
    rux::jeb_rux_algo_outputscaler_2_0_t params{2, 0, 0};
    auto record = rux_test::poisoned<jeb_rux_isp_outputscaler_2_0_t>();
    EXPECT_EQ(jeb_rux_compute_outputscaler_2_0(&entry, &params, record.get()), 0);
    EXPECT_EQ(record->enable, 0);
    EXPECT_EQ(record->scaling_ratio, kUntouched);
    EXPECT_EQ(record->kernel_LUT[0], kUntouched);
    EXPECT_EQ(log.texts(), c.log);
  }
  rux_test::LogCapture log;
  auto record = rux_test::poisoned<jeb_rux_isp_outputscaler_2_0_t>();
  // A null entry and null tuning with a valid record is still treated as a bypass: return 0,
  // enable 0, and exactly one error line.
  EXPECT_EQ(jeb_rux_compute_outputscaler_2_0(nullptr, nullptr, record.get()), 0);
  EXPECT_EQ(record->enable, 0);
  ASSERT_EQ(log.texts().size(), 1u);
  // rfind with start position 0 only matches at the beginning, so this is a prefix test.
  EXPECT_EQ(log.texts()[0].rfind(missing, 0), 0u) << log.texts()[0];
  // Only a null output record gives −1, and it is logged as an error.
  EXPECT_EQ(jeb_rux_compute_outputscaler_2_0(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: outputscaler_2_0: no valid output pointer.");
}

// An odd output height (541) logs one warning at level 2 but does not stop the computation.
// 1920/960 still yields the 2x ratio 131072.
TEST(OutputScaler20, OddOutputHeightWarnsAndComputes) {
  rux_test::LogCapture log;
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1082, 960, 541);
  jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::outputscaler_2_0_6800, 1, &info);
  rux::jeb_rux_algo_outputscaler_2_0_t params{2, 0, 0};
  jeb_rux_isp_outputscaler_2_0_t record{};
  EXPECT_EQ(jeb_rux_compute_outputscaler_2_0(&entry, &params, &record), 0);
  EXPECT_EQ(record.enable, 1);
  EXPECT_EQ(record.scaling_ratio, 131072);
  // lines() exposes the log level together with the text; texts() compares text only.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 2);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: WARNING: outputscaler_2_0: output vertical resolution not even");
}

// ---- upscaler_1_0 ----

struct UpCase {
  const char* name;
  // These flags choose null for the entry, the tuning record or the resolution pointer, to drive
  // the ineffective path.
  bool has_entry, has_params, has_resolution;
  int32_t enable;
  jeb_isp_vmo_resolution_info info;
  int32_t kernel_width, kernel_type;
  // upscale_enable, scaling_ratio, output_height, output_width, cropper input w/h, x/y offsets,
  // cropper output w/h, upscale input h/w
  std::vector<int32_t> fields;
  std::vector<Tap> luma, chroma;
};

// The ineffective table: a stored smooth low-pass shape.
const std::vector<Tap> kFixedLut = {{0, 881},  {4, 875}, {60, 129}, {70, 3},  {71, -6}, {88, -74},
                                    {89, -74}, {122, 0}, {124, 2},  {125, 2}, {128, 0}};

// The upscaler ratio is cropped input over output in 16.16: 960 to 1920 gives 32768. It is limited
// to the range 8192 to 65536. 960 to 9600 would be 6553.6 and becomes 8192; 960 to 480 would be
// 131072 and becomes 65536. Cropping {10, 20, 30, 40} on 1000×600 gives offsets 10 and 20 and a
// 960×540 result, because 1000 − 10 − 30 = 960 and 600 − 20 − 40 = 540. The upscale input sizes
// follow the crop. With kernel width 1 at 8x, the luma table falls from 1024 to 0 by position 64.
TEST(Upscaler10, CropperRatioAndTables) {
  // A short alias so the rows of ineffective results stay on one line each.
  constexpr int32_t U = kUntouched;
  // A valid but disabled entry still gets its sizes and ratio, with upscale_enable 0 and the fixed
  // table. A missing entry, tuning record or resolution, or any zero size, gives only
  // upscale_enable 0, ratio 65536 and the fixed table. This holds even when the entry is disabled.
  const std::vector<UpCase> cases = {
      {"960x540 to 1920x1080, triangle width 2",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 1920, 1080),
       2,
       0,
       {1, 32768, 1080, 1920, 960, 540, 0, 0, 960, 540, 540, 960},
       {{0, 512}, {1, 508}, {127, 4}, {128, 0}},
       {{0, 1024}, {1, 1016}, {127, 8}, {128, 0}}},
      {"to 7680x4320: 8x",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 7680, 4320),
       1,
       0,
       {1, 8192, 4320, 7680, 960, 540, 0, 0, 960, 540, 540, 960},
       {{0, 1024}, {1, 1008}, {63, 16}, {64, 0}, {128, 0}},
       {{0, 1024}, {127, 8}, {128, 0}}},
      {"to 9600x5400: limited to 8192",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 9600, 5400),
       2,
       0,
       {1, 8192, 5400, 9600, 960, 540, 0, 0, 960, 540, 540, 960},
       {},
       {}},
      {"output smaller than the cropped input: limited to 65536",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 480, 270),
       2,
       0,
       {1, 65536, 270, 480, 960, 540, 0, 0, 960, 540, 540, 960},
       {},
       {}},
      {"crop 10, 20, 30, 40 then 2x",
       true,
       true,
       true,
       1,
       make_resolution(1000, 600, 1920, 1080, {10, 20, 30, 40}),
       2,
       0,
       {1, 32768, 1080, 1920, 1000, 600, 10, 20, 960, 540, 540, 960},
       {},
       {}},
      {"cubic a = 0.5 in steps of 1/64",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 1920, 1080),
       50,
       1,
       {1, 32768, 1080, 1920, 960, 540, 0, 0, 960, 540, 540, 960},
       {{0, 1024}, {16, 840}, {32, 448}, {64, 0}, {96, 64}, {128, 0}},
       {{0, 1024}, {32, 448}, {96, 64}, {128, 0}}},
      {"disabled: fixed table, sizes and ratio still set",
       true,
       true,
       true,
       0,
       make_resolution(960, 540, 1920, 1080),
       2,
       0,
       {0, 32768, 1080, 1920, 960, 540, 0, 0, 960, 540, 540, 960},
       kFixedLut,
       kFixedLut},
      {"no tuning record: ineffective values only",
       true,
       false,
       true,
       1,
       make_resolution(960, 540, 1920, 1080),
       2,
       0,
       {0, 65536, U, U, U, U, U, U, U, U, U, U},
       kFixedLut,
       kFixedLut},
      {"no entry: ineffective values only",
       false,
       true,
       true,
       1,
       {},
       2,
       0,
       {0, 65536, U, U, U, U, U, U, U, U, U, U},
       kFixedLut,
       kFixedLut},
      {"no resolution information: ineffective values only",
       true,
       true,
       false,
       1,
       {},
       2,
       0,
       {0, 65536, U, U, U, U, U, U, U, U, U, U},
       kFixedLut,
       kFixedLut},
      {"output width 0 (would divide by 0): ineffective values only",
       true,
       true,
       true,
       1,
       make_resolution(960, 540, 0, 1080),
       2,
       0,
       {0, 65536, U, U, U, U, U, U, U, U, U, U},
       kFixedLut,
       kFixedLut},
      {"disabled with output height 0: ineffective values only",
       true,
       true,
       true,
       0,
       make_resolution(960, 540, 1920, 0),
       2,
       0,
       {0, 65536, U, U, U, U, U, U, U, U, U, U},
       kFixedLut,
       kFixedLut},
  };
  for (const UpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh local copy for each case, since the entry points at it during the call.
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry =
        make_run_kernel(rux::kernel_id::upscaler_1_0, c.enable, c.has_resolution ? &info : nullptr);
    rux::jeb_rux_algo_upscaler_1_0_t params{c.kernel_width, c.kernel_type};
    auto record = rux_test::poisoned<jeb_rux_isp_upscaler_1_0_t>();
    // Every case returns 0, including those with null inputs. Only a null record is an error,
    // which is covered by the separate test below.
    ASSERT_EQ(
        jeb_rux_compute_upscaler_1_0(c.has_entry ? &entry : nullptr, c.has_params ? &params : nullptr, record.get()),
        0);
    EXPECT_EQ((std::vector<int32_t>{record->upscale_enable, record->scaling_ratio, record->output_height,
                                    record->output_width, record->cropper_input_width, record->cropper_input_height,
                                    record->cropper_x_output_offset, record->cropper_y_output_offset,
                                    record->cropper_output_width, record->cropper_output_height,
                                    record->upscale_input_height, record->upscale_input_width}),
              c.fields);
    // Cases with empty tap lists check the sizes and ratio only.
    for (const Tap& t : c.luma) EXPECT_EQ(record->kernel_LUT[t.index], t.value) << "luma tap " << t.index;
    for (const Tap& t : c.chroma) EXPECT_EQ(record->chroma_kernel_LUT[t.index], t.value) << "chroma tap " << t.index;
  }
}

// A null output record is the only path that returns −1. It logs exactly one error line.
TEST(Upscaler10, MissingRecordIsAnError) {
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_upscaler_1_0(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: upscaler_1_0: no valid output pointer."});
}

}  // namespace
