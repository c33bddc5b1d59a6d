// The "left alone" sentinel of the tests: memory filled with it before a call, then checked to
// still hold it, tells the bytes the call did not write. A second, complementary fill tells a byte
// that was written from one that merely happened to receive the sentinel's value.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

namespace rux_test {

// The fill byte, and what a 4-byte field of it reads.
inline constexpr unsigned char kUntouchedByte = 0x5A;
inline constexpr int32_t kUntouched = 0x5A5A5A5A;
// The complementary fill (no byte of it equals kUntouchedByte).
inline constexpr unsigned char kUntouchedByteAlt = 0xA5;

// Fills `size` bytes at `data` with the sentinel byte.
inline void poison_bytes(void* data, std::size_t size, unsigned char byte = kUntouchedByte) {
  std::memset(data, byte, size);
}

// Fills a trivially copyable object (a record, a field, an array) with the sentinel byte.
template <typename T>
void poison(T& object, unsigned char byte = kUntouchedByte) {
  static_assert(std::is_trivially_copyable<T>::value && !std::is_pointer<T>::value,
                "poison fills plain data, not a pointer to it");
  poison_bytes(static_cast<void*>(&object), sizeof object, byte);
}

// A heap object of T (records can be megabytes) filled with the sentinel byte.
template <typename T>
std::unique_ptr<T> poisoned(unsigned char byte = kUntouchedByte) {
  std::unique_ptr<T> object(new T);
  poison(*object, byte);
  return object;
}

// Offset of the first byte of [data, data + size) that no longer holds `byte`, or size.
inline std::size_t first_touched(const void* data, std::size_t size, unsigned char byte = kUntouchedByte) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != byte) return i;
  }
  return size;
}

// EXPECT_TRUE(untouched(record.field)): the field (scalar or array) still holds the sentinel.
template <typename T>
::testing::AssertionResult untouched(const T& object, unsigned char byte = kUntouchedByte) {
  const std::size_t at = first_touched(&object, sizeof object, byte);
  if (at == sizeof object) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "byte " << at << " of " << sizeof object << " was written";
}

}  // namespace rux_test
