// Multi-frame compositing (mrc_1_0): block matching of a reference frame against the current one
// and their blending under a noise model. The record is mostly the tuning's: the search ranges and
// bit depths become register codes, four motion biases become 18-entry tables, the radial noise
// table follows the frame geometry, and a scene change lowers the alignment confidence.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "rux/direct_results/qov.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/multi_frame.h"
#include "utils/blocks_utils.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_mrc_1_0_t;
using rux::numeric::round_half_away_f;

constexpr int32_t kMotionBiasBase[18] = {255, 255, 255, 255, 255, 252, 228, 187, 138,
                                         115, 115, 115, 115, 93,  56,  31,  15,  0};

// The base table scaled by sqrt(bias / 256).
void writeBiasedLUT(int bias, int* out) {
  const float s = std::sqrt(static_cast<float>(bias * 0.00390625));
  for (int i = 0; i < 18; ++i) out[i] = round_half_away_f(static_cast<float>(kMotionBiasBase[i]) * s);
}

int real_bpp_2_register_mrc1(int bpp) {
  if (bpp == 8) return 0;
  return bpp == 10 ? 1 : 2;
}

// A bits-per-pixel word of the entry as a register code, when it is set.
void entry_bpp(uint32_t word, int32_t& code) {
  if (word > 0) code = real_bpp_2_register_mrc1(word > 0x7FFFFFFFu ? 0 : static_cast<int>(word));
}

// The optical centre in output pixels and the radial noise table: the noise model is attenuated
// towards the corners, entry i standing for the squared radius i x 2^reduction (16-pixel units).
void Radial_NM_Calculation(const rux::jeb_rux_algo_mrc_1_0_t* tuning, Record* record,
                           const rux::jeb_rux_algo_shading_table_t* /*shading*/,
                           const jeb_isp_vmo_run_kernels* run_kernel) {
  const jeb_isp_vmo_resolution_info& h = *run_kernel->resolution_history;
  jeb_rux_block_utils::scaling_ratio_params ratio{};
  jeb_rux_block_utils::calc_scaling_ratio(run_kernel, &ratio);
  using rux::numeric::wrap_sub;
  const int32_t rx =
      round_half_away_f(static_cast<float>(wrap_sub(h.input_width >> 1, h.input_crop.left)) * ratio.ratio_x);
  const int32_t ry =
      round_half_away_f(static_cast<float>(wrap_sub(h.input_height >> 1, h.input_crop.top)) * ratio.ratio_y);
  record->rx_initial = rx;
  record->ry_initial = ry;

  const float far_x = static_cast<float>(std::max(rx, wrap_sub(h.output_width, rx)));
  const float far_y = static_cast<float>(std::max(ry, wrap_sub(h.output_height, ry)));
  const float d = std::hypot(far_x, far_y) * 0.0625f;
  float m = d * d;
  float o;
  if (m > 1.0f) {
    o = m * 0.0078125f - 1.0f;
  } else {
    m = 1.0f;
    o = -0.9921875f;
  }
  int32_t reduction = 0;
  if (o > 0.0f) {
    const float e = std::floor(std::log2(o));
    if (e >= 0.0f) reduction = e >= 32767.0f ? 32767 : static_cast<int32_t>(e);
  }
  record->rad_sqr_prec_reduction = reduction;

  const float g = static_cast<float>(tuning->radial_gain) / 32767.0f;
  const float step = std::ldexp(1.0f, std::min(reduction, 200));
  for (int i = 0; i < 128; ++i) {
    float u = 1.0f - static_cast<float>(i) * step * g / m;
    if (!(u >= 0.0625f)) u = 0.0625f;
    const int32_t v = rux::numeric::trunc_to_int(-8191.75f * std::log2(u) + 0.5f);
    record->nm_R_xcu[i] = std::clamp(v, 0, 32767);
  }
}

// Every field into its register range; the switches become 0 or 1.
#define RUX_MRC_CLAMP_S(type, name, min, max, ...) record->name = std::clamp<int32_t>(record->name, min, max);
#define RUX_MRC_CLAMP_A(type, name, count, min, max, ...) \
  for (int32_t & v : record->name) v = std::clamp<int32_t>(v, min, max);
