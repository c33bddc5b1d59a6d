// XNR4 medium- and high-band noise reduction (vmo_xnr4_m, vmo_xnr4_mh). Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/nr/nr_test_support.h"
#include "kernels/nr/xnr4_common.h"
#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/isp/yuv_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// Inputs whose noise matrix is easy by hand (luma from green): n = {1, 0, 0, 1/2, 1/2, 0, 1/2, 0,
// 1/2}, maximum 1, scaled to nm = {2048, 0, 0, 1024, 1024, 0, 1024, 0, 1024}.
struct Xnr4Inputs {
  rux::jeb_rux_algo_wb_gains_accurate_t wb{};
  rux::jeb_rux_algo_lsca_results_xnr_t lsca{};
  rux::jeb_rux_algo_vmo_xnr4_m_t m{};
  rux::jeb_rux_algo_vmo_xnr4_h_t h{};
  rux::jeb_rux_algo_linear_rgb2luma_t luma{};
  rux::jeb_rux_algo_color_correction_matrix_t ccm{};
  rux::jeb_rux_algo_manual_noise_control_t manual{};
  // A 4000 x 3000 frame with no crop. The radial centres 2000 and 1500 in the expectations are
  // half of each side.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4000, 3000, 4000, 3000);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_xnr4_m);

  // Initialises every record, then gives the medium band the simple noise levels and powers that
  // the hand-worked expectations start from. The radial part stays off until radial() is called.
  Xnr4Inputs() {
    nr_test::luma_from_green(luma, wb, ccm);
    rux::init(&lsca);
    rux::init(&m);
    rux::init(&h);
    rux::init(&manual);
    // The entry points at this object's own history. A copy of Xnr4Inputs would still point at the
    // original's history, so each case builds a fresh instance rather than copying one.
    entry.resolution_history = &history;
    m.rad_enable = 0;
    m.bypass = 0;
    m.bypass_mf_y = 0;
    // Chroma medium-band filtering is bypassed by default while luma runs, hence bypass_y 0 and
    // bypass_c 1 in kFlat.
    m.bypass_mf_c = 1;
    m.spatial_sigma_mf_y = 0;  // unit impulses: 128 at the centre, clamped to 127
    m.spatial_sigma_mf_c = 0;
    // Noise levels as multiples of 32767: square() gives the multiple squared.
    m.noise_white_mf_y_y = 10 * 32767;           // 100
    m.noise_white_mf_y_s = 20 * 32767;           // 400
    m.noise_white_mf_c_y = 3 * 32767;            // 9
    m.noise_white_mf_c_u = 32767;                // 1
    m.noise_white_mf_c_v = 0;                    // 0
    m.noise_black_mf_y_y = 2 * 32767;            // 4
    m.noise_black_mf_c_y = 32767;                // 1
    m.noise_black_mf_c_u = 0;                    // 0
    m.noise_black_mf_c_v = 4194304;              // (128.0039)^2 = 16385.0
    m.mf_luma_power = 16384;                     // x 0.5: 16383.5 -> 16384
    m.rad_mf_luma_power = 32768;                 // x 1: 32767
    m.mf_chroma_power = 0;                       // 0
    m.rad_mf_chroma_power = 8192;                // x 0.25: 8191.75 -> 8192
    m.rad_noise_compensation_mf_luma = 16384;    // V / 2
    m.rad_noise_compensation_mf_chroma = 32768;  // V
    // A radial gain of r^2 / R^2 with R = 2048: G = 1, p2 = 2^-22, so V = 1.
    lsca._maxRadius = 2048.0f;
    lsca._maxGain = 1.0f;
    lsca._polynomCoefficients[2] = 1.0f / 4194304.0f;
  }
  // Turns on only the radial switch. The radial expectations (V = 1) rest on the polynomial,
  // radius and gain set above, and the "zero lens shading" case resets those after calling this.
  void radial() { m.rad_enable = 1; }
};

