/*
 * Tests the PDAF pattern utilities from the bottom up. First come the modulo helper and row
 * classification by ValidateRow, then the bounded PatternRow and PatternMatrix containers, then
 * determinePDAFPatterns and extractPDAFS on whole phase-difference records. Each record is built
 * by PhaseDifference over a pixel list it owns. rows_of puts pattern rows on even map rows, so
 * SearchRow's two-row reading sees one row per pair. Outputs are poisoned before a call so that
 * rux_test::untouched can tell which fields were left unwritten. Status 0 is success, and the
 * tests expect 8, 32 and 64 for the failure kinds they list.
 */
#include "utils/pdaf_patterns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using namespace rux_dpc_utils;

// Test-side pixel triple, copied field by field into vuq_pdaf_pixel_t by PhaseDifference.
struct Pixel {
  uint16_t x, y, type;
};

// A phase-difference record over its own pixel list.
struct PhaseDifference {
  // record.pixels points into this vector, so it must not grow after construction. Edits made
  // through it, as in the rewrite test, are seen by the next call.
  std::vector<vuq_pdaf_pixel_t> pixels;
  vuq_phase_difference_t record;

  PhaseDifference(std::vector<Pixel> list, uint16_t start_x, uint16_t start_y, uint16_t period_x,
                  uint16_t period_y) {
    for (const Pixel& p : list) pixels.push_back({p.x, p.y, p.type});
    // Zeroing first leaves every record field the constructor does not set at 0.
    std::memset(&record, 0, sizeof record);
    record.start_x = start_x;
    record.start_y = start_y;
    record.pdaf_pixel_count = static_cast<uint16_t>(pixels.size());
    record.period_x = period_x;
    record.period_y = period_y;
    // An empty list gives a null pointer with a count of 0, and the "no PDAF pixels" case expects
    // that to end in status 64. A null pointer with a non-zero count gives 32 instead.
    record.pixels = pixels.empty() ? nullptr : pixels.data();
  }
};

// Sensor description with only width and height set and everything else zero.
vuq_general_data_t sensor(uint16_t width, uint16_t height) {
  vuq_general_data_t s;
  std::memset(&s, 0, sizeof s);
  s.width = width;
  s.height = height;
  return s;
}

// Pixels of one map row pair per pattern row: row r holds the types at x = 0, 1, ... of map row 2r.
std::vector<Pixel> rows_of(const std::vector<std::vector<uint16_t>>& rows) {
  std::vector<Pixel> list;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t x = 0; x < rows[r].size(); ++x) {
      // Only even map rows are used, so SearchRow(2r) pairs row 2r with the empty row 2r + 1. For
      // example, rows_of({{0, 1}, {1}}) gives (0, 0, 0), (1, 0, 1) and (0, 2, 1).
      list.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(2 * r), rows[r][x]});
    }
  }
  return list;
}

// ---- modulo, getSequenceType, ValidateRow -------------------------------------------------------

TEST(PdafModulo, GivesTheNonNegativeRemainder) {
  struct Case {
    int a, n, expected;
  } cases[] = {{-3, 16, 13}, {35, 16, 3}, {-32, 16, 0}, {0, 7, 0}, {-1, 1, 0}};
  // The result lies in [0, n), unlike C++'s %, which gives -3 for -3 % 16 where modulo gives 13.
  for (const Case& c : cases) EXPECT_EQ(modulo(c.a, c.n), c.expected) << c.a << " mod " << c.n;
}

TEST(PdafSequenceType, NullEntriesGiveNone) {
  PDAF_ROW_TYPE type = PDAF_ROW_0000;
  // A null entry array with count 0 must still write the type, overwriting the PDAF_ROW_0000 set
  // above.
  getSequenceType(nullptr, &type, 0);
  EXPECT_EQ(type, PDAF_ROW_NONE);
}

