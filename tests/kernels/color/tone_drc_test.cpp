// Dynamic range compression (drc_1, drc_2), the gamma-star grid (gammastar_1) and dehaze
// (dehaze_1_0). Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/ltm_drc.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::kUntouched;

// A local tone-mapping result: gain map k + 1, weight map 2 k (low 16 bits), a GTM with offsets
// 100 + k, slopes -k, knees 1000 k, largest knee 31000, exponent 9, slope resolution 11, 12
// fraction bits; defog offsets 7 k, slopes 3, knees 500 k; LTM on with weight 321.
std::unique_ptr<jeb_ltm_drc_params> make_ltm() {
  // Heap allocation because each map is filled over 133584 entries. Every LTM field that drc_1,
  // drc_2 and the tests read back gets a known value here.
  auto ltm = std::make_unique<jeb_ltm_drc_params>();
  // Index k holds gain k + 1 and weight 2 k. The 121 x 69 drc_1 map ends at index 8348, which
  // reads back gain 8349 and weight 16696. Weights from k = 32768 onward wrap in the uint16_t
  // cast.
  for (int k = 0; k < 133584; ++k) {
    ltm->gain_map[k] = static_cast<uint16_t>(k + 1);
    ltm->weight_map[k] = static_cast<uint16_t>(2 * k);
  }
  // The 32 GTM knots give entry 31 offset 131, slope -31 and knee 31000, which Drc1 and Drc2 check
  // as copied.
  for (int k = 0; k < 32; ++k) {
    ltm->gtm_offsets[k] = static_cast<uint16_t>(100 + k);
    ltm->gtm_slopes[k] = static_cast<int16_t>(-k);
    ltm->gtm_x_cords[k] = static_cast<uint16_t>(1000 * k);
  }
  // The maximum equals the last knee, 1000 x 31.
  ltm->gtm_x_cord_max = 31000;
  ltm->gtm_exponent = 9;
  ltm->gtm_slope_resolution = 11;
  ltm->gtm_gain_frac_bits = 12;
  // The 64 defog knots end at offset 7 x 63 = 441 and knee 31500, below the 32000 maximum. drc_2
  // checks offset 441 at index 63.
  for (int k = 0; k < 64; ++k) {
    ltm->defog_offsets[k] = 7 * k;
    ltm->defog_slopes[k] = 3;
    ltm->defog_x_cords[k] = 500 * k;
  }
  ltm->defog_x_cord_max = 32000;
  ltm->defog_exponent = 5;
  ltm->defog_resolution = 4;
  ltm->ltm_weight = 321;
  return ltm;
}

// Holds every input of drc_1 with a record poisoned up front. A field still equal to kUntouched
// after run() was not written by the kernel.
struct DrcInputs {
  // The 1920 x 1080 output size sets the 121 x 69 node grid checked below.
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3000, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::drc_1);
  rux::jeb_rux_algo_drc_t drc{};
  std::unique_ptr<jeb_ltm_drc_params> ltm = make_ltm();
  std::unique_ptr<jeb_rux_isp_drc_1_t> record = std::make_unique<jeb_rux_isp_drc_1_t>();
  DrcInputs() {
    // resolution_history points at this object's own member, so a copied DrcInputs would still
    // point into the original.
    entry.resolution_history = &resolution;
    rux::init(&drc);
    rux_test::poison(*record);
  }
  // Tests that need a null input call jeb_rux_compute_drc_1 directly and reuse the members for the
  // other arguments.
  int32_t run() { return jeb_rux_compute_drc_1(&entry, &drc, ltm.get(), record.get()); }
};

