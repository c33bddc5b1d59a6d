// What every kernel parameter record type guarantees, checked over all of them with expectations
// read from their field lists (isp_record_cases.h): the fields cover the record, the default writer
// writes every byte and its record validates unchanged, the no-op writer writes exactly the fields
// with no-op values, Validate clamps each field to its bounds (an array at its first out-of-range
// element only), and an alias validates exactly as its base.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "isp_record_cases.h"
#include "rux/rux_layout.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace rux_test {
namespace {

// The types whose no-op values, written over their defaults, include values outside the ranges.
const std::set<std::string> kNoopOutsideTheRanges = {
    "burst_isp",         "hdrstats_1", "gdc5",     "dol_2_0",    "hdr_stitch_1w",  "dol_mapper",  "nv12reader",
    "nv12writer",        "ofa_2_dp",   "ofa_2_mp", "ofa_2_ppp",  "drc_1",          "gammastar_1", "dvsstatistics_2",
    "vmo_dvsstatistics", "irs_1_0",    "pme_1_0",  "rgb_ir_2_1", "rgb_ir_2_1_bbb", "gltm_1_0",    "vmo_tnr5v1",
    "tnr7_cme_1_0"};

using Bytes = std::vector<unsigned char>;

// --- elements ---------------------------------------------------------------------------------

template <typename T>
double LoadAs(const unsigned char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void StoreAs(unsigned char* at, double value) {
  const auto stored = static_cast<T>(value);
  std::memcpy(at, &stored, sizeof stored);
}

double Load(const unsigned char* at, ElementKind kind) {
  switch (kind) {
    case ElementKind::kInt32:
      return LoadAs<int32_t>(at);
    case ElementKind::kUint32:
      return LoadAs<uint32_t>(at);
    case ElementKind::kUint16:
      return LoadAs<uint16_t>(at);
    case ElementKind::kFloat:
      return LoadAs<float>(at);
  }
  return 0;
}

// Stores a value the element type holds exactly.
void Store(unsigned char* at, ElementKind kind, double value) {
  switch (kind) {
    case ElementKind::kInt32:
      return StoreAs<int32_t>(at, value);
    case ElementKind::kUint32:
      return StoreAs<uint32_t>(at, value);
    case ElementKind::kUint16:
      return StoreAs<uint16_t>(at, value);
    case ElementKind::kFloat:
      return StoreAs<float>(at, value);
  }
}

double Lowest(ElementKind kind) {
  switch (kind) {
    case ElementKind::kInt32:
      return std::numeric_limits<int32_t>::lowest();
    case ElementKind::kFloat:
      return std::numeric_limits<float>::lowest();
    default:
      return 0;
  }
}

double Highest(ElementKind kind) {
  switch (kind) {
    case ElementKind::kInt32:
      return std::numeric_limits<int32_t>::max();
    case ElementKind::kUint32:
      return std::numeric_limits<uint32_t>::max();
    case ElementKind::kUint16:
      return std::numeric_limits<uint16_t>::max();
    case ElementKind::kFloat:
      return std::numeric_limits<float>::max();
  }
  return 0;
}

// The next value of the element type past `bound` towards `direction` (+1 or -1).
double Beyond(ElementKind kind, double bound, int direction) {
  if (kind == ElementKind::kFloat) {
    return std::nextafter(static_cast<float>(bound), direction > 0 ? std::numeric_limits<float>::infinity()
                                                                   : -std::numeric_limits<float>::infinity());
  }
  return bound + direction;
}

// --- the record seen through its field list -----------------------------------------------------

// What Validate does by its field list: each field checked in turn, the upper bound first, a
// scalar clamped, an array clamped at its first out-of-range element and left alone after it.
// Applies that to `record` and returns whether every checked element was in range.
bool ValidateByTheFieldList(const IspRecordCase& record_case, unsigned char* record) {
  bool in_range = true;
  for (const RecordField& field : record_case.fields) {
    for (std::size_t i = 0; i < field.count; ++i) {
      unsigned char* at = record + field.offset + i * field.element_size;
      double value = Load(at, field.kind);
      bool element_in_range = true;
      if (value > field.max) {
        value = field.max;
        element_in_range = false;
      }
      if (value < field.min) {
        value = field.min;
        element_in_range = false;
      }
      if (element_in_range) continue;
      Store(at, field.kind, value);
      in_range = false;
      break;
    }
  }
  return in_range;
}

// The field holding byte `offset`, for failure messages.
std::string FieldAt(const IspRecordCase& record_case, std::size_t offset) {
  for (const auto& field : record_case.fields) {
    if (offset >= field.offset && offset < field.offset + field.size) {
      std::string name = field.name;
      if (field.is_array) name += "[" + std::to_string((offset - field.offset) / field.element_size) + "]";
      return name;
    }
  }
  return "?";
}

std::string FirstDifference(const IspRecordCase& record_case, const unsigned char* a, const unsigned char* b) {
  for (std::size_t i = 0; i < record_case.size; ++i) {
    if (a[i] != b[i]) return FieldAt(record_case, i) + " (byte " + std::to_string(i) + ")";
  }
  return "none";
}

// Deterministic arbitrary bytes.
void FillArbitrary(unsigned char* bytes, std::size_t size, uint32_t seed) {
  uint32_t state = seed;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    bytes[i] = static_cast<unsigned char>(state >> 24);
  }
}

// The default record with the first and last element of every field moved just past a bound
// (direction +1: above max, -1: below min) where the element type can hold such a value.
Bytes DefaultsPushedPastTheBounds(const IspRecordCase& record_case, int direction) {
  IspRecord record(record_case);
  record_case.set_defaults(record.get());
  for (const RecordField& field : record_case.fields) {
    const double bound = direction > 0 ? field.max : field.min;
    if (direction > 0 ? bound >= Highest(field.kind) : bound <= Lowest(field.kind)) continue;
    const double value = Beyond(field.kind, bound, direction);
    Store(record.bytes() + field.offset, field.kind, value);
    Store(record.bytes() + field.offset + (field.count - 1) * field.element_size, field.kind, value);
  }
  return record.copy();
}

// Validate of `start` returns what the field list says and leaves the record as it says.
void ExpectValidateAsTheFieldListSays(const IspRecordCase& record_case, const Bytes& start, const char* what) {
  SCOPED_TRACE(what);
  IspRecord actual(record_case);
  actual.assign(start);
  Bytes expected = start;
  const bool expected_in_range = ValidateByTheFieldList(record_case, expected.data());
  EXPECT_EQ(record_case.validate(actual.get()), expected_in_range);
  EXPECT_EQ(std::memcmp(actual.bytes(), expected.data(), record_case.size), 0)
      << "first difference: " << FirstDifference(record_case, actual.bytes(), expected.data());
}

std::vector<const IspRecordCase*> AliasCases() {
  std::vector<const IspRecordCase*> out;
  for (const auto& record_case : IspRecordCases()) {
    if (record_case.base != nullptr) out.push_back(&record_case);
  }
  return out;
}

// --- every type ---------------------------------------------------------------------------------

// The table covers the record types of the headers (the kernel table's RUX_KERNEL_RECORD_TYPE_COUNT),
// 76 of them aliases, each once.
TEST(IspRecordTypes, EveryTypeIsACaseOnce) {
  EXPECT_EQ(IspRecordCases().size(), static_cast<std::size_t>(RUX_KERNEL_RECORD_TYPE_COUNT));
  EXPECT_EQ(AliasCases().size(), 76u);
  std::set<std::string> names;
  for (const auto& record_case : IspRecordCases())
    EXPECT_TRUE(names.insert(record_case.name).second) << record_case.name;
  for (const std::string& name : kNoopOutsideTheRanges) EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(IspRecordTypes, FieldsCoverTheRecordWithoutGaps) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    std::size_t next = 0;
    for (const auto& field : record_case.fields) {
      EXPECT_EQ(field.offset, next) << field.name;
      EXPECT_EQ(field.offset % 4, 0u) << field.name;
      EXPECT_EQ(field.size, field.count * field.element_size) << field.name;
      EXPECT_GE(field.count, 1u) << field.name;
      next = field.offset + field.size;
    }
    // An odd count of 16-bit elements at the end leaves two bytes of padding.
    const RecordField& last = record_case.fields.back();
    const bool padded = last.kind == ElementKind::kUint16 && last.count % 2 == 1 && record_case.size == next + 2;
    EXPECT_TRUE(record_case.size == next || padded) << record_case.size << " bytes, fields end at " << next;
  }
}

