// RGB-IR records: the defaults, no-op values and ranges their definitions state.
#include "rux/records/isp/rgb_ir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;
using Ir20 = jeb_rux_isp_rgb_ir_2_0_t;
using Ir21 = jeb_rux_isp_rgb_ir_2_1_t;
using Bbb = jeb_rux_isp_rgb_ir_2_1_bbb_t;

TEST(RgbIrRecords, Version2_1OpensWithTheFieldsOf2_0) {
  // Version 2.1 starts with the 2.0 layout: shared fields keep their offsets and NormLinLshift,
  // its first new field, sits right at the end of 2.0.
  EXPECT_EQ(offsetof(Ir21, IRscaledModelSigma), offsetof(Ir20, IRscaledModelSigma));
  EXPECT_EQ(offsetof(Ir21, NormLinLshift), sizeof(Ir20));
  auto a = Defaults<Ir20>();
  auto b = Defaults<Ir21>();
  // The defaults of that shared prefix must match byte for byte.
  EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(Ir20)), 0);
  const int32_t sigma[3] = {291, 202, 215};  // 65536 / 225, 325, 305 to the nearest integer
  EXPECT_EQ(std::memcmp(a->IRscaledModelSigma, sigma, sizeof sigma), 0);
  EXPECT_EQ(b->IRweightsR[0], 100);
  EXPECT_EQ(b->IRweightsG[169], 81);
  EXPECT_EQ(b->IRweightsB[85], 88);
}

// The bbb variant has sixteen 3-by-3 luma weight sets indexed by two digits, each 1 to 4.
TEST(RgbIrRecords, VariantLumaWeightsHoldTwoPatterns) {
  auto r = Defaults<Bbb>();
  const int32_t centre[9] = {1, -1, 1, -1, 3, -1, 1, -1, 1};
  const int32_t cross[9] = {-1, 2, -1, 2, -1, 2, -1, 2, -1};
  // The two digits have the same parity, as in 11, 13, 22, 24, so these sets take the centre
  // pattern, and the mixed-parity ones below take the cross pattern.
  const int32_t* const same_parity[] = {r->LumaWeights11, r->LumaWeights13, r->LumaWeights22, r->LumaWeights24,
                                        r->LumaWeights31, r->LumaWeights33, r->LumaWeights42, r->LumaWeights44};
  const int32_t* const mixed_parity[] = {r->LumaWeights12, r->LumaWeights14, r->LumaWeights21, r->LumaWeights23,
                                         r->LumaWeights32, r->LumaWeights34, r->LumaWeights41, r->LumaWeights43};
  for (const int32_t* w : same_parity) EXPECT_EQ(std::memcmp(w, centre, sizeof centre), 0);
  for (const int32_t* w : mixed_parity) EXPECT_EQ(std::memcmp(w, cross, sizeof cross), 0);
  auto v21 = Defaults<Ir21>();
  // The IR weights come unchanged from the version 2.1 defaults.
  EXPECT_EQ(std::memcmp(r->IRweightsG, v21->IRweightsG, sizeof r->IRweightsG), 0);
  EXPECT_EQ(r->block_dim, 3);
  EXPECT_EQ(r->rgbs_thr, 2047);
}

// The 2.0 no-op must change Bypass alone, while the 2.1 no-op must leave every byte zero.
TEST(RgbIrRecords, NoopOf2_0SetsBypassAndOf2_1ClearsEverything) {
  auto a = Defaults<Ir20>();
  auto a_before = CopyOf(*a);
  set_ineffective_values(a.get());
  EXPECT_EQ(a->Bypass, 1);
  a_before->Bypass = 1;
  // The tests read a result equal to the size as no byte differing.
  EXPECT_EQ(FirstDifference(a.get(), a_before.get(), sizeof(Ir20)), sizeof(Ir20));

  auto b = Defaults<Ir21>();
  set_ineffective_values(b.get());
  auto zero = Filled<Ir21>(0);
  EXPECT_EQ(FirstDifference(b.get(), zero.get(), sizeof(Ir21)), sizeof(Ir21));
}

