// RGB-IR: conversion of an RGB-IR mosaic to Bayer with per-position luma weights and neighbours,
// the IR model curves per colour and, from 2.1 on, black level, defect correction and IR weights.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_rgb_ir_2_0_t (kernel identifier 14488): 3576 bytes, 78 fields.
#define RUX_ISP_RGB_IR_2_0_FIELDS(S, A)                                         \
  S(int32_t, Bypass, 0, 1, 0, 1)                                                \
  A(int32_t, CFArgbir, 16, 0, 3, table(kCFArgbir), keep)                        \
  A(int32_t, CFAbayer, 4, 0, 2, table(kCFAbayer), keep)                         \
  A(int32_t, SensorDim, 2, 0, 32767, table(kSensorDim), keep)                   \
  A(int32_t, ImageDim, 2, 1, 32767, table(kImageDim), keep)                     \
  A(int32_t, IRimageDim, 2, 1, 32767, table(kIRimageDim), keep)                 \
  S(int32_t, IRtype, -1, 2, 2, keep)                                            \
  S(int32_t, IRrefloc, -1, 15, 0, keep)                                         \
  A(int32_t, LumaWeights11, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights12, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights13, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights14, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights21, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights22, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights23, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights24, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights31, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights32, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights33, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights34, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights41, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights42, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights43, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeights44, 25, -1, 7, table(kLumaWeights5x5), keep)            \
  A(int32_t, LumaWeightSums, 16, 0, 14, all(4), keep)                           \
  A(int32_t, BayerRestNeighbors11, 8, -2, 2, table(kBayerRestNeighbors), keep)  \
  A(int32_t, BayerRestNeighbors12, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors13, 8, -2, 2, table(kBayerRestNeighbors), keep)  \
  A(int32_t, BayerRestNeighbors14, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors21, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors22, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors23, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors24, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors31, 8, -2, 2, table(kBayerRestNeighbors), keep)  \
  A(int32_t, BayerRestNeighbors32, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors33, 8, -2, 2, table(kBayerRestNeighbors), keep)  \
  A(int32_t, BayerRestNeighbors34, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors41, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors42, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors43, 8, -2, 2, all(0), keep)                      \
  A(int32_t, BayerRestNeighbors44, 8, -2, 2, all(0), keep)                      \
  S(int32_t, BayerRestLuma, 0, 1, 1, keep)                                      \
  S(int32_t, BayerRestWeights, 0, 1, 1, keep)                                   \
  A(int32_t, IRspatialOffset, 2, -8192, 8191, all(0), keep)                     \
  A(int32_t, IRbinningFactor, 2, 0, 256, all(0), keep)                          \
  S(int32_t, IRcormode, 0, 1, 1, keep)                                          \
  A(int32_t, IRmodelSigma, 3, 0, 16384, table(kIRmodelSigma), keep)             \
  A(int32_t, IRmodelOffset, 3, 0, 256, table(kIRmodelOffset), keep)             \
  A(int32_t, IRmodelHeight, 3, 0, 255, all(9), keep)                            \
  A(int32_t, IRmodelWidth, 3, 0, 255, all(15), keep)                            \
  A(int32_t, IRmodelMax, 3, 0, 256, all(256), keep)                             \
  A(int32_t, IRmodelCUxR, 12, 0, 4096, table(kIRmodelCUx), keep)                \
  A(int32_t, IRmodelCUaR, 11, -4096, 0, table(kIRmodelCUa), keep)               \
  A(int32_t, IRmodelCUbR, 11, 0, 256, table(kIRmodelCUb), keep)                 \
  A(int32_t, IRmodelCUxG, 12, 0, 4096, table(kIRmodelCUx), keep)                \
  A(int32_t, IRmodelCUaG, 11, -4096, 0, table(kIRmodelCUa), keep)               \
  A(int32_t, IRmodelCUbG, 11, 0, 256, table(kIRmodelCUb), keep)                 \
  A(int32_t, IRmodelCUxB, 12, 0, 4096, table(kIRmodelCUx), keep)                \
  A(int32_t, IRmodelCUaB, 11, -4096, 0, table(kIRmodelCUa), keep)               \
  A(int32_t, IRmodelCUbB, 11, 0, 256, table(kIRmodelCUb), keep)                 \
  A(int32_t, IRinterpNeighbors11, 12, -4, 4, table(kIRinterpNeighbors11), keep) \
  A(int32_t, IRinterpNeighbors12, 12, -4, 4, table(kIRinterpNeighbors12), keep) \
  A(int32_t, IRinterpNeighbors13, 12, -4, 4, table(kIRinterpNeighbors11), keep) \
  A(int32_t, IRinterpNeighbors14, 12, -4, 4, table(kIRinterpNeighbors12), keep) \
  A(int32_t, IRinterpNeighbors21, 12, -4, 4, table(kIRinterpNeighbors21), keep) \
  A(int32_t, IRinterpNeighbors22, 12, -4, 4, table(kIRinterpNeighbors22), keep) \
  A(int32_t, IRinterpNeighbors23, 12, -4, 4, table(kIRinterpNeighbors21), keep) \
  A(int32_t, IRinterpNeighbors24, 12, -4, 4, table(kIRinterpNeighbors22), keep) \
  A(int32_t, IRinterpNeighbors31, 12, -4, 4, table(kIRinterpNeighbors11), keep) \
  A(int32_t, IRinterpNeighbors32, 12, -4, 4, table(kIRinterpNeighbors12), keep) \
  A(int32_t, IRinterpNeighbors33, 12, -4, 4, table(kIRinterpNeighbors11), keep) \
  A(int32_t, IRinterpNeighbors34, 12, -4, 4, table(kIRinterpNeighbors12), keep) \
  A(int32_t, IRinterpNeighbors41, 12, -4, 4, table(kIRinterpNeighbors21), keep) \
  A(int32_t, IRinterpNeighbors42, 12, -4, 4, table(kIRinterpNeighbors22), keep) \
  A(int32_t, IRinterpNeighbors43, 12, -4, 4, table(kIRinterpNeighbors21), keep) \
  A(int32_t, IRinterpNeighbors44, 12, -4, 4, table(kIRinterpNeighbors22), keep) \
  A(int32_t, IRscaledSensorDim, 2, 1, 65536, table(kIRscaledSensorDim), keep)   \
  A(int32_t, IRscaledModelSigma, 3, 1, 65536, table(kIRscaledModelSigma), keep)
