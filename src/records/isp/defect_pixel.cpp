// Defect pixel correction records: default tables and rules, and the records' operations.
#include "rux/records/isp/defect_pixel.h"

#include "records/isp/record_rules.h"
#include "records/record_ops.h"
#include "records/tables/defect_tables.h"

namespace {

using rux::isp::repeat;
using namespace rux::defect_tables;

// x knots of the raw-versus-bound config units (lower and upper), as tuned.
constexpr int32_t kRawBoundX[8] = {0, 18, 36, 54, 73, 91, 109, 127};

// Static defect table: 114 filled entries (x, y), as tuned; the rest is 0.
constexpr int32_t kStaticLutX[1024] = {9,   86, 91, 74, 58, 70, 30, 80, 20, 23, 73,  15, 47, 20, 12, 76, 13, 53, 70,
                                       77,  18, 97, 71, 27, 32, 51, 11, 22, 57, 4,   25, 51, 78, 80, 81, 36, 49, 64,
                                       100, 18, 28, 19, 60, 15, 45, 77, 78, 86, 99,  25, 16, 42, 55, 68, 12, 47, 70,
                                       92,  89, 21, 6,  9,  92, 5,  13, 10, 80, 11,  39, 79, 49, 22, 78, 97, 38, 80,
                                       36,  94, 3,  73, 21, 51, 88, 64, 69, 88, 89,  83, 88, 17, 66, 88, 90, 67, 83,
                                       8,   37, 85, 52, 90, 99, 98, 12, 96, 9,  100, 60, 78, 12, 17, 39, 45, 72, 86};
constexpr int32_t kStaticLutY[1024] = {1,  1,  4,  6,  7,  7,  9,  11, 13, 13, 13, 14, 14, 15, 16, 19, 20,  20,  20,
                                       20, 21, 22, 24, 26, 29, 29, 31, 33, 34, 35, 35, 35, 35, 37, 37, 38,  39,  39,
                                       39, 40, 41, 43, 43, 44, 44, 46, 46, 46, 47, 49, 51, 53, 53, 53, 54,  55,  55,
                                       55, 56, 57, 58, 59, 59, 63, 63, 65, 65, 67, 67, 67, 68, 72, 73, 73,  76,  76,
                                       77, 77, 78, 78, 79, 80, 80, 81, 81, 81, 81, 82, 82, 83, 83, 83, 84,  88,  88,
                                       89, 89, 89, 90, 90, 90, 92, 93, 94, 95, 96, 97, 98, 99, 99, 99, 100, 100, 100};

// Mask block repeated over pmasks (16 times, then 0).
constexpr int32_t kPmaskBlock[8] = {0, 2, 4, 10, 14, 20, 22, 24};

}  // namespace

RUX_ISP_RECORD_OPS(vmo_dpc, RUX_ISP_VMO_DPC_FIELDS)
RUX_ISP_RECORD_OPS(dpc_1_1, RUX_ISP_DPC_1_1_FIELDS)
RUX_ISP_RECORD_OPS(dpc_1_3, RUX_ISP_DPC_1_3_FIELDS)