// Hand-worked register values for one medium-band case, with arrays in the orders given beside
// them. lut_64 is also checked against rad_lut[127], because every entry from 64 on is expected to
// hold the same value.
struct Expected {
  int32_t bypass_y, bypass_c;
  int32_t sigma[5];  // y_y, y_s, c_y, c_u, c_v
  int32_t rad_sigma[5];
  int32_t epsilon[4];  // y_y, c_y, c_u, c_v
  int32_t rad_epsilon[4];
  int32_t blend[4];  // mf_y, mf_c, rad_mf_y, rad_mf_c
  int32_t beta[5];
  int32_t center_x, center_y, rad_exp;
  int32_t lut_1, lut_16, lut_36, lut_64;
};

// A template, so the same checks read the medium-band fields of both the xnr4_m and the xnr4_mh
// record, which share the field names.
template <typename Record>
void expect_medium(const Record& r, const Expected& e, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(r.jbl_mf_bypass_y, e.bypass_y);
  EXPECT_EQ(r.jbl_mf_bypass_c, e.bypass_c);
  const int32_t sigma[5] = {r.noise_sigma_mf_y_y, r.noise_sigma_mf_y_s, r.noise_sigma_mf_c_y, r.noise_sigma_mf_c_u,
                            r.noise_sigma_mf_c_v};
  const int32_t rad_sigma[5] = {r.rad_noise_sigma_mf_y_y, r.rad_noise_sigma_mf_y_s, r.rad_noise_sigma_mf_c_y,
                                r.rad_noise_sigma_mf_c_u, r.rad_noise_sigma_mf_c_v};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(sigma[i], e.sigma[i]) << i;
    EXPECT_EQ(rad_sigma[i], e.rad_sigma[i]) << i;
  }
  const int32_t eps[4] = {r.noise_epsilon_mf_y_y, r.noise_epsilon_mf_c_y, r.noise_epsilon_mf_c_u,
                          r.noise_epsilon_mf_c_v};
  const int32_t rad_eps[4] = {r.rad_noise_epsilon_mf_y_y, r.rad_noise_epsilon_mf_c_y, r.rad_noise_epsilon_mf_c_u,
                              r.rad_noise_epsilon_mf_c_v};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(eps[i], e.epsilon[i]) << i;
    EXPECT_EQ(rad_eps[i], e.rad_epsilon[i]) << i;
  }
  EXPECT_EQ(r.blend_mf_power_y, e.blend[0]);
  EXPECT_EQ(r.blend_mf_power_c, e.blend[1]);
  EXPECT_EQ(r.rad_blend_mf_power_y, e.blend[2]);
  EXPECT_EQ(r.rad_blend_mf_power_c, e.blend[3]);
  const int32_t beta[5] = {r.noise_beta_y_0, r.noise_beta_u_0, r.noise_beta_u_1, r.noise_beta_v_0, r.noise_beta_v_2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(beta[i], e.beta[i]) << i;
  EXPECT_EQ(r.rad_center_x, e.center_x);
  EXPECT_EQ(r.rad_center_y, e.center_y);
  EXPECT_EQ(r.rad_exp, e.rad_exp);
  EXPECT_EQ(r.rad_lut[0], 0);
  EXPECT_EQ(r.rad_lut[1], e.lut_1);
  EXPECT_EQ(r.rad_lut[16], e.lut_16);
  EXPECT_EQ(r.rad_lut[36], e.lut_36);
  EXPECT_EQ(r.rad_lut[64], e.lut_64);
  // Entry 127 must equal entry 64. In the radial case every entry from 64 on is 32767, and in the
  // other cases both are 0.
  EXPECT_EQ(r.rad_lut[127], e.lut_64);
  // Impulse kernels, fixed tables.
  for (int i = 0; i < 49; ++i) {
    EXPECT_EQ(r.lpf_mf_coef_y[i], i == 24 ? 127 : 0) << i;
    EXPECT_EQ(r.lpf_mf_coef_c[i], i == 24 ? 127 : 0) << i;
  }
  // The rest are constant tables that no case changes. They are checked in every case so that both
  // kernels are seen to write them over the poison.
  EXPECT_EQ(r.jbl_weight_th_mf_y, 100);
  EXPECT_EQ(r.jbl_weight_th_mf_c, 100);
  const int32_t range[7] = {895, 2940, 4209, 5729, 15691, 3342, 257};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.range_weight_lut[i], range[i]);
  EXPECT_EQ(r.one_div_64_lut[0], 255);
  EXPECT_EQ(r.one_div_64_lut[2], 181);  // 256 / sqrt(2)
  EXPECT_EQ(r.one_div_64_lut[63], 32);
  EXPECT_EQ(r.xcu_divsqrt_exp, 11);
  EXPECT_EQ(r.xcu_divsqrt_slp_a_res, 15);
  EXPECT_EQ(r.xcu_divsqrt_offset[3], 31);
  EXPECT_EQ(r.xcu_divsqrt_slope[2], -16384);
  EXPECT_EQ(r.xcu_divsqrt_x[16], 32767);
}

