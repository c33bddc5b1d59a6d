// Projective motion estimation (pme_1_0): frame size, search ranges, block limits, the global
// homography normalised to h33 = 1 in three fixed-point groups, and a motion-complexity map that
// gives each 128 x 256 region a class 1..3 by the vertical search room its local skew needs.
#include "kernels/geometry/pme_1_0.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/jeb_log.h"
#include "run/last_write.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/resample_motion.h"
#include "utils/color_matrix_utils.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_pme_1_0_t;

constexpr int32_t kUnitH33 = 65536;
constexpr int32_t kBypassWidth = 3840;
constexpr int32_t kBypassHeight = 2160;
constexpr int kMapEntries = 2176;
constexpr int kBlockRows = 32;
constexpr int kBlockColumns = 128;
constexpr int32_t kMaxFrame = 16383;
constexpr int32_t kMaxSearchY = 31;
constexpr int32_t kMinBlockY = 32, kMaxBlockY = 128;
constexpr int kSkewSteps = 13;
// Most groups the map visits: a 65536 x 65536 frame has 512 x 256.
constexpr int64_t kMaxGroups = int64_t{1} << 18;
constexpr double kPerspectiveUnit = 2147483646.0;

int32_t limit(int32_t v, int32_t low, int32_t high) { return std::clamp(v, low, high); }

// Floor or ceiling of a quotient first rounded to float, kept within +-2^30 (NaN: 0).
int64_t float_floor(double v) {
  const float f = static_cast<float>(v);
  if (std::isnan(f)) return 0;
  return static_cast<int64_t>(std::floor(std::clamp(f, -1073741824.0f, 1073741824.0f)));
}
int64_t float_ceil(double v) {
  const float f = static_cast<float>(v);
  if (std::isnan(f)) return 0;
  return static_cast<int64_t>(std::ceil(std::clamp(f, -1073741824.0f, 1073741824.0f)));
}

// Floor of a threshold within -1 .. top + 1 (NaN: -1).
int64_t floor_within(double v, int64_t top) {
  if (std::isnan(v)) return -1;
  return static_cast<int64_t>(std::floor(std::clamp(v, -1.0, static_cast<double>(top) + 1.0)));
}

// Blocks of `size` covering `length` pixels: the ceiling of the quotient in single precision.
int64_t blocks(int64_t length, int size) {
  return static_cast<int64_t>(std::ceil(static_cast<float>(length) / static_cast<float>(size)));
}

}  // namespace

// Point (x, y) through H: result[0] the mapped y, result[1] the mapped x.
void Apply_2D_Homography_Local(const int* point, const double* H, double* result) {
  const double x = point[0], y = point[1];
  const double w = H[6] * x + H[7] * y + H[8];
  result[0] = (H[3] * x + H[4] * y + H[5]) / w;
  result[1] = (H[0] * x + H[1] * y + H[2]) / w;
}

namespace {

// The line through p and q as a function of the second coordinate: p0 - p1 s + v s. A line along
// the first axis (equal second coordinates) has no slope there: its samples are its first
// coordinate.
struct EdgeLine {
  double p0, p1, s;
  bool flat;
  EdgeLine(const double* p, const double* q)
      : p0(p[0]), p1(p[1]), s(p[1] != q[1] ? (p[0] - q[0]) / (p[1] - q[1]) : 0.0), flat(p[1] == q[1]) {}
  double at(int64_t v) const { return flat ? p0 : p0 - p1 * s + static_cast<double>(v) * s; }
};

}  // namespace

void Sample_Line(const double* p, const double* q, const int* values, int count, double* result) {
  const EdgeLine line(p, q);
  for (int i = 0; i < count; ++i) result[i] = line.at(values[i]);
}

