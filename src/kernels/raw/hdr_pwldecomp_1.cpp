// Piecewise-linear decompression of the HDR input (hdr_pwldecomp_1): the sensor's four-segment
// companding (three knots, a power-of-two slope per segment) is undone by 32 or 64 equal index
// segments, each an offset, a left shift and a base; without decompression the block can still
// align the packed data to the top bits.
#include <algorithm>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "kernels/raw/tuning_defaults.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/linearization.h"

namespace rux::hdr_pwldecomp_1 {

namespace {

// Packed bit depths the index arithmetic takes: 2^depth / 2^(depth - 5 or 6) segments with an
// index shift of 0 to 15.
constexpr int kMinPackedBits = 6;
constexpr int kMaxPackedBits = 20;
constexpr int kDefaultPackedBits = 12;
constexpr int kDefaultBits = 20;
constexpr int kMaxMsbAlign = 31;
constexpr int kMaxSlopeShift = 15;
constexpr int kSegmentsPerArray = 32;

void set_segment(jeb_rux_isp_hdr_pwldecomp_1_t* record, int j, int32_t delta_x, int32_t slope_shift) {
  if (j < kSegmentsPerArray) {
    record->delta_x_0_to_31[j] = delta_x;
    record->slope_shift_0_to_31[j] = slope_shift;
    record->offset_y_0_to_31[j] = 0;
  } else {
    record->delta_x_32_to_63[j - kSegmentsPerArray] = delta_x;
    record->slope_shift_32_to_63[j - kSegmentsPerArray] = slope_shift;
    record->offset_y_32_to_63[j - kSegmentsPerArray] = 0;
  }
}

bool multiple_of_power(int64_t value, int bits) { return value % (int64_t{1} << bits) == 0; }

}  // namespace

void setIneffectiveParams(short bit_depth_packed, jeb_rux_isp_hdr_pwldecomp_1_t* record) {
  set_ineffective_values(record);
  record->idx_shift = bit_depth_packed - 5;
}

// The decompression segments, or false when the tuning is not a consistent four-segment curve.
bool set_decompression(const jeb_rux_algo_hdr_pwldecomp_1_t& t, int packed_bits, int range_shift,
                       jeb_rux_isp_hdr_pwldecomp_1_t* record) {
  const int64_t k[3] = {t.knots[0], t.knots[1], t.knots[2]};
  int s[4];
  for (int i = 0; i < 4; ++i) {
    if (t.slope_shifts[i] < 0 || t.slope_shifts[i] > kMaxSlopeShift) return false;
    s[i] = t.slope_shifts[i];
  }
  const int64_t top = int64_t{1} << packed_bits;
  if (!(k[0] >= 0 && k[0] <= k[1] && k[1] <= k[2] && k[2] <= top)) return false;
  const int idx = packed_bits - 6 + (t.use64 == 0 ? 1 : 0);
  // The decompressed values at the knots and the offset of each segment's input.
  const int64_t y0 = k[0] << s[0];
  const int64_t y1 = y0 + ((k[1] - k[0]) << s[1]);
  const int64_t y2 = y1 + ((k[2] - k[1]) << s[2]);
  const int64_t d[4] = {0, k[0] - (y0 >> s[1]), k[1] - (y1 >> s[2]), k[2] - (y2 >> s[3])};
  if (!(0 <= d[1] && d[1] <= d[2] && d[2] <= d[3])) return false;
  if (!multiple_of_power(y0, s[1]) || !multiple_of_power(y1, s[2]) || !multiple_of_power(y2, s[3])) return false;
  for (const int64_t knot : k) {
    if (!multiple_of_power(knot, idx)) return false;
  }
  const int64_t ends[4] = {k[0] >> idx, k[1] >> idx, k[2] >> idx, top >> idx};
  int64_t j = 0;
  for (int i = 0; i < 4; ++i) {
    for (; j < ends[i]; ++j) {
      set_segment(record, static_cast<int>(j), static_cast<int32_t>(d[i]), s[i] + range_shift);
    }
  }
  record->idx_shift = idx;
  record->use64 = t.use64 != 0 ? 1 : 0;
  record->range_shift = range_shift;
  return true;
}

}  // namespace rux::hdr_pwldecomp_1

int32_t jeb_rux_compute_hdr_pwldecomp_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const vuq_general_data_t* general_data,
                                        const rux::jeb_rux_algo_hdr_pwldecomp_1_t* hdr_pwldecomp_1,
                                        jeb_rux_isp_hdr_pwldecomp_1_t* record) {
  using namespace rux::hdr_pwldecomp_1;
  // The entry is as necessary as the record: the message covers both.
  if (!rux::contract::has_output(run_kernel != nullptr ? record : nullptr, "hdr_pwldecomp_1",
                                 "JEBRUX: ERROR: HDR_PWLDecomp_1 ERROR: Necessary input not provided!")) {
    return -1;
  }
  // A packed depth outside the range the segment index can take is taken as not given.
  int packed_bits = kDefaultPackedBits;
  int bits = kDefaultBits;
  if (general_data != nullptr) {
    const int packed = general_data->bit_depth_packed & 0xFF;
    if (packed >= kMinPackedBits && packed <= kMaxPackedBits) packed_bits = packed;
    bits = general_data->bit_depth;
  }
  // Without its tuning record the block computes from the record's defaults (decompression of
  // 12-bit packed data, aligned to bit 30).
  const rux::jeb_rux_algo_hdr_pwldecomp_1_t& tuning =
      hdr_pwldecomp_1 != nullptr ? *hdr_pwldecomp_1 : rux::tuning_defaults<rux::jeb_rux_algo_hdr_pwldecomp_1_t>();
  const short packed_depth = static_cast<short>(packed_bits);

  setIneffectiveParams(packed_depth, record);
  if (tuning.enable == 0 || run_kernel->enable == 0) return 0;
  const int msb_align = std::clamp(tuning.MSBalign, 0, kMaxMsbAlign);
  if (tuning.decompress_enable == 0) {
    // Alignment only: every index segment shifts the packed data up to the alignment.
    if (msb_align != 0 && msb_align >= packed_bits) {
      for (int32_t& shift : record->slope_shift_0_to_31) shift = msb_align - packed_bits;
    }
    return 0;
  }
  int range_shift = 0;
  if (msb_align != 0) {
    if (msb_align < bits) return 0;
    range_shift = msb_align - bits;
  }
  if (!set_decompression(tuning, packed_bits, range_shift, record)) setIneffectiveParams(packed_depth, record);
  return 0;
}
