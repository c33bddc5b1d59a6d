#include "platform/jeb_log.h"

#include <gtest/gtest.h>

#include <string>

#include "rux/rux.h"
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

// The default sink writes one message per line: a line end is added where the text has none.
TEST(JebLog, DefaultSinkEndsEveryMessageWithOneLineEnd) {
  jeb_rux_set_log_sink(nullptr, nullptr);
  testing::internal::CaptureStderr();
  jeb_log(0, "JEBRUX: ERROR: %s: no valid output pointer.", "acm_1_1");
  jeb_log(0, "bnlm_3_3 (uuid:%ld): size\n", 21777L);
  jeb_log(0, "%s", "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "JEBRUX: ERROR: acm_1_1: no valid output pointer.\nbnlm_3_3 (uuid:21777): size\n\n");
}

// The sink a C caller installs gets every message with its level and context, until a null sink
// restores stderr.
TEST(JebLog, CallerSinkFromTheCInterface) {
  struct Seen {
    int level = -1;
    std::string text;
    int calls = 0;
  } seen;
  jeb_rux_set_log_sink(
      [](int level, const char* text, void* context) {
        auto* s = static_cast<Seen*>(context);
        s->level = level;
        s->text = text;
        ++s->calls;
      },
      &seen);
  jeb_log(1, "JEBRUX: WARNING: %d", 7);
  jeb_rux_set_log_sink(nullptr, nullptr);
  testing::internal::CaptureStderr();
  jeb_log(0, "after");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.level, 1);
  EXPECT_EQ(seen.text, "JEBRUX: WARNING: 7");
}

// The setter hands back the sink it replaces and that sink's context; after a null sink, the
// stderr sink with a null context, which installed again writes to stderr.
TEST(JebLog, ReplacingTheSinkReturnsThePreviousSinkAndContext) {
  int first_context = 0;
  int second_context = 0;
  const auto first = [](int, const char*, void*) {};
  const auto second = [](int, const char*, void*) {};
  void* outer_context = nullptr;
  const rux::platform::LogSink outer = rux::platform::set_log_sink(first, &first_context, &outer_context);
  void* context = nullptr;
  EXPECT_EQ(rux::platform::set_log_sink(second, &second_context, &context), +first);
  EXPECT_EQ(context, &first_context);
  EXPECT_EQ(rux::platform::set_log_sink(nullptr, &first_context, &context), +second);
  EXPECT_EQ(context, &second_context);
  context = &first_context;
  const rux::platform::LogSink default_sink = rux::platform::set_log_sink(first, nullptr, &context);
  ASSERT_NE(default_sink, nullptr);
  EXPECT_EQ(context, nullptr);
  rux::platform::set_log_sink(default_sink, nullptr);
  testing::internal::CaptureStderr();
  jeb_log(0, "default");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "default\n");
  rux::platform::set_log_sink(outer, outer_context);
}

}  // namespace
