/* rux: per-frame ISP kernel parameter computation. Entry points with C linkage. */
#ifndef RUX_RUX_H
#define RUX_RUX_H

#include <stdint.h>

#include "rux/rux_export.h"
#include "rux/rux_output.h"
#include "rux/rux_types.h"
#include "rux/rux_version.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct jeb_rux_handle jeb_rux_handle;

/* A new handle with its central structure, work buffer, holders and registry; null when any of
 * its allocations failed (nothing is left allocated then). */
RUX_EXPORT jeb_rux_handle* jeb_rux_init(void);
/* Frees the handle and everything it owns; a null handle is fine. Always 0. */
RUX_EXPORT jeb_err jeb_rux_deinit(jeb_rux_handle* handle);
/* Bytes a run with this group writes at most: 10300720 without a group, else 32 for the
 * call-information record plus every entry's record size. Saturates at UINT32_MAX. */
RUX_EXPORT uint32_t jeb_rux_get_output_size(const jeb_isp_vmo_program_group* group);
/* One frame: maps the tuning blob, lays out and computes the group's kernel records in `output`
 * (the handle's work buffer when its data is null) and appends {kernel, status} for every failed
 * kernel (room for one per entry). Returns 32 for a missing handle, output, status array or count
 * (or entries announced without an array), 8 when a record does not fit (descriptor unchanged) or
 * the blob is malformed (output complete), else 0. Without a group, all 381 records are laid out. */
RUX_EXPORT jeb_err jeb_rux_run(jeb_rux_handle* handle, const jeb_binary_data* tunings, jeb_binary_data* output,
                               const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* direct_results,
                               jeb_rux_kernel_status* statuses, uint32_t* status_count);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* RUX_RUX_H */