void ClampToMinMax(Record* record) { RUX_ISP_MRC_1_0_FIELDS(RUX_MRC_CLAMP_S, RUX_MRC_CLAMP_A) }
#undef RUX_MRC_CLAMP_S
#undef RUX_MRC_CLAMP_A

// What the record reads of its entry: which inputs were given (bit 0 the entry, 1 its resolution
// history, 2 the scene-change parameters, 3 the scene-change results), the entry's bit depths and
// the history (absent ones zero).
struct EntryInputs {
  uint32_t present;
  uint32_t input_bpp;
  uint32_t output_bpp;
  jeb_isp_vmo_resolution_info history;
};
static_assert(sizeof(EntryInputs) == 12 + sizeof(jeb_isp_vmo_resolution_info), "no padding in the compared inputs");

EntryInputs entry_inputs(const jeb_isp_vmo_run_kernels* run_kernel,
                         const rux::jeb_rux_algo_mrc_1_0_scd_params_t* scd_params,
                         const jeb_qov_scd_results* scd_results) {
  EntryInputs e{};
  if (run_kernel != nullptr) {
    e.present |= 1u;
    e.input_bpp = run_kernel->input_bpp;
    e.output_bpp = run_kernel->output_bpp;
    if (run_kernel->resolution_history != nullptr) {
      e.present |= 2u;
      e.history = *run_kernel->resolution_history;
    }
  }
  if (scd_params != nullptr) e.present |= 4u;
  if (scd_results != nullptr) e.present |= 8u;
  return e;
}

void compute_record(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_shading_table_t* shading_table,
                    const rux::jeb_rux_algo_mrc_1_0_t* tuning, const rux::jeb_rux_algo_mrc_1_0_scd_params_t* scd_params,
                    const jeb_qov_scd_results* scd_results, jeb_rux_isp_mrc_1_0_t* record) {
  record->bypass = 0;
  record->input_bpp = real_bpp_2_register_mrc1(tuning->input_bpp);
  record->output_bpp = real_bpp_2_register_mrc1(tuning->output_bpp);
  if (run_kernel != nullptr) {
    entry_bpp(run_kernel->input_bpp, record->input_bpp);
    entry_bpp(run_kernel->output_bpp, record->output_bpp);
  }
  record->reference_image_bittage = record->output_bpp;

  record->low_res_search_range_x = rux::numeric::shift_right_arith(tuning->search_range_x, 1);
  record->invalid_search_edge_x = tuning->search_range_x % 2 == 0 ? 1 : 0;
  record->low_res_search_range_y = rux::numeric::shift_right_arith(tuning->search_range_y, 1);
  record->invalid_search_edge_y = tuning->search_range_y % 2 == 0 ? 1 : 0;

  record->SAD_chroma_weight = tuning->SAD_chroma_weight;
  record->std_thr_flat = tuning->std_thr_flat;
  record->std_thr_info = tuning->std_thr_info;
  record->alpha_confidence = tuning->alpha_confidence;

  writeBiasedLUT(tuning->center_motion_bias, record->center_motion_bias_LUT);
  writeBiasedLUT(tuning->neighbor_motion_bias, record->neighbor_motion_bias_LUT);
  writeBiasedLUT(tuning->full_res_center_bias, record->full_res_center_bias_LUT);
  writeBiasedLUT(tuning->full_res_neighbor_bias, record->full_res_neighbor_bias_LUT);

  record->motion_magnitude_low = tuning->motion_magnitude_low;
  if (tuning->motion_magnitude_low == tuning->motion_magnitude_hi) {
    record->motion_magnitude_coeff = 0;
  } else {
    const int64_t rise = (256 - static_cast<int64_t>(tuning->motion_magnitude_platau)) * 256;
    const int64_t run = static_cast<int64_t>(tuning->motion_magnitude_hi) - tuning->motion_magnitude_low;
    record->motion_magnitude_coeff = rux::numeric::saturate_to_int(rise / run);
  }
  record->motion_magnitude_platau = tuning->motion_magnitude_platau;

  if (run_kernel != nullptr && run_kernel->resolution_history != nullptr) {
    Radial_NM_Calculation(tuning, record, shading_table, run_kernel);
  } else {
    record->rad_sqr_prec_reduction = 6;
    record->ry_initial = 100;
    record->rx_initial = 100;
    std::fill(std::begin(record->nm_R_xcu), std::end(record->nm_R_xcu), 0);
  }

  const auto copy = [](const auto& from, auto& to) { std::copy(std::begin(from), std::end(from), std::begin(to)); };
  copy(tuning->nm_Y_xcu, record->nm_Y_xcu);
  copy(tuning->nm_C_xcu, record->nm_C_xcu);
  record->nm_Y_log_est_min = tuning->nm_Y_log_est_min;
  record->nm_Y_log_est_max = tuning->nm_Y_log_est_max;
  record->nm_C_log_est_min = tuning->nm_C_log_est_min;
  record->nm_C_log_est_max = tuning->nm_C_log_est_max;
  record->nm_lut_frac = tuning->nm_lut_frac;
  record->nm_idx_frac = tuning->nm_idx_frac;
  copy(tuning->nm_pow, record->nm_pow);
  record->nm_pow_frac = tuning->nm_pow_frac;
  record->nm_shift_num = tuning->nm_shift_num;
  record->nm_Y_alpha = tuning->nm_Y_alpha;
  record->nm_C_alpha = tuning->nm_C_alpha;
  record->co_var_thres = tuning->co_var_thres;
  record->co_var_gain = tuning->co_var_gain;
  record->alignment_control = tuning->alignment_control;
  record->alignment_confidence_control = tuning->alignment_confidence_control;
  record->min_normed_sad = tuning->min_normed_sad;
  record->max_normed_sad = tuning->max_normed_sad;
  record->min_normed_sad_c = tuning->min_normed_sad_c;
  record->max_normed_sad_c = tuning->max_normed_sad_c;

  // After a scene change the alignment is trusted less, down to the attenuation at confidence 0.
  if (scd_params != nullptr && scd_params->use_scd != 0 && scd_results != nullptr) {
    const float a = scd_results->confidence;
    const float a2 = scd_results->confidence_2;
    if (a >= 0.0f && a <= 1.0f) {
      const float t = static_cast<float>(scd_params->scd_alignment_confidence_threshold) / 1000.0f;
      if (a2 < t && a < t) {
        const float c = static_cast<float>(scd_params->scd_alignemnt_confidence_attenuation) / 1000.0f;
        record->alignment_confidence_control =
            round_half_away_f((a / t * (1.0f - c) + c) * static_cast<float>(tuning->alignment_confidence_control));
      }
    }
  }

  ClampToMinMax(record);
}

}  // namespace

