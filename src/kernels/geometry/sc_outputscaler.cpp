// Block-based output scaler of the scaler stage (sc_outputscaler_dp, _dp_1_1, _ppp, _ppp_1_1: one
// body): down- or upscale mode, 4-tap luma and 2-tap chroma polyphase banks of 32 phases, the
// Q11 ratio, start phases, edge pads, output sizes, block and chunk sizes and the gain shift. Also
// the luma low-pass filter ahead of it (sc_ylpf), which writes fixed values.
#include "kernels/geometry/sc_outputscaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "kernels/geometry/scaler_filters.h"
#include "platform/jeb_log.h"
#include "records/tables/scaling_tables.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "utils/round_and_wrap.h"

namespace {

// The output scalers' own no-output message (it names no kernel).
constexpr const char* kNoOutput = "JEBRUX: ERROR: Outputscaler: Fatal error: no valid output!";

using LumaBank = std::array<int32_t, 128>;
using ChromaBank = std::array<int32_t, 64>;

// A luma bank from its first 16 phase rows: row 31 - p is row p with its taps reversed.
constexpr LumaBank mirrored_luma(const int32_t (&half)[64]) {
  // The loops write all 128 entries; the value-initialisation only gives the constexpr array a
  // defined start. Example: half row 0 {0, 33, 61, 31} becomes phase 0 as it is and phase 31 as
  // {31, 61, 33, 0}.
  LumaBank bank{};
  for (int p = 0; p < 16; ++p) {
    for (int t = 0; t < 4; ++t) {
      bank[static_cast<std::size_t>(4 * p + t)] = half[4 * p + t];
      bank[static_cast<std::size_t>(4 * (31 - p) + t)] = half[4 * p + 3 - t];
    }
  }
  return bank;
}

// The first 16 phase rows, 4 taps each, of downscale filter type 0; mirrored_luma supplies phases
// 16 to 31.
constexpr int32_t kDown0Half[64] = {0, 33, 61, 31, 1, 34, 61, 30, 1,  36, 61, 29, 2,  37, 61, 27,
                                    2, 38, 61, 26, 3, 40, 60, 25, 4,  41, 60, 23, 4,  42, 59, 22,
                                    5, 44, 59, 21, 6, 45, 58, 19, 7,  46, 57, 18, 8,  48, 57, 17,
                                    9, 49, 56, 16, 9, 50, 55, 15, 10, 51, 54, 14, 11, 52, 53, 12};
constexpr int32_t kDown2Half[64] = {-1,  2,  127, -2,  -3,  7,  127, -6,  -6,  12, 127, -10, -8,  17, 127, -14,
                                    -10, 22, 127, -17, -13, 28, 127, -20, -15, 34, 127, -22, -17, 40, 127, -25,
                                    -19, 46, 126, -26, -21, 52, 122, -28, -23, 58, 118, -29, -25, 64, 114, -30,
                                    -26, 70, 109, -31, -28, 76, 104, -31, -29, 82, 99,  -31, -30, 87, 93,  -30};

// The downscale luma banks by luma_filter_type, and the upscale bank (Q7, 128 = 1.0).
constexpr std::array<LumaBank, 3> kLumaDown = {
    mirrored_luma(kDown0Half),
    LumaBank{0,  2,   127, -2, 0,  5,   127, -4, -1, 8,   125, -5, -1, 12,  123, -6, -1, 16,  121, -7, -2, 20,  118, -8,
             -2, 24,  115, -9, -3, 29,  111, -9, -4, 34,  107, -9, -4, 39,  103, -9, -5, 44,  98,  -9, -6, 50,  93,  -9,
             -6, 55,  88,  -9, -7, 61,  83,  -9, -7, 66,  77,  -8, -8, 72,  72,  -8, -8, 77,  66,  -7, -9, 83,  61,  -7,
             -9, 88,  55,  -6, -9, 93,  50,  -6, -9, 98,  44,  -5, -9, 103, 39,  -4, -9, 107, 34,  -4, -9, 111, 29,  -3,
             -9, 115, 24,  -2, -8, 118, 20,  -2, -7, 121, 16,  -1, -6, 123, 12,  -1, -5, 125, 8,   -1, -4, 127, 5,   0,
             -2, 127, 2,   0,  0,  127, 0,   0},
    mirrored_luma(kDown2Half),
};
constexpr LumaBank kLumaUp = {
    0,   0,   127, 1,   0,   3,   127, -2,  0,   6,   126, -4,  0,   9,   125, -6,  0,   13,  123, -8, -1,  17,
    121, -9,  -1,  21,  118, -10, -2,  25,  115, -10, -2,  30,  111, -11, -3,  35,  107, -11, -4,  40, 103, -11,
    -4,  45,  98,  -11, -5,  50,  94,  -11, -6,  56,  88,  -10, -7,  61,  83,  -9,  -8,  67,  78,  -9, -8,  72,
    72,  -8,  -9,  78,  67,  -8,  -9,  83,  61,  -7,  -10, 88,  56,  -6,  -11, 94,  50,  -5,  -11, 98, 45,  -4,
    -11, 103, 40,  -4,  -11, 107, 35,  -3,  -11, 111, 30,  -2,  -10, 115, 25,  -2,  -10, 118, 21,  -1, -9,  121,
    17,  -1,  -8,  123, 13,  0,   -6,  125, 9,   0,   -4,  126, 6,   0,   -2,  127, 3,   0};

// In the chroma downscale bank, phase p takes the half's pair as it is and phase 31 - p takes it
// swapped, so {3, 125} gives phase 0 = {3, 125} and phase 31 = {125, 3}.
constexpr ChromaBank make_chroma_down() {
  constexpr int32_t half[32] = {3,  125, 4,  124, 6,  123, 9,  121, 11, 119, 14, 116, 17, 112, 21, 108,
                                25, 104, 29, 99,  34, 94,  38, 89,  44, 83,  49, 77,  54, 72,  60, 66};
  ChromaBank bank{};
  for (int p = 0; p < 16; ++p) {
    bank[static_cast<std::size_t>(2 * p)] = half[2 * p];
    bank[static_cast<std::size_t>(2 * p + 1)] = half[2 * p + 1];
    bank[static_cast<std::size_t>(2 * (31 - p))] = half[2 * p + 1];
    bank[static_cast<std::size_t>(2 * (31 - p) + 1)] = half[2 * p];
  }
  return bank;
}

// The chroma upscale bank is linear in the phase: phase 0 is {1, 127}, phase p from 1 to 30 is
// {4p, 128 - 4p} (phase 1 is {4, 124}, phase 30 is {120, 8}) and phase 31 is {123, 5}. Every pair
// sums to 128.
constexpr ChromaBank make_chroma_up() {
  ChromaBank bank{};
  bank[0] = 1;
  bank[1] = 127;
  for (int p = 1; p <= 30; ++p) {
    bank[static_cast<std::size_t>(2 * p)] = 4 * p;
    bank[static_cast<std::size_t>(2 * p + 1)] = 128 - 4 * p;
  }
  bank[62] = 123;
  bank[63] = 5;
  return bank;
}

constexpr ChromaBank kChromaDown = make_chroma_down();
constexpr ChromaBank kChromaUp = make_chroma_up();

// A scale above this or below kMinDownscale logs an error and makes the return kScaleUnsupported,
// but the record is still filled from that scale.
constexpr float kMaxUpscale = 3.0f;
constexpr double kMinDownscale = 0.08789;
constexpr int32_t kScaleUnsupported = 32;

// `value` >> the ceiling of log2(x), or `value` unshifted when log2(x) < 0; a count that is not a
// number or past 31 shifts everything out.
int32_t shift_by_log2(int32_t value, float x) {
  // Examples: x = 2 gives ceil(1) = 1 and 128 >> 1 = 64; x = 1.5 gives ceil(0.585) = 1, also 64; x
  // = 0.5 gives a negative log2 and leaves 128 unchanged.
  const float l = std::log2(x);
  if (l < 0.0f) return value;
  const float count = std::ceil(l);
  if (!(count <= 31.0f)) return 0;
  return value >> static_cast<int>(count);
}

// ceil(numerator / R) - 1 in float, kept within 0..127.
int32_t pad_for(float numerator, int32_t ratio) {
  // This is the smallest pad that leaves the first phase within one step: before the clamp, pad *
  // r < numerator <= (pad + 1) * r. Example: 4064 with r = 2048 gives ceil(1.98) - 1 = 1; with r =
  // 1024 it gives ceil(3.97) - 1 = 3.
  const float q = std::ceil(numerator / static_cast<float>(ratio));
  return std::clamp(rux::numeric::trunc_to_int(static_cast<double>(q)) - 1, 0, 127);
}

int32_t phase_of(float value) { return std::clamp(rux::numeric::round_half_away(static_cast<double>(value)), 0, 2047); }

// Output size of the downscale path from the padded input: 2 floor((q - 3) / 2) with q the
// integer quotient of the padded span over the Q11 unit (in 64 bits, kept to the int range).
int32_t downscaled_size(int64_t pad_before, int64_t size, int64_t pad_after, int64_t ratio, int64_t phase) {
  // Example: w = 4000, r = 1024, pads 3 and 4, phase 992. Then q = (4007 * 1024 + 992) / 2048 =
  // 2003 after truncation, (2003 - 3) / 2 = 1000, and the size is 2000.
  const int64_t q = ((pad_before + size + pad_after) * ratio + phase) / 2048;
  const double half = std::floor(static_cast<double>(static_cast<float>(q - 3) / 2.0f));
  return rux::clamp_to_field(2 * static_cast<int64_t>(half), INT32_MIN, INT32_MAX);
}

// Writes every field except bypass and updown_sel, which the callers set. The taps come from luma
// filter type 1 and the chroma downscale bank, with a ratio of 2048 (1.0 in Q11).
template <typename Record>
void set_outputscaler_defaults(Record* record) {
  record->block_width = 128;
  record->block_height = 32;
  record->chunk_width = 128;
  record->chunk_height = 16;
  record->input_image_y_start_column = 0;
  record->input_image_uv_start_column = 0;
  record->in_width_y = 4208;
  record->in_height_y = 3120;
  record->in_width_uv = 2104;
  record->in_height_uv = 1560;
  record->out_width_y = 4208;
  record->out_height_y = 3120;
  record->out_width_uv = 2104;
  record->out_height_uv = 1560;
  std::copy(kLumaDown[1].begin(), kLumaDown[1].end(), record->coeff_lut_y);
  std::copy(kChromaDown.begin(), kChromaDown.end(), record->coeff_lut_uv);
  record->scaling_ratio = 2048;
  record->phase_init_y_top = record->phase_init_y_left = 2016;
  record->phase_init_uv_top = record->phase_init_uv_left = 2016;
  record->pad_left_y = 1;
  record->pad_left_uv = 0;
  record->pad_right_y = 2;
  record->pad_right_uv = 1;
  record->pad_top_y = 1;
  record->pad_top_uv = 0;
  record->pad_bttm_y = 2;
  record->pad_bttm_uv = 1;
  record->exp_shift = 3;
  record->output0_out_y_left_crop = 3;
  record->output0_out_uv_left_crop = 1;
  record->output0_out_y_top_crop = 3;
  record->output0_out_uv_top_crop = 1;
}

// The body shared by the four output scalers (records of one layout up to the 1_1 `input_bpp`,
// which none of them writes).
template <typename Tuning, typename Record>
int32_t compute_outputscaler(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* params, Record* record) {
  if (!rux::contract::has_output(record, "Outputscaler", kNoOutput)) return -1;
  const jeb_isp_vmo_resolution_info* res = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  // A null run_kernel leaves res null and also takes this branch, so run_kernel is non-null below.
  // sizes_usable keeps the divisions by w and h at s away from zero.
  if (params == nullptr || res == nullptr || !rux::sizes_usable(*res)) {
    jeb_log(2, "JEBRUX: WARNING: Outputscaler: Input parameters missing or invalid, setting default values (=bypass).");
    record->bypass = 1;
    record->updown_sel = 0;
    set_outputscaler_defaults(record);
    return kScaleUnsupported;
  }
  const int32_t w = res->input_width, h = res->input_height;
  const int32_t wo = res->output_width, ho = res->output_height;
  int32_t result = 0;
  record->bypass = 0;

  // Chroma siting terms from the metadata words at 32 and 36.
  const uint32_t siting = run_kernel->metadata[0], siting_v = run_kernel->metadata[1];
  // a = 0.25 and b = 0 stay unless siting is 0 with siting_v 1 (b = -0.25) or siting is 1 (a = 0,
  // and b = 0.25 when siting_v is 0). These terms reach only the downscale chroma pads and phases.
  float a = 0.25f, b = 0.0f;
  if (siting == 0 && siting_v == 1) {
    b = -0.25f;
  } else if (siting == 1) {
    a = 0.0f;
    b = siting_v == 0 ? 0.25f : 0.0f;
  }

  // Both axes use one scale, the larger of the two ratios: 4000 x 3000 to 2000 x 1600 gives
  // max(0.5, 0.533) = 0.533.
  const float s =
      std::max(static_cast<float>(wo) / static_cast<float>(w), static_cast<float>(ho) / static_cast<float>(h));
  // At exactly 1.0 the record is bypassed only when the two siting words are equal; otherwise the
  // downscale path runs with s = 1.
  if (s == 1.0f) {
    if (siting == siting_v) record->bypass = 1;
  } else if (s > kMaxUpscale) {
    jeb_log(0, "JEBRUX: ERROR: Outputscaler: Scale %f > maximum upscale %f!", static_cast<double>(s),
            static_cast<double>(kMaxUpscale));
    result = kScaleUnsupported;
  } else if (static_cast<double>(s) < kMinDownscale) {
    jeb_log(0, "JEBRUX: ERROR: Outputscaler: Scale %f < minimum downscale %lf!", static_cast<double>(s), kMinDownscale);
    result = kScaleUnsupported;
  }

  record->block_width = 128;
  record->block_height = 32;
  record->in_width_y = w;
  record->in_height_y = h;
  record->in_width_uv = w / 2;
  record->in_height_uv = h / 2;
  // chunk_width is 128 for s <= 1, 64 for s = 2 and 32 for s = 3.
  record->chunk_width = shift_by_log2(128, s);
  // With l = 1 / s: s = 0.5 gives 32 / 62, a negative log2 and height 32; s = 1 gives 32 / 30,
  // ceil(0.09) = 1 and height 16; s = 2 gives 32 / 14, ceil(1.19) = 2 and height 8.
  const float l = s == 1.0f ? 1.0f : 1.0f / s;
  record->chunk_height = shift_by_log2(32, 32.0f / (32.0f * l - 2.0f));
  record->input_image_y_start_column = 0;
  record->input_image_uv_start_column = 0;
  record->output0_out_y_left_crop = 3;
  record->output0_out_y_top_crop = 3;
  record->output0_out_uv_left_crop = 1;
  record->output0_out_uv_top_crop = 1;

  if (s <= 1.0f) {
    record->updown_sel = 2;
    // A luma_filter_type outside 0..2 falls to bank 0 or bank 2.
    const LumaBank& luma = kLumaDown[static_cast<std::size_t>(std::clamp(params->luma_filter_type, 0, 2))];
    std::copy(luma.begin(), luma.end(), record->coeff_lut_y);
    std::copy(kChromaDown.begin(), kChromaDown.end(), record->coeff_lut_uv);
    // Gain fit of the banks to the fractional part of the scale (in (0.5, 1]).
    const float v = s * std::exp2(std::floor(std::log2(1.0f / s)));
    // s = 0.3 gives floor(log2 3.33) = 1 and v = 0.6; s = 0.5 gives v = 1, which leaves the banks
    // unchanged. The banks were copied first, so only the record's taps are scaled.
    jeb_rux_compute_sc_outputscaler_lut_scaling(v, 128, record->coeff_lut_y);
    jeb_rux_compute_sc_outputscaler_lut_scaling(v, 64, record->coeff_lut_uv);

    // The Q11 ratio is rounded up: s = 0.5 gives 1024, s = 0.3 gives ceil(614.4) = 615, and s = 1
    // gives 2048.
    const int32_t r = rux::numeric::trunc_to_int(static_cast<double>(std::ceil(2048.0f * s)));
    record->scaling_ratio = r;
    // With r = 2048 these give 1 and ceil(2.02) - 1 = 2, the default pads; with r = 1024 they give
    // 3 and 4.
    record->pad_left_y = record->pad_top_y = pad_for(4064.0f, r);
    record->pad_right_y = record->pad_bttm_y = pad_for(4128.0f, r);
    // Chroma start offsets in Q11. At a = 0.25, b = 0 and s = 0.5 both are (31.5 - 4) * 64 = 1760,
    // giving pad 1 and phase 1760 - 1024 = 736 with r = 1024.
    const float d1 = (31.5f - 32.0f * (a * (1.0f - s) + b)) * 64.0f;
    const float d2 = (31.5f - 8.0f * (1.0f - s)) * 64.0f;
    record->pad_left_uv = pad_for(d1, r);
    record->pad_top_uv = pad_for(d2, r);
    record->pad_bttm_uv = pad_for(2080.0f, r);
    // c is 4b kept within 0..1: 1 for b = 0.25, 0 for b = 0 or -0.25. With r = 1024 and b = 0.25
    // the right pad is ceil(2.03) - 1 + 1 = 3.
    const float c4 = 4.0f * b;
    const float c = c4 >= 1.0f ? 1.0f : (c4 > 0.0f ? c4 : 0.0f);
    record->pad_right_uv = std::clamp(
        rux::numeric::trunc_to_int(static_cast<double>(std::ceil(2080.0f / static_cast<float>(r)) - 1.0f + c)), 0, 127);
    // Each phase is the offset left after the pad's whole steps, within (0, r] when the pad was
    // not clamped: 4064 - 1024 * 3 = 992, or 4064 - 2048 = 2016 at r = 2048. The top phase reuses
    // pad_left_y, which equals pad_top_y.
    record->phase_init_y_left = record->phase_init_y_top = phase_of(static_cast<float>(4064 - r * record->pad_left_y));
    record->phase_init_uv_left = phase_of(d1 - static_cast<float>(r * record->pad_left_uv));
    record->phase_init_uv_top = phase_of(d2 - static_cast<float>(r * record->pad_top_uv));
    // This is 3 - floor(log2(1 / s)): 3 at s = 1, 2 at s = 0.5 or 0.3, and 0 at s = 0.1, so it
    // stays within 0..3 across the accepted scales.
    record->exp_shift = 3 - rux::numeric::trunc_to_int(static_cast<double>(std::floor(-std::log2(s))));

    record->out_width_y = downscaled_size(record->pad_left_y, int64_t{w} - record->input_image_y_start_column,
                                          record->pad_right_y, r, record->phase_init_y_left);
    record->out_height_y = downscaled_size(record->pad_top_y, h, record->pad_bttm_y, r, record->phase_init_y_top);
    record->out_width_uv = record->out_width_y / 2;
    record->out_height_uv = record->out_height_y / 2;
    // Example: a luma height of 2002 leaves rest 2, giving 2000 and 1000 rows with top crops 5 and
    // 2.
    if (run_kernel->metadata[2] == 10) {  // luma height kept to a multiple of 4, the rest cropped at the top
      const int32_t rest = record->out_height_y % 4;
      record->out_height_uv = record->out_height_y / 2 - rest / 2;
      record->out_height_y -= rest;
      record->output0_out_y_top_crop += rest;
      record->output0_out_uv_top_crop += rest / 2;
    }
  } else {
    record->updown_sel = 1;
    record->out_width_y = wo;
    record->out_height_y = ho;
    record->out_width_uv = wo / 2;
    record->out_height_uv = ho / 2;
    std::copy(kLumaUp.begin(), kLumaUp.end(), record->coeff_lut_y);
    std::copy(kChromaUp.begin(), kChromaUp.end(), record->coeff_lut_uv);
    record->pad_left_y = 1;
    record->pad_left_uv = 0;
    record->pad_right_y = 2;
    record->pad_right_uv = 1;
    record->pad_top_y = 1;
    record->pad_top_uv = 0;
    record->pad_bttm_y = 2;
    record->pad_bttm_uv = 1;
    record->exp_shift = 0;
    // A scale past 4096 would round the ratio to 0; the smallest ratio, 1, is used instead.
    const int32_t n = std::max(1, rux::numeric::round_half_away(static_cast<double>(2048.0f / s)));
    record->scaling_ratio = n;
    const float nf = static_cast<float>(n);
    // The start phases are what remains of 6176 (luma) and 2080 (chroma) after whole steps of n. n
    // = 1024 gives 6176 - 6 * 1024 = 32 and 2080 - 2 * 1024 = 32; n = 683 (s = 3) gives 712 and
    // 714.
    const int32_t luma_steps = rux::numeric::trunc_to_int(static_cast<double>(6144.0f / nf));
    const int32_t chroma_steps = rux::numeric::trunc_to_int(static_cast<double>(2048.0f / nf));
    record->phase_init_y_top = record->phase_init_y_left = rux::clamp_to_field(6176 - int64_t{n} * luma_steps, 0, 2047);
    record->phase_init_uv_top = record->phase_init_uv_left =
        rux::clamp_to_field(2080 - int64_t{n} * chroma_steps, 0, 2047);
  }

  // This is checked last, so it overrides either path: the record is bypassed with output sizes
  // equal to the input sizes. The ratio, pads and banks keep their computed values, and the result
  // keeps any out-of-range code.
  if (params->bypass != 0 || run_kernel->enable == 0) {
    record->bypass = 1;
    record->updown_sel = 0;
    record->out_width_y = w;
    record->out_height_y = h;
    record->out_width_uv = record->in_width_uv;
    record->out_height_uv = record->in_height_uv;
  }
  return result;
}

}  // namespace

