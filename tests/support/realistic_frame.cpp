// The realistic frame's construction and setters, compiled once for every test and benchmark
// that uses it.
#include "support/realistic_frame.h"

namespace rux_test {

// Builds one enabled 10-bit entry per kernel slot, then the caller-side results, then the tuning
// blob. The order matters: the group takes entries_.data() only after the last push_back, and
// tunings_ takes blob_.data() only after the last record is added.
RealisticFrame::RealisticFrame() {
  resolution_.input_width = 4096;
  resolution_.input_height = 3072;
  resolution_.output_width = 4096;
  resolution_.output_height = 3072;
  blocks_.reserve(RUX_KERNEL_COUNT);
  // Slot order follows rux::kernel_uuid_at, so entries_[slot] belongs to that slot's kernel. Both
  // resolution pointers aim at the shared resolution_, so one edit to it reaches every entry that
  // keeps them.
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    const jeb_rux_uuid uuid = rux::kernel_uuid_at(slot);
    jeb_isp_vmo_run_kernels entry;
    // Zeroing first leaves system_api empty and metadata at 0 for every kernel that no rule below
    // touches.
    std::memset(&entry, 0, sizeof entry);
    entry.kernel_uuid = uuid;
    entry.enable = 1;
    entry.resolution_info = &resolution_;
    entry.resolution_history = &resolution_;
    entry.input_bpp = 10;
    entry.output_bpp = 10;
    // attach_block replaces entry.system_api each time. A kernel matched by several of these rules
    // therefore keeps the last block attached, while the earlier blocks stay owned by blocks_.
    if (rux::identifier_uses_record<jeb_rux_isp_io_buffer_t>(uuid)) attach_block(entry, 47777, 144);
    if (rux::identifier_uses_record<jeb_rux_isp_io_buffer_1_1_t>(uuid)) attach_block(entry, 56474, 144);
    if (uuid == rux::kernel_id::lsc_1_2) attach_block(entry, 19967, 5);  // lsc_1_2
    if (uuid == rux::kernel_id::compression) attach_codec_block(entry, 41714, 160);
    if (uuid == rux::kernel_id::decompression) attach_codec_block(entry, 41285, 56);
    if (uuid == rux::kernel_id::rgbs_grid_1_0) attach_block(entry, 35673, 5, 1);  // minimum output bytes asked
    if (uuid == rux::kernel_id::tvs_1_0) attach_block(entry, 29571, 5, 1);        // 4:2:0 output
    if (uuid == rux::kernel_id::bnlm_3_3) attach_block(entry, 5901, 5);           // Bayer input
    if (rux::identifier_uses_record<jeb_rux_isp_gdc7_t>(uuid)) attach_gdc7_block(entry);
    // The power-of-two downscalers take the frame down by 4 on both axes.
    if (uuid == rux::kernel_id::sis_1 || uuid == rux::kernel_id::sis_1_0_a || uuid == rux::kernel_id::sis_1_0_b) {
      // These entries read quarter_ instead of resolution_, so later edits to resolution_ do not
      // reach them.
      entry.resolution_info = &quarter_;
    }
    // The temporal noise reduction input scalers take the frame down by 4 as well.
    if (rux::identifier_uses_record<jeb_rux_isp_tnr_scale_1_0_t>(uuid)) entry.resolution_info = &quarter_;
    // The temporal filters 5.3 are told they have converged: their frame counter, kept by each
    // handle, then gives the same record on every frame and handle.
    if (uuid == rux::kernel_id::tnr5_3 || uuid == rux::kernel_id::tnr5_3_1) entry.metadata[0] = 2;
    // Only this kernel gets both metadata words; the others keep the zeros from the memset unless
    // the temporal-filter rule above set word 0.
    if (uuid == rux::kernel_id::vmo_pafstatistics) {
      entry.metadata[0] = 2048;  // the PDAF frame
      entry.metadata[1] = 768;
    }
    entries_.push_back(entry);
  }
  // entries_ must not grow after this point, because group_.run_kernels holds its data pointer.
  // Later code, such as add_tnr7_tunings, only edits existing entries in place.
  group_.kernel_count = static_cast<uint32_t>(entries_.size());
  group_.run_kernels = entries_.data();

  general_.width = 4096;
  general_.height = 3072;
  general_.bit_depth = 10;
  general_.bit_depth_packed = 10;
  general_.color_order = 1;
  general_.single_exposure_bit_depth = 10;
  // 192 gains (16 columns by 12 rows), each 1 << 10 = 1024. All four Bayer grids point at this one
  // buffer until a shading setter swaps them.
  flat_gains_.assign(16 * 12, 1 << 10);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) shading_.lsc_grids[y][x] = flat_gains_.data();
  shading_.grid_width = 16;
  shading_.grid_height = 12;
  shading_.fraction_bits = 10;
  shading_.color_order = 1;
  results_.vuq_general_data = &general_;
  results_.sa_results = &shading_;
  // Fills lca_ and its four planes before results_ takes lca_'s address.
  measure_lateral_chromatic_aberration();
  results_.vuq_lateral_chromatic_aberration = &lca_;

  // Tuning blob: the call-information record {28030, 16, timestamp pair} first, then the
  // tuning records.
  blob_.assign(16, 0);
  // The size field counts the 8-byte header too: 16 = 8 header bytes + the 8 payload bytes that
  // assign left zeroed.
  const uint32_t header[2] = {28030, 16};
  std::memcpy(blob_.data(), header, sizeof header);
  // These calls run in a fixed order, which sets the order of the tuning records after the
  // call-information record.
  add_buffer_format_tunings();
  add_linearization_tunings();
  add_statistics_tuning();
  add_color_tunings();
  add_scaler_tunings();
  add_noise_reduction_tunings();
  add_sharpening_and_correction_tunings();
  add_tone_tunings();
  add_bayer_nr_tunings();
  add_defect_pixel_tunings();
  add_merge_and_depth_tunings();
  add_tnr7_tunings();
  add_temporal_nr_tunings();
  add_xnr5_and_tnr53_tunings();
  // lca: weaker blue and stronger red sensitivity, measured out to 2500 pixels, resample type 0
  // and a reduced correction power.
  add_record(rux::jeb_rux_algo_lca_tuning_t{0, 1, 1, 0, 48, 56, 80, 40000});
  // Also installs the morph table in results_.
  add_distortion_grid();
  // Also installs the view and the lens distortion in results_.
  add_gdc7_inputs();
  // Taken only now: blob_ grows with each added record and its data may move, so a pointer taken
  // earlier could go stale. blob_ must not grow after this.
  tunings_.data = blob_.data();
  tunings_.size = static_cast<uint32_t>(blob_.size());
  statuses_.resize(entries_.size() + 1);
}

