/*
 * Fills the sve_1_0 register record for a sensor whose pixels mix exposures in a repeating 4x4
 * cell, and writes a fixed pass-through set for sve_1_1. check writes the pass-through set when an
 * input is missing and otherwise gates on both enable flags; sve_compute_frame then derives
 * exposure ratios, matches the sensor pattern to a type and builds a Cell of per-position code,
 * ratio and gain. The white-balance, noise, kernel and mask steps all read that Cell. Without a
 * usable ratio the frame stops after white balance, noise and compression, keeping the values
 * apply_pass_through set.
 */
#include "kernels/raw/sve_1_0.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/dpc_config.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/sve.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::saturate_to_int;
using rux::numeric::trunc_to_int;

constexpr int32_t kMaxInput = 1048575;
constexpr int32_t kMaxEtr = 262143;
// Marks unused entries of each nine-tap list; tap() of any offset in -2..2 lies in 0..36, so 63
// never collides with a real tap.
constexpr int32_t kEmptyTap = 63;
constexpr int kTapsPerCode = 9;

// Colours of the codes: R 0, Gr 1, Gb 2, B 3.
constexpr int kR = 0, kGr = 1, kGb = 2, kB = 3;

// Row t is pattern type t; a sensor pattern matching no row is reported as type 0.
constexpr uint8_t kPatterns[11][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0},
    {1, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1}, {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0},
    {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0}, {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1},
    {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3},
};

// The two rows of the colour cell at each phase p = 2 (top mod 2) + (left mod 2).
constexpr int kColourRows[4][2][4] = {
    {{kGr, kR, kGr, kR}, {kB, kGb, kB, kGb}},
    {{kR, kGr, kR, kGr}, {kGb, kB, kGb, kB}},
    {{kB, kGb, kB, kGb}, {kGr, kR, kGr, kR}},
    {{kGb, kB, kGb, kB}, {kR, kGr, kR, kGr}},
};

// Packs a window offset with a row stride of 8: tap(0, 0) is 18, tap(-2, -2) is 0 and tap(2, 2) is
// 36.
constexpr int32_t tap(int dx, int dy) { return 18 + dx + 8 * dy; }

// Per position state that the steps share.
struct Cell {
  // For example a Gb pixel of exposure index 1 has code 2 + 4 = 6. code follows the stored cell,
  // while ratio and gain follow the crop-shifted output positions.
  int32_t code[16];  // colour + 4 x exposure index, pattern as stored
  float ratio[16];   // exposure ratio of each output position
  int32_t gain[16];  // Q12 white-balance gain of each output position
};

// The whole record is zeroed first, so every field not set below is 0; the template also fills the
// sve_1_1 record.
template <typename Record>
void write_pass_through(Record* r) {
  std::memset(r, 0, sizeof(*r));
  r->max_saturation_val = 32767;
  std::fill(std::begin(r->wb_multiplied_etr), std::end(r->wb_multiplied_etr), 16384);
  r->max_input_val = kMaxInput;
  r->short_blur_sow_th = 128;
  r->short_blur_power = 128;
  r->motion_short_g_th = 15565;
  r->motion_detector_gain = 32;
  r->motion_detector_power = 128;
  r->signal_detector_power = 128;
  r->enable_wh_interp = 1;
  r->enable_wv_interp = 1;
  const int32_t blend_x[4] = {0, kMaxInput, kMaxInput, kMaxInput};
  std::memcpy(r->cu_blend_x, blend_x, sizeof(blend_x));
  r->cu_blend_slope[0] = 32;
  r->cu_compression_x[0] = 0;
  std::fill(std::begin(r->cu_compression_x) + 1, std::end(r->cu_compression_x), kMaxInput);
  r->cu_compression_slope[0] = 32;
  r->long_burnt_dilut_mode = 1;
  std::fill(std::begin(r->rad_lut_4_channels), std::end(r->rad_lut_4_channels), 64);
}

// num / den for a slope field of 0..65535: a zero denominator gives the bound the quotient tends to.
float quotient_or_bound(float num, float den) {
  // A zero denominator with a zero or negative numerator gives 0.
  if (den == 0.0f) return num > 0.0f ? 65535.0f : 0.0f;
  return num / den;
}

