// io_buffer and io_buffer_1_1: the ESPA settings from the bit depths and signedness, and the bit
// depths that cannot be used.
#include "kernels/io/io_buffer_fixture.h"

namespace io_buffer_test {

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

template <typename TypeParam>
void espa_settings_from_bit_depths_and_signedness() {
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
template <typename TypeParam>
void unusable_bit_depths_only_matter_when_the_espa_converts() {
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

template void espa_settings_from_bit_depths_and_signedness<IoBuffer10>();
template void espa_settings_from_bit_depths_and_signedness<IoBuffer11>();
template void unusable_bit_depths_only_matter_when_the_espa_converts<IoBuffer10>();
template void unusable_bit_depths_only_matter_when_the_espa_converts<IoBuffer11>();

}  // namespace io_buffer_test
