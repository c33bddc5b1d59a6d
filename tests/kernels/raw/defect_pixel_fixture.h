// Frames, inputs and expected pixel masks shared by the tests of the defect pixel correction
// kernels vmo_dpc, dpc_1_1, dpc_1_3, dpc_2_0 and gd_dpc_2_1. Expected registers are worked out by
// hand in the comments (the shared arithmetic has its own tests).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/dpc_1.h"
#include "kernels/raw/dpc_2_0.h"
#include "kernels/raw/gd_dpc_2_1.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/defect_gen2.h"
#include "rux/records/isp/defect_pixel.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace defect_pixel_test {

using rux_test::vec;

namespace id = rux::kernel_id;
// The marker value that rux_test::poison leaves in fields a kernel never writes.
constexpr int32_t kUnset = rux_test::kUntouched;

// Copies the 24-entry block of the given position from a table stored as consecutive blocks of 24;
// the table must hold at least 24 x (position + 1) entries.
inline std::vector<int32_t> block_at(const int32_t* table, int position) {
  return std::vector<int32_t>(table + 24 * position, table + 24 * position + 24);
}

// A frame of 1920 x 1080 with an entry of the kernel, enabled.
struct Frame {
  // Builds a 1920 x 1080 resolution with equal input and output sizes and the given crop, then an
  // enabled run-kernel entry for the kernel id.
  explicit Frame(jeb_rux_uuid uuid, jeb_rectangle crop = {0, 0, 0, 0}) {
    resolution = rux_test::make_resolution(1920, 1080, 1920, 1080, crop);
    entry = rux_test::make_run_kernel(uuid, 1, &resolution);
    // The entry points into this object's own resolution member, so a copied Frame would still
    // point at the original one; tests build each Frame in place.
    entry.resolution_history = &resolution;
  }
  // Tests edit this directly, for example input_crop.top, and the kernel sees the change through
  // entry.resolution_history.
  jeb_isp_vmo_resolution_info resolution;
  // Tests clear enable or resolution_history on this to drive the disabled and missing-input
  // paths.
  jeb_isp_vmo_run_kernels entry;
};

// Value-initialises the gains so every other field is zero, then sets the four Bayer channel
// gains.
inline rux::jeb_rux_algo_wb_gains_accurate_t gains(float gr, float r, float b, float gb) {
  rux::jeb_rux_algo_wb_gains_accurate_t g{};
  g.gr = gr;
  g.r = r;
  g.b = b;
  g.gb = gb;
  return g;
}

// Gains gr 1, r 2, b 1, gb 1: factors 128 256 / 128 128, inverse 512 256 / 512 512.
const std::vector<int32_t> kFactors = {128, 256, 128, 256, 128, 128, 128, 128, 128, 256, 128, 256, 128, 128, 128, 128};
// Each entry times the matching factor is 65536: 128 x 512 and 256 x 256.
const std::vector<int32_t> kInverse = {512, 256, 512, 256, 512, 512, 512, 512, 512, 256, 512, 256, 512, 512, 512, 512};

// dpc_2_0 pixel masks: Bayer B1 / C checkerboard, multi-exposure 0 2 4 10 14 20 22 24 repeated.
const std::vector<int32_t> kB1 = {10, 23, 9, 26, 17, 19, 38, 25, 39, 22, 31, 29,
                                  8,  18, 2, 12, 32, 20, 40, 30, 46, 36, 16, 28};
const std::vector<int32_t> kC = {8,  17, 9,  8,  23, 15, 12, 17, 11, 12, 25, 19,
                                 25, 40, 33, 31, 40, 39, 31, 36, 37, 23, 36, 29};
// The block the dpc_2_0 defaults hold at position 0; the disabled test expects it there.
const std::vector<int32_t> kM1 = {10, 23, 9,  10, 25, 11, 22, 17, 15, 22, 31, 29,
                                  38, 23, 37, 38, 25, 39, 26, 17, 19, 26, 31, 33};
// The second block gd_dpc_2_1 writes for its Bayer cases, where dpc_2_0 expects kC.
const std::vector<int32_t> kC2 = {8,  18, 2,  10, 25, 11, 12, 32, 20, 26, 31, 33,
                                  40, 30, 46, 38, 23, 37, 36, 16, 28, 22, 17, 15};
const std::vector<int32_t> kMultiExposure = {0,  2,  4,  10, 14, 20, 22, 24, 0,  2,  4,  10,
                                             14, 20, 22, 24, 0,  2,  4,  10, 14, 20, 22, 24};
const std::vector<int32_t> kBayerDetail = {17, 15, 19, 17, 9,  11, 17, 15, 19, 17, 9,  11,
                                           31, 37, 39, 31, 29, 33, 31, 37, 39, 31, 29, 33};
const std::vector<int32_t> kIrDetail = {17, 29, 33, 17, 9, 11, 17, 29, 33, 17, 9, 11,
                                        31, 37, 39, 0,  0, 0,  31, 37, 39, 0,  0, 0};
// Expected first 24 dmasks entries whenever a case takes the SVE or three-exposure path.
const std::vector<int32_t> kSveConstants = {32, 16, 44, 32, 16, 44, 32, 16, 44, 32, 16, 44,
                                            16, 4,  32, 16, 4,  32, 16, 4,  32, 16, 4,  32};
// Read as four rows of four: 2 x 2 blocks of exposure 0 and 1 in a checkerboard.
constexpr uint8_t kBlocks2x2[16] = {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0};
// Every row runs exposures 0 1 2 0, so each column holds a single exposure.
constexpr uint8_t kThreeExposures[16] = {0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
// First SVE block of position 0 of the 2 x 2 blocks: down (31), then right (25).
const std::vector<int32_t> kSveDownRight = {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                            8, 25, 9,  36, 25, 37, 12, 25, 13, 40, 25, 41};

// Every input of dpc_2_0 and gd_dpc_2_1 in one place; the constructor sets a one-exposure
// Bayer-gain baseline that tests then change field by field.
struct Dpc2Inputs {
  rux::jeb_rux_algo_dpc_2_0_t tuning;
  // The red gain of 2 is what doubles the red factors to 256 in kFactors.
  rux::jeb_rux_algo_wb_gains_accurate_t wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
  // Zeroed, so colour order and pattern are 0 until a test or exposures() sets them.
  vuq_general_data_t sensor{};
  rux::jeb_rux_algo_exposure_parameters_t exposure;
  rux::jeb_rux_algo_disparity_t disparity;
  // Only gd_dpc_2_1 takes the disparity and sve inputs; dpc_2_0 tests leave them at their init
  // values.
  rux::jeb_rux_algo_sve_t sve;
  // Each init runs before the overrides, so the overrides win; the thresholds set here feed sad1
  // and the median protection curve.
  Dpc2Inputs() {
    rux::init(&tuning);
    rux::init(&exposure);
    rux::init(&disparity);
    rux::init(&sve);
    tuning.directional_details_thr = 20;
    tuning.brightness_thr = 300;
    tuning.darkness_thr = 100;
    tuning.afenable = 1;
    tuning.med_blend_power = 16;
    exposure.num_of_exposures = 1;
  }
  // pattern must hold 16 bytes; the three times are written whatever the count, so exposure ratios
  // are the same for two and three exposures.
  void exposures(int32_t count, const uint8_t* pattern) {
    exposure.num_of_exposures = count;
    const int32_t times[3] = {100, 200, 400};
    for (int i = 0; i < 3; ++i) exposure.exposure_times[i] = times[i];
    std::memcpy(sensor.sve_pattern, pattern, 16);
  }
};

}  // namespace defect_pixel_test
