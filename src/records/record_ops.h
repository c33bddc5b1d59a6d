// Operations expanded from a record's field list (see rux/records/record_decl.h).
//
// Default and no-op cells of a field list are C++ expressions evaluated with rux::rec in scope:
//   a number                 the value (scalars), or every element (arrays)
//   all(v)                   every element v
//   ramp(first, step)        element i is first + i * step
//   table(k)                 a copy of the constant array k (its length must be the field's)
//   table_s(k)               the same copy through the bounded memcpy_s
//   rule(f)                  f(first_element, count) fills the field from a formula
//   keep                     no-op "leave the field alone"; in an alias default, "as the base"
// Validation calls the validation_utils check of the field's type, upper bound first, every field
// regardless of earlier results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rux/records/record_decl.h"
#include "utils/memcpy_s.h"
#include "utils/validation_utils.h"

namespace rux {
namespace rec {

struct Keep {};
inline constexpr Keep keep{};

template <typename V>
struct All {
  V value;
};
template <typename V>
constexpr All<V> all(V value) {
  return {value};
}

struct Ramp {
  long long first;
  long long step;
};
constexpr Ramp ramp(long long first, long long step) { return {first, step}; }

template <typename T, std::size_t N, bool Bounded>
struct Table {
  const T (&data)[N];
};
template <typename T, std::size_t N>
constexpr Table<T, N, false> table(const T (&data)[N]) {
  return {data};
}
template <typename T, std::size_t N>
constexpr Table<T, N, true> table_s(const T (&data)[N]) {
  return {data};
}

template <typename F>
struct Rule {
  F fill;
};
template <typename F>
constexpr Rule<F> rule(F fill) {
  return {fill};
}

// --- writers -------------------------------------------------------------------------------

template <typename T, typename V, typename = std::enable_if_t<std::is_arithmetic<V>::value>>
inline void write(T& field, V value) {
  field = static_cast<T>(value);
}
template <typename T>
inline void write(T&, Keep) {}

// Every element of an array the same value. A zero fill of integers is one memset: a record's
// writer holds hundreds of them, and as loops they make it a giant function to compile (the
// variable tracking of the sanitizer build, -O1 -g, grows with the square of its blocks).
template <typename T, std::size_t N>
inline void fill_array(T (&field)[N], T value) {
  if constexpr (std::is_integral<T>::value) {
    if (value == T{0}) {
      std::memset(field, 0, sizeof field);
      return;
    }
  }
  for (std::size_t i = 0; i < N; ++i) field[i] = value;
}
template <typename T, std::size_t N, typename V, typename = std::enable_if_t<std::is_arithmetic<V>::value>>
inline void write(T (&field)[N], V value) {
  fill_array(field, static_cast<T>(value));
}
template <typename T, std::size_t N, typename V>
inline void write(T (&field)[N], All<V> cell) {
  fill_array(field, static_cast<T>(cell.value));
}
template <typename T, std::size_t N>
inline void write(T (&field)[N], Ramp cell) {
  for (std::size_t i = 0; i < N; ++i) field[i] = static_cast<T>(cell.first + static_cast<long long>(i) * cell.step);
}
template <typename T, std::size_t N, typename U, std::size_t M, bool Bounded>
inline void write(T (&field)[N], Table<U, M, Bounded> cell) {
  static_assert(N == M, "default table length differs from the field's element count");
  static_assert(std::is_same<T, U>::value, "default table element type differs from the field's");
  if (Bounded) {
    memcpy_s(field, sizeof field, cell.data, sizeof field);
  } else {
    std::memcpy(field, cell.data, sizeof field);  // one call, not a loop per table (see fill_array)
  }
}
template <typename T, std::size_t N, typename F>
inline void write(T (&field)[N], Rule<F> cell) {
  cell.fill(field, N);
}

// --- checks --------------------------------------------------------------------------------

template <typename B1, typename B2>
inline bool check(int32_t& field, B1 max, B2 min, const char* name) {
  return validation_utils::ValidateIntValue(static_cast<int>(max), static_cast<int>(min), &field, name);
}
template <typename B1, typename B2>
inline bool check(uint32_t& field, B1 max, B2 min, const char* name) {
  return validation_utils::ValidateIntValue(static_cast<unsigned int>(max), static_cast<unsigned int>(min), &field,
                                            name);
}
template <typename B1, typename B2>
inline bool check(float& field, B1 max, B2 min, const char* name) {
  return validation_utils::ValidateFloatValue(static_cast<float>(max), static_cast<float>(min), &field, name);
}
template <std::size_t N, typename B1, typename B2>
inline bool check(int32_t (&field)[N], B1 max, B2 min, const char* name) {
  return validation_utils::ValidateIntArrayValue(static_cast<int>(N), static_cast<int>(max), static_cast<int>(min),
                                                 field, name);
}
template <std::size_t N, typename B1, typename B2>
inline bool check(uint32_t (&field)[N], B1 max, B2 min, const char* name) {
  return validation_utils::ValidateIntArrayValue(static_cast<int>(N), static_cast<unsigned int>(max),
                                                 static_cast<unsigned int>(min), field, name);
}
template <std::size_t N, typename B1, typename B2>
inline bool check(uint16_t (&field)[N], B1 max, B2 min, const char* name) {
  return validation_utils::ValidateIntArrayValue(static_cast<int>(N), static_cast<unsigned short>(max),
                                                 static_cast<unsigned short>(min), field, name);
}
template <std::size_t N, typename B1, typename B2>
inline bool check(float (&field)[N], B1 max, B2 min, const char* name) {
  return validation_utils::ValidateFloatArrayValue(static_cast<int>(N), static_cast<float>(max),
                                                   static_cast<float>(min), field, name);
}

}  // namespace rec
}  // namespace rux

