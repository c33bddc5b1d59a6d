// Every kernel parameter record type as a test case, expanded from the same field lists that declare
// the records: per field its byte span, element type and count, validation bounds and whether the
// no-op writer writes it; per type its size and its operations behind void pointers. One
// non-template contract test walks these tables (isp_record_contract_test.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/untouched.h"

namespace rux_test {

enum class ElementKind : unsigned char { kInt32, kUint32, kUint16, kFloat };

struct RecordField {
  const char* name;
  std::size_t offset;
  std::size_t size;          // bytes of the whole field
  std::size_t count;         // elements; 1 for a scalar
  std::size_t element_size;  // bytes of one element
  ElementKind kind;
  bool is_array;
  double min;  // the bounds as Validate applies them: converted to the element type
  double max;
  bool noop;         // the no-op writer writes the field
  bool own_default;  // aliases: the default differs from the base's
};

struct IspRecordCase {
  const char* name;
  const char* base;  // the base type of an alias, else nullptr
  std::size_t size;
  void (*set_defaults)(void*);
  void (*set_noop)(void*);
  bool (*validate)(void*);
  void (*set_base_defaults)(void*);  // aliases: the base's default writer
  bool (*validate_base)(void*);      // aliases: the base's Validate
  bool own_defaults_known;           // aliases: own_default is read from a visible value list
  std::vector<RecordField> fields;   // every field, in record order
};

// The record types of rux/records/isp_records.h, in the order of their headers.
const std::vector<IspRecordCase>& IspRecordCases();
const IspRecordCase& IspRecordCaseNamed(const std::string& name);

// A heap record of one case (the largest records exceed a megabyte).
class IspRecord {
 public:
  explicit IspRecord(const IspRecordCase& record_case) : bytes_(record_case.size) {}

  void* get() { return bytes_.data(); }
  unsigned char* bytes() { return bytes_.data(); }
  const unsigned char* bytes() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  void fill(unsigned char pattern) { std::memset(bytes_.data(), pattern, bytes_.size()); }
  std::vector<unsigned char> copy() const { return bytes_; }
  void assign(const std::vector<unsigned char>& from) { bytes_ = from; }

 private:
  std::vector<unsigned char> bytes_;  // operator new storage: aligned for every record
};

// Fills `a` with the "left alone" sentinel and `b` with its complement, then runs `writer` on both:
// a byte the writer wrote is equal in the two, a byte it left still holds its fill.
inline void WriteOverBothFills(void (*writer)(void*), IspRecord& a, IspRecord& b) {
  a.fill(kUntouchedByte);
  b.fill(kUntouchedByteAlt);
  writer(a.get());
  writer(b.get());
}

}  // namespace rux_test
