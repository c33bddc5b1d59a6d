// De-gamma stage ahead of the local tone mapper (ltm_de_gamma_1_0): the decompanding curve of the
// sensor data, a 24-bit tone-map gain table from the tuning's tone map and the 1537-entry gamma
// table of the transfer code behind it.
#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/color/gamma_oetf.h"
#include "kernels/color/gamma_tone_map_content.h"
#include "platform/jeb_log.h"
#include "records/isp/companding_curves.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/gamma_tone.h"
#include "utils/content_memo.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using gamma_oetf::kGammaEntries;
using gamma_oetf::kGammaSegments;
using rux::numeric::round_half_away_f;

// The tone gain table's size and segment layout, written unchanged into the record by
// set_output_tm for every tone map.
constexpr int kToneEntries = 2049;
constexpr int kToneSegments = 7;
constexpr int kDecompandSegments = 12;
constexpr int32_t kToneBaseLevel[kToneSegments] = {0, 393216, 786432, 1048576, 2097152, 8388608, 16760832};
constexpr int32_t kToneStartBin[kToneSegments] = {0, 48, 96, 128, 256, 1024, 2046};
constexpr int32_t kToneStep[kToneSegments] = {13, 13, 13, 13, 13, 13, 14};

// The tone map's sample levels on the 24-bit scale: runs of (count, spacing, first level).
constexpr int kToneSamples = 1419;
// Expands the runs at compile time: {64, 16, 0} gives 0, 16, ..., 1008, and each run ends where
// the next begins (1024, 2048, ...). The counts sum to 1419, so `at` stays inside the array, and
// the last level, 95232 + 1018 * 16384 = 16774144, stays below the x scale 1 << 24 the samples are
// read with.
constexpr std::array<uint32_t, kToneSamples> tone_sample_levels() {
  constexpr uint32_t runs[7][3] = {{64, 16, 0},      {32, 32, 1024},    {32, 64, 2048},      {32, 128, 4096},
                                   {140, 256, 8192}, {100, 512, 44032}, {1019, 16384, 95232}};
  std::array<uint32_t, kToneSamples> levels{};
  std::size_t at = 0;
  for (const auto& run : runs) {
    for (uint32_t j = 0; j < run[0]; ++j) levels[at++] = run[2] + j * run[1];
  }
  return levels;
}
constexpr std::array<uint32_t, kToneSamples> kToneSampleLevels = tone_sample_levels();

// Layout H: the segments of the HLG configuration, 1 to 128 levels apart.
constexpr int32_t kLayoutHBase[kGammaSegments] = {0, 106, 456, 1816, 3920, 7136, 13568, 26368};
constexpr int32_t kLayoutHStart[kGammaSegments] = {0, 106, 281, 621, 884, 1085, 1286, 1486};
constexpr int32_t kLayoutHStep[kGammaSegments] = {0, 1, 2, 3, 4, 5, 6, 7};

// Level of entry i on layout H; it is both the x at which source curves are resampled and the
// value of the identity table.
int64_t level_h(int i) {
  return gamma_oetf::segment_level(i, kLayoutHBase, kLayoutHStart, kLayoutHStep, kGammaSegments);
}

// A gammatm_v3 configuration resampled to layout H: linear between the two source entries around
// each level, rounded half up, at most 32767.
void resample_to_layout_h(const gammatm_v3_oetf_cfg& source, int32_t (&out)[kGammaEntries]) {
  // Index of the source segment; it only moves forward, which relies on level_h rising with i, so
  // the whole table is resampled in one pass.
  int s = 0;
  const auto source_level = [&](int i) {
    return gamma_oetf::segment_level(i, source.base_level, source.start_bin, source.step, kGammaSegments);
  };
  for (int i = 0; i < kGammaEntries; ++i) {
    const int64_t x = level_h(i);
    while (s + 1 < source.size - 1 && source_level(s + 1) <= x) ++s;
    const int64_t x0 = source_level(s);
    const int64_t x1 = source_level(s + 1);
    const double y0 = source.lut[s];
    const double y1 = source.lut[s + 1];
    // Exact hits on a source level return that entry unchanged, skipping the division.
    const double v = x == x0   ? y0
                     : x == x1 ? y1
                               : y0 + (y1 - y0) * static_cast<double>(x - x0) / static_cast<double>(x1 - x0);
    // floor(v + 0.5) rounds halves up, e.g. 10.5 gives 11.
    out[i] = static_cast<int32_t>(std::min(std::floor(v + 0.5), 32767.0));
  }
}

