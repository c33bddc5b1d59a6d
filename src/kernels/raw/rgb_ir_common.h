// Shared pieces of the RGB-IR kernels (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb): the colour maps of
// the 4x4 cell by colour order, the three CFA families with their interpolation neighbour sets, the
// IR model search and the size arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/rgb_ir.h"

namespace rux::rgb_ir {

// Colour ids of the 4x4 cell.
enum : uint8_t { kRed = 0, kGreen = 1, kBlue = 2, kIr = 3 };

// CFA family of a colour order: RGB-IR 2x2 (orders 4 to 11), RGB-IR 4x4 (256 to 263) or neither.
enum class Family { kDefault, k2x2, k4x4 };
Family family_of(const vuq_general_data_t* general_data);

// The 4x4 cell of a colour order, row by row; orders without a cell of their own (and a missing
// general data) give the default cell.
const uint8_t* colour_map(const vuq_general_data_t* general_data);
const uint8_t* default_colour_map();

// For R, G and B: the model at the first cell pixel (row order) of that colour whose grid index
// lies in 0..15, or -1. Indices outside 0..15 (the tuning may hold any value) name no model.
void find_models(const uint8_t* map, const int32_t* grid_indices, int model[3]);

// log2 of the smallest power of two not below in / out (integer quotient); 0 for a quotient of 0
// or 1.
int32_t binning_factor(int32_t in, int32_t out);

// 32768 * P(v) / v in single precision, truncated; P(v) the smallest power of two not below v.
// v must be positive.
int32_t scaled_dimension(int32_t v);

// The constant weight sets of a family, as described by the kernels: Bayer-restoration (8) and
// IR-interpolation (12) neighbours and the 5x5 luma weights per pixel of the cell.
const int32_t* bayer_rest_set(Family family, int pixel);
const int32_t* ir_interp_set(Family family, int pixel);
const int32_t* luma_5x5_set(Family family, int pixel);
int32_t luma_sum(Family family, int pixel);
const uint8_t* cfa_of(Family family);

// The base-271 correction curve: knots (12), slopes (11) and levels (11).
extern const int32_t kBaseCurveX[12];
extern const int32_t kBaseCurveA[11];
extern const int32_t kBaseCurveB[11];

// The sixteen per-pixel fields of a record, row digit then column digit (11 .. 44).
#define RUX_RGB_IR_PIXEL_FIELDS(R, name)                                                                               \
  {                                                                                                                    \
    &R::name##11, &R::name##12, &R::name##13, &R::name##14, &R::name##21, &R::name##22, &R::name##23, &R::name##24,    \
        &R::name##31, &R::name##32, &R::name##33, &R::name##34, &R::name##41, &R::name##42, &R::name##43, &R::name##44 \
  }

// CFA patterns and the Bayer-restoration and IR-interpolation neighbours of a family, written into
// any of the three records.
template <typename Record>
void write_cfa_and_neighbours(Record* record, Family family) {
  constexpr int32_t(Record::*bayer_rest[16])[8] = RUX_RGB_IR_PIXEL_FIELDS(Record, BayerRestNeighbors);
  constexpr int32_t(Record::*ir_interp[16])[12] = RUX_RGB_IR_PIXEL_FIELDS(Record, IRinterpNeighbors);
  const uint8_t* cfa = cfa_of(family);
  for (int p = 0; p < 16; ++p) {
    record->CFArgbir[p] = cfa[p];
    const int32_t* rest = bayer_rest_set(family, p);
    std::copy(rest, rest + 8, record->*bayer_rest[p]);
    const int32_t* interp = ir_interp_set(family, p);
    std::copy(interp, interp + 12, record->*ir_interp[p]);
  }
  const int32_t bayer[4] = {1, 0, 2, 1};
  std::copy(bayer, bayer + 4, record->CFAbayer);
}

// The 5x5 luma weights and their sums (rgb_ir_2_0 and rgb_ir_2_1).
template <typename Record>
void write_luma_5x5(Record* record, Family family) {
  constexpr int32_t(Record::*luma[16])[25] = RUX_RGB_IR_PIXEL_FIELDS(Record, LumaWeights);
  for (int p = 0; p < 16; ++p) {
    const int32_t* set = luma_5x5_set(family, p);
    std::copy(set, set + 25, record->*luma[p]);
    record->LumaWeightSums[p] = luma_sum(family, p);
  }
}

// Sigma, offset, height, width and maximum of the models found for R, G and B; a colour without a
// model keeps what the record holds. `limit` clamps to the register ranges when true.
template <typename Record, typename Tuning>
void write_models(Record* record, const Tuning& tuning, const int model[3], bool limit) {
  for (int c = 0; c < 3; ++c) {
    const int m = model[c];
    if (m < 0) continue;
    record->IRmodelSigma[c] = limit ? std::clamp(tuning.IRmodelSigma[m], 0, 16384) : tuning.IRmodelSigma[m];
    record->IRmodelOffset[c] = limit ? std::clamp(tuning.IRmodelOffset[m], 0, 256) : tuning.IRmodelOffset[m];
    record->IRmodelHeight[c] = limit ? std::clamp(tuning.IRmodelHeight[m], 0, 255) : tuning.IRmodelHeight[m];
    record->IRmodelWidth[c] = limit ? std::clamp(tuning.IRmodelWidth[m], 0, 255) : tuning.IRmodelWidth[m];
    record->IRmodelMax[c] = limit ? std::clamp(tuning.IRmodelMax[m], 0, 256) : tuning.IRmodelMax[m];
  }
}

// 65536 / sigma per colour (integer division, sigma taken as at least 1).
template <typename Record>
void write_scaled_sigmas(Record* record) {
  for (int c = 0; c < 3; ++c) record->IRscaledModelSigma[c] = 65536 / std::max(record->IRmodelSigma[c], 1);
}

// The flow rgb_ir_2_1 and rgb_ir_2_1_bbb share: defaults, the checks, the sizes and offsets, the
// family set by `layout(record, info)` (which returns the colour map of the model search), the
// models without clamping, the scaled sizes and the defect-correction set. `name` is the kernel's
// name in the messages ("RGB_IR_2_1" or "RGB_IR_2_1_BBB").
template <typename Record, typename Layout>
int32_t compute_2_1(const char* name, const jeb_isp_vmo_run_kernels* run_kernel,
                    const jeb_rux_algo_rgb_ir_2_1_t* tuning, Record* record, Layout layout) {
  if (record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: %s ERROR: output ptr is not valid!", name);
    return -1;
  }
  set_default_values(record);
  if (tuning == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: %s ERROR: input parameters missing!", name);
    return -1;
  }
  const jeb_isp_vmo_resolution_info* info = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  if (info == nullptr || info->input_width <= 0 || info->input_height <= 0 || info->output_width <= 0 ||
      info->output_height <= 0) {
    // The warning names the kernel without the middle underscore: RGBIR_2_1, RGBIR_2_1_BBB.
    jeb_log(2, "JEBRUX: WARNING: RGBIR%s: Input parameters missing or invalid, setting default values (=bypass).",
            name + 6);
    record->Bypass = 1;
    return -1;
  }
  record->SensorDim[0] = info->input_height;
  record->SensorDim[1] = info->input_width;
  record->IRspatialOffset[0] = info->input_crop.top;
  record->IRspatialOffset[1] = info->input_crop.left;
  const uint8_t* map = layout(record, *info);
  record->BayerRestLuma = 1;
  record->BayerRestWeights = 1;
  record->IRcormode = 1;
  int model[3];
  find_models(map, tuning->IRmodelGridIndices, model);
  write_models(record, *tuning, model, false);
  // The three correction curves stay the base-271 curve of the defaults.
  record->IRscaledSensorDim[0] = std::max(1, scaled_dimension(info->input_height));
  record->IRscaledSensorDim[1] = std::max(1, scaled_dimension(info->input_width));
  write_scaled_sigmas(record);
  // NormLinLshift 0, BL 0, DPCmode 0, DPCnoiseModel {10, 256} and the sixteen DPC neighbour sets
  // are the defaults as well.
  return 0;
}

}  // namespace rux::rgb_ir
