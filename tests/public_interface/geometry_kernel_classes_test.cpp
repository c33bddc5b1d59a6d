// The geometry and scaling kernel classes through the shared library, with nothing but their
// public header: a caller constructs each kernel object and its output object and asks how many
// stages the kernel has.
#include "rux/kernels/geometry_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

// A kernel object and its output object as an outside driver holds them, the kernel through its
// base: the stage count, and the answers of the stage drivers that need no central structure (no
// entry, or a stage index past the last stage).
template <typename Kernel, typename Output>
void expect_kernel_class(std::size_t stages) {
  const std::unique_ptr<rux::RuxKernel> kernel(new Kernel);
  rux::RuxKernel& base = *kernel;
  EXPECT_TRUE(base.mFirstRun);
  EXPECT_EQ(base.getNumCompute(), stages);

  Output output;
  EXPECT_EQ(output.record(), nullptr);
  auto record = std::make_unique<typename Output::record_type>();
  output.setOutputDataBuffer(record.get());
  EXPECT_EQ(output.record(), record.get());

  jeb_isp_vmo_run_kernels entry{};
  const auto past_last = static_cast<unsigned int>(stages);
  EXPECT_FALSE(base.wugIsChanged(nullptr, nullptr, 1));
  EXPECT_FALSE(base.wugIsChanged(&entry, nullptr, past_last));
  EXPECT_EQ(base.wugCompute(nullptr, nullptr, 0, &output), -1);
  EXPECT_EQ(base.wugCompute(&entry, nullptr, past_last, &output), -1);
}

TEST(GeometryKernelClasses, ConstructAndCountStagesThroughTheSharedLibrary) {
  expect_kernel_class<RuxKernel_b2i_ds_1_0_0, rux::jeb_rux_b2i_ds_1_0_0_output>(1);
  expect_kernel_class<rux::RuxKernel_b2i_ds_1_0_1, rux::jeb_rux_b2i_ds_1_0_1_output>(1);
  expect_kernel_class<rux::RuxKernel_gdc7, rux::jeb_rux_gdc7_output>(2);
  expect_kernel_class<RuxKernel_irs_1_0, rux::jeb_rux_irs_1_0_output>(2);
  expect_kernel_class<rux::RuxKernel_outputscaler_2_0, rux::jeb_rux_outputscaler_2_0_output>(1);
  expect_kernel_class<rux::RuxKernel_tvs_1_0, rux::jeb_rux_tvs_1_0_output>(1);
  expect_kernel_class<RuxKernel_upscaler_1_0, rux::jeb_rux_upscaler_1_0_output>(1);
}

}  // namespace
