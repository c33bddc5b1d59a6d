// Generation-3 Bayer non-local means: bnlm_3_2 with its adaptations, bnlm_3_0 (the same registers
// without them) and bnlm_3_3 (a ready noise curve and radial shading tables). Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kernels/nr/bnlm_3_2.h"
#include "kernels/nr/bnlm_3_3.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using Record = jeb_rux_isp_bnlm_3_2_t;

using rux_test::defaults;
using rux_test::vec;

// A merge curve with output levels 65536 i and input levels 2000 i.
void fill_merge_curve(jeb_dlexa_results* d) {
  for (uint32_t i = 0; i < 16; ++i) {
    d->curve_x[i] = 65536 * i;
    d->curve_y[i] = 2000 * i;
  }
}

// Only the bnlm3 record by default; each test adds what it needs.
struct Inputs {
  rux::jeb_rux_algo_bnlm3_t bnlm3 = defaults<rux::jeb_rux_algo_bnlm3_t>();
  rux::jeb_rux_algo_bnlm3_plc_adaptation_t plc = defaults<rux::jeb_rux_algo_bnlm3_plc_adaptation_t>();
  rux::jeb_rux_algo_manual_noise_control_t manual = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  rux::jeb_rux_algo_dol_1_0_t dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
  vuq_general_data_t general{};
  jeb_dlexa_results dlexa{};
  jeb_qov_rgbir_t rgbir{};
  jeb_qov_gbce_results gbce{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  uint16_t ir_levels[24] = {};
  const rux::jeb_rux_algo_wb_gains_accurate_t* wb_in = nullptr;
  const rux::jeb_rux_algo_bnlm3_t* bnlm3_in = &bnlm3;
  const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc_in = nullptr;
  const rux::jeb_rux_algo_manual_noise_control_t* manual_in = nullptr;
  const rux::jeb_rux_algo_exposure_parameters_t* exposure_in = nullptr;
  const rux::jeb_rux_algo_dol_1_0_t* dol_in = nullptr;
  const vuq_general_data_t* general_in = nullptr;
  const jeb_dlexa_results* dlexa_in = nullptr;
  const jeb_qov_rgbir_t* rgbir_in = nullptr;
  const jeb_qov_gbce_results* gbce_in = nullptr;

  Inputs() {
    bnlm3.edge_density_thr = 100;
    bnlm3.maxmin_edge_density_thr = 50;
    bnlm3.sigma_flat = bnlm3.sigma_slope = bnlm3.sigma_edge = bnlm3.sigma_texture = 100;
    bnlm3.alpha_flat = bnlm3.alpha_slope = bnlm3.alpha_edge = bnlm3.alpha_texture = 20;
  }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, Record* out) const {
    return jeb_rux_compute_bnlm_3_2(entry, bnlm3_in, plc_in, wb_in, general_in, nullptr, nullptr, nullptr, manual_in,
                                    nullptr, exposure_in, dlexa_in, dol_in, rgbir_in, gbce_in, out);
  }
  // bnlm_3_0 on the same inputs (it takes no PLC, RGB-IR or GBCE record).
  int32_t run30(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_bnlm_3_0_t* out) const {
    return jeb_rux_compute_bnlm_3_0(entry, bnlm3_in, wb_in, general_in, nullptr, nullptr, nullptr, manual_in, nullptr,
                                    exposure_in, dlexa_in, dol_in, out);
  }
  // The kernel `kernel` (bnlm_3_0 or bnlm_3_2) into out.
  int32_t run_kernel(jeb_rux_uuid kernel, const jeb_isp_vmo_run_kernels* entry, Record* out) const {
    return kernel == id::bnlm_3_0 ? run30(entry, out) : run(entry, out);
  }
};

TEST(Bnlm32, NullRecordLogsOnce) {
  Inputs in;
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(nullptr, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: bnlm_3_2: no valid output pointer.");
}

TEST(Bnlm32, WithoutTuningTheDefaults) {
  Inputs in;
  in.bnlm3_in = nullptr;
  Record r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass, r.sigma_flat, r.alpha_i_max, r.start_col}),
            (std::vector<int32_t>{0, 0, 0, 1, 0}));
  EXPECT_EQ(vec(r.cu_ed_measure_x), (std::vector<int32_t>{13, 26, 27, 28}));
  EXPECT_EQ(vec(r.cu_nm_patch_slope), (std::vector<int32_t>{0, 6400, 6400, 6400, 6400, 6400, 6400, 6400, 6400}));
  EXPECT_EQ(r.cu_input_compression_x[15], 32609);
  EXPECT_EQ(r.cu_output_compression_x[15], 32767);
  EXPECT_EQ(r.cu_lsc_coeff_gr_x[5], 0);
}

TEST(Bnlm32, DisabledGivesZerosWithBypass) {
  struct Case {
    int32_t bayer_fmt, expected;
  };
  for (const Case& c : std::vector<Case>{{2, 2}, {7, 3}, {-1, 0}}) {
    Inputs in;
    in.bnlm3.bayer_fmt = c.bayer_fmt;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_2, 0);
    Record r;
    rux_test::poison(r);
    EXPECT_EQ(in.run(&entry, &r), 0);
    Record zeros;
    std::memset(&zeros, 0, sizeof zeros);
    zeros.bypass = 1;
    zeros.bayer_fmt = c.expected;
    EXPECT_EQ(std::memcmp(&r, &zeros, sizeof r), 0) << c.bayer_fmt;
  }
}

