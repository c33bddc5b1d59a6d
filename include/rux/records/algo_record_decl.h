// Declaring an algorithm input (tuning) record type once, as a field list.
//
// A tuning record's fields are one X-macro list, one row per field in record order:
//   S(type, name, min, max, default)          a scalar field
//   A(type, name, count, min, max, default)   an array field of `count` elements
// with `type` one of int32_t, uint32_t and float. The list expands here into the struct
// rux::jeb_rux_algo_<name>_t and in the library's sources into `init` (writes every default) and
// `Validate` (clamps every field to its range), see src/records/algo/algo_record_ops.h.
// The macros below are used inside namespace rux.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/record_decl.h"
#include "rux/rux_export.h"

// Row expansions into struct members. They take exactly the columns of a tuning row, so a row
// with a column missing or extra does not compile.
#define RUX_ALGO_DECL_S(type, name, min, max, def) type name;
#define RUX_ALGO_DECL_A(type, name, count, min, max, def) type name[count];

// Tuning record: the struct, a check of its byte size and its two exported operations. Every
// field is 4 bytes wide, so the struct has no padding and its size is the sum of its fields.
#define RUX_ALGO_RECORD_TYPE(name, FIELDS, bytes)                                  \
  struct jeb_rux_algo_##name##_t {                                                 \
    FIELDS(RUX_ALGO_DECL_S, RUX_ALGO_DECL_A)                                       \
  };                                                                               \
  static_assert(sizeof(jeb_rux_algo_##name##_t) == (bytes), #name " record size"); \
  RUX_EXPORT void init(jeb_rux_algo_##name##_t* record);                           \
  RUX_EXPORT bool Validate(jeb_rux_algo_##name##_t* record);

// Alias record: the base's layout, field names and ranges as a distinct type; its Validate runs
// the base's, its init is its own.
#define RUX_ALGO_ALIAS_TYPE(alias, base)                                                                    \
  struct jeb_rux_algo_##alias##_t : jeb_rux_algo_##base##_t {};                                             \
  static_assert(sizeof(jeb_rux_algo_##alias##_t) == sizeof(jeb_rux_algo_##base##_t), #alias " alias size"); \
  RUX_EXPORT void init(jeb_rux_algo_##alias##_t* record);                                                   \
  RUX_EXPORT bool Validate(jeb_rux_algo_##alias##_t* record);
