// What every group's public-interface test asks of a kernel class, through the shared library and
// the public headers alone. The library exports a kernel class's operations but not its type
// information, which the vptr check of the undefined-behaviour sanitizer would read, so that check
// is off where these touch a kernel object by its own type.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <type_traits>

#include "rux/kernel_class/rux_kernel.h"
#include "rux/rux_types.h"

namespace rux_public_test {

// A kernel object and its output object as an outside driver holds them, the kernel through its
// base: the stage count, and the answers of the stage drivers that need no central structure (no
// entry, or a stage index past the last stage).
template <typename Kernel, typename Output>
inline void expect_kernel_class(std::size_t stages) {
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

// A kernel object and its output object, built by the library's constructors: the stage count,
// and no stage past the last one nor without a run-kernel entry (nothing of the structure is read
// for those answers).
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

}  // namespace rux_public_test
