// Decompanding of the pipeline data (decompand_1_0): the fixed curve that expands 15-bit companded
// values back to 24-bit linear, or nothing at all when the kernel is disabled. A kernel class
// without a stage table: its compute function calls its two stages directly, and an outside
// driver cannot run it stage by stage.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/kernel_class/kernel_signature.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/linearization.h"
