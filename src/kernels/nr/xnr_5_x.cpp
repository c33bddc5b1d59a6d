// The xnr_5_1 and xnr_5_2 kernels (see xnr_5_x.h); the arithmetic lives in xnr5_engine.cpp.
#include "kernels/nr/xnr_5_x.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/xnr5_engine.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/algo/xnr5_passthrough.h"
#include "rux/records/isp/xnr5.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

// Scalar form: a plain static_cast, so the pass-through value is converted by the language's rules
// with no clamping.
template <typename To, typename From>
void copy_value(To& to, const From& from) {
  to = static_cast<To>(from);
}
// Array form, chosen over the scalar one when both sides are built-in arrays; the static_assert
// stops the build on a length mismatch instead of copying a prefix.
template <typename To, typename From, std::size_t N, std::size_t M>
void copy_value(To (&to)[N], const From (&from)[M]) {
  static_assert(N == M, "pass-through arrays have the register's length");
  std::transform(from, from + N, to, [](const From& v) { return static_cast<To>(v); });
}
// Copies one pass-through field into the record when the record has a field of that name.
template <typename Record, typename Source, typename ToField, typename FromField>
void copy_named(Record& record, const Source& source, ToField to, FromField from) {
  // The to-lambda's return type names the field, so for a record without it the lambda is not
  // invocable and the copy is compiled out; pass-through fields with no register counterpart are
  // skipped without error.
  if constexpr (std::is_invocable_v<ToField, Record&>) copy_value(to(record), from(source));
}

// The pass-through copy: every register field named in the pass-through record, the frame sizes
// of the output, the bypass switches, and the two vlf alphas brought into the register's range.
void pass_through(const jeb_isp_vmo_run_kernels& entry, const jeb_rux_algo_xnr5_1_passthrough_t& pt,
                  jeb_rux_isp_xnr_5_1_t* r) {
// Each field becomes two generic lambdas whose decltype((x.name)) return type yields a reference
// to that field, which is what lets copy_named test for the field's presence.
#define XNR5_PT_COPY(name)                                             \
  copy_named(                                                          \
      *r, pt, [](auto& to) -> decltype((to.name)) { return to.name; }, \
      [](const auto& from) -> decltype((from.name)) { return from.name; });
#define XNR5_PT_S(type, name, ...) XNR5_PT_COPY(name)
#define XNR5_PT_A(type, name, ...) XNR5_PT_COPY(name)
  // Expands every listed scalar and array field into one copy; the type and extra arguments of
  // each entry are ignored.
  RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS(XNR5_PT_S, XNR5_PT_A)
#undef XNR5_PT_A
#undef XNR5_PT_S
#undef XNR5_PT_COPY
  xnr5_common::set_frame_sizes(*entry.resolution_history, r);
  // Bypassed when the pass-through asks for it or the entry is disabled; the comparisons bind
  // before || and ?:.
  r->top_xnr_bypass = pt.top_xnr_bypass != 0 || entry.enable == 0 ? 1 : 0;
  // Cleared even when the top bypass is set, unlike set_bypassed, which sets both.
  r->Bypass = 0;
  // Example: 5000 becomes 4095 and -3 becomes 0.
  r->vlf_blf_iir_alpha_y = std::clamp(pt.vlf_blf_iir_alpha_y, 0, 4095);
  r->vlf_blf_iir_alpha_uv = std::clamp(pt.vlf_blf_iir_alpha_uv, 0, 4095);
}

template <typename Record>
void set_bypassed(Record* record) {
  record->top_xnr_bypass = 1;
  record->Bypass = 1;
}

// One slope of the local chroma-suppression curve: (y1 - y0) / (x1 - x0) x 16 rounded into
// -512..511. Equal knots give a rising step 511 and a falling or flat one -512.
int32_t lcs_slope(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  // Differences are taken in int64_t so extreme knots cannot overflow. Example: x0=0, x1=64, y0=0,
  // y1=128 gives 128/64*16 = 32. Equal knots divide by zero in double.
  const double q = static_cast<double>(int64_t{y1} - y0) / static_cast<double>(int64_t{x1} - x0) * 16.0;
  const float f = static_cast<float>(q);
  // Equal knots with equal values give 0/0, a NaN, which is caught here before rounding and
  // returned as the flat case.
  if (std::isnan(f)) return -512;
  return std::clamp(rux::numeric::round_half_away_f(f), -512, 511);
}

}  // namespace

}  // namespace rux

