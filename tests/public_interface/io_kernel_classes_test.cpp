// The kernel classes of the buffer, format and data-movement kernels through the shared library,
// with nothing but their public header: a caller constructs a kernel object and its output object
// and asks how many stages the kernel has.
#include "rux/kernels/io_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "kernel_class_checks.h"

namespace {

// Where each class lives and the container of its stage table.
static_assert(
    std::is_same_v<decltype(RuxKernel_compression::mCallPairs), const std::vector<RuxKernel_compression::callPair>>);
// These checks run at compile time, so a class whose call-pair table changes container or loses
// its const fails the build rather than a test; each class is named as a caller must name it, in
// the global namespace here.
static_assert(std::is_same_v<decltype(RuxKernel_decompression::mCallPairs),
                             const std::vector<RuxKernel_decompression::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_cvt_1_0::mCallPairs), const std::vector<RuxKernel_cvt_1_0::callPair>>);
static_assert(
    std::is_same_v<decltype(RuxKernel_dol_mapper::mCallPairs), const std::vector<RuxKernel_dol_mapper::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_espa_isa_yuv_a::mCallPairs),
                             const std::vector<RuxKernel_espa_isa_yuv_a::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_espa_isa_yuv_b::mCallPairs),
                             const std::vector<RuxKernel_espa_isa_yuv_b::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_espa_isa_yuv_c::mCallPairs),
                             const std::vector<RuxKernel_espa_isa_yuv_c::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_input_system_drainer::mCallPairs),
                             const std::vector<RuxKernel_input_system_drainer::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_lossycomp_1_0::mCallPairs),
                             const std::vector<RuxKernel_lossycomp_1_0::callPair>>);
static_assert(std::is_same_v<decltype(RuxKernel_lossydecomp_1_0::mCallPairs),
                             const std::vector<RuxKernel_lossydecomp_1_0::callPair>>);
static_assert(
    std::is_same_v<decltype(RuxKernel_nv12reader::mCallPairs), const std::vector<RuxKernel_nv12reader::callPair>>);
static_assert(
    std::is_same_v<decltype(RuxKernel_nv12writer::mCallPairs), const std::vector<RuxKernel_nv12writer::callPair>>);
// io_buffer alone of these lives in namespace rux, and both io_buffer classes hold their single
// stage in a quz::vector of capacity 1 rather than a std::vector.
static_assert(std::is_same_v<decltype(rux::RuxKernel_io_buffer::mCallPairs),
                             const quz::vector<rux::RuxKernel_io_buffer::callPair, 1>>);
static_assert(std::is_same_v<decltype(RuxKernel_io_buffer_1_1::mCallPairs),
                             const quz::vector<RuxKernel_io_buffer_1_1::callPair, 1>>);

using rux_public_test::expect_stages;
using rux_public_test::expect_stub_pair;

// Each check builds the output object and the kernel with the library's own constructors, then
// asks for stage 0 and for the stage one past the last with no run-kernel entry and no structure,
// expecting false and -1 for both.
TEST(PublicIoKernelClasses, ConstructAndCountStages) {
  expect_stages<RuxKernel_compression>(1);
  expect_stages<RuxKernel_decompression>(1);
  // Two stages are counted here although the stub-pair test below shows that neither stage answers
  // anything but false and -1.
  expect_stages<RuxKernel_cvt_1_0>(2);
  expect_stages<RuxKernel_dol_mapper>(2);
  expect_stages<RuxKernel_nv12reader>(2);
  expect_stages<RuxKernel_nv12writer>(2);
  expect_stages<RuxKernel_espa_isa_yuv_c>(2);
  expect_stages<RuxKernel_input_system_drainer>(2);
  expect_stages<RuxKernel_lossycomp_1_0>(2);
  // One stage, matching the capacity 1 asserted for its quz::vector table above.
  expect_stages<rux::RuxKernel_io_buffer>(1);
  expect_stages<RuxKernel_io_buffer_1_1>(1);
}

// cvt_1_0, dol_mapper and the NV12 reader and writer count two stages, yet no outside driver can
// run them.
TEST(PublicIoKernelClasses, StubPairsAnswerFalseAndMinusOne) {
  // Each number is the class's own kernel identifier, the same one the kernel-class table gives
  // it, so the entry is not rejected as foreign; indices 0 to 2 cover both counted stages and the
  // one past the last.
  expect_stub_pair<RuxKernel_cvt_1_0>(32427);
  expect_stub_pair<RuxKernel_dol_mapper>(17361);
  expect_stub_pair<RuxKernel_nv12reader>(27990);
  expect_stub_pair<RuxKernel_nv12writer>(15697);
}

// The output object holds a pointer to a caller-owned record and reads its fields through that
// pointer.
TEST(PublicIoKernelClasses, OutputObjectReadsTheRecordItIsGiven) {
  jeb_rux_isp_io_buffer_t record{};
  record.input_width = 1920;
  rux::jeb_rux_io_buffer_output output;
  // Before any record is set, the getter answers 0 instead of dereferencing a null record.
  EXPECT_EQ(output.local_hw_get_input_width(), 0);  // no record yet
  output.setOutputDataBuffer(&record);
  // record() hands back the same address that was given.
  EXPECT_EQ(output.record(), &record);
  EXPECT_EQ(output.local_hw_get_input_width(), 1920);
  // A default-constructed terminal-type value gets zero hardware sections from this output.
  EXPECT_EQ(output.getNumHwSections(rux::jeb_wug_hw_terminal_types{}), 0u);
}

}  // namespace
