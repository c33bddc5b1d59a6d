// The block utilities (namespace jeb_rux_block_utils): the shared arithmetic of the kernels.
#pragma once

#include "utils/color_matrix_utils.h"
#include "utils/config_unit_fit.h"
#include "utils/filter_utils.h"
#include "utils/lens_shading_grid.h"
#include "utils/statistics_grid.h"
