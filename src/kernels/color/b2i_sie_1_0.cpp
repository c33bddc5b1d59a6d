/*
 * Registers the first-generation kernel's two stages in order: a stream-constant stage with no
 * change test, then a per-frame stage that counts as changed on every frame. Each stage method
 * only forwards to the kernel class's shared stage function.
 */
#include "kernels/color/b2i_sie_1_0.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/demosaic.h"

const std::vector<RuxKernel_b2i_sie_1_0::callPair> RuxKernel_b2i_sie_1_0::mCallPairs = {
    {&RuxKernel_b2i_sie_1_0::jeb_wug_compute_b2i_sie_1_0_stream_constant, nullptr},
    {&RuxKernel_b2i_sie_1_0::jeb_wug_compute_b2i_sie_1_0, always_changed()},
};

int32_t RuxKernel_b2i_sie_1_0::jeb_wug_compute_b2i_sie_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& in, OutputType* output) {
  return stream_constant_stage(run_kernel, in, output);
}

int32_t RuxKernel_b2i_sie_1_0::jeb_wug_compute_b2i_sie_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output) {
  return frame_stage(run_kernel, in, output);
}

// Binds the kernel name to this class through the shared compute macro.
RUX_KERNEL_CLASS_COMPUTE(b2i_sie_1_0, RuxKernel_b2i_sie_1_0, 11)
