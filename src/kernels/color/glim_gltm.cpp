// Global limit (glim) and global tone-map (gltm) gain tables: a gain look-up table over pixel
// levels, taken from the tuning (the 2_0 kernels) or built from the exposure ratios of a
// multi-exposure frame and the bit-compression curve (the 1_0 kernels); gltm also writes the
// YUV-to-RGB matrix fc_m the block uses to go back to RGB.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/sharpening_tone.h"
#include "rux/utils/invert_3x3_matrix.h"
#include "utils/color_matrix_utils.h"
#include "utils/content_memo.h"
#include "utils/exported_call.h"
#include "utils/round_and_wrap.h"

namespace rux::glim_gltm {
namespace {

constexpr int kSegments = 8;
constexpr int kLutEntries = 385;
constexpr int kLevels = 32768;  // working entries of the multi-exposure table, one per 15-bit level

// A segmented table layout: entry count, then base level, step and start bin of the 8 segments.
struct Layout {
  int32_t size;
  int32_t base[kSegments];
  int32_t step[kSegments];
  int32_t start[kSegments];
};
constexpr Layout kL385 = {385,
                          {0, 2048, 4096, 8192, 16384, 16384, 16384, 16384},
                          {4, 5, 6, 7, 8, 8, 8, 8},
                          {0, 128, 192, 256, 320, 320, 320, 320}};
constexpr Layout kL223 = {
    223, {0, 32, 512, 1024, 2048, 4096, 4096, 4096}, {0, 4, 5, 6, 7, 8, 8, 8}, {0, 32, 62, 78, 94, 110, 110, 110}};
constexpr Layout kL257 = {257,
                          {0, 4096, 8192, 12288, 16384, 20480, 24576, 28672},
                          {7, 7, 7, 7, 7, 7, 7, 7},
                          {0, 32, 64, 96, 128, 160, 192, 224}};

// Level of entry i of a layout: the last segment starting at or before i, 2^step levels apart.
constexpr int32_t layout_level(const Layout& layout, int i) {
  int k = 0;
  for (int s = 0; s < kSegments; ++s) {
    if (layout.start[s] <= i) k = s;
  }
  return layout.base[k] + ((i - layout.start[k]) << layout.step[k]);
}

// The power tables' input levels: glim samples the L385 levels with 1 in place of 0; gltm
// continues the L223 rule over all 385 entries (up to 74240), also with 1 in place of 0.
struct Grid {
  float level[kLutEntries];
};
constexpr Grid make_grid(const Layout& layout) {
  Grid grid{};
  for (int i = 0; i < kLutEntries; ++i) grid.level[i] = static_cast<float>(i == 0 ? 1 : layout_level(layout, i));
  return grid;
}
constexpr Grid kGlimGrid = make_grid(kL385);
constexpr Grid kGltmGrid = make_grid(kL223);

// ln(x) / ln 2 in single precision, with the constant the tables were tuned with.
float log2_of(float x) { return std::log(x) / 0.6931472f; }

// The table fields of an output record: segments, entry count, entries and gain precision.
struct Table {
  int32_t base[kSegments];
  int32_t step[kSegments];
  int32_t start[kSegments];
  int32_t size;
  int32_t lut[kLutEntries];
  int32_t gain_prec;
};

template <typename Record>
void write_table(const Table& table, Record* record) {
  std::copy(table.base, table.base + kSegments, record->glu_base_level);
  std::copy(table.step, table.step + kSegments, record->glu_step);
  std::copy(table.start, table.start + kSegments, record->glu_start_bin);
  record->glu_gen_lut_size = table.size;
  std::copy(table.lut, table.lut + kLutEntries, record->glu_gen_lut);
  record->gain_prec = table.gain_prec;
}

template <typename Record>
void write_layout(const Layout& layout, Record* record) {
  std::copy(layout.base, layout.base + kSegments, record->glu_base_level);
  std::copy(layout.step, layout.step + kSegments, record->glu_step);
  std::copy(layout.start, layout.start + kSegments, record->glu_start_bin);
  record->glu_gen_lut_size = layout.size;
}

void set_layout(const Layout& layout, Table* table) {
  std::copy(layout.base, layout.base + kSegments, table->base);
  std::copy(layout.step, layout.step + kSegments, table->step);
  std::copy(layout.start, layout.start + kSegments, table->start);
  table->size = layout.size;
}

// The tuning's table fields (not its enable); the record keeps its fields without a tuning record.
template <typename Record, typename Tuning>
void copy_table(const Tuning* tuning, Record* record) {
  if (tuning == nullptr) return;
  std::copy(tuning->glu_base_level, tuning->glu_base_level + kSegments, record->glu_base_level);
  std::copy(tuning->glu_step, tuning->glu_step + kSegments, record->glu_step);
  std::copy(tuning->glu_start_bin, tuning->glu_start_bin + kSegments, record->glu_start_bin);
  record->glu_gen_lut_size = tuning->glu_gen_lut_size;
  std::copy(tuning->glu_gen_lut, tuning->glu_gen_lut + kLutEntries, record->glu_gen_lut);
  record->gain_prec = tuning->gain_prec;
}

// Unity gains over L257: `unity` in each of the 257 entries at the given precision.
template <typename Record>
void write_unity(int32_t unity, int32_t gain_prec, Record* record) {
  write_layout(kL257, record);
  std::fill(record->glu_gen_lut, record->glu_gen_lut + kL257.size, unity);
  record->gain_prec = gain_prec;
}

// ---- Exposure ratios and required bits ----

// The longest over the shortest exposure time of 2 to 4 exposures (1 for other counts, and when
// the shortest time is not positive), and whether the count was in that range.
struct Ratio {
  float longest_over_shortest;
  bool counted;
};

// Descending order of signed 32-bit values: negative when the first is larger.
int compare_descending(int32_t a, int32_t b) { return a > b ? -1 : (a == b ? 0 : 1); }

Ratio exposure_ratio(const jeb_rux_algo_exposure_parameters_t& exposure) {
  const int n = exposure.num_of_exposures;
  if (n < 2 || n > 4) return {1.0f, false};
  int32_t times[4];
  std::copy(exposure.exposure_times, exposure.exposure_times + n, times);
  std::sort(times, times + n, [](int32_t a, int32_t b) { return compare_descending(a, b) < 0; });
  if (times[n - 1] <= 0) return {1.0f, true};
  return {static_cast<float>(times[0]) / static_cast<float>(times[n - 1]), true};
}

// Bits the merged frame needs: from the exposure ratio J, the gains of the first and last
// exposures and the compression mode. A ratio of gains that is not a positive finite value counts
// as 1.
float required_bits(const jeb_rux_algo_exposure_parameters_t& exposure, const vuq_general_data_t& general,
                    const jeb_dlexa_results& dlexa) {
  const int n = exposure.num_of_exposures;
  const int last = n >= 2 && n <= 4 ? n - 1 : 0;
  const float j = exposure_ratio(exposure).longest_over_shortest;
  const float g_first = exposure.analog_gain[0] * exposure.digital_gain[0];
  const float g_last = exposure.analog_gain[last] * exposure.digital_gain[last];
  const bool first_longer = exposure.exposure_times[0] > exposure.exposure_times[last];
  const float a = first_longer ? g_first : g_last;
  const float b = first_longer ? g_last : g_first;
  const auto log2_or_0 = [](float x) { return x > 0.0f && std::isfinite(x) ? log2_of(x) : 0.0f; };
  const auto log2_over_b = [&](float x) { return b != 0.0f ? log2_or_0(x / b) : 0.0f; };
  const float packed = static_cast<float>(general.bit_depth_packed);
  switch (dlexa.mode) {
    case 3:
      return log2_over_b(a * j) + 15.0f;
    case 2:
    case 4:
      return log2_over_b(a * j * dlexa.gain) + packed;
    default:
      return log2_or_0(j) + packed;
  }
}

// ---- The multi-exposure (dol) table ----

// The companding curve's bytes: the key of the kept tables.
constexpr std::size_t kCurveBytes = sizeof(jeb_dlexa_results::curve_x) + sizeof(jeb_dlexa_results::curve_y);

// The curve builds a table only when its knots rise strictly from below level 32 (the first
// working entry) up to at most 2^20, so that the 15 segments cover every working entry once.
bool curve_usable(const jeb_dlexa_results& dlexa) {
  if ((dlexa.curve_x[0] >> 5) != 0 || dlexa.curve_x[15] > (1u << 20)) return false;
  for (int s = 0; s < 15; ++s) {
    if (dlexa.curve_x[s] >= dlexa.curve_x[s + 1]) return false;
  }
  return true;
}

// Work areas of the table build: the working values, their levels and the inverted results.
struct DolWork {
  float v[kLevels];
  float p[kLevels];
  float r[kLevels];
};

// Fills v over the levels 0..32766 segment by segment: f(p) x 32767 / lin(i), lin the companding
// curve extended linearly through level 32 i; p[j] gets the level p when `levels` is given.
// Returns the largest value (at least 1e-8).
template <typename Shape>
float fill_working_values(const jeb_dlexa_results& dlexa, Shape shape, float* v, float* levels) {
  int32_t kx[16];
  for (int s = 0; s < 15; ++s) kx[s] = static_cast<int32_t>(dlexa.curve_x[s] >> 5);
  kx[15] = 32767;
  float largest = 1e-8f;
  int j = 0;
  for (int s = 0; s < 15; ++s) {
    const uint32_t x0 = dlexa.curve_x[s];
    const uint32_t y0 = dlexa.curve_y[s];
    const float slope = static_cast<float>(dlexa.curve_y[s + 1] - y0) / static_cast<float>(dlexa.curve_x[s + 1] - x0);
    for (int32_t i = kx[s]; i < kx[s + 1]; ++i, ++j) {
      const float p = static_cast<float>(i) / 32767.0f;
      const float lin = static_cast<float>(32 * i - static_cast<int32_t>(x0)) * slope + static_cast<float>(y0);
      v[j] = lin > 0.0f ? shape(p) * 32767.0f / lin : 0.0f;
      largest = std::max(largest, v[j]);
      if (levels != nullptr) levels[j] = p;
    }
  }
  return largest;
}

// Values scaled by 2^gain_prec and held at 32767.
void scale_values(float* values, int32_t gain_prec) {
  for (int j = 0; j < kLevels; ++j) values[j] = std::min(std::ldexp(values[j], gain_prec), 32767.0f);
}

int32_t gain_prec_of(float largest) {
  return rux::numeric::trunc_to_int(static_cast<double>(std::floor(log2_of(32767.0f / largest))));
}

// Threshold below which the shapes turn into their low-level lines.
constexpr float kLowLevel = 0.00097656f;

// glim: the working values are p^1.5 over the linearised curve, inverted back onto the levels: the
// table holds, per level, the gain that takes the level to the curve's input.
bool build_glim_dol(const jeb_dlexa_results& dlexa, Table* table) {
  DolWork& work = this_thread_object<DolWork>();
  float* v = work.v;
  float* p = work.p;
  float* r = work.r;
  fill_working_values(
      dlexa, [](float x) { return x < kLowLevel ? 32.0f * (x * x) : std::pow(x, 1.5f); }, v, p);
  v[0] = v[1];
  v[kLevels - 1] = 1.0f;
  p[kLevels - 1] = 1.0f;

  int i = 0;
  float slope = 0.0f;
  float largest = 1e-8f;
  int count = kLevels;
  for (int j = 0; j < kLevels; ++j) {
    const float t = p[j];
    if (t >= v[i + 1]) {
      while (i < kLevels - 2 && t > v[i + 1]) ++i;
      const float dv = v[i + 1] - v[i];
      // Equal neighbours leave no line to follow: the level maps to itself.
      slope = dv != 0.0f ? (p[i + 1] - p[i]) / dv : 0.0f;
      if (count == kLevels) count = j;
    }
    r[j] = t > 0.0f ? ((t - v[i]) * slope + p[i]) / t : 0.0f;
    largest = std::max(largest, r[j]);
  }
  const int c = std::min(count, kLevels - 1);
  std::fill(r, r + c, r[c]);

  table->gain_prec = gain_prec_of(largest);
  scale_values(r, table->gain_prec);
  set_layout(kL223, table);
  int e = 0;
  for (int k = 0; k < 32; ++k) table->lut[e++] = rux::numeric::trunc_to_int(static_cast<double>(r[k]));
  // Every 16, 32, 64, 128 and 256 levels from 32, 512, 1024, 2048 and 4096.
  constexpr int kRuns[5][3] = {{32, 16, 30}, {512, 32, 16}, {1024, 64, 16}, {2048, 128, 16}, {4096, 256, 112}};
  for (const auto& run : kRuns) {
    for (int k = 0; k < run[2]; ++k) {
      table->lut[e++] = rux::numeric::trunc_to_int(static_cast<double>(r[run[0] + k * run[1]]));
    }
  }
  table->lut[e++] = rux::numeric::round_half_away_f(r[kLevels - 1]);
  std::fill(table->lut + e, table->lut + kLutEntries, 0);
  return true;
}

// gltm: the working values are p^0.5 over the linearised curve, scaled to 10 to 15 fraction bits.
bool build_gltm_dol(const jeb_dlexa_results& dlexa, Table* table) {
  float* v = this_thread_object<DolWork>().v;
  const float largest = fill_working_values(
      dlexa, [](float x) { return x < kLowLevel ? 32.0f * x : std::pow(x, 0.5f); }, v, nullptr);
  v[0] = v[1];
  v[kLevels - 1] = 1.0f;

  table->gain_prec = std::clamp(gain_prec_of(largest), 10, 15);
  scale_values(v, table->gain_prec);
  set_layout(kL385, table);
  int e = 0;
  // 128, 64, 64, 64 and 64 entries every 16, 32, 64, 128 and 256 levels from 0, 2048, ..., 16384.
  constexpr int kRuns[5][3] = {{0, 16, 128}, {2048, 32, 64}, {4096, 64, 64}, {8192, 128, 64}, {16384, 256, 64}};
  for (const auto& run : kRuns) {
    for (int k = 0; k < run[2]; ++k) {
      table->lut[e++] = rux::numeric::trunc_to_int(static_cast<double>(v[run[0] + k * run[1]]));
    }
  }
  table->lut[e] = rux::numeric::round_half_away_f(v[kLevels - 2]);
  return true;
}

// The table of the curve, kept per thread by the curve's bytes (a build takes one to three passes
// with a power per level).
template <bool (*Build)(const jeb_dlexa_results&, Table*)>
const Table* dol_table(const jeb_dlexa_results& dlexa, Table* scratch) {
  const std::initializer_list<KeyPart> key = {{dlexa.curve_x, sizeof(dlexa.curve_x)},
                                              {dlexa.curve_y, sizeof(dlexa.curve_y)}};
  using Memo = ContentMemo<Table, kCurveBytes, 2>;
  if (const Table* kept = kept_or_built<Memo>(key, [&](Table* fresh) { return Build(dlexa, fresh); })) return kept;
  Build(dlexa, scratch);
  return scratch;
}

// The dol table: the tuning's table while the merged frame fits 15 bits, the unity table for a
// curve that cannot build one, else the table built from the curve.
template <bool (*Build)(const jeb_dlexa_results&, Table*), typename Record, typename Tuning, typename Unity>
void write_dol_table(const jeb_rux_algo_exposure_parameters_t& exposure, const vuq_general_data_t& general,
                     const jeb_dlexa_results& dlexa, const Tuning* tuning, Unity unity, Record* record) {
  if (required_bits(exposure, general, dlexa) <= 15.0f) {
    copy_table(tuning, record);
    return;
  }
  if (!curve_usable(dlexa)) {
    unity(record);
    return;
  }
  Table scratch;
  write_table(*dol_table<Build>(dlexa, &scratch), record);
}

// ---- The power tables (compression mode 7) ----

// c = ceil(log2 of the exposure ratio), or -1 when the exposure count is outside 2..4.
float ratio_bits(const jeb_rux_algo_exposure_parameters_t& exposure) {
  const Ratio ratio = exposure_ratio(exposure);
  if (!ratio.counted) return -1.0f;
  return std::ceil(log2_of(ratio.longest_over_shortest));
}

// The power tables depend only on c: each is kept per thread by it (385 powers per build).
struct PowerTable {
  int32_t lut[kLutEntries];
};

template <typename Record, bool (*Build)(float, PowerTable*)>
void write_power(const jeb_rux_algo_exposure_parameters_t& exposure, Record* record) {
  const float c = ratio_bits(exposure);
  using Memo = ContentMemo<PowerTable, sizeof(float), 4>;
  const PowerTable* kept = kept_or_built<Memo>({{&c, sizeof c}}, [c](PowerTable* fresh) { return Build(c, fresh); });
  PowerTable scratch;
  if (kept == nullptr) {
    Build(c, &scratch);
    kept = &scratch;
  }
  std::copy(kept->lut, kept->lut + kLutEntries, record->glu_gen_lut);
}

bool build_glim_power(float c, PowerTable* table) {
  float m = 2.0f;
  float a = 0.0909091234f / 0.909090877f;
  float power = -1.5000005960464478f;
  if (c > 0.0f) {
    const float u = 1.0f + c / (5.0f - c - 15.0f);
    const float t = 1.0f - u;
    m = std::exp2(c);
    a = t / u;
    power = -15.0f * t / u;
  }
  const double scale = std::exp2(static_cast<double>(power));
  const double floor_level = static_cast<double>(1.0f / m);
  for (int i = 0; i < kLutEntries; ++i) {
    const double v = static_cast<double>(std::pow(kGlimGrid.level[i], a)) * scale;
    const double level = std::max(floor_level, v);
    table->lut[i] = std::min(rux::numeric::round_half_away(level * 32768.0), 65535);
  }
  return true;
}

bool build_gltm_power(float c, PowerTable* table) {
  float m = 2.0f;
  float a = -0.0909090936f;
  float power = 1.3636363744735718f;
  if (c > 0.0f) {
    m = std::exp2(c);
    a = c / (5.0f - c - 15.0f);
    power = -15.0f * a;
  }
  const double scale = std::exp2(static_cast<double>(power));
  for (int i = 0; i < kLutEntries; ++i) {
    const double v = std::pow(static_cast<double>(kGltmGrid.level[i]), static_cast<double>(a)) * scale;
    const double level = std::min(v, static_cast<double>(m));
    table->lut[i] = std::min(rux::numeric::round_half_away(level * 256.0), 65535);
  }
  return true;
}

template <typename Record>
void write_glim_power(const jeb_rux_algo_exposure_parameters_t& exposure, Record* record) {
  write_power<Record, build_glim_power>(exposure, record);
  write_layout(kL385, record);
  record->gain_prec = 15;
}

template <typename Record>
void write_gltm_power(const jeb_rux_algo_exposure_parameters_t& exposure, Record* record) {
  write_power<Record, build_gltm_power>(exposure, record);
  write_layout(kL223, record);
  record->gain_prec = 8;
}

// The choice after the dol case: with compression mode 7 a multi-exposure frame gets the power
// table, a single exposure the tuning's table; bit 3 of the exposure mode (a frame already tone
// mapped) or no exposure record gives the unity table; without mode 7 the tuning's table.
template <typename Record, typename Tuning, typename Unity, typename Power>
void write_non_dol_table(const jeb_rux_algo_exposure_parameters_t* exposure, const jeb_dlexa_results* dlexa,
                         const Tuning* tuning, Unity unity, Power power, Record* record) {
  if (exposure == nullptr || (exposure->shdr_ldr_mode & 8) != 0) {
    unity(record);
  } else if (dlexa != nullptr && dlexa->mode == 7 && exposure->num_of_exposures > 1) {
    power(*exposure, record);
  } else {
    copy_table(tuning, record);
  }
}

bool dol_enabled(const jeb_rux_algo_dol_1_0_t* dol) { return dol != nullptr && dol->enable != 0; }

// The colour matrix back from YUV: the inverse of the RGB-to-YUV matrix of the luma weights, Q13.
void write_fc_m(const jeb_rux_algo_linear_rgb2luma_t& rgb2luma, const jeb_rux_algo_color_correction_matrix_t& ccm,
                const jeb_rux_algo_wb_gains_accurate_t& gains, int32_t (&fc_m)[9]) {
  float rgb2yuv[9];
  jeb_rux_block_utils::calc_linear_rgb2yuv_coefs(&rgb2luma.mode, rgb2luma.luma_coefs, &gains, ccm.ccm_gains, rgb2yuv);
  const float w0 = rgb2yuv[0];
  const float w1 = rgb2yuv[1];
  const float w2 = rgb2yuv[2];
  const float m[9] = {w0,         w1,        w2, -w0 / 2.0f, -w1 / 2.0f, (1.0f - w2) / 2.0f, (1.0f - w0) / 2.0f,
                      -w1 / 2.0f, -w2 / 2.0f};
  float inverse[9];
  invert_3x3_matrix(m, inverse);
  for (int k = 0; k < 9; ++k)
    fc_m[k] = std::clamp(rux::numeric::round_half_away_f(inverse[k] * 8192.0f), -32767, 32767);
}

// The record's defaults, copied from one made on first use: every field has a fixed default, and
// gltm's default gain table takes a square root per entry.
template <typename Record>
void write_defaults(Record* record) {
  static const Record kDefaults = [] {
    Record defaults{};
    set_default_values(&defaults);
    return defaults;
  }();
  std::memcpy(record, &kDefaults, sizeof kDefaults);
}

// The no-output message of the 1_0 kernels; `%s` is the kernel's name in capitals.
constexpr const char* kNotProvided = "JEBRUX: ERROR: %s ERROR: output not provided!";

// The fixed matrix of multi-exposure frames, which arrive as YUV of a fixed conversion.
constexpr int32_t kDolFcM[9] = {8192, 3, 12306, 8192, -2794, -6267, 8192, 14345, 8};

}  // namespace
}  // namespace rux::glim_gltm

