// Advanced colour correction by hue sectors (acm_1_1 and the earlier single-function vmo_acm): up
// to 24 colour matrices chosen by the pixel's hue through a table of hue boundaries, with chroma
// and luma adaptation tables; a tuning without per-sector correction programs one plain matrix.
// acm_1_1 also writes the compression and decompression curves around the block.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/color_correction.h"

namespace rux {

// The per-frame body of acm_1_1: matrices, hue boundaries and adaptation tables. Returns 0.
int32_t calculate_acm_1_1(const jeb_rux_algo_advanced_color_correction_matrix_t* acc,
                          const jeb_rux_algo_color_correction_matrix_t* ccm,
                          const jeb_rux_algo_advanced_color_correction_adaptation_lut_t* lut,
                          const jeb_rux_algo_media_format_t* media, jeb_rux_acm_1_1_output* output);

}  // namespace rux
