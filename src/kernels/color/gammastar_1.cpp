// Grid-based local tone mapper (gammastar_1): switches, chroma and similarity curves from the
// tuning, and the grid of per-block tone curves from the local tone-mapping result, or one
// built-in curve in every cell without it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/tables/tone_tables.h"
#include "run/last_write.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int kMaxRows = 500;
constexpr int kMaxCols = 145;
constexpr int kCellValues = 22;
constexpr int kGridBytes = 22000;
constexpr int kSpatialWeights = 64;
constexpr int kFallbackWidth = 1920;
constexpr int kFallbackHeight = 1080;

constexpr uint16_t kDefaultCell[kCellValues] = {32768, 37431, 42094, 46757, 51419, 56082, 60745, 65408,
                                                256,   256,   256,   256,   256,   256,   256,   0,
                                                4663,  9326,  13989, 18651, 23314, 27977};

// Index shift of the spatial weights for blocks above 64 pixels: 1 for two 64-pixel spans, 2 for
// four, else 0.
int32_t spatial_index_shift(int64_t block_size) {
  if (block_size <= 64) return 0;
  const int64_t spans = (block_size + 63) / 64;
  return spans == 2 ? 1 : spans == 4 ? 2 : 0;
}

void compute_gammastar_params(const rux::jeb_rux_algo_gammastar_t* tuning, jeb_rux_isp_gammastar_1_t* record) {
  record->crop_enable = 0;
  std::fill(record->crop_parameters, record->crop_parameters + 4, 0);
  record->init_row = 0;
  record->init_col = 0;
  std::copy(tuning->rgb2ycoeff, tuning->rgb2ycoeff + 5, record->rgb2y_coef);
  record->extrap_blend_alpha = tuning->extrap_blend_alpha;
  std::copy(tuning->spatial_weights_vector, tuning->spatial_weights_vector + kSpatialWeights, record->spatial_weight);
  record->tm_blk_sz_shift = tuning->tmblksz;
  // The block is 2^tmblksz pixels (a shift outside 0..30 counts as the largest block).
  const int shift = tuning->tmblksz >= 0 && tuning->tmblksz <= 30 ? tuning->tmblksz : 30;
  record->spatial_index_shift = spatial_index_shift(int64_t{1} << shift);
  record->output_shift = tuning->output_shift;
  record->saturation_enable = tuning->saturation_enable;
  std::copy(tuning->cu_similarityweightmapping_x, tuning->cu_similarityweightmapping_x + 11,
            record->cu_similarity_weight_mapping_x);
  std::copy(tuning->cu_similarityweightmapping_y, tuning->cu_similarityweightmapping_y + 10,
            record->cu_similarity_weight_mapping_b);
  std::copy(tuning->cu_similarityweightmapping_slope, tuning->cu_similarityweightmapping_slope + 10,
            record->cu_similarity_weight_mapping_a);
  std::copy(tuning->cu_chromacontrol_x, tuning->cu_chromacontrol_x + 10, record->cu_chroma_control_x);
  std::copy(tuning->cu_chromacontrol_y, tuning->cu_chromacontrol_y + 9, record->cu_chroma_control_b);
  std::copy(tuning->cu_chromacontrol_slope, tuning->cu_chromacontrol_slope + 9, record->cu_chroma_control_a);
}

void default_gammastar_params(jeb_rux_isp_gammastar_1_t* record) {
  record->crop_enable = 0;
  std::fill(record->crop_parameters, record->crop_parameters + 4, 0);
  record->saturation_enable = 0;
  const int32_t rgb2y[5] = {64, 128, 64, 0, 0};
  std::copy(rgb2y, rgb2y + 5, record->rgb2y_coef);
  record->extrap_blend_alpha = 64;
  std::fill(record->spatial_weight, record->spatial_weight + kSpatialWeights, 0);
  record->tm_blk_sz_shift = 6;
  record->init_row = 0;
  record->init_col = 0;
  record->spatial_index_shift = 0;
  record->output_shift = 0;
  for (int k = 0; k < 11; ++k) record->cu_similarity_weight_mapping_x[k] = 192 * k;
  std::fill(record->cu_similarity_weight_mapping_b, record->cu_similarity_weight_mapping_b + 10, 255);
  std::fill(record->cu_similarity_weight_mapping_a, record->cu_similarity_weight_mapping_a + 10, 0);
  std::copy(rux::tone_tables::kCuChromaControlX, rux::tone_tables::kCuChromaControlX + 10, record->cu_chroma_control_x);
  std::copy(rux::tone_tables::kCuChromaControlB, rux::tone_tables::kCuChromaControlB + 9, record->cu_chroma_control_b);
  std::fill(record->cu_chroma_control_a, record->cu_chroma_control_a + 9, 256);
  record->tm_num_rows = 107;
  record->tm_num_cols = 81;
}