// The all-zero no-op record of 2.1 is below several ranges, so one validation pass lifts each
// scalar and only element 0 of each array to 1.
TEST(RgbIrRecords, Version2_1NoopRecordsAreRaisedAtTheirFirstElements) {
  auto r = Defaults<Ir21>();
  set_ineffective_values(r.get());
  EXPECT_FALSE(Validate_rgb_ir_2_1(r.get()));
  EXPECT_EQ(r->IRblocksize_log2, 1);
  EXPECT_EQ(r->IRgridX, 1);
  EXPECT_EQ(r->IRgridY, 1);
  for (const int32_t* first : {r->ImageDim, r->IRimageDim, r->IRscaledSensorDim, r->IRscaledModelSigma, r->DPCnorm}) {
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], 0);
  }
  // DPCnorm[4] also stays 0, since this pass repaired only DPCnorm[0].
  EXPECT_EQ(r->DPCnorm[4], 0);

  auto v = Defaults<Bbb>();
  set_ineffective_values(v.get());
  EXPECT_FALSE(Validate_rgb_ir_2_1_bbb(v.get()));
  // block_dim comes out at 3 after this one pass.
  EXPECT_EQ(v->block_dim, 3);
  EXPECT_EQ(v->IRgridY, 1);
  EXPECT_EQ(v->ImageDim[0], 1);
  EXPECT_EQ(v->ImageDim[1], 0);
}

// Version 2.0 accepts -1 for IRtype and IRrefloc as a lowest value and caps IRmodelCUaG[10] at 0.
TEST(RgbIrRecords, ValidateClampsToTheStatedRanges) {
  const Clamp ir20[] = {
      RUX_CLAMP_AT(Ir20, IRscaledSensorDim, 0, 65536, 65536),
      RUX_CLAMP_AT(Ir20, IRscaledModelSigma, 2, 65536, 65536),
      RUX_CLAMP(Ir20, IRtype, -1, -1),
      RUX_CLAMP(Ir20, IRrefloc, -1, -1),
      RUX_CLAMP(Ir20, IRtype, -2, -1),
      RUX_CLAMP_AT(Ir20, IRmodelCUaG, 10, 1, 0),
      RUX_CLAMP_AT(Ir20, IRbinningFactor, 1, 257, 256),
  };
  ExpectClamps(&Validate_rgb_ir_2_0, ir20);
  // In 2.1, IRscaledSensorDim[1] and DPCnoiseModel[1] accept 65536, while IRmodelCUaB[0] may be no
  // more than 0.
  const Clamp ir21[] = {
      RUX_CLAMP_AT(Ir21, IRscaledSensorDim, 1, 65536, 65536),
      RUX_CLAMP_AT(Ir21, DPCnoiseModel, 1, 65536, 65536),
      RUX_CLAMP_AT(Ir21, IRmodelCUaB, 0, 5, 0),
  };
  ExpectClamps(&Validate_rgb_ir_2_1, ir21);
  // The bbb variant narrows several ranges against 2.0 and 2.1: IRscaledSensorDim and
  // IRscaledModelSigma stop at 65535, DPCnoiseModel[1] at 4095, and IRbinningFactor[0] at 0.
  const Clamp bbb[] = {
      RUX_CLAMP_AT(Bbb, IRscaledSensorDim, 0, 65536, 65535),
      RUX_CLAMP_AT(Bbb, IRscaledModelSigma, 1, 65536, 65535),
      RUX_CLAMP_AT(Bbb, DPCnoiseModel, 1, 4096, 4095),
      RUX_CLAMP_AT(Bbb, IRbinningFactor, 0, 1, 0),
      RUX_CLAMP(Bbb, block_dim, 9, 8),
  };
  ExpectClamps(&Validate_rgb_ir_2_1_bbb, bbb);
}

}  // namespace
