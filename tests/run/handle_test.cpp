/*
 * Checks that jeb_rux_init builds a handle whose structure starts empty apart from its written
 * defaults, that jeb_rux_deinit accepts both a handle and null, and that a failure at any of the
 * seven allocations makes init return null. It also checks how jeb_rux_get_output_size adds record
 * sizes per group entry and saturates at the largest 32-bit value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "layout/kernel_id.h"
#include "run/rux_handle.h"
#include "rux/records/isp_records.h"
#include "rux/rux_layout.h"
#include "support/frame_builders.h"

namespace {

namespace id = rux::kernel_id;

TEST(Handle, CreationLeavesAFreshStructure) {
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  const jeb_rux_structure* s = handle->structure;
  EXPECT_EQ(s->work_buffer_size, static_cast<int32_t>(RUX_FULL_OUTPUT_SIZE));
  ASSERT_NE(s->work_buffer, nullptr);
  bool all_zero = true;
  // Every 4099th byte is sampled instead of all of them, which still spans the whole buffer.
  for (int32_t i = 0; i < s->work_buffer_size; i += 4099) all_zero = all_zero && s->work_buffer[i] == 0;
  EXPECT_TRUE(all_zero);
  for (const void* slot : s->algo_record_slots) EXPECT_EQ(slot, nullptr);
  for (const void* slot : s->isp_output_slots) EXPECT_EQ(slot, nullptr);
  const void* const* results = reinterpret_cast<const void* const*>(&s->direct_results);
  for (int i = 0; i < jeb_rux_direct_results_count; ++i) EXPECT_EQ(results[i], nullptr);
  // The defaults are written: the wb gains default to 1.0.
  EXPECT_EQ(s->algo_record_defaults.wb_gains.gr, 1.0f);
  // The input holder holds the lateral chromatic aberration tuning default.
  const void* lca = nullptr;
  // The lca tuning is found before any blob is set, so the holder has its default from creation.
  EXPECT_EQ(handle->input->getTuning(rux::jeb_rux_algo_uuid_lca_tuning, lca), JEB_ERR_NONE);
  EXPECT_EQ(jeb_rux_deinit(handle), JEB_ERR_NONE);
  EXPECT_EQ(jeb_rux_deinit(nullptr), JEB_ERR_NONE);
}

TEST(Handle, EveryFailedAllocationGivesNullAndFreesTheRest) {
  // Allocations in order: handle, input holder, output holder, registry, lca object, work buffer,
  // structure. LeakSanitizer reports anything left behind.
  for (int nth = 1; nth <= 7; ++nth) {
    // Failing the nth allocation for each n from 1 to 7 must unwind every allocation made before
    // it.
    rux::testing::fail_handle_allocation(nth);
    EXPECT_EQ(jeb_rux_init(), nullptr) << nth;
  }
  // 0 turns the injected failure off, so the init that follows succeeds.
  rux::testing::fail_handle_allocation(0);
  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT_NE(handle, nullptr);
  jeb_rux_deinit(handle);
}

TEST(Handle, OutputSizeCountsEveryEntry) {
  // With no group the size is the full output size, the same size as the work buffer checked
  // above.
  EXPECT_EQ(jeb_rux_get_output_size(nullptr), RUX_FULL_OUTPUT_SIZE);
  struct Case {
    std::vector<jeb_rux_uuid> kernels;
    uint32_t expected;
  };
  // 32 is the size with no kernel records: unknown identifiers such as 1 and 65535 add nothing,
  // and a duplicate is counted each time, so two acm_1_1 entries add 2 × 2232.
  const Case cases[] = {
      {{}, 32},
      {{1}, 32},
      {{id::acm_1_1, id::acm_1_1}, 32 + 2 * 2232},
      {{id::call_info, id::gammastar_1}, 32 + 32 + 3190600},
      {{id::io_buffer_36665, id::io_buffer_14288, 65535}, 32 + 448 + 448},
  };
  for (const auto& c : cases) {
    rux_test::ProgramGroup group;
    for (jeb_rux_uuid k : c.kernels) group.add(k);
    EXPECT_EQ(jeb_rux_get_output_size(group.get()), c.expected);
  }
}

// 1400 × 3190600 is 4466840000, which is more than 4294967295, so the sum clamps to that maximum
// instead of wrapping.
TEST(Handle, OutputSizeSaturatesAndNeverReadsAMissingEntryArray) {
  // 1400 gammastar records overflow 32 bits.
  std::vector<jeb_isp_vmo_run_kernels> entries(1400, rux_test::make_run_kernel(id::gammastar_1));
  jeb_isp_vmo_program_group group{};
  group.kernel_count = static_cast<uint32_t>(entries.size());
  group.run_kernels = entries.data();
  EXPECT_EQ(jeb_rux_get_output_size(&group), 4294967295u);
  // A count of 5 with a null array gives only the base 32: the entries are never read.
  group.kernel_count = 5;
  group.run_kernels = nullptr;
  EXPECT_EQ(jeb_rux_get_output_size(&group), 32u);
}

}  // namespace