// Without run-kernel entry: the fixed 4208 x 3122 geometry. m = 2104, ceil(log2 2104) = 12, shift
// 4; -2103 >> 4 = -132 (132^2 = 17424), -1560 >> 4 = -98 (98^2 = 9604); -2103 + 2112 = 9,
// -1560 + 1568 = 8. Edges: 100 x 1.414213562 + 0.5 = 141.9 -> 141, 50 -> 71.2 -> 71. A noise model
// of zero coefficients keeps the noise peak low: no normalisation. No bit depth: the default
// companding units and the identity output unit.
TEST(Bnlm32, WithoutEntryTheFixedGeometry) {
  Inputs in;
  in.bnlm3.bypass = 5;
  in.bnlm3.sigma_slope = 70000;
  in.bnlm3.alpha_i_max = 3;
  in.bnlm3.alpha_i_x[0] = 100;
  in.bnlm3.alpha_i_y[0] = 10;
  Record r;
  ASSERT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.coordinates_shift, r.start_col, r.start_row, r.rx_sqr_start, r.ry_sqr_start,
                                  r.delta_x_counter, r.delta_y_counter}),
            (std::vector<int32_t>{4, -2103, -1560, 17424, 9604, 9, 8}));
  EXPECT_EQ((std::vector<int32_t>{r.hv_edge_density_thr, r.minmax_hv_edge_density_thr, r.d_edge_density_thr,
                                  r.minmax_d_edge_density_thr, r.nm_norm_scale}),
            (std::vector<int32_t>{100, 50, 141, 71, 0}));
  EXPECT_EQ((std::vector<int32_t>{r.bypass, r.sigma_flat, r.sigma_slope, r.alpha_i_max}),
            (std::vector<int32_t>{1, 100, 65535, 1}));
  // The alpha-i unit is fixed whatever the tuning's alpha curve.
  EXPECT_EQ(vec(r.cu_alpha_i_x), (std::vector<int32_t>{2047, 4095, 6143, 8191}));
  EXPECT_EQ(vec(r.cu_alpha_i_y), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(r.cu_input_compression_slope[0], 37837);
  EXPECT_EQ(r.cu_input_decompression_x[1], 2184);
  EXPECT_EQ(r.cu_output_compression_x[1], 2184);
  EXPECT_EQ(r.cu_output_compression_slope[14], 32);
}

TEST(Bnlm32, GeometryFromTheResolutionHistory) {
  struct Case {
    std::string name;
    jeb_isp_vmo_resolution_info history;
    std::vector<int32_t> expected;  // shift, col, row, rx, ry, dx, dy
  };
  const std::vector<Case> cases = {
      // -960 + 1 = -959, -540 + 1 = -539; m = 960, ceil(log2 960) = 10, shift 2; -959 >> 2 = -240
      // (57600), -539 >> 2 = -135 (18225); -959 + 960 = 1, -539 + 540 = 1.
      {"1920x1080", rux_test::make_resolution(1920, 1080, 1920, 1080), {2, -959, -539, 57600, 18225, 1, 1}},
      // m = 200 <= 256: shift 0, squares of -199 and -149, counters 0.
      {"400x300", rux_test::make_resolution(400, 300, 400, 300), {0, -199, -149, 39601, 22201, 0, 0}},
  };
  for (Case c : cases) {
    Inputs in;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_2, 1);
    entry.resolution_history = &c.history;
    Record r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.coordinates_shift, r.start_col, r.start_row, r.rx_sqr_start, r.ry_sqr_start,
                                    r.delta_x_counter, r.delta_y_counter}),
              c.expected)
        << c.name;
  }
}

TEST(Bnlm32, StrengthAdaptations) {
  struct Case {
    std::string name;
    bool plc, gbce, manual;
    int32_t enable;
    float gamma;
    int32_t level, strength;
    int32_t sigma, alpha;
  };
  const std::vector<Case> cases = {
      // lo = 0.5, gamma 0.25: sigma factor 2 x 0.25 + 1 = 1.5 (150), alpha factor 1 x 0.25 + 1 =
      // 1.25 (20 / 1.25 = 16).
      {"plc", true, true, false, 1, 0.25f, 0, 0, 150, 16},
      {"plc gamma at lo", true, true, false, 1, 0.5f, 0, 0, 100, 20},
      // Gamma too small: sigmas copied, alphas from the manual control: 20 - (20 x 64) / 128 = 10.
      {"plc gamma 0", true, true, true, 1, 0.0f, 1, 64, 100, 10},
      // Enable 2: no sigma rule (it asks for 1), the alpha rule (not 0) applies.
      {"plc enable 2", true, true, false, 2, 0.25f, 0, 0, 100, 16},
      {"plc without gbce", true, false, false, 1, 0.25f, 0, 0, 100, 20},
      // 20 + (-64 x (20 - 32)) / 127 = 20 + 768 / 127 = 26.
      {"manual -64", false, false, true, 0, 0.0f, 1, -64, 100, 26},
      {"manual 64", false, false, true, 0, 0.0f, 2, 64, 100, 10},
      {"manual level 0", false, false, true, 0, 0.0f, 0, 64, 100, 20},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.plc.plc_adaptation_enable = c.enable;
    in.plc.low_gamma = 500000;
    in.plc.sigma_slope = 20000;
    in.plc.alpha_slope = 10000;
    in.gbce.gamma = c.gamma;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    if (c.plc) in.plc_in = &in.plc;
    if (c.gbce) in.gbce_in = &in.gbce;
    if (c.manual) in.manual_in = &in.manual;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.sigma_flat, r.sigma_texture, r.alpha_flat, r.alpha_texture}),
              (std::vector<int32_t>{c.sigma, c.sigma, c.alpha, c.alpha}))
        << c.name;
  }
}

