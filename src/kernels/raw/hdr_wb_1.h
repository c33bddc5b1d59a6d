// White balance of the HDR path: each of the four gains as a Q15 mantissa with its own shift
// (gain = mantissa x 2^(shift - 15)) and a clip value at the output's full scale. With saturation
// normalisation the gains also stretch the range between the black level and the saturation
// point to the full output range.
#pragma once

#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/black_level_wb.h"

namespace rux::hdr_wb_1 {

// floor(log2(a)) for a >= 1, -1 for 0.
int floorLog2(int a);

// Splits a gain into a Q15 mantissa and a shift: shift = floorLog2(floor(gain)) + 1 and mantissa =
// gain / 2^shift x 32768, rounded half away from zero in single precision and capped at 32767. A
// negative (or NaN) gain has no register value and is taken as 0.
void fixedPtGain(double gain, int& mantissa, int& shift);

// The block's no-op parameters: every gain 16384 with shift 1 (a gain of 1), no clipping.
void setIneffectiveParams(jeb_rux_isp_hdr_wb_1_t* record);

}  // namespace rux::hdr_wb_1
