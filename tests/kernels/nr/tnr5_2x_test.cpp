// Temporal noise reduction 5.2x kernels: tnr5_21, tnr5_22 and tnr5_25. Expected registers are
// worked out by hand in the comments (single-precision steps with the float values written out).
#include <gtest/gtest.h>

#include <memory>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr5.h"
#include "support/frame_builders.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// The common tuning of the cases: every value away from its default.
//   Q(50) = 16384, Q(25) = 8192, Q(10) = trunc(3276.8) = 3276, Q(60) = trunc(19660.8) = 19660.
//   Chroma alpha: (4096 x (3276 >> 1) + 2048) >> 12 = (6709248 + 2048) >> 12 = 1638.
template <typename Tuning>
void common_tuning(Tuning& t) {
  rux::init(&t);
  for (int i = 0; i < 64; ++i) t.nm_yy_xcu_b[i] = 1001;
  t.nm_yc_xcu_b[5] = -77;
  t.nm_y_log_est_max_b = 32767;
  t.nm_c_log_est_min_b = -5;
  t.nm_Y_alpha_b = 1024;
  t.nm_C_alpha_b = 4096;
  t.Tnr_Strength_0 = 60;
  t.Tnr_Strength_1 = 20;
  t.Radial_Gain = 100;
  t.SAD_Gain = 10;
  t.Pre_Sim_Gain = 60;
  t.Weight_In = 14;  // Wi = trunc(4587.52) = 4587
  t.g_mv_x = -9;
  t.g_mv_y = 4;
  t.bypass_g_mv = 0;
  t.tbd_sim_gain = 64;
}

template <typename Tuning>
void statistics_tuning(Tuning& t) {
  t.SpNR_Static = 50;
  t.SpNR_Dynamic = 25;
  t.NS_Gain = 50;    // A = 8
  t.nsw_gain = 10;   // B = 12.8
  t.nsw_sigma = 50;  // C = 0.5
  t.nsw_bias = 20;   // E = 0.2
  t.ns_clw_bias0 = 10;
  t.ns_clw_bias1 = 30;
  t.ns_clw_sigma = 20;
  t.ns_clw_center = 50;
  t.ns_norm_bias = 1234;
  t.ns_norm_coef = -321;
  t.bypass_NS = 0;
}

// A two-cell shading grid on a 32 x 2 frame: centre (16, 1); cells 16 x 2 pixels, the first at
// (-16, -1) (radius sqrt(257) = 16.0312195 as a float) with gain 2, the centre cell at (0, -1)
// (radius 1) with gain 1. Falloff 1 at r0 = 16.0312, 0 at 1: the fit through both points is
// w(r) = (r^2 - r) / (r0^2 - r0). Rr = round(hypot(16, 1)) = 16: q = 1, t = -0.99, no shift, step
// 1: entry 0 at v = 0 (w = 0, g = 1, 0), entries 1..127 at v = 16:
// w = 240 / 240.96878 = 0.9959797; gain 100: g = 1 / 1.9959797 = 0.5010071,
// -8192 log2 g = 8168.22 -> 8168.
struct ShadingGrid {
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  ShadingGrid() {
    rux::init(table.get());
    table->width = 2;
    table->height = 1;
    for (auto* channel : {table->channel_gr, table->channel_r, table->channel_b, table->channel_gb}) {
      channel[0] = 2.0f;
      channel[1] = 1.0f;
    }
  }
};

template <typename Tuning>
struct Tnr5Inputs {
  Tuning tuning{};
  ShadingGrid shading;
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(32, 2, 32, 2);
  jeb_isp_vmo_run_kernels entry;
  explicit Tnr5Inputs(jeb_rux_uuid uuid) : entry(rux_test::make_run_kernel(uuid)) {
    common_tuning(tuning);
    entry.resolution_history = &history;
    entry.metadata[0] = 4;
  }
};

