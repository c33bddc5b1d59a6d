/*
 * Tests how tuning records are mapped into the structure's slots. Reset points each slot at its
 * default record, and a single map call checks the identifier and requires the length to be the
 * record size rounded up to 8. Parsing a blob points slots straight at payloads inside it: a later
 * record of the same type replaces an earlier one, and a short record is skipped. A malformed
 * record stops the parse with JEB_ERR_DATA, and slots mapped before it keep their new targets.
 */
#include "frame/record_mapping.h"

#include <gtest/gtest.h>

#include "frame/kernel_ids.h"
#include "support/blob_builder.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::slot;

TEST(RecordMapping, ResetPointsEverySlotAtItsDefault) {
  auto s = rux_test::make_structure();
  // Slots 0 and 192 are checked as the two ends; slot<T> finds a slot by record type instead.
  EXPECT_EQ(s->algo_record_slots[0], &s->algo_record_defaults.advanced_color_correction_adaptation_lut);
  EXPECT_EQ(s->algo_record_slots[192], &s->algo_record_defaults.xnr5_plc_adaptation);
  EXPECT_EQ(slot<rux::jeb_rux_algo_call_info_t>(*s), &s->algo_record_defaults.call_info);
}

TEST(RecordMapping, MapChecksIdentifierAndPayloadLength) {
  auto s = rux_test::make_structure();
  char payload[976] = {};
  struct Case {
    int identifier, length;
    jeb_err expected;
  };
  // Lengths must equal the size rounded up to 8: 4 -> 8, 972 -> 976, 6160 stays. A wrong length
  // gives JEB_ERR_GENERAL, and an identifier that names no record gives JEB_ERR_RESOURCE.
  const Case cases[] = {
      {20593, 4, JEB_ERR_GENERAL},  // af_y_blending (4 bytes) travels with 8
      {20593, 8, JEB_ERR_NONE},
      {51448, 972, JEB_ERR_GENERAL},  // advanced_color_correction_matrix: 972 -> 976
      {51448, 976, JEB_ERR_NONE},
      {60400, 6160, JEB_ERR_NONE},  // vmo_gdc_mode_lut: already a multiple of 8
      {0, 8, JEB_ERR_RESOURCE},
      {65535, 8, JEB_ERR_RESOURCE},
      {id::aestatistics_2_0, 8, JEB_ERR_RESOURCE},  // a kernel identifier, not a record identifier
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jeb_rux_run_map_autogen(s.get(), c.identifier, c.length, payload), c.expected) << c.identifier;
  }
  // The successful af_y_blending map leaves the slot pointing at payload itself, not at a copy.
  EXPECT_EQ(slot<rux::jeb_rux_algo_af_y_blending_t>(*s), static_cast<void*>(payload));
}

TEST(RecordMapping, BlobRecordsTakeOverTheirSlotsInPlaceAndTheLaterWins) {
  auto s = rux_test::make_structure();
  rux::jeb_rux_algo_call_info_t first{}, second{};
  first.timestamp[0] = 100;
  second.timestamp[0] = 200;
  rux::jeb_rux_algo_af_y_blending_t blending{};
  blending.af_y_blending_weight = 64;
  rux_test::BlobBuilder blob;
  // Four records of 16 bytes each, going by the offsets below: call_info at 0, af_y_blending at
  // 16, a 4-byte af_y_blending at 32 and call_info again at 48.
  blob.add_record(28030, first).add_record(20593, blending).add(20593, nullptr, 4).add_record(28030, second);
  EXPECT_EQ(jeb_rux_run_parse(s.get(), blob.descriptor()), JEB_ERR_NONE);
  const char* base = reinterpret_cast<const char*>(blob.bytes().data());
  // call_info: second record (at 16 + 16 + 16) wins; payload 8 bytes after its header.
  EXPECT_EQ(reinterpret_cast<const char*>(slot<rux::jeb_rux_algo_call_info_t>(*s)), base + 48 + 8);
  EXPECT_EQ(slot<rux::jeb_rux_algo_call_info_t>(*s)->timestamp[0], 200);
  // The short af_y_blending record after the good one is skipped.
  EXPECT_EQ(reinterpret_cast<const char*>(slot<rux::jeb_rux_algo_af_y_blending_t>(*s)), base + 16 + 8);
}

TEST(RecordMapping, BrokenBlobKeepsTheRecordsBefore) {
  auto s = rux_test::make_structure();
  rux::jeb_rux_algo_call_info_t info{};
  rux::jeb_rux_algo_af_y_blending_t blending{};
  rux_test::BlobBuilder blob;
  // The middle record's last argument of 0 makes the parse fail there: call_info before it stays
  // mapped, and the af_y_blending after it is never reached.
  blob.add_record(28030, info).add(20593, nullptr, 8, 0).add_record(20593, blending);
  EXPECT_EQ(jeb_rux_run_parse(s.get(), blob.descriptor()), JEB_ERR_DATA);
  EXPECT_NE(slot<rux::jeb_rux_algo_call_info_t>(*s), &s->algo_record_defaults.call_info);
  EXPECT_EQ(slot<rux::jeb_rux_algo_af_y_blending_t>(*s), &s->algo_record_defaults.af_y_blending);

  // A null structure or a null descriptor gives JEB_ERR_ARGUMENT.
  EXPECT_EQ(jeb_rux_run_parse(nullptr, blob.descriptor()), JEB_ERR_ARGUMENT);
  EXPECT_EQ(jeb_rux_run_parse(s.get(), nullptr), JEB_ERR_ARGUMENT);
}

}  // namespace
