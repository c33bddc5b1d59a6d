// The lens shading tables of lsc_1_2 are left in the output buffer when the record, found in place,
// already holds the tables of the same grids. After each change between frames (in place behind the
// same pointers, through other pointers, in the entry and in the tuning blob), a frame run into the
// same buffer gives the same bytes as the same frame run on a fresh thread (which knows nothing of
// earlier writes) into the buffer as it was, with the tuning blob as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "rux/direct_results/qov.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/tnr.h"
#include "support/in_place_changes.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

// Shading grids of 16 x 12 gains (10 fraction bits) the test owns: four vignetting grids that
// differ per channel, so that every table of the record differs from the others.
struct OwnedGrids {
  // 16 x 12 = 192 gains per grid.
  static constexpr int kPoints = 16 * 12;
  std::vector<std::vector<uint16_t>> grids;

  // Five grids: four for the 2 x 2 pointer table, and a spare (index 4) that a pointer can be
  // moved to. r2 is the squared distance from the centre in doubled coordinates. Corner (0,0) of
  // grid 0 gives 1024 + 346 * 3 = 2062; point (7,5) gives 1024 + 2 * 3 = 1030. The largest gain,
  // 1024 + 346 * 7 + 20 = 3466, fits in uint16_t.
  OwnedGrids() : grids(5, std::vector<uint16_t>(kPoints)) {
    for (int c = 0; c < 5; ++c) {
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
          const int r2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 11) * (2 * y - 11);
          grids[c][static_cast<std::size_t>(y * 16 + x)] = static_cast<uint16_t>(1024 + r2 * (3 + c) + 5 * c);
        }
      }
    }
  }
  // The pointer stays valid while `grids` is not resized, so writes through it change the gains
  // that the frame's shading results point at.
  uint16_t* grid(int c) { return grids[static_cast<std::size_t>(c)].data(); }
};

// Returns the group's first entry with this kernel id, or null when there is none.
jeb_isp_vmo_run_kernels* entry_of(RealisticFrame& frame, jeb_rux_uuid uuid) {
  jeb_isp_vmo_program_group* group = frame.group();
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    if (group->run_kernels[i].kernel_uuid == uuid) return &group->run_kernels[i];
  }
  return nullptr;
}

using rux_test::expect_every_change_reaches_the_output;
using rux_test::InPlaceChange;

