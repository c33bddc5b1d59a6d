// The color kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/color/.
#pragma once

#define RUX_COLOR_KERNELS(X) \
  X(lca_1_0) \
  /* end of list */
