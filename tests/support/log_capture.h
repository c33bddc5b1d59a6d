// Captures every jeb_log message for the lifetime of the object.
#pragma once

#include <string>
#include <vector>

namespace rux_test {

struct LogLine {
  int level;
  std::string text;
};

// Copying is deleted because the installed sink keeps this object's address as its context.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  // Drops the captured lines but leaves the sink installed.
  void clear() { lines_.clear(); }

 private:
  static void sink(int level, const char* text, void* context);
  std::vector<LogLine> lines_;
  // The sink and context active before construction, which the destructor hands back.
  void* previous_context_ = nullptr;
  void (*previous_sink_)(int, const char*, void*) = nullptr;
};

}  // namespace rux_test
