/*
 * Carries out the in-place edits of jeb_rux_isp_vmo_csc_mtx on the caller's coefficient and offset
 * arrays, plus the helpers that fill the coefficients from a built-in table and dispatch a colour
 * effect. Each edit reads and rewrites coefs_ and offsets_ directly, so edits compose in call
 * order. For example, a negative after a contrast change negates the already scaled luma row. Most
 * results are saturated to the stored precision through clamp_bits, but make_negative and
 * make_aqua's offsets keep only the low 32 bits through low32.
 */
#include "kernels/color/csc_matrix.h"

#include <algorithm>
#include <cstdint>

#include "rux/records/algo/color.h"
#include "utils/color_matrix_utils.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::trunc_to_int;

// 2^bits for the precisions the kernels use (0..30); wider counts saturate.
int64_t full_scale(int32_t bits) { return bits <= 0 ? 1 : (bits >= 62 ? INT64_MAX : int64_t{1} << bits); }

// Held to the symmetric range of `bits` bits: [1 - 2^bits, 2^bits - 1].
int32_t clamp_bits(int64_t v, int32_t bits) {
  // The INT32_MAX cap keeps the cast below in range for precisions of 31 bits and more. For
  // example, bits = 14 gives limits of ±16383.
  const int64_t limit = std::min<int64_t>(full_scale(bits) - 1, INT32_MAX);
  return static_cast<int32_t>(std::clamp<int64_t>(v, -limit, limit));
}

// The low 32 bits, as the register arithmetic keeps them.
int32_t low32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

const int32_t jeb_rux_isp_vmo_csc_mtx::rgb2ycc_bt601[9] = {4897, 9611, 1875, -2765, -5427, 8192, 8192, -6854, -1338};
const int32_t jeb_rux_isp_vmo_csc_mtx::rgb2ycc_bt709[9] = {3484, 11716, 1183, -1877, -6315, 8192, 8192, -7441, -751};
const int32_t jeb_rux_isp_vmo_csc_mtx::rgb2ycc_bt2020[9] = {4304, 11108, 971, -2288, -5904, 8192, 8192, -7533, -659};
// Holds the same entries as rgb2ycc_bt601.
const int32_t jeb_rux_isp_vmo_csc_mtx::rgb2ycc_srgb_jpeg[9] = {4897,  9611, 1875,  -2765, -5427,
                                                               8192, 8192, -6854, -1338};
// Only the luma row is non-zero; both chroma rows are 0.
const int32_t jeb_rux_isp_vmo_csc_mtx::rgb2ycc_black_and_white[9] = {16384, 16384, 16384, 0, 0, 0, 0, 0, 0};
const int32_t jeb_rux_isp_vmo_csc_mtx::lms2itp_bt2100[9] = {8192,  8191,   0,      26438, -54448,
                                                            28010, 71728, -69556, -2172};

