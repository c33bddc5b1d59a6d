// Bayer-to-image downscalers (b2i_ds_1_0_0, b2i_ds_1_0_1): one Q16 ratio and start offsets from
// the entry's resolution information, and the same filter table for both directions in one of
// four shapes (triangle, cubic, unity, windowed sinc) chosen by tuning.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/geometry/scaler_filters.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/isp/scalers.h"

namespace rux {

namespace {

constexpr int kLutSize = 129;
constexpr int32_t kTapLimit = 1023;
constexpr int64_t kUnitRatio = 65536;   // Q16 1.0
constexpr int64_t kMaxRatio = 2097151;  // just under 32.0
constexpr double kPi = 3.14159265358979323846;

// Writes the filter taps of `kernel_type` into both tables (a type outside 0..3 writes nothing).
template <typename Record>
void write_taps(Record* record, int32_t kernel_width, int32_t kernel_type, int32_t vertical_ratio) {
  const int32_t a_int = std::max(2, vertical_ratio / 65536);
  const int32_t w = std::min(std::max(kernel_width, 1), a_int);
  auto put = [record](int i, float v) {
    const int32_t tap = scaler_tap(v, kTapLimit);
    record->vkernel_LUT[i] = tap;
    record->hkernel_LUT[i] = tap;
  };
  int count = 0;  // taps computed; the rest of the table is 0
  switch (kernel_type) {
    case 0: {  // triangle over w output pixels
      count = 128 * w / a_int;
      const float peak = static_cast<float>(1024 / w);
      for (int i = 0; i < count; ++i) put(i, (1.0f - static_cast<float>(i) / static_cast<float>(count)) * peak);
      break;
    }
    case 1: {  // cubic convolution, a in hundredths of the tuning width
      count = 256 / a_int;
      const float a = static_cast<float>(kernel_width) / 100.0f;
      for (int i = 0; i < count; ++i) {
        put(i, bicubic_kernel(static_cast<float>(2 * i) / static_cast<float>(count), a) * 1024.0f);
      }
      break;
    }
    case 2:  // unity: no filtering
      count = 1;
      put(0, 1023.0f);
      break;
    case 3: {  // windowed sinc
      count = 128 * w / a_int;
      put(0, 1023.0f);
      const float step = static_cast<float>(kPi) * (2.0f / static_cast<float>(count));
      float x = 0.0f;
      for (int i = 1; i < count; ++i) {
        x += step;
        put(i, std::sin(x) * (2.0f / (x * x)) * std::sin(x / 2.0f) * 1024.0f);
      }
      break;
    }
    default:
      return;
  }
  for (int i = count; i < kLutSize; ++i) put(i, 0.0f);
}

// The computation shared by both downscalers, for an enabled entry with its tuning record and
// resolution information.
template <typename Tuning, typename Record>
int32_t compute_downscale(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* tuning, Record* record) {
  const jeb_isp_vmo_resolution_info* res = run_kernel->resolution_info;
  if (res->output_width < 1 || res->output_height < 1) {
    record->enable = 0;
    return 0;
  }
  record->input_height = res->input_height;
  if (res->output_width == res->input_width && res->output_height == res->input_height) {
    set_ineffective_values(record);
    return 0;
  }
  record->enable = 1;
  record->output_height = res->output_height;
  record->output_width = res->output_width;

  // Ratios of the cropped input over the output; the products are taken in 64 bits.
  const jeb_rectangle& crop = res->input_crop;
  const int64_t cropped_h = int64_t{res->input_height} - crop.top - crop.bottom;
  const int64_t cropped_w = int64_t{res->input_width} - crop.left - crop.right;
  const int32_t rv = clamp_to_field(cropped_h * 65536 / res->output_height, kUnitRatio, kMaxRatio);
  const int32_t rh = clamp_to_field(cropped_w * 65536 / res->output_width, kUnitRatio, kMaxRatio);
  const int32_t ratio = std::min(rv, rh);
  record->scaling_ratio = ratio;
  const int64_t half_excess = (ratio - kUnitRatio) / 2;
  record->horizontal_offset = clamp_to_field(int64_t{crop.left} * 65536 + half_excess, INT32_MIN, INT32_MAX);
  record->vertical_offset = clamp_to_field(int64_t{crop.top} * 65536 + half_excess, INT32_MIN, INT32_MAX);

  write_taps(record, tuning->kernel_width, tuning->kernel_type, rv);
  return 0;
}

}  // namespace

template <typename Derived, typename Output, typename Signature>
int32_t B2iDsKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       Record* record) {
  return contract::gate(record, run_kernel != nullptr && std::get<0>(in) != nullptr,
                        contract::enabled(run_kernel) && run_kernel->resolution_info != nullptr,
                        contract::WriteDefaults{}, contract::WriteNoop{});
}

template <typename Derived, typename Output, typename Signature>
int32_t B2iDsKernel<Derived, Output, Signature>::stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                 const Inputs& in, Output* output) {
  return compute_downscale(run_kernel, std::get<0>(in), output->record());
}

}  // namespace rux

const std::vector<RuxKernel_b2i_ds_1_0_0::callPair> RuxKernel_b2i_ds_1_0_0::mCallPairs = {
    {&RuxKernel_b2i_ds_1_0_0::jeb_wug_compute_b2i_ds_1_0_0_stream_constant, nullptr},
};

namespace rux {

const quz::vector<RuxKernel_b2i_ds_1_0_1::callPair, 1> RuxKernel_b2i_ds_1_0_1::mCallPairs{
    {&RuxKernel_b2i_ds_1_0_1::jeb_wug_compute_b2i_ds_1_0_1_stream_constant, nullptr},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(b2i_ds_1_0_0, RuxKernel_b2i_ds_1_0_0, 1)
RUX_KERNEL_CLASS_COMPUTE(b2i_ds_1_0_1, rux::RuxKernel_b2i_ds_1_0_1, 1)
