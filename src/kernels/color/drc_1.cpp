// Dynamic range compression (drc_1): 16 x 16 upsampling weights of a gain map given on a grid of
// 16-pixel blocks, the local contrast enhancement settings, the gain and weight maps of the local
// tone-mapping result and its global tone curve.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/jeb_log.h"
#include "run/last_write.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace {

constexpr int kBlock = 16;
constexpr int kMapEntries = 133584;
constexpr int kGtmKnees = 32;

// A weight in Q15, at most 32767.
int32_t weight_q15(double w) { return std::min(32767, rux::numeric::trunc_to_int(w * 32768.0)); }

// An LCE term in Q8 clamped to 16 bits; a term divided by a zero sigma (infinite or not a number)
// takes the lower bound.
int32_t lce_term(double v) {
  if (!std::isfinite(v)) return -32768;
  return std::clamp(rux::numeric::trunc_to_int(v * 256.0), -32768, 32767);
}

void write_bilinear_weights(jeb_rux_isp_drc_1_t* record) {
  for (int i = 0; i < kBlock; ++i) {
    const double f = i / 16.0;
    for (int j = 0; j < kBlock; ++j) {
      const double g = j / 16.0;
      const int at = kBlock * i + j;
      record->blus_sp_coef_a[at] = weight_q15((1.0 - f) * (1.0 - g));
      record->blus_sp_coef_b[at] = weight_q15((1.0 - f) * g);
      record->blus_sp_coef_c[at] = weight_q15(f * (1.0 - g));
      record->blus_sp_coef_d[at] = weight_q15(f * g);
    }
  }
}

// Similarity weights: each corner weighs the product of its two distance terms e_k, normalised.
// A sigma of 0 or below is the limit of an infinitely sharp kernel: only the nearest corner counts.
void write_similarity_weights(const rux::jeb_rux_algo_drc_t& drc, jeb_rux_isp_drc_1_t* record) {
  double e[kBlock + 1];
  if (drc.blus_sp_sigma <= 0) {
    std::fill(e, e + kBlock + 1, 0.0);
    e[0] = 1.0;
  } else {
    const double s = 32767.0 / (16.0 * drc.blus_sp_sigma);
    for (int k = 0; k <= kBlock; ++k) {
      const double d = k * s;
      e[k] = drc.blus_sp_distribution != 0 ? std::exp(-d) : std::exp(-(d * d));
    }
  }
  for (int i = 0; i < kBlock; ++i) {
    for (int j = 0; j < kBlock; ++j) {
      const double a = e[i] * e[j];
      const double b = e[i] * e[kBlock - j];
      const double c = e[j] * e[kBlock - i];
      const double d = e[kBlock - j] * e[kBlock - i];
      const double m = a + b + c + d;
      const int at = kBlock * i + j;
      record->blus_sp_coef_a[at] = m == 0.0 ? 0 : weight_q15(a / m);
      record->blus_sp_coef_b[at] = m == 0.0 ? 0 : weight_q15(b / m);
      record->blus_sp_coef_c[at] = m == 0.0 ? 0 : weight_q15(c / m);
      record->blus_sp_coef_d[at] = m == 0.0 ? 0 : weight_q15(d / m);
    }
  }
}

// What this thread last wrote into a drc_1 record that the run found in place: the upsampling
// weights' settings and the maps as the local tone-mapping result gave them. A later run that finds
// the same record in place, with the same settings and maps given, leaves the weights and the
// record's 800 KB of maps as they are: the maps are compared with the copies here (400 KB read)
// instead of being widened and stored again.
struct Written {
  Written() {}  // the copies are written before they are read: a new object commits no memory
  rux::LastWrite write;
  bool weights = false;  // the weights below are in the record
  int32_t sp_type = 0;
  int32_t sp_distribution = 0;
  int32_t sp_sigma = 0;
  bool maps = false;  // the maps below are in the record
  int64_t nodes = 0;
  uint16_t gain[kMapEntries];
  uint16_t weight[kMapEntries];
};

// The upsampling weights, unless the record holds them for the same settings.
void write_weights(const rux::jeb_rux_algo_drc_t& drc, bool in_place, Written* written, jeb_rux_isp_drc_1_t* record) {
  if (written != nullptr && written->weights && written->sp_type == drc.blus_sp_type &&
      (drc.blus_sp_type == 0 ||
       (written->sp_distribution == drc.blus_sp_distribution && written->sp_sigma == drc.blus_sp_sigma))) {
    return;
  }
  if (drc.blus_sp_type == 0) {
    write_bilinear_weights(record);
  } else {
    write_similarity_weights(drc, record);
  }
  if (written == nullptr) return;
  written->weights = in_place;
  written->sp_type = drc.blus_sp_type;
  written->sp_distribution = drc.blus_sp_distribution;
  written->sp_sigma = drc.blus_sp_sigma;
}

