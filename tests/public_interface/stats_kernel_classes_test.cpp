// The statistics kernel classes through the shared library, with nothing but their public
// header: a caller constructs each kernel object and its output object and asks how many stages
// the kernel has.
#include "rux/kernels/stats_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "kernel_class_checks.h"

namespace {

using rux_public_test::expect_kernel_class;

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
