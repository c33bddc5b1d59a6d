// Fuzz entry points over the library's untrusted inputs. Each is driven by libFuzzer in a fuzzing
// build (tests/fuzz/README.md) and replays its saved corpus as an ordinary test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rux_fuzz {

// Walks arbitrary bytes as a tuning blob through the structure's mapping (with the subset clamps
// the run applies next) and through the input holder.
int frame_input(const uint8_t* data, std::size_t size);

// Whole runs: the bytes describe a program group (identifiers, enable values, resolution and
// system-API blocks of any size), an output buffer size and a tuning blob, run through jeb_rux_run
// on one handle frame after frame.
int whole_run(const uint8_t* data, std::size_t size);

}  // namespace rux_fuzz
