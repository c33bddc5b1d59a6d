// Compression, stream and control records: the defaults, no-op values and ranges their definitions
// state.
#include "rux/records/isp/compression_stream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// set_ineffective_values leaves these fields below their ranges, so Validate has to raise them and
// returns false.
TEST(CompressionStreamRecords, Nv12NoopRecordsAreRaisedToTheirRanges) {
  auto reader = Defaults<jeb_rux_isp_nv12reader_t>();
  set_ineffective_values(reader.get());
  EXPECT_FALSE(Validate_nv12reader(reader.get()));
  EXPECT_EQ(reader->im_width, 1);
  EXPECT_EQ(reader->im_height, 1);
  EXPECT_EQ(reader->input_bpp, 8);
  EXPECT_EQ(reader->output_bpp, 8);
  EXPECT_EQ(reader->input_pixel_container, 8);

  auto writer = Defaults<jeb_rux_isp_nv12writer_t>();
  set_ineffective_values(writer.get());
  EXPECT_FALSE(Validate_nv12writer(writer.get()));
  EXPECT_EQ(writer->output_bpp, 8);
  EXPECT_EQ(writer->input_pixel_container, 8);
}

// The 16 mapping defaults are compared first; after the no-op values, Validate raises exposures to
// 1 and leaves mode at 0.
TEST(CompressionStreamRecords, DolMapperNoopExposuresAreRaisedToOne) {
  auto r = Defaults<jeb_rux_isp_dol_mapper_t>();
  const int32_t mapping[16] = {0, 1, 16, 33, 4, 21, 36, 32, 0, 1, 16, 33, 4, 21, 36, 32};
  EXPECT_EQ(std::memcmp(r->mapping, mapping, sizeof mapping), 0);
  set_ineffective_values(r.get());
  EXPECT_FALSE(Validate_dol_mapper(r.get()));
  EXPECT_EQ(r->exposures, 1);
  EXPECT_EQ(r->mode, 0);
}

// The no-op values clear the enable flags, but the quanta tables and init_qp keep what the test
// wrote into them (7 and 9).
TEST(CompressionStreamRecords, CompressionNoopKeepsTheQuantaTables) {
  auto r = Defaults<jeb_rux_isp_compression_t>();
  EXPECT_EQ(r->max_quanta_8b_y[0], 64);
  EXPECT_EQ(r->max_quanta_12b_uv[27], 20);
  r->enable = 1;
  r->cmp_enable[0] = r->cmp_enable[1] = 1;
  r->max_quanta_10b_y[3] = 7;
  r->init_qp[1] = 9;
  set_ineffective_values(r.get());
  EXPECT_EQ(r->enable, 0);
  EXPECT_EQ(r->cmp_enable[0], 0);
  EXPECT_EQ(r->cmp_enable[1], 0);
  EXPECT_EQ(r->max_quanta_10b_y[3], 7);
  EXPECT_EQ(r->init_qp[1], 9);
}

// Defaults and no-op values of small records: the splitter's bypass goes from 1 to 0, and cvt_1_0
// changes only in enable.
TEST(CompressionStreamRecords, SmallRecordsDefaultsAndNoop) {
  auto spliter = Defaults<jeb_rux_isp_comp_spliter_t>();
  EXPECT_EQ(spliter->m_bypass, 1);
  set_ineffective_values(spliter.get());
  EXPECT_EQ(spliter->m_bypass, 0);

  auto cvt = Defaults<jeb_rux_isp_cvt_1_0_t>();
  auto cvt_before = CopyOf(*cvt);
  set_ineffective_values(cvt.get());
  // Clearing enable in the copy makes the expected record equal the no-op one, so FirstDifference
  // returning the full size means no byte differs.
  cvt_before->enable = 0;
  EXPECT_EQ(FirstDifference(cvt.get(), cvt_before.get(), sizeof *cvt), sizeof *cvt);
  // The csc_matrix default survives the no-op values.
  EXPECT_EQ(cvt->csc_matrix[8], 2048);

  auto dpcm = Defaults<jeb_rux_isp_vmo_dpcm_encode_t>();
  EXPECT_EQ(dpcm->first_pix_res, 10);
  EXPECT_EQ(dpcm->codemask[5], 5);
  EXPECT_EQ(Defaults<jeb_rux_isp_dol_parser_t>()->vbp, 86);
  EXPECT_EQ(Defaults<jeb_rux_isp_vmo_rynr_splitter_t>()->input_pin, 1);
}

// Each Clamp row pairs a value written into one field with the value expected back after
// validation; a pair of equal values checks a value already in range, as crop_x at 65536 shows.
TEST(CompressionStreamRecords, ValidateClampsToTheStatedRanges) {
  using Map = jeb_rux_isp_dol_mapper_t;
  const Clamp map[] = {
      RUX_CLAMP_AT(Map, mapping, 3, -1, -1),
      RUX_CLAMP_AT(Map, mapping, 3, -2, -1),
      RUX_CLAMP_AT(Map, mapping, 15, 65, 64),
  };
  // Both -1 and -2 at mapping[3] come back as -1, and 65 at mapping[15] comes back as 64.
  ExpectClamps(&Validate_dol_mapper, map);
  using Call = jeb_rux_isp_call_info_t;
  // Element 1 of timestamp: -1 comes back as 0.
  const Clamp call[] = {RUX_CLAMP_AT(Call, timestamp, 1, -1, 0)};
  ExpectClamps(&Validate_call_info, call);
  using Parser = jeb_rux_isp_dol_parser_t;
  // 7 is raised to 8 and 87 is lowered to 86, the two ends of vbp's range.
  const Clamp parser[] = {
      RUX_CLAMP(Parser, vbp, 7, 8),
      RUX_CLAMP(Parser, vbp, 87, 86),
      RUX_CLAMP(Parser, crop_x, 65536, 65536),
  };
  ExpectClamps(&Validate_dol_parser, parser);
  using Cvt = jeb_rux_isp_cvt_1_0_t;
  const Clamp cvt[] = {
      RUX_CLAMP_AT(Cvt, csc_matrix, 0, -16384, -16383),
      RUX_CLAMP(Cvt, shuffle_map_component_5, 6, 5),
  };
  ExpectClamps(&Validate_cvt_1_0, cvt);
  using Comp = jeb_rux_isp_compression_t;
  const Clamp comp[] = {
      RUX_CLAMP_AT(Comp, src_stride, 1, 1048576, 1048575),
      RUX_CLAMP_AT(Comp, max_quanta_8b_y, 0, 65, 64),
  };
  ExpectClamps(&Validate_compression, comp);
  using Dpcm = jeb_rux_isp_vmo_dpcm_decode_t;
  const Clamp dpcm[] = {RUX_CLAMP(Dpcm, first_pix_res, 7, 8)};
  ExpectClamps(&Validate_vmo_dpcm_decode, dpcm);
  // The same rows are run against the decoder and the encoder, so both validators must keep
  // first_pix_res at least 8.
  ExpectClamps(&Validate_vmo_dpcm_encode, dpcm);
  using Debug = jeb_rux_isp_debug_info_t;
  const Clamp debug[] = {RUX_CLAMP(Debug, output_data_id, -1, 0)};
  ExpectClamps(&Validate_debug_info, debug);
}

}  // namespace
