// Defaults and validation of the geometry records (rux/records/algo/geometry.h).
#include "rux/records/algo/geometry.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

// Four values: the first two are equal, then each is 4 above the one before.
constexpr int32_t kDestBlockSizeMaxY[4] = {44, 44, 48, 52};
// Nine values, nonzero only at indices 0, 4 and 8, which hold 2^20, 2^20 and 2^16; read in rows of
// three, that is the main diagonal.
constexpr int32_t kHomographyMatrix[9] = {1048576, 0, 0, 0, 1048576, 0, 0, 0, 65536};

}  // namespace

// gdc5_hw is the one record here without a field list of its own: it names vmo_gdc4_2_hw and
// RUX_ALGO_BASE_VALUES instead.
RUX_ALGO_RECORD_OPS(vmo_gdc_hw, RUX_ALGO_VMO_GDC_HW_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc_mode_lut, RUX_ALGO_VMO_GDC_MODE_LUT_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc4_2_bpp, RUX_ALGO_VMO_GDC4_2_BPP_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc4_2_cfg, RUX_ALGO_VMO_GDC4_2_CFG_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc4_2_hw, RUX_ALGO_VMO_GDC4_2_HW_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc5_private, RUX_ALGO_VMO_GDC5_PRIVATE_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_gdc7_mode_lut, RUX_ALGO_VMO_GDC7_MODE_LUT_FIELDS)
RUX_ALGO_RECORD_OPS(gdc_wfov_mbr, RUX_ALGO_GDC_WFOV_MBR_FIELDS)
RUX_ALGO_RECORD_OPS(gdc5_bpp, RUX_ALGO_GDC5_BPP_FIELDS)
RUX_ALGO_RECORD_OPS(gdc5_cfg, RUX_ALGO_GDC5_CFG_FIELDS)
RUX_ALGO_ALIAS_OPS(gdc5_hw, vmo_gdc4_2_hw, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(gdc5_wfov_mbr, RUX_ALGO_GDC5_WFOV_MBR_FIELDS)
RUX_ALGO_RECORD_OPS(lca_1_0, RUX_ALGO_LCA_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(lca_tuning, RUX_ALGO_LCA_TUNING_FIELDS)
RUX_ALGO_RECORD_OPS(pme_1_0, RUX_ALGO_PME_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(valid_image_area, RUX_ALGO_VALID_IMAGE_AREA_FIELDS)

}  // namespace rux
