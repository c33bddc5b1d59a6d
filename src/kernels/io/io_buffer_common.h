// What the two io_buffer kernel versions share: the wire format of their system-API records, the
// terminal's frame sizes, the copy of the caller's terminal settings into the record, and the ESPA
// (the terminal's precision adapter) worked out from the bit depths and signedness flags.
//
// Each version is a kernel class with one stream-constant stage. The caller describes the terminal
// in the system-API record it attaches to the run-kernel entry; the stage copies it, adds the
// frame sizes from the resolution records and sets the ESPA shift, offset and clip registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>

#include "dispatch/system_api.h"
#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_stages.h"
#include "platform/jeb_log.h"
#include "run/last_write.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/rux_types.h"
#include "utils/round_and_wrap.h"

// System-API record rows (see dispatch/system_api_record.h), in wire order, which is alphabetical.
// The two versions agree at offsets 0 to 14 and from 32 on.
#define RUX_SYSTEM_API_IO_BUFFER_HEAD(C, CA, E, P) \
  C(0, uint32_t, aligner_data_size)                \
  C(4, uint32_t, arbiter_pin)                      \
  C(8, uint16_t, block_height)                     \
  C(10, uint16_t, block_width)                     \
  C(12, uint8_t, buffer_1d_enable)                 \
  E(13, uint8_t, chroma_apply_offset)              \
  C(14, uint8_t, chroma_duplication)

#define RUX_SYSTEM_API_IO_BUFFER_TAIL(C, CA, E, P)   \
  C(32, uint32_t, max_credits)                       \
  C(36, uint32_t, max_stride)                        \
  C(40, uint8_t, middle_ack_enable)                  \
  P(41, 1)                                           \
  C(42, uint16_t, middle_ack_line_number)            \
  C(44, uint8_t, middle_ack_mode_stall)              \
  C(45, uint8_t, mipi_csi_eof)                       \
  C(46, uint8_t, num_of_planes)                      \
  C(47, uint8_t, num_of_queues)                      \
  C(48, uint8_t, onep_pixel_order)                   \
  E(49, uint8_t, output_chroma_signed)               \
  E(50, uint8_t, output_luma_signed)                 \
  P(51, 1)                                           \
  C(52, uint16_t, pace_message_pace_line)            \
  C(54, uint16_t, pace_message_ref_line)             \
  C(56, uint8_t, pixels_in_valid_cycle)              \
  CA(57, uint8_t, plane_horiz_subsample_config, 3)   \
  CA(60, uint8_t, plane_max_burst_size, 3)           \
  P(63, 1)                                           \
  CA(64, uint32_t, plane_offset_end_address, 3)      \
  CA(76, uint32_t, plane_offset_start_address, 3)    \
  CA(88, uint32_t, plane_stride, 3)                  \
  CA(100, uint8_t, plane_tile_height, 3)             \
  CA(103, uint8_t, plane_tile_width, 3)              \
  CA(106, uint8_t, plane_vert_subsample_config, 3)   \
  CA(109, uint8_t, plane_zlr_granularity, 3)         \
  C(112, uint8_t, ppc)                               \
  C(113, uint8_t, proc_ff_bypass)                    \
  C(114, uint16_t, progress_message_line)            \
  C(116, uint8_t, stream_dt)                         \
  P(117, 3)                                          \
  C(120, uint32_t, stream_dt_for_mipi_packet)        \
  C(124, uint8_t, stream_vc)                         \
  P(125, 1)                                          \
  C(126, uint16_t, stream_wc)                        \
  C(128, uint8_t, streaming_mode)                    \
  C(129, uint8_t, streaming_sw_managed)              \
  C(130, uint8_t, stride_ratio)                      \
  C(131, uint8_t, subsample_YUV444_to_YUV422)        \
  C(132, uint8_t, tile_mode)                         \
  C(133, uint8_t, tiling_type)                       \
  C(134, uint8_t, unpack_alignment)                  \
  C(135, uint8_t, use_attributes)                    \
  C(136, uint8_t, vector_format)                     \
  C(137, uint8_t, vertical_ordering_enable)          \
  C(138, uint8_t, vertical_ordering_sub_line)        \
  C(139, uint8_t, zlr_transaction_enable)

namespace rux {

// A run computes many terminals of one version, in the order of its program group. The k-th of
// them in a run is remembered in slot k of this thread: the record it wrote, for which handle and in
// which of its runs (as LastWrite keeps it), and the inputs it wrote it from (the system-API record
// and the entry's bit depths and frame sizes). A terminal whose record the run found in place,
// holding what the same slot wrote from the same inputs in the handle's previous run, is left as it
// is. The run's marks are read once per terminal: thread-local reads are calls in a shared library.
template <typename Api>
struct IoBufferWrites {
  // Everything the stage reads of the entry: bit depths, which resolution it takes the sizes from
  // (0 none, 1 info, 2 history) and those sizes.
  struct Sizes {
    int32_t values[9];
    bool operator==(const Sizes& other) const { return std::memcmp(values, other.values, sizeof(values)) == 0; }
  };
  struct Slot {
    const void* record = nullptr;  // null: nothing known
    uint64_t handle = 0;
    uint64_t run = 0;
    Api api;
    Sizes sizes;
  };
  static constexpr int kSlots = 128;

