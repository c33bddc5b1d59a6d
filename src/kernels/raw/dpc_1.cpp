// Defect pixel correction of the first generations. vmo_dpc scales four tuned strength curves into
// the hot and cold detection units; dpc_1_1 and dpc_1_3 turn three-knot detection curves into
// eight-knot units and add HDR weights from the white balance, the softness unit and, for
// dpc_1_3, the median protection, the directional details and the phase-detection set-up.
#include "kernels/raw/dpc_1.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "kernel_class/kernel_contract.h"
#include "kernels/raw/dpc_config.h"
#include "kernels/raw/dpc_fields.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/isp/defect_pixel.h"
#include "utils/exported_call.h"
#include "utils/round_and_wrap.h"

namespace {

namespace dpc = rux_dpc_utils;

// Eight knot positions at steps of 18 from 0, ending at 127, shared by all four detection units.
constexpr int32_t kCurveKnots[8] = {0, 18, 36, 54, 72, 90, 108, 127};

}  // namespace

// Only the even curve entries 0, 2, ..., 14 are sampled. There are seven y values for eight knots,
// so the last sample feeds only the final slope. For example, percent 50 and scale 2.5 give c =
// 1.25, so curve values 0 and 36 become 0 and 45. The first segment then has rise 2.5 over width
// 18, slope 20 and y 0.
void jeb_rux_internal_dpc_scale_curve_calculate_slope(int32_t percent, const int32_t x[8], const int32_t curve[15],
                                                      int32_t y[7], int32_t slope[7], float scale, int32_t maximum) {
  if (percent == 100) {
    for (int k = 0; k < 7; ++k) {
      y[k] = maximum;
      slope[k] = 0;
    }
    return;
  }
  const float c = static_cast<float>(percent) * scale / 100.0f;
  float samples[8];
  for (int k = 0; k < 8; ++k) samples[k] = static_cast<float>(curve[2 * k]) * c;
  for (int k = 0; k < 7; ++k) {
    const int32_t width = x[k + 1] - x[k];
    // A zero-width segment gets a flat slope instead of a division by zero.
    const float rise = width == 0 ? 0.0f : (samples[k + 1] - samples[k]) / static_cast<float>(width);
    // Slopes are in eighths, truncated and held to the 16-bit signed range. Levels are rounded and
    // held to 0..maximum.
    slope[k] = std::clamp(rux::numeric::trunc_to_int(rise * 8.0f), -32768, 32767);
    y[k] = std::clamp(rux::numeric::round_half_away_f(samples[k]), 0, maximum);
  }
}

