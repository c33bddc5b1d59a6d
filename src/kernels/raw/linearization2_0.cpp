/*
 * Fills the linearization record's GLU settings: eight units that each carry five segments (base
 * level, step, start bin), a table of up to 512 entries, and 4x4 masks that choose a unit for each
 * pixel position. run creates a fresh Kernel and runs the stages of mCallPairs in order. The
 * stream-constant stage always runs and builds a 257-entry table from the sensor's decompanding
 * curve, optionally passed through the pipe's companding, or from the CBD curve. part0 runs only
 * when neither curve applies; it records black levels, gains, clips and digital gain and notes any
 * change. part1 then builds the normalisation curve from bit depth, smallest black level and
 * digital gain.
 */
#include "kernels/raw/linearization2_0.h"

#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/raw/linearization_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

namespace lin = linearization;
using Record = jeb_rux_isp_linearization2_0_t;
using Kernel = RuxKernel_linearization2_0;
constexpr int kSegments = Kernel::kSegments;
constexpr int kLutEntries = Kernel::kLutEntries;
constexpr int kUnits = 8;
constexpr int kMaxStep = 9;
constexpr int kMaxStartBin = kLutEntries - 1;
// Curves of the external sources have 257 entries (256 intervals).
constexpr int kSourceIntervals = 256;
// Bit depths of the sensor's decompanding data: its linear side has at most 24 bits.
constexpr int kLinearBits = 24;
// The largest 24-bit value, the cap on decompanded linear data.
constexpr int32_t kLinearMax = 16777215;
// A packed bit depth of 0 is the depth 0: black levels of 1 or more then leave no code range and
// switch the block off.
constexpr lin::PackedZero kPackedZero = lin::PackedZero::depth_zero;

using Segment5 = int32_t[kSegments];
using Lut512 = int32_t[kLutEntries];
constexpr Segment5 Record::*kBaseLevel[kUnits] = {&Record::glu_base_level0, &Record::glu_base_level1,
                                                  &Record::glu_base_level2, &Record::glu_base_level3,
                                                  &Record::glu_base_level4, &Record::glu_base_level5,
                                                  &Record::glu_base_level6, &Record::glu_base_level7};
constexpr Segment5 Record::*kStep[kUnits] = {&Record::glu_step0, &Record::glu_step1, &Record::glu_step2,
                                             &Record::glu_step3, &Record::glu_step4, &Record::glu_step5,
                                             &Record::glu_step6, &Record::glu_step7};
constexpr Segment5 Record::*kStartBin[kUnits] = {&Record::glu_start_bin0, &Record::glu_start_bin1,
                                                 &Record::glu_start_bin2, &Record::glu_start_bin3,
                                                 &Record::glu_start_bin4, &Record::glu_start_bin5,
                                                 &Record::glu_start_bin6, &Record::glu_start_bin7};
constexpr int32_t Record::*kLutSize[kUnits] = {&Record::glu_gen_lut_size0, &Record::glu_gen_lut_size1,
                                               &Record::glu_gen_lut_size2, &Record::glu_gen_lut_size3,
                                               &Record::glu_gen_lut_size4, &Record::glu_gen_lut_size5,
                                               &Record::glu_gen_lut_size6, &Record::glu_gen_lut_size7};
constexpr Lut512 Record::*kLut[kUnits] = {&Record::glu_gen_lut0, &Record::glu_gen_lut1, &Record::glu_gen_lut2,
                                          &Record::glu_gen_lut3, &Record::glu_gen_lut4, &Record::glu_gen_lut5,
                                          &Record::glu_gen_lut6, &Record::glu_gen_lut7};

// The segment layout of a curve from an external source: one fine segment over the whole range,
// the other four empty at its end.
struct SourceLayout {
  // Each segment begins at its start bin with its base level, and its later bins advance by
  // 2^step.
  int base_levels[kSegments];
  int steps[kSegments];
  int start_bins[kSegments];
};
// All five segments use the same step; segments 1..4 start at bin 255. E.g. -32767 + 255*2^8 =
// 32513.
constexpr SourceLayout kPipeCompandLayout = {
    {-32767, 32513, 32513, 32513, 32513}, {8, 8, 8, 8, 8}, {0, 255, 255, 255, 255}};
