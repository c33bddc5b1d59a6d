#include "kernels/geometry/gdc_tetragons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "kernels/geometry/gdc_tetragon_builder.h"
#include "layout/kernel_id.h"
#include "platform/jeb_log.h"
#include "run/last_write.h"
#include "utils/content_memo.h"

namespace {

using namespace rux::gdc_tetragons;

// ---- Kept tables ----
//
// Tables built from the same inputs are the same: a thread keeps the last tables of each record
// type with the inputs they came from (the grid by its content, rux::content_version) and copies
// them into the record while the inputs stay. A failed build is never kept.

// The written part of both tables of a successful build, tetragons 0 .. count - 1 of each plane,
// array by array (the luma arrays, then the chroma ones), each as compactly as its values allow:
// an array of one value as that value alone, one whose values span less than 2^16 as 16-bit
// offsets from its smallest, any other as it is. Tables of points relative to their tetragon fit
// 16 bits: a thread's first copy writes half the pages (a page costs most when first touched).
template <typename Record>
struct KeptTables {
  using L = Layout<Record>;
  static constexpr std::size_t kPlaneValues = std::size_t{L::kCapacity} * L::kStride;
  static constexpr int kSegments = 2 * L::kArrays;
  struct Segment {
    int32_t base;        // the smallest value
    uint32_t width;      // bytes per stored value: 0, 2 or 4
    std::size_t offset;  // where the stored values start in `halves`
  };
  uint32_t luma_count;
  uint32_t chroma_count;
  Segment segments[kSegments];
  // 16-bit offsets as they are, full values two halves each (copied bytewise, 4-byte aligned).
  alignas(int32_t) uint16_t halves[2 * kSegments * kPlaneValues];
};

// Calls visit(segment index, record array, value count) for each array of both planes, in order.
template <typename Record, typename Visit>
void for_each_kept_array(Record* record, uint32_t luma_count, uint32_t chroma_count, Visit visit) {
  using L = Layout<Record>;
  const std::size_t luma_values = std::size_t{luma_count} * L::kStride;
  const std::size_t chroma_values = std::size_t{chroma_count} * L::kStride;
  for (int k = 0; k < L::kArrays; ++k) visit(k, L::array(record, true, k), luma_values);
  for (int k = 0; k < L::kArrays; ++k) visit(L::kArrays + k, L::array(record, false, k), chroma_values);
}

template <typename Record>
void keep_tables(Record* record, KeptTables<Record>* kept) {
  kept->luma_count = static_cast<uint32_t>(record->nums_hgrid_luma) * static_cast<uint32_t>(record->nums_vgrid_luma);
  kept->chroma_count =
      static_cast<uint32_t>(record->nums_hgrid_chroma) * static_cast<uint32_t>(record->nums_vgrid_chroma);
  std::size_t at = 0;
  for_each_kept_array(record, kept->luma_count, kept->chroma_count,
                      [&](int segment, const int32_t* array, std::size_t count) {
                        int32_t lo = count > 0 ? array[0] : 0;
                        int32_t hi = lo;
                        for (std::size_t i = 0; i < count; ++i) {
                          const int32_t v = array[i];
                          lo = v < lo ? v : lo;
                          hi = v > hi ? v : hi;
                        }
                        auto& kept_segment = kept->segments[segment];
                        kept_segment.base = lo;
                        kept_segment.offset = at;
                        const int64_t span = int64_t{hi} - lo;
                        if (span == 0) {
                          kept_segment.width = 0;
                        } else if (span <= 0xFFFF) {
                          kept_segment.width = 2;
                          uint16_t* const out = kept->halves + at;
                          const auto base = static_cast<uint32_t>(lo);
                          for (std::size_t i = 0; i < count; ++i) {
                            out[i] = static_cast<uint16_t>(static_cast<uint32_t>(array[i]) - base);
                          }
                          at += count + (count & 1);  // the next array starts 4-byte aligned
                        } else {
                          kept_segment.width = 4;
                          std::memcpy(kept->halves + at, array, count * sizeof(int32_t));
                          at += 2 * count;
                        }
                      });
}

template <typename Record>
void restore_tables(const KeptTables<Record>& kept, Record* record) {
  for_each_kept_array(record, kept.luma_count, kept.chroma_count, [&](int segment, int32_t* array, std::size_t count) {
    const auto& kept_segment = kept.segments[segment];
    const uint16_t* const in = kept.halves + kept_segment.offset;
    if (kept_segment.width == 0) {
      std::fill_n(array, count, kept_segment.base);
    } else if (kept_segment.width == 2) {
      // Base plus offset in 32-bit unsigned arithmetic gives back each value's own bits.
      const auto base = static_cast<uint32_t>(kept_segment.base);
      for (std::size_t i = 0; i < count; ++i) array[i] = static_cast<int32_t>(base + in[i]);
    } else {
      std::memcpy(array, in, count * sizeof(int32_t));
    }
  });
}

// Everything a build reads besides the grid's points, which `grid` names by their content.
struct TableKey {
  uint64_t grid;                   // content number of the table's points; 0 for the identity grid
  IdentityGrid identity;           // the identity grid; zero with a table
  gdc_corner_check_config config;  // zero without a configuration
  int32_t has_config;
  int32_t input_width, input_height;
  int32_t filter_size, interpolation_type;
  int32_t counts[4];
  int32_t offset_enable, extra_row;
  int32_t absolute;  // the layout's absolute form
  int32_t zero;      // always 0, in place of padding
};
static_assert(sizeof(TableKey) ==
                  sizeof(uint64_t) + sizeof(IdentityGrid) + sizeof(gdc_corner_check_config) + 13 * sizeof(int32_t),
              "no padding in the table key: all its bytes are compared");

template <typename Record>
using KeptTablesMemo = rux::ContentMemo<KeptTables<Record>, sizeof(TableKey), 1>;

template <typename Record>
TableKey table_key(const gdc_corner_check_config* config, int input_width, int input_height, bool offset_enable,
                   bool extra_row, bool absolute, const Record* record) {
  TableKey key{};
  if (config != nullptr) {
    key.config = *config;
    key.has_config = 1;
  }
  key.input_width = input_width;
  key.input_height = input_height;
  key.filter_size = record->filter_size;
  key.interpolation_type = record->interpolation_type;
  key.counts[0] = record->nums_hgrid_luma;
  key.counts[1] = record->nums_vgrid_luma;
  key.counts[2] = record->nums_hgrid_chroma;
  key.counts[3] = record->nums_vgrid_chroma;
  key.offset_enable = offset_enable ? 1 : 0;
  key.extra_row = extra_row ? 1 : 0;
  key.absolute = absolute ? 1 : 0;
  return key;
}

// Whether h luma cells per row and g rows of them fit the builder: rows within its stores and
// no more tetragons than the record's tables hold.
template <typename Record>
bool luma_cells_fit(uint32_t h, uint32_t g) {
  return h < kMaxRowPoints && uint64_t{h} * g <= Layout<Record>::kCapacity;
}

// Whether the record's grid counts pass the builder's checks of their shape (before any point is
// read): luma counts 1 or 2 times the chroma counts, rows within the stores and the capacity.
template <typename Record>
bool counts_fit(const Record* record) {
  const auto h = static_cast<uint32_t>(record->nums_hgrid_luma), g = static_cast<uint32_t>(record->nums_vgrid_luma);
  const auto n = static_cast<uint32_t>(record->nums_hgrid_chroma);
  const auto f = static_cast<uint32_t>(record->nums_vgrid_chroma);
  if (n == 0 || f == 0) return false;
  const uint32_t hr = h / n, vr = g / f;
  return (hr == 1 || hr == 2) && (vr == 1 || vr == 2) && h == hr * n && g == vr * f && luma_cells_fit<Record>(h, g);
}

// Whether the tables of `record` take the absolute form under `kernel_id`: the gdc5 record
// always, the gdc3 record under the gdc5 identifier.
template <typename Record>
bool absolute_layout(unsigned kernel_id) {
  return std::is_same<Record, jeb_rux_isp_gdc5_t>::value ||
         (std::is_same<Record, jeb_rux_isp_gdc3_t>::value && kernel_id == rux::kernel_id::gdc5);
}

// The tables of `record` from this thread's kept tables when `key` matches, else built (and kept
// when the build succeeds). The same result as build_tables.
// Tables whose inputs change on every call are not worth a copy: a build is kept unless the call
// before it also built, from other inputs (the tables are kept again once the same inputs come a
// second time in a row).
struct KeepPolicy {
  TableKey last_key;
  bool last_built = false;
  bool valid = false;
};

// The tables a thread last wrote into a record of one type in a run, from which inputs: while the
// run finds that record in place in the handle's next run and the inputs are the same, the record
// still holds those tables (and whatever the kernel made of them after the build), and they are
// left as they are. Any write into the tables forgets it first.
struct TablesLeft {
  rux::LastWrite write;
  TableKey key;
  TetragonsWritten written;
};

template <typename Record>
TablesLeft& tables_left() {
  thread_local TablesLeft left;
  return left;
}

// The record's tables are about to change outside kept_or_built_tables.
template <typename Record>
void forget_tables_left() {
  tables_left<Record>().write.forget();
}

template <typename Record, typename Source>
bool build_or_restore_tables(const TableKey& key, const gdc_corner_check_config* config, int input_width,
                             int input_height, Source& source, bool offset_enable, bool extra_row, Record* record,
                             TetragonsWritten* written) {
  thread_local KeepPolicy policy;
  const bool keep = !policy.valid || !policy.last_built || std::memcmp(&policy.last_key, &key, sizeof key) == 0;
  bool built = false;
  bool result = false;
  const KeptTables<Record>* kept =
      rux::kept_or_built<KeptTablesMemo<Record>>({rux::KeyPart{&key, sizeof key}}, [&](KeptTables<Record>* fresh) {
        built = true;
        result = build_tables(config, input_width, input_height, source, offset_enable, extra_row, key.absolute != 0,
                              record, written);
        if (result && keep) keep_tables(record, fresh);
        return result && keep;
      });
  policy.last_key = key;
  policy.last_built = built;
  policy.valid = true;
  if (built) return result;
  if (kept == nullptr) {
    return build_tables(config, input_width, input_height, source, offset_enable, extra_row, key.absolute != 0, record,
                        written);
  }
  record->interpolation_type &= ~kBypassMarker;
  restore_tables(*kept, record);
  *written = TetragonsWritten{kept->luma_count, kept->chroma_count, false};
  return true;
}

template <typename Record, typename Source>
bool kept_or_built_tables(const TableKey& key, const gdc_corner_check_config* config, int input_width, int input_height,
                          Source& source, bool offset_enable, bool extra_row, Record* record,
                          TetragonsWritten* written) {
  TablesLeft& left = tables_left<Record>();
  if (left.write.holds(record) && std::memcmp(&left.key, &key, sizeof key) == 0) {
    record->interpolation_type &= ~kBypassMarker;
    *written = left.written;
    written->in_place = true;
    left.write.wrote(record);
    return true;
  }
  left.write.forget();
  const bool result = build_or_restore_tables(key, config, input_width, input_height, source, offset_enable, extra_row,
                                              record, written);
  if (result && rux::LastWrite::in_place(record)) {
    left.key = key;
    left.written = *written;
    left.write.wrote(record);
  }
  return result;
}

// Source rows a build from a table reads (rows 0 .. the last one read), for counts that fit.
template <typename Record>
uint32_t rows_read(const Record* record, bool extra_row) {
  const auto f = static_cast<uint32_t>(record->nums_vgrid_chroma);
  return extra_row ? std::max<uint32_t>(f - 1, 1) + 1 : f + 1;
}

// The largest grid whose content is compared (106 x 141 points of x and y); larger grids are
// built every time.
constexpr std::size_t kMaxKeptGridBytes = 2 * 106 * 141 * sizeof(float);
struct MorphGridPoints;

}  // namespace