void ClampToMinMax(Record* out) {
  out->bypass = out->bypass > 0 ? 1 : 0;
  out->frame_height = limit(out->frame_height, 0, kMaxFrame);
  out->frame_width = limit(out->frame_width, 0, kMaxFrame);
  out->search_range_y = limit(out->search_range_y, 0, kMaxSearchY);
  out->search_range_x = limit(out->search_range_x, 0, 63);
  for (int32_t& d : out->dest_block_size_max_y) d = limit(d, kMinBlockY, kMaxBlockY);
  out->dest_block_size_max_x = limit(out->dest_block_size_max_x, 128, 256);
  out->iy_dest_image_min = limit(out->iy_dest_image_min, 0, 255);
  out->ix_dest_image_min = limit(out->ix_dest_image_min, 0, 255);
  for (int32_t& h : out->homography_matrix_0) h = limit(h, -4194304, 4194303);
  for (int32_t& h : out->homography_matrix_1) h = limit(h, -33554432, 33554431);
  for (int32_t& h : out->homography_matrix_2) h = std::max(h, -2147483647);
  out->homography_confidence = limit(out->homography_confidence, 0, 255);
  out->no_motion_confidence = limit(out->no_motion_confidence, 0, 255);
  for (int32_t& m : out->motion_complexity) m = limit(m, 0, 3);
  out->motion_complexity_bin_exp_y = out->motion_complexity_bin_exp_y > 0 ? 1 : 0;
}

