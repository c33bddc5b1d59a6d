/*
 * Turns advanced colour-correction tuning (sector matrices with their hues, a plain matrix,
 * adaptation tables and companding curves) into fixed-point register records in two ways: through
 * the two-stage kernel class acm_1_1 and through the free function jeb_rux_compute_vmo_acm. Both
 * share the helpers in the anonymous namespace. adapt moves the matrices into the output colour
 * space; then, if every sector matrix is a unit matrix, one quantised matrix is written, and
 * otherwise 24 quantised sector matrices with hue tables and adaptation curves. The Generation
 * passed down picks each path's roundings, and both paths skip recomputation through an InputsLeft
 * memo keyed on their input bytes.
 */
#include "kernels/color/acm.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/color/ccm_colorspace.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/color_correction.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;

// Each sector holds a 3x3 matrix stored row by row, so the tuning and register arrays carry 9 * 24
// = 216 coefficients.
constexpr int kSectors = 24;
constexpr int kValues = 9 * kSectors;
constexpr float kHueScale = 34.133335f;  // 12288 units per 360 degrees
// A full turn of hue; boundaries are clamped into 0..12288, and 6144 marks half a turn.
constexpr int32_t kHueMax = 12288;
// The signed 14-bit span of the coefficient registers; every quantised coefficient and grid slope
// is clamped into it.
constexpr int32_t kCoefMin = -8192;
constexpr int32_t kCoefMax = 8191;
constexpr float kIdentityTolerance = 1.9073486328125e-06f;  // 2^-19

// The two generations differ in a few roundings: the earlier one widens single-precision
// products to double before rounding (sector matrices, hues, grid slopes) and shifts the grid
// positions as signed values.
struct Generation {
  bool widen;
  bool signed_grid;
};
constexpr Generation kAcm11{false, false};
constexpr Generation kVmoAcm{true, true};

// With widen, the single-precision product is converted to double before rounding; otherwise it is
// rounded as a float.
int32_t round_product(float product, const Generation& g) {
  return g.widen ? round_half_away(static_cast<double>(product)) : round_half_away_f(product);
}

bool all_identity(const float* m, int count) {
  for (int i = 0; i < count; ++i) {
    // Position i % 9 within a matrix is diagonal when % 4 gives 0, that is positions 0, 4 and 8,
    // so each matrix in the range is compared with the unit matrix.
    const float unit = i % 9 % 4 == 0 ? 1.0f : 0.0f;
    // Written as a negated < test, so a NaN entry counts as not identity.
    if (!(std::fabs(m[i] - unit) < kIdentityTolerance)) return false;
  }
  return true;
}

// Starts from 0, so an empty range gives 0; a NaN element never replaces the running value in
// std::max.
float largest_magnitude(const float* m, int count) {
  float largest = 0.0f;
  for (int i = 0; i < count; ++i) largest = std::max(largest, std::fabs(m[i]));
  return largest;
}

// One plain matrix: Q11, or Q10 in low-light mode when a coefficient reaches 4; each row brought
// one step toward the sum of a unit row.
void quantise_single(const float (&ccm)[9], int32_t* out, int32_t& low_light) {
  // Example: a largest magnitude of 3.9 keeps Q11, where 1.0 becomes 2048; 4.0 switches to Q10
  // with scale 1024, because 4 * 2048 would pass the 8191 ceiling. A NaN also selects Q10.
  const bool q10 = !(largest_magnitude(ccm, 9) < 4.0f);
  low_light = q10 ? 1 : 0;
  const int32_t f = q10 ? 1024 : 2048;
  for (int row = 0; row < 3; ++row) {
    int32_t v[3];
    for (int k = 0; k < 3; ++k) v[k] = round_half_away_f(ccm[3 * row + k] * static_cast<float>(f));
    // Summed in 64 bits so three large values cannot overflow. Only the middle coefficient moves,
    // and by one unit: a row summing to 2047 becomes 2048, while one summing to 2045 ends at 2046.
    const int64_t sum = static_cast<int64_t>(v[0]) + v[1] + v[2];
    if (sum < f) v[1] = rux::numeric::wrap_add(v[1], 1);
    if (sum > f) v[1] = rux::numeric::wrap_sub(v[1], 1);
    // Clamping comes after the row correction, so a clamped row may no longer sum to f.
    for (int k = 0; k < 3; ++k) out[3 * row + k] = std::clamp(v[k], kCoefMin, kCoefMax);
  }
}