// Declares the record from the rows above. Array rows give their element count right after the
// name, for 894 int32_t elements in all, for example 16 luma grids × 25 = 400, 16 restoration
// lists × 8 = 128 and 16 interpolation lists × 12 = 192. That makes 894 × 4 = 3576 bytes, the size
// passed here. Bypass is the only row whose no-op value is not keep; it is 1. Interpolation tables
// follow digit parity: odd-odd names (11, 13, 31, 33) use kIRinterpNeighbors11, odd-even use 12,
// even-odd use 21 and even-even use 22. Only odd-odd restoration lists get kBayerRestNeighbors.
RUX_ISP_RECORD_TYPE(rgb_ir_2_0, RUX_ISP_RGB_IR_2_0_FIELDS, 3576)

// Runs of fields that rgb_ir_2_1 and rgb_ir_2_1_bbb share row for row (the two differ in their luma
// weights, a few ranges and the binning and AWB fields of bbb).
// Bypass, mosaic patterns and dimensions.
#define RUX_ISP_RGB_IR_2_1_LAYOUT_FIELDS(S, A)                    \
  S(int32_t, Bypass, 0, 1, 0, 0)                                  \
  A(int32_t, CFArgbir, 16, 0, 3, table(kCFArgbir), all(0))        \
  A(int32_t, CFAbayer, 4, 0, 2, table(kCFAbayer), all(0))         \
  A(int32_t, SensorDim, 2, 0, 32767, table(kSensorDim), all(0))   \
  A(int32_t, ImageDim, 2, 1, 32767, table(kImageDim), all(0))     \
  A(int32_t, IRimageDim, 2, 1, 32767, table(kIRimageDim), all(0)) \
  S(int32_t, IRtype, -1, 2, 2, 0)                                 \
  S(int32_t, IRrefloc, -1, 15, 0, 0)

// Luma weight sums, Bayer restoration and IR spatial offset.
#define RUX_ISP_RGB_IR_2_1_BAYER_REST_FIELDS(S, A)                               \
  A(int32_t, LumaWeightSums, 16, 0, 14, all(4), all(0))                          \
  A(int32_t, BayerRestNeighbors11, 8, -2, 2, table(kBayerRestNeighbors), all(0)) \
  A(int32_t, BayerRestNeighbors12, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors13, 8, -2, 2, table(kBayerRestNeighbors), all(0)) \
  A(int32_t, BayerRestNeighbors14, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors21, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors22, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors23, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors24, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors31, 8, -2, 2, table(kBayerRestNeighbors), all(0)) \
  A(int32_t, BayerRestNeighbors32, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors33, 8, -2, 2, table(kBayerRestNeighbors), all(0)) \
  A(int32_t, BayerRestNeighbors34, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors41, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors42, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors43, 8, -2, 2, all(0), all(0))                     \
  A(int32_t, BayerRestNeighbors44, 8, -2, 2, all(0), all(0))                     \
  S(int32_t, BayerRestLuma, 0, 1, 1, 0)                                          \
  S(int32_t, BayerRestWeights, 0, 1, 1, 0)                                       \
  A(int32_t, IRspatialOffset, 2, -8192, 8191, all(0), all(0))

