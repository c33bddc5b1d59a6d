// HDR records: the exposures of the frame, the dol exposure-merge kernels and their mapper,
// HDR black level, decompression, compression, stitching and white balance, spatially varying
// exposure and motion-adaptive stitching.
#pragma once

#include "rux/records/algo_record_decl.h"

// dol_1_0: Read by 15 kernels; the exposure merge of the dol_1_0 kernel, also taken by 14 other
// kernels: the switch, white balance inside the merge, the burnt thresholds and roll-offs of the
// long and medium exposure maps, the shadow threshold and roll-off, the motion gain, sensitivity,
// false-alarm threshold and dilation switch, the radial blur powers, the largest SNR weight, the
// colour-correction powers of the medium and short exposures, the dp switch and sensitivity, the
// light-flicker mitigation switch, thresholds, flicker gain and flicker threshold (lfm_*), six
// noise-model coefficients and the linearization clip factor; the run writes enable in place.
#define RUX_ALGO_DOL_1_0_FIELDS(S, A)                             \
  S(int32_t, enable, 0, 1, 0)                                     \
  S(int32_t, wb_in_dol, 0, 1, 1)                                  \
  S(int32_t, long_maps_burnt_threshold, 0, 1023, 920)             \
  S(int32_t, med_maps_burnt_threshold, 0, 1023, 920)              \
  S(int32_t, long_burnt_rolloff, 1, 1023, 102)                    \
  S(int32_t, med_burnt_rolloff, 1, 1023, 102)                     \
  S(int32_t, maps_shadow_threshold, 0, 1023, 102)                 \
  S(int32_t, shadow_rolloff, 0, 1023, 102)                        \
  S(int32_t, motion_gain, 0, 4095, 1023)                          \
  S(int32_t, motion_sensitivity, 0, 100, 85)                      \
  S(int32_t, motion_false_alarm_th, 0, 8191, 102)                 \
  S(int32_t, motion_dilation_enable, 0, 1, 1)                     \
  S(int32_t, rad_blur_not_shadow_not_burnt_power, 0, 1023, 1023)  \
  S(int32_t, max_snr_weight, 0, 1023, 0)                          \
  S(int32_t, rad_short_blur_power, 0, 1023, 1023)                 \
  S(int32_t, rad_med_blur_power, 0, 1023, 1023)                   \
  S(int32_t, cc_power_med, 0, 1023, 716)                          \
  S(int32_t, cc_power_short, 0, 1023, 716)                        \
  S(int32_t, dp_enable, 0, 1, 0)                                  \
  S(int32_t, dpSens_power, 0, 1023, 0)                            \
  S(int32_t, lfm_enable, 0, 1, 1)                                 \
  S(int32_t, lfm_th1, 0, 1023, 972)                               \
  S(int32_t, lfm_th2_1, 0, 1023, 102)                             \
  S(int32_t, lfm_th2_2, 0, 1023, 205)                             \
  S(int32_t, lfm_th3_1, 0, 1023, 10)                              \
  S(int32_t, lfm_th3_2, 0, 1023, 20)                              \
  S(int32_t, lfm_flicker_gain, 0, 8191, 1023)                     \
  S(int32_t, lfm_flicker_th, 0, 1023, 307)                        \
  A(int32_t, nm_coeffs, 6, 0, 2147483647, all(0))                 \
  S(int32_t, linearization_clip_factor, 0, 1024, 1008)

// dol_2_0: Read by the dol_2_0 kernel; the exposure merge of the dol_2_0 kernel: bypass, four
// offsets, saturation values and saturation ranges, the desaturation switch and its 3-value model,
// the motion detection mode, its 6-value model, low and high motion signals and three exposure
// times, the light-flicker mitigation mode with its 6-value flicker model and blend, and the output
// type.
#define RUX_ALGO_DOL_2_0_FIELDS(S, A)                                        \
  S(int32_t, bypass, 0, 1, 0)                                                \
  A(int32_t, offset, 4, -65536, 65536, all(0))                               \
  A(int32_t, saturation_value, 4, 0, 16777216, all(959))                     \
  A(int32_t, saturation_range, 4, 0, 24, all(7))                             \
  S(int32_t, desaturation, 0, 1, 1)                                          \
  A(int32_t, desaturation_model, 3, 0, 32768, table(kDesaturationModel))     \
  S(int32_t, motion_detection, 0, 3, 1)                                      \
  A(int32_t, motion_model, 6, -32768, 32767, table(kMotionModel))            \
  A(int32_t, motion_signal_low, 4, 0, 65535, table(kMotionSignalLow))        \
  A(int32_t, motion_signal_high, 4, 1, 65535, table(kMotionSignalHigh))      \
  A(int32_t, motion_exposure_time, 3, 0, 65535, table(kMotionExposureTime))  \
  S(int32_t, light_flicker_mitigation, 0, 2, 1)                              \
  A(int32_t, flicker_model, 6, 0, 32768, table(kFlickerModel))               \
  S(int32_t, flicker_blend, 0, 1024, 0)                                      \
  S(int32_t, output_type, 0, 4, 4)