// Each row is compared over all 16 bytes; with no match the result is 0, the same as the all-zero
// row, which sve_compute_frame treats as no exposure mix.
sve_pattern_type get_etr_pattern_type(const uint8_t* pattern) {
  for (int t = 0; t < 11; ++t) {
    if (std::memcmp(pattern, kPatterns[t], 16) == 0) return t;
  }
  return 0;
}

// The noise model is zeroed in place, so the betas and clip that calculate_noise_wb writes from it
// come out 0.
void apply_pass_through(jeb_rux_isp_sve_1_0_t* r, beta_noise_model_t* noise) {
  r->label_long_pixels_mask = 0;
  noise->beta0 = noise->beta1 = noise->beta2 = noise->clip = 0.0f;
  r->rad_enable = 0;
  r->enable_wh_interp = 0;
  r->enable_wv_interp = 0;
  r->short_blur_power = 0;
  r->motion_detector_power = 0;
  r->max_input_val = kMaxInput;
  r->long_burnt_dilut_mode = 0;
}

void calculate_sve_pattern_init_wb(const jeb_isp_vmo_resolution_info& history, const vuq_general_data_t& sensor,
                                   const jeb_rux_algo_wb_gains_accurate_t& wb, wbc_location location,
                                   int32_t ratio_count, const float* ratios, jeb_rux_isp_sve_1_0_t* r, Cell* cell) {
  wb_gains_t gains;
  // Location 0 keeps both greens at 4096 and scales R and B by their green: wb.r 2.0 over wb.gr
  // 1.0 gives 8192. Other locations store all four gains in Q12.
  if (location == 0) {
    gains = {{round_half_away_f(wb.r / wb.gr * 4096.0f), 4096, 4096, round_half_away_f(wb.b / wb.gb * 4096.0f)}};
  } else {
    gains = {{round_half_away_f(wb.r * 4096.0f), round_half_away_f(wb.gr * 4096.0f), round_half_away_f(wb.gb * 4096.0f),
              round_half_away_f(wb.b * 4096.0f)}};
  }
  const uint16_t order = sensor.color_order;
  int32_t left = history.input_crop.left;
  if (order == 128 || order == 129 || order == 130) left /= 2;
  const int top_phase = rux_dpc_utils::cell_phase(history.input_crop.top, 4);
  const int left_phase = rux_dpc_utils::cell_phase(left, 4);
  // Only the parity of each phase picks the colour rows: top phase 3 and left phase 2 give p = 2 *
  // 1 + 0 = 2.
  const int p = 2 * (top_phase % 2) + left_phase % 2;
  for (int k = 0; k < 16; ++k) cell->code[k] = kColourRows[p][(k / 4) % 2][k % 4] + 4 * sensor.sve_pattern[k];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // s is the stored position that lands at output position i after the crop shift: top phase 1
      // and left phase 3 make output (0, 0) read s = 1 * 4 + 3 = 7.
      const int s = ((top_phase + row) % 4) * 4 + (left_phase + col) % 4;
      const int i = 4 * row + col;
      const int32_t code = cell->code[s];
      r->sve_bayer_pattern_cropped_mask[i] = code;
      // A pattern value of 7 or more gives a code of 31 or above, which gets 0 instead of a
      // shifted bit.
      r->sve_bayer_pattern_cropped_mask_bit[i] = code < 31 ? (1 << code) : 0;
      // The exposure index was checked against the exposure count before (pass-through otherwise).
      cell->ratio[i] = ratio_count == 0 ? 1.0f : ratios[ratio_count - sensor.sve_pattern[s]];
      // The gain depends only on the colour part code % 4, so all exposures of one colour share a
      // gain.
      cell->gain[i] = gains.gain[code % 4];
    }
  }
}

