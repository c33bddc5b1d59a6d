// Builds tuning blobs: records of {uint32 identifier, uint32 size, payload}, each padded to 8.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "rux/rux_types.h"

namespace rux_test {

class BlobBuilder {
 public:
  // A record whose payload is `payload_bytes` long (copied from `payload`, zeros when null).
  // `size_field` overrides the header's size (default 8 + payload length).
  BlobBuilder& add(uint32_t identifier, const void* payload, uint32_t payload_bytes, int64_t size_field = -1) {
    const std::size_t start = bytes_.size();
    const uint32_t size = size_field >= 0 ? static_cast<uint32_t>(size_field) : 8u + payload_bytes;
    bytes_.resize(start + 8 + payload_bytes, 0);
    std::memcpy(bytes_.data() + start, &identifier, 4);
    std::memcpy(bytes_.data() + start + 4, &size, 4);
    if (payload != nullptr && payload_bytes != 0) std::memcpy(bytes_.data() + start + 8, payload, payload_bytes);
    pad();
    return *this;
  }
  template <typename Record>
  BlobBuilder& add_record(uint32_t identifier, const Record& record) {
    const uint32_t padded = (sizeof(Record) + 7u) & ~7u;
    std::vector<uint8_t> payload(padded, 0);
    std::memcpy(payload.data(), &record, sizeof(Record));
    return add(identifier, payload.data(), padded);
  }
  // Raw bytes appended as they are (no padding), for malformed tails.
  BlobBuilder& raw(std::vector<uint8_t> tail) {
    bytes_.insert(bytes_.end(), tail.begin(), tail.end());
    return *this;
  }
  BlobBuilder& truncate(std::size_t size) {
    bytes_.resize(size);
    return *this;
  }

  std::vector<uint8_t>& bytes() { return bytes_; }
  jeb_binary_data* descriptor() {
    descriptor_ = jeb_binary_data{};
    descriptor_.data = bytes_.empty() ? nullptr : bytes_.data();
    descriptor_.size = static_cast<uint32_t>(bytes_.size());
    return &descriptor_;
  }

 private:
  void pad() {
    while (bytes_.size() % 8 != 0) bytes_.push_back(0);
  }
  std::vector<uint8_t> bytes_;
  jeb_binary_data descriptor_{};
};

}  // namespace rux_test
