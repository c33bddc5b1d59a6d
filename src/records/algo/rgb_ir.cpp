// Defaults and validation of the rgb ir records (rux/records/algo/rgb_ir.h).
#include "rux/records/algo/rgb_ir.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

// In kIRmodelSigma, kIRmodelOffset and kIRmodelGridIndices only indices 0 to 2 vary; the other
// thirteen hold 1, 0 and -1.
constexpr int32_t kIRmodelSigma[16] = {225, 325, 305, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int32_t kIRmodelOffset[16] = {50, 42, 55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kIRmodelGridIndices[16] = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Read in rows of four, the first row and first column are 0 and the rest is the outer product of
// 1, 2, 1 with itself; the entries sum to 16.
constexpr int32_t kYComputeWeights[16] = {0, 0, 0, 0, 0, 1, 2, 1, 0, 2, 4, 2, 0, 1, 2, 1};

}  // namespace

RUX_ALGO_RECORD_OPS(rgb_ir_2_0, RUX_ALGO_RGB_IR_2_0_FIELDS)
RUX_ALGO_ALIAS_OPS(rgb_ir_2_1, rgb_ir_2_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(x2imd1, RUX_ALGO_X2IMD1_FIELDS)

}  // namespace rux
