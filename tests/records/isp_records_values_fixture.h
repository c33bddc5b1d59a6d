// Helpers and case tables shared by the tests of specific values of the kernel parameter records:
// field offsets, defaults, clamps of Validate and the no-op writers. The long tables of defaults and
// clamps, one function per row, are built in units of their own (isp_records_default_cases_*.cpp,
// isp_records_clamp_cases.cpp) so that no unit compiles hundreds of them next to the tests.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "rux/records/isp_records.h"

namespace rux_test {
namespace {

// A fresh heap record holding its defaults.
template <typename T>
std::unique_ptr<T> DefaultRecord() {
  std::unique_ptr<T> record(new T);
  set_default_values(record.get());
  return record;
}

}  // namespace

// The rows of a case table built in another unit.
template <typename Case>
struct CaseRows {
  const Case* first;
  std::size_t count;

  const Case* begin() const { return first; }
  const Case* end() const { return first + count; }
};

struct DefaultCase {
  const char* field;
  long long (*read)();
  long long expected;
};

#define DEFAULT(kernel, field, expected)                                                                               \
  {                                                                                                                    \
#kernel "." #field, [] { return static_cast<long long>(DefaultRecord<jeb_rux_isp_##kernel##_t>()->field); },       \
                                                                                                              expected \
  }

// The defaults table in the order of the record headers, in two parts: buffers to colour correction,
// then gamma and tone to exposure merge.
CaseRows<DefaultCase> BuffersToColourDefaultCases();
CaseRows<DefaultCase> GammaToMergeDefaultCases();

struct ClampCase {
  const char* write;
  std::pair<bool, long long> (*validate)();
  long long expected;  // the value after Validate; Validate reports true only when it is the written value
  long long written;
};

CaseRows<ClampCase> ClampCases();

}  // namespace rux_test
