// Exported block utility: the fixed 10-entry interpolation tables of the config-unit helpers.
#pragma once

#include "rux/quz_vector.h"
#include "rux/rux_export.h"

namespace jeb_rux_block_utils {

// Ten x values (a) and ten y values (b) interpolated between four given points p and q, in
// 32-bit integer arithmetic (division truncates, right shifts are arithmetic). The ten entries are
// written through each vector's storage; the vectors' element counts stay as they are.
RUX_EXPORT void get_piecewise_lin_qnn(quz::vector<int, 10>& a, quz::vector<int, 10>& b, const int (&p)[4],
                                      const int (&q)[4]);

}  // namespace jeb_rux_block_utils
