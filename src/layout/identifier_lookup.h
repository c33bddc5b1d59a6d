// A lookup from identifiers to small indices (layout slots, record rows), built at compile time:
// an open-addressing table of at least twice as many places as identifiers, so a lookup compares
// one or two places where a switch over hundreds of sparse identifiers walks a tree of branches.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rux {

template <std::size_t Places>
class IdentifierLookup {
  static_assert(Places != 0 && (Places & (Places - 1)) == 0, "a power of two");

 public:
  // `count` distinct identifiers (at most half the places), each mapped to its index in `ids`.
  constexpr IdentifierLookup(const uint32_t* ids, std::size_t count) : ids_(), indices_() {
    for (std::size_t p = 0; p < Places; ++p) indices_[p] = -1;
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t p = place(ids[i]);
      while (indices_[p] >= 0) p = (p + 1) & (Places - 1);
      ids_[p] = ids[i];
      indices_[p] = static_cast<int16_t>(i);
    }
  }

  // True when every identifier of the list it was built from is found at its own index (so the
  // identifiers were distinct).
  constexpr bool finds_each_at_its_index(const uint32_t* ids, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
      if (find(ids[i]) != static_cast<int>(i)) return false;
    }
    return true;
  }

  // The index of `id`, or -1 when it is not one of the identifiers.
  constexpr int find(uint32_t id) const {
    for (std::size_t p = place(id);; p = (p + 1) & (Places - 1)) {
      if (indices_[p] < 0) return -1;
      if (ids_[p] == id) return indices_[p];
    }
  }

 private:
  // Multiplicative hashing: the top bits of the identifier times 2^32 / golden ratio.
  static constexpr std::size_t place(uint32_t id) {
    return static_cast<std::size_t>(static_cast<uint32_t>(id * 2654435769u) >> (32 - bits()));
  }
  static constexpr int bits() {
    int b = 0;
    while ((std::size_t{1} << b) < Places) ++b;
    return b;
  }

  uint32_t ids_[Places];
  int16_t indices_[Places];
};

}  // namespace rux
