// Temporal noise reduction 5.3 (tnr5_3 and tnr5_3_1, which differ only in the spatial filter's
// shift): luma and chroma noise tables, a radial noise table fitted to the lens shading, motion
// detection shifts and similarity curve, spatial noise reduction, and the blend weight that ramps
// up over the first frames after a reset. The frame counter lives in a tuning record that the
// kernels advance in place, one step per computed frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>

#include "kernel_class/kernel_contract.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "kernels/nr/radial_scratch.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr5.h"
#include "rux/utils/lsc_analysis.h"
#include "utils/content_memo.h"
#include "utils/exported_call.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;

constexpr int32_t kCounterLimit = 15;  // the counter saturates here; the ramp ends at 15 at the latest

// log2 in single precision as these kernels take it.
float log2_single(float x) { return std::log(x) / 0.693147182f; }

// Rounded (half away from zero) into lo..hi; infinities go to the bound they tend to, NaN to lo.
int32_t clamped_round(float v, int32_t lo, int32_t hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(round_half_away_f(v), lo, hi);
}
// floor or ceil of an already integral float into lo..hi, with the same rule for inf and NaN.
int32_t clamped_integral(float v, int32_t lo, int32_t hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(rux::numeric::trunc_to_int(static_cast<double>(v)), lo, hi);
}

// The radial table of one shading table, image geometry and gain, kept per thread: the fit reads
// the four channels of every cell and takes a square root per cell.
struct RadialTable {
  int32_t status;
  int32_t center_x;
  int32_t center_y;
  int32_t shift;
  int32_t lut[128];
};
struct RadialKey {
  uint64_t table;  // the shading table's content number
  int32_t input_width, input_height, left, top, right, bottom;
  int32_t gain;
  int32_t unused;  // no padding in a key compared byte by byte
};
using RadialMemo = rux::ContentMemo<RadialTable, sizeof(RadialKey), 2>;
void build_radial(const rux::jeb_rux_algo_shading_table_t& shading, const jeb_isp_vmo_resolution_info& history,
                  int32_t gain, RadialTable* out) {
  // The computer's storage (two 128 x 128 float grids), one per thread, left uncleared: only the
  // pages a table fills are ever touched.
  tnr53x::RadialScratch& computer = rux::this_thread_object<tnr53x::RadialScratch>();
  computer.start(shading, history);
  out->status = tnr53x::calculate_lut(computer, gain);
  out->center_x = computer.center_x16;
  out->center_y = computer.center_y16;
  out->shift = computer.lut_shift;
  std::copy(std::begin(computer.lut), std::end(computer.lut), out->lut);
}

RadialKey radial_key(const rux::jeb_rux_algo_shading_table_t& shading, const jeb_isp_vmo_resolution_info& history,
                     int32_t gain) {
  const jeb_rectangle& crop = history.input_crop;
  return RadialKey{rux::bnlm::shading_table_version(shading),
                   history.input_width,
                   history.input_height,
                   crop.left,
                   crop.top,
                   crop.right,
                   crop.bottom,
                   gain,
                   0};
}

const RadialTable& radial_table(const rux::jeb_rux_algo_shading_table_t& shading,
                                const jeb_isp_vmo_resolution_info& history, const RadialKey& key, RadialTable& local) {
  const int32_t gain = key.gain;
  const RadialTable* kept = rux::kept_or_built<RadialMemo>(
      {rux::KeyPart{&key, sizeof key}},
      [&](RadialTable* fresh) {
        build_radial(shading, history, gain, fresh);
        return true;
      });
  if (kept != nullptr) return *kept;
  build_radial(shading, history, gain, &local);
  return local;
}

// The motion similarity curve of one power and sigma, kept per thread (256 exponentials).
struct SimilarityCurve {
  int32_t lut[256];
};
using SimilarityMemo = rux::ContentMemo<SimilarityCurve, 2 * sizeof(int32_t), 2>;

