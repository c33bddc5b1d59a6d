// Block-table distortion correction kernels gdc3, gdc3_1, gdc3_1_1 and gdc4_2: the interpolation
// filter table, then the tetragon tables from the frame's distortion grid when it is usable,
// otherwise (and for a disabled kernel) from the identity grid. The run calls them directly.
#include <algorithm>

#include "kernels/geometry/gdc5.h"
#include "kernels/geometry/gdc_filter_lut.h"
#include "kernels/geometry/gdc_tetragons.h"
#include "layout/kernel_id.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/dvs.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "utils/exported_call.h"

namespace {

// How a kernel of the family takes and lays out the grid.
struct Traits {
  uint32_t luma_width_max;     // luma grid points per row
  uint32_t luma_height_max;    // luma grid rows, before the extra row takes one
  uint32_t chroma_width_max;   // 0: up to the luma width
  uint32_t chroma_height_max;  // 0: up to the luma height
  bool luma_from_chroma;       // gdc3_1: the luma grid is the chroma grid; its luma size is not read
  bool extra_row_supported;    // metadata word 1 may add a row above the grid
  jeb_rux_gdc_performance_point performance_point;
  unsigned identity_points;  // room of the identity grid
  bool identity_result;      // -2 after the identity grid when bit 0 of metadata word 0 is set
  bool log_validation_failure;
  bool honour_bypass = true;  // the morph table's bypass byte selects the bypass table
};

constexpr Traits kGdc3{85, 127, 0, 0, false, true, jeb_rux_gdc_performance_point_3, 10584, true, true};
// gdc3 driven under the gdc5 identifier: the larger grids of that generation.
constexpr Traits kGdc3Wide{106, 140, 0, 0, false, true, jeb_rux_gdc_performance_point_3, 14700, true, true};
// The tetragon path of gdc5: gdc3's wide grids, without the bypass byte or the validation message.
constexpr Traits kGdc5{106, 140, 0, 0, false, true, jeb_rux_gdc_performance_point_3, 14700, true, false, false};
constexpr Traits kGdc3_1{0, 0, 43, 127, true, false, jeb_rux_gdc_performance_point_3, 5292, false, true};
constexpr Traits kGdc3_1_1{43, 127, 43, 127, false, false, jeb_rux_gdc_performance_point_1, 5292, false, false};
constexpr Traits kGdc4_2{85, 127, 0, 0, false, true, jeb_rux_gdc_performance_point_3, 10584, true, false};

using LutParams = void (*)(const rux::jeb_rux_algo_vmo_gdc_hw_t*, rux::jeb_rux_algo_vmo_gdc_mode_lut_t*, int&, int&,
                           int&, int&, int*);

bool within(uint32_t v, uint32_t low, uint32_t high) { return v >= low && v <= high; }

// Whether the tables can be built: an entry with resolution information and the mode-LUT record.
bool grid_inputs_present(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut) {
  return run_kernel != nullptr && run_kernel->resolution_info != nullptr && lut != nullptr;
}

// Whether the morph table's dimensions are within the kernel's limits.
bool table_fits(const Traits& tr, const jeb_dvs_morph_table& t, uint32_t extra) {
  if (tr.luma_from_chroma) {
    return within(t.chroma_grid_width, 2, tr.chroma_width_max) && within(t.chroma_grid_height, 2, tr.chroma_height_max);
  }
  if (!within(t.luma_grid_width, 2, tr.luma_width_max) || !within(t.luma_grid_height, 2, tr.luma_height_max - extra)) {
    return false;
  }
  const uint32_t cw_max = tr.chroma_width_max != 0 ? tr.chroma_width_max : t.luma_grid_width;
  const uint32_t ch_max = tr.chroma_height_max != 0 ? tr.chroma_height_max : t.luma_grid_height;
  return within(t.chroma_grid_width, 2, cw_max) && within(t.chroma_grid_height, 2, ch_max);
}

template <typename Record>
void write_block_powers(Record* record, int luma_width_power) {
  record->luma_block_width_power = luma_width_power;
  record->luma_block_height_power = 5;
  record->chroma_block_width_power = 6;
  record->chroma_block_height_power = 4;
}

// Grid counts: cells per row and rows of cells; the extra row adds a cell row to both planes.
template <typename Record>
void write_counts(Record* record, uint32_t lw, uint32_t lh, uint32_t cw, uint32_t ch, uint32_t extra) {
  record->nums_hgrid_luma = static_cast<int32_t>(lw - 1);
  record->nums_vgrid_luma = static_cast<int32_t>(lh - 1 + extra);
  record->nums_hgrid_chroma = static_cast<int32_t>(cw - 1);
  record->nums_vgrid_chroma = static_cast<int32_t>(ch - 1 + extra);
}

template <typename Record>
void bypass_lut(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, Record* record) {
  compute_gdc3_lut_bypass(lut_record, record->filter_size, record->nums_luts, record->lut_sel,
                          record->interpolation_type, record->lut);
}

// The family's body after the fixed fields: 0 when the morph table was tabled, -1 for a missing
// input or an identity grid that does not fit, else 0 or -2 after the identity grid. A non-null
// `written` receives the tetragons written (both builds' prefixes: the longer of each).
template <typename Record>
int32_t compute_tables(const Traits& tr, LutParams lut_params, bool offset_enable,
                       const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                       const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                       Record* record, TetragonsWritten* written = nullptr) {
  TetragonsWritten table_written, identity_written;
  if (written != nullptr) *written = TetragonsWritten{};
  if (!grid_inputs_present(run_kernel, lut)) return -1;
  // The mode-LUT record is the handle's (or the caller's) cache of the last generated table.
  auto* lut_record = const_cast<rux::jeb_rux_algo_vmo_gdc_mode_lut_t*>(lut);
  const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
  uint32_t extra = tr.extra_row_supported && run_kernel->metadata[1] != 0 ? 1u : 0u;
  const bool bypass_requested = tr.honour_bypass && table != nullptr && table->bypass != 0;

  if (run_kernel->enable == 0 || bypass_requested) {
    bypass_lut(lut_record, record);
    if (bypass_requested) {
      record->filter_size = 0;
      record->interpolation_type = 0;
      extra = 0;
    }
  } else {
    lut_params(hw, lut_record, record->filter_size, record->nums_luts, record->lut_sel, record->interpolation_type,
               record->lut);
    if (table != nullptr && table_fits(tr, *table, extra)) {
      const uint32_t cw = table->chroma_grid_width, ch = table->chroma_grid_height;
      write_counts(record, tr.luma_from_chroma ? cw : table->luma_grid_width,
                   tr.luma_from_chroma ? ch : table->luma_grid_height, cw, ch, extra);
      gdc_corner_check_config config;
      gdc_get_corner_check_config(&config, record->filter_size, record->luma_block_width_power,
                                  record->luma_block_height_power, record->nums_hgrid_luma, record->nums_vgrid_luma,
                                  record->interpolation_type, jeb_dvs_gdc_scan_mode_stb, tr.performance_point,
                                  static_cast<unsigned>(info.input_width), static_cast<unsigned>(info.input_height));
      const bool tabled = compute_gdc3_table_opt(&config, info.input_width, info.input_height, table, offset_enable,
                                                 extra != 0, record, run_kernel->kernel_uuid, &table_written);
      if (written != nullptr) *written = table_written;
      if (tabled) return 0;
      if (tr.log_validation_failure) jeb_log(0, "JEBRUX: ERROR: Grid validation failed\n");
    }
  }

  // An identity grid larger than its point arrays, than the record's tables or than the builder's
  // rows is not tabled: the kernel fails, and the grid counts and tables stay as they were (or as a
  // failed table build left them).
  IdentityGrid grid{};
  if (!make_identity_grid(&info, 1 << record->chroma_block_width_power, 1 << record->chroma_block_height_power,
                          1 << record->luma_block_width_power, 1 << record->luma_block_height_power,
                          record->filter_size, tr.identity_points, grid) ||
      !identity_tetragons_fit<Record>(grid, extra)) {
    jeb_log(0, "JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n");
    return -1;
  }
  write_counts(record, grid.luma_width, grid.luma_height, grid.chroma_width, grid.chroma_height, extra);
  compute_gdc3_table_opt(info.input_width, info.input_height, grid, offset_enable, extra != 0, record,
                         run_kernel->kernel_uuid, &identity_written);
  if (written != nullptr) {
    written->luma = std::max(table_written.luma, identity_written.luma);
    written->chroma = std::max(table_written.chroma, identity_written.chroma);
    // A table build that failed forgot what the record held before writing any of it.
    written->in_place = identity_written.in_place;
  }
  return tr.identity_result && (run_kernel->metadata[0] & 1u) != 0 ? -2 : 0;
}

template <typename Record>
int32_t compute_gdc3_generation(const Traits& tr, int luma_width_power, bool offset_enable,
                                const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                                const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                                Record* record) {
  if (record == nullptr || !grid_inputs_present(run_kernel, lut)) return -1;
  write_block_powers(record, luma_width_power);
  return compute_tables(tr, compute_gdc3__lut_params, offset_enable, run_kernel, hw, lut, table, record);
}

constexpr int kBitDepth8 = 8;
constexpr int kBitDepth10 = 10;
constexpr int kBitDepth12 = 12;

// A bit depth from a byte of the entry's metadata, or `fallback` outside 8 to 12.
int32_t metadata_bit_depth(uint32_t byte, int32_t fallback) {
  return byte >= kBitDepth8 && byte <= kBitDepth12 ? static_cast<int32_t>(byte) : fallback;
}

// Bit depths from the tuning (8 and 8 without one), then from the entry: its own depth when
// positive, else a metadata byte (word 2, bytes 0 and 1) that names 8 to 12.
template <typename Bpp>
void entry_bit_depths(const jeb_isp_vmo_run_kernels* run_kernel, const Bpp* bpp, int32_t& in_bpp, int32_t& out_bpp) {
  in_bpp = bpp != nullptr ? bpp->in_bpp : kBitDepth8;
  out_bpp = bpp != nullptr ? bpp->out_bpp : kBitDepth8;
  if (run_kernel != nullptr) {
    const uint32_t depths = run_kernel->metadata[2];
    const auto entry_in = static_cast<int32_t>(run_kernel->input_bpp);
    const auto entry_out = static_cast<int32_t>(run_kernel->output_bpp);
    in_bpp = entry_in > 0 ? entry_in : metadata_bit_depth(depths & 0xffu, in_bpp);
    out_bpp = entry_out > 0 ? entry_out : metadata_bit_depth((depths >> 8) & 0xffu, out_bpp);
  }
}

}  // namespace

