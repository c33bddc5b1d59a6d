// Logging takes no lock and never waits: threads that log while other threads replace the sink
// (and while sinks replace it from inside) call no lock, condition-variable, semaphore, sleep or
// yield function outside the sink, which stands for the caller's code.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "lock_calls.h"
#include "platform/jeb_log.h"

namespace {

using rux::platform::set_log_sink;
using rux_test::CountLockCalls;
using rux_test::PauseLockCount;

// The interposition sees what the library would call: a std::mutex and a condition variable used
// by a counted thread are counted, the same calls on a thread that is not counted or is paused are
// not.
TEST(BoundaryLogPathLocks, LockCallsOfACountedThreadAreCounted) {
  std::mutex mutex;
  std::condition_variable condition;
  long mutex_calls = 0;
  long condition_calls = 0;
  long yield_calls = 0;
  long paused_calls = 0;
  std::thread([&] {
    const CountLockCalls count;
    { const std::lock_guard<std::mutex> lock(mutex); }
    mutex_calls = count.counted();
    condition.notify_one();
    condition_calls = count.counted() - mutex_calls;
    std::this_thread::yield();
    yield_calls = count.counted() - mutex_calls - condition_calls;
    {
      const PauseLockCount pause;
      { const std::lock_guard<std::mutex> lock(mutex); }
      std::this_thread::yield();
    }
    paused_calls = count.counted() - mutex_calls - condition_calls - yield_calls;
  }).join();
  { const std::lock_guard<std::mutex> lock(mutex); }  // not counted: nothing runs any more
  EXPECT_EQ(mutex_calls, 1);
  EXPECT_EQ(condition_calls, 1);
  EXPECT_EQ(yield_calls, 1);
  EXPECT_EQ(paused_calls, 0);
}

struct Sink {
  std::atomic<long> calls{0};
};

// The setters outside take sinks of their own, so that sinks replacing the sink from inside cannot
// leave them none, however the threads are scheduled.
constexpr int kSinks = 2000;
constexpr int kOutsideSinks = 200;
Sink g_sinks[kSinks];
std::atomic<int> g_next_sink{kOutsideSinks};
std::atomic<int> g_next_outside_sink{0};
std::atomic<long> g_nested_messages{0};

Sink* take_sink() {
  const int next = g_next_sink.fetch_add(1);
  return next < kSinks ? &g_sinks[next] : nullptr;
}

Sink* take_outside_sink() {
  const int next = g_next_outside_sink.fetch_add(1);
  return next < kOutsideSinks ? &g_sinks[next] : nullptr;
}

// Counts the call; every 16th message of the outermost calls replaces the sink from inside (a
// setter may wait: not counted) and logs from inside (counted: it is the log path).
void sink(int level, const char* /*text*/, void* context) {
  const long calls = static_cast<Sink*>(context)->calls.fetch_add(1);
  if (level != 0 || calls % 16 != 15) return;
  if (Sink* next = take_sink()) {
    const PauseLockCount pause;
    set_log_sink(sink, next);
  }
  jeb_log(1, "nested %ld", calls);
  g_nested_messages.fetch_add(1);
}

TEST(BoundaryLogPathLocks, ThreadsLoggingWhileTheSinkIsReplacedCallNoLockFunction) {
  for (Sink& unused : g_sinks) unused.calls = 0;
  g_next_sink = kOutsideSinks;
  g_next_outside_sink = 0;
  g_nested_messages = 0;
  void* outer_context = nullptr;
  const rux::platform::LogSink outer = set_log_sink(sink, take_sink(), &outer_context);
  constexpr int kLoggers = 4;
  std::atomic<bool> stop{false};
  std::atomic<long> messages{0};
  long counted[kLoggers] = {};
  const char* first[kLoggers] = {};
  std::vector<std::thread> threads;
  for (int t = 0; t < kLoggers; ++t) {
    threads.emplace_back([&, t] {
      const CountLockCalls count;
      while (!stop.load()) jeb_log(0, "JEBRUX: WARNING: thread %d message %ld", t, messages.fetch_add(1));
      counted[t] = count.counted();
      first[t] = count.first();
    });
  }
  // Two setters replace the sink from outside, each sink once it has been called (or once the sinks
  // have taken all of theirs), until their own sinks run out.
  std::atomic<long> replacements{0};
  std::vector<std::thread> setters;
  for (int s = 0; s < 2; ++s) {
    setters.emplace_back([&] {
      while (Sink* next = take_outside_sink()) {
        set_log_sink(sink, next);
        replacements.fetch_add(1);
        while (next->calls.load() == 0 && g_next_sink.load() < kSinks) std::this_thread::yield();
      }
    });
  }
  for (std::thread& setter : setters) setter.join();
  stop = true;
  for (std::thread& thread : threads) thread.join();
  set_log_sink(outer, outer_context);
  for (int t = 0; t < kLoggers; ++t) EXPECT_EQ(counted[t], 0) << "thread " << t << " called " << first[t];
  EXPECT_GT(replacements.load(), 0);
  EXPECT_GT(g_nested_messages.load(), 0);
  EXPECT_GT(messages.load(), 0);
}

}  // namespace
