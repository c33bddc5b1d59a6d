// Defect pixel correction of dpc_2_0: masks and types by sensor family, SVE ridges and missing
// inputs. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/raw/defect_pixel_fixture.h"

namespace defect_pixel_test {
namespace {

// ---------------------------------------------------------------------------------------------
// dpc_2_0

struct Dpc2Case {
  // Label of the case, streamed after every failed expectation so the failing row can be found.
  std::string name;
  // Copied into in.sensor.color_order; the cases use order 1 for Bayer, 128 for the multi-exposure
  // order and 6 for RGB-IR.
  uint16_t color_order;
  // Exposure count and 16-entry exposure pattern, both handed to Dpc2Inputs::exposures, which also
  // sets the exposure times.
  int32_t exposures;
  const uint8_t* pattern;
  // Input crop given to Frame; only the RGB-IR case moves it off the origin, to (4, 6).
  jeb_rectangle crop;
  int32_t sensor_type;
  // Expected 16-entry per-position tables pelesttype and dtype of the record.
  std::vector<int32_t> pelest, dtype;
  // One value expected in all 16 entries of use_nlm.
  int32_t use_nlm;
  // Expected first two 24-entry blocks of pmasks and the first 24 entries of dmasks; the rest of
  // both tables is not checked.
  std::vector<int32_t> pmask0, pmask1, dmasks24;
  // Expected sad1_thr; the test also uses it to pick directional_details_thr, 20 for 66 and 50
  // otherwise, so every case here runs at 20.
  int32_t sad1;
  // Expected configunit_med_protection_y; the cases expect zeros for colour order 128.
  std::vector<int32_t> med_y;
  int32_t afenable;
  std::vector<int32_t> factors;
};

// Uniform 16-entry tables for per-position fields such as pelesttype and dtype.
const std::vector<int32_t> kOnes(16, 1), kZeros(16, 0), kTwos(16, 2);
// Expected dtype for colour order 6 at crop (4, 6): 2 at positions 5, 7, 13 and 15, the odd
// columns of the odd rows when read as four rows of four, 0 elsewhere.
const std::vector<int32_t> kIrDtype = {0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 2, 0, 2};
// Colour order 6, crop (4, 6): 1 1 1 1 / 5 1 5 1 / ...
const std::vector<int32_t> kPelest6 = {1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1};
// IR masks of order 6 at crop (4, 6) (even phases): ids 5 6 / 3 4; id 6 equals id 5.
const std::vector<int32_t> kIrId5 = {8,  23, 7,  8,  25, 9,  12, 23, 11, 12, 25, 13,
                                     36, 23, 35, 36, 25, 37, 40, 23, 39, 40, 25, 41};
// Three exposures: factors 128 / 256 divided by the ratio of the position's exposure: e 0 by 1,
// e 1 by 4, e 2 by 2 (ratios {2, 4, 1}, index n - e); rows gr r gr r / b gb b gb.
const std::vector<int32_t> kDividedFactors = {128, 64, 64, 256, 128, 32, 64, 128, 128, 64, 64, 256, 128, 32, 64, 128};
// Its first and last entries equal the darkness_thr 100 and brightness_thr 300 that Dpc2Inputs
// sets.
const std::vector<int32_t> kMedianProtection = {100, 237, 300};

// Bayer order 1 gives sensor type 0 with one exposure and 3 with two or three; order 128 gives 0
// with one exposure and 2 with two; order 6 gives 0. use_nlm is 1 only in the two one-exposure
// cases without IR, and order 128 expects afenable 0 although the tuning sets it to 1.
const Dpc2Case kDpc2Cases[] = {
    {"Bayer",
     1,
     1,
     kBlocks2x2,
     {0, 0, 0, 0},
     0,
     kOnes,
     kZeros,
     1,
     kB1,
     kC,
     kBayerDetail,
     66,
     kMedianProtection,
     1,
     kFactors},
    {"Bayer, two exposures",
     1,
     2,
     kBlocks2x2,
     {0, 0, 0, 0},
     3,
     kOnes,
     kZeros,
     0,
     kSveDownRight,
     {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47, 8, 23, 7, 36, 23, 35, 12, 23, 11, 40, 23, 39},
     kSveConstants,
     66,
     kMedianProtection,
     1,
     kFactors},
    {"Bayer, three exposures",
     1,
     3,
     kThreeExposures,
     {0, 0, 0, 0},
     3,
     kOnes,
     kZeros,
     0,
     kMultiExposure,
     kMultiExposure,
     kSveConstants,
     66,
     kMedianProtection,
     1,
     kDividedFactors},
    {"multi-exposure order, one exposure",
     128,
     1,
     kBlocks2x2,
     {0, 0, 0, 0},
     0,
     kOnes,
     kTwos,
     1,
     kM1,
     kC,
     kBayerDetail,
     66,
     {0, 0, 0},
     0,
     kFactors},
    {"multi-exposure order, two exposures",
     128,
     2,
     kBlocks2x2,
     {0, 0, 0, 0},
     2,
     kZeros,
     kTwos,
     0,
     kMultiExposure,
     kMultiExposure,
     {7, 5, 9, 7, 1, 3, 7, 5, 9, 7, 1, 3, 17, 21, 23, 17, 15, 19, 17, 21, 23, 17, 15, 19},
     66,
     {0, 0, 0},
     0,
     kFactors},
    {"RGB-IR order 6",
     6,
     1,
     kBlocks2x2,
     {4, 6, 0, 0},
     0,
     kPelest6,
     kIrDtype,
     0,
     kIrId5,
     kIrId5,
     kIrDetail,
     66,
     kMedianProtection,
     1,
     kFactors},
};

// Each case builds its own Frame and inputs, so nothing carries from one row to the next; the
// return value is asserted before any field is read.
TEST(Dpc20, MasksAndTypesBySensorFamily) {
  for (const Dpc2Case& c : kDpc2Cases) {
    // The case crop reaches the kernel through the resolution history that Frame sets up.
    Frame frame(id::dpc_2_0, c.crop);
    Dpc2Inputs in;
    in.sensor.color_order = c.color_order;
    in.exposures(c.exposures, c.pattern);
    in.tuning.directional_details_thr = c.sad1 == 66 ? 20 : 50;
    jeb_rux_isp_dpc_2_0_t record;
    // Poisoning marks the record so a field the kernel leaves alone reads as kUnset rather than as
    // stale data.
    rux_test::poison(record);
    // Argument order is entry, tuning, wb gains, sensor, exposure, a pointer passed as nullptr in
    // every call here, and the record.
    ASSERT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0)
        << c.name;
    EXPECT_EQ(record.sensor_type, c.sensor_type) << c.name;
    EXPECT_EQ(vec(record.pelesttype), c.pelest) << c.name;
    EXPECT_EQ(vec(record.dtype), c.dtype) << c.name;
    EXPECT_EQ(vec(record.use_nlm), std::vector<int32_t>(16, c.use_nlm)) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 0), c.pmask0) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 1), c.pmask1) << c.name;
    // dmasks is compared over its first 24 entries only, the same span as one pmasks block.
    EXPECT_EQ(std::vector<int32_t>(record.dmasks, record.dmasks + 24), c.dmasks24) << c.name;
    EXPECT_EQ(record.sad1_thr, c.sad1) << c.name;
    EXPECT_EQ(vec(record.configunit_med_protection_y), c.med_y) << c.name;
    EXPECT_EQ(record.afenable, c.afenable) << c.name;
    // In the three-exposure case, row 0 of kFactors, 128 256 128 256, against pattern row 0 1 2 0
    // gives 128, 256 / 4 = 64, 128 / 2 = 64 and 256.
    EXPECT_EQ(vec(record.hdrfactors), c.factors) << c.name;
    // These last four expectations hold for every case, whatever the colour order, exposures or
    // crop.
    EXPECT_EQ(vec(record.config_median_blend_x), (std::vector<int32_t>{0, 13, 62, 63})) << c.name;
    EXPECT_EQ(record.flip_neigb_axis, 1) << c.name;
    EXPECT_EQ(record.clamping_disable, 0) << c.name;
    // 1920 is the frame width Frame gives the resolution history.
    EXPECT_EQ(record.frame_width, 1920) << c.name;
  }
}

