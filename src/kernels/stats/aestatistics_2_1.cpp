// Auto-exposure statistics, version 2.1: the grid, pattern and shifts of version 2.0 in the
// stream-constant stage, the cell weights in the per-frame stage. Unlike version 2.0 a missing
// input gives the record's defaults and a disabled kernel its no-op values, both as success.
#include "kernels/stats/aestatistics_2_1.h"

#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "platform/jeb_log.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "rux/utils/c_utils.h"

namespace rux {

namespace common = aestatistics_2;

// The stream-constant stage has no change test and the per-frame stage has
// isChanged_aestatistics_2_1. The per-frame stage reads mGridWidth and mGridHeight, which only the
// stream-constant stage sets.
const quz::vector<RuxKernel_aestatistics_2_1::callPair, 2> RuxKernel_aestatistics_2_1::mCallPairs = {
    {&RuxKernel_aestatistics_2_1::jeb_wug_compute_aestatistics_2_1_stream_constant, nullptr},
    {&RuxKernel_aestatistics_2_1::jeb_wug_compute_aestatistics_2_1,
     &RuxKernel_aestatistics_2_1::isChanged_aestatistics_2_1},
};

namespace {

constexpr const char* kStreamConstantName = "jeb_wug_compute_aestatistics_2_1_stream_constant";

// The weight grid's own size.
uint32_t weight_cells(const jeb_qov_hist_weight_grid& weight_grid) {
  // The product is taken in uint32_t after the cast. A 32 x 24 grid gives 768, the size of
  // mWeights, so each caller bounds the sides before copying or comparing this many bytes.
  return static_cast<uint32_t>(weight_grid.grid_width) * weight_grid.grid_height;
}

}  // namespace

// The only required inputs are the run entry and the general data. The weight grid may be null, so
// both stages test it themselves.
int32_t RuxKernel_aestatistics_2_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // Without the frame size the grid is left as disabled.
  return contract::gate(record, run_kernel != nullptr && input<vuq_general_data_t>(in) != nullptr,
                        contract::enabled(run_kernel) && run_kernel->resolution_history != nullptr,
                        contract::WriteDefaults{}, contract::WriteNoop{});
}

int32_t RuxKernel_aestatistics_2_1::jeb_wug_compute_aestatistics_2_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto [weight_grid, general_data] = in;
  jeb_rux_isp_aestatistics_2_1_t* record = output->record();

  // Defaults come first, so every field not written below keeps its default value, as do the
  // window fields on the error return.
  set_default_values(record);
  record->ae_en = run_kernel->enable;
  record->rst_hist_array = run_kernel->enable;

  // check makes a non-null resolution history part of the enabled condition, and this stage
  // dereferences it without a test of its own.
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // The output width is halved here, and calculate_aestatistics_grid halves it again when
  // width_halved is set. An output width of 4000 gives a frame_width of 2000 and a region 1000
  // pixels wide.
  const common::aestatistics_grid grid =
      common::calculate_aestatistics_grid(general_data, history.output_width / 2, history.output_height);
  record->sensor_mode = grid.sensor_mode;
  record->grid_width = grid.grid_width;
  record->block_width = grid.block_width;
  record->grid_height = grid.grid_height;
  record->block_height = grid.block_height;

  int x_start = 0;
  int x_end = 0;
  int y_start = 0;
  int y_end = 0;
  // On failure the grid sizes are already in the record, but the window, pattern and shifts are
  // not. The previous run's stored grid is also kept.
  if (!common::place_aestatistics_grid(run_kernel, grid, &x_start, &x_end, &y_start, &y_end)) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in x_start=%d, x_end=%d, y_start=%d, y_end=%d parameters",
            kStreamConstantName, x_start, x_end, y_start, y_end);
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR (sensor_mode=%d, input_frame_width=%d, width_halved=%d)",
            kStreamConstantName, grid.sensor_mode, grid.frame_width, grid.width_halved ? 1 : 0);
    return -1;
  }
  record->x_start = x_start;
  record->x_end = x_end;
  record->y_start = y_start;
  record->y_end = y_end;

  common::aestatistics_pat pat;
  common::calculate_pat_parameters(general_data, grid.sensor_mode, grid.md_multi_a, grid.md_multi_b, pat);
  common::write_pattern(record, pat);
  // Ids 0 to 3 get shift 7. Ids 4 to 7 get 0 for an md multi-exposure sensor and 7 otherwise.
  common::jeb_rux_common_calculate_aestatistics_set_shift_id_parameters(record->shift_id, 0, grid.md_multi_b);

  mGridWidth = grid.grid_width;
  mGridHeight = grid.grid_height;
  // This seeds the change test. A grid beyond 32 x 24 would overflow mWeights, so it is skipped
  // and mWeights keeps its old contents.
  if (weight_grid != nullptr && weight_grid->weights != nullptr &&
      weight_grid->grid_width <= common::kMaxGridWidth && weight_grid->grid_height <= common::kMaxGridHeight) {
    std::memcpy(mWeights, weight_grid->weights, weight_cells(*weight_grid));
  }
  return 0;
}

