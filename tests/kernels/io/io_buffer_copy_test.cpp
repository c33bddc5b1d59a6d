// io_buffer and io_buffer_1_1: the copy of the system-API record into the record, whether the entry
// enables the terminal or not.
#include "kernels/io/io_buffer_fixture.h"

namespace io_buffer_test {

// Offsets 0 to 14 and from 32 on: the same in both versions (the record offsets too, as the 1_1
// record begins with the io_buffer fields).
const std::vector<CopyRow> kSharedRows = {
    {"aligner_data_size", 0, 4, REC(aligner_data_size)},
    {"arbiter_pin", 4, 4, REC(arbiter_pin)},
    {"block_height", 8, 2, REC(block_height)},
    {"block_width", 10, 2, REC(block_width)},
    {"buffer_1d_enable", 12, 1, REC(buffer_1d_enable)},
    {"chroma_duplication", 14, 1, REC(chroma_duplication)},
    {"max_credits", 32, 4, REC(max_credits)},
    {"max_stride", 36, 4, REC(max_stride)},
    {"middle_ack_enable", 40, 1, REC(middle_ack_enable)},
    {"middle_ack_line_number", 42, 2, REC(middle_ack_line_number)},
    {"middle_ack_mode_stall", 44, 1, REC(middle_ack_mode_stall)},
    {"mipi_csi_eof", 45, 1, REC(mipi_csi_eof)},
    {"num_of_planes", 46, 1, REC(num_of_planes)},
    {"num_of_queues", 47, 1, REC(num_of_queues)},
    {"onep_pixel_order", 48, 1, REC(onep_pixel_order)},
    {"pace_message_pace_line", 52, 2, REC(pace_message_pace_line)},
    {"pace_message_ref_line", 54, 2, REC(pace_message_ref_line)},
    {"pixels_in_valid_cycle", 56, 1, REC(pixels_in_valid_cycle)},
    {"plane_horiz_subsample_config[0]", 57, 1, REC(plane_horiz_subsample_config)},
    {"plane_horiz_subsample_config[1]", 58, 1, REC(plane_horiz_subsample_config) + 4},
    {"plane_horiz_subsample_config[2]", 59, 1, REC(plane_horiz_subsample_config) + 8},
    {"plane_max_burst_size[0]", 60, 1, REC(plane_max_burst_size)},
    {"plane_max_burst_size[1]", 61, 1, REC(plane_max_burst_size) + 4},
    {"plane_max_burst_size[2]", 62, 1, REC(plane_max_burst_size) + 8},
    {"plane_offset_end_address[0]", 64, 4, REC(plane_offset_end_address)},
    {"plane_offset_end_address[1]", 68, 4, REC(plane_offset_end_address) + 4},
    {"plane_offset_end_address[2]", 72, 4, REC(plane_offset_end_address) + 8},
    {"plane_offset_start_address[0]", 76, 4, REC(plane_offset_start_address)},
    {"plane_offset_start_address[1]", 80, 4, REC(plane_offset_start_address) + 4},
    {"plane_offset_start_address[2]", 84, 4, REC(plane_offset_start_address) + 8},
    {"plane_stride[0]", 88, 4, REC(plane_stride)},
    {"plane_stride[1]", 92, 4, REC(plane_stride) + 4},
    {"plane_stride[2]", 96, 4, REC(plane_stride) + 8},
    {"plane_tile_height[0]", 100, 1, REC(plane_tile_height)},
    {"plane_tile_height[1]", 101, 1, REC(plane_tile_height) + 4},
    {"plane_tile_height[2]", 102, 1, REC(plane_tile_height) + 8},
    {"plane_tile_width[0]", 103, 1, REC(plane_tile_width)},
    {"plane_tile_width[1]", 104, 1, REC(plane_tile_width) + 4},
    {"plane_tile_width[2]", 105, 1, REC(plane_tile_width) + 8},
    {"plane_vert_subsample_config[0]", 106, 1, REC(plane_vert_subsample_config)},
    {"plane_vert_subsample_config[1]", 107, 1, REC(plane_vert_subsample_config) + 4},
    {"plane_vert_subsample_config[2]", 108, 1, REC(plane_vert_subsample_config) + 8},
    {"plane_zlr_granularity[0]", 109, 1, REC(plane_zlr_granularity)},
    {"plane_zlr_granularity[1]", 110, 1, REC(plane_zlr_granularity) + 4},
    {"plane_zlr_granularity[2]", 111, 1, REC(plane_zlr_granularity) + 8},
    {"ppc", 112, 1, REC(ppc)},
    {"proc_ff_bypass", 113, 1, REC(proc_ff_bypass)},
    {"progress_message_line", 114, 2, REC(progress_message_line)},
    {"stream_dt", 116, 1, REC(stream_dt)},
    {"stream_dt_for_mipi_packet", 120, 4, REC(stream_dt_for_mipi_packet)},
    {"stream_vc", 124, 1, REC(stream_vc)},
    {"stream_wc", 126, 2, REC(stream_wc)},
    {"streaming_mode", 128, 1, REC(streaming_mode)},
    {"streaming_sw_managed", 129, 1, REC(streaming_sw_managed)},
    {"stride_ratio", 130, 1, REC(stride_ratio)},
    {"subsample_YUV444_to_YUV422", 131, 1, REC(subsample_YUV444_to_YUV422)},
    {"tile_mode", 132, 1, REC(tile_mode)},
    {"tiling_type", 133, 1, REC(tiling_type)},
    {"unpack_alignment", 134, 1, REC(unpack_alignment)},
    {"use_attributes", 135, 1, REC(use_attributes)},
    {"vector_format", 136, 1, REC(vector_format)},
    {"vertical_ordering_enable", 137, 1, REC(vertical_ordering_enable)},
    {"vertical_ordering_sub_line", 138, 1, REC(vertical_ordering_sub_line)},
    {"zlr_transaction_enable", 139, 1, REC(zlr_transaction_enable)},
};

// Every copied setting reaches the record field of its name, zero-extended (each value has its top
// bit set and differs from all others); the ESPA stays off, and only the copied settings, the
// ESPA enable, the range reduction pair and the reserved fields are written.
template <typename TypeParam>
void copies_every_setting_zero_extended() {
  // Shared rows plus the version's own rows, which fill wire offsets 15 to 31.
  std::vector<CopyRow> rows = kSharedRows;
  for (const CopyRow& row : TypeParam::middle_rows()) rows.push_back(row);
  WireBlock block(TypeParam::kApiId);
  std::vector<uint32_t> values;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // The top bit of each width, ORed with the row number k + 1, makes every value distinct and
    // shows sign extension. For example, row 2 (block_height, width 2) gets 0x8003, and a
    // sign-extended copy would read 0xFFFF8003.
    const uint32_t top = rows[k].width == 1 ? 0x80u : rows[k].width == 2 ? 0x8000u : 0x80000000u;
    values.push_back(top | static_cast<uint32_t>(k + 1));
    block.put(rows[k].wire_offset, rows[k].width, values.back());
  }
  auto entry = make_run_kernel(TypeParam::kUuid, 1, nullptr, 10, 10);
  auto record = sentinel_record<typename TypeParam::Record>();

