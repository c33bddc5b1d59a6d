/*
 * Checks memcpy_s by the bytes it leaves in the destination and the lines a LogCapture collects
 * while the test runs. A copy that fits logs nothing. A count above destsz is cut to destsz and
 * reported once at level 0, with both numbers in the message. A null destination copies nothing
 * and logs one line of its own.
 */
#include "utils/memcpy_s.h"

#include <gtest/gtest.h>

#include <array>

#include "support/log_capture.h"

namespace {

TEST(MemcpyS, CopiesCountBytesSilentlyWhenItFits) {
  rux_test::LogCapture log;
  std::array<unsigned char, 16> dest{};
  std::array<unsigned char, 20> src;
  for (unsigned i = 0; i < src.size(); ++i) src[i] = static_cast<unsigned char>(i + 1);
  // src holds 1..20, so after a full 16-byte copy dest[i] equals i + 1 for every index.
  memcpy_s(dest.data(), 16, src.data(), 16);
  EXPECT_TRUE(log.lines().empty());
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(dest[i], i + 1);

  dest.fill(0);
  // A count of 4 into a 16-byte destination writes bytes 0..3 only, so dest[4] keeps the 0 from
  // fill.
  memcpy_s(dest.data(), 16, src.data(), 4);
  EXPECT_EQ(dest[3], 4);
  EXPECT_EQ(dest[4], 0);
  EXPECT_TRUE(log.lines().empty());
}

TEST(MemcpyS, ShortensAnOversizedCopyAndSaysSo) {
  rux_test::LogCapture log;
  std::array<unsigned char, 24> dest{};
  std::array<unsigned char, 24> src;
  src.fill(0xAB);
  // dest has 24 bytes but destsz says 16, so bytes 16 and up show whether the copy was cut at
  // destsz.
  memcpy_s(dest.data(), 16, src.data(), 20);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "memcpy_s: count(20) > destsz(16), downsizing count to destsz\n");
  EXPECT_EQ(dest[15], 0xAB);
  EXPECT_EQ(dest[16], 0);  // nothing past destsz

  log.clear();
  // 17 is the smallest count past destsz, so exceeding the size by a single byte already logs.
  memcpy_s(dest.data(), 16, src.data(), 17);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "memcpy_s: count(17) > destsz(16), downsizing count to destsz\n");
}

TEST(MemcpyS, NullDestinationCopiesNothing) {
  rux_test::LogCapture log;
  unsigned char src[16] = {};
  // The destination size and count are both valid here, so the message comes from the null pointer
  // alone.
  memcpy_s(nullptr, 16, src, 16);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "memcpy_s: nullptr received\n");
}

}  // namespace
