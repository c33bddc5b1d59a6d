// Temporal and multi-frame noise reduction kernels: vmo_tnr5v1 and mrc_1_0. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernels/nr/vmo_tnr5v1.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/qov.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/multi_frame.h"
#include "rux/records/isp/tnr5.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// ---------------------------------------------------------------------------------------------
// vmo_tnr5v1

struct Tnr5v1Inputs {
  rux::jeb_rux_algo_vmo_tnr5_algo_t tuning{};
  // The shading table is held by pointer so a case can reset() it and have run() pass nullptr;
  // otherwise it stays value-initialised.
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  // The constructor points entry.resolution_history at this member, so a copied fixture would
  // still point at the original's history; the tests build each one in place.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_tnr5v1);
  // The LUTs get values that differ by index (600 + i, 7 i), so the copy checks at index 63 (663)
  // and 10 (70) show the tables are copied element by element.
  Tnr5v1Inputs() {
    rux::init(&tuning);
    entry.resolution_history = &history;
    for (int i = 0; i < 64; ++i) {
      tuning.nm_luma_lut[i] = 600 + i;
      tuning.spnr_lut_v[i] = 7 * i;
    }
    tuning.nm_radial_lut[127] = 9999;
    tuning.fm_dist_weights[5] = 55;
    tuning.nm_radial_r2_shift = 4;
    tuning.co_max_content = 2048;
    tuning.fm_sad_shift = 9;
    tuning.mvd_arg_g_static = 20000;  // x 1.2 = 24000
    tuning.mvd_arg_g_move = 5000;     // x 2.5 = 12500
    tuning.pb_weight_in_min = 900;
    tuning.framenumber = 12;
    tuning.g_mv_x = -7;
  }
  // run passes shading.get(), which is nullptr once a case has reset the table.
  int32_t run(jeb_rux_isp_vmo_tnr5v1_t* record) {
    return jeb_rux_compute_vmo_tnr5v1(&entry, &tuning, shading.get(), record);
  }
};

// Each case changes only the output size, tuning bypass and the two mvd gains; the centres follow
// the output size and the local gains are the static gain x 1.2 and the move gain x 2.5, held at
// 32767.
TEST(Tnr5v1Kernel, PerFrameRecord) {
  struct Case {
    const char* what;
    int32_t out_w, out_h;
    int32_t tuning_bypass;
    int32_t static_g, move_g;
    int32_t x_center, y_center, bypass, static_local, move_local;
  };
  // Centres are output size / 16 cells, halved and rounded up, then kept between 5 and 300: full
  // HD 1080 / 16 = 67.5 -> 68 -> 34; small 64 gives 2 -> 5; wide 1250 / 2 = 625 -> 300.
  const Case cases[] = {
      // 1920 / 16 = 120 cells, 1080 -> 68 (67.5 up): centres 60, 34.
      {"full hd", 1920, 1080, 0, 20000, 5000, 60, 34, 0, 24000, 12500},
      // 64 / 16 = 4 cells: centre 2, held up to 5. 30000 x 1.2 = 36000 -> 32767; 14000 x 2.5 -> 32767.
      {"small", 64, 64, 0, 30000, 14000, 5, 5, 0, 32767, 32767},
      // 20000 pixels: 1250 cells, 625 -> 300.
      {"wide", 20000, 17, 1, 20000, 5000, 300, 5, 1, 24000, 12500},
  };
  for (const Case& c : cases) {
    Tnr5v1Inputs in;
    in.history.output_width = c.out_w;
    in.history.output_height = c.out_h;
    in.tuning.bypass = c.tuning_bypass;
    in.tuning.mvd_arg_g_static = c.static_g;
    in.tuning.mvd_arg_g_move = c.move_g;
    jeb_rux_isp_vmo_tnr5v1_t record;
    rux_test::poison(record);
    // A tuning bypass still returns 0 and writes every register below.
    EXPECT_EQ(in.run(&record), 0) << c.what;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(record.nm_radial_x_center, c.x_center);
    EXPECT_EQ(record.nm_radial_y_center, c.y_center);
    // With the entry enabled, Bypass follows tuning.bypass.
    EXPECT_EQ(record.bypass, c.bypass);
    EXPECT_EQ(record.mvd_arg_g_static_local, c.static_local);
    EXPECT_EQ(record.mvd_arg_g_move_local, c.move_local);
    // Alongside the scaled local gains, the unscaled gains are also written.
    EXPECT_EQ(record.mvd_arg_g_static, c.static_g);
    EXPECT_EQ(record.mvd_arg_g_move, c.move_g);
    // Copied from tuning.
    EXPECT_EQ(record.nm_luma_lut[63], 663);
    EXPECT_EQ(record.spnr_lut_v[10], 70);
    EXPECT_EQ(record.nm_radial_lut[127], 9999);
    EXPECT_EQ(record.fm_dist_weights[5], 55);
    EXPECT_EQ(record.nm_radial_r2_shift, 4);
    EXPECT_EQ(record.co_max_content, 2048);
    EXPECT_EQ(record.fm_sad_shift, 9);
    EXPECT_EQ(record.pb_weight_in_min, 900);
    EXPECT_EQ(record.framenumber, 12);
    EXPECT_EQ(record.g_mv_x, -7);
    EXPECT_EQ(record.pb_weight_pre_max, 30000);
  }
}