void gdc_get_corner_check_config(gdc_corner_check_config* config, int filter_size, int luma_block_width_power,
                                 int luma_block_height_power, int grid_width_minus_1, int grid_height_minus_1,
                                 int interpolation_type, jeb_dvs_gdc_scan_mode scan_mode,
                                 jeb_rux_gdc_performance_point point, unsigned input_width, unsigned input_height) {
  if (config == nullptr) return;
  gdc_corner_check_config& c = *config;
  // filter_size + 1, 5 - filter_size and taps - 1 in 64 bits, the fields taking their low 32 bits.
  const int64_t size = filter_size;
  const int64_t taps = interpolation_type == 1 ? 2 : interpolation_type == 2 ? size + 1 : 1;
  c.taps = static_cast<int32_t>(static_cast<uint32_t>(taps));
  c.threshold = 1024;
  if (interpolation_type == 2) {
    c.threshold = static_cast<int32_t>(std::min(static_cast<uint32_t>(5 - size), 4u) * 256u);
  }
  const bool fixed_extent = point >= jeb_rux_gdc_performance_point_1 && point <= jeb_rux_gdc_performance_point_3;
  c.extent = fixed_extent ? 7 : static_cast<int32_t>(static_cast<uint32_t>(taps - 1));
  c.scan_mode = scan_mode;
  // The block powers are the kernels' own constants (4 to 7); kept within a shift's range.
  c.block_width_power = std::clamp(luma_block_width_power, 0, 15);
  c.block_height_power = std::clamp(luma_block_height_power, 0, 15);
  c.block_width = 1 << c.block_width_power;
  c.block_height = 1 << c.block_height_power;
  c.grid_width_minus_1 = grid_width_minus_1;
  c.grid_height_minus_1 = grid_height_minus_1;
  c.performance_point = point;
  c.row_step_x = point == jeb_rux_gdc_performance_point_1 || point == jeb_rux_gdc_performance_point_3 ? 2 : 1;
  c.row_step_y = point == jeb_rux_gdc_performance_point_2 || point == jeb_rux_gdc_performance_point_3 ? 2 : 1;
  c.input_width = input_width;
  c.input_height = input_height;
}