TEST(PdafValidateRow, SetsTheRowTypeByItsEntries) {
  // Each case gives the entries, the status ValidateRow returns and the row_type it leaves. Type 0
  // is all zeros and 1 is all ones; 2 to 7 are rows made of the groups 01, 10, 0011, 1100, 0110 or
  // 1001; 8 means nothing fits. A row that matches a group and then has a tail or later group that
  // breaks it returns 8 but keeps the group's type.
  struct Case {
    std::vector<int> entries;
    jeb_err result;
    int32_t row_type;
  } cases[] = {
      {{}, 8, 8},
      {{0}, 0, 0},
      {{1}, 0, 1},
      {{0, 0}, 0, 0},
      {{1, 1}, 0, 1},
      {{0, 1}, 0, 2},
      {{1, 0}, 0, 3},
      {{0, 0, 0}, 0, 0},
      {{1, 1, 1}, 0, 1},
      {{0, 1, 0}, 8, 8},
      {{0, 0, 0, 0}, 0, 0},
      {{1, 1, 1, 1}, 0, 1},
      {{0, 1, 0, 1}, 0, 2},
      {{1, 0, 1, 0}, 0, 3},
      {{0, 0, 1, 1}, 0, 4},
      {{1, 1, 0, 0}, 0, 5},
      {{0, 1, 1, 0}, 0, 6},
      {{1, 0, 0, 1}, 0, 7},
      {{0, 0, 0, 1}, 8, 8},
      {{0, 0, 0, 0, 0, 0}, 0, 0},        // tail 0,0 continues type 0
      {{1, 1, 1, 1, 1, 1, 1}, 0, 1},     // tail 1,1,1 continues type 1
      {{0, 1, 0, 1, 0, 1}, 0, 2},        // tail exactly 0,1
      {{1, 0, 1, 0, 1, 0}, 0, 3},        // tail exactly 1,0
      {{0, 1, 0, 1, 1, 1}, 8, 2},        // tail 1,1 does not continue type 2
      {{0, 1, 0, 1, 0}, 8, 2},           // a lone 0 is not the tail 0,1
      {{0, 1, 0, 1, 1, 0, 1, 0}, 8, 2},  // second group of another type
      {{0, 0, 1, 1, 0, 0, 1, 1}, 0, 4},  // groups of one swapped type, no tail
      {{0, 0, 1, 1, 0}, 8, 4},           // no tail after a swapped type
  };
  for (const Case& c : cases) {
    PatternRow row;
    for (int e : c.entries) row.push_back(static_cast<PDAF_TYPE>(e));
    EXPECT_EQ(ValidateRow(&row), c.result) << "row of " << c.entries.size();
    EXPECT_EQ(row.row_type, c.row_type) << "row of " << c.entries.size();
  }
}

