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
#include "rux/records/algo_records.h"
#include "rux/records/algo_registry.h"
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
    add_color_tunings();
    tunings_.data = blob_.data();
    tunings_.size = static_cast<uint32_t>(blob_.size());
    statuses_.resize(entries_.size() + 1);
  }

  void set_timestamp(int32_t timestamp) { std::memcpy(blob_.data() + 8, &timestamp, sizeof timestamp); }
  jeb_isp_vmo_program_group* group() { return &group_; }
  std::size_t kernel_count() const { return entries_.size(); }
  jeb_binary_data* tunings() { return &tunings_; }
  const jeb_rux_direct_results* results() const { return &results_; }
  jeb_rux_kernel_status* statuses() { return statuses_.data(); }
  uint32_t output_size() { return jeb_rux_get_output_size(&group_); }

 private:
  // A tuning record {identifier, size, payload padded to 8} appended to the blob.
  template <typename Record>
  void add_tuning(const Record& record) {
    const uint32_t payload = (sizeof(Record) + 7u) & ~7u;
    const uint32_t header[2] = {static_cast<uint32_t>(rux::algo_record_info<Record>::id), 8u + payload};
    const std::size_t start = blob_.size();
    blob_.resize(start + 8 + payload, 0);
    std::memcpy(blob_.data() + start, header, sizeof header);
    std::memcpy(blob_.data() + start + 8, &record, sizeof(Record));
  }
  template <typename Record, typename Edit>
  void add_tuning(Edit edit) {
    Record record;
    rux::init(&record);
    edit(record);
    add_tuning(record);
  }

  // Colour-space conversion and enhancement tuning away from the defaults: every step of the
  // enhancement block on, a BT.709 video format with a manual colour tweak, and the video
  // converters' filters.
  void add_color_tunings() {
    add_tuning<rux::jeb_rux_algo_b2i_sie_t>([](auto& r) {
      r.gamma_lut_enable = 1;
      r.gamma_tm_enable = 1;
      r.ccm_enable = 1;
      r.cnr_enable = 1;
      r.cnr_iir_power = 8;
      r.cnr_fir_power = 40;
      r.cnr_local_coring_th = 300;
      r.cnr_global_coring_th = 6;
    });
    add_tuning<rux::jeb_rux_algo_sharpening_t>([](auto& r) {
      r.enable = 1;
      r.threshold = 900;
      r.amount = 400;
      r.osc_limit = 2000;
      r.osc_texture_edge_sensitivity = 12000;
    });
    add_tuning<rux::jeb_rux_algo_color_effect_t>([](auto& r) {
      r.manual_contrast = 12;
      r.manual_hue = -6;
      r.manual_saturation = 20;
      r.saturation_factor = 1.1f;
    });
    add_tuning<rux::jeb_rux_algo_media_format_t>([](auto& r) {
      r.oetf = 32;
      r.csc = 48;
      r.sampling_lattice = 48;
      r.co_siting = 48;
    });
    add_tuning<rux::jeb_rux_algo_vmo_vcsc_t>([](auto& r) { r.alpha = 120; });
    add_tuning<rux::jeb_rux_algo_vmo_vcr2_t>([](auto& r) { r.mode = 1; });
    add_tuning<rux::jeb_rux_algo_vmo_csc2_t>([](auto& r) { r.use_fir_flag = 0; });
    add_tuning<rux::jeb_rux_algo_sie_vcsc_t>([](auto& r) { r.mpeg_type = 1; });
    add_tuning<rux::jeb_rux_algo_sharpening_overshoot_undershoot_t>([](auto& r) {
      r.is_valid = 1;
      r.osc_limit_overshoot = 1500;
      r.osc_limit_undershoot = 1800;
    });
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
  jeb_rux_direct_results results_{};
  std::vector<uint8_t> blob_;
  jeb_binary_data tunings_{};
  std::vector<jeb_rux_kernel_status> statuses_;
};

}  // namespace rux_test
