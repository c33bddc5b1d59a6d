/*
 * Registers the second-generation kernel's stages and provides a function entry point that runs
 * them. The stream-constant stage has no change test. Unlike the first generation, the per-frame
 * stage is paired with isChanged_b2i_sie_1_1 as its change test instead of always_changed().
 */
#include "kernels/color/b2i_sie_1_1.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/demosaic.h"

const std::vector<RuxKernel_b2i_sie_1_1::callPair> RuxKernel_b2i_sie_1_1::mCallPairs = {
    {&RuxKernel_b2i_sie_1_1::jeb_wug_compute_b2i_sie_1_1_stream_constant, nullptr},
    {&RuxKernel_b2i_sie_1_1::jeb_wug_compute_b2i_sie_1_1, &RuxKernel_b2i_sie_1_1::isChanged_b2i_sie_1_1},
};

// Takes the twelve tuning inputs as separate pointers and hands them to run_stages as one braced
// list, under the name b2i_sie_1_1. The list fills the kernel's inputs by position, so reordering
// the parameters or the list changes which record each stage sees.
int32_t jeb_rux_compute_b2i_sie_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_b2i_sie_t* b2i_sie,
                                    const rux::jeb_rux_algo_gamma_tone_map_t* gamma_tone_map,
                                    const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                    const rux::jeb_rux_algo_color_effect_t* color_effect,
                                    const rux::jeb_rux_algo_manual_sharpness_control_t* manual_sharpness_control,
                                    const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                    const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                    const rux::jeb_rux_algo_sharpening_t* sharpening,
                                    const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
                                    const rux::jeb_rux_algo_media_format_t* media_format,
                                    const rux::jeb_rux_algo_vmo_csc_t* vmo_csc,
                                    const rux::jeb_rux_algo_sharpening_overshoot_undershoot_t* overshoot_undershoot,
                                    jeb_rux_isp_b2i_sie_1_1_t* record) {
  // The return value is run_stages' own, passed through unchanged.
  return RuxKernel_b2i_sie_1_1::run_stages("b2i_sie_1_1", run_kernel,
                                           {b2i_sie, gamma_tone_map, color_correction_matrix, color_effect,
                                            manual_sharpness_control, wb_gains_accurate, linear_rgb2luma, sharpening,
                                            dol_1_0, media_format, vmo_csc, overshoot_undershoot},
                                           record);
}