// Two outputs are possible: the no-op set (all zero, bypass 1) and the default set (500, 100, 100,
// 11000, -1, 700 at the checked fields); the cases pin down which one the kernel writes for which
// input.
TEST(Tnr5v1Kernel, DefaultsNoOpAndFailures) {
  struct Case {
    const char* what;
    void (*setup)(Tnr5v1Inputs&);
    bool no_op;  // the no-op set, else the default set
    int32_t bypass;
  };
  const Case cases[] = {
      // Disabled: all zero but bypass 1.
      {"disabled", [](Tnr5v1Inputs& in) { in.entry.enable = 0; }, true, 1},
      // Missing history: defaults, with bypass 1 only when disabled or bypassed in tuning.
      {"no history", [](Tnr5v1Inputs& in) { in.entry.resolution_history = nullptr; }, false, 0},
      {"no history, bypassed",
       [](Tnr5v1Inputs& in) {
         // Unlike the plain disabled case, missing history gives the default set, not the no-op
         // set; bypass then follows tuning.bypass.
         in.entry.resolution_history = nullptr;
         in.tuning.bypass = 1;
       },
       false, 1},
      {"no history, disabled",
       [](Tnr5v1Inputs& in) {
         in.entry.resolution_history = nullptr;
         // Disabled with no history: the default set still wins over the no-op set, with bypass 1.
         in.entry.enable = 0;
       },
       false, 1},
      {"no shading table", [](Tnr5v1Inputs& in) { in.shading.reset(); }, false, 0},
  };
  for (const Case& c : cases) {
    Tnr5v1Inputs in;
    c.setup(in);
    jeb_rux_isp_vmo_tnr5v1_t record;
    rux_test::poison(record);
    EXPECT_EQ(in.run(&record), 0) << c.what;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(record.bypass, c.bypass);
    EXPECT_EQ(record.nm_luma_lut[0], c.no_op ? 0 : 500);
    EXPECT_EQ(record.nm_radial_lut[0], c.no_op ? 0 : 100);
    EXPECT_EQ(record.nm_radial_x_center, c.no_op ? 0 : 100);
    EXPECT_EQ(record.mvd_arg_g_static_local, c.no_op ? 0 : 11000);
    EXPECT_EQ(record.framenumber, c.no_op ? 0 : -1);
    EXPECT_EQ(record.pb_weight_in_min, c.no_op ? 0 : 700);
  }
  // Without an entry (the pass over every kernel): defaults, both stages succeed.
  Tnr5v1Inputs in;
  jeb_rux_isp_vmo_tnr5v1_t record;
  rux_test::poison(record);
  // A null entry gives the default set with bypass 0, not the no-op set, and the call still
  // returns 0.
  EXPECT_EQ(jeb_rux_compute_vmo_tnr5v1(nullptr, &in.tuning, in.shading.get(), &record), 0);
  EXPECT_EQ(record.nm_radial_y_center, 100);
  EXPECT_EQ(record.bypass, 0);

  // From here the capture must see exactly three lines: the pointer message from run(nullptr) and
  // one buffer message per call pair.
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(nullptr), -1);
  // An outside driver's output object without a record fails each stage with this kernel's own
  // text; no output object at all fails without a message.
  using Kernel = RuxKernel_vmo_tnr5v1;
  // The kernel is driven directly; wugCompute with a null output object returns -1 and adds no
  // line to the log.
  Kernel kernel;
  const Kernel::Inputs inputs{&in.tuning, in.shading.get()};
  EXPECT_EQ(kernel.wugCompute(&in.entry, nullptr, 0, nullptr), -1);
  // A default-constructed output object holding no record, so each stage fails with the buffer
  // message.
  rux::jeb_rux_vmo_tnr5v1_output empty;
  for (const Kernel::callPair& pair : Kernel::mCallPairs) {
    EXPECT_EQ(Kernel::run_stage(&kernel, pair.compute, &in.entry, inputs, &empty), -1);
  }
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: vmo_tnr5v1: no valid output pointer.",
                                                   "JEBRUX: ERROR: vmo_tnr5v1: no valid output buffer.",
                                                   "JEBRUX: ERROR: vmo_tnr5v1: no valid output buffer."}));
}

