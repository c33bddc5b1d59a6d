#include "platform/jeb_log.h"

#include <cstdarg>
#include <cstdio>

namespace {

void stderr_sink(int /*level*/, const char* text, void* /*context*/) { std::fputs(text, stderr); }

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
  g_sink(level, text, g_context);
}

namespace rux::platform {

LogSink set_log_sink(LogSink sink, void* context, void** previous_context) {
  LogSink previous = g_sink;
  if (previous_context != nullptr) *previous_context = g_context;
  g_sink = sink != nullptr ? sink : stderr_sink;
  g_context = sink != nullptr ? context : nullptr;
  return previous;
}

}  // namespace rux::platform
