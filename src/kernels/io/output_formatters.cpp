/*
 * Computes the output formatter records from the run-kernel entry: the vmo_ofa instances from an
 * optional tuning record, and the ofa_1 and ofa_2 instances from the stream's media format. Each
 * starts from defaults and then overwrites pack mode, tiling, plane phases, flip, mirror and range
 * reduction from the entry's metadata words M1 to M3. ofa_2 also writes the input bit depth, the
 * crop and the output size rounded up to the format's step. The ofa instances run through
 * output_formatter, which copies the record into the generation's common layout, lets the body
 * edit it and copies it back.
 */
#include "kernels/io/output_formatters.h"

#include <cstdint>
#include <cstring>

#include "kernels/io/io_common.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/formatters.h"

namespace rux::io {
namespace {

// Entry words: M1 the frame format code, M2 the orientation code, M3 the range flag.
uint32_t frame_format(const jeb_isp_vmo_run_kernels& entry) { return entry.metadata[1]; }
uint32_t orientation(const jeb_isp_vmo_run_kernels& entry) { return entry.metadata[2]; }
uint32_t range_flag(const jeb_isp_vmo_run_kernels& entry) { return entry.metadata[3]; }

// ---- vmo_ofa ----

void jeb_rux_compute_vmo_ofa_set_defaults(jeb_rux_isp_vmo_ofa_dp_t* record) {
  record->y_tiling = 0;
  record->pack_mode = 2;
  record->bypass_flip = 1;
  record->bypass_mirror = 1;
  record->bypass_reduced_range = 1;
  record->p_e[0] = 1;
  record->p_e[1] = 3;
  record->p_o[0] = 3;
  record->p_o[1] = 1;
}

// The order of steps matters: tuning values go over the defaults, then the entry's words go over
// both. An entry's frame format, orientation and range flag therefore win over the tuning.
template <typename Tuning>
int32_t jeb_rux_compute_vmo_ofa(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* tuning,
                                jeb_rux_isp_vmo_ofa_dp_t* record) {
  if (record == nullptr) return -1;
  jeb_rux_compute_vmo_ofa_set_defaults(record);
  if (tuning != nullptr) {
    record->pack_mode = tuning->pack_mode;
    record->bypass_flip = record->bypass_mirror = 1;
    record->bypass_reduced_range = tuning->bypass_reduced_range;
  }
  // Without an entry, the tuning or default values stand and the call still returns 0.
  if (run_kernel == nullptr) return 0;
  // A zero first metadata word switches the even and odd phases from 1,3 / 3,1 to 0,4 / 2,2.
  if (run_kernel->metadata[0] == 0) {
    record->p_e[0] = 0;
    record->p_e[1] = 4;
    record->p_o[0] = 2;
    record->p_o[1] = 2;
  }
  const uint32_t format = frame_format(*run_kernel);
  // Format 10 is tiled and packs as 2. Other codes become the pack mode, capped at 11, so every
  // format from 11 up packs as 11.
  if (format == 10) {
    record->y_tiling = 1;
    record->pack_mode = 2;
  } else {
    record->pack_mode = static_cast<int32_t>(format < 11 ? format : 11);
  }
  const uint32_t turn = orientation(*run_kernel);
  // Code 3 clears both bypasses, 1 clears only flip and 2 only mirror. Code 0 and any other code
  // keep both bypassed.
  if (turn == 1 || turn == 3) record->bypass_flip = 0;
  if (turn == 2 || turn == 3) record->bypass_mirror = 0;
  // Range reduction is bypassed only when the range flag is 0; whenever an entry is present, the
  // tuning's value is overwritten.
  record->bypass_reduced_range = range_flag(*run_kernel) == 0 ? 1 : 0;
  return 0;
}

// ---- ofa_1 and ofa_2 ----

// Flip and mirror from the orientation code, limited range from the media format's range.
template <typename Common>
void orientation_and_range(const jeb_isp_vmo_run_kernels& entry, uint32_t quantization_range, Common* common) {
  // Only ever sets flip and mirror to 1, so a code that asks for neither leaves the record's
  // earlier values.
  const uint32_t turn = orientation(entry);
  if (turn == 1 || turn == 3) common->enable_flip_dp = 1;
  if (turn == 2 || turn == 3) common->enable_mirror_dp = 1;
  // Range codes 32 or 48 turn reduction on and 0 or 64 turn it off. Any other code keeps the value
  // the record already holds.
  if (quantization_range == 32 || quantization_range == 48) common->enable_reduced_range_dp = 1;
  if (quantization_range == 0 || quantization_range == 64) common->enable_reduced_range_dp = 0;
}

template <typename Common>
void planar_phases(Common* common) {
  common->p_e_0 = 1;
  common->p_e_1 = 3;
  common->p_o_0 = 3;
  common->p_o_1 = 1;
}

constexpr int32_t kOfa1PackMode[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 2, 2};

int32_t jeb_rux_compute_ofa_1_common(const jeb_isp_vmo_run_kernels* run_kernel,
                                     const rux::jeb_rux_algo_media_format_t* media_format,
                                     jeb_rux_isp_ofa_1_common_t* common) {
  // output_formatter runs this body only after its gate has passed, which requires both the entry
  // and the media format.
  const uint32_t format = frame_format(*run_kernel);
  // For formats 0 to 9 the table gives the format code itself, and 5 to 7 also get the planar
  // phases. Format 10 is tiled with pack mode 2. Formats above 10 leave pack mode and tiling as
  // they were.
  if (format <= 9) {
    common->pack_mode_dp = kOfa1PackMode[format];
    if (format >= 5 && format <= 7) planar_phases(common);
  } else if (format == 10) {
    common->y_tiling_dp = 1;
    common->pack_mode_dp = 2;
  }
  orientation_and_range(*run_kernel, media_format->quantization_range, common);
  common->enable_dp = run_kernel->enable;
  return 0;
}

// Formats 8 and 9 are excluded by the caller, so their entries are never read. For example, format
// 13 packs as 9 and is tiled, while 16 packs as 10 untiled.
constexpr int32_t kOfa2PackMode[] = {0, 1, 2, 3, 4, 5, 6, 7, 2, 2, 2, 9, 11, 9, 11, 8, 10, 8, 10};
constexpr uint32_t kOfa2Formats = sizeof kOfa2PackMode / sizeof kOfa2PackMode[0];

bool tiled_format(uint32_t format) {
  return format == 10 || format == 13 || format == 14 || format == 17 || format == 18;
}

// For example, an output width of 1000 in format 0 steps by 64 and becomes 1024.
int32_t output_width_step(uint32_t format) {
  if (format == 10) return 128;
  if (format == 5 || format == 11 || format == 12 || format == 15 || format == 16) return 32;
  return 64;
}

int32_t jeb_rux_compute_ofa_2_common(const jeb_isp_vmo_run_kernels* run_kernel,
                                     const rux::jeb_rux_algo_media_format_t* media_format,
                                     jeb_rux_isp_ofa_2_common_t* common) {
  // ofa_2 passes needs_resolution as true, so output_formatter has already returned if the
  // resolution information was absent.
  const jeb_isp_vmo_resolution_info& info = *run_kernel->resolution_info;
  // Held to 8..12: an entry depth of 14 writes 12 and 6 writes 8. A depth above INT32_MAX reads as
  // negative and writes 8.
  common->input_bpp_dp = hold(as_signed(run_kernel->input_bpp), 8, 12);
  const uint32_t format = frame_format(*run_kernel);
  // Formats 8 and 9, and codes from 19 up, keep the earlier pack mode, tiling and phases.
  if (format < kOfa2Formats && format != 8 && format != 9) {
    common->pack_mode_dp = kOfa2PackMode[format];
    if (tiled_format(format)) common->y_tiling_dp = 1;
    if (format >= 5 && format <= 7) planar_phases(common);
  }
  orientation_and_range(*run_kernel, media_format->quantization_range, common);
  common->input_left_crop_pixels_dp = info.input_crop.left;
  common->input_top_crop_pixels_dp = info.input_crop.top;
  // Height rounds up to a multiple of 32 for tiled formats and to an even value otherwise. For
  // example, 1080 stays 1080 untiled and becomes 1088 tiled.
  common->output_height_dp = round_up_to(info.output_height, tiled_format(format) ? 32 : 2);
  common->output_width_dp = round_up_to(info.output_width, output_width_step(format));
  common->enable_dp = run_kernel->enable;
  return 0;
}

// An instance: its defaults; with an entry and a media format, the common body on its record
// (taken as the common layout) when enabled, its no-op values when disabled. `needs_resolution`:
// the body reads the resolution information, whose absence leaves the defaults. Without a record
// `no_output_message` names `function`.
template <typename Common, typename Record>
int32_t output_formatter(const char* no_output_message, const char* function, const jeb_isp_vmo_run_kernels* run_kernel,
                         const rux::jeb_rux_algo_media_format_t* media_format, Record* record,
                         int32_t (*body)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*,
                                         Common*),
                         bool needs_resolution) {
  // The record is handled as the raw bytes of the common layout, so the two types must have the
  // same size.
  static_assert(sizeof(Common) == sizeof(Record), "an instance has the common layout");
  const int32_t status =
      defaults_then_gate(record, function, no_output_message, run_kernel != nullptr && media_format != nullptr,
                         contract::enabled(run_kernel));
  if (status != 0) return contract::stage_result(status);
  // Without resolution information the defaults stay and the call still reports success.
  if (needs_resolution && run_kernel->resolution_info == nullptr) return 0;
  Common common;
  // Copying in and back lets the body start from the defaults written above and edit them through
  // the common layout's field names.
  std::memcpy(&common, record, sizeof common);
  const int32_t result = body(run_kernel, media_format, &common);
  std::memcpy(record, &common, sizeof common);
  return result;
}

}  // namespace
}  // namespace rux::io

