#include "frame/blob_reader.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t kHeaderBytes = 8;

inline uint32_t round_up_8(uint32_t bytes) { return (bytes + 7u) & ~7u; }

}  // namespace

jeb_err jeb_rux_parse_binary_data(const jeb_binary_data* blob, std::function<void(int, int, char*)> callback) {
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
    if (callback) {
      callback(static_cast<int>(identifier), size - static_cast<int32_t>(kHeaderBytes), base + consumed + kHeaderBytes);
    }
    const uint32_t step = round_up_8(static_cast<uint32_t>(size));
    // The last record may end short of its rounding: then the blob is done.
    if (step >= remaining) break;
    consumed += step;
  }
  return JEB_ERR_NONE;
}
