// Temporal noise reduction 5.2x (tnr5_21, tnr5_22, tnr5_25): a noise model in the log domain
// whose radial curve follows the lens-shading falloff, a temporal strength ramp, the motion
// similarity table, blend weights that grow with the number of frames seen and, in tnr5_21 and
// tnr5_22, the weight tables of the noise-statistics stage. One body serves the three versions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "kernels/nr/bnlm_noise_model.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr5.h"
#include "rux/utils/lsc_analysis.h"
#include "utils/content_memo.h"
#include "utils/exported_call.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;
using rux::numeric::trunc_to_int;

enum class Version { v21, v22, v25 };

// The default luma curve passed through the strength ramp with strengths 65 and 50 (first half).
constexpr int32_t kInitialYYCurve[32] = {10333, 9698, 9086, 8498, 7935, 7397, 6886, 6401, 5944, 5513, 5110,
                                         4736,  4391, 4074, 3786, 3527, 3297, 3096, 2924, 2782, 2667, 2582,
                                         2525,  2496, 2495, 2521, 2573, 2653, 2757, 2888, 3042, 3221};
constexpr int32_t kInitialCAlpha = 919;

constexpr float kLn2 = 0.693147182f;
float log2_single(float v) { return std::log(v) / kLn2; }

// A tuning percentage as a Q15 register.
int32_t q15_percent(int32_t p) { return std::min(trunc_to_int(p / 100.0 * 32768.0), 32767); }

int32_t clamp_i64(int64_t v, int32_t lo, int32_t hi) { return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi)); }

// The radial part of the noise model: centre in units of 16 pixels, index shift and curve.
struct RadialModel {
  int32_t x_center;
  int32_t y_center;
  int32_t shift;
  int32_t curve[128];
};

// The shading analysis of the frame, kept per thread: it walks the whole shading grid (up to
// 128 x 128 cells), and the three kernels of a frame ask for the same one. The table enters the
// key by the number naming its content (compared once per run).
struct AnalysisKey {
  int32_t width;
  int32_t height;
  uint64_t table;
};
using AnalysisMemo = rux::ContentMemo<LSC_Analysis_Output, sizeof(AnalysisKey), 1>;

LSC_Analysis_Output shading_analysis(int32_t width, int32_t height, const rux::jeb_rux_algo_shading_table_t* table) {
  if (table == nullptr) return LSC_Analysis(width, height, table);
  const AnalysisKey key{width, height, rux::bnlm::shading_table_version(*table)};
  const LSC_Analysis_Output* kept =
      rux::kept_or_built<AnalysisMemo>({rux::KeyPart{&key, sizeof key}}, [&](LSC_Analysis_Output* fresh) {
        *fresh = LSC_Analysis(width, height, table);
        return true;
      });
  return kept != nullptr ? *kept : LSC_Analysis(width, height, table);
}

// The radial curve from the fitted falloff, kept per thread by everything it depends on.
struct RadialKey {
  int32_t version;
  int32_t radial_gain;
  double coef[4];
  int32_t center_x;
  int32_t center_y;
  double radius;
};
using RadialMemo = rux::ContentMemo<RadialModel, sizeof(RadialKey), 3>;

void build_radial(Version version, const RadialKey& k, RadialModel* out) {
  const double cx = k.center_x;
  const double cy = k.center_y;
  if (version == Version::v22) {
    out->x_center = std::clamp(k.center_x / 16, 0, 32767);
    out->y_center = std::clamp(k.center_y / 16, 0, 32767);
  } else {
    out->x_center = std::clamp(round_half_away(cx / 16.0), 0, 32767);
    out->y_center = std::clamp(round_half_away(cy / 16.0), 0, 32767);
  }
  const double rr = k.radius;
  const float r16 = static_cast<float>(rr / 16.0);
  const float q = r16 * r16;
  const float t = q / 128.0f - 1.0f;
  float scale = 1.0f;
  out->shift = 0;
  if (t > 0.0f) {
    const float e = std::ceil(log2_single(t));
    if (e >= 0.0f) {
      out->shift = std::clamp(trunc_to_int(e), 0, 8);
      scale = static_cast<float>(1 << out->shift);
    }
  }
  // An empty frame (radius 0) has no index step; every entry then sits at the centre.
  const float step = q > 0.0f ? scale / q : 0.0f;
  for (int i = 0; i < 128; ++i) {
    double reach;
    if (version == Version::v25) {
      const float root = std::sqrt(static_cast<float>(i * static_cast<double>(step)));
      reach = root < 1.0f ? root : 1.0f;
    } else {
      reach = std::min(std::sqrt(i * static_cast<double>(step)), 1.0);
    }
    const double v = rr * reach;
    const double w =
        std::max(k.coef[0] * v + k.coef[1] * (v * v) + k.coef[2] * (v * v * v) + k.coef[3] * (v * v * v * v), 0.0);
    const float g = static_cast<float>(1.0 / (k.radial_gain * w / 100.0 + 1.0));
    out->curve[i] = std::clamp(round_half_away_f(-8192.0f * log2_single(g)), 0, 32767);
  }
}