void calculate_noise_wb(const beta_noise_model_t& noise, wbc_location location, const Cell& cell,
                        jeb_rux_isp_sve_1_0_t* r) {
  // Location 0 leaves the gain out of the noise terms, location 1 folds it into the exposure
  // multiplier (4 * 4096 / ratio equals location 0's 16384 / ratio), and any other location scales
  // d by it and divides beta1 by c and beta2 by c squared.
  for (int i = 0; i < 16; ++i) {
    const float e_ratio = cell.ratio[i];
    const float g = static_cast<float>(cell.gain[i]);
    float f = 16384.0f / e_ratio;
    float d = 4096.0f;
    float c = 1.0f;
    float e = 1.0f;
    if (location == 1) {
      f = 4.0f * g / e_ratio;
      d = g;
    } else if (location != 0) {
      d = g;
      c = g / 4096.0f;
      e = c * c;
    }
    r->wb_multiplied_etr[i] = std::min(round_half_away_f(f), kMaxEtr);
    // Dividing the natural log by ln 2 gives log2, rounded up: ratio 4 gives m 2 and ratio 5 gives
    // 3.
    const int32_t m = trunc_to_int(std::ceil(std::log(e_ratio) / 0.6931472f));
    r->etr_noise_norm_shift[i] = m;
    // The exponent is clamped to the float range before ldexp. With location 0, ratio 4 and noise
    // gain 1: base = 4096 * 1 * 4 / 4 / 4096 = 1, so l is 1 and the betas pass unscaled apart from
    // the 32768 divisor.
    const float base = d * noise.gain * std::ldexp(1.0f, std::clamp(m, -126, 127)) / e_ratio / 4096.0f;
    const float l = base * base;
    r->wb_etr_post_noise_beta0[i] = round_half_away_f(noise.beta0 * l);
    r->wb_etr_post_noise_beta1[i] = round_half_away_f(l / c * noise.beta1 / 32768.0f);
    r->wb_etr_post_noise_beta2[i] = round_half_away_f(l / e * noise.beta2 / 32768.0f);
    r->wb_etr_post_noise_clip_negative[i] = round_half_away_f(l * noise.clip);
  }
}

// sve_compute_frame writes this curve on every path, pass-through included, replacing the
// compression knots left by write_pass_through.
void calculate_compression(jeb_rux_isp_sve_1_0_t* r) {
  r->cu_compression_x[0] = 0;
  std::fill(std::begin(r->cu_compression_x) + 1, std::end(r->cu_compression_x), kMaxInput);
  r->cu_compression_y[0] = 0;
  std::fill(std::begin(r->cu_compression_y) + 1, std::end(r->cu_compression_y), 32767);
  std::fill(std::begin(r->cu_compression_slope), std::end(r->cu_compression_slope), 0);
  r->cu_compression_slope[0] = 32;
}

// Radial gain per bin of squared radius, averaged over the shading grid, one table per channel.
void fast_fit_rad_lut_from_lsc_map(const jeb_rux_algo_shading_table_t& shading, int32_t width, int32_t height,
                                   int32_t shift, int32_t* lut) {
  const int gw = shading.width;
  const int gh = shading.height;
  // The LUT holds four tables of 64 entries in this channel order: Gr, R, B, Gb.
  const float* channels[4] = {shading.channel_gr, shading.channel_r, shading.channel_b, shading.channel_gb};
  double sum[4][64] = {};
  int32_t count[64] = {};
  // The shift is capped at 126 so that 2^-shift stays a normal float.
  const float bin_scale = std::ldexp(1.0f, -std::min(shift, 126));
  for (int gi = 0; gi < gh; ++gi) {
    // Grid distance from the centre scaled to pixels: gh 16, height 1080 and gi 0 give |0 - 8| *
    // 1080 / 16 = 540.
    const float dy = static_cast<float>(std::abs(gi - gh / 2)) * static_cast<float>(height) / static_cast<float>(gh);
    for (int gj = 0; gj < gw; ++gj) {
      const float dx = static_cast<float>(std::abs(gj - gw / 2)) * static_cast<float>(width) / static_cast<float>(gw);
      const float bin = std::floor((dx * dx + dy * dy) * bin_scale);
      // The negated test also skips a NaN bin.
      if (!(bin < 64.0f)) continue;
      const int b = static_cast<int>(bin);
      const int index = gi * gw + gj;
      for (int ch = 0; ch < 4; ++ch) sum[ch][b] += channels[ch][index];
      ++count[b];
    }
  }
  for (int ch = 0; ch < 4; ++ch) {
    int32_t previous = 0;
    for (int k = 0; k < 64; ++k) {
      if (count[k] > 0) {
        // Root of the mean gain in the bin, times 64 and rounded: a mean of 4.0 gives 2 * 64 =
        // 128.
        previous = rux::numeric::round_half_away(std::sqrt(sum[ch][k] / count[k]) * 64.0);
      } else if (k < 2) {
        previous = 0;  // an empty inner bin has no mean: the table's lower bound
      }
      // An empty bin from 2 on repeats the last filled bin's value; an empty bin 0 or 1 gets 0.
      lut[64 * ch + k] = previous;
    }
  }
}

