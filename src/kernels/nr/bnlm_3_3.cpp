/*
 * Builds the bnlm_3_3 register record. The gate accepts a run only with an entry, a first input, a
 * resolution history and the kernel enabled. The per-frame stage feeds the unpacked inputs to the
 * shared bnlm3 calculation as variant k3_3. It then clamps the detection and noise-model fields,
 * copies the geometry and edge fields as computed, and copies four 32-entry shading tables.
 * radial_shading_tables makes those tables: each channel's gain minus one, averaged over rings of
 * whole distance from the grid centre and resampled at 32 equal steps out to the farthest corner.
 */
#include "kernels/nr/bnlm_3_3.h"

#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/bnlm_3_2.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "utils/round_and_wrap.h"

namespace {

// Clamps v into lo..hi; if lo exceeds hi the result is hi.
int32_t limit(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }

// Rings of the shading table out to the farthest corner: up to 91 for a 128 x 128 table.
constexpr int kRings = 128;

// Rings of the shading table: one per whole distance from the centre out to the farthest corner.
int32_t ring_count(int32_t w, int32_t h) {
  const int32_t hw = w / 2;
  const int32_t hh = h / 2;
  const float dmax =
      std::sqrt(static_cast<float>(hh) * static_cast<float>(hh) + static_cast<float>(hw) * static_cast<float>(hw));
  // For a 128 x 128 grid, dmax = sqrt(64² + 64²) ≈ 90.5, giving 90 + 1 = 91 rings; the cap keeps
  // the count within the fixed arrays.
  return std::min(rux::numeric::trunc_to_int(static_cast<double>(dmax)) + 1, kRings);
}

}  // namespace

// Null gives false. The result is true only when both half-sides are 0, so dmax is 0 and there is
// one ring.
bool rux::bnlm3::radial_shading_tables_log(const jeb_rux_algo_shading_table_t* shading) {
  if (shading == nullptr) return false;
  return ring_count(rux::bnlm::shading_grid_side(shading->width), rux::bnlm::shading_grid_side(shading->height)) < 2;
}

void rux::bnlm3::radial_shading_tables(const jeb_rux_algo_shading_table_t* shading,
                                       const jeb_rux_algo_wb_gains_accurate_t* wb, bool white_balance,
                                       int32_t radial_power, int32_t (*lut)[32]) {
  // Zeroing comes first, so a null table leaves every entry 0.
  for (int c = 0; c < 4; ++c) std::fill_n(lut[c], 32, 0);
  if (shading == nullptr) return;
  // A side outside 0..128 counts as its nearest bound (the frame clamps it already).
  const int32_t w = rux::bnlm::shading_grid_side(shading->width);
  const int32_t h = rux::bnlm::shading_grid_side(shading->height);
  const int32_t hw = w / 2;
  const int32_t hh = h / 2;
  const float* tables[4] = {shading->channel_gr, shading->channel_gb, shading->channel_r, shading->channel_b};
  // Without white-balance gains each channel counts as gain 1.
  const float gains[4] = {wb != nullptr ? wb->gr : 1.0f, wb != nullptr ? wb->gb : 1.0f, wb != nullptr ? wb->r : 1.0f,
                          wb != nullptr ? wb->b : 1.0f};
  // radial_power is in 64ths: 64 scales by 1.0.
  const float kr = static_cast<float>(radial_power) / 64.0f;
  const float dmax =
      std::sqrt(static_cast<float>(hh) * static_cast<float>(hh) + static_cast<float>(hw) * static_cast<float>(hw));
  const int32_t rings = ring_count(w, h);
  // 31 steps span 0..dmax, so entry 31 falls at the farthest corner, up to float rounding in the
  // running sum.
  const float step = dmax / 31.0f;
  for (int c = 0; c < 4; ++c) {
    float sum[kRings] = {};
    int32_t count[kRings] = {};
    float pos[kRings] = {};
    const float* table = tables[c];
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const int32_t d2 = (x - hw) * (x - hw) + (y - hh) * (y - hh);
        // A cell's ring is its distance truncated. The cap at 127 keeps the index inside the
        // arrays, although ring_count already bounds the rings read.
        const int32_t ring = std::min(static_cast<int32_t>(std::sqrt(static_cast<float>(d2))), kRings - 1);
        sum[ring] += table[y * w + x] - 1.0f;
        ++count[ring];
      }
    }
    // A ring no cell falls in (a table of one row or column) holds 0.
    for (int32_t ring = 0; ring < rings; ++ring) {
      pos[ring] = static_cast<float>(ring);
      // Each ring's value becomes the mean of (gain − 1) over its cells.
      sum[ring] = count[ring] != 0 ? sum[ring] / static_cast<float>(count[ring]) : 0.0f;
    }
    float at = 0.0f;
    for (int i = 0; i < 32; ++i) {
      const float v = bnlm_utils::interpolate(pos, sum, rings, at);
      // Example: ring mean 0.5, radial_power 64, no white balance: 0.5 × 1 × 512 = 256.
      const float e = white_balance ? v * kr * gains[c] * 512.0f : v * kr * 512.0f;
      // Gains below 1 give a negative e and clamp to 0; large gains clamp to 1023.
      lut[c][i] = limit(rux::numeric::trunc_to_int(static_cast<double>(e)), 0, 1023);
      at += step;
    }
  }
}