// ---------------------------------------------------------------------------------------------
// xnr_5_1

const quz::vector<RuxKernel_xnr_5_1::callPair, 2> RuxKernel_xnr_5_1::mCallPairs = {
    {&RuxKernel_xnr_5_1::jeb_wug_compute_xnr_5_1_stream_constant, nullptr},
    {&RuxKernel_xnr_5_1::jeb_wug_compute_xnr_5_1, always_changed()},
};

int32_t RuxKernel_xnr_5_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // The binding order follows the Inputs tuple; eight names here and ten in xnr_5_2 equal the
  // counts given at registration.
  const auto [shading, tuning, passthrough, general, exposure, wb, dol, dlexa] = in;
  (void)shading, (void)exposure, (void)wb;
  const bool framed =
      run_kernel != nullptr && passthrough != nullptr && xnr5_common::usable_history(run_kernel->resolution_history);
  // First gate: the framing condition, with WriteDefaults passed for its failure; any nonzero
  // status ends the check.
  const int32_t status =
      rux::contract::gate(record, framed, true, rux::contract::WriteDefaults{}, rux::contract::WriteNothing{});
  if (status != 0) return status;
  // Multi-exposure noise models need both; without them the frame cannot be computed.
  if (dol != nullptr && dol->enable != 0 && (general == nullptr || dlexa == nullptr)) return -1;
  // run_kernel is non-null here because framed required it; enable and tuning go in the gate's
  // second slot.
  return rux::contract::gate(record, true, run_kernel->enable != 0 && tuning != nullptr, rux::contract::WriteNothing{},
                             rux::contract::WriteNoop{});
}

int32_t RuxKernel_xnr_5_1::jeb_wug_compute_xnr_5_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) {
  // Shared with xnr_5_2; the tuning input is taken by reference.
  xnr5_common::jeb_rux_compute_xnr_5_common_stream_constant(run_kernel, *rux::input<rux::jeb_rux_algo_xnr5_1_t>(in),
                                                            output->record());
  return 0;
}

int32_t RuxKernel_xnr_5_1::jeb_wug_compute_xnr_5_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  const auto [shading, tuning, passthrough, general, exposure, wb, dol, dlexa] = in;
  // check required passthrough for a framed record; only the value 1 takes the copy road, any
  // other value computes.
  if (passthrough->pass_through_RUX_flag == 1) {
    rux::pass_through(*run_kernel, *passthrough, output->record());
    return 0;
  }
  // xnr_5_1 has no PLC, RGB-IR or GBCE inputs, so nullptr goes in their places; the final true
  // marks the xnr_5_1 variant.
  return xnr5_common::jeb_rux_compute_xnr_5_1_user_input_Rux(run_kernel, tuning, nullptr, shading, general, exposure,
                                                             wb, dol, dlexa, nullptr, nullptr, output->record(), output,
                                                             true);
}

namespace rux {

// ---------------------------------------------------------------------------------------------
// xnr_5_2

const quz::vector<RuxKernel_xnr_5_2::callPair, 2> RuxKernel_xnr_5_2::mCallPairs = {
    {&RuxKernel_xnr_5_2::jeb_wug_compute_xnr_5_2_stream_constant, nullptr},
    {&RuxKernel_xnr_5_2::jeb_wug_compute_xnr_5_2, always_changed()},
};

int32_t RuxKernel_xnr_5_2::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [shading, tuning, plc, general, exposure, wb, dol, dlexa, rgbir, gbce] = in;
  (void)shading, (void)plc, (void)exposure, (void)wb, (void)rgbir, (void)gbce;
  // Adapts set_bypassed to the writer argument the gate takes.
  const auto bypassed = [](Record* r) { set_bypassed(r); };
  const bool framed = run_kernel != nullptr && xnr5_common::usable_history(run_kernel->resolution_history);
  // Unlike xnr_5_1, a frame without usable history gets both bypass switches set rather than
  // defaults.
  const int32_t status = contract::gate(record, framed, true, bypassed, contract::WriteNothing{});
  if (status != 0) return status;
  // An enabled dol record computes the frame whatever the entry's enable says; the tuning is
  // needed on that road as on the others.
  if (dol != nullptr && dol->enable != 0) return general == nullptr || dlexa == nullptr || tuning == nullptr ? -1 : 0;
  // Here the enable-and-tuning condition sits in the first slot with the bypass writer, where
  // xnr_5_1 puts it in the second.
  return contract::gate(record, run_kernel->enable != 0 && tuning != nullptr, true, bypassed, contract::WriteNothing{});
}