void build_similarity(int32_t p, int32_t sigma_tuning, SimilarityCurve* out) {
  const float sigma = std::ldexp(static_cast<float>(sigma_tuning), p);
  const float edge = 127.0f / sigma;
  const float e0 = std::exp(-(edge * edge));
  const float k = 128.0f / (1.0f - e0);
  for (int i = 0; i < 256; ++i) {
    const float t = static_cast<float>(i) / sigma;
    out->lut[i] = clamped_round((std::exp(-(t * t)) - e0) * k, 0, 128);
  }
}

void similarity_curve(int32_t p, int32_t sigma, int32_t* lut) {
  const int32_t key[2] = {p, sigma};
  const SimilarityCurve* kept =
      rux::kept_or_built<SimilarityMemo>({rux::KeyPart{key, sizeof key}}, [&](SimilarityCurve* fresh) {
        build_similarity(p, sigma, fresh);
        return true;
      });
  if (kept != nullptr) {
    std::copy(std::begin(kept->lut), std::end(kept->lut), lut);
  } else {
    SimilarityCurve local;
    build_similarity(p, sigma, &local);
    std::copy(std::begin(local.lut), std::end(local.lut), lut);
  }
}

// The last tuning record this thread found entirely within its ranges, and a number naming those
// bytes (a new number whenever they change). Validation is a pure function of the record's bytes
// and leaves a record within its ranges as it is, so the same bytes need no second pass.
struct CheckedTuning {
  CheckedTuning() {}  // the bytes are written before they are read
  unsigned char bytes[sizeof(rux::jeb_rux_algo_tnr5_3_x_t)];
  bool in_range = false;
  uint64_t version = 0;
};

// Clamps the tuning record in place as its Validate does. Returns the number of the validated
// bytes, or 0 when the record was out of range (a later pass may clamp it further).
uint64_t validate_tuning(rux::jeb_rux_algo_tnr5_3_x_t* t) {
  CheckedTuning& checked = rux::this_thread_object<CheckedTuning>();
  if (checked.in_range && std::memcmp(checked.bytes, t, sizeof *t) == 0) return checked.version;
  ++checked.version;
  checked.in_range = rux::Validate(t);
  if (!checked.in_range) return 0;
  std::memcpy(checked.bytes, t, sizeof *t);
  return checked.version;
}

// What a record is computed from: the validated tuning's number, the frame counter, the spatial
// filter's shift and the radial table's key. A later run that finds the record as the kernel left
// it from the same inputs leaves its 5 KB as they are.
struct TnrInputs {
  uint64_t tuning;
  int32_t counter;
  int32_t spnr_shift;
  RadialKey radial;
};
static_assert(sizeof(TnrInputs) == 16 + sizeof(RadialKey), "no padding in inputs compared byte by byte");

template <typename To, typename From, std::size_t N>
void copy_clamped(To (&to)[N], const From (&from)[N], int32_t lo, int32_t hi) {
  for (std::size_t i = 0; i < N; ++i) to[i] = std::clamp(from[i], lo, hi);
}