// ---------------------------------------------------------------------------------------------
// mrc_1_0

struct MrcInputs {
  rux::jeb_rux_algo_mrc_1_0_t tuning{};
  rux::jeb_rux_algo_mrc_1_0_scd_params_t scd_params{};
  // The scene-change case scales alignment confidence from the 0.2 score; confidence_2 starts at
  // 0.1.
  jeb_qov_scd_results scd{0.2f, 0.1f};
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::mrc_1_0);
  MrcInputs() {
    rux::init(&tuning);
    rux::init(&scd_params);
    entry.resolution_history = &history;
    tuning.search_range_x = 16;
    tuning.search_range_y = 10;
    tuning.center_motion_bias = 256 - 256;  // 0: all zero
    tuning.neighbor_motion_bias = 64;       // halved
    tuning.full_res_center_bias = 255;      // sqrt(255 / 256) = 0.99804: 255 -> 254.5 -> 255
    tuning.full_res_neighbor_bias = 1024;   // doubled, then held at 255
    tuning.motion_magnitude_low = 16;
    tuning.motion_magnitude_hi = 80;
    tuning.motion_magnitude_platau = 128;  // (128 << 8) / 64 = 512
    tuning.radial_gain = 32767;
    tuning.alignment_confidence_control = 200;
    tuning.nm_Y_xcu[3] = -77;
    tuning.max_normed_sad_c = 4000;
    tuning.input_bpp = 10;
    tuning.output_bpp = 8;
    // With use_scd 0 the alignment confidence control passes through as 200.
    scd_params.use_scd = 0;
    // 500 acts as 0.5 and 250 as 0.25: (0.2 / 0.5 x (1 - 0.25) + 0.25) x 200 = 110 in the
    // scene-change case.
    scd_params.scd_alignment_confidence_threshold = 500;
    scd_params.scd_alignemnt_confidence_attenuation = 250;
  }
  int32_t run(jeb_rux_isp_mrc_1_0_t* record) {
    // The second and fourth arguments are always nullptr here, so the kernel must cope without
    // them.
    return jeb_rux_compute_mrc_1_0(&entry, nullptr, &tuning, nullptr, &scd_params, &scd, record);
  }
};

