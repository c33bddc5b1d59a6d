// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: the disabled road. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

TYPED_TEST(B2iSieTest, DisabledWritesTheBypassConversion) {
  Inputs in;
  // Mode 2: the weights alone, 0.25, 0.5, 0.25; rows U = (B - Y) / 2 and V = (R - Y) / 2 times 1024.
  in.luma.mode = 2;
  in.luma.luma_coefs[0] = 8192;
  in.luma.luma_coefs[1] = 16384;
  in.luma.luma_coefs[2] = 8192;
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), 0);
  auto record = unset_record<TypeParam>();
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  TypeParam& r = *record;
  EXPECT_EQ(r.csc_enable, 1);
  EXPECT_EQ(r.sharp_enable, 0);
  EXPECT_EQ(r.gamma_lut_enable, 0);
  EXPECT_EQ(tm_enable(r), 0);
  EXPECT_EQ(r.ccm_enable, 0);
  EXPECT_EQ(r.cnr_enable, 0);
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{256, 512, 256, -128, -256, 384, 384, -256, -128}));
  EXPECT_EQ(r.csc_matrix_norm, 10);
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1}));
  EXPECT_EQ(r.cds_coeff_array_norm, 4);
  // Nothing else is written.
  EXPECT_EQ(r.glut_gen_lut[5], kUntouched);
  EXPECT_EQ(r.sharp_kernel_coeffs[0], kUntouched);
  EXPECT_EQ(r.ccm_matrix_norm, kUntouched);
}

TYPED_TEST(B2iSieTest, DisabledWithAnUnknownLumaModeLeavesNoUnsetChroma) {
  Inputs in;
  in.luma.mode = 7;  // outside the record's range: only the luma row is defined (0)
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), 0);
  auto record = unset_record<TypeParam>();
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  EXPECT_EQ(as_array(record->csc_matrix), (Matrix{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(B2iSie, DisabledWithoutLumaDiffersByGeneration) {
  // Validation stops a frame without the luma record before the per-frame step; driving the step
  // directly shows what each generation writes then.
  rux::b2i_sie_inputs in{};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0, 0);
  bool flag = false;
  auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  rux::b2i_sie_compute_frame(&entry, in, RuxKernel_b2i_sie_1_0::kVersion, r10.get(), &flag);
  EXPECT_EQ(r10->csc_enable, 0);
  EXPECT_EQ(r10->csc_matrix_norm, 10);
  EXPECT_EQ(r10->csc_bias_vec[0], 0);
  EXPECT_EQ(r10->csc_matrix[0], kUntouched);
  auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
  rux::b2i_sie_compute_frame(&entry, in, RuxKernel_b2i_sie_1_1::kVersion, r11.get(), &flag);
  EXPECT_EQ(r11->csc_enable, 0);
  EXPECT_EQ(r11->csc_matrix_norm, kUntouched);
  EXPECT_EQ(r11->csc_bias_vec[0], kUntouched);
}

}  // namespace
}  // namespace b2i_sie_test