int32_t jeb_rux_compute_mrc_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                const rux::jeb_rux_algo_shading_table_t* shading_table,
                                const rux::jeb_rux_algo_mrc_1_0_t* tuning,
                                const rux::jeb_rux_algo_pme_1_0_t* /*pme_1_0*/,
                                const rux::jeb_rux_algo_mrc_1_0_scd_params_t* scd_params,
                                const jeb_qov_scd_results* scd_results, jeb_rux_isp_mrc_1_0_t* record) {
  if (record == nullptr) return -1;  // nothing to write; this kernel logs nothing
  if (tuning == nullptr) return -1;
  if (!rux::run_in_progress()) {
    compute_record(run_kernel, shading_table, tuning, scd_params, scd_results, record);
    return 0;
  }
  // The record is a function of these inputs alone (the clamps at the end also hold what they
  // find): a record found as this kernel left it from the same bytes is left as it is.
  constexpr std::size_t kInputBytes = sizeof(EntryInputs) + sizeof(rux::jeb_rux_algo_mrc_1_0_t) +
                                      sizeof(rux::jeb_rux_algo_mrc_1_0_scd_params_t) + sizeof(jeb_qov_scd_results);
  struct MrcInputs;
  rux::InputsLeft<kInputBytes>* left = rux::inputs_left<MrcInputs, kInputBytes>();
  const EntryInputs entry = entry_inputs(run_kernel, scd_params, scd_results);
  const std::initializer_list<rux::KeyPart> inputs = {rux::KeyPart{&entry, sizeof entry}, rux::bytes_of(tuning),
                                                      rux::bytes_of(scd_params), rux::bytes_of(scd_results)};
  if (left->left(record, inputs)) return 0;
  compute_record(run_kernel, shading_table, tuning, scd_params, scd_results, record);
  left->wrote(record, inputs);
  return 0;
}
