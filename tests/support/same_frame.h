// One frame of the realistic frame run by a handle, as the caller sees it (result, the bytes
// written, statuses, log lines), and the check that two such frames are the same.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "rux/rux.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace rux_test {

struct FrameOutput {
  jeb_err result = JEB_ERR_NONE;
  std::vector<char> bytes;  // the descriptor's bytes after the run
  std::vector<jeb_rux_kernel_status> statuses;
  std::vector<std::string> log;
};

// Runs `frame` on `handle` into `buffer` on the calling thread, with `log` capturing.
inline FrameOutput run_realistic_frame(jeb_rux_handle* handle, RealisticFrame& frame, std::vector<char>& buffer,
                                       LogCapture& log) {
  FrameOutput out;
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  uint32_t count = 0;
  log.clear();
  out.result = jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  out.log = log.texts();
  const std::size_t size = out.result == JEB_ERR_NONE ? output.size : buffer.size();
  out.bytes.assign(buffer.data(), buffer.data() + size);
  out.statuses.assign(frame.statuses(), frame.statuses() + count);
  return out;
}

// The same, on a thread of its own made for the one frame: no kernel finds anything it kept on
// its thread, so every record not kept by the run's own rules is computed afresh.
inline FrameOutput run_realistic_frame_on_a_fresh_thread(jeb_rux_handle* handle, RealisticFrame& frame,
                                                         std::vector<char>& buffer, LogCapture& log) {
  FrameOutput out;
  std::thread([&] { out = run_realistic_frame(handle, frame, buffer, log); }).join();
  return out;
}

inline void expect_same_frame(const FrameOutput& got, const FrameOutput& expected, const std::string& what) {
  EXPECT_EQ(got.result, expected.result) << what;
  EXPECT_EQ(got.log, expected.log) << what;
  ASSERT_EQ(got.statuses.size(), expected.statuses.size()) << what;
  for (std::size_t i = 0; i < got.statuses.size(); ++i) {
    EXPECT_EQ(got.statuses[i].kernel_uuid, expected.statuses[i].kernel_uuid) << what << ", status " << i;
    EXPECT_EQ(got.statuses[i].status, expected.statuses[i].status) << what << ", status " << i;
  }
  ASSERT_EQ(got.bytes.size(), expected.bytes.size()) << what;
  std::size_t at = 0;
  while (at < got.bytes.size() && got.bytes[at] == expected.bytes[at]) ++at;
  if (at == got.bytes.size()) return;
  // The record holding the first difference, by walking the headers from the start.
  std::size_t record = 0;
  uint32_t uuid = 0;
  while (record + sizeof(jeb_rux_record_header) <= expected.bytes.size()) {
    jeb_rux_record_header header;
    std::memcpy(&header, expected.bytes.data() + record, sizeof header);
    if (header.record_size == 0 || record + header.record_size > at) {
      uuid = header.kernel_uuid;
      break;
    }
    record += header.record_size;
  }
  ADD_FAILURE() << what << ": first differing byte " << at << ", in the record of kernel " << uuid << " at " << record;
}

}  // namespace rux_test