TEST(Bnlm32, ManualControlAtTheEnds) {
  struct Case {
    int32_t alpha, strength, expected;
  };
  // 0 + (-128 x -32) / 127 = 4096 / 127 = 32; 32 - (32 x 127) / 128 = 32 - 31 = 1.
  for (const Case& c : std::vector<Case>{{0, -128, 32}, {32, 127, 1}}) {
    Inputs in;
    in.bnlm3.alpha_edge = c.alpha;
    in.manual.level = 1;
    in.manual.strength = c.strength;
    in.manual_in = &in.manual;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0);
    EXPECT_EQ(r.alpha_edge, c.expected) << c.strength;
  }
}

// Largest IR level 300, offset 100: excess 200 / scale 2 = 100; gain 1 gives L = 0 and weight 0:
// s = 1 x 100 + 1 = 101, sigmas 100 x 101 = 10100 (with the exposure record only).
TEST(Bnlm32, RgbIrScalesTheSigmas) {
  struct Case {
    std::string name;
    bool exposure;
    float limit;
    int32_t sigma;
  };
  const std::vector<Case> cases = {
      {"active", true, 10.0f, 10100},
      {"limit not above scale", true, 2.0f, 100},
      {"no exposure", false, 10.0f, 100},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.ir_levels[5] = 120;
    in.ir_levels[13] = 300;
    in.ir_levels[21] = 250;
    in.rgbir.ir_levels = in.ir_levels;
    in.rgbir.ir_offset = 100.0f;
    in.rgbir.ir_scale = 2.0f;
    in.rgbir.gain_weight = 0.5f;
    in.rgbir.limit = c.limit;
    in.rgbir_in = &in.rgbir;
    if (c.exposure) in.exposure_in = &in.exposure;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0) << c.name;
    EXPECT_EQ(r.sigma_edge, c.sigma) << c.name;
  }
}

TEST(Bnlm32, LumaModeFromTheEntry) {
  struct Case {
    uint32_t metadata;
    int32_t tuning, expected;
  };
  for (const Case& c : std::vector<Case>{{2, 0, 1}, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}}) {
    Inputs in;
    in.bnlm3.run_on_y = c.tuning;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_2, 1);
    entry.metadata[0] = c.metadata;
    Record r;
    ASSERT_EQ(in.run(&entry, &r), 0);
    EXPECT_EQ(r.run_on_y, c.expected) << c.metadata << " " << c.tuning;
  }
}

// A single exposure with dol enabled counts one HDR frame; no ratios, so B = bit_depth_packed.
// Companding levels O[i] = 65536 i, input levels I[i] = 2000 i: f(65536) = trunc(2896 x 0.5000001)
// = 1448, f(262144) = trunc(2896 x 0.7071069) = 2047; slope 0 = 1448 x 4096 / 2000 = 2965.5 ->
// 2966. B = 15 keeps the defaults.
TEST(Bnlm32, CompandingFromTheMergeCurve) {
  for (uint16_t bits : {uint16_t{16}, uint16_t{15}}) {
    Inputs in;
    in.exposure.num_of_exposures = 1;
    in.exposure_in = &in.exposure;
    in.dol.enable = 1;
    in.dol_in = &in.dol;
    in.general.bit_depth_packed = bits;
    in.general_in = &in.general;
    fill_merge_curve(&in.dlexa);
    in.dlexa_in = &in.dlexa;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0);
    if (bits == 16) {
      EXPECT_EQ(r.cu_input_compression_x[15], 30000);
      EXPECT_EQ(r.cu_input_compression_x[1], 2000);
      EXPECT_EQ(
          (std::vector<int32_t>{r.cu_input_compression_y[0], r.cu_input_compression_y[1], r.cu_input_compression_y[4]}),
          (std::vector<int32_t>{0, 1448, 2047}));
      EXPECT_EQ(r.cu_input_compression_slope[0], 2966);
      EXPECT_EQ(r.cu_input_decompression_y[14], 28000);
      EXPECT_EQ(r.cu_input_decompression_x[15], 30000);
    } else {
      EXPECT_EQ(r.cu_input_compression_x[15], 32609);
      EXPECT_EQ(r.cu_input_compression_y[1], 28);
    }
    EXPECT_EQ(r.cu_output_compression_x[15], 32767);
  }
}

TEST(Bnlm32, ClampedCopy) {
  Record working;
  std::memset(&working, 0, sizeof working);
  Record out;
  struct Case {
    int32_t bypass, sigma_flat, start_col, alpha_i_max;
    std::vector<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {5, 70000, -20000, 2, {1, 65535, -16384, 1}},
      {-3, -1, 20000, -1, {0, 0, 16384, 0}},
  };
  for (const Case& c : cases) {
    working.bypass = c.bypass;
    working.sigma_flat = c.sigma_flat;
    working.start_col = c.start_col;
    working.alpha_i_max = c.alpha_i_max;
    working.cu_nm_block_x[3] = 600000;
    working.nm_norm_scale = 9;
    jeb_rux_bnlm_3_2__SetStructClamp(working, &out);
    EXPECT_EQ((std::vector<int32_t>{out.bypass, out.sigma_flat, out.start_col, out.alpha_i_max}), c.expected);
    EXPECT_EQ(out.cu_nm_block_x[3], 524287);
    EXPECT_EQ(out.nm_norm_scale, 7);
  }
}

