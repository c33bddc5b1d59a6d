// Every kernel parameter record type as a test case: its operations behind void pointers and the
// byte spans of its fields, read from the record's field list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace rux_test {

struct FieldSpan {
  std::string name;
  std::size_t offset;
  std::size_t size;
};

struct IspRecordCase {
  const char* name;
  const char* base;  // the base type of an alias, else nullptr
  std::size_t size;
  void* (*make)();
  void (*destroy)(void*);
  void (*set_defaults)(void*);
  void (*set_noop)(void*);
  bool (*validate)(void*);
  void (*set_base_defaults)(void*);     // aliases: the base's default writer
  bool (*validate_base)(void*);         // aliases: the base's Validate
  std::vector<FieldSpan> fields;        // every field, in record order
  std::vector<FieldSpan> noop_fields;   // the fields the no-op writer writes
  std::vector<FieldSpan> own_defaults;  // aliases: the fields whose defaults differ from the base's
};

// The record types of rux/records/isp_records.h, in the order of their headers.
const std::vector<IspRecordCase>& IspRecordCases();
const IspRecordCase& IspRecordCaseNamed(const std::string& name);

// A heap record of one case (the largest records exceed a megabyte).
class IspRecord {
 public:
  explicit IspRecord(const IspRecordCase& record_case) : case_(record_case), data_(record_case.make()) {}
  ~IspRecord() { case_.destroy(data_); }
  IspRecord(const IspRecord&) = delete;
  IspRecord& operator=(const IspRecord&) = delete;

  void* get() const { return data_; }
  unsigned char* bytes() const { return static_cast<unsigned char*>(data_); }
  std::size_t size() const { return case_.size; }
  void fill(unsigned char pattern) { std::memset(data_, pattern, case_.size); }
  std::vector<unsigned char> copy() const { return std::vector<unsigned char>(bytes(), bytes() + size()); }
  void assign(const std::vector<unsigned char>& from) { std::memcpy(data_, from.data(), case_.size); }

 private:
  const IspRecordCase& case_;
  void* data_;
};

}  // namespace rux_test
