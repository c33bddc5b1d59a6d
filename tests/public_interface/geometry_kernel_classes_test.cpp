// The geometry and scaling kernel classes through the shared library, with nothing but their
// public header: a caller constructs each kernel object and its output object and asks how many
// stages the kernel has.
#include "rux/kernels/geometry_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "kernel_class_checks.h"

namespace {

using rux_public_test::expect_kernel_class;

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
