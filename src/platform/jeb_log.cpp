#include "platform/jeb_log.h"

#include <cstdarg>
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

// The sink is process-wide and may be replaced while handles log on other threads: it is read
// and written under one lock, and called outside it.
std::mutex g_sink_lock;
rux::platform::LogSink g_sink = stderr_sink;
void* g_context = nullptr;

// Messages are short single lines; a longer one is cut rather than allocated for.
constexpr int kMaxMessage = 1024;

}  // namespace

extern "C" void jeb_log(int level, const char* format, ...) {
  char text[kMaxMessage];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  rux::platform::LogSink sink;
  void* context;
  {
    const std::lock_guard<std::mutex> lock(g_sink_lock);
    sink = g_sink;
    context = g_context;
  }
  sink(level, text, context);
}

namespace rux::platform {

LogSink set_log_sink(LogSink sink, void* context, void** previous_context) {
  const std::lock_guard<std::mutex> lock(g_sink_lock);
  LogSink previous = g_sink;
  if (previous_context != nullptr) *previous_context = g_context;
  g_sink = sink != nullptr ? sink : stderr_sink;
  g_context = sink != nullptr ? context : nullptr;
  return previous;
}

}  // namespace rux::platform

extern "C" void jeb_rux_set_log_sink(jeb_rux_log_sink sink, void* context) {
  rux::platform::set_log_sink(sink, context);
}
