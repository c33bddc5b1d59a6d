// A realistic frame for whole-run tests and the frame benchmark: every kernel that has a compute
// function, enabled, on a 4096 x 3072 10-bit RGGB sensor, with well-formed system-API blocks, flat
// shading grids, a measured lateral chromatic aberration grid, the call-information tuning record (its timestamp
// settable per frame) and tuning records that move the kernels off their built-in defaults.
//
// Setters change, frame by frame, the inputs a camera changes (set_changing): shading, exposure,
// white balance, the stabilisation's morph table, a phase-difference description, a
// double-buffered aberration result.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernel_class/identifier_uses_record.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "platform/platform.h"
#include "rux/records/algo_records.h"
#include "rux/records/algo_registry.h"
#include "rux/records/isp/buffers.h"
#include "rux/records/isp/gdc.h"
#include "rux/records/isp/tnr6_7.h"
#include "rux/rux.h"

namespace rux_test {

class RealisticFrame {
 public:
  RealisticFrame();

  void set_timestamp(int32_t timestamp) { std::memcpy(blob_.data() + 8, &timestamp, sizeof timestamp); }
  // Shading results that change every frame (video with moving exposure and white balance): the
  // update flag set and, in turn, one of four sets of vignetting grids, different per channel, so
  // every shading kernel recomputes its tables.
  void set_changing_shading(int frame);
  // Shading results that change every frame and never come back (grids moved by the frame number):
  // the update flag set and every channel's grid different from every earlier frame's, for 16384
  // frames (over nine minutes at 30 frames a second) before the sequence starts again.
  void set_shading_never_repeating(int frame);
  // Auto exposure converging every frame: the exposure (time x gain) falls from 90 ms toward 50 ms
  // after the scene got brighter, and keeps falling by a microsecond a frame as it goes on
  // brightening, so no frame repeats an earlier one (for 16384 frames, then the sequence starts
  // again). The time holds at 33 ms (30 frames a second) and the gain makes up the rest: analog in
  // the sensor's steps of 1/16, digital the remainder. The exposure-parameters record changes in
  // place (time in microseconds and in lines of 10.4 us, analog and digital gain) and with it the
  // total gains the noise reduction tunings carry (x256 for b2i_bnr and sve, a factor for bnlm3).
  void set_changing_exposure(int frame);
  // Auto white balance converging every frame after a change of light: the red gain falls from 2.15
  // and the blue gain rises from 1.4, each by at least 2e-5 a frame (16384 frames without a repeat).
  // Both white-balance records change in place, the plain gains 0.1 under the accurate ones.
  void set_changing_white_balance(int frame);
  // The stabilisation's morph table sent with its update flag set, every frame. `moving`: its grid
  // shifted by a new sub-pixel translation every frame (hand shake, two incommensurate sways per
  // axis); otherwise the same grid again.
  void set_morph_table_updated(int frame, bool moving);
  // The morph table sent again without its update flag: the grid of the last frame that set it.
  void set_morph_table_kept() { morph_.update = 0; }
  // A phase-difference (PDAF) description in the direct results: a 16 x 16 block repeated from the
  // frame's corner with two row pairs of alternating left and right phase pixels, and an 8 x 6
  // phase-to-VCM calibration grid.
  void set_phase_difference(bool given);
  // IR statistics of an RGB-IR sensor in the direct results: three 16-byte entries with IR levels
  // 700, 900 and 800 over an offset of 256, and a limit above every family's threshold and
  // divisor, so every kernel that reads them adapts.
  void set_ir_statistics(bool given);
  // The lateral chromatic aberration result double-buffered by its producer: the pointer alternates
  // between two copies of the same content, frame after frame.
  void set_aberration_double_buffered(int frame);
  // The inputs a camera changes from frame to frame, one case each; all of them at once (the morph
  // table updated with the same grid); and all of them at once with a moving morph grid.
  enum class Changing {
    kShading,
    kExposure,
    kWhiteBalance,
    kMorphTableUpdated,
    kMorphTableMoving,
    kPhaseDifference,
    kAberrationDoubleBuffered,
    kEverything,
    kEverythingMorphMoving
  };
  void set_changing(Changing what, int frame);
  // The tuning record of the blob that a run uses (the last of its identifier), to change in place
  // between frames; null when the blob has none.
  template <typename Record>
  Record* tuning() {
    Record* found = nullptr;
    for (std::size_t at = 16; at + 8 <= blob_.size();) {
      uint32_t header[2];
      std::memcpy(header, blob_.data() + at, sizeof header);
      if (header[1] < 8) break;
      if (header[0] == static_cast<uint32_t>(rux::algo_record_info<Record>::id)) {
        found = reinterpret_cast<Record*>(blob_.data() + at + 8);
      }
      at += header[1];
    }
    return found;
  }
  // Activates or deactivates the view of the view-driven distortion correction (gdc5, gdc7).
  void set_view_active(bool active) { view_->view_set = active ? 1u : 0u; }
  // The shading results and sensor data, for frames in other colour orders or grid sizes.
  jeb_qov_sa_results_v1& shading() { return shading_; }
  vuq_general_data_t& general_data() { return general_; }
  const vuq_lateral_chromatic_aberration_correction* lateral_chromatic_aberration() const { return &lca_; }
  jeb_isp_vmo_program_group* group() { return &group_; }
  std::size_t kernel_count() const { return entries_.size(); }
  jeb_binary_data* tunings() { return &tunings_; }
  const jeb_rux_direct_results* results() const { return &results_; }
  jeb_rux_kernel_status* statuses() { return statuses_.data(); }
  uint32_t output_size() { return jeb_rux_get_output_size(&group_); }
  // Appends a tuning record with its defaults to the blob (the run then uses it rather than an
  // earlier one of its identifier) and returns it, to change in place between frames.
  template <typename Record>
  Record* append_tuning() {
    Record record;
    init(&record);
    add_record(record);
    tunings_.data = blob_.data();
    tunings_.size = static_cast<uint32_t>(blob_.size());
    return tuning<Record>();
  }