TEST(PdafPatternRow, StartsFreshAndDropsEntriesPastItsCapacity) {
  rux_test::LogCapture log;
  PatternRow row;
  EXPECT_EQ(row.entries[0], PDAF_TYPE_NONE);
  EXPECT_EQ(row.row_type, PDAF_ROW_NONE);
  EXPECT_EQ(row.swap, 2);
  EXPECT_EQ(row.pdaf_size(), 0);
  // Exactly 256 pushes fill the row without a log line; only the 257th goes past the capacity.
  for (int i = 0; i < 256; ++i) row.push_back(PDAF_TYPE_1);
  EXPECT_TRUE(log.lines().empty());
  row.push_back(PDAF_TYPE_0);
  // The dropped push leaves the count at 256 and the last entry unchanged.
  EXPECT_EQ(row.pdaf_size(), 256);
  EXPECT_EQ(row.entries[255], PDAF_TYPE_1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: Max array size exceeded");
  row.clear();
  EXPECT_EQ(row.pdaf_size(), 0);
  EXPECT_EQ(row.entries[0], PDAF_TYPE_1);  // clear keeps the entries
}

TEST(PdafPatternMatrix, DropsRowsPastItsCapacityAndCopiesOnlyStoredRows) {
  rux_test::LogCapture log;
  auto matrix = std::make_unique<PatternMatrix>();
  // A new matrix reports pattern type 10 and first PDAF type 2, the same values Reset is expected
  // to restore.
  EXPECT_EQ(matrix->getPatternType(), 10);
  EXPECT_EQ(matrix->getFirstPdafType(), 2);
  PatternRow row;
  row.push_back(PDAF_TYPE_1);
  // 257 pushes keep 256 rows and log once, as PatternRow does for entries.
  for (int i = 0; i < 257; ++i) matrix->push_back(row);
  EXPECT_EQ(matrix->num_of_rows(), 256);
  EXPECT_EQ(matrix->getMatrixHeight(), 256);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: Max array size exceeded");

  PatternRow out;
  // getPatternRow copies only stored rows. Index 255 is the last one kept, while 256, -1 and any
  // index after clear return 32.
  EXPECT_EQ(matrix->getPatternRow(255, &out), 0);
  EXPECT_EQ(out.pdaf_size(), 1);
  EXPECT_EQ(matrix->getPatternRow(256, &out), 32);
  EXPECT_EQ(matrix->getPatternRow(-1, &out), 32);
  matrix->clear();
  EXPECT_EQ(matrix->getPatternRow(0, &out), 32);
}

TEST(PdafPatternMatrix, ResetGivesTheStateOfANewMatrix) {
  auto matrix = std::make_unique<PatternMatrix>();
  // Eight single-entry rows 0,0,1,1,1,1,0,0 form the pattern-8 layout, which also sets the first
  // PDAF type. The later pattern-7 run checks that Reset does not let this carry over.
  PhaseDifference eight(rows_of({{0}, {0}, {1}, {1}, {1}, {1}, {0}, {0}}), 0, 0, 16, 16);
  matrix->LoadInput(&eight.record);
  ASSERT_TRUE(matrix->SearchPatterns());
  EXPECT_EQ(matrix->getPatternType(), 8);
  matrix->Reset();
  EXPECT_EQ(matrix->num_of_rows(), 0);
  EXPECT_EQ(matrix->getPatternType(), 10);
  EXPECT_EQ(matrix->getFirstPdafType(), PDAF_TYPE_NONE);
  // The map is clear again: no row pair holds an entry.
  for (int row = 0; row < 255; ++row) {
    PatternRow found;
    matrix->SearchRow(row, &found);
    EXPECT_EQ(found.pdaf_size(), 0) << "row " << row;
  }
  // Two rows 1010 then 0101 after the reset: pattern 7, first PDAF type still unset.
  PhaseDifference two(rows_of({{1, 0, 1, 0}, {0, 1, 0, 1}}), 0, 0, 16, 16);
  matrix->LoadInput(&two.record);
  ASSERT_TRUE(matrix->SearchPatterns());
  EXPECT_EQ(matrix->num_of_rows(), 2);
  EXPECT_EQ(matrix->getPatternType(), 7);
  EXPECT_EQ(matrix->getFirstPdafType(), PDAF_TYPE_NONE);
}

TEST(PdafPatternMatrix, SearchRowReadsTwoMapRowsCellByCell) {
  // Cell (0..1) x (4..5): top-left type 1, bottom-right type 0; cell (2..3): top-right type 0.
  PhaseDifference pd({{0, 4, 1}, {1, 5, 0}, {3, 4, 0}, {9, 6, 1}}, 0, 0, 16, 16);
  auto matrix = std::make_unique<PatternMatrix>();
  matrix->LoadInput(&pd.record);
  PatternRow row;
  // Row 4 reads map rows 4 and 5. The first cell gives 1 then 0 from (0,4) and (1,5), and the
  // second cell gives 0 from (3,4); (9,6) lies on map row 6 and is not read.
  matrix->SearchRow(4, &row);
  ASSERT_EQ(row.pdaf_size(), 3);
  EXPECT_EQ(row.entries[0], PDAF_TYPE_1);
  EXPECT_EQ(row.entries[1], PDAF_TYPE_0);
  EXPECT_EQ(row.entries[2], PDAF_TYPE_0);
  // The last map row has no partner below it.
  PatternRow last;
  matrix->SearchRow(255, &last);
  EXPECT_EQ(last.pdaf_size(), 0);
}

// ---- determinePDAFPatterns ----------------------------------------------------------------------

struct PatternCase {
  const char* name;
  std::vector<Pixel> pixels;
  // Vertical period of the record; ny is 48 divided by it, so 16 gives 3 blocks and 24 gives 2.
  uint16_t period_y;
  jeb_err result;
  int32_t swaps[4];  // fields 0 to 3
  // Equals entries per row times nx = 4 in these cases: 0101 gives 16, {1, 1} gives 8 and a single
  // entry gives 4.
  int32_t width;     // field 4
  int32_t height;    // field 5
  // Only 8 and 32 occur here, and only 8 sets entries in drop_pattern.
  int32_t drop_period;
  int32_t pattern9_flag;
  int32_t output_mode;
  int32_t pattern;
};

// Period 16 x period_y on a 64 x 48 sensor without crop: nx = 4, ny = 48 / period_y.
const PatternCase kPatternCases[] = {
    {"alternating rows 0101 make pattern 2",
     {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {1, 0, 1}, {3, 0, 1}, {1, 2, 1}, {3, 2, 1}},
     16, 0, {0, 0, 0, 0}, 16, 6, 32, 0, 3, 2},
    {"rows of phase 1 then phase 0 make pattern 0", rows_of({{1, 1}, {0, 0}}), 16, 0, {0, 0, 0, 0}, 8, 6, 32, 0, 1, 0},
    {"rows 0011 are fixed to 0101 with the second and third swapped", rows_of({{0, 0, 1, 1}, {0, 0, 1, 1}}), 16, 0,
     {1, 0, 1, 0}, 16, 6, 32, 0, 3, 2},
    {"rows 0110 are fixed to 0101 with the third and fourth swapped", rows_of({{0, 1, 1, 0}, {0, 1, 1, 0}}), 16, 0,
     {0, 1, 0, 1}, 16, 6, 32, 0, 3, 2},
    {"rows 1010 then 0101 make pattern 7", rows_of({{1, 0, 1, 0}, {0, 1, 0, 1}}), 16, 0, {0, 0, 0, 0}, 16, 6, 32, 0, 3,
     7},
    {"four rows 1,0,0,1 make pattern 4", rows_of({{1}, {0}, {0}, {1}}), 16, 0, {0, 0, 0, 0}, 4, 12, 32, 0, 1, 4},
    {"four rows 0101 make pattern 3", rows_of({{0, 1}, {0, 1}, {0, 1}, {0, 1}}), 16, 0, {0, 0, 0, 0}, 8, 12, 32, 0, 3,
     3},
    {"eight rows 0,0,1,1,1,1,0,0 make pattern 8", rows_of({{0}, {0}, {1}, {1}, {1}, {1}, {0}, {0}}), 16, 0,
     {0, 0, 0, 0}, 4, 12, 8, 0, 2, 1},
    {"twelve rows of 2,4,2,2,4,2,... entries make pattern 9",
     rows_of({{1, 0}, {0, 1, 0, 1}, {0, 1}, {0, 1}, {0, 1, 0, 1}, {0, 1}, {0, 1}, {0, 1, 0, 1}, {0, 1}, {0, 1},
              {0, 1, 0, 1}, {0, 1}}),
     24, 0, {0, 0, 0, 0}, 16, 16, 32, 1, 2, 0},
    // One stored row: the output is filled from row 0, and the failed copy of row 1 is the result.
    {"a single row 0101 fills the output but reports 32", rows_of({{0, 1, 0, 1}}), 16, 32, {0, 0, 0, 0}, 16, 3, 32, 0,
     3, 2},
};

TEST(PdafDeterminePatterns, RecognisesEachLayout) {
  vuq_general_data_t s = sensor(64, 48);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 64, 48);
  // With no crop on the 64 x 48 sensor, first and last are 0..64 and 0..48 for every layout.
  for (const PatternCase& c : kPatternCases) {
    PhaseDifference pd(c.pixels, 0, 0, 16, c.period_y);
    jeb_rux_dpc_utils_pdaf_pattern_output_t out;
    // Poisoning makes sure each checked field was written by this call rather than left from an
    // earlier case.
    rux_test::poison(out);
    ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &out), c.result) << c.name;
    EXPECT_EQ(out.swapping1stbc, c.swaps[0]) << c.name;
    EXPECT_EQ(out.swapping1stcd, c.swaps[1]) << c.name;
    EXPECT_EQ(out.swapping2ndbc, c.swaps[2]) << c.name;
    EXPECT_EQ(out.swapping2ndcd, c.swaps[3]) << c.name;
    EXPECT_EQ(out.pdaf_width, c.width) << c.name;
    EXPECT_EQ(out.pdaf_height, c.height) << c.name;
    EXPECT_EQ(out.first_x, 0) << c.name;
    EXPECT_EQ(out.last_x, 64) << c.name;
    EXPECT_EQ(out.first_y, 0) << c.name;
    EXPECT_EQ(out.last_y, 48) << c.name;
    // Every flag is expected to be 1 for each recognised layout.
    for (int32_t flag : out.flags) EXPECT_EQ(flag, 1) << c.name;
    EXPECT_EQ(out.drop_period, c.drop_period) << c.name;
    EXPECT_EQ(out.pattern9_flag, c.pattern9_flag) << c.name;
    EXPECT_EQ(out.paf_output_mode, c.output_mode) << c.name;
    EXPECT_EQ(out.pattern, c.pattern) << c.name;
    for (int i = 0; i < 32; ++i) {
      // With drop period 8, entries 0, 3, 4 and 7 are 1; with drop period 32, all 32 entries are
      // 0.
      const bool dropped = c.drop_period == 8 && (i == 0 || i == 3 || i == 4 || i == 7);
      EXPECT_EQ(out.drop_pattern[i], dropped ? 1 : 0) << c.name << " drop entry " << i;
    }
  }
}

