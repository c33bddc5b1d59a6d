/*
 * Implements the shared linearization helpers. The bit depth is taken from the first usable source
 * in a fixed order. A compile-time table of member pointers maps a 4x4 position to its curve. The
 * identity tables are filled from constants, and range_gain writes its gain only when it succeeds.
 */
#include "kernels/raw/linearization_common.h"

#include <cmath>
#include <cstring>

#include "rux/records/isp/linearization.h"

namespace rux::linearization {

int data_bit_depth(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_general_data_t* general, bool with_input_bpp,
                   PackedZero packed_zero) {
  if (run_kernel != nullptr) {
    const int64_t input_bpp = static_cast<int32_t>(run_kernel->input_bpp);
    // For example, an input_bpp of 16 fails usable_bit_depth, so a metadata word of 12 gives 12.
    if (with_input_bpp && input_bpp > 0 && usable_bit_depth(input_bpp)) return static_cast<int>(input_bpp);
    const int64_t metadata = static_cast<int32_t>(run_kernel->metadata[0]);
    if (metadata != 0 && usable_bit_depth(metadata)) return static_cast<int>(metadata);
  }
  if (general != nullptr) {
    const int packed = packed_bit_depth(*general);
    if (usable_bit_depth(packed)) return packed;
    if (packed == 0 && packed_zero == PackedZero::depth_zero) return 0;
  }
  return kDefaultBitDepth;
}

namespace {

using LincRecord = jeb_rux_isp_vmo_linearization_t;
using Linc = int32_t[kRampPoints];
// Indexed [row][col]: linc(record, 1, 2) reads record.linc12 and returns a pointer to its first
// point.
constexpr Linc LincRecord::*kLinc[4][4] = {
    {&LincRecord::linc00, &LincRecord::linc01, &LincRecord::linc02, &LincRecord::linc03},
    {&LincRecord::linc10, &LincRecord::linc11, &LincRecord::linc12, &LincRecord::linc13},
    {&LincRecord::linc20, &LincRecord::linc21, &LincRecord::linc22, &LincRecord::linc23},
    {&LincRecord::linc30, &LincRecord::linc31, &LincRecord::linc32, &LincRecord::linc33},
};

}  // namespace

int32_t* linc(jeb_rux_isp_vmo_linearization_t& record, int row, int col) { return record.*kLinc[row][col]; }

int32_t identity_ramp_at(int k) { return k < kRampPoints - 1 ? 512 * k : kFullScale; }

namespace {
struct Ramp {
  int32_t values[kRampPoints];
};
constexpr Ramp identity_ramp() {
  Ramp ramp{};
  // Same values as identity_ramp_at, built at compile time; the last point is held at 32767
  // because 512 × 64 would be 32768.
  for (int k = 0; k < kRampPoints; ++k) ramp.values[k] = k < kRampPoints - 1 ? 512 * k : kFullScale;
  return ramp;
}
constexpr Ramp kIdentityRamp = identity_ramp();
}  // namespace

void fill_identity_ramp(int32_t* lut) { std::memcpy(lut, kIdentityRamp.values, sizeof kIdentityRamp.values); }

void fill_identity_norm_lut(int32_t* lut) {
  // Likewise, 128 × 256 = 32768 would not fit in 15 bits, so the last entry is set on its own.
  for (int i = 0; i < kNormLutEntries - 1; ++i) lut[i] = 128 * i;
  lut[kNormLutEntries - 1] = kFullScale;
}

bool range_gain(float numerator, float denominator, float* gain) {
  // Written as a negation so that a NaN denominator also returns false.
  if (!(denominator > 0.0f)) return false;
  const float value = numerator / denominator;
  if (!std::isfinite(value)) return false;
  *gain = value;
  return true;
}

}  // namespace rux::linearization