// Common values: sigmas 100, 400, 9, 1, 0; epsilons 4, 1, 0, 16385; betas from the matrix.
constexpr Expected kFlat{0,
                         1,
                         {100, 400, 9, 1, 0},
                         {0, 0, 0, 0, 0},
                         {4, 1, 0, 16385},
                         {0, 0, 0, 0},
                         {16384, 0, 16383, 8192},
                         {2048, 1024, 1024, 1024, 1024},
                         0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         0};

// Each case starts from fresh inputs and applies one change. It then runs both the m and the mh
// kernel on poisoned records against the same expectations.
TEST(Xnr4Kernels, MediumBandCases) {
  struct Case {
    const char* what;
    void (*setup)(Xnr4Inputs&);
    Expected expected;
  };
  // Radial: R^2 = 4194304, / 4096 / 127 = 8.06, ceil(log2) = 4: exponent 4, step 2^16; entry i at
  // r = sqrt(i / 64) R, polynomial r^2 / R^2 = i / 64: entry 1 -> 511.98 -> 512, 16 -> 8191.75 ->
  // 8192, 36 -> 18431.4 -> 18431, 64 and beyond -> 32767. V = 1: luma compensation 0.25, chroma 1:
  // radial sigmas 25, 100, 9, 1, 0; radial epsilons (chroma factor for all four) 4, 1, 0, 16385.
  // Centres 4000 / 2, 3000 / 2.
  Expected radial = kFlat;
  // Every field is given here, so the copy of kFlat is wholly replaced. The table entries are the
  // ones worked out above.
  radial = Expected{0,
                    1,
                    {100, 400, 9, 1, 0},
                    {25, 100, 9, 1, 0},
                    {4, 1, 0, 16385},
                    {4, 1, 0, 16385},
                    {16384, 0, 16383, 8192},
                    {2048, 1024, 1024, 1024, 1024},
                    2000,
                    1500,
                    4,
                    512,
                    8192,
                    18431,
                    32767};
  // Disabled: offset -128 moves every power of at most 32768 to 0; both bypasses.
  Expected disabled = kFlat;
  // Only the y bypass changes. kFlat already bypasses chroma, and its chroma power blend[1] is
  // already 0.
  disabled.bypass_y = 1;
  disabled.blend[0] = disabled.blend[2] = disabled.blend[3] = 0;
  // Strength 127: 0.5 + 0.992 > 1 -> 32767 for the luma power; 0 + 0.992 -> 32511 for chroma.
  Expected strong = kFlat;
  strong.blend[0] = 32767;
  strong.blend[1] = 32511;  // 0.9921875 x 32767 = 32511.0
  strong.blend[2] = 0;
  strong.blend[3] = 32767 - 32511;
  // Radial with the embedded zero lens-shading results: V = 0, the table NaN -> 0, compensation 0.
  Expected zero_lsca = kFlat;
  // Only the centres differ from kFlat: the history still gives 2000 and 1500, while the exponent
  // and every radial table entry stay 0.
  zero_lsca.center_x = 2000;
  zero_lsca.center_y = 1500;
  // Manual level 0 is expected to match a disabled entry exactly. A radial case without a history
  // falls back to kFlat, centres of 0 included.
  const Case cases[] = {
      {"radial off", [](Xnr4Inputs&) {}, kFlat},
      {"radial", [](Xnr4Inputs& in) { in.radial(); }, radial},
      {"disabled", [](Xnr4Inputs& in) { in.entry.enable = 0; }, disabled},
      {"manual level 0", [](Xnr4Inputs& in) { in.manual.level = 0; }, disabled},
      {"strength 127",
       [](Xnr4Inputs& in) {
         in.manual.level = 1;
         in.manual.strength = 127;
       },
       strong},
      {"zero lens shading",
       [](Xnr4Inputs& in) {
         in.radial();
         // Reinitialising lsca after radial() drops the polynomial, radius and gain set in the
         // constructor, which gives the V = 0 case.
         rux::init(&in.lsca);
       },
       zero_lsca},
      {"no history",
       [](Xnr4Inputs& in) {
         in.radial();
         in.entry.resolution_history = nullptr;
       },
       kFlat},
  };
  for (const Case& c : cases) {
    Xnr4Inputs in;
    c.setup(in);
    jeb_rux_isp_vmo_xnr4_m_t record;
    // Poisoning makes any checked field that the kernel leaves unwritten fail its check instead of
    // passing by chance.
    rux_test::poison(record);
    EXPECT_EQ(jeb_rux_compute_vmo_xnr4_m(&in.entry, &in.wb, &in.lsca, &in.m, &in.luma, &in.ccm, &in.manual, &record),
              0);
    expect_medium(record, c.expected, c.what);

    // The mh kernel writes the same medium band (its own clamps do not bite here).
    jeb_rux_isp_vmo_xnr4_mh_t mh;
    rux_test::poison(mh);
    // The same inputs plus the high-band record h, which here is left at its initialised state.
    EXPECT_EQ(
        jeb_rux_compute_vmo_xnr4_mh(&in.entry, &in.wb, &in.lsca, &in.m, &in.h, &in.luma, &in.ccm, &in.manual, &mh), 0);
    expect_medium(mh, c.expected, std::string(c.what) + " (mh)");
  }
}