TEST(PdafDeterminePatterns, UnrecognisedLayoutsLeaveTheOutputAlone) {
  struct Case {
    const char* name;
    std::vector<Pixel> pixels;
  } cases[] = {
      {"no PDAF pixels", {}},
      {"rows 0101 then 0000", rows_of({{0, 1, 0, 1}, {0, 0, 0, 0}})},
      {"rows of different lengths", rows_of({{0, 1, 0, 1}, {0, 1}})},
      {"a row that is no sequence", rows_of({{0, 0, 0, 1}, {0, 0, 0, 1}})},
      {"four rows that do not repeat", rows_of({{1}, {0}, {1}, {0}, {1}, {1}})},
  };
  vuq_general_data_t s = sensor(64, 48);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 64, 48);
  for (const Case& c : cases) {
    PhaseDifference pd(c.pixels, 0, 0, 16, 16);
    jeb_rux_dpc_utils_pdaf_pattern_output_t out;
    rux_test::poison(out);
    // Status 64 leaves the swap and pattern fields as poisoned, so an unrecognised layout does not
    // write them.
    EXPECT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &out), 64) << c.name;
    EXPECT_TRUE(rux_test::untouched(out.swapping1stbc)) << c.name;
    EXPECT_TRUE(rux_test::untouched(out.pattern)) << c.name;
  }
}