void jeb_rux_compute_sc_outputscaler_lut_scaling(float factor, int count, int* coefficients) {
  // Outside (0.5, 1.5) nothing changes; a factor of exactly 1 leaves every coefficient as it is.
  if (!(factor > 0.5f && factor < 1.5f) || factor == 1.0f) return;
  // Example: 61 * 0.75 = 45.75 rounds to 46, and -9 * 0.6 = -5.4 rounds to -5.
  for (int i = 0; i < count; ++i) {
    const float scaled = static_cast<float>(coefficients[i]) * factor;
    coefficients[i] = std::clamp(rux::numeric::round_half_away(static_cast<double>(scaled)), -127, 127);
  }
}

void jeb_rux_compute_outputscaler_set_defaults(jeb_rux_isp_sc_outputscaler_dp_t* record) {
  set_outputscaler_defaults(record);
}

int32_t jeb_rux_compute_sc_outputscaler(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_sc_outputscaler_dp_t* params,
                                        jeb_rux_isp_sc_outputscaler_dp_t* record) {
  return compute_outputscaler(run_kernel, params, record);
}

// The four kernels: one line each.
#define RUX_SC_OUTPUTSCALER_INSTANCE(kernel)                                                                         \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                                        \
                                   const rux::jeb_rux_algo_##kernel##_t* params, jeb_rux_isp_##kernel##_t* record) { \
    return compute_outputscaler(run_kernel, params, record);                                                         \
  }
