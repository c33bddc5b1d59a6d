// Declaring a record type once, as a field list.
//
// A record's fields are written once as an X-macro list, one row per field in record order:
//   S(type, name, min, max, default, noop)           a scalar field
//   A(type, name, count, min, max, default, noop)    an array field of `count` elements
// The same list expands into the struct (here, in the public headers that describe the output
// buffer) and into the record's operations (validation, default and no-op writers, in the
// library's sources, see src/records/record_ops.h). The algorithm input records' lists have no
// no-op column and their own row macros (rux/records/algo_record_decl.h).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_export.h"
#include "rux/rux_types.h"

#define RUX_REC_DECL_S(type, name, ...) type name;
#define RUX_REC_DECL_A(type, name, count, ...) type name[count];

// Kernel parameter record: the struct jeb_rux_isp_<kernel>_t, a check of its byte size and, for
// C++, the declarations of its three exported operations. A C caller reads the same struct.
#ifdef __cplusplus
#define RUX_ISP_RECORD_TYPE(kernel, FIELDS, bytes)                                    \
  struct jeb_rux_isp_##kernel##_t {                                                   \
    FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)                                            \
  };                                                                                  \
  static_assert(sizeof(jeb_rux_isp_##kernel##_t) == (bytes), #kernel " record size"); \
  RUX_EXPORT bool Validate_##kernel(jeb_rux_isp_##kernel##_t* record);                \
  RUX_EXPORT void set_default_values(jeb_rux_isp_##kernel##_t* record);               \
  RUX_EXPORT void set_ineffective_values(jeb_rux_isp_##kernel##_t* record);

// Alias record: the base's layout as a distinct type, with its own default and no-op writers.
#define RUX_ISP_ALIAS_TYPE(alias, base)                                                                   \
  struct jeb_rux_isp_##alias##_t : jeb_rux_isp_##base##_t {};                                             \
  static_assert(sizeof(jeb_rux_isp_##alias##_t) == sizeof(jeb_rux_isp_##base##_t), #alias " alias size"); \
  RUX_EXPORT bool Validate_##alias(jeb_rux_isp_##alias##_t* record);                                      \
  RUX_EXPORT void set_default_values(jeb_rux_isp_##alias##_t* record);                                    \
  RUX_EXPORT void set_ineffective_values(jeb_rux_isp_##alias##_t* record);
#else
#define RUX_ISP_RECORD_TYPE(kernel, FIELDS, bytes) \
  typedef struct jeb_rux_isp_##kernel##_t {        \
    FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)         \
  } jeb_rux_isp_##kernel##_t;                      \
  RUX_STATIC_ASSERT(sizeof(jeb_rux_isp_##kernel##_t) == (bytes), #kernel " record size");
// In C an alias is its base's layout under its own name.
#define RUX_ISP_ALIAS_TYPE(alias, base) typedef jeb_rux_isp_##base##_t jeb_rux_isp_##alias##_t;
#endif

// Sixteen fields <prefix>00 to <prefix>33 numbering the positions of a 4 x 4 pixel pattern by row and
// column, in row order, all with the same columns. X is the row macro (S or A) and the arguments
// after the prefix are its arguments after the name.
#define RUX_REC_4X4(X, type, prefix, ...)                                                            \
  X(type, prefix##00, __VA_ARGS__) X(type, prefix##01, __VA_ARGS__) X(type, prefix##02, __VA_ARGS__) \
  X(type, prefix##03, __VA_ARGS__) X(type, prefix##10, __VA_ARGS__) X(type, prefix##11, __VA_ARGS__) \
  X(type, prefix##12, __VA_ARGS__) X(type, prefix##13, __VA_ARGS__) X(type, prefix##20, __VA_ARGS__) \
  X(type, prefix##21, __VA_ARGS__) X(type, prefix##22, __VA_ARGS__) X(type, prefix##23, __VA_ARGS__) \
  X(type, prefix##30, __VA_ARGS__) X(type, prefix##31, __VA_ARGS__) X(type, prefix##32, __VA_ARGS__) \
  X(type, prefix##33, __VA_ARGS__)
// The same for an alias's value rows V(name, default, noop).
#define RUX_REC_4X4_V(V, prefix, ...)                                                                         \
  V(prefix##00, __VA_ARGS__) V(prefix##01, __VA_ARGS__) V(prefix##02, __VA_ARGS__) V(prefix##03, __VA_ARGS__) \
  V(prefix##10, __VA_ARGS__) V(prefix##11, __VA_ARGS__) V(prefix##12, __VA_ARGS__) V(prefix##13, __VA_ARGS__) \
  V(prefix##20, __VA_ARGS__) V(prefix##21, __VA_ARGS__) V(prefix##22, __VA_ARGS__) V(prefix##23, __VA_ARGS__) \
  V(prefix##30, __VA_ARGS__) V(prefix##31, __VA_ARGS__) V(prefix##32, __VA_ARGS__) V(prefix##33, __VA_ARGS__)

// A field list repeated inside another record without its no-op values: every no-op cell of FIELDS
// reads as `keep`. It pastes _NO_NOOP to the row macros' names, so every row macro X has a
// companion X##_NO_NOOP (the operations' companions are in records/record_ops.h).
#define RUX_REC_WITHOUT_NOOP(FIELDS, S, A) FIELDS(S##_NO_NOOP, A##_NO_NOOP)
#define RUX_REC_DECL_S_NO_NOOP RUX_REC_DECL_S
#define RUX_REC_DECL_A_NO_NOOP RUX_REC_DECL_A

// Alias values whose no-op values are those of the base: the base's field list read as value rows,
// giving the alias's no-op writer every no-op cell of the base and its default writer nothing.
// Further V rows may follow for the alias's own defaults.
#define RUX_REC_BASE_NOOPS(FIELDS, V) FIELDS(V##_FROM_S, V##_FROM_A)
