#include "platform/jeb_log.h"

#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "rux/rux.h"

namespace {

// One message per line on stderr.
void stderr_sink(int /*level*/, const char* text, void* /*context*/) {
  std::fputs(text, stderr);
  const std::size_t length = std::strlen(text);
  if (length == 0 || text[length - 1] != '\n') std::fputc('\n', stderr);
}

// The sink is process-wide and may be replaced while handles log on other threads. A message
// takes the lock twice, briefly: to read the sink and count itself as a call in progress, and to
// end that call; the sink runs outside the lock, so threads log at the same time. Each
// replacement starts a new generation: the calls counted before it are the ones that may still
// be running the replaced sink, and a setter waits for them to end (calls that started after it
// run the new sink and are not waited for, so continuous logging cannot hold a setter back).
//
// A thread counts its outermost sink call only: a message logged from inside a sink goes to the
// sink installed at that moment under the count of the call it is made from, and a setter called
// from inside a sink does not wait for its own thread's call (it would wait for itself), nor for
// the calls of other threads that are themselves waiting in such a setter (two sinks replacing
// the sink at the same time would wait for each other).
struct SinkState {
  std::mutex lock;
  std::condition_variable ended;
  rux::platform::LogSink sink = stderr_sink;
  void* context = nullptr;
  uint64_t generation = 0;
  long current_calls = 0;  // calls running the sink of this generation
  long older_calls = 0;    // calls that may run a replaced sink
  int waiting_setters = 0;
  int waiting_inside_sinks = 0;  // of which called from inside a sink
};

SinkState& state() {
  // Never destroyed: messages may be logged while static objects are torn down.
  static SinkState* const s = new SinkState;
  return *s;
}

// The generation of this thread's outermost sink call, and how deep it is in sink calls.
thread_local uint64_t t_call_generation = 0;
thread_local int t_sink_depth = 0;

// Messages are short single lines; a longer one is cut rather than allocated for.
constexpr int kMaxMessage = 1024;

}  // namespace

extern "C" void jeb_log(int level, const char* format, ...) {
  char text[kMaxMessage];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  SinkState& s = state();
  rux::platform::LogSink sink;
  void* context;
  const bool outermost = t_sink_depth == 0;
  {
    const std::lock_guard<std::mutex> lock(s.lock);
    sink = s.sink;
    context = s.context;
    if (outermost) {
      t_call_generation = s.generation;
      ++s.current_calls;
    }
  }
  // Ends the call however the sink returns.
  struct CallEnd {
    SinkState& s;
    bool outermost;
    ~CallEnd() {
      --t_sink_depth;
      if (!outermost) return;
      const std::lock_guard<std::mutex> lock(s.lock);
      if (t_call_generation == s.generation) {
        --s.current_calls;
      } else {
        --s.older_calls;
        if (s.waiting_setters > 0) s.ended.notify_all();
      }
    }
  };
  ++t_sink_depth;
  const CallEnd end{s, outermost};
  sink(level, text, context);
}

namespace rux::platform {

LogSink set_log_sink(LogSink sink, void* context, void** previous_context) {
  SinkState& s = state();
  std::unique_lock<std::mutex> lock(s.lock);
  LogSink previous = s.sink;
  if (previous_context != nullptr) *previous_context = s.context;
  s.sink = sink != nullptr ? sink : stderr_sink;
  s.context = sink != nullptr ? context : nullptr;
  ++s.generation;
  s.older_calls += s.current_calls;
  s.current_calls = 0;
  const bool inside_sink = t_sink_depth > 0;
  // From inside a sink this thread's own call is among the older calls now, and so is the call
  // of every other thread waiting in a setter from inside its sink.
  ++s.waiting_setters;
  if (inside_sink) {
    ++s.waiting_inside_sinks;
    s.ended.notify_all();
  }
  s.ended.wait(lock, [&] { return s.older_calls == (inside_sink ? s.waiting_inside_sinks : 0); });
  --s.waiting_setters;
  if (inside_sink) {
    --s.waiting_inside_sinks;
    s.ended.notify_all();
  }
  return previous;
}

}  // namespace rux::platform

extern "C" void jeb_rux_set_log_sink(jeb_rux_log_sink sink, void* context) {
  rux::platform::set_log_sink(sink, context);
}