// Two exposures on the Bayer order, with a pattern in which exposure 0 fills the top half and
// exposure 1 the bottom half; the kernel returns 8 instead of 0 but still fills the masks and
// ridges.
TEST(Dpc20, SveRidgeAndPatternFailure) {
  Frame frame(id::dpc_2_0);
  Dpc2Inputs in;
  in.tuning.directional_details_thr = 40;  // ridge r = 25
  // Read as four rows of four: rows 0 and 1 are exposure 0, rows 2 and 3 exposure 1.
  const uint8_t rows[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  in.exposures(2, rows);
  jeb_rux_isp_dpc_2_0_t record;
  rux_test::poison(record);
  // Position 0 has three same-exposure neighbours: the default SVE masks and 8.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 8);
  // The expected block is the same as the second pmasks block of the "Bayer, two exposures" case.
  EXPECT_EQ(block_at(record.pmasks, 0), (std::vector<int32_t>{8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                                              8, 23, 7,  36, 23, 35, 12, 23, 11, 40, 23, 39}));
  // The ridge is mirrored: 25 from the low end and 127 - 25 = 102 from the high end.
  EXPECT_EQ(vec(record.config_ridges_x), (std::vector<int32_t>{0, 25, 102, 127}));
  EXPECT_EQ(vec(record.config_ridges_slope), (std::vector<int32_t>{0, 13, 0}));
  EXPECT_EQ(record.sad1_thr, 66);  // not computed for SVE: the default
}

// Each case zeroes the times after exposures() and expects sensor type 3 with the masks of the
// matching case at normal times.
TEST(Dpc20, ExposureTimesOfZeroStillCountTheExposures) {
  // Exposure times of 0 leave the exposure count as it is: two exposures take the SVE masks of
  // their pattern as with any times (the "Bayer, two exposures" case above), three the
  // multi-exposure masks, with the factors undivided (the ratios 0 / 0 are not numbers).
  const struct {
    const char* name;
    int32_t exposures;
    const uint8_t* pattern;
    std::vector<int32_t> pmask0, pmask1;
  } cases[] = {
      {"two exposures", 2, kBlocks2x2, kSveDownRight, {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                                       8, 23, 7,  36, 23, 35, 12, 23, 11, 40, 23, 39}},
      {"three exposures", 3, kThreeExposures, kMultiExposure, kMultiExposure},
  };
  for (const auto& c : cases) {
    Frame frame(id::dpc_2_0);
    Dpc2Inputs in;
    in.sensor.color_order = 1;
    in.exposures(c.exposures, c.pattern);
    // Must follow exposures(), which writes the times 100, 200 and 400 that this loop then
    // overwrites with 0.
    for (int32_t& t : in.exposure.exposure_times) t = 0;
    jeb_rux_isp_dpc_2_0_t record;
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0)
        << c.name;
    EXPECT_EQ(record.sensor_type, 3) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 0), c.pmask0) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 1), c.pmask1) << c.name;
    // Compare kDividedFactors, which the three-exposure case expects when the times are 100, 200
    // and 400.
    EXPECT_EQ(vec(record.hdrfactors), kFactors) << c.name;
  }
}