// frame & 3 picks one of four precomputed sets, and cell (y, x) of the 2x2 grid takes buffer set *
// 4 + y * 2 + x; frame 6 gives set 2, buffers 8 to 11. The pointers change between frames, while
// each buffer's contents stay fixed.
void RealisticFrame::set_changing_shading(int frame) {
  if (changing_gains_.empty()) make_changing_gains();
  const std::size_t set = static_cast<std::size_t>(frame & 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) shading_.lsc_grids[y][x] = changing_gains_[set * 4 + y * 2 + x].data();
  shading_.update = 1;
}

// Rewrites the same four buffers in place on every call, so the grid pointers stay put while their
// contents change. The values depend only on frame & 16383: level takes the low 10 bits and slope
// the next 4.
void RealisticFrame::set_shading_never_repeating(int frame) {
  if (moving_gains_.empty()) moving_gains_.assign(4, std::vector<uint16_t>(16 * 12));
  const int level = frame & 1023;        // raises the whole grid by up to 1.0, one step a frame
  const int slope = (frame >> 10) & 15;  // then the vignetting grows, every 1024 frames
  for (int channel = 0; channel < 4; ++channel) {
    std::vector<uint16_t>& g = moving_gains_[static_cast<std::size_t>(channel)];
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int r2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 11) * (2 * y - 11);  // 2..346
        // For example, frame 1025 (level 1, slope 1), corner x = 0, y = 0 (r2 = 346), channel 0
        // gives 1024 + 1 + 1384 + 86 + 0 = 2495. The largest value, 5787 (level 1023, slope 15,
        // channel 3, r2 346), fits in uint16_t.
        g[static_cast<std::size_t>(y * 16 + x)] =
            static_cast<uint16_t>(1024 + level + r2 * (4 + channel) + r2 * slope / 4 + 7 * channel);
      }
    }
  }
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) shading_.lsc_grids[y][x] = moving_gains_[static_cast<std::size_t>(y * 2 + x)].data();
  shading_.update = 1;
}

// Exposure starts at 90000 at n = 0 and sinks toward 50000 - n. It never falls below 33617 (n =
// 16383), so time_us is always 33000 and gain = exposure / 33000 stays above 1. Frame 0 gives gain
// 2.727, analog floor(43.6) / 16 = 2.6875, digital 1.0148, gain_256 698 and a bnlm3 gain of 3.
void RealisticFrame::set_changing_exposure(int frame) {
  const double n = static_cast<double>(frame & 16383);
  const double exposure = 50000.0 + 40000.0 * std::pow(0.9, n) - n;
  const double time_us = std::min(exposure, 33000.0);
  const double gain = exposure / time_us;
  const double analog = std::max(1.0, std::floor(gain * 16.0) / 16.0);
  auto* parameters = tuning<rux::jeb_rux_algo_exposure_parameters_t>();
  parameters->exposure_time_us[0] = static_cast<int32_t>(time_us);
  // Always 3173, which is 33000 / 10.4 truncated, since time_us never changes.
  parameters->exposure_times[0] = static_cast<int32_t>(time_us / 10.4);
  parameters->analog_gain[0] = static_cast<float>(analog);
  parameters->digital_gain[0] = static_cast<float>(gain / analog);
  const int32_t gain_256 = static_cast<int32_t>(std::lround(gain * 256.0));
  tuning<rux::jeb_rux_algo_b2i_bnr_t>()->total_gain = gain_256;
  tuning<rux::jeb_rux_algo_sve_t>()->total_gain = gain_256;
  tuning<rux::jeb_rux_algo_bnlm3_t>()->total_gain = std::max<int32_t>(1, static_cast<int32_t>(std::lround(gain)));
}

// Frame 0 gives accurate gains r 2.15 and b 1.4 (plain 2.05 and 1.3). The decaying term fades
// within a few dozen frames. After that, the linear drift moves r down and b up by 2e-5 a frame,
// to about 1.572 and 1.928 at n = 16383.
void RealisticFrame::set_changing_white_balance(int frame) {
  const double n = static_cast<double>(frame & 16383);
  const float r = static_cast<float>(1.9 + 0.25 * std::pow(0.9, n) - 2e-5 * n);
  const float b = static_cast<float>(1.6 - 0.2 * std::pow(0.9, n) + 2e-5 * n);
  auto* accurate = tuning<rux::jeb_rux_algo_wb_gains_accurate_t>();
  accurate->r = r;
  accurate->b = b;
  auto* plain = tuning<rux::jeb_rux_algo_wb_gains_t>();
  plain->r = r - 0.1f;
  plain->b = b - 0.1f;
}

// Always flags the table as updated. When moving, the first such call saves the current grid as
// the base, and every call then writes base plus this frame's offset, so offsets never pile up
// across frames. The offset stays within 4.5 pixels in x and 3 in y.
void RealisticFrame::set_morph_table_updated(int frame, bool moving) {
  morph_.update = 1;
  if (!moving) return;
  if (morph_base_x_.empty()) {
    morph_base_x_ = morph_x_;
    morph_base_y_ = morph_y_;
  }
  const double n = static_cast<double>(frame);
  const float tx = static_cast<float>(3.0 * std::sin(0.37 * n) + 1.5 * std::sin(0.113 * n));
  const float ty = static_cast<float>(2.0 * std::sin(0.29 * n + 1.0) + 1.0 * std::sin(0.071 * n));
  for (std::size_t i = 0; i < morph_x_.size(); ++i) {
    morph_x_[i] = morph_base_x_[i] + tx;
    morph_y_[i] = morph_base_y_[i] + ty;
  }
}

