// Helpers of the io kernel tests: a record as its 32-bit words, records pre-filled with a sentinel
// (so that a field the kernel leaves alone shows), and calls of a compute function through a
// uniform signature so that kernels of one family fit in one table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rux/rux_types.h"
#include "support/untouched.h"

namespace io_test {

constexpr int32_t kUntouched = rux_test::kUntouched;

template <typename Record>
std::vector<int32_t> words(const Record& record) {
  std::vector<int32_t> out(sizeof(Record) / 4);
  std::memcpy(out.data(), &record, out.size() * 4);
  return out;
}

template <typename Record>
Record sentinel_record() {
  Record record;
  rux_test::poison_bytes(&record, sizeof record);
  return record;
}

// The words a kernel writes into a sentinel-filled record, and its result.
struct Outcome {
  int32_t status;
  std::vector<int32_t> words;
};

// Kernels that take only the entry and the record.
template <typename Record, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, Record*)>
Outcome run(const jeb_isp_vmo_run_kernels* entry) {
  Record record = sentinel_record<Record>();
  const int32_t status = Compute(entry, &record);
  return {status, words(record)};
}

// Kernels that take the entry, one input record and the record.
template <typename Record, typename Input, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Input*, Record*)>
Outcome run_with(const jeb_isp_vmo_run_kernels* entry, const Input* input) {
  Record record = sentinel_record<Record>();
  const int32_t status = Compute(entry, input, &record);
  return {status, words(record)};
}

}  // namespace io_test
