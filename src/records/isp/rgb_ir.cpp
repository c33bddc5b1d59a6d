// RGB-IR: conversion of an RGB-IR mosaic to Bayer with per-position luma weights and neighbours,
// the IR model curves per colour and, from 2.1 on, black level, defect correction and IR weights.
#include "rux/records/isp/rgb_ir.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of CFArgbir (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kCFArgbir[16] = {
    3, 0, 3, 0, 2, 1, 2, 1, 3, 0, 3, 0, 2, 1, 2, 1
};

// Default of CFAbayer (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kCFAbayer[4] = {
    1, 0, 2, 1
};

// Default of SensorDim (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kSensorDim[2] = {
    1088, 1920
};

// Default of ImageDim (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kImageDim[2] = {
    1084, 1928
};

// Default of IRimageDim (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRimageDim[2] = {
    542, 964
};

// Default of LumaWeights11 and 15 fields more (rgb_ir_2_0, rgb_ir_2_1).
constexpr int32_t kLumaWeights5x5[25] = {
    -1, -1, -1, -1, -1, -1, 0, 1, 0, -1, -1, 1, 2, 1, -1, -1, 0, 1, 0, -1, -1, -1, -1, -1, -1
};

// Default of BayerRestNeighbors11 and 3 fields more (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kBayerRestNeighbors[8] = {
    -1, -1, -1, 1, 1, -1, 1, 1
};

// Default of IRmodelSigma (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRmodelSigma[3] = {
    225, 325, 305
};

// Default of IRmodelOffset (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRmodelOffset[3] = {
    50, 42, 55
};

// Default of IRmodelCUxR, IRmodelCUxG and IRmodelCUxB (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRmodelCUx[12] = {
    0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096
};

// Default of IRmodelCUaR, IRmodelCUaG and IRmodelCUaB (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRmodelCUa[11] = {
    -932, -722, -535, -396, -282, -189, -125, -81, -38, -11, 0
};

// Default of IRmodelCUbR, IRmodelCUbG and IRmodelCUbB (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRmodelCUb[11] = {
    256, 210, 155, 115, 85, 57, 38, 26, 16, 5, 1
};

// Default of IRinterpNeighbors11 and 3 fields more (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRinterpNeighbors11[12] = {
    0, 0, 0, 2, 2, 0, 2, 2, 4, 0, 4, 0
};

// Default of IRinterpNeighbors12 and 3 fields more (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRinterpNeighbors12[12] = {
    0, -1, 0, 1, 2, -1, 2, 1, 2, 2, 4, 0
};

// Default of IRinterpNeighbors21 and 3 fields more (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRinterpNeighbors21[12] = {
    -1, 0, -1, 2, 1, 0, 1, 2, 4, 0, 2, 2
};

// Default of IRinterpNeighbors22 and 3 fields more (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRinterpNeighbors22[12] = {
    -1, -1, -1, 1, 1, -1, 1, 1, 2, 2, 2, 2
};

// Default of IRscaledSensorDim (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRscaledSensorDim[2] = {
    15477, 8702
};

// Default of IRscaledModelSigma (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRscaledModelSigma[3] = {
    291, 202, 215
};

// Default of DPCneighbors11 and 15 fields more (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kDPCneighbors[16] = {
    -4, -4, -4, 0, -4, 4, 0, -4, 0, 4, 4, -4, 4, 0, 4, 4
};

// Default of DPCnoiseModel (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kDPCnoiseModel[2] = {
    10, 256
};

// Default of DPCnorm (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kDPCnorm[5] = {
    32767, 32767, 16384, 10922, 8192
};

// Default of IRweightsR (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRweightsR[170] = {
    100, 106, 106, 100, 89, 77, 68, 64, 63, 68, 77, 88, 99, 105, 107, 100, 100, 105, 108, 104, 94,
    80, 68, 59, 55, 55, 59, 68, 80, 93, 103, 108, 105, 105, 107, 108, 101, 88, 74, 61, 53, 49, 49,
    53, 61, 73, 87, 100, 107, 107, 107, 108, 107, 98, 85, 70, 58, 51, 49, 49, 51, 58, 69, 84, 97,
    106, 108, 108, 108, 106, 96, 83, 68, 57, 51, 52, 52, 51, 57, 68, 82, 95, 105, 108, 108, 108,
    106, 97, 83, 69, 58, 51, 51, 51, 51, 57, 68, 82, 96, 106, 108, 108, 109, 107, 100, 87, 72, 60,
    53, 49, 49, 52, 59, 71, 86, 99, 107, 109, 109, 108, 109, 104, 91, 77, 65, 57, 53, 53, 56, 64,
    77, 91, 103, 109, 108, 108, 105, 108, 106, 97, 85, 73, 65, 60, 60, 64, 73, 84, 97, 106, 108,
    105, 105, 103, 107, 107, 100, 88, 77, 68, 64, 64, 68, 76, 87, 99, 106, 108, 103, 103
};