// 255 bins of 2^4 from 0 reach 4080, the base level of the empty segments.
constexpr SourceLayout kSensorCurveLayout = {{0, 4080, 4080, 4080, 4080}, {4, 4, 4, 4, 4}, {0, 255, 255, 255, 255}};
constexpr SourceLayout kCbdLayout = {{-2048, 32640, 32640, 32640, 32640}, {7, 7, 7, 7, 7}, {0, 255, 255, 255, 255}};

// The sensor's decompanding curve applies: enabled, with a bit depth, and readable (points, and
// bit depths within the 24-bit linear range).
bool sensor_curve_usable(const vuq_parsed_sensor_decompand_t* d) {
  // Checks num_points and both point arrays, because interpolate_pwl reads x[count-1] and
  // y[count-1].
  return d != nullptr && d->enable == 1 && (d->input_bit_depth != 0 || d->output_bit_depth != 0) &&
         d->input_bit_depth <= kLinearBits && d->output_bit_depth <= kLinearBits && d->num_points >= 1 &&
         d->x_points != nullptr && d->y_points != nullptr;
}
bool pipe_compand_in_use(const vuq_parsed_pipe_compand_t* c) {
  return c != nullptr && c->enable == 1 && c->num_points >= 1 && c->x_points != nullptr && c->y_points != nullptr &&
         c->slopes != nullptr;
}
bool cbd_in_use(const vuq_parsed_cbd_t* c) {
  return c != nullptr && c->enable == 1 && c->num_points >= 1 && c->x_points != nullptr && c->y_points != nullptr;
}

// Neither the sensor curve nor the CBD curve: the normalisation curve is built here.
bool builds_normalisation(const vuq_parsed_sensor_decompand_t* decompand, const vuq_parsed_cbd_t* cbd) {
  return !sensor_curve_usable(decompand) && !cbd_in_use(cbd);
}

// A curve through count points at a: the first value below the first x, the last at or beyond the
// last x, else linear between the enclosing points (the lower value where they share an x).
template <typename X, typename Y>
double interpolate_points(const X* x, const Y* y, int count, double a, double scale) {
  // count must be at least 1. The end cases are tested first, so the loop only handles a inside
  // [x[0], x[count-1]).
  if (a >= static_cast<double>(x[count - 1])) return scale * static_cast<double>(y[count - 1]);
  if (a < static_cast<double>(x[0])) return scale * static_cast<double>(y[0]);
  for (int i = 1; i < count; ++i) {
    const double x0 = static_cast<double>(x[i - 1]);
    const double x1 = static_cast<double>(x[i]);
    if (x0 <= a && a < x1) {
      const double y0 = static_cast<double>(y[i - 1]);
      if (x0 == x1) return scale * y0;
      return scale * y0 + (static_cast<double>(y[i]) - y0) * scale * (a - x0) / (x1 - x0);
    }
  }
  return scale * static_cast<double>(y[count - 1]);
}

// The digital-gain factor of the normalisation curve.
float digital_gain_factor(const jeb_rux_algo_exposure_parameters_t& exposure) {
  // Only the first exposure's digital gain is used.
  return (exposure.apply_dg_in_kru > 0 && exposure.num_of_exposures > 0) ? exposure.digital_gain[0] : 1.0f;
}

int32_t round_to_int(double v) { return rux::numeric::round_half_away(v); }

// max(min(max(v, low), 32767), -32767) in floating point, then the integer.
int32_t lut_entry(float v, float low) {
  // low is applied before the ±32767 clamp, so the final range never exceeds ±32767 whatever low
  // is.
  float out = std::max(v, low);
  out = std::min(out, 32767.0f);
  out = std::max(out, -32767.0f);
  return rux::numeric::trunc_to_int(out);
}

int floor_log2f(float v) { return static_cast<int>(std::floor(std::log2(v))); }

// The knots of the normalisation curve, written run by run; a run that would leave the table
// marks the curve as impossible.
class Knots {
 public:
  // A run that would leave the table writes nothing and clears ok_; the knots already written
  // stay. A count of 0 is valid and writes nothing.
  void run(int at, int32_t first, int32_t step, int64_t count) {
    if (at < 0 || count < 0 || at + count > kLutEntries) {
      ok_ = false;
      return;
    }
    for (int i = 0; i < count; ++i) values_[at + i] = first + step * i;
  }
  void fill_from(int at, int32_t value) {
    // A negative start fills the whole table.
    for (int i = std::max(at, 0); i < kLutEntries; ++i) values_[i] = value;
  }
  bool ok() const { return ok_; }
  int32_t operator[](int i) const { return values_[i]; }

