// Depth map from all-pixel phase detection (x2i_md_1_0): the tuning's binning, luminance and shift
// settings, the sensor's phase-to-VCM calibration grid resampled onto power-of-two cells, and a
// depth look-up table built from the lens calibration with the thin-lens equation.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/disparity_depth.h"
#include "utils/round_and_wrap.h"

namespace rux {

// The calibration slope at (row, col), 0 outside the grid's b x c values.
int32_t read_dlom(const vuq_phase_difference_t* phase_difference, int row, int col) {
  const int64_t count = int64_t{phase_difference->grid_columns} * phase_difference->grid_rows;
  const int64_t index = col + int64_t{row} * phase_difference->grid_columns;
  if (index < 0 || index >= count || phase_difference->grid == nullptr) return 0;
  return phase_difference->grid[index];
}

namespace {

using Record = jeb_rux_isp_x2i_md_1_0_t;
using rux::numeric::trunc_to_int;

constexpr int kSlopes = 256;
constexpr int kDepthEntries = 187;
constexpr int kFineEntries = 70;  // entries 0..69 step 2^6 in the shifted domain, the rest 2^7

// The record's default set, built once: the per-frame stage restores its depth table from it.
const Record& defaults() {
  static const Record record = [] {
    Record r{};
    set_default_values(&r);
    return r;
  }();
  return record;
}

// log2 of the smallest power of two not below a cell size of 1..65535: 0..16.
int32_t cell_log2(uint16_t size) { return static_cast<int32_t>(std::ceil(std::log2(static_cast<double>(size)))); }

// The luminance weights, made symmetric unless the sensor varies its exposure per pixel.
void write_weights(const jeb_rux_algo_x2imd1_t& tuning, Record* record) {
  const int32_t* w = tuning.y_compute_weights;
  if (tuning.is_sve == 1) {
    std::copy(w, w + 16, record->y_compute_weights);
    return;
  }
  const int32_t centre = w[10];
  const int32_t across = (w[9] + w[11] + 1) / 2;
  const int32_t down = (w[6] + w[14] + 1) / 2;
  const int32_t diagonal = (w[5] + w[7] + w[13] + w[15] + 2) / 4;
  const int32_t quad[4] = {centre, across, down, diagonal};
  for (int p = 0; p < 16; ++p) record->y_compute_weights[p] = quad[2 * ((p / 4) % 2) + (p % 2)];
}

// Source position of a target cell centre on one axis: the cell and the fraction towards the next.
// A target cell of one pixel (log2 size 0) has its centre at its own position (half of 1 is 0 in
// integers, as for the source cell).
struct Sample {
  int index;
  float fraction;
};
Sample source_of(int target, int32_t log2_size, int32_t start, int32_t size) {
  if (size == 0) return Sample{0, 0.0f};
  const int64_t half = log2_size > 0 ? int64_t{1} << (log2_size - 1) : 0;
  const int64_t x = int64_t{target} * (int64_t{1} << log2_size) + half - start - size / 2;
  const int64_t cell = std::max<int64_t>(x, 0) / size;
  const int64_t rest = std::min<int64_t>(size, std::max<int64_t>(x - cell * size, 0));
  return Sample{static_cast<int>(cell), static_cast<float>(rest) / static_cast<float>(size)};
}

// The calibration grid onto cells of 2^L x 2^M, column by column. A grid without cells or of cell
// size 0, or of more cells than the 256 registers, gives the default grid.
void write_grid(const vuq_phase_difference_t& pd, Record* record) {
  const int32_t b = pd.grid_columns;
  const int32_t c = pd.grid_rows;
  if (b < 1 || c < 1 || int64_t{b} * c > kSlopes || pd.period_x == 0 || pd.period_y == 0) {
    const Record& fallback = defaults();
    record->phase_vcm_mapping_grid_width = fallback.phase_vcm_mapping_grid_width;
    record->phase_vcm_mapping_grid_height = fallback.phase_vcm_mapping_grid_height;
    record->phase_vcm_mapping_grid_block_num_hor = fallback.phase_vcm_mapping_grid_block_num_hor;
    record->phase_vcm_mapping_grid_block_num_ver = fallback.phase_vcm_mapping_grid_block_num_ver;
    std::copy(fallback.phase_vcm_mapping_slope, fallback.phase_vcm_mapping_slope + kSlopes,
              record->phase_vcm_mapping_slope);
    return;
  }
  const int32_t L = cell_log2(pd.period_x);
  const int32_t M = cell_log2(pd.period_y);
  record->phase_vcm_mapping_grid_width = L;
  record->phase_vcm_mapping_grid_height = M;
  record->phase_vcm_mapping_grid_block_num_hor = b;
  record->phase_vcm_mapping_grid_block_num_ver = c;
  const int count = b * c;
  int32_t* out = record->phase_vcm_mapping_slope;
  std::fill(out + count, out + kSlopes, 0);
  if (pd.start_x == 0 && pd.start_y == 0 && pd.period_x == (1 << L) && pd.period_y == (1 << M)) {
    for (int r = 0; r < c; ++r)
      for (int k = 0; k < b; ++k) out[r + c * k] = read_dlom(&pd, r, k);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const Sample sx = source_of(i / c, L, pd.start_x, pd.period_x);
    const Sample sy = source_of(i % c, M, pd.start_y, pd.period_y);
    const int col = sx.index;
    const int row = sy.index;
    const float fx = sx.fraction;
    const float fy = sy.fraction;
    const auto v = [&](int rr, int cc) { return static_cast<float>(read_dlom(&pd, rr, cc)); };
    float t;
    if (col < b - 1 && row < c - 1) {
      t = ((1.0f - fx) * v(row, col) + fx * v(row, col + 1)) * (1.0f - fy) +
          ((1.0f - fx) * v(row + 1, col) + fx * v(row + 1, col + 1)) * fy;
    } else if (col < b - 1) {
      t = (1.0f - fx) * v(row, col) + fx * v(row, col + 1);
    } else if (row < c - 1) {
      t = (1.0f - fy) * v(row, col) + fy * v(row + 1, col);
    } else {
      t = v(row, col);
    }
    out[i] = trunc_to_int(t + 0.5f);
  }
}

// VCM offset of gravity between the module's calibration orientation and the current one.
int32_t gravity_offset(const vuq_optomechanics_t& om, int32_t current) {
  const int32_t g1 = om.gravity_offset_1;
  const int32_t g2 = om.gravity_offset_2;
  switch (om.calibration_orientation) {
    case 0:
      return current == 1 ? g2 : (current == 2 ? g2 + g1 : 0);
    case 1:
      return current == 0 ? -g2 : (current == 2 ? g1 : 0);
    case 2:
      return current == 0 ? -(g2 + g1) : (current == 1 ? -g1 : 0);
    default:
      return 0;
  }
}

// Base levels and depth table from the thin-lens model. A degenerate calibration (equal points, a
// zero focal length or depth, a depth at the focal length) keeps the default table.
void write_depths(const jeb_rux_algo_x2imd1_t& tuning, const vuq_optomechanics_t& om, Record* record) {
  const float f = static_cast<float>(om.focal_length) / 100.0f;
  const float D = static_cast<float>(tuning.max_depth);
  const float p1 = static_cast<float>(om.displacement_1);
  const float p2 = static_cast<float>(om.displacement_2);
  const float vcm1 = static_cast<float>(om.vcm_1);
  const float vcm2 = static_cast<float>(om.vcm_2);
  const Record& fallback = defaults();
  if (p2 == p1 || vcm2 == vcm1 || f == 0.0f || D <= 0.0f || D == f) {
    std::copy(fallback.depth_lutbase_levels, fallback.depth_lutbase_levels + 2, record->depth_lutbase_levels);
    std::copy(fallback.depth_lut_values, fallback.depth_lut_values + kDepthEntries, record->depth_lut_values);
    return;
  }
  const int S = std::clamp(tuning.vcm_value_shift, 0, 31);
  const float focus =
      ((1.0f / (1.0f / f - 1.0f / D) - f) * 1000.0f * (vcm2 - vcm1) + (vcm1 * p2 - vcm2 * p1)) / (p2 - p1);
  const int32_t E = trunc_to_int(focus);
  const int64_t shifted =
      rux::numeric::saturating_shl(int64_t{E} + gravity_offset(om, tuning.current_camera_orientation), S);
  const int32_t F = static_cast<int32_t>(std::clamp<int64_t>(shifted, -2147483647, 2147483647));
  record->depth_lutbase_levels[0] = std::clamp(F, 0, 32767);
  record->depth_lutbase_levels[1] = F >= 28287 ? 32767 : record->depth_lutbase_levels[0] + 4480;

  const float h = (p2 - p1) / 1000.0f / (vcm2 - vcm1);
  const float j = p1 / 1000.0f + f - vcm1 * h;
  const float fine = std::ldexp(1.0f, 6 - S);
  const float coarse = std::ldexp(1.0f, 7 - S);
  const int32_t limit = tuning.max_depth;
  float I = static_cast<float>(E);
  for (int n = 0; n < kDepthEntries; ++n) {
    const float d = h * I + j;
    record->depth_lut_values[n] = std::clamp(trunc_to_int(f * d / (d - f) + 0.5f), 0, limit);
    I += n < kFineEntries ? fine : coarse;
  }
}

}  // namespace

const quz::vector<RuxKernel_x2i_md_1_0::callPair, 2> RuxKernel_x2i_md_1_0::mCallPairs = {
    {&RuxKernel_x2i_md_1_0::jeb_wug_compute_x2i_md_1_0_stream_constant, nullptr},
    {&RuxKernel_x2i_md_1_0::jeb_wug_compute_x2i_md_1_0, always_changed()},
};

int32_t RuxKernel_x2i_md_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, phase_difference, optomechanics] = in;
  return contract::gate(
      record, run_kernel != nullptr && tuning != nullptr && phase_difference != nullptr && optomechanics != nullptr,
      contract::enabled(run_kernel), contract::WriteDefaults{}, contract::WriteNoop{});
}

