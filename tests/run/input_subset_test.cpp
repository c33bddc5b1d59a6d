/*
 * Checks validate_rux_input_subset and validate_subset on records reached through a structure's
 * algo record slots. Default records pass unchanged. Out-of-range values are clamped in place, in
 * the record the slot points at, and the call returns false when anything changed. An array check
 * stops at its first changed element, so each later pass reaches the next one.
 */
#include "run/input_subset.h"

#include <gtest/gtest.h>

#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tone.h"
#include "support/structure_fixture.h"

namespace {

using rux_test::slot;

TEST(InputSubset, DefaultsPassUnchanged) {
  // make_structure points every slot at its default record.
  auto s = rux_test::make_structure();
  EXPECT_TRUE(validate_rux_input_subset(s.get()));
}

// Each write goes through the slot, so the checks below see the clamped values in those same
// records.
TEST(InputSubset, ClampsLandInTheRecordTheSlotPointsAt) {
  auto s = rux_test::make_structure();
  auto* shading = slot<rux::jeb_rux_algo_shading_table_t>(*s);
  shading->width = 200;
  shading->height = 10;
  auto* rgbir = slot<rux::jeb_rux_algo_rgb_ir_2_0_t>(*s);
  rgbir->IRmodelGridIndices[0] = 3;
  rgbir->IRmodelGridIndices[1] = 20;
  rgbir->IRmodelGridIndices[2] = 40;
  rgbir->IRmodelGridIndices[3] = 5;
  auto* gdc = slot<rux::jeb_rux_algo_vmo_gdc_hw_t>(*s);
  gdc->filter_size = 3;
  auto* gdc4 = slot<rux::jeb_rux_algo_vmo_gdc4_2_hw_t>(*s);
  gdc4->filter_size = 7;
  auto* dpc11 = slot<rux::jeb_rux_algo_dpc_1_1_t>(*s);
  dpc11->configunitcolddistvsmedian_x[0] = 5000;
  auto* gamma = slot<rux::jeb_rux_algo_gamma_tone_map_t>(*s);
  gamma->gamma_lut_size = 4294967295u;  // unsigned: the largest value, clamped to 2048
  auto* pme = slot<rux::jeb_rux_algo_pme_1_0_t>(*s);
  pme->dest_block_size_max_y[0] = 0;
  pme->dest_block_size_max_y[1] = 0;
  pme->dest_block_size_max_x = 0;

  // A single call clamps every record: shading width goes from 200 to 128 while height 10 stays,
  // rgbir index 20 becomes 15, gdc filter 3 becomes 4 and gdc4 filter 7 becomes 6.
  EXPECT_FALSE(validate_rux_input_subset(s.get()));
  EXPECT_EQ(shading->width, 128);
  EXPECT_EQ(shading->height, 10);
  EXPECT_EQ(rgbir->IRmodelGridIndices[1], 15);
  EXPECT_EQ(rgbir->IRmodelGridIndices[2], 40);  // the array check stops at its first change
  EXPECT_EQ(gdc->filter_size, 4);
  EXPECT_EQ(gdc4->filter_size, 6);
  // The out-of-range dpc_1_1 value 5000 becomes 4090, and the largest unsigned gamma lut size
  // becomes 2048.
  EXPECT_EQ(dpc11->configunitcolddistvsmedian_x[0], 4090);
  EXPECT_EQ(gamma->gamma_lut_size, 2048u);
  // Of the zeroed pme sizes, y[0] rises to 32 and x rises to 128, while y[1] stays 0.
  EXPECT_EQ(pme->dest_block_size_max_y[0], 32);
  EXPECT_EQ(pme->dest_block_size_max_y[1], 0);
  EXPECT_EQ(pme->dest_block_size_max_x, 128);
  // They stay: the next pass finds the clamped values (and the next array element).
  EXPECT_FALSE(validate_rux_input_subset(s.get()));
  // The second pass clamps rgbir element 2 from 40 to 15, the element the first pass stopped
  // before.
  EXPECT_EQ(rgbir->IRmodelGridIndices[2], 15);
}

// Both dpc versions clamp configunithotdistvsneighb_y into 0..4095, so -1 becomes 0 and 5000
// becomes 4095; the untouched dpc_1_1 record still passes.
TEST(InputSubset, TheThreeDefectPixelRecordsShareOneRule) {
  auto s = rux_test::make_structure();
  slot<rux::jeb_rux_algo_dpc_2_0_t>(*s)->configunithotdistvsneighb_y[2] = -1;
  slot<rux::jeb_rux_algo_dpc_1_3_t>(*s)->configunithotdistvsneighb_y[2] = 5000;
  EXPECT_FALSE(validate_subset(slot<rux::jeb_rux_algo_dpc_2_0_t>(*s)));
  EXPECT_FALSE(validate_subset(slot<rux::jeb_rux_algo_dpc_1_3_t>(*s)));
  EXPECT_TRUE(validate_subset(slot<rux::jeb_rux_algo_dpc_1_1_t>(*s)));
  EXPECT_EQ(slot<rux::jeb_rux_algo_dpc_2_0_t>(*s)->configunithotdistvsneighb_y[2], 0);
  EXPECT_EQ(slot<rux::jeb_rux_algo_dpc_1_3_t>(*s)->configunithotdistvsneighb_y[2], 4095);
}

}  // namespace
