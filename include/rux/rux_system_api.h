// System-API records: the kernel-specific record a caller attaches to a run-kernel entry, behind
// a 4-byte header {uint16 identifier, 2 unused bytes}. Declared here for the compute functions'
// signatures; each record's layout is defined with its kernel.
#pragma once

struct jeb_rux_system_api_bnlm_3_3_t;
struct jeb_rux_system_api_compression_t;
struct jeb_rux_system_api_decompression_t;
struct jeb_rux_system_api_gdc7_t;
struct jeb_rux_system_api_io_buffer_t;
struct jeb_rux_system_api_io_buffer_1_1_t;
struct jeb_rux_system_api_lsc_1_2_t;
struct jeb_rux_system_api_rgbs_grid_1_0_t;
struct jeb_rux_system_api_tnr7_blend_1_0_t;
struct jeb_rux_system_api_tvs_1_0_t;
