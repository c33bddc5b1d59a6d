// A run allocates nothing: the holders and the registry are sized when the handle is made, so
// frame after frame of the realistic frame (steady, and with the shading changing every frame)
// makes no allocation at all.
#include <gtest/gtest.h>

#include <vector>

#include "support/counting_operator_new.h"
#include "support/realistic_frame.h"

namespace {

// Allocations made by `frames` runs after a first run on a fresh handle (the first run is the
// same code, it only fills the buffer that later frames reuse).
template <typename BeforeFrame>
long allocations_over_frames(int frames, BeforeFrame before_frame) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT_NE(handle, nullptr);
  long during = 0;
  for (int i = 0; i <= frames; ++i) {
    frame.set_timestamp(100 + 33 * i);
    before_frame(frame, i);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const long before = rux_test::allocations();
    const jeb_err status =
        jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    if (i > 0) during += rux_test::allocations() - before;
    EXPECT_EQ(status, JEB_ERR_NONE);
    EXPECT_EQ(count, 0u);
  }
  jeb_rux_deinit(handle);
  return during;
}

TEST(RunAllocations, CounterSeesTheLibrarysAllocations) {
  // The counter must see allocations made inside the library, or a 0 below would prove nothing:
  // making a handle allocates its holders through operator new.
  const long before = rux_test::allocations();
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  EXPECT_GT(rux_test::allocations(), before);
  jeb_rux_deinit(handle);
}

TEST(RunAllocations, SteadyFramesAllocateNothing) {
  EXPECT_EQ(allocations_over_frames(5, [](rux_test::RealisticFrame&, int) {}), 0);
}

TEST(RunAllocations, FramesWithChangingShadingAllocateNothing) {
  EXPECT_EQ(allocations_over_frames(5, [](rux_test::RealisticFrame& f, int i) { f.set_changing_shading(i); }), 0);
}

}  // namespace
