/* Layout facts of the output, for C and C++ callers and the tests alike, derived from the kernel
 * table (rux_kernel_table.h) where C can derive them. */
#ifndef RUX_RUX_LAYOUT_H
#define RUX_RUX_LAYOUT_H

#include "rux/rux_kernel_table.h"

/* Kernel identifiers: one output record slot each, laid out in the kernel table's order. */
#define RUX_KERNEL_IDENTIFIER_COUNT RUX_KERNEL_COUNT

/* Kernel parameter record types (jeb_rux_isp_<kernel>_t); identifiers may share one. Kept by hand:
 * counting distinct record names needs comparing names, which neither the C preprocessor (it
 * cannot compare tokens) nor a C constant expression (it cannot read a string's characters) can
 * do; the library counts the table's names at compile time and checks this number. */
#define RUX_KERNEL_RECORD_TYPE_COUNT 277

/* Bytes of the whole output of a run without a program group: one record of every kernel
 * identifier, each its 24-byte header and its parameter record rounded up to 8 bytes. A constant
 * expression of unsigned int, not a preprocessor number: where it is used, the record types must be
 * declared (rux/records/isp_records.h). */
#define RUX_FULL_OUTPUT_SIZE ((unsigned int)(0u RUX_KERNEL_TABLE(RUX_LAYOUT_RECORD_BYTES)))
#define RUX_LAYOUT_RECORD_BYTES(slot, identifier, name, record) \
  +(24u + ((unsigned int)sizeof(jeb_rux_isp_##record##_t) + 7u) / 8u * 8u)

#endif /* RUX_RUX_LAYOUT_H */