// The description is built once, on the first request; passing false only hides it from results_.
void RealisticFrame::set_phase_difference(bool given) {
  if (given && phase_pixels_.empty()) describe_phase_difference();
  results_.vuq_phase_difference = given ? &phase_ : nullptr;
}

// Built on the first request only: 3 entries of 8 values, all zero except index 5, which holds
// 700, 900 and 800. Later calls just show or hide the record through results_.rgbir.
void RealisticFrame::set_ir_statistics(bool given) {
  if (given && ir_entries_.empty()) {
    ir_entries_.assign(3 * 8, 0);
    const uint16_t levels[3] = {700, 900, 800};
    for (std::size_t entry = 0; entry < 3; ++entry) ir_entries_[entry * 8 + 5] = levels[entry];
    std::memset(&rgbir_, 0, sizeof rgbir_);
    rgbir_.ir_levels = ir_entries_.data();
    rgbir_.ir_offset = 256.0f;
    rgbir_.ir_scale = 512.0f;
    rgbir_.excess_divisor = 1024.0f;
    rgbir_.iefd_threshold = 100.0f;
    rgbir_.tnr6_threshold = 100.0f;
    rgbir_.exposure_divisor = 2000.0f;
    rgbir_.level_divisor = 1500.0f;
    rgbir_.gain_weight = 0.5f;
    rgbir_.limit = 4000.0f;
  }
  results_.rgbir = given ? &rgbir_ : nullptr;
}

// The first call snapshots lca_ and its four planes into separate storage. After that, odd frames
// point results_ at the copy and even frames at lca_, so the same values arrive at alternating
// addresses; frame 3 reads the copy.
void RealisticFrame::set_aberration_double_buffered(int frame) {
  if (lca_copy_blue_x_.empty()) {
    lca_copy_blue_x_ = lca_blue_x_;
    lca_copy_blue_y_ = lca_blue_y_;
    lca_copy_red_x_ = lca_red_x_;
    lca_copy_red_y_ = lca_red_y_;
    lca_copy_ = lca_;
    lca_copy_.blue_x = lca_copy_blue_x_.data();
    lca_copy_.blue_y = lca_copy_blue_y_.data();
    lca_copy_.red_x = lca_copy_red_x_.data();
    lca_copy_.red_y = lca_copy_red_y_.data();
  }
  results_.vuq_lateral_chromatic_aberration = (frame & 1) != 0 ? &lca_copy_ : &lca_;
}

// kEverything turns on every change, with a morph flag whose grid stays still.
// kEverythingMorphMoving does the same but moves the morph grid instead. Shading here always uses
// the never-repeating form, and phase difference is only ever switched on.
void RealisticFrame::set_changing(Changing what, int frame) {
  const bool moving_too = what == Changing::kEverythingMorphMoving;
  const bool everything = what == Changing::kEverything || moving_too;
  if (everything || what == Changing::kShading) set_shading_never_repeating(frame);
  if (everything || what == Changing::kExposure) set_changing_exposure(frame);
  if (everything || what == Changing::kWhiteBalance) set_changing_white_balance(frame);
  if (what == Changing::kEverything || what == Changing::kMorphTableUpdated) set_morph_table_updated(frame, false);
  if (moving_too || what == Changing::kMorphTableMoving) set_morph_table_updated(frame, true);
  if (everything || what == Changing::kPhaseDifference) set_phase_difference(true);
  if (everything || what == Changing::kAberrationDoubleBuffered) set_aberration_double_buffered(frame);
}

// A 17x13 grid at 256-pixel spacing spans 0..4096 by 0..3072, measured from the optical center at
// 2048, 1536. At corner (0, 0), dx = -2048, so blue_x = -0.4096 and red_x = 0.6144 + 0.1 = 0.7144.
// At the center cell (8, 6) blue is 0 and red_x keeps its 0.1 offset.
void RealisticFrame::measure_lateral_chromatic_aberration() {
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

// Eight phase pixels, x 0..3 on rows 0 and 2, with the third field alternating 0, 1 by x. The 8x6
// grid runs from 1925 (column 0, row 5) to 2175 (column 7, row 0).
void RealisticFrame::describe_phase_difference() {
  const uint16_t rows[2] = {0, 2};
  for (uint16_t y : rows)
    for (uint16_t x = 0; x < 4; ++x) phase_pixels_.push_back({x, y, static_cast<uint16_t>(x & 1)});
  phase_grid_.resize(8 * 6);
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 8; ++column)
      phase_grid_[static_cast<std::size_t>(row * 8 + column)] = 2000 + 25 * column - 15 * row;
  std::memset(&phase_, 0, sizeof phase_);
  phase_.pdaf_type = 3;
  phase_.sub_mode = 0;
  phase_.pdaf_pixel_count = static_cast<uint16_t>(phase_pixels_.size());
  phase_.period_x = 16;
  phase_.period_y = 16;
  phase_.grid_columns = 8;
  phase_.grid_rows = 6;
  phase_.pixels = phase_pixels_.data();
  phase_.grid = phase_grid_.data();
}

