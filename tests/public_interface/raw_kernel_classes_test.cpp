// The kernel classes of the raw-domain correction kernels through the shared library, with nothing
// but their public header: a caller constructs a kernel object and its output object and asks how
// many stages the kernel has.
#include "rux/kernels/raw_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <vector>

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

// A kernel object and its output object, built by the library's constructors: the stage count,
// and no stage past the last one nor without a run-kernel entry (nothing of the structure is read
// for those answers). The library exports a kernel class's operations but not its type
// information, which the vptr check of the undefined-behaviour sanitizer would read, so that check
// is off here.
template <typename Kernel>
__attribute__((no_sanitize("vptr"))) void expect_stages(std::size_t stages) {
  static_assert(std::is_base_of_v<rux::RuxKernel, Kernel>);
  static_assert(std::is_base_of_v<rux::RuxOutputObject, typename Kernel::OutputType>);
  typename Kernel::OutputType output;
  EXPECT_EQ(output.mOutputDataBuffer, nullptr);
  EXPECT_FALSE(output.mOutputFlag);

  Kernel kernel;
  EXPECT_TRUE(kernel.mFirstRun);
  EXPECT_EQ(kernel.getNumCompute(), stages);
  const unsigned int past_last = static_cast<unsigned int>(stages);
  EXPECT_FALSE(kernel.wugIsChanged(nullptr, nullptr, past_last));
  EXPECT_EQ(kernel.wugCompute(nullptr, nullptr, past_last, &output), -1);
  EXPECT_FALSE(kernel.wugIsChanged(nullptr, nullptr, 0));
  EXPECT_EQ(kernel.wugCompute(nullptr, nullptr, 0, &output), -1);
}

// A class driven only by its compute function: its own entry (identifier `uuid`) gets false and
// -1 for every stage, without the structure being read.
template <typename Kernel>
__attribute__((no_sanitize("vptr"))) void expect_stub_pair(jeb_rux_uuid uuid) {
  jeb_isp_vmo_run_kernels entry{};
  entry.kernel_uuid = uuid;
  typename Kernel::OutputType output;
  Kernel kernel;
  for (unsigned int index = 0; index < 3; ++index) {
    EXPECT_FALSE(kernel.wugIsChanged(&entry, nullptr, index)) << index;
    EXPECT_EQ(kernel.wugCompute(&entry, nullptr, index, &output), -1) << index;
  }
}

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
