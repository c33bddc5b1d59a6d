// Pixel formatters (bypass, column and row removal, window) and the three generations of output
// formatters (tiling, pack mode, flip, mirror, reduced range, patterns, crop and output size).
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_ofa_1_dp_t (kernel identifier 60197): 40 bytes, 10 fields.
#define RUX_ISP_OFA_1_DP_FIELDS(S, A)             \
  S(int32_t, y_tiling_dp, 0, 1, 0, 0)             \
  S(int32_t, pack_mode_dp, 0, 7, 2, 0)            \
  S(int32_t, enable_flip_dp, 0, 1, 0, 0)          \
  S(int32_t, enable_mirror_dp, 0, 1, 0, 0)        \
  S(int32_t, enable_reduced_range_dp, 0, 1, 0, 0) \
  S(int32_t, p_e_0, 0, 4, 1, 0)                   \
  S(int32_t, p_e_1, 0, 4, 3, 0)                   \
  S(int32_t, p_o_0, 0, 4, 3, 0)                   \
  S(int32_t, p_o_1, 0, 4, 1, 0)                   \
  S(int32_t, enable_dp, 0, 1, 0, 0)
// The size 40 is ten int32_t fields of 4 bytes each, so adding, removing or widening a field
// changes it. The last value column holds the no-op values and is zero in every field here,
// enable_dp included. The column before it sets pack_mode_dp to 2 within its 0–7 range and p_e_0,
// p_e_1, p_o_0 and p_o_1 to 1, 3, 3, 1 within 0–4. The ofa_2 records grow this to fifteen fields
// (60 bytes) and widen y_tiling to 0–3 and pack_mode to 0–11.
RUX_ISP_RECORD_TYPE(ofa_1_dp, RUX_ISP_OFA_1_DP_FIELDS, 40)