// bnlm_3_0 needs its record and its tuning record; a compressed frame without the merge record
// stops after the format and bypass.
TEST(Bnlm30, MissingRecordsAndTheMergeRecord) {
  Inputs in;
  EXPECT_EQ(in.run30(nullptr, nullptr), -1);
  Record r;
  rux_test::poison(r);
  in.bnlm3_in = nullptr;
  EXPECT_EQ(in.run30(nullptr, &r), -1);
  EXPECT_TRUE(rux_test::untouched(r.bayer_fmt));
  in.bnlm3_in = &in.bnlm3;
  in.bnlm3.bayer_fmt = 2;
  in.dlexa.mode = 2;
  in.dlexa_in = &in.dlexa;
  EXPECT_EQ(in.run30(nullptr, &r), -1);
  EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass}), (std::vector<int32_t>{2, 0}));
  EXPECT_TRUE(rux_test::untouched(r.sigma_flat));
  // With the merge record the frame computes.
  in.dol_in = &in.dol;
  EXPECT_EQ(in.run30(nullptr, &r), 0);
  EXPECT_EQ(r.sigma_flat, 100);
}

// bnlm_3_0's bypass: a disabled entry or manual control level 0 set it; every other register is
// computed as for an enabled kernel (edges 100 and trunc(141.92) = 141), the alphas never adapt.
TEST(Bnlm30, BypassAndNoAdaptation) {
  struct Case {
    std::string name;
    int32_t enable, level, strength, tuning_bypass;
    bool manual;
    int32_t bypass, alpha;
  };
  const std::vector<Case> cases = {
      {"enabled", 1, 0, 0, 0, false, 0, 20},
      {"disabled", 0, 0, 0, 0, false, 1, 20},
      {"manual level 0", 1, 0, 64, 0, true, 1, 20},
      // bnlm_3_2 would give 20 - (20 x 64) / 128 = 10.
      {"manual level 1", 1, 1, 64, 0, true, 0, 20},
      {"tuning bypass 3", 1, 2, -64, 3, true, 1, 20},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.bnlm3.bypass = c.tuning_bypass;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    if (c.manual) in.manual_in = &in.manual;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_0, c.enable);
    Record r;
    rux_test::poison(r);
    ASSERT_EQ(in.run30(&entry, &r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.bypass, r.alpha_flat, r.alpha_texture, r.hv_edge_density_thr,
                                    r.d_edge_density_thr, r.coordinates_shift, r.rx_sqr_start}),
              (std::vector<int32_t>{c.bypass, c.alpha, c.alpha, 100, 141, 4, 17424}))
        << c.name;
  }
}

// The luma switches of the family. White-balance gains gr 4, r 1, b 2.25, gb 1.5625 over an absent
// shading table: each constant curve is (sqrt(gain) - 1) x 64 = 64, 0, 32, 16 when the gains
// apply, 0 otherwise; in Bayer order the curves cross (gr into gb, gb into gr, r into b, b into r).
// Zero noise coefficients give a flat zero noise curve: patch x {0, 65535, ...}, block x[1] =
// trunc(65535 x 9) = 589815 -> 524287 in Bayer scales, trunc(65535 x 6.25) = 409593 in luma scales.
// bnlm_3_2 takes all of this from the luma mode R, bnlm_3_0 from its tuning switch T.
TEST(Bnlm3Family, LumaModeAndTuningSwitch) {
  struct Case {
    std::string name;
    jeb_rux_uuid kernel;
    uint32_t metadata;
    int32_t tuning;
    std::vector<int32_t> expected;  // run_on_y, lsc y[0] of gr, r, b, gb, block x[1]
  };
  const std::vector<Case> cases = {
      {"3_2 luma entry", id::bnlm_3_2, 2, 0, {1, 0, 0, 0, 0, 409593}},
      {"3_0 luma entry, Bayer tuning", id::bnlm_3_0, 2, 0, {1, 16, 32, 0, 64, 524287}},
      {"3_0 Bayer entry, luma tuning", id::bnlm_3_0, 1, 1, {0, 0, 0, 0, 0, 409593}},
      {"3_2 Bayer entry", id::bnlm_3_2, 1, 1, {0, 16, 32, 0, 64, 524287}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.bnlm3.run_on_y = c.tuning;
    in.wb.gr = 4.0f;
    in.wb.r = 1.0f;
    in.wb.b = 2.25f;
    in.wb.gb = 1.5625f;
    in.wb_in = &in.wb;
    auto entry = rux_test::make_run_kernel(c.kernel, 1);
    entry.metadata[0] = c.metadata;
    Record r;
    ASSERT_EQ(in.run_kernel(c.kernel, &entry, &r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.run_on_y, r.cu_lsc_coeff_gr_y[0], r.cu_lsc_coeff_r_y[0], r.cu_lsc_coeff_b_y[0],
                                    r.cu_lsc_coeff_gb_y[0], r.cu_nm_block_x[1]}),
              c.expected)
        << c.name;
    EXPECT_EQ(r.cu_lsc_coeff_gb_y[4], c.expected[4]) << c.name;  // flat: the padded knots repeat it
    EXPECT_EQ(r.cu_nm_patch_x[1], 65535) << c.name;
  }
}

// Two exposures 100 and 400 (ratio 4) over 14 packed bits and an uncompressed merge curve (mode 0,
// gain 1): B = log2(4) + 14 = 16 > 15 takes the companding units from the curve (x[1] = 2000)
// only when the exposures count as HDR; bnlm_3_2 does not count them under the single-to-dual
// switch and keeps the default units (x[1] = 3).
TEST(Bnlm3Family, ExposureSwitchAndTheHdrCount) {
  struct Case {
    jeb_rux_uuid kernel;
    int32_t shdr_ldr_mode, compression_x1;
  };
  for (const Case& c : std::vector<Case>{{id::bnlm_3_0, 1, 2000}, {id::bnlm_3_2, 1, 3}, {id::bnlm_3_2, 0, 2000}}) {
    Inputs in;
    in.exposure.num_of_exposures = 2;
    in.exposure.exposure_times[0] = 100;
    in.exposure.exposure_times[1] = 400;
    in.exposure.shdr_ldr_mode = c.shdr_ldr_mode;
    in.exposure_in = &in.exposure;
    in.general.bit_depth_packed = 14;
    in.general_in = &in.general;
    fill_merge_curve(&in.dlexa);
    in.dlexa.gain = 1.0f;
    in.dlexa_in = &in.dlexa;
    Record r;
    ASSERT_EQ(in.run_kernel(c.kernel, nullptr, &r), 0);
    EXPECT_EQ(r.cu_input_compression_x[1], c.compression_x1) << c.kernel << " " << c.shdr_ldr_mode;
  }
}