TEST(PdafDeterminePatterns, PlacesTheFirstWholeBlockInsideTheCrop) {
  // Start x 10, period 16, crop left 20: the first block moves to 26, 6 into the crop; blocks up
  // to the right edge 100 - 10: floor(64 / 16) = 4. Along y: start 3, period 16, crop top 2 lies
  // before the start: first y 1; floor((48 - 3 - 5) / 16) = 2 blocks.
  PhaseDifference pd(rows_of({{0, 1, 0, 1}, {0, 1, 0, 1}}), 10, 3, 16, 16);
  vuq_general_data_t s = sensor(100, 48);
  // The margins are read as left 20, top 2, right 10, bottom 5; the comment above works through
  // the numbers.
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(100, 48, 70, 41, {20, 2, 10, 5});
  jeb_rux_dpc_utils_pdaf_pattern_output_t out{};
  ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &out), 0);
  EXPECT_EQ(out.first_x, 6);
  EXPECT_EQ(out.last_x, 6 + 16 * 4);
  // Width is entries per row times blocks (4 x 4), and height is rows times blocks (2 x 2).
  EXPECT_EQ(out.pdaf_width, 4 * 4);
  EXPECT_EQ(out.first_y, 1);
  EXPECT_EQ(out.last_y, 1 + 16 * 2);
  EXPECT_EQ(out.pdaf_height, 2 * 2);
}

