// Output blend and spatial noise reduction of the seventh-generation temporal noise reduction (see
// tnr7_blend_spatial.h).
#include "kernels/nr/tnr7_blend_spatial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/tnr7_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"

namespace {

// The spatial block's fixed luma table: 16 equal values over bins ending at (i + 1) * 4096 / 17,
// rounded, with the table's limits and the noise-model gain limits.
constexpr int32_t kLumaLutValue = 20;
// The bins match the formula in the comment above. For example, 1 x 4096 / 17 = 240.9 gives 241,
// and 9 x 4096 / 17 = 2168.5 gives 2168.
constexpr int32_t kLumaLutBins[16] = {241,  482,  723,  964,  1205, 1446, 1687, 1928,
                                      2168, 2409, 2650, 2891, 3132, 3373, 3614, 3855};
constexpr int32_t kLumaLutLimits[2] = {0, 4095};
// Both gain limits are entries of the bin table: 723 is the third bin and 3132 the fourteenth.
constexpr int32_t kNoiseModelGainLimits[2] = {723, 3132};

// Noise-model radius from the tuning value b: -8 / ln(b / 511) in double precision, rounded to
// single precision and then to the nearest integer (halves up), 0..511. b = 511 gives 511; b = 0
// gives 0, and so does a negative b (whose logarithm has no value).
int32_t noise_model_radius(int32_t b) {
  // A non-positive b has no logarithm in the real range, so it is caught before std::log.
  if (b <= 0) return 0;
  // At b = 511 the logarithm is exactly 0 and the division would yield infinity, so the top value
  // is returned directly.
  if (b == 511) return 511;
  // For example, b = 256 gives ln(256 / 511) = -0.691, and -8 / -0.691 = 11.57. Values of b above
  // 511 give a positive logarithm and so a negative v, which the clamp below turns into 0.
  const float v = static_cast<float>(-8.0 / std::log(static_cast<double>(b) / 511.0));
  // floor(v + 0.5) rounds halves upward, so 11.57 becomes 12. Values close to 511, such as b = 510
  // giving about 4084, are held at 511.
  return static_cast<int32_t>(std::clamp(std::floor(v + 0.5f), 0.0f, 511.0f));
}

}  // namespace

namespace rux {

// ---------------------------------------------------------------------------------------------
// tnr7_blend_1_0

const quz::vector<RuxKernel_tnr7_blend_1_0::callPair, 2> RuxKernel_tnr7_blend_1_0::mCallPairs = {
    {&RuxKernel_tnr7_blend_1_0::jeb_wug_compute_tnr7_blend_1_0_stream_constant, nullptr},
    {&RuxKernel_tnr7_blend_1_0::jeb_wug_compute_tnr7_blend_1_0, always_changed()},
};

int32_t RuxKernel_tnr7_blend_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto both_outputs_off = [](Record* r) {
    r->enable = 0;
    r->enable_main_output = 1;
    r->enable_vision_output = 1;
  };
  // The enable test sits inside the first condition, so a disabled run takes the same fallback as
  // missing inputs. The second fallback, which writes nothing, is selected by a constant true.
  return contract::gate(record, run_kernel != nullptr && std::get<0>(in) != nullptr && run_kernel->enable != 0, true,
                        both_outputs_off, contract::WriteNothing{});
}

int32_t RuxKernel_tnr7_blend_1_0::jeb_wug_compute_tnr7_blend_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const auto [tuning, system_api] = in;
  jeb_rux_isp_tnr7_blend_1_0_t* record = output->record();
  record->enable = tuning->enable;
  record->single_output_mode = tuning->single_output_mode;
  // The system input is optional. When it is present, its two output enables replace the tuning's;
  // otherwise the tuning's values are used.
  if (system_api != nullptr) {
    record->enable_main_output = system_api->enable_main_output;
    record->enable_vision_output = system_api->enable_vision_output;
  } else {
    record->enable_main_output = tuning->enable_main_output;
    record->enable_vision_output = tuning->enable_vision_output;
  }
  return 0;
}

