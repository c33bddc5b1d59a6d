// Replacing the process-wide log sink while other threads log: once the setter returns, the
// replaced sink is never called again, so its context may be freed at once; a sink may log and
// replace the sink from inside itself without a deadlock.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/jeb_log.h"

namespace {

using rux::platform::LogSink;
using rux::platform::set_log_sink;

// A sink's context, freed right after the sink is replaced.
struct Counted {
  std::atomic<bool> replaced{false};
  std::atomic<long> calls{0};
};

std::atomic<long> g_calls_after_replacement{0};

void counting_sink(int /*level*/, const char* /*text*/, void* context) {
  auto* counted = static_cast<Counted*>(context);
  if (counted->replaced.load(std::memory_order_relaxed)) g_calls_after_replacement.fetch_add(1);
  counted->calls.fetch_add(1, std::memory_order_relaxed);
}

TEST(BoundaryLogSink, AReplacedSinkIsNeverCalledOnceTheSetterReturns) {
  void* outer_context = nullptr;
  const LogSink outer = set_log_sink(counting_sink, new Counted, &outer_context);
  // The stderr sink (or a capture of an earlier test) is what was there.
  g_calls_after_replacement = 0;
  std::atomic<bool> stop{false};
  std::atomic<long> messages{0};
  std::vector<std::thread> loggers;
  for (int t = 0; t < 4; ++t) {
    loggers.emplace_back([&, t] {
      while (!stop.load(std::memory_order_relaxed)) {
        jeb_log(2, "JEBRUX: WARNING: thread %d message %ld", t, messages.fetch_add(1));
      }
    });
  }
  auto* current = new Counted;
  void* replaced = nullptr;
  set_log_sink(counting_sink, current, &replaced);  // replaces the first Counted
  long replaced_calls = 0;
  for (int swap = 0; swap < 700; ++swap) {
    static_cast<Counted*>(replaced)->replaced = true;
    replaced_calls += static_cast<Counted*>(replaced)->calls.load();
    delete static_cast<Counted*>(replaced);  // a late call reads freed memory (ASan, TSan)
    // Each sink is replaced while the loggers are calling it.
    while (current->calls.load() == 0) std::this_thread::yield();
    current = new Counted;
    set_log_sink(counting_sink, current, &replaced);
  }
  stop = true;
  for (std::thread& logger : loggers) logger.join();
  void* last = nullptr;
  set_log_sink(outer, outer_context, &last);
  delete static_cast<Counted*>(replaced);
  delete static_cast<Counted*>(last);
  EXPECT_EQ(g_calls_after_replacement.load(), 0);
  EXPECT_GT(messages.load(), 0);
  EXPECT_GT(replaced_calls, 0);  // the swaps happened while messages were on their way
}

// Two sinks in turn: the first, given "replace", installs the second from inside itself and logs
// a message, which reaches the second.
struct Turns {
  std::vector<std::string> first, second;
};

void second_sink(int /*level*/, const char* text, void* context) {
  static_cast<Turns*>(context)->second.push_back(text);
}

void first_sink(int /*level*/, const char* text, void* context) {
  auto* turns = static_cast<Turns*>(context);
  turns->first.push_back(text);
  if (std::string(text) == "replace") {
    set_log_sink(second_sink, turns);
    jeb_log(0, "from inside");
  }
}

TEST(BoundaryLogSink, ASinkMayLogAndReplaceTheSinkFromInside) {
  Turns turns;
  void* outer_context = nullptr;
  const LogSink outer = set_log_sink(first_sink, &turns, &outer_context);
  jeb_log(0, "before");
  jeb_log(0, "replace");
  jeb_log(0, "after");
  set_log_sink(outer, outer_context);
  EXPECT_EQ(turns.first, (std::vector<std::string>{"before", "replace"}));
  EXPECT_EQ(turns.second, (std::vector<std::string>{"from inside", "after"}));
}

// Two threads, each inside a sink call at the same time, both replace the sink: neither waits for
// the other's call (which would never end), and a third thread replacing it from outside returns
// only once both calls have ended.
std::atomic<int> g_inside{0};
std::atomic<int> g_ended{0};

void meeting_sink(int /*level*/, const char* /*text*/, void* context) {
  g_inside.fetch_add(1);
  while (g_inside.load() < 2) std::this_thread::yield();
  set_log_sink(second_sink, context);
  g_ended.fetch_add(1);
}

TEST(BoundaryLogSink, SinksReplacingTheSinkOnTwoThreadsAtOnceDoNotWaitForEachOther) {
  Turns turns;
  void* outer_context = nullptr;
  const LogSink outer = set_log_sink(meeting_sink, &turns, &outer_context);
  g_inside = 0;
  g_ended = 0;
  std::thread a([] { jeb_log(0, "a"); });
  std::thread b([] { jeb_log(0, "b"); });
  while (g_inside.load() < 2) std::this_thread::yield();
  Turns between;
  set_log_sink(second_sink, &between);
  EXPECT_EQ(g_ended.load(), 2);
  Turns last;
  set_log_sink(second_sink, &last);
  jeb_log(0, "last");
  a.join();
  b.join();
  set_log_sink(outer, outer_context);
  EXPECT_EQ(last.second, (std::vector<std::string>{"last"}));
  EXPECT_TRUE(turns.second.empty());
}

// A sink called from inside a sink (two calls deep on one thread) replaces the sink with the
// second of two sinks in turn: the setter waits for neither of its thread's calls, and what is
// logged next reaches the new sink.
void depth_first_sink(int /*level*/, const char* text, void* context) {
  auto* depths = static_cast<Turns*>(context);
  depths->first.push_back(text);
  const std::string message = text;
  if (message == "outer") {
    jeb_log(0, "inner");
    jeb_log(0, "after inner");
  } else if (message == "inner") {
    void* replaced = nullptr;
    const LogSink previous = set_log_sink(second_sink, depths, &replaced);
    EXPECT_EQ(previous, &depth_first_sink);
    EXPECT_EQ(replaced, depths);
    jeb_log(0, "from two deep");
  }
}

TEST(BoundaryLogSink, ASinkTwoCallsDeepMayReplaceTheSink) {
  Turns depths;
  void* outer_context = nullptr;
  const LogSink outer = set_log_sink(depth_first_sink, &depths, &outer_context);
  jeb_log(0, "outer");
  jeb_log(0, "last");
  set_log_sink(outer, outer_context);
  EXPECT_EQ(depths.first, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(depths.second, (std::vector<std::string>{"from two deep", "after inner", "last"}));
}

}  // namespace
