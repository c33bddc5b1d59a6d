/*
 * Gives this executable its own definitions of the C library's lock, condition-variable,
 * semaphore, sleep and yield functions, so calls from the library and the standard library land
 * here. Each definition notes the call on the calling thread while counting is on, then forwards
 * to the next definition found through dlsym. CountLockCalls and PauseLockCount share the
 * per-thread flags that switch counting on and off. Every forwarding target is resolved once
 * before main, and a function needs an entry in both macro lists to be defined and forwarded.
 */
#include "lock_calls.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace {

// Thread-local, so each thread counts only its own calls, and the counting itself takes no lock.
thread_local bool t_counting = false;
thread_local long t_count = 0;
thread_local const char* t_first = nullptr;

void seen(const char* name) {
  if (!t_counting) return;
  // Only the first counted call records its name; for example, a mutex lock and then a yield leave
  // a count of 2 and the name "pthread_mutex_lock".
  if (t_count++ == 0) t_first = name;
}

// The definition this one hides: a sanitizer's interceptor where there is one (it forwards to the
// C library itself and must see every call), otherwise the C library's.
void* next_definition(const char* name, const char* interceptor) {
  // If no interceptor exists, RTLD_NEXT skips this executable's own definition, which would
  // otherwise call itself forever.
  void* next = dlsym(RTLD_DEFAULT, interceptor);
  return next != nullptr ? next : dlsym(RTLD_NEXT, name);
}

struct Next {
  const char* name;
  const char* interceptor;
  std::atomic<void*> function{nullptr};

  // Acquire and release make a non-null pointer read here point to a finished look-up; two threads
  // racing on a null value both resolve the same name and store the same pointer.
  void* get() {
    void* f = function.load(std::memory_order_acquire);
    if (f == nullptr) {
      f = next_definition(name, interceptor);
      function.store(f, std::memory_order_release);
    }
    return f;
  }
};

// For example, RUX_NEXT(sem_post) declares next_sem_post with the names "sem_post" and
// "__interceptor_sem_post".
#define RUX_NEXT(name) Next next_##name{#name, "__interceptor_" #name};

RUX_NEXT(pthread_mutex_lock)
RUX_NEXT(pthread_mutex_trylock)
RUX_NEXT(pthread_mutex_timedlock)
RUX_NEXT(pthread_mutex_clocklock)
RUX_NEXT(pthread_cond_wait)
RUX_NEXT(pthread_cond_timedwait)
RUX_NEXT(pthread_cond_clockwait)
RUX_NEXT(pthread_cond_signal)
RUX_NEXT(pthread_cond_broadcast)
RUX_NEXT(pthread_rwlock_rdlock)
RUX_NEXT(pthread_rwlock_tryrdlock)
RUX_NEXT(pthread_rwlock_timedrdlock)
RUX_NEXT(pthread_rwlock_wrlock)
RUX_NEXT(pthread_rwlock_trywrlock)
RUX_NEXT(pthread_rwlock_timedwrlock)
RUX_NEXT(pthread_spin_lock)
RUX_NEXT(pthread_spin_trylock)
RUX_NEXT(sem_wait)
RUX_NEXT(sem_trywait)
RUX_NEXT(sem_timedwait)
RUX_NEXT(sem_post)
RUX_NEXT(sched_yield)
RUX_NEXT(nanosleep)
RUX_NEXT(clock_nanosleep)
RUX_NEXT(usleep)

// Resolved before main, while one thread runs: a lazy look-up inside a lock function could itself
// lock.
[[maybe_unused]] const bool g_resolved = [] {
  next_pthread_mutex_lock.get();
  next_pthread_mutex_trylock.get();
  next_pthread_mutex_timedlock.get();
  next_pthread_mutex_clocklock.get();
  next_pthread_cond_wait.get();
  next_pthread_cond_timedwait.get();
  next_pthread_cond_clockwait.get();
  next_pthread_cond_signal.get();
  next_pthread_cond_broadcast.get();
  next_pthread_rwlock_rdlock.get();
  next_pthread_rwlock_tryrdlock.get();
  next_pthread_rwlock_timedrdlock.get();
  next_pthread_rwlock_wrlock.get();
  next_pthread_rwlock_trywrlock.get();
  next_pthread_rwlock_timedwrlock.get();
  next_pthread_spin_lock.get();
  next_pthread_spin_trylock.get();
  next_sem_wait.get();
  next_sem_trywait.get();
  next_sem_timedwait.get();
  next_sem_post.get();
  next_sched_yield.get();
  next_nanosleep.get();
  next_clock_nanosleep.get();
  next_usleep.get();
  return true;
}();

}  // namespace