// 1920 x 1080: (1920 + 31) >> 4 = 121 by (1080 + 31) >> 4 = 69 nodes, 8349 of each map copied.
// Bilinear weights (1 - f)(1 - g), (1 - f) g, f (1 - g), f g in Q15 at most 32767: (0, 0) -> 32767,
// 0, 0, 0; (8, 8) -> 8192 each; (4, 12): f = 0.25, g = 0.75 -> 6144, 18432, 2048, 6144.
// LCE: 32767 / 1638 x 256 = 5121.1 -> 5121; (1 - 20.0043) x 256 = -4865.1 -> -4865.
TEST(Drc1, MapsBilinearWeightsLceAndGtm) {
  DrcInputs in;
  // Type 0 selects the bilinear weights traced in the comment above.
  in.drc.blus_sp_type = 0;
  EXPECT_EQ(in.run(), 0);
  const auto& r = *in.record;
  EXPECT_EQ(r.Bypass, 0);
  // Factor 16 matches the >> 4 used for the node counts.
  EXPECT_EQ(r.blus_ds_factor, 16);
  EXPECT_EQ(r.lr_map_width, 121);
  EXPECT_EQ(r.lr_map_height, 69);
  EXPECT_EQ(r.lr_gain_map[8348], 8349);
  EXPECT_EQ(r.lr_wgt_map[8348], 16696);
  // Index 8349 is one past 121 x 69, so the copy stops at the node count and not at the map
  // length.
  EXPECT_EQ(r.lr_gain_map[8349], kUntouched);
  EXPECT_EQ(r.lr_wgt_map[8349], kUntouched);
  const int32_t corner[4] = {r.blus_sp_coef_a[0], r.blus_sp_coef_b[0], r.blus_sp_coef_c[0], r.blus_sp_coef_d[0]};
  EXPECT_EQ(std::vector<int32_t>(corner, corner + 4), (std::vector<int32_t>{32767, 0, 0, 0}));
  // Weights are indexed first position x 16 + second position. At (8, 8), f = g = 0.5 and each
  // product is 0.25 x 32768 = 8192.
  EXPECT_EQ(r.blus_sp_coef_b[8 * 16 + 8], 8192);
  EXPECT_EQ(r.blus_sp_coef_d[8 * 16 + 8], 8192);
  const int at = 4 * 16 + 12;
  const int32_t mid[4] = {r.blus_sp_coef_a[at], r.blus_sp_coef_b[at], r.blus_sp_coef_c[at], r.blus_sp_coef_d[at]};
  // Here 0.75 x 0.25 = 0.1875 gives 6144, 0.75 x 0.75 gives 18432, 0.25 x 0.25 gives 2048, and
  // 0.25 x 0.75 gives 6144.
  EXPECT_EQ(std::vector<int32_t>(mid, mid + 4), (std::vector<int32_t>{6144, 18432, 2048, 6144}));
  EXPECT_EQ(r.lce_model_offset, 5121);
  EXPECT_EQ(r.lce_model_slope, -4865);
  EXPECT_EQ(r.lce_viir_sp_weight, 13763);
  EXPECT_EQ(r.lce_power, 4915);
  EXPECT_EQ(r.blus_sim_min, 655);
  EXPECT_EQ(r.gtm_bypass, 0);
  // The GTM vectors are copied from make_ltm: 100 + 31, -31 and 1000 x 31.
  EXPECT_EQ(r.xcu_gtm_offset_vec[31], 131);
  EXPECT_EQ(r.xcu_gtm_slope_vec[31], -31);
  EXPECT_EQ(r.xcu_gtm_x_cord_vec[31], 31000);
  EXPECT_EQ(r.xcu_gtm_x_cord_max, 31000);
  EXPECT_EQ(r.xcu_gtm_exponent, 9);
  EXPECT_EQ(r.xcu_gtm_slope_resolution, 11);
  EXPECT_EQ(r.gtm_gain_frac_bit, 12);
}

// Similarity kernel, exponential distances, sigma 32767: s = 1/16 and e_k = exp(-k/16). At (0, 0)
// the corners weigh 1, e^-1, e^-1, e^-2 over (1 + e^-1)^2: 0.53445, 0.19661, 0.19661, 0.07233
// -> 17512, 6442, 6442, 2370; at (4, 12): e^-1, e^-0.5, e^-1.5, e^-1 over their sum -> 7700,
// 12696, 4670, 7700.
TEST(Drc1, SimilarityWeights) {
  DrcInputs in;
  // Type 1 switches to the similarity kernel, and distribution 1 picks the exponential distances
  // used in the trace above.
  in.drc.blus_sp_type = 1;
  in.drc.blus_sp_distribution = 1;
  in.drc.blus_sp_sigma = 32767;
  EXPECT_EQ(in.run(), 0);
  const auto& r = *in.record;
  // Each pair is a weight index and the four expected weights (a, b, c, d) at that index.
  for (const auto& [at, expected] : std::vector<std::pair<int, std::vector<int32_t>>>{
           {0, {17512, 6442, 6442, 2370}}, {4 * 16 + 12, {7700, 12696, 4670, 7700}}}) {
    const int32_t got[4] = {r.blus_sp_coef_a[at], r.blus_sp_coef_b[at], r.blus_sp_coef_c[at], r.blus_sp_coef_d[at]};
    EXPECT_EQ(std::vector<int32_t>(got, got + 4), expected) << at;
  }
}

