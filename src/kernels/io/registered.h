// The io kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/io/.
#pragma once

#define RUX_IO_KERNELS(X) \
  X(call_info) \
  X(io_buffer) \
  X(io_buffer_1_1) \
  /* end of list */