// The three vmo_ofa instances share one body; only their tuning and record types differ.
#define RUX_VMO_OFA(kernel)                                                                                          \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                                        \
                                   const rux::jeb_rux_algo_##kernel##_t* tuning, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::jeb_rux_compute_vmo_ofa(run_kernel, tuning, record);                                             \
  }
RUX_VMO_OFA(vmo_ofa_dp)
RUX_VMO_OFA(vmo_ofa_mp)
RUX_VMO_OFA(vmo_ofa_ppp)
#undef RUX_VMO_OFA

#define RUX_OUTPUT_FORMATTER(kernel, generation, function, needs_resolution)                             \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                            \
                                   const rux::jeb_rux_algo_media_format_t* media_format,                 \
                                   jeb_rux_isp_##kernel##_t* record) {                                   \
    return rux::io::output_formatter("JEBRUX: ERROR: " #generation                                       \
                                     ": invalid output pointer, %s will now exit "                       \
                                     "with a -1 failure.",                                               \
                                     #function, run_kernel, media_format, record,                        \
                                     &rux::io::jeb_rux_compute_##generation##_common, needs_resolution); \
  }
// Every ofa_1 instance names the generation's function in its message.
RUX_OUTPUT_FORMATTER(ofa_1_dp, ofa_1, jeb_rux_compute_ofa_1, false)
RUX_OUTPUT_FORMATTER(ofa_1_mp, ofa_1, jeb_rux_compute_ofa_1, false)
RUX_OUTPUT_FORMATTER(ofa_1_ppp, ofa_1, jeb_rux_compute_ofa_1, false)
RUX_OUTPUT_FORMATTER(ofa_2_dp, ofa_2, jeb_rux_compute_ofa_2_dp, true)
RUX_OUTPUT_FORMATTER(ofa_2_mp, ofa_2, jeb_rux_compute_ofa_2_mp, true)
RUX_OUTPUT_FORMATTER(ofa_2_ppp, ofa_2, jeb_rux_compute_ofa_2_ppp, true)
#undef RUX_OUTPUT_FORMATTER