namespace rux_test {

// The count and first name are reset before the flag is set, so each new counter starts from zero.
CountLockCalls::CountLockCalls() {
  t_count = 0;
  t_first = nullptr;
  t_counting = true;
}

// Only stops counting; the count and first name stay as they are until the next CountLockCalls
// resets them.
CountLockCalls::~CountLockCalls() { t_counting = false; }

long CountLockCalls::counted() const { return t_count; }

const char* CountLockCalls::first() const { return t_first != nullptr ? t_first : "none"; }

// Saving and restoring the flag lets pauses nest, and a pause on a thread that was not counting
// leaves it not counting.
PauseLockCount::PauseLockCount() : was_counting_(t_counting) { t_counting = false; }

PauseLockCount::~PauseLockCount() { t_counting = was_counting_; }

}  // namespace rux_test

// The time types of the timed functions, read from the system's own declaration of nanosleep: a
// deadline or duration given, and the time left written back.
template <typename F>
struct Parameters;
// Takes the parameter types from the system's own nanosleep declaration, so the timed definitions
// below match it exactly.
template <typename R, typename A, typename B>
struct Parameters<R (*)(A, B)> {
  using First = A;
  using Second = B;
};
using TimeGiven = Parameters<decltype(&nanosleep)>::First;
using TimeLeft = Parameters<decltype(&nanosleep)>::Second;

// extern "C" gives each definition the C library's symbol name; the resolved pointer is cast to
// this function's own type, and the call is noted before forwarding, so a call that blocks is
// already counted.
#define RUX_COUNTED(name, params, args)                               \
  extern "C" int name params {                                        \
    seen(#name);                                                      \
    return reinterpret_cast<decltype(&name)>(next_##name.get()) args; \
  }

RUX_COUNTED(pthread_mutex_lock, (pthread_mutex_t * m), (m))
RUX_COUNTED(pthread_mutex_trylock, (pthread_mutex_t * m), (m))
RUX_COUNTED(pthread_mutex_timedlock, (pthread_mutex_t * m, TimeGiven t), (m, t))
RUX_COUNTED(pthread_mutex_clocklock, (pthread_mutex_t * m, clockid_t c, TimeGiven t), (m, c, t))
RUX_COUNTED(pthread_cond_wait, (pthread_cond_t * c, pthread_mutex_t* m), (c, m))
RUX_COUNTED(pthread_cond_timedwait, (pthread_cond_t * c, pthread_mutex_t* m, TimeGiven t), (c, m, t))
RUX_COUNTED(pthread_cond_clockwait, (pthread_cond_t * c, pthread_mutex_t* m, clockid_t k, TimeGiven t), (c, m, k, t))
RUX_COUNTED(pthread_cond_signal, (pthread_cond_t * c), (c))
RUX_COUNTED(pthread_cond_broadcast, (pthread_cond_t * c), (c))
RUX_COUNTED(pthread_rwlock_rdlock, (pthread_rwlock_t * l), (l))
RUX_COUNTED(pthread_rwlock_tryrdlock, (pthread_rwlock_t * l), (l))
RUX_COUNTED(pthread_rwlock_timedrdlock, (pthread_rwlock_t * l, TimeGiven t), (l, t))
RUX_COUNTED(pthread_rwlock_wrlock, (pthread_rwlock_t * l), (l))
RUX_COUNTED(pthread_rwlock_trywrlock, (pthread_rwlock_t * l), (l))
RUX_COUNTED(pthread_rwlock_timedwrlock, (pthread_rwlock_t * l, TimeGiven t), (l, t))
RUX_COUNTED(pthread_spin_lock, (pthread_spinlock_t * l), (l))
RUX_COUNTED(pthread_spin_trylock, (pthread_spinlock_t * l), (l))
RUX_COUNTED(sem_wait, (sem_t * s), (s))
RUX_COUNTED(sem_trywait, (sem_t * s), (s))
RUX_COUNTED(sem_timedwait, (sem_t * s, TimeGiven t), (s, t))
RUX_COUNTED(sem_post, (sem_t * s), (s))
RUX_COUNTED(sched_yield, (), ())
RUX_COUNTED(nanosleep, (TimeGiven t, TimeLeft r), (t, r))
RUX_COUNTED(clock_nanosleep, (clockid_t c, int f, TimeGiven t, TimeLeft r), (c, f, t, r))
RUX_COUNTED(usleep, (useconds_t u), (u))