// dol_lite_1_0: Read by the dol_lite_1_0 kernel; the light exposure merge of the dol_lite_1_0
// kernel: the downscale ratio as a base-2 logarithm, the deghosting bias and coefficient, the
// update limit, the long-exposure saturation transition and tracking switch, the etr estimation
// switch, the short-exposure denoise power, the switch that uses the smoothed short exposure for
// the distance, and the enable switch.
#define RUX_ALGO_DOL_LITE_1_0_FIELDS(S, A)            \
  S(int32_t, log_downscale_ratio, 1, 4, 2)            \
  S(int32_t, deghost_bias, 0, 511, 108)               \
  S(int32_t, deghost_coeff, 0, 1023, 28)              \
  S(int32_t, update_limit, 0, 256, 128)               \
  S(int32_t, long_saturation_transition, 0, 128, 16)  \
  S(int32_t, long_saturation_tracking, 0, 1, 0)       \
  S(int32_t, etr_estim_enable, 0, 1, 0)               \
  S(int32_t, short_denoise_power, 0, 128, 128)        \
  S(int32_t, use_shrt_smth_for_dist, 0, 1, 0)         \
  S(int32_t, enable, 0, 1, 0)

// dol_lite_1_1: Read by the dol_lite_1_1 kernel; the dol_lite_1_0 fields without the downscale
// ratio and the smoothed-distance switch, with a short-exposure denoise sensitivity.
#define RUX_ALGO_DOL_LITE_1_1_FIELDS(S, A)            \
  S(int32_t, deghost_bias, 0, 511, 108)               \
  S(int32_t, deghost_coeff, 0, 1023, 28)              \
  S(int32_t, update_limit, 0, 256, 128)               \
  S(int32_t, long_saturation_transition, 0, 128, 16)  \
  S(int32_t, long_saturation_tracking, 0, 1, 0)       \
  S(int32_t, etr_estim_enable, 0, 1, 0)               \
  S(int32_t, short_denoise_power, 0, 128, 128)        \
  S(int32_t, short_denoise_sensitivity, 0, 255, 128)  \
  S(int32_t, enable, 0, 1, 0)

// dol_mapper: Read by the dol_mapper kernel; the bypass switch, a 16-entry mapping table (-1 to 64)
// and the mapping mode.
#define RUX_ALGO_DOL_MAPPER_FIELDS(S, A)            \
  S(int32_t, bypass, 0, 1, 0)                       \
  A(int32_t, mapping, 16, -1, 64, table(kMapping))  \
  S(int32_t, mode, 0, 2, 2)

// exposure_parameters: Read by 29 kernels; the exposures of the frame: their number, then for up to
// 10 exposures the exposure times (exposure_times and exposure_time_us), the exposure ratios and
// the analog and digital gains, then three flags; the arrays hold 10 entries while num_of_exposures
// is limited to 9, not 10. The per-frame run also reads ae_converged: its call-rate throttle may
// keep the bnlm_3_2 kernel's previous record only while ae_converged is non-zero.
#define RUX_ALGO_EXPOSURE_PARAMETERS_FIELDS(S, A)          \
  S(int32_t, num_of_exposures, 0, 9, 0)                    \
  A(int32_t, exposure_times, 10, 0, 4194304, all(0))       \
  A(float, exposure_ratios, 10, 0.0f, 4096.0f, all(1.0f))  \
  A(int32_t, exposure_time_us, 10, 0, 100000, all(33000))  \
  A(float, analog_gain, 10, 1.0f, 32.0f, all(1.0f))        \
  A(float, digital_gain, 10, 1.0f, 32.0f, all(1.0f))       \
  S(int32_t, ae_converged, 0, 1, 0)                        \
  S(int32_t, shdr_ldr_mode, 0, 1, 0)                       \
  S(int32_t, apply_dg_in_kru, 0, 1, 0)

