// Tables derived from tuning and 3A data are kept per thread and reused while their inputs stay.
// A kept table must never outlive its inputs: after each change made in place (same buffers, same
// pointers), a frame on a thread that has run many frames gives the same bytes as the same frame
// on a fresh thread, whose first run keeps nothing yet. Both run on one handle: what the handle
// itself carries from frame to frame (the distortion filter table in its mode-LUT record) is the
// same on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "rux/direct_results/dvs.h"
#include "rux/direct_results/misc.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tone.h"
#include "rux/records/algo/xnr.h"
#include "support/in_place_changes.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

// The whole output of one run of `frame` on `handle` into a zeroed buffer (no previous output, so
// every kernel computes).
std::vector<char> run_fresh_buffer(jeb_rux_handle* handle, RealisticFrame& frame) {
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  uint32_t count = 0;
  const jeb_err status =
      jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  EXPECT_EQ(status, JEB_ERR_NONE);
  EXPECT_EQ(count, 0u);
  buffer.resize(output.size);
  return buffer;
}

// The same frame on a new thread with the same handle.
std::vector<char> run_on_fresh_thread(jeb_rux_handle* handle, RealisticFrame& frame) {
  std::vector<char> result;
  std::thread([&] { result = run_fresh_buffer(handle, frame); }).join();
  return result;
}

struct Change {
  const char* what;
  std::function<void(RealisticFrame&, std::vector<uint16_t>&)> apply;
};

TEST(RunDerivedTables, EveryChangeInPlaceReachesTheOutput) {
  RealisticFrame frame;
  // Shading grids the test owns, so that it can rewrite them behind the same pointers.
  std::vector<uint16_t> gains(16 * 12, 1 << 10);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) frame.shading().lsc_grids[y][x] = gains.data();
  }
  frame.shading().update = 1;
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_gamma_tone_map_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_global_black_level_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_exposure_parameters_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_shading_table_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_vmo_xnr4_m_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_lsca_results_bnlm_t>(), nullptr);
  ASSERT_NE(frame.tuning<rux::jeb_rux_algo_bnlm_t>(), nullptr);

  const std::vector<Change> changes = {
      {"nothing", [](RealisticFrame&, std::vector<uint16_t>&) {}},
      {"one shading gain", [](RealisticFrame&, std::vector<uint16_t>& g) { g[37] = 1400; }},
      {"every shading gain", [](RealisticFrame&, std::vector<uint16_t>& g) { g.assign(g.size(), 1300); }},
      {"the last tone-map point in use",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_gamma_tone_map_t>()->tone_map[1023] = 0.75f;
       }},
      {"the first tone-map point",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_gamma_tone_map_t>()->tone_map[0] = 2.5f;
       }},
      {"the medium-band luma sigma of the YUV noise reduction",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_vmo_xnr4_m_t>()->spatial_sigma_mf_y = 3000;
       }},
      {"the tone-map size",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_gamma_tone_map_t>()->tone_map_lut_size = 1500;
       }},
      {"one black level",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_global_black_level_t>()->cc2 = 80.0f;
       }},
      {"every black level",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         auto* levels = f.tuning<rux::jeb_rux_algo_global_black_level_t>();
         levels->cc1 = levels->cc2 = levels->cc3 = levels->cc4 = 48.0f;
       }},
      {"the red gain",
       [](RealisticFrame& f, std::vector<uint16_t>&) { f.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>()->r = 2.2f; }},
      {"the exposure ratio and digital gain",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         auto* exposure = f.tuning<rux::jeb_rux_algo_exposure_parameters_t>();
         exposure->exposure_ratios[0] = 4.0f;
         exposure->digital_gain[0] = 1.25f;
       }},
      {"the green gains",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         auto* wb = f.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>();
         wb->gr = 1.125f;
         wb->gb = 0.875f;
       }},
      {"the blue gain",
       [](RealisticFrame& f, std::vector<uint16_t>&) { f.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>()->b = 1.7f; }},
      {"the green shading polynomial of the noise reduction",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_lsca_results_bnlm_t>()->_polynomCoefficientsGreen[2] = 3e-7f;
       }},
      {"the noise offset of the noise reduction",
       [](RealisticFrame& f, std::vector<uint16_t>&) { f.tuning<rux::jeb_rux_algo_bnlm_t>()->nm_offset = 9000; }},
      {"one cell of the shading table",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_shading_table_t>()->channel_r[16 * 5 + 7] = 1.75f;
       }},
      {"the last cell of the shading table in use",
       [](RealisticFrame& f, std::vector<uint16_t>&) {
         f.tuning<rux::jeb_rux_algo_shading_table_t>()->channel_gb[16 * 12 - 1] = 2.5f;
       }},
      {"back to the first shading gains", [](RealisticFrame&, std::vector<uint16_t>& g) { g.assign(g.size(), 1024); }},
  };

  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  for (const Change& change : changes) {
    // The long-lived thread has seen the inputs before the change, twice.
    run_fresh_buffer(handle, frame);
    run_fresh_buffer(handle, frame);
    change.apply(frame, gains);
    const std::vector<char> kept = run_fresh_buffer(handle, frame);
    const std::vector<char> fresh = run_on_fresh_thread(handle, frame);
    ASSERT_EQ(kept.size(), fresh.size()) << change.what;
    std::size_t first = 0;
    while (first < kept.size() && kept[first] == fresh[first]) ++first;
    EXPECT_EQ(first, kept.size()) << "after changing " << change.what << ": first differing byte";
  }
  jeb_rux_deinit(handle);
}

