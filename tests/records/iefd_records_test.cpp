// Edge enhancement records: the defaults, no-op values and ranges their definitions state.
#include "rux/records/isp/iefd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(IefdRecords, NoopSetsBypassOfScIefdAndLeavesV2Disabled) {
  auto r = Defaults<jeb_rux_isp_sc_iefd_t>();
  EXPECT_EQ(r->rad_x2reset, 4426818);  // stated value, kept as written
  auto before = CopyOf(*r);
  // The no-op writer of sc_iefd sets bypass and nothing else. sc_iefd_v2 defaults to enable 0, and
  // its no-op writer leaves every byte as it was.
  set_ineffective_values(r.get());
  EXPECT_EQ(r->bypass, 1);
  before->bypass = 1;
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof *r), sizeof *r);

  auto v2 = Defaults<jeb_rux_isp_sc_iefd_v2_t>();
  EXPECT_EQ(v2->enable, 0);
  auto v2_before = CopyOf(*v2);
  set_ineffective_values(v2.get());
  EXPECT_EQ(FirstDifference(v2.get(), v2_before.get(), sizeof *v2), sizeof *v2);
}

TEST(IefdRecords, V2RepeatsTheFieldsAndAddsItsOwn) {
  using V1 = jeb_rux_isp_sc_iefd_t;
  using V2 = jeb_rux_isp_sc_iefd_v2_t;
  // V2 places the shared fields where V1 has them, starts its own fields right after V1's size,
  // and ends with gradth.
  EXPECT_EQ(offsetof(V2, configunitvssnlm_slope), offsetof(V1, configunitvssnlm_slope));
  EXPECT_EQ(offsetof(V2, configunitusmpownorm_x), sizeof(V1));
  EXPECT_EQ(offsetof(V2, gradth), sizeof(V2) - 4);
  auto v2 = Defaults<V2>();
  // unsharpfilter holds 1, 5, 9 five times over.
  const int32_t unsharp[15] = {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9};
  EXPECT_EQ(std::memcmp(v2->unsharpfilter, unsharp, sizeof unsharp), 0);
  EXPECT_EQ(v2->unsharp_weight, 16);
}

TEST(IefdRecords, ValidateClampsToTheStatedRanges) {
  using V1 = jeb_rux_isp_sc_iefd_t;
  // V1 accepts rad_xreset -4096, which V2 raises to -4095. V1 also caps a radial slope at 32767,
  // raises an ed slope to -256, and caps rad_x2reset at 16777215, which is 2^24 - 1.
  const Clamp v1[] = {
      RUX_CLAMP(V1, rad_xreset, -4096, -4096),
      RUX_CLAMP_AT(V1, configunitradial_slope, 2, 40000, 32767),
      RUX_CLAMP_AT(V1, configunited_slope, 0, -300, -256),
      RUX_CLAMP(V1, rad_x2reset, 16777216, 16777215),
  };
  ExpectClamps(&Validate_sc_iefd, v1);
  using V2 = jeb_rux_isp_sc_iefd_v2_t;
  const Clamp v2[] = {
      RUX_CLAMP(V2, rad_xreset, -4096, -4095),
      RUX_CLAMP(V2, rad_yreset, -4096, -4095),
      RUX_CLAMP(V2, gradth, 1024, 1023),
      RUX_CLAMP_AT(V2, configunitusmpownorm_y, 4, 65, 64),
  };
  ExpectClamps(&Validate_sc_iefd_v2, v2);
}

}  // namespace
