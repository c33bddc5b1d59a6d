// Disparity, stereo and depth: the stereo matching engine sdp_scp, the correction-apply enables,
// the green disparity curves and the depth map from phase-detection pixels.
#include "rux/records/isp/disparity_depth.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default and no-op value of y_compute_weights.
constexpr int32_t kYComputeWeights[16] = {
    0, 0, 0, 0, 0, 1, 2, 1, 0, 2, 4, 2, 0, 1, 2, 1
};

// Default and no-op value of phase_vcm_mapping_slope; entries 48 to 255 are 0.
constexpr int32_t kPhaseVcmMappingSlope[256] = {
    273, 237, 214, 208, 218, 248, 164, 154, 151, 146, 141, 147, 121, 123, 128, 129, 125, 128, 129,
    132, 140, 139, 133, 131, 120, 123, 132, 131, 125, 125, 137, 141, 146, 142, 135, 131, 136, 132,
    137, 139, 137, 146, 209, 188, 173, 169, 177, 201
};

// Default and no-op value of depth_lutbase_levels.
constexpr int32_t kDepthLutbaseLevels[2] = {
    13408, 17888
};

// Default and no-op value of depth_lut_start_bins.
constexpr int32_t kDepthLutStartBins[2] = {
    0, 70
};

// Default and no-op value of depth_lut_steps.
constexpr int32_t kDepthLutSteps[2] = {
    6, 7
};

// Default and no-op value of depth_lut_values.
constexpr int32_t kDepthLutValues[187] = {
    3303, 2872, 2542, 2280, 2068, 1892, 1744, 1618, 1509, 1414, 1330, 1256, 1190, 1131, 1077, 1029,
    984, 944, 906, 872, 840, 811, 783, 758, 734, 711, 690, 671, 652, 634, 618, 602, 587, 573, 560,
    547, 534, 523, 512, 501, 491, 481, 472, 463, 454, 446, 438, 430, 423, 416, 409, 402, 396, 389,
    383, 378, 372, 367, 361, 356, 351, 346, 342, 337, 333, 329, 324, 320, 316, 313, 309, 302, 295,
    288, 282, 276, 271, 265, 260, 255, 250, 246, 241, 237, 233, 229, 225, 222, 218, 215, 212, 209,
    206, 203, 200, 197, 194, 192, 189, 187, 185, 182, 180, 178, 176, 174, 172, 170, 168, 166, 164,
    163, 161, 159, 158, 156, 155, 153, 152, 150, 149, 147, 146, 145, 143, 142, 141, 140, 138, 137,
    136, 135, 134, 133, 132, 131, 130, 129, 128, 127, 126, 125, 124, 123, 122, 122, 121, 120, 119,
    118, 118, 117, 116, 115, 115, 114, 113, 112, 112, 111, 110, 110, 109, 109, 108, 107, 107, 106,
    105, 105, 104, 104, 103, 103, 102, 102, 101, 101, 100, 100, 99, 99, 98, 98, 97, 97, 96
};

}  // namespace

RUX_ISP_RECORD_OPS(sdp_scp, RUX_ISP_SDP_SCP_FIELDS)
RUX_ISP_RECORD_OPS(vmo_applycorrection, RUX_ISP_VMO_APPLYCORRECTION_FIELDS)
RUX_ISP_RECORD_OPS(vmo_disparity, RUX_ISP_VMO_DISPARITY_FIELDS)
RUX_ISP_RECORD_OPS(x2i_md_1_0, RUX_ISP_X2I_MD_1_0_FIELDS)