void calculate_radial(const jeb_isp_vmo_resolution_info& history, const jeb_rux_algo_sve_t& tuning,
                      const jeb_rux_algo_shading_table_t& shading, jeb_rux_isp_sve_1_0_t* r) {
  r->rad_enable = tuning.radial_en;
  if (tuning.radial_en == 0) return;
  const int32_t half_w = history.input_width / 2;
  const int32_t half_h = history.input_height / 2;
  const int64_t x_center = int64_t{half_w} - history.input_crop.left;
  const int64_t y_center = int64_t{half_h} - history.input_crop.top;
  const float r2 =
      static_cast<float>(half_w) * static_cast<float>(half_w) + static_cast<float>(half_h) * static_cast<float>(half_h);
  // log2 of 0 tends to minus infinity: a negative shift, which turns the table off below.
  const int32_t shift = trunc_to_int(std::ceil(std::log(r2) / 0.6931472f - 5.9772797f));
  // The centre and the shift are written as computed, also when they switch the table off below.
  r->rad_x_center = saturate_to_int(x_center);
  r->rad_y_center = saturate_to_int(y_center);
  r->rad_norm_shift = shift;
  // A grid larger than the shading table's storage cannot be read.
  const bool grid_ok = shading.width >= 0 && shading.height >= 0 && shading.width <= 128 && shading.height <= 128;
  // A crop starting past the frame's half width or height gives a negative centre and turns the
  // table off.
  if (x_center < 0 || y_center < 0 || shift < 0 || !grid_ok) {
    r->rad_enable = 0;
    return;
  }
  fast_fit_rad_lut_from_lsc_map(shading, history.input_width, history.input_height, shift, r->rad_lut_4_channels);
}

void set_tuning_params(const jeb_rux_algo_sve_t& t, float a, jeb_rux_isp_sve_1_0_t* r) {
  r->interp_max_weight_th = t.interp_max_weight_th;
  r->short_blur_sow_th = t.short_blur_sow_th;
  r->short_blur_power = t.short_blur_power;
  r->motion_detector_gain = t.motion_detector_gain;
  r->motion_detector_power = t.motion_detector_power;
  r->signal_detector_power = t.signal_detector_power;
  r->signal_detector_gain = t.signal_detector_gain;
  r->max_resolution_quantization_th = t.max_snr_quantization_th;
  r->long_burnt_dilut_mode = 1;
  // The blend and threshold values below are scaled by a, the longest ratio: factor 100 and a 4
  // give 100 / 4 * 32 = 800.
  r->motion_short_g_th = round_half_away_f(static_cast<float>(t.motion_short_g_th_factor) / a * 32.0f);

  // Worked numbers for this curve: blend factor 0, a 4, saturation 4095 and threshold 500 give f
  // 819, h 205, s 1023 * 32 = 32736, b0 500, w floor(3.2) + 1 = 4, x1 504 and o 3223, so knots
  // 500, 504, 29513, 32736.
  const int32_t f =
      round_half_away_f((static_cast<float>(t.max_snr_long_only_blend_factor) / 1024.0f + a) * (1024.0f / (1.0f + a)));
  const int64_t h = int64_t{1024} - f;
  const int64_t s = int64_t{trunc_to_int(std::floor(static_cast<float>(t.max_saturation_val) / a))} * 32;
  const int64_t b0 = std::min(s - 100, int64_t{std::max(t.max_snr_quantization_th, 0)});
  const int64_t w = trunc_to_int(std::floor(static_cast<float>(h) * 1024.0f / 65536.0f)) + int64_t{1};
  const int64_t x1 = b0 + w;
  const int64_t o = (s - x1) / 10;
  r->cu_blend_x[0] = saturate_to_int(b0);
  r->cu_blend_x[1] = saturate_to_int(x1);
  r->cu_blend_x[2] = saturate_to_int(s - o);
  r->cu_blend_x[3] = saturate_to_int(s);
  r->cu_blend_y[0] = 0;
  r->cu_blend_y[1] = saturate_to_int(h);
  r->cu_blend_y[2] = saturate_to_int(h);
  // With those numbers the first slope is floor(205 * 1024 / 4) = 52480 and the third ceil(819 *
  // 1024 / 3223) = 261.
  r->cu_blend_slope[0] =
      trunc_to_int(std::floor(quotient_or_bound(static_cast<float>(h) * 1024.0f, static_cast<float>(w))));
  r->cu_blend_slope[1] = 0;
  r->cu_blend_slope[2] =
      trunc_to_int(std::ceil(quotient_or_bound(static_cast<float>(f) * 1024.0f, static_cast<float>(o))));
}

