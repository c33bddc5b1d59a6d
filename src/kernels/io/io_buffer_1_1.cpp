/*
 * Wires version 1.1 of the io_buffer terminal into the shared io_buffer code. Its one
 * stream-constant stage runs the common compute, which calls back write_widths and copy_settings
 * here. Unlike the first version, the record takes each width split into a low 16-bit half and a
 * signed high part.
 */
#include "kernels/io/io_buffer_1_1.h"

#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_compute.h"
#include "rux/records/isp/buffers.h"
#include "utils/round_and_wrap.h"

namespace {

// The register takes a width as its low 16 bits and the rest as a signed high part (the width
// shifted right by 16, which is also its upper 16 bits read as a signed 16-bit value).
int32_t low_half(int32_t width) { return static_cast<int32_t>(static_cast<uint32_t>(width) & 0xFFFFu); }
// The arithmetic shift keeps the sign. A width of 70000 (0x11170) gives low half 4464 (0x1170) and
// high part 1. A width of -1 gives 65535 and -1.
int32_t high_half(int32_t width) { return rux::numeric::shift_right_arith(width, 16); }

}  // namespace

const quz::vector<RuxKernel_io_buffer_1_1::callPair, 1> RuxKernel_io_buffer_1_1::mCallPairs{
    {&RuxKernel_io_buffer_1_1::jeb_wug_compute_io_buffer_1_1_stream_constant, nullptr}};

int32_t RuxKernel_io_buffer_1_1::jeb_wug_compute_io_buffer_1_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  return compute_stream_constant(run_kernel, in, output);
}

void RuxKernel_io_buffer_1_1::write_widths(jeb_rux_isp_io_buffer_1_1_t* record, int32_t input_width,
                                           int32_t output_width) {
  // The two parts rebuild the width as high * 65536 + low, so widths below 65536 leave both _msb
  // fields at 0.
  record->input_width = low_half(input_width);
  record->input_width_msb = high_half(input_width);
  record->output_width = low_half(output_width);
  record->output_width_msb = high_half(output_width);
}

void RuxKernel_io_buffer_1_1::copy_settings(const jeb_rux_system_api_io_buffer_1_1_t& api,
                                            jeb_rux_isp_io_buffer_1_1_t* record){
    RUX_SYSTEM_API_COPY(RUX_SYSTEM_API_IO_BUFFER_1_1_FIELDS)}

static_assert(std::tuple_size<rux::kernel_signature<decltype(jeb_rux_compute_io_buffer_1_1)>::inputs>::value == 1,
              "input count of io_buffer_1_1");
RUX_KERNEL_CLASS_OPERATIONS(io_buffer_1_1, RuxKernel_io_buffer_1_1)

int32_t jeb_rux_compute_io_buffer_1_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const jeb_rux_system_api_io_buffer_1_1_t* api,
                                      jeb_rux_isp_io_buffer_1_1_t* record) {
  // The thread's memo of earlier writes is kept per system-API type, so the 1.1 terminals of a run
  // are counted apart from the first version's.
  return rux::compute_io_buffer<RuxKernel_io_buffer_1_1>(run_kernel, api, record);
}