template <typename Record>
void write_radial(Version version, const jeb_isp_vmo_run_kernels* run_kernel,
                  const rux::jeb_rux_algo_shading_table_t* shading, int32_t radial_gain, Record* record) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) {
    record->NM_Rad2_Shift = 0;
    std::fill(std::begin(record->nm_R_xcu), std::end(record->nm_R_xcu), 0);
    return;
  }
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  const LSC_Analysis_Output lsc = shading_analysis(history.input_width, history.input_height, shading);
  RadialKey key;
  std::memset(&key, 0, sizeof key);
  key.version = static_cast<int32_t>(version);
  key.radial_gain = radial_gain;
  for (int c = 0; c < 4; ++c) key.coef[c] = lsc.poly_coef[c + 1];
  key.center_x = lsc.center_x;
  key.center_y = lsc.center_y;
  key.radius = lsc.max_radius;
  RadialModel local;
  const RadialModel* model = rux::kept_or_built<RadialMemo>({rux::KeyPart{&key, sizeof key}}, [&](RadialModel* fresh) {
    build_radial(version, key, fresh);
    return true;
  });
  if (model == nullptr) {
    build_radial(version, key, &local);
    model = &local;
  }
  record->nm_radial_x_center = model->x_center;
  record->nm_radial_y_center = model->y_center;
  record->NM_Rad2_Shift = model->shift;
  std::copy(std::begin(model->curve), std::end(model->curve), std::begin(record->nm_R_xcu));
}

// Step 1: the record's defaults with the first half of the luma curve already ramped, a lower
// chroma alpha and no first recursion gain (built once per record type). The fields a version
// never writes keep their content.
template <Version V, typename Record>
const Record& initial_values() {
  static const Record values = [] {
    Record r;
    set_default_values(&r);
    std::copy(std::begin(kInitialYYCurve), std::end(kInitialYYCurve), std::begin(r.nm_YY_xcu));
    if constexpr (V != Version::v22) r.nm_C_alpha = kInitialCAlpha;
    r.tbd_rec_gain0 = 0;
    return r;
  }();
  return values;
}

template <Version V, typename Record>
void write_initial_values(Record* record) {
  if constexpr (V == Version::v25) {
    const int32_t bypass = record->bypass;
    const int32_t weight_in = record->pb_weight_in;
    *record = initial_values<V, Record>();
    record->bypass = bypass;
    record->pb_weight_in = weight_in;
  } else {
    const int32_t bypass_ns = record->bypass_NS;
    *record = initial_values<V, Record>();
    record->bypass_NS = bypass_ns;
  }
}

// The chroma alpha of the base model: the tuning alpha times half the SAD gain, in Q12.
int64_t chroma_alpha(int32_t alpha_b, int32_t sad_gain) {
  return (static_cast<int64_t>(alpha_b) * (sad_gain >> 1) + 2048) >> 12;
}

