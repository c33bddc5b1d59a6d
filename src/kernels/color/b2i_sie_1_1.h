// RGB enhancement block, second generation: offsets in 16 bits, halved colour differences, edge overshoot limits of their own.
#pragma once

#include "kernels/color/b2i_sie_common.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/records/isp/demosaic.h"

// The kernel's default register set.
inline void b2i_sie_1_1_default(rux::jeb_rux_b2i_sie_1_1_output* output) {
  rux::b2i_sie_write_defaults(output->record());
}
