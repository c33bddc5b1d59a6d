// Configuration arithmetic of the defect pixel correction and SVE kernels (exported): detection
// curves turned into config units, the small four-knot units, white-balance HDR weights,
// exposure-time ratios, the SVE exposure masks and the IR estimate types and masks; and the
// phase-detection (PDAF) pixel pattern functions that the defect pixel and PDAF statistics kernels
// share. The operations the kernels call are grouped under rux_dpc_utils::dpc_utils; the
// functions they build on are free functions of rux_dpc_utils. The configuration arithmetic is
// pure functions on caller-owned arrays: no state, no allocation, no logging. Status results: 0
// success, 8 an exposure pattern that allows no SVE masks (or an exposure index outside the
// exposure count), 32 a missing argument.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace rux_dpc_utils {

constexpr int32_t kStatusOk = 0;
constexpr int32_t kStatusBadPattern = 8;
constexpr int32_t kStatusMissing = 32;

constexpr int kCellSize = 16;      // positions of the 4 x 4 cell
constexpr int kMaskEntries = 384;  // 16 positions x 24 entries
constexpr int kSveConstants = 48;
constexpr int kMaxRatios = 4;  // ratios of up to four exposures (the last one is 1.0)

constexpr int kMaxPdafPixels = 32;  // PDAF pixels of one block of a phase-difference description

// Per PDAF pixel of a phase-difference description: valid flag, the periods, and the position
// relative to the crop, modulo the period.
struct dpc_utils_pdaf_extract_output_t {
  int32_t valid[kMaxPdafPixels];
  int32_t period_x[kMaxPdafPixels];
  int32_t period_y[kMaxPdafPixels];
  int32_t x[kMaxPdafPixels];
  int32_t y[kMaxPdafPixels];
};
static_assert(sizeof(dpc_utils_pdaf_extract_output_t) == 5 * 32 * 4, "dpc_utils_pdaf_extract_output_t size");

// The extraction set-up of a recognised PDAF pattern, 50 signed 32-bit fields.
struct jeb_rux_dpc_utils_pdaf_pattern_output_t {
  int32_t swapping1stbc;     // 0: exchange second and third entries in the first row
  int32_t swapping1stcd;     // 1: exchange third and fourth entries in the first row
  int32_t swapping2ndbc;     // 2: the same in the second row
  int32_t swapping2ndcd;     // 3
  int32_t pdaf_width;        // 4: extracted width
  int32_t pdaf_height;       // 5: extracted height
  int32_t first_x;           // 6: first and last PDAF block inside the crop
  int32_t last_x;            // 7
  int32_t first_y;           // 8
  int32_t last_y;            // 9
  int32_t flags[4];          // 10 to 13
  int32_t drop_pattern[32];  // 14 to 45: row drop pattern
  int32_t drop_period;       // 46
  int32_t pattern9_flag;     // 47
  int32_t paf_output_mode;   // 48: 1, 2 or 3
  int32_t pattern;           // 49: the input mode of the PDAF statistics
};
static_assert(sizeof(jeb_rux_dpc_utils_pdaf_pattern_output_t) == 50 * 4, "pattern output size");
static_assert(offsetof(jeb_rux_dpc_utils_pdaf_pattern_output_t, drop_pattern) == 14 * 4, "drop pattern at field 14");
static_assert(offsetof(jeb_rux_dpc_utils_pdaf_pattern_output_t, pattern) == 49 * 4, "pattern at field 49");

// Direction of a same-exposure neighbour inside the 4 x 4 exposure cell.
enum SVENeighbor : int32_t { SVE_UP = 0, SVE_RIGHT = 1, SVE_DOWN = 2, SVE_LEFT = 3 };

// --- building blocks ---
// Index array {0..count-1} ordered by key with the pairwise exchange rule.
RUX_EXPORT void naiveSort(int32_t index[], int count, const int32_t key[]);
RUX_EXPORT void sortInputByX(const int32_t x[3], const int32_t y[3], int32_t sorted_x[3], int32_t sorted_y[3]);
RUX_EXPORT void ensureValidX(const int32_t x[3], int32_t fixed_x[3], int32_t quantized_x[3]);
// The curve through three knots: flat, square-root shape, straight line, flat.
RUX_EXPORT float calcShapeY(const int32_t x[3], const int32_t y[3], int32_t position, float* value);
RUX_EXPORT void computeDirectionalDetailVal(int32_t low, int32_t high, int32_t threshold, int32_t* out);
// The (at most) two same-exposure four-neighbours of a position, wrapping inside the cell: 0 for
// exactly two, else 8.
RUX_EXPORT int32_t getSVENeighbors(uint16_t row, uint16_t column, const uint8_t pattern[16], uint8_t exposure,
                                   SVENeighbor out[2]);
