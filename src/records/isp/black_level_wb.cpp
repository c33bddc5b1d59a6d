// Black level and white balance records: default tables and rules, and the records' operations.
#include "rux/records/isp/black_level_wb.h"

#include "records/record_ops.h"

namespace {

// Gain channel of each 4 x 4 pattern position, row by row, as tuned.
constexpr int32_t kWbIndexMatrix[16] = {0, 4, 0, 4, 3, 1, 3, 1, 0, 4, 0, 4, 3, 1, 3, 1};

}  // namespace

RUX_ISP_RECORD_OPS(hdr_blc_1, RUX_ISP_HDR_BLC_1_FIELDS)
RUX_ISP_RECORD_OPS(hdr_wb_1, RUX_ISP_HDR_WB_1_FIELDS)
RUX_ISP_RECORD_OPS(ldr_blc_1, RUX_ISP_LDR_BLC_1_FIELDS)
RUX_ISP_RECORD_OPS(ldr_wb_1, RUX_ISP_LDR_WB_1_FIELDS)
RUX_ISP_RECORD_OPS(vmo_blc, RUX_ISP_VMO_BLC_FIELDS)
RUX_ISP_ALIAS_OPS(vmo_blc_b, vmo_blc, RUX_ISP_VMO_BLC_B_VALUES)
RUX_ISP_ALIAS_OPS(vmo_blc_c, vmo_blc, RUX_ISP_VMO_BLC_C_VALUES)
RUX_ISP_RECORD_OPS(vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS)
RUX_ISP_ALIAS_OPS(vmo_gridbaseob_b, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_B_VALUES)
RUX_ISP_ALIAS_OPS(vmo_gridbaseob_c, vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_C_VALUES)
RUX_ISP_RECORD_OPS(vmo_wb, RUX_ISP_VMO_WB_FIELDS)
RUX_ISP_ALIAS_OPS(vmo_wb_stills, vmo_wb, RUX_ISP_VMO_WB_STILLS_VALUES)
RUX_ISP_ALIAS_OPS(wb_sis, vmo_wb, RUX_ISP_WB_SIS_VALUES)
RUX_ISP_RECORD_OPS(wb_1_1, RUX_ISP_WB_1_1_FIELDS)