// Row expansions. `record` is the pointer parameter of the generated function; `in_range` its
// running result. Every field is checked: `&=` never short-circuits.
#define RUX_REC_CHECK_S(type, name, min, max, ...) in_range &= ::rux::rec::check(record->name, max, min, #name);
#define RUX_REC_CHECK_A(type, name, count, min, max, ...) \
  in_range &= ::rux::rec::check(record->name, max, min, #name);
#define RUX_REC_DEFAULT_S(type, name, min, max, def, ...) ::rux::rec::write(record->name, def);
#define RUX_REC_DEFAULT_A(type, name, count, min, max, def, ...) ::rux::rec::write(record->name, def);
#define RUX_REC_NOOP_S(type, name, min, max, def, noop) ::rux::rec::write(record->name, noop);
#define RUX_REC_NOOP_A(type, name, count, min, max, def, noop) ::rux::rec::write(record->name, noop);

// The three operations of a kernel parameter record, defined from its field list.
#define RUX_ISP_RECORD_OPS(kernel, FIELDS)                                \
  bool Validate_##kernel(jeb_rux_isp_##kernel##_t* record) {              \
    bool in_range = true;                                                 \
    FIELDS(RUX_REC_CHECK_S, RUX_REC_CHECK_A)                              \
    return in_range;                                                      \
  }                                                                       \
  void set_default_values(jeb_rux_isp_##kernel##_t* record) {             \
    using namespace ::rux::rec;                                           \
    FIELDS(RUX_REC_DEFAULT_S, RUX_REC_DEFAULT_A)                          \
  }                                                                       \
  void set_ineffective_values(jeb_rux_isp_##kernel##_t* record) {         \
    using namespace ::rux::rec;                                           \
    (void)record;                                                         \
    FIELDS(RUX_REC_NOOP_S, RUX_REC_NOOP_A)                                \
  }