bool make_identity_grid(const jeb_isp_vmo_resolution_info* info, int chroma_block_width, int chroma_block_height,
                        int luma_block_width, int luma_block_height, int filter_size, unsigned max_points,
                        IdentityGrid& grid) {
  if (info == nullptr || chroma_block_width <= 0 || chroma_block_height <= 0 || luma_block_width <= 0 ||
      luma_block_height <= 0) {
    return false;
  }
  // Every size below is an int: products of two of them fit 64 bits.
  const int64_t wo = info->output_width, ho = info->output_height;
  if (wo <= 0 || ho <= 0) return false;
  // Luma blocks covering the output, in whole chroma blocks.
  const auto luma_blocks = [](int64_t out, int64_t chroma_block, int64_t luma_block) {
    const int64_t q = out / 2 / chroma_block;
    int64_t t = 2 * q * chroma_block / luma_block;
    if (luma_block * t < out) {
      const int64_t t2 = (2 * q + 2) * chroma_block / luma_block;
      t = t >= t2 ? t + 1 : t2;
    }
    return t;
  };
  int64_t t = luma_blocks(wo, chroma_block_width, luma_block_width);
  int64_t w = luma_blocks(ho, chroma_block_height, luma_block_height);
  const int64_t bx = luma_block_width * t / 2 / chroma_block_width;
  const int64_t by = luma_block_height * w / 2 / chroma_block_height;
  const float ratio_x = static_cast<float>(chroma_block_width) / static_cast<float>(luma_block_width);
  const float ratio_y = static_cast<float>(chroma_block_height) / static_cast<float>(luma_block_height);
  if (ratio_x > 1.0f) t -= static_cast<int64_t>(2.0f * ratio_x);
  if (ratio_y > 1.0f) w -= static_cast<int64_t>(2.0f * ratio_y);
  // A grid needs at least one cell each way (the steps divide by the cell counts).
  if (bx < 1 || by < 1 || t < 1 || w < 1) return false;
  if ((bx + 1) * (by + 1) > max_points || (t + 1) * (w + 1) > max_points) return false;

  grid.luma_width = static_cast<uint32_t>(t + 1);
  grid.luma_height = static_cast<uint32_t>(w + 1);
  grid.chroma_width = static_cast<uint32_t>(bx + 1);
  grid.chroma_height = static_cast<uint32_t>(by + 1);
  const jeb_rectangle& crop = info->input_crop;
  const int64_t wi = info->input_width, hi = info->input_height;
  grid.step_x = static_cast<float>(wi - crop.left - crop.right) / static_cast<float>(2 * bx);
  grid.step_y = static_cast<float>(hi - crop.top - crop.bottom) / static_cast<float>(2 * by);
  grid.x0 = static_cast<float>(crop.left / 2);
  grid.y0 = static_cast<float>(crop.top / 2);
  grid.xmax = static_cast<float>(wi / 2 - filter_size);
  grid.ymax = static_cast<float>(hi / 2 - filter_size);
  // Columns after the last one that stays inside xmax take xmax; a zero or reversed step keeps
  // the count within the grid (and NaN counts none).
  const float stepped = (grid.xmax - grid.x0) / grid.step_x;
  grid.last_stepped_column =
      stepped >= -1.0f ? static_cast<int64_t>(std::min(stepped, static_cast<float>(bx + 1))) : -1;
  return true;
}

