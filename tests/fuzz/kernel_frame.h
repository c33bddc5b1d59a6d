// A frame a camera stack could send, read from fuzz input: well framed where the caller is trusted
// to frame (record sizes, array lengths behind the direct results' counts, every pointer aimed at
// storage of the size its counts give) and arbitrary everywhere else, so that the fuzzer spends its
// time inside the kernels rather than in the blob walk. Shared by the kernels and stateful targets.
#pragma once

#include <cstring>
#include <vector>

#include "dispatch/dispatch.h"
#include "fuzz/fuzz_session.h"
#include "layout/kernel_records.h"
#include "layout/kernel_slots.h"
#include "platform/platform.h"
#include "rux/records/algo_registry.h"
#include "rux/rux.h"

namespace rux_fuzz {

// Every kernel of the layout, in layout order.
inline const std::vector<jeb_rux_uuid>& computed_kernels() {
  // Filled once, on first call, from every layout slot in slot order, and shared by every Frame
  // afterwards.
  static const std::vector<jeb_rux_uuid> kernels = [] {
    std::vector<jeb_rux_uuid> list;
    for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) list.push_back(rux::kernel_uuid_at(slot));
    return list;
  }();
  return kernels;
}

// Expands RUX_ALGO_RECORD_TABLE into one identifier per table row, in table order; the size column
// is dropped.
inline constexpr rux::jeb_rux_algo_uuid kAllRecords[] = {
#define RUX_FUZZ_RECORD_ID(name, uuid, size) rux::jeb_rux_algo_uuid_##name,
    RUX_ALGO_RECORD_TABLE(RUX_FUZZ_RECORD_ID)
#undef RUX_FUZZ_RECORD_ID
};
// Used below to pick extra blob records as a byte modulo this count.
constexpr int kRecordCount = sizeof kAllRecords / sizeof kAllRecords[0];

// The well-formed system-API blocks: identifier and block size.
struct SystemApiShape {
  uint16_t uuid;
  uint32_t size;
};
// Each pair is the identifier written into the block's first two bytes and the block's total size,
// the 4-byte header included; 47777 with 144 is the pairing the dispatch test accepts.
inline constexpr SystemApiShape kSystemApi[] = {{5901, 5},    {41714, 160}, {41285, 56}, {60738, 6}, {47777, 144},
                                                {56474, 144}, {19967, 5},   {35673, 5},  {53161, 6}, {29571, 5}};
constexpr int kSystemApiCount = sizeof kSystemApi / sizeof kSystemApi[0];

// Grid sides from 0 to 129 (a 129 x 129 grid is the largest the kernels take).
constexpr uint16_t kGridSides = 130;

// Owns every byte the frame points at, for as long as the input runs. The build steps may run
// again to change the blob or the direct results between frames; the group stays.
class Frame {
 public:
  // The reader is held by reference and must outlive the Frame; each build step goes on consuming
  // bytes from where the last one stopped.
  explicit Frame(Reader& in) : in_(in) {}

  jeb_isp_vmo_program_group* group() { return &group_; }
  std::vector<jeb_isp_vmo_run_kernels>& entries() { return entries_; }
  std::vector<uint64_t>& blob() { return blob_; }
  jeb_binary_data* tunings() { return &tunings_; }
  const jeb_rux_direct_results* results() const { return &results_; }

  // The entry count is 1 + byte % 4, so 1 to 4. Vectors are sized before any pointer into them is
  // taken. Flag bits 1 and 2 link the entry's two resolution records, bit 4 attaches a system-API
  // block, and bit 8 makes that block well formed.
  jeb_isp_vmo_program_group* build_group() {
    const int count = 1 + in_.u8() % 4;
    entries_.resize(static_cast<std::size_t>(count));
    resolutions_.resize(2 * static_cast<std::size_t>(count));
    blocks_.resize(static_cast<std::size_t>(count));
    const auto& kernels = computed_kernels();
    for (int i = 0; i < count; ++i) {
      jeb_isp_vmo_run_kernels& e = entries_[static_cast<std::size_t>(i)];
      std::memset(&e, 0, sizeof e);
      // Only identifiers from the layout list are drawn, indexed by a 16-bit value modulo the
      // list's length.
      e.kernel_uuid = kernels[in_.u16() % kernels.size()];
      // The remainder keeps the sign of the signed byte, so enable ranges over -3 to 3; byte 0xFE
      // is -2, and -2 % 4 = -2.
      e.enable = static_cast<int8_t>(in_.u8()) % 4;
      const uint8_t flags = in_.u8();
      jeb_isp_vmo_resolution_info* resolution = &resolutions_[2 * static_cast<std::size_t>(i)];
      // Both resolution records are filled in one read whether or not the flags link them, so
      // later fields come from the same bytes whatever the flags are.
      in_.fill(resolution, 2 * sizeof *resolution);
      if (flags & 1) e.resolution_info = resolution;
      if (flags & 2) e.resolution_history = resolution + 1;
      in_.fill(e.metadata, sizeof e.metadata);
      e.input_bpp = in_.u8();
      e.output_bpp = in_.u8();
      if (flags & 4) attach_system_api(e, blocks_[static_cast<std::size_t>(i)], (flags & 8) != 0);
    }
    group_.kernel_count = static_cast<uint32_t>(count);
    group_.run_kernels = entries_.data();
    return &group_;
  }