TEST(PdafDeterminePatterns, RejectsBadArguments) {
  vuq_general_data_t s = sensor(64, 48);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 64, 48);
  // A right margin of 65536 does not fit in 16 bits and is rejected with 32.
  jeb_isp_vmo_resolution_info far_crop = rux_test::make_resolution(64, 48, 64, 48, {0, 0, 65536, 0});
  const std::vector<Pixel> pattern2 = rows_of({{0, 1, 0, 1}, {0, 1, 0, 1}});
  PhaseDifference good(pattern2, 0, 0, 16, 16);
  PhaseDifference zero_period_x(pattern2, 0, 0, 0, 16);
  PhaseDifference zero_period_y(pattern2, 0, 0, 16, 0);
  std::vector<Pixel> many;
  // 33 pixels, one more than the 32 entries extractPDAFS writes, fail with status 8 rather than
  // the argument status 32.
  for (uint16_t i = 0; i < 33; ++i) many.push_back({static_cast<uint16_t>(i % 8), static_cast<uint16_t>(i / 8), 0});
  PhaseDifference too_many(many, 0, 0, 16, 16);
  PhaseDifference no_list(pattern2, 0, 0, 16, 16);
  // The count stays 4 while the list is null, so this is an argument error (32), not the empty
  // record's 64.
  no_list.record.pixels = nullptr;

  jeb_rux_dpc_utils_pdaf_pattern_output_t out{};
  struct Case {
    const char* name;
    jeb_isp_vmo_resolution_info* info;
    const vuq_phase_difference_t* pd;
    const vuq_general_data_t* sensor;
    jeb_rux_dpc_utils_pdaf_pattern_output_t* out;
    jeb_err expected;
  } cases[] = {
      {"null record", &info, nullptr, &s, &out, 32},
      {"null output", &info, &good.record, &s, nullptr, 32},
      {"null resolution", nullptr, &good.record, &s, &out, 32},
      {"null sensor", &info, &good.record, nullptr, &out, 32},
      {"33 pixels", &info, &too_many.record, &s, &out, 8},
      {"zero period x", &info, &zero_period_x.record, &s, &out, 32},
      {"zero period y", &info, &zero_period_y.record, &s, &out, 32},
      {"no pixel list", &info, &no_list.record, &s, &out, 32},
      {"crop margin beyond 65535", &far_crop, &good.record, &s, &out, 32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dpc_utils::determinePDAFPatterns(c.info, c.pd, c.sensor, c.out), c.expected) << c.name;
  }
}

TEST(PdafDeterminePatterns, SkipsPixelsOutsideTheMap) {
  // x = 256 lies outside the 256 x 256 map; written anyway it would land on map row 1 and add an
  // entry to the first row.
  std::vector<Pixel> pixels = rows_of({{0, 1, 0, 1}, {0, 1, 0, 1}});
  pixels.push_back({256, 0, 0});
  pixels.push_back({0, 300, 1});
  // Periods of 512 on a 1024 x 1024 sensor give 2 blocks each way, so the width is 4 entries x 2 =
  // 8. The pattern can stay 2 only if both out-of-map pixels are skipped.
  PhaseDifference pd(pixels, 0, 0, 512, 512);
  vuq_general_data_t s = sensor(1024, 1024);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1024, 1024, 1024, 1024);
  jeb_rux_dpc_utils_pdaf_pattern_output_t out{};
  ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &out), 0);
  EXPECT_EQ(out.pattern, 2);
  EXPECT_EQ(out.pdaf_width, 4 * 2);
}