// A gamma table on layout H, built at its first use in the process (each on its own: a frame
// needs one of them).
struct LayoutHTable {
  int32_t lut[kGammaEntries];
};

// Each Which is its own function-local static, so a table is built once, on its first call, and
// only the tables a frame asks for are ever built. The default case is the identity: entry i holds
// its own level, with the last forced to 32766.
template <int Which>
const LayoutHTable& layout_h_table() {
  static const LayoutHTable built = [] {
    LayoutHTable t{};
    switch (Which) {
      case 0:
        resample_to_layout_h(jeb_rux_isp_gammatm_v3_oetf::s_srgb(), t.lut);
        break;
      case 1:
        resample_to_layout_h(jeb_rux_isp_gammatm_v3_oetf::s_adobergb(), t.lut);
        break;
      case 2:
        resample_to_layout_h(jeb_rux_isp_gammatm_v3_oetf::s_gamma22(), t.lut);
        break;
      case 3:
        resample_to_layout_h(jeb_rux_isp_gammatm_v3_oetf::s_gamma24(), t.lut);
        break;
      default:
        for (int i = 0; i < kGammaEntries; ++i) t.lut[i] = static_cast<int32_t>(level_h(i));
        t.lut[kGammaEntries - 1] = 32766;
        break;
    }
    return t;
  }();
  return built;
}
const LayoutHTable& srgb_h() { return layout_h_table<0>(); }
const LayoutHTable& adobergb_h() { return layout_h_table<1>(); }
const LayoutHTable& gamma22_h() { return layout_h_table<2>(); }
const LayoutHTable& gamma24_h() { return layout_h_table<3>(); }
const LayoutHTable& identity_h() { return layout_h_table<4>(); }

// The tone map's gains in Q10 at the sample levels, kept while the tone map stays.
struct ToneGainTable {
  int32_t lut[kToneEntries];
};
using ToneGainTableMemo = ContentMemo<ToneGainTable, sizeof(uint32_t) + 2048 * sizeof(float), 2>;

// True when the gamma table of these inputs is chosen with an error logged.
bool logs(const jeb_rux_algo_media_format_t& media_format, const jeb_rux_algo_color_effect_t& color_effect,
          const jeb_rux_algo_gamma_tone_map_t& gtm) {
  // Mirrors the switch in ltm_de_gamma_compute_luts: effect 64 and the listed codes never log,
  // code 240 logs only when its gamma size is outside 2..2048, and any other code logs. The two
  // must stay in step, or a logging path would be memoised and its error would stop appearing.
  if (color_effect.effect == 64) return false;
  switch (media_format.oetf) {
    case 0:
    case 32:
    case 48:
    case 64:
    case 80:
    case 96:
    case 112:
    case 224:
      return false;
    case 240:
      return gtm.gamma_lut_size < 2 || gtm.gamma_lut_size > 2048;
    default:
      return true;
  }
}

}  // namespace

// The decompanding input is left out of the check: it may be null, and the first stage then writes
// the built-in curve. Both fallback actions only clear enable.
int32_t RuxKernel_ltm_de_gamma_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [gtm, media_format, color_effect, ltm_de, decompand] = in;
  (void)decompand;
  const auto off = [](Record* r) { r->enable = 0; };
  return contract::gate(record,
                        run_kernel != nullptr && gtm != nullptr && media_format != nullptr && color_effect != nullptr &&
                            ltm_de != nullptr,
                        contract::enabled(run_kernel), off, off);
}

