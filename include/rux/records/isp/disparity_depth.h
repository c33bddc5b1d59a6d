// Disparity, stereo and depth: the stereo matching engine sdp_scp, the correction-apply enables,
// the green disparity curves and the depth map from phase-detection pixels.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_sdp_scp_t (kernel identifier 28247): 86296 bytes, 67 fields.
#define RUX_ISP_SDP_SCP_FIELDS(S, A)                            \
  S(uint32_t, remove_thresh, 0, 255, 0, keep)                   \
  S(uint32_t, slo_rau_diff_thresh, 0, 127, 0, keep)             \
  S(uint32_t, diff_thresh, 0, 255, 0, keep)                     \
  S(uint32_t, rsm_bypass, 0, 1, 1, keep)                        \
  S(uint32_t, rsm_bypass_cg, 0, 1, 0, keep)                     \
  S(uint32_t, rsm_bypass_sd, 0, 1, 0, keep)                     \
  S(uint32_t, additional_vblank, 0, 15, 0, keep)                \
  S(uint32_t, en_scp_local_clk_gate, 0, 1, 0, keep)             \
  S(uint32_t, en, 0, 4294967295u, 4294967295u, keep)            \
  S(uint32_t, width, 256, 1280, 1280, keep)                     \
  S(uint32_t, height, 40, 1024, 720, keep)                      \
  S(uint32_t, plus_increment, 0, 255, 0, keep)                  \
  S(uint32_t, minus_decrement, 0, 255, 0, keep)                 \
  S(uint32_t, score_thresh_a, 0, 1023, 0, keep)                 \
  S(uint32_t, score_thresh_b, 0, 4095, 0, keep)                 \
  S(uint32_t, kelvaro_neighbor_threshold, 0, 1023, 0, keep)     \
  S(uint32_t, lr_agree_threshold, 0, 2047, 0, keep)             \
  S(uint32_t, lr_score_average_disable, 0, 1, 0, keep)          \
  S(uint32_t, texture_difference_threshold, 0, 4095, 0, keep)   \
  S(uint32_t, texture_count_threshold, 0, 31, 0, keep)          \
  S(uint32_t, kelvaro_second_peak_threshold, 0, 1023, 0, keep)  \
  S(uint32_t, kelvaro_median_threshold, 0, 1023, 0, keep)       \
  S(uint32_t, or_mask_bits_zencoder0, 0, 65535, 0, keep)        \
  S(uint32_t, and_mask_bits_zencoder0, 0, 65535, 65535, keep)   \
  S(uint32_t, or_mask_bits_zencoder1, 0, 65535, 0, keep)        \
  S(uint32_t, and_mask_bits_zencoder1, 0, 65535, 65535, keep)   \
  S(uint32_t, minwest, 1, 7, 1, keep)                           \
  S(uint32_t, mineast, 1, 7, 1, keep)                           \
  S(uint32_t, minwesum, 3, 15, 3, keep)                         \
  S(uint32_t, minnorth, 1, 3, 1, keep)                          \
  S(uint32_t, minsouth, 1, 3, 1, keep)                          \
  S(uint32_t, minnssum, 1, 7, 3, keep)                          \
  S(uint32_t, ushrink, 0, 4, 2, keep)                           \
  S(uint32_t, vshrink, 0, 1, 1, keep)                           \
  S(uint32_t, disablesadcolor, 0, 1, 0, keep)                   \
  S(uint32_t, disableraucolor, 0, 1, 0, keep)                   \
  S(uint32_t, disableslorightcolor, 0, 1, 0, keep)              \
  S(uint32_t, disablesloleftcolor, 0, 1, 0, keep)               \
  S(uint32_t, disablesadnormalize, 0, 1, 0, keep)               \
  S(uint32_t, raudiffthresholdred, 1, 1022, 255, keep)          \
  S(uint32_t, raudiffthresholdgreen, 1, 1022, 255, keep)        \
  S(uint32_t, raudiffthresholdblue, 1, 1022, 1020, keep)        \
  S(uint32_t, diffthresholdred, 1, 1022, 255, keep)             \
  S(uint32_t, diffthresholdgreen, 1, 1022, 255, keep)           \
  S(uint32_t, diffthresholdblue, 1, 1022, 1020, keep)           \
  S(uint32_t, k1penalty, 1, 511, 255, keep)                     \
  S(uint32_t, k2penalty, 1, 511, 255, keep)                     \
  S(uint32_t, k1penaltymod1, 1, 511, 255, keep)                 \
  S(uint32_t, k1penaltymod2, 1, 511, 255, keep)                 \
  S(uint32_t, k2penaltymod1, 1, 511, 255, keep)                 \
  S(uint32_t, k2penaltymod2, 1, 511, 255, keep)                 \
  S(uint32_t, x_start, 0, 1279, 0, keep)                        \
  S(uint32_t, y_start, 0, 1023, 0, keep)                        \
  S(uint32_t, woi_width, 1, 1280, 1280, keep)                   \
  S(uint32_t, woi_height, 1, 1024, 1024, keep)                  \
  S(uint32_t, nonvalid_mask, 0, 65535, 65535, keep)             \
  S(uint32_t, nonvalid_value, 0, 65535, 0, keep)                \
  S(uint32_t, pmu_scp_pre_clk_gate_enable, 0, 1, 0, keep)       \
  S(uint32_t, pmu_scp_rau_clk_gate_enable, 0, 1, 0, keep)       \
  S(uint32_t, pmu_scp_post_clk_gate_enable, 0, 1, 0, keep)      \
  A(uint32_t, hamming_dist_lut, 32, 0, 255, all(0), keep)       \
  A(uint32_t, sad_lut, 256, 0, 255, all(0), keep)               \
  A(uint32_t, rau_inverse_lut, 106, 0, 65535, all(0), keep)     \
  A(uint32_t, interest_lut, 512, 0, 3, all(0), keep)            \
  A(uint32_t, alpha_lut, 128, 0, 63, all(0), keep)              \
  A(uint32_t, sub_pixel_lut, 4096, 0, 31, all(0), keep)         \
  A(uint32_t, data_range_lookup, 16384, 0, 65535, all(0), keep)