  // Every record the group's kernels take at its exact size, then up to three records of any type.
  jeb_binary_data* build_blob() {
    // Records are collected per entry in group order, so a kernel appearing twice, or two kernels
    // sharing a record, put that record in the blob more than once.
    std::vector<rux::jeb_rux_algo_uuid> records;
    for (uint32_t i = 0; i < group_.kernel_count; ++i) {
      std::vector<rux::jeb_rux_algo_uuid> taken;
      if (ispIdToAlgoStructs(entries_[i].kernel_uuid, taken) == JEB_ERR_NONE) {
        records.insert(records.end(), taken.begin(), taken.end());
      }
    }
    // Zero to three extra records, of any type in the table, possibly repeating ones already
    // listed.
    const int extra = in_.u8() % 4;
    for (int i = 0; i < extra; ++i) records.push_back(kAllRecords[in_.u8() % kRecordCount]);
    std::size_t words = 0;
    // One 8-byte word for each header plus the payload rounded up to whole words; a 972-byte
    // record takes 1 + 122 = 123 words.
    for (rux::jeb_rux_algo_uuid uuid : records) words += 1 + (rux::getAlgoStructSize(uuid) + 7) / 8;
    // Zeroing first leaves the padding after each payload at 0, since the input fills only the
    // payload's own bytes.
    blob_.assign(words, 0);
    uint8_t* at = reinterpret_cast<uint8_t*>(blob_.data());
    for (rux::jeb_rux_algo_uuid uuid : records) {
      const uint32_t size = static_cast<uint32_t>(rux::getAlgoStructSize(uuid));
      // The header's length is 8 + size, not the padded length, while the cursor below advances by
      // the padded length.
      const uint32_t header[2] = {uuid, 8 + size};
      std::memcpy(at, header, sizeof header);
      in_.fill(at + 8, size);
      at += 8 + (size + 7) / 8 * 8;
    }
    // The descriptor's size counts every word, padding included.
    tunings_ = jeb_binary_data{blob_.data(), static_cast<uint32_t>(words * 8), {}};
    return &tunings_;
  }