// Writes the decompanding curve: the sensor's own curve when complete, else the built-in one with
// the pedestal off.
int32_t RuxKernel_ltm_de_gamma_1_0::jeb_wug_compute_ltm_de_gamma_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const vuq_parsed_pipe_decompand_t* decompand = std::get<4>(in);
  jeb_rux_isp_ltm_de_gamma_1_0_t* record = output->record();
  // The sensor's curve is used only when it is a complete 12-segment curve.
  if (decompand != nullptr && decompand->enable == 1 && decompand->num_points == kDecompandSegments &&
      decompand->x_points != nullptr && decompand->y_points != nullptr && decompand->slopes != nullptr) {
    record->enable_decomp = 1;
    // Local copies of fixed size: 13 knots, 12 values and 12 slopes.
    unsigned short x[kDecompandSegments + 1];
    unsigned y[kDecompandSegments];
    unsigned slopes[kDecompandSegments];
    std::copy(decompand->x_points, decompand->x_points + kDecompandSegments + 1, x);
    std::copy(decompand->y_points, decompand->y_points + kDecompandSegments, y);
    std::copy(decompand->slopes, decompand->slopes + kDecompandSegments, slopes);
    // use_pedestal is 1 exactly when the sensor reports a non-zero pedestal.
    set_output_decompand(x, y, slopes, decompand->pedestal, decompand->pedestal != 0 ? 1u : 0u, output);
  } else {
    record->enable_decomp = 0;
    std::copy(isp::kDecompandingX, isp::kDecompandingX + kDecompandSegments + 1, record->cu_decompand_x);
    std::copy(isp::kDecompandingY, isp::kDecompandingY + kDecompandSegments, record->cu_decompand_y);
    std::copy(isp::kDecompandingSlope, isp::kDecompandingSlope + kDecompandSegments, record->cu_decompand_slopes);
    record->linear_pedestal = 0;
    record->use_pedestal = 0;
  }
  return 0;
}

// Compute is skipped when InputsLeft reports the same key as the last write: the tone-map key, the
// media format codes, and the whole color effect and ltm_de records. A null InputsLeft means the
// tables are always recomputed.
int32_t RuxKernel_ltm_de_gamma_1_0::jeb_wug_compute_ltm_de_gamma_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  const auto [gtm, media_format, color_effect, ltm_de, decompand] = in;
  (void)decompand;
  // The fields this stage writes come from these inputs alone (the first stage writes the
  // decompanding curve).
  // The gamma curve is read only for the tuning's own transfer function.
  const GammaToneMapKey tone_map = gamma_tone_map_key(gtm, media_format->oetf == 240);
  // Must equal the sum of the KeyPart sizes below, since it sizes the stored key.
  constexpr std::size_t kInputBytes = sizeof tone_map + kMediaFormatCodeBytes + sizeof *color_effect + sizeof *ltm_de;
  InputsLeft<kInputBytes>* left = inputs_left<RuxKernel_ltm_de_gamma_1_0, kInputBytes>();
  const std::initializer_list<KeyPart> inputs = {KeyPart{&tone_map, sizeof tone_map}, media_format_codes(media_format),
                                                 KeyPart{color_effect, sizeof *color_effect},
                                                 KeyPart{ltm_de, sizeof *ltm_de}};
  if (left != nullptr && left->left(output->record(), inputs)) return 0;
  const int32_t result = ltm_de_gamma_compute_luts(in, output);
  if (left != nullptr) {
    // A path that logs is computed (and logged) every time.
    if (logs(*media_format, *color_effect, *gtm)) {
      // forget() drops the stored key, so the next call with the same inputs runs again and logs
      // again.
      left->forget();
    } else {
      left->wrote(output->record(), inputs);
    }
  }
  return result;
}