 private:
  // A 17 x 13 grid every 256 pixels around the centre (2048, 1536): blue pushed out and red
  // pulled in along the radius, red also off by a tenth of a pixel to the right.
  void measure_lateral_chromatic_aberration();

  void describe_phase_difference();

  void make_changing_gains();

  void attach_block(jeb_isp_vmo_run_kernels& entry, uint16_t identifier, uint32_t size, uint8_t first_byte = 0);

  // A codec block whose record words are all 1: enabled, both streams on.
  void attach_codec_block(jeb_isp_vmo_run_kernels& entry, uint16_t identifier, uint32_t size);

  // A tuning record appended to the blob: {identifier, size with the 8-byte header, payload padded to 8}.
  template <typename Record>
  void add_record(const Record& record) {
    const uint32_t payload = (sizeof(Record) + 7u) & ~7u;
    const uint32_t header[2] = {static_cast<uint32_t>(rux::algo_record_info<Record>::id), 8u + payload};
    const std::size_t start = blob_.size();
    blob_.resize(start + 8 + payload, 0);
    std::memcpy(blob_.data() + start, header, sizeof header);
    std::memcpy(blob_.data() + start + 8, &record, sizeof(Record));
  }

  // Format and data-movement tunings that differ from the built-in defaults.
  void add_buffer_format_tunings();

  // A tuning record in the blob: its defaults with `change` applied.
  template <typename Record, typename Change>
  void add_tuning(Change change) {
    Record record;
    init(&record);
    change(record);
    add_record(record);
  }

  // Linearization, companding and HDR stitch: a black level, exposure ratio and digital gains,
  // and curve choices other than the defaults.
  void add_linearization_tunings();

  // The statistics kernels' tuning, away from the defaults.
  void add_statistics_tuning();
  // Colour-space conversion and enhancement tuning away from the defaults: every step of the
  // enhancement block on, a BT.709 video format with a manual colour tweak, and the video
  // converters' filters.
  void add_color_tunings();

  // Scaler tunings away from the defaults: cubic and sinc filter shapes, another luma bank,
  // anti-aliasing curves and network weights.
  void add_scaler_tunings();

  // YUV, temporal and multi-frame noise reduction away from the defaults: both xnr4 bands and the
  // chroma denoise on with their radial parts fed by a measured lens-shading fall-off, a temporal
  // bypass off with steeper motion arguments, a radial multi-frame noise model and a wider exy.
  void add_noise_reduction_tunings();

  // Temporal noise reduction 5.2x and 6.0: stronger filtering with global motion and the
  // statistics stage on, scene-change adaptation and sharpening with a noise threshold; radial
  // multi-frame YUV noise reduction, a stronger noise-reduction filter, a bit-reduction curve; the lens
  // shading table of the sensor's 16 x 12 grid, rising to 1.5 in the corners.
  void add_temporal_nr_tunings();

  // Sharpening, demosaic and colour correction away from the defaults: radial sharpening, the
  // perceptual tool configuration of the second edge enhancement, other unsharp presets, a 24-sector
  // colour correction with one stronger sector and a white-balanced matrix.
  void add_sharpening_and_correction_tunings();

  // Tone tuning away from the defaults: a tone map lifting the shadows by up to half, a 1/2.2 power
  // gamma curve, gamma ahead of the tone map.
  void add_tone_tunings();