// Unlike quantise_single, one Q format is chosen across all 216 coefficients and no row is
// corrected; for example, 1.5 in Q11 gives 3072.
void quantise_sectors(const float (&m)[kValues], int32_t* out, int32_t& low_light, const Generation& g) {
  const bool q10 = !(largest_magnitude(m, kValues) < 4.0f);
  low_light = q10 ? 1 : 0;
  const float scale = q10 ? 1024.0f : 2048.0f;
  for (int i = 0; i < kValues; ++i) out[i] = std::clamp(round_product(m[i] * scale, g), kCoefMin, kCoefMax);
}

// Hue boundaries (12288 per turn) and the matrix serving each hue interval.
void hue_tables(const float (&hue)[kSectors], int32_t* boundary, int32_t* index, const Generation& g) {
  // Example: 90 degrees * 34.133335 is about 3072.0, which rounds to 3072.
  const auto scaled = [&](float h) { return round_product(h * kHueScale, g); };
  const auto q = [&](float h) { return std::clamp(scaled(h), 0, kHueMax); };
  // The middle of the last interval up to a full turn.
  const auto mid = [&](float h) {
    // A last hue of 345 scales to 11776, giving (11776 + 12288) >> 1 = 12032. A hue at or below 0
    // gives 6144.
    const int32_t c = scaled(h);
    return c <= 0 ? 6144 : (std::min(c, kHueMax) + kHueMax) >> 1;
  };
  // When the last hue is a full turn, the first 23 hues become boundaries, the last boundary sits
  // between hue 22 and the full turn, and the closing interval reuses matrix 23.
  if (hue[23] == 360.0f) {
    for (int k = 0; k < 23; ++k) boundary[k] = q(hue[k]);
    boundary[23] = mid(hue[22]);
    for (int k = 0; k < 24; ++k) index[k] = k;
    index[24] = 23;
  } else if (hue[0] == 0.0f) {
    // When the first hue is 0, boundaries start from hue 1, so boundary k is served by matrix k +
    // 1, and matrix 0 takes the last interval and the wrap-around.
    for (int k = 0; k < 23; ++k) boundary[k] = q(hue[k + 1]);
    boundary[23] = mid(hue[23]);
    for (int k = 0; k < 23; ++k) index[k] = k + 1;
    index[23] = 0;
    index[24] = 0;
  } else {
    // Otherwise all 24 hues are boundaries in order, and the wrap past the last boundary returns
    // to matrix 0.
    for (int k = 0; k < 24; ++k) boundary[k] = q(hue[k]);
    for (int k = 0; k < 24; ++k) index[k] = k;
    index[24] = 0;
  }
}

// The curve from a tuning grid axis onto the uniform table: positions in 1/8 and slopes
// 2^20 / step, the last slope truncated. Two equal neighbours (a step of 0) take the bound.
void grid_curve(const int32_t (&grid)[9], int32_t* x, int32_t* a, const Generation& g) {
  for (int i = 0; i < 9; ++i) {
    // Positions are in eighths of the grid unit, so grid 4096 gives 512. The signed form shifts
    // arithmetically and clamps negatives to 0; the unsigned form reads a negative grid value as a
    // large unsigned number, which ends at 4095.
    x[i] = g.signed_grid ? std::clamp(grid[i] >> 3, 0, 4095)
                         : static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(grid[i]) >> 3, 4095u));
  }
  for (int i = 0; i < 8; ++i) {
    // The signed form subtracts as integers with wrap-around and then converts; the unsigned form
    // converts both values and subtracts as floats.
    const float step = g.signed_grid ? static_cast<float>(rux::numeric::wrap_sub(grid[i + 1], grid[i]))
                                     : static_cast<float>(grid[i + 1]) - static_cast<float>(grid[i]);
    if (step == 0.0f) {
      a[i] = kCoefMax;
      continue;
    }
    // This is 2^20 / step: a step of 4096 gives 256, a step of 512 gives 2048, and a step of 64
    // gives 16384, which is clamped to 8191. A falling grid gives a negative slope.
    const float v = 1024.0f / step * 1024.0f;
    // Segments 0 to 6 are rounded as the generation says; segment 7 goes through trunc_to_int.
    const int32_t r = i < 7 ? round_product(v, g) : rux::numeric::trunc_to_int(v);
    a[i] = std::clamp(r, kCoefMin, kCoefMax);
  }
}

