// A run allocates nothing: the holders and the registry are sized when the handle is made, so
// frame after frame of the realistic frame (steady, with the shading changing every frame, and with
// each input a camera changes changing every frame) makes no allocation at all.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "support/counting_operator_new.h"
#include "support/realistic_frame.h"

namespace {

// Allocations made by `frames` runs after a first run on a fresh handle (the first run is the
// same code, it only fills the buffer that later frames reuse). `before_frame` sets the frame's
// inputs, given the frame (and the output buffer when it takes it) and the frame's index.
template <typename BeforeFrame>
long allocations_over_frames(int frames, BeforeFrame before_frame) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT_NE(handle, nullptr);
  long during = 0;
  for (int i = 0; i <= frames; ++i) {
    frame.set_timestamp(100 + 33 * i);
    if constexpr (std::is_invocable_v<BeforeFrame, rux_test::RealisticFrame&, int, std::vector<char>&>) {
      before_frame(frame, i, buffer);
    } else {
      before_frame(frame, i);
    }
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

// Every input a camera changes from frame to frame, alone and all at once, a view set every frame,
// and nothing kept from the previous frame: no allocation after the first frame either.
TEST(RunAllocations, FramesWithChangingInputsAllocateNothing) {
  using Changing = rux_test::RealisticFrame::Changing;
  const struct {
    const char* name;
    Changing changing;
  } cases[] = {
      {"shading never repeating", Changing::kShading},
      {"exposure changing", Changing::kExposure},
      {"white balance changing", Changing::kWhiteBalance},
      {"morph table updated, same grid", Changing::kMorphTableUpdated},
      {"morph table updated, moving grid", Changing::kMorphTableMoving},
      {"phase-difference description given", Changing::kPhaseDifference},
      {"aberration result double-buffered", Changing::kAberrationDoubleBuffered},
      {"everything changing", Changing::kEverything},
      {"everything changing, moving morph grid", Changing::kEverythingMorphMoving},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(allocations_over_frames(5, [&](rux_test::RealisticFrame& f, int i) { f.set_changing(c.changing, i); }),
              0);
  }
}

TEST(RunAllocations, FramesWithAViewSetAllocateNothing) {
  EXPECT_EQ(allocations_over_frames(5, [](rux_test::RealisticFrame& f, int) { f.set_view_active(true); }), 0);
}

TEST(RunAllocations, FramesThatKeepNothingAllocateNothing) {
  // A leading word that is not the call-information identifier: the run keeps no record.
  EXPECT_EQ(allocations_over_frames(
                5, [](rux_test::RealisticFrame&, int, std::vector<char>& buffer) { std::memset(buffer.data(), 0, 4); }),
            0);
}

TEST(RunAllocations, FramesIntoTwoBuffersInTurnAllocateNothing) {
  // Frame i goes into buffer i % 2: every frame finds a buffer its handle wrote before, but not in
  // its previous run, so the skip rules and the records left in place do not apply.
  rux_test::RealisticFrame frame;
  std::vector<char> buffers[2] = {std::vector<char>(frame.output_size(), 0), std::vector<char>(frame.output_size(), 0)};
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  long during = 0;
  for (int i = 0; i < 8; ++i) {
    frame.set_timestamp(100 + 33 * i);
    std::vector<char>& buffer = buffers[i % 2];
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const long before = rux_test::allocations();
    const jeb_err status =
        jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    if (i > 1) during += rux_test::allocations() - before;
    EXPECT_EQ(status, JEB_ERR_NONE);
    EXPECT_EQ(count, 0u);
  }
  jeb_rux_deinit(handle);
  EXPECT_EQ(during, 0);
}

}  // namespace
