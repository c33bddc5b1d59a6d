/*
 * Builds colour-correction records for three kernels from white-balance gains, a colour correction
 * matrix and sensor data. jeb_rux_compute_vmo_ccm forms a luma/chroma matrix from the linear
 * RGB-to-YUV coefficients, inverts it, scales each row by the ratio of frame gain to reference
 * gain and stores Q11 entries. jeb_rux_compute_vmo_3a_ccm writes Q8 gains, a Q7 matrix and fixed
 * luma coefficients and pattern. RuxKernel_ccm_3a_2_0 has two steps. The stream-constant step
 * copies the sensor data into mSensor and lays out the crop-shifted 4x4 colour pattern. The
 * per-frame step reads mSensor's colour order, which only the stream-constant step fills, to split
 * the matrix's green column and to choose the luma coefficients.
 */
#include "kernels/color/ccm.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "kernel_class/kernel_class_compute.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/color_correction.h"
#include "rux/utils/cfa_pattern.h"
#include "rux/utils/invert_3x3_matrix.h"
#include "utils/blocks_utils.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::trunc_to_int;

// A white-balance gain in Q8, taken as an unsigned 16-bit value, held to 1.0 .. 5.0.
int32_t q8_gain(float gain) {
  // Only the low 16 bits of the Q8 value reach the clamp. For example, gain 1.5 gives 384 and is
  // kept, gain 0.5 gives 128 and is raised to 256, and gain 6.0 gives 1536 and is held to 1279.
  const auto wrapped = static_cast<uint16_t>(static_cast<uint32_t>(trunc_to_int(gain * 256.0f)));
  return std::clamp(static_cast<int32_t>(wrapped), 256, 1279);
}

// The ratio of a frame gain to the gain the matrix was computed with; a reference gain that is
// not positive gives no ratio (1).
float gain_ratio(float gain, float reference) { return reference > 0.0f ? gain / reference : 1.0f; }

// Colour orders 4..11 and 256..263 count as having an IR channel; the second range is also what
// ir_4x4 accepts.
bool rgbir_or_ir(uint32_t order) { return (order >= 4 && order <= 11) || (order >= 256 && order <= 263); }
bool ir_4x4(uint32_t order) { return order >= 256 && order <= 263; }
// For orders 0..3 and 128..131 the per-frame step splits each green coefficient in half between
// matrix columns 0 and 3.
bool bayer_or_md(uint32_t order) { return order <= 3 || (order >= 128 && order <= 131); }

// Maps index i = row * 4 + column of the 4x4 pattern to the matching pat_rc member pointer, so
// that loops can write all sixteen fields by index. i must lie in 0..15.
template <typename Record>
int32_t Record::*pattern_field(int i) {
  static constexpr int32_t Record::*kFields[16] = {&Record::pat_00, &Record::pat_01, &Record::pat_02, &Record::pat_03,
                                                   &Record::pat_10, &Record::pat_11, &Record::pat_12, &Record::pat_13,
                                                   &Record::pat_20, &Record::pat_21, &Record::pat_22, &Record::pat_23,
                                                   &Record::pat_30, &Record::pat_31, &Record::pat_32, &Record::pat_33};
  return kFields[i];
}

// Both parameters deduce the same N, so a braced list of the wrong length fails to compile instead
// of copying short.
template <std::size_t N>
void set(int32_t (&to)[N], const int32_t (&from)[N]) {
  std::copy(from, from + N, to);
}

// Writes the ccm_3a_2_0 defaults in the per-frame layout. Gains are unity (256). Row 1 takes
// column 1 at 128 (1.0 in Q7), row 2 takes half (64) of columns 0 and 3, and row 3 takes column 2.
// Every pattern id is 0.
void write_3a_default(jeb_rux_isp_ccm_3a_2_0_t& out) {
  std::fill(std::begin(out.gain_cx), std::end(out.gain_cx), 256);
  set(out.m_1x, {0, 128, 0, 0});
  set(out.m_2x, {64, 0, 0, 64});
  set(out.m_3x, {0, 0, 128, 0});
  set(out.c_x, {5, 80, 38, 5});
  out.sensor_mode = 1;
  for (int i = 0; i < 16; ++i) out.*pattern_field<jeb_rux_isp_ccm_3a_2_0_t>(i) = 0;
}

}  // namespace

