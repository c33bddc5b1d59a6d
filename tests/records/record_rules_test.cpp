// The default-cell rules shared by the record sources.
#include "records/isp/record_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A three-entry block, so field lengths of 8, 7 and 5 end in the middle of a copy.
constexpr int32_t kThree[3] = {7, -1, 9};
constexpr int32_t kEight[8] = {0, 2, 4, 10, 14, 20, 22, 24};

// repeat(block, times) copies the block times times and zeros the rest; times 0 repeats until the
// field is full, and the field's length always cuts the last copy short.
TEST(RecordRules, RepeatFillsWholeAndPartBlocksThenZeros) {
  struct Case {
    const char* what;
    std::size_t count;
    std::size_t times;
    std::vector<int32_t> expected;
  };
  // For example, count 8 with times 2 copies 6 entries and zeros the last 2, while count 7 with
  // times 5 stops after 7 entries.
  const Case cases[] = {
      {"until full, ending inside a block", 8, 0, {7, -1, 9, 7, -1, 9, 7, -1}},
      {"until full, whole blocks", 6, 0, {7, -1, 9, 7, -1, 9}},
      {"twice, then zeros", 8, 2, {7, -1, 9, 7, -1, 9, 0, 0}},
      {"once, then zeros", 5, 1, {7, -1, 9, 0, 0}},
      {"more times than fit", 7, 5, {7, -1, 9, 7, -1, 9, 7}},
      {"a field shorter than the block", 2, 0, {7, -1}},
      {"a field shorter than the block, once", 2, 1, {7, -1}},
      {"one element", 1, 0, {7}},
  };
  for (const Case& c : cases) {
    // Pre-filled with 12345 so any slot fill leaves unwritten shows up in the comparison.
    std::vector<int32_t> field(c.count, 12345);
    rux::isp::repeat(kThree, c.times).fill(field.data(), c.count);
    EXPECT_EQ(field, c.expected) << c.what;
  }
}

// The mask layout of the defect records: an eight-entry block 16 times over a 384-entry field.
TEST(RecordRules, RepeatSixteenBlocksOverALongField) {
  // Sixteen copies of eight entries fill 128 cells; cells 128 to 383 must be zero rather than keep
  // -5.
  std::vector<int32_t> field(384, -5);
  rux::isp::repeat(kEight, 16).fill(field.data(), field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    EXPECT_EQ(field[i], i < 128 ? kEight[i % 8] : 0) << i;
  }
  std::vector<int32_t> full(45, -5);  // 5 blocks and 5 entries
  // With no count, repeat fills to the end: 45 cells are 5 whole blocks and the first 5 entries of
  // a sixth.
  rux::isp::repeat(kEight).fill(full.data(), full.size());
  for (std::size_t i = 0; i < full.size(); ++i) EXPECT_EQ(full[i], kEight[i % 8]) << i;
}

}  // namespace
