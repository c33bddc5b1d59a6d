// Generation-3 Bayer non-local means with PLC, RGB-IR and manual noise adaptation (bnlm_3_2): the
// edge, strength and measure registers from the tuning, the radial geometry and lens-shading
// units, the sensor noise model sampled into patch and block units, and the companding curves.
#pragma once

#include <cstdint>
#include <vector>

#include "frame/dispatch.h"
#include "frame/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"

namespace rux {
class RUX_EXPORT jeb_rux_bnlm_3_2_output : public RuxTypedOutput<jeb_rux_isp_bnlm_3_2_t> {};
}  // namespace rux

class RUX_EXPORT RuxKernel_bnlm_3_2
    : public rux::RuxKernelClass<RuxKernel_bnlm_3_2, rux::jeb_rux_bnlm_3_2_output,
                                 decltype(jeb_rux_compute_bnlm_3_2)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_bnlm_3_2";
  static const std::vector<callPair> mCallPairs;

  // -1 without a record; 1 (defaults written) without the bnlm3 record; 2 (zeros, bypass 1, the
  // tuning's Bayer format) for a disabled kernel; 0 otherwise, also without a run-kernel entry.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  int32_t jeb_wug_compute_bnlm_3_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  int32_t jeb_wug_compute_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  bool isChanged_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  static void bnlm_3_2_default(jeb_rux_isp_bnlm_3_2_t* record);
};

// The whole unclamped register set of the block from its inputs; cannot fail.
void jeb_rux_calculate_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernels, const rux::jeb_rux_algo_bnlm3_t* bnlm3,
                                const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb, const vuq_general_data_t* general,
                                const rux::jeb_rux_algo_shading_table_t* shading,
                                const rux::jeb_rux_algo_manual_noise_control_t* manual,
                                const rux::jeb_rux_algo_sve_t* sve,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                const jeb_dlexa_results* dlexa, const rux::jeb_rux_algo_dol_1_0_t* dol,
                                const jeb_qov_rgbir_t* rgbir, const jeb_qov_gbce_results* gbce,
                                jeb_rux_isp_bnlm_3_2_t* working);

// Every field into its register range, lower bound first; bypass, run_on_y and alpha_i_max
// become 0 or 1.
void jeb_rux_bnlm_3_2__SetStructClamp(const jeb_rux_isp_bnlm_3_2_t& working, jeb_rux_isp_bnlm_3_2_t* out);
