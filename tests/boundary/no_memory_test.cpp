// The exported functions that can reach an allocation, called on a thread where every allocation
// fails: no exception leaves any of them. A run answers 4 with no statuses; a compute function
// or a stage answers -1 where its kernel needs memory outside a run and is otherwise the call a
// thread with memory makes; the PDAF pattern search and the record lists answer 4; the noise-model
// helpers, which have no failure result, do without the memory and give the same results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "failing_allocation.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "platform/jeb_log.h"
#include "run/rux_handle.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo_registry.h"
#include "rux/records/isp/sharpening_tone.h"
#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "rux/utils/bnlm_noise_model.h"
#include "rux/utils/rux_dpc_utils.h"
#include "support/realistic_frame.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::FailingAllocation;

// A log sink that keeps what it is given in storage of its own: a thread without memory logs too.
class FixedLog {
 public:
  FixedLog() { previous_ = rux::platform::set_log_sink(&FixedLog::sink, this, &previous_context_); }
  ~FixedLog() { rux::platform::set_log_sink(previous_, previous_context_); }
  FixedLog(const FixedLog&) = delete;
  FixedLog& operator=(const FixedLog&) = delete;

  void clear() { count_ = 0; }
  int count() const { return count_; }
  bool has(const char* text) const {
    for (int i = 0; i < std::min(count_, kLines); ++i) {
      if (std::strcmp(lines_[i], text) == 0) return true;
    }
    return false;
  }

 private:
  static constexpr int kLines = 64;
  static void sink(int /*level*/, const char* text, void* context) {
    auto* log = static_cast<FixedLog*>(context);
    if (log->count_ < kLines) {
      std::strncpy(log->lines_[log->count_], text, sizeof log->lines_[0] - 1);
      log->lines_[log->count_][sizeof log->lines_[0] - 1] = '\0';
    }
    ++log->count_;
  }

  char lines_[kLines][256] = {};
  int count_ = 0;
  rux::platform::LogSink previous_ = nullptr;
  void* previous_context_ = nullptr;
};

// Runs `call` on a new thread, every allocation of that thread failing (or, with nth, the n-th
// only; 0 none); true when an exception left it.
template <typename Call>
bool escapes_on_a_new_thread(Call call, int64_t nth = FailingAllocation::kEvery) {
  bool escaped = false;
  std::thread([&] {
    FailingAllocation failing(nth);
    try {
      call();
    } catch (...) {
      escaped = true;
    }
  }).join();
  return escaped;
}

// The same on a thread that has its memory (and makes its tables and work areas).
template <typename Call>
bool escapes_on_a_thread_with_memory(Call call) {
  return escapes_on_a_new_thread(call, 0);
}

// A realistic frame run once on its own handle, so that the handle's structure holds the frame's
// tuning records and direct results and points every entry at its record in `buffer`: the state an
// outside driver computes single kernels from.
struct PreparedFrame {
  PreparedFrame() {
    frame.set_phase_difference(true);
    handle = jeb_rux_init();
    buffer.assign(frame.output_size() / 8 + 1, 0);
    jeb_binary_data output{buffer.data(), frame.output_size(), {}};
    uint32_t count = 0;
    result = jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  }
  ~PreparedFrame() { jeb_rux_deinit(handle); }
  PreparedFrame(const PreparedFrame&) = delete;
  PreparedFrame& operator=(const PreparedFrame&) = delete;

  jeb_rux_structure* structure() { return handle->structure; }
  jeb_isp_vmo_run_kernels& entry(jeb_rux_uuid uuid) { return frame.group()->run_kernels[rux::kernel_slot(uuid)]; }
  // The parameter record of a layout slot and its size.
  uint8_t* record(int slot) { return static_cast<uint8_t*>(structure()->isp_output_slots[slot]); }
  static std::size_t record_size(int slot) { return rux::kernel_record_size_at(slot) - 24u; }

  rux_test::RealisticFrame frame;
  jeb_rux_handle* handle = nullptr;
  std::vector<uint64_t> buffer;
  jeb_err result = JEB_ERR_ARGUMENT;
};

// ---- the run ------------------------------------------------------------------------------------