namespace rux {

// The stream-constant stage has no change test; the per-frame stage is marked always changed, so
// it runs on every call.
const quz::vector<RuxKernel_bnlm_3_3::callPair, 2> RuxKernel_bnlm_3_3::mCallPairs = {
    {&RuxKernel_bnlm_3_3::jeb_wug_compute_bnlm_3_3_stream_constant, nullptr},
    {&RuxKernel_bnlm_3_3::jeb_wug_compute_bnlm_3_3, always_changed()},
};

// Gate: bypass is written when the run is not computable, and nothing is written otherwise.
int32_t RuxKernel_bnlm_3_3::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const bool computable = run_kernel != nullptr && std::get<0>(in) != nullptr &&
                          run_kernel->resolution_history != nullptr && run_kernel->enable != 0;
  return contract::gate(record, computable, true, contract::WriteBypass{}, contract::WriteNothing{});
}

int32_t RuxKernel_bnlm_3_3::jeb_wug_compute_bnlm_3_3_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& /*in*/, OutputType* /*output*/) {
  return 0;
}

int32_t RuxKernel_bnlm_3_3::jeb_wug_compute_bnlm_3_3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  return jeb_rux_calculate_bnlm_3_3(run_kernel, in, output);
}

#define RUX_BNLM33_LIMIT_S(type, name, min, max, ...) record->name = limit(w.name, min, max);
#define RUX_BNLM33_LIMIT_A(type, name, count, min, max, ...) \
  for (int i = 0; i < count; ++i) record->name[i] = limit(w.name[i], min, max);
int32_t RuxKernel_bnlm_3_3::jeb_rux_calculate_bnlm_3_3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) const {
  bnlm3::CalcInputs c;
  c.entry = run_kernel;
  const jeb_rux_system_api_bnlm_3_3_t* api = nullptr;
  // The tie order must match the Inputs tuple; the system-API record comes last.
  std::tie(c.bnlm3_3, c.wb, c.general, c.shading, c.manual, c.sve, c.exposure, c.dlexa, c.dol, api) = in;
  // A missing system-API record means luma mode 0, Bayer input.
  c.luma = api != nullptr ? api->luma_mode : 0;
  const bnlm3::Calculated& calc = bnlm3::calculated(bnlm3::Variant::k3_3, c);
  const jeb_rux_isp_bnlm_3_2_t& w = calc.record;
  jeb_rux_isp_bnlm_3_3_t* record = output->record();
  // Each listed field is clamped into its min..max, element by element for arrays.
  RUX_ISP_BNLM3_DETECTION_FIELDS(RUX_BNLM33_LIMIT_S, RUX_BNLM33_LIMIT_A)
  RUX_ISP_BNLM3_NOISE_MODEL_FIELDS(RUX_BNLM33_LIMIT_S, RUX_BNLM33_LIMIT_A)
  // Stored as computed: the tuning's format and bypass, the luma mode, the geometry and the edge
  // thresholds that no normalisation scaled.
  record->bayer_fmt = w.bayer_fmt;
  record->bypass = w.bypass;
  record->run_on_y = w.run_on_y;
  record->minmax_hv_edge_density_thr = w.minmax_hv_edge_density_thr;
  // With a nonzero nm_norm_scale, this line leaves the record's hv_edge_density_thr as the lines
  // above set it.
  if (w.nm_norm_scale == 0) record->hv_edge_density_thr = w.hv_edge_density_thr;
  record->start_col = w.start_col;
  record->start_row = w.start_row;
  record->coordinates_shift = w.coordinates_shift;
  record->rx_sqr_start = w.rx_sqr_start;
  record->ry_sqr_start = w.ry_sqr_start;
  record->delta_y_counter = w.delta_y_counter;
  record->delta_x_counter = w.delta_x_counter;
  // The channel order gr, gb, r, b follows the tables array in radial_shading_tables.
  std::copy_n(calc.lsc_lut[0], 32, record->lsc_coeff_lut_gr);
  std::copy_n(calc.lsc_lut[1], 32, record->lsc_coeff_lut_gb);
  std::copy_n(calc.lsc_lut[2], 32, record->lsc_coeff_lut_r);
  std::copy_n(calc.lsc_lut[3], 32, record->lsc_coeff_lut_b);
  output->mOutputFlag = true;
  return 0;
}
#undef RUX_BNLM33_LIMIT_S
#undef RUX_BNLM33_LIMIT_A

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(bnlm_3_3, rux::RuxKernel_bnlm_3_3, 10)