struct Tnr21Inputs : Tnr5Inputs<rux::jeb_rux_algo_tnr5_21_t> {
  Tnr21Inputs() : Tnr5Inputs(id::tnr5_21) { statistics_tuning(tuning); }
  int32_t run(jeb_rux_isp_tnr5_21_t* r, bool with_entry = true, bool with_tuning = true) {
    return jeb_rux_compute_tnr5_21(with_entry ? &entry : nullptr, nullptr, shading.table.get(),
                                   with_tuning ? &tuning : nullptr, r);
  }
};
struct Tnr22Inputs : Tnr5Inputs<rux::jeb_rux_algo_tnr5_22_t> {
  Tnr22Inputs() : Tnr5Inputs(id::tnr5_22) { statistics_tuning(tuning); }
  int32_t run(jeb_rux_isp_tnr5_22_t* r) {
    return jeb_rux_compute_tnr5_22(&entry, nullptr, shading.table.get(), &tuning, r);
  }
};
struct Tnr25Inputs : Tnr5Inputs<rux::jeb_rux_algo_tnr5_25_t> {
  std::unique_ptr<jeb_ltm_drc_params> drc;
  Tnr25Inputs() : Tnr5Inputs(id::tnr5_25) {}
  int32_t run(jeb_rux_isp_tnr5_25_t* r, bool with_entry = true, bool with_tuning = true) {
    return jeb_rux_compute_tnr5_25(with_entry ? &entry : nullptr, nullptr, shading.table.get(),
                                   with_tuning ? &tuning : nullptr, drc.get(), r);
  }
};

// ---------------------------------------------------------------------------------------------
// The whole record of tnr5_21 on the common tuning, frame 4.

TEST(Tnr5_21Kernel, RecordOfOneFrame) {
  Tnr21Inputs in;
  auto r = rux_test::poisoned<jeb_rux_isp_tnr5_21_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  // Radial model (see ShadingGrid).
  EXPECT_EQ(r->nm_radial_x_center, 1);  // R(16 / 16)
  EXPECT_EQ(r->nm_radial_y_center, 0);  // R(1 / 16)
  EXPECT_EQ(r->NM_Rad2_Shift, 0);
  EXPECT_EQ(r->nm_R_xcu[0], 0);
  EXPECT_EQ(r->nm_R_xcu[1], 8168);
  EXPECT_EQ(r->nm_R_xcu[127], 8168);
  EXPECT_EQ(r->bypass, 0);
  EXPECT_EQ(r->pb_weight_sp_max0, 16384);
  EXPECT_EQ(r->pb_weight_sp_max1, 8192);
  EXPECT_EQ(r->tbd_sad_Y_gain, 3276);
  EXPECT_EQ(r->tbd_rec_gain1, 19660);
  EXPECT_EQ(r->tbd_rec_gain0, 0);
  // Base model and strength: s0 = 2 - 1.2 = 0.8, s1 = 2 - 0.4 = 1.6; f = min(0.8 + 1.6 i / 63, 1.6).
  // 1001 x 0.8 = 800.8 -> 800; i = 10: 1001 x 1.0539683 = 1055.02 -> 1055; i >= 32: 1601.6 -> 1601;
  // i = 31: 1001 x 1.5873016 = 1588.89 -> 1588.
  EXPECT_EQ(r->nm_YY_xcu[0], 800);
  EXPECT_EQ(r->nm_YY_xcu[10], 1055);
  EXPECT_EQ(r->nm_YY_xcu[31], 1588);
  EXPECT_EQ(r->nm_YY_xcu[32], 1601);
  EXPECT_EQ(r->nm_YY_xcu[63], 1601);
  EXPECT_EQ(r->nm_YC_xcu[5], -77);
  EXPECT_EQ(r->nm_Y_log_est_max, 32767);
  EXPECT_EQ(r->nm_C_log_est_min, -5);
  EXPECT_EQ(r->nm_Y_alpha, 1024);
  EXPECT_EQ(r->nm_C_alpha, 1638);
  // Similarity, gain 64: entry i-1 = trunc(32768 (1 - 1 / (1 + exp(23.4375 - i)))).
  // i = 1: 32768 -> 32767; i = 23: exp(0.4375) = 1.548830 -> 19911.9 -> 19911;
  // i = 24: exp(-0.5625) = 0.569783 -> 11893.8 -> 11893; i = 64: 0.
  EXPECT_EQ(r->tbd_sim_lut[0], 32767);
  EXPECT_EQ(r->tbd_sim_lut[22], 19911);
  EXPECT_EQ(r->tbd_sim_lut[23], 11893);
  EXPECT_EQ(r->tbd_sim_lut[63], 0);
  EXPECT_EQ(r->g_mv_x, -9);
  EXPECT_EQ(r->g_mv_y, 4);
  // Frame 4: D = 0.75 x 32768 = 24576; weight in max(32767 - 4587 - 24576, 4587) = 4587;
  // previous max min(29163, 32767) - 4587 = 24576.
  EXPECT_EQ(r->framenumber, 3);
  EXPECT_EQ(r->pb_weight_in, 4587);
  EXPECT_EQ(r->pb_weight_pre_max, 24576);
  EXPECT_EQ(r->bypass_NS, 0);
  // Contrast weights (b0 0.1, b1 0.3, sigma 0.2, centre 0.5): i = 0, g = exp(-3.125) = 0.0439369:
  // (0.0395432 + 0.1) x 32768 = 4572.55; i = 31 (left of the centre), g = 0.9992129: 32744.79;
  // i = 32 (right): 32749.95; i = 63: (0.0307558 + 0.3) x 32768 = 10838.21.
  EXPECT_EQ(r->NS_ConLv_w_LUT[0], 4572);
  EXPECT_EQ(r->NS_ConLv_w_LUT[31], 32744);
  EXPECT_EQ(r->NS_ConLv_w_LUT[32], 32749);
  EXPECT_EQ(r->NS_ConLv_w_LUT[63], 10838);
  // Statistics weights (A 8, B 12.8, C 0.5, E 0.2): i = 0, x = exp(-6.4) = 0.00166156:
  // (0.0016588 x 0.8 + 0.2) x 16384 = 3298.54; i = 63, x = exp(6.4) = 601.845: 16362.26.
  EXPECT_EQ(r->NS_weight_LUT[0], 3298);
  EXPECT_EQ(r->NS_weight_LUT[63], 16362);
  EXPECT_EQ(r->NS_Norm_bias, 1234);
  EXPECT_EQ(r->NS_Norm_coef, -321);
  // Left at their initial (default) values.
  EXPECT_EQ(r->co_var_gain, 12000);
  EXPECT_EQ(r->tbd_con_thres, 26000);
  EXPECT_EQ(r->pb_weight_sp_gain, 16384);
  EXPECT_EQ(r->nm_pow_frac, 11);
  EXPECT_EQ(r->nm_pow[16], 4096);
}

