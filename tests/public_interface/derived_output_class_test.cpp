// A driver outside the library derives its own class from a kernel's output class to watch the
// values the stages write through the output class's setter hooks, and drives the kernel stage by
// stage with it: the library's stage drivers take any class derived from the kernel's own output
// class (and refuse an output object of another class).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rux/direct_results/misc.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/algo_registry.h"
#include "rux/rux_frame.h"
#include "rux/rux_structure.h"

namespace {

constexpr int32_t kDrainer = 11470;
constexpr int32_t kMotionCompensation = 1886;

// The last value each field's setter hook was given, and how many values the hooks were given.
struct Seen {
  void set(const char* field, int32_t value) {
    last[field] = value;
    ++count;
  }
  std::map<std::string, int32_t> last;
  int count = 0;
};

class WatchedDrainer : public rux::jeb_rux_input_system_drainer_output {
 public:
  void local_hw_set_binning_bayer_enable(int32_t v) override { seen.set("binning_bayer_enable", v); }
  void local_hw_set_binning_4cell_enable(int32_t v) override { seen.set("binning_4cell_enable", v); }
  void local_hw_set_crop_enable(int32_t v) override { seen.set("crop_enable", v); }
  void local_hw_set_crop_line_top(int32_t v) override { seen.set("crop_line_top", v); }
  void local_hw_set_crop_line_bot(int32_t v) override { seen.set("crop_line_bot", v); }
  Seen seen;
};

class WatchedMotionCompensation : public rux::jeb_rux_tnr7_mc_1_0_output {
 public:
  void local_hw_set_passThrough(int32_t v) override { seen.set("passThrough", v); }
  void local_hw_set_imageHeightFR(int32_t v) override { seen.set("imageHeightFR", v); }
  void local_hw_set_imageWidthFR(int32_t v) override { seen.set("imageWidthFR", v); }
  void local_hw_set_imageHeightDS(int32_t v) override { seen.set("imageHeightDS", v); }
  void local_hw_set_imageWidthDS(int32_t v) override { seen.set("imageWidthDS", v); }
  Seen seen;
};

// A blob holding one tuning record.
template <typename T>
std::vector<uint64_t> one_record_blob(const T& record) {
  const uint32_t payload = (sizeof record + 7u) & ~7u;
  std::vector<uint64_t> blob((8 + payload) / 8, 0);
  const uint32_t header[2] = {static_cast<uint32_t>(rux::algo_record_info<T>::id), 8 + payload};
  std::memcpy(blob.data(), header, sizeof header);
  std::memcpy(reinterpret_cast<char*>(blob.data()) + 8, &record, sizeof record);
  return blob;
}

// A central structure prepared as a run prepares it, with the blob's records mapped.
std::unique_ptr<jeb_rux_structure> prepared_structure(const std::vector<uint64_t>* blob_words) {
  auto structure = std::make_unique<jeb_rux_structure>();
  init_rux_structs(structure.get());
  jeb_rux_run_reset_autogen(structure.get());
  if (blob_words != nullptr) {
    jeb_binary_data blob{const_cast<uint64_t*>(blob_words->data()), static_cast<uint32_t>(blob_words->size() * 8), {}};
    EXPECT_EQ(jeb_rux_run_parse(structure.get(), &blob), 0);
  }
  return structure;
}

// The library keeps the kernel classes' type information to itself, which UBSan's vptr check of a
// caller would need to see.
__attribute__((no_sanitize("vptr"))) void drive_drainer(const jeb_isp_vmo_run_kernels* entry,
                                                        const jeb_rux_structure* structure, WatchedDrainer* output) {
  RuxKernel_input_system_drainer kernel;
  ASSERT_EQ(kernel.getNumCompute(), 2u);

  // The stream-constant stage: every field 0.
  EXPECT_FALSE(kernel.wugIsChanged(entry, structure, 0));
  EXPECT_EQ(kernel.wugCompute(entry, structure, 0, output), 0);
  EXPECT_EQ(output->seen.last, (std::map<std::string, int32_t>{{"binning_bayer_enable", 0},
                                                               {"binning_4cell_enable", 0},
                                                               {"crop_enable", 0},
                                                               {"crop_line_top", 0},
                                                               {"crop_line_bot", 0}}));
  const jeb_rux_isp_input_system_drainer_t* record = output->record();
  EXPECT_EQ(record->crop_enable, 0);
  EXPECT_EQ(record->crop_line_bot, 0);

  // The per-frame stage, which runs on every frame: the crop from top margin 8 over 1080 output
  // lines, its last line 8 + 1080 - 1.
  output->seen = Seen{};
  EXPECT_TRUE(kernel.wugIsChanged(entry, structure, 1));
  EXPECT_EQ(kernel.wugCompute(entry, structure, 1, output), 0);
  EXPECT_EQ(output->seen.last, (std::map<std::string, int32_t>{{"binning_bayer_enable", 0},
                                                               {"binning_4cell_enable", 0},
                                                               {"crop_enable", 1},
                                                               {"crop_line_top", 8},
                                                               {"crop_line_bot", 1087}}));
  EXPECT_EQ(record->binning_bayer_enable, 0);
  EXPECT_EQ(record->binning_4cell_enable, 0);
  EXPECT_EQ(record->crop_enable, 1);
  EXPECT_EQ(record->crop_line_top, 8);
  EXPECT_EQ(record->crop_line_bot, 1087);
  EXPECT_EQ(output->local_hw_get_crop_line_bot(), 1087);
}

TEST(DerivedOutputClass, DrainerStagesDrivenOneByOneReachTheDriversHooks) {
  jeb_isp_vmo_resolution_info resolution{};
  resolution.input_crop.top = 8;
  resolution.output_height = 1080;
  jeb_isp_vmo_run_kernels entry{};
  entry.kernel_uuid = kDrainer;
  entry.enable = 1;
  entry.resolution_info = &resolution;
  const auto structure = prepared_structure(nullptr);

  auto record = std::make_unique<jeb_rux_isp_input_system_drainer_t>();
  std::memset(record.get(), 0xff, sizeof *record);  // every field -1 until written
  WatchedDrainer output;
  output.setOutputDataBuffer(record.get());
  drive_drainer(&entry, structure.get(), &output);
}

__attribute__((no_sanitize("vptr"))) int32_t compute_motion_compensation(const jeb_isp_vmo_run_kernels* entry,
                                                                         const jeb_rux_structure* structure,
                                                                         rux::RuxOutputObject* output) {
  rux::RuxKernel_tnr7_mc_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 1u);
  return kernel.wugCompute(entry, structure, 0, output);
}