// Sine and cosine share this table. Callers read index h + 128 for the sine and h + 192, a quarter
// turn later, for the cosine. For h in -128..127 these indices stay within 0..319.
const float jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[321] = {
    0.0000000f, -0.0245412f, -0.0490677f, -0.0735646f, -0.0980171f, -0.1224107f, -0.1467305f, -0.1709619f,
    -0.1950903f, -0.2191012f, -0.2429802f, -0.2667128f, -0.2902847f, -0.3136817f, -0.3368899f, -0.3598950f,
    -0.3826834f, -0.4052413f, -0.4275551f, -0.4496113f, -0.4713967f, -0.4928982f, -0.5141027f, -0.5349976f,
    -0.5555702f, -0.5758082f, -0.5956993f, -0.6152316f, -0.6343933f, -0.6531728f, -0.6715590f, -0.6895405f,
    -0.7071068f, -0.7242471f, -0.7409511f, -0.7572088f, -0.7730105f, -0.7883464f, -0.8032075f, -0.8175848f,
    -0.8314696f, -0.8448536f, -0.8577286f, -0.8700870f, -0.8819213f, -0.8932243f, -0.9039893f, -0.9142098f,
    -0.9238795f, -0.9329928f, -0.9415441f, -0.9495282f, -0.9569403f, -0.9637761f, -0.9700313f, -0.9757021f,
    -0.9807853f, -0.9852776f, -0.9891765f, -0.9924795f, -0.9951847f, -0.9972905f, -0.9987955f, -0.9996988f,
    -1.0000000f, -0.9996988f, -0.9987955f, -0.9972905f, -0.9951847f, -0.9924795f, -0.9891765f, -0.9852776f,
    -0.9807853f, -0.9757021f, -0.9700313f, -0.9637761f, -0.9569403f, -0.9495282f, -0.9415441f, -0.9329928f,
    -0.9238795f, -0.9142098f, -0.9039893f, -0.8932243f, -0.8819213f, -0.8700870f, -0.8577286f, -0.8448536f,
    -0.8314696f, -0.8175848f, -0.8032075f, -0.7883464f, -0.7730105f, -0.7572088f, -0.7409511f, -0.7242471f,
    -0.7071068f, -0.6895405f, -0.6715590f, -0.6531728f, -0.6343933f, -0.6152316f, -0.5956993f, -0.5758082f,
    -0.5555702f, -0.5349976f, -0.5141027f, -0.4928982f, -0.4713967f, -0.4496113f, -0.4275551f, -0.4052413f,
    -0.3826834f, -0.3598950f, -0.3368899f, -0.3136817f, -0.2902847f, -0.2667128f, -0.2429802f, -0.2191012f,
    -0.1950903f, -0.1709619f, -0.1467305f, -0.1224107f, -0.0980171f, -0.0735646f, -0.0490677f, -0.0245412f,
    0.0000000f, 0.0245412f, 0.0490677f, 0.0735646f, 0.0980171f, 0.1224107f, 0.1467305f, 0.1709619f,
    0.1950903f, 0.2191012f, 0.2429802f, 0.2667128f, 0.2902847f, 0.3136817f, 0.3368899f, 0.3598950f,
    0.3826834f, 0.4052413f, 0.4275551f, 0.4496113f, 0.4713967f, 0.4928982f, 0.5141027f, 0.5349976f,
    0.5555702f, 0.5758082f, 0.5956993f, 0.6152316f, 0.6343933f, 0.6531728f, 0.6715590f, 0.6895405f,
    0.7071068f, 0.7242471f, 0.7409511f, 0.7572088f, 0.7730105f, 0.7883464f, 0.8032075f, 0.8175848f,
    0.8314696f, 0.8448536f, 0.8577286f, 0.8700870f, 0.8819213f, 0.8932243f, 0.9039893f, 0.9142098f,
    0.9238795f, 0.9329928f, 0.9415441f, 0.9495282f, 0.9569403f, 0.9637761f, 0.9700313f, 0.9757021f,
    0.9807853f, 0.9852776f, 0.9891765f, 0.9924795f, 0.9951847f, 0.9972905f, 0.9987955f, 0.9996988f,
    1.0000000f, 0.9996988f, 0.9987955f, 0.9972905f, 0.9951847f, 0.9924795f, 0.9891765f, 0.9852776f,
    0.9807853f, 0.9757021f, 0.9700313f, 0.9637761f, 0.9569403f, 0.9495282f, 0.9415441f, 0.9329928f,
    0.9238795f, 0.9142098f, 0.9039893f, 0.8932243f, 0.8819213f, 0.8700870f, 0.8577286f, 0.8448536f,
    0.8314696f, 0.8175848f, 0.8032075f, 0.7883464f, 0.7730105f, 0.7572088f, 0.7409511f, 0.7242471f,
    0.7071068f, 0.6895405f, 0.6715590f, 0.6531728f, 0.6343933f, 0.6152316f, 0.5956993f, 0.5758082f,
    0.5555702f, 0.5349976f, 0.5141027f, 0.4928982f, 0.4713967f, 0.4496113f, 0.4275551f, 0.4052413f,
    0.3826834f, 0.3598950f, 0.3368899f, 0.3136817f, 0.2902847f, 0.2667128f, 0.2429802f, 0.2191012f,
    0.1950903f, 0.1709619f, 0.1467305f, 0.1224107f, 0.0980171f, 0.0735646f, 0.0490677f, 0.0245412f,
    0.0000000f, -0.0245412f, -0.0490677f, -0.0735646f, -0.0980171f, -0.1224107f, -0.1467305f, -0.1709619f,
    -0.1950903f, -0.2191012f, -0.2429802f, -0.2667128f, -0.2902847f, -0.3136817f, -0.3368899f, -0.3598950f,
    -0.3826834f, -0.4052413f, -0.4275551f, -0.4496113f, -0.4713967f, -0.4928982f, -0.5141027f, -0.5349976f,
    -0.5555702f, -0.5758082f, -0.5956993f, -0.6152316f, -0.6343933f, -0.6531728f, -0.6715590f, -0.6895405f,
    -0.7071068f, -0.7242471f, -0.7409511f, -0.7572088f, -0.7730105f, -0.7883464f, -0.8032075f, -0.8175848f,
    -0.8314696f, -0.8448536f, -0.8577286f, -0.8700870f, -0.8819213f, -0.8932243f, -0.9039893f, -0.9142098f,
    -0.9238795f, -0.9329928f, -0.9415441f, -0.9495282f, -0.9569403f, -0.9637761f, -0.9700313f, -0.9757021f,
    -0.9807853f, -0.9852776f, -0.9891765f, -0.9924795f, -0.9951847f, -0.9972905f, -0.9987955f, -0.9996988f,
    -1.0000000f,
};