// Alias operations. VALUES(V) lists V(name, default, noop) for the fields whose values the alias
// states; its default writer starts from the base's defaults (cells `keep` mean "as the base"),
// its no-op writer writes exactly the no-op cells the alias lists.
#define RUX_REC_ALIAS_DEFAULT(name, def, noop) ::rux::rec::write(record->name, def);
#define RUX_REC_ALIAS_NOOP(name, def, noop) ::rux::rec::write(record->name, noop);
#define RUX_ISP_ALIAS_OPS(alias, base, VALUES)                            \
  bool Validate_##alias(jeb_rux_isp_##alias##_t* record) {                \
    return Validate_##base(record);                                       \
  }                                                                       \
  void set_default_values(jeb_rux_isp_##alias##_t* record) {              \
    using namespace ::rux::rec;                                           \
    set_default_values(static_cast<jeb_rux_isp_##base##_t*>(record));     \
    VALUES(RUX_REC_ALIAS_DEFAULT)                                         \
  }                                                                       \
  void set_ineffective_values(jeb_rux_isp_##alias##_t* record) {          \
    using namespace ::rux::rec;                                           \
    (void)record;                                                         \
    VALUES(RUX_REC_ALIAS_NOOP)                                            \
  }

// A record whose field list begins with another record's list (PREFIX) but that has a no-op rule of
// its own: the prefix fields are validated and defaulted as their list says and their no-op cells are
// ignored; OVERRIDES(V) lists V(name, default, noop) for the prefix fields whose default differs
// (`keep`: as the prefix list) or that this record writes in its no-op writer; FIELDS are the record's
// own fields after the prefix, expanded in full.
#define RUX_ISP_PREFIX_RECORD_OPS(kernel, PREFIX, OVERRIDES, FIELDS)     \
  bool Validate_##kernel(jeb_rux_isp_##kernel##_t* record) {              \
    bool in_range = true;                                                 \
    PREFIX(RUX_REC_CHECK_S, RUX_REC_CHECK_A)                              \
    FIELDS(RUX_REC_CHECK_S, RUX_REC_CHECK_A)                              \
    return in_range;                                                      \
  }                                                                       \
  void set_default_values(jeb_rux_isp_##kernel##_t* record) {             \
    using namespace ::rux::rec;                                           \
    PREFIX(RUX_REC_DEFAULT_S, RUX_REC_DEFAULT_A)                          \
    OVERRIDES(RUX_REC_ALIAS_DEFAULT)                                      \
    FIELDS(RUX_REC_DEFAULT_S, RUX_REC_DEFAULT_A)                          \
  }                                                                       \
  void set_ineffective_values(jeb_rux_isp_##kernel##_t* record) {         \
    using namespace ::rux::rec;                                           \
    (void)record;                                                         \
    OVERRIDES(RUX_REC_ALIAS_NOOP)                                         \
    FIELDS(RUX_REC_NOOP_S, RUX_REC_NOOP_A)                                \
  }

// Companions of the row macros for a list read through RUX_REC_WITHOUT_NOOP: checks and defaults as
// usual, no-op cells ignored.
#define RUX_REC_CHECK_S_NO_NOOP RUX_REC_CHECK_S
#define RUX_REC_CHECK_A_NO_NOOP RUX_REC_CHECK_A
#define RUX_REC_DEFAULT_S_NO_NOOP RUX_REC_DEFAULT_S
#define RUX_REC_DEFAULT_A_NO_NOOP RUX_REC_DEFAULT_A
#define RUX_REC_NOOP_S_NO_NOOP(...)
#define RUX_REC_NOOP_A_NO_NOOP(...)

// Companions of the alias value rows for a base list read through RUX_REC_BASE_NOOPS: the base's
// no-op cells go to the alias's no-op writer, nothing to its default writer.
#define RUX_REC_ALIAS_DEFAULT_FROM_S(...)
#define RUX_REC_ALIAS_DEFAULT_FROM_A(...)
#define RUX_REC_ALIAS_NOOP_FROM_S(type, name, min, max, def, noop) RUX_REC_ALIAS_NOOP(name, keep, noop)
#define RUX_REC_ALIAS_NOOP_FROM_A(type, name, count, min, max, def, noop) RUX_REC_ALIAS_NOOP(name, keep, noop)
#define RUX_REC_ALIAS_DEFAULT_FROM_S_NO_NOOP(...)
#define RUX_REC_ALIAS_DEFAULT_FROM_A_NO_NOOP(...)
#define RUX_REC_ALIAS_NOOP_FROM_S_NO_NOOP(...)
#define RUX_REC_ALIAS_NOOP_FROM_A_NO_NOOP(...)