// The adaptation part of sector mode, fields named as in the two records.
void write_adaptation(const jeb_rux_algo_advanced_color_correction_adaptation_lut_t& lut, int32_t& enable_chroma,
                      int32_t& enable_luma, int32_t* chroma, int32_t* luma, int32_t* cx, int32_t* ca, int32_t* lx,
                      int32_t* la, const Generation& g) {
  enable_chroma = lut.enable_chroma_adaptation_lut;
  enable_luma = lut.enable_luma_adaptation_lut;
  for (int i = 0; i < 81; ++i) {
    // Out-of-range entries are clamped, not rejected: chroma to 0..511 and luma to -4096..4095.
    chroma[i] = std::clamp(lut.chroma_adaptation_lut[i], 0, 511);
    luma[i] = std::clamp(lut.luma_adaptation_lut[i], -4096, 4095);
  }
  grid_curve(lut.lut_chroma_axis_grid, cx, ca, g);
  grid_curve(lut.lut_luma_axis_grid, lx, la, g);
}

// Working copies of the tuning matrices, moved into the output colour space.
struct AdaptedMatrices {
  float sectors[kValues];
  float ccm[9];
  int32_t count;  // number_of_sectors held to 1..24
};

void adapt(const jeb_rux_algo_advanced_color_correction_matrix_t& acc,
           const jeb_rux_algo_color_correction_matrix_t& ccm, uint32_t colorspace, AdaptedMatrices& m) {
  std::copy(acc.ccm_matrices, acc.ccm_matrices + kValues, m.sectors);
  // A tuning count of 0 or less acts as 1, and one above 24 acts as 24.
  m.count = std::clamp(acc.number_of_sectors, 1, kSectors);
  // With bypass, every sector is set through set_unit_matrix and the colour-space step is skipped;
  // otherwise only the first m.count sectors are adapted.
  if (acc.bypass != 0) {
    ns_media_format::set_unit_matrix(m.sectors, kSectors);
  } else {
    ns_media_format::adapt_ccm_colorspace(m.sectors, m.count, colorspace,
                                          static_cast<uint32_t>(acc.ccm_matrices_media_format));
  }
  std::copy(ccm.ccm_gains, ccm.ccm_gains + 9, m.ccm);
  // The plain matrix is adapted in every case, with its own media format.
  ns_media_format::adapt_ccm_colorspace(m.ccm, 1, colorspace, static_cast<uint32_t>(ccm.ccm_gains_media_format));
}

// Both sector paths log this when the clamped count is not 24, and the fallback values they write
// differ.
void log_sector_count() {
  jeb_log(0, "JEBRUX: ERROR: ACM number of sectors must be 24! Taking default configuration values!");
}

// The fixed companding curves: a 24-bit linear range folded into 15 bits and back.
constexpr int32_t kCompressionX[13] = {0,      8192,    16384,   32768,   65536,   131072,  262144,
                                       524288, 1048576, 2097152, 4194304, 8388608, 16777215};
constexpr int32_t kCompressionY[12] = {0, 8192, 10495, 12798, 15100, 17400, 19696, 21984, 24256, 26496, 28672, 30720};
constexpr int32_t kCompressionSlope[12] = {16384, 4606, 2303, 1151, 575, 287, 143, 71, 35, 17, 8, 4};
constexpr int32_t kDecompressionX[13] = {0,     8192,  10495, 12798, 15100, 17400, 19696,
                                         21984, 24256, 26496, 28672, 30720, 32767};
constexpr int32_t kDecompressionY[12] = {0,      8192,   16384,   32768,   65536,   131072,
                                         262144, 524288, 1048576, 2097152, 4194304, 8388608};
constexpr int32_t kDecompressionSlope[12] = {64, 227, 455, 911, 1823, 3653, 7332, 14768, 29959, 61680, 131072, 262144};

// Both curves usable: present, in use, 12 segments, the same pedestal and every array given.
bool compand_usable(const vuq_parsed_pipe_compand_t* c, const vuq_parsed_pipe_decompand_t* d) {
  // Failing any one of these tests sends the stream-constant stage to the fixed curves above.
  if (c == nullptr || d == nullptr) return false;
  if (c->enable != 1 || d->enable != 1 || c->num_points != 12 || d->num_points != 12) return false;
  if (c->pedestal != d->pedestal) return false;
  return c->x_points != nullptr && c->y_points != nullptr && c->slopes != nullptr && d->x_points != nullptr &&
         d->y_points != nullptr && d->slopes != nullptr;
}