 private:
  int32_t values_[kLutEntries] = {};
  bool ok_ = true;
};

void glu_off(Record* record) { record->Linearization2_0_enable = 0; }

}  // namespace

quz::vector<Kernel::callPair, 3> Kernel::mCallPairs = {
    {&Kernel::jeb_wug_compute_linearization2_0_stream_constant, nullptr},
    {&Kernel::jeb_wug_compute_linearization2_0_part0, &Kernel::isChanged_linearization2_0_part0},
    {&Kernel::jeb_wug_compute_linearization2_0_part1, &Kernel::isChanged_linearization2_0_part1},
};

// Pipe-companding breakpoints: 16-bit x with 32-bit y.
double interpolate_pwl(const uint16_t* x, const int32_t* y, int count, double a, double scale) {
  return interpolate_points(x, y, count, a, scale);
}

int32_t apply_pipe_compand(int32_t a, const vuq_parsed_sensor_decompand_t& sensor_decompand,
                           const vuq_parsed_pipe_compand_t& pipe_compand) {
  // Scales the decompanded value to 24 bits, e.g. an output depth of 16 gives a factor of 2^8 =
  // 256.
  const double to_linear = std::ldexp(1.0, kLinearBits - sensor_decompand.output_bit_depth);
  const double linear =
      interpolate_pwl(sensor_decompand.x_points, sensor_decompand.y_points, sensor_decompand.num_points, a, to_linear);
  const int32_t v = std::min(round_to_int(linear), kLinearMax);
  const uint32_t* X = pipe_compand.x_points;
  const uint16_t* Y = pipe_compand.y_points;
  const uint16_t* S = pipe_compand.slopes;
  const int n = pipe_compand.num_points;
  // x_points is offset by its first breakpoint. Reading X[n] and S[n-1] requires num_points + 1
  // breakpoints.
  const uint32_t e = static_cast<uint32_t>(v) + X[0];
  // Slopes are fixed point with 14 fraction bits.
  const double kSlopeUnit = std::ldexp(1.0, -14);
  // Past the last breakpoint the output is the value at the end of the last segment: Y[n-1] plus
  // its slope times its width.
  if (e >= X[n]) {
    const double product = static_cast<double>(X[n] - X[n - 1]) * S[n - 1];
    if (product == 0.0) return Y[n - 1];
    return Y[n - 1] + round_to_int(round_to_int(product) * kSlopeUnit);
  }
  if (e < X[0]) return Y[0];  // the addition wrapped
  for (int i = 0; i < n; ++i) {
    if (X[i] <= e && e < X[i + 1]) {
      return Y[i] + round_to_int(round_to_int(static_cast<double>(S[i]) * static_cast<double>(e - X[i])) * kSlopeUnit);
    }
  }
  // Reached only if the breakpoints are not increasing.
  return 0;
}

