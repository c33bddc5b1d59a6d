// Interpolation filter tables of the block-table distortion correction kernels: Lanczos, mode and
// bypass tables and their cache in the mode-LUT record. Expected weights are worked out by hand in
// the comments.
#include "kernels/geometry/gdc_filter_lut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "run/rux_handle.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo_registry.h"
#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

using ModeLut = rux::jeb_rux_algo_vmo_gdc_mode_lut_t;
using Hw = rux::jeb_rux_algo_vmo_gdc_hw_t;
using Row = std::vector<int>;

// Lanczos window of order 3 (6 taps) at phase 0: x = -3 .. 2, zero at every whole x but x = 0.
const Row kPhase0 = {0, 0, 0, 1024, 0, 0};
// Phase 128 (x = -2.5 .. 2.5): L(0.5) = 3 sin(pi/2) sin(pi/6) / (pi^2 / 4) = 0.607927,
// L(1.5) = -3 sin(pi/6) / (2.25 pi^2) = -0.135095, L(2.5) = 1.5 / (6.25 pi^2) = 0.024317; the sum
// 0.994298 normalises them to 0.611413, -0.135870, 0.024456: x 1024 truncated 626, -139, 25 (row
// sum 1024, nothing to correct).
const Row kPhase128 = {25, -139, 626, 626, -139, 25};
// With negative weights clamped: the sum 1.264488 gives 0.480769 and 0.019231, truncated 492 and
// 19; the row sums to 1022, so the last tap takes 19 + 2 = 21.
const Row kPhase128Clamped = {19, 0, 492, 492, 0, 21};

Row row_of(const int* lut, int row, int taps = 6) { return Row(lut + row * taps, lut + (row + 1) * taps); }

std::unique_ptr<ModeLut> make_cache() {
  auto cache = std::make_unique<ModeLut>();
  init(cache.get());
  return cache;
}

struct Filter {
  int filter_size = -1, nums_luts = -1, lut_sel = -1, interpolation_type = -1;
  std::vector<int> lut = std::vector<int>(rux::gdc_filter::kLutValues, -7);
};

// Each test is one handle's worth of calls: what wrote which record starts empty.
class GdcFilterLut : public ::testing::Test {
 protected:
  rux::gdc_filter::LutMakers makers;
  rux::gdc_filter::LutMakersScope scope{&makers};
};

TEST_F(GdcFilterLut, LanczosRowsPerVariantAndPartitioning) {
  struct Case {
    const char* name;
    bool clamp;
    int partitions;
    int row;
    Row expected;
  };
  const Case cases[] = {
      {"phase 0", false, 1, 0, kPhase0},
      {"phase 128", false, 1, 128, kPhase128},
      {"phase 128 clamped", true, 1, 128, kPhase128Clamped},
      // Two partitions: row k holds phase 2k, so row 64 is phase 128.
      {"two partitions, row 64", false, 2, 64, kPhase128},
      {"four partitions, row 32, clamped", true, 4, 32, kPhase128Clamped},
  };
  for (const Case& c : cases) {
    std::vector<int> lut(rux::gdc_filter::kLutValues, 0);
    jeb_rux_gdc_create_lanczos_mode_lut(lut.data(), 6, c.partitions, c.clamp);
    EXPECT_EQ(row_of(lut.data(), c.row), c.expected) << c.name;
  }
}

