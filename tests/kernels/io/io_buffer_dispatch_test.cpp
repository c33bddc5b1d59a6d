// io_buffer and io_buffer_1_1 through the generated dispatch: the system-API block's size,
// identifier and address.
#include "dispatch/dispatch.h"
#include "kernels/io/io_buffer_fixture.h"
#include "layout/kernel_slots.h"
#include "support/structure_fixture.h"

namespace {

using namespace io_buffer_test;

// Through the generated dispatch: the record reaches the kernel only in a 144-byte block with the
// kernel's identifier; a foreign identifier is reported, a wrong size is not.
TEST(IoBufferDispatch, SystemApiBlockAcceptedOnlyWithRightSizeAndIdentifier) {
  struct Case {
    jeb_rux_uuid kernel;
    uint16_t block_id;
    uint32_t size;
    int32_t status;
    const char* dispatch_message;  // null: none
  };
  const Case cases[] = {
      {id::io_buffer_16026, 47777, 144, 0, nullptr},
      {id::io_buffer_16026, 47778, 144, -1,
       "io_buffer (uuid:16026): run_kernel system_api UUID (47778) is different than that kernel system_api UUID "
       "(47777)\n"},
      {id::io_buffer_16026, 47777, 143, -1, nullptr},
      {id::io_buffer_16026, 47777, 145, -1, nullptr},
      {id::io_buffer_1_1_1041, 56474, 144, 0, nullptr},
      {id::io_buffer_1_1_1041, 47777, 144, -1,
       "io_buffer_1_1 (uuid:1041): run_kernel system_api UUID (47777) is different than that kernel system_api UUID "
       "(56474)\n"},
      {id::io_buffer_1_1_1041, 56474, 143, -1, nullptr},
  };
  auto structure = rux_test::make_structure();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kernel) + " block " + std::to_string(c.block_id) + "/" + std::to_string(c.size));
    WireBlock block(c.block_id);
    block.put(36, 4, 0xFFFFFFF0u);  // max_stride
    auto entry = make_run_kernel(c.kernel);
    block.attach(entry, c.size);
    auto record = sentinel_record<jeb_rux_isp_io_buffer_1_1_t>();  // large enough for either record
    structure->isp_output_slots[rux::kernel_slot(c.kernel)] = &record;
    LogCapture log;

    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &entry), c.status);

    std::vector<std::string> expected;
    if (c.dispatch_message != nullptr) expected.push_back(c.dispatch_message);
    if (c.status != 0) expected.push_back(mandatory_message(&entry, nullptr));
    EXPECT_EQ(log.texts(), expected);
    EXPECT_EQ(record.max_stride, c.status == 0 ? 0xFFFFFFF0u : kSentinel);
  }
}

// The block may sit at any address: a record at an odd address is read byte for byte.
TEST(IoBufferDispatch, BlockAtAnOddAddress) {
  std::vector<uint8_t> storage(1 + 144, 0);
  uint8_t* block = storage.data() + 1;
  const uint8_t header[] = {0xA1, 0xBA};  // 47777 little-endian
  std::memcpy(block, header, sizeof header);
  const uint8_t stride[] = {0x00, 0x1E, 0x00, 0x00};  // plane_stride[1] = 7680 at record offset 92
  std::memcpy(block + 4 + 92, stride, sizeof stride);
  auto entry = make_run_kernel(id::io_buffer_62418);
  entry.system_api.data = block;
  entry.system_api.size = 144;
  auto structure = rux_test::make_structure();
  auto record = sentinel_record<jeb_rux_isp_io_buffer_t>();
  structure->isp_output_slots[rux::kernel_slot(id::io_buffer_62418)] = &record;

  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &entry), 0);
  EXPECT_EQ(record.plane_stride[1], 7680u);
}

}  // namespace