// These errors do not fail the call. The kernel still returns 0, logs one message, and the noise
// model comes out with zero sigmas and betas.
TEST(Xnr4Kernels, ParameterErrorsLogAndZeroTheNoiseModel) {
  struct Case {
    const char* what;
    bool empty_resolution;
    const char* message;
  };
  const Case cases[] = {
      {"empty resolution", true, "JEBRUX: ERROR: Invalid resolution history input for xnr4"},
      {"no lens shading", false, "JEBRUX: ERROR: XNR4MF: lens shading analysis results not found!"},
  };
  for (const Case& c : cases) {
    Xnr4Inputs in;
    in.radial();
    if (c.empty_resolution) in.history.input_width = 0;
    jeb_rux_isp_vmo_xnr4_m_t record;
    rux_test::poison(record);
    rux_test::LogCapture log;
    // The lens-shading record is passed only in the empty-resolution case, so each case raises
    // exactly one of the two errors. The missing record matters because radial() enabled the
    // radial part.
    EXPECT_EQ(jeb_rux_compute_vmo_xnr4_m(&in.entry, &in.wb, c.empty_resolution ? &in.lsca : nullptr, &in.m, &in.luma,
                                         &in.ccm, &in.manual, &record),
              0);
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.message}) << c.what;
    Expected e = kFlat;
    // Epsilons, blend powers and the fixed tables keep their kFlat values. The radial sigmas are
    // already 0 there.
    for (int32_t& v : e.sigma) v = 0;
    for (int32_t& v : e.beta) v = 0;
    // Only input_width is zeroed, so the x centre becomes 0 / 2 = 0 while the y centre stays 3000
    // / 2 = 1500.
    e.center_x = c.empty_resolution ? 0 : 2000;
    e.center_y = c.empty_resolution ? 3000 / 2 : 1500;
    expect_medium(record, e, c.what);
  }
}

