// Output formatters: how the pipeline's YUV outputs are written to memory (pack mode and tiling
// from the frame format code, flip and mirror from the orientation code, limited range from the
// media format, chroma phases; in the second generation also the input bit depth, the input crop
// and the aligned output size). Each generation has one body for its display, main and
// post-processing instances, which works on the common layout below.
#pragma once

#include "rux/records/isp_records.h"

// The layout of jeb_rux_isp_ofa_1_dp_t and its mp and ppp twins (whose field names end in _mp and
// _ppp), with the display instance's names.
struct jeb_rux_isp_ofa_1_common_t {
  RUX_ISP_OFA_1_DP_FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)
};
static_assert(sizeof(jeb_rux_isp_ofa_1_common_t) == 40, "ofa_1 common layout size");
static_assert(sizeof(jeb_rux_isp_ofa_1_mp_t) == 40 && sizeof(jeb_rux_isp_ofa_1_ppp_t) == 40,
              "the ofa_1 instances share the common layout");

// The layout of jeb_rux_isp_ofa_2_dp_t and its mp and ppp twins.
struct jeb_rux_isp_ofa_2_common_t {
  RUX_ISP_OFA_2_DP_FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)
};
static_assert(sizeof(jeb_rux_isp_ofa_2_common_t) == 60, "ofa_2 common layout size");
static_assert(sizeof(jeb_rux_isp_ofa_2_mp_t) == 60 && sizeof(jeb_rux_isp_ofa_2_ppp_t) == 60,
              "the ofa_2 instances share the common layout");