// Default of IRweightsG (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRweightsG[170] = {
    86, 91, 93, 90, 82, 74, 67, 63, 62, 65, 71, 78, 86, 90, 89, 82, 82, 88, 91, 91, 83, 73, 64, 57,
    53, 52, 54, 60, 69, 79, 86, 88, 85, 85, 87, 89, 85, 76, 64, 55, 49, 46, 45, 46, 51, 60, 71, 81,
    86, 86, 86, 86, 86, 80, 69, 58, 50, 45, 43, 42, 42, 46, 54, 65, 76, 84, 85, 85, 84, 84, 76, 65,
    55, 47, 43, 45, 44, 41, 44, 51, 62, 73, 82, 84, 84, 86, 84, 77, 65, 55, 47, 43, 43, 43, 41, 44,
    52, 62, 73, 82, 84, 84, 86, 86, 80, 70, 58, 50, 45, 42, 42, 43, 47, 55, 66, 77, 84, 84, 84, 86,
    88, 84, 76, 65, 56, 50, 47, 46, 48, 54, 62, 73, 82, 86, 86, 86, 84, 89, 88, 82, 74, 66, 59, 55,
    55, 57, 63, 72, 81, 87, 88, 83, 83, 84, 88, 89, 85, 77, 69, 63, 59, 59, 62, 68, 76, 83, 88, 87,
    81, 81
};

// Default of IRweightsB (rgb_ir_2_1, rgb_ir_2_1_bbb).
constexpr int32_t kIRweightsB[170] = {
    94, 98, 101, 98, 95, 90, 85, 83, 82, 85, 90, 94, 98, 101, 98, 94, 94, 94, 96, 95, 91, 86, 79,
    75, 72, 71, 75, 79, 86, 91, 95, 96, 94, 94, 91, 92, 90, 84, 76, 69, 65, 62, 62, 65, 69, 76, 83,
    89, 92, 91, 91, 89, 89, 84, 77, 68, 62, 58, 57, 57, 58, 61, 68, 76, 84, 89, 89, 89, 88, 86, 81,
    73, 65, 58, 55, 57, 58, 55, 58, 64, 73, 80, 86, 88, 88, 88, 87, 82, 74, 66, 59, 56, 57, 57, 56,
    59, 65, 73, 81, 87, 88, 88, 89, 90, 86, 79, 71, 64, 60, 58, 58, 60, 64, 71, 78, 85, 90, 89, 89,
    92, 94, 92, 86, 80, 73, 69, 66, 66, 68, 73, 79, 86, 92, 94, 92, 92, 94, 97, 97, 95, 90, 84, 80,
    76, 76, 79, 84, 89, 94, 97, 97, 94, 94, 93, 97, 99, 96, 93, 87, 83, 80, 80, 83, 87, 92, 96, 99,
    97, 93, 93
};

// Default of LumaWeights11 and 7 fields more.
constexpr int32_t kLumaWeights3x3Centre[9] = {
    1, -1, 1, -1, 3, -1, 1, -1, 1
};

// Default of LumaWeights12 and 7 fields more.
constexpr int32_t kLumaWeights3x3Cross[9] = {
    -1, 2, -1, 2, -1, 2, -1, 2, -1
};

}  // namespace

RUX_ISP_RECORD_OPS(rgb_ir_2_0, RUX_ISP_RGB_IR_2_0_FIELDS)
RUX_ISP_RECORD_OPS(rgb_ir_2_1, RUX_ISP_RGB_IR_2_1_FIELDS)
RUX_ISP_RECORD_OPS(rgb_ir_2_1_bbb, RUX_ISP_RGB_IR_2_1_BBB_FIELDS)