int32_t RuxKernel_ltm_de_gamma_1_0::ltm_de_gamma_compute_luts(const Inputs& in, OutputType* output) const {
  const auto [gtm, media_format, color_effect, ltm_de, decompand] = in;
  (void)decompand;
  jeb_rux_isp_ltm_de_gamma_1_0_t* record = output->record();
  record->enable = 1;
  record->enable_gtm = 1;

  // Tone map: gains in Q10 at the non-uniform sample levels, or the built-in unity table.
  int32_t tone_base[kToneSegments], tone_start[kToneSegments], tone_step[kToneSegments];
  std::copy(kToneBaseLevel, kToneBaseLevel + kToneSegments, tone_base);
  std::copy(kToneStartBin, kToneStartBin + kToneSegments, tone_start);
  std::copy(kToneStep, kToneStep + kToneSegments, tone_step);
  // At most 2048 tone-map values are read, which matches the memo key's capacity; a larger size
  // uses only the first 2048.
  const uint32_t tone_count = std::min(gtm->tone_map_lut_size, 2048u);
  if (tone_count != 0) {
    const float* const tone_map = gtm->tone_map;  // a structured binding is not captured
    const auto sample = [&](int32_t* out) {
      // Gains at the 1419 sample levels: 1.0 maps to 1024, results clamp to 0..524287, and entries
      // 1419..2048 are filled with 1023.
      lut_calculate_non_equidistant(tone_map, tone_count, kToneEntries, 0, 524287, 1u << 24, 1024, kToneSamples,
                                    kToneSampleLevels.data(), out);
    };
    // The table is kept per tone map (count and float bytes). When no kept table comes back, it is
    // sampled straight into the record.
    const ToneGainTable* kept = kept_or_built<ToneGainTableMemo>(
        {KeyPart{&tone_count, sizeof tone_count}, KeyPart{gtm->tone_map, tone_count * sizeof(float)}},
        [&](ToneGainTable* fresh) {
          sample(fresh->lut);
          return true;
        });
    if (kept != nullptr) {
      std::copy(kept->lut, kept->lut + kToneEntries, record->tm_lut_gen_lut);
    } else {
      sample(record->tm_lut_gen_lut);
    }
    // The table is the record's own array, so set_output_tm skips the copy; the gain shift is 0.
    set_output_tm(kToneSamples, record->tm_lut_gen_lut, tone_base, tone_start, tone_step, 0, output);
  } else {
    // Without tone-map values every gain is 1024 and the table reports 2048 entries.
    std::fill(record->tm_lut_gen_lut, record->tm_lut_gen_lut + kToneEntries, 1024);
    set_output_tm(2048, record->tm_lut_gen_lut, tone_base, tone_start, tone_step, 0, output);
  }
  record->enable_df = ltm_de->enable_ltm_de;

  int32_t* lut = record->gamma_lut_gen_lut;
  // Effect 64 writes a step table on the linear layout: entries below k = trunc(1026 *
  // brightness), and below 1026, are 0, all others 32767. E.g. brightness 0.5 gives k = 513, so
  // entries 0..512 are 0. It returns before the transfer-code switch, so no code is logged here.
  if (color_effect->effect == 64) {
    const gammatm_v3_oetf_cfg& linear = jeb_rux_isp_gammatm_v3_oetf::s_linear();
    const int32_t k = rux::numeric::trunc_to_int(static_cast<double>(1026.0f * color_effect->brightness_level));
    for (int i = 0; i < kGammaEntries; ++i) lut[i] = i < 1026 && i < k ? 0 : 32767;
    set_output_gamma(static_cast<unsigned>(linear.size), lut, linear.base_level, linear.start_bin, linear.step, output);
    record->enable_gamma = 1;
    return 0;
  }
  record->enable_gamma = 1;
  // Codes 0, 48, 80, 96, 112 and 224 use tables resampled to layout H; 32 and 64 load built-in
  // configurations with their own layout.
  switch (media_format->oetf) {
    case 0:
    case 48:
      set_layout_h(srgb_h().lut, output);
      break;
    case 32:
      load(jeb_rux_isp_gammatm_v3_oetf::s_gamma(), output);
      break;
    case 64:
      load(jeb_rux_isp_gammatm_v3_oetf::s_hlg_full(), output);
      break;
    case 80:
      set_layout_h(adobergb_h().lut, output);
      break;
    case 96:
      set_layout_h(gamma22_h().lut, output);
      break;
    case 112:
      set_layout_h(gamma24_h().lut, output);
      break;
    case 224:
      set_layout_h(identity_h().lut, output);
      break;
    case 240: {
      // A custom curve of exactly 1345 or 1537 values is copied one to one and keeps its size. Any
      // other size from 2 to 2048 is interpolated onto the kGm2kPoints fixed positions, and both
      // cases use the gm2k layout. Sizes outside 2..2048 fall back to the identity.
      const uint32_t n = gtm->gamma_lut_size;
      if (n < 2 || n > 2048) {
        jeb_log(0, "JEBRUX: ERROR: ltm_de_gamma_1_0: failed to load custom oetf, defaulting to bypass.");
        set_layout_h(identity_h().lut, output);
        break;
      }
      unsigned size = gamma_oetf::kGm2kPoints;
      if (n == 1345 || n == 1537) {
        lut_copy_equidistant(gtm->gamma, n, kGammaEntries, 0, 32767, 32768, lut);
        size = n;
      } else {
        lut_calculate_non_equidistant(gtm->gamma, n, kGammaEntries, 0, 32767, 32768, 32768, gamma_oetf::kGm2kPoints,
                                      gamma_oetf::x_points_gm2k_u32.data(), lut);
      }
      set_output_gamma(size, lut, gamma_oetf::kGm2kBaseLevel, gamma_oetf::kGm2kStartBin, gamma_oetf::kGm2kStep, output);
      break;
    }
    default:
      jeb_log(0, "JEBRUX: ERROR: ltm_de_gamma_1_0: unknown oetf selection, defaulting to bypass.");
      set_layout_h(identity_h().lut, output);
      break;
  }
  return 0;
}