// A null output record, a null m record, or (for mh) a null h record each makes the call return
// -1.
TEST(Xnr4Kernels, MissingRecordFails) {
  Xnr4Inputs in;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_xnr4_m(&in.entry, &in.wb, &in.lsca, &in.m, &in.luma, &in.ccm, &in.manual, nullptr), -1);
  jeb_rux_isp_vmo_xnr4_m_t record;
  EXPECT_EQ(jeb_rux_compute_vmo_xnr4_m(&in.entry, &in.wb, &in.lsca, nullptr, &in.luma, &in.ccm, &in.manual, &record),
            -1);
  jeb_rux_isp_vmo_xnr4_mh_t mh;
  EXPECT_EQ(
      jeb_rux_compute_vmo_xnr4_mh(&in.entry, &in.wb, &in.lsca, &in.m, nullptr, &in.luma, &in.ccm, &in.manual, &mh), -1);
}

// Runs the mh kernel with the radial part on and varies the luma blend threshold and width. In the
// forced case the m bypass is expected to set the chroma bypass to 1 and the lcs thresholds and
// both hf luma powers to 0.
TEST(Xnr4Kernels, HighBand) {
  struct Case {
    const char* what;
    bool forced;     // the m record's bypass
    int32_t th, wd;  // luma blend threshold and width
    int32_t bypass_c, sigma_y, rad_sigma_y, eps_y, rad_eps_y;
    int32_t lcs[4];  // low, high delta, radial low, radial high delta
    int32_t exp, offset_0, offset_63, x_0, x_max;
    int32_t hf_luma, rad_hf_luma;
  };
  // Radial inputs (V = 1). hf chroma white 10 x 32767 -> 100, radial (V / 2)^2 = 0.25 -> 25; black
  // 2 x 32767 -> 4, radial with the chroma compensation 1 -> 4. Thresholds black 300, white 100,
  // radial 500, 50: low 300, delta -200, radial low 200, radial delta -450 + 200 = -250. Blend
  // 1024 / 64: s = 1, x_0 = 1024 - 62 = 962, A = 1088, B = 1089: 1089. 1024 / 2047: s = 6, x_0
  // = 1024 - 1984 -> 0, A = 3072, B = 3135: 3135. Luma power 16384, radial x 0.5 -> 8192.
  const Case cases[] = {
      {"open", false, 1024, 64, 0, 100, 25, 4, 4, {300, -200, 200, -250}, 1, 0, 32767, 962, 1089, 16384, 8192},
      {"wide", false, 1024, 2047, 0, 100, 25, 4, 4, {300, -200, 200, -250}, 6, 0, 32767, 0, 3135, 16384, 8192},
      {"threshold 0", false, 0, 64, 0, 100, 25, 4, 4, {300, -200, 200, -250}, 1, 32767, 32767, 0, 64, 16384, 8192},
      {"threshold max", false, 32767, 64, 0, 100, 25, 4, 4, {300, -200, 200, -250}, 1, 0, 0, 0, 64, 16384, 8192},
      {"bypassed", true, 1024, 64, 1, 100, 25, 4, 4, {0, 0, 0, 0}, 1, 0, 32767, 962, 1089, 0, 0},
  };
  for (const Case& c : cases) {
    Xnr4Inputs in;
    in.radial();
    in.m.bypass = c.forced ? 1 : 0;
    // Both high-band bypasses are cleared so the hf path is live. Only the forced case's m bypass
    // turns it off.
    in.h.bypass_hf_c = 0;
    in.h.bypass_hf_y = 0;
    in.h.noise_white_hf_c_y = 10 * 32767;
    in.h.noise_black_hf_c_y = 2 * 32767;
    in.h.rad_noise_compensation_hf_chroma = 16384;
    in.h.lcs_th_for_black = 300;
    in.h.lcs_th_for_white = 100;
    in.h.rad_lcs_th_for_black = 500;
    in.h.rad_lcs_th_for_white = 50;
    in.h.st_hf_luma_blend_th = c.th;
    in.h.st_hf_luma_blend_width = c.wd;
    in.h.hf_luma_power = 16384;
    in.h.rad_hf_luma_power = 16384;
    in.h.hf_chroma_power = 16384;  // fraction 0.5: 16384
    in.h.spatial_sigma_hf_c = 0;
    // A marker value at one index that the kernel is expected to copy through unchanged, in the
    // same way as the lcs exponent and offsets compared against h below.
    in.h.xcu_lcs_x[32] = 4321;
    jeb_rux_isp_vmo_xnr4_mh_t r;
    rux_test::poison(r);
    EXPECT_EQ(jeb_rux_compute_vmo_xnr4_mh(&in.entry, &in.wb, &in.lsca, &in.m, &in.h, &in.luma, &in.ccm, &in.manual, &r),
              0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.jbl_mf_bypass_y, c.forced ? 1 : 0);
    EXPECT_EQ(r.jbl_hf_bypass_c, c.bypass_c);
    EXPECT_EQ(r.noise_sigma_hf_c_y, c.sigma_y);
    EXPECT_EQ(r.rad_noise_sigma_hf_c_y, c.rad_sigma_y);
    EXPECT_EQ(r.noise_epsilon_hf_c_y, c.eps_y);
    EXPECT_EQ(r.rad_noise_epsilon_hf_c_y, c.rad_eps_y);
    EXPECT_EQ(r.lpf_hf_coef_c[24], 127);
    EXPECT_EQ(r.lpf_hf_coef_c[0], 0);
    EXPECT_EQ(r.jbl_weight_th_hf_c, 100);
    EXPECT_EQ(r.lcs_th_low, c.lcs[0]);
    EXPECT_EQ(r.lcs_th_high_delta, c.lcs[1]);
    EXPECT_EQ(r.rad_lcs_th_low, c.lcs[2]);
    EXPECT_EQ(r.rad_lcs_th_high_delta, c.lcs[3]);
    EXPECT_EQ(r.xcu_lcs_x[32], 4321);
    EXPECT_EQ(r.xcu_lcs_exp, in.h.xcu_lcs_exp);
    EXPECT_EQ(r.xcu_lcs_offset[5], in.h.xcu_lcs_offset[5]);
    // Threshold 0 puts both end offsets at 32767, and threshold 32767 puts both at 0. At either
    // extreme x_0 is 0 and x_max equals the width 64.
    EXPECT_EQ(r.nncu_hf_luma_blend_exp, c.exp);
    EXPECT_EQ(r.nncu_hf_luma_blend_offset[0], c.offset_0);
    EXPECT_EQ(r.nncu_hf_luma_blend_offset[63], c.offset_63);
    EXPECT_EQ(r.nncu_hf_luma_blend_x_0, c.x_0);
    EXPECT_EQ(r.nncu_hf_luma_blend_x_max, c.x_max);
    EXPECT_EQ(r.hf_luma_power, c.hf_luma);
    EXPECT_EQ(r.rad_hf_luma_power, c.rad_hf_luma);
    // The hf chroma power of 0.5 is expected as 16384 in every case, the bypassed one included.
    EXPECT_EQ(r.blend_hf_power_c, 16384);
  }
}

}  // namespace
