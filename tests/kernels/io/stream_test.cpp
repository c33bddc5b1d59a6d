// Stream and bookkeeping kernels: the fixed-setting classes (cvt_1_0, dol_mapper, nv12reader,
// nv12writer) with their stub stage drivers, the input-system drainer and its accessor hooks, the
// rynr collector and splitter, stream2mmio and debug_info.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernels/io/io_kernel_support.h"
#include "kernels/io/stream_kernels.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/compression_stream.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;
using io_test::kUntouched;
using io_test::Outcome;
using rux_test::LogCapture;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

// Checks the stream and bookkeeping compute functions and their RuxKernel stage drivers, giving
// each a run-kernel entry and optional tuning, general or resolution data. Fixed-setting kernels
// write a constant block unless the entry is present and disabled. The drainer, rynr and
// stream2mmio derive their words from crop margins or the format code. A null output record
// returns -1 in every case shown here. S marks a record word that the compute leaves at its
// sentinel value.
constexpr int32_t S = kUntouched;

// These are the 23 words cvt_1_0 writes when it is enabled or given no entry. The disabled form
// differs only in the first word, which is cleared to 0.
const std::vector<int32_t> kCvtSetting = {1,    0, 0, 0, 0,    0, 0,           // enable, six stage enables
                                          2048, 0, 0, 0, 2048, 0, 0, 0, 2048,  // identity matrix
                                          0,    0, 0, 0, 0,    0, 0};          // shuffle map, decimation type
// These are the 19 words dol_mapper writes, except when the entry has enable 0 and a tuning record
// is also present.
const std::vector<int32_t> kDolMapperSetting = {0, 3, 0, 1, 16, 33, 4, 21, 36, 32, 0, 1, 16, 33, 4, 21, 36, 32, 2};

// A null entry gives the same words as an enabled one, so only a present entry with enable 0
// selects the disabled values.
TEST(FixedSettingKernels, SettingDisabledValuesAndMissingInputs) {
  const auto disabled_cvt = [] {
    std::vector<int32_t> v = kCvtSetting;
    v[0] = 0;
    return v;
  }();
  struct Case {
    const char* name;
    Outcome (*run)(const jeb_isp_vmo_run_kernels*);
    std::vector<int32_t> setting;
    std::vector<int32_t> disabled;
  };
  const std::vector<Case> cases = {
      {"cvt_1_0", &io_test::run<jeb_rux_isp_cvt_1_0_t, &jeb_rux_compute_cvt_1_0>, kCvtSetting, disabled_cvt},
      {"nv12reader",
       &io_test::run<jeb_rux_isp_nv12reader_t, &jeb_rux_compute_nv12reader>,
       {1, 1, 12, 12, 16},
       {0, 0, 0, 0, 0}},
      {"nv12writer", &io_test::run<jeb_rux_isp_nv12writer_t, &jeb_rux_compute_nv12writer>, {12, 16}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three kernels get entries tagged cvt_1_0; only the enable field differs between the two.
    jeb_isp_vmo_run_kernels enabled = make_run_kernel(id::cvt_1_0, 1);
    jeb_isp_vmo_run_kernels disabled = make_run_kernel(id::cvt_1_0, 0);
    Outcome out = c.run(&enabled);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.setting);
    out = c.run(nullptr);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.setting);
    out = c.run(&disabled);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.disabled);
  }
}

TEST(DolMapper, FixedMapUnlessDisabled) {
  // Tuning and general data are zero-initialised, since the cases only vary whether they are
  // present.
  const rux::jeb_rux_algo_dol_mapper_t tuning{};
  const vuq_general_data_t general{};
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    bool has_tuning;
    bool has_general;
    std::vector<int32_t> expected;
  };
  // The disabled case needs tuning present: with tuning missing, enable 0 still yields the map.
  const std::vector<Case> cases = {
      {"enabled", true, 1, true, true, kDolMapperSetting},
      {"disabled: every field 0", true, 0, true, true, std::vector<int32_t>(19, 0)},
      {"no general data: the map", true, 1, true, false, kDolMapperSetting},
      {"no tuning record: the map", true, 0, false, true, kDolMapperSetting},
      {"no entry: the map", false, 1, true, true, kDolMapperSetting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::dol_mapper, c.enable);
    // The record is seeded with the sentinel, so any field the compute skips shows up as a
    // mismatch.
    jeb_rux_isp_dol_mapper_t record = io_test::sentinel_record<jeb_rux_isp_dol_mapper_t>();
    EXPECT_EQ(jeb_rux_compute_dol_mapper(c.has_entry ? &entry : nullptr, c.has_tuning ? &tuning : nullptr,
                                         c.has_general ? &general : nullptr, &record),
              0);
    EXPECT_EQ(io_test::words(record), c.expected);
  }
}