int32_t linearization2_0_stream_constant_body(Kernel& kernel, const jeb_isp_vmo_run_kernels* run_kernel,
                                              const Kernel::Inputs& in, jeb_rux_linearization2_0_output* output) {
  const auto [sve, rgb_ir, exposure, x2imd1, general, levels, gains, dol, decompand, compand, cbd] = in;
  (void)gains;
  (void)dol;
  Record* record = output->record();
  int lut[kLutEntries] = {};
  const SourceLayout* layout = nullptr;
  if (sensor_curve_usable(decompand)) {
    if (pipe_compand_in_use(compand)) {
      // Only a sensor curve wider than 15 bits goes through the pipe's companding.
      if (decompand->input_bit_depth <= lin::kPixelBits) {
        glu_off(record);
        return 0;
      }
      // Samples at or above 65535 minus the sensor black level map to 0.
      const int32_t limit = 65535 - decompand->black_level;
      // The first 128 entries sample codes from 32768 upward in equal float steps. The next 129
      // sample 0..32767, so entry 256 (i = 128) is 32767.
      for (int i = 0; i < 128; ++i) {
        const int32_t x = rux::numeric::round_half_away_f(32768.0f + static_cast<float>(i) * 258.007874f);
        lut[i] = x < limit ? apply_pipe_compand(x, *decompand, *compand) : 0;
      }
      for (int i = 0; i <= 128; ++i) {
        const int32_t x = rux::numeric::round_half_away_f(static_cast<float>(i) * 32767.0f / 128.0f);
        lut[128 + i] = x < limit ? apply_pipe_compand(x, *decompand, *compand) : 0;
      }
      layout = &kPipeCompandLayout;
    } else {
      // E.g. input depth 12 gives input_max 4095, so i = 128 samples round_half_away(2047.5) =
      // 2048. The black level is then subtracted and the result is capped at the output depth's
      // maximum.
      const float input_max = static_cast<float>((int64_t{1} << decompand->input_bit_depth) - 1);
      const int64_t output_max = (int64_t{1} << decompand->output_bit_depth) - 1;
      for (int i = 0; i <= kSourceIntervals; ++i) {
        const int32_t a = rux::numeric::round_half_away_f(input_max * static_cast<float>(i) / 256.0f);
        const double t = interpolate_pwl(decompand->x_points, decompand->y_points, decompand->num_points, a, 1.0);
        const int64_t value = int64_t{round_to_int(t)} - decompand->black_level;
        lut[i] = rux::numeric::saturate_to_int(std::min(value, output_max));
      }
      layout = &kSensorCurveLayout;
    }
  } else if (cbd_in_use(cbd)) {
    const int bits = lin::data_bit_depth(run_kernel, general, false, kPackedZero);
    // g is the smallest black level on the 15-bit scale. A level at or above full scale leaves no
    // range and switches the block off; the negated test also catches NaN.
    const float g = lin::smallest_level(*levels) * lin::scale_to_15_bits(bits);
    if (!(g < 32767.0f)) {
      glu_off(record);
      return 0;
    }
    // Stretches what remains above the black level to full scale, e.g. g = 4096 gives s = 32767 /
    // 28671 ≈ 1.143.
    const float s = 32767.0f / (32767.0f - g);
    const float x0 = static_cast<float>(cbd->x_points[0]);
    for (int i = 0; i <= kSourceIntervals; ++i) {
      const int32_t u = rux::numeric::round_half_away_f(static_cast<float>(i) * 127.996094f + x0);
      const double v = interpolate_points(cbd->x_points, cbd->y_points, cbd->num_points, u, 1.0);
      lut[i] = lut_entry(std::round(static_cast<float>(round_to_int(v)) * s), -32767.0f);
    }
    layout = &kCbdLayout;
  } else {
    // With no external curve this stage leaves the GLU fields untouched; part0 and part1 provide
    // the curve instead.
    return 0;
  }
  // set_glu gives every unit 257 entries (256 intervals plus one) and enables the block.
  kernel.set_glu(kSourceIntervals, layout->start_bins, layout->steps, layout->base_levels, lut, output);
  kernel.set_masks(sve, rgb_ir, exposure, x2imd1, general, output);
  return 0;
}

int32_t Kernel::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [sve, rgb_ir, exposure, x2imd1, general, levels, gains, dol, decompand, compand, cbd] = in;
  (void)decompand;
  (void)compand;
  (void)cbd;
  // The three curve sources are left out of the presence condition, so they may be null; every
  // other input is required.
  return contract::gate(record,
                        run_kernel != nullptr && sve != nullptr && rgb_ir != nullptr && exposure != nullptr &&
                            x2imd1 != nullptr && general != nullptr && levels != nullptr && gains != nullptr &&
                            dol != nullptr,
                        contract::enabled(run_kernel), glu_off, glu_off);
}

int32_t Kernel::jeb_wug_compute_linearization2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                 const Inputs& in, OutputType* output) {
  return linearization2_0_stream_constant_body(*this, run_kernel, in, output);
}

