// Buffer compression of the pipeline's memory traffic. compression and decompression take their
// configuration from the system-API record the caller attaches to the entry (one value per stream
// for most settings); compression adds the fixed maximum quantisation tables. The lossy codec
// kernels only ever switch their block off.
#pragma once

#include <cstdint>

#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/isp/compression_stream.h"

// System-API record of compression (identifier 41714, block size 160): unsigned 32-bit words in
// the alphabetical order of their names, pairs holding stream 0 then stream 1.
#define RUX_SYSTEM_API_COMPRESSION_FIELDS(C, CA, E, P) \
  CA(0, uint32_t, bitdepth, 2)                         \
  CA(8, uint32_t, bw_cmp_ratio_minus, 2)               \
  CA(16, uint32_t, bw_cmp_ratio_plus, 2)               \
  CA(24, uint32_t, bw_inst_lower, 2)                   \
  CA(32, uint32_t, bw_inst_upper, 2)                   \
  CA(40, uint32_t, cmp_enable, 2)                      \
  C(48, uint32_t, enable)                              \
  CA(52, uint32_t, fp_cmp_ratio, 2)                    \
  CA(60, uint32_t, fp_comp_enable, 2)                  \
  CA(68, uint32_t, fp_guard_band_log, 2)               \
  CA(76, uint32_t, init_history, 2)                    \
  CA(84, uint32_t, init_qp, 2)                         \
  CA(92, uint32_t, lossy_cfg, 2)                       \
  CA(100, uint32_t, ma_win_size, 2)                    \
  CA(108, uint32_t, max_qp, 2)                         \
  CA(116, uint32_t, max_qp_dec, 2)                     \
  CA(124, uint32_t, max_qp_inc, 2)                     \
  CA(132, uint32_t, min_qp, 2)                         \
  CA(140, uint32_t, qp_inc_rst_val, 2)                 \
  CA(148, uint32_t, src_stride, 2)
RUX_SYSTEM_API_RECORD_TYPE(compression, RUX_SYSTEM_API_COMPRESSION_FIELDS, 156)

// System-API record of decompression (identifier 41285, block size 56).
#define RUX_SYSTEM_API_DECOMPRESSION_FIELDS(C, CA, E, P) \
  CA(0, uint32_t, bitdepth, 2)                           \
  CA(8, uint32_t, cmp_enable, 2)                         \
  C(16, uint32_t, enable)                                \
  CA(20, uint32_t, fp_cmp_ratio, 2)                      \
  CA(28, uint32_t, fp_comp_enable, 2)                    \
  CA(36, uint32_t, lossy_cfg, 2)                         \
  CA(44, uint32_t, src_stride, 2)
RUX_SYSTEM_API_RECORD_TYPE(decompression, RUX_SYSTEM_API_DECOMPRESSION_FIELDS, 52)