TEST(BoundaryNoMemory, ARunAnswers4WithNoStatusesAndLeavesNoEarlierFrame) {
  rux_test::RealisticFrame frame;
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  std::vector<uint64_t> buffer(frame.output_size() / 8 + 1, 0);
  jeb_binary_data output{buffer.data(), frame.output_size(), {}};
  uint32_t count = 0;
  // Last frame in the buffer, written by this handle: a failed run must not leave it reusable.
  ASSERT_EQ(jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count),
            JEB_ERR_NONE);
  const auto* first = reinterpret_cast<const jeb_rux_record_header*>(buffer.data());
  ASSERT_EQ(first->kernel_uuid, id::call_info);

  FixedLog log;
  output = jeb_binary_data{buffer.data(), frame.output_size(), {}};
  count = 77;
  jeb_err result = JEB_ERR_NONE;
  EXPECT_FALSE(escapes_on_a_new_thread([&] {
    result = jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  }));
  EXPECT_EQ(result, JEB_ERR_RESOURCE);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(output.data, buffer.data());
  EXPECT_EQ(output.size, frame.output_size());
  EXPECT_EQ(first->kernel_uuid, 0u);
  EXPECT_EQ(first->record_size, 0u);

  // A handle cannot be made without memory: null, nothing thrown.
  jeb_rux_handle* another = reinterpret_cast<jeb_rux_handle*>(1);
  EXPECT_FALSE(escapes_on_a_new_thread([&] { another = jeb_rux_init(); }));
  EXPECT_EQ(another, nullptr);
  jeb_rux_deinit(handle);
}

// ---- compute functions and the dispatch -----------------------------------------------------------

// The kernels of the realistic frame (with its phase-difference description) that need memory of
// their thread when computed outside a run: a per-thread work area or the content number of a large
// input, which kept tables are keyed by.
constexpr jeb_rux_uuid kNeedMemory[] = {
    // The Bayer non-local means: the inputs key and the curve fit's samples.
    id::bnlm_3_0, id::bnlm_3_2, id::bnlm_3_3, id::vmo_bnlm,
    // The tone map's content number (b2i_sie also keeps its peak per thread).
    id::b2i_sie_1_0, id::b2i_sie_1_1, id::gammatm_v3, id::ltm_de_gamma_1_0, id::tm_app,
    // The lens shading table's content number.
    id::tnr5_21, id::tnr5_22, id::tnr5_25, id::xnr_5_1, id::xnr_5_2,
    // The radial scratch of the temporal filters 5.3.
    id::tnr5_3, id::tnr5_3_1,
    // The morph table's content number, which keys the tetragon tables.
    id::gdc3, id::gdc3_1, id::gdc3_1_1, id::gdc4_2, id::gdc5,
    // The PDAF pattern search's matrix.
    id::dpc_1_3, id::dpc_2_0, id::gd_dpc_2_1, id::pafstatistics_1, id::pafstatistics_1_1, id::pext_1_0,
    // The aberration correction's work arrays.
    id::lca_1_0};

bool needs_memory(jeb_rux_uuid uuid) {
  return std::find(std::begin(kNeedMemory), std::end(kNeedMemory), uuid) != std::end(kNeedMemory);
}

// Every entry of a prepared frame computed through the dispatch, in layout order, on a new thread:
// each result and the record it leaves.
struct Computed {
  std::vector<int32_t> results;
  std::vector<std::vector<uint8_t>> records;
  bool escaped = false;
};

Computed compute_every_entry(PreparedFrame& prepared, int64_t nth) {
  Computed out;
  out.results.assign(RUX_KERNEL_COUNT, 12345);
  out.records.resize(RUX_KERNEL_COUNT);
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) out.records[slot].resize(PreparedFrame::record_size(slot));
  out.escaped = escapes_on_a_new_thread(
      [&] {
        for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
          jeb_isp_vmo_run_kernels& entry = prepared.frame.group()->run_kernels[slot];
          out.results[slot] = jeb_rux_run_compute_kernels_autogen(prepared.structure(), &entry);
          std::memcpy(out.records[slot].data(), prepared.record(slot), out.records[slot].size());
        }
      },
      nth);
  return out;
}

