#include "kernels/raw/lsc_1_2.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/lens_shading_tables.h"
#include "platform/platform.h"
#include "run/last_write.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/lens_shading.h"
#include "utils/content_memo.h"
#include "utils/lens_shading_grid.h"
#include "utils/round_and_wrap.h"

namespace rux {
namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::wrap_add;
using rux::numeric::wrap_mul;
using rux::numeric::wrap_shl;
using rux::numeric::wrap_sub;

// The companding units have 12 segments: 13 x knots, 12 y values and 12 slopes.
constexpr int kCompandSegments = 12;
constexpr int kCompandKnots = kCompandSegments + 1;
// A sensor curve has 1 to 13 points.
constexpr int kMaxSensorPoints = kCompandKnots;
// The decompression unit's output is 24-bit linear.
constexpr int kLinearBits = 24;
// Sensor input bit depths above this leave the decompression unit to the pipe decompand.
constexpr int kMaxSensorInputBits = 15;
// Slope of a vertical step of the sensor curve: the largest decompression slope.
constexpr int32_t kVerticalSlope = 67108863;
// Fraction bits of the decompression slopes.
constexpr int kSlopeFractionBits = 6;

bool usable(const vuq_parsed_pipe_compand_t* c) {
  return c != nullptr && c->enable == 1 && c->num_points == kCompandSegments && c->x_points != nullptr &&
         c->y_points != nullptr && c->slopes != nullptr;
}
bool usable(const vuq_parsed_pipe_decompand_t* d) {
  return d != nullptr && d->enable == 1 && d->num_points == kCompandSegments && d->x_points != nullptr &&
         d->y_points != nullptr && d->slopes != nullptr;
}

// A sensor curve the decompression unit can be derived from: 1 to 13 points, both point arrays,
// and an output bit depth of at most 24 (its values are scaled up to 24 bits).
bool usable_sensor_curve(const vuq_parsed_sensor_decompand_t* s) {
  return s != nullptr && s->num_points >= 1 && s->num_points <= kMaxSensorPoints && s->x_points != nullptr &&
         s->y_points != nullptr && s->output_bit_depth <= kLinearBits;
}

void copy_pipe_decompand(const vuq_parsed_pipe_decompand_t& d, jeb_rux_isp_lsc_1_2_t& r) {
  for (int i = 0; i < kCompandKnots; ++i) r.cu_decompression_x[i] = d.x_points[i];
  for (int i = 0; i < kCompandSegments; ++i) {
    r.cu_decompression_y[i] = static_cast<int32_t>(d.y_points[i]);
    r.cu_decompression_slope[i] = static_cast<int32_t>(d.slopes[i]);
  }
}

// The decompression unit from the sensor's decompanding curve of n points: its segment slopes at
// the 24-bit scale, the curve integrated from them, both padded with the last point to the unit's
// size, then the slopes taken again with 6 fraction bits between knots that differ.
void derive_from_sensor_curve(const vuq_parsed_sensor_decompand_t& s, jeb_rux_isp_lsc_1_2_t& r) {
  const int n = s.num_points;
  const int shift = kLinearBits - s.output_bit_depth;
  const uint16_t* x = s.x_points;
  const int32_t* y = s.y_points;

  int32_t k[kCompandSegments] = {};
  for (int i = 0; i + 1 < n; ++i) {
    const int32_t dx = static_cast<int32_t>(x[i + 1]) - static_cast<int32_t>(x[i]);
    if (dx == 0) {
      k[i] = kVerticalSlope;
    } else {
      const uint32_t dy = wrap_shl(static_cast<uint32_t>(wrap_sub(y[i + 1], y[i])), shift);
      k[i] = round_half_away_f(static_cast<float>(dy) / static_cast<float>(dx));
    }
  }

  int32_t Y[kCompandKnots] = {};
  Y[0] = wrap_shl(y[0], shift);
  for (int i = 1; i < n; ++i) {
    Y[i] = wrap_add(Y[i - 1], wrap_mul(static_cast<int32_t>(x[i]) - static_cast<int32_t>(x[i - 1]), k[i - 1]));
  }
  for (int i = n; i < kCompandKnots; ++i) Y[i] = Y[n - 1];

  int32_t X[kCompandKnots];
  for (int i = 0; i < kCompandKnots; ++i) X[i] = x[i < n ? i : n - 1];

  for (int i = 0; i + 1 < kCompandSegments; ++i) {
    if (X[i + 1] == X[i]) continue;
    const int32_t dy = wrap_shl(wrap_sub(Y[i + 1], Y[i]), kSlopeFractionBits);
    k[i] = round_half_away_f(static_cast<float>(dy) / static_cast<float>(X[i + 1] - X[i]));
  }

  for (int i = 0; i < kCompandKnots; ++i) r.cu_decompression_x[i] = X[i];
  for (int i = 0; i < kCompandSegments; ++i) {
    r.cu_decompression_y[i] = Y[i];
    r.cu_decompression_slope[i] = k[i];
  }
}

// The shading tables of the record this thread last wrote in place: which kept resampling each
// table holds. In steady state the grids repeat, and the 16 KB tables are left as they are.
struct TablesLeft {
  LastWrite write;
  jeb_rux_block_utils::LscTablesHeld held;
};

}  // namespace

