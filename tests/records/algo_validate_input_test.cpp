// validate_rux_input: every current tuning record in table order, stopping at the first record
// that was not in range; null slots (a handle that has not run) are skipped.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "algo_test_support.h"
#include "support/log_capture.h"

namespace {

using algo_test::RecordBuffer;

// Each test starts from a new structure whose slots all point at their default copies, so
// validate_rux_input walks the defaults unless a test maps its own buffer into a slot.
class ValidateInput : public ::testing::Test {
 protected:
  void SetUp() override {
    structure_ = algo_test::structure_with_defaults();
    algo_test::point_slots_at_defaults(structure_.get());
  }

  // Puts a caller's record ("from the tuning blob") into a slot.
  void map(rux::jeb_rux_algo_row row, RecordBuffer& record) { structure_->algo_record_slots[row] = record.data(); }

  // The structure is about 470 KB, so it is held on the heap.
  std::unique_ptr<jeb_rux_structure> structure_;
};

// Validating the untouched defaults must succeed, leave every byte as it was and log nothing.
TEST_F(ValidateInput, DefaultsAreInRangeAndStayUnchanged) {
  rux_test::LogCapture log;
  std::vector<unsigned char> before(sizeof(rux::jeb_rux_algo_record_defaults));
  std::memcpy(before.data(), &structure_->algo_record_defaults, before.size());
  EXPECT_TRUE(validate_rux_input(structure_.get()));
  EXPECT_EQ(std::memcmp(before.data(), &structure_->algo_record_defaults, before.size()), 0);
  EXPECT_TRUE(log.lines().empty());
}

// Each call clamps at most one out-of-range value and then returns false: the walk goes in table
// order, so row 2 is handled on the first call and row 192 on the second.
TEST_F(ValidateInput, StopsAtTheFirstRecordOutOfRange) {
  RecordBuffer blending(rux::jeb_rux_algo_uuid_af_y_blending);  // row 2
  blending.set<int32_t>(ALGO_AT(af_y_blending, af_y_blending_weight, 0), 200);
  map(rux::jeb_rux_algo_row_af_y_blending, blending);
  RecordBuffer plc(rux::jeb_rux_algo_uuid_xnr5_plc_adaptation);  // row 192, two fields out of range
  plc.set<int32_t>(ALGO_AT(xnr5_plc_adaptation, low_gamma, 0), 0);
  plc.set<int32_t>(ALGO_AT(xnr5_plc_adaptation, slope, 0), 2000000);
  map(rux::jeb_rux_algo_row_xnr5_plc_adaptation, plc);

  // The caller's record is clamped in place; row 192 is not reached.
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  // The weight of 200 has been clamped to 128.
  EXPECT_EQ(blending.get<int32_t>(ALGO_AT(af_y_blending, af_y_blending_weight, 0)), 128);
  // Still 0 here, which shows the first call never reached row 192.
  EXPECT_EQ(plc.get<int32_t>(ALGO_AT(xnr5_plc_adaptation, low_gamma, 0)), 0);

  // The next call gets past row 2 and clamps both fields of the last row.
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  // On the second call, low_gamma goes from 0 up to 100000.
  EXPECT_EQ(plc.get<int32_t>(ALGO_AT(xnr5_plc_adaptation, low_gamma, 0)), 100000);
  EXPECT_EQ(plc.get<int32_t>(ALGO_AT(xnr5_plc_adaptation, slope, 0)), 1000000);

  // A third call finds nothing to clamp and returns true.
  EXPECT_TRUE(validate_rux_input(structure_.get()));
}

// Two bad elements of one array take two calls: the first call stops before element 7 and the
// second clamps it from -9 to -1; row 129 is reached only on the third call.
TEST_F(ValidateInput, AnArrayWithTwoBadElementsHoldsTheWalkTwice) {
  RecordBuffer mapper(rux::jeb_rux_algo_uuid_dol_mapper);  // row 64
  mapper.set<int32_t>(ALGO_AT(dol_mapper, mapping, 1), 99);
  mapper.set<int32_t>(ALGO_AT(dol_mapper, mapping, 7), -9);
  map(rux::jeb_rux_algo_row_dol_mapper, mapper);
  RecordBuffer padding(rux::jeb_rux_algo_uuid_padding_support);  // row 129
  padding.set<int32_t>(ALGO_AT(padding_support, padval, 0), 3);
  map(rux::jeb_rux_algo_row_padding_support, padding);

  EXPECT_FALSE(validate_rux_input(structure_.get()));
  EXPECT_EQ(mapper.get<int32_t>(ALGO_AT(dol_mapper, mapping, 7)), -9);
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  EXPECT_EQ(mapper.get<int32_t>(ALGO_AT(dol_mapper, mapping, 7)), -1);
  // The padding value of 3 is still untouched after two calls.
  EXPECT_EQ(padding.get<int32_t>(ALGO_AT(padding_support, padval, 0)), 3);
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  EXPECT_EQ(padding.get<int32_t>(ALGO_AT(padding_support, padval, 0)), 2);
  // The fourth call finds everything in range.
  EXPECT_TRUE(validate_rux_input(structure_.get()));
}

// The crop_video record is written through crop_stills field offsets and clamped with crop_stills
// ranges, so 70000 becomes 65535.
TEST_F(ValidateInput, AMappedAliasIsTestedWithItsBaseRanges) {
  RecordBuffer video(rux::jeb_rux_algo_uuid_crop_video);  // row 52
  video.set<int32_t>(ALGO_AT(crop_stills, left_border, 0), 70000);
  map(rux::jeb_rux_algo_row_crop_video, video);
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  EXPECT_EQ(video.get<int32_t>(ALGO_AT(crop_stills, left_border, 0)), 65535);
}

// With no buffer mapped, the slot points at the default copy, so the clamp writes into
// algo_record_defaults itself and lowers 127 to 126.
TEST_F(ValidateInput, ClampsLandInTheDefaultCopies) {
  structure_->algo_record_defaults.vmo_dpc.fix_x2 = 127;
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  EXPECT_EQ(structure_->algo_record_defaults.vmo_dpc.fix_x2, 126);
  EXPECT_TRUE(validate_rux_input(structure_.get()));
}

// With every slot null, validation succeeds; once one slot is mapped, only that record is checked,
// and a null structure gives false.
TEST_F(ValidateInput, NullSlotsAreSkipped) {
  std::memset(structure_->algo_record_slots, 0, sizeof structure_->algo_record_slots);
  EXPECT_TRUE(validate_rux_input(structure_.get()));

  RecordBuffer plc(rux::jeb_rux_algo_uuid_xnr5_plc_adaptation);
  plc.set<int32_t>(ALGO_AT(xnr5_plc_adaptation, slope, 0), 10);
  map(rux::jeb_rux_algo_row_xnr5_plc_adaptation, plc);
  EXPECT_FALSE(validate_rux_input(structure_.get()));
  // A slope of 10 is raised to 1000.
  EXPECT_EQ(plc.get<int32_t>(ALGO_AT(xnr5_plc_adaptation, slope, 0)), 1000);

  EXPECT_FALSE(validate_rux_input(nullptr));
}

}  // namespace