// The noise curve and the shading units are kept per thread by what they are made of (noise rows,
// polynomials), apart from the rest of the inputs. On one thread, frames whose exposure, gains and
// noise gain move back and forth must give what a thread that has kept nothing gives.
TEST(Bnlm3Family, KeptCurvesFollowWhatTheyAreMadeOf) {
  struct Step {
    int32_t total_gain;
    float wb_r, analog_gain;
    int32_t exposures;
  };
  const Step steps[] = {{4, 1.9f, 1.0f, 1}, {4, 1.9f, 2.5f, 1}, {9, 1.9f, 2.5f, 1}, {9, 2.2f, 2.5f, 1},
                        {4, 1.9f, 1.0f, 1}, {4, 1.9f, 1.0f, 2}, {9, 2.2f, 3.0f, 2}, {4, 1.9f, 1.0f, 1}};
  auto shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>(defaults<rux::jeb_rux_algo_shading_table_t>());
  shading->width = 16;
  shading->height = 12;
  for (int k = 0; k < 16 * 12; ++k) shading->channel_r[k] = 1.0f + 0.002f * static_cast<float>(k);
  jeb_isp_vmo_resolution_info history{};
  history.input_width = history.output_width = 4096;
  history.input_height = history.output_height = 3072;
  jeb_isp_vmo_run_kernels entry;
  std::memset(&entry, 0, sizeof entry);
  entry.enable = 1;
  entry.resolution_history = &history;
  for (const Step& step : steps) {
    Inputs in;
    in.bnlm3.nm_coeffs[0] = 40;
    in.bnlm3.nm_coeffs[1] = 3000000;
    in.bnlm3.nm_coeffs[2] = 100000;
    in.bnlm3.total_gain = step.total_gain;
    in.wb.r = step.wb_r;
    in.wb_in = &in.wb;
    in.exposure.num_of_exposures = step.exposures;
    in.exposure.exposure_times[0] = 100;
    in.exposure.exposure_times[1] = 800;
    in.exposure.analog_gain[0] = step.analog_gain;
    in.exposure_in = &in.exposure;
    in.general.bit_depth_packed = 10;
    in.general_in = &in.general;
    for (jeb_rux_uuid kernel : {id::bnlm_3_0, id::bnlm_3_2}) {
      const auto run = [&](Record* r) {
        std::memset(r, 0, sizeof *r);
        return kernel == id::bnlm_3_0
                   ? jeb_rux_compute_bnlm_3_0(&entry, in.bnlm3_in, in.wb_in, in.general_in, shading.get(), nullptr,
                                              nullptr, nullptr, nullptr, in.exposure_in, nullptr, nullptr, r)
                   : jeb_rux_compute_bnlm_3_2(&entry, in.bnlm3_in, nullptr, in.wb_in, in.general_in, shading.get(),
                                              nullptr, nullptr, nullptr, nullptr, in.exposure_in, nullptr, nullptr,
                                              nullptr, nullptr, r);
      };
      Record kept;
      Record fresh;
      ASSERT_EQ(run(&kept), 0);
      int32_t fresh_result = -1;
      std::thread([&] { fresh_result = run(&fresh); }).join();
      ASSERT_EQ(fresh_result, 0);
      EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0)
          << kernel << " gain " << step.total_gain << " r " << step.wb_r << " exposures " << step.exposures;
    }
  }
}

// Compression mode 1, one exposure, the merge record enabled (n = 0, no bit depth: exponent 0.5,
// K = 9): long threshold 512, no roll-off, short threshold 0: L = 0.5, lo = hi = cR = cQ = 0.5;
// knots 1e-6, 0.0005, 0.005, 0.05, 0.1, 0.5, 0.5, 0.5625, 1; X = rha(sqrt(x) x 2896 x 9):
// 26.06, 582.81, 1843.00, 5828.09, 8242.16, 18430.03, 18430.03, 19548, 26064. A zero noise slope
// gives Y = 0 throughout. Block x = trunc(X x 9). bnlm_3_0 takes this curve whatever the exposure
// switch; bnlm_3_2 only without it (else the fitted flat curve).
TEST(Bnlm3Family, NineKnotPatchCurve) {
  struct Case {
    jeb_rux_uuid kernel;
    int32_t shdr_ldr_mode;
    bool nine_knots;
  };
  const std::vector<int32_t> patch_x = {0, 26, 583, 1843, 5828, 8242, 18430, 18430, 19548, 26064};
  const std::vector<int32_t> block_x = {0, 234, 5247, 16587, 52452, 74178, 165870, 165870, 175932, 234576};
  for (const Case& c : std::vector<Case>{{id::bnlm_3_0, 1, true}, {id::bnlm_3_2, 0, true}, {id::bnlm_3_2, 1, false}}) {
    Inputs in;
    in.bnlm3.adaptive_short_threshold = 0;
    in.exposure.num_of_exposures = 1;
    in.exposure.shdr_ldr_mode = c.shdr_ldr_mode;
    in.exposure_in = &in.exposure;
    in.dol.enable = 1;
    in.dol.long_maps_burnt_threshold = 512;
    in.dol.long_burnt_rolloff = 0;
    in.dol_in = &in.dol;
    in.dlexa.mode = 1;
    in.dlexa.gain = 1.0f;
    in.dlexa_in = &in.dlexa;
    Record r;
    ASSERT_EQ(in.run_kernel(c.kernel, nullptr, &r), 0);
    if (c.nine_knots) {
      EXPECT_EQ(vec(r.cu_nm_patch_x), patch_x) << c.kernel;
      EXPECT_EQ(vec(r.cu_nm_block_x), block_x) << c.kernel;
      EXPECT_EQ(vec(r.cu_nm_patch_slope), std::vector<int32_t>(9, 0)) << c.kernel;
    } else {
      EXPECT_EQ(r.cu_nm_patch_x[1], 65535);
    }
    EXPECT_EQ(vec(r.cu_nm_patch_y), std::vector<int32_t>(9, 0)) << c.kernel;
  }
}

