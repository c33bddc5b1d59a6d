// The conversion-matrix editor (manual colour controls and colour effects) and the sharpening,
// coring and curve-resampling functions of the enhancement block. Expected values are worked out
// by hand in the comments.
#include "kernels/color/csc_matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernels/color/sharpening_curves.h"
#include "rux/records/algo/sharpening.h"

namespace {

using Matrix = std::array<int32_t, 9>;
using Offsets = std::array<int32_t, 3>;
using rux::jeb_rux_isp_vmo_csc_mtx;

// BT.709 in Q10 (the Q14 table shifted right by 4): 3484 >> 4 = 217, -1877 >> 4 = -118, ...
constexpr Matrix kBt709Q10 = {217, 732, 73, -118, -395, 512, 512, -466, -47};

// One editor case. coef_bits and offset_bits set the ranges values are held to: at 10 bits
// coefficients and offsets stay within -1023..1023 (contrast 2184 becomes 1023, brightness -4096
// becomes -1023), while a 16-bit offset keeps 4064.
struct MatrixCase {
  std::string name;
  int32_t coef_bits;
  int32_t offset_bits;
  Matrix start;
  Offsets start_offsets;
  // A plain function pointer, so only captureless lambdas fit; each case writes its setting into
  // the lambda body instead of capturing it.
  void (*apply)(jeb_rux_isp_vmo_csc_mtx&);
  Matrix want;
  Offsets want_offsets;
};

// Each case builds the editor over copies of start and start_offsets, runs one control and
// compares both arrays. The expectations show which part each control edits. Hue, saturation,
// sepia and aqua change only rows 1 and 2. Contrast changes only row 0. Brightness changes only
// the first offset. Hue h reads sine at table index 128 + h and cosine at 192 + h, so one step is
// pi/128 and -128 is a half turn.
TEST(CscMatrix, ManualControlsAndEffects) {
  const std::vector<MatrixCase> cases = {
      // Table entries 128 and 192 are exactly 0 and 1: no change.
      {"hue 0",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_hue(0); },
       kBt709Q10,
       {0, 0, 0}},
      // cos = lut[64] = -1, sin = lut[0] = 0: both chroma rows negated.
      {"hue -128",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_hue(-128); },
       {217, 732, 73, 118, 395, -512, -512, 466, 47},
       {0, 0, 0}},
      // cos = lut[256] = 0, sin = lut[192] = 1: Cb' = -Cr, Cr' = Cb.
      {"hue 64",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_hue(64); },
       {217, 732, 73, -512, 466, 47, -118, -395, 512},
       {0, 0, 0}},
      // 32 per step: 0 + 4064 held to 1023 at 10 bits, kept at 16 bits; -4096 held to -1023.
      {"brightness 127 at 10 bits",
       10,
       10,
       kBt709Q10,
       {0, 5, 6},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_brightness(127); },
       kBt709Q10,
       {1023, 5, 6}},
      {"brightness 127 at 16 bits",
       10,
       16,
       kBt709Q10,
       {0, 5, 6},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_brightness(127); },
       kBt709Q10,
       {4064, 5, 6}},
      {"brightness -128 at 10 bits",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_brightness(-128); },
       kBt709Q10,
       {-1023, 0, 0}},
      // f = 0.6: 217 * 0.6 = 130.2, 732 * 0.6 = 439.2, 73 * 0.6 = 43.8, truncated.
      {"contrast -128",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_contrast(-128); },
       {130, 439, 43, -118, -395, 512, 512, -466, -47},
       {0, 0, 0}},
      {"contrast 0",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_contrast(0); },
       kBt709Q10,
       {0, 0, 0}},
      // f = 1 + 127 / 256 * 4 = 2.984375: 217 -> 647.6 -> 647, 732 -> 2184.5 -> 1023, 73 -> 217.9 -> 217.
      {"contrast 127",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_contrast(127); },
       {647, 1023, 217, -118, -395, 512, 512, -466, -47},
       {0, 0, 0}},
      {"saturation -128",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_saturation(-128, 1.0f); },
       {217, 732, 73, 0, 0, 0, 0, 0, 0},
       {0, 0, 0}},
      // f = 1.5: -118 -> -177, -395 -> -592.5 -> -592, 512 -> 768, -466 -> -699, -47 -> -70.5 -> -70.
      {"saturation 64",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_saturation(64, 1.0f); },
       {217, 732, 73, -177, -592, 768, 768, -699, -70},
       {0, 0, 0}},
      // f = min(1.9921875, 2) * 0.5 = 0.99609375: 512 -> 510, -395 -> -393.5 -> -393, -47 -> -46.8 -> -46.
      {"saturation 127 with factor 0.5",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.apply_manual_saturation(127, 0.5f); },
       {217, 732, 73, -117, -393, 510, 510, -464, -46},
       {0, 0, 0}},
      // No clamp: -1024 becomes 1024 even at 10 bits; Y offset 2^10 - 1, chroma offsets kept.
      {"negative",
       10,
       10,
       {-1024, 1, 2, 3, 4, 5, 6, 7, 8},
       {0, 11, 12},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_negative(); },
       {1024, -1, -2, -3, -4, -5, -6, -7, -8},
       {1023, 11, 12}},
      // Luma row sum 1023: clamp(1023 + 511) = 1023; row sums 0 and -1 halve to 0; -1024 clamps to 1023.
      {"custom negative",
       10,
       10,
       {341, 341, 341, -1024, 512, 512, 512, -466, -47},
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_custom_negative(); },
       {-341, -341, -341, 1023, -512, -512, -512, 466, 47},
       {1023, 0, 0}},
      // Rows 1 and 2 times the sepia matrix, truncated: -118 * 0.393 - 395 * 0.349 + 512 * 0.272 =
      // -44.97 -> -44; -88.30 -> -88; -21.59 -> -21; 25.80 -> 25; 48.95 -> 48; 12.32 -> 12.
      {"sepia",
       10,
       10,
       kBt709Q10,
       {1, 2, 3},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_sepia(); },
       {217, 732, 73, -44, -88, -21, 25, 48, 12},
       {1, 2, 3}},
      // Cb row / 8 (-14.75 -> -14, -49.375 -> -49, 64), Cr row / -8 (-64, 58.25 -> 58, 5.875 -> 5).
      {"aqua at 10 bits",
       10,
       10,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_aqua(); },
       {217, 732, 73, -14, -49, 64, -64, 58, 5},
       {0, 128, -160}},
      {"aqua at 13 bits",
       10,
       13,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_aqua(); },
       {217, 732, 73, -14, -49, 64, -64, 58, 5},
       {0, 1024, -1280}},
      {"aqua at 16 bits",
       10,
       16,
       kBt709Q10,
       {0, 0, 0},
       [](jeb_rux_isp_vmo_csc_mtx& m) { m.make_aqua(); },
       {217, 732, 73, -14, -49, 64, -64, 58, 5},
       {0, 8192, -10240}},
      // Black and white at 14 bits: 16384 held to 16383.
      {"black and white at 14 bits",
       14,
       13,
       kBt709Q10,
       {7, 8, 9},
       [](jeb_rux_isp_vmo_csc_mtx& m) { rux::apply_csc_effect(m, rux::kEffectBlackAndWhite, false); },
       {16383, 16383, 16383, 0, 0, 0, 0, 0, 0},
       {7, 8, 9}},
      {"black and white at 10 bits",
       10,
       10,
       kBt709Q10,
       {7, 8, 9},
       [](jeb_rux_isp_vmo_csc_mtx& m) { rux::apply_csc_effect(m, rux::kEffectBlackAndWhite, false); },
       {1023, 1023, 1023, 0, 0, 0, 0, 0, 0},
       {7, 8, 9}},
      {"no chroma",
       10,
       10,
       kBt709Q10,
       {7, 8, 9},
       [](jeb_rux_isp_vmo_csc_mtx& m) { rux::apply_csc_effect(m, rux::kEffectNoChroma, false); },
       {217, 732, 73, 0, 0, 0, 0, 0, 0},
       {7, 8, 9}},
      {"unknown effect",
       10,
       10,
       kBt709Q10,
       {7, 8, 9},
       [](jeb_rux_isp_vmo_csc_mtx& m) { rux::apply_csc_effect(m, 4096, false); },
       kBt709Q10,
       {7, 8, 9}},
  };
  for (const MatrixCase& c : cases) {
    // The editor is given raw pointers into these copies, and the test reads its results back from
    // m and o, so each case starts from its own fresh arrays.
    Matrix m = c.start;
    Offsets o = c.start_offsets;
    // Argument order is coefficients, coefficient bits, offsets, offset bits, the same order as
    // the MatrixCase fields.
    jeb_rux_isp_vmo_csc_mtx mtx(m.data(), c.coef_bits, o.data(), c.offset_bits);
    c.apply(mtx);
    // The case name is streamed into the failure message so a failing row in the table can be
    // identified.
    EXPECT_EQ(m, c.want) << c.name;
    EXPECT_EQ(o, c.want_offsets) << c.name;
  }
}