TEST_F(GdcFilterLut, RowsBeyondThePartitionKeepTheirContentWithTheSumCorrection) {
  std::vector<int> lut(rux::gdc_filter::kLutValues, 0);
  // Row 200 sums to 100: its last tap becomes 0 + 1024 - 100. Row 201 sums to 0: untouched. Row
  // 202 sums to 3000: 1 + 1024 - 3000 = -1975. Row 203: 2000 + 1024 - 2000 is 1024; row 204 with
  // -3000 in its last tap stays (sum not positive).
  const std::vector<Row> before = {{100, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {2999, 0, 0, 0, 0, 1},
                                   {0, 0, 0, 0, 0, 2000},
                                   {3000, 0, 0, 0, 0, -3000}};
  const std::vector<Row> after = {{100, 0, 0, 0, 0, 924},
                                  {0, 0, 0, 0, 0, 0},
                                  {2999, 0, 0, 0, 0, -1975},
                                  {0, 0, 0, 0, 0, 1024},
                                  {3000, 0, 0, 0, 0, -3000}};
  for (std::size_t i = 0; i < before.size(); ++i)
    std::copy(before[i].begin(), before[i].end(), lut.begin() + (200 + i) * 6);
  jeb_rux_gdc_create_lanczos_mode_lut(lut.data(), 6, 2, false);
  EXPECT_EQ(row_of(lut.data(), 64), kPhase128);
  for (std::size_t i = 0; i < after.size(); ++i)
    EXPECT_EQ(row_of(lut.data(), 200 + static_cast<int>(i)), after[i]) << i;
}

TEST_F(GdcFilterLut, ModeTableWritesOnlyItsRows) {
  std::vector<int> lut(rux::gdc_filter::kLutValues, -5);
  create_lut_mode_lut(lut.data(), 2);
  // lut[4k + j] = 2k + j for k < 128.
  EXPECT_EQ(row_of(lut.data(), 0, 4), (Row{0, 1, 2, 3}));
  EXPECT_EQ(row_of(lut.data(), 1, 4), (Row{2, 3, 4, 5}));
  EXPECT_EQ(row_of(lut.data(), 127, 4), (Row{254, 255, 256, 257}));
  EXPECT_EQ(lut[512], -5);
  EXPECT_EQ(lut[1535], -5);
}

TEST_F(GdcFilterLut, BypassTableMarksTheTypeAndKeepsPartitionsInTheKey) {
  auto cache = make_cache();
  cache->interpolation_type = 3;
  cache->filter_size = 4;
  cache->num_of_lut_partitioning = 3;
  cache->kernel_width = 77;
  Filter f;
  compute_gdc3_lut_bypass(cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
  EXPECT_EQ(f.filter_size, 6);
  EXPECT_EQ(f.nums_luts, 1);
  EXPECT_EQ(f.lut_sel, 0);
  EXPECT_EQ(f.interpolation_type, 0x10000002);
  EXPECT_EQ(cache->interpolation_type, 2);
  EXPECT_EQ(cache->filter_size, 6);
  EXPECT_EQ(cache->num_of_lut_partitioning, 3);
  EXPECT_EQ(cache->kernel_width, 77);
  for (int r : {0, 128, 255}) EXPECT_EQ(row_of(f.lut.data(), r), (Row{0, 0, 0, 0, 0, 1024})) << r;
  // An enabled kernel with exactly the key the bypass left does not take the bypass rows for its
  // table: three partitions generate rows 0 .. 84 (row 0 is phase 0); rows from 85 keep the bypass
  // rows, whose sum is already 1024.
  const Hw hw{2, 3, 0, 6, 77};
  compute_gdc3__lut_params(&hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 0), kPhase0);
  EXPECT_EQ(row_of(f.lut.data(), 200), (Row{0, 0, 0, 0, 0, 1024}));
}

TEST_F(GdcFilterLut, ParametersFromTheHardwareRecordOrTheDefaults) {
  struct Case {
    const char* name;
    bool with_hw;
    Hw hw;
    int variant;  // 0 gdc3, 1 gdc4_2, 2 gdc5
    int filter_size, nums_luts, lut_sel, interpolation_type;
    Row row128;  // row 128 of the 6-tap table, or row 128 of a 4-wide mode table
  };
  const Case cases[] = {
      {"gdc3 defaults: Lanczos 6 taps clamped", false, {}, 0, 6, 1, 0, 2, kPhase128Clamped},
      {"gdc4_2 defaults: not clamped", false, {}, 1, 6, 1, 0, 2, kPhase128},
      {"gdc3 type 3: mode table", true, {3, 1, 2, 6, 1365}, 0, 6, 1, 2, 3, {128, 129, 130, 131}},
      {"gdc4_2 type 2 with size 7: all defaults", true, {2, 3, 1, 7, 99}, 1, 6, 1, 0, 2, kPhase128},
      {"gdc4_2 type 1: filter size 2, no table", true, {1, 1, 0, 6, 1365}, 1, 2, 1, 0, 1, {0, 0, 0, 0}},
      {"gdc5 type 3: Lanczos", true, {3, 1, 0, 6, 1365}, 2, 6, 1, 0, 3, kPhase128},
      {"gdc5 type 1: mode table", true, {1, 1, 0, 6, 1365}, 2, 6, 1, 0, 1, {128, 129, 130, 131}},
  };
  for (const Case& c : cases) {
    auto cache = make_cache();
    Filter f;
    const Hw* hw = c.with_hw ? &c.hw : nullptr;
    auto fn = c.variant == 0   ? compute_gdc3__lut_params
              : c.variant == 1 ? compute_gdc4_2_lut_params
                               : compute_gdc5__lut_params;
    fn(hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
    EXPECT_EQ(f.filter_size, c.filter_size) << c.name;
    EXPECT_EQ(f.nums_luts, c.nums_luts) << c.name;
    EXPECT_EQ(f.lut_sel, c.lut_sel) << c.name;
    EXPECT_EQ(f.interpolation_type, c.interpolation_type) << c.name;
    const int width = static_cast<int>(c.row128.size());
    EXPECT_EQ(row_of(f.lut.data(), 128, width), c.row128) << c.name;
    EXPECT_EQ(cache->filter_size, c.filter_size) << c.name;
    EXPECT_EQ(cache->interpolation_type, c.interpolation_type) << c.name;
  }
}

// The table is generated only when the key changes: rows past the partition's keep what the record
// held and take the sum correction; under an unchanged key nothing is generated (the record's
// content is copied as it stands, poison included); a new kernel width alone generates again.
TEST_F(GdcFilterLut, TheTableIsGeneratedOnlyWhenTheKeyChanges) {
  auto cache = make_cache();  // key: type 0, 1 partition, size 6, kernel width 0
  const Row row200 = {100, 0, 0, 0, 0, 0}, row255 = {300, 200, 0, 0, 0, 600};
  std::copy(row200.begin(), row200.end(), cache->lut + 200 * 6);
  std::copy(row255.begin(), row255.end(), cache->lut + 255 * 6);
  Hw hw{2, 2, 0, 6, 1365};
  Filter f;
  compute_gdc3__lut_params(&hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
  // Two partitions: rows 0 .. 127 from phases 0, 2, ..., so row 64 is phase 128 (clamped).
  EXPECT_EQ(row_of(f.lut.data(), 0), kPhase0);
  EXPECT_EQ(row_of(f.lut.data(), 64), kPhase128Clamped);
  // Row 128 sums to 0 and stays; row 200 sums to 100: 0 + 1024 - 100 = 924; row 255 sums to 1100:
  // 600 + 1024 - 1100 = 524.
  EXPECT_EQ(row_of(f.lut.data(), 128), (Row{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(row_of(f.lut.data(), 200), (Row{100, 0, 0, 0, 0, 924}));
  EXPECT_EQ(row_of(f.lut.data(), 255), (Row{300, 200, 0, 0, 0, 524}));
  EXPECT_EQ(cache->interpolation_type, 2);
  EXPECT_EQ(cache->num_of_lut_partitioning, 2);
  EXPECT_EQ(cache->filter_size, 6);
  EXPECT_EQ(cache->kernel_width, 1365);

  std::fill(std::begin(cache->lut), std::end(cache->lut), 7);
  compute_gdc3__lut_params(&hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
  EXPECT_TRUE(std::all_of(f.lut.begin(), f.lut.end(), [](int v) { return v == 7; }));

  hw.kernel_width = 1000;
  compute_gdc3__lut_params(&hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 64), kPhase128Clamped);
  // Six sevens sum to 42: the last becomes 7 + 1024 - 42 = 989.
  EXPECT_EQ(row_of(f.lut.data(), 200), (Row{7, 7, 7, 7, 7, 989}));
  EXPECT_EQ(cache->kernel_width, 1000);
}

// A record holding a table under the key of the parameters, written by no generation of this
// handle (a stored blob's own table), is used as it stands by every variant; once its key changes
// the handle generates into it, and from then on each variant gets its own table.
TEST_F(GdcFilterLut, AStoredTableUnderAMatchingKeyIsUsedAsItStands) {
  auto cache = make_cache();
  cache->interpolation_type = 2;  // the defaults: type 2, 1 partition, size 6, kernel width 1365
  cache->num_of_lut_partitioning = 1;
  cache->filter_size = 6;
  cache->kernel_width = 1365;
  std::vector<int> stored(rux::gdc_filter::kLutValues);
  for (int i = 0; i < rux::gdc_filter::kLutValues; ++i) stored[static_cast<std::size_t>(i)] = i % 9 - 4;
  std::copy(stored.begin(), stored.end(), cache->lut);
  for (auto fn : {compute_gdc3__lut_params, compute_gdc4_2_lut_params, compute_gdc5__lut_params}) {
    Filter f;
    fn(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, f.lut.data());
    EXPECT_EQ(f.lut, stored);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), cache->lut));
  }
  cache->kernel_width = 1000;
  Filter f;
  compute_gdc3__lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                           f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped);
  compute_gdc4_2_lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                            f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128);
}

// One mode-LUT record serves kernels of different generations: under the same key, a table this
// handle generated for one variant is generated anew for the other, and back. Another handle, which
// never wrote the record, takes what it holds.
TEST_F(GdcFilterLut, GenerationsNeverShareACachedTable) {
  auto cache = make_cache();
  Filter f;
  compute_gdc3__lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                           f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped);
  {
    rux::gdc_filter::LutMakers other_handle;
    rux::gdc_filter::LutMakersScope other_scope(&other_handle);
    compute_gdc4_2_lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                              f.lut.data());
    EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped);
  }
  compute_gdc4_2_lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                            f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128);
  compute_gdc3__lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                           f.lut.data());
  EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped);
}

