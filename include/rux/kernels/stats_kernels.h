// Compute functions of the statistics kernels: the run-kernel entry first (null on the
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
struct jeb_rux_isp_aestatistics_2_0_t;
struct jeb_rux_isp_aestatistics_2_1_t;
struct jeb_rux_isp_af_awb_frstatistics_2_0_t;
struct jeb_rux_isp_awbstatistics_2_0_t;
struct jeb_rux_isp_dvsstatistics_2_t;
struct jeb_rux_isp_fr_grid_1_0_t;
struct jeb_rux_isp_gmv_statistics_1_0_t;
struct jeb_rux_isp_hdrstats_1_t;
struct jeb_rux_isp_pafstatistics_1_1_t;
struct jeb_rux_isp_pafstatistics_1_2_t;
struct jeb_rux_isp_pafstatistics_1_t;
struct jeb_rux_isp_pext_1_0_t;
struct jeb_rux_isp_rgbs_grid_1_0_t;
struct jeb_rux_isp_rgbs_statistics_1_0_t;
struct jeb_rux_isp_vmo_aestatistics_t;
struct jeb_rux_isp_vmo_af_awb_fr_statistics_t;
struct jeb_rux_isp_vmo_awbstatistics_t;
struct jeb_rux_isp_vmo_dvsstatistics_t;
struct jeb_rux_isp_vmo_pafstatistics_t;
namespace rux {
struct jeb_rux_algo_af_y_blending_t;
struct jeb_rux_algo_awb_statistics_parameters_t;
struct jeb_rux_algo_gmv_statistics_1_0_t;
struct jeb_rux_algo_paf_statistics_t;
struct jeb_rux_algo_pafstatistics_1_t;
struct jeb_rux_algo_pext_1_0_t;
struct jeb_rux_algo_vmo_dvs_statistics_t;
}  // namespace rux

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_aestatistics_2_0(const jeb_isp_vmo_run_kernels*, const jeb_qov_hist_weight_grid*, const vuq_general_data_t*, jeb_rux_isp_aestatistics_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_aestatistics_2_1(const jeb_isp_vmo_run_kernels*, const jeb_qov_hist_weight_grid*, const vuq_general_data_t*, jeb_rux_isp_aestatistics_2_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_af_awb_frstatistics_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_af_y_blending_t*, jeb_rux_isp_af_awb_frstatistics_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_awbstatistics_2_0(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_awb_statistics_parameters_t*, jeb_rux_isp_awbstatistics_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_aestatistics(const jeb_isp_vmo_run_kernels*, const jeb_qov_hist_weight_grid*, jeb_rux_isp_vmo_aestatistics_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_af_awb_fr_statistics(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_af_awb_fr_statistics_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_awbstatistics(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_awb_statistics_parameters_t*, jeb_rux_isp_vmo_awbstatistics_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_dvsstatistics(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_dvs_statistics_t*, jeb_rux_isp_vmo_dvsstatistics_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_pafstatistics(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_paf_statistics_t*, const vuq_phase_difference_t*, jeb_rux_isp_vmo_pafstatistics_t*);
RUX_EXPORT int32_t jeb_rux_compute_dvsstatistics_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_dvs_statistics_t*, jeb_rux_isp_dvsstatistics_2_t*);
RUX_EXPORT int32_t jeb_rux_compute_fr_grid_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_af_y_blending_t*, jeb_rux_isp_fr_grid_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_gmv_statistics_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gmv_statistics_1_0_t*, jeb_rux_isp_gmv_statistics_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_hdrstats_1(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_hdrstats_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_pafstatistics_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pafstatistics_1_t*, const vuq_phase_difference_t*, const vuq_general_data_t*, jeb_rux_isp_pafstatistics_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_pafstatistics_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pafstatistics_1_t*, const vuq_phase_difference_t*, const vuq_general_data_t*, jeb_rux_isp_pafstatistics_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pafstatistics_1_t*, const vuq_phase_difference_t*, const vuq_general_data_t*, jeb_rux_isp_pafstatistics_1_2_t*);
RUX_EXPORT int32_t jeb_rux_compute_pext_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_pext_1_0_t*, const vuq_general_data_t*, const vuq_phase_difference_t*, jeb_rux_isp_pext_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_rgbs_grid_1_0(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const rux::jeb_rux_algo_awb_statistics_parameters_t*, const jeb_rux_system_api_rgbs_grid_1_0_t*, jeb_rux_isp_rgbs_grid_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_rgbs_statistics_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_rgbs_statistics_1_0_t*);
// clang-format on
