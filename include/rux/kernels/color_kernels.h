// Compute functions of the demosaic, colour, tone and detail kernels: the run-kernel entry first (null on the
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
struct jeb_rux_isp_acm_1_1_t;
// The ISP parameter records, each the last and only non-const argument of its compute function,
// are declared at global scope, in byte order of name. A declaration of the same name inside
// namespace rux would be a different type, so a record must be added to the block for its own
// scope.
struct jeb_rux_isp_b2i_dm_1_0_t;
struct jeb_rux_isp_b2i_sie_1_0_t;
// The two sie versions have separate parameter records even though most of their inputs are
// shared; see the two compute functions below.
struct jeb_rux_isp_b2i_sie_1_1_t;
struct jeb_rux_isp_cas_1_0_t;
struct jeb_rux_isp_cas_lite_1_0_t;
struct jeb_rux_isp_ccm_3a_2_0_t;
struct jeb_rux_isp_dehaze_1_0_t;
// drc_1 and drc_2 have separate parameter records, but both compute functions take the same
// jeb_ltm_drc_params as their direct result.
struct jeb_rux_isp_drc_1_t;
struct jeb_rux_isp_drc_2_t;
struct jeb_rux_isp_gammastar_1_t;
struct jeb_rux_isp_gammatm_v3_t;
struct jeb_rux_isp_glim_1_0_t;
struct jeb_rux_isp_glim_2_0_t;
struct jeb_rux_isp_gltm_1_0_t;
struct jeb_rux_isp_gltm_2_0_t;
struct jeb_rux_isp_lca_1_0_t;
struct jeb_rux_isp_ltm_cd_1_0_t;
struct jeb_rux_isp_ltm_de_gamma_1_0_t;
struct jeb_rux_isp_ltm_fd_1_0_t;
struct jeb_rux_isp_ltm_vrt_ctrl_t;
struct jeb_rux_isp_sc_iefd_t;
struct jeb_rux_isp_sc_iefd_v2_t;
struct jeb_rux_isp_see2_t;
struct jeb_rux_isp_see_t;
struct jeb_rux_isp_sharpening_1_0_t;
struct jeb_rux_isp_sie_vcsc1_1_t;
struct jeb_rux_isp_tm_app_t;
// vcr3 is computed from its own rux tuning record, while vcr_3_1 is computed from the two
// white-balance gain records alone.
struct jeb_rux_isp_vcr3_t;
struct jeb_rux_isp_vcr_3_1_t;
struct jeb_rux_isp_vcsc_2_0_t;
struct jeb_rux_isp_vltm_1_0_t;
struct jeb_rux_isp_vmo_3a_ccm_t;
struct jeb_rux_isp_vmo_acm_t;
struct jeb_rux_isp_vmo_ccm_t;
struct jeb_rux_isp_vmo_csc2_t;
struct jeb_rux_isp_vmo_csc_t;
struct jeb_rux_isp_vmo_csc_yuv2rgb_t;
struct jeb_rux_isp_vmo_demosaic_t;
struct jeb_rux_isp_vmo_gammatm_t;
struct jeb_rux_isp_vmo_vcr2_t;
struct jeb_rux_isp_vmo_vcr_t;
// The three vcsc parameter records differ only as outputs: their compute functions take the same
// four tuning records in the same order.
struct jeb_rux_isp_vmo_vcsc_stills_t;
struct jeb_rux_isp_vmo_vcsc_t;
struct jeb_rux_isp_vmo_vcsc_video_t;
namespace rux {
// Tuning records live in namespace rux and are also kept in byte order. The compute functions take
// only pointers to them, so an incomplete type is enough here. Code that reads a field must
// include the record's own header.
struct jeb_rux_algo_advanced_color_correction_adaptation_lut_t;
struct jeb_rux_algo_advanced_color_correction_matrix_t;
struct jeb_rux_algo_b2i_dm_t;
struct jeb_rux_algo_b2i_sie_t;
struct jeb_rux_algo_cas_1_0_t;
struct jeb_rux_algo_cas_lite_1_0_t;
struct jeb_rux_algo_color_correction_matrix_t;
struct jeb_rux_algo_color_effect_t;
struct jeb_rux_algo_dehaze_1_0_t;
struct jeb_rux_algo_dol_1_0_t;
struct jeb_rux_algo_drc_2_t;
struct jeb_rux_algo_drc_t;
// The exposure parameters are read only by gammatm_v3, glim_1_0, gltm_1_0 and sc_iefd_v2.
struct jeb_rux_algo_exposure_parameters_t;
struct jeb_rux_algo_gamma_tone_map_t;
struct jeb_rux_algo_gammastar_t;
struct jeb_rux_algo_gammatm_control_t;
struct jeb_rux_algo_gammatm_v3_control_t;
struct jeb_rux_algo_glim1_0_t;
struct jeb_rux_algo_glim2_0_t;
struct jeb_rux_algo_gltm1_0_t;
struct jeb_rux_algo_gltm2_0_t;
struct jeb_rux_algo_lca_tuning_t;
// The luma record is taken by sie, vmo_ccm, vmo_csc2, the vcsc variants and both gltm versions. In
// each of these except sie it appears next to the colour correction matrix and the accurate
// white-balance gains.
struct jeb_rux_algo_linear_rgb2luma_t;
struct jeb_rux_algo_ltm_cd_1_0_t;
struct jeb_rux_algo_ltm_de_1_0_t;
struct jeb_rux_algo_ltm_fd_1_0_t;
struct jeb_rux_algo_manual_sharpness_control_t;
struct jeb_rux_algo_media_format_t;
struct jeb_rux_algo_sc_iefd_t;
struct jeb_rux_algo_sc_iefd_v2_t;
struct jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t;
struct jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t;
struct jeb_rux_algo_sc_iefd_v2_toolv3_t;
struct jeb_rux_algo_see2_t;
struct jeb_rux_algo_see_t;
// The shading table is shared by sc_iefd and sc_iefd_v2 and is not used by any other function
// here.
struct jeb_rux_algo_shading_table_t;
struct jeb_rux_algo_sharpening_overshoot_undershoot_t;
struct jeb_rux_algo_sharpening_t;
struct jeb_rux_algo_sie_vcsc_t;
// The sve record is taken only by glim_1_0 and gltm_1_0, in both cases directly before the
// exposure parameters.
struct jeb_rux_algo_sve_t;
struct jeb_rux_algo_tm_app_control_t;
struct jeb_rux_algo_vcr3_t;
struct jeb_rux_algo_vltm_1_0_t;
struct jeb_rux_algo_vmo_ccm_t;
struct jeb_rux_algo_vmo_csc2_t;
struct jeb_rux_algo_vmo_csc_t;
struct jeb_rux_algo_vmo_csc_yuv2rgb_t;
struct jeb_rux_algo_vmo_demosaic_t;
struct jeb_rux_algo_vmo_vcr2_t;
struct jeb_rux_algo_vmo_vcr_t;
struct jeb_rux_algo_vmo_vcsc_t;
// The two white-balance gain records are distinct types. vmo_ccm and vcr_3_1 take both, the
// accurate one first. The 3a CCM functions take only the plain one.
struct jeb_rux_algo_wb_gains_accurate_t;
struct jeb_rux_algo_wb_gains_t;
}  // namespace rux