template <typename From, std::size_t N>
void widen(int32_t (&to)[N], const From* from) {
  // N comes from the destination array, so exactly N source elements are read and each is
  // converted to int32_t.
  for (std::size_t i = 0; i < N; ++i) to[i] = static_cast<int32_t>(from[i]);
}

}  // namespace

// Stage 0 writes the stream-constant fields and has no change test, so drive_is_changed answers
// false for it; stage 1 writes the per-frame fields and is marked always changed.
const quz::vector<RuxKernel_acm_1_1::callPair, 2> RuxKernel_acm_1_1::mCallPairs = {
    {&RuxKernel_acm_1_1::jeb_wug_compute_acm_1_1_stream_constant, nullptr},
    {&RuxKernel_acm_1_1::jeb_wug_compute_acm_1_1, always_changed()},
};

// The companding inputs are optional and are not tested; the entry and the other four inputs are
// mandatory. A status of 1 (missing) or 2 (disabled) leaves bypass at 1, and run_stage turns
// either into success without running the stage.
int32_t RuxKernel_acm_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const {
  const auto [acc, ccm, lut, media, compand, decompand] = in;
  (void)compand;
  (void)decompand;
  // The message is logged only when the entry itself is absent; a missing input record just sets
  // bypass, with no message.
  const auto missing = [run_kernel](Record* r) {
    if (run_kernel == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: acm_1_1: mandatory parameters missing. run_kernels uses defaults");
    }
    r->bypass = 1;
  };
  return contract::gate(record,
                        run_kernel != nullptr && acc != nullptr && ccm != nullptr && lut != nullptr && media != nullptr,
                        contract::enabled(run_kernel), missing, contract::WriteBypass{});
}

int32_t RuxKernel_acm_1_1::jeb_wug_compute_acm_1_1_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& in, OutputType* output) const {
  // The record pointer is not null here, since run_stage tests it before calling any stage.
  jeb_rux_isp_acm_1_1_t& out = *output->record();
  out.enable_negative_pixels = 0;
  out.enable_chroma_low_light_mode = 0;
  out.enable_luma_low_light_mode = 0;
  out.offr = 0;
  out.offg = 0;
  out.offb = 0;
  std::fill(std::begin(out.luma_coeff_arr), std::end(out.luma_coeff_arr), 85);
  const auto* compand = input<vuq_parsed_pipe_compand_t>(in);
  const auto* decompand = input<vuq_parsed_pipe_decompand_t>(in);
  // Usable curves are copied from the pipe; the pedestal is marked in use only when it is nonzero.
  if (compand_usable(compand, decompand)) {
    out.enable_compand = 1;
    widen(out.cu_compression_x, compand->x_points);
    widen(out.cu_compression_y, compand->y_points);
    widen(out.cu_compression_slope, compand->slopes);
    widen(out.cu_decompression_x, decompand->x_points);
    widen(out.cu_decompression_y, decompand->y_points);
    widen(out.cu_decompression_slope, decompand->slopes);
    out.linear_pedestal = static_cast<int32_t>(compand->pedestal);
    out.use_pedestal = compand->pedestal != 0 ? 1 : 0;
    return 0;
  }
  // Otherwise the fixed curves are written, with companding off and no pedestal.
  out.enable_compand = 0;
  out.linear_pedestal = 0;
  out.use_pedestal = 0;
  std::copy(std::begin(kCompressionX), std::end(kCompressionX), out.cu_compression_x);
  std::copy(std::begin(kCompressionY), std::end(kCompressionY), out.cu_compression_y);
  std::copy(std::begin(kCompressionSlope), std::end(kCompressionSlope), out.cu_compression_slope);
  std::copy(std::begin(kDecompressionX), std::end(kDecompressionX), out.cu_decompression_x);
  std::copy(std::begin(kDecompressionY), std::end(kDecompressionY), out.cu_decompression_y);
  std::copy(std::begin(kDecompressionSlope), std::end(kDecompressionSlope), out.cu_decompression_slope);
  return 0;
}

