// The io_buffer and io_buffer_1_1 compute functions, both versions through one typed suite: the
// copy of the system-API record into the record, the ESPA settings and the failure paths.
#include "kernels/io/io_buffer_fixture.h"

namespace {

using namespace io_buffer_test;

// A copied setting: its place and width in the system-API record and its word in the record.
struct CopyRow {
  const char* name;
  std::size_t wire_offset;
  int width;
  std::size_t record_offset;
};

#define REC(field) offsetof(jeb_rux_isp_io_buffer_t, field)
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

// Wire offsets of the six ESPA inputs.
struct EspaBytes {
  std::size_t chroma_apply_offset, input_chroma_signed, input_luma_signed, luma_apply_offset, output_chroma_signed,
      output_luma_signed;
};

struct IoBuffer10 {
  using Record = jeb_rux_isp_io_buffer_t;
  using Api = jeb_rux_system_api_io_buffer_t;
  static constexpr jeb_rux_uuid kUuid = id::io_buffer_16026;
  static constexpr uint16_t kApiId = 47777;
  static int32_t compute(const jeb_isp_vmo_run_kernels* entry, const void* api, Record* record) {
    return jeb_rux_compute_io_buffer(entry, static_cast<const Api*>(api), record);
  }
  static constexpr EspaBytes kEspa{13, 24, 25, 29, 49, 50};
  static std::vector<CopyRow> middle_rows() {
    return {{"chroma_planes_order", 15, 1, REC(chroma_planes_order)},
            {"component_in_valid_pixel", 16, 1, REC(component_in_valid_pixel)},
            {"component_precision", 17, 1, REC(component_precision)},
            {"compression_mode", 18, 1, REC(compression_mode)},
            {"dpa_bypass", 19, 1, REC(dpa_bypass)},
            {"first_row_blocks_height", 20, 2, REC(first_row_blocks_height)},
            {"granularity_pointer_update", 22, 2, REC(granularity_pointer_update)},
            {"last_row_blocks_height", 26, 2, REC(last_row_blocks_height)},
            {"local_link_id", 28, 1, REC(local_link_id)}};
  }
};

struct IoBuffer11 {
  using Record = jeb_rux_isp_io_buffer_1_1_t;
  using Api = jeb_rux_system_api_io_buffer_1_1_t;
  static constexpr jeb_rux_uuid kUuid = id::io_buffer_1_1_1041;
  static constexpr uint16_t kApiId = 56474;
  static int32_t compute(const jeb_isp_vmo_run_kernels* entry, const void* api, Record* record) {
    return jeb_rux_compute_io_buffer_1_1(entry, static_cast<const Api*>(api), record);
  }
  static constexpr EspaBytes kEspa{13, 26, 27, 31, 49, 50};
  static std::vector<CopyRow> middle_rows() {
    return {{"chroma_non_duplication_location", 15, 1,
             offsetof(jeb_rux_isp_io_buffer_1_1_t, chroma_non_duplication_location)},
            {"chroma_planes_order", 16, 1, REC(chroma_planes_order)},
            {"component_in_valid_pixel", 17, 1, REC(component_in_valid_pixel)},
            {"component_precision", 18, 1, REC(component_precision)},
            {"compression_mode", 19, 1, REC(compression_mode)},
            {"dpa_bypass", 20, 1, REC(dpa_bypass)},
            {"first_row_blocks_height", 22, 2, REC(first_row_blocks_height)},
            {"granularity_pointer_update", 24, 2, REC(granularity_pointer_update)},
            {"last_row_blocks_height", 28, 2, REC(last_row_blocks_height)},
            {"local_link_id", 30, 1, REC(local_link_id)}};
  }
};

template <typename Version>
class IoBufferVersions : public ::testing::Test {};
using Versions = ::testing::Types<IoBuffer10, IoBuffer11>;
struct VersionName {
  template <typename Version>
  static std::string GetName(int) {
    return std::is_same<Version, IoBuffer10>::value ? "io_buffer" : "io_buffer_1_1";
  }
};
TYPED_TEST_SUITE(IoBufferVersions, Versions, VersionName);

// Every copied setting reaches the record field of its name, zero-extended (each value has its top
// bit set and differs from all others); the ESPA stays off, and only the copied settings, the
// ESPA enable, the range reduction pair and the reserved fields are written.
TYPED_TEST(IoBufferVersions, CopiesEverySettingZeroExtended) {
  std::vector<CopyRow> rows = kSharedRows;
  for (const CopyRow& row : TypeParam::middle_rows()) rows.push_back(row);
  WireBlock block(TypeParam::kApiId);
  std::vector<uint32_t> values;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const uint32_t top = rows[k].width == 1 ? 0x80u : rows[k].width == 2 ? 0x8000u : 0x80000000u;
    values.push_back(top | static_cast<uint32_t>(k + 1));
    block.put(rows[k].wire_offset, rows[k].width, values.back());
  }
  auto entry = make_run_kernel(TypeParam::kUuid, 1, nullptr, 10, 10);
  auto record = sentinel_record<typename TypeParam::Record>();

