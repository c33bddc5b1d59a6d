/*
 * Wires the first io_buffer version into the shared io_buffer code. Its one stream-constant stage
 * runs the common compute, which calls back write_widths and copy_settings here. Widths go into
 * the record as plain 32-bit values. The exported function goes through compute_io_buffer, which
 * can leave a record in place instead of running the stage.
 */
#include "kernels/io/io_buffer.h"

#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_compute.h"
#include "rux/records/isp/buffers.h"

namespace rux {

const quz::vector<RuxKernel_io_buffer::callPair, 1> RuxKernel_io_buffer::mCallPairs{
    {&RuxKernel_io_buffer::jeb_wug_compute_io_buffer_stream_constant, nullptr}};

int32_t RuxKernel_io_buffer::jeb_wug_compute_io_buffer_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                       const Inputs& in, OutputType* output) {
  // The common compute writes the sizes first and then copies the caller's settings, so a setting
  // copied here overrides nothing from the sizes.
  return compute_stream_constant(run_kernel, in, output);
}

void RuxKernel_io_buffer::write_widths(jeb_rux_isp_io_buffer_t* record, int32_t input_width, int32_t output_width) {
  record->input_width = input_width;
  record->output_width = output_width;
}

void RuxKernel_io_buffer::copy_settings(const jeb_rux_system_api_io_buffer_t& api, jeb_rux_isp_io_buffer_t* record) {
  RUX_SYSTEM_API_COPY(RUX_SYSTEM_API_IO_BUFFER_FIELDS)
}

}  // namespace rux

// Fails the build unless the exported compute function takes exactly one input, the system-API
// record that run_stages receives as {api}.
static_assert(std::tuple_size<rux::kernel_signature<decltype(jeb_rux_compute_io_buffer)>::inputs>::value == 1,
              "input count of io_buffer");
RUX_KERNEL_CLASS_OPERATIONS(io_buffer, rux::RuxKernel_io_buffer)

int32_t jeb_rux_compute_io_buffer(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_system_api_io_buffer_t* api,
                                  jeb_rux_isp_io_buffer_t* record) {
  return rux::compute_io_buffer<rux::RuxKernel_io_buffer>(run_kernel, api, record);
}