// All 67 fields carry keep in their last column, so sdp_scp gives no no-op value for any field,
// unlike the records that set one. The byte count 86296 is four bytes for each of 21574 uint32_t
// values: 60 scalars plus 21514 table entries (32 + 256 + 106 + 512 + 128 + 4096 + 16384). It
// matches the field list only while both are changed together. data_range_lookup alone takes 65536
// of those bytes. Each S line gives a range and then a value inside it, such as height 40 to 1024
// with 720.
RUX_ISP_RECORD_TYPE(sdp_scp, RUX_ISP_SDP_SCP_FIELDS, 86296)

// jeb_rux_isp_vmo_applycorrection_t (kernel identifier 45482): 16 bytes, 4 fields.
#define RUX_ISP_VMO_APPLYCORRECTION_FIELDS(S, A) \
  S(int32_t, global_enable, 0, 1, 1, 0)          \
  S(int32_t, gdc_enable, 0, 1, 1, 0)             \
  S(int32_t, dpc_enable, 0, 1, 1, 0)             \
  S(int32_t, green_pos, 0, 3, 3, 3)
RUX_ISP_RECORD_TYPE(vmo_applycorrection, RUX_ISP_VMO_APPLYCORRECTION_FIELDS, 16)

// jeb_rux_isp_vmo_disparity_t (kernel identifier 55093): 268 bytes, 15 fields.
#define RUX_ISP_VMO_DISPARITY_FIELDS(S, A)                       \
  S(int32_t, green_pos, 0, 3, 0, keep)                           \
  A(int32_t, lc_cu_x, 4, 0, 63, all(0), keep)                    \
  A(int32_t, lc_cu_y, 3, 0, 256, all(0), keep)                   \
  A(int32_t, lc_cu_slope, 3, -32768, 32767, all(0), keep)        \
  A(int32_t, delta_cu_x, 4, 0, 63, all(0), keep)                 \
  A(int32_t, delta_cu_y, 3, 0, 256, all(0), keep)                \
  A(int32_t, delta_cu_slope, 3, -32768, 32767, all(0), keep)     \
  A(int32_t, inv_lc_cu_x, 8, 0, 63, all(0), keep)                \
  A(int32_t, inv_lc_cu_y, 7, 0, 63, all(0), keep)                \
  A(int32_t, inv_lc_cu_slope, 7, -32768, 32767, all(0), keep)    \
  A(int32_t, inv_delta_cu_x, 8, 0, 63, all(0), keep)             \
  A(int32_t, inv_delta_cu_y, 7, 0, 63, all(0), keep)             \
  A(int32_t, inv_delta_cu_slope, 7, -32768, 32767, all(0), keep) \
  S(int32_t, detail_pres, 0, 255, 128, keep)                     \
  S(int32_t, invscale, 0, 12, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_disparity, RUX_ISP_VMO_DISPARITY_FIELDS, 268)