// jeb_rux_isp_ofa_1_mp_t (kernel identifier 59839): 40 bytes, 10 fields.
#define RUX_ISP_OFA_1_MP_FIELDS(S, A)             \
  S(int32_t, y_tiling_mp, 0, 1, 0, 0)             \
  S(int32_t, pack_mode_mp, 0, 7, 2, 0)            \
  S(int32_t, enable_flip_mp, 0, 1, 0, 0)          \
  S(int32_t, enable_mirror_mp, 0, 1, 0, 0)        \
  S(int32_t, enable_reduced_range_mp, 0, 1, 0, 0) \
  S(int32_t, p_e_0, 0, 4, 1, 0)                   \
  S(int32_t, p_e_1, 0, 4, 3, 0)                   \
  S(int32_t, p_o_0, 0, 4, 3, 0)                   \
  S(int32_t, p_o_1, 0, 4, 1, 0)                   \
  S(int32_t, enable_mp, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(ofa_1_mp, RUX_ISP_OFA_1_MP_FIELDS, 40)

// jeb_rux_isp_ofa_1_ppp_t (kernel identifier 53002): 40 bytes, 10 fields.
#define RUX_ISP_OFA_1_PPP_FIELDS(S, A)             \
  S(int32_t, y_tiling_ppp, 0, 1, 0, 0)             \
  S(int32_t, pack_mode_ppp, 0, 7, 2, 0)            \
  S(int32_t, enable_flip_ppp, 0, 1, 0, 0)          \
  S(int32_t, enable_mirror_ppp, 0, 1, 0, 0)        \
  S(int32_t, enable_reduced_range_ppp, 0, 1, 0, 0) \
  S(int32_t, p_e_0, 0, 4, 1, 0)                    \
  S(int32_t, p_e_1, 0, 4, 3, 0)                    \
  S(int32_t, p_o_0, 0, 4, 3, 0)                    \
  S(int32_t, p_o_1, 0, 4, 1, 0)                    \
  S(int32_t, enable_ppp, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(ofa_1_ppp, RUX_ISP_OFA_1_PPP_FIELDS, 40)

// jeb_rux_isp_ofa_2_dp_t (kernel identifier 18275): 60 bytes, 15 fields.
#define RUX_ISP_OFA_2_DP_FIELDS(S, A)                   \
  S(int32_t, y_tiling_dp, 0, 3, 0, 0)                   \
  S(int32_t, input_bpp_dp, 8, 12, 8, 0)                 \
  S(int32_t, pack_mode_dp, 0, 11, 2, 0)                 \
  S(int32_t, enable_flip_dp, 0, 1, 0, 0)                \
  S(int32_t, enable_mirror_dp, 0, 1, 0, 0)              \
  S(int32_t, enable_reduced_range_dp, 0, 1, 0, 0)       \
  S(int32_t, p_e_0, 0, 4, 1, 0)                         \
  S(int32_t, p_e_1, 0, 4, 3, 0)                         \
  S(int32_t, p_o_0, 0, 4, 3, 0)                         \
  S(int32_t, p_o_1, 0, 4, 1, 0)                         \
  S(int32_t, enable_dp, 0, 1, 0, 0)                     \
  S(int32_t, input_left_crop_pixels_dp, 0, 1022, 32, 0) \
  S(int32_t, input_top_crop_pixels_dp, 0, 1022, 32, 0)  \
  S(int32_t, output_height_dp, 0, 16384, 0, 0)          \
  S(int32_t, output_width_dp, 0, 16384, 0, 0)
RUX_ISP_RECORD_TYPE(ofa_2_dp, RUX_ISP_OFA_2_DP_FIELDS, 60)

// jeb_rux_isp_ofa_2_mp_t (kernel identifier 16233): 60 bytes, 15 fields.
#define RUX_ISP_OFA_2_MP_FIELDS(S, A)                   \
  S(int32_t, y_tiling_mp, 0, 3, 0, 0)                   \
  S(int32_t, input_bpp_mp, 8, 12, 8, 0)                 \
  S(int32_t, pack_mode_mp, 0, 11, 2, 0)                 \
  S(int32_t, enable_flip_mp, 0, 1, 0, 0)                \
  S(int32_t, enable_mirror_mp, 0, 1, 0, 0)              \
  S(int32_t, enable_reduced_range_mp, 0, 1, 0, 0)       \
  S(int32_t, p_e_0, 0, 4, 1, 0)                         \
  S(int32_t, p_e_1, 0, 4, 3, 0)                         \
  S(int32_t, p_o_0, 0, 4, 3, 0)                         \
  S(int32_t, p_o_1, 0, 4, 1, 0)                         \
  S(int32_t, enable_mp, 0, 1, 0, 0)                     \
  S(int32_t, input_left_crop_pixels_mp, 0, 1022, 32, 0) \
  S(int32_t, input_top_crop_pixels_mp, 0, 1022, 0, 0)   \
  S(int32_t, output_height_mp, 0, 16384, 0, 0)          \
  S(int32_t, output_width_mp, 0, 16384, 0, 0)
RUX_ISP_RECORD_TYPE(ofa_2_mp, RUX_ISP_OFA_2_MP_FIELDS, 60)

// jeb_rux_isp_ofa_2_ppp_t (kernel identifier 16427): 60 bytes, 15 fields.
#define RUX_ISP_OFA_2_PPP_FIELDS(S, A)                   \
  S(int32_t, y_tiling_ppp, 0, 3, 0, 0)                   \
  S(int32_t, input_bpp_ppp, 8, 12, 8, 0)                 \
  S(int32_t, pack_mode_ppp, 0, 11, 2, 0)                 \
  S(int32_t, enable_flip_ppp, 0, 1, 0, 0)                \
  S(int32_t, enable_mirror_ppp, 0, 1, 0, 0)              \
  S(int32_t, enable_reduced_range_ppp, 0, 1, 0, 0)       \
  S(int32_t, p_e_0, 0, 4, 1, 0)                          \
  S(int32_t, p_e_1, 0, 4, 3, 0)                          \
  S(int32_t, p_o_0, 0, 4, 3, 0)                          \
  S(int32_t, p_o_1, 0, 4, 1, 0)                          \
  S(int32_t, enable_ppp, 0, 1, 0, 0)                     \
  S(int32_t, input_left_crop_pixels_ppp, 0, 1022, 32, 0) \
  S(int32_t, input_top_crop_pixels_ppp, 0, 1022, 32, 0)  \
  S(int32_t, output_height_pp, 0, 16384, 0, 0)           \
  S(int32_t, output_width_pp, 0, 16384, 0, 0)
RUX_ISP_RECORD_TYPE(ofa_2_ppp, RUX_ISP_OFA_2_PPP_FIELDS, 60)

// jeb_rux_isp_pixelformatter_t (kernel identifier 41023): 24 bytes, 6 fields.
#define RUX_ISP_PIXELFORMATTER_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)          \
  S(int32_t, m_ColRemoval, 0, 1, 0, 0)      \
  S(int32_t, m_xstart, 0, 65535, 0, 0)      \
  S(int32_t, m_ystart, 0, 65535, 0, 0)      \
  S(int32_t, m_xsize, 0, 65535, 2560, 0)    \
  S(int32_t, m_ysize, 0, 65535, 2560, 0)
RUX_ISP_RECORD_TYPE(pixelformatter, RUX_ISP_PIXELFORMATTER_FIELDS, 24)

// jeb_rux_isp_pixelformatter_b_t (kernel identifier 54735): the layout and ranges of jeb_rux_isp_pixelformatter_t.
RUX_ISP_ALIAS_TYPE(pixelformatter_b, pixelformatter)

// jeb_rux_isp_pixelformatter_c_t (kernel identifier 3081): the layout and ranges of jeb_rux_isp_pixelformatter_t.
RUX_ISP_ALIAS_TYPE(pixelformatter_c, pixelformatter)

// jeb_rux_isp_vmo_ofa_dp_t (kernel identifier 18729): 36 bytes, 7 fields.
#define RUX_ISP_VMO_OFA_DP_FIELDS(S, A)        \
  S(int32_t, y_tiling, 0, 1, 0, 0)             \
  S(int32_t, pack_mode, 0, 7, 2, 0)            \
  S(int32_t, bypass_flip, 0, 1, 0, 0)          \
  S(int32_t, bypass_mirror, 0, 1, 0, 0)        \
  S(int32_t, bypass_reduced_range, 0, 1, 0, 0) \
  A(int32_t, p_e, 2, 0, 4, table(kPE), all(0)) \
  A(int32_t, p_o, 2, 0, 4, table(kPO), all(0))
RUX_ISP_RECORD_TYPE(vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_FIELDS, 36)

// jeb_rux_isp_vmo_ofa_mp_t (kernel identifier 5232): the layout and ranges of jeb_rux_isp_vmo_ofa_dp_t.
RUX_ISP_ALIAS_TYPE(vmo_ofa_mp, vmo_ofa_dp)

// jeb_rux_isp_vmo_ofa_ppp_t (kernel identifier 19509): the layout and ranges of jeb_rux_isp_vmo_ofa_dp_t.
RUX_ISP_ALIAS_TYPE(vmo_ofa_ppp, vmo_ofa_dp)

// jeb_rux_isp_vmo_pixelformatter_t (kernel identifier 15205): 32 bytes, 8 fields.
#define RUX_ISP_VMO_PIXELFORMATTER_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)              \
  S(int32_t, m_ColRemoval, 0, 1, 0, 0)          \
  S(int32_t, m_RowRemoval, 0, 1, 1, 0)          \
  S(int32_t, m_xstart, 0, 65535, 0, 0)          \
  S(int32_t, m_ystart, 0, 65535, 0, 0)          \
  S(int32_t, m_xsize, 0, 65535, 2560, 2560)     \
  S(int32_t, m_ysize, 0, 65535, 2560, 2560)     \
  S(int32_t, m_padval, 0, 2, 0, 1)
RUX_ISP_RECORD_TYPE(vmo_pixelformatter, RUX_ISP_VMO_PIXELFORMATTER_FIELDS, 32)
