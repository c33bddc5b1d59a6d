// Generic linearization LUT (linearization2_0 and its instances _b and _c): eight identical LUT
// units of five input segments and up to 512 entries, and a 4x4 mask that picks the unit of each
// pixel position. The curve comes from the sensor's decompanding curve (optionally followed by the
// pipe's companding curve), else from the parsed CBD curve, else it is built here from the black
// level and the digital gain: the black level removed and the range stretched back to 15 bits.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"

namespace rux {

// The sensor's decompanding curve at input a, times scale: its first or last value outside the
// curve, else linear between the enclosing points.
double interpolate_pwl(const uint16_t* x, const int32_t* y, int count, double a, double scale);

// Input a through the sensor's decompanding curve (to 24 bits) and then the pipe's companding curve.
int32_t apply_pipe_compand(int32_t a, const vuq_parsed_sensor_decompand_t& sensor_decompand,
                           const vuq_parsed_pipe_compand_t& pipe_compand);

int32_t linearization2_0_stream_constant_body(RuxKernel_linearization2_0& kernel,
                                              const jeb_isp_vmo_run_kernels* run_kernel,
                                              const RuxKernel_linearization2_0::Inputs& in,
                                              jeb_rux_linearization2_0_output* output);

}  // namespace rux
