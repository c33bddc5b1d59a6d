// Threads log a fixed set of messages while the sink is replaced over and over, from other
// threads and from inside sinks (also from a sink called from inside a sink): once a setter has
// returned, the sink it replaced is never called again, and every message reaches exactly one
// sink, with its own context.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/jeb_log.h"

namespace {

using rux::platform::set_log_sink;

constexpr int kLoggers = 4;
constexpr int kMessages = 3000;  // per logger
constexpr int kSinks = 20000;

struct Sink {
  std::atomic<bool> retired{false};
  std::atomic<long> calls{0};
};

// How a race replaces the sink: every `outer_period`-th message replaces it from inside the sink,
// and logs from inside, where every `nested_period`-th message replaces it again (0: never).
struct Race {
  int outer_period;
  int nested_period;
  int outside_setters;
};

Sink g_sinks[kSinks];
std::atomic<int> g_next_sink{0};
std::atomic<int> g_delivered[kLoggers][kMessages];  // messages logged by the loggers
std::atomic<int> g_nested[kLoggers][kMessages];     // messages logged from inside a sink
std::atomic<long> g_calls_on_retired{0};
std::atomic<long> g_calls_with_another_context{0};
std::atomic<long> g_inside_replacements{0};
Race g_race;

Sink* take_sink() {
  const int next = g_next_sink.fetch_add(1);
  return next < kSinks ? &g_sinks[next] : nullptr;
}

// Installs a fresh sink, if any is left, and retires the one it replaced once the setter returns.
Sink* replace_sink();

// Two sink functions take turns, so that a call that paired one sink's function with another
// sink's context is seen: sink i is installed with race_sink<i % 2>.
template <int kParity>
void race_sink(int level, const char* text, void* context) {
  auto* sink = static_cast<Sink*>(context);
  if ((sink - g_sinks) % 2 != kParity) g_calls_with_another_context.fetch_add(1);
  if (sink->retired.load()) g_calls_on_retired.fetch_add(1);
  sink->calls.fetch_add(1);
  int logger = -1;
  int message = -1;
  if (std::sscanf(text, "%d %d", &logger, &message) != 2 || logger < 0 || logger >= kLoggers || message < 0 ||
      message >= kMessages) {
    ADD_FAILURE() << "unexpected message " << text;
    return;
  }
  if (level == 1) {
    g_nested[logger][message].fetch_add(1);
    if (g_race.nested_period != 0 && message % g_race.nested_period == 0) {
      replace_sink();
      g_inside_replacements.fetch_add(1);
    }
    return;
  }
  g_delivered[logger][message].fetch_add(1);
  if (message % g_race.outer_period == 0) {
    replace_sink();
    g_inside_replacements.fetch_add(1);
    jeb_log(1, "%d %d", logger, message);
  }
}

rux::platform::LogSink install(Sink* sink, void** replaced) {
  return set_log_sink((sink - g_sinks) % 2 == 0 ? race_sink<0> : race_sink<1>, sink, replaced);
}

Sink* replace_sink() {
  Sink* next = take_sink();
  if (next == nullptr) return nullptr;
  void* replaced = nullptr;
  install(next, &replaced);
  static_cast<Sink*>(replaced)->retired = true;
  return next;
}

void run_race(const Race& race) {
  g_race = race;
  g_next_sink = 0;
  for (Sink& sink : g_sinks) {
    sink.retired = false;
    sink.calls = 0;
  }
  for (int t = 0; t < kLoggers; ++t) {
    for (int m = 0; m < kMessages; ++m) {
      g_delivered[t][m] = 0;
      g_nested[t][m] = 0;
    }
  }
  g_calls_on_retired = 0;
  g_calls_with_another_context = 0;
  g_inside_replacements = 0;

  void* outer_context = nullptr;
  const rux::platform::LogSink outer = install(take_sink(), &outer_context);
  std::atomic<int> loggers_done{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kLoggers; ++t) {
    threads.emplace_back([&, t] {
      for (int m = 0; m < kMessages; ++m) jeb_log(0, "%d %d", t, m);
      loggers_done.fetch_add(1);
    });
  }
  for (int s = 0; s < race.outside_setters; ++s) {
    threads.emplace_back([&] {
      // Each sink is replaced once it has been called, until the loggers are done.
      while (loggers_done.load() < kLoggers) {
        const Sink* installed = replace_sink();
        if (installed == nullptr) break;
        while (installed->calls.load() == 0 && loggers_done.load() < kLoggers) std::this_thread::yield();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  void* last = nullptr;
  set_log_sink(outer, outer_context, &last);
  static_cast<Sink*>(last)->retired = true;

  EXPECT_EQ(g_calls_on_retired.load(), 0);
  EXPECT_EQ(g_calls_with_another_context.load(), 0);
  long lost = 0;
  long repeated = 0;
  for (int t = 0; t < kLoggers; ++t) {
    for (int m = 0; m < kMessages; ++m) {
      const int nested = m % race.outer_period == 0 ? 1 : 0;
      lost += (g_delivered[t][m] == 0) + (g_nested[t][m] < nested);
      repeated += (g_delivered[t][m] > 1) + (g_nested[t][m] > nested);
    }
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(repeated, 0);
  EXPECT_GT(g_inside_replacements.load(), 0);
}

TEST(BoundaryLogSinkRace, SinksReplacedFromOutsideAndInsideWhileThreadsLog) {
  run_race({/*outer_period=*/50, /*nested_period=*/200, /*outside_setters=*/2});
}

// Every outermost message replaces the sink from inside it, so the generations turn over fast
// while other threads are joining them.
TEST(BoundaryLogSinkRace, EveryMessageReplacesTheSinkFromInside) {
  run_race({/*outer_period=*/1, /*nested_period=*/2, /*outside_setters=*/0});
}

}  // namespace
