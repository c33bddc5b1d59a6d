// Lens shading records: default tables and rules, and the records' operations.
#include "rux/records/isp/lens_shading.h"

#include <cstddef>
#include <cstdint>

#include "records/isp/companding_curves.h"
#include "records/isp/record_rules.h"
#include "records/record_ops.h"

namespace {

using rux::isp::kCompandingSlope;
using rux::isp::kCompandingX;
using rux::isp::kCompandingY;
using rux::isp::kCompression8X;
using rux::isp::kCompression8Y;
using rux::isp::kDecompandingSlope;
using rux::isp::kDecompandingX;
using rux::isp::kDecompandingY;
using rux::isp::kDecompression8X;
using rux::isp::kDecompression8Y;
using rux::isp::nearest_quotient;

// Default shading surfaces of lsc_1_1 and lsc_1_2. A table holds rows of 64 entries (row r, column c
// at entry 64 r + c); the surfaces fill rows 0 to 33 and columns 0 to 25 and every other entry is 0.
// Rows 0, 17 and 33 of the c00 surface are as tuned; its other rows interpolate linearly, column by
// column, between them. The c01, c10 and c11 surfaces are the c00 surface scaled to their own maxima at
// row 33, column 25, so each is 0 at row 17, column 12 and rises towards the borders; c11 also holds 0
// at row 17, column 11. Only the tuned rows, the zeros and the maxima are fixed; the rest is this
// deterministic completion.
constexpr int kShadingRows = 34;
constexpr int kShadingColumns = 26;
constexpr int kShadingStride = 64;
constexpr int kShadingCentreRow = 17;

constexpr int32_t kShadingRow0[26] = {15856, 14304, 13112, 11960, 11000, 10200, 9472,  8872, 8632,
                                      8288,  8160,  8048,  8024,  8168,  8432,  8680,  9104, 9672,
                                      10264, 11160, 12184, 13352, 14864, 16520, 18152, 20600};

constexpr int32_t kShadingRow17[26] = {3624, 3072, 2592, 2112, 1648, 1240, 896,  576,  360,  168,  72,   32,   0,
                                       80,   176,  344,  592,  944,  1360, 1824, 2384, 3024, 3704, 4432, 5184, 6784};

constexpr int32_t kShadingRow33[26] = {15952, 12656, 11816, 10824, 9976,  9160,  8536,  8112, 7608,
                                       7496,  7208,  7232,  7088,  7296,  7384,  7784,  8152, 8592,
                                       9400,  10152, 10944, 12256, 13408, 14616, 16688, 26592};

constexpr int64_t kShadingMaximum = 26592;  // c00 at row 33, column 25

int64_t reference_shading(int row, int column) {
  const int64_t centre = kShadingRow17[column];
  if (row <= kShadingCentreRow) {
    return centre + nearest_quotient((kShadingRow0[column] - centre) * (kShadingCentreRow - row), kShadingCentreRow);
  }
  const int last = kShadingRows - 1;
  return centre +
         nearest_quotient((kShadingRow33[column] - centre) * (row - kShadingCentreRow), last - kShadingCentreRow);
}

void fill_shading(int32_t* table, std::size_t count, int64_t maximum) {
  for (std::size_t i = 0; i < count; ++i) table[i] = 0;
  for (int r = 0; r < kShadingRows; ++r) {
    for (int c = 0; c < kShadingColumns; ++c) {
      table[r * kShadingStride + c] =
          static_cast<int32_t>(nearest_quotient(reference_shading(r, c) * maximum, kShadingMaximum));
    }
  }
}

void fill_shading_c00(int32_t* table, std::size_t count) { fill_shading(table, count, 26592); }
void fill_shading_c01(int32_t* table, std::size_t count) { fill_shading(table, count, 30256); }
void fill_shading_c10(int32_t* table, std::size_t count) { fill_shading(table, count, 27640); }
void fill_shading_c11(int32_t* table, std::size_t count) {
  fill_shading(table, count, 26544);
  table[kShadingCentreRow * kShadingStride + 11] = 0;
}

}  // namespace

RUX_ISP_RECORD_OPS(burst_isp, RUX_ISP_BURST_ISP_FIELDS)
RUX_ISP_RECORD_OPS(lsc_1_1, RUX_ISP_LSC_1_1_FIELDS)
RUX_ISP_RECORD_OPS(lsc_1_2, RUX_ISP_LSC_1_2_FIELDS)
RUX_ISP_RECORD_OPS(vmo_lsc, RUX_ISP_VMO_LSC_FIELDS)
