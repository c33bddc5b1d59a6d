// Selection of the k-th smallest element of a window: partial exchange selection and
// quickselect with a rank tolerance. The caller's source arrays are only read.
#include <cstring>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"

namespace {

using rux::c_utils::ZeroedBlock;

// Fills the window with the source's window, or zeros when there is no source.
template <typename T>
void load_window(const T* src, uint32_t start, uint32_t count, T* window) {
  if (src) {
    std::memcpy(window, src + start, static_cast<std::size_t>(count) * sizeof(T));
  } else {
    std::memset(window, 0, static_cast<std::size_t>(count) * sizeof(T));
  }
}

template <typename T>
inline void exchange(T* a, T* b) {
  const T t = *a;
  *a = *b;
  *b = t;
}

// Partial exchange selection on a loaded window w[0 .. count); k lies inside it. Passes move every
// larger element before k and every smaller one after k through position k until none is left.
template <typename T>
T partial_exchange_select(T* w, uint32_t count, uint32_t k) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    T pivot = w[k];
    uint32_t j = 0;
    uint32_t i = count - 1;
    while (i > k || j < k) {
      if (j < k && w[j] > pivot) {
        exchange(&w[j], &w[k]);
        pivot = w[k];
        exchanged = true;
      }
      if (i > k && w[i] < pivot) {
        exchange(&w[i], &w[k]);
        pivot = w[k];
        exchanged = true;
      }
      ++j;
      --i;
    }
  }
  return w[k];
}

// Loads the window into the caller's work array, or into an own copy without one, and selects.
template <typename T>
T select_in_window(const T* src, T* work, uint32_t start, uint32_t count, uint32_t k, T bad_argument,
                   T no_memory) {
  if (count == 0 || k >= count) return bad_argument;
  ZeroedBlock<T> own(work ? 0 : count);
  if (!own.ok()) return no_memory;
  T* window = work ? work + start : own.get();
  load_window(src, start, count, window);
  return partial_exchange_select(window, count, k);
}

}  // namespace

extern "C" int32_t calculate_ith_smallest(const int32_t* src, int32_t* work, uint32_t start, uint32_t count,
                                          int32_t k) {
  if (k < 0) return rux::c_utils::kStatusBadArgument;
  return select_in_window<int32_t>(src, work, start, count, static_cast<uint32_t>(k), rux::c_utils::kStatusBadArgument,
                                   rux::c_utils::kStatusNoMemory);
}

extern "C" float calculate_ith_smallest_f(const float* src, float* work, uint32_t start, uint32_t count,
                                          uint32_t k) {
  return select_in_window<float>(src, work, start, count, k, static_cast<float>(rux::c_utils::kStatusBadArgument),
                                 static_cast<float>(rux::c_utils::kStatusNoMemory));
}

extern "C" int32_t calculate_ith_smallest_int32(const int32_t* src, int32_t* work, uint32_t start,
                                                uint32_t count, uint32_t k) {
  return select_in_window<int32_t>(src, work, start, count, k, rux::c_utils::kStatusBadArgument,
                                   rux::c_utils::kStatusNoMemory);
}

extern "C" void swap_f(float* a, float* b) {
  if (!a || !b) return;
  exchange(a, b);
}

extern "C" float calculate_ith_smallest_quicksort(const float* src, float* work, const int32_t* src_index,
                                                  int32_t* work_index, uint32_t start, uint32_t count, uint32_t k,
                                                  uint32_t tolerance, int32_t* out_index) {
  // k is a 1-based rank within the window. A rank of 0 or beyond the window selects nothing: the
  // first source element is returned as it is (0 without a source) and nothing is written.
  if (k < 1 || k > count) return src ? src[0] : 0.0f;

  ZeroedBlock<float> own_values(work ? 0 : count);
  const bool has_index = src_index != nullptr;
  ZeroedBlock<int32_t> own_index(has_index && !work_index ? count : 0);
  if (!own_values.ok() || !own_index.ok()) return static_cast<float>(rux::c_utils::kStatusNoMemory);

  float* v = work ? work + start : own_values.get();
  load_window(src, start, count, v);
  int32_t* index = nullptr;
  if (has_index) {
    index = work_index ? work_index + start : own_index.get();
    load_window(src_index, start, count, index);
  }

  // Lomuto partitions of lo .. hi around v[hi], narrowing to the side that holds rank K.
  int64_t lo = 0;
  int64_t hi = static_cast<int64_t>(count) - 1;
  int64_t K = k;
  for (;;) {
    const float pivot = v[hi];
    int64_t h = lo;
    for (int64_t m = lo; m < hi; ++m) {
      if (v[m] <= pivot) {
        swap_f(&v[m], &v[h]);
        if (index) exchange(&index[m], &index[h]);
        ++h;
      }
    }
    swap_f(&v[h], &v[hi]);
    if (index) {
      exchange(&index[h], &index[hi]);
      if (out_index) *out_index = index[h];
    }
    const int64_t l = h - lo + 1;
    const int64_t distance = l > K ? l - K : K - l;
    if (distance <= static_cast<int64_t>(tolerance)) return v[h];
    if (K > l) {
      K -= l;
      lo = h + 1;
    } else if (hi == h) {
      hi = hi - 1;
    } else {
      hi = h;
    }
  }
}
