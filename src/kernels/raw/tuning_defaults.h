// The default values of a tuning record, as its own `init` writes them: what a kernel computes
// from when its compute function is called without the tuning record.
#pragma once

namespace rux {

template <typename Tuning>
const Tuning& tuning_defaults() {
  static const Tuning defaults = [] {
    Tuning record{};
    init(&record);
    return record;
  }();
  return defaults;
}

}  // namespace rux
