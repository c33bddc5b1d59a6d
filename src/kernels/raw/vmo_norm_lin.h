// Normalisation of the raw data (vmo_norm_lin and its instances _b and _c): a 257-entry
// linearization table (the identity) with the left shift that brings the data's bit depth to the
// block's range. The block stands aside when the sensor's own decompanding takes over
// linearization.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "kernel_class/kernel_contract.h"
#include "kernels/raw/linearization_common.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/linearization.h"

namespace rux {

namespace norm_lin {

// The block's no-op setting.
template <typename Record>
void set_off(Record* record) {
  record->lin_en = 0;
  record->bypass = 1;
}

// The sensor's decompanding takes over linearization: its data is enabled and gives a bit depth,
// or the entry's second metadata word selects it.
inline bool sensor_decompand_linearizes(const jeb_isp_vmo_run_kernels& run_kernel,
                                        const vuq_parsed_sensor_decompand_t* decompand) {
  if (decompand == nullptr || decompand->enable != 1) return false;
  return decompand->input_bit_depth != 0 || decompand->output_bit_depth != 0 || run_kernel.metadata[1] == 1;
}

// The policy of every instance: 1 (block off) without entry or tuning record; 2 (block off) for a
// disabled kernel or one the sensor decompanding replaces; else 0.
template <typename Record, typename Tuning>
int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* tuning,
              const vuq_parsed_sensor_decompand_t* decompand, Record* record) {
  return contract::gate(
      record, run_kernel != nullptr && tuning != nullptr,
      run_kernel != nullptr && run_kernel->enable != 0 && !sensor_decompand_linearizes(*run_kernel, decompand),
      set_off<Record>, set_off<Record>);
}

// The left shift from the data's bit depth: 16 - input bits per pixel, else 15 - the first
// metadata word, else 15 - the packed bit depth, else 5; held to -3..7.
inline int32_t left_shift(const jeb_isp_vmo_run_kernels& run_kernel, const vuq_general_data_t* general) {
  const int64_t input_bpp = static_cast<int32_t>(run_kernel.input_bpp);
  const int64_t metadata = static_cast<int32_t>(run_kernel.metadata[0]);
  int64_t shift = 5;
  if (input_bpp > 0) {
    shift = 16 - input_bpp;
  } else if (metadata != 0) {
    shift = 15 - metadata;
  } else if (general != nullptr && linearization::packed_bit_depth(*general) != 0) {
    shift = 15 - linearization::packed_bit_depth(*general);
  }
  return static_cast<int32_t>(std::clamp<int64_t>(shift, -3, 7));
}

// The table, the block's enable and the shift, once the policy lets the kernel compute.
template <typename Record, typename Tuning>
void fill(const jeb_isp_vmo_run_kernels& run_kernel, const Tuning& tuning, const vuq_general_data_t* general,
          Record* record) {
  linearization::fill_identity_norm_lut(record->lut);
  record->bypass = 0;
  record->lin_en = tuning.lin_en;
  record->lshift = left_shift(run_kernel, general);
}

// The compute function of the instances without a kernel class (they log under vmo_norm_lin's
// name).
template <typename Record, typename Tuning>
int32_t compute(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* tuning, const vuq_general_data_t* general,
                Record* record) {
  if (!contract::has_output(record, "vmo_norm_lin")) return -1;
  const int32_t status = check(run_kernel, tuning, nullptr, record);
  if (status != 0) return contract::stage_result(status);
  fill(*run_kernel, *tuning, general, record);
  return 0;
}

}  // namespace norm_lin

}  // namespace rux