// Returns -1 without writing anything when record, rgb2luma, ccm, tuning, accurate or gains is
// null. run_kernel and dol may be null.
int32_t jeb_rux_compute_vmo_ccm(const jeb_isp_vmo_run_kernels* run_kernel,
                                const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma,
                                const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                                const rux::jeb_rux_algo_vmo_ccm_t* tuning,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* accurate,
                                const rux::jeb_rux_algo_wb_gains_t* gains, const rux::jeb_rux_algo_dol_1_0_t* dol,
                                jeb_rux_isp_vmo_ccm_t* record) {
  if (record == nullptr || rgb2luma == nullptr || ccm == nullptr || tuning == nullptr || accurate == nullptr ||
      gains == nullptr) {
    return -1;
  }
  // A null run_kernel counts as running, so the tuning's bypass is used. Only an explicit enable
  // of 0 forces bypass to 1.
  record->bypass = run_kernel == nullptr || run_kernel->enable != 0 ? tuning->bypass : 1;
  // nb1..nb3 are zeroed on every path that writes the record, including the multi-exposure return
  // below.
  record->nb1 = 0;
  record->nb2 = 0;
  record->nb3 = 0;
  // With multi-exposure enabled, the gains and luma tuning are not consulted at all.
  if (dol != nullptr && dol->enable != 0) {
    // Multi-exposure data arrives as YUV of a fixed conversion.
    constexpr int32_t kDolMatrix[9] = {2048, 1, 3077, 2048, -699, -1567, 2048, 3586, 2};
    std::copy(kDolMatrix, kDolMatrix + 9, record->configuration_matrix);
    return 0;
  }
  float rgb2yuv[9];
  jeb_rux_block_utils::calc_linear_rgb2yuv_coefs(&rgb2luma->mode, rgb2luma->luma_coefs, accurate, ccm->ccm_gains,
                                                 rgb2yuv);
  const float yr = rgb2yuv[0];
  const float yg = rgb2yuv[1];
  const float yb = rgb2yuv[2];
  // The rows are Y, (B - Y) / 2 and (R - Y) / 2. For example, yr = 0.2126, yg = 0.7152, yb =
  // 0.0722 give a third row of {0.3937, -0.3576, -0.0361}.
  const float m[9] = {yr,         yg,        yb, -yr / 2.0f, -yg / 2.0f, (1.0f - yb) / 2.0f, (1.0f - yr) / 2.0f,
                      -yg / 2.0f, -yb / 2.0f};
  float inverse[9];
  // Row i of the inverse produces output colour R, G or B from Y, U, V. This is why k[i] below
  // scales a whole row.
  invert_3x3_matrix(m, inverse);
  // Green uses the mean of the Gr and Gb ratios. For example, gains->r = 2.0 against accurate->r =
  // 1.6 scales the R row by 1.25.
  const float k[3] = {gain_ratio(gains->r, accurate->r),
                      (gain_ratio(gains->gr, accurate->gr) + gain_ratio(gains->gb, accurate->gb)) * 0.5f,
                      gain_ratio(gains->b, accurate->b)};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Stored in Q11: an inverse entry of 1.0 at ratio 1 becomes 2048. Products beyond ±16383
      // (about ±8.0) are held there.
      record->configuration_matrix[3 * i + j] =
          std::clamp(rux::numeric::round_half_away_f(k[i] * inverse[3 * i + j] * 2048.0f), -16383, 16383);
    }
  }
  return 0;
}