TEST(RunLensShadingInPlace, EveryShadingChangeReachesTablesLeftInPlace) {
  RealisticFrame frame;
  OwnedGrids owned;
  jeb_qov_sa_results_v1& sa = frame.shading();
  // Grid index y * 2 + x: [0][0] is grid 0 (Gr), [0][1] is grid 1 (R), [1][0] is grid 2 (B) and
  // [1][1] is grid 3 (Gb), matching the change names below.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) sa.lsc_grids[y][x] = owned.grid(y * 2 + x);
  }
  sa.update = 1;
  jeb_isp_vmo_run_kernels* lsc = entry_of(frame, rux::kernel_id::lsc_1_2);
  ASSERT_NE(lsc, nullptr);
  // The entry's own resolution, so that its table size can change alone.
  jeb_isp_vmo_resolution_info resolution = *lsc->resolution_history;
  lsc->resolution_history = &resolution;
  auto* sve = frame.tuning<rux::jeb_rux_algo_sve_t>();
  auto* exposure = frame.tuning<rux::jeb_rux_algo_exposure_parameters_t>();
  ASSERT_NE(sve, nullptr);
  ASSERT_NE(exposure, nullptr);
  // Saved so that "one exposure again" restores the exact starting values.
  const int32_t first_sve = sve->enable;
  const int32_t first_exposures = exposure->num_of_exposures;
  vuq_general_data_t& general = frame.general_data();

  // Entries named "back" or "again" undo earlier entries, so the list is read in order. Only the
  // buffer entries use the buffer argument.
  const std::vector<InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      {"one gain of the Gr grid", [&](std::vector<char>&) { owned.grid(0)[37] = 1500; }},
      {"the last gain of the B grid", [&](std::vector<char>&) { owned.grid(2)[OwnedGrids::kPoints - 1] = 2000; }},
      {"every gain of the R grid",
       [&](std::vector<char>&) { std::fill_n(owned.grid(1), OwnedGrids::kPoints, uint16_t{1300}); }},
      {"the R grid back to the Gr grid's gains",
       [&](std::vector<char>&) { std::copy_n(owned.grid(0), OwnedGrids::kPoints, owned.grid(1)); }},
      {"the R and B grids swapped", [&](std::vector<char>&) { std::swap(sa.lsc_grids[0][1], sa.lsc_grids[1][0]); }},
      {"the Gb pointer to another grid", [&](std::vector<char>&) { sa.lsc_grids[1][1] = owned.grid(4); }},
      {"the Gb pointer to the Gr grid", [&](std::vector<char>&) { sa.lsc_grids[1][1] = sa.lsc_grids[0][0]; }},
      {"the Gb pointer back", [&](std::vector<char>&) { sa.lsc_grids[1][1] = owned.grid(3); }},
      {"the fraction bits", [&](std::vector<char>&) { sa.fraction_bits = 9; }},
      {"the fraction bits back", [&](std::vector<char>&) { sa.fraction_bits = 10; }},
      {"a narrower grid", [&](std::vector<char>&) { sa.grid_width = 15; }},
      {"a shorter grid", [&](std::vector<char>&) { sa.grid_height = 11; }},
      {"the grid size back",
       [&](std::vector<char>&) {
         // The grid returns to its full 16 x 12 size.
         sa.grid_width = 16;
         sa.grid_height = 12;
       }},
      {"the colour order", [&](std::vector<char>&) { sa.color_order = 0; }},
      {"the colour order back", [&](std::vector<char>&) { sa.color_order = 1; }},
      {"the output width", [&](std::vector<char>&) { resolution.output_width = 1920; }},
      {"the output height", [&](std::vector<char>&) { resolution.output_height = 1080; }},
      {"the output size back",
       [&](std::vector<char>&) {
         resolution.output_width = 4096;
         resolution.output_height = 3072;
       }},
      {"the update flag cleared", [&](std::vector<char>&) { sa.update = 0; }},
      {"the update flag set, a gain changed",
       [&](std::vector<char>&) {
         sa.update = 1;
         owned.grid(3)[100] = 1111;
       }},
      {"the entry disabled", [&](std::vector<char>&) { lsc->enable = 0; }},
      {"the entry enabled, a gain changed",
       [&](std::vector<char>&) {
         lsc->enable = 1;
         owned.grid(0)[0] = 1900;
       }},
      {"two exposures on a spatially varying sensor (greens share a grid)",
       [&](std::vector<char>&) {
         // Both fields change in one frame.
         sve->enable = 1;
         exposure->num_of_exposures = 2;
       }},
      {"the Gr pixel's exposure byte", [&](std::vector<char>&) { general.sve_pattern[1] = 1; }},
      {"one exposure again",
       [&](std::vector<char>&) {
         // Undoes both exposure changes and the pattern byte together.
         general.sve_pattern[1] = 0;
         sve->enable = first_sve;
         exposure->num_of_exposures = first_exposures;
       }},
      {"an md colour order (4x4 tables)", [&](std::vector<char>&) { sa.color_order = vuq_bayer_order_grbg_md; }},
      {"an md colour order on a multi-exposure sensor (averaged pairs)",
       [&](std::vector<char>&) { general.sve_pattern[5] = 1; }},
      {"a Bayer colour order again",
       [&](std::vector<char>&) {
         general.sve_pattern[5] = 0;
         sa.color_order = 1;
       }},
      {"a buffer holding no earlier frame, a gain changed",
       [&](std::vector<char>& buffer) {
         // Only the first four bytes are cleared. The rest of the earlier frame's bytes stay in
         // the buffer, but its start no longer holds them.
         std::fill_n(buffer.data(), 4, char{0});
         owned.grid(2)[50] = 1700;
       }},
      {"the gain back", [&](std::vector<char>&) { owned.grid(2)[50] = 1024; }},
      {"a zeroed buffer", [&](std::vector<char>& buffer) { std::fill(buffer.begin(), buffer.end(), char{0}); }},
  };

  // Runs the changes against the frame.
  expect_every_change_reaches_the_output(frame, changes);
}

