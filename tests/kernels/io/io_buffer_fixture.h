// Helpers shared by the tests of the io_buffer and io_buffer_1_1 terminal kernels: the system-API
// block as the caller lays it out (raw little-endian bytes at the wire offsets), record words by
// byte offset and the missing parameters message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kernels/io/io_buffer.h"
#include "kernels/io/io_buffer_1_1.h"
#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/records/isp/buffers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace io_buffer_test {

namespace id = rux::kernel_id;

using rux_test::LogCapture;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

constexpr uint32_t kSentinel = static_cast<uint32_t>(rux_test::kUntouched);

// A system-API block of 144 bytes: the identifier, two unread bytes, then the record's bytes.
class WireBlock {
 public:
  explicit WireBlock(uint16_t identifier) : bytes_(144, 0) { put_block(0, 2, identifier); }
  // Stores `value` little-endian at `offset` of the record (the block's offset minus 4).
  void put(std::size_t offset, int width, uint32_t value) { put_block(offset + 4, width, value); }
  const void* record() const { return bytes_.data() + 4; }
  void attach(jeb_isp_vmo_run_kernels& entry, uint32_t size = 144) {
    entry.system_api.data = bytes_.data();
    entry.system_api.size = size;
  }

 private:
  void put_block(std::size_t offset, int width, uint32_t value) {
    for (int i = 0; i < width; ++i) bytes_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  std::vector<uint8_t> bytes_;
};

using io_test::sentinel_record;

// Record words by byte offset.
template <typename Record>
uint32_t word_at(const Record& record, std::size_t offset) {
  uint32_t word;
  std::memcpy(&word, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof word);
  return word;
}

inline std::string mandatory_message(const void* run_kernels, const void* system_api) {
  char text[256];
  std::snprintf(text, sizeof text,
                "JEBRUX: ERROR: Mandatory parameters missing. io_buffer not configured. Rux inputs: run_kernels: %p, "
                "system_api: %p",
                run_kernels, system_api);
  return text;
}

}  // namespace io_buffer_test
