// The colour group's kernel classes through the shared library, with nothing but their public
// header: a caller constructs each kernel class and its output class, counts its stages and finds
// the stage drivers refusing to run without a run-kernel entry.
#include "rux/kernels/color_kernel_classes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

// Kernel is the class with its namespace, Output its output class; `stages` its pair count. The
// library exports a kernel class's operations but not its type information, which the vptr check
// of the undefined-behaviour sanitizer would read, so that check is off here.
template <typename Kernel, typename Output>
__attribute__((no_sanitize("vptr"))) void check_class(const char* name, std::size_t stages) {
  SCOPED_TRACE(name);
  static_assert(std::is_base_of<rux::RuxKernel, Kernel>::value, "a kernel class");
  static_assert(std::is_base_of<rux::RuxOutputObject, Output>::value, "an output class");
  static_assert(std::is_same<typename Kernel::OutputType, Output>::value, "the class's own output class");

  Kernel kernel;
  rux::RuxKernel& base = kernel;
  EXPECT_TRUE(base.mFirstRun);
  EXPECT_EQ(kernel.getNumCompute(), stages);
  EXPECT_EQ(base.getNumCompute(), stages);

  Output output;
  EXPECT_EQ(output.mOutputDataBuffer, nullptr);
  EXPECT_FALSE(output.mOutputFlag);
  alignas(8) unsigned char record[16] = {};
  output.setOutputDataBuffer(record);
  EXPECT_EQ(static_cast<void*>(output.record()), static_cast<void*>(record));
  EXPECT_EQ(output.getNumHwSections(rux::jeb_wug_hw_terminal_types{}), 0u);

  // Without a run-kernel entry no change test or stage runs; past the last stage neither.
  EXPECT_FALSE(base.wugIsChanged(nullptr, nullptr, 0));
  EXPECT_EQ(base.wugCompute(nullptr, nullptr, 0, &output), -1);
  EXPECT_FALSE(base.wugIsChanged(nullptr, nullptr, static_cast<unsigned int>(stages)));
  EXPECT_EQ(base.wugCompute(nullptr, nullptr, static_cast<unsigned int>(stages), &output), -1);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(record[i], 0) << i;
}

TEST(ColorKernelClasses, ConstructedThroughThePublicHeader) {
  check_class<rux::RuxKernel_acm_1_1, rux::jeb_rux_acm_1_1_output>("acm_1_1", 2);
  check_class<RuxKernel_b2i_dm_1_0, rux::jeb_rux_b2i_dm_1_0_output>("b2i_dm_1_0", 2);
  check_class<RuxKernel_b2i_sie_1_0, rux::jeb_rux_b2i_sie_1_0_output>("b2i_sie_1_0", 2);
  check_class<RuxKernel_b2i_sie_1_1, rux::jeb_rux_b2i_sie_1_1_output>("b2i_sie_1_1", 2);
  check_class<rux::RuxKernel_cas_1_0, rux::jeb_rux_cas_1_0_output>("cas_1_0", 2);
  check_class<rux::RuxKernel_cas_lite_1_0, rux::jeb_rux_cas_lite_1_0_output>("cas_lite_1_0", 2);
  check_class<rux::RuxKernel_ccm_3a_2_0, rux::jeb_rux_ccm_3a_2_0_output>("ccm_3a_2_0", 2);
  check_class<rux::RuxKernel_dehaze_1_0, rux::jeb_rux_dehaze_1_0_output>("dehaze_1_0", 2);
  check_class<rux::RuxKernel_glim_2_0, rux::jeb_rux_glim_2_0_output>("glim_2_0", 1);
  check_class<rux::RuxKernel_gltm_2_0, rux::jeb_rux_gltm_2_0_output>("gltm_2_0", 2);
  check_class<rux::RuxKernel_lca_1_0, rux::jeb_rux_lca_1_0_output>("lca_1_0", 2);
  check_class<rux::RuxKernel_ltm_cd_1_0, rux::jeb_rux_ltm_cd_1_0_output>("ltm_cd_1_0", 2);
  check_class<rux::RuxKernel_ltm_de_gamma_1_0, rux::jeb_rux_ltm_de_gamma_1_0_output>("ltm_de_gamma_1_0", 2);
  check_class<rux::RuxKernel_ltm_fd_1_0, rux::jeb_rux_ltm_fd_1_0_output>("ltm_fd_1_0", 2);
  check_class<rux::RuxKernel_ltm_vrt_ctrl, rux::jeb_rux_ltm_vrt_ctrl_output>("ltm_vrt_ctrl", 1);
  check_class<RuxKernel_sharpening_1_0, rux::jeb_rux_sharpening_1_0_output>("sharpening_1_0", 2);
  check_class<RuxKernel_sie_vcsc1_1, rux::jeb_rux_sie_vcsc1_1_output>("sie_vcsc1_1", 2);
  check_class<rux::RuxKernel_tm_app, rux::jeb_rux_tm_app_output>("tm_app", 2);
  check_class<rux::RuxKernel_vcr_3_1, rux::jeb_rux_vcr_3_1_output>("vcr_3_1", 2);
  check_class<RuxKernel_vcr3, rux::jeb_rux_vcr3_output>("vcr3", 2);
  check_class<rux::RuxKernel_vcsc_2_0, rux::jeb_rux_vcsc_2_0_output>("vcsc_2_0", 1);
  check_class<rux::RuxKernel_vltm_1_0, rux::jeb_rux_vltm_1_0_output>("vltm_1_0", 1);
  check_class<rux::RuxKernel_vmo_csc, rux::jeb_rux_vmo_csc_output>("vmo_csc", 2);
  check_class<rux::RuxKernel_vmo_demosaic, rux::jeb_rux_vmo_demosaic_output>("vmo_demosaic", 1);
}

// The vcsc_2_0 output object reads its record's fields through its accessors; without a record,
// and past an array's end, they answer 0.
TEST(ColorKernelClasses, Vcsc20OutputAccessorsReadTheRecord) {
  rux::jeb_rux_vcsc_2_0_output output;
  EXPECT_EQ(output.local_hw_get_enable(), 0);
  jeb_rux_isp_vcsc_2_0_t record{};
  record.enable = 1;
  record.csc_c_matrix_arr[8] = -7;
  record.chroma_ds_nf = 4;
  output.setOutputDataBuffer(&record);
  EXPECT_EQ(output.local_hw_get_enable(), 1);
  EXPECT_EQ(output.local_hw_get_chroma_ds_nf(), 4);
  EXPECT_EQ(output.local_hw_get_array_csc_c_matrix_arr(8), -7);
  EXPECT_EQ(output.local_hw_get_array_csc_c_matrix_arr(9), 0);
}

}  // namespace
