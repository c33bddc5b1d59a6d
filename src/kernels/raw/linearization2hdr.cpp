// HDR linearization (linearization2hdr): four 128-knee tables, one per position of the 2x2 cell,
// that take the companded HDR data (one of two fixed knee layouts) to linear values with the
// black level removed, the range normalised and the R and B channels white-balanced, and the
// slopes between the knees with the same scaling.
#include <algorithm>
#include <array>
#include <cmath>

#include "kernels/raw/linearization_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace {

namespace lin = rux::linearization;

constexpr int kKnees = 128;
constexpr int kSegments = 16;
constexpr int32_t kMissingInput = 32;
constexpr float kLimit = 1073741824.0f;  // 2^30
using Table = std::array<int32_t, kKnees>;

// A table given as runs of equal steps: {first value, step, count}.
struct Run {
  int32_t first;
  int32_t step;
  int count;
};
template <std::size_t N>
constexpr Table expand(const Run (&runs)[N]) {
  Table t{};
  int k = 0;
  for (const Run& r : runs) {
    for (int i = 0; i < r.count; ++i) t[static_cast<std::size_t>(k++)] = r.first + r.step * i;
  }
  return t;
}

// The 16-bit layout: knees 32, 64, 256, 512 and 2048 codes apart.
constexpr Run kT1KneeRuns[] = {{0, 32, 16}, {512, 64, 24}, {2048, 256, 24}, {8192, 512, 48}, {32768, 2048, 16}};
constexpr Run kT1SlopeRuns[] = {{16, 0, 8}, {32, 0, 8}, {64, 0, 24}, {128, 0, 24}, {256, 0, 48}, {512, 0, 16}};
constexpr Table kT1Knees = expand(kT1KneeRuns);
constexpr Table kT1Slopes = expand(kT1SlopeRuns);

// The 20-bit layout, as tuned.
constexpr Table kT0Knees = {
    0,      64,     128,    192,    256,    320,    384,    448,    512,    613,    714,    815,    917,
    1018,   1213,   1415,   1616,   1818,   2020,   2032,   2045,   2067,   2092,   2117,   2143,   2168,
    2193,   2395,   2596,   2798,   3000,   3201,   3403,   3604,   3806,   4008,   4033,   4058,   4083,
    4121,   4171,   4222,   4272,   4322,   4724,   5126,   5528,   5930,   6332,   6735,   7137,   7539,
    7941,   8041,   8142,   8293,   8494,   9301,   10108,  10914,  11721,  12527,  13334,  14141,  14947,
    15754,  16737,  18350,  19963,  21576,  23190,  24803,  26416,  28029,  29642,  31256,  32969,  36186,
    39402,  42619,  45835,  49051,  52268,  55484,  58701,  61917,  65134,  71182,  77635,  84088,  90541,
    96993,  103446, 109899, 116352, 122804, 129257, 140319, 153185, 166051, 178917, 191783, 204649, 217515,
    230381, 243247, 256113, 275856, 301667, 327478, 353289, 379101, 404912, 430723, 456534, 482345, 508156,
    543238, 593772, 644306, 694840, 745373, 795907, 846441, 896975, 947508, 998042, 1046997};
constexpr Run kT0SlopeRuns[] = {{16, 0, 8},     {25, 0, 5},    {49, 0, 1},    {50, 0, 6},     {88, 0, 1},
                                {101, 0, 17},   {151, 0, 1},   {201, 0, 15},  {302, 0, 1},    {403, 0, 10},
                                {492, 0, 1},    {807, 0, 9},   {857, 0, 1},   {1608, 0, 10},  {3024, 0, 1},
                                {3226, 0, 9},   {5531, 0, 1},  {6433, 0, 9},  {9872, 0, 1},   {12906, 0, 9},
                                {17541, 0, 1},  {25267, 0, 10}, {16, 0, 1}};
constexpr Table kT0Slopes = expand(kT0SlopeRuns);

// The segment grid of each layout: seven segments, the rest at the top of the range.
struct Grid {
  int32_t base_level[7];
  int32_t start_bin[7];
  int32_t step[7];
};
constexpr Grid kT1Grid = {{0, 256, 384, 768, 1536, 2304, 3072}, {0, 8, 16, 40, 64, 88, 112}, {5, 4, 4, 5, 5, 5, 6}};
constexpr Grid kT0Grid = {{0, 1152, 1184, 1472, 1504, 1792, 1824}, {0, 18, 26, 35, 43, 52, 56}, {6, 2, 5, 2, 5, 3, 5}};
constexpr int32_t kSlopeResolution = 4;

// One curve type: the normalisation A / (C - black), the top input B and the layout.
struct Mode {
  float a;
  float b;
  float c;
  const Table* knees;
  const Table* slopes;
  const Grid* grid;
};
constexpr Mode kMode0 = {kLimit, 1046997.0f, 1048576.0f, &kT0Knees, &kT0Slopes, &kT0Grid};
constexpr Mode kMode13 = {kLimit, 63488.0f, 65536.0f, &kT1Knees, &kT1Slopes, &kT1Grid};
constexpr Mode kMode2 = {32768.0f, 63488.0f, 65536.0f, &kT1Knees, &kT1Slopes, &kT1Grid};

// A table value rounded half away from zero in single precision, at least -2^30 and at most the
// table's top (truncated). A top at or below -2^30 takes every entry.
int32_t limited(float value, float top) {
  if (top <= -kLimit) return rux::numeric::trunc_to_int(top);
  // Below 0.5 the difference is negative, where ceil and truncation agree.
  const float rounded = rux::numeric::trunc_f(value > 0.0f ? value + 0.5f : value - 0.5f);
  if (rounded <= -kLimit) return -1073741824;
  if (rounded > top) return rux::numeric::trunc_to_int(top);
  return rux::numeric::trunc_to_int(rounded);
}