TEST(Mrc10Kernel, RegistersFromTuningAndGeometry) {
  MrcInputs in;
  jeb_rux_isp_mrc_1_0_t r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.bypass, 0);
  // The bit depth is stored as a code: 8 bits -> 0, 10 -> 1, 12 -> 2 (see the entry bpp case).
  EXPECT_EQ(r.input_bpp, 1);   // tuning 10 bits
  EXPECT_EQ(r.output_bpp, 0);  // tuning 8 bits
  EXPECT_EQ(r.reference_image_bittage, 0);
  // The low-resolution range is the tuning range halved and rounded down (16 -> 8, 10 -> 5); the
  // odd-ranges case gives 7 and 4 with both edge flags 0.
  EXPECT_EQ(r.low_res_search_range_x, 8);
  EXPECT_EQ(r.low_res_search_range_y, 5);
  EXPECT_EQ(r.invalid_search_edge_x, 1);
  EXPECT_EQ(r.invalid_search_edge_y, 1);
  // A center_motion_bias of 0 makes all 18 entries 0.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(r.center_motion_bias_LUT[i], 0) << i;
  EXPECT_EQ(r.neighbor_motion_bias_LUT[0], 128);    // 127.5
  EXPECT_EQ(r.neighbor_motion_bias_LUT[16], 8);     // 7.5
  EXPECT_EQ(r.neighbor_motion_bias_LUT[13], 47);    // 46.5
  EXPECT_EQ(r.full_res_center_bias_LUT[0], 255);    // 254.5
  EXPECT_EQ(r.full_res_neighbor_bias_LUT[0], 255);  // 510 held
  EXPECT_EQ(r.full_res_neighbor_bias_LUT[16], 30);
  EXPECT_EQ(r.full_res_neighbor_bias_LUT[17], 0);
  EXPECT_EQ(r.motion_magnitude_low, 16);
  // 128 << 8 over hi - low (80 - 16 = 64) gives 512; when hi equals low the coefficient is 0 (flat
  // magnitude case).
  EXPECT_EQ(r.motion_magnitude_coeff, 512);
  EXPECT_EQ(r.motion_magnitude_platau, 128);
  // 1920 x 1080 without crop or scaling: centre (960, 540); farthest corner hypot(960, 540) / 16 =
  // 68.84, m = 4739.06, o = 36.02, floor(log2 o) = 5. Entry i: u = 1 - 32 i / 4739.06; entry 1:
  // -8191.75 log2(0.993248) + 0.5 = 80.57 -> 80; entry 64: u = 0.567847 -> 6688; entry 127: u =
  // 0.142446 -> 23031.
  EXPECT_EQ(r.rx_initial, 960);
  EXPECT_EQ(r.ry_initial, 540);
  EXPECT_EQ(r.rad_sqr_prec_reduction, 5);
  // Entry 0 has u = 1, and log2 1 = 0.
  EXPECT_EQ(r.nm_R_xcu[0], 0);
  EXPECT_EQ(r.nm_R_xcu[1], 80);
  EXPECT_EQ(r.nm_R_xcu[64], 6688);
  EXPECT_EQ(r.nm_R_xcu[127], 23031);
  EXPECT_EQ(r.nm_Y_xcu[3], -77);
  EXPECT_EQ(r.max_normed_sad_c, 4000);
  EXPECT_EQ(r.alignment_confidence_control, 200);
  EXPECT_EQ(r.nm_pow[5], in.tuning.nm_pow[5]);
}

