// RGBS statistics grid, version 1.0 (see rgbs_grid_1_0.h). The grid starts at the frame's origin
// and its stored ends are held to the register's range; missing inputs give the record's
// defaults and a disabled kernel its no-op values, both as success.
#include "kernels/stats/rgbs_grid_1_0.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/stats/awb_statistics_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/awb_hdr_stats.h"

namespace rux {

namespace common = awb_statistics;

// Only a stream-constant stage is listed, so every field below is computed in that single stage
// with no per-frame update.
const quz::vector<RuxKernel_rgbs_grid_1_0::callPair, 1> RuxKernel_rgbs_grid_1_0::mCallPairs = {
    {&RuxKernel_rgbs_grid_1_0::jeb_wug_compute_rgbs_grid_1_0_stream_constant, nullptr},
};

namespace {

// Grid limits in cells, combined below with the tuning's max_grid_width / max_grid_height.
constexpr int32_t kMaxGridWidth = 96;
constexpr int32_t kMaxGridHeight = 72;
// Largest block as a power of two: blocks of up to 2^8 = 256 pixels.
constexpr int32_t kMaxBlockLog2 = 8;
// Written to every channel's rgbs_thr_cx.
constexpr int32_t kSaturationThreshold = 32000;
// correct_2x2_ir_pattern looks for kIrId in the 2x2 cell and writes kIrOwnId in its place;
// calculate_copy_out_components then looks for kIrOwnId.
constexpr int32_t kIrId = 3;
constexpr int32_t kIrOwnId = 4;

// The 2x2 ids in the order they are searched.
int32_t* pattern_2x2(jeb_rux_isp_rgbs_grid_1_0_t* r, int i) {
  // Search order pat_00, pat_01, pat_10, pat_11; `i` must be 0..3.
  int32_t* const fields[4] = {&r->pat_00, &r->pat_01, &r->pat_10, &r->pat_11};
  return fields[i];
}

}  // namespace

int32_t RuxKernel_rgbs_grid_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [general_data, parameters, system_api] = in;
  return contract::gate(
      record, run_kernel != nullptr && general_data != nullptr && parameters != nullptr && system_api != nullptr,
      contract::enabled(run_kernel), contract::WriteDefaults{}, contract::WriteNoop{});
}

int32_t RuxKernel_rgbs_grid_1_0::jeb_wug_compute_rgbs_grid_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto [general_data, parameters, system_api] = in;
  jeb_rux_isp_rgbs_grid_1_0_t* record = output->record();

  const common::awb_colour_setup colour = common::make_colour_setup(general_data, run_kernel->resolution_history);
  // The grid cannot be sized without the frame's resolution history, so the statistics are turned
  // off and the stage fails with -1.
  if (run_kernel->resolution_history == nullptr) {
    common::log_disabled_or_missing();
    record->rgbs_en = 0;
    return -1;
  }

  record->sensor_mode = colour.sensor_mode;
  record->rgbs_incl_sat = 1;
  record->x_start = 0;
  record->y_start = 0;
  for (int32_t& threshold : record->rgbs_thr_cx) threshold = kSaturationThreshold;
  const common::awb_grid_rule rule = {common::max_cells(&parameters->max_grid_width, kMaxGridWidth),
                                      common::max_cells(&parameters->max_grid_height, kMaxGridHeight),
                                      kMaxBlockLog2,
                                      0,
                                      0,
                                      common::grid_start::origin,
                                      true,
                                      common::shift_rule::rgbs};
  // compute_awb_grid sets the grid fields and rgbs_en; on a non-zero result the IR id, byte count
  // and components are not written.
  const int32_t result = common::compute_awb_grid(*run_kernel->resolution_history, colour, rule,
                                                  &jeb_rux_isp_rgbs_grid_1_0_t::rgbs_en, record);
  if (result != 0) return result;

  // Must run before calculate_copy_out_components, which decides its value by whether kIrOwnId is
  // present.
  correct_2x2_ir_pattern(output, general_data->color_order);
  int32_t min_out_bytes = 0;
  calculate_min_out_bytes(system_api, record->grid_width, &min_out_bytes);
  // Held to 0..8; calculate_min_out_bytes itself only yields 0, 2 or 4.
  record->min_out_bytes_per_cell = min_out_bytes < 0 ? 0 : min_out_bytes > 8 ? 8 : min_out_bytes;
  calculate_copy_out_components(output, &record->copy_out_components);
  record->output_packed = colour.packed > 0 ? 1 : 0;
  return 0;
}