// Blend weights over the frame number, enabled and bypassed (Wi = 4587).
TEST(Tnr5_21Kernel, BlendWeightsFollowTheFrameNumber) {
  struct Case {
    uint32_t n;
    int32_t enable;
    int32_t framenumber, weight_in, pre_max;
  };
  const Case cases[] = {
      {0, 1, 3, 4587, 28180},   // converged: D = 32767, weight in = Wi, previous 32767 - Wi
      {1, 1, 1, 4587, 0},       // first frame: D = 0, nothing blended
      {2, 1, 2, 11796, 16384},  // D = 16384: max(32767 - 4587 - 16384, 4587), 20971 - 4587
      {4, 1, 3, 4587, 24576},   // D = 24576
      {5, 0, 3, 32767, 0},      // disabled: full input weight
      {2, 0, 2, 32767, 0},
  };
  for (const Case& c : cases) {
    Tnr21Inputs in;
    in.entry.metadata[0] = c.n;
    in.entry.enable = c.enable;
    jeb_rux_isp_tnr5_21_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.n);
    EXPECT_EQ(r.bypass, c.enable == 0 ? 1 : 0);
    EXPECT_EQ(r.framenumber, c.framenumber);
    EXPECT_EQ(r.pb_weight_in, c.weight_in);
    EXPECT_EQ(r.pb_weight_pre_max, c.pre_max);
  }
}

// The bypasses: the tuning's bypass zeroes the similarity and statistics tables but the noise
// model, radial curve and contrast weights are still computed; bypass_NS alone zeroes only the
// statistics table; bypass_g_mv zeroes the global motion.
TEST(Tnr5_21Kernel, BypassesKeepTheNoiseModel) {
  struct Case {
    const char* what;
    int32_t bypass, bypass_ns, bypass_g_mv;
    int32_t sim0, nsw0, g_mv_x;
  };
  const Case cases[] = {
      {"bypass", 1, 0, 0, 0, 0, -9},
      {"bypass_NS", 0, 1, 0, 32767, 0, -9},
      {"bypass_g_mv", 0, 0, 1, 32767, 3298, 0},
  };
  for (const Case& c : cases) {
    Tnr21Inputs in;
    in.tuning.bypass = c.bypass;
    in.tuning.bypass_NS = c.bypass_ns;
    in.tuning.bypass_g_mv = c.bypass_g_mv;
    jeb_rux_isp_tnr5_21_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.bypass, c.bypass);
    EXPECT_EQ(r.bypass_NS, c.bypass_ns);
    EXPECT_EQ(r.tbd_sim_lut[0], c.sim0);
    EXPECT_EQ(r.tbd_sim_lut[22], c.sim0 == 0 ? 0 : 19911);
    EXPECT_EQ(r.NS_weight_LUT[0], c.nsw0);
    EXPECT_EQ(r.NS_weight_LUT[63], c.nsw0 == 0 ? 0 : 16362);
    EXPECT_EQ(r.g_mv_x, c.g_mv_x);
    EXPECT_EQ(r.nm_YY_xcu[0], 800);
    EXPECT_EQ(r.nm_R_xcu[1], 8168);
    EXPECT_EQ(r.NS_ConLv_w_LUT[0], 4572);
  }
}

