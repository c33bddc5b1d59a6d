// The geometry kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/geometry/.
#pragma once

#define RUX_GEOMETRY_KERNELS(X) \
  X(gdc3) \
  X(gdc3_1) \
  X(gdc3_1_1) \
  X(gdc4_2) \
  X(pme_1_0) \
  /* end of list */
