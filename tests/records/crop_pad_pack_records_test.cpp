// Cropper, padder and packer records: the defaults, no-op values, ranges and shared layouts their
// definitions state.
#include "rux/records/isp/crop_pad_pack.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// Every byte is first set to 0x11, so each field the no-op values write is visible: the pixel
// cropper turns enable on with all bounds at 0, while the stream cropper is cleared to all zero
// bytes.
TEST(CropPadPackRecords, PixelCroppersEnableTheirNoopWhileCropSisClearsIt) {
  auto pix = Filled<jeb_rux_isp_pxl_crop_yuv_b_t>(0x11);
  set_ineffective_values(pix.get());
  EXPECT_EQ(pix->enable, 1);
  for (int32_t v : {pix->crop_col_start, pix->crop_row_start, pix->crop_col_end, pix->crop_row_end}) EXPECT_EQ(v, 0);

  auto sis = Filled<jeb_rux_isp_strm_crop_sis_a_t>(0x11);
  set_ineffective_values(sis.get());
  auto zero = Filled<jeb_rux_isp_strm_crop_sis_a_t>(0);
  // FirstDifference returning the full size means no byte differs from the all-zero record.
  EXPECT_EQ(FirstDifference(sis.get(), zero.get(), sizeof *sis), sizeof *sis);
}

// The DMA cropper's no-op values set Bypass to 1 and cropped_height to 0, while the padder's clear
// every byte, including its default Strm_format of 1.
TEST(CropPadPackRecords, DmaCropperBypassesAndPadderClears) {
  auto dma = Defaults<jeb_rux_isp_dma_cropper_ppp_t>();
  set_ineffective_values(dma.get());
  EXPECT_EQ(dma->Bypass, 1);
  EXPECT_EQ(dma->cropped_height, 0);

  auto padder = Defaults<jeb_rux_isp_padder_yuv_c_t>();
  EXPECT_EQ(padder->Strm_format, 1);
  set_ineffective_values(padder.get());
  EXPECT_EQ(padder->Strm_format, 0);
  auto zero = Filled<jeb_rux_isp_padder_yuv_c_t>(0);
  EXPECT_EQ(FirstDifference(padder.get(), zero.get(), sizeof *padder), sizeof *padder);
}

// Checks that a record's no-op values are byte for byte its defaults; a FirstDifference result of
// sizeof(T) means no byte differs.
template <typename T>
void ExpectNoopIsDefault(const char* name) {
  // Labels failures with the record's name.
  SCOPED_TRACE(name);
  auto r = Defaults<T>();
  auto before = CopyOf(*r);
  set_ineffective_values(r.get());
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof(T)), sizeof(T));
}

// Four records whose no-op values equal their defaults; paddingsupport is checked field by field,
// with m_padval 1 and m_xsize 2560.
TEST(CropPadPackRecords, SomeNoopRecordsEqualTheDefaultRecord) {
  ExpectNoopIsDefault<jeb_rux_isp_vmo_cropstills_t>("vmo_cropstills");
  ExpectNoopIsDefault<jeb_rux_isp_vmo_cropvideo_t>("vmo_cropvideo");
  ExpectNoopIsDefault<jeb_rux_isp_vmo_isl_inputcrop_t>("vmo_isl_inputcrop");
  ExpectNoopIsDefault<jeb_rux_isp_vertical_padding_1_0_t>("vertical_padding_1_0");
  auto support = Defaults<jeb_rux_isp_vmo_paddingsupport_t>();
  set_ineffective_values(support.get());
  EXPECT_EQ(support->m_padval, 1);
  EXPECT_EQ(support->m_xsize, 2560);
}

// The YUV packer's format defaults to 1 and the Bayer packer's to 0; the no-op values set the YUV
// format to 0.
TEST(CropPadPackRecords, YuvPackersDefaultToOneAndClearToZero) {
  auto a = Defaults<jeb_rux_isp_packer_isa_yuv_a_t>();
  auto bayer = Defaults<jeb_rux_isp_packer_isa_bayer_a_t>();
  EXPECT_EQ(a->format, 1);
  EXPECT_EQ(bayer->format, 0);
  set_ineffective_values(a.get());
  EXPECT_EQ(a->format, 0);
}

