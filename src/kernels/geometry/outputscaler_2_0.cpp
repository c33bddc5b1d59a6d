// Output scaler 2.0 of the YUV pipe: one Q16 downscale ratio for both directions, luma start
// phases and chroma start phases that follow the chroma siting, and 129-tap luma and chroma
// filter tables (triangle or cubic convolution).
#include <algorithm>
#include <cstdint>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/geometry/scaler_filters.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"

namespace rux {

namespace {

using Output = jeb_rux_outputscaler_2_0_output;

// Both filter tables are 129 entries long. Each tap count used below is at most 128, so the zero
// fill always covers at least the last entry.
constexpr int kLutSize = 129;
constexpr int32_t kTapLimit = 1024;
constexpr int64_t kUnitRatio = 65536;
constexpr int64_t kMaxRatio = 1048576;  // 16x

// Sets enable to 0 in both the hardware field and the record so the two agree. Fields written
// before the call, such as output size, ratio and offsets, keep their values.
void set_bypass(Output* output) {
  output->local_hw_set_enable(0);
  output->record()->enable = 0;
}

// Q16 chroma start phase from its siting term: 0 up to -0.25, 7.5 at most.
int32_t chroma_phase(float value) {
  // Values between -0.25 and 0 are not raised to 0 but truncated toward zero: -0.125 gives -8192.
  if (value <= -0.25f) return 0;
  if (value >= 7.5f) return 491520;
  return rux::numeric::trunc_to_int(static_cast<double>(value * 65536.0f));
}

// `count` taps of the cubic convolution sampled from 0 in steps of 2 / count, then zeros.
template <typename Set>
void cubic_taps(int count, float a, int32_t* lut, Set set) {
  // The `count` taps sample x over [0, 2). For example, 128 taps step by 1/64.
  const float step = 2.0f / static_cast<float>(count);
  float x = 0.0f;
  for (int i = 0; i < count; ++i) {
    const int32_t tap = scaler_tap(bicubic_kernel(x, a) * 1024.0f, kTapLimit);
    set(tap, i);
    lut[i] = tap;
    x += step;
  }
}

// A triangle of `count` taps falling from 1024 / width by equal steps.
template <typename Set>
int triangle_taps(int32_t width, int32_t ratio_int, int32_t* lut, Set set) {
  // The width is clamped to at most ratio_int, so count is at most 128. Width 3 at ratio 4 gives
  // 96 taps.
  const int count = 128 * width / ratio_int;
  const float peak = 1024.0f / static_cast<float>(width);
  // The last tap is peak minus (count - 1) falls, which equals one fall, so the triangle ends just
  // above zero.
  const float fall = peak / static_cast<float>(count);
  float value = peak;
  for (int i = 0; i < count; ++i) {
    const int32_t tap = scaler_tap(value, kTapLimit);
    set(tap, i);
    lut[i] = tap;
    value -= fall;
  }
  // The caller zero-fills the table from this count onward.
  return count;
}

}  // namespace

const quz::vector<RuxKernel_outputscaler_2_0::callPair, 1> RuxKernel_outputscaler_2_0::mCallPairs{
    {&RuxKernel_outputscaler_2_0::jeb_wug_compute_outputscaler_2_0_stream_constant, nullptr}};

int32_t RuxKernel_outputscaler_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto* params = input<jeb_rux_algo_outputscaler_2_0_t>(in);
  const jeb_isp_vmo_resolution_info* res = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  auto bypass = [](Record* r) { r->enable = 0; };
  // The log names the first missing input. When all inputs are present, the failure is that
  // sizes_usable rejected the resolution. Both handlers set enable to 0.
  auto missing = [&](Record* r) {
    if (run_kernel == nullptr || params == nullptr) {
      jeb_log(0,
              "JEBRUX: ERROR: Mandatory parameters missing. outputscaler_2_0 set to bypass. Rux inputs: "
              "run_kernels: %p, outputscaler_2_0: %p",
              static_cast<const void*>(run_kernel), static_cast<const void*>(params));
    } else if (res == nullptr) {
      jeb_log(0,
              "JEBRUX: ERROR: Mandatory parameters missing. outputscaler_2_0 set to bypass. "
              "run_kernels->resolution_info: %p",
              static_cast<const void*>(res));
    } else {
      jeb_log(0,
              "JEBRUX: ERROR: outputscaler_2_0: input resolution invalid. Block disabled. outputscaler_2_0 set to "
              "bypass.");
    }
    bypass(r);
  };
  return contract::gate(record, params != nullptr && res != nullptr && sizes_usable(*res),
                        contract::enabled(run_kernel), missing, bypass);
}