int32_t RuxKernel_acm_1_1::jeb_wug_compute_acm_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                   OutputType* output) const {
  const auto [acc, ccm, lut, media, compand, decompand] = in;
  (void)compand;
  (void)decompand;
  // The fields this stage writes come from these inputs alone (the first stage writes others).
  constexpr std::size_t kInputBytes = sizeof *acc + sizeof *ccm + sizeof *lut + sizeof media->colorspace;
  // There is one memo per kernel class and key size; a null memo means every call computes.
  InputsLeft<kInputBytes>* left = inputs_left<RuxKernel_acm_1_1, kInputBytes>();
  const void* record = output->record();
  const std::initializer_list<KeyPart> inputs = {KeyPart{acc, sizeof *acc}, KeyPart{ccm, sizeof *ccm},
                                                 KeyPart{lut, sizeof *lut},
                                                 KeyPart{&media->colorspace, sizeof media->colorspace}};
  // If the memo reports a match for this record and these input bytes, the stage returns 0 without
  // writing anything.
  if (left != nullptr && left->left(record, inputs)) return 0;
  const int32_t result = calculate_acm_1_1(acc, ccm, lut, media, output);
  if (left == nullptr) return result;
  // A sector count that is logged is computed (and logged) every time.
  if (result == 0 && std::clamp(acc->number_of_sectors, 1, kSectors) == kSectors) {
    // Because of the clamp, any tuning count of 24 or more is remembered; a nonzero result is
    // forgotten as well, so the next call computes again.
    left->wrote(record, inputs);
  } else {
    left->forget();
  }
  return result;
}

// Needs all four inputs and the output's record to be non-null, which check ensures on the stage
// path; only the per-frame fields are written here.
int32_t calculate_acm_1_1(const jeb_rux_algo_advanced_color_correction_matrix_t* acc,
                          const jeb_rux_algo_color_correction_matrix_t* ccm,
                          const jeb_rux_algo_advanced_color_correction_adaptation_lut_t* lut,
                          const jeb_rux_algo_media_format_t* media, jeb_rux_acm_1_1_output* output) {
  jeb_rux_isp_acm_1_1_t& out = *output->record();
  AdaptedMatrices m;
  adapt(*acc, *ccm, media->colorspace, m);
  // The tuning bypass is copied unchanged on both branches.
  out.bypass = acc->bypass;
  // If all 24 adapted sector matrices are unit matrices, single-matrix mode is chosen: one Q11 or
  // Q10 matrix goes in the first 9 entries, and every sector table is zeroed.
  if (all_identity(m.sectors, kValues)) {
    out.num_of_sectors = 1;
    out.enable_chroma_lut = 0;
    out.enable_luma_lut = 0;
    std::fill(std::begin(out.adapt_chroma_lut), std::end(out.adapt_chroma_lut), 0);
    std::fill(std::begin(out.adapt_luma_lut), std::end(out.adapt_luma_lut), 0);
    std::fill(std::begin(out.chromagrid2uniformlut_cu_x), std::end(out.chromagrid2uniformlut_cu_x), 0);
    std::fill(std::begin(out.chromagrid2uniformlut_cu_a), std::end(out.chromagrid2uniformlut_cu_a), 0);
    std::fill(std::begin(out.lumagrid2uniformlut_cu_x), std::end(out.lumagrid2uniformlut_cu_x), 0);
    std::fill(std::begin(out.lumagrid2uniformlut_cu_a), std::end(out.lumagrid2uniformlut_cu_a), 0);
    std::fill(std::begin(out.hue_boundary_arr), std::end(out.hue_boundary_arr), 0);
    std::fill(std::begin(out.ccm_index_arr), std::end(out.ccm_index_arr), 0);
    // Zeroing starts at entry 9 because quantise_single writes only the first 9.
    std::fill(out.ccm_matrix_arr + 9, std::end(out.ccm_matrix_arr), 0);
    quantise_single(m.ccm, out.ccm_matrix_arr, out.enable_low_light_mode);
    return 0;
  }
  // The adaptation tables are written before the count test, so they stay in place even in the
  // short-count fallback.
  write_adaptation(*lut, out.enable_chroma_lut, out.enable_luma_lut, out.adapt_chroma_lut, out.adapt_luma_lut,
                   out.chromagrid2uniformlut_cu_x, out.chromagrid2uniformlut_cu_a, out.lumagrid2uniformlut_cu_x,
                   out.lumagrid2uniformlut_cu_a, kAcm11);
  out.num_of_sectors = kSectors;
  // This is the clamped count, so only tuning counts of 24 or more reach quantisation. A count of
  // 12, for example, zeroes all matrices, hues and indices.
  if (m.count != kSectors) {
    log_sector_count();
    out.enable_low_light_mode = 0;
    std::fill(std::begin(out.ccm_matrix_arr), std::end(out.ccm_matrix_arr), 0);
    std::fill(std::begin(out.hue_boundary_arr), std::end(out.hue_boundary_arr), 0);
    std::fill(std::begin(out.ccm_index_arr), std::end(out.ccm_index_arr), 0);
    return 0;
  }
  // acm_1_1 rounds in single precision and shifts grid positions as unsigned values.
  quantise_sectors(m.sectors, out.ccm_matrix_arr, out.enable_low_light_mode, kAcm11);
  hue_tables(acc->hue_of_sectors, out.hue_boundary_arr, out.ccm_index_arr, kAcm11);
  return 0;
}

}  // namespace rux

