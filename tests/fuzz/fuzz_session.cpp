#include "fuzz/fuzz_session.h"

#include "platform/jeb_log.h"
#include "run/rux_handle.h"
#include "rux/rux_structure.h"

namespace rux_fuzz {

namespace {

// Messages are still formatted (a bad format argument is a fault too), but not written: printing
// them would cost more than the runs.
void discard(int /*level*/, const char* /*text*/, void* /*context*/) {}

}  // namespace

Session& Session::get() {
  static Session session;
  return session;
}

Session::Session() : handle_(jeb_rux_init()) {
  rux::platform::set_log_sink(discard, nullptr);
  if (handle_ == nullptr) return;
  const auto& defaults = handle_->structure->algo_record_defaults;
  defaults_.resize(sizeof defaults);
  std::memcpy(defaults_.data(), &defaults, sizeof defaults);
}

char* Session::start(uint32_t bytes) {
  auto& defaults = handle_->structure->algo_record_defaults;
  std::memcpy(&defaults, defaults_.data(), sizeof defaults);
  const std::size_t words = (std::size_t{bytes} + 7) / 8;
  if (buffer_.size() < words) buffer_.resize(words);
  if (bytes >= sizeof(jeb_rux_record_header)) std::memset(buffer_.data(), 0, sizeof(jeb_rux_record_header));
  return reinterpret_cast<char*>(buffer_.data());
}

void Session::finish() {
  // An empty group, a blob of one unknown record and no direct results, all of static storage.
  static uint64_t blob[1] = {uint64_t{8} << 32};  // identifier 0, size 8
  static jeb_binary_data tunings{blob, sizeof blob, {}};
  static jeb_isp_vmo_program_group group{};
  static const jeb_rux_direct_results results{};
  jeb_binary_data output{};  // the handle's work buffer
  jeb_rux_kernel_status status{};
  uint32_t count = 0;
  jeb_rux_run(handle_, &tunings, &output, &group, &results, &status, &count);
}

}  // namespace rux_fuzz
