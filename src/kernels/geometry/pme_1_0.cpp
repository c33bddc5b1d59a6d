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
constexpr int kMaxGroupRows = (kMaxFrame / 32 + 1 + 3) / 4;      // 128
constexpr int kMaxGroupColumns = (kMaxFrame / 128 + 1 + 1) / 2;  // 64
// Largest group value: 2 * 31 + 45 - 32.
constexpr int kMaxTop = 2 * kMaxSearchY + 45 - kMinBlockY;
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

// Floor of a threshold within -1 .. top + 1 (NaN: -1), so that it always indexes the class table.
int floor_within(double v, int top) {
  if (std::isnan(v)) return -1;
  return static_cast<int>(std::floor(std::clamp(v, -1.0, static_cast<double>(top) + 1.0)));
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
  double at(int v) const { return flat ? p0 : p0 - p1 * s + v * s; }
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
  // The map works with the values the record's limits leave (sorting keeps them sorted).
  const int d0 = limit(d[0], kMinBlockY, kMaxBlockY), d1 = limit(d[1], kMinBlockY, kMaxBlockY);
  const int d2 = limit(d[2], kMinBlockY, kMaxBlockY), d3 = limit(d[3], kMinBlockY, kMaxBlockY);
  const int sry = limit(out->search_range_y, 0, kMaxSearchY);
  const int base = 2 * sry + 32 - d0;
  const int top = base + kSkewSteps;

  const int h = limit(out->frame_height, 0, kMaxFrame), w = limit(out->frame_width, 0, kMaxFrame);
  const int rows_r = static_cast<int>(std::ceil(static_cast<float>(h) / kBlockRows));
  const int cols_c = static_cast<int>(std::ceil(static_cast<float>(w) / kBlockColumns));
  const int bin = out->motion_complexity_bin_exp_y > 0 ? 1 : 0;
  int32_t* map = out->motion_complexity;

  if (top <= 0) {
    const int n = std::min((cols_c >> bin) * (rows_r >> bin), kMapEntries);
    for (int k = 0; k < n; ++k) map[k] = k;
    return;
  }
  if (rows_r == 0 || cols_c == 0) return;

  // Coverage of the frame by the inverse mapping of its corners, in blocks outside it.
  const double H[9] = {a[0], a[1], t[0], a[2], a[3], t[1], p[0], p[1], t[2]};
  double inverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // a singular homography counts as the identity
  jeb_rux_block_utils::inverse3x3(H, inverse);
  const int corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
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
  const auto top_row = [&](int k) {
    return std::max<int64_t>(0, float_floor(top_edge.at(kBlockColumns * k) / kBlockRows));
  };
  const auto bottom_row = [&](int k) {
    return std::min<int64_t>(rows_r, float_ceil(bottom_edge.at(kBlockColumns * k) / kBlockRows));
  };
  const auto left_column = [&](int k) {
    return std::max<int64_t>(0, float_floor(left_edge.at(kBlockRows * k) / kBlockColumns));
  };
  const auto right_column = [&](int k) {
    return std::min<int64_t>(cols_c, float_ceil(right_edge.at(kBlockRows * k) / kBlockColumns));
  };
  int64_t outside = 0;
  int64_t top_prev = top_row(0), bottom_prev = bottom_row(0);
  for (int k = 1; k <= cols_c; ++k) {
    const int64_t top_k = top_row(k), bottom_k = bottom_row(k);
    outside += std::min(top_prev, top_k) + rows_r - std::max(bottom_prev, bottom_k);
    top_prev = top_k;
    bottom_prev = bottom_k;
  }
  int64_t left_prev = left_column(0), right_prev = right_column(0);
  for (int k = 1; k <= rows_r; ++k) {
    const int64_t left_k = left_column(k), right_k = right_column(k);
    outside += left_prev + cols_c - std::max(right_prev, right_k);
    left_prev = left_k;
    right_prev = right_k;
  }
  const double area = static_cast<double>(cols_c) * rows_r;
  const double room = d1 / (1.0 - static_cast<double>(outside) / area) - d0;
  if (!(room > 0.0)) return;

  // Group values: base plus the vertical skew at the group's centre in 1/128 (13 above 0.1).
  const int group_rows = (rows_r + 3) / 4, group_cols = (cols_c + 1) / 2;
  const auto group_value = [&](int i, int j) {
    const double x = 128.0 + 256.0 * j, y = 64.0 + 128.0 * i;
    const double wp = p[0] * x + p[1] * y + t[2];
    const double vp = a[2] * x + a[3] * y + t[1];
    const float wf = static_cast<float>(wp);
    const double z = std::fabs((a[2] * wp - vp * p[0]) / static_cast<double>(wf * wf));
    const int s =
        z <= 0.1 ? rux::numeric::round_half_away(static_cast<double>(static_cast<float>(z) * 128.0f)) : kSkewSteps;
    return base + s;
  };
  int counts[kMaxTop + 2] = {};
  int8_t values[kMaxGroupRows][kMaxGroupColumns];  // base + 0..13 lies within -96..75
  for (int i = 0; i < group_rows; ++i) {
    for (int j = 0; j < group_cols; ++j) {
      const int v = group_value(i, j);
      values[i][j] = static_cast<int8_t>(v);
      if (v >= 1 && v <= top) ++counts[v];
    }
  }
  int64_t weighted = 0, groups_in_range = 0;
  for (int v = 1; v <= top; ++v) {
    weighted += static_cast<int64_t>(v) * counts[v];
    groups_in_range += counts[v];
  }
  if (groups_in_range == 0) return;

  const double mean = static_cast<double>(weighted) / (static_cast<double>(group_rows) * group_cols);
  const double k = mean / room;
  const double thresholds[4] = {0.0, (d1 - d0) * k, (d2 - d0) * k, (d3 - d0) * k};  // T1, T2, T3 at 1..3
  int classes[kMaxTop + 2];
  double excess = 0.0;
  for (int v = 1; v <= top; ++v) {
    classes[v] = 1;
    if (v > thresholds[3]) {
      classes[v] = 3;
      excess += (v - thresholds[3]) * counts[v];
    }
  }
  const auto count_at = [&](int v) { return v >= 1 && v <= top ? counts[v] : 0; };
  // Values just below a level's threshold move up while the excess above it pays for them; the
  // rest of the range below drops a class.
  for (int level = 3; level >= 2; --level) {
    const double t_high = thresholds[level], t_low = thresholds[level - 1];
    int idx = floor_within(std::min(t_high, static_cast<double>(top)), top);
    if (idx <= 0) break;
    double cost = std::trunc(count_at(idx) * (t_high - idx));
    int kk = floor_within(t_low, top) + 1;
    if (kk < 1 || idx < kk) continue;
    for (;;) {
      if (excess >= cost) {
        excess -= cost;
        classes[idx] = level;
        if (idx - 1 < kk) break;
        --idx;
        cost = std::trunc(t_high - idx) * count_at(idx);
      } else {
        classes[kk] = level - 1;
        excess += count_at(kk) * (kk - t_low);
        ++kk;
        if (kk > idx) break;
      }
    }
  }

  const int rows_per_group = 4 >> bin;
  const int map_rows = rows_per_group * group_rows, map_cols = 2 * group_cols;
  for (int gi = 0; gi < group_rows; ++gi) {
    for (int gj = 0; gj < group_cols; ++gj) {
      const int v = values[gi][gj];
      const int32_t group_class = v <= 0 ? 1 : classes[v];
      for (int r = gi * rows_per_group; r < (gi + 1) * rows_per_group; ++r) {
        for (int c = 2 * gj; c < 2 * gj + 2; ++c) {
          const int index = r * map_cols + c;
          if (index < kMapEntries) map[index] = group_class;
        }
      }
    }
  }
  for (int index = map_rows * map_cols; index < kMapEntries; ++index) map[index] = 1;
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

  const int32_t map_h = limit(height, 0, kMaxFrame), map_w = limit(width, 0, kMaxFrame);
  const float rows_r = std::ceil(static_cast<float>(map_h) / kBlockRows);
  const float cols_c = std::ceil(static_cast<float>(map_w) / kBlockColumns);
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