TEST(BoundaryNoMemory, EveryKernelOutsideARunFailsWithMinus1OrComputesAsWithMemory) {
  PreparedFrame with_memory;
  PreparedFrame without_memory;
  ASSERT_EQ(with_memory.result, JEB_ERR_NONE);
  ASSERT_EQ(without_memory.result, JEB_ERR_NONE);
  FixedLog log;
  const Computed clean = compute_every_entry(with_memory, 0);
  const Computed failed = compute_every_entry(without_memory, FailingAllocation::kEvery);
  ASSERT_FALSE(clean.escaped);
  EXPECT_FALSE(failed.escaped);
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    const jeb_rux_uuid uuid = rux::kernel_uuid_at(slot);
    SCOPED_TRACE(testing::Message() << "kernel " << uuid << " (slot " << slot << ")");
    if (needs_memory(uuid)) {
      ASSERT_EQ(clean.results[slot], 0);  // with memory it computes
      EXPECT_EQ(failed.results[slot], -1);
    } else {
      EXPECT_EQ(failed.results[slot], clean.results[slot]);
      EXPECT_TRUE(failed.records[slot] == clean.records[slot]);
    }
  }
}

TEST(BoundaryNoMemory, TheComputeEverythingPathStopsWhereItStopsWithMemory) {
  // Every record laid out in a buffer of the full size, every slot current.
  PreparedFrame prepared;
  std::vector<uint64_t> full(RUX_FULL_OUTPUT_SIZE / 8, 0);
  jeb_binary_data output{full.data(), RUX_FULL_OUTPUT_SIZE, {}};
  uint32_t count = 0;
  ASSERT_EQ(jeb_rux_run(prepared.handle, prepared.frame.tunings(), &output, nullptr, prepared.frame.results(),
                        prepared.frame.statuses(), &count),
            JEB_ERR_NONE);
  // Without entries acm_1_1 writes its defaults, and aestatistics_2_0, second in layout order,
  // fails for want of its inputs: the path ends there, before any kernel that needs memory.
  FixedLog log;
  int32_t result = -7;
  EXPECT_FALSE(escapes_on_a_new_thread([&] { result = jeb_rux_run_compute_autogen(prepared.structure()); }));
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(log.has("JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0 returned an error: 1"));
}

// ---- stage drivers ------------------------------------------------------------------------------

// The stages of class K run one after another by wugCompute on a new thread, into a record of its
// own (zeroed first): each stage's result and the record.
struct Staged {
  int32_t results[4] = {99, 99, 99, 99};
  std::size_t stages = 0;
  std::vector<uint8_t> record;
  bool escaped = false;
};

template <typename K>
Staged drive(PreparedFrame& prepared, jeb_rux_uuid uuid, int64_t nth) {
  Staged out;
  const int slot = rux::kernel_slot(uuid);
  std::vector<uint64_t> storage(PreparedFrame::record_size(slot) / 8 + 1, 0);
  out.escaped = escapes_on_a_new_thread(
      [&] {
        K kernel;
        typename K::OutputType output;
        output.setOutputDataBuffer(reinterpret_cast<typename K::Record*>(storage.data()));
        out.stages = kernel.getNumCompute();
        for (std::size_t i = 0; i < out.stages && i < 4; ++i) {
          out.results[i] =
              kernel.wugCompute(&prepared.entry(uuid), prepared.structure(), static_cast<unsigned int>(i), &output);
        }
      },
      nth);
  const auto* bytes = reinterpret_cast<const uint8_t*>(storage.data());
  out.record.assign(bytes, bytes + PreparedFrame::record_size(slot));
  return out;
}

struct StageCase {
  const char* name;
  jeb_rux_uuid uuid;
  int failing_stage;  // the stage that needs memory, -1 for none
  Staged (*run)(PreparedFrame&, jeb_rux_uuid, int64_t);
};

