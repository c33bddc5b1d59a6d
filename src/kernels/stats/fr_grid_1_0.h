// Filter-response statistics grid, version 1.0: the luminance part of af_awb_frstatistics_2_0 in
// two stages. The stream-constant stage sizes and places the grid and writes the four luminance
// filters; the per-frame stage writes the tuning's blending weight, and its change test tells an
// outside driver when that weight changed.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/exposure_fr_stats.h"