// Sixteen 192-entry buffers, indexed set * 4 + channel. Each set steepens the radial term by one
// and adds set to every cell, so no two sets match. The largest value is set 3, channel 3, r2 346:
// 1024 + 3460 + 21 + 3 = 4508.
void RealisticFrame::make_changing_gains() {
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

// Each block is size zeroed bytes owned by blocks_. The identifier goes in bytes 0-1 in host byte
// order, and first_byte goes at offset 4 only when the block reaches it (size 5 or more). The
// entry is then pointed at the block.
void RealisticFrame::attach_block(jeb_isp_vmo_run_kernels& entry, uint16_t identifier, uint32_t size,
                                  uint8_t first_byte) {
  blocks_.emplace_back(size, 0);
  std::memcpy(blocks_.back().data(), &identifier, sizeof identifier);
  if (size > 4) blocks_.back()[4] = first_byte;
  entry.system_api.data = blocks_.back().data();
  entry.system_api.size = size;
}

// Sets byte 1 at every 4-byte step from offset 4 that still has 4 bytes of room. Size 160 marks
// offsets 4..156 (39 of them); size 56 marks 4..52 (13).
void RealisticFrame::attach_codec_block(jeb_isp_vmo_run_kernels& entry, uint16_t identifier, uint32_t size) {
  attach_block(entry, identifier, size);
  std::vector<uint8_t>& block = blocks_.back();
  for (std::size_t offset = 4; offset + 4 <= size; offset += 4) block[offset] = 1;
}

// Aggregate initialisation fills each record's leading fields in declaration order and zeroes the
// rest.
void RealisticFrame::add_buffer_format_tunings() {
  add_record(rux::jeb_rux_algo_pixel_formatter_t{0, 1});
  add_record(rux::jeb_rux_algo_padding_support_t{0, 2});
  add_record(rux::jeb_rux_algo_dma_cropper_dp_t{1});
  add_record(rux::jeb_rux_algo_vmo_ofa_dp_t{4, 0, {0, 4}, {2, 2}});
  add_record(rux::jeb_rux_algo_vmo_gdc4_2_bpp_t{10, 10});
  add_record(rux::jeb_rux_algo_debug_info_t{5});
}

// Each lambda sets only the fields it names on the record add_tuning hands it; the other fields
// keep the values they start with.
void RealisticFrame::add_linearization_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_global_black_level_t>([](auto& r) { r.cc1 = r.cc2 = r.cc3 = r.cc4 = 64.0f; });
  add_tuning<jeb_rux_algo_exposure_parameters_t>([](auto& r) {
    r.num_of_exposures = 1;
    r.exposure_ratios[0] = 8.0f;
    r.digital_gain[0] = 1.5f;
    r.apply_dg_in_kru = 1;
  });
  add_tuning<jeb_rux_algo_manual_digital_gain_t>([](auto& r) { r.gain = 2.0f; });
  add_tuning<jeb_rux_algo_wb_gains_accurate_t>([](auto& r) {
    r.gr = r.gb = 1.0f;
    r.r = 1.9f;
    r.b = 1.6f;
  });
  add_tuning<jeb_rux_algo_linearization_t>([](auto& r) { r.bypass = 0; });
  add_tuning<jeb_rux_algo_linearization_wb_t>([](auto& r) { r.bayer_type = 1; });
  add_tuning<jeb_rux_algo_vmo_norm_lin_b_t>([](auto& r) { r.lin_en = 0; });
  add_tuning<jeb_rux_algo_norm_lin_dss_t>([](auto& r) { r.lshift = 2; });
  add_tuning<jeb_rux_algo_linearization2hdr_t>([](auto& r) { r.pwl_type = 1; });
  add_tuning<jeb_rux_algo_hdr_pwldecomp_1_t>([](auto& r) {
    // Knots that fit 10-bit packed data.
    r.knots[0] = 128;
    r.knots[1] = 352;
    r.knots[2] = 544;
  });
  add_tuning<jeb_rux_algo_hdr_sqrtcomp_2_t>([](auto& r) { r.SQRTcomp_enable = 0; });
  add_tuning<jeb_rux_algo_hdr_stitch_1w_t>([](auto& r) {
    r.bppin = 12;
    r.lowlight_filterType = 2;
  });
  add_tuning<jeb_rux_algo_mas_t>([](auto& r) { r.stitch_thr_low = 1500; });
}

void RealisticFrame::add_statistics_tuning() {
  add_record(rux::jeb_rux_algo_awb_statistics_parameters_t{64, 48});
  add_record(rux::jeb_rux_algo_af_y_blending_t{64});
  add_record(rux::jeb_rux_algo_gmv_statistics_1_0_t{9, 3, 40, 60});
  add_record(rux::jeb_rux_algo_vmo_dvs_statistics_t{4096, 3072});
  add_record(rux::jeb_rux_algo_pext_1_0_t{0});
  add_record(rux::jeb_rux_algo_paf_statistics_t{1, -4, 9, 2, 2, 1, 8, 4, 1, 512});
  add_tuning<rux::jeb_rux_algo_pafstatistics_1_t>([](auto& paf) {
    paf.shift_step_size = 2;
    paf.input_mode = 2;
    paf.skip_horizontal_start = 16;
    paf.accum_horizontal = 2;
    paf.accum_vertical = 2;
    paf.paf_shifter = 4;
    paf.paf_blacklevel = 64;
  });
}

void RealisticFrame::add_color_tunings() {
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
    r.quantization_range = 48;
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

void RealisticFrame::add_scaler_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_b2i_ds_0_t>([](auto& r) { r.kernel_type = 1; });
  add_tuning<jeb_rux_algo_b2i_ds_1_t>([](auto& r) { r.kernel_type = 3; });
  add_tuning<jeb_rux_algo_outputscaler_2_0_t>([](auto& r) {
    r.kernel_type = 1;
    r.yuv_format_chroma_pos = 1;
  });
  add_tuning<jeb_rux_algo_upscaler_1_0_t>([](auto& r) { r.kernel_type = 1; });
  add_tuning<jeb_rux_algo_sc_outputscaler_dp_t>([](auto& r) { r.luma_filter_type = 2; });
  add_tuning<jeb_rux_algo_sc_outputscaler_dp_1_1_t>([](auto& r) { r.luma_filter_type = 0; });
  add_tuning<jeb_rux_algo_sc_outputscaler_ppp_t>([](auto& r) { r.luma_filter_type = 2; });
  add_tuning<jeb_rux_algo_sc_outputscaler_ppp_1_1_t>([](auto& r) { r.luma_filter_type = 0; });
  add_tuning<jeb_rux_algo_vmo_inputscaler_t>([](auto& r) { r.resolution_aliasing = 1; });
  add_tuning<jeb_rux_algo_tvs_1_0_t>([](auto& r) {
    r.metadata_avg_factor = 100;
    r.conv_biases[0] = 8;
  });
}

