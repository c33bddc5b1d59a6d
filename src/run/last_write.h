// What a kernel may know of the bytes its record holds when a run computes it.
//
// The output buffer is last frame's memory (see jeb_rux_run): when it is the buffer the handle's
// previous run wrote, nobody wrote it since (run/buffer_writers.h), it starts with a
// call-information record and the records up to an entry's are laid out as last frame's, the
// entry's record still holds what the handle's previous run left in it. The run marks that record
// for the kernel it calls (RecordInPlace), and a kernel that remembers what it wrote, into which
// record, for which handle and in which of its runs (LastWrite, kept per thread), can leave bytes
// that would not change in place instead of storing them again. A pooled buffer of an earlier
// frame, or one another handle wrote, is never marked. Outside a run nothing is marked, and every
// record is written in full.
#pragma once

#include <cstdint>

namespace rux {

// The run in progress on this thread: its handle's number (unique in the process, 0 outside a
// run), the handle's count of runs, and the record being computed when it holds the handle's
// previous run's bytes (else null).
struct RunInProgress {
  uint64_t handle = 0;
  uint64_t run = 0;
  const void* record_in_place = nullptr;
};

inline thread_local RunInProgress t_run_in_progress;

// True while a run computes its frame on this thread.
inline bool run_in_progress() { return t_run_in_progress.handle != 0; }

// Marks the run of `handle` (its number) as this thread's for its length.
class RunInProgressScope {
 public:
  RunInProgressScope(uint64_t handle, uint64_t run) noexcept : previous_(t_run_in_progress) {
    t_run_in_progress = RunInProgress{handle, run, nullptr};
  }
  ~RunInProgressScope() { t_run_in_progress = previous_; }
  RunInProgressScope(const RunInProgressScope&) = delete;
  RunInProgressScope& operator=(const RunInProgressScope&) = delete;

 private:
  RunInProgress previous_;
};

// Marks `record` (or nothing, when null) as the record of the kernel the run calls now that
// holds the previous run's bytes, for the length of the call.
class RecordInPlace {
 public:
  explicit RecordInPlace(const void* record) noexcept : previous_(t_run_in_progress.record_in_place) {
    t_run_in_progress.record_in_place = record;
  }
  ~RecordInPlace() { t_run_in_progress.record_in_place = previous_; }
  RecordInPlace(const RecordInPlace&) = delete;
  RecordInPlace& operator=(const RecordInPlace&) = delete;

 private:
  const void* previous_;
};

// Which record a kernel last wrote (or found as it would have written it), for which handle and
// in which of the handle's runs. A kernel keeps one per thread, beside what it needs to know of
// the values it wrote.
class LastWrite {
 public:
  // True when `record` holds what this kernel wrote into it (or left in it as it was) during the
  // previous run of the handle now running, and the run found the record in place since.
  bool holds(const void* record) const {
    const RunInProgress& now = t_run_in_progress;
    return record != nullptr && now.handle != 0 && now.record_in_place == record && record_ == record &&
           handle_ == now.handle && run_ + 1 == now.run;
  }
  // True when the run found `record` in place: a kernel that keeps a copy of what it wrote needs
  // to update it only then (a record not found in place is written in full every time).
  static bool in_place(const void* record) {
    return record != nullptr && t_run_in_progress.handle != 0 && t_run_in_progress.record_in_place == record;
  }
  // The record now holds the values the kernel remembers with this write.
  void wrote(const void* record) {
    const RunInProgress& now = t_run_in_progress;
    handle_ = now.handle;
    run_ = now.run;
    record_ = now.handle != 0 ? record : nullptr;
  }
  // Nothing is known of what the kernel's records hold.
  void forget() { record_ = nullptr; }

 private:
  uint64_t handle_ = 0;
  uint64_t run_ = 0;
  const void* record_ = nullptr;
};

}  // namespace rux