int CreateGDCDefaultMorph(jeb_dvs_morph_table* table, const jeb_isp_vmo_resolution_info* info, int chroma_block_width,
                          int chroma_block_height, int luma_block_width, int luma_block_height, int filter_size,
                          unsigned max_points) {
  IdentityGrid grid{};
  if (table == nullptr || table->x_coordinates == nullptr || table->y_coordinates == nullptr ||
      !make_identity_grid(info, chroma_block_width, chroma_block_height, luma_block_width, luma_block_height,
                          filter_size, max_points, grid)) {
    return -1;
  }
  table->luma_grid_width = grid.luma_width;
  table->luma_grid_height = grid.luma_height;
  table->chroma_grid_width = grid.chroma_width;
  table->chroma_grid_height = grid.chroma_height;
  float y = grid.y0;
  for (uint32_t j = 0; j < grid.chroma_height; ++j) {
    float x = grid.x0;
    for (uint32_t i = 0; i < grid.chroma_width; ++i) {
      const std::size_t at = static_cast<std::size_t>(j) * grid.chroma_width + i;
      table->x_coordinates[at] = static_cast<int64_t>(i) <= grid.last_stepped_column ? x : grid.xmax;
      table->y_coordinates[at] = std::min(y, grid.ymax);
      x += grid.step_x;
    }
    y += grid.step_y;
  }
  return 0;
}