void RealisticFrame::add_noise_reduction_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_vmo_xnr4_m_t>([](auto& r) {
    r.bypass = 0;
    r.bypass_mf_y = 0;
    r.bypass_mf_c = 0;
    r.spatial_sigma_mf_y = 2048;
  });
  add_tuning<jeb_rux_algo_vmo_xnr4_h_t>([](auto& r) {
    r.bypass_hf_y = 0;
    r.bypass_hf_c = 0;
  });
  // A generic lambda, so one body fills both results records, which share these field names.
  const auto falloff = [](auto& r) {
    r._maxRadius = 2560.0f;
    r._maxGain = 1.5f;
    r._polynomCoefficients[1] = 1e-5f;
    r._polynomCoefficients[2] = 8e-8f;
  };
  add_tuning<jeb_rux_algo_lsca_results_xnr_t>(falloff);
  add_tuning<jeb_rux_algo_lsca_results_vcud_t>(falloff);
  add_tuning<jeb_rux_algo_vmo_vcud_t>([](auto& r) {
    r.hf_chroma_power = 24576;
    r.rad_noise_power_hf_chroma = 2;
  });
  add_tuning<jeb_rux_algo_vmo_tnr5_algo_t>([](auto& r) {
    r.mvd_arg_g_static = 6000;
    r.mvd_arg_g_move = 12000;
  });
  add_tuning<jeb_rux_algo_mrc_1_0_t>([](auto& r) {
    r.radial_gain = 16384;
    r.center_motion_bias = 128;
  });
  add_tuning<jeb_rux_algo_exy_t>([](auto& r) { r.sigma = 80; });
}

void RealisticFrame::add_temporal_nr_tunings() {
  using namespace rux;
  // init runs before any field is written, so the width, height and gains set below take effect
  // over whatever it sets.
  auto shading = std::make_unique<jeb_rux_algo_shading_table_t>();
  init(shading.get());
  shading->width = 16;
  shading->height = 12;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      // r2 is the squared distance from the grid center divided by its corner value 346. It runs
      // from about 0.006 near the center to 1 at the corners, where the gains reach 1.5 (gr, gb),
      // 1.55 (r) and 1.45 (b).
      const float r2 = static_cast<float>((2 * x - 15) * (2 * x - 15) + (2 * y - 11) * (2 * y - 11)) / 346.0f;
      const int at = y * 16 + x;
      shading->channel_gr[at] = shading->channel_gb[at] = 1.0f + 0.5f * r2;
      shading->channel_r[at] = 1.0f + 0.55f * r2;
      shading->channel_b[at] = 1.0f + 0.45f * r2;
    }
  }
  add_record(*shading);
  const auto tnr5 = [](auto& r) {
    r.Tnr_Strength_0 = 70;
    r.Radial_Gain = 80;
    r.Weight_In = 20;
    r.g_mv_x = 3;
    r.bypass_g_mv = 0;
  };
  // The shared tnr5 lambda is captured by reference and called first. The 5.21 and 5.22 records
  // get the shared fields plus bypass_NS; 5.25 gets the shared fields alone.
  add_tuning<jeb_rux_algo_tnr5_21_t>([&](auto& r) {
    tnr5(r);
    r.bypass_NS = 0;
  });
  add_tuning<jeb_rux_algo_tnr5_22_t>([&](auto& r) {
    tnr5(r);
    r.bypass_NS = 0;
  });
  add_tuning<jeb_rux_algo_tnr5_25_t>(tnr5);
  add_tuning<jeb_rux_algo_tnr_6_0_t>([](auto& r) {
    r.sharpening_threshold = 800;
    r.sharpening_amount = 120;
    r.sharpening_osc_texture_edge_sensitivity = 3000;
  });
  add_tuning<jeb_rux_algo_tnr_6_0_scd_params_t>([](auto& r) { r.use_scd = 1; });
  add_tuning<jeb_rux_algo_xnr_dss_t>([](auto& r) {
    r.rad_enable = 1;
    r.bypass = 0;
    r.spatial_sigma_mf_y = 1536;
    r.mf_luma_power = 24576;
  });
  add_tuning<jeb_rux_algo_nrf_6_00_t>([](auto& r) {
    r.denoise_power = 20;
    r.hot_pixel_enable = 1;
  });
  add_tuning<jeb_rux_algo_tnr_scale_1_0_t>([](auto& r) {
    r.cu_bit_reduce_y[4] = 3900;
    r.cu_bit_reduce_slope[4] = 3890;
  });
}

void RealisticFrame::add_sharpening_and_correction_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_sc_iefd_t>([](auto& r) {
    r.rad_enable = 1;
    r.sharpening_power[0] = 40;
    r.sharpening_power[1] = 20;
    r.sharp_power_detail = 24;
    r.sharp_power_edge = 32;
    r.cu_nr_power[0] = 16;
    r.cu_nr_power[1] = 32;
  });
  add_tuning<jeb_rux_algo_sc_iefd_v2_toolv3_t>([](auto& r) {
    r.tool_mode = 1;
    r.unsharpm_amount = 24;
    r.unsharpm_threshold_flats = 3000;
    r.unsharpm_threshold_edges = 20000;
    r.additionalfunc_edge_directional_sharpening_power = 60;
    r.additionalfunc_denoise_power_flats = 30;
    r.radial_enable = 1;
    r.radial_sharpening_power = 20;
  });
  add_tuning<jeb_rux_algo_cas_1_0_t>([](auto& r) { r.unsharpm_radius = 9; });
  add_tuning<jeb_rux_algo_cas_lite_1_0_t>([](auto& r) { r.unsharpm_radius = 14; });
  add_tuning<jeb_rux_algo_see_t>([](auto& r) { r.alpha = 180; });
  add_tuning<jeb_rux_algo_b2i_dm_t>([](auto& r) {
    r.cas_enable = 1;
    r.local_median_enable = 1;
  });
  add_tuning<jeb_rux_algo_vmo_demosaic_t>([](auto& r) { r.high_frequency_denoise_power = 32768; });
  add_tuning<jeb_rux_algo_advanced_color_correction_matrix_t>([](auto& r) {
    r.number_of_sectors = 24;
    r.ccm_matrices_media_format = 48;
    // Indices 45 and 49 are elements 0 and 4 of block 5 when the array is counted in 9-value
    // blocks.
    r.ccm_matrices[9 * 5] = 1.25f;
    r.ccm_matrices[9 * 5 + 4] = 1.25f;
  });
  add_tuning<jeb_rux_algo_color_correction_matrix_t>([](auto& r) {
    // Each row of three sums to 1.0, for example 1.6 - 0.4 - 0.2.
    const float m[9] = {1.6f, -0.4f, -0.2f, -0.3f, 1.5f, -0.2f, 0.0f, -0.6f, 1.6f};
    std::memcpy(r.ccm_gains, m, sizeof m);
    r.ccm_gains_media_format = 48;
  });
  add_tuning<jeb_rux_algo_wb_gains_t>([](auto& r) {
    r.r = 1.8f;
    r.b = 1.5f;
  });
}