// A zero sigma makes the term that divides by it infinite: it takes the lower bound -32768.
TEST(Drc1, ZeroLceSigmasGiveTheLowerBound) {
  struct Case {
    int32_t low, high;
    int32_t offset, slope;
  };
  // The first two cases show the offset saturates only with a zero low sigma, while the slope
  // saturates when either sigma is zero. The second case keeps the 5121 offset of a default run,
  // which has low sigma 1638.
  const Case cases[] = {{0, 32767, -32768, -32768}, {1638, 0, 5121, -32768}, {0, 0, -32768, -32768}};
  for (const Case& c : cases) {
    DrcInputs in;
    in.drc.lce_sigma_r_l = c.low;
    in.drc.lce_sigma_r_h = c.high;
    EXPECT_EQ(in.run(), 0);
    EXPECT_EQ(in.record->lce_model_offset, c.offset);
    EXPECT_EQ(in.record->lce_model_slope, c.slope);
  }
}

// Disabled: Bypass 1, weights and LCE left alone, maps and GTM still written. A GTM bypass flag
// gives unit gains 1 << 12 = 4096 with zero slopes, knees still copied.
TEST(Drc1, DisabledAndGtmBypass) {
  DrcInputs in;
  in.entry.enable = 0;
  // The bypass flag is set on the LTM result, not on the tuning.
  in.ltm->gtm_bypass = 1;
  EXPECT_EQ(in.run(), 0);
  const auto& r = *in.record;
  EXPECT_EQ(r.Bypass, 1);
  EXPECT_EQ(r.blus_sp_coef_a[0], kUntouched);
  EXPECT_EQ(r.lce_model_offset, kUntouched);
  EXPECT_EQ(r.lr_gain_map[0], 1);
  EXPECT_EQ(r.gtm_bypass, 1);
  // Unit gain is 1 << gtm_gain_frac_bits, here 12, which gives 4096.
  EXPECT_EQ(r.xcu_gtm_offset_vec[5], 4096);
  EXPECT_EQ(r.xcu_gtm_slope_vec[5], 0);
  // The knee for k = 5 is 1000 x 5, still copied under bypass.
  EXPECT_EQ(r.xcu_gtm_x_cord_vec[5], 5000);
}

TEST(Drc1, MissingInputs) {
  {
    DrcInputs in;
    rux_test::LogCapture log;
    // A null tuning fails quietly before anything is written, so even the downsample factor keeps
    // its poison value.
    EXPECT_EQ(jeb_rux_compute_drc_1(&in.entry, nullptr, in.ltm.get(), in.record.get()), -1);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(in.record->blus_ds_factor, kUntouched);
  }
  {
    DrcInputs in;
    // A missing resolution history is the one failure here that logs.
    in.entry.resolution_history = nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DRC ERROR: Kernels are not available!"});
  }
  {
    // Without the LTM result: -1 silently after the size, weights and LCE.
    DrcInputs in;
    rux_test::LogCapture log;
    // A null LTM result fails only after the size, weights and LCE are written. The maps stay
    // poisoned.
    EXPECT_EQ(jeb_rux_compute_drc_1(&in.entry, &in.drc, nullptr, in.record.get()), -1);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(in.record->lr_map_width, 121);
    EXPECT_EQ(in.record->lce_model_offset, 5121);
    EXPECT_EQ(in.record->lr_gain_map[0], kUntouched);
  }
}

