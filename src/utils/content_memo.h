// Results of pure per-frame computations kept with a copy of the inputs they came from, so that a
// table derived from tuning or 3A data is rebuilt only when those bytes change (once per frame
// when several kernels derive the same table, not at all while the inputs stay as they are).
//
// A lookup compares the input bytes themselves, never a pointer or a hash: a caller that rewrites
// a buffer in place gets a fresh result. Each thread has its own memo of each kind, made on the
// thread's first use (kept_or_built): nothing is shared between threads, and since the key is the
// whole input, handles on one thread share results safely. The memos live on the heap, not in
// thread-local storage, so that threads that never run a frame do not carry them. Capacity is
// fixed; inputs larger than a way's key space are simply not kept (the caller computes them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>

namespace rux {

// One piece of a memo key: `size` bytes at `data`.
struct KeyPart {
  const void* data;
  std::size_t size;
};

// Up to `Ways` results of type Value, each keyed by at most KeyBytes input bytes; the least
// recently used way is replaced. Value must be trivially copyable.
template <typename Value, std::size_t KeyBytes, int Ways>
class ContentMemo {
 public:
  using value_type = Value;

  // The key bytes and values are left unwritten until a way is filled, so a new memo commits no
  // memory for ways it never uses (a memo of large keys costs nothing on a thread's first frame).
  ContentMemo() {}

  // The result stored for exactly these key bytes, or null.
  const Value* find(std::initializer_list<KeyPart> key) {
    const std::size_t size = key_size(key);
    if (size > KeyBytes) return nullptr;
    for (Way& way : ways_) {
      if (!way.valid || way.key_size != size || !same_key(way, key)) continue;
      way.used = ++clock_;
      return &way.value;
    }
    return nullptr;
  }

  // A way to hold the result for these key bytes (the key is stored now; the caller fills the
  // value before its next lookup), or null when the key does not fit.
  Value* insert(std::initializer_list<KeyPart> key) {
    const std::size_t size = key_size(key);
    if (size > KeyBytes) return nullptr;
    Way* target = &ways_[0];
    for (Way& way : ways_) {
      if (!way.valid) {
        target = &way;
        break;
      }
      if (way.used < target->used) target = &way;
    }
    unsigned char* at = target->key;
    for (const KeyPart& part : key) {
      if (part.size != 0) std::memcpy(at, part.data, part.size);
      at += part.size;
    }
    target->key_size = size;
    target->valid = true;
    target->used = ++clock_;
    return &target->value;
  }

  // Forgets a way handed out by insert whose value could not be computed.
  void discard(const Value* value) {
    for (Way& way : ways_) {
      if (&way.value == value) way.valid = false;
    }
  }

 private:
  struct Way {
    unsigned char key[KeyBytes];
    std::size_t key_size = 0;
    uint64_t used = 0;
    bool valid = false;
    Value value;
  };

  static std::size_t key_size(std::initializer_list<KeyPart> key) {
    std::size_t size = 0;
    for (const KeyPart& part : key) size += part.size;
    return size;
  }
  static bool same_key(const Way& way, std::initializer_list<KeyPart> key) {
    const unsigned char* at = way.key;
    for (const KeyPart& part : key) {
      if (part.size != 0 && std::memcmp(at, part.data, part.size) != 0) return false;
      at += part.size;
    }
    return true;
  }