// Offsets 1 and 2 stay as they were. For example, offset_bits = 10 sets offsets_[0] to 1023.
void jeb_rux_isp_vmo_csc_mtx::make_negative() {
  for (int i = 0; i < 9; ++i) coefs_[i] = low32(-int64_t{coefs_[i]});
  offsets_[0] = low32(full_scale(offset_bits_) - 1);
}

// For example, with offset_bits = 14 and the BT.601 luma row (sum 16383), offset 0 becomes 16383 +
// 8191, held to 16383. The chroma rows sum to 0, so their offsets do not move.
void jeb_rux_isp_vmo_csc_mtx::make_custom_negative() {
  offsets_[0] = low32(full_scale(offset_bits_) - 1);
  // Half of each row sum of the matrix before negation moves the offset, at the offsets' scale.
  for (int row = 0; row < 3; ++row) {
    const int64_t sum = int64_t{coefs_[3 * row]} + coefs_[3 * row + 1] + coefs_[3 * row + 2];
    offsets_[row] = clamp_bits(int64_t{offsets_[row]} + sum / 2, offset_bits_);
  }
  // Unlike make_negative, the negated coefficients are saturated rather than wrapped.
  for (int i = 0; i < 9; ++i) coefs_[i] = clamp_bits(-int64_t{coefs_[i]}, coef_bits_);
}

void jeb_rux_isp_vmo_csc_mtx::make_sepia() {
  static constexpr float kSepia[9] = {0.393f, 0.769f, 0.189f, 0.349f, 0.686f, 0.168f, 0.272f, 0.534f, 0.131f};
  float product[9];
  // Only rows 1 and 2 take the product; the luma row keeps its coefficients.
  jeb_rux_block_utils::mmult3x3(product, coefs_, kSepia);
  for (int i = 3; i < 9; ++i) coefs_[i] = trunc_to_int(product[i]);
}

void jeb_rux_isp_vmo_csc_mtx::make_aqua() {
  const float scale = static_cast<float>(full_scale(offset_bits_));
  // The Cb row is scaled by 1/8 and its offset raised by 1/8 of full scale. The Cr row is scaled
  // by -1/8 and its offset lowered by 5/32 of full scale. For offset_bits = 10 that is +128 and
  // -160.
  for (int i = 3; i < 6; ++i) coefs_[i] = trunc_to_int(static_cast<float>(coefs_[i]) * 0.125f);
  offsets_[1] = low32(int64_t{offsets_[1]} + trunc_to_int(scale * 0.125f));
  for (int i = 6; i < 9; ++i) coefs_[i] = trunc_to_int(static_cast<float>(coefs_[i]) * -0.125f);
  offsets_[2] = low32(int64_t{offsets_[2]} - trunc_to_int(scale * 0.15625f));
}

void jeb_rux_isp_vmo_csc_mtx::apply_manual_brightness(int8_t h) {
  // 32 per step whatever the offsets' precision.
  const int32_t step = trunc_to_int(static_cast<float>(h) * 0.0078125f * 4096.0f);
  offsets_[0] = clamp_bits(int64_t{offsets_[0]} + step, offset_bits_);
}

void jeb_rux_isp_vmo_csc_mtx::apply_manual_contrast(int8_t h) {
  float factor = 1.0f;
  // Only the luma row changes. h = -128 gives a factor of 0.6 and h = 127 gives 1 + 127 / 64,
  // about 2.98.
  if (h < 0) factor = 1.0f + static_cast<float>(h) * 0.00390625f * 0.8f;
  if (h > 0) factor = 1.0f + static_cast<float>(h) * 0.00390625f * 4.0f;
  for (int i = 0; i < 3; ++i) coefs_[i] = clamp_bits(trunc_to_int(static_cast<float>(coefs_[i]) * factor), coef_bits_);
}

// The luma row passes unchanged because row 0 of the rotation is the identity. Only the chroma
// rows mix, and each result is truncated back to the stored precision.
void jeb_rux_isp_vmo_csc_mtx::rotate_chroma(float cos_h, float sin_h) {
  const float rotation[9] = {1.0f, 0.0f, 0.0f, 0.0f, cos_h, -sin_h, 0.0f, sin_h, cos_h};
  const float scale = static_cast<float>(full_scale(coef_bits_));
  float real[9];
  for (int i = 0; i < 9; ++i) real[i] = static_cast<float>(coefs_[i]) / scale;
  float product[9];
  jeb_rux_block_utils::mmult3x3(product, rotation, real);
  for (int i = 0; i < 9; ++i) coefs_[i] = clamp_bits(trunc_to_int(scale * product[i]), coef_bits_);
}