RUX_EXPORT int32_t createSVEPmasks(const uint8_t exposure_index[16], int32_t masks[kMaskEntries]);
RUX_EXPORT int32_t createPelestType(uint16_t color_order, int32_t pelest[16], jeb_rectangle* crop);
RUX_EXPORT int32_t createPmasks(uint16_t color_order, int32_t masks[kMaskEntries], jeb_rectangle* crop);

namespace dpc_utils {

// A three-knot detection curve (pixel values of a 12-bit range) as an eight-knot config unit.
RUX_EXPORT void prepareCU(const int32_t x[3], const int32_t y[3], int32_t cu_x[8], int32_t cu_y[7],
                          int32_t cu_slope[7]);

// --- four-knot units and thresholds ---
RUX_EXPORT int32_t setDirectionalDetails(int32_t threshold, int32_t* out1, int32_t* out2, int32_t* out3, int32_t* out4,
                                         int32_t* out5);
RUX_EXPORT int32_t setMedProtection(int32_t brightness, int32_t darkness, int32_t x[4], int32_t y[3], int32_t slope[3]);
RUX_EXPORT int32_t setCfgUnitFix(int32_t softness, int32_t x[4], int32_t y[3], int32_t slope[3]);
RUX_EXPORT int32_t configMedBlend(int32_t power, int32_t x[4], int32_t y[3], int32_t slope[3]);
RUX_EXPORT int32_t setRidgeConfig(int32_t strength, int32_t x[4], int32_t y[3], int32_t slope[3]);

// --- white balance and exposures ---
RUX_EXPORT int32_t reviseWbGains(rux::jeb_rux_algo_wb_gains_accurate_t* gains);
RUX_EXPORT int32_t createHdrWeights(const rux::jeb_rux_algo_wb_gains_accurate_t* gains, int32_t factors[16],
                                    int32_t inverse[16]);
// Ratios of the ascending exposure times to the shortest one, last entry 1.0; ratio_count is the
// exposure count less one, or 0 (nothing written) outside 2..4 exposures. Always 0. A shortest
// exposure time of 0 or less still counts: its ratios are then infinite, NaN or not positive.
RUX_EXPORT int32_t calculateEtr(int32_t& ratio_count, float ratios[kMaxRatios],
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure);
// Exposure index of each cell position at the crop's phase. Values are divided by the ratio of
// their exposure, truncated (ratio_count > 1), or the indices stored (ratio_count 1). A ratio that
// is not a finite positive number leaves its positions' values as they were. 8 when a pattern
// entry lies outside the exposure count (that position keeps its value), 32 for a missing argument.
RUX_EXPORT int32_t calculateSvePattern(jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor,
                                       int32_t values[16], int32_t& ratio_count, float ratios[kMaxRatios],
                                       uint8_t exposure_index[16]);
RUX_EXPORT int32_t calcSVE(const rux::jeb_rux_algo_exposure_parameters_t* exposure, jeb_isp_vmo_resolution_info* info,
                           const vuq_general_data_t* sensor, int32_t ridge_strength,
                           int32_t sve_constants[kSveConstants], int32_t values[16], int32_t masks[kMaskEntries],
                           int32_t ridge_x[4], int32_t ridge_y[3], int32_t ridge_slope[3]);

// --- sensor family and IR layouts ---
// 0 Bayer, 1 multi-exposure (MD) orders, 2 RGB-IR and IR orders.
RUX_EXPORT void getTypeSelection(uint16_t color_order, int32_t* type);
RUX_EXPORT int32_t determineIRType(jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor,
                                   int32_t pelest[16], int32_t masks[kMaskEntries]);

// --- phase-detection (PDAF) pixel patterns ---
// Position of every PDAF pixel relative to the crop of `info`, modulo the period; only the
// valid flags are cleared first, so read the first pdaf_pixel_count entries of each array. 32
// for a missing argument (or a pixel list without periods or entries), 8 for more than 32 pixels.
RUX_EXPORT jeb_err extractPDAFS(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                dpc_utils_pdaf_extract_output_t* out);
// Pattern type and extraction set-up of the PDAF block inside the crop of `info` on a sensor of
// `sensor`'s width and height. 0 on success; 64 when no pattern is recognised (output untouched);
// 8 for more than 32 pixels; 32 for a missing argument, a pixel list without periods or entries,
// a crop margin beyond 65535, a single stored row (the output is filled) or an unusable pattern
// type (after the message "DPC invalid paf pattern "); 4 when its working memory cannot be
// allocated (output untouched). The calling thread keeps that memory (about 400 KB, allocated on
// its first call) and its recent results with the inputs they came from.
RUX_EXPORT jeb_err determinePDAFPatterns(jeb_isp_vmo_resolution_info* info, const vuq_phase_difference_t* pd,
                                         const vuq_general_data_t* sensor,
                                         jeb_rux_dpc_utils_pdaf_pattern_output_t* out);

}  // namespace dpc_utils

}  // namespace rux_dpc_utils
