/* rux: per-frame ISP kernel parameter computation. Entry points with C linkage. */
#ifndef RUX_RUX_H
#define RUX_RUX_H

#include <stdint.h>

#include "rux/rux_export.h"
#include "rux/rux_identifiers.h"
#include "rux/rux_layout.h"
#include "rux/rux_output.h"
#include "rux/rux_types.h"
#include "rux/rux_version.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Contract for a C caller.
 *
 * Threads: a handle is used by one thread at a time. Separate handles share no mutable state of
 * the library's but one table of which handle's run wrote each output buffer last (and the log
 * sink), and may run on separate threads at the same time: the library creates no threads, and a
 * run takes no lock and never waits for another thread; jeb_rux_get_output_size may be called
 * from any thread. What a run writes in place (see jeb_rux_run) is the caller's memory
 * but the handle's state while the handle uses it: the tuning blob above all, whose records keep
 * per-handle state (a cached filter table, a lens table, a frame counter). A blob is per-handle
 * state: two handles never run on one blob at the same time, and a caller that shares one tuning
 * between handles gives each handle its own copy of the blob. The same holds for the output
 * buffer, the status array and count, a group whose entries carry `enable` 2, and direct results
 * whose view is set. Handles may take turns on one output buffer (from one thread or several, one
 * run at a time): a run keeps nothing of a buffer another handle wrote since (see jeb_rux_run).
 *
 * Errors: no C++ exception leaves an entry point. A failed allocation inside the library ends the
 * call with the entry point's error result below and leaves the handle usable. A thread cancelled
 * while the library hands a message to the sink (a cancellation point, as writing to stderr is)
 * unwinds through the call as a cancelled thread does; a run left so is a failed frame (status
 * count 0, first record header cleared) and the handle stays usable.
 *
 * Alignment: the tuning blob and the output buffer start at an 8-byte boundary (records inside
 * both are framed at multiples of 8 bytes and read and written in place). A misaligned blob or
 * buffer is an argument error (32) and nothing is written. Memory from malloc is suitable.
 *
 * Records the caller builds have the sizes of rux_types.h. In particular every resolution record
 * an entry points at (`resolution_info`, `resolution_history`) is a whole
 * jeb_isp_vmo_resolution_info of 48 bytes: input size, input crop, output size, then the output
 * crop, which the distortion correction kernel gdc5 and the input scalers read. */

typedef struct jeb_rux_handle jeb_rux_handle;

/* A new handle with its central structure, work buffer, holders and registry; null when any of
 * its allocations failed (nothing is left allocated then). The handle owns all of it until
 * jeb_rux_deinit; it keeps no pointer into caller memory until the first run. */
RUX_EXPORT jeb_rux_handle* jeb_rux_init(void);
/* Frees the handle and everything it owns; a null handle is fine. Always 0. Caller memory the
 * handle pointed into (the last blob, group and direct results, see jeb_rux_run) may be freed
 * afterwards; the handle must not be used again. */
RUX_EXPORT jeb_err jeb_rux_deinit(jeb_rux_handle* handle);
/* Bytes a run with this group writes at most: RUX_FULL_OUTPUT_SIZE (rux_layout.h) without a group,
 * else 32 for the call-information record plus every entry's record size. Saturates at
 * UINT32_MAX. Reads the group and its entries only; keeps nothing. */
