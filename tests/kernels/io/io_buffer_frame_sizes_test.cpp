// The frame sizes io_buffer and io_buffer_1_1 take from the resolution information or history.
#include "kernels/io/io_buffer_fixture.h"

namespace {

using namespace io_buffer_test;

// When resolution information is present, the record takes its input and output sizes and its x
// and y offsets from it, and history is ignored. With history alone, both sizes are history's
// output size and the offsets are 0. With neither, all six fields keep the sentinel.
TEST(IoBuffer, FrameSizesFromResolutionInfoElseHistory) {
  struct Case {
    const char* what;
    bool info, history;
    int32_t input_width, input_height, output_width, output_height, x_offset, y_offset;
  };
  // This is the sentinel as a signed word, expected wherever nothing is written.
  const int32_t s = static_cast<int32_t>(kSentinel);
  const Case cases[] = {
      {"resolution information", true, false, 4000, 3000, 3968, 2976, 16, 8},
      {"information wins over history", true, true, 4000, 3000, 3968, 2976, 16, 8},
      {"history's output size for both", false, true, 1920, 1080, 1920, 1080, 0, 0},
      {"neither: left as they were", false, false, s, s, s, s, s, s},
  };
  // Only the first two of the four trailing numbers reach the record, as x offset 16 and y offset
  // 8.
  auto info = make_resolution(4000, 3000, 3968, 2976, {16, 8, 16, 16});
  // History's input size 2560 x 1440 and its 30 and 20 never show: the history case expects 1920 x
  // 1080 for both sizes and offsets of 0.
  auto history = make_resolution(2560, 1440, 1920, 1080, {30, 20, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WireBlock block(47777);
    auto entry = make_run_kernel(id::io_buffer_16026, 1, c.info ? &info : nullptr);
    entry.resolution_history = c.history ? &history : nullptr;
    auto record = sentinel_record<jeb_rux_isp_io_buffer_t>();

    ASSERT_EQ(
        jeb_rux_compute_io_buffer(&entry, static_cast<const jeb_rux_system_api_io_buffer_t*>(block.record()), &record),
        0);

    EXPECT_EQ(record.input_width, c.input_width);
    EXPECT_EQ(record.input_height, c.input_height);
    EXPECT_EQ(record.output_width, c.output_width);
    EXPECT_EQ(record.output_height, c.output_height);
    EXPECT_EQ(record.x_output_offset, c.x_offset);
    EXPECT_EQ(record.y_output_offset, c.y_offset);
  }
}

// io_buffer_1_1 splits each width into its low 16 bits and the part above (70000 = 1 * 65536 + 4464,
// 131077 = 2 * 65536 + 5, 65537 = 1 * 65536 + 1); heights stay whole.
TEST(IoBuffer11, WidthsSplitIntoLowBitsAndHighPart) {
  struct Case {
    const char* what;
    bool info, history;
    int32_t input_width, input_width_msb, output_width, output_width_msb, input_height, output_height, x_offset;
  };
  const int32_t s = static_cast<int32_t>(kSentinel);
  const Case cases[] = {
      {"wide frame", true, false, 4464, 1, 5, 2, 70000, 131077, 12},
      {"history only", false, true, 1, 1, 1, 1, 90000, 90000, 0},
      {"neither", false, false, s, s, s, s, s, s, s},
  };
  // Widths 70000 and 131077 give the wide case's split pairs (4464, 1) and (5, 2). Its heights are
  // the same two numbers, expected unsplit.
  auto info = make_resolution(70000, 70000, 131077, 131077, {12, 0, 0, 0});
  // History's output 65537 x 90000 serves as both input and output, so each width splits to (1, 1)
  // and each height stays 90000.
  auto history = make_resolution(4000, 3000, 65537, 90000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WireBlock block(56474);
    auto entry = make_run_kernel(id::io_buffer_1_1_1041, 1, c.info ? &info : nullptr);
    entry.resolution_history = c.history ? &history : nullptr;
    auto record = sentinel_record<jeb_rux_isp_io_buffer_1_1_t>();

    ASSERT_EQ(jeb_rux_compute_io_buffer_1_1(
                  &entry, static_cast<const jeb_rux_system_api_io_buffer_1_1_t*>(block.record()), &record),
              0);

    EXPECT_EQ(record.input_width, c.input_width);
    EXPECT_EQ(record.input_width_msb, c.input_width_msb);
    EXPECT_EQ(record.output_width, c.output_width);
    EXPECT_EQ(record.output_width_msb, c.output_width_msb);
    EXPECT_EQ(record.input_height, c.input_height);
    EXPECT_EQ(record.output_height, c.output_height);
    EXPECT_EQ(record.x_output_offset, c.x_offset);
  }
}

}  // namespace
