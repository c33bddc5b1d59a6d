// The RGB enhancement block of the Bayer-to-image pipe (b2i_sie_1_0 and b2i_sie_1_1): 5x5
// sharpening with its threshold units, the 385-bin gamma table, the 513-bin tone-map gain table,
// the colour correction matrix, chroma noise reduction (coring units, IIR and FIR weights) and
// the final RGB-to-YCbCr conversion with colour effects and chroma down-sampling. One body serves
// both generations; they differ in the precision of the conversion offsets, the chroma rows of
// the matrix built from luma weights, and the tuning of the edge overshoot limits.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"

namespace rux {

// The colour-space conversion step's registers.
struct b2i_sie_conversion {
  bool disable_csc = false;   // csc_enable becomes 0 and nothing else is written
  bool write_bias = false;    // csc_bias_vec is written
  int32_t matrix[9] = {};
  int32_t bias[3] = {};
  int32_t cds[8] = {};
  int32_t cds_norm = 0;
};

// The last step of an enabled kernel's frame: the RGB-to-YCbCr matrix by media format, the manual
// colour controls and the colour effect, and the chroma down-sampling filter.
void b2i_sie_convert(const b2i_sie_inputs& in, const b2i_sie_version& version, b2i_sie_conversion* out);

// The kernel's own default register set (every field).
template <typename Record>
void b2i_sie_write_defaults(Record* record);

// The per-frame computation for an entry that is present; sets *flag when the gamma table or the
// colour matrix is written.
template <typename Record>
void b2i_sie_compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in,
                           const b2i_sie_version& version, Record* record, bool* flag);

// Called by the first stage: true when the record holds what the kernel wrote into it in the
// handle's previous run from the same input bytes. Both stages then leave it as it is (the second
// one learns it from b2i_sie_compute_frame).
template <typename Record>
bool b2i_sie_left(const jeb_isp_vmo_run_kernels* run_kernel, const b2i_sie_inputs& in, const Record* record);

// The kernel-class body of both generations (declared with the classes).

template <typename Derived, typename Output, typename Signature>
int32_t B2iSieKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                        Record* record) {
  const b2i_sie_inputs r = gather(in);
  const bool present = r.b2i_sie != nullptr && r.gamma_tone_map != nullptr && r.color_correction_matrix != nullptr &&
                       r.color_effect != nullptr && r.wb_gains_accurate != nullptr && r.linear_rgb2luma != nullptr &&
                       r.sharpening != nullptr;
  return contract::gate(
      record, present, true, [](Record* out) { b2i_sie_write_defaults(out); }, contract::WriteNothing{});
}

template <typename Derived, typename Output, typename Signature>
int32_t B2iSieKernel<Derived, Output, Signature>::stream_constant_stage(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                        const Inputs& in, OutputType* output) {
  if (b2i_sie_left(run_kernel, gather(in), output->record())) return 0;
  if (run_kernel == nullptr || run_kernel->enable != 0) b2i_sie_write_defaults(output->record());
  return 0;
}

template <typename Derived, typename Output, typename Signature>
int32_t B2iSieKernel<Derived, Output, Signature>::frame_stage(const jeb_isp_vmo_run_kernels* run_kernel,
                                                              const Inputs& in, OutputType* output) {
  if (run_kernel == nullptr) return 0;
  b2i_sie_compute_frame(run_kernel, gather(in), Derived::kVersion, output->record(), &output->mOutputFlag);
  return 0;
}

template <typename Derived, typename Output, typename Signature>
template <typename T>
const T* B2iSieKernel<Derived, Output, Signature>::optional_input(const Inputs& in) {
  if constexpr (has_input<T>(std::make_index_sequence<std::tuple_size<Inputs>::value>{})) {
    return input<T>(in);
  } else {
    return nullptr;
  }
}

template <typename Derived, typename Output, typename Signature>
template <typename T, std::size_t... I>
constexpr bool B2iSieKernel<Derived, Output, Signature>::has_input(std::index_sequence<I...>) {
  return (std::is_same<std::tuple_element_t<I, Inputs>, const T*>::value || ...);
}

template <typename Derived, typename Output, typename Signature>
b2i_sie_inputs B2iSieKernel<Derived, Output, Signature>::gather(const Inputs& in) {
  return b2i_sie_inputs{input<jeb_rux_algo_b2i_sie_t>(in),
                        input<jeb_rux_algo_gamma_tone_map_t>(in),
                        input<jeb_rux_algo_color_correction_matrix_t>(in),
                        input<jeb_rux_algo_color_effect_t>(in),
                        input<jeb_rux_algo_manual_sharpness_control_t>(in),
                        input<jeb_rux_algo_wb_gains_accurate_t>(in),
                        input<jeb_rux_algo_linear_rgb2luma_t>(in),
                        input<jeb_rux_algo_sharpening_t>(in),
                        input<jeb_rux_algo_dol_1_0_t>(in),
                        input<jeb_rux_algo_media_format_t>(in),
                        input<jeb_rux_algo_vmo_csc_t>(in),
                        optional_input<jeb_rux_algo_sharpening_overshoot_undershoot_t>(in)};
}

}  // namespace rux
