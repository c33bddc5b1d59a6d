// The size, count and index fields of twenty tuning record types that every run forces into range
// before any kernel reads them. Clamps land in the record the slot points at (the caller's blob or
// the embedded default) and stay there; nothing is logged.
#pragma once

#include "rux/rux_structure.h"

bool validate_subset(rux::jeb_rux_algo_bnlm_t* record);
bool validate_subset(rux::jeb_rux_algo_disparity_t* record);
bool validate_subset(rux::jeb_rux_algo_gamma_tone_map_t* record);
bool validate_subset(rux::jeb_rux_algo_vmo_gdc_hw_t* record);
bool validate_subset(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* record);
bool validate_subset(rux::jeb_rux_algo_vmo_gdc4_2_hw_t* record);
bool validate_subset(rux::jeb_rux_algo_gdc5_hw_t* record);
bool validate_subset(rux::jeb_rux_algo_dpc_2_0_t* record);
bool validate_subset(rux::jeb_rux_algo_dpc_1_3_t* record);
bool validate_subset(rux::jeb_rux_algo_dpc_1_1_t* record);
bool validate_subset(rux::jeb_rux_algo_shading_table_t* record);
bool validate_subset(rux::jeb_rux_algo_xnr5_1_t* record);
bool validate_subset(rux::jeb_rux_algo_xnr5_2_t* record);
bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_0_t* record);
bool validate_subset(rux::jeb_rux_algo_rgb_ir_2_1_t* record);
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_t* record);
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_t* record);
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t* record);
bool validate_subset(rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t* record);
bool validate_subset(rux::jeb_rux_algo_pme_1_0_t* record);

// All twenty, in the order above, on the records the slots point at; true when nothing changed.
bool validate_rux_input_subset(jeb_rux_structure* structure);