TEST(IspRecordTypes, DefaultsWriteEveryByteWithoutLogging) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord a(record_case);
    IspRecord b(record_case);
    LogCapture log;
    WriteOverBothFills(record_case.set_defaults, a, b);
    EXPECT_EQ(std::memcmp(a.bytes(), b.bytes(), record_case.size), 0)
        << "unwritten: " << FirstDifference(record_case, a.bytes(), b.bytes());
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(IspRecordTypes, DefaultRecordLiesInTheRangesAndValidatesUnchanged) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord record(record_case);
    record.fill(kUntouchedByte);
    record_case.set_defaults(record.get());
    Bytes by_the_list = record.copy();
    EXPECT_TRUE(ValidateByTheFieldList(record_case, by_the_list.data()))
        << "out of range: " << FirstDifference(record_case, record.bytes(), by_the_list.data());
    const Bytes before = record.copy();
    EXPECT_TRUE(record_case.validate(record.get()));
    EXPECT_EQ(std::memcmp(before.data(), record.bytes(), record_case.size), 0)
        << "changed: " << FirstDifference(record_case, before.data(), record.bytes());
  }
}

// Over two different fills a written field ends the same and an unwritten one keeps its fill.
TEST(IspRecordTypes, NoopWriterWritesExactlyTheFieldsWithNoopValues) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord a(record_case);
    IspRecord b(record_case);
    WriteOverBothFills(record_case.set_noop, a, b);
    for (const auto& field : record_case.fields) {
      const unsigned char* pa = a.bytes() + field.offset;
      const unsigned char* pb = b.bytes() + field.offset;
      const bool written = std::memcmp(pa, pb, field.size) == 0;
      const bool left = first_touched(pa, field.size, kUntouchedByte) == field.size &&
                        first_touched(pb, field.size, kUntouchedByteAlt) == field.size;
      EXPECT_EQ(written, field.noop) << field.name;
      EXPECT_EQ(left, !field.noop) << field.name;
    }
  }
}

