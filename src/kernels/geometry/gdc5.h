// gdc5: block-table warp with homographies, a radial lens table, a projection with rotation and
// two affine stages. Register fills shared by its view, static and legacy paths.
#pragma once

#include "rux/direct_results/dvs.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "rux/rux_types.h"

struct TetragonsWritten;

// The tetragon path of the legacy mode: bit depths, block powers, filter table and both tetragon
// tables (origins 0). 0; -1 for a missing input, illegal block powers or an identity grid that
// does not fit; -2 after the identity grid when bit 0 of the entry's first metadata word is set.
// A non-null `written` receives the tetragons written (whole prefixes of both tables).
int32_t compute_gdc5_tetragons(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                               const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, const jeb_dvs_morph_table* table,
                               const rux::jeb_rux_algo_gdc5_cfg_t* cfg, const rux::jeb_rux_algo_gdc5_bpp_t* bpp,
                               jeb_rux_isp_gdc5_t* record, TetragonsWritten* written = nullptr);

// The filter tuning of gdc4_2 and gdc5 in the layout of the older generations; without one every
// value is 0.
rux::jeb_rux_algo_vmo_gdc_hw_t arranged_hw(const rux::jeb_rux_algo_vmo_gdc4_2_hw_t* hw);

// v in Qn limited to +-limit, rounded half away from zero: in single precision (matrices) and in
// double (translations and projection terms).
int32_t gdc_fixed_f(float v, int n, int32_t limit);
int32_t gdc_fixed_d(double v, int n, int32_t limit);

void fill_gdc5_defaults(jeb_rux_isp_gdc5_t* out);
void fill_preaffine(bool valid, const float m[2][2], const double t[2], jeb_rux_isp_gdc5_t* out);
void fill_postaffine(bool valid, const float m[2][2], const double t[2], int* scale, int* translation);
void fill_rotation(bool valid, const float m[3][3], int* out);
void fill_projection(const jeb_view_projection_t* projection, int* sf1, int* sf2, int& type, int& inv_f_pi);
// Each entry min(2^bpp - 1, max(mask << (bpp - 8), 0)); a depth outside 8 .. 31 writes nothing.
void fill_invalid_coordinate_mask(const int* mask, int* out, int out_bpp);
void fill_gdc_block_params(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                           int& chroma_height_power, int& chroma_width_power, int& luma_height_power,
                           int& luma_width_power);
void fill_gdc5_filter_params(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                             const rux::jeb_rux_algo_gdc5_bpp_t* bpp,
                             const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut, jeb_rux_isp_gdc5_t* out);
void calc_top_left_padding(const jeb_isp_vmo_run_kernels* run_kernel, int* top, int* left);
// 1 when a homography is in effect.
int fill_homography_matrices(int left, int top, const jeb_dvs_image_transformation* transformation, int& count,
                             int* luma_0, int* luma_1, int* luma_2, int* offsets);

// Twelve pointers to one plane's tetragon arrays.
struct jeb_rux_tetragon_config {
  int32_t* p0_x;
  int32_t* p1_x;
  int32_t* p2_x;
  int32_t* p3_x;
  int32_t* origin_x;
  int32_t* p0_y;
  int32_t* p1_y;
  int32_t* p2_y;
  int32_t* p3_y;
  int32_t* origin_y;
  int32_t* in_block_width;
  int32_t* in_block_height;
};
void jeb_rux_calculate_chroma_from_luma_gdc5(jeb_rux_tetragon_config* luma, jeb_rux_tetragon_config* chroma);

// The legacy path: lens table, homographies, tetragon tables and chroma from luma.
int32_t jeb_rux_compute_gdc5_legacy(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_gdc5_hw_t* hw,
                                    const rux::jeb_rux_algo_gdc5_bpp_t* bpp, const rux::jeb_rux_algo_gdc5_cfg_t* cfg,
                                    const rux::jeb_rux_algo_vmo_gdc_mode_lut_t* mode_lut,
                                    const rux::jeb_rux_algo_vmo_gdc5_private_t* ldc_cache,
                                    const jeb_dvs_morph_table* morph,
                                    const vuq_parsed_geometric_distortion2_t* distortion,
                                    const jeb_dvs_image_transformation* transformation, jeb_rux_isp_gdc5_t* out);
