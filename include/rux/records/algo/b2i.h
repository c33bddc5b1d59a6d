// b2i records: the Bayer noise reduction, demosaic, downscalers and colour pipeline of the
// b2i kernels.
#pragma once

#include "rux/records/algo_record_decl.h"

// b2i_bnr: Read by the b2i_bnr_1_0 kernel; the switch, the two noise-model coefficients, the
// spatial denoise power, the total gain and the radial power of the Bayer noise reduction.
#define RUX_ALGO_B2I_BNR_FIELDS(S, A)                       \
  S(int32_t, enable, 0, 1, 0)                               \
  A(int32_t, noise_model_coeffs, 2, 0, 2147483647, all(0))  \
  S(int32_t, spatial_denoise_power, 0, 100, 7)              \
  S(int32_t, total_gain, 1, 65535, 256)                     \
  S(int32_t, radial_power, 0, 255, 255)

// b2i_dm: Read by the b2i_dm_1_0 kernel; the demosaic switches (the demosaic itself, the local
// median, the cas stage) with their green-interpolation, cas and local-median thresholds and the
// sharpening power.
#define RUX_ALGO_B2I_DM_FIELDS(S, A)        \
  S(int32_t, enable, 0, 1, 1)               \
  S(int32_t, local_median_enable, 0, 1, 0)  \
  S(int32_t, cas_enable, 0, 1, 0)           \
  S(int32_t, g_int_th1, 0, 32767, 400)      \
  S(int32_t, g_int_th2, 0, 32767, 1000)     \
  S(int32_t, sharp_power, 0, 15, 0)         \
  S(int32_t, cas_th1, 0, 1023, 370)         \
  S(int32_t, cas_th2, 0, 1023, 410)         \
  S(int32_t, cas_low_level, 0, 1023, 100)   \
  S(int32_t, lmed_int_th1, 0, 32767, 400)   \
  S(int32_t, lmed_int_th2, 0, 32767, 1000)

// b2i_ds_0: Read by the b2i_ds_1_0_0 kernel; the kernel width and kernel type of the first
// downscaler.
// The same fields, ranges and defaults serve b2i_ds_1.
#define RUX_ALGO_B2I_DS_FIELDS(S, A)     \
  S(int32_t, kernel_width, 0, 1023, 35)  \
  S(int32_t, kernel_type, 0, 3, 0)

// b2i_sie: Read by the b2i_sie_1_0 and b2i_sie_1_1 kernels; the switches of the colour-space
// conversion, gamma table, gamma tone mapping, colour correction and chroma noise reduction stages,
// the MPEG range type, and the powers and coring thresholds of the chroma noise reduction.
#define RUX_ALGO_B2I_SIE_FIELDS(S, A)            \
  S(int32_t, csc_enable, 0, 1, 1)                \
  S(int32_t, gamma_lut_enable, 0, 1, 0)          \
  S(int32_t, gamma_tm_enable, 0, 1, 0)           \
  S(int32_t, ccm_enable, 0, 1, 0)                \
  S(int32_t, cnr_enable, 0, 1, 0)                \
  S(int32_t, mpeg_type, 0, 1, 0)                 \
  S(int32_t, cnr_iir_power, 0, 63, 0)            \
  S(int32_t, cnr_fir_power, 0, 512, 10)          \
  S(int32_t, cnr_local_coring_th, 0, 32767, 0)   \
  S(int32_t, cnr_global_coring_th, 0, 32767, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(b2i_bnr, RUX_ALGO_B2I_BNR_FIELDS, 24)
RUX_ALGO_RECORD_TYPE(b2i_dm, RUX_ALGO_B2I_DM_FIELDS, 44)
RUX_ALGO_RECORD_TYPE(b2i_ds_0, RUX_ALGO_B2I_DS_FIELDS, 8)
// b2i_ds_1: Read by the b2i_ds_1_0_1 kernel; the same two fields, with the same defaults and
// ranges, for the second downscaler.
RUX_ALGO_RECORD_TYPE(b2i_ds_1, RUX_ALGO_B2I_DS_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(b2i_sie, RUX_ALGO_B2I_SIE_FIELDS, 40)

}  // namespace rux