// The handle keeps what wrote every record it meets, however many: gdc3 generates into twelve
// records, then gdc4_2 meets each of them under the same key and generates its own table (phase
// 128 unclamped), and gdc3 its own again.
TEST_F(GdcFilterLut, EveryRecordKeepsWhatLastWroteIt) {
  constexpr int kRecords = 12;
  std::vector<std::unique_ptr<ModeLut>> caches;
  for (int i = 0; i < kRecords; ++i) caches.push_back(make_cache());
  Filter f;
  for (auto& cache : caches) {
    compute_gdc3__lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                             f.lut.data());
    EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped);
  }
  for (int i = 0; i < kRecords; ++i) {
    compute_gdc4_2_lut_params(nullptr, caches[static_cast<std::size_t>(i)].get(), f.filter_size, f.nums_luts, f.lut_sel,
                              f.interpolation_type, f.lut.data());
    EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128) << i;
    EXPECT_EQ(makers.maker_of(caches[static_cast<std::size_t>(i)].get()), rux::gdc_filter::Maker::gdc4_2) << i;
  }
  for (int i = kRecords - 1; i >= 0; --i) {
    compute_gdc3__lut_params(nullptr, caches[static_cast<std::size_t>(i)].get(), f.filter_size, f.nums_luts, f.lut_sel,
                             f.interpolation_type, f.lut.data());
    EXPECT_EQ(row_of(f.lut.data(), 128), kPhase128Clamped) << i;
  }
  const ModeLut never_written{};
  EXPECT_EQ(makers.maker_of(&never_written), rux::gdc_filter::Maker::none);
}

