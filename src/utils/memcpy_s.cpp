/*
 * Clamps the byte count to the destination size before copying, and returns early on a null
 * destination.
 */
#include "utils/memcpy_s.h"

#include <cstring>

#include "platform/jeb_log.h"

void memcpy_s(void* dest, std::size_t destsz, const void* src, std::size_t count) {
  if (dest == nullptr) {
    jeb_log(0, "memcpy_s: nullptr received\n");
    return;
  }
  if (count > destsz) {
    jeb_log(0, "memcpy_s: count(%zu) > destsz(%zu), downsizing count to destsz\n", count, destsz);
    count = destsz;
  }
  // With a zero count memcpy is skipped, so a null source with nothing to copy never reaches it.
  if (count != 0) std::memcpy(dest, src, count);
}
