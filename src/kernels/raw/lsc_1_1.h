// Lens shading with companding: the 3A shading grids resampled into the shading block's tables
// (Bayer, RGB-IR and md colour orders, spatially varying exposure), and the compression and
// decompression curves the block applies around its gain stage, fitted to the frame's HDR
// companding curve.
#pragma once

#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/lens_shading.h"
