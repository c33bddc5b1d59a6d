// Upscaler 1.0 of the YUV pipe: a cropper (the input crop of the resolution information)
// followed by an upscaler of up to 8x with one Q16 ratio and luma and chroma filter tables
// (triangle or cubic convolution).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/geometry/scaler_filters.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"

const std::vector<RuxKernel_upscaler_1_0::callPair> RuxKernel_upscaler_1_0::mCallPairs = {
    {&RuxKernel_upscaler_1_0::jeb_wug_compute_upscaler_1_0_stream_constant, nullptr},
};

// check requires tuning, resolution information and output sizes of at least 1. contract::gate
// gets a no-op writer and a second writer that sets the ineffective values and the resolutions.
// That writer clears upscale_enable after SetResolutions, which sets it to 1, so the order of
// those calls matters.
int32_t RuxKernel_upscaler_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const jeb_isp_vmo_resolution_info* res = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  const bool present = rux::input<rux::jeb_rux_algo_upscaler_1_0_t>(in) != nullptr && res != nullptr &&
                       res->output_width >= 1 && res->output_height >= 1;
  return rux::contract::gate(record, present, rux::contract::enabled(run_kernel), rux::contract::WriteNoop{},
                             [this, run_kernel](Record* r) {
                               set_ineffective_values(r);
                               SetResolutions(run_kernel, r);
                               r->upscale_enable = 0;
                             });
}

void RuxKernel_upscaler_1_0::SetResolutions(const jeb_isp_vmo_run_kernels* run_kernel, Record* record) {
  const jeb_isp_vmo_resolution_info& res = *run_kernel->resolution_info;
  record->upscale_enable = 1;
  record->output_height = res.output_height;
  record->output_width = res.output_width;
  record->cropper_input_width = res.input_width;
  record->cropper_input_height = res.input_height;
  record->cropper_x_output_offset = res.input_crop.left;
  record->cropper_y_output_offset = res.input_crop.top;
  // The cropped sizes are formed in 64 bits, so subtracting both crops cannot overflow; they are
  // then clamped into int32 for the record.
  const int64_t cw = int64_t{res.input_width} - res.input_crop.left - res.input_crop.right;
  const int64_t ch = int64_t{res.input_height} - res.input_crop.top - res.input_crop.bottom;
  const int32_t cw32 = rux::clamp_to_field(cw, INT32_MIN, INT32_MAX);
  const int32_t ch32 = rux::clamp_to_field(ch, INT32_MIN, INT32_MAX);
  record->cropper_output_width = cw32;
  record->cropper_output_height = ch32;
  record->upscale_input_height = ch32;
  record->upscale_input_width = cw32;
  // The smaller ratio as an unsigned value: a negative cropped size counts as the largest.
  auto ratio = [](int64_t size, int32_t out) { return size < 0 ? INT64_MAX : size * 65536 / out; };
  // The Q16 input-over-output ratio takes the smaller axis and stays within 8192 (1/8) and 65536
  // (1.0). A cropped width of 1920 going to 3840 gives 32768, while an output smaller than the
  // input clamps to 65536.
  record->scaling_ratio =
      rux::clamp_to_field(std::min(ratio(cw, res.output_width), ratio(ch, res.output_height)), 8192, 65536);
}

float RuxKernel_upscaler_1_0::bicubic(float x, float a) { return rux::bicubic_kernel(x, a); }

int32_t RuxKernel_upscaler_1_0::jeb_wug_compute_upscaler_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const auto* params = rux::input<rux::jeb_rux_algo_upscaler_1_0_t>(in);
  jeb_rux_isp_upscaler_1_0_t* record = output->record();
  SetResolutions(run_kernel, record);
  // A nonzero kernel_type builds a cubic table in Q10 with a = kernel_width / 100 (-50 gives
  // -0.5). It is sampled at x = i / 64 from 0 to 127/64, so entry 0 is 1024 and entry 64 (x = 1)
  // is 0. Luma and chroma share the table.
  if (params->kernel_type != 0) {
    const float a = static_cast<float>(params->kernel_width) / 100.0f;
    float x = 0.0f;
    for (int i = 0; i < 128; ++i) {
      const int32_t tap = rux::scaler_tap(bicubic(x, a) * 1024.0f, 1024);
      record->kernel_LUT[i] = tap;
      record->chroma_kernel_LUT[i] = tap;
      x += 1.0f / 64.0f;
    }
  } else {
    for (int i = 0; i < 128; ++i) {
      // Triangle tables: a kernel_width below 2 gives 1024 - 16i, reaching 0 at i = 64; otherwise
      // the luma table is 512 - 4i, from 512 down to 4. Chroma is always 1024 - 8i, from 1024 down
      // to 8.
      if (params->kernel_width < 2) {
        record->kernel_LUT[i] = i < 64 ? 1024 - 16 * i : 0;
      } else {
        record->kernel_LUT[i] = 512 - 4 * i;
      }
      record->chroma_kernel_LUT[i] = 1024 - 8 * i;
    }
  }
  // Entry 128 is zeroed on both paths, so each table holds 129 entries ending in zero.
  record->kernel_LUT[128] = 0;
  record->chroma_kernel_LUT[128] = 0;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(upscaler_1_0, RuxKernel_upscaler_1_0, 1)
