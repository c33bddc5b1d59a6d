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

/* Contract for a C caller.
 *
 * Threads: a handle is used by one thread at a time. Separate handles share no mutable state and
 * may run on separate threads at the same time; jeb_rux_get_output_size may be called from any
 * thread.
 *
 * Errors: no C++ exception leaves an entry point. A failed allocation inside the library ends the
 * call with the entry point's error result below and leaves the handle usable.
 *
 * Alignment: the tuning blob and the output buffer start at an 8-byte boundary (records inside
 * both are framed at multiples of 8 bytes and read and written in place). A misaligned blob or
 * buffer is an argument error (32) and nothing is written. Memory from malloc is suitable. */

typedef struct jeb_rux_handle jeb_rux_handle;

/* A new handle with its central structure, work buffer, holders and registry; null when any of
 * its allocations failed (nothing is left allocated then). The handle owns all of it until
 * jeb_rux_deinit; it keeps no pointer into caller memory until the first run. */
RUX_EXPORT jeb_rux_handle* jeb_rux_init(void);
/* Frees the handle and everything it owns; a null handle is fine. Always 0. Caller memory the
 * handle pointed into (the last blob, group and direct results, see jeb_rux_run) may be freed
 * afterwards; the handle must not be used again. */
RUX_EXPORT jeb_err jeb_rux_deinit(jeb_rux_handle* handle);
/* Bytes a run with this group writes at most: 10300720 without a group, else 32 for the
 * call-information record plus every entry's record size. Saturates at UINT32_MAX. Reads the
 * group and its entries only; keeps nothing. */
RUX_EXPORT uint32_t jeb_rux_get_output_size(const jeb_isp_vmo_program_group* group);
/* One frame: maps the tuning blob, lays out and computes the group's kernel records in `output`
 * (the handle's work buffer when its data is null) and appends {kernel, status} for every failed
 * kernel (room for one per entry). Returns 32 for a missing handle, output, status array or count
 * (or entries announced without an array), 8 when a record does not fit (descriptor unchanged) or
 * the blob is malformed (output complete), else 0. Without a group, all 381 records are laid out.
 *
 * Also 32, with nothing written, when the blob's or the buffer's data is not 8-byte aligned.
 * Also 8 when memory runs out during the run: descriptor unchanged, status count 0, and the
 * buffer's first record header cleared so that the next run recomputes every record.
 *
 * Output buffer (data and size given; or data null for the work buffer): at least
 * jeb_rux_get_output_size(group) bytes, or 10300720 without a group. On success the descriptor
 * is rewritten to the start and the bytes written (the work buffer's address when data was
 * null). The buffer is also last frame's memory: pass the same buffer, untouched, frame after
 * frame, and records whose inputs did not change (call-rate throttle, unchanged shading or
 * distortion results) are left in place instead of recomputed. A buffer whose first record is
 * not a call-information record (identifier 28030, size 32) holds no earlier frame and every
 * record is computed.
 *
 * Written in place besides the buffer and the statuses:
 * - the tuning blob (so it must be writable although the pointer is const): a few size, count
 *   and index fields of mapped records are clamped into their ranges, and the records vmo_dpc
 *   (bypass), disparity (bypass) and dol_1_0 (enable) are adjusted for the frame. Records the
 *   blob does not carry fall back to the handle's defaults, where such adjustments persist;
 * - the group's entries: an `enable` of 2 becomes 0 once its record is laid out;
 * - the view direct result (index 11), computed by the distortion correction kernels.
 *
 * Kept alive by the caller:
 * - during the call: the blob, the group with its entries, resolution records and system-API
 *   blocks, the direct results and every record they point to, all unchanged;
 * - after the call: the handle keeps pointers into the last blob, group and direct results it
 *   was given. A run given null direct results uses the last ones passed again (the records
 *   they point to are read); a null or empty blob and a null group likewise leave the earlier
 *   ones referenced. Keep each of them alive and unchanged until a later run passes a
 *   replacement or the handle is freed. */
RUX_EXPORT jeb_err jeb_rux_run(jeb_rux_handle* handle, const jeb_binary_data* tunings, jeb_binary_data* output,
                               const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* direct_results,
                               jeb_rux_kernel_status* statuses, uint32_t* status_count);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* RUX_RUX_H */