// IR correction mode, IR model curves per colour and IR interpolation neighbours.
#define RUX_ISP_RGB_IR_2_1_IR_MODEL_FIELDS(S, A)                                  \
  S(int32_t, IRcormode, 0, 1, 1, 0)                                               \
  A(int32_t, IRmodelSigma, 3, 0, 16384, table(kIRmodelSigma), all(0))             \
  A(int32_t, IRmodelOffset, 3, 0, 256, table(kIRmodelOffset), all(0))             \
  A(int32_t, IRmodelHeight, 3, 0, 255, all(9), all(0))                            \
  A(int32_t, IRmodelWidth, 3, 0, 255, all(15), all(0))                            \
  A(int32_t, IRmodelMax, 3, 0, 256, all(256), all(0))                             \
  A(int32_t, IRmodelCUxR, 12, 0, 4096, table(kIRmodelCUx), all(0))                \
  A(int32_t, IRmodelCUaR, 11, -4096, 0, table(kIRmodelCUa), all(0))               \
  A(int32_t, IRmodelCUbR, 11, 0, 256, table(kIRmodelCUb), all(0))                 \
  A(int32_t, IRmodelCUxG, 12, 0, 4096, table(kIRmodelCUx), all(0))                \
  A(int32_t, IRmodelCUaG, 11, -4096, 0, table(kIRmodelCUa), all(0))               \
  A(int32_t, IRmodelCUbG, 11, 0, 256, table(kIRmodelCUb), all(0))                 \
  A(int32_t, IRmodelCUxB, 12, 0, 4096, table(kIRmodelCUx), all(0))                \
  A(int32_t, IRmodelCUaB, 11, -4096, 0, table(kIRmodelCUa), all(0))               \
  A(int32_t, IRmodelCUbB, 11, 0, 256, table(kIRmodelCUb), all(0))                 \
  A(int32_t, IRinterpNeighbors11, 12, -4, 4, table(kIRinterpNeighbors11), all(0)) \
  A(int32_t, IRinterpNeighbors12, 12, -4, 4, table(kIRinterpNeighbors12), all(0)) \
  A(int32_t, IRinterpNeighbors13, 12, -4, 4, table(kIRinterpNeighbors11), all(0)) \
  A(int32_t, IRinterpNeighbors14, 12, -4, 4, table(kIRinterpNeighbors12), all(0)) \
  A(int32_t, IRinterpNeighbors21, 12, -4, 4, table(kIRinterpNeighbors21), all(0)) \
  A(int32_t, IRinterpNeighbors22, 12, -4, 4, table(kIRinterpNeighbors22), all(0)) \
  A(int32_t, IRinterpNeighbors23, 12, -4, 4, table(kIRinterpNeighbors21), all(0)) \
  A(int32_t, IRinterpNeighbors24, 12, -4, 4, table(kIRinterpNeighbors22), all(0)) \
  A(int32_t, IRinterpNeighbors31, 12, -4, 4, table(kIRinterpNeighbors11), all(0)) \
  A(int32_t, IRinterpNeighbors32, 12, -4, 4, table(kIRinterpNeighbors12), all(0)) \
  A(int32_t, IRinterpNeighbors33, 12, -4, 4, table(kIRinterpNeighbors11), all(0)) \
  A(int32_t, IRinterpNeighbors34, 12, -4, 4, table(kIRinterpNeighbors12), all(0)) \
  A(int32_t, IRinterpNeighbors41, 12, -4, 4, table(kIRinterpNeighbors21), all(0)) \
  A(int32_t, IRinterpNeighbors42, 12, -4, 4, table(kIRinterpNeighbors22), all(0)) \
  A(int32_t, IRinterpNeighbors43, 12, -4, 4, table(kIRinterpNeighbors21), all(0)) \
  A(int32_t, IRinterpNeighbors44, 12, -4, 4, table(kIRinterpNeighbors22), all(0))

// Normalisation shift, black level and defect correction neighbours.
#define RUX_ISP_RGB_IR_2_1_DPC_FIELDS(S, A)                           \
  S(int32_t, NormLinLshift, 0, 8, 0, 0)                               \
  A(int32_t, BL, 16, 0, 32767, all(0), all(0))                        \
  S(int32_t, DPCmode, 0, 1, 0, 0)                                     \
  A(int32_t, DPCneighbors11, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors12, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors13, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors14, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors21, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors22, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors23, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors24, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors31, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors32, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors33, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors34, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors41, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors42, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors43, 16, -4, 4, table(kDPCneighbors), all(0)) \
  A(int32_t, DPCneighbors44, 16, -4, 4, table(kDPCneighbors), all(0))