int32_t RuxKernel_tnr7_blend_1_0::jeb_wug_compute_tnr7_blend_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                 const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_blend_1_0_t& tuning = *std::get<0>(in);
  jeb_rux_isp_tnr7_blend_1_0_t* record = output->record();
  // Every blend register in the per-frame stage is a direct copy of tuning; no value is derived.
  record->spatial_weight_coeff = tuning.spatial_weight_coeff;
  record->max_recursive_similarity = tuning.max_recursive_similarity;
  record->spatial_alpha = tuning.spatial_alpha;
  tnr7::copy_array(tuning.w_out_prev_LUT, record->w_out_prev_LUT);
  tnr7::copy_array(tuning.w_out_spl_LUT, record->w_out_spl_LUT);
  tnr7::copy_array(tuning.output_cu_x, record->output_cu_x);
  tnr7::copy_array(tuning.output_cu_a, record->output_cu_a);
  tnr7::copy_array(tuning.output_cu_b, record->output_cu_b);
  record->max_recursive_similarity_vsn = tuning.max_recursive_similarity_vsn;
  tnr7::copy_array(tuning.w_vsn_out_prev_LUT, record->w_vsn_out_prev_LUT);
  tnr7::copy_array(tuning.w_vsn_out_spl_LUT, record->w_vsn_out_spl_LUT);
  return 0;
}

// ---------------------------------------------------------------------------------------------
// tnr7_spatial_1_0

const quz::vector<RuxKernel_tnr7_spatial_1_0::callPair, 2> RuxKernel_tnr7_spatial_1_0::mCallPairs = {
    {&RuxKernel_tnr7_spatial_1_0::jeb_wug_compute_tnr7_spatial_1_0_stream_constant, nullptr},
    {&RuxKernel_tnr7_spatial_1_0::jeb_wug_compute_tnr7_spatial_1_0, always_changed()},
};

int32_t RuxKernel_tnr7_spatial_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // A plain local: a lambda cannot capture a structured binding in C++17.
  const auto* tuning = std::get<0>(in);
  const auto disable = [](Record* r) { r->enable = 0; };
  // The missing-input fallback logs both pointers before clearing enable, so the log shows which
  // input was null.
  const auto missing = [&](Record* r) {
    jeb_log(0,
            "JEBRUX: ERROR: Mandatory parameters missing. tnr7_spatial_1_0 uses defaults. Rux inputs: run_kernels: "
            "%p, tnr7_spatial_1_0: %p",
            static_cast<const void*>(run_kernel), static_cast<const void*>(tuning));
    disable(r);
  };
  // Missing inputs go to the logging fallback, while a run that is merely disabled just clears
  // enable without logging.
  return contract::gate(record, run_kernel != nullptr && tuning != nullptr, contract::enabled(run_kernel), missing,
                        disable);
}

int32_t RuxKernel_tnr7_spatial_1_0::jeb_wug_compute_tnr7_spatial_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_spatial_1_0_t& tuning = *std::get<0>(in);
  jeb_rux_isp_tnr7_spatial_1_0_t* record = output->record();
  record->enable = tuning.enable;
  record->iir_luma_power = tuning.iir_luma_power;
  record->iir_chroma_power = tuning.iir_chroma_power;
  // The only derived register of the spatial block; see noise_model_radius for the mapping and its
  // edge values.
  record->noise_model_radius = noise_model_radius(tuning.noise_model_radius);
  // All sixteen luma table values are the same constant and do not depend on tuning.
  for (int32_t& value : record->lumaLUT_v) value = kLumaLutValue;
  tnr7::copy_array(kLumaLutBins, record->lumaLUT_v_bins);
  tnr7::copy_array(kLumaLutLimits, record->lumaLUT_v_limits);
  tnr7::copy_array(kNoiseModelGainLimits, record->nmGain_h_limits);
  tnr7::copy_array(kNoiseModelGainLimits, record->nmGain_iir_limits);
  // Both noise-model gains start at 128, which lies inside the 723..3132 limit pair only if the
  // hardware reads them on a different scale; the code writes them as given.
  record->nmGain_h = 128;
  record->nmGain_iir = 128;
  // The update limit and coefficient are fixed here, unlike the motion-statistics block, which
  // takes them from tuning.
  record->update_limit = 128;
  record->update_coeff = 1023;
  // Placeholders until the per-frame stage writes the tuned strengths.
  record->luma_strength = 51;
  record->chroma_strength = 64;
  return 0;
}

int32_t RuxKernel_tnr7_spatial_1_0::jeb_wug_compute_tnr7_spatial_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_spatial_1_0_t& tuning = *std::get<0>(in);
  // Per frame, only the two strengths are refreshed, overwriting the stream-constant placeholders.
  output->record()->luma_strength = tuning.luma_strength;
  output->record()->chroma_strength = tuning.chroma_strength;
  return 0;
}

}  // namespace rux

// The trailing count matches the inputs unpacked: two for blend (tuning and the optional system
// input), one for the spatial block.
RUX_KERNEL_CLASS_COMPUTE(tnr7_blend_1_0, rux::RuxKernel_tnr7_blend_1_0, 2)
RUX_KERNEL_CLASS_COMPUTE(tnr7_spatial_1_0, rux::RuxKernel_tnr7_spatial_1_0, 1)
