// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: the stages through the class and the
// realistic tuning reaching the record. Expected registers are worked out by hand.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

TEST(B2iSie, StagesThroughTheClass) {
  RuxKernel_b2i_sie_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Inputs in;
  rux::jeb_rux_b2i_sie_1_0_output output;
  auto record = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  output.setOutputDataBuffer(record.get());
  const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  const RuxKernel_b2i_sie_1_0::Inputs inputs{&in.b2i,  &in.gtm,        &in.ccm, &in.effect, &in.manual, &in.wb,
                                             &in.luma, &in.sharpening, &in.dol, &in.media,  &in.vmo_csc};
  in.b2i.ccm_enable = 1;
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_sie_1_0_stream_constant(&entry, inputs, &output), 0);
  EXPECT_FALSE(output.mOutputFlag);
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_sie_1_0(&entry, inputs, &output), 0);
  EXPECT_TRUE(output.mOutputFlag);  // the colour matrix was written
  // The per-frame stage runs on every frame.
  EXPECT_TRUE((kernel.*RuxKernel_b2i_sie_1_0::mCallPairs[1].isChanged)(&entry, inputs));
  // An output object without a record: each stage fails with the kernel's message.
  rux::jeb_rux_b2i_sie_1_0_output empty;
  rux_test::LogCapture log;
  for (const auto& pair : RuxKernel_b2i_sie_1_0::mCallPairs) {
    EXPECT_EQ(RuxKernel_b2i_sie_1_0::run_stage(&kernel, pair.compute, &entry, inputs, &empty), -1);
  }
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: b2i_sie_1_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: b2i_sie_1_0: no valid output pointer."}));
  b2i_sie_1_0_default(&output);
  expect_defaults(*record, "b2i_sie_1_0_default");
}

// The realistic frame's tuning reaches the kernel through a run: one b2i_sie_1_0 entry, whose record
// follows the 32-byte call-information record and its own 24-byte header.
TEST(B2iSie, RealisticTuningReachesTheRecord) {
  rux_test::RealisticFrame frame;
  rux_test::ProgramGroup group;
  group.add(rux::kernel_id::b2i_sie_1_0);
  std::vector<char> buffer(jeb_rux_get_output_size(group.get()), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  std::vector<jeb_rux_kernel_status> statuses(1);
  uint32_t count = 0;
  EXPECT_EQ(jeb_rux_run(handle, frame.tunings(), &output, group.get(), frame.results(), statuses.data(), &count),
            JEB_ERR_NONE);
  EXPECT_EQ(count, 0u);
  jeb_rux_isp_b2i_sie_1_0_t r;
  std::memcpy(&r, buffer.data() + 32 + 24, sizeof r);
  // Every step on; IIR power 8; the edge limit 2000; BT.709 gamma (bin 1: 72).
  EXPECT_EQ(r.sharp_enable, 1);
  EXPECT_EQ(r.gamma_lut_enable, 1);
  EXPECT_EQ(r.tm_lut_enable, 1);
  EXPECT_EQ(r.ccm_enable, 1);
  EXPECT_EQ(r.cnr_enable, 1);
  EXPECT_EQ(r.cnr_iir_weight, 8);
  EXPECT_EQ(r.sharp_edge_overshoot, 2000);
  EXPECT_EQ(r.glut_gen_lut[1], 72);
  jeb_rux_deinit(handle);
}

}  // namespace
}  // namespace b2i_sie_test