// Returns -1 only for a null gains or record. A null ccm falls back to the identity below.
int32_t jeb_rux_compute_vmo_3a_ccm(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t* gains,
                                   const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                                   jeb_rux_isp_vmo_3a_ccm_t* record) {
  if (gains == nullptr || record == nullptr) return -1;
  // Zeroing first leaves every field not written below at 0.
  std::memset(static_cast<void*>(record), 0, sizeof *record);
  jeb_rux_isp_vmo_3a_ccm_t& out = *record;
  // Slots 2, 5, 6 and 7 hold unity (256). Gr, Gb, B and R go to slots 0, 1, 3 and 4.
  const int32_t gain_cx[8] = {
      q8_gain(gains->gr), q8_gain(gains->gb), 256, q8_gain(gains->b), q8_gain(gains->r), 256, 256, 256};
  set(out.gain_cx, gain_cx);
  static constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // With no ccm the diagonal becomes q = 128 and every other entry 0.
  const float* c = ccm != nullptr ? ccm->ccm_gains : kIdentity;
  // q: the coefficient in Q7, held to the field; the diagonal goes through (x - 1) + 1.
  const auto q = [&](int i) {
    // b is 1 only on the diagonal entries 0, 4 and 8. For example, c[0] = 1.2 gives trunc(1.2 *
    // 128) = 153, and -0.1 off the diagonal gives -12.
    const float b = i % 4 == 0 ? 1.0f : 0.0f;
    return std::clamp(trunc_to_int(((c[i] - b) * 1.0f + b) * 128.0f), -511, 511);
  };
  // Integer division truncates toward zero, so q(1) = -25 gives -12. Columns 0 and 3 each get half
  // of coefficient 3r+1, column 1 coefficient 3r and column 2 coefficient 3r+2.
  const auto h = [&](int i) { return q(i) / 2; };
  set(out.m_1x, {h(1), q(0), q(2), h(1)});
  set(out.m_2x, {h(4), q(3), q(5), h(4)});
  set(out.m_3x, {h(7), q(6), q(8), h(7)});
  out.sensor_mode = 1;
  // The luma calculation stays on unless run_kernel is present and disabled.
  out.ccm_ycalc_en = run_kernel == nullptr || run_kernel->enable != 0 ? 1 : 0;
  set(out.c_0x, {5, 80, 0, 0, 38, 5, 0, 0});
  set(out.c_1x, {0, 0, 5, 80, 0, 0, 38, 5});
  set(out.c_2x, {5, 80, 0, 0, 38, 5, 0, 0});
  set(out.c_3x, {0, 0, 5, 80, 0, 0, 38, 5});
  // Gr, R / B, Gb of the first quad point at their gains; the rest at a unity gain (6).
  constexpr int32_t kPattern[16] = {0, 4, 6, 6, 3, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  // Writes the fixed ids row by row through the member-pointer table, cell r * 4 + k going to
  // pat_rk.
  for (int i = 0; i < 16; ++i) out.*pattern_field<jeb_rux_isp_vmo_3a_ccm_t>(i) = kPattern[i];
  return 0;
}

namespace rux {

// The stream-constant step, which fills mSensor, is listed first. The per-frame step depends on
// that copy.
const quz::vector<RuxKernel_ccm_3a_2_0::callPair, 2> RuxKernel_ccm_3a_2_0::mCallPairs = {
    {&RuxKernel_ccm_3a_2_0::jeb_wug_compute_ccm_3a_2_0_stream_constant, nullptr},
    {&RuxKernel_ccm_3a_2_0::jeb_wug_compute_ccm_3a_2_0, always_changed()},
};

// gate is told whether all four of run_kernel, gains, ccm and sensor are present and whether the
// kernel is enabled. The same defaults lambda is passed for both of its fallback arguments, so
// both cases write write_3a_default's values.
int32_t RuxKernel_ccm_3a_2_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const {
  const auto [gains, ccm, sensor] = in;
  const auto defaults = [](Record* r) { write_3a_default(*r); };
  return contract::gate(record, run_kernel != nullptr && gains != nullptr && ccm != nullptr && sensor != nullptr,
                        contract::enabled(run_kernel), defaults, defaults);
}

int32_t RuxKernel_ccm_3a_2_0::jeb_wug_compute_ccm_3a_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                         const Inputs& in, OutputType* output) {
  // The member copy, not the input, is what the colour-order calls below and the per-frame step
  // read.
  std::memcpy(&mSensor, input<vuq_general_data_t>(in), sizeof mSensor);
  // The crop re-phases the colour cell; without a history there is no crop.
  jeb_rectangle crop{};
  // Without a resolution history the crop stays zero and the pattern is laid out unshifted.
  if (const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history) {
    crop.left = history->input_crop.left;
    crop.top = history->input_crop.top;
  }
  jeb_rux_block_utils::set_bayer_order_to_grbg(&mSensor, &crop, true);
  int32_t ids[16];
  // On failure it logs and returns -1 before sensor_mode or any pattern field is written.
  if (set_color_id_4x4(&mSensor, ids) != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in setting ColorIDs", "jeb_wug_compute_ccm_3a_2_0_stream_constant");
    return -1;
  }
  jeb_rux_isp_ccm_3a_2_0_t& out = *output->record();
  // mode starts at 1 before get_sensor_mode is asked to fill it.
  int mode = 1;
  jeb_rux_block_utils::get_sensor_mode(&mSensor, &mode);
  out.sensor_mode = mode;
  // Offsets taken as non-negative phases of the 4x4 cell.
  const int c = ((crop.left % 4) + 4) % 4;
  const int t = ((crop.top % 4) + 4) % 4;
  const bool ir = ir_4x4(mSensor.color_order);
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 4; ++k) {
      // Cell (r, k) reads the id at the crop-shifted position. For example, with c = 1 and t = 0,
      // cell (0, 3) reads ids[0 * 4 + (1 + 3) % 4] = ids[0].
      int32_t id = ids[((t + r) % 4) * 4 + (c + k) % 4];
      // For 4x4 IR orders id 4 becomes 3 and id 3 becomes 0. Other ids pass unchanged.
      if (ir) id = id == 4 ? 3 : (id == 3 ? 0 : id);
      out.*pattern_field<jeb_rux_isp_ccm_3a_2_0_t>(r * 4 + k) = id;
    }
  }
  return 0;
}

