// Call information: the first record of every run, a copy of the caller's timestamp pair. The next
// run on the same buffer reads it back to tell how much time passed (call-rate throttle).
#pragma once

#include "frame/dispatch.h"
#include "kernels/io/io_kernels.h"

RUX_REGISTER_COMPUTE(call_info)
