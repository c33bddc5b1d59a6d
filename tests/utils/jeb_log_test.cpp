#include "platform/jeb_log.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(JebLog, FormatsIntoTheInstalledSink) {
  rux_test::LogCapture log;
  jeb_log(2, "JEBRUX: WARNING: %s %d\n", "kernel", 42);
  jeb_log(0, "plain");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, 2);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: WARNING: kernel 42\n");
  EXPECT_EQ(log.lines()[1].text, "plain");
}

TEST(JebLog, NestedCapturesRestoreTheOuterSink) {
  rux_test::LogCapture outer;
  {
    rux_test::LogCapture inner;
    jeb_log(0, "inner");
    EXPECT_EQ(inner.lines().size(), 1u);
  }
  jeb_log(0, "outer");
  ASSERT_EQ(outer.lines().size(), 1u);
  EXPECT_EQ(outer.lines()[0].text, "outer");
}

}  // namespace