// bnlm_3_3: its tuning record, the luma flag of its system-API record and a 1920 x 1080 frame.
struct Inputs33 {
  rux::jeb_rux_algo_bnlm3_3_t tuning = defaults<rux::jeb_rux_algo_bnlm3_3_t>();
  rux::jeb_rux_algo_manual_noise_control_t manual = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  rux::jeb_rux_algo_wb_gains_accurate_t wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  rux::jeb_rux_algo_dol_1_0_t dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  vuq_general_data_t general{};
  jeb_dlexa_results dlexa{};
  jeb_rux_system_api_bnlm_3_3_t api{0};
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::bnlm_3_3, 1);
  const rux::jeb_rux_algo_bnlm3_3_t* tuning_in = &tuning;
  const rux::jeb_rux_algo_manual_noise_control_t* manual_in = nullptr;
  const rux::jeb_rux_algo_wb_gains_accurate_t* wb_in = nullptr;
  const rux::jeb_rux_algo_exposure_parameters_t* exposure_in = nullptr;
  const rux::jeb_rux_algo_dol_1_0_t* dol_in = nullptr;
  const rux::jeb_rux_algo_shading_table_t* shading_in = nullptr;
  const vuq_general_data_t* general_in = nullptr;
  const jeb_dlexa_results* dlexa_in = nullptr;
  const jeb_rux_system_api_bnlm_3_3_t* api_in = nullptr;
  const jeb_isp_vmo_run_kernels* entry_in = &entry;

  Inputs33() {
    rux::init(shading.get());
    entry.resolution_history = &history;
    tuning.edge_density_thr = 100;
    tuning.maxmin_edge_density_thr = 50;
    tuning.sigma_flat = tuning.sigma_slope = tuning.sigma_edge = tuning.sigma_texture = 100;
    tuning.alpha_flat = tuning.alpha_slope = tuning.alpha_edge = tuning.alpha_texture = 20;
  }
  int32_t run(jeb_rux_isp_bnlm_3_3_t* out) const {
    return jeb_rux_compute_bnlm_3_3(entry_in, tuning_in, wb_in, general_in, shading_in, manual_in, nullptr, exposure_in,
                                    dlexa_in, dol_in, api_in, out);
  }
};

TEST(Bnlm33, NullRecordLogsOnce) {
  Inputs33 in;
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: bnlm_3_3: no valid output pointer.");
}

// Without entry, history or tuning, or when disabled: bypass 1 and nothing else written.
TEST(Bnlm33, OnlyTheBypassWithoutItsInputs) {
  for (const std::string name : {"no entry", "no history", "no tuning", "disabled"}) {
    Inputs33 in;
    if (name == "no entry") in.entry_in = nullptr;
    if (name == "no history") in.entry.resolution_history = nullptr;
    if (name == "no tuning") in.tuning_in = nullptr;
    if (name == "disabled") in.entry.enable = 0;
    jeb_rux_isp_bnlm_3_3_t r;
    rux_test::poison(r);
    EXPECT_EQ(in.run(&r), 0) << name;
    jeb_rux_isp_bnlm_3_3_t expected;
    rux_test::poison(expected);
    expected.bypass = 1;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << name;
  }
}

// The strength registers: sigmas and deltas limited, alphas scaled by (128 - s) / 128 under manual
// control; format, bypass, luma mode and the unscaled edge thresholds stored as they come.
// Geometry of 1920 x 1080 as for bnlm_3_2: shift 2, starts -959 and -539, squares 57600 and 18225,
// counters 1 and 1. maxmin 2000: d = trunc(2828.93) = 2828 -> 1023 while the hv copy stays 2000.
TEST(Bnlm33, StrengthRegistersAndWhatIsStoredAsComputed) {
  struct Case {
    std::string name;
    bool manual;
    int32_t level, strength, alpha;
  };
  const std::vector<Case> cases = {
      {"no control", false, 0, 0, 20},
      // (20 x 192) / 128 = 30; (20 x 64) / 128 = 10.
      {"strength -64", true, 1, -64, 30},
      {"strength 64", true, 2, 64, 10},
      {"level 0", true, 0, 64, 20},
      // (20 x 384) / 128 = 60 -> 32.
      {"strength -256", true, 1, -256, 32},
  };
  for (const Case& c : cases) {
    Inputs33 in;
    in.tuning.bayer_fmt = 7;
    in.tuning.bypass = 5;
    in.tuning.maxmin_edge_density_thr = 2000;
    in.tuning.sigma_flat = 70000;
    in.tuning.sigma_slope = -5;
    in.tuning.delta_edge = 2000;
    in.tuning.alpha_i_max = 3;
    in.tuning.color_penalty_weight = 99;
    in.api.luma_mode = 3;
    in.api_in = &in.api;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    if (c.manual) in.manual_in = &in.manual;
    jeb_rux_isp_bnlm_3_3_t r;
    ASSERT_EQ(in.run(&r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass, r.run_on_y, r.hv_edge_density_thr,
                                    r.minmax_hv_edge_density_thr, r.d_edge_density_thr, r.minmax_d_edge_density_thr}),
              (std::vector<int32_t>{7, 5, 3, 100, 2000, 141, 1023}))
        << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.sigma_flat, r.sigma_slope, r.sigma_edge, r.delta_edge, r.alpha_i_max,
                                    r.color_penalty_weight}),
              (std::vector<int32_t>{65535, 0, 100, 1023, 1, 63}))
        << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.alpha_flat, r.alpha_texture}), (std::vector<int32_t>{c.alpha, c.alpha}))
        << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.coordinates_shift, r.start_col, r.start_row, r.rx_sqr_start, r.ry_sqr_start,
                                    r.delta_x_counter, r.delta_y_counter}),
              (std::vector<int32_t>{2, -959, -539, 57600, 18225, 1, 1}))
        << c.name;
    EXPECT_EQ(vec(r.cu_alpha_i_x), (std::vector<int32_t>{2047, 4095, 6143, 8191}));
  }
}

