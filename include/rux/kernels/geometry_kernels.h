// Compute functions of the geometry and scaling kernels: the run-kernel entry first (null on the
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
struct jeb_rux_isp_b2i_ds_1_0_0_t;
// Every parameter record declared here is the last, non-const argument of exactly one compute
// function below, so each kernel in this header writes a record type that no other kernel here
// writes.
struct jeb_rux_isp_b2i_ds_1_0_1_t;
struct jeb_rux_isp_ds_dynamic_t;
struct jeb_rux_isp_gdc3_1_1_t;
struct jeb_rux_isp_gdc3_1_t;
struct jeb_rux_isp_gdc3_t;
struct jeb_rux_isp_gdc4_2_t;
struct jeb_rux_isp_gdc5_t;
struct jeb_rux_isp_gdc7_t;
struct jeb_rux_isp_irs_1_0_t;
struct jeb_rux_isp_outputscaler_2_0_t;
struct jeb_rux_isp_pme_1_0_t;
struct jeb_rux_isp_sc_outputscaler_dp_1_1_t;
struct jeb_rux_isp_sc_outputscaler_dp_t;
struct jeb_rux_isp_sc_outputscaler_ppp_1_1_t;
struct jeb_rux_isp_sc_outputscaler_ppp_t;
struct jeb_rux_isp_sc_ylpf_t;
struct jeb_rux_isp_sis_1_0_a_t;
struct jeb_rux_isp_sis_1_0_b_t;
struct jeb_rux_isp_sis_1_t;
struct jeb_rux_isp_tvs_1_0_t;
struct jeb_rux_isp_upscaler_1_0_t;
struct jeb_rux_isp_vmo_inputscaler_t;
struct jeb_rux_isp_vmo_inputscalerv2_t;
namespace rux {
// The tuning records are passed only as const pointers, and several are shared: the vmo_gdc mode
// LUT goes to gdc3, gdc3_1, gdc3_1_1, gdc4_2 and gdc5, and the vmo_gdc hardware record goes to all
// three gdc3 versions.
struct jeb_rux_algo_b2i_ds_0_t;
struct jeb_rux_algo_b2i_ds_1_t;
struct jeb_rux_algo_ds_dynamic_t;
struct jeb_rux_algo_gdc5_bpp_t;
struct jeb_rux_algo_gdc5_cfg_t;
struct jeb_rux_algo_gdc5_hw_t;
struct jeb_rux_algo_gdc_wfov_mbr_t;
// Taken only by pme_1_0, ahead of the pme_1_0 tuning record.
struct jeb_rux_algo_mrc_1_0_t;
struct jeb_rux_algo_outputscaler_2_0_t;
struct jeb_rux_algo_pme_1_0_t;
struct jeb_rux_algo_sc_outputscaler_dp_1_1_t;
struct jeb_rux_algo_sc_outputscaler_dp_t;
struct jeb_rux_algo_sc_outputscaler_ppp_1_1_t;
struct jeb_rux_algo_sc_outputscaler_ppp_t;
struct jeb_rux_algo_tvs_1_0_t;
struct jeb_rux_algo_upscaler_1_0_t;
// Shared with espa_1_0 in io_kernels.h, which takes this bits-per-pixel record as its one tuning
// input.
struct jeb_rux_algo_vmo_gdc4_2_bpp_t;
struct jeb_rux_algo_vmo_gdc4_2_hw_t;
struct jeb_rux_algo_vmo_gdc5_private_t;
struct jeb_rux_algo_vmo_gdc_hw_t;
struct jeb_rux_algo_vmo_gdc_mode_lut_t;
struct jeb_rux_algo_vmo_inputscaler_t;
// Taken by both input-scaler versions, after the vmo_inputscaler record.
struct jeb_rux_algo_wb_gains_accurate_t;
}  // namespace rux

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_gdc3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_gdc_hw_t*, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, const jeb_dvs_morph_table*, jeb_rux_isp_gdc3_t*);
// gdc3, gdc3_1 and gdc3_1_1 take identical inputs (hardware record, mode LUT, DVS morph table) in
// the same order, and they differ only in the parameter record they fill.
RUX_EXPORT int32_t jeb_rux_compute_gdc3_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_gdc_hw_t*, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, const jeb_dvs_morph_table*, jeb_rux_isp_gdc3_1_t*);
// Unlike the gdc3 versions, it takes its own gdc4_2 hardware record and adds a bits-per-pixel
// record after the morph table.
RUX_EXPORT int32_t jeb_rux_compute_gdc4_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_gdc4_2_hw_t*, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, const jeb_dvs_morph_table*, const rux::jeb_rux_algo_vmo_gdc4_2_bpp_t*, jeb_rux_isp_gdc4_2_t*);
// This is the widest signature here: its own hardware, bpp and cfg records, then the shared mode
// LUT and morph table, then the general data, parsed distortion, image transformation and view in
// the same order as gdc7, and last the private and wide-FOV records.
RUX_EXPORT int32_t jeb_rux_compute_gdc5(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gdc5_hw_t*, const rux::jeb_rux_algo_gdc5_bpp_t*, const rux::jeb_rux_algo_gdc5_cfg_t*, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, const jeb_dvs_morph_table*, const vuq_general_data_t*, const vuq_parsed_geometric_distortion2_t*, const jeb_dvs_image_transformation*, const jeb_view_t*, const rux::jeb_rux_algo_vmo_gdc5_private_t*, const rux::jeb_rux_algo_gdc_wfov_mbr_t*, jeb_rux_isp_gdc5_t*);
// The two b2i_ds versions read different tuning records: b2i_ds_0 for 1_0_0 and b2i_ds_1 for
// 1_0_1.
RUX_EXPORT int32_t jeb_rux_compute_b2i_ds_1_0_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_ds_0_t*, jeb_rux_isp_b2i_ds_1_0_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_b2i_ds_1_0_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_ds_1_t*, jeb_rux_isp_b2i_ds_1_0_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_inputscaler(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_inputscaler_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_inputscaler_t*);
// It takes the same two tuning records as the first input-scaler version; only the parameter
// record differs.
RUX_EXPORT int32_t jeb_rux_compute_vmo_inputscalerv2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_inputscaler_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_inputscalerv2_t*);
RUX_EXPORT int32_t jeb_rux_compute_ds_dynamic(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_ds_dynamic_t*, jeb_rux_isp_ds_dynamic_t*);
RUX_EXPORT int32_t jeb_rux_compute_gdc3_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_gdc_hw_t*, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, const jeb_dvs_morph_table*, jeb_rux_isp_gdc3_1_1_t*);
// Takes no tuning record; its inputs are the four direct results also given to gdc5, followed by
// its own system-API record.
RUX_EXPORT int32_t jeb_rux_compute_gdc7(const jeb_isp_vmo_run_kernels*, const vuq_general_data_t*, const vuq_parsed_geometric_distortion2_t*, const jeb_dvs_image_transformation*, const jeb_view_t*, const jeb_rux_system_api_gdc7_t*, jeb_rux_isp_gdc7_t*);
// irs_1_0 and sc_ylpf take nothing but the run-kernel entry, so their compute functions have no
// tuning, result or system-API input to read.
RUX_EXPORT int32_t jeb_rux_compute_irs_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_irs_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_outputscaler_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_outputscaler_2_0_t*, jeb_rux_isp_outputscaler_2_0_t*);
// Reads the mrc_1_0 tuning record before its own pme_1_0 record.
RUX_EXPORT int32_t jeb_rux_compute_pme_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_mrc_1_0_t*, const rux::jeb_rux_algo_pme_1_0_t*, jeb_rux_isp_pme_1_0_t*);
// The dp and ppp output scalers each come in a base and a 1_1 version, and each version has its
// own tuning record rather than sharing the base one.
RUX_EXPORT int32_t jeb_rux_compute_sc_outputscaler_dp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_outputscaler_dp_t*, jeb_rux_isp_sc_outputscaler_dp_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_outputscaler_dp_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t*, jeb_rux_isp_sc_outputscaler_dp_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_outputscaler_ppp(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_outputscaler_ppp_t*, jeb_rux_isp_sc_outputscaler_ppp_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_outputscaler_ppp_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t*, jeb_rux_isp_sc_outputscaler_ppp_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_ylpf(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_sc_ylpf_t*);
// The three sis versions take the same single input, the LTM results, and differ only in the
// parameter record.
RUX_EXPORT int32_t jeb_rux_compute_sis_1(const jeb_isp_vmo_run_kernels*, const jeb_ltm_results*, jeb_rux_isp_sis_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_sis_1_0_a(const jeb_isp_vmo_run_kernels*, const jeb_ltm_results*, jeb_rux_isp_sis_1_0_a_t*);
RUX_EXPORT int32_t jeb_rux_compute_sis_1_0_b(const jeb_isp_vmo_run_kernels*, const jeb_ltm_results*, jeb_rux_isp_sis_1_0_b_t*);
// The only kernel in this header that takes both a tuning record and a system-API record, with the
// tuning record first.
RUX_EXPORT int32_t jeb_rux_compute_tvs_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tvs_1_0_t*, const jeb_rux_system_api_tvs_1_0_t*, jeb_rux_isp_tvs_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_upscaler_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_upscaler_1_0_t*, jeb_rux_isp_upscaler_1_0_t*);
// clang-format on