namespace rux {

// ---- glim_2_0 and gltm_2_0: the tuning's table ----

int32_t RuxKernel_glim_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto off = [](Record* r) { r->glim_enable = 0; };
  return contract::gate(record, run_kernel != nullptr && std::get<0>(in) != nullptr, contract::enabled(run_kernel), off,
                        off);
}

int32_t RuxKernel_glim_2_0::jeb_wug_compute_glim_2_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  static_assert(sizeof(jeb_rux_isp_glim_2_0_t) == sizeof(jeb_rux_algo_glim2_0_t), "the record is the tuning");
  std::memcpy(output->record(), std::get<0>(in), sizeof(jeb_rux_isp_glim_2_0_t));
  return 0;
}

const quz::vector<RuxKernel_glim_2_0::callPair, 1> RuxKernel_glim_2_0::mCallPairs = {
    {&RuxKernel_glim_2_0::jeb_wug_compute_glim_2_0_stream_constant, nullptr},
};

int32_t RuxKernel_gltm_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, rgb2luma, ccm, gains] = in;
  const auto off = [](Record* r) { r->gltm_enable = 0; };
  return contract::gate(
      record, run_kernel != nullptr && tuning != nullptr && rgb2luma != nullptr && ccm != nullptr && gains != nullptr,
      contract::enabled(run_kernel), off, off);
}

