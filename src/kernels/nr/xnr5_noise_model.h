// The xnr5 noise-model library's internal helpers; its exported operations are in
// rux/utils/xnr5_common.h.
#pragma once

#include "rux/utils/xnr5_common.h"

namespace xnr5_common {

// Sorting order of calculate_etr (longest first): -1 when *a > *b, 0 when equal, 1 when *a < *b.
int compare_descending(const int* a, const int* b);

// One table at `query`: the line of the segment holding the query; a query below the first knot
// or at or above the last one extends the first segment's line.
float interpolate_factor(const factor_table& table, int query);

}  // namespace xnr5_common
