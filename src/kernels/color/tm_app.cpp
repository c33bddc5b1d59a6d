// Tone-map application (tm_app): the tuning's tone map normalised to its largest gain as a
// 2049-entry table, and the colour matrices and ranges of the block that applies it.
#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/color/gamma_tone_map_content.h"
#include "platform/jeb_log.h"
#include "records/tables/tone_tables.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/gamma_tone.h"
#include "utils/content_memo.h"
#include "utils/inputs_left.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

// The 2048 tone-map points plus one trailing entry that repeats the last point.
constexpr int kTableEntries = 2049;
constexpr int kToneMapPoints = 2048;
using tone_tables::kOffsetRgb2Yuv;
using tone_tables::kOffsetYuv2Rgb;
using tone_tables::kRgb2Yuv;
using tone_tables::kYuv2Rgb;

// Built-in setting: a flat table of 8192 and the shared tone_tables colour matrices and offsets.
void write_built_in(jeb_rux_isp_tm_app_t* record) {
  record->Bypass = 0;
  std::fill(record->tm_lut, record->tm_lut + kTableEntries, 8192);
  record->gtm4_a = 2;
  record->gtm4_b = 1000;
  record->gtm4_c = 0;
  record->gammaType = 0;
  std::copy(kOffsetYuv2Rgb, kOffsetYuv2Rgb + 3, record->gtm4_offset_yuv2rgb);
  std::copy(kYuv2Rgb, kYuv2Rgb + 9, record->gtm4_yuv2rgb);
  std::copy(kOffsetRgb2Yuv, kOffsetRgb2Yuv + 3, record->gtm4_offset_rgb2yuv);
  std::copy(kRgb2Yuv, kRgb2Yuv + 9, record->gtm4_rgb2yuv);
  record->Bit_Precision = 8;
  record->compression_gamma = 450;
  record->input_range_restricted = 0;
  record->output_range_restricted = 0;
}

// The gains relative to the largest one, in 15 bits (a negative gain stays negative). Without a
// full tone map, or with no positive gain to normalise by, every entry is the largest gain.
void normalise_tone_map(const jeb_rux_algo_gamma_tone_map_t& gtm, int32_t* lut) {
  float m = 0.0f;
  // Only a full 2048-point map is scanned; any other size leaves m at 0 and takes the flat branch.
  if (gtm.tone_map_lut_size == kToneMapPoints) {
    for (int k = 0; k < kToneMapPoints; ++k) m = std::max(m, gtm.tone_map[k]);
  }
  // A non-finite or non-positive maximum cannot be divided by, so every entry becomes the largest
  // gain instead.
  if (m > 0.0f && std::isfinite(m)) {
    for (int k = 0; k < kToneMapPoints; ++k) {
      // For example, with a maximum of 2.0, a gain of 1.0 gives 1.0 * 32767 / 2.0 = 16383.5, which
      // trunc_to_int makes 16383. Only the top is capped, so a negative gain stays negative.
      const float v = gtm.tone_map[k] * 32767.0f / m;
      lut[k] = std::min(rux::numeric::trunc_to_int(static_cast<double>(v)), 32767);
    }
    // The extra last entry copies point 2047.
    lut[kToneMapPoints] = lut[kToneMapPoints - 1];
  } else {
    std::fill(lut, lut + kTableEntries, 32767);
  }
}
struct NormalisedToneMap {
  int32_t lut[kTableEntries];
};
using NormalisedToneMapMemo = ContentMemo<NormalisedToneMap, sizeof(uint32_t) + kToneMapPoints * sizeof(float), 2>;

}  // namespace

int32_t RuxKernel_tm_app::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // The inputs are unpacked in this order: control, media_format, gtm, v3_control.
  const auto [control, media_format, gtm, v3_control] = in;
  // Writer for the disabled case: zero table, zero coefficients and compression_gamma 1000.
  const auto disabled = [](Record* r) {
    r->Bypass = 0;
    std::fill(r->tm_lut, r->tm_lut + kTableEntries, 0);
    r->gtm4_a = 0;
    r->gtm4_b = 0;
    r->gtm4_c = 0;
    r->compression_gamma = 1000;
    r->input_range_restricted = 0;
    r->output_range_restricted = 0;
  };
  // All four inputs must be present and base_gamma nonzero for the inputs to count as valid.
  return contract::gate(record,
                        run_kernel != nullptr && control != nullptr && media_format != nullptr && gtm != nullptr &&
                            v3_control != nullptr && gtm->base_gamma != 0.0f,
                        contract::enabled(run_kernel), write_built_in, disabled);
}

