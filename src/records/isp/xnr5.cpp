// Multi-band YUV noise reduction, generation 5 (xnr_5_1 and xnr_5_2): per band (vhf, hf, mf, lf,
// vlf) a bilateral filter driven by a noise model of base functions, radial, colour and grey
// dependence; xnr_5_2 adds local chroma suppression, band powers and downscale coefficients.
#include "rux/records/isp/xnr5.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/xnr5_tables.h"

namespace {

using namespace rux::xnr5_tables;

// Default of top_hus_mf_image_coefs.
constexpr int32_t kTopHusMfImageCoefs[5] = {
    2731, 1963, 683, 85, 0
};

// Default of top_hus_mf_delta_coefs.
constexpr int32_t kTopHusMfDeltaCoefs[5] = {
    4096, 2560, 0, -512, 0
};

// Default of hf_blf_noisemodel_basefunc_v_a_x and vlf_blf_noisemodel_basefunc_v_a_x.
constexpr int32_t kHfVlfBasefuncVAX[5] = {
    0, 165, 396, 693, 1023
};

// Default of mf_blf_noisemodel_basefunc_y_a_x.
constexpr int32_t kMfBasefuncYAX[5] = {
    0, 198, 462, 726, 1023
};

// Default of mf_blf_noisemodel_basefunc_v_c_x and lf_blf_noisemodel_basefunc_v_c_x.
constexpr int32_t kMfLfBasefuncVCX[5] = {
    0, 264, 429, 594, 1023
};

// Default of top_ds_2x_coefs.
constexpr int32_t kTopDs2xCoefs[5] = {
    1624, 1215, 386, -166, -199
};

// Default of top_ds_4x_coefs.
constexpr int32_t kTopDs4xCoefs[7] = {
    629, 592, 491, 351, 206, 86, 8
};

}  // namespace

RUX_ISP_RECORD_OPS(xnr_5_1, RUX_ISP_XNR_5_1_FIELDS)
// Defaults of jeb_rux_isp_xnr_5_2_t that differ from jeb_rux_isp_xnr_5_1_t, and its no-op values.
#define RUX_ISP_XNR_5_2_PREFIX_VALUES(V)         \
  V(top_xnr_bypass, keep, 1)                     \
  V(Bypass, keep, 1)                             \
  V(hf_blf_2dfir_dcdc_thresh_y_y, 314573, keep)  \
  V(hf_blf_2dfir_dcdc_thresh_y_u, 314573, keep)  \
  V(hf_blf_2dfir_dcdc_thresh_y_v, 314573, keep)  \
  V(hf_blf_2dfir_dcdc_thresh_uv_y, 314573, keep) \
  V(hf_blf_2dfir_dcdc_thresh_uv_u, 314573, keep) \
  V(hf_blf_2dfir_dcdc_thresh_uv_v, 314573, keep) \
  V(mf_blf_2dfir_dcdc_thresh_y_y, 52429, keep)   \
  V(mf_blf_2dfir_dcdc_thresh_y_u, 52429, keep)   \
  V(mf_blf_2dfir_dcdc_thresh_y_v, 52429, keep)   \
  V(mf_blf_2dfir_dcdc_thresh_uv_y, 314573, keep) \
  V(mf_blf_2dfir_dcdc_thresh_uv_u, 314573, keep) \
  V(mf_blf_2dfir_dcdc_thresh_uv_v, 314573, keep)
RUX_ISP_PREFIX_RECORD_OPS(xnr_5_2, RUX_ISP_XNR_5_1_FIELDS, RUX_ISP_XNR_5_2_PREFIX_VALUES, RUX_ISP_XNR_5_2_ADDED_FIELDS)