namespace {

// The earlier generation's single-matrix configuration of the tables: neutral chroma gain, no
// luma change, uniform grids and 512-unit hue sectors.
void write_vmo_neutral_tables(jeb_rux_isp_vmo_acm_t& out) {
  // The slope of 256 is what grid_curve gives for a step of 4096 grid units.
  std::fill(std::begin(out.m_adapt_chroma_lut), std::end(out.m_adapt_chroma_lut), 128);
  std::fill(std::begin(out.m_adapt_luma_lut), std::end(out.m_adapt_luma_lut), 0);
  constexpr int32_t kUniform[9] = {0, 511, 1023, 1535, 2047, 2559, 3071, 3583, 4095};
  std::copy(kUniform, kUniform + 9, out.m_chromagrid2uniformlut_cu_x);
  std::copy(kUniform, kUniform + 9, out.m_lumagrid2uniformlut_cu_x);
  std::fill(std::begin(out.m_chromagrid2uniformlut_cu_a), std::end(out.m_chromagrid2uniformlut_cu_a), 256);
  std::fill(std::begin(out.m_lumagrid2uniformlut_cu_a), std::end(out.m_lumagrid2uniformlut_cu_a), 256);
}

void write_vmo_uniform_hues(jeb_rux_isp_vmo_acm_t& out) {
  // The boundaries are 512, 1024, ..., 11776 and then 12032. Boundary k is served by matrix k + 1
  // and the wrap-around by matrix 0, the same layout hue_tables writes when the first hue is 0.
  for (int k = 0; k < 23; ++k) out.m_hue_boundary_arr[k] = 512 * (k + 1);
  out.m_hue_boundary_arr[23] = 12032;
  for (int k = 0; k < 23; ++k) out.m_ccm_index_arr[k] = k + 1;
  out.m_ccm_index_arr[23] = 0;
  out.m_ccm_index_arr[24] = 0;
}

}  // namespace

