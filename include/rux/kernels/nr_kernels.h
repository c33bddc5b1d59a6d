// Compute functions of the noise reduction kernels: the run-kernel entry first (null on the
// compute-everything path), then the kernel's tuning records, direct results and system-API record
// as const pointers, and the kernel's parameter record last. 0 on success; any other value is the
// kernel's failure status (-1, the record as far as it got, when the memory the kernel needs cannot
// be allocated; no exception leaves them). Every row of the kernel table dispatches to the compute
// function of its record kernel.
#pragma once

#include <cstdint>

#include "rux/rux_export.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

// The records these functions take, declared here only: a kernel includes the headers of its own
// records, so a change to one record family rebuilds only the kernels that use it.
struct jeb_rux_isp_b2i_bnr_1_0_t;
// Each parameter record in this global list, the one above included, is the last parameter of
// exactly one compute function below and is only ever taken by pointer there, so an incomplete
// type is enough for these declarations.
struct jeb_rux_isp_bnlm_3_0_t;
struct jeb_rux_isp_bnlm_3_1_t;
struct jeb_rux_isp_bnlm_3_2_t;
struct jeb_rux_isp_bnlm_3_3_t;
struct jeb_rux_isp_exy_t;
struct jeb_rux_isp_mrc_1_0_t;
struct jeb_rux_isp_nrf_6_00_t;
struct jeb_rux_isp_tnr5_21_t;
struct jeb_rux_isp_tnr5_22_t;
struct jeb_rux_isp_tnr5_25_t;
struct jeb_rux_isp_tnr5_3_1_t;
struct jeb_rux_isp_tnr5_3_t;
// The tnr7 records are split per block and per version; bc_1_0 and bc_1_1, like ims_1_0 and
// ims_1_1, are distinct types, so each version's function writes its own layout.
struct jeb_rux_isp_tnr7_bc_1_0_t;
struct jeb_rux_isp_tnr7_bc_1_1_t;
struct jeb_rux_isp_tnr7_blend_1_0_t;
struct jeb_rux_isp_tnr7_cme_1_0_t;
struct jeb_rux_isp_tnr7_ims_1_0_t;
struct jeb_rux_isp_tnr7_ims_1_1_t;
struct jeb_rux_isp_tnr7_mc_1_0_t;
struct jeb_rux_isp_tnr7_rme_1_0_t;
struct jeb_rux_isp_tnr7_spatial_1_0_t;
struct jeb_rux_isp_tnr_6_0_t;
struct jeb_rux_isp_tnr_scale_1_0_t;
struct jeb_rux_isp_vmo_bnlm_t;
struct jeb_rux_isp_vmo_tnr5v1_t;
struct jeb_rux_isp_vmo_vcud_t;
// The vmo_xnr4_m and vmo_xnr4_mh records belong to two separate functions, although both functions
// read the same xnr4_m tuning record.
struct jeb_rux_isp_vmo_xnr4_m_t;
struct jeb_rux_isp_vmo_xnr4_mh_t;
struct jeb_rux_isp_xnr_5_1_t;
struct jeb_rux_isp_xnr_5_2_t;
struct jeb_rux_isp_xnr_dss_t;
namespace rux {
// Inputs of the compute functions, all in namespace rux and all taken as const pointers; unlike
// the parameter records, several of these are shared by many functions.
struct jeb_rux_algo_b2i_bnr_t;
// bnlm_3_3 takes this record in place of the bnlm3 record that bnlm_3_0, 3_1 and 3_2 share.
struct jeb_rux_algo_bnlm3_3_t;
// Read only by bnlm_3_2, where it is the second parameter, right after the bnlm3 tuning.
struct jeb_rux_algo_bnlm3_plc_adaptation_t;
struct jeb_rux_algo_bnlm3_t;
struct jeb_rux_algo_bnlm_t;
struct jeb_rux_algo_color_correction_matrix_t;
// Taken by all four bnlm_3_x functions and by xnr_5_1 and xnr_5_2, always directly before the
// parameter record or before the rgbir and gbce inputs.
struct jeb_rux_algo_dol_1_0_t;
struct jeb_rux_algo_exposure_parameters_t;
struct jeb_rux_algo_exy_t;
// Read only by bnlm_3_1, between the dlexa results and the dol record.
struct jeb_rux_algo_global_black_level_t;
// Read by b2i_bnr, bnlm_3_0 to 3_2, vmo_bnlm, vmo_vcud, both vmo_xnr4 functions and xnr_dss;
// bnlm_3_3 drops it.
struct jeb_rux_algo_linear_rgb2luma_t;
// Three shading result records, one per family: bnlm for vmo_bnlm, vcud for vmo_vcud, xnr for
// vmo_xnr4_m, vmo_xnr4_mh and xnr_dss.
struct jeb_rux_algo_lsca_results_bnlm_t;
struct jeb_rux_algo_lsca_results_vcud_t;
struct jeb_rux_algo_lsca_results_xnr_t;
struct jeb_rux_algo_manual_noise_control_t;
// Read only by mrc_1_0; tnr_6_0 has its own scd parameters, though both functions also take the
// jeb_qov_scd_results input.
struct jeb_rux_algo_mrc_1_0_scd_params_t;
// Shared by mrc_1_0 and tnr_6_0, where it is the first input after the run-kernel entry.
struct jeb_rux_algo_mrc_1_0_t;
struct jeb_rux_algo_nrf_6_00_t;
struct jeb_rux_algo_pme_1_0_t;
// The most widely shared input, yet its position differs: first after the entry for mrc_1_0 and
// the xnr_5_x functions, second for vmo_tnr5v1 and tnr5_3_x, third for tnr5_2x.
struct jeb_rux_algo_shading_table_t;
struct jeb_rux_algo_sve_t;
struct jeb_rux_algo_tnr5_21_t;
struct jeb_rux_algo_tnr5_22_t;
struct jeb_rux_algo_tnr5_25_t;
// One tuning type for both tnr5_3 and tnr5_3_1, which also share the call-count record.
struct jeb_rux_algo_tnr5_3_x_t;
struct jeb_rux_algo_tnr7_bc_1_0_t;
struct jeb_rux_algo_tnr7_bc_1_1_t;
struct jeb_rux_algo_tnr7_blend_1_0_t;
struct jeb_rux_algo_tnr7_cme_1_0_t;
// Also read by tnr7_bc_1_0 after its own bc tuning; the ims_1_1 record likewise feeds tnr7_bc_1_1.
struct jeb_rux_algo_tnr7_ims_1_0_t;
struct jeb_rux_algo_tnr7_ims_1_1_t;
struct jeb_rux_algo_tnr7_mc_1_0_t;
struct jeb_rux_algo_tnr7_rme_1_0_t;
struct jeb_rux_algo_tnr7_spatial_1_0_t;
struct jeb_rux_algo_tnr_6_0_scd_params_t;
struct jeb_rux_algo_tnr_6_0_sharpening_overshoot_undershoot_t;
struct jeb_rux_algo_tnr_6_0_t;
struct jeb_rux_algo_tnr_call_count_t;
struct jeb_rux_algo_tnr_scale_1_0_t;
struct jeb_rux_algo_vmo_tnr5_algo_t;
struct jeb_rux_algo_vmo_vcud_t;
struct jeb_rux_algo_vmo_xnr4_h_t;
struct jeb_rux_algo_vmo_xnr4_m_t;
// The accurate gains go to bnlm_3_x, the vmo functions except vmo_tnr5v1, xnr_5_x and xnr_dss; the
// plain gains on the next line go only to b2i_bnr and tnr5_21, 22 and 25.
struct jeb_rux_algo_wb_gains_accurate_t;
struct jeb_rux_algo_wb_gains_t;
// Read only by xnr_5_1; xnr_5_2 takes the plc adaptation record in the same slot.
struct jeb_rux_algo_xnr5_1_passthrough_t;
struct jeb_rux_algo_xnr5_1_t;
struct jeb_rux_algo_xnr5_2_t;
struct jeb_rux_algo_xnr5_plc_adaptation_t;
struct jeb_rux_algo_xnr_dss_t;
}  // namespace rux

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_b2i_bnr_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_bnr_t*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_manual_noise_control_t*, jeb_rux_isp_b2i_bnr_1_0_t*);
// vuq_general_data_t, jeb_dlexa_results and the other unprefixed input types are not in the lists
// above, so they must be visible through the included headers. The kernel classes are templated on
// decltype of these functions, so any change to a parameter list changes the type each class is
// built on.
RUX_EXPORT int32_t jeb_rux_compute_bnlm_3_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_bnlm3_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_bnlm_3_0_t*);
// Same order as bnlm_3_0, plus the global black level inserted before the dol record.
RUX_EXPORT int32_t jeb_rux_compute_bnlm_3_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_bnlm3_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_bnlm_3_1_t*);
// bnlm_3_0's order with the plc adaptation record inserted second and the rgbir and gbce inputs
// appended before the parameter record.
RUX_EXPORT int32_t jeb_rux_compute_bnlm_3_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_bnlm3_t*, const rux::jeb_rux_algo_bnlm3_plc_adaptation_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_dol_1_0_t*, const jeb_qov_rgbir_t*, const jeb_qov_gbce_results*, jeb_rux_isp_bnlm_3_2_t*);
// Drops rgb2luma and the colour matrix, and adds a system-API record just before the parameter
// record.
RUX_EXPORT int32_t jeb_rux_compute_bnlm_3_3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_bnlm3_3_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_dol_1_0_t*, const jeb_rux_system_api_bnlm_3_3_t*, jeb_rux_isp_bnlm_3_3_t*);
// The gains come before the tuning here, unlike the bnlm_3_x functions, so arguments must follow
// each declaration's own order.
RUX_EXPORT int32_t jeb_rux_compute_vmo_bnlm(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_bnlm_t*, const rux::jeb_rux_algo_lsca_results_bnlm_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_ltm_drc_params*, jeb_rux_isp_vmo_bnlm_t*);
// Needs only its tuning and the shading table; RuxKernel_vmo_tnr5v1 is built on this signature.
RUX_EXPORT int32_t jeb_rux_compute_vmo_tnr5v1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_tnr5_algo_t*, const rux::jeb_rux_algo_shading_table_t*, jeb_rux_isp_vmo_tnr5v1_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcud(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcud_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_lsca_results_vcud_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, jeb_rux_isp_vmo_vcud_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_xnr4_m(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_lsca_results_xnr_t*, const rux::jeb_rux_algo_vmo_xnr4_m_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, jeb_rux_isp_vmo_xnr4_m_t*);
// vmo_xnr4_m's inputs with the xnr4_h tuning inserted right after the xnr4_m tuning.
RUX_EXPORT int32_t jeb_rux_compute_vmo_xnr4_mh(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_lsca_results_xnr_t*, const rux::jeb_rux_algo_vmo_xnr4_m_t*, const rux::jeb_rux_algo_vmo_xnr4_h_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, jeb_rux_isp_vmo_xnr4_mh_t*);
RUX_EXPORT int32_t jeb_rux_compute_exy(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_exy_t*, jeb_rux_isp_exy_t*);
// Reads the shading table before its own tuning.
RUX_EXPORT int32_t jeb_rux_compute_mrc_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_mrc_1_0_t*, const rux::jeb_rux_algo_pme_1_0_t*, const rux::jeb_rux_algo_mrc_1_0_scd_params_t*, const jeb_qov_scd_results*, jeb_rux_isp_mrc_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_nrf_6_00(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_nrf_6_00_t*, jeb_rux_isp_nrf_6_00_t*);
// tnr5_21 and tnr5_22 share one order: gains, shading table, tuning.
RUX_EXPORT int32_t jeb_rux_compute_tnr5_21(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_tnr5_21_t*, jeb_rux_isp_tnr5_21_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr5_22(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_tnr5_22_t*, jeb_rux_isp_tnr5_22_t*);
// tnr5_25 extends that order with the ltm drc parameters before the record.
RUX_EXPORT int32_t jeb_rux_compute_tnr5_25(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_tnr5_25_t*, const jeb_ltm_drc_params*, jeb_rux_isp_tnr5_25_t*);
// The tuning comes before the shading table here, the reverse of the tnr5_2x order.
RUX_EXPORT int32_t jeb_rux_compute_tnr5_3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr5_3_x_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_tnr_call_count_t*, jeb_rux_isp_tnr5_3_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr5_3_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr5_3_x_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_tnr_call_count_t*, jeb_rux_isp_tnr5_3_1_t*);
// Reads the ims tuning as well as its own bc tuning.
RUX_EXPORT int32_t jeb_rux_compute_tnr7_bc_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_bc_1_0_t*, const rux::jeb_rux_algo_tnr7_ims_1_0_t*, jeb_rux_isp_tnr7_bc_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_bc_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_bc_1_1_t*, const rux::jeb_rux_algo_tnr7_ims_1_1_t*, jeb_rux_isp_tnr7_bc_1_1_t*);
// The only tnr7 function with a system-API input, passed between the tuning and the record.
RUX_EXPORT int32_t jeb_rux_compute_tnr7_blend_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_blend_1_0_t*, const jeb_rux_system_api_tnr7_blend_1_0_t*, jeb_rux_isp_tnr7_blend_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_cme_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_cme_1_0_t*, jeb_rux_isp_tnr7_cme_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_ims_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_ims_1_0_t*, jeb_rux_isp_tnr7_ims_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_ims_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_ims_1_1_t*, jeb_rux_isp_tnr7_ims_1_1_t*);
// Besides the tuning it reads a jeb_tnr7_t result, which RuxKernel_tnr7_mc_1_0 sizes its output
// from.
RUX_EXPORT int32_t jeb_rux_compute_tnr7_mc_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_mc_1_0_t*, const jeb_tnr7_t*, jeb_rux_isp_tnr7_mc_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_rme_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_rme_1_0_t*, jeb_rux_isp_tnr7_rme_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr7_spatial_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr7_spatial_1_0_t*, jeb_rux_isp_tnr7_spatial_1_0_t*);
// Mixes the mrc tuning, its own tuning and overshoot settings, noise control, rgbir, exposure and
// both scd inputs, in this fixed order.
RUX_EXPORT int32_t jeb_rux_compute_tnr_6_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_mrc_1_0_t*, const rux::jeb_rux_algo_tnr_6_0_t*, const rux::jeb_rux_algo_tnr_6_0_sharpening_overshoot_undershoot_t*, const rux::jeb_rux_algo_manual_noise_control_t*, const jeb_qov_rgbir_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_qov_scd_results*, const rux::jeb_rux_algo_tnr_6_0_scd_params_t*, jeb_rux_isp_tnr_6_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_tnr_scale_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tnr_scale_1_0_t*, jeb_rux_isp_tnr_scale_1_0_t*);
// Shading table first, then the tuning and pass-through records, general data, exposure, gains,
// dol and dlexa results.
RUX_EXPORT int32_t jeb_rux_compute_xnr_5_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_xnr5_1_t*, const rux::jeb_rux_algo_xnr5_1_passthrough_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_dol_1_0_t*, const jeb_dlexa_results*, jeb_rux_isp_xnr_5_1_t*);
// xnr_5_1's order with the plc adaptation record in place of the pass-through record and the rgbir
// and gbce inputs appended.
RUX_EXPORT int32_t jeb_rux_compute_xnr_5_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_xnr5_2_t*, const rux::jeb_rux_algo_xnr5_plc_adaptation_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_dol_1_0_t*, const jeb_dlexa_results*, const jeb_qov_rgbir_t*, const jeb_qov_gbce_results*, jeb_rux_isp_xnr_5_2_t*);
// Shares vmo_xnr4_m's input order, with the dss tuning where that function has its xnr4_m tuning.
RUX_EXPORT int32_t jeb_rux_compute_xnr_dss(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_lsca_results_xnr_t*, const rux::jeb_rux_algo_xnr_dss_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_manual_noise_control_t*, jeb_rux_isp_xnr_dss_t*);
// clang-format on