void jeb_rux_isp_vmo_csc_mtx::apply_manual_hue(int8_t h) {
  // The angle is h * pi / 128. For example, h = 64 reads cos = entry 256 = 0 and sin = entry 192 =
  // 1, a quarter turn.
  rotate_chroma(goniometrie_lut[h + 192], goniometrie_lut[h + 128]);
}

void jeb_rux_isp_vmo_csc_mtx::apply_manual_saturation(int8_t s, float x) {
  // Only the chroma rows are scaled. For example, s = 64 and x = 1 give 1.5, while s = -128 gives
  // 0, which removes chroma.
  const float factor = std::min(1.0f + static_cast<float>(s) * 0.0078125f, 2.0f) * x;
  for (int i = 3; i < 9; ++i) coefs_[i] = clamp_bits(trunc_to_int(static_cast<float>(coefs_[i]) * factor), coef_bits_);
}

void jeb_rux_isp_vmo_csc_mtx::apply_manual_hue_and_saturation(int8_t h, int8_t s, float x) {
  float sin_h = goniometrie_lut[h + 128];
  float cos_h = goniometrie_lut[h + 192];
  // Saturation is folded in only when s is non-zero and x < 1. Otherwise this is a pure rotation
  // and s is ignored.
  if (s != 0 && x < 1.0f) {
    const float gain = std::min(1.0f + static_cast<float>(s) * 0.0078125f, 2.0f) * x;
    cos_h *= gain;
    sin_h *= gain;
  }
  rotate_chroma(cos_h, sin_h);
}

bool csc_table_matrix(uint32_t csc, int shift, int32_t limit, int32_t* coefs) {
  using mtx = jeb_rux_isp_vmo_csc_mtx;
  const int32_t* table = nullptr;
  int rows = 3;
  // rows counts how many table rows are copied: 3 normally, 1 for code 224 (luma only) and 0 for
  // codes 68 and 84, which give all zeros.
  switch (csc) {
    case 32: table = mtx::rgb2ycc_bt601; break;
    case 48: table = mtx::rgb2ycc_bt709; break;
    case 64:
    case 80: table = mtx::rgb2ycc_bt2020; break;
    case 68:
    case 84: rows = 0; break;
    case 224: table = mtx::rgb2ycc_bt601; rows = 1; break;
    default: return false;
  }
  for (int i = 0; i < 9; ++i) {
    // The shift is arithmetic. For example, shift 4 turns 9611 into 600 and -2765 into -173 before
    // the clamp.
    const int32_t entry = i < 3 * rows ? rux::numeric::shift_right_arith(table[i], shift) : 0;
    coefs[i] = std::clamp(entry, -limit, limit);
  }
  return true;
}

void apply_csc_effect(jeb_rux_isp_vmo_csc_mtx& mtx, int32_t effect, bool custom_negative) {
  int32_t* coefs = mtx.coefs();
  switch (effect) {
    case kEffectNegative:
      if (custom_negative) {
        mtx.make_custom_negative();
      } else {
        mtx.make_negative();
      }
      break;
    case kEffectSepia: mtx.make_sepia(); break;
    case kEffectBlackAndWhite: {
      // Brings the Q14 table down to coef_bits. For example, coef_bits 12 gives shift 2, so 16384
      // becomes 4096 in all three luma entries. Precisions above 14 get no shift, so the entries
      // stay 16384.
      const int shift = std::max(14 - mtx.coef_bits(), 0);
      for (int i = 0; i < 9; ++i) {
        coefs[i] =
            clamp_bits(rux::numeric::shift_right_arith(jeb_rux_isp_vmo_csc_mtx::rgb2ycc_black_and_white[i], shift),
                       mtx.coef_bits());
      }
      break;
    }
    // Zeroes the Cb and Cr rows but leaves their offsets.
    case kEffectNoChroma: std::fill(coefs + 3, coefs + 9, 0); break;
    case kEffectAqua: mtx.make_aqua(); break;
    default: break;
  }
}

void linear_rgb2yuv_matrix(const jeb_rux_algo_linear_rgb2luma_t& luma, const jeb_rux_algo_wb_gains_accurate_t* gains,
                           const jeb_rux_algo_color_correction_matrix_t& ccm, float (&m)[9]) {
  // Clears every entry first, so anything calc_linear_rgb2yuv_coefs does not write stays 0.
  std::fill(m, m + 9, 0.0f);
  jeb_rux_block_utils::calc_linear_rgb2yuv_coefs(&luma.mode, luma.luma_coefs, gains, ccm.ccm_gains, m);
}

}  // namespace rux
