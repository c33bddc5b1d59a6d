// Internal parts of the defect pixel configuration library (its exported operations are in
// rux/utils/rux_dpc_utils.h): the crop phase and the fixed mask tables of the kernels.
#pragma once

#include <cstdint>

#include "rux/direct_results/vuq.h"
#include "rux/rux_types.h"
#include "rux/utils/rux_dpc_utils.h"

namespace rux_dpc_utils {

// The grouped operations under their short names, for the kernels.
using dpc_utils::calcSVE;
using dpc_utils::calculateEtr;
using dpc_utils::calculateSvePattern;
using dpc_utils::configMedBlend;
using dpc_utils::createHdrWeights;
using dpc_utils::determineIRType;
using dpc_utils::getTypeSelection;
using dpc_utils::prepareCU;
using dpc_utils::reviseWbGains;
using dpc_utils::setCfgUnitFix;
using dpc_utils::setDirectionalDetails;
using dpc_utils::setMedProtection;
using dpc_utils::setRidgeConfig;

// The fixed SVE masks used when the exposure pattern allows none.
const int32_t (&defaultSVEPmasks())[kMaskEntries];

// Non-negative remainder of a crop margin by the cell period.
inline int cell_phase(int32_t margin, int period) {
  const int r = static_cast<int>(margin % period);
  return r < 0 ? r + period : r;
}

// --- mask tables of the kernels ---
namespace masks {
// Bayer pixel masks of dpc_1_1 and dpc_1_3 (24 entries per position).
const int32_t (&bayer_dpc1())[kMaskEntries];
// dpc_2_0 / gd_dpc_2_1 pixel masks.
const int32_t (&bayer_dpc2())[kMaskEntries];
const int32_t (&default_dpc2())[kMaskEntries];
const int32_t (&gd())[kMaskEntries];
const int32_t (&multi_exposure())[kMaskEntries];
// Defect types of the IR layouts: the IR positions of the 2 x 2 cells are their own type.
const int32_t (&ir_dtype())[16];
// Detail masks (48 entries).
const int32_t (&bayer_detail())[48];
const int32_t (&ir_detail())[48];
}  // namespace masks

}  // namespace rux_dpc_utils
