// Framing of the tuning blob; jeb_rux_parse_binary_data is part of the frame's exported interface.
#pragma once

#include <cstdint>
#include <cstring>

#include "rux/rux_frame.h"

namespace rux {

// Hands every well-framed record of the blob to visit(identifier, payload length, payload), the
// rules of jeb_rux_parse_binary_data: 32 for a missing blob, 8 when the framing breaks (the records
// before stay handed over), else 0.
template <typename Visit>
jeb_err walk_blob(const jeb_binary_data* blob, Visit&& visit) {
  constexpr uint32_t kHeaderBytes = 8;
  if (blob == nullptr) return JEB_ERR_ARGUMENT;
  if (blob->size == 0) return JEB_ERR_NONE;
  if (blob->data == nullptr) return JEB_ERR_ARGUMENT;

  char* const base = static_cast<char*>(blob->data);
  const uint32_t total = blob->size;
  uint32_t consumed = 0;
  while (consumed < total) {
    const uint32_t remaining = total - consumed;
    if (remaining < kHeaderBytes) return JEB_ERR_DATA;
    uint32_t identifier;
    int32_t size;
    std::memcpy(&identifier, base + consumed, sizeof identifier);
    std::memcpy(&size, base + consumed + 4, sizeof size);
    // Sizes of 2^31 and more read as negative and fall here too.
    if (size < static_cast<int32_t>(kHeaderBytes)) return JEB_ERR_DATA;
    // Compared against what is left, so the test cannot wrap.
    if (static_cast<uint32_t>(size) > remaining) return JEB_ERR_DATA;
    visit(static_cast<int>(identifier), size - static_cast<int32_t>(kHeaderBytes), base + consumed + kHeaderBytes);
    const uint32_t step = (static_cast<uint32_t>(size) + 7u) & ~7u;
    // The last record may end short of its rounding: then the blob is done.
    if (step >= remaining) break;
    consumed += step;
  }
  return JEB_ERR_NONE;
}

}  // namespace rux
