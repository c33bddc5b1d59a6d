// The medium-band helpers that vmo_xnr4_m, vmo_xnr4_mh and xnr_dss share around the exported
// computation of rux/utils/xnr4_utils.h: its per-thread kept form, the quantised Gaussian, the YUV
// noise matrix, the fixed medium-band tables, and the manual noise control turned into band powers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "records/tables/yuv_nr_tables.h"
#include "rux/records/algo_records.h"
#include "rux/rux_types.h"
#include "rux/utils/xnr4_utils.h"

namespace jeb_rux_xnr4_utils {

// xnr4_mf_params_calc into `out` (zeroed first), kept per thread while every byte it reads stays:
// the medium-band outputs depend on tuning and 3A records alone. A computation that logs a missing
// input is made afresh each time, so that it logs each time.
void xnr4_mf_params_kept(bool radial, const jeb_isp_vmo_resolution_info& resolution,
                         const rux::jeb_rux_algo_lsca_results_xnr_t* lsca, const rux::jeb_rux_algo_vmo_xnr4_m_t& m,
                         const rux::jeb_rux_algo_linear_rgb2luma_t* luma,
                         const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                         const rux::jeb_rux_algo_color_correction_matrix_t* ccm, xnr4_mf_calc_outputs& out);

// A 7 x 7 Gaussian of sigma / 1024 in Q7, the centre taking the remainder (held to 0..127).
void quantised_gaussian_7x7(int32_t sigma, int32_t (&taps)[49]);

// The frame's YUV noise matrix from the luma weights, white-balance gains and colour-correction
// matrix; returns its largest element. Any record missing gives an all-zero matrix.
float yuv_noise_matrix(const rux::jeb_rux_algo_linear_rgb2luma_t* luma, const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                       const rux::jeb_rux_algo_color_correction_matrix_t* ccm, float (&n)[9]);

// Fixed tables of the medium band: 256 / sqrt(i) (entry 0 = 255) and the 1/sqrt config unit.
inline constexpr int32_t kOneDiv64Lut[64] = {255, 255, 181, 148, 128, 114, 105, 97, 91, 85, 81, 77, 74, 71, 68, 66,
                                      64,  62,  60,  59,  57,  56,  55,  53, 52, 51, 50, 49, 48, 48, 47, 46,
                                      45,  45,  44,  43,  43,  42,  42,  41, 40, 40, 40, 39, 39, 38, 38, 37,
                                      37,  37,  36,  36,  36,  35,  35,  35, 34, 34, 34, 33, 33, 33, 33, 32};
inline constexpr int32_t kDivSqrtOffset[16] = {32, 32, 32, 31, 30, 29, 26, 23, 18, 14, 11, 8, 6, 4, 3, 2};
inline constexpr int32_t kDivSqrtSlope[16] = {0,     0,    -16384, -8192, -4096, -6144, -3072, -2560,
                                       -1024, -384, -192,   -64,   -32,   -8,    -4,    -2};
inline constexpr int32_t kDivSqrtX[17] = {64,  65,  66,   68,   72,   80,   96,    128,  192,
                                   320, 576, 1088, 2112, 4160, 8256, 16448, 32767};

// The fixed registers of the medium band that vmo_xnr4_m, vmo_xnr4_mh and xnr_dss share: the joint
// bilateral weight thresholds, range weights, 1/sqrt table and config unit.
template <typename Record>
void write_fixed_medium_tables(Record* record) {
  record->jbl_weight_th_mf_y = 100;
  record->jbl_weight_th_mf_c = 100;
  std::copy(std::begin(rux::yuv_nr_tables::kRangeWeightLut), std::end(rux::yuv_nr_tables::kRangeWeightLut),
            record->range_weight_lut);
  std::copy(std::begin(kOneDiv64Lut), std::end(kOneDiv64Lut), record->one_div_64_lut);
  record->xcu_divsqrt_exp = 11;
  record->xcu_divsqrt_slp_a_res = 15;
  std::copy(std::begin(kDivSqrtOffset), std::end(kDivSqrtOffset), record->xcu_divsqrt_offset);
  std::copy(std::begin(kDivSqrtSlope), std::end(kDivSqrtSlope), record->xcu_divsqrt_slope);
  std::copy(std::begin(kDivSqrtX), std::end(kDivSqrtX), record->xcu_divsqrt_x);
}

// The manual offset and whether the block is forced off: a disabled kernel or manual level 0.
struct ManualOffset {
  char offset;
  bool forced;
};
inline ManualOffset manual_offset(const jeb_isp_vmo_run_kernels* run_kernel,
                           const rux::jeb_rux_algo_manual_noise_control_t* manual) {
  if ((run_kernel != nullptr && run_kernel->enable == 0) || (manual != nullptr && manual->level == 0)) {
    return {static_cast<char>(-128), true};
  }
  return {manual != nullptr ? static_cast<char>(static_cast<unsigned char>(manual->strength & 0xFF)) : '\0', false};
}

}  // namespace jeb_rux_xnr4_utils

// Band powers of the manual noise control (0..32767; hf_chroma kept as a fraction 0..1).
struct manual_power_vmo_xnr4_m {
  int32_t mf_luma;
  int32_t rad_mf_luma;
  int32_t mf_chroma;
  int32_t rad_mf_chroma;
};
struct manual_power_vmo_xnr4_mh {
  int32_t hf_luma;
  float hf_chroma;
  int32_t mf_luma;
  int32_t rad_mf_luma;
  int32_t mf_chroma;
  int32_t rad_mf_chroma;
};

// Each tuning power P (0..32768) shifted by offset / 128: x = P / 32768 + offset / 128, held to 0..1
// and scaled to 32767.
void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_vmo_xnr4_m_t* m, manual_power_vmo_xnr4_m& out);
void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_xnr_dss_t* m, manual_power_vmo_xnr4_m& out);
void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_vmo_xnr4_m_t* m,
                                const rux::jeb_rux_algo_vmo_xnr4_h_t* h, manual_power_vmo_xnr4_mh& out);
