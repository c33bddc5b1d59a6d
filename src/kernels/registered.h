// Every kernel that has joined the dispatch: the compute functions of all kernels (declared once,
// in their group's header) and each group's list of built kernels.
#pragma once

#include "rux/kernels/color_kernels.h"
#include "kernels/color/registered.h"
#include "rux/kernels/geometry_kernels.h"
#include "kernels/geometry/registered.h"
#include "rux/kernels/io_kernels.h"
#include "kernels/io/registered.h"
#include "rux/kernels/nr_kernels.h"
#include "kernels/nr/registered.h"
#include "rux/kernels/raw_kernels.h"
#include "kernels/raw/registered.h"
#include "kernels/stats/registered.h"
#include "rux/kernels/stats_kernels.h"

#define RUX_BUILT_KERNELS(X) \
  RUX_COLOR_KERNELS(X)       \
  RUX_GEOMETRY_KERNELS(X)    \
  RUX_IO_KERNELS(X)          \
  RUX_NR_KERNELS(X)          \
  RUX_RAW_KERNELS(X)         \
  RUX_STATS_KERNELS(X)
