// The noise reduction kernel classes through the shared library, with nothing but their public
// header: a caller constructs each kernel object and its output object and asks how many stages
// the kernel has.
#include "rux/kernels/nr_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "kernel_class_checks.h"

namespace {

using rux_public_test::expect_kernel_class;

// Each call names a kernel class and the output class that goes with it, and passes the stage
// count that class should report. Some classes are named at global scope and others inside rux, so
// each call also checks that the header declares the class where the test names it.
TEST(NrKernelClasses, ConstructAndCountStagesThroughTheSharedLibrary) {
  // b2i_bnr_1_0 is the only kernel here expected to have four stages. tnr7_cme, tnr7_mc, tnr7_rme
  // and tnr_scale expect one, and the other twelve calls expect two.
  expect_kernel_class<RuxKernel_b2i_bnr_1_0, rux::jeb_rux_b2i_bnr_1_0_output>(4);
  expect_kernel_class<RuxKernel_bnlm_3_2, rux::jeb_rux_bnlm_3_2_output>(2);
  expect_kernel_class<rux::RuxKernel_bnlm_3_3, rux::jeb_rux_bnlm_3_3_output>(2);
  expect_kernel_class<RuxKernel_nrf_6_00, rux::jeb_rux_nrf_6_00_output>(2);
  expect_kernel_class<rux::RuxKernel_tnr7_bc_1_0, rux::jeb_rux_tnr7_bc_1_0_output>(2);
  expect_kernel_class<RuxKernel_tnr7_bc_1_1, rux::jeb_rux_tnr7_bc_1_1_output>(2);
  expect_kernel_class<rux::RuxKernel_tnr7_blend_1_0, rux::jeb_rux_tnr7_blend_1_0_output>(2);
  expect_kernel_class<rux::RuxKernel_tnr7_cme_1_0, rux::jeb_rux_tnr7_cme_1_0_output>(1);
  expect_kernel_class<rux::RuxKernel_tnr7_ims_1_0, rux::jeb_rux_tnr7_ims_1_0_output>(2);
  expect_kernel_class<RuxKernel_tnr7_ims_1_1, rux::jeb_rux_tnr7_ims_1_1_output>(2);
  expect_kernel_class<rux::RuxKernel_tnr7_mc_1_0, rux::jeb_rux_tnr7_mc_1_0_output>(1);
  expect_kernel_class<rux::RuxKernel_tnr7_rme_1_0, rux::jeb_rux_tnr7_rme_1_0_output>(1);
  expect_kernel_class<rux::RuxKernel_tnr7_spatial_1_0, rux::jeb_rux_tnr7_spatial_1_0_output>(2);
  expect_kernel_class<rux::RuxKernel_tnr_scale_1_0, rux::jeb_rux_tnr_scale_1_0_output>(1);
  expect_kernel_class<RuxKernel_vmo_tnr5v1, rux::jeb_rux_vmo_tnr5v1_output>(2);
  expect_kernel_class<RuxKernel_xnr_5_1, rux::jeb_rux_xnr_5_1_output>(2);
  expect_kernel_class<rux::RuxKernel_xnr_5_2, rux::jeb_rux_xnr_5_2_output>(2);
}

}  // namespace