#define STAGE_CASE(Class, uuid, failing_stage) \
  StageCase { #Class, uuid, failing_stage, &drive < Class> }

TEST(BoundaryNoMemory, AStageWithoutMemoryFailsWithMinus1AndTheOthersRunAsWithMemory) {
  PreparedFrame prepared;
  ASSERT_EQ(prepared.result, JEB_ERR_NONE);
  FixedLog log;
  // Every class whose stages can reach an allocation: the stage that needs memory outside a run.
  const StageCase cases[] = {
      STAGE_CASE(rux::RuxKernel_lca_1_0, id::lca_1_0, 1),  // the work arrays
      STAGE_CASE(::RuxKernel_b2i_sie_1_0, id::b2i_sie_1_0, 1),
      STAGE_CASE(::RuxKernel_b2i_sie_1_1, id::b2i_sie_1_1, 1),
      STAGE_CASE(::RuxKernel_bnlm_3_2, id::bnlm_3_2, 1),
      STAGE_CASE(rux::RuxKernel_bnlm_3_3, id::bnlm_3_3, 1),
      STAGE_CASE(rux::RuxKernel_ltm_de_gamma_1_0, id::ltm_de_gamma_1_0, 1),
      STAGE_CASE(rux::RuxKernel_tm_app, id::tm_app, 1),
      STAGE_CASE(::RuxKernel_xnr_5_1, id::xnr_5_1, 1),
      STAGE_CASE(rux::RuxKernel_xnr_5_2, id::xnr_5_2, 1),
      STAGE_CASE(::RuxKernel_dpc_2_0, id::dpc_2_0, 1),
      STAGE_CASE(rux::RuxKernel_gd_dpc_2_1, id::gd_dpc_2_1, 2),
      STAGE_CASE(::RuxKernel_pafstatistics_1, id::pafstatistics_1, 0),
      STAGE_CASE(rux::RuxKernel_pafstatistics_1_1, id::pafstatistics_1_1, 0),
      STAGE_CASE(rux::RuxKernel_pext_1_0, id::pext_1_0, 1),
      // Memory only inside a run (what the kernel keeps of its last write), or none it cannot do
      // without: every stage as with memory.
      STAGE_CASE(rux::RuxKernel_acm_1_1, id::acm_1_1, -1),
      STAGE_CASE(::RuxKernel_b2i_bnr_1_0, id::b2i_bnr_1_0, -1),
      STAGE_CASE(rux::RuxKernel_lsc_1_2, id::lsc_1_2, -1),
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Staged clean = c.run(prepared, c.uuid, 0);
    const Staged failed = c.run(prepared, c.uuid, FailingAllocation::kEvery);
    ASSERT_FALSE(clean.escaped);
    EXPECT_FALSE(failed.escaped);
    ASSERT_EQ(failed.stages, clean.stages);
    for (std::size_t i = 0; i < clean.stages; ++i) {
      ASSERT_EQ(clean.results[i], 0) << "stage " << i;
      if (static_cast<int>(i) == c.failing_stage) {
        EXPECT_EQ(failed.results[i], -1) << "stage " << i;
      } else if (c.failing_stage < 0 || static_cast<int>(i) < c.failing_stage) {
        EXPECT_EQ(failed.results[i], 0) << "stage " << i;
      }
    }
    if (c.failing_stage < 0) {
      EXPECT_TRUE(failed.record == clean.record);
    }
  }
}

// ---- lca_1_0 ----------------------------------------------------------------------------------

// A small aberration measurement on a 4000 x 3000 sensor, cropped by 8 and 4 pixels a side and
// binned by 2: a 5 x 4 grid every 1000 pixels around the centre (2000, 1500).
struct AberrationCall {
  AberrationCall() {
    resolution.input_width = 4000;
    resolution.input_height = 3000;
    resolution.input_crop = jeb_rectangle{8, 4, 8, 4};
    resolution.output_width = 1992;
    resolution.output_height = 1496;
    entry.kernel_uuid = id::lca_1_0;
    entry.enable = 1;
    entry.resolution_history = &resolution;
    rux::init(&tuning);
    tuning.bypass = 0;
    tuning.radial_shift_correction_enable = 1;
    tuning.grid_shift_correction_enable = 1;
    for (int i = 0; i < 20; ++i) {
      const float x = static_cast<float>(i % 5 - 2);
      const float y = static_cast<float>(i / 5) - 1.5f;
      blue_x[i] = 0.25f * x;
      blue_y[i] = 0.25f * y;
      red_x[i] = -0.2f * x + 0.1f;
      red_y[i] = -0.2f * y;
    }
    measured.optical_center_x = 2000;
    measured.optical_center_y = 1500;
    measured.grid_width = 5;
    measured.grid_height = 4;
    measured.spacing_x = 1000;
    measured.spacing_y = 1000;
    measured.blue_x = blue_x;
    measured.blue_y = blue_y;
    measured.red_x = red_x;
    measured.red_y = red_y;
  }
  // The compute function into a record whose every byte is 0x5A; its result.
  int32_t run() {
    std::memset(&record, 0x5A, sizeof record);
    return jeb_rux_compute_lca_1_0(&entry, &tuning, &measured, &record);
  }

  jeb_isp_vmo_resolution_info resolution{};
  jeb_isp_vmo_run_kernels entry{};
  rux::jeb_rux_algo_lca_tuning_t tuning{};
  float blue_x[20], blue_y[20], red_x[20], red_y[20];
  vuq_lateral_chromatic_aberration_correction measured{};
  jeb_rux_isp_lca_1_0_t record{};
};

// What the kernel writes when its work arrays cannot be allocated, over a record of 0x5A bytes:
// the pixel format of the first stage, the fields written before the arrays, both corrections off
// and the block bypassed.
jeb_rux_isp_lca_1_0_t lca_without_work_arrays() {
  jeb_rux_isp_lca_1_0_t expected;
  std::memset(&expected, 0x5A, sizeof expected);
  const int32_t pixel_format[4] = {0, 2, 3, 1};
  std::memcpy(expected.pixel_format_matrix, pixel_format, sizeof pixel_format);
  expected.rx_initial = 8 - 2000;  // crop left - optical centre x
  expected.ry_initial = 4 - 1500;
  expected.opt_center_x = 2000;
  expected.opt_center_y = 1500;
  expected.binning_factor_x = 1;  // (4000 - 16) / 1992 = 2: log2 2 = 1
  expected.binning_factor_y = 1;  // (3000 - 8) / 1496 = 2
  expected.radial_enable = 0;
  expected.grid_enable = 0;
  expected.bypass = 1;
  return expected;
}

TEST(BoundaryNoMemory, TheAberrationCorrectionWithoutWorkArraysIsBypassedAndFails) {
  FixedLog log;
  const jeb_rux_isp_lca_1_0_t expected = lca_without_work_arrays();
  AberrationCall failed;
  int32_t result = 0;
  EXPECT_FALSE(escapes_on_a_new_thread([&] { result = failed.run(); }));
  EXPECT_EQ(result, -1);
  EXPECT_EQ(std::memcmp(&failed.record, &expected, sizeof expected), 0);

  // Each allocation of a first call failing in turn: the thread's comparison copy of the
  // measurements, its kept records, its work arrays. The call either computes what a thread with
  // memory computes or fails as above, also when the record is built into a kept one.
  AberrationCall clean;
  int32_t clean_result = -7;
  int64_t allocations = 0;
  ASSERT_FALSE(escapes_on_a_new_thread(
      [&] {
        FailingAllocation counting(0);
        clean_result = clean.run();
        allocations = counting.counted();
      },
      0));
  ASSERT_EQ(clean_result, 0);
  ASSERT_EQ(clean.record.radial_enable, 1);
  ASSERT_GE(allocations, 3);
  int failures = 0;
  for (int64_t nth = 1; nth <= allocations; ++nth) {
    AberrationCall call;
    EXPECT_FALSE(escapes_on_a_new_thread([&] { result = call.run(); }, nth)) << "allocation " << nth;
    if (result == 0) {
      EXPECT_EQ(std::memcmp(&call.record, &clean.record, sizeof clean.record), 0) << "allocation " << nth;
    } else {
      ++failures;
      EXPECT_EQ(result, -1) << "allocation " << nth;
      EXPECT_EQ(std::memcmp(&call.record, &expected, sizeof expected), 0) << "allocation " << nth;
    }
  }
  EXPECT_EQ(failures, 1);  // the work arrays; the others only cost what the thread keeps
}

// ---- the PDAF pattern functions -------------------------------------------------------------------

TEST(BoundaryNoMemory, ThePatternSearchAnswers4AndTheExtractionNeedsNoMemory) {
  // A 16 x 16 block from (2, 4) with phase pixels in two rows of alternating phases, cropped by 10
  // and 6 pixels on the left and top.
  vuq_pdaf_pixel_t pixels[8];
  for (uint16_t row = 0; row < 2; ++row) {
    for (uint16_t x = 0; x < 4; ++x)
      pixels[row * 4 + x] = vuq_pdaf_pixel_t{x, static_cast<uint16_t>(2 * row + 1), static_cast<uint16_t>(x & 1)};
  }
  vuq_phase_difference_t phase{};
  phase.start_x = 2;
  phase.start_y = 4;
  phase.period_x = phase.period_y = 16;
  phase.pdaf_pixel_count = 8;
  phase.pixels = pixels;
  vuq_general_data_t sensor{};
  sensor.width = 4000;
  sensor.height = 3008;
  jeb_isp_vmo_resolution_info info{};
  info.input_width = 4000;
  info.input_height = 3008;
  info.input_crop = jeb_rectangle{10, 6, 10, 6};

  FixedLog log;
  rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t pattern;
  std::memset(&pattern, 0x5A, sizeof pattern);
  rux_dpc_utils::dpc_utils_pdaf_extract_output_t extract{};
  jeb_err searched = JEB_ERR_NONE;
  jeb_err extracted = JEB_ERR_ARGUMENT;
  EXPECT_FALSE(escapes_on_a_new_thread([&] {
    searched = rux_dpc_utils::dpc_utils::determinePDAFPatterns(&info, &phase, &sensor, &pattern);
    extracted = rux_dpc_utils::dpc_utils::extractPDAFS(&info, &phase, &extract);
  }));
  EXPECT_EQ(searched, JEB_ERR_RESOURCE);
  rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t untouched;
  std::memset(&untouched, 0x5A, sizeof untouched);
  EXPECT_EQ(std::memcmp(&pattern, &untouched, sizeof pattern), 0);
  // The extraction allocates nothing: pixel (x, y) sits at (x + 2 - 10, y + 4 - 6) mod 16.
  EXPECT_EQ(extracted, JEB_ERR_NONE);
  const int32_t xs[8] = {8, 9, 10, 11, 8, 9, 10, 11};
  const int32_t ys[8] = {15, 15, 15, 15, 1, 1, 1, 1};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(extract.valid[i], 1) << i;
    EXPECT_EQ(extract.period_x[i], 16) << i;
    EXPECT_EQ(extract.period_y[i], 16) << i;
    EXPECT_EQ(extract.x[i], xs[i]) << i;
    EXPECT_EQ(extract.y[i], ys[i]) << i;
  }
  // With memory the same search is made.
  jeb_err with_memory = JEB_ERR_RESOURCE;
  ASSERT_FALSE(escapes_on_a_thread_with_memory(
      [&] { with_memory = rux_dpc_utils::dpc_utils::determinePDAFPatterns(&info, &phase, &sensor, &pattern); }));
  EXPECT_NE(with_memory, JEB_ERR_RESOURCE);
}

