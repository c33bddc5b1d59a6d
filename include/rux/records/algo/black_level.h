// Black-level records: the global and 4x4 black levels, the optical-black levels of the HDR
// kernels, the under-correction level and the low-dynamic-range black level and white balance.
#pragma once

#include "rux/records/algo_record_decl.h"

// dss_bluc: Read by the kernels vmo_blc, vmo_blc_b and vmo_blc_c; a single field,
// under_correction_level.
#define RUX_ALGO_DSS_BLUC_FIELDS(S, A)            \
  S(int32_t, under_correction_level, 0, 2048, 0)

// global_black_level: Read by 21 kernels; four black levels, cc1 to cc4, as floats: the black
// level of the four positions of a 2 x 2 pixel cell in row order (top-left, top-right, bottom-left,
// bottom-right), in the sensor's own code values at its own bit depth (64 on a 10-bit sensor is 64
// of 1023); each kernel scales them to its precision.
// The same fields, ranges and defaults serve ob_black_level.
#define RUX_ALGO_BLACK_LEVEL_FIELDS(S, A)  \
  S(float, cc1, 0.0f, 65535.0f, 0.0f)      \
  S(float, cc2, 0.0f, 65535.0f, 0.0f)      \
  S(float, cc3, 0.0f, 65535.0f, 0.0f)      \
  S(float, cc4, 0.0f, 65535.0f, 0.0f)

// global_black_level_4x4: Read by the kernels dol_lite_1_0, dol_lite_1_1, vmo_blc, vmo_blc_b and
// vmo_blc_c; sixteen black levels, cc, as floats.
#define RUX_ALGO_GLOBAL_BLACK_LEVEL_4X4_FIELDS(S, A)  \
  A(float, cc, 16, 0.0f, 65535.0f, all(0.0f))

// isp_general_data: Read by the kernels vmo_blc, vmo_blc_b and vmo_blc_c; a single field,
// kru_version, 1 by default.
#define RUX_ALGO_ISP_GENERAL_DATA_FIELDS(S, A)  \
  S(int32_t, kru_version, 0, 1, 1)

// ldrblc: Read by the ldr_blc_1 kernel; a single enable flag, on by default.
#define RUX_ALGO_LDRBLC_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

// ldrwb: Read by the ldr_wb_1 kernel; an enable, a saturation value and a highlight clipping flag.
#define RUX_ALGO_LDRWB_FIELDS(S, A)          \
  S(int32_t, enable, 0, 1, 1)                \
  S(int32_t, saturation_value, 0, 32767, 0)  \
  S(int32_t, clip_highlights, 0, 1, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(dss_bluc, RUX_ALGO_DSS_BLUC_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(global_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(global_black_level_4x4, RUX_ALGO_GLOBAL_BLACK_LEVEL_4X4_FIELDS, 64)
RUX_ALGO_RECORD_TYPE(isp_general_data, RUX_ALGO_ISP_GENERAL_DATA_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(ldrblc, RUX_ALGO_LDRBLC_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(ldrwb, RUX_ALGO_LDRWB_FIELDS, 12)
// ob_black_level: Read by the kernels hdr_stitch_1w and linearization2hdr; four black levels cc1 to
// cc4 as floats, with the types, defaults and ranges of global_black_level.
RUX_ALGO_RECORD_TYPE(ob_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS, 16)

}  // namespace rux