  ASSERT_EQ(TypeParam::compute(&entry, block.record(), &record), 0);

  std::vector<bool> written(sizeof record / 4, false);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(word_at(record, rows[k].record_offset), values[k]) << rows[k].name;
    written[rows[k].record_offset / 4] = true;
  }
  using R = typename TypeParam::Record;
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
  for (std::size_t w = 0; w < written.size(); ++w) {
    if (!written[w]) {
      EXPECT_EQ(word_at(record, 4 * w), kSentinel) << "record word " << w << " was written";
    }
  }
}

struct Component {
  uint8_t in_signed, out_signed, apply_offset;
  int32_t shift_count, shift_left, offset, clip_min, clip_max;
};
struct EspaCase {
  const char* what;
  uint32_t in_bpp, out_bpp;
  Component luma, chroma;
};

// Expected settings worked out by hand: magnitude bits m = bpp - 1 when signed, else bpp; count
// |m_in - m_out|; left when m_out >= m_in; offset -(1 << (in_bpp - 1)) unsigned to signed and
// +(1 << (m_in - 1)) signed to unsigned (apply_offset 1 only); clip of the output range.
const EspaCase kEspaCases[] = {
    {"10-bit unsigned to 12-bit unsigned", 10, 12, {0, 0, 1, 2, 1, 0, 0, 4095}, {0, 0, 1, 2, 1, 0, 0, 4095}},
    {"12-bit unsigned to 12-bit signed, offset on luma only",
     12,
     12,
     {0, 1, 1, 1, 0, -2048, -2048, 2047},
     {0, 1, 0, 1, 0, 0, -2048, 2047}},
    {"12-bit signed to 8-bit unsigned, offset on luma only",
     12,
     8,
     {1, 0, 1, 3, 0, 1024, 0, 255},
     {1, 0, 0, 3, 0, 0, 0, 255}},
    {"only luma signedness differs", 10, 10, {0, 1, 1, 1, 0, -512, -512, 511}, {0, 0, 1, 0, 1, 0, 0, 1023}},
    {"only chroma signedness differs", 10, 10, {1, 1, 1, 0, 1, 0, -512, 511}, {1, 0, 1, 1, 1, 256, 0, 1023}},
    {"8-bit to 14-bit, luma signed, chroma unsigned",
     8,
     14,
     {1, 1, 1, 6, 1, 0, -8192, 8191},
     {0, 0, 1, 6, 1, 0, 0, 16383}},
    {"2-bit to 30-bit", 2, 30, {0, 0, 1, 28, 1, 0, 0, 1073741823}, {1, 1, 1, 28, 1, 0, -536870912, 536870911}},
    {"30-bit to 2-bit with offsets", 30, 2, {0, 1, 1, 29, 0, -536870912, -2, 1}, {1, 0, 1, 27, 0, 268435456, 0, 3}},
};

TYPED_TEST(IoBufferVersions, EspaSettingsFromBitDepthsAndSignedness) {
  using R = typename TypeParam::Record;
  const EspaBytes& at = TypeParam::kEspa;
  for (const EspaCase& c : kEspaCases) {
    SCOPED_TRACE(c.what);
    WireBlock block(TypeParam::kApiId);
    block.put(at.input_luma_signed, 1, c.luma.in_signed);
    block.put(at.output_luma_signed, 1, c.luma.out_signed);
    block.put(at.luma_apply_offset, 1, c.luma.apply_offset);
    block.put(at.input_chroma_signed, 1, c.chroma.in_signed);
    block.put(at.output_chroma_signed, 1, c.chroma.out_signed);
    block.put(at.chroma_apply_offset, 1, c.chroma.apply_offset);
    auto entry = make_run_kernel(TypeParam::kUuid, 1, nullptr, c.in_bpp, c.out_bpp);
    auto record = sentinel_record<R>();

    ASSERT_EQ(TypeParam::compute(&entry, block.record(), &record), 0);

    EXPECT_EQ(record.espa_enable, 1);
    EXPECT_EQ(record.espa_luma_shift_count, c.luma.shift_count);
    EXPECT_EQ(record.espa_luma_shift_left, c.luma.shift_left);
    EXPECT_EQ(record.espa_luma_offset_value, c.luma.offset);
    EXPECT_EQ(record.espa_luma_clipping_min_value, c.luma.clip_min);
    EXPECT_EQ(record.espa_luma_clipping_max_value, c.luma.clip_max);
    EXPECT_EQ(record.espa_chroma_shift_count, c.chroma.shift_count);
    EXPECT_EQ(record.espa_chroma_shift_left, c.chroma.shift_left);
    EXPECT_EQ(record.espa_chroma_offset_value, c.chroma.offset);
    EXPECT_EQ(record.espa_chroma_clipping_min_value, c.chroma.clip_min);
    EXPECT_EQ(record.espa_chroma_clipping_max_value, c.chroma.clip_max);
    EXPECT_EQ(record.espa_luma_clipping_min_enable, 1);
    EXPECT_EQ(record.espa_luma_clipping_max_enable, 1);
    EXPECT_EQ(record.espa_chroma_clipping_min_enable, 1);
    EXPECT_EQ(record.espa_chroma_clipping_max_enable, 1);
    EXPECT_EQ(record.espa_range_reduction_enable, 0);
    EXPECT_EQ(record.espa_range_reduction_output_resolution, 8);
  }
}