// A missing weight grid, or one outside 16..32 by 16..24, returns success without touching the
// record or mWeights.
int32_t RuxKernel_aestatistics_2_1::jeb_wug_compute_aestatistics_2_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  const auto* weight_grid = input<jeb_qov_hist_weight_grid>(in);
  if (!common::validate_weights_params(weight_grid, common::kMinGridWidth, common::kMaxGridWidth,
                                       common::kMinGridHeight, common::kMaxGridHeight)) {
    return 0;
  }
  return calculate_aestatistics_2_1_weights(weight_grid, output->record());
}

// Cell i of the stored grid, counted row by row, goes to element i / 8 of array i % 8, so cell 10
// lands in element 1 of cell2. The weights are uint8_t, so only the upper bound 15 needs a clamp.
int32_t RuxKernel_aestatistics_2_1::calculate_aestatistics_2_1_weights(const jeb_qov_hist_weight_grid* weight_grid,
                                                                       jeb_rux_isp_aestatistics_2_1_t* record) {
  // The stored grid comes from the stream-constant stage (at most 32 x 24); an object that never
  // ran it has no grid to fill.
  const int64_t grid_cells = static_cast<int64_t>(mGridWidth) * mGridHeight;
  if (mGridWidth < 0 || mGridHeight < 0 || grid_cells > common::kMaxCells) return -1;

  const uint8_t* weights = weight_grid->weights;
  uint8_t resized[common::kMaxCells] = {};
  int32_t status = 0;
  // A weight grid of another size is resampled to the stored grid, and a nonzero resize status is
  // returned to the caller.
  if (weight_grid->grid_width != mGridWidth || weight_grid->grid_height != mGridHeight) {
    status = resize_2d_array_uint8(weights, weight_grid->grid_width, weight_grid->grid_height, resized,
                                   static_cast<uint32_t>(mGridWidth), static_cast<uint32_t>(mGridHeight));
    weights = resized;
  }
  // A failed resize wrote nothing: the record keeps its weights.
  if (status == 0) {
    int32_t (*cells[common::kCellArrays])[common::kCellsPerArray];
    common::cell_arrays(record, cells);
    for (int64_t i = 0; i < grid_cells; ++i) {
      const int32_t weight = weights[i];
      (*cells[i % common::kCellArrays])[i / common::kCellArrays] =
          weight < common::kMaxWeight ? weight : common::kMaxWeight;
    }
  }
  // The weight grid as given (validated to at most 32 x 24), for the change test.
  std::memcpy(mWeights, weight_grid->weights, weight_cells(*weight_grid));
  return status;
}

// The test compares against the statistics grid's size, not the size last copied. A 16 x 16 weight
// grid on a 32 x 24 grid is reported as changed on every call, and a missing one as unchanged.
bool RuxKernel_aestatistics_2_1::isChanged_aestatistics_2_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                            const Inputs& in) {
  const auto* weight_grid = input<jeb_qov_hist_weight_grid>(in);
  if (weight_grid == nullptr || weight_grid->weights == nullptr) return false;
  if (weight_grid->grid_width != mGridWidth || weight_grid->grid_height != mGridHeight) return true;
  const uint32_t count = weight_cells(*weight_grid);
  // This keeps memcmp within mWeights for a weight grid larger than 768 cells.
  if (count > common::kMaxCells) return true;
  return std::memcmp(weight_grid->weights, mWeights, count) != 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(aestatistics_2_1, rux::RuxKernel_aestatistics_2_1, 2)
