/*
 * Exercises the holders between a run and its kernels: the per-kernel lists of tuning records, the
 * input holder that hands out tuning records and direct results, the output holder that places
 * each kernel's record in the caller's buffer, and the registry that calls kernel callbacks. A
 * tuning lookup answers with a pointer, either into the caller's blob or into a default copy the
 * holder keeps for each record the group needs, so the tests compare pointers. The program group
 * given at construction or through setKernels decides which identifiers answer at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "callbacks/rux_holders.h"
#include "layout/kernel_id.h"
#include "layout/kernel_records.h"
#include "rux/records/algo/geometry.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;

constexpr rux::jeb_rux_algo_uuid kLcaTuning = rux::jeb_rux_algo_uuid_lca_tuning;  // 6209

TEST(KernelRecords, ListsFollowTheKernelsParameters) {
  std::vector<rux::jeb_rux_algo_uuid> records;
  EXPECT_EQ(ispIdToAlgoStructs(id::acm_1_1, records), JEB_ERR_NONE);  // acm_1_1
  const std::vector<rux::jeb_rux_algo_uuid> acm = {
      rux::jeb_rux_algo_uuid_advanced_color_correction_matrix, rux::jeb_rux_algo_uuid_color_correction_matrix,
      rux::jeb_rux_algo_uuid_advanced_color_correction_adaptation_lut, rux::jeb_rux_algo_uuid_media_format};
  EXPECT_EQ(records, acm);
  // The call replaces the list rather than appending to it: four records go in and none come out.
  EXPECT_EQ(ispIdToAlgoStructs(id::io_buffer_16026, records), JEB_ERR_NONE);  // io_buffer: empty list
  EXPECT_TRUE(records.empty());
  // Refilled first so the next check can show that a failing call leaves the caller's list as it
  // was.
  records = acm;
  EXPECT_EQ(ispIdToAlgoStructs(0, records), JEB_ERR_ARGUMENT);
  EXPECT_EQ(records, acm);
  // Three tnr_scale identifiers each yield the same one-record list.
  for (jeb_rux_uuid tnr_scale : {33723u, 44886u, 60056u}) {
    EXPECT_EQ(ispIdToAlgoStructs(tnr_scale, records), JEB_ERR_NONE);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], static_cast<rux::jeb_rux_algo_uuid>(9281));
  }
  EXPECT_EQ(ispIdToAlgoStructs(id::gdc5, records), JEB_ERR_NONE);  // gdc5: six records
  EXPECT_EQ(records.size(), 6u);
}

TEST(InputHolder, SharedRecordsGetOneDefaultCopy) {
  rux_test::ProgramGroup group;
  group.add(id::vmo_acm);  // vmo_acm
  group.add(id::acm_1_1);  // acm_1_1: the same four records
  RuxInputData input(group.get());
  const void* first = nullptr;
  const void* again = nullptr;
  // Both kernels of the group ask for media_format, and the holder keeps one default copy per
  // record rather than per kernel, so both lookups answer with the same address.
  EXPECT_EQ(input.getTuning(rux::jeb_rux_algo_uuid_media_format, first), JEB_ERR_NONE);
  EXPECT_EQ(input.getTuning(rux::jeb_rux_algo_uuid_media_format, again), JEB_ERR_NONE);
  EXPECT_EQ(first, again);
  EXPECT_EQ(input.getTuning(kLcaTuning, first), JEB_ERR_ARGUMENT);  // not taken by the group
}

TEST(InputHolder, TuningsKeepTheFirstRecordAndStopAtBrokenFraming) {
  rux_test::ProgramGroup group;
  group.add(id::lca_1_0);
  RuxInputData input(group.get());
  const void* held = nullptr;
  ASSERT_EQ(input.getTuning(kLcaTuning, held), JEB_ERR_NONE);  // the default copy
  const void* default_copy = held;

  rux::jeb_rux_algo_lca_tuning_t a{}, b{};
  rux_test::BlobBuilder blob;
  blob.add_record(kLcaTuning, a).add_record(kLcaTuning, b);
  EXPECT_EQ(input.setTunings(blob.descriptor()), JEB_ERR_NONE);
  ASSERT_EQ(input.getTuning(kLcaTuning, held), JEB_ERR_NONE);
  // Two records share an identifier and the first one is kept: its payload follows its 8-byte
  // header at offset 8, and the pointer is into the caller's blob, not a copy.
  EXPECT_EQ(static_cast<const uint8_t*>(held), blob.bytes().data() + 8);

  rux_test::BlobBuilder broken;
  // An 8-byte call_info record, then an lca record whose framing is broken; the walk keeps what it
  // read before the break.
  broken.add(id::call_info, nullptr, 8).add(kLcaTuning, nullptr, 32, 0);
  EXPECT_EQ(input.setTunings(broken.descriptor()), JEB_ERR_NONE);
  const void* info = nullptr;
  EXPECT_EQ(input.getTuning(rux::jeb_rux_algo_uuid_call_info, info), JEB_ERR_NONE);
  EXPECT_EQ(static_cast<const uint8_t*>(info), broken.bytes().data() + 8);
  // The new blob replaces the first one entirely, so the lca record from the earlier blob is gone
  // and the lookup falls back to the default copy.
  ASSERT_EQ(input.getTuning(kLcaTuning, held), JEB_ERR_NONE);
  EXPECT_EQ(held, default_copy);

  // A missing or empty blob keeps what the holder had.
  EXPECT_EQ(input.setTunings(nullptr), JEB_ERR_ARGUMENT);
  jeb_binary_data empty{};
  EXPECT_EQ(input.setTunings(&empty), JEB_ERR_ARGUMENT);
  // Neither rejected call disturbed it: call_info still points into the broken blob.
  EXPECT_EQ(input.getTuning(rux::jeb_rux_algo_uuid_call_info, info), JEB_ERR_NONE);
}

TEST(InputHolder, ShortRecordsReadAsAbsent) {
  rux_test::ProgramGroup group;
  group.add(id::lca_1_0);
  RuxInputData input(group.get());
  const void* default_copy = nullptr;
  input.getTuning(kLcaTuning, default_copy);
  rux_test::BlobBuilder blob;
  blob.add(kLcaTuning, nullptr, 8);  // 8 bytes for a 32-byte record
  input.setTunings(blob.descriptor());
  const void* held = nullptr;
  ASSERT_EQ(input.getTuning(kLcaTuning, held), JEB_ERR_NONE);
  // A record shorter than its type is skipped, so the default copy stands in.
  EXPECT_EQ(held, default_copy);
}

TEST(InputHolder, DirectResultsTrackChanges) {
  // A null group is accepted here, because direct results need none.
  RuxInputData input(nullptr);
  jeb_rux_direct_results results{};
  int marker = 0;
  EXPECT_EQ(input.setDirectResults(&results), JEB_ERR_NONE);
  EXPECT_EQ(input.setDirectResults(&results), JEB_ERR_NONE);
  // Each pointer is compared with the one from the previous call, so passing the same struct again
  // reports no change for any entry.
  for (int i = 0; i < jeb_rux_direct_results_count; ++i) {
    EXPECT_EQ(input.directResultChanged(static_cast<jeb_rux_direct_results_uuid>(i)), 0) << i;
  }
  // Only the pointer marks the change; afterwards only this entry reads as changed.
  results.vuq_lateral_chromatic_aberration =
      reinterpret_cast<const vuq_lateral_chromatic_aberration_correction*>(&marker);
  input.setDirectResults(&results);
  EXPECT_EQ(input.directResultChanged(jeb_rux_direct_results_vuq_lateral_chromatic_aberration), 1);
  EXPECT_EQ(input.directResultChanged(jeb_rux_direct_results_vuq_general_data), 0);
  const void* out = nullptr;
  // The holder answers with the caller's pointer itself.
  EXPECT_EQ(input.getDirectResult(jeb_rux_direct_results_vuq_lateral_chromatic_aberration, out), JEB_ERR_NONE);
  EXPECT_EQ(out, &marker);
  EXPECT_EQ(input.setDirectResults(nullptr), JEB_ERR_ARGUMENT);
}

TEST(OutputHolder, RecordMustLieInsideThePublicOutput) {
  rux_test::ProgramGroup group;
  group.add(id::lca_1_0);
  RuxOutputData output(group.get());
  // 5656 bytes fit the lca record exactly, after the 24 bytes before it; at 5655 its end lies
  // outside the buffer, so the lookup fails.
  std::vector<uint8_t> buffer(5656);
  jeb_binary_data d{buffer.data(), 5656, {}};
  void* record = nullptr;
  EXPECT_EQ(output.getKernelPublicOutput(id::lca_1_0, record), JEB_ERR_ARGUMENT);  // nothing set yet
  EXPECT_EQ(output.setPublicOutput(&d), JEB_ERR_NONE);
  EXPECT_EQ(output.getKernelPublicOutput(id::lca_1_0, record), JEB_ERR_NONE);
  EXPECT_EQ(record, buffer.data() + 24);
  d.size = 5655;
  EXPECT_EQ(output.setPublicOutput(&d), JEB_ERR_NONE);
  EXPECT_EQ(output.getKernelPublicOutput(id::lca_1_0, record), JEB_ERR_ARGUMENT);
  // acm_1_1 is not in this group, so it has no offset at all.
  EXPECT_EQ(output.getKernelPublicOutput(id::acm_1_1, record), JEB_ERR_ARGUMENT);
  jeb_binary_data none{};
  // An empty descriptor is refused.
  EXPECT_EQ(output.setPublicOutput(&none), JEB_ERR_ARGUMENT);
}

TEST(OutputHolder, OffsetsFollowTheGroupFirstEntryWins) {
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);  // acm_1_1, 2232 bytes
  group.add(1);            // unknown: adds nothing
  // The repeated acm_1_1 still reserves its 2232 bytes, but lookups answer with the first entry's
  // offset.
  group.add(id::acm_1_1);
  group.add(id::lca_1_0);
  RuxOutputData output(group.get());
  std::vector<uint8_t> buffer(2 * 2232 + 5656);
  jeb_binary_data d{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  output.setPublicOutput(&d);
  void* record = nullptr;
  ASSERT_EQ(output.getKernelPublicOutput(id::acm_1_1, record), JEB_ERR_NONE);
  EXPECT_EQ(record, buffer.data() + 24);
  ASSERT_EQ(output.getKernelPublicOutput(id::lca_1_0, record), JEB_ERR_NONE);
  // 2 * 2232 + 24 = 4488: both acm entries lie before lca.
  EXPECT_EQ(record, buffer.data() + 2 * 2232 + 24);
}

TEST(KernelRegistry, CallbacksRunForKernelsOfTheGroup) {
  RuxKernelRegistry registry;
  EXPECT_EQ(registry.executeKernel(id::lca_1_0, true), JEB_ERR_ARGUMENT);  // nothing registered
  int changed_calls = 0, executed = 0;
  bool report_change = false;
  // A change test and an executor for one identifier; executeKernel runs the executor only when
  // forced or when the change test says yes.
  registry.registerCallback(
      [&](const jeb_isp_vmo_run_kernels*) {
        ++changed_calls;
        return report_change;
      },
      [&](const jeb_isp_vmo_run_kernels* e) {
        ++executed;
        // Returning enable as the result shows which group entry the registry passed in.
        return static_cast<jeb_err>(e->enable);
      },
      id::lca_1_0);
  EXPECT_EQ(registry.executeKernel(id::lca_1_0, true), JEB_ERR_ARGUMENT);  // not in the group
  rux_test::ProgramGroup group;
  group.add(id::lca_1_0, 7);
  group.add(id::lca_1_0, 9);  // first entry wins
  EXPECT_EQ(registry.setKernels(group.get()), JEB_ERR_NONE);
  EXPECT_EQ(registry.getRunKernelData(id::lca_1_0)->enable, 7);
  // Forced, the change test is skipped and the executor's value comes back: 7, the first entry's
  // enable.
  EXPECT_EQ(registry.executeKernel(id::lca_1_0, true), 7);
  EXPECT_EQ(changed_calls, 0);
  EXPECT_EQ(registry.executeKernel(id::lca_1_0, false), JEB_ERR_ARGUMENT);  // no change reported
  EXPECT_EQ(changed_calls, 1);
  report_change = true;
  // executeAllKernels goes through the same change test, which now reports a change, so the
  // executor runs a second time.
  registry.executeAllKernels();
  EXPECT_EQ(executed, 2);
  EXPECT_EQ(registry.setKernels(nullptr), JEB_ERR_ARGUMENT);
  EXPECT_NE(registry.getRunKernelData(id::lca_1_0), nullptr);  // kept
}

}  // namespace
