#include "layout/identifier_lookup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Zero and both ends of the identifier range.
constexpr uint32_t kIds[] = {0, 8, 16, 65535, 4294967295u};
constexpr rux::IdentifierLookup<16> kLookup(kIds, 5);

TEST(IdentifierLookup, FindsEachIdentifierAtItsIndexAndNothingElse) {
  static_assert(kLookup.finds_each_at_its_index(kIds, 5), "built at compile time");
  struct Case {
    uint32_t id;
    int expected;
  };
  const Case cases[] = {{0, 0},  {8, 1},   {16, 2},     {65535, 3},       {4294967295u, 4},
                        {1, -1}, {24, -1}, {65534, -1}, {4294967294u, -1}};
  for (const Case& c : cases) EXPECT_EQ(kLookup.find(c.id), c.expected) << c.id;
}

TEST(IdentifierLookup, IdentifiersOfOnePlaceProbeOnAndWrapAround) {
  // In sixteen places, 8, 21, 42 and 55 all hash to place 15 (the top four bits of the identifier
  // times 2654435769): they take places 15, 0, 1 and 2. 13 hashes to place 0 and moves on to 3;
  // 34 (also place 0) is absent and found so at the first free place, 4.
  constexpr uint32_t ids[] = {8, 21, 42, 55, 13};
  constexpr rux::IdentifierLookup<16> lookup(ids, 5);
  struct Case {
    uint32_t id;
    int expected;
  };
  const Case cases[] = {{8, 0}, {21, 1}, {42, 2}, {55, 3}, {13, 4}, {34, -1}, {0, -1}, {68, -1}};
  for (const Case& c : cases) EXPECT_EQ(lookup.find(c.id), c.expected) << c.id;
}

}  // namespace
