// Fixed-capacity sequence with inline storage: no heap, no capacity word. Every instance in the
// library is constructed full, from N initial values or with N value-initialised elements.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace quz {

template <typename T, std::size_t N>
class vector {
 public:
  vector() : storage_{}, begin_(storage_), end_(storage_ + N) {}
  vector(std::initializer_list<T> values) : storage_{}, begin_(storage_), end_(storage_) {
    for (const T& value : values) {
      if (end_ == storage_ + N) break;
      *end_++ = value;
    }
  }
  vector(const vector& other) : storage_{}, begin_(storage_), end_(storage_ + other.size()) {
    for (std::size_t i = 0; i < other.size(); ++i) storage_[i] = other.storage_[i];
  }
  vector& operator=(const vector& other) {
    for (std::size_t i = 0; i < other.size(); ++i) storage_[i] = other.storage_[i];
    end_ = storage_ + other.size();
    return *this;
  }

  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  static constexpr std::size_t capacity() { return N; }
  T& operator[](std::size_t i) { return begin_[i]; }
  const T& operator[](std::size_t i) const { return begin_[i]; }
  T* begin() { return begin_; }
  T* end() { return end_; }
  const T* begin() const { return begin_; }
  const T* end() const { return end_; }
  T* data() { return begin_; }
  const T* data() const { return begin_; }

 private:
  T storage_[N];
  T* begin_;
  T* end_;
};

}  // namespace quz