TEST(IspRecordTypes, NoopRecordLiesInTheRangesUnlessListed) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord record(record_case);
    record_case.set_defaults(record.get());
    record_case.set_noop(record.get());
    Bytes by_the_list = record.copy();
    EXPECT_EQ(ValidateByTheFieldList(record_case, by_the_list.data()),
              kNoopOutsideTheRanges.count(record_case.name) == 0);
  }
}

// Validate checked against the field list on records in range, out of range on every field at
// both ends (an array's last element stays until a later call), and arbitrary bytes.
TEST(IspRecordTypes, ValidateClampsEveryFieldToItsBounds) {
  for (const auto& record_case : IspRecordCases()) {
    SCOPED_TRACE(record_case.name);
    IspRecord record(record_case);
    record_case.set_defaults(record.get());
    record_case.set_noop(record.get());
    ExpectValidateAsTheFieldListSays(record_case, record.copy(), "no-op values over the defaults");
    ExpectValidateAsTheFieldListSays(record_case, DefaultsPushedPastTheBounds(record_case, +1), "above max");
    ExpectValidateAsTheFieldListSays(record_case, DefaultsPushedPastTheBounds(record_case, -1), "below min");
    for (uint32_t seed : {1u, 2u}) {
      FillArbitrary(record.bytes(), record.size(), seed);
      ExpectValidateAsTheFieldListSays(record_case, record.copy(), "arbitrary bytes");
    }
  }
}

// --- aliases ------------------------------------------------------------------------------------

TEST(IspRecordAliases, ValidatesLikeItsBase) {
  for (const IspRecordCase* alias_case : AliasCases()) {
    const auto& record_case = *alias_case;
    SCOPED_TRACE(record_case.name);
    IspRecord start(record_case);
    IspRecord alias(record_case);
    IspRecord base(record_case);
    // Byte patterns reading as large, negative and mixed values, the alias's own records and
    // arbitrary bytes.
    for (int pattern : {0x00, 0x5A, 0x7F, 0x80, 0xFF, 0x100, 0x101, 0x102, 0x103}) {
      if (pattern == 0x100) {
        record_case.set_defaults(start.get());
      } else if (pattern == 0x101) {
        record_case.set_defaults(start.get());
        record_case.set_noop(start.get());
      } else if (pattern > 0x101) {
        FillArbitrary(start.bytes(), start.size(), static_cast<uint32_t>(pattern));
      } else {
        start.fill(static_cast<unsigned char>(pattern));
      }
      alias.assign(start.copy());
      base.assign(start.copy());
      EXPECT_EQ(record_case.validate(alias.get()), record_case.validate_base(base.get())) << pattern;
      EXPECT_EQ(std::memcmp(alias.bytes(), base.bytes(), record_case.size), 0)
          << pattern << ": " << FirstDifference(record_case, alias.bytes(), base.bytes());
    }
  }
}

// Aliases whose value list is in the public header: the defaults equal the base's outside the
// fields the list gives a default of their own.
TEST(IspRecordAliases, DefaultsDifferFromTheBaseOnlyInTheAliasOwnFields) {
  int checked = 0;
  for (const IspRecordCase* alias_case : AliasCases()) {
    const auto& record_case = *alias_case;
    if (!record_case.own_defaults_known) continue;
    ++checked;
    SCOPED_TRACE(record_case.name);
    IspRecord alias(record_case);
    IspRecord base(record_case);
    record_case.set_defaults(alias.get());
    record_case.set_base_defaults(base.get());
    for (const auto& field : record_case.fields) {
      if (field.own_default) continue;
      EXPECT_EQ(std::memcmp(alias.bytes() + field.offset, base.bytes() + field.offset, field.size), 0) << field.name;
    }
  }
  EXPECT_EQ(checked, 15);
}

}  // namespace
}  // namespace rux_test
