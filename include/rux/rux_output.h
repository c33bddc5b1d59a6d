/* The output buffer: every kernel record is this 24-byte header followed by the kernel's parameter
 * record jeb_rux_isp_<kernel>_t, padded to a multiple of 8 bytes. The functions that size and lay
 * out the records are in rux/rux_frame.h (C++). */
#ifndef RUX_RUX_OUTPUT_H
#define RUX_RUX_OUTPUT_H

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct jeb_rux_record_header {
  uint32_t kernel_uuid;
  uint32_t record_size; /* whole kernel record: 24 + parameter record rounded up to 8 */
  uint8_t updated;      /* 1: reserved in this run; 0: the call-rate throttle kept last frame's */
  uint8_t enable;       /* low byte of the run-kernel entry's enable as the caller gave it */
  uint8_t reserved_10[2];
  uint32_t elapsed;     /* timestamp units since the record was last computed; 0 when computed now */
  uint16_t width;
  uint16_t height;
  uint8_t reserved_20[4];
} jeb_rux_record_header;

#ifdef __cplusplus
} /* extern "C" */
#endif

RUX_STATIC_ASSERT(sizeof(jeb_rux_record_header) == 24, "record header size");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, record_size) == 4, "record_size");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, updated) == 8, "updated");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, enable) == 9, "enable");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, elapsed) == 12, "elapsed");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, width) == 16, "width");
RUX_STATIC_ASSERT(offsetof(jeb_rux_record_header, height) == 18, "height");

#endif /* RUX_RUX_OUTPUT_H */