// Each of the four fixed-setting classes reports two compute stages. Yet each answers false to
// wugIsChanged and -1 to wugCompute for indices 0, 1 and 2, so the shared output record keeps its
// sentinel words.
TEST(FixedSettingKernels, StageDriversAnswerFalseAndMinusOne) {
  auto structure = rux_test::make_structure();
  RuxKernel_cvt_1_0 cvt;
  RuxKernel_dol_mapper dol_mapper;
  RuxKernel_nv12reader reader;
  RuxKernel_nv12writer writer;
  jeb_rux_isp_nv12writer_t record = io_test::sentinel_record<jeb_rux_isp_nv12writer_t>();
  rux::jeb_rux_nv12writer_output output;
  // Every kernel's wugCompute call gets this one output object, and the final check shows none of
  // them wrote into its record.
  output.setOutputDataBuffer(&record);
  const struct {
    rux::RuxKernel* kernel;
    jeb_rux_uuid uuid;
  } kernels[] = {
      {&cvt, id::cvt_1_0}, {&dol_mapper, id::dol_mapper}, {&reader, id::nv12reader}, {&writer, id::nv12writer}};
  for (const auto& k : kernels) {
    jeb_isp_vmo_run_kernels entry = make_run_kernel(k.uuid);
    EXPECT_EQ(k.kernel->getNumCompute(), 2u);
    for (unsigned int index : {0u, 1u, 2u}) {
      EXPECT_FALSE(k.kernel->wugIsChanged(&entry, structure.get(), index));
      EXPECT_EQ(k.kernel->wugCompute(&entry, structure.get(), index, &output), -1);
    }
  }
  EXPECT_EQ(io_test::words(record), (std::vector<int32_t>{S, S}));
}

// For a null record, each fixed-setting kernel and the drainer return -1 and log a single line
// that names the kernel.
TEST(FixedSettingKernels, NullRecordLogsTheKernelName) {
  const struct {
    const char* kernel;
    int32_t (*call)();
  } cases[] = {
      {"cvt_1_0", [] { return jeb_rux_compute_cvt_1_0(nullptr, nullptr); }},
      {"dol_mapper", [] { return jeb_rux_compute_dol_mapper(nullptr, nullptr, nullptr, nullptr); }},
      {"nv12reader", [] { return jeb_rux_compute_nv12reader(nullptr, nullptr); }},
      {"nv12writer", [] { return jeb_rux_compute_nv12writer(nullptr, nullptr); }},
      {"input_system_drainer", [] { return jeb_rux_compute_input_system_drainer(nullptr, nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kernel);
    LogCapture log;
    EXPECT_EQ(c.call(), -1);
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"JEBRUX: ERROR: " + std::string(c.kernel) + ": no valid output pointer."});
  }
}

// The crop top is the top margin, 8. The bottom is 8 + 1080 - 1 = 1087, the last line kept for the
// 1080-line output. The binning words stay 0, and a disabled entry, no entry or no resolution each
// zero all five words.
TEST(InputSystemDrainer, CropFromTheTopMarginOverTheOutputHeight) {
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    bool has_resolution;
    std::vector<int32_t> expected;  // binning bayer, binning 4cell, crop enable, top, bottom
  };
  const std::vector<Case> cases = {
      {"top 8, height 1080", true, 1, true, {0, 0, 1, 8, 1087}},
      {"disabled", true, 0, true, {0, 0, 0, 0, 0}},
      {"no entry", false, 1, true, {0, 0, 0, 0, 0}},
      {"no resolution information: no crop", true, 1, false, {0, 0, 0, 0, 0}},
  };
  // The input has 1100 lines, with 8 cut at the top and 12 at the bottom, leaving 1080.
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1100, 1920, 1080, {0, 8, 0, 12});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry =
        make_run_kernel(id::input_system_drainer_50407, c.enable, c.has_resolution ? &info : nullptr);
    const Outcome out = io_test::run<jeb_rux_isp_input_system_drainer_t, &jeb_rux_compute_input_system_drainer>(
        c.has_entry ? &entry : nullptr);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

// An output object that notes what its hooks were given.
class RecordingDrainerOutput : public rux::jeb_rux_input_system_drainer_output {
 public:
  // Each hook appends its value, so seen records both the calls and their order.
  void local_hw_set_crop_enable(int32_t v) override { seen.push_back(v); }
  void local_hw_set_crop_line_top(int32_t v) override { seen.push_back(v); }
  void local_hw_set_crop_line_bot(int32_t v) override { seen.push_back(v); }
  std::vector<int32_t> seen;
};

