/*
 * Sizes the PDAF statistics blocks and line length and fills the version-1 record. The main
 * computation copies the tuning, sizes blocks and line within the passed limits, then lets the
 * sensor's PDAF layout override skips, mode, blocks and line, and recomputes the shifter from the
 * final blocks. The written block and line values are finally held to fixed register ranges,
 * whatever limits were passed.
 */
#include "kernels/stats/pafstatistics_common.h"

#include <cmath>

#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "utils/pdaf_patterns.h"
#include "utils/round_and_wrap.h"

namespace pafstatistics_common {
namespace {

using rux::numeric::shift_right_arith;
using rux::numeric::wrap_mul;
using rux::numeric::wrap_sub;

// PDAF layouts the statistics treat specially.
constexpr uint16_t kPdafType2 = 2;
constexpr uint16_t kPdafType3 = 3;

// Range of the written block and line registers.
constexpr jeb_rux_common_pafstatistics_limits_t::range kBlockWidthRegister = {4, 1024};
constexpr jeb_rux_common_pafstatistics_limits_t::range kBlockHeightRegister = {1, 1024};
constexpr jeb_rux_common_pafstatistics_limits_t::range kLineRegister = {64, 16384};

// The shifter that keeps a block's sum of bw x bh phase differences in range: trunc(log2(bw x bh))
// in single precision, less 7 (PDAF type 3) or 6, and 0 up to 6. A block without pixels has no
// logarithm and needs no shift.
int32_t paf_shifter_for(int32_t bw, int32_t bh, uint16_t pdaf_type) {
  if (bw <= 0 || bh <= 0) return 0;
  const float pixels = static_cast<float>(static_cast<int64_t>(bw) * bh);
  const int32_t e = rux::numeric::trunc_to_int(static_cast<double>(std::log(pixels) / 0.6931472f));
  if (e >= -10 && e <= 6) return 0;
  return pdaf_type == kPdafType3 ? e - 7 : e - 6;
}

}  // namespace

// The minimum is tested first, so a range with min above max yields min.
int32_t clamp_to(int32_t v, jeb_rux_common_pafstatistics_limits_t::range r) {
  return v < r.min ? r.min : v > r.max ? r.max : v;
}

// Only the low two bits count: mode 6 pairs lines, mode 5 does not.
bool pairs_lines(int32_t input_mode) { return (static_cast<uint32_t>(input_mode) & 3u) >= 2u; }

void block_resolution_unclamped(int32_t frame_width, int32_t frame_height, int32_t skip_h_start, int32_t skip_v_start,
                                int32_t input_mode, const jeb_rux_common_pafstatistics_limits_t& limits,
                                int32_t& block_width, int32_t& block_height) {
  // With kPafstatistics1Limits the width is held to 64..16384 and the height to 12..12288 before
  // splitting.
  const int32_t w = clamp_to(frame_width, {16 * limits.block_width.min, 16 * limits.block_width.max});
  const int32_t h = clamp_to(frame_height, {12 * limits.block_height.min, 12 * limits.block_height.max});
  if (!pairs_lines(input_mode)) {
    // Example, mode 0, 2000 x 1500, skips 8 and 6: width (2000 - 8) / 16 = 124, height (1500 - 12)
    // / 24 = 62; in mode 2 the same gives (2000 - 16) / 32 = 62, cut to 60, and (1500 - 6) / 12 =
    // 124.
    block_width = wrap_sub(w, skip_h_start) / 16;
    block_height = wrap_sub(h, wrap_mul(2, skip_v_start)) / 24;
  } else {
    block_width = wrap_sub(w, wrap_mul(2, skip_h_start)) / 32;
    block_height = wrap_sub(h, skip_v_start) / 12;
  }
  block_width -= block_width % 4;
}

void set_block_resolution(int32_t frame_width, int32_t frame_height, int32_t skip_h_start, int32_t skip_v_start,
                          int32_t input_mode, const jeb_rux_common_pafstatistics_limits_t& limits, int32_t& block_width,
                          int32_t& block_height) {
  block_resolution_unclamped(frame_width, frame_height, skip_h_start, skip_v_start, input_mode, limits, block_width,
                             block_height);
  block_width = clamp_to(block_width, limits.block_width);
  block_height = clamp_to(block_height, limits.block_height);
}

void set_pixels_per_line(int32_t frame_width, int32_t requested, int32_t input_mode,
                         const jeb_rux_common_pafstatistics_limits_t& limits, int32_t& pixels_per_line) {
  // Example: requested 0, frame 4000, mode 2: 2000 after halving, inside the line limits.
  int32_t v = requested != 0 ? requested : frame_width;
  if (pairs_lines(input_mode)) v = shift_right_arith(v, 1);
  pixels_per_line = clamp_to(v, limits.pixels_per_line);
}

int32_t pafstatistics_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_pafstatistics_1_t* tuning,
                                        const vuq_phase_difference_t* phase_difference,
                                        const vuq_general_data_t* general_data,
                                        const jeb_rux_common_pafstatistics_limits_t& limits,
                                        jeb_rux_isp_pafstatistics_1_t* record) {
  jeb_rux_isp_pafstatistics_1_t& r = *record;
  const rux::jeb_rux_algo_pafstatistics_1_t& t = *tuning;
  jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;

  // Enabled only when both the entry and the tuning enable it.
  r.paf_en = run_kernel->enable != 0 && t.paf_en != 0 ? 1 : 0;
  r.min_shift = t.min_shift;
  r.shift_steps = t.shift_steps;
  r.paf_shift_step_size = t.shift_step_size;
  r.input_bpp = t.input_bpp;
  r.int_prec = 10;

  int32_t fw = clamp_to(history->output_width, limits.frame_width);
  int32_t fh = clamp_to(history->output_height, limits.frame_height);
  const bool type_2 = phase_difference != nullptr && phase_difference->pdaf_type == kPdafType2;
  // For a type-2 layout with a tuned line length, the blocks are sized from that length instead of
  // the frame width.
  const int32_t block_frame_width = t.pixels_per_line != 0 && type_2 ? t.pixels_per_line : fw;
  int32_t bw = 0;
  int32_t bh = 0;
  int32_t ppl = 0;
  set_block_resolution(block_frame_width, fh, t.skip_horizontal_start, t.skip_vertical_start, t.input_mode, limits, bw,
                       bh);
  set_pixels_per_line(fw, t.pixels_per_line, t.input_mode, limits, ppl);

  r.accum_horizontal = t.accum_horizontal;
  r.skip_horizontal = t.skip_horizontal;
  r.accum_vertical = t.accum_vertical;
  r.skip_vertical = t.skip_vertical;
  r.paf_shifter = t.paf_shifter;
  r.paf_blacklevel = t.paf_blacklevel;
  for (int i = 0; i < 192; ++i) {
    r.shading_coeff_l[i] = t.shading_coeff_l[i];
    r.shading_coeff_r[i] = t.shading_coeff_r[i];
  }
  r.paf_abs_shifter = t.paf_abs_shifter;

  int32_t skip_h = t.skip_horizontal_start;
  int32_t skip_v = t.skip_vertical_start;
  int32_t input_mode = t.input_mode;
  int32_t split = t.split_across_multiple_lines;
  if (phase_difference != nullptr) {
    const vuq_phase_difference_t& pd = *phase_difference;
    if (pd.pdaf_type == kPdafType2) {
      // Type 2: lines are split when the tuned length is shorter than the frame, and a narrower
      // block row is centred: ppl 2000 with bw 120 gives skip_h (2000 - 1920) / 2 = 40.
      split = t.pixels_per_line < fw ? 1 : 0;
      if (wrap_mul(bw, 16) < ppl) skip_h = shift_right_arith(ppl - bw * 16, 1);
    } else if (pd.pdaf_type == kPdafType3 && pd.sub_mode == 1) {
      input_mode = 3;
      const int32_t w = history->output_width;
      bh = clamp_to(history->output_height / 12, limits.block_height);
      ppl = shift_right_arith(w, 1);
      const int32_t columns = w / 32;
      bw = clamp_to(columns - columns % 4, limits.block_width);
    } else if (pd.pdaf_type == kPdafType3 && pd.sub_mode == 0 && general_data != nullptr) {
      // Type 3, sub-mode 0: a skip is dropped when its period is at least its start; if
      // determine_pdaf_patterns returns nonzero, the earlier blocks, line and mode stay, along
      // with the changed skips.
      if (pd.period_x >= pd.start_x) skip_h = 0;
      if (pd.period_y >= pd.start_y) skip_v = 0;
      rux_dpc_utils::jeb_rux_dpc_utils_pdaf_pattern_output_t pattern{};
      if (rux_dpc_utils::determine_pdaf_patterns(history, phase_difference, general_data, &pattern) == 0) {
        fw = clamp_to(pattern.pdaf_width, limits.frame_width);
        fh = clamp_to(pattern.pdaf_height, limits.frame_height);
        input_mode = pattern.pattern;
        // Not held to the block limits here; only the register ranges at the end bound these
        // blocks.
        block_resolution_unclamped(fw, fh, skip_h, skip_v, input_mode, limits, bw, bh);
        ppl = pairs_lines(input_mode) ? shift_right_arith(pattern.pdaf_width, 1) : pattern.pdaf_width;
      }
    }
    // With any layout present, the tuned shifter is replaced by one from the final block size
    // before register clamping.
    r.paf_shifter = paf_shifter_for(bw, bh, pd.pdaf_type);
  }

  r.paf_frame_width = fw;
  r.paf_frame_height = fh;
  r.skip_horizontal_start = skip_h;
  r.skip_vertical_start = skip_v;
  r.input_modes = input_mode;
  r.split_accross_multiple_lines = split;
  r.block_width = clamp_to(bw, kBlockWidthRegister);
  r.block_height = clamp_to(bh, kBlockHeightRegister);
  r.pixels_per_line = clamp_to(ppl, kLineRegister);
  return 0;
}

}  // namespace pafstatistics_common