void Motion_Complexity_Config(Record* out, double* a, double* p, double* t) {
  int32_t* d = out->dest_block_size_max_y;
  const int order[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 1}, {1, 2}, {0, 1}};
  for (const auto& pair : order) {
    if (d[pair[0]] > d[pair[1]]) std::swap(d[pair[0]], d[pair[1]]);
  }
  // The map works with the values the set-up wrote; the record's limits apply afterwards. Every
  // sum and product below is in 64 bits or double.
  const int64_t d0 = d[0], d1 = d[1], d2 = d[2], d3 = d[3];
  const int64_t sry = out->search_range_y;
  const int64_t base = 2 * sry + 32 - d0;
  const int64_t top = base + kSkewSteps;

  const int64_t h = out->frame_height, w = out->frame_width;
  const int64_t rows_r = blocks(h, kBlockRows);
  const int64_t cols_c = blocks(w, kBlockColumns);
  const int bin = out->motion_complexity_bin_exp_y > 0 ? 1 : 0;
  int32_t* map = out->motion_complexity;

  if (top <= 0) {
    const int64_t n = std::min<int64_t>((cols_c >> bin) * (rows_r >> bin), kMapEntries);
    for (int k = 0; k < n; ++k) map[k] = k;
    return;
  }
  // Without a block row or column there is no group: the map stays. So it does beyond the groups
  // a frame can have (a side of 2^17 pixels and more), whose values would take too long to visit.
  if (rows_r <= 0 || cols_c <= 0) return;
  const int64_t group_rows = (rows_r + 3) / 4, group_cols = (cols_c + 1) / 2;
  if (group_rows * group_cols > kMaxGroups) return;

  // Coverage of the frame by the inverse mapping of its corners, in blocks outside it.
  const double H[9] = {a[0], a[1], t[0], a[2], a[3], t[1], p[0], p[1], t[2]};
  double inverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // a singular homography counts as the identity
  jeb_rux_block_utils::inverse3x3(H, inverse);
  const int corners[4][2] = {
      {0, 0}, {static_cast<int>(w), 0}, {0, static_cast<int>(h)}, {static_cast<int>(w), static_cast<int>(h)}};
  double image[4][2];  // (y, x) of each corner
  for (int c = 0; c < 4; ++c) Apply_2D_Homography_Local(corners[c], inverse, image[c]);
  const auto swapped = [](const double* yx, double* xy) {
    xy[0] = yx[1];
    xy[1] = yx[0];
  };
  double left_p[2], left_q[2], right_p[2], right_q[2];
  swapped(image[0], left_p);
  swapped(image[2], left_q);
  swapped(image[1], right_p);
  swapped(image[3], right_q);

  // Samples of the edges at the block boundaries (x = 128 k along top and bottom, y = 32 k along
  // the sides).
  const EdgeLine top_edge(image[0], image[1]), bottom_edge(image[2], image[3]);
  const EdgeLine left_edge(left_p, left_q), right_edge(right_p, right_q);
  const auto top_row = [&](int64_t k) {
    return std::max<int64_t>(0, float_floor(top_edge.at(kBlockColumns * k) / kBlockRows));
  };
  const auto bottom_row = [&](int64_t k) {
    return std::min<int64_t>(rows_r, float_ceil(bottom_edge.at(kBlockColumns * k) / kBlockRows));
  };
  const auto left_column = [&](int64_t k) {
    return std::max<int64_t>(0, float_floor(left_edge.at(kBlockRows * k) / kBlockColumns));
  };
  const auto right_column = [&](int64_t k) {
    return std::min<int64_t>(cols_c, float_ceil(right_edge.at(kBlockRows * k) / kBlockColumns));
  };
  int64_t outside = 0;
  int64_t top_prev = top_row(0), bottom_prev = bottom_row(0);
  for (int64_t k = 1; k <= cols_c; ++k) {
    const int64_t top_k = top_row(k), bottom_k = bottom_row(k);
    outside += std::min(top_prev, top_k) + rows_r - std::max(bottom_prev, bottom_k);
    top_prev = top_k;
    bottom_prev = bottom_k;
  }
  int64_t left_prev = left_column(0), right_prev = right_column(0);
  for (int64_t k = 1; k <= rows_r; ++k) {
    const int64_t left_k = left_column(k), right_k = right_column(k);
    outside += left_prev + cols_c - std::max(right_prev, right_k);
    left_prev = left_k;
    right_prev = right_k;
  }
  const double area = static_cast<double>(cols_c) * static_cast<double>(rows_r);
  const double room = static_cast<double>(d1) / (1.0 - static_cast<double>(outside) / area) - static_cast<double>(d0);
  if (!(room > 0.0)) return;

  // Group values: base plus the vertical skew s (0 .. 13) at the group's centre in 1/128 (13 above
  // 0.1). The values lie in base .. top, so the histogram is kept by s; the skews of the groups
  // that reach the map are kept by the map index of their first entry (an even index).
  const auto group_skew = [&](int64_t i, int64_t j) {
    const double x = 128.0 + 256.0 * static_cast<double>(j), y = 64.0 + 128.0 * static_cast<double>(i);
    const double wp = p[0] * x + p[1] * y + t[2];
    const double vp = a[2] * x + a[3] * y + t[1];
    const float wf = static_cast<float>(wp);
    const double z = std::fabs((a[2] * wp - vp * p[0]) / static_cast<double>(wf * wf));
    return z <= 0.1 ? rux::numeric::round_half_away(static_cast<double>(static_cast<float>(z) * 128.0f)) : kSkewSteps;
  };
  const int64_t rows_per_group = 4 >> bin;
  const int64_t map_cols = 2 * group_cols;
  int64_t counts[kSkewSteps + 1] = {};  // groups of value base + s, for values of 1 and more
  int8_t map_skews[kMapEntries / 2];
  for (int64_t i = 0; i < group_rows; ++i) {
    for (int64_t j = 0; j < group_cols; ++j) {
      const int s = group_skew(i, j);
      if (base + s >= 1) ++counts[s];
      const int64_t first_entry = i * rows_per_group * map_cols + 2 * j;
      if (first_entry < kMapEntries) map_skews[first_entry / 2] = static_cast<int8_t>(s);
    }
  }
  int64_t weighted = 0, groups_in_range = 0;
  for (int s = 0; s <= kSkewSteps; ++s) {
    weighted += (base + s) * counts[s];
    groups_in_range += counts[s];
  }
  if (groups_in_range == 0) return;

  // Value v's count and class; values outside base .. top have no group, and their classes are
  // never read.
  const auto count_at = [&](int64_t v) { return v >= base && v <= top ? counts[v - base] : 0; };
  int32_t classes[kSkewSteps + 1];
  const auto set_class = [&](int64_t v, int32_t c) {
    if (v >= base && v <= top) classes[v - base] = c;
  };
  // The nearest value with a group below `v` (or above it), or none (0, which no group has: the
  // histogram counts values of 1 and more).
  const auto next_below = [&](int64_t v) {
    for (int64_t u = std::min(v - 1, top); u >= std::max<int64_t>(base, 1); --u) {
      if (count_at(u) != 0) return u;
    }
    return int64_t{0};
  };
  const auto next_above = [&](int64_t v) {
    for (int64_t u = std::max(v + 1, std::max<int64_t>(base, 1)); u <= top; ++u) {
      if (count_at(u) != 0) return u;
    }
    return int64_t{0};
  };

  const double mean =
      static_cast<double>(weighted) / (static_cast<double>(group_rows) * static_cast<double>(group_cols));
  const double k = mean / room;
  const double thresholds[4] = {0.0, static_cast<double>(d1 - d0) * k, static_cast<double>(d2 - d0) * k,
                                static_cast<double>(d3 - d0) * k};  // T1, T2, T3 at 1..3
  double excess = 0.0;
  for (int s = 0; s <= kSkewSteps; ++s) {
    const int64_t v = base + s;
    classes[s] = 1;
    if (v >= 1 && static_cast<double>(v) > thresholds[3]) {
      classes[s] = 3;
      excess += (static_cast<double>(v) - thresholds[3]) * static_cast<double>(counts[s]);
    }
  }
  // Values just below a level's threshold move up while the excess above it pays for them; the
  // rest of the range below drops a class. A value without a group costs and adds nothing, so a
  // walk over such values skips to the next value with a group (or to its end).
  for (int level = 3; level >= 2; --level) {
    const double t_high = thresholds[level], t_low = thresholds[level - 1];
    int64_t idx = floor_within(std::min(t_high, static_cast<double>(top)), top);
    if (idx <= 0) break;
    double cost = std::trunc(static_cast<double>(count_at(idx)) * (t_high - static_cast<double>(idx)));
    int64_t kk = floor_within(t_low, top) + 1;
    if (kk < 1 || idx < kk) continue;
    for (;;) {
      if (excess >= cost) {
        excess -= cost;
        set_class(idx, level);
        if (idx - 1 < kk) break;
        --idx;
        if (count_at(idx) == 0) {
          const int64_t below = next_below(idx);
          if (below < kk) break;  // none (0) or past kk: the walk down ends the level
          idx = below;
        }
        cost = std::trunc(t_high - static_cast<double>(idx)) * static_cast<double>(count_at(idx));
      } else {
        set_class(kk, level - 1);
        excess += static_cast<double>(count_at(kk)) * (static_cast<double>(kk) - t_low);
        ++kk;
        if (kk > idx) break;
        if (count_at(kk) == 0) {
          const int64_t above = next_above(kk);
          if (above == 0 || above > idx) break;
          kk = above;
        }
      }
    }
  }

  const int64_t map_rows = rows_per_group * group_rows;
  const int64_t written = std::min<int64_t>(map_rows * map_cols, kMapEntries);
  for (int64_t index = 0; index < written; ++index) {
    const int64_t r = index / map_cols, c = index % map_cols;
    const int64_t first_entry = (r / rows_per_group) * rows_per_group * map_cols + 2 * (c / 2);
    const int s = map_skews[first_entry / 2];
    map[index] = base + s <= 0 ? 1 : classes[s];
  }
  for (int64_t index = written; index < kMapEntries; ++index) map[index] = 1;
}