// A bit depth that an ESPA shift would use outside 2..30 is a missing input: -1, the missing
// parameters message and no write. Without an ESPA (nothing changes across the terminal) the
// bit depths are not used and any value is fine.
TYPED_TEST(IoBufferVersions, UnusableBitDepthsOnlyMatterWhenTheEspaConverts) {
  struct Case {
    uint32_t in_bpp, out_bpp;
    uint8_t output_luma_signed;
    int32_t status;
  };
  const Case cases[] = {
      {0, 12, 0, -1}, {12, 0, 0, -1}, {1, 12, 0, -1}, {12, 31, 0, -1}, {31, 31, 1, -1},
      {12, 12, 1, 0}, {0, 0, 0, 0},   {33, 33, 0, 0}, {2, 30, 0, 0},   {0xFFFFFFFFu, 8, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in_bpp) + " -> " + std::to_string(c.out_bpp));
    WireBlock block(TypeParam::kApiId);
    block.put(TypeParam::kEspa.output_luma_signed, 1, c.output_luma_signed);
    block.put(36, 4, 4096);  // max_stride
    auto entry = make_run_kernel(TypeParam::kUuid, 1, nullptr, c.in_bpp, c.out_bpp);
    auto record = sentinel_record<typename TypeParam::Record>();
    LogCapture log;

    EXPECT_EQ(TypeParam::compute(&entry, block.record(), &record), c.status);

    if (c.status == 0) {
      EXPECT_TRUE(log.lines().empty());
      EXPECT_EQ(record.max_stride, 4096u);
    } else {
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, 0);
      EXPECT_EQ(log.lines()[0].text, mandatory_message(&entry, block.record()));
      EXPECT_EQ(record.max_stride, kSentinel);
    }
  }
}

TYPED_TEST(IoBufferVersions, MissingEntryOrSystemApiRecordFailsWithoutWriting) {
  WireBlock block(TypeParam::kApiId);
  auto entry = make_run_kernel(TypeParam::kUuid);
  const struct {
    const jeb_isp_vmo_run_kernels* entry;
    const void* api;
  } cases[] = {{nullptr, block.record()}, {&entry, nullptr}, {nullptr, nullptr}};
  for (const auto& c : cases) {
    auto record = sentinel_record<typename TypeParam::Record>();
    auto untouched = record;
    LogCapture log;

    EXPECT_EQ(TypeParam::compute(c.entry, c.api, &record), -1);

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, 0);
    EXPECT_EQ(log.lines()[0].text, mandatory_message(c.entry, c.api));
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0);
  }
}

// Both versions name themselves io_buffer when the record is missing.
TYPED_TEST(IoBufferVersions, NullRecordLogsAndFails) {
  WireBlock block(TypeParam::kApiId);
  auto entry = make_run_kernel(TypeParam::kUuid);
  LogCapture log;

  EXPECT_EQ(TypeParam::compute(&entry, block.record(), nullptr), -1);

  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: io_buffer: no valid output pointer.");
}

// The terminal is configured the same whether the entry enables it or not.
TYPED_TEST(IoBufferVersions, DisabledEntryGetsTheSameRecord) {
  WireBlock block(TypeParam::kApiId);
  block.put(TypeParam::kEspa.output_chroma_signed, 1, 1);
  block.put(88, 4, 7680);  // plane_stride[0]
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
  EXPECT_EQ(std::memcmp(&on, &off, sizeof on), 0);
}

}  // namespace
