/* Names of the identifiers a caller writes: the kernel identifier of every run-kernel entry and
 * output record, and the identifier and size of every tuning record of a blob. Generated from the
 * tables the library itself is built from (rux_kernel_table.h, records/algo_record_table.h), so
 * they cannot drift from it. For C and C++. */
#ifndef RUX_RUX_IDENTIFIERS_H
#define RUX_RUX_IDENTIFIERS_H

#include "rux/records/algo_record_table.h"
#include "rux/rux_kernel_table.h"

/* Kernel identifiers, by identifier name: jeb_rux_kernel_acm_1_1 (13026),
 * jeb_rux_kernel_io_buffer_36665 where several identifiers share one kernel. */
enum jeb_rux_kernel_identifier {
#define RUX_KERNEL_IDENTIFIER_ENUMERATOR(slot, identifier, name, record) jeb_rux_kernel_##name = identifier,
  RUX_KERNEL_TABLE(RUX_KERNEL_IDENTIFIER_ENUMERATOR)
#undef RUX_KERNEL_IDENTIFIER_ENUMERATOR
};

/* Tuning record identifiers, by record name: jeb_rux_tuning_wb_gains_accurate. */
enum jeb_rux_tuning_identifier {
#define RUX_TUNING_IDENTIFIER_ENUMERATOR(name, identifier, size) jeb_rux_tuning_##name = identifier,
  RUX_ALGO_RECORD_TABLE(RUX_TUNING_IDENTIFIER_ENUMERATOR)
#undef RUX_TUNING_IDENTIFIER_ENUMERATOR
};

/* Tuning record sizes in bytes, the blob header not included: jeb_rux_tuning_size_wb_gains_accurate.
 * A blob record carries the record rounded up to 8 bytes. */
enum jeb_rux_tuning_size {
#define RUX_TUNING_SIZE_ENUMERATOR(name, identifier, size) jeb_rux_tuning_size_##name = size,
  RUX_ALGO_RECORD_TABLE(RUX_TUNING_SIZE_ENUMERATOR)
#undef RUX_TUNING_SIZE_ENUMERATOR
};

#endif /* RUX_RUX_IDENTIFIERS_H */
