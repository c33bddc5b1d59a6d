// What every kernel parameter record type guarantees, checked over every type: the default
// writer writes every byte, the default record validates unchanged, the no-op writer writes exactly
// the fields that have no-op values, and an alias validates exactly as its base.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "isp_record_cases.h"
#include "support/log_capture.h"

namespace rux_test {
namespace {

// The types whose no-op values include values outside their fields' ranges.
const std::set<std::string> kNoopOutOfRange = {"burst_isp", "hdrstats_1", "gdc5", "dol_2_0", "hdr_stitch_1w"};

// Collects pointers to the cases that name a base type; those cases are the aliases.
std::vector<const IspRecordCase*> AliasCases() {
  std::vector<const IspRecordCase*> out;
  for (const auto& record_case : IspRecordCases()) {
    if (record_case.base != nullptr) out.push_back(&record_case);
  }
  return out;
}

// The field holding byte `offset`, for failure messages.
std::string FieldAt(const IspRecordCase& record_case, std::size_t offset) {
  // Linear search over the field spans; "?" means the byte lies in no listed field.
  for (const auto& field : record_case.fields) {
    if (offset >= field.offset && offset < field.offset + field.size) return field.name;
  }
  return "?";
}

std::string FirstDifference(const IspRecordCase& record_case, const unsigned char* a, const unsigned char* b) {
  for (std::size_t i = 0; i < record_case.size; ++i) {
    if (a[i] != b[i]) return FieldAt(record_case, i) + " (byte " + std::to_string(i) + ")";
  }
  return "none";
}

bool Contains(const std::vector<FieldSpan>& spans, const std::string& name) {
  for (const auto& span : spans) {
    if (span.name == name) return true;
  }
  return false;
}

// The case table covers the 97 record types of the headers, 15 of them aliases.
TEST(IspRecordTypes, EveryTypeIsACase) {
  // Adding or removing a record type or an alias in the case table changes these counts.
  EXPECT_EQ(IspRecordCases().size(), 97u);
  EXPECT_EQ(AliasCases().size(), 15u);
}

// Fields must be listed in offset order. Each starts where the previous one ended, on a 4-byte
// boundary, and the last ends at the record size, so the spans cover every byte with no padding.
TEST(IspRecordTypes, FieldsArePackedWithoutGaps) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    std::size_t next = 0;
    for (const auto& field : record_case.fields) {
      EXPECT_EQ(field.offset, next) << field.name;
      EXPECT_EQ(field.offset % 4, 0u) << field.name;
      next = field.offset + field.size;
    }
    EXPECT_EQ(next, record_case.size);
  }
}

// The two copies start with different fills, 0x5A and 0xA5. Any byte the default writer skips
// therefore still differs, and memcmp reports it. The log capture also requires the writer to log
// nothing.
TEST(IspRecordTypes, DefaultsWriteEveryByteWithoutLogging) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord a(record_case);
    IspRecord b(record_case);
    a.fill(0x5A);
    b.fill(0xA5);
    LogCapture log;
    record_case.set_defaults(a.get());
    record_case.set_defaults(b.get());
    EXPECT_EQ(std::memcmp(a.bytes(), b.bytes(), record_case.size), 0)
        << "unwritten: " << FirstDifference(record_case, a.bytes(), b.bytes());
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(IspRecordTypes, DefaultRecordValidatesUnchanged) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord record(record_case);
    // After the fill and the defaults, the record must pass Validate with every byte unchanged,
    // because Validate clamps out-of-range fields in place.
    record.fill(0x33);
    record_case.set_defaults(record.get());
    const auto before = record.copy();
    EXPECT_TRUE(record_case.validate(record.get()));
    EXPECT_EQ(std::memcmp(before.data(), record.bytes(), record_case.size), 0)
        << "changed: " << FirstDifference(record_case, before.data(), record.bytes());
  }
}

