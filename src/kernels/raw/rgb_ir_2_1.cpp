// RGB-IR to Bayer conversion, version 2.1 (rgb_ir_2_1): the 2.0 register set with black levels,
// defect-pixel correction and an IR weight grid, filled in from the frame's sizes and the sensor's
// colour order; only the 4x4 RGB-IR family has a layout of its own.
#include "kernels/raw/rgb_ir_common.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/rgb_ir.h"

int32_t jeb_rux_compute_rgb_ir_2_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                   const rux::jeb_rux_algo_rgb_ir_2_1_t* rgb_ir_2_1,
                                   const vuq_general_data_t* general_data,
                                   const rux::jeb_rux_algo_global_black_level_t* /*global_black_level*/,
                                   jeb_rux_isp_rgb_ir_2_1_t* record) {
  using namespace rux::rgb_ir;
  return compute_2_1("RGB_IR_2_1", run_kernel, rgb_ir_2_1, record,
                     [general_data](jeb_rux_isp_rgb_ir_2_1_t* r, const jeb_isp_vmo_resolution_info& info) {
                       r->ImageDim[0] = info.output_height;
                       r->ImageDim[1] = info.output_width;
                       r->IRbinningFactor[0] = binning_factor(info.input_height, info.output_height);
                       r->IRbinningFactor[1] = binning_factor(info.input_width, info.output_width);
                       const Family family = family_of(general_data) == Family::k4x4 ? Family::k4x4 : Family::kDefault;
                       write_cfa_and_neighbours(r, family);
                       write_luma_5x5(r, family);
                       const int shift = family == Family::k4x4 ? 1 : 2;
                       r->IRimageDim[0] = info.output_height >> shift;
                       r->IRimageDim[1] = info.output_width >> shift;
                       r->IRtype = family == Family::k4x4 ? 2 : -1;
                       r->IRrefloc = family == Family::k4x4 ? 1 : -1;
                       // Of the 4x4 orders only 256, 260, 261 and 262 search their own cell.
                       const uint32_t order = general_data != nullptr ? general_data->color_order : 0;
                       const bool own = order == 256 || order == 260 || order == 261 || order == 262;
                       return own ? colour_map(general_data) : default_colour_map();
                     });
}