void set_masks_per_pattern(sve_pattern_type type, jeb_rux_isp_sve_1_0_t* r) {
  r->interp_bayer_pattern_mask = 15;
  // Type 10 labels more positions as long and keeps both interpolation directions; types 4 and 5
  // drop the horizontal one and 6 and 7 the vertical one.
  if (type == 10) {
    r->label_long_pixels_mask = 65520;
    r->enable_wh_interp = 1;
    r->enable_wv_interp = 1;
    return;
  }
  r->label_long_pixels_mask = 240;
  r->enable_wh_interp = (type == 4 || type == 5) ? 0 : 1;
  r->enable_wv_interp = (type == 6 || type == 7) ? 0 : 1;
}

// Taps of the 5 x 5 window around `position` whose code passes `accept`, at most nine, the rest
// of the nine entries empty. Returns the number found.
template <typename Accept>
int window_taps(const int32_t* code, int position, Accept accept, int32_t* out) {
  // The cell repeats, so the window wraps around it; the scan runs row by row, so when more than
  // nine codes match, the first nine in raster order are kept.
  const int row = position / 4;
  const int col = position % 4;
  int found = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      // Adding 4 before the modulo keeps the index non-negative for offsets down to -2.
      const int t = code[((row + dy + 4) % 4) * 4 + (col + dx + 4) % 4];
      if (accept(t) && found < kTapsPerCode) out[found++] = tap(dx, dy);
    }
  }
  std::fill(out + found, out + kTapsPerCode, kEmptyTap);
  return found;
}

void calculate_content_kernel(sve_pattern_type type, const Cell& cell, jeb_rux_isp_sve_1_0_t* r) {
  for (int j = 0; j < 16; ++j) {
    int32_t* short_taps = &r->content_short_kernels_arr[kTapsPerCode * j];
    int32_t* long_taps = &r->content_long_kernels_arr[kTapsPerCode * j];
    int32_t* blur_taps = &r->short_blur_kernels_arr[kTapsPerCode * j];
    // Codes are searched in the stored cell, and only the first position holding code j is used; a
    // code absent from the cell gets three empty lists.
    const int32_t* first = std::find(cell.code, cell.code + 16, j);
    if (first == cell.code + 16) {
      std::fill(short_taps, short_taps + kTapsPerCode, kEmptyTap);
      std::fill(long_taps, long_taps + kTapsPerCode, kEmptyTap);
      std::fill(blur_taps, blur_taps + kTapsPerCode, kEmptyTap);
      continue;
    }
    const int position = static_cast<int>(first - cell.code);
    // Short taps are codes 1 and 2, the greens of exposure 0; long taps are codes 5 and 6, plus
    // the greens of exposures 2 and 3 for type 10.
    window_taps(
        cell.code, position, [](int t) { return t == 1 || t == 2; }, short_taps);
    window_taps(
        cell.code, position,
        [type](int t) { return t == 5 || t == 6 || (type == 10 && (t == 9 || t == 10 || t == 13 || t == 14)); },
        long_taps);
    // The blur list takes the same colour at exposure 0, since code equal to the colour means
    // exposure index 0.
    const int colour = j % 4;
    const int found = window_taps(
        cell.code, position, [colour](int t) { return t == colour; }, blur_taps);
    // A green with no same-green neighbour falls back to the other green; this second scan
    // rewrites the whole blur list.
    if (found == 0 && (colour == kGr || colour == kGb)) {
      const int other = colour == kGr ? kGb : kGr;
      window_taps(
          cell.code, position, [other](int t) { return t == other; }, blur_taps);
    }
  }
}

