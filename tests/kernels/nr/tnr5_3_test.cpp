// Temporal noise reduction 5.3 (tnr5_3, tnr5_3_1). Expected registers are worked out by hand in the
// comments; the default tuning gives nm_max_luma_diff 10, content_gain 4, the ratios 4 and 282,
// both motion weights 64, sigma 70, denoise levels 70 and 90, factors 384 and 500, pb values 8,
// 230, 230 and 205, global motion on.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr5.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

struct Tnr53Inputs {
  rux::jeb_rux_algo_tnr5_3_x_t tuning{};
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::jeb_rux_algo_tnr_call_count_t counter{};
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr5_3);
  Tnr53Inputs() {
    rux::init(&tuning);
    rux::init(shading.get());
    rux::init(&counter);
    entry.resolution_history = &history;
  }
  int32_t run(jeb_rux_isp_tnr5_3_t* record) {
    return jeb_rux_compute_tnr5_3(&entry, &tuning, shading.get(), &counter, record);
  }
  int32_t run_1(jeb_rux_isp_tnr5_3_1_t* record) {
    return jeb_rux_compute_tnr5_3_1(&entry, &tuning, shading.get(), &counter, record);
  }
};

// The scalar registers of one computed frame.
struct Scalars {
  int32_t co_content_shift, fm_bma_sad_shift, fm_chroma_shift, mvd_sad_shift, mvd_chroma_l_shift,
      mvd_central_pix_l_shift, mvd_arg_g_static, mvd_arg_g_move, mvd_arg_g_static_local, spnr_nm_shift,
      pb_weight_pre_max, pb_weight_spnr_max, g_mv_x;
};

void expect_scalars(const jeb_rux_isp_tnr5_3_t& r, const Scalars& e) {
  EXPECT_EQ(r.co_content_shift, e.co_content_shift);
  EXPECT_EQ(r.fm_bma_sad_shift, e.fm_bma_sad_shift);
  EXPECT_EQ(r.fm_chroma_shift, e.fm_chroma_shift);
  EXPECT_EQ(r.mvd_sad_shift, e.mvd_sad_shift);
  EXPECT_EQ(r.mvd_chroma_l_shift, e.mvd_chroma_l_shift);
  EXPECT_EQ(r.mvd_central_pix_l_shift, e.mvd_central_pix_l_shift);
  EXPECT_EQ(r.mvd_arg_g_static, e.mvd_arg_g_static);
  EXPECT_EQ(r.mvd_arg_g_move, e.mvd_arg_g_move);
  EXPECT_EQ(r.mvd_arg_g_static_local, e.mvd_arg_g_static_local);
  EXPECT_EQ(r.mvd_arg_g_move_local, 255);
  EXPECT_EQ(r.spnr_nm_shift, e.spnr_nm_shift);
  EXPECT_EQ(r.pb_weight_pre_max, e.pb_weight_pre_max);
  EXPECT_EQ(r.pb_weight_spnr_max, e.pb_weight_spnr_max);
  EXPECT_EQ(r.g_mv_x, e.g_mv_x);
}

