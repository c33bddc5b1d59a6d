// Black level of the Bayer pipeline (vmo_blc): sixteen fixed offsets, one per position of a 4x4
// cell, subtracted from the 15-bit raw data. The offsets come from the tuning's black levels (2x2
// or 4x4 form, brought from the sensor's bit depth to 15 bits, less the under-correction level),
// or from the pedestal of the sensor decompanding data when the sensor output is companded.
#pragma once

#include <cstdint>

#include "frame/dispatch.h"
#include "frame/quz_vector.h"
#include "frame/rux_kernel_class.h"
#include "kernels/raw/raw_kernels.h"

namespace rux {

class jeb_rux_vmo_blc_output : public RuxTypedOutput<jeb_rux_isp_vmo_blc_t> {};

class RuxKernel_vmo_blc
    : public RuxKernelClass<RuxKernel_vmo_blc, jeb_rux_vmo_blc_output, const jeb_rux_algo_global_black_level_t*,
                            const jeb_rux_algo_global_black_level_4x4_t*, const jeb_rux_algo_isp_general_data_t*,
                            const vuq_general_data_t*, const jeb_rux_algo_dss_bluc_t*,
                            const vuq_parsed_sensor_decompand_t*> {
 public:
  static constexpr const char* kClassName = "RuxKernel_vmo_blc";
  static quz::vector<callPair, 2> mCallPairs;

  // -1 without a record; 1 (both bypasses set) when the general data, the isp_general_data or
  // dss_bluc record, or both black-level records are missing; 2 (both bypasses set) for a disabled
  // kernel; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_algo_global_black_level_t* levels,
                          const jeb_rux_algo_global_black_level_4x4_t* levels_4x4,
                          const jeb_rux_algo_isp_general_data_t* isp_general, const vuq_general_data_t* general,
                          const jeb_rux_algo_dss_bluc_t* dss_bluc, const vuq_parsed_sensor_decompand_t* decompand,
                          jeb_rux_vmo_blc_output* output);

  // Takes the level from the sensor decompanding data when that applies (and notes it).
  int32_t jeb_wug_compute_vmo_blc_stream_constant(
      const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_algo_global_black_level_t* levels,
      const jeb_rux_algo_global_black_level_4x4_t* levels_4x4, const jeb_rux_algo_isp_general_data_t* isp_general,
      const vuq_general_data_t* general, const jeb_rux_algo_dss_bluc_t* dss_bluc,
      const vuq_parsed_sensor_decompand_t* decompand, jeb_rux_vmo_blc_output* output);

  // Per frame: the offsets from the tuning's black levels, unless the sensor data gave the level.
  int32_t jeb_wug_compute_vmo_blc(const jeb_isp_vmo_run_kernels* run_kernel,
                                  const jeb_rux_algo_global_black_level_t* levels,
                                  const jeb_rux_algo_global_black_level_4x4_t* levels_4x4,
                                  const jeb_rux_algo_isp_general_data_t* isp_general,
                                  const vuq_general_data_t* general, const jeb_rux_algo_dss_bluc_t* dss_bluc,
                                  const vuq_parsed_sensor_decompand_t* decompand, jeb_rux_vmo_blc_output* output);

  // False once the level came from the sensor decompanding data: the per-frame stage has nothing
  // to redo then.
  bool isChanged_vmo_blc(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_algo_global_black_level_t* levels,
                         const jeb_rux_algo_global_black_level_4x4_t* levels_4x4,
                         const jeb_rux_algo_isp_general_data_t* isp_general, const vuq_general_data_t* general,
                         const jeb_rux_algo_dss_bluc_t* dss_bluc, const vuq_parsed_sensor_decompand_t* decompand);

 private:
  bool mSensorDecompandLevel = false;  // the level was taken from the sensor decompanding data
};

}  // namespace rux

RUX_REGISTER_COMPUTE(vmo_blc)
