// Configuration arithmetic shared by the defect pixel correction kernels (dpc_1_1, dpc_1_3,
// dpc_2_0, gd_dpc_2_1) and the SVE kernels: detection curves turned into config units, the small
// four-knot units, white-balance HDR weights, exposure-time ratios, the SVE exposure masks and the
// IR estimate types and masks. Pure functions on caller-owned arrays: no state, no allocation, no
// logging. Status results: 0 success, 8 an exposure pattern that allows no SVE masks (or an
// exposure index outside the exposure count), 32 a missing argument.
#pragma once

#include <cstdint>

#include "platform/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/rux_types.h"

namespace rux_dpc_utils {

constexpr int32_t kStatusOk = 0;
constexpr int32_t kStatusBadPattern = 8;
constexpr int32_t kStatusMissing = 32;

constexpr int kCellSize = 16;      // positions of the 4 x 4 cell
constexpr int kMaskEntries = 384;  // 16 positions x 24 entries
constexpr int kSveConstants = 48;
constexpr int kMaxRatios = 4;  // ratios of up to four exposures (the last one is 1.0)

// Direction of a same-exposure neighbour inside the 4 x 4 exposure cell.
enum SVENeighbor : int32_t { SVE_UP = 0, SVE_RIGHT = 1, SVE_DOWN = 2, SVE_LEFT = 3 };

// --- eight-knot detection curves ---
// Index array {0..count-1} ordered by key with the pairwise exchange rule.
void naiveSort(int32_t index[], int count, const int32_t key[]);
void sortInputByX(const int32_t x[3], const int32_t y[3], int32_t sorted_x[3], int32_t sorted_y[3]);
void ensureValidX(const int32_t x[3], int32_t fixed_x[3], int32_t quantized_x[3]);
// The curve through three knots: flat, square-root shape, straight line, flat.
float calcShapeY(const int32_t x[3], const int32_t y[3], int32_t position, float* value);
// A three-knot detection curve (pixel values of a 12-bit range) as an eight-knot config unit.
void prepareCU(const int32_t x[3], const int32_t y[3], int32_t cu_x[8], int32_t cu_y[7], int32_t cu_slope[7]);

// --- four-knot units and thresholds ---
void computeDirectionalDetailVal(int32_t low, int32_t high, int32_t threshold, int32_t* out);
int32_t setDirectionalDetails(int32_t threshold, int32_t* out1, int32_t* out2, int32_t* out3, int32_t* out4,
                              int32_t* out5);
int32_t setMedProtection(int32_t brightness, int32_t darkness, int32_t x[4], int32_t y[3], int32_t slope[3]);
int32_t setCfgUnitFix(int32_t softness, int32_t x[4], int32_t y[3], int32_t slope[3]);
int32_t configMedBlend(int32_t power, int32_t x[4], int32_t y[3], int32_t slope[3]);
int32_t setRidgeConfig(int32_t strength, int32_t x[4], int32_t y[3], int32_t slope[3]);

// --- white balance and exposures ---
int32_t reviseWbGains(rux::jeb_rux_algo_wb_gains_accurate_t* gains);
int32_t createHdrWeights(const rux::jeb_rux_algo_wb_gains_accurate_t* gains, int32_t factors[16], int32_t inverse[16]);
// Ratios of the ascending exposure times to the shortest one, last entry 1.0; ratio_count is the
// exposure count less one, or 0 (nothing written) outside 2..4 exposures or for a shortest
// exposure time that is not positive.
int32_t calculateEtr(int32_t& ratio_count, float ratios[kMaxRatios],
                     const rux::jeb_rux_algo_exposure_parameters_t* exposure);
// Exposure index of each cell position at the crop's phase. Values are divided by the ratio of
// their exposure (ratio_count > 1), or the indices stored (ratio_count 1). 8 when a pattern entry
// lies outside the exposure count (that position keeps its value), 32 for a missing argument.
int32_t calculateSvePattern(const jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor,
                            int32_t values[16], int32_t ratio_count, const float ratios[kMaxRatios],
                            uint8_t exposure_index[16]);
// The (at most) two same-exposure four-neighbours of a position, wrapping inside the cell: 0 for
// exactly two, else 8.
int32_t getSVENeighbors(uint16_t row, uint16_t column, const uint8_t pattern[16], uint8_t exposure, SVENeighbor out[2]);
int32_t createSVEPmasks(const uint8_t exposure_index[16], int32_t masks[kMaskEntries]);
// The fixed SVE masks used when the exposure pattern allows none.
const int32_t (&defaultSVEPmasks())[kMaskEntries];
int32_t calcSVE(const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_isp_vmo_resolution_info* info,
                const vuq_general_data_t* sensor, int32_t ridge_strength, int32_t sve_constants[kSveConstants],
                int32_t values[16], int32_t masks[kMaskEntries], int32_t ridge_x[4], int32_t ridge_y[3],
                int32_t ridge_slope[3]);

// --- sensor family and IR layouts ---
// 0 Bayer, 1 multi-exposure (MD) orders, 2 RGB-IR and IR orders.
void getTypeSelection(uint16_t color_order, int32_t* type);
int32_t createPelestType(uint16_t color_order, int32_t pelest[16], const jeb_rectangle* crop);
int32_t createPmasks(uint16_t color_order, int32_t masks[kMaskEntries], const jeb_rectangle* crop);
int32_t determineIRType(const jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor, int32_t pelest[16],
                        int32_t masks[kMaskEntries]);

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