void write_bypass(jeb_rux_isp_linearization2hdr_t* record) {
  set_default_values(record);
  record->bypass = 1;
}

// The knee and slope tables of the four positions (the fourth slope table is the first's).
struct HdrTables {
  Table lut[4];
  Table slope[3];
};

void build_tables(const Mode& mode, const lin::GrbgLevels& levels, float smallest, float norm, float ratio,
                  float r_gain, float b_gain, HdrTables* out) {
  const float vmax = std::min((mode.b - smallest) * norm * ratio, kLimit);
  for (std::size_t k = 0; k < kKnees; ++k) {
    const float x = static_cast<float>((*mode.knees)[k]);
    out->lut[0][k] = limited((x - levels.gr) * norm, vmax);
    out->lut[1][k] = limited((x - levels.r) * r_gain * norm, vmax);
    out->lut[2][k] = limited((x - levels.b) * b_gain * norm, vmax);
    out->lut[3][k] = limited((x - levels.gb) * norm, vmax);
  }
  const float smax = std::min(static_cast<float>((*mode.slopes)[kKnees - 1]) * norm * ratio, kLimit);
  for (std::size_t k = 0; k < kKnees; ++k) {
    const float s = static_cast<float>((*mode.slopes)[k]);
    out->slope[0][k] = limited(s * norm, smax);
    out->slope[1][k] = limited(s * r_gain * norm, smax);
    out->slope[2][k] = limited(s * b_gain * norm, smax);
  }
}

// Every input the tables depend on; while they stay, the tables are copied, not rebuilt.
struct HdrTablesKey {
  int32_t pwl_type;
  float gr, r, b, gb;
  float ratio;
  float r_gain;
  float b_gain;
};
using HdrTablesMemo = rux::ContentMemo<HdrTables, sizeof(HdrTablesKey), 2>;

}  // namespace

int32_t jeb_rux_compute_linearization2hdr(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const vuq_general_data_t* general_data,
                                          const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                          const rux::jeb_rux_algo_ob_black_level_t* ob_black_level,
                                          const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                          const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                          const rux::jeb_rux_algo_linearization2hdr_t* linearization2hdr,
                                          jeb_rux_isp_linearization2hdr_t* record) {
  if (run_kernel == nullptr || general_data == nullptr || global_black_level == nullptr || ob_black_level == nullptr ||
      wb_gains_accurate == nullptr || exposure_parameters == nullptr || linearization2hdr == nullptr ||
      record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: LINEARIZATION 2 HDR: ERROR: Necessary input not provided!");
    return kMissingInput;
  }
  if (run_kernel->enable == 0 || linearization2hdr->bypass != 0) {
    write_bypass(record);
    return 0;
  }

  lin::GrbgLevels levels = lin::grbg_levels(*global_black_level, general_data->color_order);
  // A curve type outside 0..3 is held to that range.
  const int32_t pwl_type = std::clamp(linearization2hdr->pwl_type, 0, 3);
  const Mode& mode = pwl_type == 0 ? kMode0 : (pwl_type == 2 ? kMode2 : kMode13);
  float ratio = 1.0f;
  if (pwl_type != 0) ratio = std::clamp(exposure_parameters->exposure_ratios[0] / 16.0f, 0.0f, 1.0f);
  if (pwl_type == 2) {
    levels.gr /= 2.0f;
    levels.r /= 2.0f;
    levels.b /= 2.0f;
    levels.gb /= 2.0f;
  }

  const float smallest = std::min(std::min(levels.gr, levels.r), std::min(levels.b, levels.gb));
  // A black level at the top of the input range leaves nothing to linearise.
  float norm = 0.0f;
  if (!lin::range_gain(mode.a, mode.c - smallest, &norm)) {
    write_bypass(record);
    return 0;
  }
  const HdrTablesKey key{
      pwl_type, levels.gr, levels.r, levels.b, levels.gb, ratio, wb_gains_accurate->r, wb_gains_accurate->b};
  const auto build = [&](HdrTables* fresh) {
    build_tables(mode, levels, smallest, norm, ratio, key.r_gain, key.b_gain, fresh);
    return true;
  };
  const HdrTables* tables = rux::kept_or_built<HdrTablesMemo>({rux::KeyPart{&key, sizeof key}}, build);
  HdrTables own;
  if (tables == nullptr) {
    build(&own);
    tables = &own;
  }
  std::copy(tables->lut[0].begin(), tables->lut[0].end(), record->lut_vec_00);
  std::copy(tables->lut[1].begin(), tables->lut[1].end(), record->lut_vec_01);
  std::copy(tables->lut[2].begin(), tables->lut[2].end(), record->lut_vec_10);
  std::copy(tables->lut[3].begin(), tables->lut[3].end(), record->lut_vec_11);
  std::copy(tables->slope[0].begin(), tables->slope[0].end(), record->slope_vec_00);
  std::copy(tables->slope[1].begin(), tables->slope[1].end(), record->slope_vec_01);
  std::copy(tables->slope[2].begin(), tables->slope[2].end(), record->slope_vec_10);
  std::copy(tables->slope[0].begin(), tables->slope[0].end(), record->slope_vec_11);
  for (int i = 0; i < kSegments; ++i) {
    const bool listed = i < 7;
    record->base_level[i] = listed ? mode.grid->base_level[i] : 32767;
    record->start_bin[i] = listed ? mode.grid->start_bin[i] : 0;
    record->step[i] = listed ? mode.grid->step[i] : 0;
    record->slope_resolution[i] = listed ? kSlopeResolution : 0;
  }
  record->bypass = 0;
  return 0;
}