int32_t jeb_rux_compute_vmo_acm(const jeb_isp_vmo_run_kernels* run_kernel,
                                const rux::jeb_rux_algo_advanced_color_correction_matrix_t* acc,
                                const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                                const rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t* lut,
                                const rux::jeb_rux_algo_media_format_t* media, jeb_rux_isp_vmo_acm_t* record) {
  // The tables and the output format are needed; without them there is nothing to compute.
  if (record == nullptr || lut == nullptr || media == nullptr) return -1;
  // A missing matrix record acts as zeros (one sector).
  rux::jeb_rux_algo_advanced_color_correction_matrix_t zero_acc{};
  // The value-initialised record is all zeros; setting the count to 1 means a missing matrix
  // record never passes the 24-sector test.
  zero_acc.number_of_sectors = 1;
  const rux::jeb_rux_algo_color_correction_matrix_t zero_ccm{};
  const auto& a = acc != nullptr ? *acc : zero_acc;
  const auto& c = ccm != nullptr ? *ccm : zero_ccm;
  jeb_rux_isp_vmo_acm_t& out = *record;

  // The record comes from these inputs alone.
  struct Switches {
    int32_t present = 0;
    int32_t enable = 0;
    uint64_t negative_pixels = 0;
  } switches;
  // Bit 1 stands for the entry, 2 for the sector matrix and 4 for the plain matrix; an entry and
  // plain matrix without a sector matrix give 5. This makes the presence of each pointer part of
  // the memo key.
  switches.present = (run_kernel != nullptr ? 1 : 0) | (acc != nullptr ? 2 : 0) | (ccm != nullptr ? 4 : 0);
  if (run_kernel != nullptr) {
    switches.enable = static_cast<int32_t>(run_kernel->enable);
    switches.negative_pixels = static_cast<uint64_t>(run_kernel->metadata[0]);
  }
  // The key size counts a and c at full size, whether they point at the inputs or at the zero
  // records.
  constexpr std::size_t kInputBytes = sizeof(Switches) + sizeof a + sizeof c + sizeof *lut + sizeof media->colorspace;
  struct VmoAcmInputs;
  // The local type VmoAcmInputs gives this function its own memo, separate from the kernel
  // class's.
  rux::InputsLeft<kInputBytes>* left = rux::inputs_left<VmoAcmInputs, kInputBytes>();
  const std::initializer_list<rux::KeyPart> inputs = {rux::KeyPart{&switches, sizeof switches}, rux::bytes_of(acc),
                                                      rux::bytes_of(ccm), rux::KeyPart{lut, sizeof *lut},
                                                      rux::KeyPart{&media->colorspace, sizeof media->colorspace}};
  if (left != nullptr) {
    if (left->left(record, inputs)) return 0;
    // Every path below writes the record from these inputs. A sector count that is logged is computed (and logged)
    // every time.
    if (std::clamp(a.number_of_sectors, 1, rux::kSectors) == rux::kSectors) {
      // Recorded before the record is written, because every path below writes it and none of them
      // fails.
      left->wrote(record, inputs);
    } else {
      left->forget();
    }
  }

  // A disabled entry forces bypass; with no entry at all, the tuning bypass applies.
  out.m_acm_bypass = run_kernel == nullptr || run_kernel->enable != 0 ? a.bypass : 1;
  // metadata[0] of the entry sets negative-pixel handling and is also part of the key through
  // switches.
  out.m_enable_negative_pixels = run_kernel != nullptr ? static_cast<int32_t>(run_kernel->metadata[0]) : 0;
  out.m_offr = 0;
  out.m_offg = 0;
  out.m_offb = 0;
  std::fill(std::begin(out.m_luma_coeff_arr), std::end(out.m_luma_coeff_arr), 85);
  out.m_enable_chroma_low_light_mode = 0;
  out.m_enable_luma_low_light_mode = 0;

  rux::AdaptedMatrices m;
  rux::adapt(a, c, media->colorspace, m);
  // Unlike acm_1_1, single-matrix mode here writes neutral tables and uniform hues instead of
  // zeros.
  if (rux::all_identity(m.sectors, rux::kValues)) {
    out.m_num_of_sectors = 1;
    out.m_enable_chroma_lut = 0;
    out.m_enable_luma_lut = 0;
    write_vmo_neutral_tables(out);
    write_vmo_uniform_hues(out);
    rux::quantise_single(m.ccm, out.m_ccm_matrix_arr, out.m_enable_low_light_mode);
    return 0;
  }
  out.m_num_of_sectors = rux::kSectors;
  if (m.count != rux::kSectors) {
    rux::log_sector_count();
    // The short-count fallback writes a Q11 unit matrix for all 24 sectors, with 2048 on each
    // diagonal, plus uniform hues, where acm_1_1 writes zeros.
    for (int i = 0; i < rux::kValues; ++i) out.m_ccm_matrix_arr[i] = i % 9 % 4 == 0 ? 2048 : 0;
    write_vmo_uniform_hues(out);
    out.m_enable_low_light_mode = 0;
  } else {
    // This generation widens products to double before rounding and shifts grid positions as
    // signed values.
    rux::quantise_sectors(m.sectors, out.m_ccm_matrix_arr, out.m_enable_low_light_mode, rux::kVmoAcm);
    rux::hue_tables(a.hue_of_sectors, out.m_hue_boundary_arr, out.m_ccm_index_arr, rux::kVmoAcm);
  }
  // The adaptation tables come last and are written on both sector branches.
  rux::write_adaptation(*lut, out.m_enable_chroma_lut, out.m_enable_luma_lut, out.m_adapt_chroma_lut,
                        out.m_adapt_luma_lut, out.m_chromagrid2uniformlut_cu_x, out.m_chromagrid2uniformlut_cu_a,
                        out.m_lumagrid2uniformlut_cu_x, out.m_lumagrid2uniformlut_cu_a, rux::kVmoAcm);
  return 0;
}

// Expands, through kernel_class_compute.h, into the compute function of kernel acm_1_1 built on
// this class.
RUX_KERNEL_CLASS_COMPUTE(acm_1_1, rux::RuxKernel_acm_1_1, 6)