void RealisticFrame::add_tone_tunings() {
  add_tuning<rux::jeb_rux_algo_gamma_tone_map_t>([](auto& r) {
    // 2048 entries over t = 0..1: tone_map falls linearly from 1.5 to 1.0, and gamma follows
    // t^(1/2.2), about 0.73 at i = 1023.
    for (int i = 0; i < 2048; ++i) {
      const float t = static_cast<float>(i) / 2047.0f;
      r.tone_map[i] = 1.5f - 0.5f * t;
      r.gamma[i] = std::pow(t, 1.0f / 2.2f);
    }
  });
  add_tuning<rux::jeb_rux_algo_gammatm_control_t>([](auto& r) { r.gammaBeforeTM = 1; });
  add_tuning<rux::jeb_rux_algo_gammatm_v3_control_t>([](auto& r) { r.gammaBeforeTM = 1; });
  add_tuning<rux::jeb_rux_algo_ltm_de_1_0_t>([](auto& r) { r.enable_ltm_de = 0; });
  add_tuning<rux::jeb_rux_algo_tm_app_control_t>([](auto& r) {
    r.gtm4_b = 700;
    r.Bit_Precision = 10;
  });
  add_tuning<rux::jeb_rux_algo_ltm_cd_1_0_t>([](auto& r) { r.LTM_Power_8 = 96; });
  add_tuning<rux::jeb_rux_algo_ltm_fd_1_0_t>([](auto& r) { r.LTM_Power_1 = 70; });
  add_tuning<rux::jeb_rux_algo_vltm_1_0_t>([](auto& r) { r.alpha = 3; });
  add_tuning<rux::jeb_rux_algo_drc_t>([](auto& r) { r.blus_sp_distribution = 1; });
  add_tuning<rux::jeb_rux_algo_drc_2_t>([](auto& r) { r.sharp_amountL = 150; });
  add_tuning<rux::jeb_rux_algo_gammastar_t>([](auto& r) { r.gammastar_enable = 1; });
  add_tuning<rux::jeb_rux_algo_dehaze_1_0_t>([](auto& r) { r.dehaze_power = 200; });
  add_tuning<rux::jeb_rux_algo_glim1_0_t>([](auto& r) { r.glim_enable = 1; });
  add_tuning<rux::jeb_rux_algo_glim2_0_t>([](auto& r) { r.gain_prec = 14; });
  add_tuning<rux::jeb_rux_algo_gltm1_0_t>([](auto& r) { r.gltm_enable = 1; });
  add_tuning<rux::jeb_rux_algo_gltm2_0_t>([](auto& r) { r.gain_prec = 10; });
  // A local tone-mapping result with a rising gain map and a unit-gain tone curve.
  ltm_drc_ = std::make_unique<jeb_ltm_drc_params>();
  // 133584 gains that rise from 4096 to 5119 and restart every 1024 entries.
  for (int k = 0; k < 133584; ++k) ltm_drc_->gain_map[k] = static_cast<uint16_t>(4096 + (k & 1023));
  ltm_drc_->gtm_bypass = 1;
  ltm_drc_->gtm_gain_frac_bits = 12;
  // ltm_drc_ owns the record on the heap, so the address in results_ lasts as long as this object.
  results_.ltm_drc_params = ltm_drc_.get();
}

void RealisticFrame::add_bayer_nr_tunings() {
  add_tuning<rux::jeb_rux_algo_bnlm_t>([](auto& r) {
    for (int32_t& p : r.blend_power) p = 40000;
    r.detailix_coeffs[0] = 2048;
    r.nm_offset = 300;
    r.wsumminth = 300;
  });
  add_tuning<rux::jeb_rux_algo_lsca_results_bnlm_t>([](auto& r) {
    const float gray[5] = {0.0f, 1e-4f, 2e-7f, 0.0f, 0.0f};
    const float green[5] = {0.0f, 8e-5f, 1.5e-7f, 0.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
      r._polynomCoefficientsGray[i] = gray[i];
      r._polynomCoefficientsGreen[i] = green[i];
    }
    r._maxRadius = 2560.0f;
  });
  add_tuning<rux::jeb_rux_algo_b2i_bnr_t>([](auto& r) {
    r.enable = 1;
    r.noise_model_coeffs[0] = 102400;
    r.noise_model_coeffs[1] = 819200;
    r.spatial_denoise_power = 20;
    r.total_gain = 512;
    r.radial_power = 200;
  });
  add_tuning<rux::jeb_rux_algo_bnlm3_t>([](auto& r) {
    r.edge_density_thr = 600;
    r.maxmin_edge_density_thr = 200;
    r.sigma_flat = 3000;
    r.alpha_flat = 20;
    r.nm_coeffs[0] = 40;
    r.nm_coeffs[1] = 3000000;
    r.nm_coeffs[2] = 100000;
    r.total_gain = 4;
    r.radial_power = 96;
  });
  add_tuning<rux::jeb_rux_algo_bnlm3_plc_adaptation_t>([](auto& r) { r.plc_adaptation_enable = 1; });
  // The 3.3 block: stronger flat-area sigma, a ready noise curve that peaks at 2400 (normalised by
  // 4) and a weaker radial term.
  add_tuning<rux::jeb_rux_algo_bnlm3_3_t>([](auto& r) {
    r.edge_density_thr = 500;
    r.maxmin_edge_density_thr = 150;
    r.sigma_flat = 2500;
    r.alpha_flat = 18;
    const int32_t x[10] = {0, 64, 256, 1024, 4096, 8192, 16384, 32768, 49152, 65535};
    const int32_t y[9] = {40, 90, 180, 360, 700, 1100, 1600, 2000, 2400};
    for (int i = 0; i < 10; ++i) r.nm_cu_x[i] = x[i];
    for (int i = 0; i < 9; ++i) r.nm_cu_y[i] = y[i];
    // Each slope is the rise to the next point times 256, divided by the run and truncated. Point
    // 0 gives (90 - 40) * 256 / 64 = 200, point 1 gives 90 * 256 / 192 = 120, and point 7 gives
    // 400 * 256 / 16384 = 6. y has only 9 points, so the last slope is 0 instead of reading past
    // y.
    for (int i = 0; i < 9; ++i) r.nm_cu_slope[i] = i == 8 ? 0 : (y[i + 1] - y[i]) * 256 / (x[i + 1] - x[i]);
    r.radial_power = 48;
  });
}