int32_t RuxKernel_gltm_2_0::jeb_wug_compute_gltm_2_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  const jeb_rux_algo_gltm2_0_t* tuning = std::get<0>(in);
  output->record()->gltm_enable = tuning->gltm_enable;
  glim_gltm::copy_table(tuning, output->record());
  return 0;
}

int32_t RuxKernel_gltm_2_0::jeb_wug_compute_gltm_2_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                     OutputType* output) {
  const auto [tuning, rgb2luma, ccm, gains] = in;
  glim_gltm::write_fc_m(*rgb2luma, *ccm, *gains, output->record()->fc_m);
  return 0;
}

const quz::vector<RuxKernel_gltm_2_0::callPair, 2> RuxKernel_gltm_2_0::mCallPairs = {
    {&RuxKernel_gltm_2_0::jeb_wug_compute_gltm_2_0_stream_constant, nullptr},
    {&RuxKernel_gltm_2_0::jeb_wug_compute_gltm_2_0, always_changed()},
};

}  // namespace rux

// ---- glim_1_0 and gltm_1_0: tables built for multi-exposure frames ----

int32_t jeb_rux_compute_glim_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_glim1_0_t* glim,
                                 const rux::jeb_rux_algo_sve_t* /*sve*/,
                                 const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                 const vuq_general_data_t* general, const jeb_dlexa_results* dlexa,
                                 const rux::jeb_rux_algo_dol_1_0_t* dol, jeb_rux_isp_glim_1_0_t* record) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    namespace g = rux::glim_gltm;
    if (!rux::contract::has_output(record, "GLIM_1_0", g::kNotProvided)) return -1;
    g::write_defaults(record);
    const auto unity = [](jeb_rux_isp_glim_1_0_t* r) { g::write_unity(256, 8, r); };
    if (run_kernel != nullptr && run_kernel->enable != 0) {
      if (glim == nullptr) return 0;
      record->glim_enable = glim->glim_enable;
      if (exposure == nullptr) {
        if (!g::dol_enabled(dol)) unity(record);
        return 0;
      }
      if (exposure->num_of_exposures == 1) record->glim_enable = 0;
    } else {
      record->glim_enable = 0;
    }
    if (g::dol_enabled(dol)) {
      if (general == nullptr || dlexa == nullptr || exposure == nullptr) return 0;
      g::write_dol_table<g::build_glim_dol>(*exposure, *general, *dlexa, glim, unity, record);
      return 0;
    }
    g::write_non_dol_table(
        exposure, dlexa, glim, unity,
        [](const rux::jeb_rux_algo_exposure_parameters_t& e, jeb_rux_isp_glim_1_0_t* r) { g::write_glim_power(e, r); },
        record);
    return 0;
  });
}