TEST_F(GdcFilterLut, UnusableSizesAndPartitionsGenerateNothing) {
  struct Case {
    const char* name;
    Hw hw;
  };
  const Case cases[] = {
      {"filter size 100 would run past the table", {2, 1, 0, 100, 1}},
      {"filter size 1 has no window", {2, 1, 0, 1, 1}},
      {"no partitions", {2, 0, 0, 6, 1}},
      {"negative partitions", {3, -4, 0, 6, 1}},
  };
  for (const Case& c : cases) {
    auto cache = make_cache();
    std::fill(std::begin(cache->lut), std::end(cache->lut), 9);
    Filter f;
    compute_gdc3__lut_params(&c.hw, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type,
                             f.lut.data());
    EXPECT_TRUE(std::all_of(f.lut.begin(), f.lut.end(), [](int v) { return v == 9; })) << c.name;
    EXPECT_EQ(cache->filter_size, c.hw.filter_size) << c.name;
  }
}

TEST_F(GdcFilterLut, ANullDestinationIsLoggedAndNothingCopied) {
  rux_test::LogCapture log;
  auto cache = make_cache();
  Filter f;
  compute_gdc3__lut_params(nullptr, cache.get(), f.filter_size, f.nums_luts, f.lut_sel, f.interpolation_type, nullptr);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"memcpy_s: nullptr received\n"});
  EXPECT_EQ(f.filter_size, 6);
}