  ASSERT_EQ(TypeParam::compute(&entry, block.record(), &record), 0);

  // One flag per 32-bit record word; each wire field, even a 1-byte one, fills a whole word, which
  // is why array elements sit 4 apart.
  std::vector<bool> written(sizeof record / 4, false);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(word_at(record, rows[k].record_offset), values[k]) << rows[k].name;
    written[rows[k].record_offset / 4] = true;
  }
  using R = typename TypeParam::Record;
  // The fixed values the kernel writes besides the copy: ESPA and range reduction off, range
  // reduction output resolution 8, reserved words 0.
  const std::vector<std::pair<std::size_t, uint32_t>> set_fields = {
      {offsetof(R, espa_enable), 0},
      {offsetof(R, espa_range_reduction_enable), 0},
      {offsetof(R, espa_range_reduction_output_resolution), 8},
      {offsetof(R, user_reserved), 0},
      {offsetof(R, reserved_0_0), 0},
      {offsetof(R, reserved_0_1), 0},
      {offsetof(R, reserved_0_2), 0},
      {offsetof(R, reserved_0_3), 0},
      {offsetof(R, reserved_1_0), 0},
      {offsetof(R, reserved_1_1), 0},
      {offsetof(R, reserved_1_2), 0},
      {offsetof(R, reserved_1_3), 0},
  };
  for (const auto& field : set_fields) {
    EXPECT_EQ(word_at(record, field.first), field.second) << "record offset " << field.first;
    written[field.first / 4] = true;
  }
  // Any word neither copied nor in set_fields must still hold the sentinel, so stray writes are
  // caught.
  for (std::size_t w = 0; w < written.size(); ++w) {
    if (!written[w]) {
      EXPECT_EQ(word_at(record, 4 * w), kSentinel) << "record word " << w << " was written";
    }
  }
}

// The terminal is configured the same whether the entry enables it or not.
template <typename TypeParam>
void disabled_entry_gets_the_same_record() {
  WireBlock block(TypeParam::kApiId);
  // Sets output_chroma_signed at this version's ESPA offset; as the checks below show, espa_enable
  // then reads 1 in the record.
  block.put(TypeParam::kEspa.output_chroma_signed, 1, 1);
  block.put(88, 4, 7680);  // plane_stride[0]
  // Supplies the resolution that output_height 720 is read from; without it that field would not
  // be checked against a real value.
  auto resolution = make_resolution(1920, 1080, 1280, 720, {4, 2, 0, 0});
  auto enabled = make_run_kernel(TypeParam::kUuid, 1, &resolution, 10, 8);
  auto disabled = enabled;
  disabled.enable = 0;
  auto on = sentinel_record<typename TypeParam::Record>();
  auto off = sentinel_record<typename TypeParam::Record>();

  ASSERT_EQ(TypeParam::compute(&enabled, block.record(), &on), 0);
  ASSERT_EQ(TypeParam::compute(&disabled, block.record(), &off), 0);

  EXPECT_EQ(off.plane_stride[0], 7680u);
  EXPECT_EQ(off.espa_enable, 1);
  EXPECT_EQ(off.output_height, 720);
  // A byte-wise compare over the whole record, padding included; this is valid because both
  // records start from the same sentinel fill.
  EXPECT_EQ(std::memcmp(&on, &off, sizeof on), 0);
}

// Explicit instantiation emits both checks for each io_buffer version in this translation unit, so
// other translation units can link to them.
template void copies_every_setting_zero_extended<IoBuffer10>();
template void copies_every_setting_zero_extended<IoBuffer11>();
template void disabled_entry_gets_the_same_record<IoBuffer10>();
template void disabled_entry_gets_the_same_record<IoBuffer11>();

}  // namespace io_buffer_test
