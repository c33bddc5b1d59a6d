#include "platform/jeb_log.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>

#include "rux/rux.h"

namespace {

using rux::platform::LogSink;

// One message per line on stderr.
void stderr_sink(int /*level*/, const char* text, void* /*context*/) {
  std::fputs(text, stderr);
  const std::size_t length = std::strlen(text);
  if (length == 0 || text[length - 1] != '\n') std::fputc('\n', stderr);
}

// The sink is process-wide and may be replaced while handles log on other threads. Logging takes
// no lock and never waits (a frame thread is often real time): only a setter waits.
//
// Each replacement starts a generation. `current` holds the generation and the count of the calls
// that joined it and have not ended. A call joins with one atomic add, which also tells it its
// generation, and copies that generation's sink and context from the generation's slot of a small
// ring. It ends its count inside the generation while that is still current (a compare-exchange,
// which fails only when another thread has just changed `current`), otherwise among the older
// calls. A setter writes the next generation's slot, swaps `current` to the next generation with
// no calls, and adds the count it swapped out to the older calls: those may still be running a
// replaced sink, and the setter waits until they have ended. Calls that start after the swap run
// the new sink and are not waited for, so continuous logging cannot hold a setter back. A call of
// a replaced generation may end before its setter has added it, so the older count can dip below
// zero for a moment; setters read it only under their own mutex, after the add.
//
// A slot is written again kSlots generations later, and a call counted in a replaced generation
// may still be about to copy that generation's slot. The copy is a few instructions and runs no
// sink, so before writing a slot the setter waits for those copies: it knows how many calls were
// counted in the replaced generations of each slot (`arrivals`), and `copies` counts the ones that
// have copied. An outermost call marks its copy once it has copied it, takes the mark back just
// before it tries to end inside its generation (a call that ends there was counted by no setter)
// and marks it again when its generation turns out to be replaced (it was counted); an inner call
// ends its count right after copying, so it marks only in the last case. So the mark of a counted
// call is set only once it has copied, and that of an uncounted call is gone by the time its
// generation is replaced: the two sums are equal exactly when no counted call is still copying.
// Setters take turns under a mutex of their own, which they hold while waiting for copies but not
// while waiting for calls. Every atomic is sequentially consistent: the log path is not hot.
//
// A thread counts its outermost sink call only: a message logged from inside a sink goes to the
// sink installed at that moment under the count of the call it is made from (the inner call joins
// a generation only to copy its slot, and ends that count before calling the sink), and a setter
// called from inside a sink does not wait for its own thread's call (it would wait for itself),
// nor for the calls of other threads that are themselves waiting in such a setter (two sinks
// replacing the sink at the same time would wait for each other).
//
// The generation has 40 bits and the count 24: a thread holds at most two counts at once. A call
// compares generations when it ends, so a wrap would need 2^40 replacements made during one sink
// call. An empty slot stands for the stderr sink, so the all-zero state is the initial one.
constexpr int kCountBits = 24;
constexpr uint64_t kCountMask = (uint64_t{1} << kCountBits) - 1;
constexpr uint64_t kGenerationMask = (uint64_t{1} << (64 - kCountBits)) - 1;
constexpr std::size_t kSlots = 4;  // a power of two: generations wrap onto the same slots

struct SinkConfig {
  std::atomic<LogSink> sink{nullptr};
  std::atomic<void*> context{nullptr};
};

// What logging threads share. Zero-initialised and never destroyed (trivially): messages may be
// logged at any time, while static objects are set up or torn down included.
struct LogPath {
  std::atomic<uint64_t> current{0};  // generation << kCountBits | its calls not yet ended
  SinkConfig configs[kSlots];        // generation g uses slot g % kSlots
  std::atomic<uint64_t> copies[kSlots] = {};
  std::atomic<int64_t> older_calls{0};  // calls counted in replaced generations, not yet ended
};
static_assert(std::is_trivially_destructible<LogPath>::value, "the log path outlives every static object");
LogPath g_path;

// What only setters touch, under their own mutex.
struct Setters {
  std::mutex lock;
  uint64_t arrivals[kSlots] = {};  // calls counted in the replaced generations of each slot
  int64_t waiting_inside_sinks = 0;
};

Setters& setters() {
  // Never destroyed: the sink may be replaced while static objects are torn down. Made in static
  // storage, so replacing the sink allocates nothing.
  alignas(Setters) static unsigned char storage[sizeof(Setters)];
  static Setters* const s = new (storage) Setters;
  return *s;
}

// How deep this thread is in sink calls.
thread_local int t_sink_depth = 0;

// Messages are short single lines; a longer one is cut rather than allocated for.
constexpr int kMaxMessage = 1024;

struct Joined {
  uint64_t generation;
  std::size_t slot;
  LogSink sink;
  void* context;
};

// Counts a call in the current generation and copies that generation's sink and context.
Joined join() {
  Joined joined;
  joined.generation = g_path.current.fetch_add(1) >> kCountBits;
  joined.slot = static_cast<std::size_t>(joined.generation % kSlots);
  joined.sink = g_path.configs[joined.slot].sink.load();
  joined.context = g_path.configs[joined.slot].context.load();
  if (joined.sink == nullptr) joined.sink = stderr_sink;
  return joined;
}

// Ends a count taken in `generation`, whose copy is not marked: inside the generation while it is
// current, otherwise among the older calls, with the copy marked (a setter counted this call).
void end_count(uint64_t generation, std::size_t slot) {
  uint64_t word = g_path.current.load();
  while ((word >> kCountBits) == generation) {
    if (g_path.current.compare_exchange_weak(word, word - 1)) return;
  }
  g_path.copies[slot].fetch_add(1);
  g_path.older_calls.fetch_sub(1);
}

// Between yields and short sleeps: a setter waits for sink calls, which may take a while.
void pause(unsigned polls) {
  if (polls < 64) {
    std::this_thread::yield();
  } else {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

}  // namespace

extern "C" void jeb_log(int level, const char* format, ...) {
  char text[kMaxMessage];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const Joined joined = join();
  if (t_sink_depth > 0) {
    // Runs under the count of this thread's outermost call.
    end_count(joined.generation, joined.slot);
  } else {
    g_path.copies[joined.slot].fetch_add(1);
  }
  // Ends the call however the sink returns.
  struct CallEnd {
    const Joined& joined;
    bool outermost;
    ~CallEnd() {
      --t_sink_depth;
      if (!outermost) return;
      g_path.copies[joined.slot].fetch_sub(1);
      end_count(joined.generation, joined.slot);
    }
  };
  const CallEnd end{joined, t_sink_depth == 0};
  ++t_sink_depth;
  joined.sink(level, text, joined.context);
}

namespace rux::platform {

LogSink set_log_sink(LogSink sink, void* context, void** previous_context) {
  Setters& s = setters();
  const bool inside_sink = t_sink_depth > 0;
  std::unique_lock<std::mutex> lock(s.lock);
  const uint64_t generation = g_path.current.load() >> kCountBits;
  const std::size_t slot = static_cast<std::size_t>(generation % kSlots);
  const LogSink previous = g_path.configs[slot].sink.load();
  if (previous_context != nullptr) *previous_context = g_path.configs[slot].context.load();
  const uint64_t next = (generation + 1) & kGenerationMask;
  const std::size_t next_slot = static_cast<std::size_t>(next % kSlots);
  // Calls counted in the replaced generations of the next slot may still be copying it.
  while (g_path.copies[next_slot].load() != s.arrivals[next_slot]) std::this_thread::yield();
  g_path.configs[next_slot].sink.store(sink);
  g_path.configs[next_slot].context.store(sink != nullptr ? context : nullptr);
  const uint64_t counted = g_path.current.exchange(next << kCountBits) & kCountMask;
  s.arrivals[slot] += counted;
  g_path.older_calls.fetch_add(static_cast<int64_t>(counted));
  // From inside a sink this thread's own call is among the older calls now, and so is the call
  // of every other thread waiting in a setter from inside its sink.
  if (inside_sink) ++s.waiting_inside_sinks;
  for (unsigned polls = 0; g_path.older_calls.load() != (inside_sink ? s.waiting_inside_sinks : 0); ++polls) {
    lock.unlock();
    pause(polls);
    lock.lock();
  }
  if (inside_sink) --s.waiting_inside_sinks;
  return previous != nullptr ? previous : stderr_sink;
}

}  // namespace rux::platform

extern "C" void jeb_rux_set_log_sink(jeb_rux_log_sink sink, void* context) {
  try {
    rux::platform::set_log_sink(sink, context);
  } catch (const std::exception&) {
    // The setters' mutex could not be taken (the system refused it): the sink stays as it was.
  }
}
