// Helpers of the record families' checks of stated defaults, no-op values and ranges. Records
// live on the heap: some are megabytes large.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/untouched.h"

namespace isp_helpers {

// A heap record with every byte `byte`.
template <typename T>
std::unique_ptr<T> Filled(unsigned char byte) {
  return rux_test::poisoned<T>(byte);
}

template <typename T>
std::unique_ptr<T> CopyOf(const T& record) {
  std::unique_ptr<T> copy(new T);
  std::memcpy(static_cast<void*>(copy.get()), &record, sizeof(T));
  return copy;
}

// A record holding its defaults, written over the "left alone" sentinel.
template <typename T>
std::unique_ptr<T> Defaults() {
  auto record = rux_test::poisoned<T>();
  set_default_values(record.get());
  return record;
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

// One value stored into one element of a default record, and what Validate leaves there.
struct Clamp {
  const char* field;
  std::size_t offset;  // byte offset of the element
  std::size_t width;   // element size in bytes: 4, or 2 for uint16
  int64_t written;
  int64_t expected;
};
#define RUX_CLAMP(Record, field, written, expected) \
  ::isp_helpers::Clamp { #field, offsetof(Record, field), sizeof(Record::field), written, expected }
#define RUX_CLAMP_AT(Record, field, index, written, expected)                                  \
  ::isp_helpers::Clamp {                                                                           \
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

}  // namespace isp_helpers