int32_t jeb_rux_compute_dpc(bool flag, const jeb_isp_vmo_run_kernels* run_kernel,
                            const rux::jeb_rux_algo_vmo_dpc_t* tuning, jeb_rux_isp_vmo_dpc_t* record) {
  if (!rux::contract::has_output(record, "dpc", "JEBRUX: ERROR: DPC ERROR: output ptr is not valid!")) return -1;
  // flag true selects the 11-bit set (maximum 2047, scale 1.25, shift 4); false selects the 12-bit
  // set (4095, 2.5, 3).
  const int32_t maximum = flag ? 2047 : 4095;
  const float scale = flag ? 1.25f : 2.5f;
  const int32_t bitreduceshift = flag ? 4 : 3;
  // A null run_kernel is accepted here and treated like a missing resolution history.
  const jeb_isp_vmo_resolution_info* history = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;

  set_default_values(record);
  record->bitreduceshift = bitreduceshift;
  // The frame size is written before the tuning check, so a missing tuning still leaves it filled
  // when a history exists.
  if (history != nullptr) {
    record->frame_width = history->output_width;
    record->frame_height = history->output_height;
  }
  if (tuning == nullptr || history == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: DPC ERROR: input parameters or resolution_history missing! Setting default output.");
    return -1;
  }

  // A bad configunitfix curve gives -1, but the four detection units are still computed.
  int32_t result = 0;
  record->configunitfix_y[0] = 0;
  record->configunitfix_y[1] = 0;
  record->configunitfix_y[2] = 256;
  if (tuning->fix_x1 < tuning->fix_x2) {
    const int64_t span = int64_t{tuning->fix_x2} - tuning->fix_x1;
    const int32_t fix[4] = {1, tuning->fix_x1, tuning->fix_x2, 127};
    std::memcpy(record->configunitfix_x, fix, sizeof(fix));
    record->configunitfix_slope[0] = 0;
    // Integer division. For example, x1 = 32 and x2 = 96 give span 64 and slope 4 * 8 = 32, and
    // any span above 256 gives 0. The fallback slope of 2048 is what this formula gives for the
    // fallback span of 1.
    record->configunitfix_slope[1] = static_cast<int32_t>((256 / span) * 8);
    record->configunitfix_slope[2] = 0;
  } else {
    jeb_log(0, "JEBRUX: ERROR: DPC EROR: Fix x curve tuning values invalid! (x1 >= x2). Setting default values.");
    const int32_t fix[4] = {1, 63, 64, 127};
    const int32_t fix_slope[3] = {0, 2048, 0};
    std::memcpy(record->configunitfix_x, fix, sizeof(fix));
    std::memcpy(record->configunitfix_slope, fix_slope, sizeof(fix_slope));
    result = -1;
  }

  struct Unit {
    int32_t* x;
    int32_t* y;
    int32_t* slope;
    int32_t percent;
    const int32_t* curve;
  };
  // Strength 100 becomes percent 0, so all levels and slopes are 0. Strength 0 becomes percent
  // 100, so every level is set to maximum. The 64-bit subtraction keeps extreme strengths from
  // overflowing.
  const auto complement = [](int32_t strength) { return rux::numeric::saturate_to_int(int64_t{100} - strength); };
  const Unit units[4] = {
      {record->configunithotdistvsneighb_x, record->configunithotdistvsneighb_y,
       record->configunithotdistvsneighb_slope, complement(tuning->hot_correction_strength),
       tuning->hot_correction_strength_curve},
      {record->configunithotdistvsmedian_x, record->configunithotdistvsmedian_y,
       record->configunithotdistvsmedian_slope, tuning->hot_detail_preservation, tuning->hot_detail_preservation_curve},
      {record->configunitcolddistvsneighb_x, record->configunitcolddistvsneighb_y,
       record->configunitcolddistvsneighb_slope, complement(tuning->cold_correction_strength),
       tuning->cold_correction_strength_curve},
      {record->configunitcolddistvsmedian_x, record->configunitcolddistvsmedian_y,
       record->configunitcolddistvsmedian_slope, tuning->cold_detail_preservation,
       tuning->cold_detail_preservation_curve},
  };
  for (const Unit& unit : units) {
    std::memcpy(unit.x, kCurveKnots, sizeof(kCurveKnots));
    jeb_rux_internal_dpc_scale_curve_calculate_slope(unit.percent, kCurveKnots, unit.curve, unit.y, unit.slope, scale,
                                                     maximum);
  }
  return result;
}

int32_t jeb_rux_compute_vmo_dpc(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_dpc_t* tuning,
                                jeb_rux_isp_vmo_dpc_t* record) {
  if (!rux::contract::has_output(record, "vmo_dpc", "JEBRUX: ERROR: DPC ERROR: output ptr is not valid!")) return -1;
  // Always the 11-bit set.
  return jeb_rux_compute_dpc(true, run_kernel, tuning, record);
}

void dpc_1_1_default(jeb_rux_isp_dpc_1_1_t* record) { set_default_values(record); }

