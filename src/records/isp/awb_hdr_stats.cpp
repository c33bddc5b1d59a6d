// White-balance and HDR statistics records: default tables and rules, and the records' operations.
#include "rux/records/isp/awb_hdr_stats.h"

#include "records/record_ops.h"

namespace {}  // namespace

RUX_ISP_RECORD_OPS(awbstatistics_2_0, RUX_ISP_AWBSTATISTICS_2_0_FIELDS)
RUX_ISP_RECORD_OPS(hdrstats_1, RUX_ISP_HDRSTATS_1_FIELDS)
RUX_ISP_RECORD_OPS(rgbs_grid_1_0, RUX_ISP_RGBS_GRID_1_0_FIELDS)
RUX_ISP_RECORD_OPS(rgbs_statistics_1_0, RUX_ISP_RGBS_STATISTICS_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_awbstatistics, RUX_ISP_VMO_AWBSTATISTICS_FIELDS)
