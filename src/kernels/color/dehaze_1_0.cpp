// Dehaze block configuration (dehaze_1_0): the haze model from the tuning, a fixed YUV-to-RGB
// matrix, the block's statistics fields cleared for one fragment, and the fragment size.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "records/tables/tone_tables.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

namespace {

// The tuning holds the block's fields from enable to cu_power_slopes in the record's own order.
constexpr std::size_t kTunedBytes =
    offsetof(jeb_rux_algo_dehaze_1_0_t, cu_power_slopes) + sizeof(jeb_rux_algo_dehaze_1_0_t::cu_power_slopes);
// Only the end field is compared. The memcpy of kTunedBytes below relies on the whole leading span
// matching field for field.
static_assert(offsetof(jeb_rux_isp_dehaze_1_0_t, cu_power_slopes) ==
                  offsetof(jeb_rux_algo_dehaze_1_0_t, cu_power_slopes),
              "the tuned fields share the record's layout");

}  // namespace

// gate is told whether run_kernel and the tuning are present and whether the kernel is enabled.
// Missing inputs log first and then take the same fallback as a disabled kernel.
int32_t RuxKernel_dehaze_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto* tuning = std::get<0>(in);
  // The fallback writes the block disabled, with the table YUV-to-RGB matrix and the output size
  // as its fragment. The other fields are left as they were.
  const auto fallback = [run_kernel](Record* r) {
    r->enable = 0;
    std::copy(tone_tables::kCCMYuv2rgbMatrix, tone_tables::kCCMYuv2rgbMatrix + 9, r->CCM_yuv2rgb_matrix);
    set_resolution(run_kernel, r);
  };
  const auto missing = [run_kernel, tuning, fallback](Record* r) {
    jeb_log(0,
            "JEBRUX: ERROR: Mandatory parameters missing. dehaze_1_0 uses defaults. Rux inputs: run_kernels: %p, "
            "dehaze_1_0: %p",
            static_cast<const void*>(run_kernel), static_cast<const void*>(tuning));
    fallback(r);
  };
  return contract::gate(record, run_kernel != nullptr && tuning != nullptr, contract::enabled(run_kernel), missing,
                        fallback);
}

// Has nothing to precompute; all work is in the per-frame step.
int32_t RuxKernel_dehaze_1_0::jeb_wug_compute_dehaze_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                         const Inputs& /*in*/, OutputType* /*output*/) {
  return 0;
}

int32_t RuxKernel_dehaze_1_0::jeb_wug_compute_dehaze_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                         OutputType* output) {
  jeb_rux_isp_dehaze_1_0_t* record = output->record();
  // Copies the tuning byte for byte from its start through cu_power_slopes, so the tuned fields
  // need no per-field assignment.
  std::memcpy(record, std::get<0>(in), kTunedBytes);
  record->max_h_for_update = 10922;
  std::copy(tone_tables::kCCMYuv2rgbMatrix, tone_tables::kCCMYuv2rgbMatrix + 9, record->CCM_yuv2rgb_matrix);
  record->max_uv_haze_color = 4915;
  // The accumulators are reset and the frame is set up as one fragment (number 0 of 1) with zero
  // pixel count.
  record->fragment_h_acc = 0;
  record->fragment_x1_acc = 0;
  record->fragment_x2_acc = 0;
  record->fragment_pixel_counter = 0;
  record->fragment_number = 0;
  record->fragments_in_total = 1;
  record->fragments_overlap = 100;
  record->pixels_in_total = 0;
  set_resolution(run_kernel, record);
  return 0;
}

void RuxKernel_dehaze_1_0::set_resolution(const jeb_isp_vmo_run_kernels* run_kernel, Record* record) {
  // Without a resolution history the fragment size keeps whatever the record already held.
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return;
  // The fragment spans the whole output frame because fragments_in_total is 1.
  record->fragment_height = run_kernel->resolution_history->output_height;
  record->fragment_width = run_kernel->resolution_history->output_width;
}

const quz::vector<RuxKernel_dehaze_1_0::callPair, 2> RuxKernel_dehaze_1_0::mCallPairs = {
    {&RuxKernel_dehaze_1_0::jeb_wug_compute_dehaze_1_0_stream_constant, nullptr},
    {&RuxKernel_dehaze_1_0::jeb_wug_compute_dehaze_1_0, always_changed()},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(dehaze_1_0, rux::RuxKernel_dehaze_1_0, 1)
