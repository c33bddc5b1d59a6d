// C++ interface of the frame: the functions that work on a handle's central structure
// (jeb_rux_structure, rux/rux_structure.h) one step of a run at a time. A driver that does not go
// through jeb_rux_run can size and lay out the output records, map a tuning blob, force the
// per-run clamps and compute single kernels or all of them with these.
#pragma once

#include <cstdint>
#include <functional>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_layout.h"
#include "rux/rux_types.h"

struct jeb_rux_structure;

// ---- Output records: sizes and layout ------------------------------------------------------------

// Sum of the record sizes of all kernel identifiers: RUX_FULL_OUTPUT_SIZE (rux/rux_layout.h).
RUX_EXPORT int32_t jeb_rux_init_compute_size_autogen();
// Record size (header included) of one identifier, 0 for an unknown one.
RUX_EXPORT int32_t jeb_rux_init_compute_size_kernels_autogen(jeb_rux_uuid uuid);
// Writes the header of one record at the cursor, points the identifier's output slot at its
// parameter record and advances the cursor. An unknown identifier changes nothing. The caller
// makes sure the record fits.
RUX_EXPORT void jeb_rux_init_reserve_memory_kernels_autogen(jeb_rux_structure* structure, char*& cursor,
                                                            jeb_rux_uuid uuid);
// Reserves the records of all RUX_KERNEL_IDENTIFIER_COUNT identifiers in layout order; the cursor
// advances by RUX_FULL_OUTPUT_SIZE.
RUX_EXPORT void jeb_rux_init_reserve_memory_autogen(jeb_rux_structure* structure, char*& cursor);

// ---- Tuning blob ---------------------------------------------------------------------------------
// A blob is a sequence of {uint32 identifier, uint32 size (header included), payload} records,
// each starting on an 8-byte boundary from the blob's start. Mapping points every record slot
// back at its embedded default, then every blob record of known identifier and exact payload
// length takes over its slot as a pointer into the caller's blob (never a copy).

// Hands every well-framed record to `callback` as (identifier, payload length, payload). Returns
// 32 for a missing blob, 8 when the framing breaks (the records before stay handed over), else 0.
RUX_EXPORT jeb_err jeb_rux_parse_binary_data(const jeb_binary_data* blob,
                                             std::function<void(int, int, char*)> callback);
// Points every record slot back at its embedded default.
RUX_EXPORT void jeb_rux_run_reset_autogen(jeb_rux_structure* structure);
// Maps one record: 0 mapped, 2 payload length is not the type's size rounded up to 8, 4 unknown
// identifier. Nothing changes unless it returns 0.
RUX_EXPORT jeb_err jeb_rux_run_map_autogen(jeb_rux_structure* structure, int identifier, int payload_length,
                                           const char* payload);
// Walks the blob and maps every record it can: 32 for a missing argument, 8 for broken framing
// (the records before stay mapped), else 0. Records of unknown identifier or wrong length are
// skipped silently.
RUX_EXPORT jeb_err jeb_rux_run_parse(jeb_rux_structure* structure, const jeb_binary_data* blob);

// ---- Per-run clamps ------------------------------------------------------------------------------
// The size, count and index fields of twenty tuning record types that every run forces into range
// before any kernel reads them. Clamps land in the record the slot points at (the caller's blob or
// the embedded default) and stay there; nothing is logged. Each answers true when nothing changed.

RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_bnlm_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_disparity_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_gamma_tone_map_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_vmo_gdc_hw_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_vmo_gdc4_2_hw_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_gdc5_hw_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_dpc_2_0_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_dpc_1_3_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_dpc_1_1_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_shading_table_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_xnr5_1_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_xnr5_2_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_0_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_1_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t* record);
RUX_EXPORT bool validate_subset(rux::jeb_rux_algo_pme_1_0_t* record);

// All twenty, in the order above, on the records the slots point at; true when nothing changed.
RUX_EXPORT bool validate_rux_input_subset(jeb_rux_structure* structure);

// ---- Kernel computation --------------------------------------------------------------------------

// Computes the record of the kernel an entry names: the compute function's status, or -1 for an
// identifier without a built kernel.
RUX_EXPORT int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure,
                                                       jeb_isp_vmo_run_kernels* run_kernel);
// Computes every kernel once in layout order with no entry; stops at the first failure with 1.
RUX_EXPORT int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure);