  // Each of the 22 results present or not; arrays as long as the counts beside them say.
  const jeb_rux_direct_results* build_results() {
    results_ = jeb_rux_direct_results{};
    // Bit n selects the result whose uuid index is n; an exhausted reader gives 0, so no result is
    // present.
    const uint32_t present = in_.u32();
    auto given = [&](jeb_rux_direct_results_uuid index) { return (present >> index) & 1u; };
    if (given(jeb_rux_direct_results_sa_results)) {
      in_.fill(&sa_, sizeof sa_);
      // Sides are reduced to 0..129 before sizing the grid, keeping the allocation bounded; a zero
      // side leaves the grid empty.
      sa_.grid_width %= kGridSides;
      sa_.grid_height %= kGridSides;
      grid_.resize(std::size_t{sa_.grid_width} * sa_.grid_height);
      in_.fill(grid_.data(), grid_.size() * sizeof(uint16_t));
      const uint16_t which = in_.u16();
      // Each of the 16 bits decides whether one of the 4 x 4 grid pointers is linked; every linked
      // pointer shares the one grid buffer.
      for (int k = 0; k < 16; ++k) sa_.lsc_grids[k / 4][k % 4] = (which >> k) & 1u ? grid_.data() : nullptr;
      results_.sa_results = &sa_;
    }
    if (given(jeb_rux_direct_results_hist_weight_grid)) {
      in_.fill(&weights_, sizeof weights_);
      weights_.grid_width %= kGridSides;
      weights_.grid_height %= kGridSides;
      weight_bytes_.resize(std::size_t{weights_.grid_width} * weights_.grid_height);
      in_.fill(weight_bytes_.data(), weight_bytes_.size());
      weights_.weights = weight_bytes_.data();
      results_.hist_weight_grid = &weights_;
    }
    if (given(jeb_rux_direct_results_vuq_phase_difference)) {
      in_.fill(&phase_, sizeof phase_);
      // The pixel count is reduced to 0..256 and the pixel array sized to match.
      phase_.pdaf_pixel_count %= 257;
      pixels_.resize(phase_.pdaf_pixel_count);
      in_.fill(pixels_.data(), pixels_.size() * sizeof(vuq_pdaf_pixel_t));
      phase_.pixels = pixels_.data();
      // The calibration grid: grid_columns x grid_rows slopes, or none.
      phase_.grid_columns %= kGridSides;
      phase_.grid_rows %= kGridSides;
      // The extra element keeps the vector non-empty when a side is 0, so the grid pointer still
      // aims at storage.
      phase_grid_.resize(std::size_t{phase_.grid_columns} * phase_.grid_rows + 1);
      in_.fill(phase_grid_.data(), phase_grid_.size() * sizeof(int32_t));
      // The grid bytes were consumed before this bit is read, so later reads do not shift with its
      // value.
      phase_.grid = (in_.u8() & 1u) != 0 ? phase_grid_.data() : nullptr;
      results_.vuq_phase_difference = &phase_;
    }
    if (given(jeb_rux_direct_results_vuq_sensor_decompand)) {
      in_.fill(&sensor_decompand_, sizeof sensor_decompand_);
      sensor_decompand_.x_points = curve16(curve16_a_);
      sensor_decompand_.y_points = curve32s(curve32s_);
      results_.vuq_sensor_decompand = &sensor_decompand_;
    }
    if (given(jeb_rux_direct_results_vuq_pipe_compand)) {
      in_.fill(&pipe_compand_, sizeof pipe_compand_);
      pipe_compand_.x_points = curve32(curve32_a_);
      pipe_compand_.y_points = curve16(curve16_b_);
      pipe_compand_.slopes = curve16(curve16_c_);
      results_.vuq_pipe_compand = &pipe_compand_;
    }
    if (given(jeb_rux_direct_results_vuq_pipe_decompand)) {
      in_.fill(&pipe_decompand_, sizeof pipe_decompand_);
      pipe_decompand_.x_points = curve16(curve16_d_);
      pipe_decompand_.y_points = curve32(curve32_b_);
      pipe_decompand_.slopes = curve32(curve32_c_);
      results_.vuq_pipe_decompand = &pipe_decompand_;
    }
    // plain consumes bytes only when the result is present.
    plain(given(jeb_rux_direct_results_ltm_drc_params), ltm_drc_, results_.ltm_drc_params);
    if (given(jeb_rux_direct_results_dvs_morph_table)) {
      // The caller frames the chroma grid's coordinate arrays.
      in_.fill(&morph_, sizeof morph_);
      morph_.chroma_grid_width %= kGridSides;
      morph_.chroma_grid_height %= kGridSides;
      // The +1 keeps both arrays non-empty when a side is 0.
      const std::size_t points = std::size_t{morph_.chroma_grid_width} * morph_.chroma_grid_height + 1;
      const bool given_points = (in_.u8() & 1u) != 0;
      morph_x_.resize(points);
      morph_y_.resize(points);
      // Both coordinate arrays are consumed even when they are not linked, keeping later reads
      // aligned.
      in_.fill(morph_x_.data(), points * sizeof(float));
      in_.fill(morph_y_.data(), points * sizeof(float));
      morph_.x_coordinates = given_points ? morph_x_.data() : nullptr;
      morph_.y_coordinates = given_points ? morph_y_.data() : nullptr;
      results_.dvs_morph_table = &morph_;
    }
    plain(given(jeb_rux_direct_results_ltm_results), ltm_, results_.ltm_results);
    plain(given(jeb_rux_direct_results_vuq_general_data), general_, results_.vuq_general_data);
    plain(given(jeb_rux_direct_results_dvs_image_transformation), transformation_, results_.dvs_image_transformation);
    if (given(jeb_rux_direct_results_vuq_geometric_distortion)) {
      // The caller frames the tables behind the record: each given whole or absent.
      in_.fill(&distortion_, sizeof distortion_);
      in_.fill(&ldc_lut_, sizeof ldc_lut_);
      in_.fill(&wfov_, sizeof wfov_);
      const uint8_t parts = in_.u8();
      // Reduced as unsigned, so a negative count becomes 0..511 and stays within the 512 values
      // allocated; -1 becomes 4294967295 % 512 = 511.
      wfov_.count = static_cast<int32_t>(static_cast<uint32_t>(wfov_.count) % 512u);
      wfov_values_.resize(512);
      in_.fill(wfov_values_.data(), wfov_values_.size() * sizeof(float));
      // Bits of parts: 1 links the ldc table, 2 the wide-field table, 4 the geometry and 8 the
      // wide-field values, each whole or null.
      wfov_.values = (parts & 8u) != 0 ? wfov_values_.data() : nullptr;
      in_.fill(geometry_, sizeof geometry_);
      distortion_.ldc_lut = (parts & 1u) != 0 ? &ldc_lut_ : nullptr;
      distortion_.wfov_ldc_lut = (parts & 2u) != 0 ? &wfov_ : nullptr;
      distortion_.geometry = (parts & 4u) != 0 ? geometry_ : nullptr;
      results_.vuq_geometric_distortion = &distortion_;
    }
    if (given(jeb_rux_direct_results_vuq_lateral_chromatic_aberration)) {
      // The caller frames the measured grid: four arrays of grid_width x grid_height values, or none.
      in_.fill(&lca_, sizeof lca_);
      lca_.grid_width = static_cast<uint16_t>(lca_.grid_width % kGridSides);
      lca_.grid_height = static_cast<uint16_t>(lca_.grid_height % kGridSides);
      const bool measured = (in_.u8() & 1u) != 0;
      // Pointers to the four plane fields let one loop fill and link them.
      const float** planes[4] = {&lca_.blue_x, &lca_.blue_y, &lca_.red_x, &lca_.red_y};
      for (int p = 0; p < 4; ++p) {
        lca_planes_[p].resize(std::size_t{lca_.grid_width} * lca_.grid_height + 1);
        in_.fill(lca_planes_[p].data(), lca_planes_[p].size() * sizeof(float));
        *planes[p] = measured ? lca_planes_[p].data() : nullptr;
      }
      results_.vuq_lateral_chromatic_aberration = &lca_;
    }
    plain(given(jeb_rux_direct_results_vuq_optomechanics), optomechanics_, results_.vuq_optomechanics);
    if (given(jeb_rux_direct_results_view)) {
      in_.fill(&view_, sizeof view_);
      results_.view = &view_;
    }
    plain(given(jeb_rux_direct_results_dlexa_results), dlexa_, results_.dlexa_results);
    plain(given(jeb_rux_direct_results_tnr7), tnr7_, results_.tnr7);
    if (given(jeb_rux_direct_results_rgbir)) {
      in_.fill(&rgbir_, sizeof rgbir_);
      // Unlike the other optional arrays, the levels curve is read only when its bit is set, so
      // this bit shifts every read after it.
      rgbir_.ir_levels = in_.u8() & 1u ? curve16(curve16_e_) : nullptr;
      results_.rgbir = &rgbir_;
    }
    if (given(jeb_rux_direct_results_vuq_cbd)) {
      in_.fill(&cbd_, sizeof cbd_);
      cbd_.x_points = curve32s(curve32s_b_);
      cbd_.y_points = curve32s(curve32s_c_);
      results_.vuq_cbd = &cbd_;
    }
    plain(given(jeb_rux_direct_results_gbce_results), gbce_, results_.gbce_results);
    plain(given(jeb_rux_direct_results_scd_results), scd_, results_.scd_results);
    return &results_;
  }