TEST(DerivedOutputClass, MotionCompensationValuesReachTheDriversHooks) {
  // The tuning's pass-through 0 (its default is 1) and the frame sizes of the temporal noise
  // reduction, the full-resolution height clamped to 16383.
  rux::jeb_rux_algo_tnr7_mc_1_0_t tuning{};
  tuning.passthrough = 0;
  const std::vector<uint64_t> blob = one_record_blob(tuning);
  const auto structure = prepared_structure(&blob);
  jeb_tnr7_t frame{};
  frame.full_width = 4096;
  frame.full_height = 20000;
  frame.downscaled_width = 1024;
  frame.downscaled_height = 544;
  structure->direct_results.tnr7 = &frame;
  jeb_isp_vmo_run_kernels entry{};
  entry.kernel_uuid = kMotionCompensation;
  entry.enable = 1;

  auto record = std::make_unique<jeb_rux_isp_tnr7_mc_1_0_t>();
  std::memset(record.get(), 0xff, sizeof *record);
  WatchedMotionCompensation output;
  output.setOutputDataBuffer(record.get());
  EXPECT_EQ(compute_motion_compensation(&entry, structure.get(), &output), 0);
  EXPECT_EQ(output.seen.count, 5);
  EXPECT_EQ(output.seen.last, (std::map<std::string, int32_t>{{"passThrough", 0},
                                                              {"imageHeightFR", 16383},
                                                              {"imageWidthFR", 4096},
                                                              {"imageHeightDS", 544},
                                                              {"imageWidthDS", 1024}}));
  EXPECT_EQ(record->passThrough, 0);
  EXPECT_EQ(record->imageHeightFR, 16383);
  EXPECT_EQ(record->imageWidthFR, 4096);
  EXPECT_EQ(record->imageHeightDS, 544);
  EXPECT_EQ(record->imageWidthDS, 1024);

  // Disabled: pass-through 1 and the four sizes 0, through the hooks as well.
  entry.enable = 0;
  output.seen = Seen{};
  EXPECT_EQ(compute_motion_compensation(&entry, structure.get(), &output), 0);
  EXPECT_EQ(output.seen.count, 5);
  EXPECT_EQ(
      output.seen.last,
      (std::map<std::string, int32_t>{
          {"passThrough", 1}, {"imageHeightFR", 0}, {"imageWidthFR", 0}, {"imageHeightDS", 0}, {"imageWidthDS", 0}}));
  EXPECT_EQ(record->passThrough, 1);
  EXPECT_EQ(record->imageHeightFR, 0);
  EXPECT_EQ(record->imageWidthDS, 0);
}

TEST(DerivedOutputClass, AnotherKernelsOutputClassIsRefused) {
  const auto structure = prepared_structure(nullptr);
  jeb_tnr7_t frame{640, 480, 320, 240};
  structure->direct_results.tnr7 = &frame;
  jeb_isp_vmo_run_kernels entry{};
  entry.kernel_uuid = kMotionCompensation;
  entry.enable = 1;
  auto record = std::make_unique<jeb_rux_isp_input_system_drainer_t>();
  std::memset(record.get(), 0xff, sizeof *record);
  WatchedDrainer output;
  output.setOutputDataBuffer(record.get());
  EXPECT_EQ(compute_motion_compensation(&entry, structure.get(), &output), -1);
  EXPECT_EQ(output.seen.count, 0);
  EXPECT_EQ(record->crop_enable, -1);
}

}  // namespace
