// Kernel classes of the streaming side: the format converter cvt_1_0, the exposure mapper of the
// multi-exposure input (dol_mapper), the NV12 reader and writer, which all hold fixed settings,
// and the input-system drainer, which crops the incoming lines to the output window.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/isp/compression_stream.h"