// gdc3 and gdc4_2 in one program group, run frame after frame by one handle: the tables of both
// kernels come from the one mode-LUT record the run gives them.
class GdcFilterLutRun : public ::testing::Test {
 protected:
  GdcFilterLutRun() {
    group.add(rux_test::make_run_kernel(rux::kernel_id::gdc3, 1, &resolution));
    group.add(rux_test::make_run_kernel(rux::kernel_id::gdc4_2, 1, &resolution));
    buffer.assign(jeb_rux_get_output_size(group.get()), 0);
  }
  ~GdcFilterLutRun() override { jeb_rux_deinit(handle); }

  void run(jeb_binary_data* tunings) {
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    ASSERT_EQ(jeb_rux_run(handle, tunings, &output, group.get(), nullptr, statuses, &count), JEB_ERR_NONE);
  }
  template <typename Record>
  const int* lut_of(jeb_rux_uuid uuid) {
    return static_cast<const Record*>(handle->structure->isp_output_slots[rux::kernel_slot(uuid)])->lut;
  }
  const int* gdc3_lut() { return lut_of<jeb_rux_isp_gdc3_t>(rux::kernel_id::gdc3); }
  const int* gdc4_2_lut() { return lut_of<jeb_rux_isp_gdc4_2_t>(rux::kernel_id::gdc4_2); }

  jeb_rux_handle* handle = jeb_rux_init();
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(128, 64, 128, 64);
  rux_test::ProgramGroup group;
  std::vector<char> buffer;
  jeb_rux_kernel_status statuses[4] = {};
};

// The default tunings give both kernels the key type 2, 1 partition, size 6, kernel width 1365:
// gdc3 clamps the negative weights and gdc4_2 does not, on every frame.
TEST_F(GdcFilterLutRun, TwoVariantsInOneGroupEachGetTheirOwnTable) {
  ASSERT_NE(handle, nullptr);
  for (int frame = 1; frame <= 3; ++frame) {
    run(nullptr);
    EXPECT_EQ(row_of(gdc3_lut(), 128), kPhase128Clamped) << frame;
    EXPECT_EQ(row_of(gdc4_2_lut(), 128), kPhase128) << frame;
  }
  // What wrote the record is the handle's own knowledge: its embedded default, last by gdc4_2.
  EXPECT_EQ(handle->lut_makers.maker_of(&handle->structure->algo_record_defaults.vmo_gdc_mode_lut),
            rux::gdc_filter::Maker::gdc4_2);
}

// A tuning blob whose mode-LUT record holds its own table under that key: both kernels take the
// table as it stands, frame after frame, and the record keeps it.
TEST_F(GdcFilterLutRun, ATableStoredInTheBlobIsUsedAsItStands) {
  ASSERT_NE(handle, nullptr);
  ModeLut stored;
  init(&stored);
  stored.interpolation_type = 2;
  stored.num_of_lut_partitioning = 1;
  stored.filter_size = 6;
  stored.kernel_width = 1365;
  for (int i = 0; i < rux::gdc_filter::kLutValues; ++i) stored.lut[i] = i % 9 - 4;
  rux_test::BlobBuilder blob;
  blob.add_record(static_cast<uint32_t>(rux::algo_record_info<ModeLut>::id), stored);
  const std::vector<int> expected(stored.lut, stored.lut + rux::gdc_filter::kLutValues);
  for (int frame = 1; frame <= 2; ++frame) {
    run(blob.descriptor());
    EXPECT_EQ(std::vector<int>(gdc3_lut(), gdc3_lut() + rux::gdc_filter::kLutValues), expected) << frame;
    EXPECT_EQ(std::vector<int>(gdc4_2_lut(), gdc4_2_lut() + rux::gdc_filter::kLutValues), expected) << frame;
  }
  EXPECT_EQ(std::memcmp(blob.bytes().data() + 8, &stored, sizeof stored), 0);
}

}  // namespace