rux::jeb_rux_algo_vmo_gdc_hw_t arranged_hw(const rux::jeb_rux_algo_vmo_gdc4_2_hw_t* hw) {
  rux::jeb_rux_algo_vmo_gdc_hw_t arranged{};
  if (hw != nullptr) {
    arranged.interpolation_type = hw->interpolation_type;
    arranged.num_of_lut_partitioning = hw->num_of_lut_partitioning;
    arranged.lut_partitioning_sel = hw->lut_partitioning_sel_luma;
    arranged.filter_size = hw->filter_size;
    arranged.kernel_width = hw->kernel_width_luma;
  }
  return arranged;
}

int32_t jeb_rux_compute_gdc3(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                             const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                             jeb_rux_isp_gdc3_t* record) {
  const bool own_identifier = run_kernel != nullptr && run_kernel->kernel_uuid == rux::kernel_id::gdc3;
  const bool wide = run_kernel != nullptr && run_kernel->kernel_uuid == rux::kernel_id::gdc5;
  return rux::failure_on_exception(-1, [&] {
    return compute_gdc3_generation(wide ? kGdc3Wide : kGdc3, 6, own_identifier, run_kernel, hw, lut, table, record);
  });
}

int32_t jeb_rux_compute_gdc3_1(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                               const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                               jeb_rux_isp_gdc3_1_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_gdc3_generation(kGdc3_1, 7, true, run_kernel, hw, lut, table, record); });
}