  uint64_t handle = 0;
  uint64_t run = 0;
  int count = 0;  // terminals of this version computed in that run so far
  Slot slots[kSlots];

  // This thread's slots, made on its first use; null when they cannot be allocated.
  static IoBufferWrites* of_this_thread() {
    thread_local IoBufferWrites* kept = nullptr;
    if (kept != nullptr) return kept;
    thread_local std::unique_ptr<IoBufferWrites> owner;
    owner.reset(new (std::nothrow) IoBufferWrites());
    kept = owner.get();
    return kept;
  }

  static Sizes sizes_of(const jeb_isp_vmo_run_kernels& entry) {
    Sizes sizes{};
    sizes.values[0] = static_cast<int32_t>(entry.input_bpp);
    sizes.values[1] = static_cast<int32_t>(entry.output_bpp);
    if (entry.resolution_info != nullptr) {
      const jeb_isp_vmo_resolution_info& info = *entry.resolution_info;
      sizes.values[2] = 1;
      sizes.values[3] = info.input_width;
      sizes.values[4] = info.output_width;
      sizes.values[5] = info.input_height;
      sizes.values[6] = info.output_height;
      sizes.values[7] = info.input_crop.left;
      sizes.values[8] = info.input_crop.top;
    } else if (entry.resolution_history != nullptr) {
      sizes.values[2] = 2;
      sizes.values[3] = entry.resolution_history->output_width;
      sizes.values[4] = entry.resolution_history->output_height;
    }
    return sizes;
  }
};

// The compute function of a version: its stages, or nothing for a record left in place.
template <typename Class>
int32_t compute_io_buffer(const jeb_isp_vmo_run_kernels* run_kernel, const typename Class::SystemApi* api,
                          typename Class::Record* record) {
  using Writes = IoBufferWrites<typename Class::SystemApi>;
  if (run_kernel == nullptr || api == nullptr || record == nullptr) return Class::run_stages(run_kernel, {api}, record);
  const RunInProgress now = t_run_in_progress;
  Writes* writes = now.handle != 0 ? Writes::of_this_thread() : nullptr;
  if (writes == nullptr) return Class::run_stages(run_kernel, {api}, record);
  if (writes->handle != now.handle || writes->run != now.run) {
    writes->handle = now.handle;
    writes->run = now.run;
    writes->count = 0;
  }
  const int index = writes->count++;
  if (index >= Writes::kSlots) return Class::run_stages(run_kernel, {api}, record);
  typename Writes::Slot& slot = writes->slots[index];
  const bool in_place = now.record_in_place == record;
  const typename Writes::Sizes sizes = Writes::sizes_of(*run_kernel);
  if (in_place && slot.record == record && slot.handle == now.handle && slot.run + 1 == now.run &&
      slot.sizes == sizes && std::memcmp(&slot.api, api, sizeof(slot.api)) == 0) {
    slot.run = now.run;
    return 0;
  }
  const int32_t status = Class::run_stages(run_kernel, {api}, record);
  if (status == 0 && in_place) {
    std::memcpy(&slot.api, api, sizeof(slot.api));
    slot.sizes = sizes;
    slot.record = record;
    slot.handle = now.handle;
    slot.run = now.run;
  } else {
    slot.record = nullptr;
  }
  return status;
}

template <typename Derived, typename Output, typename Signature>
void IoBufferKernel<Derived, Output, Signature>::get_espa_settings(int in_signed, int out_signed, int in_bpp,
                                                                   int out_bpp, int apply_offset, int& shift_count,
                                                                   int& offset, int& shift_left, int& clip_min,
                                                                   int& clip_max) {
  using rux::numeric::wrap_shl;
  using rux::numeric::wrap_sub;
  const int in_mag = in_signed != 0 ? wrap_sub(in_bpp, 1) : in_bpp;
  const int out_mag = out_signed != 0 ? wrap_sub(out_bpp, 1) : out_bpp;
  shift_count = in_mag > out_mag ? wrap_sub(in_mag, out_mag) : wrap_sub(out_mag, in_mag);
  shift_left = static_cast<unsigned int>(out_mag) >= static_cast<unsigned int>(in_mag) ? 1 : 0;
  offset = 0;
  if (apply_offset == 1) {
    if (in_signed == 0 && out_signed == 1) offset = wrap_sub(0, wrap_shl(1, wrap_sub(in_bpp, 1)));
    if (in_signed == 1 && out_signed == 0) offset = wrap_shl(1, wrap_sub(in_mag, 1));
  }
  if (out_signed == 1) {
    clip_min = wrap_sub(0, wrap_shl(1, wrap_sub(out_bpp, 1)));
    clip_max = wrap_sub(wrap_shl(1, wrap_sub(out_bpp, 1)), 1);
  } else {
    clip_min = 0;
    clip_max = wrap_sub(wrap_shl(1, out_bpp), 1);
  }
}

template <typename Derived, typename Output, typename Signature>
int32_t IoBufferKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                          Record*) {
  const SystemApi* system_api = input<SystemApi>(in);
  if (run_kernel != nullptr && system_api != nullptr && bit_depths_usable(*run_kernel, *system_api)) return 0;
  jeb_log(0,
          "JEBRUX: ERROR: Mandatory parameters missing. io_buffer not configured. Rux inputs: run_kernels: %p, "
          "system_api: %p",
          static_cast<const void*>(run_kernel), static_cast<const void*>(system_api));
  return -1;
}

