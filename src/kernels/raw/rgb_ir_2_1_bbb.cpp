// RGB-IR to Bayer conversion, version 2.1 with the compact layout (rgb_ir_2_1_bbb): 3x3 luma
// weights, both RGB-IR families, an output mode for full or half size output, and fixed block,
// white-balance statistics and IR weight grid settings.
#include <algorithm>

#include "kernels/raw/rgb_ir_common.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/rgb_ir.h"

namespace {

using Record = jeb_rux_isp_rgb_ir_2_1_bbb_t;
using namespace rux::rgb_ir;

// 3x3 luma weights: exponents of two, -1 for none.
constexpr int32_t kL3a[9] = {1, -1, 1, -1, 3, -1, 1, -1, 1};
constexpr int32_t kL3b[9] = {1, 2, -1, 2, -1, 2, -1, 2, -1};

// Pixels 12, 14, 21, 23, 32, 34, 41 and 43 of the 4x4 family use the second pattern; 21, 23, 41
// and 43 sum to 2^5.
bool crossed(int p) { return ((p / 4) + (p % 4)) % 2 == 1; }
bool wide(int p) { return (p / 4) % 2 == 1 && (p % 4) % 2 == 0; }

void write_luma_3x3(Record* record, Family family) {
  constexpr int32_t(Record::*luma[16])[9] = RUX_RGB_IR_PIXEL_FIELDS(Record, LumaWeights);
  for (int p = 0; p < 16; ++p) {
    const bool four = family == Family::k4x4;
    const int32_t* set = four && crossed(p) ? kL3b : kL3a;
    std::copy(set, set + 9, record->*luma[p]);
    record->LumaWeightSums[p] = four && wide(p) ? 5 : 4;
  }
}

}  // namespace

int32_t jeb_rux_compute_rgb_ir_2_1_bbb(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_rgb_ir_2_1_t* rgb_ir_2_1,
                                       const vuq_general_data_t* general_data,
                                       const rux::jeb_rux_algo_global_black_level_t* /*global_black_level*/,
                                       jeb_rux_isp_rgb_ir_2_1_bbb_t* record) {
  return compute_2_1("RGB_IR_2_1_BBB", run_kernel, rgb_ir_2_1, record,
                     [general_data](Record* r, const jeb_isp_vmo_resolution_info& info) {
                       r->IRbinningFactor[0] = r->IRbinningFactor[1] = 0;
                       if (info.input_width == info.output_width && info.input_height == info.output_height) {
                         r->OutputMode = 0;
                         r->ImageDim[0] = info.input_height;
                         r->ImageDim[1] = info.input_width;
                         r->IRimageDim[0] = info.output_height >> 1;
                         r->IRimageDim[1] = info.output_width >> 1;
                       } else if (info.input_width == 2 * int64_t{info.output_width} &&
                                  info.input_height == 2 * int64_t{info.output_height}) {
                         r->OutputMode = 1;
                         r->ImageDim[0] = info.input_height;
                         r->ImageDim[1] = info.input_width;
                         r->IRimageDim[0] = info.output_height;
                         r->IRimageDim[1] = info.output_width;
                       }
                       const Family family = family_of(general_data);
                       write_cfa_and_neighbours(r, family);
                       write_luma_3x3(r, family);
                       if (family == Family::kDefault) {
                         r->IRtype = r->IRrefloc = -1;
                         r->IRimageDim[0] = r->ImageDim[0] >> 2;
                         r->IRimageDim[1] = r->ImageDim[1] >> 2;
                       } else {
                         r->IRtype = 2;
                         r->IRrefloc = family == Family::k4x4 ? 1 : 0;
                       }
                       // IRbinningH/V 0, block_dim 3, awb_en 1, shftr_val 0, shftr_sat 0, rgbs_thr 2047,
                       // DPCnorm, the IR grid (6, 17 x 10) and its three weight tables are the defaults.
                       return colour_map(general_data);
                     });
}