RUX_EXPORT uint32_t jeb_rux_get_output_size(const jeb_isp_vmo_program_group* group);
/* One frame: maps the tuning blob, lays out and computes the group's kernel records in `output`
 * (the handle's work buffer when its data is null) and writes {kernel, status} for every failed
 * kernel from the start of the status array (room for one per entry). Without a group, the records of all
 * RUX_KERNEL_IDENTIFIER_COUNT identifiers are laid out. Results:
 * - 32 for a missing handle, output, status array or count (or entries announced without an
 *   array), and for blob or buffer data that is not 8-byte aligned: nothing is written;
 * - 8 without a group when the buffer is under RUX_FULL_OUTPUT_SIZE bytes: nothing is written
 *   to the buffer, and the descriptor is unchanged;
 * - 8 when a record of the group does not fit (the call-information record included): the run
 *   stops there, the descriptor is unchanged, and the buffer's first record header (24 bytes,
 *   when the buffer has them) is cleared;
 * - 4 when memory runs out during the run (a thread's work areas and kept tables are made on its
 *   first frames): the run stops as for a record that does not fit, and the status count is 0;
 * - 8 when the blob is malformed: the records before the fault are used and the output is
 *   complete (descriptor written);
 * - else 0. A run answers 0 only with the frame it would have written had no allocation failed.
 * A cleared first header means the buffer holds no earlier frame: the next run on it computes
 * every record. In-place writes (below) that a run made before it stopped stay, and so does what
 * the handle keeps from frame to frame: the filter table the distortion kernels keep in the
 * vmo_gdc_mode_lut record follows the frames computed so far, the failed one included, and the
 * frame counter in tnr_call_count has advanced. The records then equal a fresh handle's only
 * where a fresh handle would find the same tuning records (a fresh handle may keep a filter table
 * that this handle generates anew, and the reverse).
 *
 * Status count: set to 0 once the call-information record is written, then one more per failed
 * kernel (a run that stops for room keeps the statuses of the kernels computed before). It is
 * left as the caller set it when the result is 32 and, unless memory runs out (0 then), when no
 * group is given or the buffer is under 32 bytes (the call-information record does not fit).
 *
 * Output buffer (data and size given; or data null for the work buffer): at least
 * jeb_rux_get_output_size(group) bytes, or RUX_FULL_OUTPUT_SIZE without a group. On success the
 * descriptor is rewritten to the start and the bytes written (the work buffer's address when data
 * was null). The buffer is also last frame's memory: pass the same buffer (same data and size),
 * untouched, frame after frame, and a run may leave any record as the buffer holds it instead of
 * computing it:
 * - the call-rate throttle (record `call_rate`): the header says `updated` 0 and the time elapsed;
 * - the skip rules: vmo_lsc and lsc_1_1 while the shading results' update flag is 0; gdc3,
 *   gdc3_1, gdc3_1_1 and gdc4_2 while the morph table's is 0; gdc5 while no view is set, its
 *   operating mode is not 2 and neither the morph table's nor the image transformation's flag is
 *   set; the header says `updated` 1, as for a computed record;
 * - lca_1_0 while its entry's `enable` and the aberration result's pointer stay the same;
 * - any record, or part of one, that its kernel wrote there in the handle's previous run from the
 *   same inputs (the kernel remembers what it wrote; it does not read the bytes back).
 * Update flags and unchanged pointers tell a change since the frame before, so all but the
 * throttle apply only in the buffer this handle's previous run wrote. The throttle applies in any
 * buffer whose last run was this handle's, and counts the time since that run: buffers used in
 * turn are throttled each on its own. A buffer holds no earlier frame of the handle, and every
 * record is computed, when another handle's run wrote it (or a range overlapping it) since, when
 * it was last written with another size, when the library no longer remembers it (it remembers
 * the 64 buffers written last in the process, and may forget one whose run started at the same
 * moment as another's on another thread), or when its first record is not a
 * call-information record (identifier 28030, size 32); from the first entry whose record does not
 * find its own identifier and size at its place on, records are computed too. A caller that
 * writes into a buffer between runs, or wants a full frame, clears the buffer's first record
 * header (24 bytes) before the run, or passes a buffer another handle wrote last or none did
 * (a buffer of an earlier frame of the same handle still follows the throttle).
 *
 * What a run does without a word (no result, no status, no message):
 * - a tuning record whose size is not its type's size rounded up to 8, or whose identifier the
 *   library does not know, is skipped: the kernels read that record's defaults;
 * - an entry whose kernel identifier the library does not know gets no record and no status
 *   (jeb_rux_get_output_size counts it 0 bytes);
 * - a kernel whose direct results are missing computes what its record says for that case, often
 *   its defaults or its bypass, and succeeds: vmo_blc without its general sensor data sets its
 *   bypass fields, vmo_lsc without its shading results sets `bypass` and leaves the rest of its
 *   record as it was;
 * - a failed kernel's header still says `updated` 1 and its record holds what the kernel wrote
 *   before it failed, the rest as the buffer held it (on a first frame, whatever the caller's
 *   buffer held): read the statuses before the record;
 * - the record headers are written in part: every header gets `kernel_uuid`, `record_size` and
 *   `updated`; the call-information header (the first) nothing more, so its `enable`, `elapsed`,
 *   `width` and `height` stay as the buffer held them; a group entry's header also gets `enable`
 *   and `elapsed`, and `width` and `height` only from the entry's resolution information (or its
 *   history when it has none); a run without a group writes only the first three fields;
 * - bytes a run does not write keep what the buffer held: the fields of the headers above, the
 *   part of a record its kernel does not write on the path it takes (a failed kernel, vmo_lsc
 *   without shading results, the shading tables of vmo_lsc, lsc_1_1 and lsc_1_2 when the shading
 *   results' grid width or height is 0, gdc7 without a view) and the record of an entry whose
 *   kernel is computed for a later entry of the same identifier. They hold what the caller put
 *   there or what an earlier frame wrote at that place, of another group or resolution, or of
 *   another frame altogether in buffers used in turn. To read zeros where a run writes nothing,
 *   clear the buffer before the first run and again whenever the group or a resolution changes;
 * - the status count is reset, never added to, and `output->size` is rewritten to the bytes
 *   written (see above): a caller reusing the descriptor sets the capacity again before each run.
 *
 * Written in place besides the buffer and the statuses:
 * - the tuning blob (so it must be writable although the pointer is const). Records the blob
 *   does not carry fall back to the handle's defaults, where the same writes persist:
 *   - size, count and index fields clamped into their ranges in the records bnlm, disparity,
 *     gamma_tone_map, vmo_gdc_hw, vmo_gdc_mode_lut, vmo_gdc4_2_hw, gdc5_hw, dpc_1_1, dpc_1_3,
 *     dpc_2_0, shading_table, xnr5_1, xnr5_2, rgb_ir_2_0, rgb_ir_2_1, sc_outputscaler_dp,
 *     sc_outputscaler_ppp, sc_outputscaler_dp_1_1, sc_outputscaler_ppp_1_1 and pme_1_0;
 *   - vmo_dpc (bypass), disparity (bypass) and dol_1_0 (enable), adjusted for the frame;
 *   - vmo_gdc_mode_lut: the distortion correction kernels (gdc3, gdc3_1, gdc3_1_1, gdc4_2,
 *     gdc5) keep the filter table they last generated in it;
 *   - vmo_gdc5_private: gdc5 keeps the lens table it last generated in it;
 *   - tnr5_3_x: tnr5_3 and tnr5_3_1 clamp its fields into their ranges;
 *   - tnr_call_count: tnr5_3 and tnr5_3_1 set or advance its frame counter each time they
 *     compute their record;
 * - the group's entries: an `enable` of 2 becomes 0 once its record is laid out;
 * - the view direct result (index 11), when its view is set: gdc5 and gdc7 write the part they
 *   compute.
 *
 * Kept alive by the caller:
 * - during the call: the blob, the group with its entries, resolution records and system-API
 *   blocks, the direct results and every record they point to, all unchanged;
 * - after the call: the handle keeps pointers into the last blob, group and direct results it
 *   was given. A run given null direct results uses the last ones passed again (the records
 *   they point to are read). A null or empty blob is not the last blob again: every kernel
 *   computes from the library's defaults (with the in-place writes above made to them), but for
 *   lca_1_0, which reads its tuning (lca_tuning) from the last blob that had records. A null
 *   group leaves the earlier group's entries referenced. Keep each of them alive and unchanged
 *   until a later run passes a replacement or the handle is freed. */