// A contrast-weight width of 0: the Gaussian is 1 exactly at its centre and 0 elsewhere, never a
// NaN. Centre 0 is met by entry 0 (u = 0, not left of the centre: bias1 side):
// (1 x 0.7 + 0.3) x 32768 = 32768 -> 32767; entry 1: 0.3 x 32768 = 9830.4 -> 9830.
TEST(Tnr5_21Kernel, ZeroContrastWidthGivesTheBound) {
  Tnr21Inputs in;
  in.tuning.ns_clw_sigma = 0;
  in.tuning.ns_clw_center = 0;
  jeb_rux_isp_tnr5_21_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.NS_ConLv_w_LUT[0], 32767);
  EXPECT_EQ(r.NS_ConLv_w_LUT[1], 9830);
  EXPECT_EQ(r.NS_ConLv_w_LUT[63], 9830);
}

// Missing inputs: the initial values (defaults, the ramped first half of the luma curve, chroma
// alpha 919, no first recursion gain) and, without a history or a tuning, a flat radial model;
// bypass_NS is never touched on these roads.
TEST(Tnr5_21Kernel, MissingInputsLeaveTheInitialValues) {
  struct Case {
    const char* what;
    bool entry, history, tuning;
    int32_t radial1, x_center;
  };
  const Case cases[] = {
      {"no entry", false, true, true, 0, 0},
      {"no tuning", true, true, false, 0, 0},
      {"no history: the computation goes on", true, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    Tnr21Inputs in;
    if (!c.history) in.entry.resolution_history = nullptr;
    jeb_rux_isp_tnr5_21_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r, c.entry, c.tuning), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.NM_Rad2_Shift, 0);
    EXPECT_EQ(r.nm_R_xcu[1], c.radial1);
    EXPECT_EQ(r.nm_radial_x_center, c.x_center);
    if (c.entry && c.tuning) {
      EXPECT_EQ(r.nm_YY_xcu[0], 800);
      EXPECT_EQ(r.bypass_NS, 0);
      continue;
    }
    EXPECT_EQ(r.nm_YY_xcu[0], 10333);
    EXPECT_EQ(r.nm_YY_xcu[31], 3221);
    EXPECT_EQ(r.nm_C_alpha, 919);
    EXPECT_EQ(r.tbd_rec_gain0, 0);
    EXPECT_EQ(r.tbd_rec_gain1, 24903);   // default
    EXPECT_EQ(r.pb_weight_in, 4587);     // default
    EXPECT_EQ(r.tbd_sim_lut[0], 32738);  // default table
    EXPECT_TRUE(rux_test::untouched(r.bypass_NS));
  }
  EXPECT_EQ(jeb_rux_compute_tnr5_21(nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

// A 1920 x 1080 input: centre (960, 540); radius round(1101.45) = 1101, q = 68.8125^2 = 4735.16,
// t = 35.99, log2 t = 5.17: shift 6. A flat shading table gives a flat radial curve.
TEST(Tnr5_2xKernels, FullHdCentreAndShift) {
  Tnr21Inputs in21;
  Tnr22Inputs in22;
  Tnr25Inputs in25;
  for (auto* shading : {&in21.shading, &in22.shading, &in25.shading}) rux::init(shading->table.get());
  for (auto* history : {&in21.history, &in22.history, &in25.history})
    *history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_rux_isp_tnr5_21_t r21;
  jeb_rux_isp_tnr5_22_t r22;
  jeb_rux_isp_tnr5_25_t r25;
  ASSERT_EQ(in21.run(&r21), 0);
  ASSERT_EQ(in22.run(&r22), 0);
  ASSERT_EQ(in25.run(&r25), 0);
  EXPECT_EQ(r21.nm_radial_x_center, 60);
  EXPECT_EQ(r21.nm_radial_y_center, 34);  // 33.75 rounded
  EXPECT_EQ(r22.nm_radial_x_center, 60);
  EXPECT_EQ(r22.nm_radial_y_center, 33);  // 540 / 16 truncated
  EXPECT_EQ(r25.nm_radial_x_center, 60);
  EXPECT_EQ(r25.nm_radial_y_center, 34);
  EXPECT_EQ(r21.NM_Rad2_Shift, 6);
  EXPECT_EQ(r22.NM_Rad2_Shift, 6);
  EXPECT_EQ(r25.NM_Rad2_Shift, 6);
  EXPECT_EQ(r21.nm_R_xcu[100], 0);
  EXPECT_EQ(r25.nm_R_xcu[100], 0);
}

// A shading table rewritten in place between frames reaches the radial curve (the analysis is
// kept between calls by the bytes it comes from): a flat table has no falloff.
TEST(Tnr5_2xKernels, ShadingChangedInPlace) {
  Tnr21Inputs in;
  jeb_rux_isp_tnr5_21_t r;
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.nm_R_xcu[1], 8168);
  in.shading.table->channel_b[0] = 1.0f;  // cell 0: (1 + 1 + 2 + 2) / 4 = 1.5, still the largest
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.nm_R_xcu[1], 8168);  // normalised to its maximum: the same falloff
  for (auto* channel : {in.shading.table->channel_gr, in.shading.table->channel_r, in.shading.table->channel_gb}) {
    channel[0] = 1.0f;
  }
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.nm_R_xcu[1], 0);
  in.tuning.Radial_Gain = 50;
  for (auto* channel : {in.shading.table->channel_gr, in.shading.table->channel_r, in.shading.table->channel_b,
                        in.shading.table->channel_gb}) {
    channel[0] = 2.0f;
  }
  ASSERT_EQ(in.run(&r), 0);
  // Gain 50: g = 1 / 1.4979899 = 0.6675613, -8192 log2 g = 4776.16.
  EXPECT_EQ(r.nm_R_xcu[1], 4776);
}

