// The content-keyed memo behind the derived tables: a result is found only for exactly the bytes
// it was stored under, the least recently used way makes room, and keys too large to keep or
// results that could not be built are never found.
#include "utils/content_memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace {

using rux::ContentMemo;
using rux::KeyPart;
using Memo = ContentMemo<int, 8, 2>;

TEST(ContentMemo, FindsOnlyTheExactBytes) {
  Memo memo;
  const uint32_t a[2] = {1, 2};
  *memo.insert({KeyPart{a, sizeof a}}) = 10;
  const uint32_t same[2] = {1, 2};
  const uint32_t other[2] = {1, 3};
  ASSERT_NE(memo.find({KeyPart{same, sizeof same}}), nullptr);
  EXPECT_EQ(*memo.find({KeyPart{same, sizeof same}}), 10);
  EXPECT_EQ(memo.find({KeyPart{other, sizeof other}}), nullptr);
  // A key that is a prefix of a stored one is another key.
  EXPECT_EQ(memo.find({KeyPart{a, sizeof a[0]}}), nullptr);
}

TEST(ContentMemo, TheLeastRecentlyUsedWayMakesRoom) {
  Memo memo;
  const uint32_t k1 = 1, k2 = 2, k3 = 3;
  *memo.insert({KeyPart{&k1, 4}}) = 1;
  *memo.insert({KeyPart{&k2, 4}}) = 2;
  ASSERT_NE(memo.find({KeyPart{&k1, 4}}), nullptr);  // k2 is now the older
  *memo.insert({KeyPart{&k3, 4}}) = 3;
  EXPECT_NE(memo.find({KeyPart{&k1, 4}}), nullptr);
  EXPECT_EQ(memo.find({KeyPart{&k2, 4}}), nullptr);
  ASSERT_NE(memo.find({KeyPart{&k3, 4}}), nullptr);
  EXPECT_EQ(*memo.find({KeyPart{&k3, 4}}), 3);
}

TEST(ContentMemo, KeysTooLargeAreNotKept) {
  Memo memo;
  const uint32_t big[3] = {1, 2, 3};
  EXPECT_EQ(memo.insert({KeyPart{big, sizeof big}}), nullptr);
  EXPECT_EQ(memo.find({KeyPart{big, sizeof big}}), nullptr);
  int builds = 0;
  EXPECT_EQ((rux::kept_or_built<Memo>({KeyPart{big, sizeof big}}, [&](int*) { return ++builds, true; })), nullptr);
  EXPECT_EQ(builds, 0);
}

// A distinct memo kind for the per-thread tests, so that other tests cannot have filled it.
using ThreadMemo = ContentMemo<int, 4, 2>;

TEST(ContentMemo, KeptOrBuiltBuildsOncePerThreadAndForgetsFailedBuilds) {
  const uint32_t key = 7;
  int builds = 0;
  const auto build_value = [&](int* v) {
    ++builds;
    *v = 70;
    return true;
  };
  const int* first = rux::kept_or_built<ThreadMemo>({KeyPart{&key, 4}}, build_value);
  const int* again = rux::kept_or_built<ThreadMemo>({KeyPart{&key, 4}}, build_value);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(*again, 70);
  EXPECT_EQ(builds, 1);

  // Another thread keeps its own results.
  std::thread([&] { EXPECT_NE(rux::kept_or_built<ThreadMemo>({KeyPart{&key, 4}}, build_value), nullptr); }).join();
  EXPECT_EQ(builds, 2);

  const uint32_t failing = 8;
  const auto fail = [&](int*) { return ++builds, false; };
  EXPECT_EQ(rux::kept_or_built<ThreadMemo>({KeyPart{&failing, 4}}, fail), nullptr);
  EXPECT_EQ(rux::kept_or_built<ThreadMemo>({KeyPart{&failing, 4}}, fail), nullptr);
  EXPECT_EQ(builds, 4);  // a failed build is never found later
}

// Content versions: a number per content, compared once per run for one address.
struct VersionTag;
uint64_t version_of(const uint32_t (&bytes)[4]) {
  return rux::content_version<VersionTag, 16>(bytes, {KeyPart{bytes, sizeof bytes}});
}

TEST(ContentVersion, OutsideARunEveryCallComparesTheBytes) {
  uint32_t table[4] = {1, 2, 3, 4};
  const uint64_t first = version_of(table);
  EXPECT_EQ(version_of(table), first);
  table[3] = 5;  // rewritten in place, same address
  const uint64_t second = version_of(table);
  EXPECT_NE(second, first);
  // Another buffer with the same bytes names the same content.
  const uint32_t copy[4] = {1, 2, 3, 5};
  EXPECT_EQ(version_of(copy), second);
}

TEST(ContentVersion, ARunComparesOneAddressOnceAndTheNextRunAgain) {
  uint32_t table[4] = {7, 7, 7, 7};
  uint64_t during = 0;
  {
    const rux::RunScope run;
    during = version_of(table);
    // Inputs hold still during a run: a second look at the same address is not a second comparison.
    table[0] = 8;
    EXPECT_EQ(version_of(table), during);
  }
  const rux::RunScope next;
  EXPECT_NE(version_of(table), during);
}

TEST(ContentVersion, OversizedInputsNeverShareANumber) {
  const unsigned char big[32] = {};
  const uint64_t a = rux::content_version<VersionTag, 16>(big, {KeyPart{big, sizeof big}});
  const uint64_t b = rux::content_version<VersionTag, 16>(big, {KeyPart{big, sizeof big}});
  EXPECT_NE(a, b);
  const uint32_t small[4] = {1, 2, 3, 4};
  const uint64_t c = version_of(small);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(version_of(small), c);
}

}  // namespace
