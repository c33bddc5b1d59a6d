// Logging platform function and the replaceable sink behind it.
//
// The library reports every diagnostic through jeb_log(level, format, ...). On the target this is
// the platform's logging library; here it formats the text and hands it to a sink, stderr by
// default, which tests replace to capture the exact texts.
#pragma once

extern "C" void jeb_log(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

namespace rux::platform {

// Receives one formatted message. `text` is valid only during the call.
using LogSink = void (*)(int level, const char* text, void* context);

// Installs a sink (null restores the stderr sink). Returns the previous sink and its context.
LogSink set_log_sink(LogSink sink, void* context, void** previous_context = nullptr);

}  // namespace rux::platform
