/*
 * Writes the vcsc_2_0 RGB-to-YUV record through an output object whose write functions pass each
 * value to its local_hw_set hook and then store it in the record. The three value sets are a
 * default, an ineffective setting and the conversion; each bundles a matrix, offsets, an eight-tap
 * down-sampling filter with its norm, and the enable and uv_bin_output flags. The single
 * stream-constant stage lets contract::gate pick the default or ineffective set first. Only when
 * the gate returns 0 does the stage write the conversion set.
 */
#include "kernels/color/vcsc_2_0.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/isp/csc.h"

namespace rux {

namespace {

using vcsc_2_0_values = jeb_rux_vcsc_2_0_output::vcsc_2_0_values;

// Matrix rows sum to 32768, 0 and 0. The filter taps sum to 4, which is 2^2, matching the filter
// norm of 2.
constexpr vcsc_2_0_values kDefaultValues{
    1, {2304, 30464, 0, -1152, -15232, 16384, 15232, -15232, 0}, {0, 0, 0}, {0, 1, 1, 0, 0, 1, 1, 0}, 2, 1};
// Filter taps sum to 16, which is 2^4, matching the filter norm of 4. uv_bin_output is 0 here,
// against 1 in the default.
constexpr vcsc_2_0_values kIneffectiveValues{
    1, {16383, 0, 0, 0, 16383, 0, 0, 0, 16383}, {0, 0, 0}, {1, 3, 3, 1, 1, 3, 3, 1}, 4, 0};
// BT.709 luma weights (6963 + 23436 + 2369 = 32768) with rows (B - Y) / 2 and (R - Y) / 2.
constexpr vcsc_2_0_values kConversionValues{
    1, {6963, 23436, 2369, -3482, -11718, 15200, 12902, -11718, -1184}, {0, 0, 0}, {1, 3, 3, 1, 1, 3, 3, 1}, 4, 0};

}  // namespace

// Each value goes through its hook and then into the record.
void jeb_rux_vcsc_2_0_output::write_tables(const vcsc_2_0_values& values) {
  // Hook then record for each entry, so both always see the same value.
  jeb_rux_isp_vcsc_2_0_t* r = record();
  for (unsigned int i = 0; i < 9; ++i) {
    local_hw_set_array_csc_c_matrix_arr(values.matrix[i], i);
    r->csc_c_matrix_arr[i] = values.matrix[i];
  }
  for (unsigned int i = 0; i < 3; ++i) {
    local_hw_set_array_csc_b_vec_arr(values.offsets[i], i);
    r->csc_b_vec_arr[i] = values.offsets[i];
  }
  for (unsigned int i = 0; i < 8; ++i) {
    local_hw_set_array_chroma_ds_coeff_arr(values.filter[i], i);
    r->chroma_ds_coeff_arr[i] = values.filter[i];
  }
  // The norm is written after all eight taps.
  local_hw_set_chroma_ds_nf(values.filter_norm);
  r->chroma_ds_nf = values.filter_norm;
}

void jeb_rux_vcsc_2_0_output::write_enable(int32_t value) {
  local_hw_set_enable(value);
  record()->enable = value;
}

void jeb_rux_vcsc_2_0_output::write_uv_bin_output(int32_t value) {
  local_hw_set_uv_bin_output(value);
  record()->uv_bin_output = value;
}

// Tables are written before the flags here and in setIneffectiveValues.
void jeb_rux_vcsc_2_0_output::setDefaultValues() {
  write_tables(kDefaultValues);
  write_enable(kDefaultValues.enable);
  write_uv_bin_output(kDefaultValues.uv_bin_output);
}

void jeb_rux_vcsc_2_0_output::setIneffectiveValues() {
  write_tables(kIneffectiveValues);
  write_enable(kIneffectiveValues.enable);
  write_uv_bin_output(kIneffectiveValues.uv_bin_output);
}

// Unlike the other two sets, this one writes enable before the tables, so its hooks see the flag
// first.
void jeb_rux_vcsc_2_0_output::setConversionValues() {
  write_enable(kConversionValues.enable);
  write_tables(kConversionValues);
  write_uv_bin_output(kConversionValues.uv_bin_output);
}

const quz::vector<RuxKernel_vcsc_2_0::callPair, 1> RuxKernel_vcsc_2_0::mCallPairs = {
    {&RuxKernel_vcsc_2_0::jeb_wug_compute_vcsc_2_0_stream_constant, nullptr},
};

int32_t RuxKernel_vcsc_2_0::jeb_wug_compute_vcsc_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                     const Inputs& /*in*/, OutputType* output) {
  // The gate gets only the kernel's presence and enable state, since this class reads no inputs.
  const int32_t status = contract::gate(
      output->record(), run_kernel != nullptr, contract::enabled(run_kernel),
      [output](Record*) { output->setDefaultValues(); }, [output](Record*) { output->setIneffectiveValues(); });
  // Any nonzero gate status is passed on through stage_result and skips the conversion values.
  if (status != 0) return contract::stage_result(status);
  // Overwrites every field the gate's writer may have set.
  output->setConversionValues();
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(vcsc_2_0, rux::RuxKernel_vcsc_2_0, 0)
