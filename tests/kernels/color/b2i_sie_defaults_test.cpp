// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: defaults on missing tuning or entry.
// Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

// Both generations must refuse a null record with -1 and exactly one error line naming the kernel.
// The name is chosen the same way RecordName picks the suite suffix.
TYPED_TEST(B2iSieTest, MissingRecordLogsAndFails) {
  Inputs in;
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, static_cast<TypeParam*>(nullptr)), -1);
  const std::string name = std::is_same<TypeParam, jeb_rux_isp_b2i_sie_1_0_t>::value ? "b2i_sie_1_0" : "b2i_sie_1_1";
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: " + name + ": no valid output pointer."});
}

// Drops each of the seven records in turn, with the entry disabled and then enabled. Every
// combination must still return 0 and leave the full default register set.
TYPED_TEST(B2iSieTest, MissingMandatoryInputGivesDefaults) {
  // Each of the seven tested inputs, and the untested ones (which change nothing).
  const std::vector<std::pair<std::string, bool Inputs::*>> missing = {{"b2i_sie", &Inputs::has_b2i},
                                                                       {"gamma_tone_map", &Inputs::has_gtm},
                                                                       {"ccm", &Inputs::has_ccm},
                                                                       {"color_effect", &Inputs::has_effect},
                                                                       {"wb_gains_accurate", &Inputs::has_wb},
                                                                       {"linear_rgb2luma", &Inputs::has_luma},
                                                                       {"sharpening", &Inputs::has_sharpening}};
  for (const auto& [name, flag] : missing) {
    for (int32_t enable : {0, 1}) {
      Inputs in;
      // Clears one has_ flag through the member pointer, so run passes that one record as null.
      in.*flag = false;
      // Set to 1 together with cnr_enable. If the kernel used the remaining tuning instead of
      // falling back, these registers would come out 1, and expect_defaults, which wants 0, would
      // fail.
      in.b2i.gamma_lut_enable = 1;
      in.b2i.cnr_enable = 1;
      // The second argument is the enable; 0 and 1 must both give the same defaults.
      const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), enable);
      auto record = unset_record<TypeParam>();
      EXPECT_EQ(in.run(&entry, record.get()), 0) << name;
      expect_defaults(*record, name);
    }
  }
}

TYPED_TEST(B2iSieTest, WithoutEntryTheDefaults) {
  Inputs in;
  in.b2i.gamma_lut_enable = 1;
  auto record = unset_record<TypeParam>();
  // A null entry also returns 0 and writes the defaults, so the gamma_lut_enable of 1 set above
  // must not show.
  EXPECT_EQ(in.run(nullptr, record.get()), 0);
  expect_defaults(*record, "no entry");
}

}  // namespace
}  // namespace b2i_sie_test
