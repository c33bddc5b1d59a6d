/* The records of the platform's other camera libraries that a run reads as direct results
 * (jeb_rux_direct_results, rux_types.h): only the fields the library reads are declared, at their
 * offsets in the real records, the bytes between them opaque. For C and C++. */
#ifndef RUX_DIRECT_RESULTS_H
#define RUX_DIRECT_RESULTS_H

#include "rux/direct_results/dvs.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"

#endif /* RUX_DIRECT_RESULTS_H */