// The table holds sin((k - 128) * pi / 128) at index k: 192 is pi/2, 64 is -pi/2, 320 is 3 pi/2.
// It therefore spans at least 321 entries. The comparisons are exact float equality, so each entry
// must equal the float literal bit for bit.
TEST(CscMatrix, SineTable) {
  EXPECT_EQ(jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[128], 0.0f);
  EXPECT_EQ(jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[192], 1.0f);
  EXPECT_EQ(jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[64], -1.0f);
  EXPECT_EQ(jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[129], 0.0245412f);  // sin(pi / 128)
  EXPECT_EQ(jeb_rux_isp_vmo_csc_mtx::goniometrie_lut[320], -1.0f);       // sin(3 pi / 2)
}

// The call returns whether the code is known and writes nine coefficients only in that case. Codes
// 64 and 80 give the same matrix. Codes 68 and 84 report known but write zeros. Code 224 keeps the
// luma row of code 32 and zeroes the chroma rows. The second argument matches the right shift of 4
// used in the worked comments.
TEST(CscMatrix, TableMatrixByCscCode) {
  struct Case {
    uint32_t csc;
    bool known;
    Matrix want;
  };
  const std::vector<Case> cases = {
      {32, true, {306, 600, 117, -173, -340, 512, 512, -429, -84}},  // 4897 >> 4 = 306, -2765 >> 4 = -173
      {48, true, kBt709Q10},
      {64, true, {269, 694, 60, -143, -369, 512, 512, -471, -42}},  // 4304 >> 4, 11108 >> 4, 971 >> 4, -2288 >> 4 ...
      {80, true, {269, 694, 60, -143, -369, 512, 512, -471, -42}},
      {68, true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {84, true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {224, true, {306, 600, 117, 0, 0, 0, 0, 0, 0}},
      {240, false, {5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {0, false, {5, 5, 5, 5, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    Matrix m;
    // 5 is a sentinel. For the unknown codes 240 and 0 the expected matrix is still all 5, which
    // proves nothing was written.
    m.fill(5);
    EXPECT_EQ(rux::csc_table_matrix(c.csc, 4, 1023, m.data()), c.known) << c.csc;
    EXPECT_EQ(m, c.want) << c.csc;
  }
}

// ---------------------------------------------------------------------------------------------
// Sharpening kernel

rux::jeb_rux_algo_sharpening_t sharpening_with(int32_t radius, int32_t threshold = 0, int32_t sensitivity = 32767) {
  // init supplies every default, then only radius, threshold and texture/edge sensitivity are
  // overridden. The default sensitivity of 32767 is the top of the setting range used below.
  rux::jeb_rux_algo_sharpening_t s;
  rux::init(&s);
  s.radius = radius;
  s.threshold = threshold;
  s.osc_texture_edge_sensitivity = sensitivity;
  return s;
}

TEST(SharpeningCurves, SharpeningMask) {
  struct Case {
    int32_t radius;
    std::array<int32_t, 6> want;
  };
  // sigma = radius * 5 / 32767, w_k = exp(-d2 / (2 sigma^2)), taps = -63 w_k / sum, centre 63 (1 - w0 / sum):
  const std::vector<Case> cases = {
      {328, {0, 0, 0, 0, 0, 0}},          // sigma 0.05: only the centre weighs, 63 (1 - 1) = 0
      {3277, {24, -5, -1, 0, 0, 0}},      // sum 1.6166: 24.03, -5.28, -0.71, -0.013; weighted sum 0
      {6554, {52, -6, -4, -1, -1, 0}},    // 52.79 -> 53, -6.19, -3.76, -1.38, -0.84, -0.19: sum +1 to the centre
      {3065, {20, -4, -1, 0, 0, 0}},      // 19.51 -> 20, -4.42, -0.45: sum +4, one step from tap 2
      {8547, {56, -5, -4, -2, -1, -1}},   // 56.48, -4.86, -3.62, -2.01, -1.50013 -> -2, -0.62: sum -8, tap 4 +1
      {22936, {60, -3, -3, -3, -2, -2}},  // 60.05, -2.84, -2.72, -2.51, -2.41, -2.13: sum 0
  };
  for (const Case& c : cases) {
    const auto s = sharpening_with(c.radius);
    std::array<int32_t, 6> taps{};
    rux::SharpeningCUMask(&s, taps.data());
    EXPECT_EQ(taps, c.want) << c.radius;
    // The weighted sum must be exactly zero, so the mask gives no response on a flat area. A very
    // small radius gives zero everywhere, because the centre then takes all the weight.
    EXPECT_EQ(taps[0] + 4 * taps[1] + 4 * taps[2] + 4 * taps[3] + 8 * taps[4] + 4 * taps[5], 0) << c.radius;
  }
}

// ---------------------------------------------------------------------------------------------
// Threshold units

struct Unit {
  // Six knots, five segment start values and five slopes: segment i starts at (x[i], y[i]) and
  // rises with slope a[i]. The slope's fixed-point scale differs by function: a factor of 1024 in
  // the threshold units and 64 (unit gain) in the coring curve.
  std::array<int32_t, 6> x;
  std::array<int32_t, 5> y;
  std::array<int32_t, 5> a;
};

// SetFlatTextureThreshold writes x[0..2], y[0..1] and a[1], a ramp from 0 up to y[2], and leaves
// everything else alone. OverUnderShootControl writes x[0..1], all five y and a[0], a ramp falling
// from 1023 to 0. A setting of 0 only zeroes y. When both knots land on 32767 the ramp has no
// width and the slope has magnitude 1048575.
TEST(SharpeningCurves, ThresholdUnits) {
  struct Case {
    std::string name;
    bool overshoot;  // OverUnderShootControl, else SetFlatTextureThreshold
    int32_t setting;
    Unit start;
    Unit want;
  };
  // Sentinels 7, 9 and 3 in every entry make untouched entries visible in want.
  const Unit start{{7, 7, 7, 7, 7, 7}, {9, 9, 1023, 9, 9}, {3, 3, 3, 3, 3}};
  // start_flat differs only in y[2] = 0. This shows that the flat/texture slope is derived from
  // y[2] as the ramp top (1023 in the worked example).
  const Unit start_flat{{7, 7, 7, 7, 7, 7}, {9, 9, 0, 9, 9}, {3, 3, 3, 3, 3}};
  // t = s / 32767 * 1.05 - 0.025, ends t -+ 0.025: s = 16384 gives 0.475016 and 0.525016, so knots
  // 15564.85 -> 15565 and 17203.37 -> 17203, slope 1023 / 1638 * 1024 = 639.53 -> 640.
  // s = 103: the low end is negative, the high end 0.0033006 * 32767 = 108.15 -> 108, slope
  // 1023 / 108 * 1024 = 9699.6 -> 9700. s = 32767: both ends at or past 1, knots 32767 twice.
  const std::vector<Case> cases = {
      {"flat/texture 16384", false, 16384, start, {{0, 15565, 17203, 7, 7, 7}, {0, 0, 1023, 9, 9}, {3, 640, 3, 3, 3}}},
      {"flat/texture 103", false, 103, start, {{0, 0, 108, 7, 7, 7}, {0, 0, 1023, 9, 9}, {3, 9700, 3, 3, 3}}},
      {"flat/texture 32767",
       false,
       32767,
       start,
       {{0, 32767, 32767, 7, 7, 7}, {0, 0, 1023, 9, 9}, {3, 1048575, 3, 3, 3}}},
      {"flat/texture 32767 to 0",
       false,
       32767,
       start_flat,
       {{0, 32767, 32767, 7, 7, 7}, {0, 0, 0, 9, 9}, {3, -1048575, 3, 3, 3}}},
      {"overshoot 16384", true, 16384, start, {{15565, 17203, 7, 7, 7, 7}, {1023, 0, 0, 0, 0}, {-640, 3, 3, 3, 3}}},
      {"overshoot 103", true, 103, start, {{0, 108, 7, 7, 7, 7}, {1023, 0, 0, 0, 0}, {-9700, 3, 3, 3, 3}}},
      {"overshoot 32767", true, 32767, start, {{32767, 32767, 7, 7, 7, 7}, {1023, 0, 0, 0, 0}, {-1048575, 3, 3, 3, 3}}},
      {"overshoot 0", true, 0, start, {{7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}}},
  };
  for (const Case& c : cases) {
    // The radius is irrelevant here and fixed. Overshoot cases pass the setting as sensitivity
    // with threshold 0, and flat/texture cases pass it as threshold with the default sensitivity.
    const auto s = c.overshoot ? sharpening_with(3277, 0, c.setting) : sharpening_with(3277, c.setting);
    Unit u = c.start;
    if (c.overshoot) {
      rux::OverUnderShootControl(&s, u.x.data(), u.y.data(), u.a.data());
    } else {
      rux::SetFlatTextureThreshold(&s, u.x.data(), u.y.data(), u.a.data());
    }
    EXPECT_EQ(u.x, c.want.x) << c.name;
    EXPECT_EQ(u.y, c.want.y) << c.name;
    EXPECT_EQ(u.a, c.want.a) << c.name;
  }
}

// Thresholds of 1 or below give the identity line with slope 64. A small threshold T gives a dead
// zone at 0 up to x = T - 1, a steep step to (T, T), then three equal-width identity segments to
// 32767. For larger T the first knots follow fixed fractions of T, as worked out for 1000.
TEST(SharpeningCurves, CoringFunction) {
  struct Case {
    int32_t threshold;
    Unit want;
  };
  const Unit identity{{0, 6553, 13106, 19659, 26212, 32767}, {0, 6553, 13106, 19659, 26212}, {64, 64, 64, 64, 64}};
  const std::vector<Case> cases = {
      // h = (32767 - 10) / 3 = 10919; slopes 0, (10 << 6) / 1, then 64.
      {10, {{0, 9, 10, 10929, 21848, 32767}, {0, 0, 10, 10929, 21848}, {0, 640, 64, 64, 64}}},
      // h = 10921: knots 1, 2, 10923, 21844; slopes 0, 128, 64, 64, 64.
      {2, {{0, 1, 2, 10923, 21844, 32767}, {0, 0, 2, 10923, 21844}, {0, 128, 64, 64, 64}}},
      {1, identity},
      {-5, identity},
      // 0.485 T = 485, 0.0031 T = 3.1, 0.75 T = 750, 0.1012 T = 101.2, 0.87 T = 870, 0.3312 T = 331.2;
      // slopes 192 / 485 = 0, 6272 / 265 = 23, 14720 / 120 = 122, 42816 / 130 = 329, 64.
      {1000, {{0, 485, 750, 870, 1000, 32767}, {0, 3, 101, 331, 1000}, {0, 23, 122, 329, 64}}},
      // T = 32767: the last segment has no width, its slope is 0.
      {32767, {{0, 15892, 24575, 28507, 32767, 32767}, {0, 102, 3316, 10852, 32767}, {0, 23, 122, 329, 0}}},
  };
  for (const Case& c : cases) {
    Unit u{};
    // Argument order is threshold, knots, slopes, values: the slopes come before the values,
    // unlike the Unit field order.
    rux::calc_coring_function(c.threshold, u.x.data(), u.a.data(), u.y.data());
    EXPECT_EQ(u.x, c.want.x) << c.threshold;
    EXPECT_EQ(u.y, c.want.y) << c.threshold;
    EXPECT_EQ(u.a, c.want.a) << c.threshold;
    Unit v{};
    // The variant is compared with the first function only on its knots; its values and slopes are
    // not checked.
    rux::calc_coring_function_sie_1_1(c.threshold, v.x.data(), v.a.data(), v.y.data());
    EXPECT_EQ(v.x, u.x) << c.threshold;
  }
}

// ---------------------------------------------------------------------------------------------
// Curve resampling

TEST(SharpeningCurves, InterpolateLutRefusesBadCurves) {
  // The curve has 2049 entries, yet sizes 0, -3 and 2049 are refused, as is a null curve. Sizes
  // 2048 and 1024 are accepted in the next test.
  std::vector<float> curve(2049, 0.5f);
  const int32_t x[4] = {0, 16, 32, 48};
  int32_t out[4] = {-7, -7, -7, -7};
  EXPECT_FALSE(rux::interpolate_lut(x, curve.data(), 0, out, 4, 1.0f, 32767, 32768, false));
  EXPECT_FALSE(rux::interpolate_lut(x, curve.data(), 2049, out, 4, 1.0f, 32767, 32768, false));
  EXPECT_FALSE(rux::interpolate_lut(x, curve.data(), -3, out, 4, 1.0f, 32767, 32768, false));
  EXPECT_FALSE(rux::interpolate_lut(x, nullptr, 2048, out, 4, 1.0f, 32767, 32768, false));
  // A refused call must leave the output untouched, which the -7 sentinels show.
  for (int32_t v : out) EXPECT_EQ(v, -7);
}

TEST(SharpeningCurves, InterpolateLut) {
  // curve[k] = k / 4096 (exact), then a few entries out of range.
  std::vector<float> curve(2048);
  // Dividing by a power of two keeps every k / 4096 exact in float, so the expected integers come
  // out with no rounding doubt.
  for (int k = 0; k < 2048; ++k) curve[k] = static_cast<float>(k) / 4096.0f;
  // Entries 5, 6 and 7 (positions 80, 96, 112) are poisoned to test clipping. At position 80, 2.0
  // is clipped to 1.0, and 1.0 * 32768 = 32768 is then held to the clamp maximum 32767.
  curve[5] = 2.0f;
  curve[6] = -1.0f;
  curve[7] = std::numeric_limits<float>::quiet_NaN();
  // Positions 16 i read index i exactly; 8 and 24 fall half-way between 0/1 and 1/2.
  const int32_t x[10] = {0, 16, 32, 64, 80, 96, 112, 8, 24, 32767};
  struct Case {
    std::string name;
    int32_t size;
    float maximum;
    int32_t scale;
    bool product;
    std::array<int32_t, 10> want;
  };
  const std::vector<Case> cases = {
      // i / 4096 * 32768 = 8 i (64 reads index 4: 32); index 5 clipped to 1.0, 6 to 0, 7 (NaN) to 0; position 8: (0 +
      // 1/4096) / 2
      // * 32768 = 4; 24: (1 + 2) / 2 * 8 = 12; 32767: u = 2047.97, between 2047 and 2047 (the end).
      {"plain", 2048, 1.0f, 32768, false, {0, 8, 16, 32, 32767, 0, 0, 4, 12, 16376}},
      // A maximum of 0.25 (1024 / 4096) clips 2047 / 4096 to 0.25: 8192.
      {"plain, maximum 0.25", 2048, 0.25f, 32768, false, {0, 8, 16, 32, 8192, 0, 0, 4, 12, 8192}},
      // Not positive: every value is the maximum, -1 * 32768 held to 0.
      {"plain, maximum -1", 2048, -1.0f, 32768, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Product mode at exact positions gives the value; position 8: (1 * 0.5 * c1) / 0.5 = c1 -> 8;
      // 24: (2 * 0.5 * c2 + 1 * 0.5 * c1) / 1.5 * 32768 = (16 + 4) / 1.5 = 13.33 -> 13.
      {"product", 2048, 1.0f, 32768, true, {0, 8, 16, 32, 32767, 0, 0, 8, 13, 16376}},
      // A 1024-entry curve: position x reads index x / 32: 32 -> index 1 -> 8, 80 -> 2.5 -> (16 + 24) / 2,
      // 112 -> 3.5 -> (24 + 32) / 2, 32767 -> 1023.97, the last entry 1023 * 8.
      {"half size", 1024, 1.0f, 32768, false, {0, 4, 8, 16, 20, 24, 28, 2, 6, 8184}},
  };
  for (const Case& c : cases) {
    std::array<int32_t, 10> out{};
    // Arguments after the count are the clip maximum applied to curve values, the clamp maximum on
    // the integer result, the scale, and the product-mode flag.
    EXPECT_TRUE(rux::interpolate_lut(x, curve.data(), c.size, out.data(), 10, c.maximum, 32767, c.scale, c.product))
        << c.name;
    EXPECT_EQ(out, c.want) << c.name;
  }
}

TEST(SharpeningCurves, InterpolateLutHoldsToTheClampMaximum) {
  // curve[k] = k / 2048: position 16 i reads i / 2048 * 32768 = 16 i. A clamp maximum of 100 holds
  // 112 and 32752 to 100; a negative one counts as 0.
  std::vector<float> curve(2048);
  for (int k = 0; k < 2048; ++k) curve[k] = static_cast<float>(k) / 2048.0f;
  const int32_t x[4] = {16 * 2047, 16, 16 * 7, 16 * 2047};
  std::array<int32_t, 4> out{};
  EXPECT_TRUE(rux::interpolate_lut(x, curve.data(), 2048, out.data(), 4, 1.0f, 100, 32768, false));
  EXPECT_EQ(out, (std::array<int32_t, 4>{0, 16, 100, 100}));
  // The second call reuses out. Product mode with a negative clamp maximum treats it as 0, so
  // every output becomes 0.
  EXPECT_TRUE(rux::interpolate_lut(x, curve.data(), 2048, out.data(), 4, 1.0f, -5, 32768, true));
  EXPECT_EQ(out, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// initialize_tm_lut(table, n, v) fills the first n entries with v: after n = 3 the fourth entry
// keeps 4. Counts of 0 and -2 write nothing, so table[0] stays 9.
TEST(SharpeningCurves, InitializeTmLut) {
  int32_t table[4] = {1, 2, 3, 4};
  rux::initialize_tm_lut(table, 3, 9);
  EXPECT_EQ(table[0], 9);
  EXPECT_EQ(table[2], 9);
  EXPECT_EQ(table[3], 4);
  rux::initialize_tm_lut(table, 0, 5);
  rux::initialize_tm_lut(table, -2, 5);
  EXPECT_EQ(table[0], 9);
}

}  // namespace
