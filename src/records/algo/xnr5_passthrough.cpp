// Defaults and validation of the xnr5 passthrough records (rux/records/algo/xnr5_passthrough.h).
#include "rux/records/algo/xnr5_passthrough.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

constexpr int32_t kTopViirCoefsB[3] = {182, 365, 182};
constexpr int32_t kTopViirCoefsA[2] = {5032, -1666};
constexpr int32_t kTopHusVlfImageCoefs[9] = {2731, 2507, 1963, 1291, 683, 288, 85, 11, 0};
constexpr int32_t kTopHusVlfDeltaCoefs[9] = {4096, 3648, 2560, 1216, 0, -576, -512, -192, 0};
constexpr int32_t kTopHusLfImageCoefs[5] = {2731, 1963, 683, 85, 0};
constexpr int32_t kTopHusLfDeltaCoefs[5] = {4096, 2560, 0, -512, 0};
constexpr int32_t kHfBlfNoisemodelBasefuncYAX[5] = {0, 165, 396, 693, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncYAY[4] = {187, 129, 75, 31};
constexpr int32_t kHfBlfNoisemodelBasefuncYASlope[4] = {-361, -238, -153, -96};
constexpr int32_t kHfBlfNoisemodelBasefuncYBX[5] = {0, 264, 495, 759, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncYBY[4] = {0, 12, 20, 26};
constexpr int32_t kHfBlfNoisemodelBasefuncYBSlope[4] = {48, 36, 21, 3};
constexpr int32_t kHfBlfNoisemodelBasefuncYCX[5] = {0, 330, 528, 726, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncYCY[4] = {0, 101, 128, 110};
constexpr int32_t kHfBlfNoisemodelBasefuncYCSlope[4] = {312, 140, -91, -290};
constexpr int32_t kHfBlfNoisemodelBasefuncUAX[5] = {0, 198, 462, 726, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncUAY[4] = {134, 89, 48, 20};
constexpr int32_t kHfBlfNoisemodelBasefuncUASlope[4] = {-232, -158, -107, -71};
constexpr int32_t kHfBlfNoisemodelBasefuncUBX[5] = {0, 231, 396, 561, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncUBY[4] = {166, 232, 230, 185};
constexpr int32_t kHfBlfNoisemodelBasefuncUBSlope[4] = {295, -15, -282, -409};
constexpr int32_t kHfBlfNoisemodelBasefuncUCX[5] = {0, 231, 561, 792, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncUCY[4] = {12, 7, 2, 0};
constexpr int32_t kHfBlfNoisemodelBasefuncUCSlope[4] = {-22, -14, -7, -2};
constexpr int32_t kHfBlfNoisemodelBasefuncVAY[4] = {184, 118, 62, 21};
constexpr int32_t kHfBlfNoisemodelBasefuncVASlope[4] = {-413, -247, -139, -66};
constexpr int32_t kHfBlfNoisemodelBasefuncVBX[5] = {0, 231, 528, 825, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncVBY[4] = {94, 22, 0, 39};
constexpr int32_t kHfBlfNoisemodelBasefuncVBSlope[4] = {-320, -73, 133, 422};
constexpr int32_t kHfBlfNoisemodelBasefuncVCX[5] = {0, 198, 396, 594, 1023};
constexpr int32_t kHfBlfNoisemodelBasefuncVCY[4] = {165, 204, 197, 147};
constexpr int32_t kHfBlfNoisemodelBasefuncVCSlope[4] = {205, -39, -257, -351};
constexpr int32_t kHfBlfNoisemodelRadialdependentGainX[4] = {0, 83, 330, 592};
constexpr int32_t kHfBlfNoisemodelRadialdependentGainY[3] = {384, 364, 327};
constexpr int32_t kHfBlfNoisemodelRadialdependentGainSlope[3] = {-243, -153, -276};
constexpr int32_t kHfBlfNoisemodelColordependentA[32] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 10, 29, 60, 106, 176, 286, 468, 753, 1023, 1023, 1023,
    1023, 1023, 1023};
constexpr int32_t kHfBlfNoisemodelColordependentB[32] = {
    1023, 1023, 1023, 690, 374, 237, 155, 100, 61, 35, 17, 6, 0, 3, 9, 39, 198, 439, 1023, 1023, 1023, 1023, 1023,
    1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023, 1023};
constexpr int32_t kHfBlfNoisemodelColordependentC[32] = {
    266, 195, 135, 95, 67, 45, 30, 19, 10, 4, 1, 0, 0, 1, 3, 8, 19, 49, 87, 127, 182, 249, 334, 447, 587, 747, 939,
    1023, 1023, 1023, 1023, 1023};
constexpr int32_t kHfBlfNoisemodelColordependentGainX[6] = {0, 518, 786, 863, 923, 1023};
constexpr int32_t kHfBlfNoisemodelColordependentGainY[5] = {256, 256, 244, 215, 69};
constexpr int32_t kHfBlfNoisemodelColordependentGainSlope[5] = {0, -47, -377, -2496, -151};
constexpr int32_t kHfBlfNoisemodelGraydependentGainX[6] = {0, 405, 473, 538, 594, 1023};
constexpr int32_t kHfBlfNoisemodelGraydependentGainY[5] = {256, 218, 182, 94, 72};
constexpr int32_t kHfBlfNoisemodelGraydependentGainSlope[5] = {-95, -546, -1388, -408, -44};
constexpr int32_t kMfBlf2dfirLumaCoefs[10] = {36, 24, 16, 6, 4, 1, 0, 0, 0, 0};
constexpr int32_t kMfBlfNoisemodelBasefuncYAY[4] = {153, 113, 70, 34};
constexpr int32_t kMfBlfNoisemodelBasefuncYASlope[4] = {-206, -167, -139, -118};
constexpr int32_t kMfBlfNoisemodelBasefuncYBX[5] = {0, 297, 561, 792, 1023};
constexpr int32_t kMfBlfNoisemodelBasefuncYBY[4] = {0, 16, 26, 31};
constexpr int32_t kMfBlfNoisemodelBasefuncYBSlope[4] = {56, 40, 22, 5};
constexpr int32_t kMfBlfNoisemodelBasefuncYCX[5] = {0, 363, 528, 726, 1023};
constexpr int32_t kMfBlfNoisemodelBasefuncYCY[4] = {0, 162, 198, 161};
constexpr int32_t kMfBlfNoisemodelBasefuncYCSlope[4] = {458, 218, -187, -458};
constexpr int32_t kMfBlfNoisemodelBasefuncUAY[4] = {107, 66, 31, 11};
constexpr int32_t kMfBlfNoisemodelBasefuncUASlope[4] = {-214, -136, -79, -36};
constexpr int32_t kMfBlfNoisemodelBasefuncUBX[5] = {0, 264, 429, 594, 1023};
constexpr int32_t kMfBlfNoisemodelBasefuncUBY[4] = {129, 251, 266, 212};
constexpr int32_t kMfBlfNoisemodelBasefuncUBSlope[4] = {474, 92, -337, -505};
constexpr int32_t kMfBlfNoisemodelBasefuncUCX[5] = {0, 231, 495, 759, 1023};
constexpr int32_t kMfBlfNoisemodelBasefuncUCY[4] = {24, 11, 2, 0};
constexpr int32_t kMfBlfNoisemodelBasefuncUCSlope[4] = {-58, -33, -9, 14};
constexpr int32_t kMfBlfNoisemodelBasefuncVAX[5] = {0, 198, 429, 726, 1023};
constexpr int32_t kMfBlfNoisemodelBasefuncVAY[4] = {142, 83, 42, 12};
constexpr int32_t kMfBlfNoisemodelBasefuncVASlope[4] = {-306, -184, -103, -42};
constexpr int32_t kMfBlfNoisemodelBasefuncVBY[4] = {87, 20, 1, 39};
constexpr int32_t kMfBlfNoisemodelBasefuncVBSlope[4] = {-299, -66, 133, 414};
constexpr int32_t kMfBlfNoisemodelBasefuncVCY[4] = {117, 227, 242, 196};
constexpr int32_t kMfBlfNoisemodelBasefuncVCSlope[4] = {427, 91, -282, -468};
constexpr int32_t kLfBlfFirLumaCoefs[6] = {252, 210, 120, 45, 10, 1};
constexpr int32_t kLfBlfNoisemodelBasefuncYAX[5] = {0, 264, 462, 726, 1023};
constexpr int32_t kLfBlfNoisemodelBasefuncYAY[4] = {140, 99, 71, 36};
constexpr int32_t kLfBlfNoisemodelBasefuncYASlope[4] = {-158, -146, -135, -124};
constexpr int32_t kLfBlfNoisemodelBasefuncYBX[5] = {0, 264, 528, 792, 1023};
constexpr int32_t kLfBlfNoisemodelBasefuncYBY[4] = {0, 23, 37, 39};
constexpr int32_t kLfBlfNoisemodelBasefuncYBSlope[4] = {90, 54, 9, -36};
constexpr int32_t kLfBlfNoisemodelBasefuncYCX[5] = {0, 363, 528, 693, 1023};
constexpr int32_t kLfBlfNoisemodelBasefuncYCY[4] = {0, 175, 214, 184};
constexpr int32_t kLfBlfNoisemodelBasefuncYCSlope[4] = {493, 242, -182, -486};
constexpr int32_t kLfBlfNoisemodelBasefuncUAY[4] = {91, 56, 26, 8};
constexpr int32_t kLfBlfNoisemodelBasefuncUASlope[4] = {-180, -117, -68, -28};
constexpr int32_t kLfBlfNoisemodelBasefuncUBY[4] = {105, 248, 282, 231};
constexpr int32_t kLfBlfNoisemodelBasefuncUBSlope[4] = {556, 210, -320, -550};
constexpr int32_t kLfBlfNoisemodelBasefuncUCX[5] = {0, 330, 561, 891, 1023};
constexpr int32_t kLfBlfNoisemodelBasefuncUCY[4] = {15, 10, 7, 2};
constexpr int32_t kLfBlfNoisemodelBasefuncUCSlope[4] = {-15, -15, -15, -16};
constexpr int32_t kLfBlfNoisemodelBasefuncVAY[4] = {118, 67, 31, 7};
constexpr int32_t kLfBlfNoisemodelBasefuncVASlope[4] = {-265, -160, -83, -23};
constexpr int32_t kLfBlfNoisemodelBasefuncVBY[4] = {85, 19, 1, 41};
constexpr int32_t kLfBlfNoisemodelBasefuncVBSlope[4] = {-293, -63, 138, 428};
constexpr int32_t kLfBlfNoisemodelBasefuncVCY[4] = {99, 241, 277, 229};
constexpr int32_t kLfBlfNoisemodelBasefuncVCSlope[4] = {554, 224, -300, -547};
constexpr int32_t kVlfBlfNoisemodelBasefuncYAX[5] = {0, 264, 462, 759, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncYAY[4] = {145, 104, 74, 34};
constexpr int32_t kVlfBlfNoisemodelBasefuncYASlope[4] = {-162, -151, -141, -130};
constexpr int32_t kVlfBlfNoisemodelBasefuncYBX[5] = {0, 264, 495, 726, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncYBY[4] = {10, 35, 42, 33};
constexpr int32_t kVlfBlfNoisemodelBasefuncYBSlope[4] = {100, 31, -43, -113};
constexpr int32_t kVlfBlfNoisemodelBasefuncYCX[5] = {0, 330, 528, 693, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncYCY[4] = {0, 156, 200, 16};
constexpr int32_t kVlfBlfNoisemodelBasefuncYCSlope[4] = {483, 227, -209, -476};
constexpr int32_t kVlfBlfNoisemodelBasefuncUAX[5] = {0, 231, 495, 792, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncUAY[4] = {62, 21, 2, 5};
constexpr int32_t kVlfBlfNoisemodelBasefuncUASlope[4] = {-180, -75, 13, 100};
constexpr int32_t kVlfBlfNoisemodelBasefuncUBX[5] = {0, 363, 462, 1023, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncUBY[4] = {90, 381, 403, 0};
constexpr int32_t kVlfBlfNoisemodelBasefuncUBSlope[4] = {822, 221, -735, 0};
constexpr int32_t kVlfBlfNoisemodelBasefuncUCY[4] = {55, 16, 0, 9};
constexpr int32_t kVlfBlfNoisemodelBasefuncUCSlope[4] = {-175, -61, 34, 146};
constexpr int32_t kVlfBlfNoisemodelBasefuncVAY[4] = {184, 112, 55, 16};
constexpr int32_t kVlfBlfNoisemodelBasefuncVASlope[4] = {-445, -254, -133, -50};
constexpr int32_t kVlfBlfNoisemodelBasefuncVBX[5] = {0, 165, 462, 792, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncVBY[4] = {226, 76, 2, 34};
constexpr int32_t kVlfBlfNoisemodelBasefuncVBSlope[4] = {-934, -253, 100, 608};
constexpr int32_t kVlfBlfNoisemodelBasefuncVCX[5] = {0, 165, 363, 660, 1023};
constexpr int32_t kVlfBlfNoisemodelBasefuncVCY[4] = {566, 387, 253, 117};
constexpr int32_t kVlfBlfNoisemodelBasefuncVCSlope[4] = {-1114, -693, -469, -329};
constexpr int32_t kVlfBlfNoisemodelColordependentGainX[6] = {0, 518, 790, 867, 923, 1023};
constexpr int32_t kVlfBlfNoisemodelColordependentGainY[5] = {256, 256, 249, 232, 140};
constexpr int32_t kVlfBlfNoisemodelColordependentGainSlope[5] = {0, -25, -235, -1678, -112};
constexpr int32_t kVlfBlfNoisemodelGraydependentGainX[6] = {0, 1023, 1023, 1023, 1023, 1023};
constexpr int32_t kVhfBlfNoisemodelBasefuncYAX[5] = {0, 132, 330, 660, 1023};
constexpr int32_t kVhfBlfNoisemodelBasefuncYAY[4] = {281, 177, 96, 29};
constexpr int32_t kVhfBlfNoisemodelBasefuncYASlope[4] = {-807, -422, -208, -81};
constexpr int32_t kHfLcsCuSlope[5] = {11, 23, 16, 24, 8};
constexpr int32_t kHfLcsCuX[6] = {0, 76, 127, 153, 204, 255};
constexpr int32_t kHfLcsCuY[5] = {0, 53, 127, 153, 230};

}  // namespace

RUX_ALGO_RECORD_OPS(xnr5_1_passthrough, RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS)
RUX_ALGO_RECORD_OPS(xnr5_2_passthrough, RUX_ALGO_XNR5_2_PASSTHROUGH_FIELDS)

}  // namespace rux