void RealisticFrame::add_defect_pixel_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_vmo_dpc_t>([](auto& r) {
    r.hot_correction_strength = 75;
    r.fix_x1 = 40;
    r.fix_x2 = 90;
  });
  add_tuning<jeb_rux_algo_dpc_1_1_t>([](auto& r) { r.softness_thr = 24; });
  const auto dpc_curves = [](auto& r) {
    r.softness_thr = 20;
    r.brightness_thr = 300;
    r.darkness_thr = 100;
    r.directional_details_thr = 40;
    r.saturation_thr = 6;
  };
  add_tuning<jeb_rux_algo_dpc_1_3_t>(dpc_curves);
  // dpc_curves is captured by value and applied first, so dpc_2_0 gets the shared thresholds plus
  // med_blend_power.
  add_tuning<jeb_rux_algo_dpc_2_0_t>([dpc_curves](auto& r) {
    dpc_curves(r);
    r.med_blend_power = 16;
  });
  add_tuning<jeb_rux_algo_disparity_t>([](auto& r) {
    r.bypass = 0;
    r.std_delta = 2000;
    r.min_delta = 30;
  });
  add_tuning<jeb_rux_algo_sve_t>([](auto& r) {
    r.enable = 1;
    r.max_snr_long_only_blend_factor = 256;
  });
}

void RealisticFrame::add_distortion_grid() {
  // A 33x97 grid, with columns every 64 pixels over 0..2048 and rows every 16 over 0..1536. Each
  // point is scaled by 0.98 and turned slightly about 1024, 768, so corner (0, 0) maps to x =
  // 12.8, y = 25.6. Luma and chroma share the grid sizes.
  const int gw = 33, gh = 97;
  morph_x_.resize(gw * gh);
  morph_y_.resize(gw * gh);
  for (int j = 0; j < gh; ++j) {
    for (int i = 0; i < gw; ++i) {
      const float dx = static_cast<float>(i * 64 - 1024), dy = static_cast<float>(j * 16 - 768);
      morph_x_[static_cast<std::size_t>(j * gw + i)] = 1024.0f + 0.98f * dx + 0.01f * dy;
      morph_y_[static_cast<std::size_t>(j * gw + i)] = 768.0f + 0.98f * dy - 0.01f * dx;
    }
  }
  morph_.luma_grid_width = morph_.chroma_grid_width = gw;
  morph_.luma_grid_height = morph_.chroma_grid_height = gh;
  morph_.x_coordinates = morph_x_.data();
  morph_.y_coordinates = morph_y_.data();
  results_.dvs_morph_table = &morph_;
  add_record(rux::jeb_rux_algo_vmo_gdc_hw_t{2, 2, 1, 6, 1000});
  add_record(rux::jeb_rux_algo_vmo_gdc4_2_hw_t{6, 3, 1, 0, 0, 1365, 1365});
  // gdc5 on its legacy path: two filter partitions, 10-bit data, wider chroma blocks and a
  // lens-table store at half scale.
  add_tuning<rux::jeb_rux_algo_gdc5_hw_t>([](auto& r) {
    r.num_of_lut_partitioning = 2;
    r.kernel_width_luma = 1200;
  });
  add_tuning<rux::jeb_rux_algo_gdc5_cfg_t>([](auto& r) {
    r.chroma_block_width_power = 7;
    r.gdc_modep = 2;
  });
  add_tuning<rux::jeb_rux_algo_gdc5_bpp_t>([](auto& r) { r.in_bpp = r.out_bpp = 10; });
  add_tuning<rux::jeb_rux_algo_vmo_gdc5_private_t>([](auto& r) { r.pregdc_scaling_factor = 50; });
}

// A six-byte block: gdc7_21644 gets byte 4 = 1 and byte 5 = 0, and every other gdc7 kernel gets
// byte 4 = 0 and byte 5 = 1.
void RealisticFrame::attach_gdc7_block(jeb_isp_vmo_run_kernels& entry) {
  const bool from_entry = entry.kernel_uuid == rux::kernel_id::gdc7_21644;
  attach_block(entry, 60738, 6, from_entry ? 1 : 0);
  blocks_.back()[5] = from_entry ? 0 : 1;
}

void RealisticFrame::add_gdc7_inputs() {
  // view_ and lens_ live on the heap behind unique_ptr, so their addresses in results_ stay fixed.
  // memset zeroes every field not set below.
  view_ = std::make_unique<jeb_view_t>();
  std::memset(view_.get(), 0, sizeof(jeb_view_t));
  view_->zoom = 1.25f;
  view_->invalid_coord_mask[1] = view_->invalid_coord_mask[2] = view_->invalid_coord_mask[3] = 128;
  view_->rotation = {2.0f, -3.0f, 0.0f};
  view_->translation3d[2] = 4.0f;
  view_->fine_adjustments = {1.0f, -0.5f, 0.5f, 1.0f};
  jeb_view_resolution_t& r = view_->resolution;
  r.sensor_width = r.gdc_in_width = r.gdc_out_width = r.pipe_output_width = 4096;
  r.sensor_height = r.gdc_in_height = r.gdc_out_height = r.pipe_output_height = 3072;
  r.sensor_sf = r.gdc_in_sf = r.gdc_out_sf = r.pipe_output_sf = 1.0f;
  // 91 heights, one per degree from 0 to 90: 1800 * θ * (1 - 0.05 θ²) with θ in radians. For
  // example, 90 degrees gives about 2478.6.
  lens_heights_.resize(91);
  for (std::size_t j = 0; j < lens_heights_.size(); ++j) {
    const double angle = static_cast<double>(j) * 3.14159265358979323846 / 180.0;  // 0 .. 90 degrees
    lens_heights_[j] = static_cast<float>(1800.0 * angle * (1.0 - 0.05 * angle * angle));
  }
  // lens_table_ keeps lens_heights_.data(), so lens_heights_ must not be resized afterwards.
  lens_table_ = {1800.0f, 180.0f, 0, static_cast<int32_t>(lens_heights_.size()), lens_heights_.data()};
  lens_ = std::make_unique<vuq_parsed_geometric_distortion2_t>();
  std::memset(lens_.get(), 0, sizeof(vuq_parsed_geometric_distortion2_t));
  lens_->gdc_mode = 2;
  lens_->fov = 150.0f;
  lens_->wfov_ldc_lut = &lens_table_;
  lens_->geometry = lens_geometry_;
  results_.view = view_.get();
  results_.vuq_geometric_distortion = lens_.get();
}

