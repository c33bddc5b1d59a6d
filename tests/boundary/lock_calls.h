// Counts the calls a thread makes to the system's lock, condition-variable, semaphore, sleep and
// yield functions. This test executable defines those functions itself and forwards each call to
// the next definition (the sanitizer's or the C library's); the library's calls resolve to them
// too, so whatever the library locks or waits on, directly or through the standard library, is
// seen here.
#pragma once

namespace rux_test {

// While an object lives, the calling thread's calls are counted.
class CountLockCalls {
 public:
  CountLockCalls();
  ~CountLockCalls();
  CountLockCalls(const CountLockCalls&) = delete;
  CountLockCalls& operator=(const CountLockCalls&) = delete;

  // The calls this thread made while counted.
  long counted() const;
  // The function this thread called first while counted, or "none".
  const char* first() const;
};

// While an object lives on a counted thread, its calls are not counted (for code that is not
// under test, such as a sink).
class PauseLockCount {
 public:
  PauseLockCount();
  ~PauseLockCount();
  PauseLockCount(const PauseLockCount&) = delete;
  PauseLockCount& operator=(const PauseLockCount&) = delete;

 private:
  bool was_counting_;
};

}  // namespace rux_test
