// A kernel's record left in place while the inputs it is computed from stay the same.
//
// The kernel keeps, per thread, a copy of the input bytes its last write came from (compared byte
// for byte, never by pointer or hash) beside a LastWrite. A run that finds the record as the kernel
// left it in the handle's previous run, computed from the same input bytes, has nothing to store:
// computing again would write the same values over them. Every write of the record by the kernel
// ends with wrote() (or forget() when what it wrote should not be left next time, e.g. a path that
// logs), so a record is left only right after a write from the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "run/last_write.h"
#include "utils/content_memo.h"

namespace rux {

template <std::size_t MaxBytes>
class InputsLeft {
 public:
  InputsLeft() {}  // the bytes are written before they are read

  // True when `record` holds what the kernel wrote into it in the handle's previous run from
  // exactly these input bytes; the record is then marked as written again in this run.
  bool left(const void* record, std::initializer_list<KeyPart> inputs) {
    if (!write_.holds(record) || size_of(inputs) != size_) return false;
    const unsigned char* at = bytes_;
    for (const KeyPart& part : inputs) {
      if (part.size != 0 && std::memcmp(at, part.data, part.size) != 0) return false;
      at += part.size;
    }
    write_.wrote(record);
    return true;
  }

  // The kernel has just written `record` from these inputs: they are kept when the run found the
  // record in place (a record not in place is written in full every time).
  void wrote(const void* record, std::initializer_list<KeyPart> inputs) {
    const std::size_t size = size_of(inputs);
    if (!LastWrite::in_place(record) || size > MaxBytes) {
      write_.forget();
      return;
    }
    unsigned char* at = bytes_;
    for (const KeyPart& part : inputs) {
      if (part.size != 0) std::memcpy(at, part.data, part.size);
      at += part.size;
    }
    size_ = size;
    write_.wrote(record);
  }

  // Nothing is left next time.
  void forget() { write_.forget(); }

 private:
  static std::size_t size_of(std::initializer_list<KeyPart> inputs) {
    std::size_t size = 0;
    for (const KeyPart& part : inputs) size += part.size;
    return size;
  }

  LastWrite write_;
  std::size_t size_ = 0;
  unsigned char bytes_[MaxBytes];
};

// This thread's InputsLeft of kind Tag inside a run, or null outside one (a kernel called on its
// own writes its record in full).
template <typename Tag, std::size_t MaxBytes>
InputsLeft<MaxBytes>* inputs_left() {
  if (!run_in_progress()) return nullptr;
  struct Kept : InputsLeft<MaxBytes> {};
  return &this_thread_object<Kept>();
}

// The bytes of an optional input: none for a null pointer. A KeyPart list that also holds
// `present` bits tells a null input from an empty one.
template <typename T>
KeyPart bytes_of(const T* input) {
  return KeyPart{input, input != nullptr ? sizeof(T) : 0};
}

}  // namespace rux