// The first `nodes` nodes of both maps, unless the record holds them.
void write_maps(const jeb_ltm_drc_params& ltm, int64_t nodes, bool in_place, Written* written,
                jeb_rux_isp_drc_1_t* record) {
  const std::size_t bytes = static_cast<std::size_t>(nodes) * sizeof(uint16_t);
  if (written != nullptr && written->maps && written->nodes == nodes &&
      std::memcmp(written->gain, ltm.gain_map, bytes) == 0 &&
      std::memcmp(written->weight, ltm.weight_map, bytes) == 0) {
    return;
  }
  std::copy(ltm.gain_map, ltm.gain_map + nodes, record->lr_gain_map);
  std::copy(ltm.weight_map, ltm.weight_map + nodes, record->lr_wgt_map);
  if (written == nullptr) return;
  written->maps = in_place;
  if (!in_place) return;
  written->nodes = nodes;
  std::memcpy(written->gain, ltm.gain_map, bytes);
  std::memcpy(written->weight, ltm.weight_map, bytes);
}

}  // namespace

int32_t jeb_rux_compute_drc_1(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_drc_t* drc,
                              const jeb_ltm_drc_params* ltm, jeb_rux_isp_drc_1_t* record) {
  if (drc == nullptr) return -1;
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr || record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: DRC ERROR: Kernels are not available!");
    return -1;
  }
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // Inside a run, what this thread last wrote: worth consulting only when it was this record, in
  // the handle's previous run, and the record is still in place.
  Written* written = rux::run_in_progress() ? &rux::this_thread_object<Written>() : nullptr;
  const bool in_place = rux::LastWrite::in_place(record);
  if (written != nullptr && !written->write.holds(record)) {
    written->weights = false;
    written->maps = false;
  }
  // Until the record is complete, what it holds is not known.
  if (written != nullptr) written->write.forget();
  record->blus_ds_factor = kBlock;
  // One node more than there are 16-pixel blocks.
  record->lr_map_width = static_cast<int32_t>((int64_t{history.output_width} + 31) >> 4);
  record->lr_map_height = static_cast<int32_t>((int64_t{history.output_height} + 31) >> 4);

  if (run_kernel->enable == 0 || drc->bypass != 0) {
    record->Bypass = 1;
  } else {
    record->Bypass = 0;
    write_weights(*drc, in_place, written, record);
    record->blus_sim_min = drc->blus_sim_min;
    record->lce_bypass = drc->lce_bypass;
    const double low = 32767.0 / static_cast<double>(drc->lce_sigma_r_l);
    const double high = 32767.0 / static_cast<double>(drc->lce_sigma_r_h);
    record->lce_model_offset = lce_term(low);
    record->lce_model_slope = lce_term(high - low);
    record->lce_viir_sp_weight = 13763;
    record->lce_power = drc->lce_power;
    record->lce_deadzone = drc->lce_deadzone;
    record->lce_clip = drc->lce_clip;
  }

  if (ltm == nullptr) return -1;
  // The maps hold at most 133584 nodes; a larger (or negative) output size copies no more.
  const int64_t width = std::clamp(record->lr_map_width, 0, kMapEntries);
  const int64_t height = std::clamp(record->lr_map_height, 0, kMapEntries);
  const int64_t nodes = std::min<int64_t>(width * height, kMapEntries);
  write_maps(*ltm, nodes, in_place, written, record);

  record->xcu_gtm_x_cord_max = ltm->gtm_x_cord_max;
  record->xcu_gtm_exponent = ltm->gtm_exponent;
  record->xcu_gtm_slope_resolution = ltm->gtm_slope_resolution;
  record->gtm_gain_frac_bit = ltm->gtm_gain_frac_bits;
  record->gtm_bypass = ltm->gtm_bypass;
  std::copy(ltm->gtm_x_cords, ltm->gtm_x_cords + kGtmKnees, record->xcu_gtm_x_cord_vec);
  if (ltm->gtm_bypass == 0) {
    std::copy(ltm->gtm_offsets, ltm->gtm_offsets + kGtmKnees, record->xcu_gtm_offset_vec);
    std::copy(ltm->gtm_slopes, ltm->gtm_slopes + kGtmKnees, record->xcu_gtm_slope_vec);
  } else {
    // Unit gain everywhere; the gain's fraction bits stay within the field's 0..15.
    const int32_t unit = int32_t{1} << std::min<int>(ltm->gtm_gain_frac_bits, 15);
    std::fill(record->xcu_gtm_slope_vec, record->xcu_gtm_slope_vec + kGtmKnees, 0);
    std::fill(record->xcu_gtm_offset_vec, record->xcu_gtm_offset_vec + kGtmKnees, unit);
  }
  if (written != nullptr && in_place) written->write.wrote(record);
  return 0;
}
