// The copy of a system-API record into the kernel record whose fields bear the same names, each
// value converted to its field's type: some settings travel as unsigned wire words and land in
// signed register fields, which keep the same 32 bits.
#pragma once

#include <type_traits>

#include "dispatch/system_api_record.h"

#define RUX_IO_SYSAPI_COPY_C(offset, type, name) \
  record->name = static_cast<std::remove_reference_t<decltype(record->name)>>(api.name);
#define RUX_IO_SYSAPI_COPY_CA(offset, type, name, count) \
  for (int i = 0; i < (count); ++i)                      \
    record->name[i] = static_cast<std::remove_reference_t<decltype(record->name[i])>>(api.name[i]);

// In a function with `api` (the system-API record) and `record` (the kernel record) in scope.
#define RUX_IO_SYSTEM_API_COPY(FIELDS) \
  FIELDS(RUX_IO_SYSAPI_COPY_C, RUX_IO_SYSAPI_COPY_CA, RUX_SYSAPI_NONE, RUX_SYSAPI_NONE)
