// The io_buffer and io_buffer_1_1 compute functions, both versions through one typed suite; the
// bodies are in io_buffer_copy_test.cpp, io_buffer_espa_test.cpp and io_buffer_failures_test.cpp.
#include "kernels/io/io_buffer_fixture.h"

namespace {

// These are wrapper types for the typed suite; each names its version struct as Version, which the
// test bodies receive as their template argument.
struct IoBuffer10 {
  using Version = io_buffer_test::IoBuffer10;
};
struct IoBuffer11 {
  using Version = io_buffer_test::IoBuffer11;
};

template <typename Version>
class IoBufferVersions : public ::testing::Test {};
using Versions = ::testing::Types<IoBuffer10, IoBuffer11>;
// This gives each typed test its printed name: io_buffer for the first wrapper and io_buffer_1_1
// for any other type, which here is the second wrapper.
struct VersionName {
  template <typename Version>
  static std::string GetName(int) {
    return std::is_same<Version, IoBuffer10>::value ? "io_buffer" : "io_buffer_1_1";
  }
};
TYPED_TEST_SUITE(IoBufferVersions, Versions, VersionName);

// Each typed test only forwards to its body. The definitions come from explicit instantiations in
// other units, so a body added here also needs an instantiation there.
TYPED_TEST(IoBufferVersions, CopiesEverySettingZeroExtended) {
  io_buffer_test::copies_every_setting_zero_extended<typename TypeParam::Version>();
}

TYPED_TEST(IoBufferVersions, EspaSettingsFromBitDepthsAndSignedness) {
  io_buffer_test::espa_settings_from_bit_depths_and_signedness<typename TypeParam::Version>();
}

TYPED_TEST(IoBufferVersions, UnusableBitDepthsOnlyMatterWhenTheEspaConverts) {
  io_buffer_test::unusable_bit_depths_only_matter_when_the_espa_converts<typename TypeParam::Version>();
}

TYPED_TEST(IoBufferVersions, MissingEntryOrSystemApiRecordFailsWithoutWriting) {
  io_buffer_test::missing_entry_or_system_api_record_fails_without_writing<typename TypeParam::Version>();
}

TYPED_TEST(IoBufferVersions, NullRecordLogsAndFails) {
  io_buffer_test::null_record_logs_and_fails<typename TypeParam::Version>();
}

TYPED_TEST(IoBufferVersions, DisabledEntryGetsTheSameRecord) {
  io_buffer_test::disabled_entry_gets_the_same_record<typename TypeParam::Version>();
}

}  // namespace
