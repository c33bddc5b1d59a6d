/* Layout facts of the output, for C and C++ callers and the tests alike. The library checks each
 * against its kernel table when it compiles. */
#ifndef RUX_RUX_LAYOUT_H
#define RUX_RUX_LAYOUT_H

/* Kernel identifiers: one output record slot each, laid out in the kernel table's order. */
#define RUX_KERNEL_IDENTIFIER_COUNT 381

/* Kernel parameter record types (jeb_rux_isp_<kernel>_t); identifiers may share one. */
#define RUX_KERNEL_RECORD_TYPE_COUNT 277

/* Bytes of the whole output of a run without a program group: one record of every kernel
 * identifier, each its 24-byte header and its parameter record rounded up to 8 bytes. */
#define RUX_FULL_OUTPUT_SIZE 10300720u

#endif /* RUX_RUX_LAYOUT_H */
