// Operations of the algorithm input records, expanded from their field lists
// (see rux/records/algo_record_decl.h). The cells are those of records/record_ops.h: a number,
// all(v), ramp(first, step), table(k), table_s(k) (copied through memcpy_s) and rule(f).
//
//   init       writes the default of every field, so every byte of the record.
//   Validate   tests every field in record order, whatever the earlier fields gave, clamping an
//              out-of-range value in place (inside one array only up to the first bad element);
//              true when nothing was clamped. Nothing is logged.
//
// Neither operation touches memory when handed no record: init returns at once and Validate
// answers false (no record was found in range). A few records report the missing record the
// way their bounded table copy reports a missing destination (RUX_ALGO_RECORD_OPS_REPORTING_NULL).
// The macros are used inside namespace rux.
#pragma once

#include "records/record_ops.h"
#include "rux/records/algo_record_decl.h"
#include "utils/memcpy_s.h"

namespace rux {
namespace rec {

// init guards: true when there is no record to write.
inline bool no_record(const void* record) { return record == nullptr; }

// As no_record, but a missing record is reported by the bounded copy's own message.
inline bool no_record_reported(const void* record) {
  if (record != nullptr) return false;
  memcpy_s(nullptr, 0, nullptr, 0);
  return true;
}

}  // namespace rec
}  // namespace rux

// Row expansions of the operations, the same as records/record_ops.h's but taking exactly the
// columns of a tuning row (no no-op column), so a row with a column missing or extra does not
// compile.
#define RUX_ALGO_DEFAULT_S(type, name, min, max, def) ::rux::rec::write(record->name, def);
#define RUX_ALGO_DEFAULT_A(type, name, count, min, max, def) ::rux::rec::write(record->name, def);
#define RUX_ALGO_CHECK_S(type, name, min, max, def) in_range &= ::rux::rec::check(record->name, max, min, #name);
#define RUX_ALGO_CHECK_A(type, name, count, min, max, def) \
  in_range &= ::rux::rec::check(record->name, max, min, #name);

#define RUX_ALGO_RECORD_OPS_WITH_GUARD(name, FIELDS, guard)       \
  void init(jeb_rux_algo_##name##_t* record) {                    \
    if (::rux::rec::guard(record)) return;                        \
    using namespace ::rux::rec;                                   \
    FIELDS(RUX_ALGO_DEFAULT_S, RUX_ALGO_DEFAULT_A)                \
  }                                                               \
  bool Validate(jeb_rux_algo_##name##_t* record) {                \
    if (record == nullptr) return false;                          \
    bool in_range = true;                                         \
    FIELDS(RUX_ALGO_CHECK_S, RUX_ALGO_CHECK_A)                    \
    return in_range;                                              \
  }

// The two operations of a tuning record, defined from its field list.
#define RUX_ALGO_RECORD_OPS(name, FIELDS) RUX_ALGO_RECORD_OPS_WITH_GUARD(name, FIELDS, no_record)

// The same, for the records whose init reports a missing record through memcpy_s
// ("memcpy_s: nullptr received\n") before writing nothing.
#define RUX_ALGO_RECORD_OPS_REPORTING_NULL(name, FIELDS) \
  RUX_ALGO_RECORD_OPS_WITH_GUARD(name, FIELDS, no_record_reported)

// Alias operations. VALUES(V) lists V(name, default) for the fields whose defaults differ from
// the base's; RUX_ALGO_BASE_VALUES lists none (the alias writes the base's defaults).
#define RUX_ALGO_BASE_VALUES(V)
#define RUX_ALGO_ALIAS_DEFAULT(name, def) ::rux::rec::write(record->name, def);
#define RUX_ALGO_ALIAS_OPS(alias, base, VALUES)                      \
  void init(jeb_rux_algo_##alias##_t* record) {                      \
    if (::rux::rec::no_record(record)) return;                       \
    using namespace ::rux::rec;                                      \
    init(static_cast<jeb_rux_algo_##base##_t*>(record));             \
    VALUES(RUX_ALGO_ALIAS_DEFAULT)                                   \
  }                                                                  \
  bool Validate(jeb_rux_algo_##alias##_t* record) {                  \
    return Validate(static_cast<jeb_rux_algo_##base##_t*>(record));  \
  }