template <typename Derived, typename Output, typename Signature>
int32_t IoBufferKernel<Derived, Output, Signature>::compute_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                            const Inputs& in, Output* output) {
  const SystemApi* system_api = input<SystemApi>(in);
  Record* record = output->record();
  const SystemApi& api = *system_api;

  write_sizes(*run_kernel, record);
  Derived::copy_settings(api, record);

  if (!espa_needed(*run_kernel, api)) {
    record->espa_enable = 0;
  } else {
    const int in_bpp = static_cast<int>(run_kernel->input_bpp);
    const int out_bpp = static_cast<int>(run_kernel->output_bpp);
    record->espa_enable = 1;
    get_espa_settings(api.input_luma_signed, api.output_luma_signed, in_bpp, out_bpp, api.luma_apply_offset,
                      record->espa_luma_shift_count, record->espa_luma_offset_value, record->espa_luma_shift_left,
                      record->espa_luma_clipping_min_value, record->espa_luma_clipping_max_value);
    record->espa_luma_clipping_min_enable = 1;
    record->espa_luma_clipping_max_enable = 1;
    get_espa_settings(api.input_chroma_signed, api.output_chroma_signed, in_bpp, out_bpp, api.chroma_apply_offset,
                      record->espa_chroma_shift_count, record->espa_chroma_offset_value, record->espa_chroma_shift_left,
                      record->espa_chroma_clipping_min_value, record->espa_chroma_clipping_max_value);
    record->espa_chroma_clipping_min_enable = 1;
    record->espa_chroma_clipping_max_enable = 1;
  }
  record->espa_range_reduction_enable = 0;
  record->espa_range_reduction_output_resolution = 8;

  record->user_reserved = 0;
  record->reserved_0_0 = 0;
  record->reserved_0_1 = 0;
  record->reserved_0_2 = 0;
  record->reserved_0_3 = 0;
  record->reserved_1_0 = 0;
  record->reserved_1_1 = 0;
  record->reserved_1_2 = 0;
  record->reserved_1_3 = 0;
  return 0;
}

template <typename Derived, typename Output, typename Signature>
bool IoBufferKernel<Derived, Output, Signature>::espa_needed(const jeb_isp_vmo_run_kernels& entry,
                                                             const SystemApi& api) {
  return api.input_chroma_signed != api.output_chroma_signed || api.input_luma_signed != api.output_luma_signed ||
         entry.input_bpp != entry.output_bpp;
}

template <typename Derived, typename Output, typename Signature>
bool IoBufferKernel<Derived, Output, Signature>::bit_depths_usable(const jeb_isp_vmo_run_kernels& entry,
                                                                   const SystemApi& api) {
  if (!espa_needed(entry, api)) return true;
  const auto usable = [](uint32_t bpp) { return bpp >= 2 && bpp <= 30; };
  return usable(entry.input_bpp) && usable(entry.output_bpp);
}

template <typename Derived, typename Output, typename Signature>
void IoBufferKernel<Derived, Output, Signature>::write_sizes(const jeb_isp_vmo_run_kernels& entry, Record* record) {
  if (entry.resolution_info != nullptr) {
    const jeb_isp_vmo_resolution_info& info = *entry.resolution_info;
    Derived::write_widths(record, info.input_width, info.output_width);
    record->input_height = info.input_height;
    record->output_height = info.output_height;
    record->x_output_offset = info.input_crop.left;
    record->y_output_offset = info.input_crop.top;
  } else if (entry.resolution_history != nullptr) {
    const jeb_isp_vmo_resolution_info& history = *entry.resolution_history;
    Derived::write_widths(record, history.output_width, history.output_width);
    record->input_height = history.output_height;
    record->output_height = history.output_height;
    record->x_output_offset = 0;
    record->y_output_offset = 0;
  }
}

}  // namespace rux
