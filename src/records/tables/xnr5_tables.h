// Default tables shared by the generation-5 multi-band noise reduction kernel records
// (isp/xnr5.cpp) and their pass-through tuning records (algo/xnr5_passthrough.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace xnr5_tables {

// Default of top_viir_coefs_b.
inline constexpr int32_t kTopViirCoefsB[3] = {182, 365, 182};
// Default of top_viir_coefs_a.
inline constexpr int32_t kTopViirCoefsA[2] = {5032, -1666};
// Default of top_hus_vlf_image_coefs.
inline constexpr int32_t kTopHusVlfImageCoefs[9] = {2731, 2507, 1963, 1291, 683, 288, 85, 11, 0};
// Default of top_hus_vlf_delta_coefs.
inline constexpr int32_t kTopHusVlfDeltaCoefs[9] = {4096, 3648, 2560, 1216, 0, -576, -512, -192, 0};
// Default of top_hus_lf_image_coefs.
inline constexpr int32_t kTopHusLfImageCoefs[5] = {2731, 1963, 683, 85, 0};
// Default of top_hus_lf_delta_coefs.
inline constexpr int32_t kTopHusLfDeltaCoefs[5] = {4096, 2560, 0, -512, 0};
// Default of hf_blf_noisemodel_basefunc_y_a_x.
inline constexpr int32_t kHfBasefuncYAX[5] = {0, 165, 396, 693, 1023};
// Default of hf_blf_noisemodel_basefunc_y_a_y.
inline constexpr int32_t kHfBasefuncYAY[4] = {187, 129, 75, 31};
// Default of hf_blf_noisemodel_basefunc_y_a_slope.
inline constexpr int32_t kHfBasefuncYASlope[4] = {-361, -238, -153, -96};
// Default of hf_blf_noisemodel_basefunc_y_b_x.
inline constexpr int32_t kHfBasefuncYBX[5] = {0, 264, 495, 759, 1023};
// Default of hf_blf_noisemodel_basefunc_y_b_y.
inline constexpr int32_t kHfBasefuncYBY[4] = {0, 12, 20, 26};
// Default of hf_blf_noisemodel_basefunc_y_b_slope.
inline constexpr int32_t kHfBasefuncYBSlope[4] = {48, 36, 21, 3};
// Default of hf_blf_noisemodel_basefunc_y_c_x.
inline constexpr int32_t kHfBasefuncYCX[5] = {0, 330, 528, 726, 1023};
// Default of hf_blf_noisemodel_basefunc_y_c_y.
inline constexpr int32_t kHfBasefuncYCY[4] = {0, 101, 128, 110};
// Default of hf_blf_noisemodel_basefunc_y_c_slope.
inline constexpr int32_t kHfBasefuncYCSlope[4] = {312, 140, -91, -290};
// Default of hf_blf_noisemodel_basefunc_u_a_x, mf_blf_noisemodel_basefunc_u_a_x and
// lf_blf_noisemodel_basefunc_u_a_x.
inline constexpr int32_t kHfMfLfBasefuncUAX[5] = {0, 198, 462, 726, 1023};
// Default of hf_blf_noisemodel_basefunc_u_a_y.
inline constexpr int32_t kHfBasefuncUAY[4] = {134, 89, 48, 20};
// Default of hf_blf_noisemodel_basefunc_u_a_slope.
inline constexpr int32_t kHfBasefuncUASlope[4] = {-232, -158, -107, -71};
// Default of hf_blf_noisemodel_basefunc_u_b_x.
inline constexpr int32_t kHfBasefuncUBX[5] = {0, 231, 396, 561, 1023};
// Default of hf_blf_noisemodel_basefunc_u_b_y.
inline constexpr int32_t kHfBasefuncUBY[4] = {166, 232, 230, 185};
// Default of hf_blf_noisemodel_basefunc_u_b_slope.
inline constexpr int32_t kHfBasefuncUBSlope[4] = {295, -15, -282, -409};
// Default of hf_blf_noisemodel_basefunc_u_c_x.
inline constexpr int32_t kHfBasefuncUCX[5] = {0, 231, 561, 792, 1023};
// Default of hf_blf_noisemodel_basefunc_u_c_y.
inline constexpr int32_t kHfBasefuncUCY[4] = {12, 7, 2, 0};
// Default of hf_blf_noisemodel_basefunc_u_c_slope.
inline constexpr int32_t kHfBasefuncUCSlope[4] = {-22, -14, -7, -2};
// Default of hf_blf_noisemodel_basefunc_v_a_y.
inline constexpr int32_t kHfBasefuncVAY[4] = {184, 118, 62, 21};
// Default of hf_blf_noisemodel_basefunc_v_a_slope.
inline constexpr int32_t kHfBasefuncVASlope[4] = {-413, -247, -139, -66};
// Default of hf_blf_noisemodel_basefunc_v_b_x, mf_blf_noisemodel_basefunc_v_b_x and
// lf_blf_noisemodel_basefunc_v_b_x.
inline constexpr int32_t kHfMfLfBasefuncVBX[5] = {0, 231, 528, 825, 1023};
// Default of hf_blf_noisemodel_basefunc_v_b_y.
inline constexpr int32_t kHfBasefuncVBY[4] = {94, 22, 0, 39};
// Default of hf_blf_noisemodel_basefunc_v_b_slope.
inline constexpr int32_t kHfBasefuncVBSlope[4] = {-320, -73, 133, 422};
// Default of hf_blf_noisemodel_basefunc_v_c_x.
inline constexpr int32_t kHfBasefuncVCX[5] = {0, 198, 396, 594, 1023};
// Default of hf_blf_noisemodel_basefunc_v_c_y.
inline constexpr int32_t kHfBasefuncVCY[4] = {165, 204, 197, 147};
// Default of hf_blf_noisemodel_basefunc_v_c_slope.
inline constexpr int32_t kHfBasefuncVCSlope[4] = {205, -39, -257, -351};
// Default of hf_blf_noisemodel_radialdependent_gain_x and 4 fields more.
inline constexpr int32_t kRadialdependentGainX[4] = {0, 83, 330, 592};
// Default of hf_blf_noisemodel_radialdependent_gain_y and 4 fields more.
inline constexpr int32_t kRadialdependentGainY[3] = {384, 364, 327};
// Default of hf_blf_noisemodel_radialdependent_gain_slope and 4 fields more.
inline constexpr int32_t kRadialdependentGainSlope[3] = {-243, -153, -276};
// Default of hf_blf_noisemodel_colordependent_a and 3 fields more.
inline constexpr int32_t kColordependentA[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 10, 29, 60, 106, 176, 286, 468, 753, 1023,
    1023, 1023, 1023, 1023, 1023};
