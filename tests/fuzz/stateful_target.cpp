// The stateful target: frames of one group on one handle and one buffer, with failed frames in
// between, every good frame checked against a clean computation of the same inputs: a frame after
// a failure must not use what the failure left, and any other frame must not keep a record or a
// table whose inputs changed since the frame before.
//
// The clean side runs on a thread of its own, started once and never given a failing allocation
// (the failing hook counts per thread and is armed only here, on the fuzzing thread). Tables a
// kernel keeps between frames live per thread, so a value that a failed build left behind on the
// fuzzing thread can never be read by the clean side, which on the same thread would look the same
// content up and agree with the poisoned side. Being long-lived, the clean thread keeps its own
// tables across checks; they are keyed by the whole input, so a kept table equals a fresh build.
// Each check runs a handle of that thread (a new one after a failure), given copies of everything
// the run reads or writes in place: the blob, the group's entries, the view, the handle's default
// records as the poisoned handle has them, and the buffer as the frame finds it (with its first
// header cleared after a failure, which is what a failed run leaves). The copied buffer is never
// the one the clean handle's last run wrote, so the clean handle computes every record.
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "boundary/failing_allocation.h"
#include "fuzz/fuzz_session.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/kernel_frame.h"
#include "run/rux_handle.h"
#include "rux/rux.h"
#include "rux/rux_structure.h"

namespace rux_fuzz {

namespace {

// Runs jobs on one thread that lives as long as the process.
class CleanThread {
 public:
  // Two clean threads, taken in turn from frame to frame: what a kernel keeps per thread of the
  // record it wrote in the clean handle's previous run is then on the other thread, so every record
  // of the clean side is computed, never left in place.
  static CleanThread& get(uint64_t turn = 0) {
    static CleanThread threads[2];
    return threads[turn % 2];
  }

  void run(const std::function<void()>& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &job;
    wake_.notify_all();
    wake_.wait(lock, [this] { return job_ == nullptr; });
  }

  ~CleanThread() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  CleanThread() : thread_([this] { loop(); }) {}

  void loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
      if (stop_) return;
      (*job_)();
      job_ = nullptr;
      wake_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  const std::function<void()>* job_ = nullptr;
  bool stop_ = false;
  std::thread thread_;
};

// What a run answered: result, statuses and the bytes it wrote.
struct Answer {
  jeb_err result = JEB_ERR_NONE;
  std::vector<jeb_rux_kernel_status> statuses;
  std::vector<uint8_t> output;

  bool operator==(const Answer& other) const {
    return result == other.result && output == other.output && statuses.size() == other.statuses.size() &&
           (statuses.empty() ||
            std::memcmp(statuses.data(), other.statuses.data(), statuses.size() * sizeof statuses[0]) == 0);
  }
};

// Runs one frame; with `fail_at` nonzero the run's n-th allocation fails, and `failed` tells
// whether the run made that many.
Answer run_once(jeb_rux_handle* handle, jeb_binary_data* tunings, char* buffer, uint32_t bytes,
                const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* results, int64_t fail_at = 0,
                bool* failed = nullptr) {
  Answer answer;
  std::vector<jeb_rux_kernel_status> statuses(group->kernel_count + 1);
  uint32_t count = 0;
  jeb_binary_data output{buffer, bytes, {}};
  if (fail_at == 0) {
    answer.result = jeb_rux_run(handle, tunings, &output, group, results, statuses.data(), &count);
  } else {
    // Only the run's own allocations count.
    rux_test::FailingAllocation failing(fail_at);
    answer.result = jeb_rux_run(handle, tunings, &output, group, results, statuses.data(), &count);
    *failed = failing.counted() >= fail_at;
  }
  if (count > group->kernel_count) __builtin_trap();  // more statuses than entries: an overflow
  answer.statuses.assign(statuses.begin(), statuses.begin() + count);
  if (answer.result == JEB_ERR_NONE) {
    if (output.data != buffer || output.size > bytes) __builtin_trap();
    answer.output.assign(buffer, buffer + output.size);
  }
  return answer;
}

// Everything a run of the poisoned handle reads or writes in place, copied before it runs.
struct Inputs {
  std::vector<uint64_t> blob;
  std::vector<jeb_isp_vmo_run_kernels> entries;
  jeb_rux_direct_results results{};
  jeb_view_t view{};
  std::vector<uint8_t> defaults;
  std::vector<uint64_t> buffer;

  Inputs(Frame& frame, jeb_rux_handle* poisoned, const char* buffer_bytes, uint32_t bytes, bool clear_header)
      : blob(frame.blob()), entries(frame.entries()), results(*frame.results()) {
    if (results.view != nullptr) {
      view = *results.view;
      results.view = &view;
    }
    const auto& kept = poisoned->structure->algo_record_defaults;
    defaults.resize(sizeof kept);
    std::memcpy(defaults.data(), &kept, sizeof kept);
    buffer.resize((std::size_t{bytes} + 7) / 8);
    std::memcpy(buffer.data(), buffer_bytes, bytes);
    if (clear_header) std::memset(buffer.data(), 0, sizeof(jeb_rux_record_header));
  }