// The grid and the block geometry of the local tone-mapping result. A block size of 0 or below has
// no shift or weights: those stay as the tuning set them.
void take_ltm_grid(const jeb_ltm_results& ltm, jeb_rux_isp_gammastar_1_t* record) {
  const int32_t rows = std::clamp(ltm.grid_rows, 0, kMaxRows);
  const int32_t cols = std::clamp(ltm.grid_columns, 0, kMaxCols);
  record->tm_num_rows = rows;
  record->tm_num_cols = cols;
  const int32_t block = ltm.block_size;
  if (block > 0) {
    record->tm_blk_sz_shift =
        rux::numeric::trunc_to_int(static_cast<double>(std::log(static_cast<float>(block)) / 0.6931472f));
    const int32_t c = std::min(block, kSpatialWeights);
    for (int i = 0; i < kSpatialWeights; ++i) record->spatial_weight[i] = i < c ? c - 1 - i : 0;
    record->spatial_index_shift = spatial_index_shift(block);
  }
  const int64_t bytes = std::min<int64_t>(int64_t{2} * kCellValues * cols * rows, kGridBytes);
  std::memcpy(record->tm_grid_xay, ltm.grid, static_cast<std::size_t>(bytes));
}

// What this thread last wrote into a gammastar_1 record that the run found in place: the number of
// cells of the default grid it filled (0 when the grid came from a result). A later run that finds
// the same record in place and fills as many cells leaves the grid (up to 141 KB) as it is.
struct Written {
  rux::LastWrite write;
  std::size_t default_cells = 0;
};

// Without a result every cell of a grid covering the frame in blocks of 2^shift holds the default
// curve.
void fill_default_grid(int32_t width, int32_t height, Written* written, jeb_rux_isp_gammastar_1_t* record) {
  const int shift = std::clamp(record->tm_blk_sz_shift, 0, 30);
  const int64_t block = int64_t{1} << shift;
  const int64_t rows = std::min<int64_t>(((height + block - 1) >> shift) + 1, kMaxRows);
  const int64_t cols = std::min<int64_t>(((width + block - 1) >> shift) + 1, kMaxCols);
  record->tm_num_rows = static_cast<int32_t>(rows);
  record->tm_num_cols = static_cast<int32_t>(cols);
  if (rows <= 0 || cols <= 0) return;
  const std::size_t cells = static_cast<std::size_t>(rows * cols);
  if (written != nullptr && written->default_cells == cells) return;
  if (written != nullptr) written->default_cells = rux::LastWrite::in_place(record) ? cells : 0;
  // The first cell, then the cells written so far copied behind them, doubling each time.
  unsigned char* grid = reinterpret_cast<unsigned char*>(record->tm_grid_xay);
  const std::size_t total = cells * sizeof kDefaultCell;
  std::memcpy(grid, kDefaultCell, sizeof kDefaultCell);
  for (std::size_t done = sizeof kDefaultCell; done < total; done *= 2) {
    std::memcpy(grid + done, grid, std::min(done, total - done));
  }
}

}  // namespace

int32_t jeb_rux_compute_gammastar_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                    const rux::jeb_rux_algo_gammastar_t* gammastar, const jeb_ltm_results* ltm,
                                    jeb_rux_isp_gammastar_1_t* record) {
  if (record == nullptr) return -1;
  record->gamma_star_en =
      run_kernel != nullptr && run_kernel->enable != 0 && gammastar != nullptr && gammastar->gammastar_enable != 0 ? 1
                                                                                                                   : 0;
  int32_t width = kFallbackWidth;
  int32_t height = kFallbackHeight;
  if (run_kernel != nullptr && run_kernel->resolution_history != nullptr) {
    width = run_kernel->resolution_history->output_width;
    height = run_kernel->resolution_history->output_height;
  }
  record->frame_width = width;
  if (gammastar != nullptr) {
    compute_gammastar_params(gammastar, record);
  } else {
    default_gammastar_params(record);
  }
  // Inside a run, what this thread last wrote: worth consulting only when it was this record, in
  // the handle's previous run, and the record is still in place.
  Written* written = rux::run_in_progress() ? &rux::this_thread_object<Written>() : nullptr;
  if (written != nullptr && !written->write.holds(record)) written->default_cells = 0;
  if (ltm != nullptr) {
    take_ltm_grid(*ltm, record);
    if (written != nullptr) written->default_cells = 0;
  } else {
    fill_default_grid(width, height, written, record);
  }
  if (written != nullptr) {
    if (rux::LastWrite::in_place(record)) {
      written->write.wrote(record);
    } else {
      written->write.forget();
    }
  }
  return 0;
}
