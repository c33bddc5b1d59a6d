// Bayer noise reduction of the b2i block (b2i_bnr_1_0): a sensor noise model (Poisson and Gaussian
// coefficients, one gain per Bayer channel), spatial Gaussian weights for the green and red/blue
// planes, and per channel a six-knot radial curve following the lens shading gain's excess over
// unity, scaled by the tuned strength.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/bayer_nr.h"

// Start column and row of the frame relative to the image centre (plus one), the coordinate shift
// that brings the squared corner distance (taken in 64 bits) into 8 bits, and the image size;
// returns the squared corner distance shifted by it (0 .. 256). Without a resolution history, or
// with a crop that leaves no frame, a 4208 x 3122 sensor.
int32_t calculate_radial_parameters(const jeb_isp_vmo_run_kernels* run_kernel, int32_t* start_col, int32_t* start_row,
                                    int32_t* shift, int32_t* width, int32_t* height);

// The shading excess c[0] + c[1] r + ... + c[4] r^4 at squared radius r2.
double lsc_coeff_func_b2i(const double* c, int64_t r2);

// A six-knot radial unit over reduced squared radii 0 .. 255: knot values are the shading excess
// times strength in 1/64 units, slopes in 1/64 per step; flat beyond a corner radius `a` below 255.
void FitFunc2CFU_b2i(const double* c, int32_t a, double strength, int32_t shift, int32_t* x, int32_t* y,
                     int32_t* slope);