  // The same frame on `handle`, a handle of the clean thread.
  // The clean side runs into a buffer of its own at one address, which holds the fuzzing side's
  // bytes before the frame: a clean handle that ran the frame before into it has the same earlier
  // frame there (the call-rate throttle and the skip rules decide alike), and the other clean thread
  // leaves nothing in place.
  Answer clean_answer(jeb_rux_handle* handle, const jeb_binary_data& tunings, uint32_t bytes,
                      std::vector<uint64_t>& clean_buffer, uint64_t turn) {
    Answer answer;
    CleanThread::get(turn).run([&] {
      std::memcpy(&handle->structure->algo_record_defaults, defaults.data(), defaults.size());
      if (clean_buffer.size() < buffer.size()) clean_buffer.resize(buffer.size());
      std::memcpy(clean_buffer.data(), buffer.data(), bytes);
      jeb_binary_data blob_copy{blob.data(), tunings.size, {}};
      jeb_isp_vmo_program_group group{};
      group.kernel_count = static_cast<uint32_t>(entries.size());
      group.run_kernels = entries.data();
      answer = run_once(handle, &blob_copy, reinterpret_cast<char*>(clean_buffer.data()), bytes, &group, &results);
    });
    return answer;
  }
};

// The frames of one input, on the calling thread.
void run_frames(const uint8_t* data, std::size_t size) {
  Session& session = Session::get();
  Reader in(data, size);
  Frame frame(in);
  jeb_isp_vmo_program_group* group = frame.build_group();
  frame.build_blob();
  frame.build_results();
  const uint32_t bytes = jeb_rux_get_output_size(group);
  char* const buffer = session.start(bytes);
  const int frames = 2 + in.u8() % 6;
  // Set by a failed frame that cleared the buffer's first header: the next good frame must then
  // equal a fresh handle's.
  bool after_failure = false;
  // Set by any failed frame or failed allocation: the buffer then holds no earlier frame for the
  // fuzzing handle (the failed run wrote it, or wrote part of it), nor for a new clean handle.
  bool renew_clean = false;
  // The clean side's handle: new after every failure, else kept from frame to frame and input to
  // input, as the fuzzing side's is (a new handle for every frame would cost most of the replay's
  // time), with its buffer and the count of its runs (which picks the clean thread).
  static jeb_rux_handle* clean = nullptr;
  static std::vector<uint64_t> clean_buffer;
  static uint64_t clean_runs = 0;
  const auto new_clean_handle = [] {
    CleanThread::get().run([] {
      jeb_rux_deinit(clean);
      clean = jeb_rux_init();
      if (clean == nullptr) __builtin_trap();
    });
  };
  if (clean == nullptr) new_clean_handle();
  std::unique_ptr<Inputs> inputs;
  for (int f = 0; f < frames; ++f) {
    const uint8_t control = in.u8();
    if (f > 0 && (control & 1u) != 0) frame.build_blob();
    if (f > 0 && (control & 2u) != 0) frame.build_results();
    const int fault = (control >> 2) % 4;  // 0 and 1 none, 2 an allocation, 3 the buffer
    uint32_t capacity = bytes;
    int64_t fail_at = 0;
    if (fault == 2) fail_at = 1 + in.u8() % 32;
    if (fault == 3) {
      const uint8_t shape = in.u8();
      switch (shape % 4) {
        case 0:
          capacity = 0;
          break;
        case 1:
          capacity = shape / 4 % 32;
          break;
        default:
          capacity = bytes > 32 ? 32 + in.u16() % (bytes - 32) : 0;
          break;
      }
    }
    // A frame that may fail an allocation and still answer 0 is compared with a new clean handle,
    // for which no buffer holds an earlier frame: it starts without one too.
    if (fault == 2 && bytes >= sizeof(jeb_rux_record_header)) std::memset(buffer, 0, sizeof(jeb_rux_record_header));
    // Copied before every frame: the frame, if good, is checked.
    inputs = std::make_unique<Inputs>(frame, session.handle(), buffer, bytes, after_failure);

    Answer answer;
    bool failed_allocation = false;
    answer = run_once(session.handle(), frame.tunings(), buffer, capacity, group, frame.results(), fail_at,
                      &failed_allocation);
    const bool failed = (fault == 3 && capacity < bytes) || (failed_allocation && answer.result != JEB_ERR_NONE);
    if (failed) {
      // Under 24 bytes the buffer cannot lose its header and keeps the frame before.
      if (capacity >= sizeof(jeb_rux_record_header)) after_failure = true;
      renew_clean = true;
      continue;
    }
    // A good frame equals the clean one: after a failure, after an allocation that failed while
    // the run still answered 0 (which it may only do with the frame it would have written had none
    // failed), and after any change of the inputs.
    if (renew_clean || failed_allocation) new_clean_handle();
    if (!(inputs->clean_answer(clean, *frame.tunings(), bytes, clean_buffer, ++clean_runs) == answer)) {
      __builtin_trap();
    }
    after_failure = false;
    renew_clean = false;
  }
  session.finish();
}

}  // namespace

int stateful(const uint8_t* data, std::size_t size) {
  if (Session::get().handle() == nullptr) return 0;
  // A thread's kept tables and work areas are allocated at its first use and never again, so the
  // frames run on a new thread: their allocations are there to fail, and whatever a failure
  // leaves behind stays with that thread.
  std::thread frames([&] { run_frames(data, size); });
  frames.join();
  return 0;
}

}  // namespace rux_fuzz