int32_t RuxKernel_tm_app::jeb_wug_compute_tm_app_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                 const Inputs& in, OutputType* output) {
  const auto* control = std::get<0>(in);
  jeb_rux_isp_tm_app_t* record = output->record();
  // Bypass is cleared only when enable is exactly 1.
  record->Bypass = run_kernel->enable == 1 ? 0 : 1;
  record->gtm4_a = control->gtm4_a;
  record->gtm4_b = control->gtm4_b;
  record->gtm4_c = control->gtm4_c;
  record->gammaType = control->gammaType;
  std::copy(control->gtm4_offset_yuv2rgb, control->gtm4_offset_yuv2rgb + 3, record->gtm4_offset_yuv2rgb);
  std::copy(control->gtm4_yuv2rgb, control->gtm4_yuv2rgb + 9, record->gtm4_yuv2rgb);
  std::copy(control->gtm4_offset_rgb2yuv, control->gtm4_offset_rgb2yuv + 3, record->gtm4_offset_rgb2yuv);
  std::copy(control->gtm4_rgb2yuv, control->gtm4_rgb2yuv + 9, record->gtm4_rgb2yuv);
  record->Bit_Precision = control->Bit_Precision;
  // Fixed at 450 whatever the control says.
  record->compression_gamma = 450;
  return 0;
}

int32_t RuxKernel_tm_app::jeb_wug_compute_tm_app(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                 OutputType* output) {
  const auto [control, media_format, gtm, v3_control] = in;
  (void)control;
  (void)v3_control;
  jeb_rux_isp_tm_app_t* record = output->record();
  // The fields this stage writes come from these inputs alone (the first stage writes others).
  struct Switches {
    // The tone-map part of gamma_tone_map_key and the quantization range: the only inputs of the
    // fields this stage writes.
    uint64_t tone_map;
    uint64_t range;
  } const switches{gamma_tone_map_key(gtm, false).tone_map, media_format->quantization_range};
  InputsLeft<sizeof switches>* left = inputs_left<RuxKernel_tm_app, sizeof switches>();
  // When left() reports these switches as already written for this record, the stage returns with
  // the record unchanged.
  if (left != nullptr && left->left(record, {KeyPart{&switches, sizeof switches}})) return 0;
  // The table depends on the tone map alone: built once while the tuning stays.
  const std::size_t used = gtm->tone_map_lut_size == kToneMapPoints ? sizeof gtm->tone_map : 0;
  const NormalisedToneMap* kept = kept_or_built<NormalisedToneMapMemo>(
      {KeyPart{&gtm->tone_map_lut_size, sizeof gtm->tone_map_lut_size}, KeyPart{gtm->tone_map, used}},
      [tone_map = gtm](NormalisedToneMap* table) {
        normalise_tone_map(*tone_map, table->lut);
        return true;
      });
  // Without a kept table (kept_or_built gave null), the table is normalised straight into the
  // record.
  if (kept != nullptr) {
    std::copy(kept->lut, kept->lut + kTableEntries, record->tm_lut);
  } else {
    normalise_tone_map(*gtm, record->tm_lut);
  }
  const uint32_t range = media_format->quantization_range;
  // Ranges 32 and 48 mark both input and output as restricted; any other value clears both.
  const int32_t restricted = range == 32 || range == 48 ? 1 : 0;
  record->input_range_restricted = restricted;
  record->output_range_restricted = restricted;
  // Records the switches once the record is written, so the next call with equal switches can skip
  // at the check above.
  if (left != nullptr) left->wrote(record, {KeyPart{&switches, sizeof switches}});
  return 0;
}

// The stream-constant stage writes the control-driven fields once; the per-frame stage writes the
// table and ranges.
const quz::vector<RuxKernel_tm_app::callPair, 2> RuxKernel_tm_app::mCallPairs = {
    {&RuxKernel_tm_app::jeb_wug_compute_tm_app_stream_constant, nullptr},
    {&RuxKernel_tm_app::jeb_wug_compute_tm_app, always_changed()},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(tm_app, rux::RuxKernel_tm_app, 4)
