// Pixel formatters (bypass, column and row removal, window) and the three generations of output
// formatters (tiling, pack mode, flip, mirror, reduced range, patterns, crop and output size).
#include "rux/records/isp/formatters.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of p_e.
constexpr int32_t kPE[2] = {
    1, 3
};

// Default of p_o.
constexpr int32_t kPO[2] = {
    3, 1
};

}  // namespace

RUX_ISP_RECORD_OPS(ofa_1_dp, RUX_ISP_OFA_1_DP_FIELDS)
RUX_ISP_RECORD_OPS(ofa_1_mp, RUX_ISP_OFA_1_MP_FIELDS)
RUX_ISP_RECORD_OPS(ofa_1_ppp, RUX_ISP_OFA_1_PPP_FIELDS)
RUX_ISP_RECORD_OPS(ofa_2_dp, RUX_ISP_OFA_2_DP_FIELDS)
RUX_ISP_RECORD_OPS(ofa_2_mp, RUX_ISP_OFA_2_MP_FIELDS)
RUX_ISP_RECORD_OPS(ofa_2_ppp, RUX_ISP_OFA_2_PPP_FIELDS)
RUX_ISP_RECORD_OPS(pixelformatter, RUX_ISP_PIXELFORMATTER_FIELDS)
RUX_ISP_RECORD_OPS(vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_FIELDS)
RUX_ISP_RECORD_OPS(vmo_pixelformatter, RUX_ISP_VMO_PIXELFORMATTER_FIELDS)

// Aliases with the defaults of jeb_rux_isp_pixelformatter_t and its no-op values, written by the alias.
#define RUX_ISP_PIXELFORMATTER_AS_BASE_VALUES(V) \
  V(m_bypass, keep, 0)                           \
  V(m_ColRemoval, keep, 0)                       \
  V(m_xstart, keep, 0)                           \
  V(m_ystart, keep, 0)                           \
  V(m_xsize, keep, 0)                            \
  V(m_ysize, keep, 0)
RUX_ISP_ALIAS_OPS(pixelformatter_b, pixelformatter, RUX_ISP_PIXELFORMATTER_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pixelformatter_c, pixelformatter, RUX_ISP_PIXELFORMATTER_AS_BASE_VALUES)

// Aliases with the defaults of jeb_rux_isp_vmo_ofa_dp_t and its no-op values, written by the alias.
#define RUX_ISP_VMO_OFA_DP_AS_BASE_VALUES(V) \
  V(y_tiling, keep, 0)                       \
  V(pack_mode, keep, 0)                      \
  V(bypass_flip, keep, 0)                    \
  V(bypass_mirror, keep, 0)                  \
  V(bypass_reduced_range, keep, 0)           \
  V(p_e, keep, all(0))                       \
  V(p_o, keep, all(0))
RUX_ISP_ALIAS_OPS(vmo_ofa_mp, vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(vmo_ofa_ppp, vmo_ofa_dp, RUX_ISP_VMO_OFA_DP_AS_BASE_VALUES)
