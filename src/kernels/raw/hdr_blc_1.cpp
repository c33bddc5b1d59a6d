// Black level of the HDR path (hdr_blc_1): one level per position of a 2x2 cell, brought from the
// input bit depth to the MSB-aligned width of the HDR data.
#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_contract.h"
#include "kernels/raw/tuning_defaults.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int kFallbackBitDepth = 20;  // neither the entry nor the sensor data gives one
constexpr int kMaxMsbAlign = 31;
constexpr int kMaxLimitBits = 30;

// A bit depth that the power-of-two arithmetic below can use; anything else counts as not given.
bool usable_bit_depth(int64_t bits) { return bits >= 2 && bits <= 30; }

// Bit depth of the incoming data: the entry's input bits per pixel, else its first metadata word,
// else the sensor's bit depth.
int input_bit_depth(const jeb_isp_vmo_run_kernels& run_kernel, const vuq_general_data_t* general) {
  const int64_t input_bpp = static_cast<int32_t>(run_kernel.input_bpp);
  if (input_bpp > 0 && usable_bit_depth(input_bpp)) return static_cast<int>(input_bpp);
  const int64_t metadata = static_cast<int32_t>(run_kernel.metadata[0]);
  if (metadata != 0 && usable_bit_depth(metadata)) return static_cast<int>(metadata);
  if (general != nullptr && usable_bit_depth(general->bit_depth)) return general->bit_depth;
  return kFallbackBitDepth;
}

}  // namespace

int32_t jeb_rux_compute_hdr_blc_1(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_general_data_t* general_data,
                                  const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                  const rux::jeb_rux_algo_hdr_blc_1_t* hdr_blc_1, jeb_rux_isp_hdr_blc_1_t* record) {
  // The entry is as necessary as the record: the message covers both.
  if (!rux::contract::has_output(run_kernel != nullptr ? record : nullptr, "hdr_blc_1",
                                 "JEBRUX: ERROR: HDR_BLC_1 ERROR: Necessary input not provided!")) {
    return -1;
  }
  // Without its tuning record the block computes from the record's defaults.
  const rux::jeb_rux_algo_hdr_blc_1_t& tuning =
      hdr_blc_1 != nullptr ? *hdr_blc_1 : rux::tuning_defaults<rux::jeb_rux_algo_hdr_blc_1_t>();
  const auto zero_levels = [](jeb_rux_isp_hdr_blc_1_t* off) {
    off->bl_cc00 = 0;
    off->bl_cc01 = 0;
    off->bl_cc10 = 0;
    off->bl_cc11 = 0;
  };
  if (rux::contract::gate(record, true, tuning.enable != 0 && run_kernel->enable != 0, rux::contract::WriteNothing{},
                          zero_levels) != 0) {
    return 0;
  }

  // Levels move from the input bit depth b to the MSB alignment m (scale 2^(m - b)) and stay
  // within 2^m; without an alignment they stay as they are, within 2^b.
  const int bits = input_bit_depth(*run_kernel, general_data);
  const int msb_align = std::clamp(tuning.MSBalign, 0, kMaxMsbAlign);
  const float scale = msb_align != 0 ? std::ldexp(1.0f, msb_align - bits) : 1.0f;
  const int limit_bits = std::min(msb_align != 0 ? msb_align : bits, kMaxLimitBits);
  const int32_t limit = int32_t{1} << limit_bits;

  const auto level_of = [&](float level) {
    return std::clamp(rux::numeric::round_half_away_f(level * scale), int32_t{0}, limit);
  };
  const rux::jeb_rux_algo_global_black_level_t no_levels{};
  const rux::jeb_rux_algo_global_black_level_t& levels =
      global_black_level != nullptr ? *global_black_level : no_levels;
  record->bl_cc00 = level_of(levels.cc1);
  record->bl_cc01 = level_of(levels.cc2);
  record->bl_cc10 = level_of(levels.cc3);
  record->bl_cc11 = level_of(levels.cc4);
  return 0;
}
