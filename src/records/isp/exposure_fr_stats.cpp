// Exposure and filter-response statistics records: default tables and rules, and the records' operations.
#include "rux/records/isp/exposure_fr_stats.h"

#include "records/record_ops.h"

namespace {}  // namespace

RUX_ISP_RECORD_OPS(aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS)
RUX_ISP_ALIAS_OPS(aestatistics_2_1, aestatistics_2_0, RUX_ISP_AESTATISTICS_2_1_VALUES)
RUX_ISP_RECORD_OPS(af_awb_frstatistics_2_0, RUX_ISP_AF_AWB_FRSTATISTICS_2_0_FIELDS)
RUX_ISP_RECORD_OPS(fr_grid_1_0, RUX_ISP_FR_GRID_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_aestatistics, RUX_ISP_VMO_AESTATISTICS_FIELDS)
RUX_ISP_RECORD_OPS(vmo_af_awb_fr_statistics, RUX_ISP_VMO_AF_AWB_FR_STATISTICS_FIELDS)