int32_t RuxKernel_x2i_md_1_0::jeb_wug_compute_x2i_md_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                         const Inputs& in, OutputType* output) {
  const jeb_rux_algo_x2imd1_t& tuning = *input<jeb_rux_algo_x2imd1_t>(in);
  Record* record = output->record();
  if (tuning.bypass == 1) {
    set_default_values(record);
    return 0;
  }
  record->bypass = tuning.bypass;
  record->ver_bin_bypass = tuning.ver_bin_bypass;
  record->bin_only = tuning.bin_only;
  record->depth_map_bypass = tuning.depth_map_bypass;
  record->bayer2y_bypass = tuning.bayer2y_bypass;
  record->is_sve = tuning.is_sve;
  record->ver_bin_by_averaging = tuning.ver_bin_by_averaging;
  record->hor_bin_by_averaging = tuning.hor_bin_by_averaging;
  record->min_shift = tuning.min_shift;
  record->max_shift = tuning.max_shift;
  record->mono_radius = tuning.mono_radius;
  record->sad_diff_thresh_scale = tuning.sad_diff_thresh_scale;
  record->min_sad_diff_thresh = tuning.min_sad_diff_thresh;
  record->max_sad_diff_thresh = tuning.max_sad_diff_thresh;
  record->vcm_value_shift = tuning.vcm_value_shift;
  record->win_width = 61;
  record->shift_steps = 2;
  record->interp_div_value_shift = 12;
  record->phase_value_shift = 4;
  record->depth_lut_size = 187;
  record->depth_lut_start_bins[0] = 0;
  record->depth_lut_start_bins[1] = 70;
  record->depth_lut_steps[0] = 6;
  record->depth_lut_steps[1] = 7;
  return 0;
}

int32_t RuxKernel_x2i_md_1_0::jeb_wug_compute_x2i_md_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in, OutputType* output) {
  const auto [tuning, phase_difference, optomechanics] = in;
  if (tuning->bypass == 1) return 0;
  Record* record = output->record();
  write_weights(*tuning, record);
  record->y_compute_shift_0 = tuning->y_compute_shift_0;
  record->y_compute_shift_1 = tuning->y_compute_shift_1;
  record->min_depth = tuning->min_depth;
  record->max_depth = tuning->max_depth;
  write_grid(*phase_difference, record);
  record->current_vcm = tuning->current_vcm;
  write_depths(*tuning, *optomechanics, record);
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(x2i_md_1_0, rux::RuxKernel_x2i_md_1_0, 3)
