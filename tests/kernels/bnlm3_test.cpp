// Generation-3 Bayer non-local means with adaptation (bnlm_3_2). Expected registers are worked out
// by hand in the comments.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frame/kernel_ids.h"
#include "kernels/nr/bnlm_3_2.h"
#include "platform/misc.h"
#include "platform/qov.h"
#include "platform/vuq.h"
#include "rux/kernels/nr_kernels.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;
using Record = jeb_rux_isp_bnlm_3_2_t;

// Builds a record by value and fills it through rux::init, so every field of Inputs starts from
// the library's initial values instead of indeterminate memory; the constructor and the tests then
// overwrite only the fields they care about.
template <typename T>
T defaults() {
  T r;
  rux::init(&r);
  return r;
}

// Copies a fixed-size array member of the record into a vector, with N deduced from the array
// type, so EXPECT_EQ compares every element at once and prints the whole array on failure.
template <typename T, std::size_t N>
std::vector<int32_t> vec(const T (&a)[N]) {
  return std::vector<int32_t>(a, a + N);
}

// Only the bnlm3 record by default; each test adds what it needs.
struct Inputs {
  rux::jeb_rux_algo_bnlm3_t bnlm3 = defaults<rux::jeb_rux_algo_bnlm3_t>();
  rux::jeb_rux_algo_bnlm3_plc_adaptation_t plc = defaults<rux::jeb_rux_algo_bnlm3_plc_adaptation_t>();
  rux::jeb_rux_algo_manual_noise_control_t manual = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  rux::jeb_rux_algo_dol_1_0_t dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
  // The platform and merge results start zeroed; a test fills only the fields its case reads.
  vuq_general_data_t general{};
  jeb_dlexa_results dlexa{};
  jeb_qov_rgbir_t rgbir{};
  jeb_qov_gbce_results gbce{};
  // Backing storage for rgbir.ir_levels; the rgbir record points at this array, so the array must
  // live as long as the Inputs object.
  uint16_t ir_levels[24] = {};
  // run passes these pointers, not the records themselves. Only the bnlm3 tuning is on by default,
  // so a test enables an optional input by pointing its pointer at the matching field. It drops
  // the tuning by setting bnlm3_in to null.
  const rux::jeb_rux_algo_bnlm3_t* bnlm3_in = &bnlm3;
  const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc_in = nullptr;
  const rux::jeb_rux_algo_manual_noise_control_t* manual_in = nullptr;
  const rux::jeb_rux_algo_exposure_parameters_t* exposure_in = nullptr;
  const rux::jeb_rux_algo_dol_1_0_t* dol_in = nullptr;
  const vuq_general_data_t* general_in = nullptr;
  const jeb_dlexa_results* dlexa_in = nullptr;
  const jeb_qov_rgbir_t* rgbir_in = nullptr;
  const jeb_qov_gbce_results* gbce_in = nullptr;

  // Gives the four classes equal sigma 100 and alpha 20, with edge thresholds 100 and 50. The
  // hand-worked values below (141 and 71 diagonal thresholds, 150 and 16 after adaptation) all
  // follow from these numbers.
  Inputs() {
    bnlm3.edge_density_thr = 100;
    bnlm3.maxmin_edge_density_thr = 50;
    bnlm3.sigma_flat = bnlm3.sigma_slope = bnlm3.sigma_edge = bnlm3.sigma_texture = 100;
    bnlm3.alpha_flat = bnlm3.alpha_slope = bnlm3.alpha_edge = bnlm3.alpha_texture = 20;
  }
  // Forwards the entry, the enabled inputs and out to jeb_rux_compute_bnlm_3_2 in its fixed
  // argument order; the positions given nullptr are inputs no test here supplies. Returns the
  // kernel's status: 0 on success, -1 without an output record.
  int32_t run(const jeb_isp_vmo_run_kernels* entry, Record* out) const {
    return jeb_rux_compute_bnlm_3_2(entry, bnlm3_in, plc_in, nullptr, general_in, nullptr, nullptr, nullptr,
                                    manual_in, nullptr, exposure_in, dlexa_in, dol_in, rgbir_in, gbce_in, out);
  }
};

// Without an output record nothing is computed: the call returns -1 and exactly one error line is
// logged while the capture is alive.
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
  // Filling every byte with 0x5a makes any field the kernel leaves unwritten show as 0x5a5a5a5a,
  // not as a chance zero.
  std::memset(&r, 0x5a, sizeof r);
  EXPECT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass, r.sigma_flat, r.alpha_i_max, r.start_col}),
            (std::vector<int32_t>{0, 0, 0, 1, 0}));
  EXPECT_EQ(vec(r.cu_ed_measure_x), (std::vector<int32_t>{13, 26, 27, 28}));
  EXPECT_EQ(vec(r.cu_nm_patch_slope), (std::vector<int32_t>{0, 6400, 6400, 6400, 6400, 6400, 6400, 6400, 6400}));
  EXPECT_EQ(r.cu_input_compression_x[15], 32609);
  EXPECT_EQ(r.cu_output_compression_x[15], 32767);
  EXPECT_EQ(r.cu_lsc_coeff_gr_x[5], 0);
}