// The tuning's noise curve. Largest y 3000: Q = 2.93, q = ceil(1.55) = 2, k = 2: edges 200 and
// rha(141 x 2) = 282, the slope measure rebuilt from (200, 128): x {199, 200, 328, 329}, slope
// (64 + 4096) / 128 = 32; y and slopes shifted by 2. Luma mode: block x = trunc(x x 6.25), block
// slopes rha((slope >> 2) / 6.25 x 16): 100 -> 256, -100 -> -256, 10 -> 25.6 -> 26, 1 -> 2.56 -> 3,
// -2 -> -5.12 -> -5. In Bayer mode the ratio is 9: 1000 x 9 = 9000, 100 / 9 x 16 = 177.8 -> 178.
TEST(Bnlm33, NoiseCurveNormalisedByItsPeak) {
  struct Case {
    std::string name;
    int32_t luma;
    std::vector<int32_t> block_x, block_slope;
  };
  const std::vector<Case> cases = {
      {"luma",
       1,
       {0, 6250, 12500, 18750, 25000, 31250, 37500, 43750, 50000, 56250},
       {0, 256, -256, 26, 3, -5, 0, 0, 0}},
      {"Bayer",
       0,
       {0, 9000, 18000, 27000, 36000, 45000, 54000, 63000, 72000, 81000},
       {0, 178, -178, 18, 2, -4, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Inputs33 in;
    in.tuning.slope_measure_thr = 100;
    in.tuning.slope_measure_transition_width = 64;
    const int32_t x[10] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    const int32_t y[9] = {0, 3000, 100, 4095, 8, 0, 0, 0, 0};
    const int32_t slope[9] = {0, 400, -400, 40, 7, -7, 0, 0, 0};
    std::copy_n(x, 10, in.tuning.nm_cu_x);
    std::copy_n(y, 9, in.tuning.nm_cu_y);
    std::copy_n(slope, 9, in.tuning.nm_cu_slope);
    in.api.luma_mode = static_cast<uint8_t>(c.luma);
    in.api_in = &in.api;
    jeb_rux_isp_bnlm_3_3_t r;
    ASSERT_EQ(in.run(&r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.nm_norm_scale, r.hv_edge_density_thr, r.d_edge_density_thr}),
              (std::vector<int32_t>{2, 200, 282}))
        << c.name;
    EXPECT_EQ(vec(r.cu_lin_slope_measure_x), (std::vector<int32_t>{199, 200, 328, 329})) << c.name;
    EXPECT_EQ(vec(r.cu_lin_slope_measure_slope), (std::vector<int32_t>{0, 32, 0})) << c.name;
    EXPECT_EQ(vec(r.cu_nm_patch_x), vec(x)) << c.name;
    EXPECT_EQ(vec(r.cu_nm_patch_y), (std::vector<int32_t>{0, 750, 25, 1023, 2, 0, 0, 0, 0})) << c.name;
    EXPECT_EQ(vec(r.cu_nm_block_y), vec(r.cu_nm_patch_y)) << c.name;
    EXPECT_EQ(vec(r.cu_nm_patch_slope), (std::vector<int32_t>{0, 100, -100, 10, 1, -2, 0, 0, 0})) << c.name;
    EXPECT_EQ(vec(r.cu_nm_block_x), c.block_x) << c.name;
    EXPECT_EQ(vec(r.cu_nm_block_slope), c.block_slope) << c.name;
  }
}

// The end of the curve as a peak: 65535 x 65535 = 4294836225 overflows 32 bits; taken in 64 bits
// and kept to 2147483647 it gives Q = 2097152, q = 21: the scale stored as 7, every y and slope
// shifted to 0, the edge threshold 100 x 1448.15 limited to 4095. A peak of at most 1024 leaves
// everything unscaled.
TEST(Bnlm33, CurveEndPeakInSixtyFourBits) {
  struct Case {
    int32_t last_slope, last_x, scale, hv;
  };
  for (const Case& c : std::vector<Case>{{65535, 65535, 7, 4095}, {1, 1024, 0, 100}}) {
    Inputs33 in;
    in.tuning.nm_cu_slope[8] = c.last_slope;
    in.tuning.nm_cu_x[9] = c.last_x;
    in.tuning.nm_cu_y[3] = 1000;
    jeb_rux_isp_bnlm_3_3_t r;
    ASSERT_EQ(in.run(&r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.nm_norm_scale, r.hv_edge_density_thr}), (std::vector<int32_t>{c.scale, c.hv}))
        << c.last_slope;
    EXPECT_EQ(r.cu_nm_patch_y[3], c.scale == 7 ? 0 : 1000);
  }
}

