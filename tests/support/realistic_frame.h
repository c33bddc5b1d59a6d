// A realistic frame for whole-run tests and the frame benchmark: every kernel that has a compute
// function, enabled, on a 4096 x 3072 10-bit RGGB sensor, with well-formed system-API blocks, flat
// shading grids, a measured lateral chromatic aberration grid, the call-information tuning record
// (its timestamp settable per frame) and tuning records that differ from their defaults.
#pragma once

#include <cstring>
#include <vector>

#include "frame/dispatch.h"
#include "frame/kernel_identifiers.h"
#include "frame/kernel_ids.h"
#include "frame/kernel_slots.h"
#include "platform/platform.h"
#include "rux/records/algo_records.h"
#include "rux/rux.h"

namespace rux_test {

class RealisticFrame {
 public:
  RealisticFrame() {
    resolution_.input_width = 4096;
    resolution_.input_height = 3072;
    resolution_.output_width = 4096;
    resolution_.output_height = 3072;
    blocks_.reserve(RUX_KERNEL_COUNT);
    for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
      const jeb_rux_uuid uuid = rux::kernel_uuid_at(slot);
      if (!rux::kernel_has_compute(uuid)) continue;
      jeb_isp_vmo_run_kernels entry;
      std::memset(&entry, 0, sizeof entry);
      entry.kernel_uuid = uuid;
      entry.enable = 1;
      entry.resolution_info = &resolution_;
      entry.resolution_history = &resolution_;
      entry.input_bpp = 10;
      entry.output_bpp = 10;
      if (rux::identifier_uses_record<jeb_rux_isp_io_buffer_t>(uuid)) attach_block(entry, 47777, 144);
      if (rux::identifier_uses_record<jeb_rux_isp_io_buffer_1_1_t>(uuid)) attach_block(entry, 56474, 144);
      if (uuid == rux::kernel_id::lsc_1_2) attach_block(entry, 19967, 5);  // lsc_1_2
      entries_.push_back(entry);
    }
    group_.kernel_count = static_cast<uint32_t>(entries_.size());
    group_.run_kernels = entries_.data();

    general_.width = 4096;
    general_.height = 3072;
    general_.bit_depth = 10;
    general_.bit_depth_packed = 10;
    general_.color_order = 1;
    general_.single_exposure_bit_depth = 10;
    flat_gains_.assign(16 * 12, 1 << 10);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) shading_.lsc_grids[y][x] = flat_gains_.data();
    shading_.grid_width = 16;
    shading_.grid_height = 12;
    shading_.fraction_bits = 10;
    shading_.color_order = 1;
    results_.vuq_general_data = &general_;
    results_.sa_results = &shading_;
    measure_lateral_chromatic_aberration();
    results_.vuq_lateral_chromatic_aberration = &lca_;

    // Tuning blob: the call-information record {28030, 16, timestamp pair}, then the records below.
    blob_.assign(16, 0);
    const uint32_t header[2] = {28030, 16};
    std::memcpy(blob_.data(), header, sizeof header);
    // lca: weaker blue and stronger red sensitivity, measured out to 2500 pixels, resample type 0
    // and a reduced correction power.
    add_tuning(rux::jeb_rux_algo_uuid_lca_tuning, rux::jeb_rux_algo_lca_tuning_t{0, 1, 1, 0, 48, 56, 80, 40000});
    tunings_.data = blob_.data();
    tunings_.size = static_cast<uint32_t>(blob_.size());
    statuses_.resize(entries_.size() + 1);
  }

  void set_timestamp(int32_t timestamp) { std::memcpy(blob_.data() + 8, &timestamp, sizeof timestamp); }
  const vuq_lateral_chromatic_aberration_correction* lateral_chromatic_aberration() const { return &lca_; }
  jeb_isp_vmo_program_group* group() { return &group_; }
  std::size_t kernel_count() const { return entries_.size(); }
  jeb_binary_data* tunings() { return &tunings_; }
  const jeb_rux_direct_results* results() const { return &results_; }
  jeb_rux_kernel_status* statuses() { return statuses_.data(); }
  uint32_t output_size() { return jeb_rux_get_output_size(&group_); }

 private:
  // A tuning record {identifier, 8 + padded size, payload} at the end of the blob.
  template <typename Record>
  void add_tuning(uint32_t identifier, const Record& record) {
    const std::size_t start = blob_.size();
    const uint32_t payload = (sizeof(Record) + 7u) & ~7u;
    blob_.resize(start + 8 + payload, 0);
    const uint32_t header[2] = {identifier, 8 + payload};
    std::memcpy(blob_.data() + start, header, sizeof header);
    std::memcpy(blob_.data() + start + 8, &record, sizeof record);
  }

  // A 17 x 13 grid every 256 pixels around the centre (2048, 1536): blue pushed out and red
  // pulled in along the radius, red also off by a tenth of a pixel to the right.
  void measure_lateral_chromatic_aberration() {
    const int gw = 17, gh = 13;
    for (auto* plane : {&lca_blue_x_, &lca_blue_y_, &lca_red_x_, &lca_red_y_}) plane->resize(gw * gh);
    for (int j = 0; j < gh; ++j) {
      for (int i = 0; i < gw; ++i) {
        const float dx = static_cast<float>(i * 256 - 2048);
        const float dy = static_cast<float>(j * 256 - 1536);
        const std::size_t at = static_cast<std::size_t>(j * gw + i);
        lca_blue_x_[at] = 2e-4f * dx;
        lca_blue_y_[at] = 2e-4f * dy;
        lca_red_x_[at] = -3e-4f * dx + 0.1f;
        lca_red_y_[at] = -3e-4f * dy;
      }
    }
    lca_.optical_center_x = 2048;
    lca_.optical_center_y = 1536;
    lca_.grid_width = gw;
    lca_.grid_height = gh;
    lca_.spacing_x = 256;
    lca_.spacing_y = 256;
    lca_.blue_x = lca_blue_x_.data();
    lca_.blue_y = lca_blue_y_.data();
    lca_.red_x = lca_red_x_.data();
    lca_.red_y = lca_red_y_.data();
  }

  void attach_block(jeb_isp_vmo_run_kernels& entry, uint16_t identifier, uint32_t size) {
    blocks_.emplace_back(size, 0);
    std::memcpy(blocks_.back().data(), &identifier, sizeof identifier);
    entry.system_api.data = blocks_.back().data();
    entry.system_api.size = size;
  }

  jeb_isp_vmo_resolution_info resolution_{};
  std::vector<std::vector<uint8_t>> blocks_;
  std::vector<jeb_isp_vmo_run_kernels> entries_;
  jeb_isp_vmo_program_group group_{};
  vuq_general_data_t general_{};
  std::vector<uint16_t> flat_gains_;
  jeb_qov_sa_results_v1 shading_{};
  std::vector<float> lca_blue_x_, lca_blue_y_, lca_red_x_, lca_red_y_;
  vuq_lateral_chromatic_aberration_correction lca_{};
  jeb_rux_direct_results results_{};
  std::vector<uint8_t> blob_;
  jeb_binary_data tunings_{};
  std::vector<jeb_rux_kernel_status> statuses_;
};

}  // namespace rux_test