TEST(Tnr53Kernel, ComputedRegisters) {
  struct Case {
    const char* what;
    void (*setup)(Tnr53Inputs&);
    Scalars expected;
  };
  const Case cases[] = {
      // Defaults. content shift 20 - 2 + log2(max(1, 0)) = 18. b = ceil(3.3219 + 4.5850 - 7.9944 = -0.087) = 0.
      // chroma shift R(0 + 5 - log2(4 x 282 / 256 = 4.406) = 2.860) = 3. S = 30 sqrt(16.5) = 121.9, between
      // 64 and 256: p = 0; chroma l shift floor(log2(282 / 64) = 2.14) = 2; central floor(3 - 6) = -3.
      // A = 0.8 x 500 = 400 (global motion with a zero vector) / (70 / 256 x 10 = 2.734) = 146.29: 146,
      // M = 1.5: 219.43 -> 219, 1.3 A = 190.17 -> 190. spnr -R(log2(90 / 256 x 20 = 7.03) = 2.81) = -3.
      // n = 1: pb 0 / 1 x ... = 0. spnr max R(205 / 256 x 128 = 102.5) = 103.
      {"defaults", [](Tnr53Inputs&) {}, {18, 0, 3, 0, 2, -3, 146, 219, 190, -3, 0, 103, 0}},
      // Without global motion M is capped at 1.1 and A keeps 500: 182.86 -> 183, 201.14 -> 201,
      // 237.71 -> 238; the vector is not copied.
      {"no global motion",
       [](Tnr53Inputs& in) {
         in.tuning.use_global_mv = 0;
         in.tuning.g_mv_x = 40;
       },
       {18, 0, 3, 0, 2, -3, 183, 201, 238, -3, 0, 103, 0}},
      // A non-zero vector keeps A at 500 as well, M stays 1.5: 274.3 -> 255. The vector is copied.
      {"global motion vector",
       [](Tnr53Inputs& in) { in.tuning.g_mv_x = -40; },
       {18, 0, 3, 0, 2, -3, 183, 255, 238, -3, 0, 103, -40}},
      // nmld 16, content gain 1: 20 - 0 + log2(1) = 20; b = ceil(4 - 3.4094) = 1; chroma R(6 - 2.14) = 4.
      // S = 48 x 4.062 = 195: p 0. A = 400 / 4.375 = 91.43 -> 91, x 1.5 = 137.1 -> 137, x 1.3 = 118.9 -> 119.
      // spnr -R(log2(11.25) = 3.49) = -3.
      {"nmld 16, content gain 1",
       [](Tnr53Inputs& in) {
         in.tuning.nm_max_luma_diff = 16;
         in.tuning.content_gain = 1;
       },
       {20, 1, 4, 0, 2, -3, 91, 137, 119, -3, 0, 103, 0}},
      // Content gain 32: 20 - 5 + 0 = 15.
      {"nmld 16, content gain 32",
       [](Tnr53Inputs& in) {
         in.tuning.nm_max_luma_diff = 16;
         in.tuning.content_gain = 32;
       },
       {15, 1, 4, 0, 2, -3, 91, 137, 119, -3, 0, 103, 0}},
      // nmld 1: S = 3 x 4.062 = 12.19 <= 64: p = ceil(3 - 3.607) = 0; b = ceil(0 - 3.41) -> 0. A = 400 /
      // 0.2734 = 1463 -> 255 for all three; spnr -R(log2(0.703) = -0.51) = -(-1) = 1.
      {"nmld 1",
       [](Tnr53Inputs& in) { in.tuning.nm_max_luma_diff = 1; },
       {18, 0, 3, 0, 2, -3, 255, 255, 255, 1, 0, 103, 0}},
      // Weights of 512 each: S = 30 sqrt(20) = 134.2, p 0; chroma l floor(log2(282 / 512) = -0.86) = -1,
      // central floor(3 - 9) = -6.
      {"heavy motion weights",
       [](Tnr53Inputs& in) {
         in.tuning.mvd_chroma_weight = 512;
         in.tuning.mvd_center_weight = 512;
       },
       {18, 0, 3, 0, -1, -6, 146, 219, 190, -3, 0, 103, 0}},
      // nmld 100 clamped to its range by the kernel: b = ceil(6.644 - 3.409 = 3.23) = 4; chroma shift
      // R(9 - 2.14) = 7; S = 1218.6 >= 256: p -2; chroma l 2 - 2 = 0, central -3 - 2 = -5. A = 400 / 27.34 =
      // 14.63 -> 15, x 1.5 = 21.9 -> 22, x 1.3 = 19.0 -> 19. spnr -R(log2(70.3) = 6.14) = -6. content shift
      // 18 + log2(100 >> 4 = 6) = 20.58 -> 20 (upper bound 20).
      {"nmld above its range",
       [](Tnr53Inputs& in) { in.tuning.nm_max_luma_diff = 1000; },
       {20, 4, 7, -2, 0, -5, 15, 22, 19, -6, 0, 103, 0}},
      // A zero luma/chroma ratio: log2(0) = -inf. chroma shift R(5 + inf) -> 8; chroma l floor(-inf) -> -8.
      {"zero luma chroma ratio",
       [](Tnr53Inputs& in) { in.tuning.nm_luma_chroma_ratio = 0; },
       {18, 0, 8, 0, -8, -3, 146, 219, 190, -3, 0, 103, 0}},
      // Zero motion weights: log2(282 / 0) = +inf -> 8; floor(3 - log2 0) = +inf -> 8. S = 30 x 4 = 120, p 0.
      {"zero motion weights",
       [](Tnr53Inputs& in) {
         in.tuning.mvd_chroma_weight = 0;
         in.tuning.mvd_center_weight = 0;
       },
       {18, 0, 3, 0, 8, 8, 146, 219, 190, -3, 0, 103, 0}},
      // Ratio and chroma weight both 0: 0 / 0 is NaN, the lower bound -8.
      {"zero ratio over zero weight",
       [](Tnr53Inputs& in) {
         in.tuning.nm_luma_chroma_ratio = 0;
         in.tuning.mvd_chroma_weight = 0;
       },
       {18, 0, 8, 0, -8, -3, 146, 219, 190, -3, 0, 103, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tnr53Inputs in;
    c.setup(in);
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    ASSERT_EQ(in.run(record.get()), 0);
    expect_scalars(*record, c.expected);
    EXPECT_EQ(record->g_mv_y, 0);
    EXPECT_EQ(record->spnr_shift, 6);
    EXPECT_EQ(record->co_max_content, 255);
    EXPECT_EQ(in.counter.framecounter, 2);
  }
  // The kernel clamps the tuning it was given.
  Tnr53Inputs in;
  in.tuning.nm_max_luma_diff = 1000;
  auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
  ASSERT_EQ(in.run(record.get()), 0);
  EXPECT_EQ(in.tuning.nm_max_luma_diff, 100);
}

TEST(Tnr53Kernel, TablesCopiedAndDerived) {
  Tnr53Inputs in;
  for (int i = 0; i < 256; ++i) {
    in.tuning.nm_luma_vals[i] = 50 + i % 200;
    in.tuning.nm_chroma_vals[i] = 255 - i % 200;
    in.tuning.fm_sim_lut[i] = i;
  }
  in.tuning.max_content = 130;
  in.tuning.spnr_range_lut[6] = 32000;
  in.tuning.spnr_spatial_lut[24] = 99;
  for (int i = 0; i < 128; ++i) in.tuning.fm_dist_spatial_weights[i] = 100;
  in.tuning.fm_dist_spatial_weights[96] = 200;
  in.tuning.fm_dist_spatial_gain = 256;
  in.tuning.fm_center_spatial_gain = 512;
  auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
  ASSERT_EQ(in.run(record.get()), 0);
  EXPECT_EQ(record->nm_luma_lut[0], 50);
  EXPECT_EQ(record->nm_luma_lut[255], 105);
  EXPECT_EQ(record->nm_chroma_lut[199], 56);
  EXPECT_EQ(record->fm_sim_lut[200], 200);
  EXPECT_EQ(record->co_max_content, 130);
  EXPECT_EQ(record->spnr_range_lut[6], 32000);
  EXPECT_EQ(record->spnr_spatial_lut[24], 99);
  // Global motion: w[96] = 200 x 256 / 256 x 512 / 256 = 400 >= 255, scale 255 / 400: the centre 255, the
  // others 100 x 0.6375 = 63.75 -> 64.
  EXPECT_EQ(record->fm_dist_weights[96], 255);
  EXPECT_EQ(record->fm_dist_weights[0], 64);
  EXPECT_EQ(record->fm_dist_weights[127], 64);
  // Similarity, sigma 70: e0 = exp(-(127 / 70)^2) = 0.03719, k = 128 / (1 - e0) = 132.94;
  // i = 35: (exp(-0.25) - e0) k = 98.59 -> 99; i = 70: (0.36788 - 0.03719) k = 43.96 -> 44;
  // i = 100: 12.33 -> 12; from i = 127 on 0.
  EXPECT_EQ(record->mvd_sim_lut[0], 128);
  EXPECT_EQ(record->mvd_sim_lut[1], 128);
  EXPECT_EQ(record->mvd_sim_lut[35], 99);
  EXPECT_EQ(record->mvd_sim_lut[70], 44);
  EXPECT_EQ(record->mvd_sim_lut[100], 12);
  EXPECT_EQ(record->mvd_sim_lut[127], 0);
  EXPECT_EQ(record->mvd_sim_lut[255], 0);

  // Without global motion the centre is not raised: 200 < 255, no scaling.
  in.tuning.use_global_mv = 0;
  ASSERT_EQ(in.run(record.get()), 0);
  EXPECT_EQ(record->fm_dist_weights[96], 200);
  EXPECT_EQ(record->fm_dist_weights[0], 100);
  // With global motion a centre of 255 x 512 / 256 = 510 halves every weight: 100 -> 50.
  in.tuning.use_global_mv = 1;
  in.tuning.fm_dist_spatial_weights[96] = 255;
  ASSERT_EQ(in.run(record.get()), 0);
  EXPECT_EQ(record->fm_dist_weights[96], 255);
  EXPECT_EQ(record->fm_dist_weights[0], 50);
}

TEST(Tnr53Kernel, RadialTable) {
  // 1920 x 1080: centres R(960 / 16 = 60) and R(540 / 16 = 33.75) = 34; shift ceil(log2(3600 + 1156 =
  // 4756) = 12.2) - 7 = 6.
  {
    // The default shading table is flat: no excess gain anywhere, every entry 256, held at 255.
    Tnr53Inputs in;
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    ASSERT_EQ(in.run(record.get()), 0);
    EXPECT_EQ(record->nm_radial_x_center, 60);
    EXPECT_EQ(record->nm_radial_y_center, 34);
    EXPECT_EQ(record->nm_radial_r2_shift, 6);
    for (int i = 0; i < 128; ++i) ASSERT_EQ(record->nm_radial_lut[i], 255) << i;
  }
  // A 2 x 1 grid, gain 2 in the left cell and 1 in the right (centre) one: excess {1, 0} at radii
  // hypot(960, 540) = 1101.45 and 540. The exact fit: a2 = 1 / (1101.45 x 561.45) = 1.617e-6,
  // a1 = -540 a2. Entry i at r = 16 sqrt(i x 4756 / 128): i = 32: r = 551.7, e = a2 r (r - 540) = 0.01044;
  // i = 64: 780.3, 0.3032; i = 127: 1099.1, 0.9937. 256 / (e x gain / 255 + 1).
  struct Case {
    int32_t gain;
    int32_t lut0, lut16, lut32, lut64, lut127;
  };
  const Case cases[] = {
      {255, 255, 255, 253, 196, 128},  // 253.35, 196.45, 128.41
      {128, 255, 255, 255, 222, 171},  // 254.66, 222.19, 170.80
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    Tnr53Inputs in;
    in.shading->width = 2;
    in.shading->height = 1;
    for (float* ch : {in.shading->channel_gr, in.shading->channel_r, in.shading->channel_b, in.shading->channel_gb}) {
      ch[0] = 2.0f;
      ch[1] = 1.0f;
    }
    in.tuning.radial_gain = c.gain;
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    ASSERT_EQ(in.run(record.get()), 0);
    EXPECT_EQ(record->nm_radial_lut[0], c.lut0);
    EXPECT_EQ(record->nm_radial_lut[16], c.lut16);
    EXPECT_EQ(record->nm_radial_lut[32], c.lut32);
    EXPECT_EQ(record->nm_radial_lut[64], c.lut64);
    EXPECT_EQ(record->nm_radial_lut[127], c.lut127);
  }
}

TEST(Tnr53Kernel, FrameCounterRamp) {
  struct Case {
    const char* what;
    int32_t counter_before;
    uint32_t metadata;
    int32_t reset;
    int32_t pb_weight_pre_max;
    int32_t counter_after;
  };
  const Case cases[] = {
      // n = 1: no previous frame blended; the counter moves to 2.
      {"first frame", 1, 0, 0, 0, 2},
      // n = 2: 1/2 x 230 / 256 x 230 = 103.3 -> 103.
      {"second frame", 2, 0, 0, 103, 3},
      // n = 7: 6/7 x 0.8984 x 230 = 177.1 -> 177.
      {"seventh frame", 7, 0, 0, 177, 8},
      // n = 8 reaches pb_ss_framenumber: the converged 230.
      {"converged", 8, 0, 0, 230, 9},
      {"saturated", 15, 0, 0, 230, 15},
      // Metadata 2 declares convergence: n = 15.
      {"declared converged", 3, 2, 0, 230, 15},
      // Resets: metadata 1, the tuning flag, or a counter of 0 or below.
      {"metadata reset", 9, 1, 0, 0, 2},
      {"tuning reset", 9, 0, 1, 0, 2},
      {"zero counter", 0, 0, 0, 0, 2},
      {"negative counter", -5, 0, 0, 0, 2},
      // The largest counter saturates at 15 without overflowing n + 1.
      {"largest counter", INT_MAX, 0, 0, 230, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tnr53Inputs in;
    in.counter.framecounter = c.counter_before;
    in.entry.metadata[0] = c.metadata;
    in.tuning.reset_frame_number = c.reset;
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    ASSERT_EQ(in.run(record.get()), 0);
    EXPECT_EQ(record->pb_weight_pre_max, c.pb_weight_pre_max);
    EXPECT_EQ(in.counter.framecounter, c.counter_after);
  }
  // Frame after frame from the default counter: 0, 103, 137 (2/3 x 206.6), then n = 4.
  Tnr53Inputs in;
  auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
  const int32_t ramp[] = {0, 103, 137};
  for (int32_t expected : ramp) {
    ASSERT_EQ(in.run(record.get()), 0);
    EXPECT_EQ(record->pb_weight_pre_max, expected);
  }
  EXPECT_EQ(in.counter.framecounter, 4);
  // The second version advances the same counter, and writes its own spatial shift.
  auto record_1 = rux_test::poisoned<jeb_rux_isp_tnr5_3_1_t>();
  in.entry.kernel_uuid = id::tnr5_3_1;
  ASSERT_EQ(in.run_1(record_1.get()), 0);
  EXPECT_EQ(in.counter.framecounter, 5);
  EXPECT_EQ(record_1->spnr_shift, 4);
  EXPECT_EQ(record_1->pb_weight_pre_max, 154);  // 3/4 x 230 / 256 x 230 = 154.98, truncated
}

TEST(Tnr53Kernel, FallbacksAndFailures) {
  jeb_rux_isp_tnr5_3_t defaults;
  set_default_values(&defaults);
  jeb_rux_isp_tnr5_3_t no_op;
  set_ineffective_values(&no_op);
  const auto same = [](const jeb_rux_isp_tnr5_3_t& a, const jeb_rux_isp_tnr5_3_t& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };

  struct Case {
    const char* what;
    void (*setup)(Tnr53Inputs&);
    int32_t result;
    const jeb_rux_isp_tnr5_3_t* expected;
    int32_t counter_after;
  };
  const Case cases[] = {
      {"disabled", [](Tnr53Inputs& in) { in.entry.enable = 0; }, 0, &no_op, 6},
      {"bypassed", [](Tnr53Inputs& in) { in.tuning.bypass = 1; }, 0, &no_op, 6},
      // 128 x 128: centres 4 and 4, 32 <= 64: the radial table fails, the record keeps the defaults and
      // the counter the value it had at the start of the frame.
      {"tiny frame", [](Tnr53Inputs& in) { in.history = rux_test::make_resolution(128, 128, 128, 128); }, -1, &defaults,
       6},
      // An empty crop: no centre at all (log2 of 0).
      {"empty crop",
       [](Tnr53Inputs& in) {
         in.history = rux_test::make_resolution(100, 100, 100, 100, {50, 50, 50, 50});
       },
       -1, &defaults, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tnr53Inputs in;
    in.counter.framecounter = 6;
    c.setup(in);
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    EXPECT_EQ(in.run(record.get()), c.result);
    EXPECT_TRUE(same(*record, *c.expected));
    EXPECT_EQ(in.counter.framecounter, c.counter_after);
  }

  // Missing inputs: defaults, success, nothing advanced.
  for (int missing = 0; missing < 4; ++missing) {
    SCOPED_TRACE(missing);
    Tnr53Inputs in;
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    const int32_t result = jeb_rux_compute_tnr5_3(
        missing == 0 ? nullptr : &in.entry, missing == 1 ? nullptr : &in.tuning,
        missing == 2 ? nullptr : in.shading.get(), missing == 3 ? nullptr : &in.counter, record.get());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(same(*record, defaults));
    EXPECT_EQ(in.counter.framecounter, 1);
  }

  // No resolution history: the four radial fields keep their defaults, the rest is computed.
  {
    Tnr53Inputs in;
    in.entry.resolution_history = nullptr;
    auto record = rux_test::poisoned<jeb_rux_isp_tnr5_3_t>();
    ASSERT_EQ(in.run(record.get()), 0);
    EXPECT_EQ(record->nm_radial_x_center, 60);
    EXPECT_EQ(record->nm_radial_y_center, 34);
    EXPECT_EQ(record->nm_radial_r2_shift, 6);
    EXPECT_EQ(record->nm_radial_lut[5], 255);
    EXPECT_EQ(record->mvd_arg_g_static, 146);
    EXPECT_EQ(in.counter.framecounter, 2);
  }

  // No record: the version's message and -1.
  rux_test::LogCapture log;
  Tnr53Inputs in;
  EXPECT_EQ(in.run(nullptr), -1);
  EXPECT_EQ(in.run_1(nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: TNR5_3: no valid output pointer.",
                                                   "JEBRUX: ERROR: TNR5_3_1: no valid output pointer."}));
  EXPECT_EQ(in.counter.framecounter, 1);
}

}  // namespace
