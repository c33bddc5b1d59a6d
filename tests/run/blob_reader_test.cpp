#include "run/blob_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/blob_builder.h"

namespace {

struct Seen {
  int identifier;
  int payload_length;
  std::ptrdiff_t offset;  // of the payload from the blob's start
};

struct Walk {
  jeb_err result;
  std::vector<Seen> seen;
};

Walk walk(rux_test::BlobBuilder& blob) {
  Walk w;
  jeb_binary_data* d = blob.descriptor();
  const char* base = static_cast<const char*>(d->data);
  w.result = jeb_rux_parse_binary_data(d, [&](int id, int len, char* payload) {
    w.seen.push_back({id, len, payload - base});
  });
  return w;
}

TEST(BlobReader, MissingBlobIsAnArgumentError) {
  EXPECT_EQ(jeb_rux_parse_binary_data(nullptr, nullptr), JEB_ERR_ARGUMENT);
  jeb_binary_data d{};
  d.size = 16;  // null data with a size
  EXPECT_EQ(jeb_rux_parse_binary_data(&d, nullptr), JEB_ERR_ARGUMENT);
  d.size = 0;
  int calls = 0;
  EXPECT_EQ(jeb_rux_parse_binary_data(&d, [&](int, int, char*) { ++calls; }), JEB_ERR_NONE);
  EXPECT_EQ(calls, 0);
}

TEST(BlobReader, HandsOverEveryRecordAtItsPayload) {
  rux_test::BlobBuilder blob;
  const uint32_t four = 7;
  blob.add(20593, &four, 4);    // size field 12: next record 16 bytes on
  blob.add(20593, nullptr, 8);  // size field 16
  blob.add(28030, nullptr, 0);  // empty payload, size field 8
  blob.add(45599, nullptr, 728);
  const Walk w = walk(blob);
  EXPECT_EQ(w.result, JEB_ERR_NONE);
  ASSERT_EQ(w.seen.size(), 4u);
  const Seen expected[] = {{20593, 4, 8}, {20593, 8, 24}, {28030, 0, 40}, {45599, 728, 48}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.seen[i].identifier, expected[i].identifier) << i;
    EXPECT_EQ(w.seen[i].payload_length, expected[i].payload_length) << i;
    EXPECT_EQ(w.seen[i].offset, expected[i].offset) << i;
  }
}

TEST(BlobReader, BrokenFramingStopsAfterTheRecordsBefore) {
  struct Case {
    const char* what;
    int64_t bad_size_field;
    std::size_t seen_before_stop;
  };
  const Case cases[] = {
      {"size 0", 0, 1},
      {"size 7", 7, 1},
      {"size 2^31 reads negative", 2147483648ll, 1},
      {"size all ones", 4294967295ll, 1},
      {"runs past the end", 8 + 64, 1},
  };
  for (const auto& c : cases) {
    rux_test::BlobBuilder blob;
    blob.add(20593, nullptr, 8);
    blob.add(28030, nullptr, 16, c.bad_size_field);
    blob.add(20593, nullptr, 8);  // never seen
    const Walk w = walk(blob);
    EXPECT_EQ(w.result, JEB_ERR_DATA) << c.what;
    EXPECT_EQ(w.seen.size(), c.seen_before_stop) << c.what;
  }
}

TEST(BlobReader, ShortTailsAreMalformed) {
  // A last record claiming 16 bytes when only 12 remain.
  rux_test::BlobBuilder claim;
  claim.add(20593, nullptr, 8).truncate(12);
  EXPECT_EQ(walk(claim).result, JEB_ERR_DATA);
  EXPECT_TRUE(walk(claim).seen.empty());

  // Four stray bytes after a well-formed record.
  rux_test::BlobBuilder stray;
  stray.add(20593, nullptr, 8).raw({1, 2, 3, 4});
  const Walk w = walk(stray);
  EXPECT_EQ(w.result, JEB_ERR_DATA);
  EXPECT_EQ(w.seen.size(), 1u);
}

TEST(BlobReader, LastRecordMayEndShortOfItsRounding) {
  rux_test::BlobBuilder blob;
  blob.add(20593, nullptr, 8);
  blob.add(28030, nullptr, 4).truncate(16 + 12);  // size field 12, blob ends right after it
  const Walk w = walk(blob);
  EXPECT_EQ(w.result, JEB_ERR_NONE);
  ASSERT_EQ(w.seen.size(), 2u);
  EXPECT_EQ(w.seen[1].payload_length, 4);
}

TEST(BlobReader, HugeSizeFieldNearTheEndDoesNotWrap) {
  // consumed (8) + size (0x7FFFFFF8) would fit in 32 bits but exceeds the blob; and a size whose
  // sum with the consumed count would wrap in 32 bits must not read as fitting either.
  rux_test::BlobBuilder blob;
  blob.add(20593, nullptr, 0);
  blob.add(28030, nullptr, 8, 0x7FFFFFF8);
  const Walk w = walk(blob);
  EXPECT_EQ(w.result, JEB_ERR_DATA);
  EXPECT_EQ(w.seen.size(), 1u);
}

}  // namespace
