// Combined green disparity and defect pixel correction (gd_dpc_2_1): the disparity curves of
// vmo_disparity and the curves and masks of dpc_2_0 in one record, with the enables of both. The
// sensor-dependent part (masks by crop phase, PDAF window) is its own stage, rerun by a driver that
// keeps the object only when the crop changes. No stage writes the record's defaults: fields a
// stage does not name keep what the buffer held.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/defect_gen2.h"
