// Bayer input scalers (vmo_inputscaler, vmo_inputscalerv2: one body): a rational shrink factor
// between 1/4 and 4/5 chosen from the resolution information, the normalisation of the averaged
// sums, optional anti-aliasing curves and green kernel by factor, the red and blue white-balance
// gains, and the green gain folded into the green kernel. The body never fails; the two entry
// points then keep the record within their hardware ranges.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "records/tables/scaling_tables.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "utils/round_and_wrap.h"

namespace {

namespace tables = rux::scaling_tables;

constexpr const char* kName = "jeb_rux_compute_inputscaler";
constexpr int kFactorCount = 33;
constexpr int32_t kNumerator[kFactorCount] = {1, 4, 3, 2, 3, 4, 1, 5, 4, 3, 5, 2, 5, 3, 4, 5, 6,
                                              7, 1, 7, 6, 5, 4, 7, 3, 5, 7, 2, 7, 5, 3, 7, 4};
constexpr int32_t kDenominator[kFactorCount] = {4,  15, 11, 7,  10, 13, 3,  14, 11, 8,  13, 5,  12, 7, 9, 11, 13,
                                                15, 2,  13, 11, 9,  7,  12, 5,  8,  11, 3,  10, 7,  4, 9, 5};

// Normalisation by denominator 2..15: norm_shift, norm_mul, shift_to_lb.
struct Norm {
  int32_t shift, mul, to_lb;
};
constexpr Norm kNorm[16] = {{0, 0, 0},  {0, 0, 0},  {2, 1, 0},  {9, 57, 0}, {4, 1, 0},  {9, 41, 1},
                            {9, 57, 2}, {8, 21, 2}, {4, 1, 2},  {9, 51, 3}, {9, 41, 3}, {8, 17, 3},
                            {9, 57, 4}, {5, 3, 4},  {8, 21, 4}, {7, 9, 4}};

// ---- anti-aliasing rows ----
//
// A row holds a 16-point curve (input points and output values) and a green kernel. Row 0 is the
// fixed set; rows 1..34 serve resolution_aliasing 1 and rows 35..68 resolution_aliasing 2, the
// first of each the unit factor and the next 33 the factor entries in order. The anchor rows
// below are tuned values; the rows between them are linear in the scale factor from the nearest
// anchors (and held at the last anchor below the first), so every curve stays ascending, every
// kernel keeps 64 as its third coefficient, and neighbouring factors get neighbouring filters. The
// curve's shift pairs, subtraction flags and the red and blue weight patterns are those of the
// fixed set in every row.
struct AaRow {
  int32_t lut_values[16];
  int32_t lut_output_values[16];
  int32_t kernel_g_coef[6];
};

constexpr int kRowCount = 69;

constexpr AaRow kUnitRow1 = {
    {384, 768, 1152, 1536, 1920, 2304, 2688, 3456, 4224, 4992, 6528, 8064, 11904, 17664, 24704, 32640},
    {255, 64, 36, 25, 19, 16, 13, 11, 9, 7, 6, 5, 3, 2, 2, 1},
    {344, 140, 64, -6, -32, 10}};
constexpr AaRow kUnitRow2 = {
    {384, 768, 1152, 1536, 1920, 2304, 2688, 3456, 4224, 4992, 6528, 8064, 11904, 17664, 24704, 32640},
    {255, 64, 36, 25, 19, 16, 13, 11, 9, 7, 6, 5, 3, 2, 2, 1},
    {324, 140, 64, -6, -22, 5}};
// The lower anchor of each set: factor 1/4 for aliasing 1, factor 1/2 for aliasing 2.
constexpr AaRow kLowRow1 = {
    {2048, 4096, 6144, 8192, 10240, 12288, 14336, 16384, 18432, 20480, 22528, 24576, 26624, 28672, 30720, 32767},
    {255, 236, 222, 208, 200, 191, 184, 176, 168, 161, 156, 148, 144, 138, 134, 130},
    {184, 122, 64, 3, 30, -12}};
constexpr AaRow kLowRow2 = {
    {2048, 4096, 6144, 8192, 10240, 12288, 14336, 16384, 18432, 20480, 22528, 24576, 26624, 28672, 30720, 32767},
    {255, 236, 222, 208, 200, 191, 184, 176, 168, 161, 156, 148, 144, 138, 134, 130},
    {164, 90, 64, 19, 8, 15}};
// The upper anchor (factor 4/5) of each set: output values and kernel; its input points lie on
// the line from the lower anchor to the unit row.
constexpr int32_t kHighOutput[16] = {255, 156, 114, 92, 74, 64, 56, 47, 38, 33, 28, 24, 18, 13, 9, 7};
constexpr int32_t kHighKernel1[6] = {384, 112, 64, 8, -80, 48};
constexpr int32_t kHighKernel2[6] = {324, 108, 64, 10, -54, 37};

constexpr int32_t round_half_away_c(double v) { return static_cast<int32_t>(v >= 0.0 ? v + 0.5 : v - 0.5); }

// a + (b - a) t, rounded half away from zero.
constexpr int32_t lerp(int32_t a, int32_t b, double t) {
  return round_half_away_c(static_cast<double>(a) + static_cast<double>(b - a) * t);
}

constexpr double factor_of(int e) { return static_cast<double>(kNumerator[e]) / static_cast<double>(kDenominator[e]); }

// The row of factor entry e in a set with lower anchor `low` at factor `low_factor`.
constexpr AaRow factor_row(int e, const AaRow& low, double low_factor, const AaRow& unit,
                           const int32_t (&high_kernel)[6]) {
  constexpr double kHigh = 0.8;
  const double f = factor_of(e);
  const double t = f <= low_factor ? 0.0 : (f - low_factor) / (kHigh - low_factor);  // low .. 4/5
  const double u = f <= low_factor ? 0.0 : (f - low_factor) / (1.0 - low_factor);    // low .. unit
  AaRow row{};
  for (int i = 0; i < 16; ++i) {
    row.lut_values[i] = lerp(low.lut_values[i], unit.lut_values[i], u);
    row.lut_output_values[i] = lerp(low.lut_output_values[i], kHighOutput[i], t);
  }
  for (int i = 0; i < 6; ++i) row.kernel_g_coef[i] = lerp(low.kernel_g_coef[i], high_kernel[i], t);
  return row;
}

constexpr std::array<AaRow, kRowCount> make_rows() {
  std::array<AaRow, kRowCount> rows{};
  for (int i = 0; i < 16; ++i) {
    rows[0].lut_values[i] = tables::kLutValues[i];
    rows[0].lut_output_values[i] = tables::kLutOutputValues[i];
  }
  constexpr int32_t kFixedKernel[6] = {460, 162, 64, -17, -67, 16};
  for (int i = 0; i < 6; ++i) rows[0].kernel_g_coef[i] = kFixedKernel[i];
  rows[1] = kUnitRow1;
  rows[35] = kUnitRow2;
  for (int e = 0; e < kFactorCount; ++e) {
    rows[static_cast<std::size_t>(2 + e)] = factor_row(e, kLowRow1, 0.25, kUnitRow1, kHighKernel1);
    rows[static_cast<std::size_t>(36 + e)] = factor_row(e, kLowRow2, 0.5, kUnitRow2, kHighKernel2);
  }
  return rows;
}

constexpr std::array<AaRow, kRowCount> kAaRows = make_rows();

template <typename T, std::size_t N>
void put(T (&field)[N], const int32_t (&values)[N]) {
  std::copy(std::begin(values), std::end(values), field);
}

// A 24-value pattern repeated over a 96-value field.
void put_pattern(int32_t (&field)[96], const int32_t (&pattern)[24]) {
  for (int i = 0; i < 96; i += 24) std::copy(std::begin(pattern), std::end(pattern), field + i);
}

template <typename Record>
void write_fixed_values(Record* r) {
  put(r->lut_values, tables::kLutValues);
  put(r->lut_shifts1, tables::kLutShifts1);
  put(r->lut_shifts2, tables::kLutShifts2);
  put(r->lut_subtraction_flags, tables::kLutSubtractionFlags);
  put(r->lut_output_values, tables::kLutOutputValues);
  put(r->kernel_g_coef, kAaRows[0].kernel_g_coef);
  r->kernel_g_norm = 9;
  put(r->cbf_div_cu_x, tables::kCbfDivX);
  put(r->cbf_div_cu_y, tables::kCbfDivY);
  put(r->cbf_div_cu_slope, tables::kCbfDivSlope);
  put_pattern(r->cbi_r_pos, tables::kCbiRPosBlock);
  put_pattern(r->cbi_r_wgt, tables::kCbiRWgtBlock);
  put_pattern(r->cbi_b_pos, tables::kCbiBPosBlock);
  put_pattern(r->cbi_b_wgt, tables::kCbiBWgtBlock);
  std::fill(std::begin(r->cbi_g_pos), std::end(r->cbi_g_pos), 0);
  std::fill(std::begin(r->cbi_g_wgt), std::end(r->cbi_g_wgt), 0);
  r->output_sensor_mode = 1;
  put(r->output_format_matrix, tables::kOutputFormatMatrix);
  r->input_is_bayer = 1;
  r->input_sensor_mode = 1;
  r->is_ul_w = 1;
  put(r->wb_matrix, tables::kWbMatrix);
}

template <typename Record>
void set_ratio(Record* r, int32_t numerator, int32_t denominator) {
  r->vnumerator = r->hnumerator = numerator;
  r->vdenominator = r->hdenominator = denominator;
}

// Q12 gain of a red or blue white-balance gain of at least 1.
int32_t wb_gain(float gain, const char* message) {
  if (gain >= 1.0f) return rux::numeric::trunc_to_int(static_cast<double>(gain * 4096.0f));
  jeb_log(0, message, kName);
  return 4096;
}

bool near(float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < 1e-8; }

// Scales the green kernel by the green gain G, keeping its sums balanced (see the steps below).
template <typename Record>
void fold_green_gain(Record* r, float g) {
  int32_t* c = r->kernel_g_coef;
  float p[6];
  int64_t m = -511;
  for (int k = 0; k < 6; ++k) {
    p[k] = static_cast<float>(c[k]) * g;
    m = std::max<int64_t>(m, rux::numeric::trunc_to_int(static_cast<double>(p[k])));
  }
  int count = 0;  // halvings that bring the largest product within 511
  while (m > 511) {
    m = (m + 1) >> 1;
    ++count;
  }
  const float w = std::ldexp(1.0f, count);
  const float x = w / 2.0f;  // half a step: the products are rounded half away from zero
  int32_t q[6];
  for (int k = 0; k < 6; ++k) {
    const float scaled = p[k] >= 0.0f ? (p[k] + x) / w : (p[k] - x) / w;
    q[k] = std::clamp(rux::numeric::trunc_to_int(static_cast<double>(scaled)), -511, 511);
  }
  for (int k = 1; k < 6; ++k) c[k] = q[k];
  r->kernel_g_norm -= count;

  // 8 c3 + 4 c1 should be the gain at the kernel's precision: one step of 4 toward it when off by
  // more than 2.
  const int32_t target = rux::numeric::round_half_away(static_cast<double>(std::ldexp(g, r->kernel_g_norm)));
  int64_t s = 8 * int64_t{q[3]} + 4 * int64_t{c[1]};
  if (std::abs(int64_t{target} - s) > 2) {
    c[1] = std::clamp(q[1] + (target > s ? 1 : -1), -511, 511);
    s = 8 * int64_t{q[3]} + 4 * int64_t{c[1]};
  }
  // The centre takes the balance; the next coefficient moves by one when the centre would move by
  // more than 3 from its scaled value.
  const int64_t b = s - 4 * (int64_t{q[2]} + q[4] + q[5]);
  const int64_t d = b - q[0];
  if (d >= 4) {
    c[2] = std::clamp(q[2] + 1, -511, 511);
    c[0] = static_cast<int32_t>(std::clamp<int64_t>(b - 4, -511, 511));
  } else if (d <= -4) {
    c[2] = std::clamp(q[2] - 1, -511, 511);
    c[0] = static_cast<int32_t>(std::clamp<int64_t>(b + 4, -511, 511));
  } else {
    c[0] = static_cast<int32_t>(std::clamp<int64_t>(b, -511, 511));
  }
}

// Table entry of factor j (-1 for the unit factor) and the register values it selects.
template <typename Record>
int choose_factor(Record* r, float j) {
  if (near(j, 1.0f)) {
    r->scaler_bypass = 1;
    set_ratio(r, 6, 13);
    r->norm_mul = 3;
    r->norm_shift = 5;
    r->shift_to_lb = 4;
    return -1;
  }
  int e = 0;
  if (j > 0.8f) {
    jeb_log(0, "JEBRUX: ERROR: %s: Invalid scale factor: %f", kName, static_cast<double>(j));
    r->scaler_bypass = 1;
    set_ratio(r, 1, 4);
    r->norm_mul = 1;
    r->norm_shift = 4;
    r->shift_to_lb = 0;
    return 0;
  }
  for (int i = 0; i + 1 < kFactorCount; ++i) {
    const float lo = static_cast<float>(kNumerator[i]) / static_cast<float>(kDenominator[i]);
    const float hi = static_cast<float>(kNumerator[i + 1]) / static_cast<float>(kDenominator[i + 1]);
    if (!(lo < j && j <= hi)) continue;
    if (near(j, hi)) {
      e = i + 1;
    } else if (near(j, lo)) {
      e = i;
    } else {
      e = i + 1;
      jeb_log(0,
              "JEBRUX: ERROR: %s: Output and input resolutions define an invalid scale factor: %f. Scale + crop was "
              "done to achieve expected output resolution.",
              kName, static_cast<double>(j));
    }
    break;
  }
  set_ratio(r, kNumerator[e], kDenominator[e]);
  const Norm& n = kNorm[kDenominator[e]];
  r->norm_mul = n.mul;
  r->norm_shift = n.shift;
  r->shift_to_lb = n.to_lb;
  return e;
}

// The body shared by both input scalers on the record's common part; always 0.
template <typename Record>
int32_t compute_inputscaler(const jeb_isp_vmo_run_kernels* run_kernel,
                            const rux::jeb_rux_algo_vmo_inputscaler_t* params,
                            const rux::jeb_rux_algo_wb_gains_accurate_t* gains, Record* r) {
  write_fixed_values(r);
  if (gains != nullptr) {
    r->r_wb_gain = wb_gain(gains->r,
                           "JEBRUX: ERROR: %s: Invalid configuraion: R WB gain smaller than 1 is not supported. Gain "
                           "was set to 1 (4096).");
    r->b_wb_gain = wb_gain(gains->b,
                           "JEBRUX: ERROR: %s: Invalid configuraion: B WB gain smaller than 1 is not supported. Gain "
                           "was set to 1 (4096).");
  } else {
    r->r_wb_gain = 4096;
    r->b_wb_gain = 4096;
  }
  r->g_wb_gain = 4096;
  r->bayer_type = 2;

  // Without the tuning record, or with an input size of 0 (the factor divides by both input
  // sizes), the block is passed through like a bypassed one. Output sizes of 0 or less and negative
  // input sizes give a finite factor and go on.
  const jeb_isp_vmo_resolution_info* res = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  if (params == nullptr || params->block_bypass != 0 || run_kernel == nullptr || run_kernel->enable != 1 ||
      res == nullptr || res->input_width == 0 || res->input_height == 0) {
    r->block_bypass = 0;
    r->demo_bypass = 1;
    r->scaler_bypass = 1;
    set_ratio(r, 6, 13);
    r->norm_mul = 6;
    r->norm_shift = 6;
    r->shift_to_lb = 4;
    r->Input_Frame_Width = 4208;
    r->output_height = 1080;
    r->output_width = 1920;
    r->r_wb_gain = 4096;
    r->b_wb_gain = 4096;
    return 0;
  }
  r->block_bypass = 0;
  r->demo_bypass = params->demo_bypass == 1 ? 1 : 0;
  r->scaler_bypass = params->scaler_bypass == 1 ? 1 : 0;
  r->Input_Frame_Width = res->input_width;

  // No input crop and no output crop on the left or top can be done: logged, nothing cropped.
  const jeb_rectangle& crop = res->input_crop;
  const jeb_rectangle& out_crop = res->output_crop;
  if (crop.left != 0 || crop.top != 0 || crop.right != 0 || crop.bottom != 0 || out_crop.left != 0 ||
      out_crop.top != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: no input crop should be done. No output top or left crop is possible", kName);
  }
  const int32_t width_multiple = r->input_sensor_mode == 2 ? 4 : 2;
  if (res->input_width % width_multiple != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: Invalid (not multiple of %d) input width: %d", kName, width_multiple,
            res->input_width);
  }
  // The output size less the right and bottom output crop (held to the int range; the record's
  // clamps bring any size into the register range).
  r->output_height = rux::numeric::saturate_to_int(int64_t{res->output_height} - out_crop.bottom);
  r->output_width = rux::numeric::saturate_to_int(int64_t{res->output_width} - out_crop.right);
  const float j = std::max(static_cast<float>(r->output_width) / static_cast<float>(res->input_width),
                           static_cast<float>(r->output_height) / static_cast<float>(res->input_height));
  if (r->output_width % 4 != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: Invalid (not multiple of %d) output width: %d", kName, 4, r->output_width);
    r->output_width -= r->output_width % 4;
  }
  if (r->output_height % 4 != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: Invalid (not multiple of %d) output height: %d", kName, 4, r->output_height);
    r->output_height -= r->output_height % 4;
  }

