// Bounded copy used by record default writers for their tables.
#pragma once

#include <cstddef>

// Copies min(count, destsz) bytes. A null destination copies nothing; both conditions are logged.
// The source is the caller's responsibility.
void memcpy_s(void* dest, std::size_t destsz, const void* src, std::size_t count);
