// Specific values of the kernel parameter records: clamps of out-of-range values by Validate. Every
// expected value is worked out by hand.
#include <gtest/gtest.h>

#include "isp_records_values_fixture.h"

namespace rux_test {
namespace {

// --- clamps ----------------------------------------------------------------------------------------

TEST(IspRecordValues, ValidateClampsSpecificValues) {
  for (const auto& c : ClampCases()) {
    const auto result = c.validate();
    EXPECT_EQ(result.second, c.expected) << c.write;
    EXPECT_EQ(result.first, c.expected == c.written) << c.write;
  }
}

TEST(IspRecordValues, ArrayCheckStopsAtItsFirstOutOfRangeElement) {
  auto buffer = DefaultRecord<jeb_rux_isp_io_buffer_t>();
  buffer->plane_max_burst_size[0] = buffer->plane_max_burst_size[1] = buffer->plane_max_burst_size[2] = 0;
  EXPECT_FALSE(Validate_io_buffer(buffer.get()));
  EXPECT_EQ(buffer->plane_max_burst_size[0], 1);
  EXPECT_EQ(buffer->plane_max_burst_size[1], 0);
  EXPECT_EQ(buffer->plane_max_burst_size[2], 0);

  // The fields after a failing array are still checked.
  auto dpc = DefaultRecord<jeb_rux_isp_vmo_dpc_t>();
  dpc->curx[0] = dpc->curx[1] = 5000;
  dpc->frame_width = 8000;
  EXPECT_FALSE(Validate_vmo_dpc(dpc.get()));
  EXPECT_EQ(dpc->curx[0], 4095);
  EXPECT_EQ(dpc->curx[1], 5000);
  EXPECT_EQ(dpc->frame_width, 7168);
}

}  // namespace
}  // namespace rux_test