// Defect normalisation and the IR weight grid, which end both records.
#define RUX_ISP_RGB_IR_2_1_IR_WEIGHTS_FIELDS(S, A)                  \
  A(int32_t, DPCnorm, 5, 1, 32767, table(kDPCnorm), all(0))         \
  S(int32_t, IRblocksize_log2, 1, 15, 6, 0)                         \
  S(int32_t, IRgridX, 1, 1024, 17, 0)                               \
  S(int32_t, IRgridY, 1, 1024, 10, 0)                               \
  A(int32_t, IRweightsR, 170, 0, 32767, table(kIRweightsR), all(0)) \
  A(int32_t, IRweightsG, 170, 0, 32767, table(kIRweightsG), all(0)) \
  A(int32_t, IRweightsB, 170, 0, 32767, table(kIRweightsB), all(0))

// jeb_rux_isp_rgb_ir_2_1_t (kernel identifier 62955): 6752 bytes, 105 fields.
#define RUX_ISP_RGB_IR_2_1_FIELDS(S, A)                                           \
  RUX_ISP_RGB_IR_2_1_LAYOUT_FIELDS(S, A)                                          \
  A(int32_t, LumaWeights11, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights12, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights13, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights14, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights21, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights22, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights23, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights24, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights31, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights32, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights33, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights34, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights41, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights42, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights43, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  A(int32_t, LumaWeights44, 25, -1, 7, table(kLumaWeights5x5), all(0))            \
  RUX_ISP_RGB_IR_2_1_BAYER_REST_FIELDS(S, A)                                      \
  A(int32_t, IRbinningFactor, 2, 0, 256, all(0), all(0))                          \
  RUX_ISP_RGB_IR_2_1_IR_MODEL_FIELDS(S, A)                                        \
  A(int32_t, IRscaledSensorDim, 2, 1, 65536, table(kIRscaledSensorDim), all(0))   \
  A(int32_t, IRscaledModelSigma, 3, 1, 65536, table(kIRscaledModelSigma), all(0)) \
  RUX_ISP_RGB_IR_2_1_DPC_FIELDS(S, A)                                             \
  A(int32_t, DPCnoiseModel, 2, 0, 65536, table(kDPCnoiseModel), all(0))           \
  RUX_ISP_RGB_IR_2_1_IR_WEIGHTS_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(rgb_ir_2_1, RUX_ISP_RGB_IR_2_1_FIELDS, 6752)

// jeb_rux_isp_rgb_ir_2_1_bbb_t (kernel identifier 39657): 5760 bytes, 113 fields.
#define RUX_ISP_RGB_IR_2_1_BBB_FIELDS(S, A)                                       \
  RUX_ISP_RGB_IR_2_1_LAYOUT_FIELDS(S, A)                                          \
  A(int32_t, LumaWeights11, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights12, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights13, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights14, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights21, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights22, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights23, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights24, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights31, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights32, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights33, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights34, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights41, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights42, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  A(int32_t, LumaWeights43, 9, -1, 7, table(kLumaWeights3x3Cross), all(0))        \
  A(int32_t, LumaWeights44, 9, -1, 7, table(kLumaWeights3x3Centre), all(0))       \
  RUX_ISP_RGB_IR_2_1_BAYER_REST_FIELDS(S, A)                                      \
  A(int32_t, IRbinningFactor, 2, 0, 0, all(0), all(0))                            \
  RUX_ISP_RGB_IR_2_1_IR_MODEL_FIELDS(S, A)                                        \
  A(int32_t, IRscaledSensorDim, 2, 1, 65535, table(kIRscaledSensorDim), all(0))   \
  A(int32_t, IRscaledModelSigma, 3, 1, 65535, table(kIRscaledModelSigma), all(0)) \
  RUX_ISP_RGB_IR_2_1_DPC_FIELDS(S, A)                                             \
  A(int32_t, DPCnoiseModel, 2, 0, 4095, table(kDPCnoiseModel), all(0))            \
  S(int32_t, IRbinningH, 0, 1, 0, 0)                                              \
  S(int32_t, IRbinningV, 0, 1, 0, 0)                                              \
  S(int32_t, OutputMode, 0, 1, 0, 0)                                              \
  S(int32_t, block_dim, 3, 8, 3, 0)                                               \
  S(int32_t, awb_en, 0, 1, 1, 0)                                                  \
  S(int32_t, shftr_val, 0, 15, 0, 0)                                              \
  S(int32_t, shftr_sat, 0, 8, 0, 0)                                               \
  S(int32_t, rgbs_thr, 0, 2047, 2047, 0)                                          \
  RUX_ISP_RGB_IR_2_1_IR_WEIGHTS_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(rgb_ir_2_1_bbb, RUX_ISP_RGB_IR_2_1_BBB_FIELDS, 5760)