// drc_2: sharpening 150 % -> 1.5 x 1024 = 1536; maximum 50 % -> -0.5 x 32768 = -16384; 3200 % ->
// 32768 -> 32767; 100 % -> -32768. A tuning bypass of 2 does not bypass.
TEST(Drc2, CurvesFromTheResultAndSharpening) {
  auto ltm = make_ltm();
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::drc_2);
  rux::jeb_rux_algo_drc_2_t tuning{};
  rux::init(&tuning);
  // Only a bypass of exactly 1 bypasses, so 2 is treated as enabled and record.bypass reads 0.
  tuning.bypass = 2;
  tuning.sharp_amountL = 150;
  tuning.sharp_maxL = 50;
  tuning.sharp_thrL = 77;
  tuning.sharp_amountS = 3200;
  tuning.sharp_maxS = 100;
  // The record is poisoned once and reused by both calls below. A field the second call skips
  // would keep its first-call value.
  jeb_rux_isp_drc_2_t record;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_drc_2(&entry, &tuning, ltm.get(), &record), 0);
  EXPECT_EQ(record.bypass, 0);
  EXPECT_EQ(record.gtm_x_cord_max, 31000);
  EXPECT_EQ(record.gtm_exponent, 9);
  EXPECT_EQ(record.gtm_resolution, 11);
  EXPECT_EQ(record.gtm_slope_vec[3], -3);
  EXPECT_EQ(record.gce_defog_offset_vec[63], 441);
  EXPECT_EQ(record.gce_defog_x_cord_max, 32000);
  EXPECT_EQ(record.gce_defog_resolution, 4);
  EXPECT_EQ(record.defog_A0, 0);
  EXPECT_EQ(record.sharp_amountL, 1536);
  // The maximum is stored negated in Q15: 50 % becomes -0.5 x 32768.
  EXPECT_EQ(record.sharp_maxL, -16384);
  EXPECT_EQ(record.sharp_thrL, 77);
  // 3200 % scales to 32 x 1024 = 32768, one past the int16 top, so it clamps to 32767.
  EXPECT_EQ(record.sharp_amountS, 32767);
  // 100 % negates to exactly -32768, which fits without clamping.
  EXPECT_EQ(record.sharp_maxS, -32768);
  EXPECT_EQ(record.ltm_enable, 1);
  EXPECT_EQ(record.ltm_weight, 321);

  // Bypass 1 (or no result): the pass-through curves 1, 2, 4, ..., 16384, 32767, then zeros.
  tuning.bypass = 1;
  EXPECT_EQ(jeb_rux_compute_drc_2(&entry, &tuning, ltm.get(), &record), 0);
  EXPECT_EQ(record.bypass, 1);
  // The pass-through offsets and knees double from 1 at index 0 to 16384 at index 14, with 32767
  // at 15.
  EXPECT_EQ(record.gtm_offset_vec[0], 1);
  EXPECT_EQ(record.gtm_x_cord_vec[14], 16384);
  EXPECT_EQ(record.gtm_offset_vec[15], 32767);
  EXPECT_EQ(record.gtm_x_cord_vec[16], 0);
  EXPECT_EQ(record.gtm_slope_vec[31], 1);
  EXPECT_EQ(record.gce_defog_offset_vec[63], 32256);
  EXPECT_EQ(record.gce_defog_slope_vec[0], 1);
  EXPECT_EQ(record.sharp_amountL, 0);
  EXPECT_EQ(record.ltm_enable, 0);
  EXPECT_EQ(record.ltm_weight, 0);
}

// ---------------------------------------------------------------------------------------------
// gammastar_1

const uint16_t kDefaultCell[22] = {32768, 37431, 42094, 46757, 51419, 56082, 60745, 65408, 256,   256,   256,
                                   256,   256,   256,   256,   0,     4663,  9326,  13989, 18651, 23314, 27977};

// Nothing given: disabled, 1920 wide, shift 6, ((1080 + 63) >> 6) + 1 = 18 rows by
// ((1920 + 63) >> 6) + 1 = 31 columns, all 558 cells the default cell.
TEST(Gammastar, BuiltInGridWithoutAnything) {
  auto record = std::make_unique<jeb_rux_isp_gammastar_1_t>();
  rux_test::poison(*record);
  // With every input null the kernel still returns 0 and writes the built-in grid, disabled, at
  // 1920 x 1080.
  EXPECT_EQ(jeb_rux_compute_gammastar_1(nullptr, nullptr, nullptr, record.get()), 0);
  EXPECT_EQ(record->gamma_star_en, 0);
  EXPECT_EQ(record->frame_width, 1920);
  EXPECT_EQ(record->tm_blk_sz_shift, 6);
  EXPECT_EQ(record->tm_num_rows, 18);
  EXPECT_EQ(record->tm_num_cols, 31);
  EXPECT_EQ(record->extrap_blend_alpha, 64);
  EXPECT_EQ(record->cu_similarity_weight_mapping_x[10], 1920);
  EXPECT_EQ(record->cu_chroma_control_b[8], 14562);
  EXPECT_EQ(record->cu_chroma_control_a[0], 256);
  EXPECT_EQ(record->spatial_weight[0], 0);
  // Only the first and last of the 18 x 31 = 558 cells are checked, each cell 22 values wide.
  for (int cell : {0, 557}) {
    for (int v = 0; v < 22; ++v) EXPECT_EQ(record->tm_grid_xay[22 * cell + v], kDefaultCell[v]) << cell << " " << v;
  }
  // The value just past 558 x 22 keeps its poison, so the grid write stops at the cell count.
  EXPECT_EQ(record->tm_grid_xay[22 * 558], 0x5A5A);
}