void RealisticFrame::add_merge_and_depth_tunings() {
  using namespace rux;
  add_tuning<jeb_rux_algo_dol_1_0_t>([](auto& r) {
    r.max_snr_weight = 512;
    r.nm_coeffs[0] = 40;
    r.nm_coeffs[1] = 900;
    r.nm_coeffs[2] = 3;
  });
  add_tuning<jeb_rux_algo_dol_2_0_t>([](auto& r) { r.output_type = 2; });
  add_tuning<jeb_rux_algo_dol_lite_1_0_t>([](auto& r) { r.log_downscale_ratio = 3; });
  add_tuning<jeb_rux_algo_dol_lite_1_1_t>([](auto& r) { r.short_denoise_power = 100; });
  add_tuning<jeb_rux_algo_rgb_ir_2_0_t>([](auto& r) { r.IRmodelBase[0] = 270; });
  add_tuning<jeb_rux_algo_rgb_ir_2_1_t>([](auto& r) { r.IRmodelGridIndices[3] = 2; });
  add_tuning<jeb_rux_algo_x2imd1_t>([](auto& r) { r.vcm_value_shift = 4; });
}

void RealisticFrame::add_tnr7_tunings() {
  using namespace rux;
  // One lambda fills both bc records, which share these field names.
  const auto protect = [](auto& r) {
    r.enable = 1;
    r.global_protection = 1;
    r.coeffs[0] = 512;
  };
  add_tuning<jeb_rux_algo_tnr7_bc_1_0_t>(protect);
  add_tuning<jeb_rux_algo_tnr7_bc_1_1_t>(protect);
  add_tuning<jeb_rux_algo_tnr7_ims_1_0_t>([](auto& r) {
    r.enable = 1;
    r.update_limit = 64;
    r.mbd_enable = 1;
  });
  add_tuning<jeb_rux_algo_tnr7_ims_1_1_t>([](auto& r) {
    r.enable = 1;
    r.update_limit = 64;
    r.radial_coeff = 300;
  });
  add_tuning<jeb_rux_algo_tnr7_cme_1_0_t>([](auto& r) { r.search_range_x = 5; });
  add_tuning<jeb_rux_algo_tnr7_rme_1_0_t>([](auto& r) { r.rme16_motion_step_int = 300; });
  add_tuning<jeb_rux_algo_tnr7_mc_1_0_t>([](auto& r) { r.passthrough = 0; });
  add_tuning<jeb_rux_algo_tnr7_blend_1_0_t>([](auto& r) {
    r.enable = 1;
    r.spatial_alpha = 32;
  });
  add_tuning<jeb_rux_algo_tnr7_spatial_1_0_t>([](auto& r) {
    r.noise_model_radius = 400;
    r.luma_strength = 40;
  });
  tnr7_ = jeb_tnr7_t{4096, 3072, 1024, 768};
  results_.tnr7 = &tnr7_;
  // Runs after group_ was pointed at entries_. Only system_api of existing entries changes here,
  // so the group's pointer and count stay valid; the new block joins blocks_.
  for (jeb_isp_vmo_run_kernels& entry : entries_) {
    if (entry.kernel_uuid == rux::kernel_id::tnr7_blend_1_0) attach_block(entry, 53161, 6, 1);
  }
}

void RealisticFrame::add_xnr5_and_tnr53_tunings() {
  using namespace rux;
  // Shared band settings: xnr5_1 gets them alone, and xnr5_2 gets them plus hf_lcs_bypass and
  // mf_power_y.
  const auto band_controls = [](auto& r) {
    r.xnr_bypass = 0;
    r.filter_size_uv = 12;
    r.filter_size_y = 9;
    r.afc_configuration = 3;
    r.gray_dependent_strength = 600;
    r.gray_dependent_thresh = 40;
    r.snrm_strength_y = 300;
    r.snrm_strength_uv = 500;
    r.snrm_thresh_y = 20;
    r.snrm_thresh_uv = 30;
    r.snrm_depth_y = 2;
    r.snrm_depth_uv = 3;
    r.snrm_desaturation_strength = 128;
    r.vlf_blf_noisemodel_lin_weight_y_y = 20000;
    r.lf_blf_noisemodel_lin_weight_y_y = 16384;
    r.mf_blf_noisemodel_lin_weight_y_y = 8192;
    r.hf_blf_noisemodel_lin_weight_uv_y = 4096;
    r.vhf_blf_noisemodel_lin_weight_y = 2048;
    r.hf_blf_noisemodel_lin_weight_uv_uv = 12000;
  };
  add_tuning<jeb_rux_algo_xnr5_1_t>(band_controls);
  add_tuning<jeb_rux_algo_xnr5_2_t>([&](auto& r) {
    band_controls(r);
    r.hf_lcs_bypass = 0;
    r.mf_power_y = 96;
  });
  add_tuning<jeb_rux_algo_xnr5_plc_adaptation_t>([](auto& r) { r.plc_adaptation_enable = 1; });
  add_tuning<jeb_rux_algo_tnr5_3_x_t>([](auto& r) {
    r.nm_max_luma_diff = 24;
    r.use_global_mv = 0;
    r.spnr_denoise_level = 160;
  });
}

}  // namespace rux_test