int32_t jeb_rux_compute_gdc3_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                                 const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                                 jeb_rux_isp_gdc3_1_1_t* record) {
  return rux::failure_on_exception(
      -1, [&] { return compute_gdc3_generation(kGdc3_1_1, 7, true, run_kernel, hw, lut, table, record); });
}

int32_t jeb_rux_compute_gdc4_2(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_gdc4_2_hw_t* hw,
                               const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut, const jeb_dvs_morph_table* table,
                               const rux::jeb_rux_algo_vmo_gdc4_2_bpp_t* bpp, jeb_rux_isp_gdc4_2_t* record) {
  if (record == nullptr) return -1;
  record->gro = record->ch1_gro = record->ch2_gro = 1;
  record->perf_mode = record->ch1_perf_mode = record->ch2_perf_mode = 3;

  int32_t in_bpp = 0, out_bpp = 0;
  entry_bit_depths(run_kernel, bpp, in_bpp, out_bpp);
  if ((in_bpp == kBitDepth8 && out_bpp == kBitDepth8) || (in_bpp == kBitDepth10 && out_bpp == kBitDepth10)) {
    out_bpp = 0;
  }
  record->in_bpp = record->ch1_in_bpp = record->ch2_in_bpp = in_bpp;
  record->out_bpp = record->ch1_out_bpp = record->ch2_out_bpp = out_bpp;
  write_block_powers(record, 7);

  // Without the entry's resolution information or the mode-LUT record the table build fails.
  const rux::jeb_rux_algo_vmo_gdc_hw_t arranged = arranged_hw(hw);
  const int32_t result = rux::failure_on_exception(-1, [&] {
    return compute_tables(kGdc4_2, compute_gdc4_2_lut_params, false, run_kernel, &arranged, lut, table, record);
  });
  if (result == -1) return result;
  record->ch1_interpolation_type = record->ch2_interpolation_type = record->interpolation_type;
  record->ch1_filter_size = record->ch2_filter_size = record->filter_size;
  record->ch1_lut_sel = record->ch2_lut_sel = record->lut_sel;
  return result;
}