// compute_outputscaler is deduced per kernel, so each kernel's tuning and record types must carry
// the same field names and tap array sizes.
RUX_SC_OUTPUTSCALER_INSTANCE(sc_outputscaler_dp)
RUX_SC_OUTPUTSCALER_INSTANCE(sc_outputscaler_dp_1_1)
RUX_SC_OUTPUTSCALER_INSTANCE(sc_outputscaler_ppp)
RUX_SC_OUTPUTSCALER_INSTANCE(sc_outputscaler_ppp_1_1)
#undef RUX_SC_OUTPUTSCALER_INSTANCE

int32_t jeb_rux_compute_sc_ylpf(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_sc_ylpf_t* record) {
  if (!rux::contract::has_output(record, "sc_ylpf")) return -1;
  // Bypass is set only for a present, disabled run_kernel; a null run_kernel leaves the filter on.
  record->m_bypass = run_kernel != nullptr && run_kernel->enable == 0 ? 1 : 0;
  // The whole table is copied, so m_vec_kernels must hold at least as many entries as
  // kYlpfKernels.
  std::copy(std::begin(rux::scaling_tables::kYlpfKernels), std::end(rux::scaling_tables::kYlpfKernels),
            record->m_vec_kernels);
  record->m_decimationmode = 2;
  return 0;
}
