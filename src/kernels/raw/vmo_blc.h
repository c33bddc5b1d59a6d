// Black level of the Bayer pipeline (vmo_blc): sixteen fixed offsets, one per position of a 4x4
// cell, subtracted from the 15-bit raw data. The offsets come from the tuning's black levels (2x2
// or 4x4 form, brought from the sensor's bit depth to 15 bits, less the under-correction level),
// or from the pedestal of the sensor decompanding data when the sensor output is companded.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/black_level_wb.h"
