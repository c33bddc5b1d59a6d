// The numeric fields of the direct results, the group's entries and their resolution records that
// the every-input test changes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "run/run_every_input_fixture.h"
#include "rux/direct_results.h"
#include "rux/rux.h"
#include "rux/rux_kernel_table.h"
#include "support/realistic_frame.h"

namespace every_input_test {

// Maps a kernel identifier to its name by expanding the kernel table into one comparison per row,
// so the first row whose identifier matches wins. An identifier missing from the table falls back
// to its number, so 42 gives "kernel 42". The result is only used to build site names, so an
// unknown kernel still gets readable sites.
std::string kernel_name(uint32_t uuid) {
// Each table row becomes an if that returns the row's name stringified into a literal. The slot
// and record columns are ignored here.
#define RUX_TEST_KERNEL_NAME(slot, identifier, name, record) \
  if (uuid == (identifier)) return #name;
  RUX_KERNEL_TABLE(RUX_TEST_KERNEL_NAME)
#undef RUX_TEST_KERNEL_NAME
  return "kernel " + std::to_string(uuid);
}

namespace {

// A numeric member of a direct result or an entry (every element of a small array, the first,
// middle and last of a large one), with the whole range of its type.
template <typename Struct, typename Member>
void add_member(std::vector<Site>& sites, std::string_view prefix, const char* member, Struct* object,
                std::size_t offset) {
  // Site names take the form prefix.member, with "[i]" appended below when the member is an array,
  // as in "tnr7.full_width".
  const std::string name = std::string(prefix) + "." + member;
  using Element = std::remove_all_extents_t<Member>;
  // remove_all_extents strips every array dimension, so a member declared uint16_t[4][8] yields
  // uint16_t. The assertion keeps a struct, enum or pointer member from compiling in, since its
  // range could not be taken from numeric_limits.
  static_assert(std::is_arithmetic_v<Element>);
  // count is the flattened element count: 1 for a scalar and 32 for a [4][8] array. The indices
  // below run over that flat layout, not over the declared dimensions.
  constexpr std::size_t count = sizeof(Member) / sizeof(Element);
  // The set sorts and drops duplicates. For count 1 all three indices are 0, so there is one site.
  // For count 100 the sites are 0, 50 and 99.
  std::set<std::size_t> elements{0, count / 2, count - 1};
  // Arrays of up to 16 elements get every element instead, so count 10 yields indices 0 through 9.
  // Above 16, only the three picked above remain.
  if (count <= 16)
    for (std::size_t i = 0; i < count; ++i) elements.insert(i);
  for (std::size_t element : elements) {
    // Only arrays get an index in the name, so a scalar stays as "prefix.member" even though its
    // element index is 0.
    const std::string full = count > 1 ? name + "[" + std::to_string(element) + "]" : name;
    // The range is the type's full span. lowest is used rather than min, so a floating member gets
    // its most negative value and not its smallest positive one. Unlike the blob-based tuning
    // sites, which pass true, an offset and a null pointer, these sites pass false, 0 and a direct
    // address. That address is the object plus the member offset plus element times the element
    // size.
    sites.push_back({full, kind_of<Element>(), static_cast<double>(std::numeric_limits<Element>::lowest()),
                     static_cast<double>(std::numeric_limits<Element>::max()), false, 0,
                     reinterpret_cast<char*>(object) + offset + element * sizeof(Element)});
  }
}

// decltype keeps the member's declared type with its array extents, and offsetof gives its byte
// offset. The same member path is given to both, so a nested path such as input_crop.left names
// one field. The path is also stringified for the site name.
#define RUX_TEST_MEMBER(sites, prefix, object, Type, member) \
  add_member<Type, decltype(std::declval<Type&>().member)>(sites, prefix, #member, object, offsetof(Type, member))

}  // namespace

// The numeric fields of the direct results the frame gives (the view, which the distortion kernels
// write when it is set, and the large maps are left alone), of every entry, and of the resolution
// records the entries point to.
std::vector<Site> frame_sites(RealisticFrame& frame) {
  // Sites are appended group by group in the order below, so for a given frame their order is
  // fixed.
  std::vector<Site> sites;
  const jeb_rux_direct_results& results = *frame.results();
  // Each direct result is optional, and a null pointer skips its whole group. The results are
  // reached as const, so each pointer is cast to non-const because a site holds a writable address
  // through which the test changes the value.
  if (auto* r = const_cast<jeb_qov_sa_results_v1*>(results.sa_results)) {
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, grid_width);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, grid_height);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, fraction_bits);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, color_order);
    RUX_TEST_MEMBER(sites, "sa_results", r, jeb_qov_sa_results_v1, update);
  }
  if (auto* r = const_cast<vuq_general_data_t*>(results.vuq_general_data)) {
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, width);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, height);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, bit_depth);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, color_order);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, bit_depth_packed);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, sve_pattern);
    RUX_TEST_MEMBER(sites, "general_data", r, vuq_general_data_t, single_exposure_bit_depth);
  }
  if (auto* r = const_cast<vuq_lateral_chromatic_aberration_correction*>(results.vuq_lateral_chromatic_aberration)) {
    using T = vuq_lateral_chromatic_aberration_correction;
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, optical_center_x);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, optical_center_y);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, grid_width);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, grid_height);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, spacing_x);
    RUX_TEST_MEMBER(sites, "lateral_chromatic_aberration", r, T, spacing_y);
  }
  if (auto* r = const_cast<vuq_phase_difference_t*>(results.vuq_phase_difference)) {
    using T = vuq_phase_difference_t;
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, pdaf_type);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, sub_mode);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, start_x);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, start_y);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, pdaf_pixel_count);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, period_x);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, period_y);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, grid_columns);
    RUX_TEST_MEMBER(sites, "phase_difference", r, T, grid_rows);
  }
  if (auto* r = const_cast<jeb_ltm_drc_params*>(results.ltm_drc_params)) {
    using T = jeb_ltm_drc_params;
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_bypass);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_offsets);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_slopes);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_x_cords);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_x_cord_max);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_exponent);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_slope_resolution);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, gtm_gain_frac_bits);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_offsets);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_slopes);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_x_cords);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_x_cord_max);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_exponent);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, defog_resolution);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, ltm_off);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, ltm_weight);
    RUX_TEST_MEMBER(sites, "ltm_drc_params", r, T, saturation_gain);
  }
  if (auto* r = const_cast<jeb_dvs_morph_table*>(results.dvs_morph_table)) {
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, luma_grid_width);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, luma_grid_height);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, chroma_grid_width);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, chroma_grid_height);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, update);
    RUX_TEST_MEMBER(sites, "dvs_morph_table", r, jeb_dvs_morph_table, bypass);
  }
  if (auto* r = const_cast<vuq_parsed_geometric_distortion2_t*>(results.vuq_geometric_distortion)) {
    RUX_TEST_MEMBER(sites, "geometric_distortion", r, vuq_parsed_geometric_distortion2_t, gdc_mode);
    RUX_TEST_MEMBER(sites, "geometric_distortion", r, vuq_parsed_geometric_distortion2_t, fov);
  }
  if (auto* r = const_cast<jeb_qov_rgbir_t*>(results.rgbir)) {
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, ir_offset);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, ir_scale);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, excess_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, iefd_threshold);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, tnr6_threshold);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, exposure_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, level_divisor);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, gain_weight);
    RUX_TEST_MEMBER(sites, "rgbir", r, jeb_qov_rgbir_t, limit);
    // The IR level of each of the first three 16-byte entries.
    for (std::size_t entry = 0; entry < 3; ++entry) {
      // Each 16-byte entry holds 8 uint16_t values, so entry * 8 + 5 picks element 5 of entries 0,
      // 1 and 2, which are flat indices 5, 13 and 21. The range is the full 0 to 65535 of a 16-bit
      // value.
      sites.push_back({"rgbir.ir_levels[" + std::to_string(entry * 8 + 5) + "]", Kind::kU16, 0, 65535, false, 0,
                       reinterpret_cast<char*>(const_cast<uint16_t*>(r->ir_levels + entry * 8 + 5))});
    }
  }
  if (auto* r = const_cast<jeb_tnr7_t*>(results.tnr7)) {
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, full_width);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, full_height);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, downscaled_width);
    RUX_TEST_MEMBER(sites, "tnr7", r, jeb_tnr7_t, downscaled_height);
  }
  // A set of pointers lets a record that several entries share, for example one entry's
  // resolution_info that is also another's resolution_history, give its sites only once. The set
  // is ordered by address.
  std::set<jeb_isp_vmo_resolution_info*> resolutions;
  jeb_isp_vmo_program_group* group = frame.group();
  // kernel_count bounds how many run_kernels entries are read.
  for (uint32_t i = 0; i < group->kernel_count; ++i) {
    jeb_isp_vmo_run_kernels* entry = &group->run_kernels[i];
    // Entries with the same kernel identifier get the same prefix, so their site names repeat.
    const std::string name = "entry " + kernel_name(entry->kernel_uuid);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, enable);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, metadata);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, input_bpp);
    RUX_TEST_MEMBER(sites, name, entry, jeb_isp_vmo_run_kernels, output_bpp);
    // Null pointers are inserted too; the loop below skips them.
    resolutions.insert(entry->resolution_info);
    resolutions.insert(entry->resolution_history);
  }
  // r counts only non-null records, so names run "resolution record 0", "resolution record 1" and
  // so on without gaps. They are numbered in the set's address order.
  int r = 0;
  for (jeb_isp_vmo_resolution_info* resolution : resolutions) {
    if (resolution == nullptr) continue;
    const std::string name = "resolution record " + std::to_string(r++);
    using T = jeb_isp_vmo_resolution_info;
    RUX_TEST_MEMBER(sites, name, resolution, T, input_width);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_height);
    // The crop rectangles are reached through nested member paths, and each side becomes its own
    // site.
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.left);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.top);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.right);
    RUX_TEST_MEMBER(sites, name, resolution, T, input_crop.bottom);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_width);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_height);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.left);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.top);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.right);
    RUX_TEST_MEMBER(sites, name, resolution, T, output_crop.bottom);
  }
  return sites;
}

}  // namespace every_input_test