// ---------------------------------------------------------------------------------------------
// tnr5_22

// Power tables (defaults 2048 x 2^(i/16): 2048 at 0, 4096 at 16, 31379 at 63) scaled by the
// alphas with 11 fraction bits; the log estimate maxima held to 63 << 9 = 32256.
TEST(Tnr5_22Kernel, PowerTablesAndEstimateLimit) {
  struct Case {
    const char* what;
    int32_t c_alpha_b, sad_gain;
    int32_t pow_c0, pow_c63;
  };
  const Case cases[] = {
      // cC = 1638: 2048 x 1638 >> 11 = 1638; 31379 x 1638 >> 11 = 51398802 >> 11 = 25097.
      {"common", 4096, 10, 1638, 25097},
      // Q(100) = 32767, cC = (32767 x 16383 + 2048) >> 12 = 131060: every product past 32767;
      // 31379 x 131060 = 4.1e9 does not fit 32 bits and still gives the bound.
      {"large chroma factor", 32767, 100, 32767, 32767},
  };
  for (const Case& c : cases) {
    Tnr22Inputs in;
    in.tuning.nm_C_alpha_b = c.c_alpha_b;
    in.tuning.SAD_Gain = c.sad_gain;
    jeb_rux_isp_tnr5_22_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.what);
    // Y alpha 1024: half of each entry.
    EXPECT_EQ(r.nm_pow_Y[0], 1024);
    EXPECT_EQ(r.nm_pow_Y[16], 2048);
    EXPECT_EQ(r.nm_pow_C[0], c.pow_c0);
    EXPECT_EQ(r.nm_pow_C[63], c.pow_c63);
    EXPECT_EQ(r.nm_Y_log_est_max, 32256);
    EXPECT_EQ(r.nm_C_log_est_max, 32256);  // the default 32661 held too
    EXPECT_EQ(r.nm_YY_xcu[0], 800);
    EXPECT_TRUE(rux_test::untouched(r.bypass_NS));
  }
}