// hdr_blc_1: Read by the hdr_blc_1 kernel; an enable and the alignment MSBalign.
#define RUX_ALGO_HDR_BLC_1_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)            \
  S(int32_t, MSBalign, 0, 31, 30)

// hdr_pwldecomp_1: Read by the hdr_pwldecomp_1 kernel; an enable, the alignment MSBalign, a
// decompression enable, three knots, four slope shifts and use64.
#define RUX_ALGO_HDR_PWLDECOMP_1_FIELDS(S, A)              \
  S(int32_t, enable, 0, 1, 1)                              \
  S(int32_t, MSBalign, 0, 31, 30)                          \
  S(int32_t, decompress_enable, 0, 1, 1)                   \
  A(int32_t, knots, 3, 0, 32767, table(kKnots))            \
  A(int32_t, slope_shifts, 4, 0, 15, table(kSlopeShifts))  \
  S(int32_t, use64, 0, 1, 0)

// hdr_sqrtcomp_2: Read by the hdr_sqrtcomp_2 kernel; a single enable, SQRTcomp_enable, on by
// default.
#define RUX_ALGO_HDR_SQRTCOMP_2_FIELDS(S, A)  \
  S(int32_t, SQRTcomp_enable, 0, 1, 1)

// hdr_sqrtcomp_3: Read by the hdr_sqrtcomp_3 kernel; a single bypass switch, off by default.
#define RUX_ALGO_HDR_SQRTCOMP_3_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// hdr_stitch_1w: Read by the hdr_stitch_1w kernel; enables of the kernel, the stitch, the black-
// level selection bl_select and pass_long, the input bit depth bppin, three blend terms (blend_),
// six dg_ terms with their enable, two saturation points, a low-light value with a filter type and
// strength, white-balance and black-level enables and a dpc_weight.
#define RUX_ALGO_HDR_STITCH_1W_FIELDS(S, A)       \
  S(int32_t, enable, 0, 1, 1)                     \
  S(int32_t, stitch_enable, 0, 1, 1)              \
  S(int32_t, bl_select, 0, 1, 1)                  \
  S(int32_t, pass_long, 0, 1, 1)                  \
  S(int32_t, bppin, 8, 14, 10)                    \
  S(int32_t, blend_hithr, 500, 1000, 990)         \
  S(int32_t, blend_trwidth, 1, 15, 3)             \
  S(int32_t, blend_sedark, 0, 100, 0)             \
  S(int32_t, dg_enable, 0, 1, 1)                  \
  S(int32_t, dg_sigma, 1, 400, 120)               \
  S(int32_t, dg_shoulder, 0, 80, 35)              \
  S(int32_t, dg_yslope, 0, 4, 0)                  \
  S(int32_t, dg_ylothr, 0, 1000, 900)             \
  S(int32_t, dg_blur, 0, 100, 100)                \
  S(int32_t, satpt0, 1, 32767, 1023)              \
  S(int32_t, normsatptHDR, 0, 32767, 32767)       \
  S(int32_t, lowlight_value, 0, 1023, 300)        \
  S(int32_t, lowlight_filterType, 0, 4, 0)        \
  S(int32_t, lowlight_filterStrength, 0, 16, 16)  \
  S(int32_t, wb_enable, 0, 1, 1)                  \
  S(int32_t, blc_enable, 0, 1, 1)                 \
  S(int32_t, dpc_weight, 0, 32767, 3276)

// hdr_wb_1: Read by the hdr_wb_1 kernel; enables of the kernel, of clipping and of saturation
// normalisation, a saturation value satval0 in [0, 2147483647] and the alignment MSBalign in [0,
// 30] (not [0, 31] as in hdr_blc_1 and hdr_pwldecomp_1).
#define RUX_ALGO_HDR_WB_1_FIELDS(S, A)    \
  S(int32_t, enable, 0, 1, 1)             \
  S(int32_t, clip_enable, 0, 1, 1)        \
  S(int32_t, normsatval_enable, 0, 1, 1)  \
  S(int32_t, satval0, 0, 2147483647, 0)   \
  S(int32_t, MSBalign, 0, 30, 30)

