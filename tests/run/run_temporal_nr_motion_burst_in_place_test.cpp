// The temporal noise reduction (tnr5_3, tnr5_3_1), the motion estimation (pme_1_0) and the burst
// capture set-up (burst_isp) leave parts of their records in place when the output buffer holds
// what they wrote from the same inputs in the handle's previous frame, and tnr5_3 validates a
// tuning record only when its bytes differ from a record found in range. After each change made
// in place between frames run into the same buffer (tuning blob, direct results, resolutions,
// entries, the buffer itself), the frame gives the same bytes as the same frame run on a fresh
// thread (which keeps nothing of earlier writes) into the buffer as it was, with the
// tuning blob as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "support/in_place_changes.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

jeb_isp_vmo_run_kernels* entry_of(RealisticFrame& frame, jeb_rux_uuid uuid) {
  jeb_isp_vmo_program_group* group = frame.group();
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    if (group->run_kernels[i].kernel_uuid == uuid) return &group->run_kernels[i];
  }
  return nullptr;
}

TEST(RunTemporalNrMotionBurstInPlace, EveryChangeInPlaceReachesARecordLeftInPlace) {
  RealisticFrame frame;
  auto* tnr = frame.tuning<rux::jeb_rux_algo_tnr5_3_x_t>();
  auto* mrc = frame.tuning<rux::jeb_rux_algo_mrc_1_0_t>();
  auto* table = frame.tuning<rux::jeb_rux_algo_shading_table_t>();
  ASSERT_NE(tnr, nullptr);
  ASSERT_NE(mrc, nullptr);
  ASSERT_NE(table, nullptr);
  jeb_isp_vmo_run_kernels* tnr_entry = entry_of(frame, rux::kernel_id::tnr5_3);
  jeb_isp_vmo_run_kernels* pme_entry = entry_of(frame, rux::kernel_id::pme_1_0);
  jeb_isp_vmo_run_kernels* burst_entry = entry_of(frame, rux::kernel_id::burst_isp);
  ASSERT_NE(tnr_entry, nullptr);
  ASSERT_NE(pme_entry, nullptr);
  ASSERT_NE(burst_entry, nullptr);
  ASSERT_NE(tnr_entry->resolution_history, nullptr);
  // The resolutions the entries share; the quarter-size one of a few kernels is left alone.
  jeb_isp_vmo_resolution_info* const resolution = pme_entry->resolution_history;
  ASSERT_NE(resolution, nullptr);
  const jeb_isp_vmo_resolution_info first_resolution = *resolution;
  // Shading grids the test owns, so that it can rewrite them behind the same pointers.
  std::vector<uint16_t> gains(16 * 12, 1 << 10);
  jeb_qov_sa_results_v1& sa = frame.shading();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) sa.lsc_grids[y][x] = gains.data();
  }
  // Resolutions of one entry each.
  jeb_isp_vmo_resolution_info burst_resolution = first_resolution;
  jeb_isp_vmo_resolution_info pme_resolution = first_resolution;
  const int32_t luma_chroma_ratio = tnr->nm_luma_chroma_ratio;

  const std::vector<rux_test::InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      // tnr5_3 and tnr5_3_1
      {"one chroma noise value", [&](std::vector<char>&) { tnr->nm_chroma_vals[100] = 77; }},
      {"the similarity sigma", [&](std::vector<char>&) { tnr->mvd_sim_sigma = 150; }},
      {"the luma-chroma ratio", [&](std::vector<char>&) { tnr->nm_luma_chroma_ratio = 500; }},
      {"the luma-chroma ratio back", [&](std::vector<char>&) { tnr->nm_luma_chroma_ratio = luma_chroma_ratio; }},
      // Validation clamps one entry of a table per pass: the first frame clamps the first, the next
      // frames the others.
      {"two luma noise values out of range",
       [&](std::vector<char>&) {
         tnr->nm_luma_vals[3] = 10;
         tnr->nm_luma_vals[200] = 400;
       }},
      {"nothing after two values out of range", [](std::vector<char>&) {}},
      {"a spatial weight out of range", [&](std::vector<char>&) { tnr->fm_dist_spatial_weights[127] = 1000; }},
      {"the spatial weight back in range", [&](std::vector<char>&) { tnr->fm_dist_spatial_weights[127] = 9; }},
      {"the radial gain", [&](std::vector<char>&) { tnr->radial_gain = 100; }},
      {"one cell of the shading table", [&](std::vector<char>&) { table->channel_b[16 * 6 + 3] = 1.6f; }},
      {"the frame-number reset", [&](std::vector<char>&) { tnr->reset_frame_number = 1; }},
      {"the frame-number reset off", [&](std::vector<char>&) { tnr->reset_frame_number = 0; }},
      {"the tnr5_3 metadata to a restart", [&](std::vector<char>&) { tnr_entry->metadata[0] = 1; }},
      {"the tnr5_3 metadata to the steady state", [&](std::vector<char>&) { tnr_entry->metadata[0] = 2; }},
      {"the tnr5_3 metadata cleared", [&](std::vector<char>&) { tnr_entry->metadata[0] = 0; }},
      {"the tnr bypass", [&](std::vector<char>&) { tnr->bypass = 1; }},
      {"the tnr bypass off", [&](std::vector<char>&) { tnr->bypass = 0; }},
      {"the tnr5_3 entry disabled", [&](std::vector<char>&) { tnr_entry->enable = 0; }},
      {"the tnr5_3 entry enabled", [&](std::vector<char>&) { tnr_entry->enable = 1; }},
      {"the global motion on", [&](std::vector<char>&) { tnr->use_global_mv = 1; }},
      {"the global motion vector", [&](std::vector<char>&) { tnr->g_mv_x = 5; }},
      // pme_1_0 (and the resolution every kernel reads)
      {"the vertical search range", [&](std::vector<char>&) { mrc->search_range_y = 20; }},
      {"the horizontal search range", [&](std::vector<char>&) { mrc->search_range_x = 3; }},
      {"the output size",
       [&](std::vector<char>&) {
         resolution->output_width = 1920;
         resolution->output_height = 1080;
       }},
      {"a tall output", [&](std::vector<char>&) { resolution->output_height = 8000; }},
      {"the pme_1_0 entry disabled", [&](std::vector<char>&) { pme_entry->enable = 0; }},
      {"the pme_1_0 entry enabled", [&](std::vector<char>&) { pme_entry->enable = 1; }},
      {"a narrower pme_1_0 output",
       [&](std::vector<char>&) {
         pme_resolution = *resolution;
         pme_resolution.output_width = 1280;
         pme_entry->resolution_history = &pme_resolution;
       }},
      {"a shorter pme_1_0 output", [&](std::vector<char>&) { pme_resolution.output_height = 720; }},
      {"the pme_1_0 resolution history back", [&](std::vector<char>&) { pme_entry->resolution_history = resolution; }},
      {"the input crop", [&](std::vector<char>&) { resolution->input_crop.left = 64; }},
      {"the input size",
       [&](std::vector<char>&) {
         resolution->input_width = 2048;
         resolution->input_height = 1536;
       }},
      {"the resolutions back", [&](std::vector<char>&) { *resolution = first_resolution; }},
      // burst_isp
      {"one shading gain", [&](std::vector<char>&) { gains[37] = 1400; }},
      {"a missing shading plane", [&](std::vector<char>&) { sa.lsc_grids[0][1] = nullptr; }},
      {"the shading plane back", [&](std::vector<char>&) { sa.lsc_grids[0][1] = gains.data(); }},
      {"a missing last shading plane", [&](std::vector<char>&) { sa.lsc_grids[1][1] = nullptr; }},
      {"the last shading plane back", [&](std::vector<char>&) { sa.lsc_grids[1][1] = gains.data(); }},
      {"the last shading gain", [&](std::vector<char>&) { gains[16 * 12 - 1] = 900; }},
      {"the shading fraction bits", [&](std::vector<char>&) { sa.fraction_bits = 9; }},
      {"the shading fraction bits back", [&](std::vector<char>&) { sa.fraction_bits = 10; }},
      {"a shorter shading grid", [&](std::vector<char>&) { sa.grid_height = 11; }},
      {"the shading grid height back", [&](std::vector<char>&) { sa.grid_height = 12; }},
      {"no shading grid width", [&](std::vector<char>&) { sa.grid_width = 0; }},
      {"the shading grid width back", [&](std::vector<char>&) { sa.grid_width = 16; }},
      {"the burst_isp entry without a resolution history",
       [&](std::vector<char>&) { burst_entry->resolution_history = nullptr; }},
      {"the burst_isp resolution history back",
       [&](std::vector<char>&) { burst_entry->resolution_history = resolution; }},
      {"a narrower burst_isp input",
       [&](std::vector<char>&) {
         burst_resolution = *resolution;
         burst_resolution.input_width = 1000;
         burst_entry->resolution_history = &burst_resolution;
       }},
      {"the burst_isp input as wide as before", [&](std::vector<char>&) { burst_resolution.input_width = 4096; }},
      {"a buffer holding no earlier frame, a tnr and a pme input changed",
       [&](std::vector<char>& buffer) {
         std::fill_n(buffer.data(), 4, char{0});
         tnr->mvd_sim_sigma = 90;
         mrc->search_range_y = 10;
       }},
      {"nothing at the end", [](std::vector<char>&) {}},
  };

  rux_test::expect_every_change_reaches_the_output(frame, changes);
}

}  // namespace
