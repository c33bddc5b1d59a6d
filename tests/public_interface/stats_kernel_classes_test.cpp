// The statistics kernel classes through the shared library, with nothing but their public
// header: a caller constructs each kernel object and its output object and asks how many stages
// the kernel has.
#include "rux/kernels/stats_kernel_classes.h"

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

TEST(StatsKernelClasses, ConstructAndCountStagesThroughTheSharedLibrary) {
  expect_kernel_class<rux::RuxKernel_aestatistics_2_1, rux::jeb_rux_aestatistics_2_1_output>(2);
  expect_kernel_class<rux::RuxKernel_fr_grid_1_0, rux::jeb_rux_fr_grid_1_0_output>(2);
  expect_kernel_class<rux::RuxKernel_gmv_statistics_1_0, rux::jeb_rux_gmv_statistics_1_0_output>(2);
  expect_kernel_class<RuxKernel_pafstatistics_1, rux::jeb_rux_pafstatistics_1_output>(1);
  expect_kernel_class<rux::RuxKernel_pafstatistics_1_1, rux::jeb_rux_pafstatistics_1_1_output>(1);
  expect_kernel_class<RuxKernel_pafstatistics_1_2, rux::jeb_rux_pafstatistics_1_2_output>(2);
  expect_kernel_class<rux::RuxKernel_pext_1_0, rux::jeb_rux_pext_1_0_output>(2);
  expect_kernel_class<rux::RuxKernel_rgbs_grid_1_0, rux::jeb_rux_rgbs_grid_1_0_output>(1);
}

}  // namespace
