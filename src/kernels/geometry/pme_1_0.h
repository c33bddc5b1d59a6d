// Building blocks of the pme_1_0 kernel's motion-complexity map.
#pragma once

#include "rux/records/isp/resample_motion.h"

// Point (x, y) through the row-major 3 x 3 H: result[0] the mapped y, result[1] the mapped x.
void Apply_2D_Homography_Local(const int* point, const double* H, double* result);
// First coordinate of the line through p and q at `count` second coordinates.
void Sample_Line(const double* p, const double* q, const int* values, int count, double* result);
// The record's final limits.
void ClampToMinMax(jeb_rux_isp_pme_1_0_t* out);
// The map from the 2 x 2 part `a`, the perspective terms `p` and the translations and h33 `t`.
void Motion_Complexity_Config(jeb_rux_isp_pme_1_0_t* out, double* a, double* p, double* t);
