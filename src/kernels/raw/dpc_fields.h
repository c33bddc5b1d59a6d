// Field groups that several defect pixel records share under the same names (dpc_1_1, dpc_1_3,
// dpc_2_0, gd_dpc_2_1): the detection units and HDR weights, the second generation's curve set,
// and the phase-detection grid and pattern set-up.
#pragma once

#include <cstdint>

#include "kernels/raw/dpc_config.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "utils/pdaf_patterns.h"

namespace rux_dpc_utils {

// The four detection units of a record, each filled from the three-knot curve of the same name.
template <typename Tuning, typename Record>
void prepare_detection_units(const Tuning& t, Record* r) {
  prepareCU(t.configunitcolddistvsmedian_x, t.configunitcolddistvsmedian_y, r->configunitcolddistvsmedian_x,
            r->configunitcolddistvsmedian_y, r->configunitcolddistvsmedian_slope);
  prepareCU(t.configunitcolddistvsneighb_x, t.configunitcolddistvsneighb_y, r->configunitcolddistvsneighb_x,
            r->configunitcolddistvsneighb_y, r->configunitcolddistvsneighb_slope);
  prepareCU(t.configunithotdistvsmedian_x, t.configunithotdistvsmedian_y, r->configunithotdistvsmedian_x,
            r->configunithotdistvsmedian_y, r->configunithotdistvsmedian_slope);
  prepareCU(t.configunithotdistvsneighb_x, t.configunithotdistvsneighb_y, r->configunithotdistvsneighb_x,
            r->configunithotdistvsneighb_y, r->configunithotdistvsneighb_slope);
}

// HDR weights from a copy of the white-balance gains, raised to at least 1/16 of the largest.
template <typename Record>
void hdr_weights(const rux::jeb_rux_algo_wb_gains_accurate_t& gains, Record* r) {
  rux::jeb_rux_algo_wb_gains_accurate_t revised = gains;
  reviseWbGains(&revised);
  createHdrWeights(&revised, r->hdrfactors, r->hdrfactorsinverse);
}

// The curve set of the second generation (dpc_2_0, gd_dpc_2_1): detection units, HDR weights,
// saturation, softness, median protection and median blend.
template <typename Record>
void fill_dpc2_curves(const rux::jeb_rux_algo_dpc_2_0_t& t, const rux::jeb_rux_algo_wb_gains_accurate_t& gains,
                      Record* r) {
  prepare_detection_units(t, r);
  hdr_weights(gains, r);
  r->saturation_thr = t.saturation_thr;
  setCfgUnitFix(t.softness_thr, r->configunitfix_x, r->configunitfix_y, r->configunitfix_slope);
  setMedProtection(t.brightness_thr, t.darkness_thr, r->configunit_med_protection_x, r->configunit_med_protection_y,
                   r->configunit_med_protection_slope);
  configMedBlend(t.med_blend_power, r->config_median_blend_x, r->config_median_blend_y, r->config_median_blend_slope);
}

// The five directional-detail thresholds.
template <typename Record>
void fill_directional_details(int32_t threshold, Record* r) {
  setDirectionalDetails(threshold, &r->sad1_thr, &r->sad2_thr, &r->pixel_diff_thr, &r->min_direction_sad_thr,
                        &r->max_direction_sad_thr);
}

// The grid of every listed PDAF pixel (valid flag, periods, offsets within the crop). Returns the
// extraction status; the grid is written only when it succeeded.
template <typename Record>
int32_t fill_pdaf_grid(jeb_isp_vmo_resolution_info* history, const vuq_phase_difference_t* pd, Record* r) {
  dpc_utils_pdaf_extract_output_t pixels{};
  const int32_t status = dpc_utils::extractPDAFS(history, pd, &pixels);
  if (status != 0) return status;
  const int count = pd->pdaf_pixel_count < kMaxPdafPixels ? pd->pdaf_pixel_count : kMaxPdafPixels;
  for (int i = 0; i < count; ++i) {
    r->paf_grid_en[i] = pixels.valid[i];
    r->afxperiod[i] = pixels.period_x[i];
    r->afyperiod[i] = pixels.period_y[i];
    r->afxoffset[i] = pixels.x[i];
    r->afyoffset[i] = pixels.y[i];
  }
  return status;
}

// The crop window of the recognised pattern and its rearrangement flag.
template <typename Record>
void copy_pdaf_window(const jeb_rux_dpc_utils_pdaf_pattern_output_t& p, Record* r) {
  r->paf_pattern_rearrangement_en = p.pattern9_flag;
  r->afsXStart = p.first_x;
  r->afsXEnd = p.last_x;
  r->afsYStart = p.first_y;
  r->afsYEnd = p.last_y;
  r->afsXStartCropEn = p.flags[0];
  r->afsXEndCropEn = p.flags[1];
  r->afsYStartCropEn = p.flags[2];
  r->afsYEndCropEn = p.flags[3];
}

// The grid, then the pattern with its full output set-up (output mode, swaps, size, window, row
// drops), as dpc_1_3 and dpc_2_0 carry it. Returns the extraction status ORed with the pattern
// status (only the extraction status when no pattern is recognised).
template <typename Record>
int32_t fill_pdaf_setup(jeb_isp_vmo_resolution_info* history, const vuq_phase_difference_t* pd,
                        const vuq_general_data_t* sensor, Record* r) {
  const int32_t extracted = fill_pdaf_grid(history, pd, r);
  for (int32_t& drop : r->drop_pattern) drop = 0;
  jeb_rux_dpc_utils_pdaf_pattern_output_t p{};
  const int32_t found = determine_pdaf_patterns(history, pd, sensor, &p);
  if (found == JEB_ERR_UNSUPPORTED) return extracted;
  if (found != 0) return extracted | found;
  r->paf_output_mode = p.paf_output_mode;
  r->swapping1stbc = p.swapping1stbc;
  r->swapping1stcd = p.swapping1stcd;
  r->swapping2ndbc = p.swapping2ndbc;
  r->swapping2ndcd = p.swapping2ndcd;
  r->pdaf_width = p.pdaf_width;
  r->pdaf_height = p.pdaf_height;
  copy_pdaf_window(p, r);
  for (int i = 0; i < kMaxPdafPixels; ++i) r->drop_pattern[i] = p.drop_pattern[i];
  r->drop_period = p.drop_period;
  return extracted;
}

}  // namespace rux_dpc_utils