int32_t Kernel::jeb_wug_compute_linearization2_0_part0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) {
  const auto [sve, rgb_ir, exposure, x2imd1, general, levels, gains, dol, decompand, compand, cbd] = in;
  (void)decompand;
  (void)compand;
  (void)cbd;
  // Enabled here; part1 switches the block off again if no curve can be built.
  output->record()->Linearization2_0_enable = 1;
  // Starts each run unchanged. Only a difference from the stored values below sets mChanged, which
  // part1's isChanged reads.
  mChanged = false;

  const int bits = lin::data_bit_depth(run_kernel, general, false, kPackedZero);
  const float scale = lin::scale_to_15_bits(bits);
  int32_t clip_high = lin::kFullScale;
  int32_t clip_low = -lin::kFullScale;
  float channel_gains[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Only DOL without its own white balance clips and applies the per-channel gains here.
  if (dol->enable == 1 && dol->wb_in_dol == 0) {
    // The clip factor is held to its range 0..1024 (1024 is full scale).
    const int64_t factor = std::clamp(dol->linearization_clip_factor, 0, 1024);
    // E.g. a factor of 512 gives half of lin::kFullScale; out-of-range factors are first clamped
    // to 0..1024.
    clip_high = static_cast<int32_t>((factor * lin::kFullScale) >> 10);
    // E.g. 10-bit data gives 1 << 5 = 32, with lin::kPixelBits at 15.
    clip_low = 1 << (lin::kPixelBits - bits);
    // The gains follow the order gr, r, b, gb of cc1..cc4.
    channel_gains[0] = gains->gr;
    channel_gains[1] = gains->r;
    channel_gains[2] = gains->b;
    channel_gains[3] = gains->gb;
  }
  const float digital_gain = digital_gain_factor(*exposure);

  const float cc[4] = {levels->cc1, levels->cc2, levels->cc3, levels->cc4};
  for (int i = 0; i < 4; ++i) {
    const int32_t level = rux::numeric::round_half_away_f(cc[i] * scale);
    // A level that leaves no code range keeps the channel's gain as it is.
    float gain = channel_gains[i];
    lin::range_gain(channel_gains[i], 1.0f - cc[i] * scale / 32767.0f, &gain);
    // The comparisons run against the stored members, so each member is rewritten only when it
    // changes.
    if (level != mBlackLevels[i]) {
      mBlackLevels[i] = level;
      mChanged = true;
    }
    if (gain != mGains[i]) {
      mGains[i] = gain;
      mChanged = true;
    }
  }
  if (clip_low != mClipLow || clip_high != mClipHigh) {
    mClipLow = clip_low;
    mClipHigh = clip_high;
    mChanged = true;
  }
  if (digital_gain != mDigitalGain) {
    mDigitalGain = digital_gain;
    mChanged = true;
  }
  set_masks(sve, rgb_ir, exposure, x2imd1, general, output);
  return 0;
}

int32_t Kernel::jeb_wug_compute_linearization2_0_part1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) {
  const auto* exposure = input<jeb_rux_algo_exposure_parameters_t>(in);
  const auto* general = input<vuq_general_data_t>(in);
  const auto* levels = input<jeb_rux_algo_global_black_level_t>(in);
  const auto* decompand = input<vuq_parsed_sensor_decompand_t>(in);
  // Read without a null check; part1 relies on the stage gate for exposure, general and levels.
  const float digital_gain = digital_gain_factor(*exposure);
  // Decompanded data that is already linear at 15 bits without a black level.
  if (decompand != nullptr && decompand->enable == 1 && decompand->input_bit_depth == 0 &&
      decompand->output_bit_depth == 0 && run_kernel->metadata[1] != 0) {
    jeb_wug_compute_linearization2_0_part1_internal(output, lin::kPixelBits, 0.0f, digital_gain);
  } else {
    const int bits = lin::data_bit_depth(run_kernel, general, false, kPackedZero);
    jeb_wug_compute_linearization2_0_part1_internal(output, static_cast<unsigned>(bits), lin::smallest_level(*levels),
                                                    digital_gain);
  }
  return 0;
}

// part0 runs only when neither the sensor curve nor the CBD curve supplied the table, so the
// stream-constant table is otherwise kept.
bool Kernel::isChanged_linearization2_0_part0(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  return builds_normalisation(input<vuq_parsed_sensor_decompand_t>(in), input<vuq_parsed_cbd_t>(in));
}

bool Kernel::isChanged_linearization2_0_part1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in) {
  // part1 additionally needs a change recorded by part0 or a first run.
  return isChanged_linearization2_0_part0(run_kernel, in) && (mChanged || mFirstRun);
}

void Kernel::write_units(int size, const int start_bins[kSegments], const int steps[kSegments],
                         const int base_levels[kSegments], const int lut[kLutEntries], Record* record) {
  // Every unit receives the same curve through the member-pointer tables.
  for (int u = 0; u < kUnits; ++u) {
    record->*kLutSize[u] = size;
    std::copy(start_bins, start_bins + kSegments, record->*kStartBin[u]);
    std::copy(steps, steps + kSegments, record->*kStep[u]);
    std::copy(base_levels, base_levels + kSegments, record->*kBaseLevel[u]);
    std::copy(lut, lut + kLutEntries, record->*kLut[u]);
  }
}