const quz::vector<RuxKernel_lsc_1_2::callPair, 2> RuxKernel_lsc_1_2::mCallPairs = {
    {&RuxKernel_lsc_1_2::jeb_wug_compute_lsc_1_2_stream_constant, nullptr},
    {&RuxKernel_lsc_1_2::jeb_wug_compute_lsc_1_2, &RuxKernel_lsc_1_2::isChanged_lsc_1_2},
};

int32_t RuxKernel_lsc_1_2::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto* sa_results = input<jeb_qov_sa_results_v1>(in);
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr || sa_results == nullptr ||
      input<jeb_rux_system_api_lsc_1_2_t>(in) == nullptr || input<vuq_general_data_t>(in) == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: LSC: error in arguments! run_kernels: %p, direct_jeb_qov_sa_results_v1: %p",
            static_cast<const void*>(run_kernel), static_cast<const void*>(sa_results));
    record->bypass = 1;
    return -1;
  }
  return contract::gate(record, true, run_kernel->enable != 0, contract::WriteNothing{}, contract::WriteBypass{});
}

int32_t RuxKernel_lsc_1_2::jeb_wug_compute_lsc_1_2_stream_constant(const jeb_isp_vmo_run_kernels* /*entry*/,
                                                                   const Inputs& in, OutputType* output) {
  lsc_1_2_compute_companding(input<vuq_parsed_sensor_decompand_t>(in), input<vuq_parsed_pipe_compand_t>(in),
                             input<vuq_parsed_pipe_decompand_t>(in), *output->record());
  return 0;
}

int32_t RuxKernel_lsc_1_2::jeb_wug_compute_lsc_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  return lsc_1_2_compute_tables(run_kernel, in, output);
}

bool RuxKernel_lsc_1_2::isChanged_lsc_1_2(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  const auto* sa_results = input<jeb_qov_sa_results_v1>(in);
  return sa_results != nullptr && sa_results->update != 0;
}

// Companding is on only when the pipe compand and decompand are both enabled 12-segment units on
// the same pedestal; otherwise the curves are left as they are.
void RuxKernel_lsc_1_2::lsc_1_2_compute_companding(const vuq_parsed_sensor_decompand_t* sensor_decompand,
                                                   const vuq_parsed_pipe_compand_t* pipe_compand,
                                                   const vuq_parsed_pipe_decompand_t* pipe_decompand,
                                                   jeb_rux_isp_lsc_1_2_t& r) {
  r.enable_compand = 0;
  if (!usable(pipe_compand) || !usable(pipe_decompand) || pipe_compand->pedestal != pipe_decompand->pedestal) return;

  r.enable_compand = 1;
  r.linear_pedestal = static_cast<int32_t>(pipe_compand->pedestal);
  r.use_pedestal = pipe_compand->pedestal != 0 ? 1 : 0;
  for (int i = 0; i < kCompandKnots; ++i) r.cu_compression_x[i] = static_cast<int32_t>(pipe_compand->x_points[i]);
  for (int i = 0; i < kCompandSegments; ++i) {
    r.cu_compression_y[i] = pipe_compand->y_points[i];
    r.cu_compression_slope[i] = pipe_compand->slopes[i];
  }
  // A sensor of more than 15 bits, or one without a usable decompanding curve, is decompanded by
  // the pipe's own unit.
  if (!usable_sensor_curve(sensor_decompand) || sensor_decompand->input_bit_depth > kMaxSensorInputBits) {
    copy_pipe_decompand(*pipe_decompand, r);
  } else {
    derive_from_sensor_curve(*sensor_decompand, r);
  }
}

// Runs after check returned 0: the entry, its resolution history, the shading results,
// the system-API record and the sensor data are present and the kernel is enabled.
int32_t RuxKernel_lsc_1_2::lsc_1_2_compute_tables(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output) {
  const auto* sa_results = input<jeb_qov_sa_results_v1>(in);
  const auto* sve = input<jeb_rux_algo_sve_t>(in);
  const auto* exposure = input<jeb_rux_algo_exposure_parameters_t>(in);
  const auto* general_data = input<vuq_general_data_t>(in);
  const auto* system_api = input<jeb_rux_system_api_lsc_1_2_t>(in);
  const bool single_channel = system_api->single_channel_mode == 1;
  const bool two_exposure =
      sve != nullptr && exposure != nullptr && sve->enable == 1 && exposure->num_of_exposures == 2;
  bool computed = false;
  jeb_rux_isp_lsc_1_2_t* record = output->record();
  // Inside a run the tables, which only this function writes, are known while the record stays in
  // place; outside one every table is written.
  TablesLeft* left = run_in_progress() ? &this_thread_object<TablesLeft>() : nullptr;
  if (left != nullptr) {
    if (!left->write.holds(record)) left->held = {};
    left->write.forget();
  }
  const int32_t status = lens_shading::compute_shading_tables(
      run_kernel, *sa_results, general_data, single_channel, two_exposure, computed,
      lens_shading::shading_fields(*record), left != nullptr ? &left->held : nullptr);
  if (left != nullptr) {
    if (LastWrite::in_place(record)) {
      left->write.wrote(record);
    } else {
      left->held = {};
    }
  }
  if (computed) output->mOutputFlag = true;
  return status;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(lsc_1_2, rux::RuxKernel_lsc_1_2, 8)
