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

// Runs that reach the kernels: a group of 1 to 4 kernels that have a compute function, each with
// its own resolutions and system-API block, a blob holding every tuning record those kernels
// take at its exact size (and a few more records), and all 22 direct results, every content
// from the input; two frames on one buffer.
int kernels(const uint8_t* data, std::size_t size);

// Several frames of such a group on one handle and one buffer, the input choosing which inputs
// change between frames and which frames fail (an allocation that fails, a buffer too small). A
// frame after a failed one, and a frame that answers 0 although an allocation failed, must equal
// byte for byte what a fresh handle computes on a thread that never saw a failure; a mismatch traps.
int stateful(const uint8_t* data, std::size_t size);

}  // namespace rux_fuzz
