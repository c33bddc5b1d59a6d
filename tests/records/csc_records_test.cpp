// Colour-space conversion records: the defaults, no-op values and ranges their definitions state.
#include "rux/records/isp/csc.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"
#include "support/log_capture.h"

namespace {

using namespace isp_helpers;

TEST(CscRecords, NoopOfTheConvertersRewritesTheirDefaults) {
  auto vcr31 = Defaults<jeb_rux_isp_vcr_3_1_t>();
  // The copy is taken before the no-op write so the comparison below covers every byte. It passes
  // only when set_ineffective_values leaves the vcr_3_1 defaults exactly as they were, with enable
  // 1 and yuv2rgb_matrix[4] 2048 among them.
  auto vcr31_before = CopyOf(*vcr31);
  set_ineffective_values(vcr31.get());
  EXPECT_EQ(FirstDifference(vcr31.get(), vcr31_before.get(), sizeof *vcr31), sizeof *vcr31);
  EXPECT_EQ(vcr31->enable, 1);
  EXPECT_EQ(vcr31->yuv2rgb_matrix[4], 2048);

  // Only vmo_vcr's bypass is checked: the no-op writer leaves it at 0. Its other bytes are not
  // compared.
  auto vcr = Defaults<jeb_rux_isp_vmo_vcr_t>();
  set_ineffective_values(vcr.get());
  EXPECT_EQ(vcr->bypass_0_1, 0);
}

// Both defaults have the bypass set. Reading 1 before the write and 0 after it shows that the
// no-op writer clears the bypass and does not just keep a default.
TEST(CscRecords, NoopClearsTheBypassOfVcr3AndVcr2) {
  auto vcr3 = Defaults<jeb_rux_isp_vcr3_t>();
  EXPECT_EQ(vcr3->bypass_0_1, 1);
  set_ineffective_values(vcr3.get());
  EXPECT_EQ(vcr3->bypass_0_1, 0);

  auto vcr2 = Defaults<jeb_rux_isp_vmo_vcr2_t>();
  EXPECT_EQ(vcr2->bypass_0_1, 1);
  EXPECT_EQ(vcr2->lpf_p0_c1, 0);
  set_ineffective_values(vcr2.get());
  EXPECT_EQ(vcr2->bypass_0_1, 0);
  // The eight values are compared as raw bytes from lpf_p0_c0 onward, so the check relies on that
  // field and the seven after it being consecutive int32 fields.
  const int32_t filters[8] = {0, 256, 0, 0, -16, 144, 144, -16};
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(vcr2.get()) + offsetof(jeb_rux_isp_vmo_vcr2_t, lpf_p0_c0),
                        filters, sizeof filters),
            0);
}

TEST(CscRecords, NoopOfVmoCscAndCsc2WritesTheBypassAlone) {
  auto csc = Defaults<jeb_rux_isp_vmo_csc_t>();
  auto csc_before = CopyOf(*csc);
  set_ineffective_values(csc.get());
  EXPECT_EQ(csc->m_bypass, 1);
  // The copy is given the one expected write by hand, so the full comparison that follows fails on
  // any other byte the no-op writer touches. csc2 below repeats this with bypass_0_1.
  csc_before->m_bypass = 1;
  EXPECT_EQ(FirstDifference(csc.get(), csc_before.get(), sizeof *csc), sizeof *csc);

  auto csc2 = Defaults<jeb_rux_isp_vmo_csc2_t>();
  auto csc2_before = CopyOf(*csc2);
  set_ineffective_values(csc2.get());
  EXPECT_EQ(csc2->bypass_0_1, 1);
  csc2_before->bypass_0_1 = 1;
  EXPECT_EQ(FirstDifference(csc2.get(), csc2_before.get(), sizeof *csc2), sizeof *csc2);
}