// ---- the kernel-to-record lists -----------------------------------------------------------------

TEST(BoundaryNoMemory, ARecordListThatCannotGrowAnswers4AndLeavesTheVector) {
  // acm_1_1 takes four tuning records, in the order of its compute function's parameters.
  const rux::jeb_rux_algo_uuid acm[4] = {
      rux::algo_record_info<rux::jeb_rux_algo_advanced_color_correction_matrix_t>::id,
      rux::algo_record_info<rux::jeb_rux_algo_color_correction_matrix_t>::id,
      rux::algo_record_info<rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t>::id,
      rux::algo_record_info<rux::jeb_rux_algo_media_format_t>::id};
  std::vector<rux::jeb_rux_algo_uuid> small = {acm[3]};
  small.shrink_to_fit();
  std::vector<rux::jeb_rux_algo_uuid> roomy = {acm[3]};
  roomy.reserve(8);
  const rux::jeb_rux_algo_uuid* const small_storage = small.data();
  jeb_err grown = JEB_ERR_NONE;
  jeb_err fitted = JEB_ERR_ARGUMENT;
  EXPECT_FALSE(escapes_on_a_new_thread([&] {
    grown = ispIdToAlgoStructs(id::acm_1_1, small);
    fitted = ispIdToAlgoStructs(id::acm_1_1, roomy);
  }));
  EXPECT_EQ(grown, JEB_ERR_RESOURCE);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_EQ(small[0], acm[3]);
  EXPECT_EQ(small.data(), small_storage);
  // A vector with room for the list needs no memory.
  EXPECT_EQ(fitted, JEB_ERR_NONE);
  EXPECT_TRUE(roomy == std::vector<rux::jeb_rux_algo_uuid>(acm, acm + 4));
}