// Four window taps, each (dx, dy).
struct InterpTaps {
  int32_t d[4][2];
};

void convert_to_interp_arr(const InterpTaps& taps, int32_t* out) {
  for (int k = 0; k < 4; ++k) out[k] = tap(taps.d[k][0], taps.d[k][1]);
}

void calculate_interp_kernels(sve_pattern_type type, jeb_rux_isp_sve_1_0_t* r) {
  constexpr InterpTaps kCross = {{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}};
  constexpr InterpTaps kDiagonal = {{{-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
  // The first two taps of the vertical and horizontal sets are the centre itself, tap 18.
  constexpr InterpTaps kVertical = {{{0, 0}, {0, 0}, {0, -2}, {0, 2}}};
  constexpr InterpTaps kHorizontal = {{{0, 0}, {0, 0}, {-2, 0}, {2, 0}}};
  constexpr InterpTaps kRows10[4] = {{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}},
                                     {{{-2, 0}, {2, 0}, {-2, 0}, {2, 0}}},
                                     {{{0, 2}, {0, -2}, {0, 2}, {0, -2}}},
                                     {{{-2, -2}, {2, 2}, {-2, 2}, {2, -2}}}};
  for (int i = 0; i < 16; ++i) {
    const int row = i / 4;
    const int col = i % 4;
    const InterpTaps* taps = &kCross;
    // Types 1 to 3 use the cross at columns 0 and 3 and the diagonal elsewhere; type 10 picks a
    // set by row; types 0, 8 and 9 keep the cross.
    if (type >= 1 && type <= 3) {
      taps = (col == 0 || col == 3) ? &kCross : &kDiagonal;
    } else if (type == 4 || type == 5) {
      taps = &kVertical;
    } else if (type == 6 || type == 7) {
      taps = &kHorizontal;
    } else if (type == 10) {
      taps = &kRows10[row];
    }
    convert_to_interp_arr(*taps, &r->interp_kernels_arr[4 * i]);
  }
}

}  // namespace

const quz::vector<RuxKernel_sve_1_0::callPair, 2> RuxKernel_sve_1_0::mCallPairs = {
    {&RuxKernel_sve_1_0::jeb_wug_compute_sve_1_0_stream_constant, nullptr},
    {&RuxKernel_sve_1_0::jeb_wug_compute_sve_1_0, always_changed()},
};

int32_t RuxKernel_sve_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [gains, sensor, shading, sve, exposure] = in;
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr || gains == nullptr || sensor == nullptr ||
      shading == nullptr || sve == nullptr || exposure == nullptr) {
    write_pass_through(record);
    return -1;
  }
  const jeb_rectangle& crop = run_kernel->resolution_history->input_crop;
  // A negative crop left or bottom clears only enable and returns -1, without the pass-through
  // set.
  if (crop.left < 0 || crop.bottom < 0) {
    record->enable = 0;
    return -1;
  }
  const auto off = [](Record* r) { r->enable = 0; };
  const int32_t status =
      contract::gate(record, true, run_kernel->enable != 0 && sve->enable != 0, contract::WriteNothing{}, off);
  // On success the record's enable copies the tuning's enable value.
  if (status == 0) record->enable = sve->enable;
  return status;
}