// The tuning with an enabled entry: enabled, its block shift 5 gives ((1080 + 31) >> 5) + 1 = 35 rows
// and ((1920 + 31) >> 5) + 1 = 61 columns; its curves and weights copied.
TEST(Gammastar, TuningParameters) {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3000, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::gammastar_1);
  entry.resolution_history = &resolution;
  rux::jeb_rux_algo_gammastar_t tuning{};
  rux::init(&tuning);
  tuning.gammastar_enable = 1;
  tuning.tmblksz = 5;
  tuning.output_shift = -2;
  // The tuning's slope array lands in the record's cu_similarity_weight_mapping_a.
  tuning.cu_similarityweightmapping_slope[9] = -7;
  auto record = std::make_unique<jeb_rux_isp_gammastar_1_t>();
  // No poison here, so make_unique leaves the record zeroed.
  EXPECT_EQ(jeb_rux_compute_gammastar_1(&entry, &tuning, nullptr, record.get()), 0);
  EXPECT_EQ(record->gamma_star_en, 1);
  EXPECT_EQ(record->tm_blk_sz_shift, 5);
  EXPECT_EQ(record->tm_num_rows, 35);
  EXPECT_EQ(record->tm_num_cols, 61);
  EXPECT_EQ(record->output_shift, -2);
  EXPECT_EQ(record->cu_similarity_weight_mapping_a[9], -7);
  // With tuning, weight 0 is 63 even for a 32-pixel block, unlike the min(size, 64) - 1 rule of
  // the LTM path.
  EXPECT_EQ(record->spatial_weight[0], 63);
  EXPECT_EQ(record->spatial_index_shift, 0);
  EXPECT_EQ(record->extrap_blend_alpha, 255);
  // A block of 2^7 = 128 pixels is two 64-pixel spans: index shift 1.
  tuning.tmblksz = 7;
  // Only the block shift changes, and the same record is reused.
  EXPECT_EQ(jeb_rux_compute_gammastar_1(&entry, &tuning, nullptr, record.get()), 0);
  EXPECT_EQ(record->spatial_index_shift, 1);
}

// The LTM result's block size: shift trunc(log2), weights c - 1 - i for c = min(size, 64), index
// shift from ceil(size / 64). 600 x 200 cells are capped at 500 x 145 and 22000 bytes copied.
TEST(Gammastar, GridFromTheLtmResult) {
  struct Case {
    int32_t block;
    int32_t shift, weight0, weight15, weight16, index_shift;
  };
  const Case cases[] = {
      {128, 7, 63, 48, 47, 1}, {256, 8, 63, 48, 47, 2}, {192, 7, 63, 48, 47, 0}, {16, 4, 15, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    auto ltm = std::make_unique<jeb_ltm_results>();
    // Filling 11000 values with their own index makes entry 10999 read back 10999. Entry 11000
    // stays poisoned, matching 22000 bytes of uint16_t.
    for (int k = 0; k < 11000; ++k) ltm->grid[k] = static_cast<uint16_t>(k);
    // Both counts exceed the 500 x 145 cap checked below.
    ltm->grid_rows = 600;
    ltm->grid_columns = 200;
    ltm->block_size = c.block;
    auto record = std::make_unique<jeb_rux_isp_gammastar_1_t>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_gammastar_1(nullptr, nullptr, ltm.get(), record.get()), 0);
    EXPECT_EQ(record->tm_num_rows, 500);
    EXPECT_EQ(record->tm_num_cols, 145);
    EXPECT_EQ(record->tm_blk_sz_shift, c.shift);
    EXPECT_EQ(record->spatial_weight[0], c.weight0);
    EXPECT_EQ(record->spatial_weight[15], c.weight15);
    EXPECT_EQ(record->spatial_weight[16], c.weight16);
    EXPECT_EQ(record->spatial_weight[63], 0);
    EXPECT_EQ(record->spatial_index_shift, c.index_shift);
    EXPECT_EQ(record->tm_grid_xay[10999], 10999);
    EXPECT_EQ(record->tm_grid_xay[11000], 0x5A5A);
  }
}

// ---------------------------------------------------------------------------------------------
// dehaze_1_0