  Way ways_[Ways];
  uint64_t clock_ = 0;
};

// This thread's working object of type T, made on the thread's first use and kept on the heap
// (large work areas stay out of thread-local storage, which every thread of the process would
// carry). An allocation failure throws std::bad_alloc, which the exported function's boundary
// answers (utils/exported_call.h): its failure result, or inside a run a failed frame.
template <typename T>
T& this_thread_object() {
  thread_local std::unique_ptr<T> object;
  if (object == nullptr) object.reset(new T());
  return *object;
}

// The same for a caller that can do without the object: null when it cannot be allocated (a later
// call tries again). A type is reached through one of the two, never both.
template <typename T>
T* this_thread_object_if_any() noexcept {
  thread_local std::unique_ptr<T> object;
  if (object == nullptr) object.reset(new (std::nothrow) T());
  return object.get();
}

// The inputs of a frame hold still while the run computes it. A run marks itself on its thread with
// a RunScope; run_epoch() is then a number of that run alone (never 0), and 0 outside any run (a
// kernel called on its own, between whose calls a caller may rewrite its inputs).
inline thread_local uint64_t t_run_epoch = 0;
inline thread_local uint64_t t_runs_started = 0;

inline uint64_t run_epoch() noexcept { return t_run_epoch; }

class RunScope {
 public:
  RunScope() noexcept : previous_(t_run_epoch) { t_run_epoch = ++t_runs_started; }
  ~RunScope() { t_run_epoch = previous_; }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  uint64_t previous_;
};

// A number naming the content of a large input of kind Tag on this thread: two calls return the
// same number only when the bytes were the same, so the number stands for the bytes in a memo key.
// The input is the concatenation of `parts` (the bytes a reader uses of it); `identity` is the
// address of the object they come from. The bytes are compared with a copy of the last content seen
// (a new content gets a new number); within one run the same identity is compared once, so the
// kernels of a frame that read the same large table pay for one comparison between them. Inputs
// larger than MaxBytes get a new number each time (never kept).
template <typename Tag, std::size_t MaxBytes>
uint64_t content_version(const void* identity, std::initializer_list<KeyPart> parts) {
  struct Seen {
    Seen() {}  // the bytes are written before they are read: a new copy commits no memory
    unsigned char bytes[MaxBytes];
    std::size_t size = 0;
    uint64_t version = 0;
    uint64_t epoch = 0;
    const void* identity = nullptr;
  };
  Seen& seen = this_thread_object<Seen>();
  std::size_t size = 0;
  for (const KeyPart& part : parts) size += part.size;
  const uint64_t epoch = run_epoch();
  if (epoch != 0 && seen.epoch == epoch && seen.identity == identity && seen.size == size) return seen.version;
  if (size > MaxBytes) {
    seen.epoch = 0;
    seen.size = 0;
    return ++seen.version;
  }
  bool same = seen.version != 0 && seen.size == size;
  unsigned char* at = seen.bytes;
  for (const KeyPart& part : parts) {
    if (part.size != 0) {
      if (same && std::memcmp(at, part.data, part.size) != 0) same = false;
      if (!same) std::memcpy(at, part.data, part.size);
    }
    at += part.size;
  }
  if (!same) {
    seen.size = size;
    ++seen.version;
  }
  seen.epoch = epoch;
  seen.identity = identity;
  return seen.version;
}

// The value this thread's memo of kind Memo keeps for `key`, built first by build(Value*) (which
// returns false when it cannot build one) if the memo has none. Null when the key does not fit,
// the build fails or the memo cannot be allocated: the caller then builds into its own storage.
// A build that throws (an allocation that fails inside it) leaves no way behind: the half-built
// value is forgotten before the exception goes on, so no later lookup finds it.
template <typename Memo, typename Build>
const typename Memo::value_type* kept_or_built(std::initializer_list<KeyPart> key, Build build) {
  thread_local std::unique_ptr<Memo> memo;
  if (memo == nullptr) memo.reset(new (std::nothrow) Memo());
  if (memo == nullptr) return nullptr;
  if (const auto* kept = memo->find(key)) return kept;
  typename Memo::value_type* fresh = memo->insert(key);
  if (fresh == nullptr) return nullptr;
  bool built = false;
  try {
    built = build(fresh);
  } catch (...) {
    memo->discard(fresh);
    throw;
  }
  if (!built) {
    memo->discard(fresh);
    return nullptr;
  }
  return fresh;
}

}  // namespace rux
