// Fine path of the local tone mapper (ltm_fd_1_0): the LTM powers and threshold curves of the 1-,
// 2- and 4-pixel scales and the norm curve from the tuning, the fixed square-root curve, and the
// global tone curve from the tuning's tone map.
#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/color/ltm_common.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

// Two conditions go to contract::gate: whether run_kernel and the tuning record (the first input)
// are both present, and whether the entry is enabled. The two callbacks differ. The first only
// clears enable. The second also copies the resolution history's output size into the record when
// a history exists.
int32_t RuxKernel_ltm_fd_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto disabled = [run_kernel](Record* r) {
    if (const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history) {
      r->frame_height = history->output_height;
      r->frame_width = history->output_width;
    }
    r->enable = 0;
  };
  return contract::gate(
      record, run_kernel != nullptr && std::get<0>(in) != nullptr, contract::enabled(run_kernel),
      [](Record* r) { r->enable = 0; }, disabled);
}

// Reads run_kernel and the tuning through references without testing them, so it depends on the
// presence condition that check passes to contract::gate. The stream-constant fields come wholly
// from ltm_common::write_stream_constant.
int32_t RuxKernel_ltm_fd_1_0::jeb_wug_compute_ltm_fd_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                         const Inputs& in, OutputType* output) {
  const auto* tuning = std::get<0>(in);
  jeb_rux_isp_ltm_fd_1_0_t* record = output->record();
  ltm_common::write_stream_constant(*run_kernel, *tuning, record);
  return 0;
}

int32_t RuxKernel_ltm_fd_1_0::jeb_wug_compute_ltm_fd_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in, OutputType* output) {
  // The tuple's second element, the tone map, is used only for the global tone curve; the three
  // powers and four curves are copied from the tuning unchanged.
  const auto [tuning, gtm] = in;
  jeb_rux_isp_ltm_fd_1_0_t* record = output->record();
  record->LTM_Power_4 = tuning->LTM_Power_4;
  record->LTM_Power_2 = tuning->LTM_Power_2;
  record->LTM_Power_1 = tuning->LTM_Power_1;
  ltm_common::copy_unit(tuning->cu_thr1_x, tuning->cu_thr1_y, tuning->cu_thr1_slopes, record->cu_thr1_x,
                        record->cu_thr1_y, record->cu_thr1_slopes);
  ltm_common::copy_unit(tuning->cu_thr2_x, tuning->cu_thr2_y, tuning->cu_thr2_slopes, record->cu_thr2_x,
                        record->cu_thr2_y, record->cu_thr2_slopes);
  ltm_common::copy_unit(tuning->cu_thr4_x, tuning->cu_thr4_y, tuning->cu_thr4_slopes, record->cu_thr4_x,
                        record->cu_thr4_y, record->cu_thr4_slopes);
  ltm_common::copy_unit(tuning->cu_norm_x, tuning->cu_norm_y, tuning->cu_norm_slopes, record->cu_norm_x,
                        record->cu_norm_y, record->cu_norm_slopes);
  // The global curve is laid on the norm curve's knots, taken from the tuning rather than from the
  // record. Only its y values and slopes are written here.
  ltm_common::write_gtm_curve(gtm, tuning->cu_norm_x, tuning->cu_norm_y, tuning->cu_norm_slopes, record->cu_gtm_y,
                              record->cu_gtm_slopes);
  return 0;
}

// Each pair names a compute function and a second value: nullptr for the stream-constant function,
// always_changed() for the per-frame one.
const quz::vector<RuxKernel_ltm_fd_1_0::callPair, 2> RuxKernel_ltm_fd_1_0::mCallPairs = {
    {&RuxKernel_ltm_fd_1_0::jeb_wug_compute_ltm_fd_1_0_stream_constant, nullptr},
    {&RuxKernel_ltm_fd_1_0::jeb_wug_compute_ltm_fd_1_0, always_changed()},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(ltm_fd_1_0, rux::RuxKernel_ltm_fd_1_0, 2)