// Default of hf_blf_noisemodel_colordependent_b and 3 fields more.
inline constexpr int32_t kColordependentB[32] = {
    1023, 1023, 1023, 690, 374, 237, 155, 100, 61, 35, 17, 6, 0, 3, 9, 39, 198, 439, 1023, 1023,
    1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023};
// Default of hf_blf_noisemodel_colordependent_c and 3 fields more.
inline constexpr int32_t kColordependentC[32] = {
    266, 195, 135, 95, 67, 45, 30, 19, 10, 4, 1, 0, 0, 1, 3, 8, 19, 49, 87, 127, 182, 249, 334, 447,
    587, 747, 939, 1023, 1023, 1023, 1023, 1023};
// Default of hf_blf_noisemodel_colordependent_gain_x, mf_blf_noisemodel_colordependent_gain_x and
// lf_blf_noisemodel_colordependent_gain_x.
inline constexpr int32_t kHfMfLfColordependentGainX[6] = {0, 518, 786, 863, 923, 1023};
// Default of hf_blf_noisemodel_colordependent_gain_y, mf_blf_noisemodel_colordependent_gain_y and
// lf_blf_noisemodel_colordependent_gain_y.
inline constexpr int32_t kHfMfLfColordependentGainY[5] = {256, 256, 244, 215, 69};
// Default of hf_blf_noisemodel_colordependent_gain_slope,
// mf_blf_noisemodel_colordependent_gain_slope and lf_blf_noisemodel_colordependent_gain_slope.
inline constexpr int32_t kHfMfLfColordependentGainSlope[5] = {0, -47, -377, -2496, -151};
// Default of hf_blf_noisemodel_graydependent_gain_x, mf_blf_noisemodel_graydependent_gain_x and
// lf_blf_noisemodel_graydependent_gain_x.
inline constexpr int32_t kHfMfLfGraydependentGainX[6] = {0, 405, 473, 538, 594, 1023};
// Default of hf_blf_noisemodel_graydependent_gain_y, mf_blf_noisemodel_graydependent_gain_y and
// lf_blf_noisemodel_graydependent_gain_y.
inline constexpr int32_t kGraydependentGainY[5] = {256, 218, 182, 94, 72};
// Default of hf_blf_noisemodel_graydependent_gain_slope, mf_blf_noisemodel_graydependent_gain_slope
// and lf_blf_noisemodel_graydependent_gain_slope.
inline constexpr int32_t kGraydependentGainSlope[5] = {-95, -546, -1388, -408, -44};
// Default of mf_blf_2dfir_luma_coefs.
inline constexpr int32_t kMf2dfirLumaCoefs[10] = {36, 24, 16, 6, 4, 1, 0, 0, 0, 0};
// Default of mf_blf_noisemodel_basefunc_y_a_y.
inline constexpr int32_t kMfBasefuncYAY[4] = {153, 113, 70, 34};
// Default of mf_blf_noisemodel_basefunc_y_a_slope.
inline constexpr int32_t kMfBasefuncYASlope[4] = {-206, -167, -139, -118};
// Default of mf_blf_noisemodel_basefunc_y_b_x.
inline constexpr int32_t kMfBasefuncYBX[5] = {0, 297, 561, 792, 1023};
// Default of mf_blf_noisemodel_basefunc_y_b_y.
inline constexpr int32_t kMfBasefuncYBY[4] = {0, 16, 26, 31};
// Default of mf_blf_noisemodel_basefunc_y_b_slope.
inline constexpr int32_t kMfBasefuncYBSlope[4] = {56, 40, 22, 5};
// Default of mf_blf_noisemodel_basefunc_y_c_x.
inline constexpr int32_t kMfBasefuncYCX[5] = {0, 363, 528, 726, 1023};
// Default of mf_blf_noisemodel_basefunc_y_c_y.
inline constexpr int32_t kMfBasefuncYCY[4] = {0, 162, 198, 161};
// Default of mf_blf_noisemodel_basefunc_y_c_slope.
inline constexpr int32_t kMfBasefuncYCSlope[4] = {458, 218, -187, -458};
// Default of mf_blf_noisemodel_basefunc_u_a_y.
inline constexpr int32_t kMfBasefuncUAY[4] = {107, 66, 31, 11};
// Default of mf_blf_noisemodel_basefunc_u_a_slope.
inline constexpr int32_t kMfBasefuncUASlope[4] = {-214, -136, -79, -36};
// Default of mf_blf_noisemodel_basefunc_u_b_x and lf_blf_noisemodel_basefunc_u_b_x.
inline constexpr int32_t kMfLfBasefuncUBX[5] = {0, 264, 429, 594, 1023};
// Default of mf_blf_noisemodel_basefunc_u_b_y.
inline constexpr int32_t kMfBasefuncUBY[4] = {129, 251, 266, 212};
// Default of mf_blf_noisemodel_basefunc_u_b_slope.
inline constexpr int32_t kMfBasefuncUBSlope[4] = {474, 92, -337, -505};
// Default of mf_blf_noisemodel_basefunc_u_c_x and vlf_blf_noisemodel_basefunc_u_c_x.
inline constexpr int32_t kMfVlfBasefuncUCX[5] = {0, 231, 495, 759, 1023};
// Default of mf_blf_noisemodel_basefunc_u_c_y.
inline constexpr int32_t kMfBasefuncUCY[4] = {24, 11, 2, 0};
// Default of mf_blf_noisemodel_basefunc_u_c_slope.
inline constexpr int32_t kMfBasefuncUCSlope[4] = {-58, -33, -9, 14};
// Default of mf_blf_noisemodel_basefunc_v_a_x and lf_blf_noisemodel_basefunc_v_a_x.
inline constexpr int32_t kMfLfBasefuncVAX[5] = {0, 198, 429, 726, 1023};
// Default of mf_blf_noisemodel_basefunc_v_a_y.
inline constexpr int32_t kMfBasefuncVAY[4] = {142, 83, 42, 12};
// Default of mf_blf_noisemodel_basefunc_v_a_slope.
inline constexpr int32_t kMfBasefuncVASlope[4] = {-306, -184, -103, -42};
// Default of mf_blf_noisemodel_basefunc_v_b_y.
inline constexpr int32_t kMfBasefuncVBY[4] = {87, 20, 1, 39};
// Default of mf_blf_noisemodel_basefunc_v_b_slope.
inline constexpr int32_t kMfBasefuncVBSlope[4] = {-299, -66, 133, 414};
// Default of mf_blf_noisemodel_basefunc_v_c_y.
inline constexpr int32_t kMfBasefuncVCY[4] = {117, 227, 242, 196};
// Default of mf_blf_noisemodel_basefunc_v_c_slope.
inline constexpr int32_t kMfBasefuncVCSlope[4] = {427, 91, -282, -468};
// Default of lf_blf_fir_luma_coefs and vlf_blf_fir_luma_coefs.
inline constexpr int32_t kFirLumaCoefs[6] = {252, 210, 120, 45, 10, 1};
// Default of lf_blf_noisemodel_basefunc_y_a_x.
inline constexpr int32_t kLfBasefuncYAX[5] = {0, 264, 462, 726, 1023};
// Default of lf_blf_noisemodel_basefunc_y_a_y.
inline constexpr int32_t kLfBasefuncYAY[4] = {140, 99, 71, 36};
// Default of lf_blf_noisemodel_basefunc_y_a_slope.
inline constexpr int32_t kLfBasefuncYASlope[4] = {-158, -146, -135, -124};
// Default of lf_blf_noisemodel_basefunc_y_b_x.
inline constexpr int32_t kLfBasefuncYBX[5] = {0, 264, 528, 792, 1023};
// Default of lf_blf_noisemodel_basefunc_y_b_y.
inline constexpr int32_t kLfBasefuncYBY[4] = {0, 23, 37, 39};
// Default of lf_blf_noisemodel_basefunc_y_b_slope.
inline constexpr int32_t kLfBasefuncYBSlope[4] = {90, 54, 9, -36};
// Default of lf_blf_noisemodel_basefunc_y_c_x.
inline constexpr int32_t kLfBasefuncYCX[5] = {0, 363, 528, 693, 1023};
// Default of lf_blf_noisemodel_basefunc_y_c_y.
inline constexpr int32_t kLfBasefuncYCY[4] = {0, 175, 214, 184};
// Default of lf_blf_noisemodel_basefunc_y_c_slope.
inline constexpr int32_t kLfBasefuncYCSlope[4] = {493, 242, -182, -486};
// Default of lf_blf_noisemodel_basefunc_u_a_y.
inline constexpr int32_t kLfBasefuncUAY[4] = {91, 56, 26, 8};
// Default of lf_blf_noisemodel_basefunc_u_a_slope.
inline constexpr int32_t kLfBasefuncUASlope[4] = {-180, -117, -68, -28};
// Default of lf_blf_noisemodel_basefunc_u_b_y.
inline constexpr int32_t kLfBasefuncUBY[4] = {105, 248, 282, 231};
// Default of lf_blf_noisemodel_basefunc_u_b_slope.
inline constexpr int32_t kLfBasefuncUBSlope[4] = {556, 210, -320, -550};
// Default of lf_blf_noisemodel_basefunc_u_c_x.
inline constexpr int32_t kLfBasefuncUCX[5] = {0, 330, 561, 891, 1023};
// Default of lf_blf_noisemodel_basefunc_u_c_y.
inline constexpr int32_t kLfBasefuncUCY[4] = {15, 10, 7, 2};
// Default of lf_blf_noisemodel_basefunc_u_c_slope.
inline constexpr int32_t kLfBasefuncUCSlope[4] = {-15, -15, -15, -16};
// Default of lf_blf_noisemodel_basefunc_v_a_y.
inline constexpr int32_t kLfBasefuncVAY[4] = {118, 67, 31, 7};
// Default of lf_blf_noisemodel_basefunc_v_a_slope.
inline constexpr int32_t kLfBasefuncVASlope[4] = {-265, -160, -83, -23};
// Default of lf_blf_noisemodel_basefunc_v_b_y.
inline constexpr int32_t kLfBasefuncVBY[4] = {85, 19, 1, 41};
// Default of lf_blf_noisemodel_basefunc_v_b_slope.
inline constexpr int32_t kLfBasefuncVBSlope[4] = {-293, -63, 138, 428};
// Default of lf_blf_noisemodel_basefunc_v_c_y.
inline constexpr int32_t kLfBasefuncVCY[4] = {99, 241, 277, 229};
// Default of lf_blf_noisemodel_basefunc_v_c_slope.
inline constexpr int32_t kLfBasefuncVCSlope[4] = {554, 224, -300, -547};
// Default of vlf_blf_noisemodel_basefunc_y_a_x.
inline constexpr int32_t kVlfBasefuncYAX[5] = {0, 264, 462, 759, 1023};
// Default of vlf_blf_noisemodel_basefunc_y_a_y.
inline constexpr int32_t kVlfBasefuncYAY[4] = {145, 104, 74, 34};
// Default of vlf_blf_noisemodel_basefunc_y_a_slope.
inline constexpr int32_t kVlfBasefuncYASlope[4] = {-162, -151, -141, -130};
// Default of vlf_blf_noisemodel_basefunc_y_b_x.
inline constexpr int32_t kVlfBasefuncYBX[5] = {0, 264, 495, 726, 1023};
// Default of vlf_blf_noisemodel_basefunc_y_b_y.
inline constexpr int32_t kVlfBasefuncYBY[4] = {10, 35, 42, 33};
// Default of vlf_blf_noisemodel_basefunc_y_b_slope.
inline constexpr int32_t kVlfBasefuncYBSlope[4] = {100, 31, -43, -113};
// Default of vlf_blf_noisemodel_basefunc_y_c_x.
inline constexpr int32_t kVlfBasefuncYCX[5] = {0, 330, 528, 693, 1023};
// Default of vlf_blf_noisemodel_basefunc_y_c_y.
inline constexpr int32_t kVlfBasefuncYCY[4] = {0, 156, 200, 16};
// Default of vlf_blf_noisemodel_basefunc_y_c_slope.
inline constexpr int32_t kVlfBasefuncYCSlope[4] = {483, 227, -209, -476};
// Default of vlf_blf_noisemodel_basefunc_u_a_x.
inline constexpr int32_t kVlfBasefuncUAX[5] = {0, 231, 495, 792, 1023};
// Default of vlf_blf_noisemodel_basefunc_u_a_y.
inline constexpr int32_t kVlfBasefuncUAY[4] = {62, 21, 2, 5};
// Default of vlf_blf_noisemodel_basefunc_u_a_slope.
inline constexpr int32_t kVlfBasefuncUASlope[4] = {-180, -75, 13, 100};
// Default of vlf_blf_noisemodel_basefunc_u_b_x.
inline constexpr int32_t kVlfBasefuncUBX[5] = {0, 363, 462, 1023, 1023};
// Default of vlf_blf_noisemodel_basefunc_u_b_y.
inline constexpr int32_t kVlfBasefuncUBY[4] = {90, 381, 403, 0};
// Default of vlf_blf_noisemodel_basefunc_u_b_slope.
inline constexpr int32_t kVlfBasefuncUBSlope[4] = {822, 221, -735, 0};
// Default of vlf_blf_noisemodel_basefunc_u_c_y.
inline constexpr int32_t kVlfBasefuncUCY[4] = {55, 16, 0, 9};
// Default of vlf_blf_noisemodel_basefunc_u_c_slope.
inline constexpr int32_t kVlfBasefuncUCSlope[4] = {-175, -61, 34, 146};
// Default of vlf_blf_noisemodel_basefunc_v_a_y.
inline constexpr int32_t kVlfBasefuncVAY[4] = {184, 112, 55, 16};
// Default of vlf_blf_noisemodel_basefunc_v_a_slope.
inline constexpr int32_t kVlfBasefuncVASlope[4] = {-445, -254, -133, -50};
// Default of vlf_blf_noisemodel_basefunc_v_b_x.
inline constexpr int32_t kVlfBasefuncVBX[5] = {0, 165, 462, 792, 1023};
// Default of vlf_blf_noisemodel_basefunc_v_b_y.
inline constexpr int32_t kVlfBasefuncVBY[4] = {226, 76, 2, 34};
// Default of vlf_blf_noisemodel_basefunc_v_b_slope.
inline constexpr int32_t kVlfBasefuncVBSlope[4] = {-934, -253, 100, 608};
// Default of vlf_blf_noisemodel_basefunc_v_c_x.
inline constexpr int32_t kVlfBasefuncVCX[5] = {0, 165, 363, 660, 1023};
// Default of vlf_blf_noisemodel_basefunc_v_c_y.
inline constexpr int32_t kVlfBasefuncVCY[4] = {566, 387, 253, 117};
// Default of vlf_blf_noisemodel_basefunc_v_c_slope.
inline constexpr int32_t kVlfBasefuncVCSlope[4] = {-1114, -693, -469, -329};
// Default of vlf_blf_noisemodel_colordependent_gain_x.
inline constexpr int32_t kVlfColordependentGainX[6] = {0, 518, 790, 867, 923, 1023};
// Default of vlf_blf_noisemodel_colordependent_gain_y.
inline constexpr int32_t kVlfColordependentGainY[5] = {256, 256, 249, 232, 140};
// Default of vlf_blf_noisemodel_colordependent_gain_slope.
inline constexpr int32_t kVlfColordependentGainSlope[5] = {0, -25, -235, -1678, -112};
// Default of vlf_blf_noisemodel_graydependent_gain_x.
inline constexpr int32_t kVlfGraydependentGainX[6] = {0, 1023, 1023, 1023, 1023, 1023};
// Default of vhf_blf_noisemodel_basefunc_y_a_x.
inline constexpr int32_t kVhfBasefuncYAX[5] = {0, 132, 330, 660, 1023};
// Default of vhf_blf_noisemodel_basefunc_y_a_y.
inline constexpr int32_t kVhfBasefuncYAY[4] = {281, 177, 96, 29};
// Default of vhf_blf_noisemodel_basefunc_y_a_slope.
inline constexpr int32_t kVhfBasefuncYASlope[4] = {-807, -422, -208, -81};
// Default of hf_lcs_cu_slope.
inline constexpr int32_t kHfLcsCuSlope[5] = {11, 23, 16, 24, 8};
// Default of hf_lcs_cu_x.
inline constexpr int32_t kHfLcsCuX[6] = {0, 76, 127, 153, 204, 255};
// Default of hf_lcs_cu_y.
inline constexpr int32_t kHfLcsCuY[5] = {0, 53, 127, 153, 230};

}  // namespace xnr5_tables
}  // namespace rux