TEST(CscRecords, NoopMatricesHaveTheirDiagonal) {
  auto vcsc2 = Defaults<jeb_rux_isp_vcsc_2_0_t>();
  // The defaults read first (30464 off the diagonal here, 218 in sie below) are not the no-op
  // values, so the later comparisons show that the no-op writer really rewrites the matrices.
  EXPECT_EQ(vcsc2->csc_c_matrix_arr[1], 30464);
  set_ineffective_values(vcsc2.get());
  const int32_t identity[9] = {16383, 0, 0, 0, 16383, 0, 0, 0, 16383};
  EXPECT_EQ(std::memcmp(vcsc2->csc_c_matrix_arr, identity, sizeof identity), 0);
  // The no-op downsampling taps and chroma_ds_nf are stated values, checked as the writer leaves
  // them, as are enable 1 and uv_bin_output 0.
  const int32_t ds[8] = {1, 3, 3, 1, 1, 3, 3, 1};
  EXPECT_EQ(std::memcmp(vcsc2->chroma_ds_coeff_arr, ds, sizeof ds), 0);
  EXPECT_EQ(vcsc2->chroma_ds_nf, 4);
  EXPECT_EQ(vcsc2->enable, 1);
  EXPECT_EQ(vcsc2->uv_bin_output, 0);

  auto sie = Defaults<jeb_rux_isp_sie_vcsc1_1_t>();
  EXPECT_EQ(sie->csc_matrix[0], 218);
  set_ineffective_values(sie.get());
  const int32_t sie_identity[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
  EXPECT_EQ(std::memcmp(sie->csc_matrix, sie_identity, sizeof sie_identity), 0);
  EXPECT_EQ(sie->csc_matrix_norm, 10);
  EXPECT_EQ(sie->cds_coeff_array_norm, 4);

  auto vcsc = Defaults<jeb_rux_isp_vmo_vcsc_t>();
  set_ineffective_values(vcsc.get());
  EXPECT_EQ(vcsc->gain, 1);
  // Of the twelve coef_matrix entries, only indices 0, 5 and 10 hold 512 and the rest hold 0. The
  // streamed index names the element that fails.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vcsc->coef_matrix[i], i == 0 || i == 5 || i == 10 ? 512 : 0) << i;
}

// The stills and video aliases are compared with the base over the base's size, first with their
// defaults and then after each gets its own no-op write. Both alias writers must match the base's
// byte for byte.
TEST(CscRecords, VcscAliasesWriteTheBaseRecords) {
  auto base = Defaults<jeb_rux_isp_vmo_vcsc_t>();
  auto stills = Defaults<jeb_rux_isp_vmo_vcsc_stills_t>();
  auto video = Defaults<jeb_rux_isp_vmo_vcsc_video_t>();
  EXPECT_EQ(FirstDifference(stills.get(), base.get(), sizeof *base), sizeof *base);
  EXPECT_EQ(FirstDifference(video.get(), base.get(), sizeof *base), sizeof *base);
  set_ineffective_values(base.get());
  set_ineffective_values(stills.get());
  set_ineffective_values(video.get());
  EXPECT_EQ(FirstDifference(stills.get(), base.get(), sizeof *base), sizeof *base);
  EXPECT_EQ(FirstDifference(video.get(), base.get(), sizeof *base), sizeof *base);
}

TEST(CscRecords, ValidateClampsToTheStatedRanges) {
  using Vcsc = jeb_rux_isp_vmo_vcsc_t;
  // Each row stores its written value into one element of a default record and states what
  // Validate leaves there. For example, fir_alpha_h 400 becomes 341 and coef_matrix[11] -1024
  // becomes -1023.
  const Clamp vcsc[] = {
      RUX_CLAMP(Vcsc, fir_alpha_h, 400, 341),
      RUX_CLAMP(Vcsc, gain, 5, 4),
      RUX_CLAMP_AT(Vcsc, coef_matrix, 11, -1024, -1023),
  };
  ExpectClamps(&Validate_vmo_vcsc, vcsc);
  // The same rows are run against the video alias's Validate, so it must clamp exactly as the
  // base's does.
  ExpectClamps(&Validate_vmo_vcsc_video, vcsc);
  using Vcr2 = jeb_rux_isp_vmo_vcr2_t;
  // The lpf_p1_c1 rows bound it at 256 above and at -255 below, so the range is not symmetric.
  // lpf_p0_c1 keeps 256 as in range.
  const Clamp vcr2[] = {
      RUX_CLAMP(Vcr2, lpf_p1_c1, 300, 256),
      RUX_CLAMP(Vcr2, lpf_p1_c1, -300, -255),
      RUX_CLAMP(Vcr2, lpf_p0_c1, 256, 256),
  };
  ExpectClamps(&Validate_vmo_vcr2, vcr2);
  using Csc = jeb_rux_isp_vmo_csc_t;
  // m_csc_b_vec_arr elements are held to -8192 through 8191, and m_chroma_ds_nf to at most 4.
  const Clamp csc[] = {
      RUX_CLAMP_AT(Csc, m_csc_b_vec_arr, 2, -8193, -8192),
      RUX_CLAMP_AT(Csc, m_csc_b_vec_arr, 0, 8192, 8191),
      RUX_CLAMP(Csc, m_chroma_ds_nf, 5, 4),
  };
  ExpectClamps(&Validate_vmo_csc, csc);
}

TEST(CscRecords, BoundedTableCopiesLogNothing) {
  // The test expects the capture's lines to stay empty while both default records are built and
  // the vcsc2 no-op write runs.
  rux_test::LogCapture log;
  auto csc = Defaults<jeb_rux_isp_vmo_csc_t>();
  auto vcsc2 = Defaults<jeb_rux_isp_vcsc_2_0_t>();
  set_ineffective_values(vcsc2.get());
  EXPECT_EQ(csc->m_csc_c_matrix_arr[0], 4897);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