TEST(IspRecordTypes, NoopWriterWritesExactlyTheFieldsWithNoopValues) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord a(record_case);
    IspRecord b(record_case);
    a.fill(0x5A);
    b.fill(0xA5);
    record_case.set_noop(a.get());
    record_case.set_noop(b.get());
    for (const auto& field : record_case.fields) {
      const bool expect_written = Contains(record_case.noop_fields, field.name);
      const unsigned char* pa = a.bytes() + field.offset;
      const unsigned char* pb = b.bytes() + field.offset;
      // A field counts as written when both copies agree after the writer, and as untouched when
      // each still holds its own fill. Exactly one of these must hold, so a partly written field
      // fails.
      bool written = std::memcmp(pa, pb, field.size) == 0;
      bool untouched = true;
      for (std::size_t i = 0; i < field.size; ++i) untouched = untouched && pa[i] == 0x5A && pb[i] == 0xA5;
      EXPECT_EQ(written, expect_written) << field.name;
      EXPECT_EQ(untouched, !expect_written) << field.name;
    }
  }
}

TEST(IspRecordTypes, NoopRecordValidatesUnlessItsNoopValuesLieOutsideTheRanges) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord record(record_case);
    record_case.set_defaults(record.get());
    // The no-op values are applied over the defaults, so fields the no-op writer skips keep their
    // default values. Types in kNoopOutOfRange must fail Validate; all the others must pass and
    // stay the same byte for byte.
    record_case.set_noop(record.get());
    const auto before = record.copy();
    const bool in_range = record_case.validate(record.get());
    if (kNoopOutOfRange.count(record_case.name) != 0) {
      EXPECT_FALSE(in_range);
    } else {
      EXPECT_TRUE(in_range);
      EXPECT_EQ(std::memcmp(before.data(), record.bytes(), record_case.size), 0)
          << "changed: " << FirstDifference(record_case, before.data(), record.bytes());
    }
  }
}

TEST(IspRecordAliases, ValidatesLikeItsBase) {
  for (const IspRecordCase* alias_case : AliasCases()) {
    const auto& record_case = *alias_case;
    SCOPED_TRACE(record_case.name);
    IspRecord start(record_case);
    IspRecord alias(record_case);
    IspRecord base(record_case);
    // Byte patterns reading as large, negative and mixed values, and the alias's own records.
    for (int pattern : {0x00, 0x5A, 0x7F, 0x80, 0xFF, 0x100, 0x101}) {
      if (pattern == 0x100) {
        record_case.set_defaults(start.get());
      } else if (pattern == 0x101) {
        record_case.set_defaults(start.get());
        record_case.set_noop(start.get());
      } else {
        start.fill(static_cast<unsigned char>(pattern));
      }
      // Alias and base each get a copy of the same start bytes. Both the return values and the
      // bytes left after clamping must match.
      alias.assign(start.copy());
      base.assign(start.copy());
      EXPECT_EQ(record_case.validate(alias.get()), record_case.validate_base(base.get())) << pattern;
      EXPECT_EQ(std::memcmp(alias.bytes(), base.bytes(), record_case.size), 0)
          << pattern << ": " << FirstDifference(record_case, alias.bytes(), base.bytes());
    }
  }
}

TEST(IspRecordAliases, DefaultsDifferFromTheBaseOnlyInTheAliasOwnFields) {
  for (const IspRecordCase* alias_case : AliasCases()) {
    const auto& record_case = *alias_case;
    SCOPED_TRACE(record_case.name);
    IspRecord alias(record_case);
    IspRecord base(record_case);
    record_case.set_defaults(alias.get());
    record_case.set_base_defaults(base.get());
    for (const auto& field : record_case.fields) {
      // Fields listed in own_defaults may differ from the base, so they are skipped.
      if (Contains(record_case.own_defaults, field.name)) continue;
      EXPECT_EQ(std::memcmp(alias.bytes() + field.offset, base.bytes() + field.offset, field.size), 0) << field.name;
    }
  }
}

}  // namespace
}  // namespace rux_test
