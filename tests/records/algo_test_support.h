// Helpers of the algorithm input record tests: a central structure on the heap whose record
// slots point at its default copies, as after a run without a tuning blob, and typed views of
// record memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "rux/rux_structure.h"

namespace algo_test {

// The structure is about 470 KB: always on the heap.
inline std::unique_ptr<jeb_rux_structure> structure_with_defaults() {
  auto structure = std::make_unique<jeb_rux_structure>();
  std::memset(structure.get(), 0, sizeof(jeb_rux_structure));
  init_rux_structs(structure.get());
  return structure;
}

// Points every slot at its default copy.
inline void point_slots_at_defaults(jeb_rux_structure* structure) {
#define ALGO_TEST_POINT_SLOT(name, uuid, size) \
  structure->algo_record_slots[rux::jeb_rux_algo_row_##name] = &structure->algo_record_defaults.name;
  RUX_ALGO_RECORD_TABLE(ALGO_TEST_POINT_SLOT)
#undef ALGO_TEST_POINT_SLOT
}

// Record memory sized and aligned for any tuning record type, written by initAlgoStruct.
class RecordBuffer {
 public:
  explicit RecordBuffer(rux::jeb_rux_algo_uuid uuid, unsigned char fill = 0xCD)
      : size_(rux::getAlgoStructSize(uuid)), words_((size_ + 3) / 4) {
    std::memset(words_.data(), fill, words_.size() * 4);
    rux::initAlgoStruct(uuid, words_.data());
  }
  void* data() { return words_.data(); }
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(words_.data()); }
  std::size_t size() const { return size_; }

  template <typename T>
  T get(std::size_t offset) const {
    T value;
    std::memcpy(&value, bytes() + offset, sizeof value);
    return value;
  }
  template <typename T>
  void set(std::size_t offset, T value) {
    std::memcpy(reinterpret_cast<unsigned char*>(words_.data()) + offset, &value, sizeof value);
  }

 private:
  std::size_t size_;
  std::vector<uint32_t> words_;
};

// Byte offset of element `index` of a field (every field element is 4 bytes).
#define ALGO_AT(record, field, index) (offsetof(rux::jeb_rux_algo_##record##_t, field) + 4 * (index))

}  // namespace algo_test
