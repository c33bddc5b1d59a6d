// Every input of the realistic frame, one field at a time: each tuning record's fields (the first,
// middle and last element of an array, to a value inside the field's range), the numeric fields of
// the direct results and of the group's entries and their resolution records, changed between
// frames and changed back. After each change, and after changing it back, the frame run by one
// handle on one thread into the buffer it wrote last frame equals the same frame run by a second
// handle with the same history, every frame on a fresh thread (which keeps nothing from earlier
// frames): the same bytes, result, statuses and log lines. A kernel whose key misses one of its
// inputs leaves a record or a kept table in place that the fresh side computes anew.
//
// The fields are found from the record field lists the library is built from, so a field added to
// a record is changed here too. Many fields change in one frame and change back a few a frame; when
// the frames differ the change is cut in halves until one field is left, which the failure names.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "run/run_every_input_fixture.h"
#include "support/realistic_frame.h"

namespace every_input_test {
namespace {

TEST(RunEveryInput, EveryFieldChangedAndChangedBackGivesTheFrameOfAFreshThread) {
  RealisticFrame frame;
  frame.set_phase_difference(true);
  frame.set_ir_statistics(true);
  TwoHandles both(frame);
  ASSERT_TRUE(both.ready());
  // The field lists cover every byte of their records.
  for (const RecordType& type : kRecordTypes) {
    std::size_t bytes = 0;
    for (const RecordField& field : type.fields())
      bytes += static_cast<std::size_t>(field.count) * width_of(field.kind);
    EXPECT_EQ(bytes, type.size) << type.name;
  }
  // A history: the kept side's buffer holds its last frame.
  ASSERT_EQ(both.frame(), "");
  ASSERT_EQ(both.frame(), "");
  std::vector<Site> sites = tuning_sites(both.blob(), frame.tunings()->size);
  const std::size_t tuning_count = sites.size();
  const std::vector<Site> more = frame_sites(frame);
  sites.insert(sites.end(), more.begin(), more.end());
  EXPECT_GT(tuning_count, 1000u);
  EXPECT_GT(more.size(), 500u);
  // Many fields a frame keep the test short; a frame takes fields far apart in the list, so its
  // fields rarely enter one kernel.
  constexpr std::size_t kFieldsPerFrame = 64;
  const std::size_t frames = (sites.size() + kFieldsPerFrame - 1) / kFieldsPerFrame;
  std::printf("%zu fields (%zu in tuning records) in %zu frames of changes\n", sites.size(), tuning_count, frames);
  std::vector<std::string> failures;
  for (std::size_t f = 0; f < frames && failures.size() < 8; ++f) {
    std::vector<const Site*> batch;
    for (std::size_t i = f; i < sites.size(); i += frames) batch.push_back(&sites[i]);
    const std::string difference = change(both, batch);
    if (!difference.empty()) narrow(both, batch, difference, failures);
  }
  for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace every_input_test
