// The field-list framework on a small fixture record that has every kind of cell.
#include <gtest/gtest.h>

#include <cstring>

#include "records/record_ops.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

// Serves both as the default table of lut and as the source of the bounded copy in the last test,
// so lut defaults must read 7, -7, 70, -70.
constexpr int32_t kFixtureTable[4] = {7, -7, 70, -70};

// Each S row reads type, name, min, max, default, no-op and each A row adds the element count
// after the name, as the tests bear out: bypass defaults to 0 and no-ops to 1, gain keeps whatever
// was there on no-op, and lut clamps into -100..100. The rows cover every cell kind the framework
// supports: fixed value, keep, table, all, and ramp.
#define FIXTURE_FIELDS(S, A)                                              \
  S(int32_t, bypass, 0, 1, 0, 1)                                          \
  S(int32_t, gain, -10, 0, -3, keep)                                      \
  S(uint32_t, stride, 0, 100, 64, 4294967295u)                            \
  A(int32_t, lut, 4, -100, 100, table(kFixtureTable), all(0))             \
  A(int32_t, ramp_x, 5, 0, 1000, ramp(0, 16), keep)                       \
  A(uint32_t, words, 2, 0, 4294967295u, all(9u), table(kWordsNoop))       \
  A(uint16_t, grid, 3, 0, 65535, all(65535), keep)

// Declared here, after the field list but before the record macros expand, because
// table(kWordsNoop) is only looked up where FIXTURE_FIELDS is expanded, not where it is defined.
constexpr uint32_t kWordsNoop[2] = {1u, 2u};

}  // namespace

// The stated size adds each field: three scalars of 4 bytes, 4 and 5 int32 cells (16 and 20), 2
// uint32 cells (8), 3 uint16 cells (6), plus 2 tail bytes, for 64 in all.
RUX_ISP_RECORD_TYPE(fixture, FIXTURE_FIELDS, 4 + 4 + 4 + 16 + 20 + 8 + 6 + 2)

// The odd uint16 count leaves two tail bytes; the framework's size check accounts for them.
RUX_ISP_RECORD_OPS(fixture, FIXTURE_FIELDS)

RUX_ISP_ALIAS_TYPE(fixture_b, fixture)
#define FIXTURE_B_VALUES(V) \
  V(gain, -5, keep)         \
  V(bypass, keep, 0)
RUX_ISP_ALIAS_OPS(fixture_b, fixture, FIXTURE_B_VALUES)

namespace {

// A poisoned record lets a test tell a field the writer set from one it left alone, as the
// untouched checks in the no-op test rely on.
jeb_rux_isp_fixture_t garbage() {
  jeb_rux_isp_fixture_t r;
  rux_test::poison(r);
  return r;
}

// Every field starts poisoned, so each expected value proves the default writer reached that
// field; the defaults must also sit inside their own ranges.
TEST(RecordFramework, DefaultsWriteEveryFieldAndValidateUnchanged) {
  auto r = garbage();
  set_default_values(&r);
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.gain, -3);
  EXPECT_EQ(r.stride, 64u);
  const int32_t lut[4] = {7, -7, 70, -70};
  EXPECT_EQ(std::memcmp(r.lut, lut, sizeof lut), 0);
  // ramp(0, 16) starts at 0 and adds 16 per element over the five cells, ending at 64.
  const int32_t ramp_x[5] = {0, 16, 32, 48, 64};
  EXPECT_EQ(std::memcmp(r.ramp_x, ramp_x, sizeof ramp_x), 0);
  EXPECT_EQ(r.words[0], 9u);
  EXPECT_EQ(r.words[1], 9u);
  EXPECT_EQ(r.grid[2], 65535);
  // Snapshot before validating, so the memcmp below shows a record already in range comes back
  // byte for byte unchanged.
  const auto before = r;
  EXPECT_TRUE(Validate_fixture(&r));
  EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
}

// Fields whose no-op column is keep (gain, ramp_x, grid) must still hold the poison after the
// no-op writer runs.
TEST(RecordFramework, NoopWriterTouchesOnlyItsFields) {
  auto r = garbage();
  set_ineffective_values(&r);
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.stride, 4294967295u);
  for (int v : r.lut) EXPECT_EQ(v, 0);
  EXPECT_EQ(r.words[0], 1u);
  EXPECT_EQ(r.words[1], 2u);
  EXPECT_TRUE(rux_test::untouched(r.gain));
  EXPECT_TRUE(rux_test::untouched(r.ramp_x));
  EXPECT_TRUE(rux_test::untouched(r.grid));
}

// One call clamps every out-of-range scalar but repairs at most the first bad element of an array,
// returning false whenever it changed something.
TEST(RecordFramework, ValidateChecksEveryFieldAndStopsInsideAnArray) {
  jeb_rux_isp_fixture_t r;
  set_default_values(&r);
  r.bypass = 3;          // above max
  r.gain = 5;            // above max of 0
  r.stride = 4294967295u;  // all ones: unsigned, clamped to max
  r.lut[1] = 500;
  r.lut[3] = -500;       // left alone: the array check stops at lut[1]
  EXPECT_FALSE(Validate_fixture(&r));
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.gain, 0);
  EXPECT_EQ(r.stride, 100u);
  EXPECT_EQ(r.lut[1], 100);
  EXPECT_EQ(r.lut[3], -500);
  // Still false: this second pass finds lut[3] as the first bad element and raises it to -100;
  // only the third pass finds nothing to change.
  EXPECT_FALSE(Validate_fixture(&r));
  EXPECT_EQ(r.lut[3], -100);
  EXPECT_TRUE(Validate_fixture(&r));
}

// fixture_b shares fixture's layout and ranges; FIXTURE_B_VALUES overrides gain's default to -5
// and bypass's no-op to 0, and a keep default leaves bypass at the base default of 0.
TEST(RecordFramework, AliasValidatesAsItsBaseWithItsOwnValues) {
  jeb_rux_isp_fixture_b_t alias;
  set_default_values(&alias);
  EXPECT_EQ(alias.gain, -5);
  EXPECT_EQ(alias.bypass, 0);
  EXPECT_EQ(alias.stride, 64u);

  auto base = garbage();
  jeb_rux_isp_fixture_b_t same;
  std::memcpy(&same, &base, sizeof base);
  // The same poisoned bytes must validate the same way and come out identical, which shows the
  // alias uses its base's ranges.
  EXPECT_EQ(Validate_fixture_b(&same), Validate_fixture(&base));
  EXPECT_EQ(std::memcmp(&same, &base, sizeof base), 0);

  auto before = alias;
  // Unlike the base no-op, which also writes stride, lut and words, the alias no-op is expected to
  // change only bypass; restoring it must give back the defaults exactly.
  set_ineffective_values(&alias);
  EXPECT_EQ(alias.bypass, 0);
  alias.bypass = before.bypass;
  EXPECT_EQ(std::memcmp(&alias, &before, sizeof alias), 0);
}

// Copying a table whose length matches the field must not emit any log line.
TEST(RecordFramework, BoundedTableCopyLogsNothing) {
  rux_test::LogCapture log;
  int32_t field[4] = {};
  ::rux::rec::write(field, ::rux::rec::table_s(kFixtureTable));
  EXPECT_EQ(field[2], 70);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
