// Shared by the every-input test: the numeric fields it changes (found from the record field lists,
// the direct results and the group), the two handles whose frames it compares, and the change of
// a batch of fields with its narrowing down to the fields that make the frames differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "rux/records/algo_record_table.h"
#include "rux/rux.h"
#include "support/log_capture.h"

namespace rux_test {
class RealisticFrame;
}  // namespace rux_test

namespace every_input_test {

using rux_test::RealisticFrame;

// The numeric types a changed field may have.
enum class Kind { kI8, kU8, kI16, kU16, kI32, kU32, kF32, kF64 };

template <typename T>
constexpr Kind kind_of() {
  if constexpr (std::is_same_v<T, int8_t>) return Kind::kI8;
  if constexpr (std::is_same_v<T, uint8_t>) return Kind::kU8;
  if constexpr (std::is_same_v<T, int16_t>) return Kind::kI16;
  if constexpr (std::is_same_v<T, uint16_t>) return Kind::kU16;
  if constexpr (std::is_same_v<T, int32_t>) return Kind::kI32;
  if constexpr (std::is_same_v<T, uint32_t>) return Kind::kU32;
  if constexpr (std::is_same_v<T, float>) return Kind::kF32;
  return Kind::kF64;
}

inline std::size_t width_of(Kind kind) {
  switch (kind) {
    case Kind::kI8:
    case Kind::kU8:
      return 1;
    case Kind::kI16:
    case Kind::kU16:
      return 2;
    case Kind::kF64:
      return 8;
    default:
      return 4;
  }
}

// A field of a tuning record: its name, byte offset in the record, element count, type and range.
struct RecordField {
  const char* name;
  std::size_t offset;
  int count;
  Kind kind;
  double min, max;
};

// A record type's fields, iterated like a container.
struct FieldList {
  const RecordField* first;
  std::size_t count;
  const RecordField* begin() const { return first; }
  const RecordField* end() const { return first + count; }
};

struct RecordType {
  uint32_t id;
  const char* name;
  uint32_t size;
  FieldList field_list;
  FieldList fields() const { return field_list; }
};

#define RUX_TEST_COUNT_RECORD_TYPE(name, id, bytes) +1
constexpr std::size_t kRecordTypeCount = 0 RUX_ALGO_RECORD_TABLE(RUX_TEST_COUNT_RECORD_TYPE);
#undef RUX_TEST_COUNT_RECORD_TYPE

// Every record type of the table with its fields.
extern const RecordType kRecordTypes[kRecordTypeCount];

// The name of the kernel with `uuid`, or "kernel <uuid>".
std::string kernel_name(uint32_t uuid);

// One value changed between frames: in the tuning blob (at an offset, in both handles' copies) or
// in the direct results and the group (shared by both handles, which run in turn).
struct Site {
  std::string name;
  Kind kind;
  double min, max;
  bool in_blob;
  std::size_t offset;  // in the blob
  char* address;       // elsewhere
};

// What one run gave.
struct Answer {
  jeb_err result = JEB_ERR_NONE;
  std::vector<uint8_t> statuses;
  std::vector<uint8_t> output;
  std::vector<std::string> log;
};

// Two handles on one frame: `kept` runs on the calling thread into the buffer it wrote last frame,
// `fresh` runs every frame on a new thread, with its own copy of the blob.
class TwoHandles {
 public:
  explicit TwoHandles(RealisticFrame& frame);
  ~TwoHandles();
  TwoHandles(const TwoHandles&) = delete;
  TwoHandles& operator=(const TwoHandles&) = delete;

  bool ready() const { return kept_ != nullptr && fresh_ != nullptr; }
  const char* blob() const { return blob_; }

  // One frame on both: how the kept side differs from the fresh one.
  std::string frame();

  void write(const Site& site, double value);
  double read(const Site& site) const;

 private:
  Answer run(jeb_rux_handle* handle, const jeb_binary_data* tunings, std::vector<uint64_t>& buffer);

  RealisticFrame& frame_;
  char* blob_;
  std::size_t blob_size_;
  std::vector<uint64_t> fresh_blob_;
  std::vector<uint64_t> kept_buffer_, fresh_buffer_;
  jeb_rux_handle* kept_ = nullptr;
  jeb_rux_handle* fresh_ = nullptr;
  rux_test::LogCapture log_;
};

// The fields of every tuning record in the blob: the first, middle and last element of an array.
std::vector<Site> tuning_sites(const char* blob, std::size_t size);

// The numeric fields of the direct results the frame gives (the view, which the distortion kernels
// write when it is set, and the large maps are left alone), of every entry, and of the resolution
// records the entries point to.
std::vector<Site> frame_sites(RealisticFrame& frame);

// Changes `batch` for one frame and changes it back over the next frames, `kBackPerFrame` fields a
// frame: how the kept side first differs from the fresh one, empty when no frame does. A field
// changed with another input of the same kernel is hidden from a key that misses it in the frame
// that changes both (the kernel computes anyway), but not in the frame that changes it back
// without the other.
constexpr std::size_t kBackPerFrame = 8;

std::string change(TwoHandles& both, const std::vector<const Site*>& batch);

// `batch` made the frames differ (`found`): the single fields that do, each with what differed.
void narrow(TwoHandles& both, const std::vector<const Site*>& batch, const std::string& found,
            std::vector<std::string>& failures);

}  // namespace every_input_test
