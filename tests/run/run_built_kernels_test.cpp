// A frame of every kernel that has a compute function: every record is written and no kernel
// reports a failure, frame after frame on the same buffer.
#include <gtest/gtest.h>

#include <vector>

#include "support/realistic_frame.h"

namespace {

TEST(RunBuiltKernels, EveryRecordIsWrittenWithStatusZero) {
  rux_test::RealisticFrame frame;
  ASSERT_GT(frame.kernel_count(), 100u);
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  for (int32_t timestamp = 1; timestamp <= 2; ++timestamp) {
    frame.set_timestamp(timestamp);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    EXPECT_EQ(jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count),
              JEB_ERR_NONE);
    EXPECT_EQ(output.size, buffer.size());
    for (uint32_t i = 0; i < count; ++i) {
      ADD_FAILURE() << "kernel " << frame.statuses()[i].kernel_uuid << " failed with " << frame.statuses()[i].status;
    }
  }
  jeb_rux_deinit(handle);
}

}  // namespace