// The multi-frame compositing record is left in place while its tuning, its entry's bit depths and
// resolution history and the scene-change results stay the same bytes.
TEST(RunLensShadingInPlace, EveryCompositingChangeReachesARecordLeftInPlace) {
  RealisticFrame frame;
  jeb_isp_vmo_run_kernels* mrc = entry_of(frame, rux::kernel_id::mrc_1_0);
  ASSERT_NE(mrc, nullptr);
  // The entry gets its own copy of the resolution, so that the copy can change, or the pointer be
  // cleared, without touching other entries.
  jeb_isp_vmo_resolution_info resolution = *mrc->resolution_history;
  mrc->resolution_history = &resolution;
  auto* tuning = frame.tuning<rux::jeb_rux_algo_mrc_1_0_t>();
  ASSERT_NE(tuning, nullptr);
  // The direct results are reached through a const pointer, so the cast lets the test attach
  // scene-change results.
  auto* results = const_cast<jeb_rux_direct_results*>(frame.results());
  jeb_qov_scd_results scd{0.5f, 0.5f};

  const std::vector<InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      {"the radial gain", [&](std::vector<char>&) { tuning->radial_gain = 30000; }},
      {"a motion bias", [&](std::vector<char>&) { tuning->full_res_neighbor_bias = 200; }},
      {"the first noise-model point", [&](std::vector<char>&) { tuning->nm_Y_xcu[0] = -500; }},
      {"the last tuning field", [&](std::vector<char>&) { tuning->output_bpp = 8; }},
      {"an out-of-range search range", [&](std::vector<char>&) { tuning->search_range_x = 99; }},
      {"the entry's input bit depth", [&](std::vector<char>&) { mrc->input_bpp = 8; }},
      {"the entry's output bit depth", [&](std::vector<char>&) { mrc->output_bpp = 12; }},
      {"the input crop", [&](std::vector<char>&) { resolution.input_crop.left = 128; }},
      {"the output size",
       [&](std::vector<char>&) {
         resolution.output_width = 1920;
         resolution.output_height = 1080;
       }},
      {"no resolution history", [&](std::vector<char>&) { mrc->resolution_history = nullptr; }},
      {"the resolution history back", [&](std::vector<char>&) { mrc->resolution_history = &resolution; }},
      {"scene-change results given", [&](std::vector<char>&) { results->scd_results = &scd; }},
      {"the scene-change confidence", [&](std::vector<char>&) { scd.confidence = 0.01f; }},
      {"the entry disabled", [&](std::vector<char>&) { mrc->enable = 0; }},
      {"the entry enabled, the radial gain changed",
       [&](std::vector<char>&) {
         mrc->enable = 1;
         tuning->radial_gain = 1000;
       }},
      {"a buffer holding no earlier frame, a motion bias changed",
       [&](std::vector<char>& buffer) {
         // As with the shading record, only the first four bytes of the earlier frame are cleared.
         std::fill_n(buffer.data(), 4, char{0});
         tuning->center_motion_bias = 17;
       }},
      {"the motion bias back", [&](std::vector<char>&) { tuning->center_motion_bias = 128; }},
      {"a zeroed buffer", [&](std::vector<char>& buffer) { std::fill(buffer.begin(), buffer.end(), char{0}); }},
  };
  expect_every_change_reaches_the_output(frame, changes);
  // `scd` is declared after `frame` and is destroyed first, so the results must stop pointing at
  // it.
  results->scd_results = nullptr;
}

}  // namespace