  // Bayer noise reduction tuning away from the defaults: stronger blending and measured lens
  // shading for the non-local means, the b2i noise model switched on with its own gains.
  void add_bayer_nr_tunings();

  // Defect pixel, green disparity and SVE tuning away from the defaults: stronger hot-pixel
  // correction, a wider fix unit, softness, median protection, directional details and median
  // blend on the DPC generations, the disparity correction on, and the SVE block enabled.
  void add_defect_pixel_tunings();

  // Distortion grid of the block-table correction kernels: 33 x 97 chroma points every 64 x 16
  // chroma pixels (luma cells of 128 x 32), zoomed by 0.98 about the centre with a slight
  // rotation, unchanged from frame to frame. Their filters: two table partitions, a mode table.
  void add_distortion_grid();

  // gdc7 (both identifiers): one takes its resolutions from the entry, the other from the view and
  // reports the largest distortion.
  void attach_gdc7_block(jeb_isp_vmo_run_kernels& entry);

  // The view-driven distortion correction: a rectilinear view zoomed by 1.25, turned slightly and
  // moved by a few pixels, and a lens of 150 degrees described by its image height over 91
  // incidence angles (the wide field-of-view form resampled on the square coordinate), its optical
  // centre a little off the sensor centre. The view is left inactive (gdc7 passes through): an
  // active view has the run recompute gdc5 on every frame, whose 1 MB of cleared tetragon tables
  // takes the steady frame past its budget. set_view_active(true) runs both on their view paths.
  void add_gdc7_inputs();

  // Exposure merge, RGB-IR and depth tunings away from the defaults. (The direct results these
  // kernels read, companding results, sensor decompanding, a phase-to-VCM grid, would move kernels
  // of other groups onto other paths.)
  void add_merge_and_depth_tunings();

  // Seventh-generation temporal noise reduction away from the defaults: every block enabled, global
  // protection and motion-boundary detection on, a radial term, narrower coarse search, a smaller
  // refined motion step, a spatial blend and a wider noise-model radius; the motion compensation
  // sized from a temporal result of a 4x down-scaled frame, the blend asking for its main output
  // only.
  void add_tnr7_tunings();
  jeb_tnr7_t tnr7_{};
  // Five-band YUV noise reduction on (both generations) with SNR modulation in two luma and three
  // chroma bands, gray-level dependence, chroma suppression, an adaptive filter and non-zero linear
  // weights, PLC adaptation enabled; temporal noise reduction 5.3 with a larger luma difference, no
  // global motion and a stronger spatial filter.
  void add_xnr5_and_tnr53_tunings();

  jeb_isp_vmo_resolution_info resolution_{};
  jeb_isp_vmo_resolution_info quarter_{4096, 3072, {0, 0, 0, 0}, 1024, 768, {0, 0, 0, 0}};
  jeb_dvs_morph_table morph_{};
  std::vector<float> morph_x_, morph_y_;
  std::vector<std::vector<uint8_t>> blocks_;
  std::vector<jeb_isp_vmo_run_kernels> entries_;
  jeb_isp_vmo_program_group group_{};
  vuq_general_data_t general_{};
  std::vector<uint16_t> flat_gains_;
  std::vector<std::vector<uint16_t>> changing_gains_;
  std::vector<std::vector<uint16_t>> moving_gains_;
  std::vector<float> morph_base_x_, morph_base_y_;
  vuq_phase_difference_t phase_{};
  std::vector<vuq_pdaf_pixel_t> phase_pixels_;
  std::vector<uint16_t> ir_entries_;
  jeb_qov_rgbir_t rgbir_{};
  std::vector<int32_t> phase_grid_;
  std::vector<float> lca_copy_blue_x_, lca_copy_blue_y_, lca_copy_red_x_, lca_copy_red_y_;
  vuq_lateral_chromatic_aberration_correction lca_copy_{};
  jeb_qov_sa_results_v1 shading_{};
  std::vector<float> lca_blue_x_, lca_blue_y_, lca_red_x_, lca_red_y_;
  vuq_lateral_chromatic_aberration_correction lca_{};
  std::unique_ptr<jeb_ltm_drc_params> ltm_drc_;
  std::unique_ptr<jeb_view_t> view_;
  std::unique_ptr<vuq_parsed_geometric_distortion2_t> lens_;
  vuq_wfov_ldc_lut_t lens_table_{};
  std::vector<float> lens_heights_;
  const float lens_geometry_[6] = {3.0f, -2.0f, 1.0f, 1.0f, 0.0f, 0.0f};
  jeb_rux_direct_results results_{};
  std::vector<uint8_t> blob_;
  jeb_binary_data tunings_{};
  std::vector<jeb_rux_kernel_status> statuses_;
};

}  // namespace rux_test