int32_t jeb_rux_compute_dpc_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_dpc_1_1_t* tuning,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* gains, jeb_rux_isp_dpc_1_1_t* record) {
  if (!rux::contract::has_output(record, "dpc_1_1", "JEBRUX: ERROR: DPC_1_1 ERROR: output ptr is not valid!"))
    return -1;
  // Defaulting comes first, so every early return leaves the defaults in place.
  dpc_1_1_default(record);
  // The white-balance gains are as mandatory as the tuning: the HDR weights are made from them.
  if (tuning == nullptr || gains == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: DPC_1_1 ERROR: input parameters missing!");
    return -1;
  }
  // This return writes no log, unlike the one above.
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return -1;
  record->frame_width = run_kernel->resolution_history->output_width;
  record->frame_height = run_kernel->resolution_history->output_height;
  // The HDR weights and the softness unit are written after the detection units, so they take
  // precedence over anything the units wrote to the same fields.
  dpc::prepare_detection_units(*tuning, record);
  dpc::hdr_weights(*gains, record);
  dpc::setCfgUnitFix(tuning->softness_thr, record->configunitfix_x, record->configunitfix_y,
                     record->configunitfix_slope);
  // A nonzero type_selection keeps the types set so far. Zero forces every pelesttype to 1, every
  // dtype to 0 and the bayer_dpc1 masks.
  if (tuning->type_selection != 0) return 0;
  std::fill(std::begin(record->pelesttype), std::end(record->pelesttype), 1);
  std::fill(std::begin(record->dtype), std::end(record->dtype), 0);
  std::memcpy(record->pmasks, dpc::masks::bayer_dpc1(), sizeof(record->pmasks));
  return 0;  // dmasks keep their default
}

int32_t jeb_rux_compute_dpc_1_3(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_dpc_1_3_t* tuning,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* gains, const vuq_general_data_t* sensor,
                                const vuq_phase_difference_t* phase_difference, jeb_rux_isp_dpc_1_3_t* record) {
  // phase_difference is optional and so is not tested here.
  if (run_kernel == nullptr || tuning == nullptr || gains == nullptr || sensor == nullptr || record == nullptr) {
    jeb_log(0, "DPC_1_3 compute argument error ");
    return dpc::kStatusMissing;
  }
  // A disabled entry sets only bypass and leaves the rest of the record untouched, since
  // defaulting comes after this.
  if (run_kernel->enable == 0) {
    record->bypass = 1;
    return 0;
  }
  jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  set_default_values(record);
  // Without a resolution history there is no frame to describe: the defaults stand.
  if (history == nullptr) {
    jeb_log(0, "DPC_1_3 compute argument error ");
    return dpc::kStatusMissing;
  }

  // These explicit values go over the defaults just written, and the units computed next run after
  // them.
  record->bypass = tuning->bypass;
  std::fill(std::begin(record->afxoffset), std::end(record->afxoffset), 0);
  std::fill(std::begin(record->afyoffset), std::end(record->afyoffset), 0);
  std::fill(std::begin(record->configunitrawvslb_x), std::end(record->configunitrawvslb_x), 0);
  std::fill(std::begin(record->configunitrawvslb_y), std::end(record->configunitrawvslb_y), 0);
  std::fill(std::begin(record->configunitrawvsub_x), std::end(record->configunitrawvsub_x), 0);
  std::fill(std::begin(record->configunitrawvsub_y), std::end(record->configunitrawvsub_y), 0);
  std::fill(std::begin(record->pelesttype), std::end(record->pelesttype), 1);
  std::memcpy(record->pmasks, dpc::masks::bayer_dpc1(), sizeof(record->pmasks));
  std::fill(std::begin(record->use_nlm), std::end(record->use_nlm), 1);
  record->clamping_disable = 0;

  dpc::prepare_detection_units(*tuning, record);
  dpc::hdr_weights(*gains, record);
  record->saturation_thr = tuning->saturation_thr;
  dpc::setCfgUnitFix(tuning->softness_thr, record->configunitfix_x, record->configunitfix_y,
                     record->configunitfix_slope);
  dpc::setMedProtection(tuning->brightness_thr, tuning->darkness_thr, record->configunit_med_protection_x,
                        record->configunit_med_protection_y, record->configunit_med_protection_slope);
  dpc::fill_directional_details(tuning->directional_details_thr, record);
  record->afenable = tuning->afenable;
  record->frame_width = history->output_width;

  // Without phase-difference data the set-up is left at the values above, and the call succeeds.
  if (phase_difference == nullptr) return 0;
  // The pattern search needs its matrix: without memory for it the kernel fails.
  return rux::failure_on_exception(-1, [&] { return dpc::fill_pdaf_setup(history, phase_difference, sensor, record); });
}