namespace {

// The fields before the map, which the set-up writes and the map is computed from.
constexpr std::size_t kHeadBytes = offsetof(Record, motion_complexity);
static_assert(kHeadBytes == 23 * sizeof(int32_t), "pme_1_0 fields before the map");

// What this thread last wrote into a pme_1_0 record that the run found in place: the fields as the
// set-up wrote them (the map's inputs) and as the record holds them. The map is written in full,
// in part or not at all, and then held to its range; for the same set-up, doing so again on the
// map it left changes nothing. So a later run that finds the same record in place and sets up the
// same fields leaves the map (8.5 KB) as it is.
struct Written {
  rux::LastWrite write;
  unsigned char set_up[kHeadBytes];
  int32_t set_up_bin;
  unsigned char head[kHeadBytes];
  int32_t bin;
};

}  // namespace

int32_t jeb_rux_compute_pme_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_mrc_1_0_t* mrc,
                                const rux::jeb_rux_algo_pme_1_0_t* pme, jeb_rux_isp_pme_1_0_t* out) {
  if (out == nullptr || mrc == nullptr || pme == nullptr) return -1;
  // Inside a run, what this thread last wrote; every path below but a finished map forgets it.
  Written* written = rux::run_in_progress() ? &rux::this_thread_object<Written>() : nullptr;
  const bool held = written != nullptr && written->write.holds(out);
  if (written != nullptr) written->write.forget();
  // A missing resolution history counts as a disabled entry.
  const bool active =
      run_kernel != nullptr && run_kernel->enable != 0 && pme->bypass == 0 && run_kernel->resolution_history != nullptr;
  out->bypass = active ? 0 : 1;
  const int32_t width = active ? run_kernel->resolution_history->output_width : kBypassWidth;
  const int32_t height = active ? run_kernel->resolution_history->output_height : kBypassHeight;
  out->search_range_y = rux::numeric::wrap_add(mrc->search_range_y, 1);
  out->search_range_x = rux::numeric::wrap_add(mrc->search_range_x, 1);
  std::copy_n(pme->dest_block_size_max_y, 4, out->dest_block_size_max_y);
  out->dest_block_size_max_x = pme->dest_block_size_max_x;
  out->iy_dest_image_min = pme->iy_dest_image_min;
  out->ix_dest_image_min = pme->ix_dest_image_min;
  out->homography_confidence = pme->homography_confidence;
  out->no_motion_confidence = pme->no_motion_confidence;

  const int32_t* hm = pme->homography_matrix;
  const int32_t h33 = hm[8];
  // Without h33 nothing past the set-up is written: the frame size keeps what the record held.
  if (h33 == 0) {
    jeb_log(0, "JEBRUX: ERROR: homography(3, 3) = 0 - cannot be normalized");
    return -1;
  }
  int32_t n[9];
  std::copy_n(hm, 9, n);
  if (h33 != kUnitH33) {
    jeb_log(0, "JEBRUX: ERROR: homography(3, 3) != 1; normalized to 1");
    for (int i = 0; i < 9; ++i) n[i] = rux::numeric::round_half_away(static_cast<double>(hm[i]) * kUnitH33 / h33);
  }
  // Row-major h11 h12 h13 / h21 h22 h23 / h31 h32 h33.
  const int32_t m0[4] = {limit(n[0], -4194303, 4194303), limit(n[1], -4194303, 4194303), limit(n[3], -4194303, 4194303),
                         limit(n[4], -4194303, 4194303)};
  const int32_t m1[2] = {limit(n[6], -33554431, 33554431), limit(n[7], -33554431, 33554431)};
  const int32_t m2[3] = {limit(n[2], -2147483646, 2147483646), limit(n[5], -2147483646, 2147483646),
                         limit(n[8], -2147483646, 2147483646)};
  std::copy_n(m0, 4, out->homography_matrix_0);
  std::copy_n(m1, 2, out->homography_matrix_1);
  std::copy_n(m2, 3, out->homography_matrix_2);
  out->frame_width = width;
  out->frame_height = height;

  const float rows_r = std::ceil(static_cast<float>(height) / kBlockRows);
  const float cols_c = std::ceil(static_cast<float>(width) / kBlockColumns);
  out->motion_complexity_bin_exp_y = rows_r * cols_c / kMapEntries > 1.0f ? 1 : 0;

  double a[4], p[2], t[3];
  for (int i = 0; i < 4; ++i) a[i] = std::ldexp(static_cast<double>(m0[i]), -20);
  for (int i = 0; i < 2; ++i) p[i] = m1[i] / kPerspectiveUnit;
  for (int i = 0; i < 3; ++i) t[i] = std::ldexp(static_cast<double>(m2[i]), -16);
  // A singular homography makes the map's inverse mapping log: such a map is computed (and logs)
  // every time, never left in place.
  const double homography[9] = {a[0], a[1], t[0], a[2], a[3], t[1], p[0], p[1], t[2]};
  const bool logs = jeb_rux_block_utils::inverse3x3_reported(homography);
  if (held && !logs && std::memcmp(written->set_up, out, kHeadBytes) == 0 &&
      written->set_up_bin == out->motion_complexity_bin_exp_y) {
    std::memcpy(out, written->head, kHeadBytes);
    out->motion_complexity_bin_exp_y = written->bin;
    written->write.wrote(out);
    return 0;
  }
  const bool remember = written != nullptr && !logs && rux::LastWrite::in_place(out);
  if (remember) {
    std::memcpy(written->set_up, out, kHeadBytes);
    written->set_up_bin = out->motion_complexity_bin_exp_y;
  }
  Motion_Complexity_Config(out, a, p, t);
  ClampToMinMax(out);
  if (remember) {
    std::memcpy(written->head, out, kHeadBytes);
    written->bin = out->motion_complexity_bin_exp_y;
    written->write.wrote(out);
  }
  return 0;
}