// ---- the noise-model helpers ----------------------------------------------------------------------

// A shading table of width x height cells rising from 1 at the centre to about 1.5 in the
// corners, a little differently per channel.
std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading_table(int width, int height) {
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = width;
  table->height = height;
  float* channels[4] = {table->channel_gr, table->channel_r, table->channel_b, table->channel_gb};
  for (int ch = 0; ch < 4; ++ch) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
        const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
        channels[ch][y * width + x] = 1.0f + (1.0f + 0.1f * static_cast<float>(ch)) * (dx * dx + dy * dy);
      }
    }
  }
  return table;
}

struct Polynomials {
  double c[4][5];
  bool operator==(const Polynomials& other) const { return std::memcmp(c, other.c, sizeof c) == 0; }
};

Polynomials fitted(const rux::jeb_rux_algo_shading_table_t& table) {
  Polynomials p;
  std::memset(&p, 0, sizeof p);
  get_lsc_polynomial(4096, 3072, table, p.c[0], p.c[1], p.c[2], p.c[3]);
  return p;
}

TEST(BoundaryNoMemory, TheShadingFitDoesWithoutItsBuffers) {
  FixedLog log;
  const auto small = shading_table(16, 12);
  const auto large = shading_table(32, 24);
  Polynomials clean_small{};
  Polynomials clean_large{};
  int64_t allocations = 0;
  ASSERT_FALSE(escapes_on_a_new_thread(
      [&] {
        FailingAllocation counting(0);
        clean_small = fitted(*small);
        clean_large = fitted(*large);
        allocations = counting.counted();
      },
      0));
  ASSERT_NE(clean_small.c[0][2], 0.0);
  ASSERT_FALSE(clean_small == clean_large);
  // No buffers at all.
  Polynomials failed_small{};
  EXPECT_FALSE(escapes_on_a_new_thread([&] { failed_small = fitted(*small); }));
  EXPECT_TRUE(failed_small == clean_small);
  // Each allocation of the two calls failing in turn (the buffers, their growth for the larger
  // grid, the copy that tells a table seen before).
  ASSERT_GE(allocations, 3);
  for (int64_t nth = 1; nth <= allocations; ++nth) {
    Polynomials got_small{};
    Polynomials got_large{};
    EXPECT_FALSE(escapes_on_a_new_thread(
        [&] {
          got_small = fitted(*small);
          got_large = fitted(*large);
        },
        nth))
        << "allocation " << nth;
    EXPECT_TRUE(got_small == clean_small) << "allocation " << nth;
    EXPECT_TRUE(got_large == clean_large) << "allocation " << nth;
  }
}