  const int e = choose_factor(r, j);
  if (params->resolution_aliasing == 1 || params->resolution_aliasing == 2) {
    const AaRow& row = kAaRows[static_cast<std::size_t>(e + (params->resolution_aliasing == 1 ? 2 : 36))];
    put(r->lut_values, row.lut_values);
    put(r->lut_output_values, row.lut_output_values);
    put(r->kernel_g_coef, row.kernel_g_coef);
  }

  if (gains == nullptr || (near(gains->gb, 1.0f) && near(gains->gr, 1.0f))) return 0;
  if (!near(gains->gb, gains->gr)) {
    jeb_log(
        0,
        "JEBRUX: ERROR: %s: Invalid configuraion: WB gains are different for Gr and Gb. G gain set to their average.",
        kName);
  }
  const float g = (gains->gr + gains->gb) / 2.0f;
  if (!(g >= 1.0f)) {
    jeb_log(
        0,
        "JEBRUX: ERROR: %s: Invalid configuraion: G WB gain smaller than 1 is not supported. G WB gain was set to 1 "
        "(4096).",
        kName);
    return 0;
  }
  fold_green_gain(r, g);
  return 0;
}

// Hardware ranges of the two records.
struct Ranges {
  int32_t numerator_min, numerator_max, denominator_min, denominator_max, height_min, width_min, width_max;
};

