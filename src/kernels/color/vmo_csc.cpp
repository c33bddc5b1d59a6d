/*
 * Builds the per-frame RGB-to-YUV record: a 3x3 Q14 matrix with Q13 offsets, the UV binning flag
 * and the chroma down-sampling taps with their normalisation. The class registers two calls, and
 * the stream-constant one writes nothing, so every field comes from the per-frame call once check
 * has passed. Media-format code 240 scales the tuning matrix directly. Other codes take a table or
 * tuning matrix, then apply the DRC chroma gain and the manual colour controls to it. Colour
 * effects then apply to both paths.
 */
#include "kernels/color/vmo_csc.h"

#include <algorithm>
#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/color/csc_matrix.h"
#include "rux/direct_results/misc.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/csc.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

// Coefficients and offsets are fixed point with 14 and 13 fraction bits; kCoefLimit, 2^14 - 1,
// bounds each coefficient's magnitude on the code-240 path and in the table lookup.
constexpr int32_t kCoefBits = 14;
constexpr int32_t kOffsetBits = 13;
constexpr int32_t kCoefLimit = 16383;

// Eight down-sampling taps and their normalisation value, copied as they stand into the record's
// coefficient array and norm field.
struct chroma_filter {
  int32_t taps[8];
  int32_t norm;
};
constexpr chroma_filter kFilterCosited{{1, 3, 3, 1, 1, 3, 3, 1}, 4};
constexpr chroma_filter kFilterInterstitial{{0, 1, 1, 0, 0, 1, 1, 0}, 2};
constexpr chroma_filter kFilterLeft{{3, 2, 0, 0, 2, 1, 0, 0}, 3};
constexpr chroma_filter kFilterCentre{{1, 2, 1, 0, 1, 2, 1, 0}, 3};
// Zero taps with norm 0, returned for co-siting values that have no filter, after a warning.
constexpr chroma_filter kFilterNone{{0, 0, 0, 0, 0, 0, 0, 0}, 0};

// The filter by co-siting; the legacy code 0 is refined by the entry's first metadata word.
const chroma_filter& filter_for(uint32_t co_siting, const jeb_isp_vmo_run_kernels* run_kernel) {
  switch (co_siting) {
    case 0:
      // Only metadata values 0 and 1 are known; any other value logs a warning and falls through
      // to the zero filter.
      if (run_kernel->metadata[0] == 0) return kFilterCosited;
      if (run_kernel->metadata[0] == 1) return kFilterInterstitial;
      jeb_log(2, "JEBRUX: WARNING: unsupported metadata value in mf_cos_legacy co-siting");
      return kFilterNone;
    case 32: return kFilterLeft;
    case 48:
    case 80: return kFilterCentre;
    case 64: return kFilterInterstitial;
    default:
      jeb_log(2, "JEBRUX: WARNING: unsupported co-siting value in media_format");
      return kFilterNone;
  }
}

}  // namespace

// The first pair has no change marker and does nothing; the second is marked always_changed(), and
// it writes the whole record.
const quz::vector<RuxKernel_vmo_csc::callPair, 2> RuxKernel_vmo_csc::mCallPairs = {
    {&RuxKernel_vmo_csc::jeb_wug_compute_vmo_csc_stream_constant, nullptr},
    {&RuxKernel_vmo_csc::jeb_wug_compute_vmo_csc, always_changed()},
};

int32_t RuxKernel_vmo_csc::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [color_effect, vmo_csc, media_format, drc] = in;
  (void)drc;
  // The same bypass writer serves both gate fallbacks, so a missing input and a disabled entry
  // both leave the record bypassed.
  const auto bypass = [](Record* r) { r->m_bypass = 1; };
  return contract::gate(
      record, run_kernel != nullptr && vmo_csc != nullptr && media_format != nullptr && color_effect != nullptr,
      contract::enabled(run_kernel), bypass, bypass);
}

// Everything is written per frame, or by the contract's fallback.
int32_t RuxKernel_vmo_csc::jeb_wug_compute_vmo_csc_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& /*in*/, OutputType* /*output*/) {
  return 0;
}

int32_t RuxKernel_vmo_csc::jeb_wug_compute_vmo_csc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  // drc may be null here, because check does not require it; a null drc keeps the DRC gain at 1.0.
  const auto [effect, vmo_csc, media_format, drc] = in;
  jeb_rux_isp_vmo_csc_t* record = output->record();

  int32_t m[9] = {};
  int32_t o[3] = {};
  // mtx works on m and o, which are copied into the record only after every adjustment below.
  jeb_rux_isp_vmo_csc_mtx mtx(m, kCoefBits, o, kOffsetBits);
  const uint32_t csc = media_format->csc;
  // Code 240 reads the tuning in thousandths and converts it to Q14 (16.384 = 16384 / 1000): 299
  // gives 4898.816, rounded to 4899. This path skips the DRC gain and the manual controls.
  if (csc == 240) {
    for (int i = 0; i < 9; ++i) {
      m[i] = std::clamp(rux::numeric::round_half_away_f(static_cast<float>(vmo_csc->rgb2yuv_coef[i]) * 16.384f),
                        -kCoefLimit, kCoefLimit);
    }
  } else {
    // Other codes take the tuning's matrix as it stands.
    if (!csc_table_matrix(csc, 0, kCoefLimit, m)) std::copy(vmo_csc->rgb2yuv_coef, vmo_csc->rgb2yuv_coef + 9, m);
    // The DRC gain, in thousandths, raises the chroma with the local tone mapping.
    float gain = 1.0f;
    // saturation_gain 250 gives a chroma gain of 1.25; 0 gives 1.0.
    if (drc != nullptr) gain = static_cast<float>(drc->saturation_gain) / 1000.0f + 1.0f;
    mtx.apply_manual_saturation(0, gain);
    mtx.apply_manual_brightness(low_byte_step(effect->manual_brightness));
    mtx.apply_manual_contrast(low_byte_step(effect->manual_contrast));
    mtx.apply_manual_hue(low_byte_step(effect->manual_hue));
    mtx.apply_manual_saturation(low_byte_step(effect->manual_saturation), effect->saturation_factor);
  }
  // The final flag is set only for codes 0 and 240.
  apply_csc_effect(mtx, effect->effect, csc == 0 || csc == 240);
  std::copy(m, m + 9, record->m_csc_c_matrix_arr);
  std::copy(o, o + 3, record->m_csc_b_vec_arr);

  // Lattice 48 turns binning on, and any value other than 48 or 64 turns it off. Lattice 64 leaves
  // the record's previous binning flag as it was.
  if (media_format->sampling_lattice == 48) {
    record->m_uv_bin_output = 1;
  } else if (media_format->sampling_lattice != 64) {
    record->m_uv_bin_output = 0;
  }
  const chroma_filter& filter = filter_for(media_format->co_siting, run_kernel);
  std::copy(filter.taps, filter.taps + 8, record->m_chroma_ds_coeff_arr);
  record->m_chroma_ds_nf = filter.norm;
  // Bypass is cleared only after every other field has been written.
  record->m_bypass = 0;
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(vmo_csc, rux::RuxKernel_vmo_csc, 4)
