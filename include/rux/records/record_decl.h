// Declaring a record type once, as a field list.
//
// A record's fields are written once as an X-macro list, one row per field in record order:
//   S(type, name, min, max, default, noop)           a scalar field
//   A(type, name, count, min, max, default, noop)    an array field of `count` elements
// The same list expands into the struct (here, in the public headers that describe the output
// buffer) and into the record's operations (validation, default and no-op writers, in the
// library's sources, see src/records/record_ops.h). Lists without a no-op column (the algorithm
// input records) simply pass anything in that position; it is never expanded.
#pragma once

#include <cstddef>
#include <cstdint>

#define RUX_REC_DECL_S(type, name, ...) type name;
#define RUX_REC_DECL_A(type, name, count, ...) type name[count];

// Kernel parameter record: the struct jeb_rux_isp_<kernel>_t, a check of its byte size and the
// declarations of its three operations.
#define RUX_ISP_RECORD_TYPE(kernel, FIELDS, bytes)                                       \
  struct jeb_rux_isp_##kernel##_t {                                                      \
    FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)                                               \
  };                                                                                     \
  static_assert(sizeof(jeb_rux_isp_##kernel##_t) == (bytes), #kernel " record size");   \
  bool Validate_##kernel(jeb_rux_isp_##kernel##_t* record);                              \
  void set_default_values(jeb_rux_isp_##kernel##_t* record);                             \
  void set_ineffective_values(jeb_rux_isp_##kernel##_t* record);

// Alias record: the base's layout as a distinct type, with its own default and no-op writers.
#define RUX_ISP_ALIAS_TYPE(alias, base)                                                  \
  struct jeb_rux_isp_##alias##_t : jeb_rux_isp_##base##_t {};                            \
  static_assert(sizeof(jeb_rux_isp_##alias##_t) == sizeof(jeb_rux_isp_##base##_t),       \
                #alias " alias size");                                                   \
  bool Validate_##alias(jeb_rux_isp_##alias##_t* record);                                \
  void set_default_values(jeb_rux_isp_##alias##_t* record);                              \
  void set_ineffective_values(jeb_rux_isp_##alias##_t* record);
