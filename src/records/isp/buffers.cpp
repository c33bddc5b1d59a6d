// Input and output buffer records: default tables and rules, and the records' operations.
#include "rux/records/isp/buffers.h"

#include "records/record_ops.h"

namespace {}  // namespace

RUX_ISP_RECORD_OPS(io_buffer, RUX_ISP_IO_BUFFER_FIELDS)
RUX_ISP_RECORD_OPS(io_buffer_1_1, RUX_ISP_IO_BUFFER_1_1_FIELDS)