void Kernel::set_glu(int n, const int start_bins[kSegments], const int steps[kSegments],
                     const int base_levels[kSegments], const int lut[kLutEntries], OutputType* output) {
  Record* record = output->record();
  // The size is the interval count plus one.
  write_units(n + 1, start_bins, steps, base_levels, lut, record);
  record->Linearization2_0_enable = 1;
}

void Kernel::set_masks(const jeb_rux_algo_sve_t* sve, const jeb_rux_algo_rgb_ir_2_0_t* rgb_ir_2_0,
                       const jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                       const jeb_rux_algo_x2imd1_t* x2imd1, const vuq_general_data_t* general_data,
                       OutputType* output) {
  Record* record = output->record();
  int32_t* const rows[4] = {record->mask0, record->mask1, record->mask2, record->mask3};
  if (sve != nullptr && sve->enable == 1 && exposure_parameters != nullptr &&
      exposure_parameters->num_of_exposures == 2 && general_data != nullptr) {
    // Units 0 to 3 serve the pixels of exposure 0 and units 4 to 7 those of exposure 1, by the
    // position in the 2x2 colour cell; the pattern bytes come as four 2x2 blocks.
    const uint8_t* p = general_data->sve_pattern;
    const int block_of_row[4][4] = {{0, 1, 4, 5}, {2, 3, 6, 7}, {8, 9, 12, 13}, {10, 11, 14, 15}};
    for (int r = 0; r < 4; ++r) {
      // A pattern byte of 0 selects unit c and a byte of 1 selects unit 4 + c; min caps larger
      // bytes at unit 7. block_of_row maps each row and column to its byte in the four 2x2 blocks.
      for (int c = 0; c < 4; ++c) rows[r][c] = std::min(4 * p[block_of_row[r][c]] + c, 7);
    }
    return;
  }
  // When RGB-IR runs while x2imd1 is bypassed, odd rows use units 4..7; otherwise every row uses
  // units 0..3.
  const bool ir_split = rgb_ir_2_0 != nullptr && rgb_ir_2_0->bypass == 0 && x2imd1 != nullptr && x2imd1->bypass != 0;
  for (int r = 0; r < 4; ++r) {
    const int first = (ir_split && r % 2 == 1) ? 4 : 0;
    for (int c = 0; c < 4; ++c) rows[r][c] = first + c;
  }
}