// A config unit of six knots fitted to 1024 samples of a curve that needs a tolerance search.
struct Unit {
  int32_t x[6], y[5], slope[5];
  bool operator==(const Unit& other) const {
    return std::memcmp(x, other.x, sizeof x) == 0 && std::memcmp(y, other.y, sizeof y) == 0 &&
           std::memcmp(slope, other.slope, sizeof slope) == 0;
  }
};

Unit unit_of_curve() {
  double v[1024];
  for (int i = 0; i < 1024; ++i) v[i] = 900.0 * std::sqrt(static_cast<double>(i) / 1023.0) + 40.0 * std::sin(i / 50.0);
  Unit u;
  std::memset(&u, 0, sizeof u);
  FitFunc2CFU(v, 1024, 64, 6, u.x, u.y, u.slope, 8, 10);
  return u;
}

TEST(BoundaryNoMemory, TheUnitFitDoesWithoutItsLineErrors) {
  Unit clean{};
  ASSERT_FALSE(escapes_on_a_thread_with_memory([&] { clean = unit_of_curve(); }));
  ASSERT_GT(clean.x[1], 0);
  Unit failed{};
  EXPECT_FALSE(escapes_on_a_new_thread([&] { failed = unit_of_curve(); }));
  EXPECT_TRUE(failed == clean);
}

}  // namespace
