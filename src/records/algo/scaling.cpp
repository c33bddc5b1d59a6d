// Defaults and validation of the scaling records (rux/records/algo/scaling.h).
#include "rux/records/algo/scaling.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/scaling_tables.h"

namespace rux {
namespace {

using namespace scaling_tables;

// 12 depthwise 7x7 kernels, each 1 at rows 2 and 3, columns 2 and 3, and 0 elsewhere.
void fill_depthwise_kernels(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t row = i % 49 / 7;
    const std::size_t column = i % 7;
    out[i] = (row == 2 || row == 3) && (column == 2 || column == 3) ? 1 : 0;
  }
}

// 12 rows of 30 pointwise weights: rows 4g to 4g + 3 are 1 in columns 10g to 10g + 9.
void fill_pointwise_kernels(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = i % 30 / 10 == i / 30 / 4 ? 1 : 0;
}

}  // namespace

RUX_ALGO_RECORD_OPS(vmo_inputscaler, RUX_ALGO_VMO_INPUTSCALER_FIELDS)
RUX_ALGO_RECORD_OPS(ds_dynamic, RUX_ALGO_DS_DYNAMIC_FIELDS)
RUX_ALGO_RECORD_OPS(outputscaler_2_0, RUX_ALGO_OUTPUTSCALER_2_0_FIELDS)
RUX_ALGO_RECORD_OPS(sc_outputscaler_dp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)
RUX_ALGO_RECORD_OPS(sc_outputscaler_dp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)
RUX_ALGO_RECORD_OPS(sc_outputscaler_ppp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)
RUX_ALGO_RECORD_OPS(sc_outputscaler_ppp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS)
RUX_ALGO_RECORD_OPS(tvs_1_0, RUX_ALGO_TVS_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(upscaler_1_0, RUX_ALGO_UPSCALER_1_0_FIELDS)

}  // namespace rux