// The output buffer is last frame's memory: a record whose inputs did not change may be left in
// place. After each change made in place between frames run into the same buffer, the frame gives
// the same bytes as the same frame run on a fresh thread (which keeps nothing of earlier writes)
// into the buffer as it was, with the tuning blob as it was. A second handle with a
// buffer of its own runs on the thread between changes, and a buffer that stops holding an earlier
// frame (its first word cleared) is written afresh.
TEST(RunDerivedTables, EveryChangeInPlaceReachesARecordLeftInPlace) {
  RealisticFrame frame;
  auto* ltm = const_cast<jeb_ltm_drc_params*>(frame.results()->ltm_drc_params);
  ASSERT_NE(ltm, nullptr);
  auto* drc = frame.tuning<rux::jeb_rux_algo_drc_t>();
  auto* gammastar = frame.tuning<rux::jeb_rux_algo_gammastar_t>();
  ASSERT_NE(drc, nullptr);
  ASSERT_NE(gammastar, nullptr);
  // The morph table is sent updated on every frame, so that the distortion kernels compute their
  // tetragon tables on every frame, from the same grid unless a change below moves a point.
  frame.set_morph_table_updated(1, false);
  auto* morph = const_cast<jeb_dvs_morph_table*>(frame.results()->dvs_morph_table);
  ASSERT_NE(morph, nullptr);
  float* const morph_x = morph->x_coordinates;
  const std::size_t kMovedPoint = 50 * morph->chroma_grid_width + 16;  // inside the grid
  const float first_x = morph_x[kMovedPoint];

  const std::vector<rux_test::InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      {"one gain map node", [&](std::vector<char>&) { ltm->gain_map[1234] = 7; }},
      {"every weight map node", [&](std::vector<char>&) { std::fill_n(ltm->weight_map, 133584, uint16_t{300}); }},
      {"the last gain map nodes", [&](std::vector<char>&) { std::fill_n(ltm->gain_map + 40000, 93584, uint16_t{9}); }},
      {"the similarity sigma", [&](std::vector<char>&) { drc->blus_sp_sigma = 1000; }},
      {"the similarity distribution", [&](std::vector<char>&) { drc->blus_sp_distribution = 0; }},
      {"the weights to bilinear", [&](std::vector<char>&) { drc->blus_sp_type = 0; }},
      {"the bypass", [&](std::vector<char>&) { drc->bypass = 1; }},
      {"the bypass back, similarity weights",
       [&](std::vector<char>&) {
         drc->bypass = 0;
         drc->blus_sp_type = 1;
       }},
      {"the tone-mapping block size", [&](std::vector<char>&) { gammastar->tmblksz = 5; }},
      {"the tone-mapping block size back", [&](std::vector<char>&) { gammastar->tmblksz = 6; }},
      {"a buffer holding no earlier frame, a gain changed",
       [&](std::vector<char>& buffer) {
         std::fill_n(buffer.data(), 4, char{0});
         ltm->gain_map[5] = 11;
       }},
      {"back to the first gain", [&](std::vector<char>&) { ltm->gain_map[5] = 4096 + 5; }},
      {"one morph table point", [&](std::vector<char>&) { morph_x[kMovedPoint] = first_x + 0.5f; }},
      {"the morph table point back", [&](std::vector<char>&) { morph_x[kMovedPoint] = first_x; }},
      // The corner check refuses the grid: the kernels fall back to their identity grids.
      {"a morph table point far outside the input", [&](std::vector<char>&) { morph_x[kMovedPoint] = 1.0e6f; }},
      {"the far point back", [&](std::vector<char>&) { morph_x[kMovedPoint] = first_x; }},
      {"a smaller morph grid", [&](std::vector<char>&) { morph->luma_grid_height = morph->chroma_grid_height -= 1; }},
      {"the morph grid size back",
       [&](std::vector<char>&) { morph->luma_grid_height = morph->chroma_grid_height += 1; }},
      // gdc5 leaves its tetragon path for the view path (which clears the tables) and comes back.
      {"a view set", [&](std::vector<char>&) { frame.set_view_active(true); }},
      {"the view unset", [&](std::vector<char>&) { frame.set_view_active(false); }},
      {"a buffer holding no earlier frame, a morph point moved",
       [&](std::vector<char>& buffer) {
         std::fill_n(buffer.data(), 4, char{0});
         morph_x[kMovedPoint] = first_x + 0.25f;
       }},
      {"the morph point back again", [&](std::vector<char>&) { morph_x[kMovedPoint] = first_x; }},
  };

  rux_test::expect_every_change_reaches_the_output(frame, changes);
}

}  // namespace
