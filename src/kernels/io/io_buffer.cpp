#include "kernels/io/io_buffer.h"

#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_compute.h"
#include "rux/records/isp/buffers.h"

namespace rux {

const quz::vector<RuxKernel_io_buffer::callPair, 1> RuxKernel_io_buffer::mCallPairs{
    {&RuxKernel_io_buffer::jeb_wug_compute_io_buffer_stream_constant, nullptr}};

int32_t RuxKernel_io_buffer::jeb_wug_compute_io_buffer_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                       const Inputs& in, OutputType* output) {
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

RUX_KERNEL_CLASS_COMPUTE(io_buffer, rux::RuxKernel_io_buffer, 1)
