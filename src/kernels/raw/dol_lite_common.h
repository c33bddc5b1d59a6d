// Shared arithmetic of the light two-exposure merge kernels (dol_lite_1_0, dol_lite_1_1): the
// per-position gains, black levels and exposure-ratio slopes and biases, the use-long weight, and
// the checks both run before computing.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"

namespace rux::dol_lite {

// Per CFA position of the 2x2 cell (raster order): WB gain and black level in the block's
// fixed-point form, and the slope and bias that bring the short exposure to the long one's scale.
struct PositionValues {
  int32_t gain[4];
  int32_t black[4];
  int32_t slope[4];
  int32_t bias[4];
};

// Relative WB gains (to Gr) and black levels of the four positions for a colour order 0..3; an
// order above 3 gives zeros and false.
bool position_colours(uint32_t color_order, const jeb_rux_algo_wb_gains_accurate_t& wb,
                      const jeb_rux_algo_global_black_level_4x4_t& levels, float gains[4], float blacks[4]);

// The position values for an exposure ratio X, the pedestal P and the sensor bit depth (held to
// 8..12). False, with nothing written, when the black levels fill the sensor's whole range.
bool compute_positions(const float gains[4], const float blacks[4], int bpp, float pedestal, float ratio,
                       const jeb_rux_algo_global_black_level_4x4_t& levels, PositionValues* out);

// The bit depth the block works with: the entry's input bits per pixel held to 8..12.
int sensor_bpp(const jeb_isp_vmo_run_kernels& run_kernel);

// Weight of the long exposure from the exposure ratio: 0.1667 (X - 1) + 0.5.
inline float use_long_weight(float ratio) { return 0.1667f * (ratio - 1.0f) + 0.5f; }

// W x H of the resolution history's output (0 without one), as an unsigned 32-bit product.
uint32_t output_area(const jeb_isp_vmo_run_kernels& run_kernel);

// The policy both versions state (the output record is there): the error values (`error_triple`)
// and 1 with an input missing, 2 for an exposure count other than 2 or disabled sensor
// decompanding; else 0 (a disabled entry included: both versions compute it in full).
template <typename Record, typename ErrorTriple>
int32_t check(const char* kernel, const jeb_isp_vmo_run_kernels* run_kernel, const void* tuning,
              const vuq_general_data_t* general_data, const jeb_rux_algo_global_black_level_4x4_t* levels,
              const jeb_rux_algo_exposure_parameters_t* exposures, const jeb_rux_algo_wb_gains_accurate_t* wb,
              const vuq_parsed_sensor_decompand_t* decompand, Record* record, ErrorTriple error_triple) {
  // A disabled entry is computed in full like an enabled one; it does not get the error values
  // (the per-frame stage's own check would write them again after the stream-constant stage).
  const int32_t missing =
      contract::gate(record,
                     run_kernel != nullptr && tuning != nullptr && general_data != nullptr && levels != nullptr &&
                         exposures != nullptr && wb != nullptr && decompand != nullptr,
                     true, error_triple, contract::WriteNothing{});
  if (missing != 0) return missing;
  if (exposures->num_of_exposures != 2) {
    jeb_log(0,
            "JEBRUX: ERROR: %s: cannot handle more than 2 exposures or less - setting to ineffective, number of "
            "exposures: %d",
            kernel, exposures->num_of_exposures);
    error_triple(record);
    return 2;
  }
  if (decompand->enable == 0) {
    jeb_log(0, "JEBRUX: ERROR: direct_vuq_parsed_sensor_decompand is disabled, cannot take pedestal from it");
    error_triple(record);
    return 2;
  }
  return 0;
}

}  // namespace rux::dol_lite