template <typename Record>
void clamp_record(Record* r, const Ranges& k) {
  for (int32_t* flag : {&r->block_bypass, &r->demo_bypass, &r->scaler_bypass}) *flag = *flag > 0 ? 1 : 0;
  for (int32_t* gain : {&r->r_wb_gain, &r->g_wb_gain, &r->b_wb_gain}) *gain = std::clamp(*gain, 0, 65535);
  r->vnumerator = std::clamp(r->vnumerator, k.numerator_min, k.numerator_max);
  r->hnumerator = std::clamp(r->hnumerator, k.numerator_min, k.numerator_max);
  r->vdenominator = std::clamp(r->vdenominator, k.denominator_min, k.denominator_max);
  r->hdenominator = std::clamp(r->hdenominator, k.denominator_min, k.denominator_max);
  r->norm_mul = std::clamp(r->norm_mul, 0, 63);
  r->norm_shift = std::clamp(r->norm_shift, 1, 12);
  r->shift_to_lb = std::clamp(r->shift_to_lb, 0, 8);
  r->Input_Frame_Width = std::clamp(r->Input_Frame_Width, 16, 6400);
  r->output_height = std::clamp(r->output_height, k.height_min, 8191);
  r->output_width = std::clamp(r->output_width, k.width_min, k.width_max);
}

}  // namespace

int32_t jeb_rux_compute_vmo_inputscaler(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_vmo_inputscaler_t* params,
                                        const rux::jeb_rux_algo_wb_gains_accurate_t* gains,
                                        jeb_rux_isp_vmo_inputscaler_t* record) {
  if (!rux::contract::has_output(record, "vmo_inputscaler")) return -1;
  const int32_t result = compute_inputscaler(run_kernel, params, gains, record);
  clamp_record(record, Ranges{1, 7, 2, 15, 16, 16, 5120});
  return result;
}

int32_t jeb_rux_compute_vmo_inputscalerv2(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_vmo_inputscaler_t* params,
                                          const rux::jeb_rux_algo_wb_gains_accurate_t* gains,
                                          jeb_rux_isp_vmo_inputscalerv2_t* record) {
  if (!rux::contract::has_output(record, "vmo_inputscalerv2")) return -1;
  record->g_min_r_en = 1;
  const int32_t result = compute_inputscaler(run_kernel, params, gains, record);
  clamp_record(record, Ranges{1, 15, 1, 15, 0, 0, 8191});
  return result;
}