void RuxKernel_rgbs_grid_1_0::correct_2x2_ir_pattern(OutputType* output, uint32_t colour_order) {
  // Only colour orders 4 to 11 get the IR rewrite; every other order leaves the pattern as
  // written.
  if (colour_order < 4 || colour_order > 11) return;
  jeb_rux_isp_rgbs_grid_1_0_t* record = output->record();
  for (int i = 0; i < 4; ++i) {
    int32_t* id = pattern_2x2(record, i);
    // Only the first kIrId found is rewritten: with pat_00 = 3 and pat_11 = 3, pat_00 becomes 4
    // and pat_11 stays 3.
    if (*id != kIrId) continue;
    // The normalised cell never has its IR pixel on the diagonal pat_01 / pat_10.
    if (i == 1) jeb_log(0, "JEBRUX: ERROR: rgbs_grid_1_0: 2x2 IR found from pat_01, this should not happen.");
    if (i == 2) jeb_log(0, "JEBRUX: ERROR: rgbs_grid_1_0: 2x2 IR found from pat_10, this should not happen.");
    *id = kIrOwnId;
    return;
  }
}

// Looks at the top-left 2x2 fields only; the 4x4 variant below checks all 16.
bool RuxKernel_rgbs_grid_1_0::is_color_id_used_2x2(const OutputType* output, int32_t id) {
  const jeb_rux_isp_rgbs_grid_1_0_t& r = *output->record();
  return r.pat_00 == id || r.pat_01 == id || r.pat_10 == id || r.pat_11 == id;
}

bool RuxKernel_rgbs_grid_1_0::is_color_id_used_4x4(const OutputType* output, int32_t id) {
  const jeb_rux_isp_rgbs_grid_1_0_t& r = *output->record();
  const int32_t ids[16] = {r.pat_00, r.pat_01, r.pat_02, r.pat_03, r.pat_10, r.pat_11, r.pat_12, r.pat_13,
                           r.pat_20, r.pat_21, r.pat_22, r.pat_23, r.pat_30, r.pat_31, r.pat_32, r.pat_33};
  for (int32_t v : ids) {
    if (v == id) return true;
  }
  return false;
}

void RuxKernel_rgbs_grid_1_0::calculate_min_out_bytes(const jeb_rux_system_api_rgbs_grid_1_0_t* system_api,
                                                      int32_t size, int32_t* bytes) {
  // The grid width picks the padding: 64 gives 0; 96 (96 % 64 = 32, 96 % 32 = 0) gives 2; 80 (80 %
  // 32 = 16, 80 % 16 = 0) gives 4; 72 (72 % 16 = 8) gives 0. A null or disabled system API always
  // gives 0.
  if (system_api == nullptr || system_api->min_out_bytes_enable == 0 || size % 64 == 0) {
    *bytes = 0;
  } else if (size % 32 == 0) {
    *bytes = 2;
  } else if (size % 16 == 0) {
    *bytes = 4;
  } else {
    *bytes = 0;
  }
}

void RuxKernel_rgbs_grid_1_0::calculate_copy_out_components(const OutputType* output, uint32_t* components) {
  const int32_t mode = output->record()->sensor_mode;
  // Sensor mode 1 copies nothing without an own IR id, and otherwise picks between two masks by
  // whether id 0 is also in the 2x2 cell. Mode 2 copies nothing when id 0 or 7 appears anywhere in
  // the 4x4 cell. Any other mode copies nothing.
  if (mode == 1) {
    if (!is_color_id_used_2x2(output, kIrOwnId)) {
      *components = 0;
    } else {
      *components = is_color_id_used_2x2(output, 0) ? 4096u : 7u;
    }
  } else if (mode == 2) {
    *components = is_color_id_used_4x4(output, 0) || is_color_id_used_4x4(output, 7) ? 0u : 0x90000007u;
  } else {
    *components = 0;
  }
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(rgbs_grid_1_0, rux::RuxKernel_rgbs_grid_1_0, 3)