int32_t RuxKernel_xnr_5_2::jeb_wug_compute_xnr_5_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) {
  jeb_rux_isp_xnr_5_2_t* r = output->record();
  xnr5_common::jeb_rux_compute_xnr_5_common_stream_constant(run_kernel, *input<jeb_rux_algo_xnr5_2_t>(in), r);
  // Fixed filters, the same for every stream; the copies write exactly 5 and 7 entries.
  static constexpr int32_t k2x[5] = {1624, 1215, 386, -166, -199};
  static constexpr int32_t k4x[7] = {629, 592, 491, 351, 206, 86, 8};
  std::copy(std::begin(k2x), std::end(k2x), r->top_ds_2x_coefs);
  std::copy(std::begin(k4x), std::end(k4x), r->top_ds_4x_coefs);
  return 0;
}

int32_t RuxKernel_xnr_5_2::jeb_wug_compute_xnr_5_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  const auto [shading, tuning, plc, general, exposure, wb, dol, dlexa, rgbir, gbce] = in;
  jeb_rux_isp_xnr_5_2_t* r = output->record();
  const int result = xnr5_common::jeb_rux_compute_xnr_5_1_user_input_Rux(
      run_kernel, tuning, plc, shading, general, exposure, wb, dol, dlexa, rgbir, gbce, r, output, false);
  // On failure none of the chroma-suppression or band-power fields below are written.
  if (result != 0) return result;

  // check required tuning on every road that returns 0.
  const jeb_rux_algo_xnr5_2_t& t = *tuning;
  r->hf_lcs_bypass = t.hf_lcs_bypass;
  r->hf_lcs_thresh_high = static_cast<uint32_t>(t.hf_lcs_thresh_high);
  r->hf_lcs_thresh_low = static_cast<uint32_t>(t.hf_lcs_thresh_low);
  r->hf_lcs_ylocal_size = static_cast<uint32_t>(t.hf_lcs_ylocal_size);
  r->hf_lcs_chm_size = static_cast<uint32_t>(t.hf_lcs_chm_size);
  std::copy(std::begin(t.hf_lcs_cu_x), std::end(t.hf_lcs_cu_x), r->hf_lcs_cu_x);
  std::copy(std::begin(t.hf_lcs_cu_y), std::end(t.hf_lcs_cu_y), r->hf_lcs_cu_y);
  r->vhf_power_y = t.vhf_power_y;
  r->hf_power_uv = t.hf_power_uv;
  r->mf_power_uv = t.mf_power_uv;
  r->mf_power_y = t.mf_power_y;
  r->lf_power_uv = t.lf_power_uv;
  r->lf_power_y = t.lf_power_y;
  r->vlf_power_uv = t.vlf_power_uv;
  r->vlf_power_y = t.vlf_power_y;
  // A fixed gain, whatever the tuning holds.
  r->hf_lcs_chm_gain = 3;
  // Five slopes read six x knots; the last segment ends at y=255 instead of a sixth y knot.
  // Example: x4=200, x5=255, y4=128 gives (255-128)/55*16 ≈ 36.9, rounded to 37.
  for (int i = 0; i < 5; ++i) {
    const int32_t y1 = i < 4 ? t.hf_lcs_cu_y[i + 1] : 255;
    r->hf_lcs_cu_slope[i] = lcs_slope(t.hf_lcs_cu_x[i], t.hf_lcs_cu_x[i + 1], t.hf_lcs_cu_y[i], y1);
  }
  return 0;
}

}  // namespace rux

// Registers both kernels with their input counts, 8 and 10.
RUX_KERNEL_CLASS_COMPUTE(xnr_5_1, RuxKernel_xnr_5_1, 8)
RUX_KERNEL_CLASS_COMPUTE(xnr_5_2, rux::RuxKernel_xnr_5_2, 10)
