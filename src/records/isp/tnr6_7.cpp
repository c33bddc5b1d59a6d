// Temporal noise reduction, generations 6 and 7: blending with spatial kernels and sharpening
// (tnr_6_0), bit reduction (tnr_scale_1_0), and the generation-7 stages: coefficients, blending,
// motion search, update tables, motion compensation and spatial noise reduction.
#include "rux/records/isp/tnr6_7.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of global_protection_sensitivity_lut_values.
constexpr int32_t kGlobalProtectionSensitivityLutValues[3] = {
    128, 192, 220
};

// Default of global_protection_sensitivity_lut_slopes.
constexpr int32_t kGlobalProtectionSensitivityLutSlopes[2] = {
    512, 1170
};

// Default of lumaLUT_v_limits.
constexpr int32_t kLumaLUTVLimits[2] = {
    0, 4095
};

// Default of nmGain_h_limits.
constexpr int32_t kNmGainHLimits[2] = {
    723, 3132
};

// Default of nmGain_iir_limits.
constexpr int32_t kNmGainIirLimits[2] = {
    723, 3132
};

// Default of spatial_luma_kernel.
constexpr int32_t kSpatialLumaKernel[25] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
};

// Default of spatial_chroma_kernel.
constexpr int32_t kSpatialChromaKernel[9] = {
    0, 0, 0, 0, 255, 0, 0, 0, 0
};

// Default of blending_da_rec_sim_motion_knees.
constexpr int32_t kBlendingDaRecSimMotionKnees[2] = {
    0, 122
};

// Default of blending_da_rec_sim_motion_a.
constexpr int32_t kBlendingDaRecSimMotionA[2] = {
    527, 0
};

// Default of blending_da_rec_sim_motion_b.
constexpr int32_t kBlendingDaRecSimMotionB[2] = {
    0, 1004
};

// Default of blending_da_rec_sim_static_knees.
constexpr int32_t kBlendingDaRecSimStaticKnees[2] = {
    0, 115
};

// Default of blending_da_rec_sim_static_a.
constexpr int32_t kBlendingDaRecSimStaticA[2] = {
    570, 0
};

// Default of blending_da_rec_sim_static_b.
constexpr int32_t kBlendingDaRecSimStaticB[2] = {
    0, 1024
};

// Default of blending_da_winp_knees.
constexpr int32_t kBlendingDaWinpKnees[2] = {
    0, 99
};

// Default of blending_da_winp_a.
constexpr int32_t kBlendingDaWinpA[2] = {
    0, 3855
};

// Default of sharpening_kernel_coeffs.
constexpr int32_t kSharpeningKernelCoeffs[6] = {
    156, -40, -16, 10, 4, -1
};

// lumaLUT_v_bins: bin i ends at the integer nearest to (i + 1) * 4096 / 17 (an exact integer
// rounding: the quotient never ends in one half).
void fill_luma_lut_v_bins(int32_t* bins, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) bins[i] = static_cast<int32_t>(((i + 1) * 4096 + 8) / 17);
}

}  // namespace

RUX_ISP_RECORD_OPS(tnr7_bc_1_0, RUX_ISP_TNR7_BC_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_bc_1_1, RUX_ISP_TNR7_BC_1_1_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_blend_1_0, RUX_ISP_TNR7_BLEND_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_cme_1_0, RUX_ISP_TNR7_CME_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_ims_1_0, RUX_ISP_TNR7_IMS_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_ims_1_1, RUX_ISP_TNR7_IMS_1_1_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_mc_1_0, RUX_ISP_TNR7_MC_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_rme_1_0, RUX_ISP_TNR7_RME_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr7_spatial_1_0, RUX_ISP_TNR7_SPATIAL_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr_6_0, RUX_ISP_TNR_6_0_FIELDS)
RUX_ISP_RECORD_OPS(tnr_scale_1_0, RUX_ISP_TNR_SCALE_1_0_FIELDS)