int32_t RuxKernel_outputscaler_2_0::jeb_wug_compute_outputscaler_2_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto* params = input<jeb_rux_algo_outputscaler_2_0_t>(in);
  // resolution_info is read without a null test here; check tests it.
  const jeb_isp_vmo_resolution_info& res = *run_kernel->resolution_info;
  jeb_rux_isp_outputscaler_2_0_t* record = output->record();

  output->local_hw_set_enable(1);
  record->enable = 1;
  output->local_hw_set_output_height(res.output_height);
  record->output_height = res.output_height;
  output->local_hw_set_output_width(res.output_width);
  record->output_width = res.output_width;

  // Ratio of input over output (the smaller of the two axes), 1x to 16x; products in 64 bits.
  const int64_t rh = int64_t{res.input_width} * 65536 / res.output_width;
  // Example: 1920x1080 to 1280x720 gives rh = rv = 98304 (1.5x). The smaller of the two ratios is
  // clamped to 1x..16x, so upscaling also reports 65536.
  const int64_t rv = int64_t{res.input_height} * 65536 / res.output_height;
  const int32_t g = clamp_to_field(std::min(rh, rv), kUnitRatio, kMaxRatio);
  output->local_hw_set_scaling_ratio(g);
  record->scaling_ratio = g;
  // The luma start phase is half of the ratio's excess over 1: 98304 gives (98304 - 65536) / 2 =
  // 16384, a quarter pixel.
  const int32_t v = (g - 65536) / 2;
  output->local_hw_set_horizontal_offset_luma(v);
  record->horizontal_offset_luma = v;
  output->local_hw_set_vertical_offset_luma(v);
  record->vertical_offset_luma = v;

  float fh = 0.5f, fv = 0.5f;  // chroma siting factors
  // Position 1 co-sites chroma horizontally, and position 2 co-sites it in both directions. Any
  // other value keeps the centred 0.5.
  if (params->yuv_format_chroma_pos == 1) {
    fh = 0.0f;
  } else if (params->yuv_format_chroma_pos == 2) {
    fh = 0.0f;
    fv = 0.0f;
  }
  const float gf = static_cast<float>(g) / 65536.0f;
  const float vf = static_cast<float>(v) / 65536.0f;
  // At 1.5x with v 0.25: centred siting gives (0.75 + 0.25 - 0.5) * 0.5 = 0.25, or 16384. Co-sited
  // gives (0.25 - 0.5) * 0.5 = -0.125, or -8192.
  const int32_t ch = chroma_phase((fh * gf + vf - 0.5f) * 0.5f);
  const int32_t cv = chroma_phase((fv * gf + vf - 0.5f) * 0.5f);
  output->local_hw_set_horizontal_offset_chroma(ch);
  record->horizontal_offset_chroma = ch;
  output->local_hw_set_vertical_offset_chroma(cv);
  record->vertical_offset_chroma = cv;

  // Nothing to scale on an unchanged axis with the chroma phases on the luma ones.
  if ((res.output_height == res.input_height || res.output_width == res.input_width) && ch == v && cv == v) {
    set_bypass(output);
    return 0;
  }
  // An odd height only logs a warning; the tables are still built.
  if (res.output_height % 2 != 0) {
    jeb_log(2, "JEBRUX: WARNING: outputscaler_2_0: output vertical resolution not even");
  }

  // j is the integer part of the ratio, but at least 2, and k is half of j. For example, 1.5x
  // gives j 2 and k 1, while 4x gives j 4 and k 2.
  const int32_t j = std::max(2, g / 65536);
  const int32_t k = j / 2;
  auto set_luma = [output](int32_t tap, int i) {
    output->local_hw_set_array_kernel_LUT(tap, static_cast<unsigned>(i));
  };
  auto set_chroma = [output](int32_t tap, int i) {
    output->local_hw_set_array_chroma_kernel_LUT(tap, static_cast<unsigned>(i));
  };
  int luma_count = 0, chroma_count = 0;
  if (params->kernel_type != 0) {
    const float a = static_cast<float>(params->kernel_width) / 100.0f;
    // j 2 gives 128 luma taps and k 1 gives 128 chroma taps. At 16x there are 16 luma taps and 16
    // chroma taps.
    luma_count = 256 / j;
    chroma_count = 128 / k;
    cubic_taps(luma_count, a, record->kernel_LUT, set_luma);
    cubic_taps(chroma_count, a, record->chroma_kernel_LUT, set_chroma);
  } else {
    const int32_t width = std::clamp(params->kernel_width, 1, j);
    // The chroma width is half the luma width, truncated, and clamped to 1..k. For example,
    // kernel_width 3 at j 4 gives 1, so 64 chroma taps.
    const int32_t chroma_width =
        std::clamp(rux::numeric::trunc_to_int(static_cast<double>(params->kernel_width) * 0.5), 1, k);
    luma_count = triangle_taps(width, j, record->kernel_LUT, set_luma);
    chroma_count = triangle_taps(chroma_width, k, record->chroma_kernel_LUT, set_chroma);
  }
  // Zero-fills each table from its tap count up to 129, in both the hardware and the record.
  for (int i = luma_count; i < kLutSize; ++i) {
    set_luma(0, i);
    record->kernel_LUT[i] = 0;
  }
  for (int i = chroma_count; i < kLutSize; ++i) {
    set_chroma(0, i);
    record->chroma_kernel_LUT[i] = 0;
  }
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(outputscaler_2_0, rux::RuxKernel_outputscaler_2_0, 1)