namespace {

// The normalisation curve of a bit depth, black level and gain: the five segments and the table
// every unit carries, or why there is none.
struct NormalisationCurve {
  // kOff: the black level leaves no range. kImpossible: the knots do not fit the table. kBuilt:
  // every field is valid.
  enum Outcome : int32_t { kOff, kImpossible, kBuilt } outcome;
  int32_t size;
  int32_t start_bins[kSegments];
  int32_t steps[kSegments];
  int32_t base_levels[kSegments];
  int32_t lut[kLutEntries];
};

void build_normalisation_curve(int bits, float black, float gain, NormalisationCurve* curve) {
  curve->outcome = NormalisationCurve::kOff;
  const float d = black * lin::scale_to_15_bits(bits);
  // The negated test also switches off a NaN level.
  if (!(d < 32767.0f)) return;
  // E.g. d = 2048 with gain 1 gives 32767 / 30719 ≈ 1.067.
  const float scale = gain * 32767.0f / (32767.0f - d);

  Knots knots;
  // Segment 0: from -32767 in steps of 512 up to the black level's distance below full scale.
  const int g = static_cast<int>(std::floor((32767.0f - d) / 512.0f));
  knots.run(0, -32767, 512, g);
  const int32_t l = 512 * g - 32767;
  // Segment 1: on in steps of 512 across zero.
  const int m = static_cast<int>(std::floor((32767.0f - d - static_cast<float>(l)) / 512.0f));
  knots.run(g, l, 512, m);
  const int i1 = g + m;
  const int32_t o = l + 512 * m;
  // Segment 2: one knot as wide as the black level's power of two, or steps of 512 across it.
  const int t = d >= 1.0f ? floor_log2f(d) : 0;
  int step2 = kMaxStep;
  int32_t J = 0;
  int w = 0;
  if (t <= kMaxStep) {
    step2 = t;
    knots.run(i1, o, 0, 1);
    J = o + (int32_t{1} << t);
    w = i1 + 1;
  } else {
    const int e = static_cast<int>(std::floor(d / 512.0f));
    knots.run(i1, o, 512, e);
    J = o + 512 * e;
    w = i1 + e;
  }
  // Segment 3: the rest up to full scale in the widest step that leaves room in the table.
  const int32_t K3 = 32768 - J;
  const int32_t M = 32767 - J;
  int step3 = kMaxStep;
  int32_t P = 0;
  int Q = 0;
  bool fits = K3 >= 1;
  // An odd remainder needs the step whose entry count is smallest and still fits. With K3 = 511
  // and 385 entries free: s = 1 gives 256, s = 2 gives 130, s = 3 gives 70, s = 4 gives 46. Step 5
  // also gives 46 but is not smaller, so step 4 is kept.
  if (fits && K3 % 2 == 1) {
    const int available = kLutEntries - w;
    auto entries = [K3](int s) { return K3 - ((1 << s) - 1) * (K3 >> s); };
    int chosen = 0;
    int bound = kLutEntries;
    if (entries(1) <= std::min(kLutEntries - 1, available)) {
      chosen = 1;
      bound = entries(1);
    }
    for (int s = 2; s <= kMaxStep; ++s) {
      if (entries(s) < bound && entries(s) <= available) {
        chosen = s;
        bound = entries(s);
      }
    }
    if (chosen == 0) {
      fits = false;
    } else {
      step3 = chosen;
      // With step 4 and M = 510: n = 31 knots, so P = 32257 + 496 = 32753 and Q = 158.
      const int32_t n = M >> chosen;
      knots.run(w, J, 1 << chosen, n);
      P = J + (n << chosen);
      Q = w + n;
    }
  } else if (fits) {
    const int R = floor_log2f(static_cast<float>(M));
    if (R <= kMaxStep) {
      step3 = R;
      knots.run(w, J, 0, 1);
      P = J + (int32_t{1} << R);
      Q = w + 1;
    } else {
      const int32_t n = M / 512;
      knots.run(w, J, 512, n);
      P = J + 512 * n;
      Q = w + n;
    }
  }
  // Segment 4: the last codes below full scale, one entry each when their count is odd.
  const int32_t K4 = 32768 - P;
  int step4 = 0;
  int Y = 0;
  if (fits && K4 >= 1) {
    // K4 = 15 is odd, so 15 knots of step 1 run from 32753 to 32767, and Y = 173.
    if (K4 % 2 == 1) {
      knots.run(Q, P, 1, K4);
      Y = Q + K4;
    } else {
      const int R4 = floor_log2f(static_cast<float>(K4));
      if (R4 <= kMaxStep) {
        step4 = R4;
        knots.run(Q, P, 0, 1);
        Y = Q + 1;
      } else {
        step4 = kMaxStep;
        knots.run(Q, P, 512, K4 / 512);
        Y = Q + K4 / 512;
      }
    }
  } else {
    fits = false;
  }
  // Any run that left the table, or a range with no room for segment 3 or 4, makes the curve
  // impossible rather than writing a partial table.
  if (!fits || !knots.ok()) {
    curve->outcome = NormalisationCurve::kImpossible;
    return;
  }
  // The knots after the last segment are held at full scale; with the example the table size
  // becomes 174.
  knots.fill_from(Y, 32767);

  const int32_t base_levels[kSegments] = {-32767, std::clamp(l, -32767, 32767), std::clamp(o, -32767, 32767),
                                          std::clamp(J, -32767, 32767), std::clamp(P, -32767, 32767)};
  const int32_t steps[kSegments] = {kMaxStep, kMaxStep, std::clamp(step2, 0, kMaxStep), std::clamp(step3, 0, kMaxStep),
                                    std::clamp(step4, 0, kMaxStep)};
  const int32_t start_bins[kSegments] = {0, std::min(g, kMaxStartBin), std::min(i1, kMaxStartBin),
                                         std::min(w, kMaxStartBin), std::min(Q, kMaxStartBin)};
  std::copy(base_levels, base_levels + kSegments, curve->base_levels);
  std::copy(steps, steps + kSegments, curve->steps);
  std::copy(start_bins, start_bins + kSegments, curve->start_bins);
  // Entries are floored at the black level's scaled negative value.
  const float low = -std::round(d * scale);
  for (int i = 0; i < kLutEntries; ++i) {
    curve->lut[i] = lut_entry(std::round(static_cast<float>(knots[i]) * scale), low);
  }
  curve->size = std::min(Y + 1, kLutEntries);
  curve->outcome = NormalisationCurve::kBuilt;
}

// The three instances of a frame, and every frame while black level and gain stay, build the same
// curve.
struct CurveKey {
  int32_t bits;
  float black;
  float gain;
};
using CurveMemo = ContentMemo<NormalisationCurve, sizeof(CurveKey), 4>;

}  // namespace