int32_t RuxKernel_sve_1_0::jeb_wug_compute_sve_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& /*in*/, OutputType* /*output*/) {
  return 0;
}

int32_t RuxKernel_sve_1_0::jeb_wug_compute_sve_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  sve_compute_frame(run_kernel, in, output->record());
  return 0;
}

void RuxKernel_sve_1_0::sve_compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                          jeb_rux_isp_sve_1_0_t* r) {
  const auto [gains, sensor, shading, sve, exposure] = in;
  // Dereferences the resolution history and all inputs without checks, relying on what check
  // requires.
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  r->max_saturation_val = sve->max_saturation_val;
  r->max_input_val = sve->max_input_val;

  // total_gain is Q8: 512 gives g 2, so beta0 = 4 * alpha[2] + 2 * alpha[1] + alpha[0].
  const float g = static_cast<float>(sve->total_gain) / 256.0f;
  const int32_t* alpha = sve->noise_model_alpha;
  beta_noise_model_t noise;
  noise.shift = 30;
  noise.beta0 =
      static_cast<float>(alpha[2]) * (g * g) + static_cast<float>(alpha[1]) * g + static_cast<float>(alpha[0]);
  noise.beta1 = static_cast<float>(alpha[3]) * g;
  noise.beta2 = static_cast<float>(alpha[4]);
  noise.clip = std::fabs(noise.beta0);
  noise.gain = static_cast<float>(sve->noise_gain) / 256.0f;

  int32_t ratio_count = 0;
  float ratios[rux_dpc_utils::kMaxRatios] = {};
  rux_dpc_utils::calculateEtr(ratio_count, ratios, exposure);
  // Without a shortest exposure of positive length the ratios are not finite positive numbers:
  // no exposure scaling, pass-through.
  if (ratio_count > 0 && *std::min_element(exposure->exposure_times, exposure->exposure_times + ratio_count + 1) <= 0) {
    ratio_count = 0;
  }
  const sve_pattern_type type = get_etr_pattern_type(sensor->sve_pattern);
  // An unknown pattern type also means pass-through.
  if (type == 0) ratio_count = 0;
  // A pattern that uses more exposures than the frame has gets no ratio: pass-through.
  const uint8_t highest = *std::max_element(sensor->sve_pattern, sensor->sve_pattern + 16);
  // A pattern that uses exposure index 2 when only one ratio exists falls back to pass-through.
  if (highest > ratio_count) ratio_count = 0;
  float a = 1.0f;
  if (ratio_count == 0) {
    apply_pass_through(r, &noise);
  } else {
    // a is the last ratio, which set_tuning_params divides the saturation and thresholds by.
    a = ratios[ratio_count - 1];
  }

  Cell cell;
  calculate_sve_pattern_init_wb(history, *sensor, *gains, sve->wb_location, ratio_count, ratios, r, &cell);
  calculate_noise_wb(noise, sve->wb_location, cell, r);
  calculate_compression(r);
  // Without ratios the radial table, tuning values, masks and kernels are left as
  // apply_pass_through and earlier writes set them.
  if (ratio_count < 1) return;

  calculate_radial(history, *sve, *shading, r);
  set_tuning_params(*sve, a, r);
  set_masks_per_pattern(type, r);
  calculate_content_kernel(type, cell, r);
  calculate_interp_kernels(type, r);
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(sve_1_0, rux::RuxKernel_sve_1_0, 5)

int32_t jeb_rux_compute_sve_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* /*gains*/,
                                const vuq_general_data_t* /*sensor*/,
                                const rux::jeb_rux_algo_shading_table_t* /*shading*/,
                                const rux::jeb_rux_algo_sve_t* /*sve*/,
                                const rux::jeb_rux_algo_exposure_parameters_t* /*exposure*/,
                                const jeb_dlexa_results* /*dlexa*/, jeb_rux_isp_sve_1_1_t* record) {
  // Only a missing record fails; every input is ignored, and each call writes the same
  // pass-through set.
  if (!rux::contract::has_output(record, "sve_1_1")) return -1;
  rux::write_pass_through(record);  // enable_four_cell and four_cell_pattern stay 0
  return 0;
}