 private:
  // A well-formed block is sized from the table, with the identifier in bytes 0-1, bytes 2-3 left
  // at 0 and input from byte 4 on. Otherwise the block holds 0 to 255 arbitrary bytes. An empty
  // block gives null data and a size of 0.
  void attach_system_api(jeb_isp_vmo_run_kernels& e, std::vector<uint8_t>& block, bool well_formed) {
    const uint8_t pick = in_.u8();
    if (well_formed) {
      const SystemApiShape& shape = kSystemApi[pick % kSystemApiCount];
      block.assign(shape.size, 0);
      std::memcpy(block.data(), &shape.uuid, sizeof shape.uuid);
      in_.fill(block.data() + 4, shape.size - 4);
    } else {
      block.resize(pick);
      in_.fill(block.data(), block.size());
    }
    e.system_api.data = block.empty() ? nullptr : block.data();
    e.system_api.size = static_cast<uint32_t>(block.size());
  }

  // Curves of up to 255 segments: 256 knots.
  const uint16_t* curve16(std::vector<uint16_t>& v) { return curve(v); }
  const uint32_t* curve32(std::vector<uint32_t>& v) { return curve(v); }
  const int32_t* curve32s(std::vector<int32_t>& v) { return curve(v); }
  // Each call resizes its vector to 256 and refills it; with a separate vector per curve, one call
  // never moves storage another pointer aims at.
  template <typename T>
  const T* curve(std::vector<T>& v) {
    v.resize(256);
    in_.fill(v.data(), v.size() * sizeof(T));
    return v.data();
  }

