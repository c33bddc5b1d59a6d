// Dynamic range compression (drc_2): the global tone curve and the defog curve of the local
// tone-mapping result, the sharpening amounts of the tuning and the LTM weight.
#include <algorithm>

#include "rux/direct_results/misc.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;

// Knee counts of the GTM and defog curves; every copy below moves exactly this many entries from
// the LTM result into the record.
constexpr int kGtmKnees = 32;
constexpr int kDefogKnees = 64;

// Pass-through curves: the identity on knees 1, 2, 4, ..., 16384, 32767 (GTM) and every 512 levels
// (defog), unit slopes, no sharpening, no local tone mapping.
void write_pass_through(jeb_rux_isp_drc_2_t* record) {
  record->bypass = 1;
  record->gtm_resolution = 0;
  for (int k = 0; k < kGtmKnees; ++k) {
    // Knees 0..14 are 1 << k (1 to 16384), knee 15 is 32767, and knees 16..31 are 0.
    const int32_t knee = k < 15 ? int32_t{1} << k : k == 15 ? 32767 : 0;
    record->gtm_offset_vec[k] = knee;
    record->gtm_x_cord_vec[k] = knee;
    record->gtm_slope_vec[k] = 1;
  }
  record->gtm_x_cord_max = 32767;
  record->gtm_exponent = 0;
  for (int k = 0; k < kDefogKnees; ++k) {
    // Knee k sits at 512 * k, so the 64 knees run from 0 to 32256.
    record->gce_defog_offset_vec[k] = 512 * k;
    record->gce_defog_x_cord_vec[k] = 512 * k;
    record->gce_defog_slope_vec[k] = 1;
  }
  record->gce_defog_x_cord_max = 32767;
  record->gce_defog_exponent = 0;
  record->gce_defog_resolution = 0;
  record->defog_A0 = 0;
  record->defog_A1 = 0;
  record->sharp_amountL = 0;
  record->sharp_maxL = 0;
  record->sharp_thrL = 0;
  record->sharp_amountS = 0;
  record->sharp_maxS = 0;
  record->sharp_thrS = 0;
  record->ltm_enable = 0;
  record->ltm_weight = 0;
}

// A sharpening amount in percent as Q10, and a maximum in percent as a negative Q15 level.
int32_t amount_q10(int32_t percent) {
  // Example: 50 percent gives 0.5 * 1024 = 512. Results are held to 0..32767, so a negative
  // percent gives 0.
  return std::clamp(round_half_away_f(static_cast<float>(percent) / 100.0f * 1024.0f), 0, 32767);
}
int32_t max_q15(int32_t percent) {
  // Example: 25 percent gives -0.25 * 32768 = -8192. Results are held to -32768..0, so 100 percent
  // and above give -32768.
  return std::clamp(round_half_away_f(-static_cast<float>(percent) / 100.0f * 32768.0f), -32768, 0);
}

}  // namespace

int32_t jeb_rux_compute_drc_2(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_drc_2_t* drc_2,
                              const jeb_ltm_drc_params* ltm, jeb_rux_isp_drc_2_t* record) {
  if (record == nullptr) return -1;
  // Any missing input, a disabled kernel or a tuning bypass of exactly 1 yields the pass-through
  // curves and still returns 0. Only a null record returns -1, and then nothing is written.
  if (drc_2 == nullptr || ltm == nullptr || run_kernel == nullptr || run_kernel->enable == 0 || drc_2->bypass == 1) {
    write_pass_through(record);
    return 0;
  }
  record->bypass = 0;
  record->gtm_x_cord_max = ltm->gtm_x_cord_max;
  record->gtm_exponent = ltm->gtm_exponent;
  record->gtm_resolution = ltm->gtm_slope_resolution;
  std::copy(ltm->gtm_offsets, ltm->gtm_offsets + kGtmKnees, record->gtm_offset_vec);
  std::copy(ltm->gtm_slopes, ltm->gtm_slopes + kGtmKnees, record->gtm_slope_vec);
  std::copy(ltm->gtm_x_cords, ltm->gtm_x_cords + kGtmKnees, record->gtm_x_cord_vec);
  std::copy(ltm->defog_offsets, ltm->defog_offsets + kDefogKnees, record->gce_defog_offset_vec);
  std::copy(ltm->defog_slopes, ltm->defog_slopes + kDefogKnees, record->gce_defog_slope_vec);
  std::copy(ltm->defog_x_cords, ltm->defog_x_cords + kDefogKnees, record->gce_defog_x_cord_vec);
  record->gce_defog_x_cord_max = ltm->defog_x_cord_max;
  record->gce_defog_exponent = ltm->defog_exponent;
  record->gce_defog_resolution = ltm->defog_resolution;
  // The defog coefficients are zero on both paths.
  record->defog_A0 = 0;
  record->defog_A1 = 0;
  record->sharp_amountL = amount_q10(drc_2->sharp_amountL);
  record->sharp_maxL = max_q15(drc_2->sharp_maxL);
  record->sharp_thrL = drc_2->sharp_thrL;
  record->sharp_amountS = amount_q10(drc_2->sharp_amountS);
  record->sharp_maxS = max_q15(drc_2->sharp_maxS);
  record->sharp_thrS = drc_2->sharp_thrS;
  // ltm_off is inverted into an enable: 0 gives 1, and any other value gives 0.
  record->ltm_enable = ltm->ltm_off == 0 ? 1 : 0;
  record->ltm_weight = ltm->ltm_weight;
  return 0;
}
