// Temporal noise reduction tnr5v1 (see vmo_tnr5v1.h).
#include "kernels/nr/vmo_tnr5v1.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr5.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_vmo_tnr5v1_t;

// Centre of the radial grid in cells: half the number of whole or partial cells across `size`.
int32_t grid_centre(int32_t size, int32_t block) {
  // The cell count is ceil(size / block), formed in 64 bits so that size + block - 1 cannot
  // overflow. For example, 1920 pixels in 64-pixel blocks is 30 cells, so the centre is 15.
  const int64_t cells = (static_cast<int64_t>(size) + block - 1) / block;
  // Half the cell count is held to 5..300. A 100-pixel size in 64-pixel blocks is 2 cells, so half
  // is 1, which is raised to 5.
  return static_cast<int32_t>(std::clamp<int64_t>(cells / 2, 5, 300));
}

// A global motion argument scaled for the local one, rounded, at most 32767.
int32_t local_argument(int32_t global, float factor) {
  // Only the upper end is capped, and a negative product passes through. For example, 1000 × 1.2
  // rounds to 1200, while 30000 × 2.5 = 75000 becomes 32767.
  return std::min(rux::numeric::round_half_away_f(static_cast<float>(global) * factor), 32767);
}

}  // namespace

// There are two stages in this order. The stream-constant stage has no change test and writes only
// defaults. The full stage is paired with always_changed().
const std::vector<RuxKernel_vmo_tnr5v1::callPair> RuxKernel_vmo_tnr5v1::mCallPairs = {
    {&RuxKernel_vmo_tnr5v1::jeb_wug_compute_vmo_tnr5v1_stream_constant, nullptr},
    {&RuxKernel_vmo_tnr5v1::jeb_wug_compute_vmo_tnr5v1, always_changed()},
};

// Both stages share this gate. It checks that tuning, shading, run_kernel and its resolution
// history are all present, and passes that result and enabled(run_kernel) to gate with the
// write-defaults and no-op policies. A non-zero return stops the caller. The shading input is only
// checked here; it is not read anywhere else in this file.
int32_t RuxKernel_vmo_tnr5v1::policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, shading] = in;
  const bool inputs_present =
      tuning != nullptr && shading != nullptr && run_kernel != nullptr && run_kernel->resolution_history != nullptr;
  return rux::contract::gate(record, inputs_present, rux::contract::enabled(run_kernel), rux::contract::WriteDefaults{},
                             rux::contract::WriteNoop{});
}

// If the gate lets the call go on, this stage lays down the record's defaults and returns 0.
int32_t RuxKernel_vmo_tnr5v1::jeb_wug_compute_vmo_tnr5v1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                         const Inputs& in, OutputType* output) {
  const int32_t status = policy(run_kernel, in, output->record());
  if (status != 0) return rux::contract::stage_result(status);
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_vmo_tnr5v1::jeb_wug_compute_vmo_tnr5v1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                         OutputType* output) {
  // Tuning is fetched before the gate, so the bypass test below can see it even when the gate
  // stops the call.
  const auto* tuning = rux::input<rux::jeb_rux_algo_vmo_tnr5_algo_t>(in);
  const int32_t status = policy(run_kernel, in, output->record());
  // A disabled kernel or a bypass in tuning shows in every record written, defaults included. An
  // absent entry (the pass over all kernels) is neither enabled nor disabled: only the tuning counts.
  if ((run_kernel != nullptr && run_kernel->enable == 0) || (tuning != nullptr && tuning->bypass != 0)) {
    output->record()->bypass = 1;
  }
  // The bypass flag is set before this return, so a call that stops here still carries it.
  if (status != 0) return rux::contract::stage_result(status);

  // Every field is written below, so the defaults need not be laid down first.
  Record* record = output->record();
  const auto copy = [](const auto& from, auto& to) { std::copy(std::begin(from), std::end(from), std::begin(to)); };
  copy(tuning->nm_luma_lut, record->nm_luma_lut);
  copy(tuning->nm_chroma_lut, record->nm_chroma_lut);
  copy(tuning->nm_spnr_lut, record->nm_spnr_lut);
  copy(tuning->spnr_lut_h, record->spnr_lut_h);
  copy(tuning->spnr_lut_v, record->spnr_lut_v);
  copy(tuning->fm_sim_lut, record->fm_sim_lut);
  copy(tuning->mvd_sim_lut, record->mvd_sim_lut);
  copy(tuning->nm_radial_lut, record->nm_radial_lut);
  copy(tuning->fm_dist_weights, record->fm_dist_weights);

  // Tuning and resolution_history are both part of the presence check in policy, which ran before
  // this point.
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // The radial centre is in blocks of mBlockSize, from the output size. A 1920 × 1080 output in
  // 64-pixel blocks gives 15 and 9: 1080 is 17 cells, and half of 17 is 8, which is raised to the
  // floor value? No: 17 / 2 = 8, clamped to at least 5, so the vertical centre is 8.
  record->nm_radial_x_center = grid_centre(history.output_width, mBlockSize);
  record->nm_radial_y_center = grid_centre(history.output_height, mBlockSize);
  record->nm_radial_r2_shift = tuning->nm_radial_r2_shift;
  record->co_max_content = tuning->co_max_content;

  record->co_content_shift = tuning->co_content_shift;
  record->fm_sad_shift = tuning->fm_sad_shift;
  record->fm_sim_arg_shift = tuning->fm_sim_arg_shift;
  record->mvd_sad_shift = tuning->mvd_sad_shift;
  record->mvd_arg_g_static = tuning->mvd_arg_g_static;
  record->mvd_arg_g_move = tuning->mvd_arg_g_move;
  // The local arguments are the global ones scaled by fixed factors, 1.2 for static and 2.5 for
  // moving. For example, a global static argument of 1000 gives 1200.
  record->mvd_arg_g_static_local = local_argument(tuning->mvd_arg_g_static, 1.2f);
  record->mvd_arg_g_move_local = local_argument(tuning->mvd_arg_g_move, 2.5f);

  record->pb_weight_pre_max = tuning->pb_weight_pre_max;
  record->pb_weight_in_min = tuning->pb_weight_in_min;
  record->no_fmve = tuning->no_fmve;
  record->bypass = tuning->bypass;
  record->framenumber = tuning->framenumber;
  record->g_mv_x = tuning->g_mv_x;
  record->g_mv_y = tuning->g_mv_y;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(vmo_tnr5v1, RuxKernel_vmo_tnr5v1, 2)