int32_t jeb_rux_compute_gltm_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gltm1_0_t* gltm,
                                 const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma,
                                 const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* gains,
                                 const rux::jeb_rux_algo_sve_t* /*sve*/,
                                 const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                 const vuq_general_data_t* general, const jeb_dlexa_results* dlexa,
                                 const rux::jeb_rux_algo_dol_1_0_t* dol, jeb_rux_isp_gltm_1_0_t* record) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    namespace g = rux::glim_gltm;
    if (!rux::contract::has_output(record, "GLTM_1_0", g::kNotProvided)) return -1;
    // The no-op values of a disabled kernel go over the defaults.
    g::write_defaults(record);
    const int32_t status =
        rux::contract::gate(record, run_kernel != nullptr && gltm != nullptr, rux::contract::enabled(run_kernel),
                            rux::contract::WriteNothing{}, rux::contract::WriteNoop{});
    if (status != 0) return rux::contract::stage_result(status);
    record->gltm_enable = gltm->gltm_enable;
    if (exposure != nullptr && exposure->num_of_exposures == 1) record->gltm_enable = 0;
    // Unity gains at the tuning's precision (held to the field's 0..15).
    const int32_t unity_prec = std::clamp(gltm->gain_prec, 0, 15);
    const auto unity = [unity_prec](jeb_rux_isp_gltm_1_0_t* r) { g::write_unity(1 << unity_prec, unity_prec, r); };
    if (g::dol_enabled(dol)) {
      if (general == nullptr || dlexa == nullptr || exposure == nullptr) return 0;
      std::copy(g::kDolFcM, g::kDolFcM + 9, record->fc_m);
      g::write_dol_table<g::build_gltm_dol>(*exposure, *general, *dlexa, gltm, unity, record);
      return 0;
    }
    // Without the luma weights, colour correction or white balance the matrix keeps its default.
    if (rgb2luma != nullptr && ccm != nullptr && gains != nullptr) g::write_fc_m(*rgb2luma, *ccm, *gains, record->fc_m);
    g::write_non_dol_table(
        exposure, dlexa, gltm, unity,
        [](const rux::jeb_rux_algo_exposure_parameters_t& e, jeb_rux_isp_gltm_1_0_t* r) { g::write_gltm_power(e, r); },
        record);
    return 0;
  });
}

RUX_KERNEL_CLASS_COMPUTE(glim_2_0, rux::RuxKernel_glim_2_0, 1)

RUX_KERNEL_CLASS_COMPUTE(gltm_2_0, rux::RuxKernel_gltm_2_0, 4)
