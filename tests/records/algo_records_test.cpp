// Every tuning record type: init writes every byte of the record, Validate accepts what init
// wrote and changes nothing, and the registry's initAlgoStruct writes the same bytes as the
// embedded default copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "algo_test_support.h"
#include "rux/records/algo/format.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

// One tuning record type as the check below sees it: its operations through thunks and its
// embedded default copy, so that one function checks every type (a check instantiated per type
// costs minutes of compile time under the sanitizers).
struct RecordType {
  // Name of the record type, used as the scoped trace label so a failure names its type.
  const char* name;
  rux::jeb_rux_algo_uuid uuid;
  std::size_t size;
  // Thunk that runs the init overload for the real record type on raw bytes.
  void (*init)(void* record);
  bool (*validate)(void* record);
  // Returns the address of this type's member inside the embedded defaults block, for a
  // byte-for-byte comparison with what the registry produces.
  const void* (*embedded_default)(const rux::jeb_rux_algo_record_defaults& defaults);
};

template <typename Record>
void init_as(void* record) {
  init(static_cast<Record*>(record));
}
template <typename Record>
bool validate_as(void* record) {
  return Validate(static_cast<Record*>(record));
}

// An X-macro row becomes one RecordType. The uuid and size arguments of the row go unused: the
// identifier is rebuilt from name, and the size comes from sizeof of the record type.
#define ALGO_TEST_RECORD_TYPE(name, uuid, size)         \
  RecordType{#name,                                     \
             rux::jeb_rux_algo_uuid_##name,             \
             sizeof(rux::jeb_rux_algo_##name##_t),      \
             init_as<rux::jeb_rux_algo_##name##_t>,     \
             validate_as<rux::jeb_rux_algo_##name##_t>, \
             [](const rux::jeb_rux_algo_record_defaults& defaults) -> const void* { return &defaults.name; }},
// One entry per row of RUX_ALGO_RECORD_TABLE. The macro leaves a trailing comma after each entry,
// which the brace list accepts.
const RecordType kRecordTypes[] = {RUX_ALGO_RECORD_TABLE(ALGO_TEST_RECORD_TYPE)};
#undef ALGO_TEST_RECORD_TYPE

void check_record_type(const RecordType& type, const rux::jeb_rux_algo_record_defaults& defaults) {
  SCOPED_TRACE(type.name);
  // LogCapture collects any log output during the check; the last step demands that none was
  // produced.
  rux_test::LogCapture log;

  // Two records of opposite garbage: init must leave them equal, so it wrote every byte.
  std::unique_ptr<unsigned char[]> first(new unsigned char[type.size]);
  std::unique_ptr<unsigned char[]> second(new unsigned char[type.size]);
  // The two buffers start with different byte patterns. Any byte init does not write keeps its own
  // pattern, so the two buffers differ there and the memcmp fails.
  rux_test::poison_bytes(first.get(), type.size);
  rux_test::poison_bytes(second.get(), type.size, rux_test::kUntouchedByteAlt);
  type.init(first.get());
  type.init(second.get());
  ASSERT_EQ(std::memcmp(first.get(), second.get(), type.size), 0) << "init leaves bytes unwritten";

  // Validate runs on first only, and second still holds init's output. The following memcmp
  // therefore catches any byte Validate rewrote.
  EXPECT_TRUE(type.validate(first.get()));
  EXPECT_EQ(std::memcmp(first.get(), second.get(), type.size), 0) << "Validate changed a default";

  // The registry's size for this uuid must agree with sizeof, or the RecordBuffer comparisons
  // below would cover the wrong length.
  EXPECT_EQ(rux::getAlgoStructSize(type.uuid), type.size);
  algo_test::RecordBuffer fresh(type.uuid);
  EXPECT_EQ(std::memcmp(fresh.data(), type.embedded_default(defaults), type.size), 0);
  // The registry's output must match both the embedded copy and what init wrote, so all three
  // sources of defaults agree.
  EXPECT_EQ(std::memcmp(fresh.data(), first.get(), type.size), 0);

  EXPECT_TRUE(log.lines().empty());
}

TEST(AlgoRecords, InitWritesEveryByteAndValidateAcceptsItForEveryType) {
  const auto structure = algo_test::structure_with_defaults();
  for (const RecordType& type : kRecordTypes) check_record_type(type, structure->algo_record_defaults);
  // Pins the number of rows, so a row added to or dropped from the table shows up here.
  EXPECT_EQ(std::size(kRecordTypes), 193u);
}

TEST(AlgoRecords, InitRuxStructsWritesOnlyTheDefaultCopies) {
  // The whole structure is poisoned first, so any byte init_rux_structs writes can be detected.
  auto structure = std::make_unique<jeb_rux_structure>();
  rux_test::poison(*structure);
  init_rux_structs(structure.get());
  // This assumes the defaults block starts at offset 0 of jeb_rux_structure. Everything from
  // sizeof(defaults) onward must stay poisoned.
  const auto* after_defaults = reinterpret_cast<const unsigned char*>(structure.get()) +
                               sizeof(rux::jeb_rux_algo_record_defaults);
  const std::size_t rest = sizeof(jeb_rux_structure) - sizeof(rux::jeb_rux_algo_record_defaults);
  // first_touched returns the index of the first byte that changed. A result equal to rest means
  // no byte after the copies was written.
  EXPECT_EQ(rux_test::first_touched(after_defaults, rest), rest) << "a byte after the copies was written";
  // Passing nullptr only needs to return without crashing; no result is checked.
  init_rux_structs(nullptr);  // ignored
}

TEST(AlgoRecords, AliasesHaveTheirBaseLayoutAndOwnIdentifier) {
  struct AliasCase {
    const char* alias;
    rux::jeb_rux_algo_uuid alias_id;
    rux::jeb_rux_algo_uuid base_id;
    std::size_t size;
  };
  const AliasCase cases[] = {
      {"crop_video", static_cast<rux::jeb_rux_algo_uuid>(30753), static_cast<rux::jeb_rux_algo_uuid>(52385), 20},
      {"gdc5_hw", static_cast<rux::jeb_rux_algo_uuid>(40386), static_cast<rux::jeb_rux_algo_uuid>(40507), 28},
      {"glim2_0", static_cast<rux::jeb_rux_algo_uuid>(64071), static_cast<rux::jeb_rux_algo_uuid>(37246), 1648},
      {"gltm2_0", static_cast<rux::jeb_rux_algo_uuid>(29950), static_cast<rux::jeb_rux_algo_uuid>(47538), 1648},
      {"linearization2_0_0_b", static_cast<rux::jeb_rux_algo_uuid>(25951), static_cast<rux::jeb_rux_algo_uuid>(54762),
       16900},
      {"linearization2_0_0_c", static_cast<rux::jeb_rux_algo_uuid>(47705), static_cast<rux::jeb_rux_algo_uuid>(54762),
       16900},
      {"lsca_results_xnr", static_cast<rux::jeb_rux_algo_uuid>(4787), static_cast<rux::jeb_rux_algo_uuid>(33093), 52},
      {"rgb_ir_2_1", static_cast<rux::jeb_rux_algo_uuid>(8841), static_cast<rux::jeb_rux_algo_uuid>(45817), 452},
      {"see2", static_cast<rux::jeb_rux_algo_uuid>(38585), static_cast<rux::jeb_rux_algo_uuid>(10947), 28},
      {"tnr5_22", static_cast<rux::jeb_rux_algo_uuid>(15132), static_cast<rux::jeb_rux_algo_uuid>(20429), 1144},
      {"tnr7_bc_1_1", static_cast<rux::jeb_rux_algo_uuid>(9510), static_cast<rux::jeb_rux_algo_uuid>(8100), 48},
  };
  for (const AliasCase& c : cases) {
    SCOPED_TRACE(c.alias);
    // The alias and its base must report the same size, and that size must equal the listed value.
    EXPECT_EQ(rux::getAlgoStructSize(c.alias_id), c.size);
    EXPECT_EQ(rux::getAlgoStructSize(c.base_id), c.size);
    // Every alias writes the same defaults as its base.
    algo_test::RecordBuffer alias(c.alias_id);
    algo_test::RecordBuffer base(c.base_id);
    // Defaults are compared byte for byte over the shared size.
    EXPECT_EQ(std::memcmp(alias.data(), base.data(), c.size), 0);
  }
  // These compile-time checks show that an alias type derives from its base yet has its own row in
  // the record table.
  static_assert(std::is_base_of<rux::jeb_rux_algo_crop_stills_t, rux::jeb_rux_algo_crop_video_t>::value,
                "an alias derives from its base");
  static_assert(rux::algo_record_info<rux::jeb_rux_algo_crop_video_t>::row == 52, "crop_video is row 52");
  static_assert(rux::algo_record_info<rux::jeb_rux_algo_crop_stills_t>::row == 51, "crop_stills is row 51");
}

}  // namespace
