#include "run/record_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "callbacks/rux_holders.h"
#include "layout/kernel_id.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/statistics.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::slot;

TEST(RecordMapping, ResetPointsEverySlotAtItsDefault) {
  auto s = rux_test::make_structure();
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
  blob.add_record(28030, info).add(20593, nullptr, 8, 0).add_record(20593, blending);
  EXPECT_EQ(jeb_rux_run_parse(s.get(), blob.descriptor()), JEB_ERR_DATA);
  EXPECT_NE(slot<rux::jeb_rux_algo_call_info_t>(*s), &s->algo_record_defaults.call_info);
  EXPECT_EQ(slot<rux::jeb_rux_algo_af_y_blending_t>(*s), &s->algo_record_defaults.af_y_blending);

  EXPECT_EQ(jeb_rux_run_parse(nullptr, blob.descriptor()), JEB_ERR_ARGUMENT);
  EXPECT_EQ(jeb_rux_run_parse(s.get(), nullptr), JEB_ERR_ARGUMENT);
}

// A run walks the blob once for the structure's slots and the input holder: the same slots as
// jeb_rux_run_parse and the same held records as RuxInputData::setTunings, in every framing case.
TEST(RecordMapping, OneWalkMapsTheSlotsAndTheHolderLikeTheTwoWalks) {
  constexpr rux::jeb_rux_algo_uuid kLca = rux::jeb_rux_algo_uuid_lca_tuning;
  rux::jeb_rux_algo_call_info_t info{};
  info.timestamp[0] = 7;
  rux::jeb_rux_algo_lca_tuning_t lca{};
  rux::jeb_rux_algo_af_y_blending_t blending{};
  struct Case {
    const char* what;
    rux_test::BlobBuilder blob;
  };
  Case cases[5] = {{"duplicates and a short record", {}},
                   {"broken framing", {}},
                   {"an unknown identifier", {}},
                   {"no bytes", {}},
                   {"a size without data", {}}};
  cases[0].blob.add_record(28030, info).add(kLca, nullptr, 8).add_record(kLca, lca).add_record(28030, info);
  cases[1].blob.add_record(28030, info).add(20593, nullptr, 8, 0).add_record(20593, blending);
  cases[2].blob.add(65535, nullptr, 16).add_record(20593, blending);
  rux_test::ProgramGroup group;
  group.add(id::lca_1_0);
  for (Case& c : cases) {
    jeb_binary_data blob = *c.blob.descriptor();
    if (c.blob.bytes().empty()) blob = jeb_binary_data{nullptr, 0, {}};
    if (&c == &cases[4]) blob = jeb_binary_data{nullptr, 16, {}};
    // Both holders first hold an earlier blob, which a blob without data leaves in place.
    rux_test::BlobBuilder earlier;
    earlier.add_record(kLca, lca);
    RuxInputData two_walks(group.get()), one_walk(group.get());
    // Each holder has its own default copies: a record read from them compares as null.
    const auto held_by = [](const RuxInputData& holder, rux::jeb_rux_algo_uuid uuid, const void* own_default) {
      const void* held = nullptr;
      const jeb_err found = holder.getTuning(uuid, held);
      return std::pair<jeb_err, const void*>(found, held == own_default ? nullptr : held);
    };
    const rux::jeb_rux_algo_uuid uuids[] = {kLca, rux::jeb_rux_algo_uuid_call_info,
                                            rux::jeb_rux_algo_uuid_af_y_blending};
    const void* two_defaults[3] = {};
    const void* one_defaults[3] = {};
    for (int k = 0; k < 3; ++k) {
      two_walks.getTuning(uuids[k], two_defaults[k]);
      one_walk.getTuning(uuids[k], one_defaults[k]);
    }
    two_walks.setTunings(earlier.descriptor());
    one_walk.setTunings(earlier.descriptor());

    auto expected = rux_test::make_structure();
    const jeb_err expected_result = jeb_rux_run_parse(expected.get(), &blob);
    two_walks.setTunings(&blob);
    auto mapped = rux_test::make_structure();
    EXPECT_EQ(rux::map_tunings(mapped.get(), &one_walk, &blob), expected_result) << c.what;

    // A default lies inside its own structure (compared by offset), a blob record in the blob.
    const auto where = [](const jeb_rux_structure& structure, int row) {
      const char* start = reinterpret_cast<const char*>(&structure);
      const char* at = static_cast<const char*>(structure.algo_record_slots[row]);
      const bool inside = at >= start && at < start + sizeof structure;
      return std::pair<bool, std::uintptr_t>(
          inside, inside ? static_cast<std::uintptr_t>(at - start) : reinterpret_cast<std::uintptr_t>(at));
    };
    for (int row = 0; row < static_cast<int>(rux::jeb_rux_algo_row_count); ++row) {
      EXPECT_EQ(where(*mapped, row), where(*expected, row)) << c.what << ", row " << row;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(held_by(one_walk, uuids[k], one_defaults[k]), held_by(two_walks, uuids[k], two_defaults[k]))
          << c.what << ", record " << uuids[k];
    }
  }
  // By hand for the first blob (records of 16, 16, 40 and 16 bytes): the structure takes the last
  // call-information record (payload at 72 + 8) and the lca record of the right length (at 32 + 8);
  // the holder keeps the first call-information record (payload at 8) and reads the first lca
  // record, 8 bytes for a 32-byte type, as absent.
  const uint8_t* base = cases[0].blob.bytes().data();
  auto s = rux_test::make_structure();
  RuxInputData input(group.get());
  const void* default_lca = nullptr;
  ASSERT_EQ(input.getTuning(kLca, default_lca), JEB_ERR_NONE);
  ASSERT_EQ(rux::map_tunings(s.get(), &input, cases[0].blob.descriptor()), JEB_ERR_NONE);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(slot<rux::jeb_rux_algo_call_info_t>(*s)), base + 80);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(slot<rux::jeb_rux_algo_lca_tuning_t>(*s)), base + 40);
  const void* held = nullptr;
  ASSERT_EQ(input.getTuning(rux::jeb_rux_algo_uuid_call_info, held), JEB_ERR_NONE);
  EXPECT_EQ(static_cast<const uint8_t*>(held), base + 8);
  ASSERT_EQ(input.getTuning(kLca, held), JEB_ERR_NONE);
  EXPECT_EQ(held, default_lca);
}

}  // namespace
