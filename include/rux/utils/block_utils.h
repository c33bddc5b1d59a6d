// Exported block utility: the fixed 10-entry interpolation tables of the config-unit helpers.
#pragma once

#include "rux/rux_export.h"

namespace jeb_rux_block_utils {

// Ten x values (a) and ten y values (b) interpolated between four given points p and q, in
// 32-bit integer arithmetic (division truncates, right shifts are arithmetic).
RUX_EXPORT void get_piecewise_lin_qnn(int* a, int* b, const int (&p)[4], const int (&q)[4]);

}  // namespace jeb_rux_block_utils