template <typename Record>
int32_t compute_tnr5_3(const char* name, int32_t spnr_shift, const jeb_isp_vmo_run_kernels* entry,
                       const rux::jeb_rux_algo_tnr5_3_x_t* tuning, const rux::jeb_rux_algo_shading_table_t* shading,
                       const rux::jeb_rux_algo_tnr_call_count_t* call_count, Record* r) {
  if (!rux::contract::has_output(r, name)) return -1;
  // Inside a run, what this thread last wrote; every path below but a full write forgets it.
  rux::InputsLeft<sizeof(TnrInputs)>* const left = rux::inputs_left<Record, sizeof(TnrInputs)>();
  const auto forget = [left] {
    if (left != nullptr) left->forget();
  };
  if (entry == nullptr || tuning == nullptr || shading == nullptr || call_count == nullptr) {
    forget();
    set_default_values(r);
    return 0;
  }
  // Both records are updated in place: the tuning is clamped to its ranges, the counter advanced.
  auto& t = *const_cast<rux::jeb_rux_algo_tnr5_3_x_t*>(tuning);
  auto& counter = const_cast<rux::jeb_rux_algo_tnr_call_count_t*>(call_count)->framecounter;
  const uint64_t tuning_version = validate_tuning(&t);
  if (entry->enable == 0 || t.bypass != 0) {
    forget();
    set_ineffective_values(r);
    return 0;
  }

  if (counter <= 0 || t.reset_frame_number == 1 || entry->metadata[0] == 1) {
    counter = 1;
  } else if (entry->metadata[0] == 2) {
    counter = kCounterLimit;
  }
  const int32_t n = counter;
  // The counter saturates without passing through n + 1 (n may be the largest int).
  const int32_t next_counter = n >= kCounterLimit ? kCounterLimit : n + 1;

  TnrInputs inputs{tuning_version, n, spnr_shift, RadialKey{}};
  if (entry->resolution_history != nullptr) {
    inputs.radial = radial_key(*shading, *entry->resolution_history, t.radial_gain);
  }
  const rux::KeyPart key{&inputs, sizeof inputs};
  if (left != nullptr && tuning_version != 0 && left->left(r, {key})) {
    counter = next_counter;
    return 0;
  }

  if (entry->resolution_history != nullptr) {
    RadialTable local;
    const RadialTable& radial = radial_table(*shading, *entry->resolution_history, inputs.radial, local);
    if (radial.status < 0) {
      forget();
      set_default_values(r);
      return -1;
    }
    r->nm_radial_x_center = std::clamp(radial.center_x, -511, 511);
    r->nm_radial_y_center = std::clamp(radial.center_y, -511, 511);
    r->nm_radial_r2_shift = std::clamp(radial.shift, 0, 12);
    copy_clamped(r->nm_radial_lut, radial.lut, 0, 255);
  } else {
    // Every other field is written below; the radial ones keep their defaults.
    set_default_values(r);
  }

  const bool global_mv = t.use_global_mv == 1;
  r->g_mv_x = global_mv ? t.g_mv_x : 0;
  r->g_mv_y = global_mv ? t.g_mv_y : 0;

  copy_clamped(r->nm_luma_lut, t.nm_luma_vals, 0, 255);
  copy_clamped(r->nm_chroma_lut, t.nm_chroma_vals, 0, 255);
  r->co_max_content = std::clamp(t.max_content, 0, 255);
  copy_clamped(r->fm_sim_lut, t.fm_sim_lut, 0, 255);

  const int32_t nmld = t.nm_max_luma_diff;
  const float nmld_f = static_cast<float>(nmld);
  r->co_content_shift = clamped_round(
      20.0f - log2_single(static_cast<float>(t.content_gain)) + log2_single(static_cast<float>(std::max(1, nmld >> 4))),
      10, 20);

  float w[128];
  for (int i = 0; i < 128; ++i) {
    w[i] = static_cast<float>(t.fm_dist_spatial_weights[i]) * static_cast<float>(t.fm_dist_spatial_gain) / 256.0f;
  }
  if (global_mv) w[96] = w[96] * static_cast<float>(t.fm_center_spatial_gain) / 256.0f;
  const float scale = w[96] >= 255.0f ? 255.0f / w[96] : 1.0f;
  for (int i = 0; i < 128; ++i) r->fm_dist_weights[i] = clamped_round(w[i] * scale, 0, 255);

  const int32_t b = clamped_integral(std::ceil(log2_single(nmld_f) + 4.58496237f - 7.99435329f), 0, 8);
  r->fm_bma_sad_shift = b;
  const float chroma_ratio =
      static_cast<float>(t.fm_luma_chroma_ratio) * static_cast<float>(t.nm_luma_chroma_ratio) / 256.0f;
  r->fm_chroma_shift = clamped_round(static_cast<float>(b + 8 - 3) - log2_single(chroma_ratio), 0, 8);

  const float chroma_weight = static_cast<float>(t.mvd_chroma_weight);
  const float center_weight = static_cast<float>(t.mvd_center_weight);
  const float s = 3.0f * nmld_f * std::sqrt(chroma_weight / 256.0f + center_weight / 256.0f + 16.0f);
  int32_t p = 0;
  if (s >= 256.0f) {
    p = -2;
  } else if (s <= 64.0f) {
    p = clamped_integral(std::ceil(3.0f - log2_single(s)), -8, 2);
  }
  r->mvd_sad_shift = p;
  const float pf = static_cast<float>(p);
  r->mvd_chroma_l_shift =
      clamped_integral(std::floor(log2_single(static_cast<float>(t.nm_luma_chroma_ratio) / chroma_weight)) + pf, -8, 8);
  r->mvd_central_pix_l_shift = clamped_integral(std::floor(3.0f - log2_single(center_weight)) + pf, -8, 8);

  similarity_curve(p, t.mvd_sim_sigma, r->mvd_sim_lut);

  float m = static_cast<float>(t.mvd_moving_static_factor) / 256.0f;
  float a = static_cast<float>(t.mvd_arg_gain_factor);
  if (!global_mv) {
    m = std::min(m, 1.1f);
  } else if (t.g_mv_x == 0 && t.g_mv_y == 0) {
    a = 0.8f * a;
  }
  a = a / (static_cast<float>(t.mvd_denoise_level) / 256.0f * nmld_f);
  r->mvd_arg_g_static = clamped_round(a, 0, 255);
  r->mvd_arg_g_move = clamped_round(m * a, 0, 255);
  r->mvd_arg_g_static_local = clamped_round(static_cast<float>(1.3 * static_cast<double>(a)), 0, 255);
  r->mvd_arg_g_move_local = 255;

  std::copy(std::begin(t.spnr_range_lut), std::end(t.spnr_range_lut), r->spnr_range_lut);
  std::copy(std::begin(t.spnr_spatial_lut), std::end(t.spnr_spatial_lut), r->spnr_spatial_lut);
  r->spnr_shift = spnr_shift;
  const float spnr_level = log2_single(static_cast<float>(t.spnr_denoise_level) / 256.0f * 2.0f * nmld_f);
  r->spnr_nm_shift = std::isnan(spnr_level) ? -8 : std::clamp(-round_half_away_f(spnr_level), -8, 8);

  if (n >= t.pb_ss_framenumber) {
    r->pb_weight_pre_max = std::clamp(t.pb_weight_pre_max_ss, 0, 255);
  } else {
    const float ramp = static_cast<float>(n - 1) / static_cast<float>(n) * static_cast<float>(t.pb_convergence_factor) /
                       256.0f * static_cast<float>(t.pb_weight_pre_max_ss);
    r->pb_weight_pre_max = clamped_integral(std::trunc(ramp), 0, 255);
  }
  r->pb_weight_spnr_max = clamped_round(static_cast<float>(t.pb_max_weight_spnr) / 256.0f * 128.0f, 0, 128);

  counter = next_counter;
  if (tuning_version != 0 && left != nullptr) {
    left->wrote(r, {key});
  } else {
    forget();
  }
  return 0;
}

}  // namespace

int32_t jeb_rux_compute_tnr5_3(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_tnr5_3_x_t* tnr5_3_x,
                               const rux::jeb_rux_algo_shading_table_t* shading_table,
                               const rux::jeb_rux_algo_tnr_call_count_t* tnr_call_count, jeb_rux_isp_tnr5_3_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_tnr5_3("TNR5_3", 6, run_kernel, tnr5_3_x, shading_table, tnr_call_count, record); });
}

int32_t jeb_rux_compute_tnr5_3_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_tnr5_3_x_t* tnr5_3_x,
                                 const rux::jeb_rux_algo_shading_table_t* shading_table,
                                 const rux::jeb_rux_algo_tnr_call_count_t* tnr_call_count,
                                 jeb_rux_isp_tnr5_3_1_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_tnr5_3("TNR5_3_1", 4, run_kernel, tnr5_3_x, shading_table, tnr_call_count, record); });
}