// The result follows the pixel list's bytes, not its address: the list rewritten in place gives the
// new layout's result and, written back, the old one's.
TEST(PdafDeterminePatterns, AListRewrittenInPlaceGivesAFreshResult) {
  // Map rows 0 and 2 with 0,1,0,1 each: two rows of type 2, pattern 2, output mode 3.
  PhaseDifference pd({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {0, 2, 0}, {1, 2, 1}, {2, 2, 0}, {3, 2, 1}}, 0, 0, 16,
                     16);
  vuq_general_data_t s = sensor(64, 48);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 64, 48);
  struct Expected {
    int32_t pattern, output_mode;
  };
  const auto check = [&](Expected e, const char* name) {
    // Each layout is run twice, and both calls on the same bytes must agree.
    for (int call = 0; call < 2; ++call) {
      jeb_rux_dpc_utils_pdaf_pattern_output_t out;
      rux_test::poison(out);
      ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &out), 0) << name;
      EXPECT_EQ(out.pattern, e.pattern) << name << " call " << call;
      EXPECT_EQ(out.paf_output_mode, e.output_mode) << name << " call " << call;
      // Four entries a row over 4 blocks, two rows over 48 / 16 = 3 blocks.
      EXPECT_EQ(out.pdaf_width, 16) << name << " call " << call;
      EXPECT_EQ(out.pdaf_height, 6) << name << " call " << call;
    }
  };
  check({2, 3}, "rows 0101, 0101");
  // Row 0 all phase 1, row 2 all phase 0: rows of type 1 then 0, pattern 0, output mode 1.
  for (vuq_pdaf_pixel_t& p : pd.pixels) p.type = p.y == 0 ? 1 : 0;
  check({0, 1}, "rows 1111, 0000");
  // x % 2 turns both rows back into 0,1,0,1.
  for (vuq_pdaf_pixel_t& p : pd.pixels) p.type = p.x % 2;
  check({2, 3}, "rows 0101, 0101 again");
}

// A thread keeps its results; another thread computes its own and gets the same bytes.
TEST(PdafDeterminePatterns, AThreadsKeptResultEqualsAFreshThreads) {
  PhaseDifference pd(rows_of({{0}, {0}, {1}, {1}, {1}, {1}, {0}, {0}}), 3, 5, 16, 16);
  vuq_general_data_t s = sensor(640, 480);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(640, 480, 600, 440, {20, 10, 20, 30});
  jeb_rux_dpc_utils_pdaf_pattern_output_t first, kept, other;
  rux_test::poison(first);
  // kept is poisoned with a different byte, so any field it left unwritten would make the memcmp
  // against first fail.
  rux_test::poison(kept, rux_test::kUntouchedByteAlt);
  rux_test::poison(other);
  ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &first), 0);
  ASSERT_EQ(dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &kept), 0);
  jeb_err other_status = -1;
  // A second thread computes from the same inputs, and its output must match first byte for byte.
  std::thread([&] { other_status = dpc_utils::determinePDAFPatterns(&info, &pd.record, &s, &other); }).join();
  EXPECT_EQ(other_status, 0);
  EXPECT_EQ(first.pattern, 1);  // pattern 8 reports whether the first PDAF type is 0
  EXPECT_EQ(first.drop_period, 8);
  EXPECT_EQ(std::memcmp(&first, &kept, sizeof first), 0);
  EXPECT_EQ(std::memcmp(&first, &other, sizeof first), 0);

  // A kept "no pattern" leaves the output alone as the first search did.
  PhaseDifference none(rows_of({{0, 1, 0, 1}, {0, 0, 0, 0}}), 0, 0, 16, 16);
  for (int call = 0; call < 2; ++call) {
    jeb_rux_dpc_utils_pdaf_pattern_output_t out;
    rux_test::poison(out);
    // The second call must also return 64 and leave the output alone, just as the first did.
    EXPECT_EQ(dpc_utils::determinePDAFPatterns(&info, &none.record, &s, &out), 64);
    EXPECT_TRUE(rux_test::untouched(out.pattern)) << "call " << call;
  }
}