void Kernel::jeb_wug_compute_linearization2_0_part1_internal(OutputType* output, unsigned bit_depth, float black,
                                                             float gain) {
  Record* record = output->record();
  // Black levels below 0 count as 0; a bit depth above 15, which the 15-bit scale cannot take,
  // counts as 10 bits.
  if (!(black > 0.0f)) black = 0.0f;
  const int bits = bit_depth <= lin::kPixelBits ? static_cast<int>(bit_depth) : lin::kDefaultBitDepth;
  // A black level below 1 with a gain of 1 needs no curve, so the block is switched off.
  if (black < 1.0f && static_cast<double>(gain) < 1.00000001) {
    glu_off(record);
    return;
  }
  const CurveKey key{bits, black, gain};
  // A null result (nothing kept or built) falls back to a local build, so the curve never depends
  // on the memo.
  const NormalisationCurve* curve =
      kept_or_built<CurveMemo>({KeyPart{&key, sizeof key}}, [&](NormalisationCurve* fresh) {
        build_normalisation_curve(bits, black, gain, fresh);
        return true;
      });
  NormalisationCurve own;
  if (curve == nullptr) {
    build_normalisation_curve(bits, black, gain, &own);
    curve = &own;
  }
  // Only an impossible curve is logged; kOff switches the block off silently.
  if (curve->outcome == NormalisationCurve::kImpossible) {
    jeb_log(0, "JEBRUX: ERROR: Linearization2_0: cannot configure a valid GLU");
  }
  if (curve->outcome != NormalisationCurve::kBuilt) {
    glu_off(record);
    return;
  }
  write_units(curve->size, curve->start_bins, curve->steps, curve->base_levels, curve->lut, record);
  mChanged = false;
}

int32_t Kernel::run(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  OutputType output;
  // A new Kernel for each call, so member state passes only between the stages of one call.
  Kernel kernel;
  if (!contract::has_output(record, kKernelName)) return -1;
  output.setOutputDataBuffer(record);
  for (std::size_t i = 0; i < mCallPairs.size(); ++i) {
    const callPair& pair = mCallPairs[i];
    // Stage 0 always runs; each later stage runs only when its isChanged test exists and returns
    // true.
    if (i > 0 && (pair.isChanged == nullptr || !(kernel.*pair.isChanged)(run_kernel, in))) continue;
    const int32_t result = run_stage(&kernel, pair.compute, run_kernel, in, &output);
    // The first failing stage ends the run with its status, and the later stages do not run.
    if (result != 0) return result;
  }
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_OPERATIONS(linearization2_0, rux::RuxKernel_linearization2_0)

int32_t jeb_rux_compute_linearization2_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_sve_t* sve,
                                         const rux::jeb_rux_algo_rgb_ir_2_0_t* rgb_ir_2_0,
                                         const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                         const rux::jeb_rux_algo_x2imd1_t* x2imd1,
                                         const vuq_general_data_t* general_data,
                                         const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                         const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                         const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
                                         const vuq_parsed_sensor_decompand_t* sensor_decompand,
                                         const vuq_parsed_pipe_compand_t* pipe_compand, const vuq_parsed_cbd_t* cbd,
                                         jeb_rux_isp_linearization2_0_t* record) {
  return rux::RuxKernel_linearization2_0::run(run_kernel,
                                              {sve, rgb_ir_2_0, exposure_parameters, x2imd1, general_data,
                                               global_black_level, wb_gains_accurate, dol_1_0, sensor_decompand,
                                               pipe_compand, cbd},
                                              record);
}
