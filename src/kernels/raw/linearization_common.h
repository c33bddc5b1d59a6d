// What the linearization, normalisation and HDR curve kernels share: the bit depth of the incoming
// raw data, the identity tables, the gain that stretches the range above a black level back to
// full scale, and the placement of a 2x2 cell's black levels on the Gr R / B Gb positions.
#pragma once

#include <cstdint>

#include "rux/direct_results/vuq.h"
#include "rux/records/isp/linearization.h"
#include "rux/rux_types.h"

namespace rux::linearization {

// The raw-domain blocks work on 15-bit values.
constexpr int kPixelBits = 15;
constexpr int32_t kFullScale = 32767;
// Bit depth assumed when neither the entry nor the sensor data gives one.
constexpr int kDefaultBitDepth = 10;

// A bit depth the 2^(15 - depth) scale can use; 0 and anything above 15 count as not given.
inline bool usable_bit_depth(int64_t bits) { return bits >= 1 && bits <= kPixelBits; }

// The packed bit depth of the sensor data: the low byte of `bit_depth_packed`.
inline int packed_bit_depth(const vuq_general_data_t& general) { return general.bit_depth_packed & 0xFF; }

// What a packed bit depth of 0 means to a kernel: no depth given (the 10-bit default follows), or
// the depth 0 itself (a scale of 2^15, under which any black level of 1 or more fills the range).
enum class PackedZero { not_given, depth_zero };

// Bit depth of the data a LUT receives: the entry's input bits per pixel (when `with_input_bpp`),
// else its first metadata word, else the sensor's packed bit depth, else 10 bits. A value that is
// not a usable depth counts as not given and the next source is tried; a packed depth of 0 is
// taken as `packed_zero` says. The result lies in 0..15.
int data_bit_depth(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_general_data_t* general, bool with_input_bpp,
                   PackedZero packed_zero);

// 2^(15 - bits) as a float, for a bit depth of 0 to 15.
inline float scale_to_15_bits(int bits) { return static_cast<float>(1 << (kPixelBits - bits)); }

// The 65-point identity curve: 512 k for k = 0 to 63, then 32767.
constexpr int kRampPoints = 65;
void fill_identity_ramp(int32_t* lut);
int32_t identity_ramp_at(int k);

// The 65-point curve of row `row`, column `col` of the 4x4 cell in the 65-point LUT record (the
// layout of vmo_linearization, linearizationdg_dss and linearizationwb_dss).
int32_t* linc(jeb_rux_isp_vmo_linearization_t& record, int row, int col);

// The 257-entry identity normalisation table: 128 i for i = 0 to 255, then 32767.
constexpr int kNormLutEntries = 257;
void fill_identity_norm_lut(int32_t* lut);

// numerator / denominator, the gain that stretches the range above a black level back to full
// scale. False when the black level leaves no code range (denominator 0 or below) or the gain is
// not finite: the caller then keeps that channel at identity.
bool range_gain(float numerator, float denominator, float* gain);

// A 2x2 cell's four black levels (`cc1` to `cc4`, row order) placed on the Gr, R, B, Gb positions
// by the sensor's colour order (RGGB 1, BGGR 2, GBRG 3; anything else taken as GRBG).
struct GrbgLevels {
  float gr;
  float r;
  float b;
  float gb;
};
template <typename LevelRecord>
GrbgLevels grbg_levels(const LevelRecord& levels, uint32_t color_order) {
  switch (color_order) {
    case 1:
      return {levels.cc2, levels.cc1, levels.cc4, levels.cc3};
    case 2:
      return {levels.cc3, levels.cc4, levels.cc1, levels.cc2};
    case 3:
      return {levels.cc4, levels.cc3, levels.cc2, levels.cc1};
    default:
      return {levels.cc1, levels.cc2, levels.cc3, levels.cc4};
  }
}

// The smallest of the four levels (the first one when a level is NaN).
template <typename LevelRecord>
float smallest_level(const LevelRecord& levels) {
  float least = levels.cc1;
  for (const float level : {levels.cc2, levels.cc3, levels.cc4}) {
    if (level < least) least = level;
  }
  return least;
}

}  // namespace rux::linearization