// First frames: n = 1 zeroes the blend weights and the spatial maxima; frame numbers up to 2
// zero both recursion gains. The tuning's bypass_NS switches the statistics table off.
TEST(Tnr5_22Kernel, FirstFramesAndStatistics) {
  struct Case {
    uint32_t n;
    int32_t bypass_ns;
    int32_t framenumber, weight_in, pre_max, sp_gain, sp_max0, rec_gain1, nsw0;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, 0, 0, 0, 3298},  // framenumber keeps its initial 0
      {2, 0, 2, 11796, 16384, -16384, 16384, 0, 3298},
      // D = trunc(21845.33) = 21845: max(32767 - 4587 - 21845, 4587) = 6335, 26432 - 4587.
      {3, 1, 3, 6335, 21845, -16384, 16384, 19660, 0},
  };
  for (const Case& c : cases) {
    Tnr22Inputs in;
    in.entry.metadata[0] = c.n;
    in.tuning.bypass_NS = c.bypass_ns;
    jeb_rux_isp_tnr5_22_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.n);
    EXPECT_EQ(r.framenumber, c.framenumber);
    EXPECT_EQ(r.pb_weight_in, c.weight_in);
    EXPECT_EQ(r.pb_weight_pre_max, c.pre_max);
    EXPECT_EQ(r.pb_weight_sp_gain, c.sp_gain);
    EXPECT_EQ(r.pb_weight_sp_max0, c.sp_max0);
    EXPECT_EQ(r.tbd_rec_gain0, 0);
    EXPECT_EQ(r.tbd_rec_gain1, c.rec_gain1);
    EXPECT_EQ(r.NS_weight_LUT[0], c.nsw0);
    EXPECT_EQ(r.NS_ConLv_w_LUT[0], 4572);
    EXPECT_TRUE(rux_test::untouched(r.bypass_NS));
  }
}

// ---------------------------------------------------------------------------------------------
// tnr5_25

// The tone-mapping gain weakens the strengths: m = 1 - g below g = 0.5, else 0.5 (strengths 60
// and 20 in the common tuning, luma entries 1001).
TEST(Tnr5_25Kernel, ToneMappingGainScalesTheStrength) {
  struct Case {
    const char* what;
    bool drc;
    int32_t gain;
    int32_t yy0, yy63;
  };
  const Case cases[] = {
      // m = 1: s0 0.8, s1 1.6: 800.8 -> 800, 1601.6 -> 1601.
      {"no tone mapping", false, 0, 800, 1601},
      // m = 0.7 (float 0.69999999): 60 m = 42, 20 m = 14: s0 1.16, s1 1.72: 1161.16, 1721.72.
      {"gain 0.3", true, 300, 1161, 1721},
      // m = 0.5: 30 and 10: s0 1.4, s1 1.8: 1401.4, 1801.8.
      {"gain 0.8", true, 800, 1401, 1801},
      // m = 1.2: 72 and 24: s0 0.56, s1 1.52: 560.56, 1521.52.
      {"gain -0.2", true, -200, 560, 1521},
  };
  for (const Case& c : cases) {
    Tnr25Inputs in;
    if (c.drc) {
      in.drc = std::make_unique<jeb_ltm_drc_params>();
      in.drc->saturation_gain = c.gain;
    }
    jeb_rux_isp_tnr5_25_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.nm_YY_xcu[0], c.yy0);
    EXPECT_EQ(r.nm_YY_xcu[63], c.yy63);
  }
}

// tnr5_25 writes no input weight and no statistics; bypass comes first and survives the initial
// values; without the entry or the tuning nothing at all is written.
TEST(Tnr5_25Kernel, RecordAndMissingInputs) {
  Tnr25Inputs in;
  jeb_rux_isp_tnr5_25_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_TRUE(rux_test::untouched(r.pb_weight_in));
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.framenumber, 3);
  EXPECT_EQ(r.pb_weight_pre_max, 24576);
  EXPECT_EQ(r.tbd_sad_Y_gain, 3276);
  EXPECT_EQ(r.tbd_rec_gain1, 19660);
  EXPECT_EQ(r.nm_C_alpha, 1638);
  EXPECT_EQ(r.nm_R_xcu[0], 0);
  EXPECT_EQ(r.nm_R_xcu[1], 8168);
  EXPECT_EQ(r.tbd_sim_lut[22], 19911);

  in.entry.enable = 0;
  rux_test::poison(r);
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.pb_weight_pre_max, 0);
  EXPECT_EQ(r.tbd_sim_lut[22], 0);
  EXPECT_TRUE(rux_test::untouched(r.pb_weight_in));

  for (const bool entry : {false, true}) {
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r, entry, !entry), 0);
    EXPECT_TRUE(rux_test::untouched(r));
  }
}

}  // namespace
