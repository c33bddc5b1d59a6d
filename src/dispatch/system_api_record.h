// Declaring a system-API record once, as rows with their wire offsets.
//
// A system-API record is a row list FIELDS(C, CA, E, P), one row per field in wire order, each
// with its byte offset from the record's start (the block's header adds 4):
//   C(offset, type, name)          a field copied into the kernel record's field of that name
//   CA(offset, type, name, count)  the same for an array, element by element
//   E(offset, type, name)          a field the kernel reads itself; not copied
//   P(offset, bytes)               bytes that are not read
// The rows expand into the packed struct with checks of its size and offsets
// (RUX_SYSTEM_API_RECORD_TYPE; the record's identifier and block size come from system_api.h) and
// into the copy of the C and CA rows into a kernel record whose
// fields bear the same names (RUX_SYSTEM_API_COPY).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "dispatch/system_api.h"

// Expansions of the rows: the struct's members, the check of their offsets, and the copy.
#define RUX_SYSAPI_DECL_C(offset, type, name) type name;
#define RUX_SYSAPI_DECL_CA(offset, type, name, count) type name[count];
#define RUX_SYSAPI_DECL_P(offset, bytes) uint8_t unused_##offset[bytes];

#define RUX_SYSAPI_AT_C(offset, type, name) &&offsetof(Wire, name) == (offset)
#define RUX_SYSAPI_AT_CA(offset, type, name, count) &&offsetof(Wire, name) == (offset)
#define RUX_SYSAPI_AT_P(offset, bytes) &&offsetof(Wire, unused_##offset) == (offset)

// The copy converts to the kernel record field's type: a narrower wire type is zero-extended, and a
// 32-bit unsigned wire value lands in a signed field as the same 32 bits.
#define RUX_SYSAPI_COPY_C(offset, type, name) record->name = static_cast<decltype(record->name)>(api.name);
#define RUX_SYSAPI_COPY_CA(offset, type, name, count)                                         \
  for (int i = 0; i < (count); ++i) {                                                         \
    record->name[i] = static_cast<std::remove_extent_t<decltype(record->name)>>(api.name[i]); \
  }
#define RUX_SYSAPI_NONE(...)

// clang-format off
// The struct jeb_rux_system_api_<kernel>_t of a row list, byte-packed (the caller's block may sit at
// any address), with checks of its size, of the block size it travels in and of every offset.
#define RUX_SYSTEM_API_RECORD_TYPE(kernel, FIELDS, bytes)                                           \
  _Pragma("pack(push, 1)") struct jeb_rux_system_api_##kernel##_t {                                \
    FIELDS(RUX_SYSAPI_DECL_C, RUX_SYSAPI_DECL_CA, RUX_SYSAPI_DECL_C, RUX_SYSAPI_DECL_P)             \
  };                                                                                                \
  _Pragma("pack(pop)")                                                                              \
  static_assert(sizeof(jeb_rux_system_api_##kernel##_t) == (bytes), #kernel " system-API record size"); \
  static_assert(sizeof(jeb_rux_system_api_##kernel##_t) + 4 ==                                      \
                    rux::system_api_info<jeb_rux_system_api_##kernel##_t>::size,                    \
                #kernel " block size is the record and its 4-byte header");                         \
  template <typename Wire>                                                                          \
  constexpr bool rux_system_api_offsets_##kernel() {                                                \
    return true FIELDS(RUX_SYSAPI_AT_C, RUX_SYSAPI_AT_CA, RUX_SYSAPI_AT_C, RUX_SYSAPI_AT_P);        \
  }                                                                                                 \
  static_assert(rux_system_api_offsets_##kernel<jeb_rux_system_api_##kernel##_t>(),                \
                #kernel " system-API field offsets");
// clang-format on

// Copies every copied row of FIELDS from `api` (a system-API record) into `record`, zero-extended.
#define RUX_SYSTEM_API_COPY(FIELDS) FIELDS(RUX_SYSAPI_COPY_C, RUX_SYSAPI_COPY_CA, RUX_SYSAPI_NONE, RUX_SYSAPI_NONE)