// clang-format off
RUX_EXPORT int32_t jeb_rux_compute_lca_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_lca_tuning_t*, const vuq_lateral_chromatic_aberration_correction*, jeb_rux_isp_lca_1_0_t*);
// Compared with vmo_acm, this takes the same four tuning records in the same order. It adds the
// parsed compand and decompand results, and is the only function here that reads the compand
// result.
RUX_EXPORT int32_t jeb_rux_compute_acm_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_advanced_color_correction_matrix_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t*, const rux::jeb_rux_algo_media_format_t*, const vuq_parsed_pipe_compand_t*, const vuq_parsed_pipe_decompand_t*, jeb_rux_isp_acm_1_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_b2i_dm_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_dm_t*, jeb_rux_isp_b2i_dm_1_0_t*);
// Eleven tuning records, which are distinct pointer types, so a misordered argument fails to
// compile. The dol record is one of them and otherwise reaches only vmo_ccm, glim_1_0 and
// gltm_1_0.
RUX_EXPORT int32_t jeb_rux_compute_b2i_sie_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_sie_t*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_color_effect_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_sharpening_t*, const rux::jeb_rux_algo_dol_1_0_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_vmo_csc_t*, jeb_rux_isp_b2i_sie_1_0_t*);
// The same eleven inputs as sie_1_0 in the same order, with the overshoot and undershoot record
// inserted just before the parameter record.
RUX_EXPORT int32_t jeb_rux_compute_b2i_sie_1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_b2i_sie_t*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_color_effect_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_sharpening_t*, const rux::jeb_rux_algo_dol_1_0_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_vmo_csc_t*, const rux::jeb_rux_algo_sharpening_overshoot_undershoot_t*, jeb_rux_isp_b2i_sie_1_1_t*);
// Uses the plain white-balance gains, not the accurate ones, together with the colour correction
// matrix. ccm_3a_2_0 below adds general data to this list.
RUX_EXPORT int32_t jeb_rux_compute_vmo_3a_ccm(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, jeb_rux_isp_vmo_3a_ccm_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_acm(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_advanced_color_correction_matrix_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t*, const rux::jeb_rux_algo_media_format_t*, jeb_rux_isp_vmo_acm_t*);
// The only vmo function that takes the dol record. It takes both white-balance gain records,
// accurate before plain.
RUX_EXPORT int32_t jeb_rux_compute_vmo_ccm(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_vmo_ccm_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_vmo_ccm_t*);
// Besides its tuning records, this reads the same jeb_ltm_drc_params that the drc kernels and
// sc_iefd take.
RUX_EXPORT int32_t jeb_rux_compute_vmo_csc(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_color_effect_t*, const rux::jeb_rux_algo_vmo_csc_t*, const rux::jeb_rux_algo_media_format_t*, const jeb_ltm_drc_params*, jeb_rux_isp_vmo_csc_t*);
// csc2 takes the same luma, colour correction matrix and accurate gains as the vcsc variants, with
// its own tuning record placed between them.
RUX_EXPORT int32_t jeb_rux_compute_vmo_csc2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_vmo_csc2_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_csc2_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_csc_yuv2rgb(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_csc_yuv2rgb_t*, jeb_rux_isp_vmo_csc_yuv2rgb_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_demosaic(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_demosaic_t*, jeb_rux_isp_vmo_demosaic_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_gammatm(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_gammatm_control_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_color_effect_t*, jeb_rux_isp_vmo_gammatm_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcr(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcr_t*, jeb_rux_isp_vmo_vcr_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcr2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcr2_t*, jeb_rux_isp_vmo_vcr2_t*);
// vcsc, vcsc_stills and vcsc_video share this exact argument list, so a change to one list
// normally needs the same change in the other two.
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcsc(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcsc_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_vcsc_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcsc_stills(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcsc_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_vcsc_stills_t*);
RUX_EXPORT int32_t jeb_rux_compute_vmo_vcsc_video(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcsc_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_vmo_vcsc_video_t*);
RUX_EXPORT int32_t jeb_rux_compute_cas_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_cas_1_0_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, jeb_rux_isp_cas_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_cas_lite_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_cas_lite_1_0_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, jeb_rux_isp_cas_lite_1_0_t*);
// The version 2.0 form of vmo_3a_ccm: the same gains and matrix, plus the parsed general data
// before the parameter record.
RUX_EXPORT int32_t jeb_rux_compute_ccm_3a_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const vuq_general_data_t*, jeb_rux_isp_ccm_3a_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_dehaze_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_dehaze_1_0_t*, jeb_rux_isp_dehaze_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_drc_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_drc_t*, const jeb_ltm_drc_params*, jeb_rux_isp_drc_1_t*);
RUX_EXPORT int32_t jeb_rux_compute_drc_2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_drc_2_t*, const jeb_ltm_drc_params*, jeb_rux_isp_drc_2_t*);
// Takes the LTM results as its only direct result rather than the drc parameters used by the drc
// kernels.
RUX_EXPORT int32_t jeb_rux_compute_gammastar_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gammastar_t*, const jeb_ltm_results*, jeb_rux_isp_gammastar_1_t*);
// Shares the gamma tone map, media format and colour effect with vmo_gammatm. It swaps in the v3
// control record and adds the RGB-IR result and the exposure parameters.
RUX_EXPORT int32_t jeb_rux_compute_gammatm_v3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_gammatm_v3_control_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_color_effect_t*, const jeb_qov_rgbir_t*, const rux::jeb_rux_algo_exposure_parameters_t*, jeb_rux_isp_gammatm_v3_t*);
// glim_1_0 and gltm_1_0 end with the same five inputs in the same order: sve, exposure parameters,
// general data, dlexa results and dol.
RUX_EXPORT int32_t jeb_rux_compute_glim_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_glim1_0_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_general_data_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_glim_1_0_t*);
// Unlike glim_1_0, version 2.0 is computed from its own tuning record alone.
RUX_EXPORT int32_t jeb_rux_compute_glim_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_glim2_0_t*, jeb_rux_isp_glim_2_0_t*);
// gltm_1_0 puts the luma, matrix and accurate gains between its tuning record and the tail it
// shares with glim_1_0.
RUX_EXPORT int32_t jeb_rux_compute_gltm_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gltm1_0_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_sve_t*, const rux::jeb_rux_algo_exposure_parameters_t*, const vuq_general_data_t*, const jeb_dlexa_results*, const rux::jeb_rux_algo_dol_1_0_t*, jeb_rux_isp_gltm_1_0_t*);
// Version 2.0 keeps only the first three shared inputs of gltm_1_0 and drops the sve, exposure,
// general data, dlexa and dol tail.
RUX_EXPORT int32_t jeb_rux_compute_gltm_2_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gltm2_0_t*, const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_color_correction_matrix_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*, jeb_rux_isp_gltm_2_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_ltm_cd_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_ltm_cd_1_0_t*, const rux::jeb_rux_algo_gamma_tone_map_t*, jeb_rux_isp_ltm_cd_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_ltm_de_gamma_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_color_effect_t*, const rux::jeb_rux_algo_ltm_de_1_0_t*, const vuq_parsed_pipe_decompand_t*, jeb_rux_isp_ltm_de_gamma_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_ltm_fd_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_ltm_fd_1_0_t*, const rux::jeb_rux_algo_gamma_tone_map_t*, jeb_rux_isp_ltm_fd_1_0_t*);
// No tuning record or direct result: the parameter record depends only on the run-kernel entry,
// which may be null as described above.
RUX_EXPORT int32_t jeb_rux_compute_ltm_vrt_ctrl(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_ltm_vrt_ctrl_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_iefd(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_iefd_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, const jeb_ltm_drc_params*, jeb_rux_isp_sc_iefd_t*);
RUX_EXPORT int32_t jeb_rux_compute_sc_iefd_v2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sc_iefd_v2_t*, const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t*, const rux::jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t*, const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t*, const rux::jeb_rux_algo_shading_table_t*, const rux::jeb_rux_algo_manual_sharpness_control_t*, const jeb_qov_rgbir_t*, const rux::jeb_rux_algo_exposure_parameters_t*, jeb_rux_isp_sc_iefd_v2_t*);
RUX_EXPORT int32_t jeb_rux_compute_see(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_see_t*, jeb_rux_isp_see_t*);
RUX_EXPORT int32_t jeb_rux_compute_see2(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_see2_t*, jeb_rux_isp_see2_t*);
// Like ltm_vrt_ctrl, sharpening_1_0 takes nothing but the entry and its parameter record.
RUX_EXPORT int32_t jeb_rux_compute_sharpening_1_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_sharpening_1_0_t*);
RUX_EXPORT int32_t jeb_rux_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_sie_vcsc_t*, jeb_rux_isp_sie_vcsc1_1_t*);
// Reads the gamma tone map and the v3 control record, which are two of the inputs gammatm_v3 also
// takes.
RUX_EXPORT int32_t jeb_rux_compute_tm_app(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_tm_app_control_t*, const rux::jeb_rux_algo_media_format_t*, const rux::jeb_rux_algo_gamma_tone_map_t*, const rux::jeb_rux_algo_gammatm_v3_control_t*, jeb_rux_isp_tm_app_t*);
RUX_EXPORT int32_t jeb_rux_compute_vcr3(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vcr3_t*, jeb_rux_isp_vcr3_t*);
// The gain records are the only inputs, with no vcr tuning record; see the parameter record
// declarations above.
RUX_EXPORT int32_t jeb_rux_compute_vcr_3_1(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_wb_gains_accurate_t*, const rux::jeb_rux_algo_wb_gains_t*, jeb_rux_isp_vcr_3_1_t*);
// No inputs besides the entry, as with ltm_vrt_ctrl and sharpening_1_0.
RUX_EXPORT int32_t jeb_rux_compute_vcsc_2_0(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vcsc_2_0_t*);
// A single tuning record feeds the parameter record, the same two-record pattern as dehaze,
// glim_2_0, see and see2.
RUX_EXPORT int32_t jeb_rux_compute_vltm_1_0(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vltm_1_0_t*, jeb_rux_isp_vltm_1_0_t*);
// clang-format on