TEST(Mrc10Kernel, Cases) {
  struct Case {
    const char* what;
    void (*setup)(MrcInputs&);
    int32_t range_x, range_y, edge_x, edge_y, coeff, input_bpp, output_bpp;
    int32_t reduction, rx, ry, r_1, confidence;
  };
  // Without history the defaults are reduction 6 and centre (100, 100) with nm_R_xcu[1] 0; a
  // radial_gain of 0 also leaves that entry 0 while the geometry stays as in full HD.
  const Case cases[] = {
      {"odd ranges",
       [](MrcInputs& in) {
         in.tuning.search_range_x = 15;
         in.tuning.search_range_y = 9;
       },
       7, 4, 0, 0, 512, 1, 0, 5, 960, 540, 80, 200},
      {"flat magnitude", [](MrcInputs& in) { in.tuning.motion_magnitude_hi = 16; }, 8, 5, 1, 1, 0, 1, 0, 5, 960, 540,
       80, 200},
      // Entry words replace the tuning's depths: 12 bits -> 2, 8 -> 0.
      {"entry bpp",
       [](MrcInputs& in) {
         // The entry's depths override the tuning ones: the tuning output of 12 bits is ignored
         // and the code is 0 for the entry's 8 bits.
         in.entry.input_bpp = 12;
         in.entry.output_bpp = 8;
         in.tuning.output_bpp = 12;
       },
       8, 5, 1, 1, 512, 2, 0, 5, 960, 540, 80, 200},
      {"no history", [](MrcInputs& in) { in.entry.resolution_history = nullptr; }, 8, 5, 1, 1, 512, 1, 0, 6, 100, 100,
       0, 200},
      {"no gain", [](MrcInputs& in) { in.tuning.radial_gain = 0; }, 8, 5, 1, 1, 512, 1, 0, 5, 960, 540, 0, 200},
      // Scene change: (0.2 / 0.5 x 0.75 + 0.25) x 200 = 110.
      {"scene change", [](MrcInputs& in) { in.scd_params.use_scd = 1; }, 8, 5, 1, 1, 512, 1, 0, 5, 960, 540, 80, 110},
      {"confident",
       [](MrcInputs& in) {
         in.scd_params.use_scd = 1;
         // confidence_2 of 0.6 stops the scene-change attenuation and 200 stays.
         in.scd.confidence_2 = 0.6f;
       },
       8, 5, 1, 1, 512, 1, 0, 5, 960, 540, 80, 200},
      {"out of range",
       [](MrcInputs& in) {
         in.scd_params.use_scd = 1;
         // A negative confidence also leaves 200 unchanged.
         in.scd.confidence = -0.1f;
       },
       8, 5, 1, 1, 512, 1, 0, 5, 960, 540, 80, 200},
      // A 640 x 480 crop centred in 1280 x 960, shown at 1280 x 960: ratio 2; centre
      // ((640 - 320) x 2, (480 - 240) x 2) = (640, 480). Corner hypot(640, 480) / 16 = 50, m = 2500,
      // o = 18.53, reduction 4; entry 1: u = 1 - 16 / 2500 = 0.9936: 75.87 -> 76.
      {"cropped and scaled",
       [](MrcInputs& in) {
         in.history = rux_test::make_resolution(1280, 960, 1280, 960, {320, 240, 320, 240});
       },
       8, 5, 1, 1, 512, 1, 0, 4, 640, 480, 76, 200},
  };
  for (const Case& c : cases) {
    MrcInputs in;
    c.setup(in);
    jeb_rux_isp_mrc_1_0_t r;
    rux_test::poison(r);
    EXPECT_EQ(in.run(&r), 0) << c.what;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.low_res_search_range_x, c.range_x);
    EXPECT_EQ(r.low_res_search_range_y, c.range_y);
    EXPECT_EQ(r.invalid_search_edge_x, c.edge_x);
    EXPECT_EQ(r.invalid_search_edge_y, c.edge_y);
    EXPECT_EQ(r.motion_magnitude_coeff, c.coeff);
    EXPECT_EQ(r.input_bpp, c.input_bpp);
    EXPECT_EQ(r.output_bpp, c.output_bpp);
    // In every case reference_image_bittage equals the output_bpp code.
    EXPECT_EQ(r.reference_image_bittage, c.output_bpp);
    EXPECT_EQ(r.rad_sqr_prec_reduction, c.reduction);
    EXPECT_EQ(r.rx_initial, c.rx);
    EXPECT_EQ(r.ry_initial, c.ry);
    EXPECT_EQ(r.nm_R_xcu[1], c.r_1);
    EXPECT_EQ(r.alignment_confidence_control, c.confidence);
  }
}

TEST(Mrc10Kernel, MissingRecordsFail) {
  // No record, no tuning: failures without a message (the kernel logs nothing).
  MrcInputs in;
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(nullptr), -1);
  jeb_rux_isp_mrc_1_0_t r;
  // A valid record is not enough: with null tuning and SCD inputs the kernel returns -1 and logs
  // nothing.
  EXPECT_EQ(jeb_rux_compute_mrc_1_0(&in.entry, nullptr, nullptr, nullptr, nullptr, nullptr, &r), -1);
  EXPECT_TRUE(log.texts().empty());
}

}  // namespace