// Radial shading tables from a 3 x 3 table: the centre is ring 0, the other eight cells ring 1
// (sqrt 1 or sqrt 2 truncated); Dmax = sqrt(2), two rings, step sqrt(2) / 31. With the centre at 1
// and the ring at 1 + e, the ring curve is e x d at distance d (extrapolated past 1), so entry i is
// trunc(e x i x 0.0456198 x gain x 512). Gr: e = 0.5 (x 2 with white balance): i = 1 -> 11.68
// (23.36), i = 31 -> 362.04 (724.08). R: e = 2: 46.71 at i = 1 and 1448 -> 1023 at the end.
TEST(Bnlm33, RadialShadingTables) {
  struct Case {
    std::string name;
    int32_t luma;
    bool wb;
    std::vector<int32_t> gr, r;  // entries 1, 3, 31
  };
  const std::vector<Case> cases = {
      {"no white balance", 0, false, {11, 35, 362}, {46, 140, 1023}},
      {"white balance", 0, true, {23, 70, 724}, {46, 140, 1023}},
      {"luma mode", 1, true, {11, 35, 362}, {46, 140, 1023}},
  };
  for (const Case& c : cases) {
    Inputs33 in;
    in.shading->width = 3;
    in.shading->height = 3;
    for (int i = 0; i < 9; ++i) {
      in.shading->channel_gr[i] = i == 4 ? 1.0f : 1.5f;
      in.shading->channel_r[i] = i == 4 ? 1.0f : 3.0f;
      in.shading->channel_gb[i] = 1.0f;
      in.shading->channel_b[i] = 1.0f;
    }
    in.shading_in = in.shading.get();
    in.wb.gr = 2.0f;
    in.wb.r = 1.0f;
    if (c.wb) in.wb_in = &in.wb;
    in.api.luma_mode = static_cast<uint8_t>(c.luma);
    in.api_in = &in.api;
    jeb_rux_isp_bnlm_3_3_t r;
    ASSERT_EQ(in.run(&r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.lsc_coeff_lut_gr[0], r.lsc_coeff_lut_gr[1], r.lsc_coeff_lut_gr[3],
                                    r.lsc_coeff_lut_gr[31]}),
              (std::vector<int32_t>{0, c.gr[0], c.gr[1], c.gr[2]}))
        << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.lsc_coeff_lut_r[1], r.lsc_coeff_lut_r[3], r.lsc_coeff_lut_r[31]}), c.r) << c.name;
    EXPECT_EQ(vec(r.lsc_coeff_lut_gb), std::vector<int32_t>(32, 0)) << c.name;
    EXPECT_EQ(vec(r.lsc_coeff_lut_b), std::vector<int32_t>(32, 0)) << c.name;
  }
}

// Tables that give zeros: the default 128 x 128 table of unit gains, a radial power of 0, no table,
// a table with rows but no columns (every ring empty: 0, never 0 / 0), and a one-entry table (one
// ring: the interpolation reports too few points).
TEST(Bnlm33, RadialShadingTablesOfZeros) {
  for (const std::string name : {"unit gains", "power 0", "no table", "no columns", "one entry"}) {
    Inputs33 in;
    for (int i = 0; i < 128 * 128; ++i) in.shading->channel_r[i] = name == "unit gains" ? 1.0f : 2.0f;
    in.shading_in = in.shading.get();
    if (name == "power 0") in.tuning.radial_power = 0;
    if (name == "no table") in.shading_in = nullptr;
    if (name == "no columns") in.shading->width = 0;
    if (name == "one entry") in.shading->width = in.shading->height = 1;
    rux_test::LogCapture log;
    jeb_rux_isp_bnlm_3_3_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0) << name;
    EXPECT_EQ(vec(r.lsc_coeff_lut_r), std::vector<int32_t>(32, 0)) << name;
    EXPECT_EQ(vec(r.lsc_coeff_lut_gr), std::vector<int32_t>(32, 0)) << name;
    if (name == "one entry") {
      ASSERT_FALSE(log.lines().empty());
      EXPECT_EQ(
          log.lines()[0].text,
          "JEBRUX: ERROR: jeb_rux_bnlm_utils_common interpolate() - num=1 too low, must have at least 2 elements");
    }
  }
}

// Companding from the merge curve once one exposure and the enabled merge record count as HDR over
// 16 packed bits (B = 16); without the exposure record nothing counts and the defaults stay.
TEST(Bnlm33, CompandingNeedsTheExposureRecord) {
  for (bool exposure : {true, false}) {
    Inputs33 in;
    in.exposure.num_of_exposures = 1;
    if (exposure) in.exposure_in = &in.exposure;
    in.dol.enable = 1;
    in.dol_in = &in.dol;
    in.general.bit_depth_packed = 16;
    in.general_in = &in.general;
    fill_merge_curve(&in.dlexa);
    in.dlexa_in = &in.dlexa;
    jeb_rux_isp_bnlm_3_3_t r;
    ASSERT_EQ(in.run(&r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.cu_input_compression_x[15], r.cu_input_compression_y[1],
                                    r.cu_output_compression_x[15]}),
              exposure ? (std::vector<int32_t>{30000, 1448, 32767}) : (std::vector<int32_t>{32609, 28, 32767}))
        << exposure;
  }
}

}  // namespace
