// Caller-side frame records: layouts are locked at compile time; these check the builders and the
// byte positions a caller writing raw memory would rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "support/frame_builders.h"

namespace {

namespace id = rux::kernel_id;

// The entry is copied out as raw bytes and read at fixed offsets: the kernel identifier at 4, the
// enable word at 8 and the two bpp words at 48. A layout change that moves these fields fails here
// even when the builder still sets them.
TEST(FrameTypes, RunKernelEntryBytesSitWhereTheDriverPutsThem) {
  jeb_isp_vmo_resolution_info res = rux_test::make_resolution(4096, 3072, 1920, 1080, {8, 4, 8, 4});
  auto entry = rux_test::make_run_kernel(id::io_buffer_4140, 2, &res, 10, 12);
  unsigned char raw[80];
  std::memcpy(raw, &entry, sizeof raw);
  uint32_t uuid;
  int32_t enable;
  uint32_t bpp[2];
  std::memcpy(&uuid, raw + 4, 4);
  std::memcpy(&enable, raw + 8, 4);
  std::memcpy(bpp, raw + 48, 8);
  EXPECT_EQ(uuid, 4140u);
  EXPECT_EQ(enable, 2);
  EXPECT_EQ(bpp[0], 10u);
  EXPECT_EQ(bpp[1], 12u);
  // The resolution is read back through the entry's resolution_info pointer: bottom is the last of
  // the four crop values passed.
  EXPECT_EQ(entry.resolution_info->input_crop.bottom, 4);
}

// A size of 12 with the record's b at byte 8 puts a 4-byte header before the 8-byte record, whose
// first field sits at byte 4.
TEST(FrameTypes, SystemApiBlockCarriesHeaderAndRecord) {
  struct Record {
    int32_t a, b;
  } record{3, 4};
  auto entry = rux_test::make_run_kernel(1);
  rux_test::SystemApiBlock block(0x1234, record);
  block.attach(entry);
  EXPECT_EQ(entry.system_api.size, 12u);
  const auto* header = static_cast<const jeb_rux_system_api_header*>(entry.system_api.data);
  EXPECT_EQ(header->system_api_uuid, 0x1234);
  int32_t b;
  std::memcpy(&b, static_cast<const unsigned char*>(entry.system_api.data) + 8, 4);
  EXPECT_EQ(b, 4);
}

// Entries keep the order they are added in: the second add lands at index 1 with its given enable
// of 0.
TEST(FrameTypes, ProgramGroupBuilderMayBeEmpty) {
  rux_test::ProgramGroup group;
  EXPECT_EQ(group.get()->kernel_count, 0u);
  EXPECT_EQ(group.get()->run_kernels, nullptr);
  group.add(id::call_info);
  group.add(id::io_buffer_4140, 0);
  EXPECT_EQ(group.get()->kernel_count, 2u);
  EXPECT_EQ(group.get()->run_kernels[1].kernel_uuid, 4140u);
  EXPECT_EQ(group.get()->run_kernels[1].enable, 0);
}

// The results struct is read as an array of pointers, so each field must sit at the slot its enum
// index names; the count pins the number of slots at 22.
TEST(FrameTypes, DirectResultPointersFollowTheirIndex) {
  jeb_rux_direct_results results{};
  vuq_general_data_t general{};
  results.vuq_general_data = &general;
  const void* const* slots = reinterpret_cast<const void* const*>(&results);
  EXPECT_EQ(slots[jeb_rux_direct_results_vuq_general_data], &general);
  EXPECT_EQ(jeb_rux_direct_results_count, 22);
}

}  // namespace
