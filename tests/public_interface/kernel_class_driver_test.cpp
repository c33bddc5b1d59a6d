// A driver outside the library runs a kernel stage by stage through the exported operations of
// its class, on a central structure prepared as a run prepares it, and gets the record the run
// writes for the same tuning.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "rux/kernels/color_kernel_classes.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo_registry.h"
#include "rux/records/isp/color_correction.h"
#include "rux/rux.h"
#include "rux/rux_frame.h"
#include "rux/rux_output.h"
#include "rux/rux_structure.h"

namespace {

constexpr int32_t kAcm = 13026;

// A blob of one colour correction matrix whose gains are not the identity.
std::vector<uint64_t> matrix_blob() {
  rux::jeb_rux_algo_color_correction_matrix_t matrix{};
  const float gains[9] = {1.5f, -0.25f, -0.25f, -0.125f, 1.25f, -0.125f, 0.0f, -0.5f, 1.5f};
  std::memcpy(matrix.ccm_gains, gains, sizeof gains);
  const uint32_t payload = (sizeof matrix + 7u) & ~7u;
  std::vector<uint64_t> blob((8 + payload) / 8, 0);
  const uint32_t header[2] = {
      static_cast<uint32_t>(rux::algo_record_info<rux::jeb_rux_algo_color_correction_matrix_t>::id), 8 + payload};
  std::memcpy(blob.data(), header, sizeof header);
  std::memcpy(reinterpret_cast<char*>(blob.data()) + 8, &matrix, sizeof matrix);
  return blob;
}

// The library keeps the kernel classes' type information to itself, which UBSan's vptr check of a
// caller would need to see.
__attribute__((no_sanitize("vptr"))) void drive_acm(const jeb_isp_vmo_run_kernels* entry,
                                                    const jeb_rux_structure* structure, jeb_rux_isp_acm_1_1_t* record,
                                                    bool expect_changed) {
  rux::RuxKernel_acm_1_1 kernel;
  rux::jeb_rux_acm_1_1_output out;
  out.setOutputDataBuffer(record);
  ASSERT_EQ(kernel.getNumCompute(), 2u);
  EXPECT_FALSE(kernel.wugIsChanged(entry, structure, 0));
  EXPECT_EQ(kernel.wugCompute(entry, structure, 0, &out), 0);
  EXPECT_EQ(kernel.wugIsChanged(entry, structure, 1), expect_changed);
  EXPECT_EQ(kernel.wugCompute(entry, structure, 1, &out), 0);
}

TEST(KernelClassDriver, StagesDrivenOneByOneGiveTheRecordOfTheRun) {
  std::vector<uint64_t> blob_words = matrix_blob();
  jeb_binary_data blob{blob_words.data(), static_cast<uint32_t>(blob_words.size() * 8), {}};

  // The run.
  jeb_isp_vmo_run_kernels entry{};
  entry.kernel_uuid = kAcm;
  entry.enable = 1;
  jeb_isp_vmo_program_group group{};
  group.kernel_count = 1;
  group.run_kernels = &entry;
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  std::vector<uint64_t> buffer(jeb_rux_get_output_size(&group) / 8, 0);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size() * 8), {}};
  jeb_rux_direct_results results{};
  jeb_rux_kernel_status statuses[2]{};
  uint32_t status_count = 0;
  ASSERT_EQ(jeb_rux_run(handle, &blob, &output, &group, &results, statuses, &status_count), 0);
  EXPECT_EQ(status_count, 0u);
  EXPECT_EQ(jeb_rux_deinit(handle), 0);
  const char* run_record = reinterpret_cast<const char*>(buffer.data()) + 32 + sizeof(jeb_rux_record_header);

  // The same kernel driven stage by stage.
  auto structure = std::make_unique<jeb_rux_structure>();
  init_rux_structs(structure.get());
  jeb_rux_run_reset_autogen(structure.get());
  ASSERT_EQ(jeb_rux_run_parse(structure.get(), &blob), 0);
  auto record = std::make_unique<jeb_rux_isp_acm_1_1_t>();
  drive_acm(&entry, structure.get(), record.get(), true);

  EXPECT_EQ(std::memcmp(record.get(), run_record, sizeof(jeb_rux_isp_acm_1_1_t)), 0);
  // The tuning reached the record: the run and the driver did not both write defaults.
  jeb_rux_isp_acm_1_1_t defaults_only{};
  auto fresh = std::make_unique<jeb_rux_structure>();
  init_rux_structs(fresh.get());
  jeb_rux_run_reset_autogen(fresh.get());
  drive_acm(&entry, fresh.get(), &defaults_only, true);
  EXPECT_NE(std::memcmp(record.get(), &defaults_only, sizeof(jeb_rux_isp_acm_1_1_t)), 0);
}

}  // namespace