TEST(InputSystemDrainer, FieldsGoThroughTheirHooksAndAccessors) {
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1100, 1920, 1080, {0, 8, 0, 12});
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::input_system_drainer_55449, 1, &info);
  jeb_rux_isp_input_system_drainer_t record = io_test::sentinel_record<jeb_rux_isp_input_system_drainer_t>();
  RecordingDrainerOutput output;
  output.setOutputDataBuffer(&record);
  RuxKernel_input_system_drainer kernel;
  // Calling the per-frame stage directly fires the crop hooks in the order enable, top, bottom,
  // with values 1, 8 and 1087.
  EXPECT_EQ(kernel.jeb_wug_compute_input_system_drainer(&entry, {}, &output), 0);
  EXPECT_EQ(output.seen, (std::vector<int32_t>{1, 8, 1087}));
  // The getter for the bottom line returns the same 1087 the hook received.
  EXPECT_EQ(output.local_hw_get_crop_line_bot(), 1087);

  // The generated driver runs the per-frame stage for each of the drainer's identifiers.
  auto structure = rux_test::make_structure();
  rux::jeb_rux_input_system_drainer_output plain;
  record = io_test::sentinel_record<jeb_rux_isp_input_system_drainer_t>();
  plain.setOutputDataBuffer(&record);
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  // Index 1 reports a change and returns status 0, filling all five words through an output with
  // no overridden hooks.
  EXPECT_TRUE(kernel.wugIsChanged(&entry, structure.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 1, &plain), 0);
  EXPECT_EQ(io_test::words(record), (std::vector<int32_t>{0, 0, 1, 8, 1087}));
}

// Both rynr kernels write pin 0 only when an entry is present and its metadata[0] format is 0.
// Format 3 or a null entry gives 1, and enable is 0 throughout.
TEST(Rynr, SecondPinOnlyForFormatZero) {
  struct Case {
    const char* name;
    bool has_entry;
    uint32_t format;
    int32_t pin;
  };
  const std::vector<Case> cases = {{"no entry", false, 0, 1}, {"format 0", true, 0, 0}, {"format 3", true, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::vmo_rynr_collector, 0);
    entry.metadata[0] = c.format;
    const jeb_isp_vmo_run_kernels* e = c.has_entry ? &entry : nullptr;
    Outcome out = io_test::run<jeb_rux_isp_vmo_rynr_collector_t, &jeb_rux_compute_vmo_rynr_collector>(e);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, std::vector<int32_t>{c.pin});
    out = io_test::run<jeb_rux_isp_vmo_rynr_splitter_t, &jeb_rux_compute_vmo_rynr_splitter>(e);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, std::vector<int32_t>{c.pin});
  }
  EXPECT_EQ(jeb_rux_compute_vmo_rynr_splitter(nullptr, nullptr), -1);
}

// Shared by the three stream2mmio variants. Bypass comes from the tuning, or is 0 without it, and
// the top crop is the resolution's top margin, 12 here. With no resolution or no entry, only
// bypass is written and the crop word keeps its sentinel.
template <typename Record, typename Tuning, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_stream2mmio() {
  Tuning bypass_on{};
  bypass_on.bypass = 1;
  jeb_isp_vmo_resolution_info info = make_resolution(1920, 1100, 1920, 1080, {0, 12, 0, 8});
  // This entry has enable 0 yet still yields the crop, so enable has no effect in these cases.
  jeb_isp_vmo_run_kernels with_resolution = make_run_kernel(id::stream2mmio, 0, &info);
  jeb_isp_vmo_run_kernels bare = make_run_kernel(id::stream2mmio, 1);
  struct Case {
    const char* name;
    const jeb_isp_vmo_run_kernels* entry;
    const Tuning* tuning;
    std::vector<int32_t> expected;  // bypass, top crop
  };
  const std::vector<Case> cases = {
      {"top margin 12", &with_resolution, &bypass_on, {1, 12}},
      {"no tuning record", &with_resolution, nullptr, {0, 12}},
      {"no resolution information: bypass only", &bare, &bypass_on, {1, S}},
      {"no entry: bypass only", nullptr, &bypass_on, {1, S}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = io_test::run_with<Record, Tuning, Compute>(c.entry, c.tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  EXPECT_EQ(Compute(&bare, &bypass_on, nullptr), -1);
}

TEST(Stream2Mmio, TopCropAndBypass) {
  check_stream2mmio<jeb_rux_isp_stream2mmio_t, rux::jeb_rux_algo_stream2mmio_t, &jeb_rux_compute_stream2mmio>();
  check_stream2mmio<jeb_rux_isp_stream2mmio_b_t, rux::jeb_rux_algo_stream2mmio_b_t, &jeb_rux_compute_stream2mmio_b>();
  check_stream2mmio<jeb_rux_isp_stream2mmio_c_t, rux::jeb_rux_algo_stream2mmio_c_t, &jeb_rux_compute_stream2mmio_c>();
}

// The tuning's identifier, 77, is copied into the only word. Without tuning the word is 0, and no
// entry is needed either way.
TEST(DebugInfo, OutputDataIdentifierFromTheTuning) {
  const rux::jeb_rux_algo_debug_info_t tuning{77};
  Outcome out =
      io_test::run_with<jeb_rux_isp_debug_info_t, rux::jeb_rux_algo_debug_info_t, &jeb_rux_compute_debug_info>(nullptr,
                                                                                                               &tuning);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.words, std::vector<int32_t>{77});
  out = io_test::run_with<jeb_rux_isp_debug_info_t, rux::jeb_rux_algo_debug_info_t, &jeb_rux_compute_debug_info>(
      nullptr, nullptr);
  EXPECT_EQ(out.words, std::vector<int32_t>{0});
  EXPECT_EQ(jeb_rux_compute_debug_info(nullptr, &tuning, nullptr), -1);
}

}  // namespace
