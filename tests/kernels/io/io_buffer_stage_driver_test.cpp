// The stage drivers of the io_buffer and io_buffer_1_1 classes, their output accessors and the
// ESPA settings of the class called directly.
#include "kernels/io/io_buffer_fixture.h"
#include "support/structure_fixture.h"

namespace {

using namespace io_buffer_test;

// The stage driver takes its system-API record from the entry and accepts only the class's own
// kernel identifiers.
TEST(IoBufferStageDriver, AcceptsItsIdentifiersOnly) {
  auto structure = rux_test::make_structure();
  WireBlock block(47777);
  block.put(32, 4, 96);  // max_credits
  rux::RuxKernel_io_buffer kernel;
  EXPECT_EQ(kernel.getNumCompute(), 1u);

  {
    auto entry = make_run_kernel(id::io_buffer_62418);
    block.attach(entry);
    auto record = sentinel_record<jeb_rux_isp_io_buffer_t>();
    rux::jeb_rux_io_buffer_output output;
    output.setOutputDataBuffer(&record);
    LogCapture log;
    EXPECT_FALSE(kernel.wugIsChanged(&entry, structure.get(), 0));
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), 0);
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 1, &output), -1);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(record.max_credits, 96u);
  }
  {
    auto entry = make_run_kernel(id::io_buffer_1_1_1041);  // an io_buffer_1_1 identifier
    block.attach(entry);
    auto record = sentinel_record<jeb_rux_isp_io_buffer_t>();
    rux::jeb_rux_io_buffer_output output;
    output.setOutputDataBuffer(&record);
    LogCapture log;
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), -1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, 0);
    EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: RuxKernel_io_buffer::wugCompute - unknown uuid 1041 was provided.");
    EXPECT_EQ(record.max_credits, kSentinel);
  }
  {
    auto entry = make_run_kernel(id::io_buffer_62418);
    block.attach(entry, 143);
    auto record = sentinel_record<jeb_rux_isp_io_buffer_t>();
    rux::jeb_rux_io_buffer_output output;
    output.setOutputDataBuffer(&record);
    LogCapture log;
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), -1);
    const std::vector<std::string> expected = {
        "io_buffer (uuid:62418): run_kernels->system_api.size(143) != sizeof(jeb_rux_system_api_io_buffer_t) (140)\n",
        mandatory_message(&entry, nullptr)};
    EXPECT_EQ(log.texts(), expected);
  }
}

TEST(IoBuffer11StageDriver, AcceptsItsIdentifiersOnly) {
  auto structure = rux_test::make_structure();
  WireBlock block(56474);
  block.put(15, 1, 1);  // chroma_non_duplication_location
  RuxKernel_io_buffer_1_1 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 1u);
  for (jeb_rux_uuid uuid : {1041u, 59622u, 62418u}) {
    SCOPED_TRACE(uuid);
    auto entry = make_run_kernel(uuid);
    block.attach(entry);
    auto record = sentinel_record<jeb_rux_isp_io_buffer_1_1_t>();
    rux::jeb_rux_io_buffer_1_1_output output;
    output.setOutputDataBuffer(&record);
    LogCapture log;
    const bool own = uuid != 62418u;
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), own ? 0 : -1);
    EXPECT_EQ(record.chroma_non_duplication_location, own ? 1 : static_cast<int32_t>(kSentinel));
    if (!own) {
      EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: RuxKernel_io_buffer_1_1::wugCompute - unknown "
                                                      "uuid 62418 was provided."});
    }
  }
  // An output object without a record: the io_buffer text here too.
  auto entry = make_run_kernel(id::io_buffer_1_1_1041);
  block.attach(entry);
  rux::jeb_rux_io_buffer_1_1_output no_record;
  LogCapture log;
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &no_record), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: io_buffer: no valid output pointer."});
}

// The accessor pairs read the record in the field's own type; an index past a per-plane array and
// an object without a record read as 0.
TEST(IoBufferOutput, AccessorsReadTheRecord) {
  auto record = sentinel_record<jeb_rux_isp_io_buffer_1_1_t>();
  record.max_stride = 0xFFFFFFF0u;
  record.plane_offset_end_address[2] = 0x80000000u;
  record.x_output_offset = -16;
  record.output_width_msb = 3;
  rux::jeb_rux_io_buffer_1_1_output output;
  EXPECT_EQ(output.local_hw_get_max_stride(), 0u);
  output.setOutputDataBuffer(&record);

  static_assert(std::is_same<decltype(output.local_hw_get_max_stride()), uint32_t>::value, "unsigned field");
  static_assert(std::is_same<decltype(output.local_hw_get_x_output_offset()), int32_t>::value, "signed field");
  EXPECT_EQ(output.local_hw_get_max_stride(), 0xFFFFFFF0u);
  EXPECT_EQ(output.local_hw_get_array_plane_offset_end_address(2), 0x80000000u);
  EXPECT_EQ(output.local_hw_get_array_plane_offset_end_address(3), 0u);
  EXPECT_EQ(output.local_hw_get_x_output_offset(), -16);
  EXPECT_EQ(output.local_hw_get_output_width_msb(), 3);
  output.local_hw_set_x_output_offset(5);
  output.local_hw_set_array_plane_stride(5, 0);
  EXPECT_EQ(record.x_output_offset, -16);
  EXPECT_EQ(record.plane_stride[0], kSentinel);

  auto io = sentinel_record<jeb_rux_isp_io_buffer_t>();
  io.stream_wc = 1500;
  rux::jeb_rux_io_buffer_output io_output;
  io_output.setOutputDataBuffer(&io);
  EXPECT_EQ(io_output.local_hw_get_stream_wc(), 1500);
}

// Called directly with bit depths the stage never passes, the settings stay defined: a shift by a
// count outside 0..31 gives 0. Signed 0-bit in (-1 magnitude bits) to signed 33-bit out (32):
// count 33; left 0 (32 >= 0xFFFFFFFF is false as unsigned); offset 0 (both signed); clip range
// from 1 << 32, which gives 0: [0, -1].
TEST(IoBufferEspa, OutOfRangeBitDepthsStayDefined) {
  rux::RuxKernel_io_buffer kernel;
  int count = 0, offset = 7, left = 0, clip_min = 7, clip_max = 7;
  kernel.get_espa_settings(1, 1, 0, 33, 1, count, offset, left, clip_min, clip_max);
  EXPECT_EQ(count, 33);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(clip_min, 0);
  EXPECT_EQ(clip_max, -1);
}

}  // namespace
