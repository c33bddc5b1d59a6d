/*
 * Routes log messages into lines_ while the object lives, then puts the earlier sink and context
 * back.
 */
#include "support/log_capture.h"

#include "platform/jeb_log.h"

namespace rux_test {

LogCapture::LogCapture() { previous_sink_ = rux::platform::set_log_sink(&LogCapture::sink, this, &previous_context_); }

LogCapture::~LogCapture() { rux::platform::set_log_sink(previous_sink_, previous_context_); }

// The text is copied into a std::string, so it outlives the call.
void LogCapture::sink(int level, const char* text, void* context) {
  static_cast<LogCapture*>(context)->lines_.push_back({level, text});
}

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> out;
  for (const auto& line : lines_) out.push_back(line.text);
  return out;
}

}  // namespace rux_test