// Copies the curve into the record; the unsigned values are cast to int32_t.
void RuxKernel_ltm_de_gamma_1_0::set_output_decompand(unsigned short* x, unsigned* y, unsigned* slopes,
                                                      unsigned pedestal, unsigned use_pedestal,
                                                      OutputType* output) const {
  jeb_rux_isp_ltm_de_gamma_1_0_t* record = output->record();
  std::copy(x, x + kDecompandSegments + 1, record->cu_decompand_x);
  for (int k = 0; k < kDecompandSegments; ++k) {
    record->cu_decompand_y[k] = static_cast<int32_t>(y[k]);
    record->cu_decompand_slopes[k] = static_cast<int32_t>(slopes[k]);
  }
  record->linear_pedestal = static_cast<int32_t>(pedestal);
  record->use_pedestal = static_cast<int32_t>(use_pedestal);
}

// All kToneEntries entries are copied whatever `size` says; a lut already in the record is not
// copied onto itself.
void RuxKernel_ltm_de_gamma_1_0::set_output_tm(unsigned size, const int32_t* lut, const int32_t* base_level,
                                               const int32_t* start_bin, const int32_t* step, int gain_shift,
                                               OutputType* output) const {
  jeb_rux_isp_ltm_de_gamma_1_0_t* record = output->record();
  record->tm_lut_size = static_cast<int32_t>(size);
  if (lut != record->tm_lut_gen_lut) std::copy(lut, lut + kToneEntries, record->tm_lut_gen_lut);
  std::copy(base_level, base_level + kToneSegments, record->tm_lut_base_level);
  std::copy(start_bin, start_bin + kToneSegments, record->tm_lut_start_bin);
  std::copy(step, step + kToneSegments, record->tm_lut_step);
  record->gtm_gain_shift = gain_shift;
}

// All kGammaEntries entries are copied whatever `size` says, with the same self-copy skip as
// set_output_tm.
void RuxKernel_ltm_de_gamma_1_0::set_output_gamma(unsigned size, const int32_t* lut, const int32_t* base_level,
                                                  const int32_t* start_bin, const int32_t* step,
                                                  OutputType* output) const {
  jeb_rux_isp_ltm_de_gamma_1_0_t* record = output->record();
  record->gamma_lut_size = static_cast<int32_t>(size);
  if (lut != record->gamma_lut_gen_lut) std::copy(lut, lut + kGammaEntries, record->gamma_lut_gen_lut);
  std::copy(base_level, base_level + kGammaSegments, record->gamma_lut_base_level);
  std::copy(start_bin, start_bin + kGammaSegments, record->gamma_lut_start_bin);
  std::copy(step, step + kGammaSegments, record->gamma_lut_step);
}