// mas: Read by the mas kernel; an enable, low and high stitch thresholds, a motion gain, a colour
// offset and colour index and a detection threshold.
#define RUX_ALGO_MAS_FIELDS(S, A)              \
  S(int32_t, enable, 0, 1, 1)                  \
  S(int32_t, stitch_thr_low, 0, 32767, 2000)   \
  S(int32_t, stitch_thr_high, 0, 32767, 4000)  \
  S(int32_t, motion_gain, 0, 32767, 131)       \
  S(int32_t, color_offset, 0, 32767, 4915)     \
  S(int32_t, color_index, 0, 16, 15)           \
  S(int32_t, detect_thr, 0, 32767, 9830)

// sve: Read by 15 kernels; an enable, the maximum saturation and input values, a noise gain, an
// interpolation weight threshold, short blur terms, motion and signal detector terms, two SNR
// terms, a 5-entry noise model noise_model_alpha, a total gain, a white-balance location, a radial
// enable and power, and an adaptive noise model enable and short gain.
#define RUX_ALGO_SVE_FIELDS(S, A)                            \
  S(int32_t, enable, 0, 1, 0)                                \
  S(int32_t, max_saturation_val, 0, 32767, 32767)            \
  S(int32_t, max_input_val, 0, 1048575, 1048575)             \
  S(int32_t, noise_gain, 0, 4096, 256)                       \
  S(int32_t, interp_max_weight_th, 0, 128, 0)                \
  S(int32_t, short_blur_sow_th, 0, 1281, 128)                \
  S(int32_t, short_blur_power, 0, 128, 128)                  \
  S(int32_t, motion_short_g_th_factor, 0, 1024, 973)         \
  S(int32_t, motion_detector_gain, 0, 255, 32)               \
  S(int32_t, motion_detector_power, 0, 128, 128)             \
  S(int32_t, signal_detector_power, 0, 128, 128)             \
  S(int32_t, signal_detector_gain, -7, 7, 0)                 \
  S(int32_t, max_snr_long_only_blend_factor, 0, 1024, 0)     \
  S(int32_t, max_snr_quantization_th, -1048576, 1048575, 0)  \
  A(int32_t, noise_model_alpha, 5, 0, 1073741823, all(0))    \
  S(int32_t, total_gain, 1, 65536, 256)                      \
  S(int32_t, wb_location, 0, 2, 0)                           \
  S(int32_t, radial_en, 0, 1, 0)                             \
  S(int32_t, radial_power, 0, 255, 0)                        \
  S(int32_t, adaptive_noise_model_en, 0, 1, 1)               \
  S(int32_t, adaptive_noise_model_short_gain, 0, 16, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(dol_1_0, RUX_ALGO_DOL_1_0_FIELDS, 140)
RUX_ALGO_RECORD_TYPE(dol_2_0, RUX_ALGO_DOL_2_0_FIELDS, 176)
RUX_ALGO_RECORD_TYPE(dol_lite_1_0, RUX_ALGO_DOL_LITE_1_0_FIELDS, 40)
RUX_ALGO_RECORD_TYPE(dol_lite_1_1, RUX_ALGO_DOL_LITE_1_1_FIELDS, 36)
RUX_ALGO_RECORD_TYPE(dol_mapper, RUX_ALGO_DOL_MAPPER_FIELDS, 72)
RUX_ALGO_RECORD_TYPE(exposure_parameters, RUX_ALGO_EXPOSURE_PARAMETERS_FIELDS, 216)
RUX_ALGO_RECORD_TYPE(hdr_blc_1, RUX_ALGO_HDR_BLC_1_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(hdr_pwldecomp_1, RUX_ALGO_HDR_PWLDECOMP_1_FIELDS, 44)
RUX_ALGO_RECORD_TYPE(hdr_sqrtcomp_2, RUX_ALGO_HDR_SQRTCOMP_2_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(hdr_sqrtcomp_3, RUX_ALGO_HDR_SQRTCOMP_3_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(hdr_stitch_1w, RUX_ALGO_HDR_STITCH_1W_FIELDS, 88)
RUX_ALGO_RECORD_TYPE(hdr_wb_1, RUX_ALGO_HDR_WB_1_FIELDS, 20)
RUX_ALGO_RECORD_TYPE(mas, RUX_ALGO_MAS_FIELDS, 28)
RUX_ALGO_RECORD_TYPE(sve, RUX_ALGO_SVE_FIELDS, 100)

}  // namespace rux
