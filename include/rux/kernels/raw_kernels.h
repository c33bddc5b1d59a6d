// Compute functions of the raw-domain correction kernels: the run-kernel entry first (null on the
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
struct jeb_rux_isp_burst_isp_t;
struct jeb_rux_isp_compand_1_0_t;
struct jeb_rux_isp_decompand_1_0_t;
struct jeb_rux_isp_dol_1_0_t;
struct jeb_rux_isp_dol_2_0_t;
struct jeb_rux_isp_dol_lite_1_0_t;
struct jeb_rux_isp_dol_lite_1_1_t;
struct jeb_rux_isp_dpc_1_1_t;
struct jeb_rux_isp_dpc_1_3_t;
struct jeb_rux_isp_dpc_2_0_t;
struct jeb_rux_isp_gd_dpc_2_1_t;
struct jeb_rux_isp_hdr_blc_1_t;
struct jeb_rux_isp_hdr_pwldecomp_1_t;
struct jeb_rux_isp_hdr_sqrtcomp_2_t;
struct jeb_rux_isp_hdr_sqrtcomp_3_t;
struct jeb_rux_isp_hdr_stitch_1w_t;
struct jeb_rux_isp_hdr_wb_1_t;
struct jeb_rux_isp_ldr_blc_1_t;
struct jeb_rux_isp_ldr_wb_1_t;
struct jeb_rux_isp_linearization2_0_b_t;
struct jeb_rux_isp_linearization2_0_c_t;
struct jeb_rux_isp_linearization2_0_t;
struct jeb_rux_isp_linearization2hdr_t;
struct jeb_rux_isp_linearizationdg_dss_t;
struct jeb_rux_isp_linearizationwb_dss_t;
struct jeb_rux_isp_lsc_1_1_t;
struct jeb_rux_isp_lsc_1_2_t;
struct jeb_rux_isp_mas_t;
struct jeb_rux_isp_norm_lin_dss_t;
struct jeb_rux_isp_pixcomp_1_0_t;
struct jeb_rux_isp_rgb_ir_2_0_t;
struct jeb_rux_isp_rgb_ir_2_1_bbb_t;
struct jeb_rux_isp_rgb_ir_2_1_t;
struct jeb_rux_isp_sdp_scp_t;
struct jeb_rux_isp_sve_1_0_t;
struct jeb_rux_isp_sve_1_1_t;
struct jeb_rux_isp_vmo_applycorrection_t;
struct jeb_rux_isp_vmo_blc_b_t;
struct jeb_rux_isp_vmo_blc_c_t;
struct jeb_rux_isp_vmo_blc_t;
struct jeb_rux_isp_vmo_disparity_t;
struct jeb_rux_isp_vmo_dpc_t;
struct jeb_rux_isp_vmo_gridbaseob_b_t;
struct jeb_rux_isp_vmo_gridbaseob_c_t;
struct jeb_rux_isp_vmo_gridbaseob_t;
struct jeb_rux_isp_vmo_linearization_t;
struct jeb_rux_isp_vmo_lsc_t;
struct jeb_rux_isp_vmo_norm_lin_b_t;
struct jeb_rux_isp_vmo_norm_lin_c_t;
struct jeb_rux_isp_vmo_norm_lin_t;
struct jeb_rux_isp_vmo_wb_stills_t;
struct jeb_rux_isp_vmo_wb_t;
struct jeb_rux_isp_wb_1_1_t;
struct jeb_rux_isp_wb_sis_t;
struct jeb_rux_isp_x2i_md_1_0_t;
namespace rux {
// The tuning records are declared in namespace rux and the parameter records above are global, so
// every tuning argument below is spelled rux::…. A record declared in the other namespace would be
// a distinct type, and a signature using it would not match the kernel's definition. Types not
// declared in this file, such as vuq_general_data_t, jeb_qov_sa_results_v1 and
// jeb_isp_vmo_run_kernels, have to come from the included headers, because the declarations below
// name them.
struct jeb_rux_algo_apply_correction_t;
struct jeb_rux_algo_compand_1_0_t;
struct jeb_rux_algo_decompand_1_0_t;
struct jeb_rux_algo_disparity_t;
struct jeb_rux_algo_dol_1_0_t;
struct jeb_rux_algo_dol_2_0_t;
struct jeb_rux_algo_dol_lite_1_0_t;
struct jeb_rux_algo_dol_lite_1_1_t;
struct jeb_rux_algo_dpc_1_1_t;
struct jeb_rux_algo_dpc_1_3_t;
struct jeb_rux_algo_dpc_2_0_t;
struct jeb_rux_algo_dss_bluc_t;
// The exposure parameters are a shared input. The lsc, dpc_2_0, gd_dpc, applycorrection,
// burst_isp, dol, hdr_stitch, linearization2 and sve kernels below all take them, so a change to
// this record's layout reaches every one of those kernels.
struct jeb_rux_algo_exposure_parameters_t;
// The 4x4 black level goes to the vmo_blc family, together with the global record, and to the
// dol_lite kernels. The dol_lite kernels take it instead of the global record.
struct jeb_rux_algo_global_black_level_4x4_t;
// The global black level is the most widely shared tuning input below. It goes to the blc,
// gridbaseob, linearization, dol, hdr, ldr and rgb_ir_2_1 kernels.
struct jeb_rux_algo_global_black_level_t;
struct jeb_rux_algo_hdr_blc_1_t;
struct jeb_rux_algo_hdr_pwldecomp_1_t;
struct jeb_rux_algo_hdr_sqrtcomp_2_t;
struct jeb_rux_algo_hdr_sqrtcomp_3_t;
struct jeb_rux_algo_hdr_stitch_1w_t;
struct jeb_rux_algo_hdr_wb_1_t;
struct jeb_rux_algo_isp_general_data_t;
struct jeb_rux_algo_ldrblc_t;
struct jeb_rux_algo_ldrwb_t;
struct jeb_rux_algo_linearization2hdr_t;
struct jeb_rux_algo_linearization_dg_t;
struct jeb_rux_algo_linearization_t;
struct jeb_rux_algo_linearization_wb_t;
struct jeb_rux_algo_lsc_1_1_t;
struct jeb_rux_algo_manual_digital_gain_t;
struct jeb_rux_algo_mas_t;
struct jeb_rux_algo_norm_lin_dss_t;
// The OB black level is taken only by hdr_stitch_1w and linearization2hdr, each alongside the
// global black level.
struct jeb_rux_algo_ob_black_level_t;
struct jeb_rux_algo_rgb_ir_2_0_t;
struct jeb_rux_algo_rgb_ir_2_1_t;
// The shading table is taken only by the two sve kernels.
struct jeb_rux_algo_shading_table_t;
struct jeb_rux_algo_sve_t;
struct jeb_rux_algo_vmo_dpc_t;
struct jeb_rux_algo_vmo_norm_lin_b_t;
struct jeb_rux_algo_vmo_norm_lin_c_t;
struct jeb_rux_algo_vmo_norm_lin_t;
// Most kernels that take white-balance gains take this accurate record. The plain record on the
// next line goes only to burst_isp, mas and wb_sis, so the two must not be swapped when a caller
// passes gains.
struct jeb_rux_algo_wb_gains_accurate_t;
struct jeb_rux_algo_wb_gains_t;
struct jeb_rux_algo_x2imd1_t;
}  // namespace rux

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_vmo_lsc(const jeb_isp_vmo_run_kernels*, const jeb_qov_sa_results_v1*, jeb_rux_isp_vmo_lsc_t*);
// vmo_lsc, above, takes only the sa results and no tuning record. lsc_1_1 adds its own tuning
// record and the sve, exposure, general-data and dlexa inputs, so the two cannot be called
// interchangeably.
RUX_EXPORT int32_t jeb_rux_compute_lsc_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_lsc_1_1_t*, const jeb_qov_sa_results_v1*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_general_data_t*, const jeb_dlexa_results*, jeb_rux_isp_lsc_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_dpc(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_dpc_t*, jeb_rux_isp_vmo_dpc_t*);
// The dpc kernels grow in inputs with their numbers. 1_1 takes its tuning record and the gains.
// 1_3 adds the general data and the phase difference. 2_0 also takes the exposure parameters,
// placed between those two.
RUX_EXPORT int32_t jeb_rux_compute_dpc_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dpc_1_1_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_dpc_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_dpc_1_3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dpc_1_3_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const vuq_phase_difference_t*, jeb_rux_isp_dpc_1_3_t*);
RUX_EXPORT int32_t jeb_rux_compute_dpc_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dpc_2_0_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_phase_difference_t*, jeb_rux_isp_dpc_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_disparity(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_disparity_t*, jeb_rux_isp_vmo_disparity_t*);
// applycorrection reuses the tuning records of vmo_dpc, vmo_disparity and sve. A layout change to
// any of those records therefore reaches this kernel as well as the kernel that owns the record.
RUX_EXPORT int32_t jeb_rux_compute_vmo_applycorrection(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_apply_correction_t*, const rux::jeb_rux_algo_vmo_dpc_t*, const rux::jeb_rux_algo_disparity_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, jeb_rux_isp_vmo_applycorrection_t*);
// burst_isp takes the plain white-balance gains, not the accurate ones.
RUX_EXPORT int32_t jeb_rux_compute_burst_isp(const jeb_isp_vmo_run_kernels*, const jeb_qov_sa_results_v1*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_exposure_parameters_t*, jeb_rux_isp_burst_isp_t*);
// Among the vmo_blc kernels, only this base kernel takes the parsed sensor decompand record. The
// _b and _c variants on the next two lines take the same first six arguments and differ only in
// the type of their output record.
RUX_EXPORT int32_t jeb_rux_compute_vmo_blc(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_global_black_level_4x4_t*, const rux::jeb_rux_algo_isp_general_data_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_dss_bluc_t*, const vuq_parsed_sensor_decompand_t*, jeb_rux_isp_vmo_blc_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_blc_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_global_black_level_4x4_t*, const rux::jeb_rux_algo_isp_general_data_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_dss_bluc_t*, jeb_rux_isp_vmo_blc_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_blc_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_global_black_level_4x4_t*, const rux::jeb_rux_algo_isp_general_data_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_dss_bluc_t*, jeb_rux_isp_vmo_blc_c_t*);
// The three gridbaseob kernels need nothing but the global black level. Their signatures differ
// only in the output record type, so the output pointer alone selects which record layout gets
// filled.
RUX_EXPORT int32_t jeb_rux_compute_vmo_gridbaseob(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, jeb_rux_isp_vmo_gridbaseob_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_gridbaseob_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, jeb_rux_isp_vmo_gridbaseob_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_gridbaseob_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, jeb_rux_isp_vmo_gridbaseob_c_t*);
// Argument order is fixed per kernel and does not follow one pattern. Here the shared black level
// comes before the kernel's own record, so each call has to follow its own signature.
RUX_EXPORT int32_t jeb_rux_compute_vmo_linearization(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_linearization_t*, const vuq_general_data_t*, jeb_rux_isp_vmo_linearization_t*);
// The base norm_lin kernel alone takes the parsed sensor decompand record. Each of the three
// norm_lin kernels has a tuning record type of its own.
RUX_EXPORT int32_t jeb_rux_compute_vmo_norm_lin(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_norm_lin_t*, const vuq_general_data_t*, const vuq_parsed_sensor_decompand_t*, jeb_rux_isp_vmo_norm_lin_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_norm_lin_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_norm_lin_b_t*, const vuq_general_data_t*, jeb_rux_isp_vmo_norm_lin_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_norm_lin_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_norm_lin_c_t*, const vuq_general_data_t*, jeb_rux_isp_vmo_norm_lin_c_t*);
// vmo_wb and vmo_wb_stills take the same input and differ only in the output record they fill.
RUX_EXPORT int32_t jeb_rux_compute_vmo_wb(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_wb_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_wb_stills(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_wb_stills_t*);
// The compand and decompand kernels depend on their own tuning record only.
RUX_EXPORT int32_t jeb_rux_compute_compand_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_compand_1_0_t*, jeb_rux_isp_compand_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_decompand_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_decompand_1_0_t*, jeb_rux_isp_decompand_1_0_t*);
// dol_1_0 and dol_2_0 take the same inputs apart from their own tuning record type, dlexa results
// included. The dol_lite kernels instead take the 4x4 black level and the parsed sensor decompand
// record and no dlexa results.
RUX_EXPORT int32_t jeb_rux_compute_dol_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dol_1_0_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const jeb_dlexa_results*, jeb_rux_isp_dol_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_dol_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dol_2_0_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const jeb_dlexa_results*, jeb_rux_isp_dol_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_dol_lite_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dol_lite_1_0_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_4x4_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_parsed_sensor_decompand_t*, jeb_rux_isp_dol_lite_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_dol_lite_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dol_lite_1_1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_4x4_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_parsed_sensor_decompand_t*, jeb_rux_isp_dol_lite_1_1_t*);
// gd_dpc_2_1 has no tuning record type of its own. It reuses the dpc_2_0 record and adds the
// disparity and sve records to the dpc_2_0 inputs, so a change to the dpc_2_0 record reaches both
// kernels.
RUX_EXPORT int32_t jeb_rux_compute_gd_dpc_2_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dpc_2_0_t*, const rux::jeb_rux_algo_disparity_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_phase_difference_t*, const rux::jeb_rux_algo_sve_t*, jeb_rux_isp_gd_dpc_2_1_t*);
// The hdr kernels, and ldr_wb_1 further down, pass the general data ahead of their tuning records,
// whereas most other kernels take it after them.
RUX_EXPORT int32_t jeb_rux_compute_hdr_blc_1(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_hdr_blc_1_t*, jeb_rux_isp_hdr_blc_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_hdr_pwldecomp_1(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_hdr_pwldecomp_1_t*, jeb_rux_isp_hdr_pwldecomp_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_hdr_sqrtcomp_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_hdr_sqrtcomp_2_t*, jeb_rux_isp_hdr_sqrtcomp_2_t*);
RUX_EXPORT int32_t jeb_rux_compute_hdr_sqrtcomp_3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_hdr_sqrtcomp_3_t*, jeb_rux_isp_hdr_sqrtcomp_3_t*);
// hdr_stitch_1w has the longest tuning list among the hdr kernels. It is one of only two kernels
// taking the manual digital gain; linearizationdg_dss is the other.
RUX_EXPORT int32_t jeb_rux_compute_hdr_stitch_1w(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_ob_black_level_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_manual_digital_gain_t*, const rux::jeb_rux_algo_hdr_stitch_1w_t*, jeb_rux_isp_hdr_stitch_1w_t*);
RUX_EXPORT int32_t jeb_rux_compute_hdr_wb_1(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_hdr_wb_1_t*, jeb_rux_isp_hdr_wb_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_ldr_blc_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_ldrblc_t*, jeb_rux_isp_ldr_blc_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_ldr_wb_1(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_ldrwb_t*, jeb_rux_isp_ldr_wb_1_t*);
// After the entry, linearization2_0 takes eleven inputs. The _b and _c variants below take the
// same first eight, ending at the dol_1_0 record, and drop the sensor decompand, pipe compand and
// cbd records. Only this kernel takes the cbd record.
RUX_EXPORT int32_t jeb_rux_compute_linearization2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_rgb_ir_2_0_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_x2imd1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_dol_1_0_t*, const vuq_parsed_sensor_decompand_t*, const vuq_parsed_pipe_compand_t*, const vuq_parsed_cbd_t*, jeb_rux_isp_linearization2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_linearization2_0_b(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_rgb_ir_2_0_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_x2imd1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_linearization2_0_b_t*);
RUX_EXPORT int32_t jeb_rux_compute_linearization2_0_c(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_rgb_ir_2_0_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_x2imd1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_linearization2_0_c_t*);
RUX_EXPORT int32_t jeb_rux_compute_linearization2hdr(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, const rux::jeb_rux_algo_ob_black_level_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const rux::jeb_rux_algo_linearization2hdr_t*, jeb_rux_isp_linearization2hdr_t*);
// The two dss linearization kernels each pair one shared input (the manual digital gain or the
// accurate gains) with a tuning record of their own.
RUX_EXPORT int32_t jeb_rux_compute_linearizationdg_dss(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_manual_digital_gain_t*, const rux::jeb_rux_algo_linearization_dg_t*, jeb_rux_isp_linearizationdg_dss_t*);
RUX_EXPORT int32_t jeb_rux_compute_linearizationwb_dss(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_linearization_wb_t*, jeb_rux_isp_linearizationwb_dss_t*);
// lsc_1_2 is the only kernel here that takes a system-API record. It is also the only one that
// takes the parsed pipe decompand record, and it needs all three parsed sensor and pipe records.
RUX_EXPORT int32_t jeb_rux_compute_lsc_1_2(const jeb_isp_vmo_run_kernels*, const jeb_qov_sa_results_v1*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_general_data_t*, const vuq_parsed_sensor_decompand_t*, const vuq_parsed_pipe_compand_t*, const vuq_parsed_pipe_decompand_t*, const jeb_rux_system_api_lsc_1_2_t*, jeb_rux_isp_lsc_1_2_t*);
RUX_EXPORT int32_t jeb_rux_compute_mas(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_mas_t*, jeb_rux_isp_mas_t*);
RUX_EXPORT int32_t jeb_rux_compute_norm_lin_dss(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_norm_lin_dss_t*, const vuq_general_data_t*, jeb_rux_isp_norm_lin_dss_t*);
// pixcomp_1_0, like sdp_scp below, takes no input beyond the run-kernel entry and its parameter
// record.
RUX_EXPORT int32_t jeb_rux_compute_pixcomp_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_pixcomp_1_0_t*);
// rgb_ir_2_0 takes no black level. The two rgb_ir_2_1 kernels below share one tuning record type
// and identical inputs, and differ only in the output record.
RUX_EXPORT int32_t jeb_rux_compute_rgb_ir_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_rgb_ir_2_0_t*, const vuq_general_data_t*, jeb_rux_isp_rgb_ir_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_rgb_ir_2_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_rgb_ir_2_1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, jeb_rux_isp_rgb_ir_2_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_rgb_ir_2_1_bbb(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_rgb_ir_2_1_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_global_black_level_t*, jeb_rux_isp_rgb_ir_2_1_bbb_t*);
RUX_EXPORT int32_t jeb_rux_compute_sdp_scp(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_sdp_scp_t*);
// sve_1_1 takes the same inputs as sve_1_0 plus the dlexa results, inserted just before the
// parameter record.
RUX_EXPORT int32_t jeb_rux_compute_sve_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, jeb_rux_isp_sve_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_sve_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_general_data_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const jeb_dlexa_results*, jeb_rux_isp_sve_1_1_t*);
// wb_1_1 is the only white-balance kernel that reads the parsed pipe compand record.
RUX_EXPORT int32_t jeb_rux_compute_wb_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const vuq_parsed_pipe_compand_t*, jeb_rux_isp_wb_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_wb_sis(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, jeb_rux_isp_wb_sis_t*);
// x2i_md_1_0 is the only kernel here that takes the optomechanics record. Its x2imd1 tuning record
// is also an input of all three linearization2_0 kernels.
RUX_EXPORT int32_t jeb_rux_compute_x2i_md_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_x2imd1_t*, const vuq_phase_difference_t*, const vuq_optomechanics_t*, jeb_rux_isp_x2i_md_1_0_t*);
// clang-format on
