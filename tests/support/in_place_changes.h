// Changes made between frames to what a frame reads (in the tuning blob, in the direct results,
// behind the same pointers, or in the output buffer itself), and the check that each one reaches
// the output of a run whose buffer holds the handle's previous frame: a record a kernel leaves in
// place must never outlive its inputs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rux/rux.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace rux_test {

// A change given the first handle's buffer (and, for a change that runs a frame itself, the
// first handle).
struct InPlaceChange {
  using Apply = std::function<void(std::vector<char>&, jeb_rux_handle*)>;
  InPlaceChange(const char* change, std::function<void(std::vector<char>&)> to_buffer)
      : what(change), apply([to_buffer](std::vector<char>& buffer, jeb_rux_handle*) { to_buffer(buffer); }) {}
  InPlaceChange(const char* change, Apply with_handle) : what(change), apply(std::move(with_handle)) {}
  const char* what;
  Apply apply;
};

// Before each change the first handle leaves the frame in its buffer, twice, after a second handle
// with a buffer of its own ran on the thread; then the frame after the change, run into that
// buffer, equals the same frame run by the same handle on a fresh thread (which keeps nothing of
// earlier writes) into the same buffer with the bytes it held before, and the tuning blob as it
// was: the same bytes, the same result and the same log lines (a kernel that logs computes, and
// logs, on every frame). The buffer is the handle's last one both times, so the run's own rules
// for last frame's records (the skip rules, the throttle) decide alike. Every run succeeds.
inline void expect_every_change_reaches_the_output(RealisticFrame& frame, const std::vector<InPlaceChange>& changes) {
  const auto run_into = [&](jeb_rux_handle* handle, std::vector<char>& buffer) {
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const jeb_err result =
        jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    EXPECT_EQ(result, JEB_ERR_NONE);
    return result;
  };
  LogCapture log;
  char* const blob = static_cast<char*>(frame.tunings()->data);
  const std::size_t blob_size = frame.tunings()->size;
  jeb_rux_handle* first = jeb_rux_init();
  jeb_rux_handle* second = jeb_rux_init();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  std::vector<char> buffer(frame.output_size(), 0);
  std::vector<char> second_buffer(frame.output_size(), 0);
  for (const InPlaceChange& change : changes) {
    run_into(second, second_buffer);
    run_into(first, buffer);
    run_into(first, buffer);
    change.apply(buffer, first);
    const std::vector<char> buffer_before(buffer);
    const std::vector<char> blob_before(blob, blob + blob_size);
    log.clear();
    const jeb_err result = run_into(first, buffer);
    const std::vector<std::string> run_log = log.texts();
    const std::vector<char> written(buffer);
    std::copy(blob_before.begin(), blob_before.end(), blob);
    std::copy(buffer_before.begin(), buffer_before.end(), buffer.begin());
    log.clear();
    jeb_err reference_result = JEB_ERR_NONE;
    std::thread([&] { reference_result = run_into(first, buffer); }).join();
    EXPECT_EQ(result, reference_result) << "after changing " << change.what;
    EXPECT_EQ(run_log, log.texts()) << "after changing " << change.what;
    std::size_t at = 0;
    while (at < buffer.size() && buffer[at] == written[at]) ++at;
    EXPECT_EQ(at, buffer.size()) << "after changing " << change.what << ": first differing byte";
  }
  jeb_rux_deinit(second);
  jeb_rux_deinit(first);
}

}  // namespace rux_test
