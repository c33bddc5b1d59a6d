// Generation-3 Bayer non-local means with PLC, RGB-IR and manual noise adaptation (bnlm_3_2): the
// edge, strength and measure registers from the tuning, the radial geometry and lens-shading
// units, the sensor noise model sampled into patch and block units, and the companding curves.
// The same calculation serves bnlm_3_0 (no adaptation, shading and noise scale by the tuning's luma
// switch) and bnlm_3_3 (radial shading tables, the noise curve given by the tuning).
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "kernels/nr/bnlm3_family.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