template <Version V, typename Record, typename Tuning>
void write_base_noise_model(const Tuning& tuning, Record* record) {
  std::copy(std::begin(tuning.nm_yy_xcu_b), std::end(tuning.nm_yy_xcu_b), std::begin(record->nm_YY_xcu));
  std::copy(std::begin(tuning.nm_yc_xcu_b), std::end(tuning.nm_yc_xcu_b), std::begin(record->nm_YC_xcu));
  std::copy(std::begin(tuning.nm_cy_xcu_b), std::end(tuning.nm_cy_xcu_b), std::begin(record->nm_CY_xcu));
  std::copy(std::begin(tuning.nm_cc_xcu_b), std::end(tuning.nm_cc_xcu_b), std::begin(record->nm_CC_xcu));
  record->nm_Y_log_est_min = tuning.nm_y_log_est_min_b;
  record->nm_Y_log_est_max = tuning.nm_y_log_est_max_b;
  record->nm_C_log_est_min = tuning.nm_c_log_est_min_b;
  record->nm_C_log_est_max = tuning.nm_c_log_est_max_b;
  if constexpr (V == Version::v22) {
    const int32_t shift_num = std::clamp(record->nm_shift_num, 0, 25);
    const int32_t est_limit = 63 << shift_num;
    record->nm_Y_log_est_max = std::min(record->nm_Y_log_est_max, est_limit);
    record->nm_C_log_est_max = std::min(record->nm_C_log_est_max, est_limit);
    // Products in 64 bits: the chroma factor times a table entry can pass 2^31.
    const int frac = std::clamp(record->nm_pow_frac, 0, 31);
    const int64_t c_factor = chroma_alpha(tuning.nm_C_alpha_b, record->tbd_sad_Y_gain);
    for (int i = 0; i < 64; ++i) {
      record->nm_pow_Y[i] =
          clamp_i64((static_cast<int64_t>(record->nm_pow_Y[i]) * tuning.nm_Y_alpha_b) >> frac, -32768, 32767);
      record->nm_pow_C[i] =
          clamp_i64(rux::numeric::saturating_mul(record->nm_pow_C[i], c_factor) >> frac, -32768, 32767);
    }
  } else {
    record->nm_Y_alpha = tuning.nm_Y_alpha_b;
    record->nm_C_alpha = clamp_i64(chroma_alpha(tuning.nm_C_alpha_b, record->tbd_sad_Y_gain), 0, 32767);
  }
}

// The luma curve scaled by a ramp from strength 0 to strength 1 (reached at the middle entry).
template <typename Record>
void write_strength(int32_t strength0, int32_t strength1, Record* record) {
  const double s0 = 2.0 - 2.0 * strength0 / 100.0;
  const double s1 = 2.0 - 2.0 * strength1 / 100.0;
  for (int i = 0; i < 64; ++i) {
    const double f = std::min(s0 + 2.0 * (i / 63.0) * (s1 - s0), s1);
    record->nm_YY_xcu[i] = std::clamp(trunc_to_int(record->nm_YY_xcu[i] * f), -32768, 32767);
  }
}

// Blend weights: the first frame blends nothing, later frames give the history 1 - 1/n.
template <Version V, typename Record>
void write_blend_weights(uint32_t n, int32_t weight_in, Record* record) {
  if constexpr (V == Version::v22) {
    if (n == 1) {
      record->pb_weight_in = 0;
      record->pb_weight_pre_max = 0;
      record->pb_weight_sp_gain = 0;
      record->pb_weight_sp_max0 = 0;
      record->pb_weight_sp_max1 = 0;
      return;
    }
  }
  const int32_t capped = static_cast<int32_t>(std::min<uint32_t>(n, 3));
  if (record->bypass == 1) {
    if constexpr (V != Version::v25) record->pb_weight_in = 32767;
    record->pb_weight_pre_max = 0;
    record->framenumber = capped;
    return;
  }
  record->framenumber = n == 0 ? 3 : capped;
  const int32_t wi = std::clamp(trunc_to_int(weight_in / 100.0 * 32768.0), 0, 32767);
  const int32_t d = n == 0 ? 32767 : trunc_to_int((1.0 - 1.0 / n) * 32768.0);
  if constexpr (V != Version::v25) record->pb_weight_in = n == 1 ? wi : std::max(32767 - wi - d, wi);
  record->pb_weight_pre_max = std::min(d + wi, 32767) - wi;
}

// The tables that follow the tuning through exponentials: the motion similarity (a logistic
// curve), the contrast-level weights (a Gaussian around the centre, floored by a bias on either
// side) and the noise-statistics weights (a biased logistic). Kept per thread by the fields they
// come from.
struct ExpTablesKey {
  int32_t with_statistics;
  int32_t sim_gain;
  int32_t clw_bias0, clw_bias1, clw_sigma, clw_center;
  int32_t ns_gain, nsw_gain, nsw_sigma, nsw_bias;
};
struct ExpTables {
  int32_t similarity[64];
  int32_t contrast[64];
  int32_t statistics[64];
};
using ExpTablesMemo = rux::ContentMemo<ExpTables, sizeof(ExpTablesKey), 3>;