// Each value is scaled, rounded half away from zero and clamped, e.g. 0.5 * 32768 gives 16384, and
// 1.0 clamps to 32767. More values than entries are logged and cut to gen_count. Entries past the
// values are filled with scale - 1.
void RuxKernel_ltm_de_gamma_1_0::lut_copy_equidistant(const float* values, unsigned lut_size, unsigned gen_count,
                                                      int min, int max, unsigned scale, int32_t* out) const {
  unsigned used = lut_size;
  if (gen_count < lut_size) {
    jeb_log(0, "JEBRUX: ERROR: ltm_de_gamma_1_0: lut_size=%d > lut_gen_count=%d", static_cast<int>(lut_size),
            static_cast<int>(gen_count));
    used = gen_count;
  }
  const float s = static_cast<float>(scale);
  for (unsigned k = 0; k < used; ++k) out[k] = std::clamp(round_half_away_f(values[k] * s), min, max);
  for (unsigned k = used; k < gen_count; ++k) out[k] = static_cast<int32_t>(scale) - 1;
}

// Returns without writing when there are no values, fewer than two points or more points than
// entries, so `out` then keeps its old contents.
void RuxKernel_ltm_de_gamma_1_0::lut_calculate_non_equidistant(const float* values, unsigned lut_size,
                                                               unsigned gen_count, int min, int max, unsigned x_scale,
                                                               unsigned scale, unsigned points,
                                                               const unsigned* x_points, int32_t* out) const {
  if (lut_size == 0 || points < 2 || points > gen_count) return;
  const float s = static_cast<float>(scale);
  const float last = static_cast<float>(lut_size - 1);
  out[0] = std::clamp(round_half_away_f(values[0] * s), min, max);
  for (unsigned k = 1; k + 1 < points; ++k) {
    // Maps the point's level onto the value index, e.g. level 8192 with 2048 values and x scale
    // 2^24 gives p = 2047 / 2048, so i = 0 and f is about 0.9995.
    const float p = static_cast<float>(x_points[k]) * last / static_cast<float>(x_scale);
    const unsigned i = static_cast<unsigned>(p);
    const float f = p - static_cast<float>(i);
    // The upper neighbour stays within the curve (its weight is 0 at the curve's last value).
    const unsigned upper = std::min(i + 1, lut_size - 1);
    out[k] = std::clamp(round_half_away_f(((1.0f - f) * values[i] + f * values[upper]) * s), min, max);
  }
  // The first and last points are pinned to the curve's first and last values.
  out[points - 1] = std::clamp(round_half_away_f(values[lut_size - 1] * s), min, max);
  // Entries past the points are filled with scale - 1.
  for (unsigned k = points; k < gen_count; ++k) out[k] = static_cast<int32_t>(scale) - 1;
}

// Every layout-H table is written with all kGammaEntries entries and the layout-H segments.
void RuxKernel_ltm_de_gamma_1_0::set_layout_h(const int32_t (&lut)[kGammaEntries], OutputType* output) const {
  set_output_gamma(kGammaEntries, lut, kLayoutHBase, kLayoutHStart, kLayoutHStep, output);
}

// Writes a built-in configuration with its own size and segment layout.
void RuxKernel_ltm_de_gamma_1_0::load(const gammatm_v3_oetf_cfg& cfg, OutputType* output) const {
  set_output_gamma(static_cast<unsigned>(cfg.size), cfg.lut, cfg.base_level, cfg.start_bin, cfg.step, output);
}

// The stream-constant stage has no change check; the per-frame stage is always treated as changed,
// so InputsLeft alone decides whether it recomputes.
const quz::vector<RuxKernel_ltm_de_gamma_1_0::callPair, 2> RuxKernel_ltm_de_gamma_1_0::mCallPairs = {
    {&RuxKernel_ltm_de_gamma_1_0::jeb_wug_compute_ltm_de_gamma_1_0_stream_constant, nullptr},
    {&RuxKernel_ltm_de_gamma_1_0::jeb_wug_compute_ltm_de_gamma_1_0, always_changed()},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(ltm_de_gamma_1_0, rux::RuxKernel_ltm_de_gamma_1_0, 5)