// A run-kernel entry built with 0 turns the kernel off. The record is then all zeros except bypass
// 1 and the Bayer format.
TEST(Bnlm32, DisabledGivesZerosWithBypass) {
  struct Case {
    int32_t bayer_fmt, expected;
  };
  // Bayer format 2 is kept, 7 becomes 3 and -1 becomes 0: the format is held to 0..3 even when
  // disabled.
  for (const Case& c : std::vector<Case>{{2, 2}, {7, 3}, {-1, 0}}) {
    Inputs in;
    in.bnlm3.bayer_fmt = c.bayer_fmt;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_2, 0);
    Record r;
    std::memset(&r, 0x5a, sizeof r);
    EXPECT_EQ(in.run(&entry, &r), 0);
    Record zeros;
    std::memset(&zeros, 0, sizeof zeros);
    zeros.bypass = 1;
    zeros.bayer_fmt = c.expected;
    // memcmp compares every byte of a record first filled with 0x5a. It matches only if the kernel
    // clears the whole record, including any bytes between fields, before setting bypass and
    // bayer_fmt.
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
  // Out-of-range tuning shows the output clamp: bypass 5 becomes 1, sigma_slope 70000 becomes
  // 65535 and alpha_i_max 3 becomes 1.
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
  // The tuning's alpha_i_y[0] of 10 does not reach the record; the y points stay zero.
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
  // Each case is copied so that entry.resolution_history points at a history owned by this
  // iteration for the whole run.
  for (Case c : cases) {
    Inputs in;
    auto entry = rux_test::make_run_kernel(id::bnlm_3_2, 1);
    // With a resolution history the geometry comes from it, not from the fixed 4208 x 3122 frame.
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
    // low_gamma, sigma_slope and alpha_slope read as lo 0.5, sigma slope 2 and alpha slope 1 in
    // the worked cases above. gamma is then the only value a PLC case varies apart from enable.
    in.plc.plc_adaptation_enable = c.enable;
    in.plc.low_gamma = 500000;
    in.plc.sigma_slope = 20000;
    in.plc.alpha_slope = 10000;
    in.gbce.gamma = c.gamma;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    // Each optional record reaches the kernel only when its case asks for it, so the cases also
    // cover PLC without gbce and manual control on its own.
    if (c.plc) in.plc_in = &in.plc;
    if (c.gbce) in.gbce_in = &in.gbce;
    if (c.manual) in.manual_in = &in.manual;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0) << c.name;
    // All classes start at sigma 100 and alpha 20, so the flat and texture values must match each
    // other after any adaptation.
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
    // Only three levels are non-zero; the largest, 300 at index 13, sets the excess over the
    // offset.
    in.ir_levels[5] = 120;
    in.ir_levels[13] = 300;
    in.ir_levels[21] = 250;
    in.rgbir.ir_levels = in.ir_levels;
    in.rgbir.ir_offset = 100.0f;
    in.rgbir.ir_scale = 2.0f;
    in.rgbir.gain_weight = 0.5f;
    // A limit of 2.0 equals the scale of 2.0 and is not above it, so the sigmas stay at 100. The
    // same holds when the exposure record is absent.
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
  // metadata[0] of 2 forces luma mode on and 1 forces it off. 0 leaves the tuning's run_on_y as it
  // is.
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
  // 16 packed bits rebuild the companding units from the merge curve; 15 bits leave the default
  // units of the untuned run.
  for (uint16_t bits : {uint16_t{16}, uint16_t{15}}) {
    Inputs in;
    in.exposure.num_of_exposures = 1;
    in.exposure_in = &in.exposure;
    in.dol.enable = 1;
    in.dol_in = &in.dol;
    in.general.bit_depth_packed = bits;
    in.general_in = &in.general;
    // The input levels step by 2000, so the 16-entry curve ends at 30000. That is the expected
    // last input x.
    for (uint32_t i = 0; i < 16; ++i) {
      in.dlexa.curve_x[i] = 65536 * i;
      in.dlexa.curve_y[i] = 2000 * i;
    }
    in.dlexa_in = &in.dlexa;
    Record r;
    ASSERT_EQ(in.run(nullptr, &r), 0);
    if (bits == 16) {
      EXPECT_EQ(r.cu_input_compression_x[15], 30000);
      EXPECT_EQ(r.cu_input_compression_x[1], 2000);
      EXPECT_EQ((std::vector<int32_t>{r.cu_input_compression_y[0], r.cu_input_compression_y[1],
                                      r.cu_input_compression_y[4]}),
                (std::vector<int32_t>{0, 1448, 2047}));
      EXPECT_EQ(r.cu_input_compression_slope[0], 2966);
      EXPECT_EQ(r.cu_input_decompression_y[14], 28000);
      EXPECT_EQ(r.cu_input_decompression_x[15], 30000);
    } else {
      // The same default last point, 32609, as the run without tuning.
      EXPECT_EQ(r.cu_input_compression_x[15], 32609);
      EXPECT_EQ(r.cu_input_compression_y[1], 28);
    }
    // The output unit keeps the identity end point 32767 at both bit depths.
    EXPECT_EQ(r.cu_output_compression_x[15], 32767);
  }
}

// SetStructClamp copies a working record into out with each field held to its register range.
// These cases give bypass 0..1, sigma 0..65535, start column -16384..16384, alpha_i_max 0..1,
// block x at most 524287 and norm scale at most 7.
TEST(Bnlm32, ClampedCopy) {
  Record working;
  // The working record is zeroed so that the fields no case sets are already in range.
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
    // Both cases push the block x point and the norm scale above their ranges, so the same clamped
    // results are expected each time.
    working.cu_nm_block_x[3] = 600000;
    working.nm_norm_scale = 9;
    jeb_rux_bnlm_3_2__SetStructClamp(working, &out);
    EXPECT_EQ((std::vector<int32_t>{out.bypass, out.sigma_flat, out.start_col, out.alpha_i_max}), c.expected);
    EXPECT_EQ(out.cu_nm_block_x[3], 524287);
    EXPECT_EQ(out.nm_norm_scale, 7);
  }
}

}  // namespace
