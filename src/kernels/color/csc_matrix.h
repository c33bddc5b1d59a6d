// An integer RGB-to-YCbCr matrix and its offsets edited in place: the user's brightness, contrast,
// hue and saturation controls and the colour effects (negative, sepia, aqua, black and white,
// no chroma), with the built-in conversion matrices and the sine table of the hue rotation. The
// colour-space conversion kernels build their matrix, wrap it here and apply the controls.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"

namespace rux {

class jeb_rux_isp_vmo_csc_mtx {
 public:
  // `coefs`: 9 entries, row-major (rows Y, Cb, Cr; columns R, G, B), each c standing for
  // c / 2^coef_bits; `offsets`: the 3 offsets of Y, Cb, Cr, 2^offset_bits being full scale. The
  // object owns neither array and changes only their contents.
  jeb_rux_isp_vmo_csc_mtx(int32_t* coefs, int32_t coef_bits, int32_t* offsets, int32_t offset_bits)
      : coefs_(coefs), coef_bits_(coef_bits), offsets_(offsets), offset_bits_(offset_bits) {}

  // Built-in full-range matrices in Q14 (16384 = 1.0).
  static const int32_t rgb2ycc_bt601[9];
  static const int32_t rgb2ycc_bt709[9];
  static const int32_t rgb2ycc_bt2020[9];
  static const int32_t rgb2ycc_srgb_jpeg[9];
  static const int32_t rgb2ycc_black_and_white[9];
  static const int32_t lms2itp_bt2100[9];
  // Entry i = sin((i - 128) * pi / 128) to seven decimals: 128 is sin 0, 192 is sin(pi / 2).
  static const float goniometrie_lut[321];

  // Effects.
  void make_negative();
  void make_custom_negative();
  void make_sepia();
  void make_aqua();

  // Manual controls; h and s are signed 8-bit steps, x a chroma gain.
  void apply_manual_brightness(int8_t h);
  void apply_manual_contrast(int8_t h);
  void apply_manual_hue(int8_t h);
  void apply_manual_saturation(int8_t s, float x);
  void apply_manual_hue_and_saturation(int8_t h, int8_t s, float x);

  int32_t* coefs() const { return coefs_; }
  int32_t coef_bits() const { return coef_bits_; }

 private:
  // The rotation [1 0 0; 0 cos -sin; 0 sin cos] applied to the real matrix coefs / 2^coef_bits.
  void rotate_chroma(float cos_h, float sin_h);

  int32_t* coefs_;
  int32_t coef_bits_;
  int32_t* offsets_;
  int32_t offset_bits_;
};

// A tuning field used as a signed 8-bit control: its low byte.
inline int8_t low_byte_step(int32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF)); }

// Colour effect codes of the colour-effect tuning record.
enum csc_effect : int32_t {
  kEffectSepia = 32,
  kEffectBlackAndWhite = 64,
  kEffectNegative = 128,
  kEffectNoChroma = 1024,
  kEffectAqua = 2048,
};

// The common choice of the conversion kernels by media-format csc code: 32 BT.601, 48 BT.709,
// 64 and 80 BT.2020, 68 and 84 a zero matrix, 224 the BT.601 luma row alone; each Q14 entry
// shifted right by `shift` bits and held to +-`limit`. False for every other code (240 and the
// codes the kernels fill themselves), with `coefs` untouched.
bool csc_table_matrix(uint32_t csc, int shift, int32_t limit, int32_t* coefs);

// One colour effect on the wrapped matrix: 128 negative (the custom negative when
// `custom_negative`), 32 sepia, 64 black and white (the Q14 table brought to the matrix's
// precision and held to its range, offsets kept), 1024 no chroma, 2048 aqua; any other code
// leaves it alone.
void apply_csc_effect(jeb_rux_isp_vmo_csc_mtx& mtx, int32_t effect, bool custom_negative);

// The linear RGB-to-YUV matrix (rows Y, (B - Y) / 2, (R - Y) / 2) of the luma tuning, after the
// colour correction or white balance its mode selects. Every entry starts at 0: a mode outside
// 0..2 defines only the luma row, and the chroma rows then stay 0.
void linear_rgb2yuv_matrix(const jeb_rux_algo_linear_rgb2luma_t& luma, const jeb_rux_algo_wb_gains_accurate_t* gains,
                           const jeb_rux_algo_color_correction_matrix_t& ccm, float (&m)[9]);

}  // namespace rux