int32_t RuxKernel_ccm_3a_2_0::jeb_wug_compute_ccm_3a_2_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in, OutputType* output) {
  // The sensor input is unused here; the colour order comes from mSensor, saved by the
  // stream-constant step.
  const auto [gains, ccm_record, sensor] = in;
  (void)sensor;
  jeb_rux_isp_ccm_3a_2_0_t& out = *output->record();
  const uint32_t order = mSensor.color_order;
  const bool ir = rgbir_or_ir(order);

  const int32_t gr = q8_gain(gains->gr);
  const int32_t r = q8_gain(gains->r);
  const int32_t b = q8_gain(gains->b);
  // For every IR order the Gb slots hold unity (256) instead of the Gb gain.
  const int32_t gb = ir ? 256 : q8_gain(gains->gb);
  // The four gains repeat, so slots 0..3 and 4..7 match.
  const int32_t gain_cx[8] = {gr, r, b, gb, gr, r, b, gb};
  set(out.gain_cx, gain_cx);

  const float* c = ccm_record->ccm_gains;
  const auto q7 = [](float v) { return trunc_to_int(v * 128.0f); };
  int32_t rows[3][4];
  for (int row = 0; row < 3; ++row) {
    const float green = c[3 * row + 1];
    rows[row][1] = q7(c[3 * row]);
    rows[row][2] = q7(c[3 * row + 2]);
    // Example for these orders: green 0.9 gives trunc(0.45 * 128) = 57 in both columns 0 and 3.
    if (bayer_or_md(order)) {
      rows[row][0] = rows[row][3] = trunc_to_int(green * 0.5f * 128.0f);
    } else if (ir) {
      rows[row][0] = q7(green);
      rows[row][3] = 0;
    } else {
      // For any other order the green coefficient is ignored. Columns 0 and 3 get 64 on row 1 and
      // 0 on rows 0 and 2.
      rows[row][0] = rows[row][3] = row == 1 ? 64 : 0;
    }
  }
  // Each register is held to ±511, but the luma sums below still use the unclamped rows.
  for (int k = 0; k < 4; ++k) {
    out.m_1x[k] = std::clamp(rows[0][k], -511, 511);
    out.m_2x[k] = std::clamp(rows[1][k], -511, 511);
    out.m_3x[k] = std::clamp(rows[2][k], -511, 511);
  }
  for (int k = 0; k < 4; ++k) {
    // The rows are weighted 1, 2, 1 and the factor 32 * 0.0078125 divides by 4. For example,
    // column 1 of the identity {128, 0, 0} gives 32.
    const int64_t sum = static_cast<int64_t>(rows[0][k]) + 2 * static_cast<int64_t>(rows[1][k]) + rows[2][k];
    // IR orders ignore the matrix and give {0, 0, 0, 128}.
    const int32_t luma = ir ? (k == 3 ? 128 : 0) : trunc_to_int(static_cast<float>(sum) * 32.0f * 0.0078125f);
    out.c_x[k] = std::clamp(luma, -511, 511);
  }
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(ccm_3a_2_0, rux::RuxKernel_ccm_3a_2_0, 3)
