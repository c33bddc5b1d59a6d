// Defect pixel correction, second generation (dpc_2_0, gd_dpc_2_1): phase-detection pixel grid,
// hot and cold detection curves, per-position masks and the median-blend and ridge config units.
#include "rux/records/isp/defect_gen2.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/defect_tables.h"

namespace {

using namespace rux::defect_tables;

// The shared defaults under the names of this generation's fields.
constexpr const auto& kAfxoffsetPattern = kAfXOffset;
constexpr const auto& kAfxperiodPattern = kAfXPeriod;
constexpr const auto& kAfyoffsetPattern = kAfYOffset;
constexpr const auto& kAfyperiodPattern = kAfYPeriod;
constexpr const auto& kConfigunitcolddistvsmedianSlope = kColdVsMedianSlope;
constexpr const auto& kConfigunitcolddistvsmedianX = kColdVsMedianX;
constexpr const auto& kConfigunitcolddistvsmedianY = kColdVsMedianY;
constexpr const auto& kConfigunitcolddistvsneighbSlope = kColdVsNeighbSlope;
constexpr const auto& kConfigunitcolddistvsneighbX = kColdVsNeighbX;
constexpr const auto& kConfigunitcolddistvsneighbY = kColdVsNeighbY;
constexpr const auto& kConfigunitfixSlope = kFixSlope;
constexpr const auto& kConfigunitfixX = kFixX;
constexpr const auto& kConfigunitfixY = kFixY;
constexpr const auto& kConfigunithotdistvsmedianSlope = kHotVsMedianSlope;
constexpr const auto& kConfigunithotdistvsmedianX = kHotVsMedianX;
constexpr const auto& kConfigunithotdistvsmedianY = kHotVsMedianY;
constexpr const auto& kConfigunithotdistvsneighbSlope = kHotVsNeighbSlope;
constexpr const auto& kConfigunithotdistvsneighbX = kHotVsNeighbX;
constexpr const auto& kConfigunithotdistvsneighbY = kHotVsNeighbY;
constexpr const auto& kDmasksPattern = kDmaskBlock;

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