// jeb_rux_isp_x2i_md_1_0_t (kernel identifier 59520): 1976 bytes, 35 fields.
#define RUX_ISP_X2I_MD_1_0_FIELDS(S, A)                                                             \
  S(int32_t, bypass, 0, 1, 1, 1)                                                                    \
  S(int32_t, ver_bin_bypass, 0, 1, 1, 1)                                                            \
  S(int32_t, bin_only, 0, 1, 0, 0)                                                                  \
  S(int32_t, depth_map_bypass, 0, 1, 0, 0)                                                          \
  S(int32_t, bayer2y_bypass, 0, 1, 0, 0)                                                            \
  S(int32_t, is_sve, 0, 1, 0, 0)                                                                    \
  S(int32_t, ver_bin_by_averaging, 0, 1, 0, 0)                                                      \
  S(int32_t, hor_bin_by_averaging, 0, 1, 0, 0)                                                      \
  S(int32_t, win_width, 0, 127, 61, 61)                                                             \
  S(int32_t, min_shift, -63, 0, -16, -16)                                                           \
  S(int32_t, max_shift, 0, 63, 16, 16)                                                              \
  S(int32_t, shift_steps, 1, 63, 2, 2)                                                              \
  A(int32_t, y_compute_weights, 16, 0, 255, table(kYComputeWeights), table(kYComputeWeights))       \
  S(int32_t, y_compute_shift_0, 0, 12, 3, 3)                                                        \
  S(int32_t, y_compute_shift_1, 0, 3, 1, 1)                                                         \
  S(int32_t, min_depth, 0, 8191, 0, 0)                                                              \
  S(int32_t, max_depth, 0, 8191, 2000, 2000)                                                        \
  S(int32_t, mono_radius, 1, 63, 3, 3)                                                              \
  S(int32_t, sad_diff_thresh_scale, 0, 16, 3, 3)                                                    \
  S(int32_t, min_sad_diff_thresh, 0, 32767, 2000, 2000)                                             \
  S(int32_t, max_sad_diff_thresh, 0, 32767, 8000, 8000)                                             \
  S(int32_t, interp_div_value_shift, 0, 16, 12, 12)                                                 \
  S(int32_t, vcm_value_shift, 0, 31, 5, 5)                                                          \
  S(int32_t, phase_vcm_mapping_grid_width, 1, 15, 8, 8)                                             \
  S(int32_t, phase_vcm_mapping_grid_height, 1, 15, 8, 8)                                            \
  S(int32_t, phase_vcm_mapping_grid_block_num_hor, 1, 32, 8, 8)                                     \
  S(int32_t, phase_vcm_mapping_grid_block_num_ver, 1, 32, 6, 6)                                     \
  A(int32_t, phase_vcm_mapping_slope, 256, -4096, 4096, table(kPhaseVcmMappingSlope), table(kPhaseVcmMappingSlope)) \
  S(int32_t, current_vcm, 0, 1023, 620, 620)                                                        \
  S(int32_t, phase_value_shift, 0, 31, 4, 4)                                                        \
  S(int32_t, depth_lut_size, 0, 1023, 187, 187)                                                     \
  A(int32_t, depth_lutbase_levels, 2, 0, 32767, table(kDepthLutbaseLevels), table(kDepthLutbaseLevels)) \
  A(int32_t, depth_lut_start_bins, 2, 0, 4095, table(kDepthLutStartBins), table(kDepthLutStartBins)) \
  A(int32_t, depth_lut_steps, 2, 0, 16, table(kDepthLutSteps), table(kDepthLutSteps))               \
  A(int32_t, depth_lut_values, 187, 0, 32767, table(kDepthLutValues), table(kDepthLutValues))
RUX_ISP_RECORD_TYPE(x2i_md_1_0, RUX_ISP_X2I_MD_1_0_FIELDS, 1976)
