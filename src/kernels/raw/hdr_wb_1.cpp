#include "kernels/raw/hdr_wb_1.h"

#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_contract.h"
#include "kernels/raw/tuning_defaults.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/round_and_wrap.h"

namespace rux::hdr_wb_1 {

namespace {

constexpr jeb_rux_algo_wb_gains_accurate_t kUnitGains{1.0f, 1.0f, 1.0f, 1.0f};

// Bit depths the block takes: 2^depth - 1 and the alignment shifts must fit an int register, and
// a pixel of 0 or 1 bits is no usable depth.
constexpr int kMinBitDepth = 2;
constexpr int kMaxBitDepth = 30;
constexpr int kDefaultBitDepth = 20;
// The range of the tuning record's MSBalign.
constexpr int kMaxMsbAlign = 30;

bool usable_bit_depth(int64_t depth) { return depth >= kMinBitDepth && depth <= kMaxBitDepth; }

// The input bits per pixel, else the sensor's bit depth, else 20. A depth whose power of two does
// not fit a register counts as not given.
int bit_depth_of(const jeb_isp_vmo_run_kernels& run_kernel, const vuq_general_data_t* general_data) {
  const int32_t input_bpp = static_cast<int32_t>(run_kernel.input_bpp);
  if (usable_bit_depth(input_bpp)) return input_bpp;
  if (general_data != nullptr && usable_bit_depth(general_data->bit_depth)) return general_data->bit_depth;
  return kDefaultBitDepth;
}

// The factor that maps the range from the black level to the saturation point onto the output's
// full scale (2^MSBalign - 1, or 2^bit_depth - 1 without alignment). False when that range is
// empty, the alignment is below the bit depth, or the range does not fit the output: the block
// is then left without effect.
bool normalisation_factor(int bit_depth, int msb_align, int32_t satval0, const jeb_rux_algo_global_black_level_t* levels,
                          double* factor) {
  float black = 0.0f;
  if (levels != nullptr) {
    for (const float level : {levels->cc1, levels->cc2, levels->cc3, levels->cc4}) {
      if (level > black) black = level;
    }
  }
  const int32_t full = (1 << bit_depth) - 1;
  const int32_t sat = (satval0 != 0 && satval0 <= full) ? satval0 : full;
  float range = static_cast<float>(sat) - black;
  if (!(range > 0.0f)) return false;
  int32_t out_max = full;
  if (msb_align != 0) {
    if (msb_align < bit_depth) return false;
    range = range * static_cast<float>(1 << (msb_align - bit_depth));
    out_max = (1 << msb_align) - 1;
  }
  const float whole_range = std::floor(range);
  if (whole_range > static_cast<float>(out_max)) return false;
  // A range of less than one code would divide by zero.
  if (whole_range < 1.0f) return false;
  *factor = static_cast<double>(out_max) / static_cast<double>(whole_range);
  return true;
}

}  // namespace

int floorLog2(int a) {
  static constexpr int kLog2OfNibble[16] = {-1, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
  uint32_t v = static_cast<uint32_t>(a);
  int result = 0;
  if ((v >> 16) != 0) {
    v >>= 16;
    result += 16;
  }
  if ((v >> 8) != 0) {
    v >>= 8;
    result += 8;
  }
  if ((v >> 4) != 0) {
    v >>= 4;
    result += 4;
  }
  return result + kLog2OfNibble[v];
}

void fixedPtGain(double gain, int& mantissa, int& shift) {
  if (!(gain > 0.0)) gain = 0.0;
  const float whole = static_cast<float>(std::floor(gain));
  shift = floorLog2(rux::numeric::trunc_to_int(whole)) + 1;
  const float scaled = static_cast<float>(gain / std::ldexp(1.0, shift) * 32768.0);
  mantissa = std::min(rux::numeric::round_half_away_f(scaled), 32767);
}

void setIneffectiveParams(jeb_rux_isp_hdr_wb_1_t* record) { set_ineffective_values(record); }

}  // namespace rux::hdr_wb_1

int32_t jeb_rux_compute_hdr_wb_1(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_general_data_t* general_data,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                 const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                 const rux::jeb_rux_algo_hdr_wb_1_t* hdr_wb_1_tuning, jeb_rux_isp_hdr_wb_1_t* record) {
  using namespace rux::hdr_wb_1;
  // The entry is as necessary as the record: the message covers both.
  if (!rux::contract::has_output(run_kernel != nullptr ? record : nullptr, "hdr_wb_1",
                                 "JEBRUX: ERROR: HDR_WB_1 ERROR: Necessary input not provided!")) {
    return -1;
  }
  const int bit_depth = bit_depth_of(*run_kernel, general_data);
  const rux::jeb_rux_algo_wb_gains_accurate_t& gains = wb_gains_accurate != nullptr ? *wb_gains_accurate : kUnitGains;
  // Without its tuning record the block computes from the record's defaults.
  const rux::jeb_rux_algo_hdr_wb_1_t& params =
      hdr_wb_1_tuning != nullptr ? *hdr_wb_1_tuning : rux::tuning_defaults<rux::jeb_rux_algo_hdr_wb_1_t>();
  if (rux::contract::gate(record, true, run_kernel->enable != 0 && params.enable != 0, rux::contract::WriteNothing{},
                          setIneffectiveParams) != 0) {
    return 0;
  }
  // The tuning is not range-checked on its way in; an alignment outside its range is held to it.
  const int msb_align = std::clamp(params.MSBalign, 0, kMaxMsbAlign);

  double gain_r = gains.r;
  double gain_gr = gains.gr;
  double gain_gb = gains.gb;
  double gain_b = gains.b;
  if (params.normsatval_enable != 0) {
    double factor = 1.0;
    if (!normalisation_factor(bit_depth, msb_align, params.satval0, global_black_level, &factor)) {
      setIneffectiveParams(record);
      return 0;
    }
    gain_r *= factor;
    gain_gr *= factor;
    gain_gb *= factor;
    gain_b *= factor;
  }

  int mantissa = 0;
  int shift = 0;
  fixedPtGain(gain_r, mantissa, shift);
  record->gain_R = mantissa;
  record->gain_shift_R = shift;
  fixedPtGain(gain_gr, mantissa, shift);
  record->gain_Gr = mantissa;
  record->gain_shift_Gr = shift;
  fixedPtGain(gain_gb, mantissa, shift);
  record->gain_Gb = mantissa;
  record->gain_shift_Gb = shift;
  fixedPtGain(gain_b, mantissa, shift);
  record->gain_B = mantissa;
  record->gain_shift_B = shift;

  const int clip_bits = msb_align != 0 ? msb_align : bit_depth;
  record->clipval = params.clip_enable != 0 ? (1 << clip_bits) - 1 : 2147483647;
  return 0;
}