// ---- extractPDAFS -------------------------------------------------------------------------------

TEST(PdafExtract, PlacesPixelsRelativeToTheCropModuloThePeriod) {
  // Start (10, 4), period (16, 8), crop left 20, top 2.
  PhaseDifference pd({{0, 0, 0}, {5, 7, 1}, {15, 3, 0}}, 10, 4, 16, 8);
  // The margins are left 20 and top 2. Each position is start + pixel - margin, reduced modulo the
  // period.
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 44, 46, {20, 2, 0, 0});
  dpc_utils_pdaf_extract_output_t out;
  rux_test::poison(out);
  ASSERT_EQ(dpc_utils::extractPDAFS(&info, &pd.record, &out), 0);
  const int32_t expected_x[] = {6, 11, 5};  // -10, -5, 5 modulo 16
  const int32_t expected_y[] = {2, 1, 5};   // 2, 9, 5 modulo 8
  for (int i = 0; i < 3; ++i) {
    // Every listed pixel is marked valid and carries the record's periods.
    EXPECT_EQ(out.valid[i], 1);
    EXPECT_EQ(out.period_x[i], 16);
    EXPECT_EQ(out.period_y[i], 8);
    EXPECT_EQ(out.x[i], expected_x[i]) << i;
    EXPECT_EQ(out.y[i], expected_y[i]) << i;
  }
  for (int i = 3; i < 32; ++i) {
    EXPECT_EQ(out.valid[i], 0) << i;
    EXPECT_TRUE(rux_test::untouched(out.x[i])) << i;  // entries of unlisted pixels are not written
  }
}

TEST(PdafExtract, StatusCodesAndEdgeCases) {
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 48, 64, 48);
  jeb_isp_vmo_resolution_info huge_crop = rux_test::make_resolution(64, 48, 64, 48, {INT32_MIN, INT32_MAX, 0, 0});
  // An empty record returns 0 even with zero periods and clears all 32 valid flags. A zero period
  // is rejected only when there are pixels to place, as the zero_period case shows.
  PhaseDifference empty({}, 0, 0, 0, 0);
  std::vector<Pixel> many(33, Pixel{1, 1, 0});
  PhaseDifference too_many(many, 0, 0, 16, 16);
  PhaseDifference zero_period({{1, 1, 0}}, 0, 0, 0, 16);
  // Start 65535 plus pixel offset 1 puts the position at 65536, which is past 16 bits before the
  // crop margins are applied.
  PhaseDifference one({{1, 1, 0}}, 65535, 65535, 16, 16);

  dpc_utils_pdaf_extract_output_t out;
  rux_test::poison(out);
  EXPECT_EQ(dpc_utils::extractPDAFS(&info, &empty.record, &out), 0);
  for (int32_t valid : out.valid) EXPECT_EQ(valid, 0);

  // The 33-pixel limit returns 8 here too, matching determinePDAFPatterns.
  EXPECT_EQ(dpc_utils::extractPDAFS(&info, &too_many.record, &out), 8);
  EXPECT_EQ(dpc_utils::extractPDAFS(&info, &zero_period.record, &out), 32);
  EXPECT_EQ(dpc_utils::extractPDAFS(&info, nullptr, &out), 32);
  EXPECT_EQ(dpc_utils::extractPDAFS(&info, &empty.record, nullptr), 32);
  EXPECT_EQ(dpc_utils::extractPDAFS(nullptr, &empty.record, &out), 32);

  // Extreme crop margins: 1 + 65535 + 2^31 = 2^31 + 65536 is 0 modulo 16; 1 + 65535 - (2^31 - 1)
  // = -2147418111 is 1 modulo 16.
  ASSERT_EQ(dpc_utils::extractPDAFS(&huge_crop, &one.record, &out), 0);
  EXPECT_EQ(out.x[0], 0);
  EXPECT_EQ(out.y[0], 1);
}

}  // namespace