void build_similarity(int32_t gain, int32_t (&out)[64]) {
  const float g = static_cast<float>(gain);
  for (int i = 1; i <= 64; ++i) {
    const float logistic = 1.0f - 1.0f / (1.0f + std::exp(-g * (static_cast<float>(i) / 64.0f - 0.3662109375f)));
    out[i - 1] = std::min(trunc_to_int(32768.0f * logistic), 32767);
  }
}

void build_contrast(const ExpTablesKey& k, int32_t (&out)[64]) {
  const double b0 = k.clw_bias0 / 100.0;
  const double b1 = k.clw_bias1 / 100.0;
  const double sigma = k.clw_sigma / 100.0;
  const double c = k.clw_center / 100.0;
  for (int i = 0; i < 64; ++i) {
    const double u = i / 63.0;
    // A zero width is the limit of a narrowing Gaussian: 1 at the centre, 0 elsewhere.
    const double g = sigma == 0.0 ? (u == c ? 1.0 : 0.0) : std::exp(-(u - c) * (u - c) / (2.0 * sigma * sigma));
    const double value = c > u ? (g * (1.0 - b0) + b0) * 32768.0 : (g * (1.0 - b1) + b1) * 32768.0;
    out[i] = std::min(trunc_to_int(value), 32767);
  }
}

void build_statistics(const ExpTablesKey& k, int32_t (&out)[64]) {
  const double a = k.ns_gain / 100.0 * 16.0;
  const double b = k.nsw_gain / 100.0 * 128.0;
  const double c = k.nsw_sigma / 100.0;
  const double e = k.nsw_bias / 100.0;
  for (int i = 0; i < 64; ++i) {
    const double x = std::exp((i / 63.0 - c) * b);
    out[i] = std::min(trunc_to_int(((1.0 - 1.0 / (x + 1.0)) * (1.0 - e) + e) * a * 2048.0), 32767);
  }
}

void build_exp_tables(const ExpTablesKey& k, ExpTables* out) {
  build_similarity(k.sim_gain, out->similarity);
  if (k.with_statistics != 0) {
    build_contrast(k, out->contrast);
    build_statistics(k, out->statistics);
  }
}

template <Version V, typename Tuning>
const ExpTables& exp_tables(const Tuning& t, ExpTables& local) {
  ExpTablesKey key{};
  key.sim_gain = t.tbd_sim_gain;
  if constexpr (V != Version::v25) {
    key.with_statistics = 1;
    key.clw_bias0 = t.ns_clw_bias0;
    key.clw_bias1 = t.ns_clw_bias1;
    key.clw_sigma = t.ns_clw_sigma;
    key.clw_center = t.ns_clw_center;
    key.ns_gain = t.NS_Gain;
    key.nsw_gain = t.nsw_gain;
    key.nsw_sigma = t.nsw_sigma;
    key.nsw_bias = t.nsw_bias;
  }
  const ExpTables* kept = rux::kept_or_built<ExpTablesMemo>({rux::KeyPart{&key, sizeof key}}, [&](ExpTables* fresh) {
    build_exp_tables(key, fresh);
    return true;
  });
  if (kept != nullptr) return *kept;
  build_exp_tables(key, &local);
  return local;
}

template <std::size_t N>
void copy_or_zero(bool zero, const int32_t (&from)[N], int32_t (&to)[N]) {
  if (zero) {
    std::fill(std::begin(to), std::end(to), 0);
  } else {
    std::copy(std::begin(from), std::end(from), std::begin(to));
  }
}

// The tone-mapping factor of tnr5_25: strong local tone-mapping gains weaken the temporal filter.
float tone_mapping_factor(const jeb_ltm_drc_params* drc) {
  if (drc == nullptr) return 1.0f;
  const float g = static_cast<float>(drc->saturation_gain) / 1000.0f;
  return g < 0.5f ? 1.0f - g : 0.5f;
}

