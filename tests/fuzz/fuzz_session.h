// What the whole-run fuzz targets share: one handle per process, brought back to the same state
// before every input so that an input behaves the same whatever ran before it, and an input
// reader that gives zeros past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rux/rux.h"

namespace rux_fuzz {

class Reader {
 public:
  Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t u8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t u16() { return static_cast<uint16_t>(u8() | (u8() << 8)); }
  uint32_t u32() { return static_cast<uint32_t>(u16() | (static_cast<uint32_t>(u16()) << 16)); }
  // Copies the next n bytes, zeros where the input has run out.
  void fill(void* out, std::size_t n) {
    const std::size_t take = n < left() ? n : left();
    if (take != 0) std::memcpy(out, data_ + pos_, take);
    if (take < n) std::memset(static_cast<uint8_t*>(out) + take, 0, n - take);
    pos_ += take;
  }
  const uint8_t* rest() const { return data_ + pos_; }
  std::size_t left() const { return pos_ < size_ ? size_ - pos_ : 0; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The process's handle. start() readies it for a new input; finish() points it away from the
// input's memory (the handle keeps pointers into the last blob, group and direct results).
class Session {
 public:
  static Session& get();

  jeb_rux_handle* handle() const { return handle_; }
  // Restores the default records the runs adjust in place and clears the first record header of
  // an output buffer of `bytes` (8-byte aligned), which then holds no earlier frame.
  char* start(uint32_t bytes);
  void finish();

 private:
  Session();
  jeb_rux_handle* handle_ = nullptr;
  std::vector<uint8_t> defaults_;
  std::vector<uint64_t> buffer_;
};

}  // namespace rux_fuzz
