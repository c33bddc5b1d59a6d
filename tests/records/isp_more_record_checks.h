// Checks every kernel parameter record type must pass, written once as a typed test suite that
// each record family's test file instantiates with its types, plus the helpers of the families'
// specific checks. Records live on the heap: some are megabytes large.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace isp_more {

// Bytes [begin, end) of a record.
struct Span {
  std::size_t begin;
  std::size_t end;
};

// What a family's test file states about one record type; see RUX_MORE_RECORD.
template <typename T>
struct RecordCase;

// Describes a record type: the type it validates as (itself, or an alias's base), whether its
// default record with its no-op values written over it lies in range, and the fields its no-op
// writer writes (RUX_NOOP_FIELDS runs of consecutive fields, RUX_NOOP_ALL, or RUX_NOOP_NONE).
#define RUX_MORE_RECORD(kernel, base, noop_record_in_range, ...)        \
  template <>                                                           \
  struct RecordCase<jeb_rux_isp_##kernel##_t> {                         \
    using Record = jeb_rux_isp_##kernel##_t;                            \
    using Base = jeb_rux_isp_##base##_t;                                \
    static bool Validate(Record* r) { return Validate_##kernel(r); }    \
    static bool ValidateBase(Base* r) { return Validate_##base(r); }    \
    static constexpr bool kNoopRecordInRange = noop_record_in_range;    \
    static std::vector<Span> NoopSpans() { return {__VA_ARGS__}; }      \
  };
#define RUX_NOOP_FIELDS(first, last) \
  Span{offsetof(Base, first), offsetof(Base, last) + sizeof(Base::last)}
#define RUX_NOOP_ALL \
  Span { 0, sizeof(Base) }
#define RUX_NOOP_NONE

template <typename T>
std::unique_ptr<T> Filled(unsigned char byte) {
  std::unique_ptr<T> record(new T);
  std::memset(static_cast<void*>(record.get()), byte, sizeof(T));
  return record;
}

template <typename T>
std::unique_ptr<T> CopyOf(const T& record) {
  std::unique_ptr<T> copy(new T);
  std::memcpy(static_cast<void*>(copy.get()), &record, sizeof(T));
  return copy;
}

// A record holding its defaults, written over a byte pattern.
template <typename T>
std::unique_ptr<T> Defaults() {
  auto record = Filled<T>(0x5A);
  set_default_values(record.get());
  return record;
}

// Deterministic arbitrary bytes.
inline void FillArbitrary(void* data, std::size_t size, uint32_t seed) {
  auto* bytes = static_cast<unsigned char*>(data);
  uint32_t state = seed;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    bytes[i] = static_cast<unsigned char>(state >> 24);
  }
}

// Offset of the first byte that differs, or size when the two are equal.
inline std::size_t FirstDifference(const void* a, const void* b, std::size_t size) {
  const auto* pa = static_cast<const unsigned char*>(a);
  const auto* pb = static_cast<const unsigned char*>(b);
  for (std::size_t i = 0; i < size; ++i) {
    if (pa[i] != pb[i]) return i;
  }
  return size;
}

template <typename T>
class IspRecordsMore : public ::testing::Test {};
TYPED_TEST_SUITE_P(IspRecordsMore);

