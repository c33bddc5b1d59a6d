// Scaler records: default tables and rules, and the records' operations.
#include "rux/records/isp/scalers.h"

#include <cstddef>
#include <cstdint>

#include "records/isp/record_rules.h"
#include "records/record_ops.h"
#include "records/tables/scaling_tables.h"

namespace {

using rux::isp::nearest_quotient;
using rux::isp::repeat;
using namespace rux::scaling_tables;

// Polyphase kernel of outputscaler_2_0 and upscaler_1_0, as tuned.
constexpr int32_t kScalerKernelLut[129] = {
    881, 880, 879, 877, 875, 872, 868, 863, 858, 852, 846, 839, 831, 823, 814, 805, 796, 785, 775, 764, 752, 740,
    728, 715, 702, 689, 675, 661, 646, 632, 617, 602, 586, 571, 555, 539, 523, 506, 490, 473, 457, 440, 423, 406,
    389, 372, 356, 339, 322, 305, 288, 272, 255, 239, 223, 207, 191, 175, 159, 144, 129, 114, 100, 86,  72,  58,
    46,  34,  23,  12,  3,   -6,  -15, -22, -30, -36, -42, -47, -52, -56, -60, -63, -66, -68, -70, -72, -73, -73,
    -74, -74, -73, -73, -72, -70, -69, -67, -65, -63, -61, -58, -56, -53, -50, -47, -44, -41, -38, -35, -32, -29,
    -26, -23, -20, -17, -15, -12, -10, -7,  -5,  -4,  -2,  -1,  0,   1,   2,   2,   1,   1,   0};

// Input scaler Gaussian kernel, as tuned (the other input scaler tables are shared with the kernel).
constexpr int32_t kKernelGCoef[6] = {288, 151, 77, -12, -23, 2};

// b2i_ds kernels: a triangle falling from 1023 at entry 0 to 0 at entry 63, 0 beyond.
void fill_downscale_triangle(int32_t* lut, std::size_t count) {
  // The loop runs only to count, so it never writes past the field. Entries from 64 on are 0
  // whatever count is. A count below 64 cuts the triangle short rather than rescaling it.
  for (std::size_t i = 0; i < count; ++i) {
    // The numerator 1023 * (63 - i) is never negative here, so nearest_quotient rounds halves
    // upward. For example, i = 0 gives 1023, i = 1 gives 1006.76, which rounds to 1007, i = 32
    // gives 503.38, which rounds to 503, and i = 63 gives 0. The cast to int64_t makes the
    // subtraction signed 64-bit arithmetic, matching the parameters of nearest_quotient.
    lut[i] = i < 64 ? static_cast<int32_t>(nearest_quotient(1023 * (63 - static_cast<int64_t>(i)), 63)) : 0;
  }
}

// sc_outputscaler_ppp filter coefficients for luma and chroma, as tuned.
constexpr int32_t kCoeffLutY[128] = {
    0,   3,   127, -2,  0,   6,   126, -4,  0,   9,   124, -6,  -1,  13,  123, -8,  -1,  16,  121, -9,  -1, 21,
    118, -10, -2,  25,  115, -10, -2,  30,  111, -11, -3,  35,  107, -11, -4,  40,  103, -11, -4,  45,  99, -11,
    -5,  51,  94,  -10, -6,  56,  89,  -10, -7,  62,  83,  -9,  -7,  67,  78,  -9,  -8,  73,  73,  -8,  -9, 78,
    67,  -7,  -9,  83,  62,  -7,  -10, 89,  56,  -6,  -10, 94,  51,  -5,  -11, 99,  45,  -4,  -11, 103, 40, -4,
    -11, 107, 35,  -3,  -11, 111, 30,  -2,  -10, 115, 25,  -2,  -10, 118, 21,  -1,  -9,  121, 16,  -1,  -8, 123,
    13,  -1,  -6,  124, 9,   0,   -4,  126, 6,   0,   -2,  127, 3,   0,   0,   127, 0,   0};

// The 64 entries read the same from either end: entry k equals entry 63 - k (entries 0 and 63 are
// 10, 1 and 62 are 107, 31 and 32 are 69). Editing one entry breaks that mirror unless its partner
// changes too.
constexpr int32_t kCoeffLutUv[64] = {10, 107, 12,  107, 15,  106, 18,  105, 21,  104, 24,  102, 28,  100, 32,  97,
                                     36, 95,  40,  92,  44,  88,  48,  85,  52,  81,  56,  77,  61,  73,  65,  69,
                                     69, 65,  73,  61,  77,  56,  81,  52,  85,  48,  88,  44,  92,  40,  95,  36,
                                     97, 32,  100, 28,  102, 24,  104, 21,  105, 18,  106, 15,  107, 12,  107, 10};

}  // namespace

// sis_1, sis_1_0_a and sis_1_0_b all take RUX_ISP_SIS_1_FIELDS, so a change to that list reaches
// all three. sc_outputscaler_ppp and sc_outputscaler_ppp_1_1 are aliases whose value lists apply
// on top of sc_outputscaler_dp and sc_outputscaler_dp_1_1 respectively.
RUX_ISP_RECORD_OPS(b2i_ds_1_0_0, RUX_ISP_B2I_DS_1_0_0_FIELDS)
RUX_ISP_RECORD_OPS(b2i_ds_1_0_1, RUX_ISP_B2I_DS_1_0_1_FIELDS)
RUX_ISP_RECORD_OPS(ds_dynamic, RUX_ISP_DS_DYNAMIC_FIELDS)
RUX_ISP_RECORD_OPS(outputscaler_2_0, RUX_ISP_OUTPUTSCALER_2_0_FIELDS)
RUX_ISP_RECORD_OPS(sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS)
RUX_ISP_ALIAS_OPS(sc_outputscaler_ppp, sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_PPP_VALUES)
RUX_ISP_RECORD_OPS(sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS)
RUX_ISP_ALIAS_OPS(sc_outputscaler_ppp_1_1, sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_PPP_1_1_VALUES)
RUX_ISP_RECORD_OPS(sc_ylpf, RUX_ISP_SC_YLPF_FIELDS)
RUX_ISP_RECORD_OPS(sis_1, RUX_ISP_SIS_1_FIELDS)
RUX_ISP_RECORD_OPS(sis_1_0_a, RUX_ISP_SIS_1_FIELDS)
RUX_ISP_RECORD_OPS(sis_1_0_b, RUX_ISP_SIS_1_FIELDS)
RUX_ISP_RECORD_OPS(upscaler_1_0, RUX_ISP_UPSCALER_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_inputscaler, RUX_ISP_VMO_INPUTSCALER_FIELDS)
RUX_ISP_RECORD_OPS(vmo_inputscalerv2, RUX_ISP_VMO_INPUTSCALERV2_FIELDS)