RUX_EXPORT jeb_err jeb_rux_run(jeb_rux_handle* handle, const jeb_binary_data* tunings, jeb_binary_data* output,
                               const jeb_isp_vmo_program_group* group, const jeb_rux_direct_results* direct_results,
                               jeb_rux_kernel_status* statuses, uint32_t* status_count);

/* Diagnostics. Every message of the library (the texts its kernels and run log, level 0 for
 * errors) goes to one sink for the whole process: by default stderr, one message per line (a line
 * end is added to a text that does not end in one). jeb_rux_set_log_sink replaces it; a null sink
 * restores the stderr default. The sink gets the level, the text (valid only during the call,
 * without an added line end) and the context given here. It may be called from any thread that
 * runs a handle, at the same time from several: logging takes no lock and never waits, neither
 * for another thread nor for jeb_rux_set_log_sink (only jeb_rux_set_log_sink waits, as below).
 * Once jeb_rux_set_log_sink returns, the previous sink is never called again: the call waits for
 * the calls of the previous sink in progress to end, so the previous context may be freed right
 * after it. A sink may log (the message goes to the sink installed at that moment) and may
 * replace the sink itself; such a replacement made from inside a sink does not wait for the
 * sink call it is made from, nor for a sink call on another thread that is itself replacing the
 * sink from inside at the same time (each would wait for the other): those calls may still be
 * running the previous sink when it returns. */
typedef void (*jeb_rux_log_sink)(int level, const char* text, void* context);
RUX_EXPORT void jeb_rux_set_log_sink(jeb_rux_log_sink sink, void* context);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* RUX_RUX_H */
