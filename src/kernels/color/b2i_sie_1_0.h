// RGB enhancement block, first generation: offsets in 10 bits, chroma rows normalised by (1 - kb) and (1 - kr).
#pragma once

#include "kernels/color/b2i_sie_common.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/records/isp/demosaic.h"

// The kernel's default register set.
inline void b2i_sie_1_0_default(rux::jeb_rux_b2i_sie_1_0_output* output) {
  rux::b2i_sie_write_defaults(output->record());
}
