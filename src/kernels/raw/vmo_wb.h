// White balance of the Bayer pipeline: the frame's four white-balance gains become an eight-channel
// Q12 gain bank and a 4x4 map naming the channel of every pixel of a Gr R / B Gb cell. vmo_wb is
// the kernel class; vmo_wb_stills and wb_sis compute the same record through the shared body.
#pragma once

#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"

// The body shared by the vmo_wb family: the gain bank from `gains`, the index map, sensor mode 1,
// and bypass set only for an entry with `enable` 0. -1 without gains or record (nothing logged),
// else 0. wb_sis hands in its plain gains record, which has the same fields.
int32_t jeb_rux_compute_vmo_wb_intern(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_wb_gains_accurate_t* gains,
                                      jeb_rux_isp_vmo_wb_t* record);
int32_t jeb_rux_compute_vmo_wb_intern(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_wb_gains_t* gains, jeb_rux_isp_vmo_wb_t* record);
