// The entry points through the shared library, with nothing but the public headers.
#include <gtest/gtest.h>

#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "rux/rux_layout.h"

namespace {

TEST(PublicInterface, HandleAndOutputSizeThroughTheSharedLibrary) {
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(jeb_rux_get_output_size(nullptr), static_cast<uint32_t>(RUX_FULL_OUTPUT_SIZE));
  jeb_isp_vmo_program_group empty{};
  EXPECT_EQ(jeb_rux_get_output_size(&empty), 32u);
  EXPECT_EQ(jeb_rux_deinit(handle), 0);
}

}  // namespace