template <Version V, typename Tuning, typename Record>
int32_t compute_tnr5_2x(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_shading_table_t* shading,
                        const Tuning* tuning, const jeb_ltm_drc_params* drc, Record* record) {
  if (record == nullptr) return -1;
  const bool complete = run_kernel != nullptr && tuning != nullptr;
  if constexpr (V == Version::v25) {
    if (!complete) return 0;
    record->bypass = (run_kernel->enable == 0 || tuning->bypass != 0) ? 1 : 0;
  }
  write_initial_values<V>(record);
  // The radial step needs the tuning's gain: without a tuning record it writes the flat model.
  write_radial(V, tuning != nullptr ? run_kernel : nullptr, shading, tuning != nullptr ? tuning->Radial_Gain : 0,
               record);
  if (!complete) return 0;

  if constexpr (V != Version::v25) {
    record->bypass = (run_kernel->enable == 0 || tuning->bypass != 0) ? 1 : 0;
    record->pb_weight_sp_max0 = q15_percent(tuning->SpNR_Static);
    record->pb_weight_sp_max1 = q15_percent(tuning->SpNR_Dynamic);
  }
  record->tbd_sad_Y_gain = q15_percent(tuning->SAD_Gain);
  record->tbd_rec_gain1 = q15_percent(tuning->Pre_Sim_Gain);
  write_base_noise_model<V>(*tuning, record);
  if constexpr (V == Version::v25) {
    const float m = tone_mapping_factor(drc);
    write_strength(round_half_away_f(static_cast<float>(tuning->Tnr_Strength_0) * m),
                   round_half_away_f(static_cast<float>(tuning->Tnr_Strength_1) * m), record);
  } else {
    (void)drc;
    write_strength(tuning->Tnr_Strength_0, tuning->Tnr_Strength_1, record);
  }
  ExpTables local;
  const ExpTables& tables = exp_tables<V>(*tuning, local);
  copy_or_zero(record->bypass == 1, tables.similarity, record->tbd_sim_lut);
  record->g_mv_x = tuning->bypass_g_mv == 1 ? 0 : tuning->g_mv_x;
  record->g_mv_y = tuning->bypass_g_mv == 1 ? 0 : tuning->g_mv_y;
  const uint32_t n = run_kernel->metadata[0];
  write_blend_weights<V>(n, tuning->Weight_In, record);
  if constexpr (V == Version::v22) {
    if (record->framenumber <= 2) {
      record->tbd_rec_gain0 = 0;
      record->tbd_rec_gain1 = 0;
    }
  }
  if constexpr (V != Version::v25) {
    bool statistics_off = record->bypass == 1;
    if constexpr (V == Version::v21) {
      record->bypass_NS = tuning->bypass_NS;
      statistics_off = statistics_off || record->bypass_NS == 1;
    } else {
      statistics_off = statistics_off || tuning->bypass_NS == 1;
    }
    copy_or_zero(false, tables.contrast, record->NS_ConLv_w_LUT);
    copy_or_zero(statistics_off, tables.statistics, record->NS_weight_LUT);
    record->NS_Norm_bias = tuning->ns_norm_bias;
    record->NS_Norm_coef = tuning->ns_norm_coef;
  }
  return 0;
}

}  // namespace

int32_t jeb_rux_compute_tnr5_21(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t*,
                                const rux::jeb_rux_algo_shading_table_t* shading_table,
                                const rux::jeb_rux_algo_tnr5_21_t* tnr5_21, jeb_rux_isp_tnr5_21_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_tnr5_2x<Version::v21>(run_kernel, shading_table, tnr5_21, nullptr, record); });
}

int32_t jeb_rux_compute_tnr5_22(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t*,
                                const rux::jeb_rux_algo_shading_table_t* shading_table,
                                const rux::jeb_rux_algo_tnr5_22_t* tnr5_22, jeb_rux_isp_tnr5_22_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_tnr5_2x<Version::v22>(run_kernel, shading_table, tnr5_22, nullptr, record); });
}

int32_t jeb_rux_compute_tnr5_25(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t*,
                                const rux::jeb_rux_algo_shading_table_t* shading_table,
                                const rux::jeb_rux_algo_tnr5_25_t* tnr5_25, const jeb_ltm_drc_params* drc,
                                jeb_rux_isp_tnr5_25_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_tnr5_2x<Version::v25>(run_kernel, shading_table, tnr5_25, drc, record); });
}
