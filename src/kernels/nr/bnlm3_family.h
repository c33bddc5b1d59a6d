// The calculation the generation-3 Bayer non-local means kernels share (bnlm_3_0, bnlm_3_2,
// bnlm_3_3): every register of the block from its inputs, kept per thread by the inputs' content,
// and the register limits.
#pragma once

#include <cstdint>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"

// The whole unclamped register set of the block from its inputs; cannot fail.
void jeb_rux_calculate_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_bnlm3_t* bnlm3,
                                const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb, const vuq_general_data_t* general,
                                const rux::jeb_rux_algo_shading_table_t* shading,
                                const rux::jeb_rux_algo_manual_noise_control_t* manual,
                                const rux::jeb_rux_algo_sve_t* sve,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_dlexa_results* dlexa,
                                const rux::jeb_rux_algo_dol_1_0_t* dol, const jeb_qov_rgbir_t* rgbir,
                                const jeb_qov_gbce_results* gbce, jeb_rux_isp_bnlm_3_2_t* working);

// Every field into its register range, lower bound first; bypass, run_on_y and alpha_i_max
// become 0 or 1. `out` may be `working` itself.
void jeb_rux_bnlm_3_2__SetStructClamp(const jeb_rux_isp_bnlm_3_0_t& working, jeb_rux_isp_bnlm_3_0_t* out);

// The same limits applied to a bnlm_3_0 record in place.
void ClampToMinMax(jeb_rux_isp_bnlm_3_0_t* record);

namespace rux::bnlm3 {

// The kernel the family calculation serves.
enum class Variant : int32_t { k3_2 = 0, k3_0 = 1, k3_3 = 2 };

// Inputs of the calculation; absent ones are null. bnlm_3_0 passes no PLC, manual-control, RGB-IR
// or GBCE record; bnlm_3_3 passes its own tuning record and the luma flag of its system-API record.
struct CalcInputs {
  const jeb_isp_vmo_run_kernels* entry = nullptr;
  const jeb_rux_algo_bnlm3_t* bnlm3 = nullptr;
  const jeb_rux_algo_bnlm3_3_t* bnlm3_3 = nullptr;
  const jeb_rux_algo_bnlm3_plc_adaptation_t* plc = nullptr;
  const jeb_rux_algo_wb_gains_accurate_t* wb = nullptr;
  const vuq_general_data_t* general = nullptr;
  const jeb_rux_algo_shading_table_t* shading = nullptr;
  const jeb_rux_algo_manual_noise_control_t* manual = nullptr;
  const jeb_rux_algo_sve_t* sve = nullptr;
  const jeb_rux_algo_exposure_parameters_t* exposure = nullptr;
  const jeb_dlexa_results* dlexa = nullptr;
  const jeb_rux_algo_dol_1_0_t* dol = nullptr;
  const jeb_qov_rgbir_t* rgbir = nullptr;
  const jeb_qov_gbce_results* gbce = nullptr;
  int32_t luma = 0;  // bnlm_3_3 only
};

// The calculated registers: the record in the bnlm_3_2 layout before any limit (bnlm_3_3 limits
// them as it stores them) and bnlm_3_3's radial shading tables in the order gr, gb, r, b.
struct Calculated {
  jeb_rux_isp_bnlm_3_2_t record;
  int32_t lsc_lut[4][32];
};

// The calculation for `variant` (the tuning record of that variant must be present); kept per
// thread by every input byte it reads, so a steady frame computes nothing.
const Calculated& calculated(Variant variant, const CalcInputs& in);

// bnlm_3_3's radial shading tables: the mean gain excess per distance ring of the shading table,
// sampled at 32 radii out to the corner and scaled by radial_power / 64 (and the channel's gain
// when `white_balance`), limited to 0..1023. Without a table all entries are 0.
void radial_shading_tables(const jeb_rux_algo_shading_table_t* shading, const jeb_rux_algo_wb_gains_accurate_t* wb,
                           bool white_balance, int32_t radial_power, int32_t (*lut)[32]);

// True when radial_shading_tables logs for this table: a table of fewer than two rings (both sides
// below 2) has nothing to interpolate between, and each of the 32 samples reports it.
bool radial_shading_tables_log(const jeb_rux_algo_shading_table_t* shading);

}  // namespace rux::bnlm3