// Field offsets must agree between each shared layout and the records built on it, so one set of
// offsets serves them all; for example, crop_col_start is at byte 4 and Frame_width at byte 12.
TEST(CropPadPackRecords, SharedLayoutsMatchTheRecordsThatUseThem) {
  EXPECT_EQ(offsetof(jeb_rux_isp_pxl_crop_t, crop_row_end), offsetof(jeb_rux_isp_crop_sis_t, crop_row_end));
  EXPECT_EQ(offsetof(jeb_rux_isp_pxl_crop_t, crop_row_end), offsetof(jeb_rux_isp_pix_crop_ir_md_t, crop_row_end));
  EXPECT_EQ(offsetof(jeb_rux_isp_pxl_crop_t, crop_col_start), 4u);
  EXPECT_EQ(offsetof(jeb_rux_isp_padder_t, Strm_format), offsetof(jeb_rux_isp_padder_bayer_a_t, Strm_format));
  EXPECT_EQ(offsetof(jeb_rux_isp_padder_t, Frame_width), 12u);
  EXPECT_EQ(sizeof(jeb_rux_isp_packer_isa_yuv_common_t), sizeof(jeb_rux_isp_packer_isa_yuv_c_t));
}

// Each Clamp table is run against every validator that shares its layout; crop_col_end of 10000 is
// lowered to 8192 by the sis validators but kept by the three pixel-cropper validators.
TEST(CropPadPackRecords, ValidateClampsToTheStatedRanges) {
  using Sis = jeb_rux_isp_crop_sis_t;
  const Clamp sis[] = {RUX_CLAMP(Sis, crop_col_end, 10000, 8192)};
  ExpectClamps(&Validate_crop_sis, sis);
  ExpectClamps(&Validate_strm_crop_sis_a, sis);
  using Pix = jeb_rux_isp_pix_crop_ir_md_t;
  const Clamp pix[] = {
      RUX_CLAMP(Pix, crop_col_end, 10000, 10000),
      RUX_CLAMP(Pix, crop_row_start, 65536, 65535),
  };
  ExpectClamps(&Validate_pix_crop_ir_md, pix);
  ExpectClamps(&Validate_pxl_crop_yuv_a, pix);
  ExpectClamps(&Validate_strm_crop_psa_h, pix);
  using Pad = jeb_rux_isp_padder_bayer_a_t;
  // sol_pad 65 becomes 64 and Frame_width 5000 becomes 4096, for both padders.
  const Clamp pad[] = {
      RUX_CLAMP(Pad, sol_pad, 65, 64),
      RUX_CLAMP(Pad, Frame_width, 5000, 4096),
  };
  ExpectClamps(&Validate_padder_bayer_a, pad);
  ExpectClamps(&Validate_padder_yuv_b, pad);
  using Vp = jeb_rux_isp_vertical_padding_1_0_t;
  const Clamp vp[] = {RUX_CLAMP(Vp, padding_top, 1024, 1023)};
  ExpectClamps(&Validate_vertical_padding_1_0, vp);
  using Bayer = jeb_rux_isp_packer_isa_bayer_a_t;
  const Clamp bayer[] = {RUX_CLAMP(Bayer, format, 2, 1)};
  ExpectClamps(&Validate_packer_isa_bayer_a, bayer);
  using Yuv = jeb_rux_isp_packer_isa_yuv_b_t;
  const Clamp yuv[] = {RUX_CLAMP(Yuv, format, 5, 4)};
  ExpectClamps(&Validate_packer_isa_yuv_b, yuv);
  using Support = jeb_rux_isp_vmo_paddingsupport_t;
  // A padval of 3 is lowered to 2.
  const Clamp support[] = {RUX_CLAMP(Support, m_padval, 3, 2)};
  ExpectClamps(&Validate_vmo_paddingsupport, support);
}

}  // namespace