struct DehazeInputs {
  // The 1280 x 720 output becomes the single fragment's size.
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3000, 1280, 720);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::dehaze_1_0);
  rux::jeb_rux_algo_dehaze_1_0_t tuning{};
  // Held by value and poisoned in the constructor, after the tuning defaults are set.
  jeb_rux_isp_dehaze_1_0_t record{};
  DehazeInputs() {
    // As in DrcInputs, this points at the object's own member, so a copy keeps a pointer into the
    // original.
    entry.resolution_history = &resolution;
    rux::init(&tuning);
    tuning.dehaze_power = 200;
    tuning.cu_power_y[2] = 99;
    tuning.airlight_color[1] = -5;
    // These two are not copied as given: 5000 reads back 10922, and 100 reads back 4915.
    tuning.max_h_for_update = 5000;
    tuning.max_uv_haze_color = 100;
    rux_test::poison(record);
  }
};

TEST(Dehaze, TuningFixedValuesAndFragmentSize) {
  DehazeInputs in;
  EXPECT_EQ(jeb_rux_compute_dehaze_1_0(&in.entry, &in.tuning, &in.record), 0);
  const auto& r = in.record;
  EXPECT_EQ(r.enable, 1);
  EXPECT_EQ(r.dehaze_power, 200);
  EXPECT_EQ(r.airlight_color[1], -5);
  EXPECT_EQ(r.cu_power_y[2], 99);
  EXPECT_EQ(r.cu_trans_slopes[5], 0);
  EXPECT_EQ(r.max_h_for_update, 10922);
  EXPECT_EQ(r.max_uv_haze_color, 4915);
  // The yuv2rgb matrix is fixed. The disabled case below still writes it.
  EXPECT_EQ(std::vector<int32_t>(r.CCM_yuv2rgb_matrix, r.CCM_yuv2rgb_matrix + 9),
            (std::vector<int32_t>{16384, 0, 32768, 16384, 0, -2478, 16384, 32768, 0}));
  EXPECT_EQ(r.fragment_h_acc, 0);
  EXPECT_EQ(r.fragment_pixel_counter, 0);
  // One fragment covers the whole frame, with zeroed accumulators.
  EXPECT_EQ(r.fragments_in_total, 1);
  EXPECT_EQ(r.fragments_overlap, 100);
  EXPECT_EQ(r.pixels_in_total, 0);
  EXPECT_EQ(r.fragment_height, 720);
  EXPECT_EQ(r.fragment_width, 1280);
}

TEST(Dehaze, DisabledMissingTuningAndNoHistory) {
  {
    DehazeInputs in;
    // A disabled kernel writes enable 0, the matrix and the fragment size, but leaves the tuning
    // fields and the overlap poisoned.
    in.entry.enable = 0;
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_dehaze_1_0(&in.entry, &in.tuning, &in.record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(in.record.enable, 0);
    EXPECT_EQ(in.record.CCM_yuv2rgb_matrix[5], -2478);
    EXPECT_EQ(in.record.fragment_width, 1280);
    EXPECT_EQ(in.record.dehaze_power, kUntouched);
    EXPECT_EQ(in.record.fragments_overlap, kUntouched);
  }
  {
    // Missing tuning: the message from each of the two stages.
    DehazeInputs in;
    rux_test::LogCapture log;
    // A null tuning still returns 0 and disables the block. Each of the two stages logs its own
    // message.
    EXPECT_EQ(jeb_rux_compute_dehaze_1_0(&in.entry, nullptr, &in.record), 0);
    const std::vector<std::string> texts = log.texts();
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& text : texts) {
      // rfind from position 0 returning 0 checks that each message starts with the prefix,
      // whatever run_kernels text follows.
      EXPECT_EQ(text.rfind("JEBRUX: ERROR: Mandatory parameters missing. dehaze_1_0 uses defaults. Rux inputs: "
                           "run_kernels: ",
                           0),
                0u);
    }
    EXPECT_EQ(in.record.enable, 0);
  }
  {
    // No resolution history: the fragment size is not written.
    DehazeInputs in;
    // Without a history, the tuning is still copied but the fragment size is skipped.
    in.entry.resolution_history = nullptr;
    EXPECT_EQ(jeb_rux_compute_dehaze_1_0(&in.entry, &in.tuning, &in.record), 0);
    EXPECT_EQ(in.record.dehaze_power, 200);
    EXPECT_EQ(in.record.fragment_width, kUntouched);
  }
  rux_test::LogCapture log;
  // Only a missing output pointer makes the kernel return -1.
  EXPECT_EQ(jeb_rux_compute_dehaze_1_0(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: dehaze_1_0: no valid output pointer."});
}

}  // namespace
