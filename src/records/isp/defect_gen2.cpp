// Defect pixel correction, second generation (dpc_2_0, gd_dpc_2_1): phase-detection pixel grid,
// hot and cold detection curves, per-position masks and the median-blend and ridge config units.
#include "rux/records/isp/defect_gen2.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Repeated pattern of the default of afxoffset (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kAfxoffsetPattern[8] = {
    30, 10, 15999, 0, 0, 10, 10, 0
};

// Repeated pattern of the default of afxperiod (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kAfxperiodPattern[8] = {
    100, 120, 16000, 999, 999, 120, 20, 999
};

// Repeated pattern of the default of afyoffset (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kAfyoffsetPattern[8] = {
    20, 20, 15999, 0, 0, 20, 0, 0
};

// Repeated pattern of the default of afyperiod (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kAfyperiodPattern[8] = {
    80, 50, 16000, 999, 999, 80, 50, 999
};

// Default of configunitcolddistvsmedian_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsmedianSlope[7] = {
    118, 102, 238, 83, -85, 4, 168
};

// Default of configunitcolddistvsmedian_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsmedianX[8] = {
    5, 17, 26, 40, 73, 95, 111, 124
};

// Default of configunitcolddistvsmedian_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsmedianY[7] = {
    104, 269, 383, 801, 1143, 906, 913
};

// Default of configunitcolddistvsneighb_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsneighbSlope[7] = {
    625, 137, -161, -104, -104, -50, 84
};

// Default of configunitcolddistvsneighb_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsneighbX[8] = {
    0, 9, 24, 53, 72, 91, 109, 124
};

// Default of configunitcolddistvsneighb_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitcolddistvsneighbY[7] = {
    258, 948, 1209, 617, 370, 123, 9
};

// Default of configunitfix_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitfixSlope[3] = {
    0, 2048, 0
};

// Default of configunitfix_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitfixX[4] = {
    1, 63, 64, 127
};

// Default of configunitfix_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitfixY[3] = {
    0, 0, 256
};

// Default of configunithotdistvsmedian_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsmedianSlope[7] = {
    2951, 959, -264, -261, -253, -276, -258
};

// Default of configunithotdistvsmedian_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsmedianX[8] = {
    2, 6, 18, 61, 79, 93, 104, 117
};

// Default of configunithotdistvsmedian_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsmedianY[7] = {
    339, 2048, 3429, 2015, 1406, 962, 600
};

// Default of configunithotdistvsneighb_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsneighbSlope[7] = {
    877, 172, -83, -2510, -4431, -153, -165
};

// Default of configunithotdistvsneighb_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsneighbX[8] = {
    0, 16, 67, 102, 107, 109, 118, 125
};

// Default of configunithotdistvsneighb_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunithotdistvsneighbY[7] = {
    367, 2212, 3311, 2948, 1577, 518, 337
};

// Repeated pattern of the default of dmasks (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kDmasksPattern[24] = {
    7, 5, 9, 7, 1, 3, 7, 5, 9, 7, 1, 3, 17, 21, 23, 17, 15, 19, 17, 21, 23, 17, 15, 19
};

// Default of configunit_med_protection_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitMedProtectionSlope[3] = {
    0, 1023, 0
};

// Default of configunit_med_protection_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitMedProtectionX[4] = {
    1, 63, 64, 127
};

// Default of configunit_med_protection_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigunitMedProtectionY[3] = {
    0, 0, 256
};

// Default of config_median_blend_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigMedianBlendSlope[3] = {
    0, 1023, 0
};

// Default of config_median_blend_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigMedianBlendX[4] = {
    1, 63, 64, 127
};

// Default of config_median_blend_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigMedianBlendY[3] = {
    0, 0, 256
};

// Default of config_ridges_slope (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigRidgesSlope[3] = {
    0, 1023, 0
};

// Default of config_ridges_x (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigRidgesX[4] = {
    1, 63, 64, 127
};

// Default of config_ridges_y (dpc_2_0, gd_dpc_2_1).
constexpr int32_t kConfigRidgesY[3] = {
    0, 0, 256
};

// An array default that repeats a shorter pattern.
template <const auto& kPattern>
void tile(int32_t* values, std::size_t count) {
  constexpr std::size_t kPeriod = sizeof kPattern / sizeof kPattern[0];
  for (std::size_t i = 0; i < count; ++i) values[i] = kPattern[i % kPeriod];
}

// pmasks: 24 mask entries per position k of the 4 x 4 pattern; the positions whose
// g_locations_for_sve default is 1 take the first group, the others the second.
constexpr int32_t kGLocationsForSve[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
constexpr int32_t kPmaskSvePosition[24] = {10, 23, 9,  10, 25, 11, 22, 17, 15, 22, 31, 29,
                                           38, 23, 37, 38, 25, 39, 26, 17, 19, 26, 31, 33};
constexpr int32_t kPmaskOtherPosition[24] = {8,  17, 9,  8,  23, 15, 12, 17, 11, 12, 25, 19,
                                             25, 40, 33, 31, 40, 39, 31, 36, 37, 23, 36, 29};

struct PmaskTable {
  int32_t entries[384];
};
constexpr PmaskTable make_pmasks() {
  PmaskTable table{};
  for (std::size_t k = 0; k < 16; ++k) {
    for (std::size_t j = 0; j < 24; ++j) {
      table.entries[24 * k + j] = kGLocationsForSve[k] ? kPmaskSvePosition[j] : kPmaskOtherPosition[j];
    }
  }
  return table;
}
constexpr PmaskTable kPmasks = make_pmasks();

}  // namespace

RUX_ISP_RECORD_OPS(dpc_2_0, RUX_ISP_DPC_2_0_FIELDS)
RUX_ISP_RECORD_OPS(gd_dpc_2_1, RUX_ISP_GD_DPC_2_1_FIELDS)