  // An absent result consumes no bytes and leaves its slot null, since results_ was cleared first.
  template <typename Record, typename Pointer>
  void plain(bool given, Record& record, Pointer& slot) {
    if (!given) return;
    in_.fill(&record, sizeof record);
    slot = &record;
  }

  // Shared with the caller, which may read bytes of its own between build steps.
  Reader& in_;
  std::vector<jeb_isp_vmo_run_kernels> entries_;
  // Two per entry: index 2i backs resolution_info and 2i + 1 backs resolution_history.
  std::vector<jeb_isp_vmo_resolution_info> resolutions_;
  // One block per entry, kept so that system_api.data stays valid across every frame run on the
  // group.
  std::vector<std::vector<uint8_t>> blocks_;
  jeb_isp_vmo_program_group group_{};
  // Backs tunings_; rebuilding the blob reassigns it, which can move the storage tunings_ is then
  // re-pointed at.
  std::vector<uint64_t> blob_;
  jeb_binary_data tunings_{};
  // Cleared at the start of each build_results, so results absent from one frame do not keep
  // pointers from the frame before.
  jeb_rux_direct_results results_{};
  jeb_qov_sa_results_v1 sa_{};
  std::vector<uint16_t> grid_;
  jeb_qov_hist_weight_grid weights_{};
  std::vector<uint8_t> weight_bytes_;
  vuq_phase_difference_t phase_{};
  std::vector<vuq_pdaf_pixel_t> pixels_;
  vuq_parsed_sensor_decompand_t sensor_decompand_{};
  vuq_parsed_pipe_compand_t pipe_compand_{};
  vuq_parsed_pipe_decompand_t pipe_decompand_{};
  // Separate vectors per curve, so every curve pointer of one frame aims at distinct storage.
  std::vector<uint16_t> curve16_a_, curve16_b_, curve16_c_, curve16_d_, curve16_e_;
  std::vector<uint32_t> curve32_a_, curve32_b_, curve32_c_;
  std::vector<int32_t> curve32s_, curve32s_b_, curve32s_c_;
  std::vector<int32_t> phase_grid_;
  jeb_ltm_drc_params ltm_drc_{};
  jeb_dvs_morph_table morph_{};
  std::vector<float> morph_x_, morph_y_;
  jeb_ltm_results ltm_{};
  vuq_general_data_t general_{};
  jeb_dvs_image_transformation transformation_{};
  vuq_parsed_geometric_distortion2_t distortion_{};
  vuq_ldc_lut_t ldc_lut_{};
  vuq_wfov_ldc_lut_t wfov_{};
  std::vector<float> wfov_values_;
  // Six floats, filled whole and linked as a block when bit 4 of parts is set.
  float geometry_[6] = {};
  vuq_lateral_chromatic_aberration_correction lca_{};
  // One plane per correction axis, each sized grid_width x grid_height + 1.
  std::vector<float> lca_planes_[4];
  vuq_optomechanics_t optomechanics_{};
  jeb_view_t view_{};
  jeb_dlexa_results dlexa_{};
  jeb_tnr7_t tnr7_{};
  jeb_qov_rgbir_t rgbir_{};
  vuq_parsed_cbd_t cbd_{};
  jeb_qov_gbce_results gbce_{};
  jeb_qov_scd_results scd_{};
};

}  // namespace rux_fuzz
