// White balance, version 1.1: the eight-channel gain bank and 4x4 channel map of the vmo_wb
// family in a record with wider gain fields. When the pipe applies a companding curve the
// stream-constant stage bypasses the block; the per-frame stage, whose change test then answers
// false, turns it back on with the frame's gains.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/black_level_wb.h"
