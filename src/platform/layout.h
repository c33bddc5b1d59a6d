// Helpers for declaring stand-ins of other libraries' records: only the fields the library reads
// sit at their offsets, the bytes between them are opaque.
#pragma once

#include <cstddef>
#include <cstdint>

#define RUX_PLATFORM_FIELD_AT(type, field, offset) \
  static_assert(offsetof(type, field) == (offset), #type "." #field " offset")