TEST(Dpc20, DisabledAndMissingInputs) {
  Frame frame(id::dpc_2_0);
  Dpc2Inputs in;
  jeb_rux_isp_dpc_2_0_t record, defaults;
  // A record holding the kernel defaults, used as the reference for the disabled and bypass
  // checks.
  set_default_values(&defaults);
  // With the entry disabled the call still returns 0, sets bypass to 1 and leaves pmasks at their
  // defaults.
  frame.entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(vec(record.pmasks), vec(defaults.pmasks));
  // The default first block equals the one the "multi-exposure order, one exposure" case expects.
  EXPECT_EQ(block_at(record.pmasks, 0), kM1);  // the default pixel masks

  frame.entry.enable = 1;
  rux_test::poison(record);
  // The exposure input is null here, yet the call returns 0 with the default bypass and a fixed
  // median protection slope.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, defaults.bypass);
  EXPECT_EQ(vec(record.configunit_med_protection_slope), (std::vector<int32_t>{0, 1023, 0}));
  // The entry stays enabled; without a resolution history the record falls back to a frame width
  // of 4208 instead of 1920.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0);
  EXPECT_EQ(record.frame_width, 4208);

  rux_test::LogCapture log;
  // A null record is the only case here that returns -1, with exactly one logged message.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: dpc_2_0: no valid output pointer."});
}

}  // namespace
}  // namespace defect_pixel_test
