// Fuzz entry points over the library's untrusted inputs. Each is driven by libFuzzer in a fuzzing
// build (tests/fuzz/README.md) and replays its saved corpus as an ordinary test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rux_fuzz {

// Walks arbitrary bytes as a tuning blob through the structure's mapping (with the subset clamps
// the run applies next) and through the input holder.
int frame_input(const uint8_t* data, std::size_t size);

}  // namespace rux_fuzz
