// The colour kernels (both b2i_sie generations, acm_1_1, vmo_acm, ltm_de_gamma_1_0, gammatm_v3,
// tm_app) and linearizationwb_dss leave their records in place while their inputs stay. After each
// change made in place between frames (in the tuning blob, behind the same pointers) run into the
// same buffer, the frame gives the same bytes as the same frame run on a fresh thread, which keeps
// nothing of earlier writes, into the buffer as it was, with the tuning blob as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

#include "layout/kernel_id.h"
#include "run/last_write.h"
#include "rux/direct_results/qov.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/gamma_tone.h"
#include "support/frame_builders.h"
#include "support/in_place_changes.h"
#include "support/realistic_frame.h"
#include "utils/content_memo.h"

namespace {

using rux_test::RealisticFrame;

// Each change below is applied between frames and stays applied, so every later change starts from
// the inputs that all earlier ones left behind; the frame after each change must match, byte for
// byte, the same frame run on a fresh thread.
TEST(RunColourInPlace, EveryChangeInPlaceReachesARecordLeftInPlace) {
  RealisticFrame frame;
  // frame.tuning<T>() gives a pointer into the frame's tuning blob, so the changes below write
  // into the blob without moving any pointer the kernels receive.
  auto* gtm = frame.tuning<rux::jeb_rux_algo_gamma_tone_map_t>();
  auto* media = frame.tuning<rux::jeb_rux_algo_media_format_t>();
  auto* effect = frame.tuning<rux::jeb_rux_algo_color_effect_t>();
  auto* b2i = frame.tuning<rux::jeb_rux_algo_b2i_sie_t>();
  auto* sharpening = frame.tuning<rux::jeb_rux_algo_sharpening_t>();
  auto* ccm = frame.tuning<rux::jeb_rux_algo_color_correction_matrix_t>();
  auto* acc = frame.tuning<rux::jeb_rux_algo_advanced_color_correction_matrix_t>();
  auto* linearization = frame.tuning<rux::jeb_rux_algo_linearization_wb_t>();
  auto* wb = frame.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>();
  auto* ltm_de = frame.tuning<rux::jeb_rux_algo_ltm_de_1_0_t>();
  auto* v3_control = frame.tuning<rux::jeb_rux_algo_gammatm_v3_control_t>();
  auto* exposure = frame.tuning<rux::jeb_rux_algo_exposure_parameters_t>();
  // The tuning records of the blob these kernels read (the others take their defaults).
  for (const void* record : std::initializer_list<const void*>{gtm, media, effect, b2i, sharpening, ccm, acc,
                                                               linearization, wb, ltm_de, v3_control, exposure}) {
    // A missing record would make a change below write through null, so the test stops here.
    ASSERT_NE(record, nullptr);
  }
  // Saved so that the "back" changes return the transfer function to its first value; a record
  // kept from the changed value would then differ from the fresh run.
  const uint32_t first_oetf = media->oetf;

  // The order matters: pairs such as the refused sector count followed by 24 check that a record
  // is recomputed when an input returns to an earlier value, not only when it moves away from one.
  const std::vector<rux_test::InPlaceChange> changes = {
      {"nothing", [](std::vector<char>&) {}},
      {"one tone-map point", [&](std::vector<char>&) { gtm->tone_map[5] *= 1.5f; }},
      {"the largest tone-map gain", [&](std::vector<char>&) { gtm->tone_map[10] = 3.5f; }},
      {"the last tone-map point", [&](std::vector<char>&) { gtm->tone_map[2047] = 0.5f; }},
      {"one gamma point", [&](std::vector<char>&) { gtm->gamma[100] = 0.25f; }},
      {"the tone-map size", [&](std::vector<char>&) { gtm->tone_map_lut_size = 1000; }},
      {"the transfer function", [&](std::vector<char>&) { media->oetf = first_oetf == 32 ? 0u : 32u; }},
      {"the transfer function back", [&](std::vector<char>&) { media->oetf = first_oetf; }},
      {"an unknown transfer function", [&](std::vector<char>&) { media->oetf = 200; }},
      {"the transfer function back again", [&](std::vector<char>&) { media->oetf = first_oetf; }},
      {"the tuning's own transfer function", [&](std::vector<char>&) { media->oetf = 240; }},
      {"one gamma point of the tuning's own transfer function", [&](std::vector<char>&) { gtm->gamma[300] = 0.5f; }},
      {"the transfer function back from the tuning's own", [&](std::vector<char>&) { media->oetf = first_oetf; }},
      {"the quantisation range",
       [&](std::vector<char>&) { media->quantization_range = media->quantization_range == 32 ? 64 : 32; }},
      {"the colour space", [&](std::vector<char>&) { media->colorspace = 64; }},
      {"the colour conversion", [&](std::vector<char>&) { media->csc = 64; }},
      {"the binary colour effect",
       [&](std::vector<char>&) {
         // Both fields of the colour effect change in the same frame, so the record must follow
         // two inputs that move together.
         effect->effect = 64;
         effect->brightness_level = 0.25f;
       }},
      {"the colour effect off", [&](std::vector<char>&) { effect->effect = 0; }},
      {"the manual hue", [&](std::vector<char>&) { effect->manual_hue = 20; }},
      {"the chroma filter power", [&](std::vector<char>&) { b2i->cnr_fir_power = 40; }},
      {"the tone-map switch of the enhancement block",
       [&](std::vector<char>&) { b2i->gamma_tm_enable = b2i->gamma_tm_enable != 0 ? 0 : 1; }},
      {"the sharpening amount", [&](std::vector<char>&) { sharpening->amount = 300; }},
      {"one colour matrix gain", [&](std::vector<char>&) { ccm->ccm_gains[1] += 0.125f; }},
      {"one sector matrix coefficient", [&](std::vector<char>&) { acc->ccm_matrices[10] += 0.25f; }},
      {"one sector hue", [&](std::vector<char>&) { acc->hue_of_sectors[3] += 2.0f; }},
      {"a sector count that is refused", [&](std::vector<char>&) { acc->number_of_sectors = 12; }},
      {"the sector count back", [&](std::vector<char>&) { acc->number_of_sectors = 24; }},
      {"one linearisation point", [&](std::vector<char>&) { linearization->lut_r[7] += 3; }},
      {"the Bayer type", [&](std::vector<char>&) { linearization->bayer_type = (linearization->bayer_type + 1) % 4; }},
      {"the red gain", [&](std::vector<char>&) { wb->r = 2.2f; }},
      {"the detail filter switch", [&](std::vector<char>&) { ltm_de->enable_ltm_de = ltm_de->enable_ltm_de ? 0 : 1; }},
      {"the gamma order", [&](std::vector<char>&) { v3_control->gammaBeforeTM = v3_control->gammaBeforeTM ? 0 : 1; }},
      {"the analog gain", [&](std::vector<char>&) { exposure->analog_gain[0] *= 2.0f; }},
      {"a buffer holding no earlier frame, a tone-map point changed",
       [&](std::vector<char>& buffer) {
         // Clearing the first four bytes means the buffer no longer holds an earlier frame, and a
         // tone-map point changes in the same frame.
         std::fill_n(buffer.data(), 4, char{0});
         gtm->tone_map[7] = 0.75f;
       }},
  };

  // The changes are applied in the order listed, and the helper makes the comparison after each
  // one.
  rux_test::expect_every_change_reaches_the_output(frame, changes);
}

// gammatm_v3 reads the IR statistics and the exposure only together (the realistic frame has no IR
// statistics). Runs of one handle call the kernel with its record in place; after each change of
// those inputs (the levels behind the same pointer among them), the record equals the record the
// kernel writes outside a run, where it leaves nothing in place.
TEST(RunColourInPlace, GammatmV3IrInputsReachARecordLeftInPlace) {
  // The entry for gammatm_v3 is passed as the first argument of every compute call below.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::gammatm_v3);
  rux::jeb_rux_algo_gamma_tone_map_t gtm{};
  rux::jeb_rux_algo_gammatm_v3_control_t control{};
  rux::jeb_rux_algo_media_format_t media{};
  rux::jeb_rux_algo_color_effect_t effect{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  // The zero-initialised records are first given their defaults by rux::init; the lines after that
  // override only the fields this test needs.
  rux::init(&gtm);
  rux::init(&control);
  rux::init(&media);
  rux::init(&effect);
  rux::init(&exposure);
  // Every tone-map point is set to 3.0 and both gains to 2.0, so the record is computed from
  // values that differ from the defaults.
  for (float& g : gtm.tone_map) g = 3.0f;
  exposure.analog_gain[0] = 2.0f;
  exposure.digital_gain[0] = 2.0f;
  // Traced through the changes: by the time "the same levels elsewhere" is reached, levels holds
  // 100, 900 and 1200 at indices 5, 13 and 21, while same_levels_elsewhere holds 100, 300 and 200
  // there, so that change moves both the address and the values.
  uint16_t levels[24] = {};
  levels[5] = 100;
  levels[13] = 300;
  levels[21] = 200;
  const uint16_t same_levels_elsewhere[24] = {0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 200};
  jeb_qov_rgbir_t rgbir{};
  rgbir.ir_levels = levels;
  rgbir.ir_offset = 100.0f;
  rgbir.exposure_divisor = 200.0f;
  rgbir.level_divisor = 100.0f;
  rgbir.gain_weight = 2.0f;
  rgbir.limit = 1000.0f;
  // The exposure goes through this pointer so that a change can pass null in its place and later
  // restore it.
  const rux::jeb_rux_algo_exposure_parameters_t* given_exposure = &exposure;

  // Unlike the frame changes, these take no buffer, because this test writes the record directly
  // rather than through an output buffer.
  struct IrChange {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<IrChange> changes = {
      {"nothing", [] {}},
      {"the largest level", [&] { levels[13] = 900; }},
      {"the last level", [&] { levels[21] = 1200; }},
      {"the same levels elsewhere", [&] { rgbir.ir_levels = same_levels_elsewhere; }},
      {"the levels back", [&] { rgbir.ir_levels = levels; }},
      {"the level offset", [&] { rgbir.ir_offset = 50.0f; }},
      {"the exposure divisor", [&] { rgbir.exposure_divisor = 20.0f; }},
      {"the analog gain", [&] { exposure.analog_gain[0] = 8.0f; }},
      {"the digital gain", [&] { exposure.digital_gain[0] = 1.0f; }},
      {"no exposure", [&] { given_exposure = nullptr; }},
      {"the exposure again", [&] { given_exposure = &exposure; }},
      {"no levels", [&] { rgbir.ir_levels = nullptr; }},
      {"the levels again", [&] { rgbir.ir_levels = levels; }},
  };

  constexpr uint64_t kHandle = uint64_t{1} << 40;  // a number no handle of the process takes
  // Incremented by every in-place run, so each call gets a new run number under the same handle.
  uint64_t run = 0;
  // kept is reused for every run and keeps whatever the kernel leaves in place; fresh is rebuilt
  // from kept's bytes before each comparison.
  auto kept = std::make_unique<jeb_rux_isp_gammatm_v3_t>();
  auto fresh = std::make_unique<jeb_rux_isp_gammatm_v3_t>();
  // Zeroed once only; later runs start from whatever the previous run left in kept.
  std::memset(kept.get(), 0, sizeof *kept);
  // The three scopes are built in this order and released in reverse when the lambda returns, so
  // the compute call runs inside a run of kHandle with kept marked as the record left in place.
  const auto run_in_place = [&] {
    const rux::RunScope scope;
    const rux::RunInProgressScope in_run(kHandle, ++run);
    const rux::RecordInPlace in_place(kept.get());
    EXPECT_EQ(jeb_rux_compute_gammatm_v3(&entry, &gtm, &control, &media, &effect, &rgbir, given_exposure, kept.get()),
              0);
  };
  for (const IrChange& change : changes) {
    // Two runs before the change let the in-place record reflect the old inputs.
    run_in_place();
    run_in_place();
    change.apply();
    // The copy is taken before the in-place run, so both sides start from the same bytes; any
    // difference can then only come from kept holding content computed from the old inputs.
    std::memcpy(fresh.get(), kept.get(), sizeof *kept);
    run_in_place();
    // This call runs outside any scope, so according to the comment above this test the kernel
    // writes the record fully from the current inputs.
    EXPECT_EQ(jeb_rux_compute_gammatm_v3(&entry, &gtm, &control, &media, &effect, &rgbir, given_exposure, fresh.get()),
              0);
    EXPECT_EQ(std::memcmp(kept.get(), fresh.get(), sizeof *kept), 0) << "after changing " << change.what;
  }
}

}  // namespace