// The contract of a record type, in one test per type (each test is a process of its own under
// CTest, so fewer of them keep the suite quick):
// - set_default_values writes every byte, and Validate of the result is true and changes nothing;
// - set_ineffective_values writes exactly the fields the type states, whatever the record held;
// - the default record with the no-op values written over it validates as the no-op ranges say;
// - Validate of the type (an alias's included) clamps arbitrary bytes exactly as its base's does.
TYPED_TEST_P(IspRecordsMore, KeepsTheRecordContract) {
  using T = TypeParam;
  {
    SCOPED_TRACE("set_default_values");
    auto a = Filled<T>(0x5A);
    auto b = Filled<T>(0xA5);
    set_default_values(a.get());
    set_default_values(b.get());
    EXPECT_EQ(FirstDifference(a.get(), b.get(), sizeof(T)), sizeof(T)) << "a byte the default writer left";
    auto before = CopyOf(*a);
    EXPECT_TRUE(RecordCase<T>::Validate(a.get()));
    EXPECT_EQ(FirstDifference(a.get(), before.get(), sizeof(T)), sizeof(T)) << "a default Validate changed";
  }
  {
    SCOPED_TRACE("set_ineffective_values");
    std::vector<bool> written(sizeof(T), false);
    for (const Span& span : RecordCase<T>::NoopSpans()) {
      ASSERT_LE(span.end, sizeof(T));
      for (std::size_t i = span.begin; i < span.end; ++i) written[i] = true;
    }
    // Over two different patterns a written byte ends the same and an unwritten byte keeps its pattern.
    auto a = Filled<T>(0x5A);
    auto b = Filled<T>(0xA5);
    set_ineffective_values(a.get());
    set_ineffective_values(b.get());
    const auto* pa = reinterpret_cast<const unsigned char*>(a.get());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.get());
    std::size_t wrong = sizeof(T);
    for (std::size_t i = 0; i < sizeof(T) && wrong == sizeof(T); ++i) {
      const bool ok = written[i] ? pa[i] == pb[i] : (pa[i] == 0x5A && pb[i] == 0xA5);
      if (!ok) wrong = i;
    }
    EXPECT_EQ(wrong, sizeof(T)) << "first byte the no-op writer handles wrongly";
  }
  {
    SCOPED_TRACE("no-op values over the defaults");
    auto record = Defaults<T>();
    set_ineffective_values(record.get());
    auto before = CopyOf(*record);
    EXPECT_EQ(RecordCase<T>::Validate(record.get()), RecordCase<T>::kNoopRecordInRange);
    if (RecordCase<T>::kNoopRecordInRange) {
      EXPECT_EQ(FirstDifference(record.get(), before.get(), sizeof(T)), sizeof(T));
    }
  }
  {
    SCOPED_TRACE("Validate as the base");
    using Base = typename RecordCase<T>::Base;
    static_assert(sizeof(T) == sizeof(Base), "a record validates as a type of its own size");
    for (uint32_t seed : {1u, 2u}) {
      auto record = Filled<T>(0);
      FillArbitrary(record.get(), sizeof(T), seed);
      auto base = Filled<Base>(0);
      std::memcpy(static_cast<void*>(base.get()), record.get(), sizeof(T));
      const bool result = RecordCase<T>::Validate(record.get());
      EXPECT_EQ(result, RecordCase<T>::ValidateBase(base.get()));
      EXPECT_EQ(FirstDifference(record.get(), base.get(), sizeof(T)), sizeof(T));
    }
  }
}

REGISTER_TYPED_TEST_SUITE_P(IspRecordsMore, KeepsTheRecordContract);

// One value stored into one element of a default record, and what Validate leaves there.
struct Clamp {
  const char* field;
  std::size_t offset;  // byte offset of the element
  std::size_t width;   // element size in bytes: 4, or 2 for uint16
  int64_t written;
  int64_t expected;
};
#define RUX_CLAMP(Record, field, written, expected) \
  ::isp_more::Clamp { #field, offsetof(Record, field), sizeof(Record::field), written, expected }
#define RUX_CLAMP_AT(Record, field, index, written, expected)                                  \
  ::isp_more::Clamp {                                                                           \
    #field "[" #index "]", offsetof(Record, field) + (index) * sizeof(Record::field[0]),        \
        sizeof(Record::field[0]), written, expected                                              \
  }

inline void StoreElement(void* record, const Clamp& c, int64_t value) {
  auto* at = static_cast<unsigned char*>(record) + c.offset;
  if (c.width == 2) {
    const auto v = static_cast<uint16_t>(value);
    std::memcpy(at, &v, 2);
  } else {
    const auto v = static_cast<uint32_t>(value);
    std::memcpy(at, &v, 4);
  }
}

inline int64_t LoadElement(const void* record, const Clamp& c) {
  const auto* at = static_cast<const unsigned char*>(record) + c.offset;
  if (c.width == 2) {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return v;
  }
  uint32_t v;
  std::memcpy(&v, at, 4);
  return v;
}

// For each case: a default record with the value stored reports in range exactly when the value
// stays, holds the expected value afterwards, and has no other byte changed.
template <typename T, std::size_t N>
void ExpectClamps(bool (*validate)(T*), const Clamp (&cases)[N]) {
  for (const Clamp& c : cases) {
    SCOPED_TRACE(c.field);
    auto record = Defaults<T>();
    StoreElement(record.get(), c, c.written);
    auto before = CopyOf(*record);
    const bool result = validate(record.get());
    const auto mask = c.width == 2 ? 0xFFFFull : 0xFFFFFFFFull;
    const bool unchanged = (static_cast<uint64_t>(c.written) & mask) == (static_cast<uint64_t>(c.expected) & mask);
    EXPECT_EQ(result, unchanged);
    EXPECT_EQ(static_cast<uint64_t>(LoadElement(record.get(), c)), static_cast<uint64_t>(c.expected) & mask);
    StoreElement(record.get(), c, c.written);
    EXPECT_EQ(FirstDifference(record.get(), before.get(), sizeof(T)), sizeof(T)) << "another field changed";
  }
}

}  // namespace isp_more
