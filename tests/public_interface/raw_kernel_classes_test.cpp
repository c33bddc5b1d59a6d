// The kernel classes of the raw-domain correction kernels through the shared library, with nothing
// but their public header: a caller constructs a kernel object and its output object and asks how
// many stages the kernel has.
#include "rux/kernels/raw_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "kernel_class_checks.h"

namespace {

// Where each class lives and the container of its stage table.
static_assert(
    std::is_same_v<decltype(::RuxKernel_dpc_2_0::mCallPairs), const std::vector<::RuxKernel_dpc_2_0::callPair>>);
static_assert(std::is_same_v<decltype(::RuxKernel_vmo_applycorrection::mCallPairs),
                             std::vector<::RuxKernel_vmo_applycorrection::callPair>>);
static_assert(
    std::is_same_v<decltype(::RuxKernel_vmo_disparity::mCallPairs), std::vector<::RuxKernel_vmo_disparity::callPair>>);
static_assert(std::is_same_v<decltype(rux::RuxKernel_dol_lite_1_0::mCallPairs),
                             const std::vector<rux::RuxKernel_dol_lite_1_0::callPair>>);
static_assert(std::is_same_v<decltype(rux::RuxKernel_gd_dpc_2_1::mCallPairs),
                             const quz::vector<rux::RuxKernel_gd_dpc_2_1::callPair, 3>>);
static_assert(
    std::is_same_v<decltype(::RuxKernel_lsc_1_1::mCallPairs), const std::vector<::RuxKernel_lsc_1_1::callPair>>);
static_assert(
    std::is_same_v<decltype(::RuxKernel_sdp_scp::mCallPairs), const std::vector<::RuxKernel_sdp_scp::callPair>>);
static_assert(
    std::is_same_v<decltype(::RuxKernel_vmo_wb::mCallPairs), const std::vector<::RuxKernel_vmo_wb::callPair>>);
static_assert(
    std::is_same_v<decltype(rux::RuxKernel_wb_1_1::mCallPairs), const quz::vector<rux::RuxKernel_wb_1_1::callPair, 2>>);

using rux_public_test::expect_stages;
using rux_public_test::expect_stub_pair;

TEST(PublicRawKernelClasses, ConstructAndCountStages) {
  expect_stages<RuxKernel_decompand_1_0>(0);
  expect_stages<RuxKernel_dpc_2_0>(2);
  expect_stages<RuxKernel_vmo_applycorrection>(2);
  expect_stages<RuxKernel_vmo_disparity>(2);
  expect_stages<RuxKernel_lsc_1_1>(2);
  expect_stages<RuxKernel_sdp_scp>(2);
  expect_stages<RuxKernel_vmo_wb>(2);
  expect_stages<rux::RuxKernel_dol_lite_1_0>(2);
  expect_stages<rux::RuxKernel_gd_dpc_2_1>(3);
  expect_stages<rux::RuxKernel_linearization2_0>(3);
  expect_stages<rux::RuxKernel_vmo_norm_lin>(1);
  expect_stages<rux::RuxKernel_wb_1_1>(2);
  expect_stages<rux::RuxKernel_x2i_md_1_0>(2);
}

// decompand_1_0 has no stage table and sdp_scp is driven only by its compute function.
TEST(PublicRawKernelClasses, StubPairsAnswerFalseAndMinusOne) {
  expect_stub_pair<RuxKernel_decompand_1_0>(55624);
  expect_stub_pair<RuxKernel_sdp_scp>(28247);
}

}  // namespace