template <typename Record>
bool compute_gdc3_table_opt(const gdc_corner_check_config* config, int input_width, int input_height,
                            const jeb_dvs_morph_table* table, bool offset_enable, bool extra_row, Record* record,
                            unsigned kernel_id, TetragonsWritten* written) {
  TetragonsWritten none;
  if (written == nullptr) written = &none;
  *written = TetragonsWritten{};
  if (record == nullptr || table == nullptr || table->x_coordinates == nullptr || table->y_coordinates == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: Corner check failed -> fallback to default\n");
    return false;
  }
  const bool absolute = absolute_layout<Record>(kernel_id);
  TableSource source{table->x_coordinates, table->y_coordinates, static_cast<uint32_t>(record->nums_hgrid_chroma) + 1};
  if (!counts_fit(record)) {
    forget_tables_left<Record>();
    return build_tables(config, input_width, input_height, source, offset_enable, extra_row, absolute, record, written);
  }
  // The points a successful build reads: whole rows of the record's chroma width.
  const std::size_t bytes = std::size_t{rows_read(record, extra_row)} * source.stride * sizeof(float);
  TableKey key = table_key(config, input_width, input_height, offset_enable, extra_row, absolute, record);
  key.grid = rux::content_version<MorphGridPoints, kMaxKeptGridBytes>(
      table, {rux::KeyPart{table->x_coordinates, bytes}, rux::KeyPart{table->y_coordinates, bytes}});
  return kept_or_built_tables(key, config, input_width, input_height, source, offset_enable, extra_row, record,
                              written);
}

template <typename Record>
bool compute_gdc3_table_opt(int input_width, int input_height, const IdentityGrid& identity, bool offset_enable,
                            bool extra_row, Record* record, unsigned kernel_id, TetragonsWritten* written) {
  TetragonsWritten none;
  if (written == nullptr) written = &none;
  *written = TetragonsWritten{};
  if (record == nullptr) return false;
  IdentitySource source(identity);
  TableKey key = table_key<Record>(nullptr, input_width, input_height, offset_enable, extra_row,
                                   absolute_layout<Record>(kernel_id), record);
  key.identity = identity;
  return kept_or_built_tables(key, nullptr, input_width, input_height, source, offset_enable, extra_row, record,
                              written);
}

template <typename Record>
bool identity_tetragons_fit(const IdentityGrid& identity, uint32_t extra_row) {
  return luma_cells_fit<Record>(identity.luma_width - 1, identity.luma_height - 1 + extra_row);
}

#define RUX_GDC_TABLE_OPT(Record)                                                                                    \
  template bool compute_gdc3_table_opt<Record>(const gdc_corner_check_config*, int, int, const jeb_dvs_morph_table*, \
                                               bool, bool, Record*, unsigned, TetragonsWritten*);                    \
  template bool compute_gdc3_table_opt<Record>(int, int, const IdentityGrid&, bool, bool, Record*, unsigned,         \
                                               TetragonsWritten*);                                                   \
  template bool identity_tetragons_fit<Record>(const IdentityGrid&, uint32_t);
RUX_GDC_TABLE_OPT(jeb_rux_isp_gdc3_t)
RUX_GDC_TABLE_OPT(jeb_rux_isp_gdc3_1_t)
RUX_GDC_TABLE_OPT(jeb_rux_isp_gdc3_1_1_t)
RUX_GDC_TABLE_OPT(jeb_rux_isp_gdc4_2_t)
RUX_GDC_TABLE_OPT(jeb_rux_isp_gdc5_t)
#undef RUX_GDC_TABLE_OPT