int32_t compute_gdc5_tetragons(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                               const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, const jeb_dvs_morph_table* table,
                               const rux::jeb_rux_algo_gdc5_cfg_t* cfg, const rux::jeb_rux_algo_gdc5_bpp_t* bpp,
                               jeb_rux_isp_gdc5_t* record, TetragonsWritten* written) {
  if (written != nullptr) *written = TetragonsWritten{};
  if (record == nullptr) return -1;
  int32_t in_bpp = 0, out_bpp = 0;
  entry_bit_depths(run_kernel, bpp, in_bpp, out_bpp);
  record->in_bpp = in_bpp;
  record->out_bpp = out_bpp;
  if (cfg != nullptr) {
    record->luma_block_width_power = cfg->luma_block_width_power;
    record->luma_block_height_power = cfg->luma_block_height_power;
    record->chroma_block_width_power = cfg->chroma_block_width_power;
    record->chroma_block_height_power = cfg->chroma_block_height_power;
    const bool legal = (record->luma_block_width_power == 6 || record->luma_block_width_power == 7) &&
                       record->luma_block_height_power == 5 &&
                       (record->chroma_block_width_power == 6 || record->chroma_block_width_power == 7) &&
                       (record->chroma_block_height_power == 4 || record->chroma_block_height_power == 5);
    if (!legal) {
      jeb_log(0, "JEBRUX: ERROR: Chroma / luma block size configuration is illegal");
      return -1;
    }
  } else {
    write_block_powers(record, 6);
  }
  // Without a tuning the filter table takes its defaults; without the entry's resolution
  // information or the mode-LUT record the table build fails.
  const rux::jeb_rux_algo_vmo_gdc_hw_t arranged = arranged_hw(hw);
  return compute_tables(kGdc5, compute_gdc3__lut_params, true, run_kernel, hw != nullptr ? &arranged : nullptr,
                        lut_record, table, record, written);
}
