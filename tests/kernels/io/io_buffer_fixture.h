// Helpers shared by the tests of the io_buffer and io_buffer_1_1 terminal kernels: the system-API
// block as the caller lays it out (raw little-endian bytes at the wire offsets), record words by
// byte offset, the missing parameters message and the two versions of the kernel.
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

// A copied setting: its place and width in the system-API record and its word in the record.
struct CopyRow {
  const char* name;
  std::size_t wire_offset;
  int width;
  std::size_t record_offset;
};

#define REC(field) offsetof(jeb_rux_isp_io_buffer_t, field)

// Wire offsets of the six ESPA inputs.
struct EspaBytes {
  std::size_t chroma_apply_offset, input_chroma_signed, input_luma_signed, luma_apply_offset, output_chroma_signed,
      output_luma_signed;
};

struct IoBuffer10 {
  using Record = jeb_rux_isp_io_buffer_t;
  using Api = jeb_rux_system_api_io_buffer_t;
  static constexpr jeb_rux_uuid kUuid = id::io_buffer_16026;
  static constexpr uint16_t kApiId = 47777;
  static int32_t compute(const jeb_isp_vmo_run_kernels* entry, const void* api, Record* record) {
    return jeb_rux_compute_io_buffer(entry, static_cast<const Api*>(api), record);
  }
  static constexpr EspaBytes kEspa{13, 24, 25, 29, 49, 50};
  static std::vector<CopyRow> middle_rows() {
    return {{"chroma_planes_order", 15, 1, REC(chroma_planes_order)},
            {"component_in_valid_pixel", 16, 1, REC(component_in_valid_pixel)},
            {"component_precision", 17, 1, REC(component_precision)},
            {"compression_mode", 18, 1, REC(compression_mode)},
            {"dpa_bypass", 19, 1, REC(dpa_bypass)},
            {"first_row_blocks_height", 20, 2, REC(first_row_blocks_height)},
            {"granularity_pointer_update", 22, 2, REC(granularity_pointer_update)},
            {"last_row_blocks_height", 26, 2, REC(last_row_blocks_height)},
            {"local_link_id", 28, 1, REC(local_link_id)}};
  }
};

struct IoBuffer11 {
  using Record = jeb_rux_isp_io_buffer_1_1_t;
  using Api = jeb_rux_system_api_io_buffer_1_1_t;
  static constexpr jeb_rux_uuid kUuid = id::io_buffer_1_1_1041;
  static constexpr uint16_t kApiId = 56474;
  static int32_t compute(const jeb_isp_vmo_run_kernels* entry, const void* api, Record* record) {
    return jeb_rux_compute_io_buffer_1_1(entry, static_cast<const Api*>(api), record);
  }
  static constexpr EspaBytes kEspa{13, 26, 27, 31, 49, 50};
  static std::vector<CopyRow> middle_rows() {
    return {{"chroma_non_duplication_location", 15, 1,
             offsetof(jeb_rux_isp_io_buffer_1_1_t, chroma_non_duplication_location)},
            {"chroma_planes_order", 16, 1, REC(chroma_planes_order)},
            {"component_in_valid_pixel", 17, 1, REC(component_in_valid_pixel)},
            {"component_precision", 18, 1, REC(component_precision)},
            {"compression_mode", 19, 1, REC(compression_mode)},
            {"dpa_bypass", 20, 1, REC(dpa_bypass)},
            {"first_row_blocks_height", 22, 2, REC(first_row_blocks_height)},
            {"granularity_pointer_update", 24, 2, REC(granularity_pointer_update)},
            {"last_row_blocks_height", 28, 2, REC(last_row_blocks_height)},
            {"local_link_id", 30, 1, REC(local_link_id)}};
  }
};

// The bodies of the tests both versions run (the typed suite in io_buffer_test.cpp), each defined
// and instantiated for IoBuffer10 and IoBuffer11 in the unit of what it tests.
template <typename TypeParam>
void copies_every_setting_zero_extended();
template <typename TypeParam>
void espa_settings_from_bit_depths_and_signedness();
template <typename TypeParam>
void unusable_bit_depths_only_matter_when_the_espa_converts();
template <typename TypeParam>
void missing_entry_or_system_api_record_fails_without_writing();
template <typename TypeParam>
void null_record_logs_and_fails();
template <typename TypeParam>
void disabled_entry_gets_the_same_record();

}  // namespace io_buffer_test
