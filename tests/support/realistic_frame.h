// A realistic frame for whole-run tests and the frame benchmark: every kernel that has a compute
// function, enabled, on a 4096 x 3072 10-bit RGGB sensor, with well-formed system-API blocks, flat
// shading grids and the call-information tuning record (its timestamp settable per frame).
#pragma once

#include <cstring>
#include <vector>

#include "frame/dispatch.h"
#include "frame/kernel_identifiers.h"
#include "frame/kernel_ids.h"
#include "frame/kernel_slots.h"
#include "platform/platform.h"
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

    // Tuning blob: the call-information record {28030, 16, timestamp pair}.
    blob_.assign(16, 0);
    const uint32_t header[2] = {28030, 16};
    std::memcpy(blob_.data(), header, sizeof header);
    tunings_.data = blob_.data();
    tunings_.size = static_cast<uint32_t>(blob_.size());
    statuses_.resize(entries_.size() + 1);
  }

  void set_timestamp(int32_t timestamp) { std::memcpy(blob_.data() + 8, &timestamp, sizeof timestamp); }
  // Shading results that change every frame (video with moving exposure and white balance): the
  // update flag set and, in turn, one of four sets of vignetting grids, different per channel, so
  // every shading kernel recomputes its tables.
  void set_changing_shading(int frame) {
    if (changing_gains_.empty()) make_changing_gains();
    const std::size_t set = static_cast<std::size_t>(frame & 3);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) shading_.lsc_grids[y][x] = changing_gains_[set * 4 + y * 2 + x].data();
    shading_.update = 1;
  }
  // The shading results and sensor data, for frames in other colour orders or grid sizes.
  jeb_qov_sa_results_v1& shading() { return shading_; }
  vuq_general_data_t& general_data() { return general_; }
  jeb_isp_vmo_program_group* group() { return &group_; }
  std::size_t kernel_count() const { return entries_.size(); }
  jeb_binary_data* tunings() { return &tunings_; }
  const jeb_rux_direct_results* results() const { return &results_; }
  jeb_rux_kernel_status* statuses() { return statuses_.data(); }
  uint32_t output_size() { return jeb_rux_get_output_size(&group_); }

 private:
  void make_changing_gains() {
    changing_gains_.resize(16);
    for (int set = 0; set < 4; ++set) {
      for (int channel = 0; channel < 4; ++channel) {
        std::vector<uint16_t>& g = changing_gains_[set * 4 + channel];
        g.resize(16 * 12);
        for (int y = 0; y < 12; ++y) {
          for (int x = 0; x < 16; ++x) {
            const int r2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 11) * (2 * y - 11);  // 2..346
            g[y * 16 + x] = static_cast<uint16_t>(1024 + r2 * (4 + set + channel) + 7 * channel + set);
          }
        }
      }
    }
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
  std::vector<std::vector<uint16_t>> changing_gains_;
  jeb_qov_sa_results_v1 shading_{};
  jeb_rux_direct_results results_{};
  std::vector<uint8_t> blob_;
  jeb_binary_data tunings_{};
  std::vector<jeb_rux_kernel_status> statuses_;
};

}  // namespace rux_test
