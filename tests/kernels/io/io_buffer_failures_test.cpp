// io_buffer and io_buffer_1_1: a missing entry, system-API record or record.
#include "kernels/io/io_buffer_fixture.h"

namespace io_buffer_test {

// Each of the three cases leaves out the entry, the system-API record or both. Compute must then
// return -1, log exactly one level-0 line carrying the two pointers as passed, and leave the
// record byte for byte as the sentinel fill.
template <typename TypeParam>
void missing_entry_or_system_api_record_fails_without_writing() {
  WireBlock block(TypeParam::kApiId);
  auto entry = make_run_kernel(TypeParam::kUuid);
  const struct {
    const jeb_isp_vmo_run_kernels* entry;
    const void* api;
  } cases[] = {{nullptr, block.record()}, {&entry, nullptr}, {nullptr, nullptr}};
  for (const auto& c : cases) {
    auto record = sentinel_record<typename TypeParam::Record>();
    // The copy is taken before the call and compared with memcmp afterwards, so a write to any
    // field shows, not only to the fields checked by name.
    auto untouched = record;
    LogCapture log;

    EXPECT_EQ(TypeParam::compute(c.entry, c.api, &record), -1);

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, 0);
    EXPECT_EQ(log.lines()[0].text, mandatory_message(c.entry, c.api));
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0);
  }
}

// Both versions name themselves io_buffer when the record is missing.
template <typename TypeParam>
void null_record_logs_and_fails() {
  WireBlock block(TypeParam::kApiId);
  auto entry = make_run_kernel(TypeParam::kUuid);
  LogCapture log;

  EXPECT_EQ(TypeParam::compute(&entry, block.record(), nullptr), -1);

  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: io_buffer: no valid output pointer.");
}

// io_buffer_test.cpp only declares these bodies through the fixture, so both versions have to be
// instantiated here for it to link.
template void missing_entry_or_system_api_record_fails_without_writing<IoBuffer10>();
template void missing_entry_or_system_api_record_fails_without_writing<IoBuffer11>();
template void null_record_logs_and_fails<IoBuffer10>();
template void null_record_logs_and_fails<IoBuffer11>();

}  // namespace io_buffer_test
