// Block-table distortion correction: the kernel gdc4_2, its bit depths, its morph table and channel
// fields. Expected tetragons are worked out by hand in the comments (coordinates in Q8, 256 = one
// pixel).
#include <gtest/gtest.h>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

// Input and output depths come first from the entry's fields, then from the third metadata word
// (low byte input, next byte output), then from the bpp record, and otherwise default to 8. An
// output depth equal to the input is written as 0. For example, metadata byte 12 makes the input
// 12, so the record's output 10 differs and stays. Byte 13 is not taken, so the record's 10 and 10
// remain and the output becomes 0.
TEST(Gdc4_2Kernel, BitDepths) {
  struct Case {
    const char* name;
    bool with_bpp;
    rux::jeb_rux_algo_vmo_gdc4_2_bpp_t bpp;
    uint32_t entry_in, entry_out, metadata2;
    int32_t in, out;
  };
  const Case cases[] = {
      {"10 and 10 write out 0", true, {10, 10}, 0, 0, 0, 10, 0},
      {"10 and 12 stay", true, {10, 12}, 0, 0, 0, 10, 12},
      {"no record: 8 and 8 write out 0", false, {}, 0, 0, 0, 8, 0},
      {"metadata byte 12", true, {10, 10}, 0, 0, 12, 12, 10},
      {"metadata byte 13 keeps the record", true, {10, 10}, 0, 0, 13, 10, 0},
      {"metadata output byte 12", true, {10, 10}, 0, 0, 12u << 8, 10, 12},
      {"the entry's depths first", true, {10, 10}, 12, 8, 10, 12, 8},
  };
  // Each case builds a fresh frame and a zeroed record, so no depth carries over from an earlier
  // case.
  for (const Case& c : cases) {
    Frame frame(id::gdc4_2);
    frame.entry.input_bpp = c.entry_in;
    frame.entry.output_bpp = c.entry_out;
    frame.entry.metadata[2] = c.metadata2;
    auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
    const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 0, 0, 1365, 1365};
    ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), nullptr, c.with_bpp ? &c.bpp : nullptr,
                                     record.get()),
              0)
        << c.name;
    // Values(3, x) holds three copies of x, so the main plane and both channels must get the same
    // depth.
    EXPECT_EQ((Values{record->in_bpp, record->ch1_in_bpp, record->ch2_in_bpp}), Values(3, c.in)) << c.name;
    EXPECT_EQ((Values{record->out_bpp, record->ch1_out_bpp, record->ch2_out_bpp}), Values(3, c.out)) << c.name;
  }
}

// With the one-cell grid, every luma corner is exactly twice its chroma counterpart: the luma
// scale is 512 per unit against chroma's 256.
TEST(Gdc4_2Kernel, MorphTableAndChannelFields) {
  Frame frame(id::gdc4_2);
  frame.entry.metadata[0] = 1;  // -2 only after the identity grid
  const Grid grid = one_cell();
  const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 1, 3, 1365, 7};
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), &grid.table, nullptr, record.get()), 0);
  // No offset in gdc4_2: luma x 512, chroma x 256, absolute.
  EXPECT_EQ(tetragon_of(record->luma_tetragons, 0, 8), (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(record->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));
  // All three channels repeat the same gro, perf_mode, filter size, interpolation type and
  // lut_sel, so the checks cover them as one group each.
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->ch1_gro, record->ch1_perf_mode, record->ch2_gro,
                    record->ch2_perf_mode}),
            (Values{1, 3, 1, 3, 1, 3}));
  EXPECT_EQ((Values{record->filter_size, record->ch1_filter_size, record->ch2_filter_size}), (Values{6, 6, 6}));
  EXPECT_EQ((Values{record->interpolation_type, record->ch1_interpolation_type, record->ch2_interpolation_type}),
            (Values{2, 2, 2}));
  EXPECT_EQ((Values{record->lut_sel, record->ch1_lut_sel, record->ch2_lut_sel}), (Values{1, 1, 1}));
  EXPECT_EQ(record->luma_block_width_power, 7);

  // Without a hardware record every filter value is 0; the identity grid is tabled and -2 returned.
  auto plain = zeroed<jeb_rux_isp_gdc4_2_t>();
  // With no table the identity grid is used, so bit 0 of metadata[0] now turns the result into -2.
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, plain.get()), -2);
  EXPECT_EQ((Values{plain->filter_size, plain->nums_luts, plain->lut_sel, plain->interpolation_type}),
            (Values{0, 0, 0, 0}));
}

TEST(Gdc4_2Kernel, MissingEntryAfterTheFixedFields) {
  Frame frame(id::gdc4_2);
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  // The fixed fields are written before the null entry is detected. A failed call therefore still
  // leaves gro 1, perf_mode 3, input depth 8, output 0 and block width power 7 in the record.
  EXPECT_EQ(jeb_rux_compute_gdc4_2(nullptr, nullptr, frame.lut.get(), nullptr, nullptr, record.get()), -1);
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->in_bpp, record->out_bpp, record->luma_block_width_power}),
            (Values{1, 3, 8, 0, 7}));
  // A missing lookup table, or a missing output record on the next line, also fails with -1.
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, nullptr, nullptr, nullptr, record.get()), -1);
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace gdc3_family_test
