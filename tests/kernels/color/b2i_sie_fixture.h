// Inputs, helpers and the typed fixture shared by the tests of the RGB enhancement kernels
// b2i_sie_1_0 and b2i_sie_1_1.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kernels/color/b2i_sie_1_0.h"
#include "kernels/color/b2i_sie_1_1.h"
#include "layout/kernel_id.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/demosaic.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace b2i_sie_test {

using Matrix = std::array<int32_t, 9>;

using rux_test::as_array;
using rux_test::kUntouched;

// Holds one of each tuning record the two compute functions take, each reset by rux::init, plus
// one has_ flag per record. A test edits fields or clears a flag and then calls run, which passes
// null for every cleared record.
struct Inputs {
  rux::jeb_rux_algo_b2i_sie_t b2i;
  rux::jeb_rux_algo_gamma_tone_map_t gtm;
  rux::jeb_rux_algo_color_correction_matrix_t ccm;
  rux::jeb_rux_algo_color_effect_t effect;
  rux::jeb_rux_algo_manual_sharpness_control_t manual;
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  rux::jeb_rux_algo_linear_rgb2luma_t luma;
  rux::jeb_rux_algo_sharpening_t sharpening;
  rux::jeb_rux_algo_dol_1_0_t dol;
  rux::jeb_rux_algo_media_format_t media;
  rux::jeb_rux_algo_vmo_csc_t vmo_csc;
  // Only the second generation's run passes this record, so its fields and has_limits change
  // nothing for the first generation.
  rux::jeb_rux_algo_sharpening_overshoot_undershoot_t limits;
  // Which records are passed.
  bool has_b2i = true, has_gtm = true, has_ccm = true, has_effect = true, has_manual = true, has_wb = true,
       has_luma = true, has_sharpening = true, has_dol = true, has_media = true, has_vmo_csc = true, has_limits = true;

  Inputs() {
    rux::init(&b2i);
    rux::init(&gtm);
    rux::init(&ccm);
    rux::init(&effect);
    rux::init(&manual);
    rux::init(&wb);
    rux::init(&luma);
    rux::init(&sharpening);
    rux::init(&dol);
    rux::init(&media);
    rux::init(&vmo_csc);
    rux::init(&limits);
    media.csc = 48;  // BT.709
  }
  template <typename T>
  static const T* p(bool has, const T& r) {
    return has ? &r : nullptr;
  }
  // The two run overloads are picked by the record pointer type. A typed test passes TypeParam*,
  // even a null one, and reaches the matching compute function; MissingRecordLogsAndFails relies
  // on this.
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_sie_1_0_t* record) const {
    return jeb_rux_compute_b2i_sie_1_0(entry, p(has_b2i, b2i), p(has_gtm, gtm), p(has_ccm, ccm), p(has_effect, effect),
                                       p(has_manual, manual), p(has_wb, wb), p(has_luma, luma),
                                       p(has_sharpening, sharpening), p(has_dol, dol), p(has_media, media),
                                       p(has_vmo_csc, vmo_csc), record);
  }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_sie_1_1_t* record) const {
    return jeb_rux_compute_b2i_sie_1_1(entry, p(has_b2i, b2i), p(has_gtm, gtm), p(has_ccm, ccm), p(has_effect, effect),
                                       p(has_manual, manual), p(has_wb, wb), p(has_luma, luma),
                                       p(has_sharpening, sharpening), p(has_dol, dol), p(has_media, media),
                                       p(has_vmo_csc, vmo_csc), p(has_limits, limits), record);
  }
};

// Poisons every byte of the record before the kernel runs. Any register the kernel does not write
// therefore still equals kUntouched, so tests can tell a written 0 from a leftover value.
template <typename Record>
std::unique_ptr<Record> unset_record() {
  auto record = std::make_unique<Record>();
  rux_test::poison_bytes(static_cast<void*>(record.get()), sizeof(Record));
  return record;
}

// The first generation names its tone-map enable tm_lut_enable and the second tmlut_enable; these
// overloads let templated checks reach either one.
inline int32_t& tm_enable(jeb_rux_isp_b2i_sie_1_0_t& r) { return r.tm_lut_enable; }
inline int32_t& tm_enable(jeb_rux_isp_b2i_sie_1_1_t& r) { return r.tmlut_enable; }

// The kernel's own default register set.
template <typename Record>
void expect_defaults(Record& r, const std::string& name) {
  EXPECT_EQ(r.csc_enable, 1) << name;
  EXPECT_EQ(r.sharp_enable, 0) << name;
  EXPECT_EQ(r.gamma_lut_enable, 0) << name;
  EXPECT_EQ(tm_enable(r), 0) << name;
  EXPECT_EQ(r.ccm_enable, 0) << name;
  EXPECT_EQ(r.cnr_enable, 0) << name;
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{354, 367, 303, -251, -261, 512, 512, -281, -231})) << name;
  EXPECT_EQ(r.csc_matrix_norm, 10) << name;
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0})) << name;
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1})) << name;
  EXPECT_EQ(r.cds_coeff_array_norm, 4) << name;
  // The gamma table is piecewise. Segment k starts at glut_start_bin[k] with glut_base_level[k]
  // and rises by 2^glut_step[k] per bin, that is 16, 32, 64, 128 and 256. Each segment ends
  // exactly at the next base: for example 2048 + 64 * 32 = 4096.
  EXPECT_EQ(as_array(r.glut_base_level), (std::array<int32_t, 5>{0, 2048, 4096, 8192, 16384})) << name;
  EXPECT_EQ(as_array(r.glut_start_bin), (std::array<int32_t, 5>{0, 128, 192, 256, 320})) << name;
  EXPECT_EQ(as_array(r.glut_step), (std::array<int32_t, 5>{4, 5, 6, 7, 8})) << name;
  // Identity layout: 16 per bin up to 2032 at 127, then 2048, 2080 (+32), ... 16384 at 320, 32767 at the end.
  EXPECT_EQ(r.glut_gen_lut[1], 16) << name;
  EXPECT_EQ(r.glut_gen_lut[127], 2032) << name;
  EXPECT_EQ(r.glut_gen_lut[129], 2080) << name;
  // Bin 193 is one bin into the third segment: 4096 + 64 = 4160.
  EXPECT_EQ(r.glut_gen_lut[193], 4160) << name;
  EXPECT_EQ(r.glut_gen_lut[320], 16384) << name;
  // Bin 383 is 63 bins into the last segment: 16384 + 63 * 256 = 32512. Bin 384 would reach 16384
  // + 64 * 256 = 32768 and is held to 32767.
  EXPECT_EQ(r.glut_gen_lut[383], 32512) << name;
  EXPECT_EQ(r.glut_gen_lut[384], 32767) << name;
  EXPECT_EQ(r.gamma_prog_shift, 13) << name;
  // The identity colour matrix is 1023 on the diagonal at norm 10, one short of 1024.
  EXPECT_EQ(as_array(r.ccm_matrix), (Matrix{1023, 0, 0, 0, 1023, 0, 0, 0, 1023})) << name;
  EXPECT_EQ(r.ccm_matrix_norm, 10) << name;
  EXPECT_EQ(r.tmlut_step, 6) << name;
  EXPECT_EQ(r.tmlut_gen_lut[512], 0) << name;
  EXPECT_EQ(as_array(r.x_points_for_noise_th), (std::array<int32_t, 6>{0, 5000, 10000, 15000, 20000, 25000})) << name;
  EXPECT_EQ(as_array(r.b_points_for_sharp_pos_th), (std::array<int32_t, 5>{1023, 1023, 1023, 1023, 1023})) << name;
  EXPECT_EQ(r.sharp_texture_coeff_norm, 0) << name;
  EXPECT_EQ(r.sharp_texture_undershoot, 1024) << name;
  EXPECT_EQ(r.sharp_edge_undershoot, 30) << name;
  EXPECT_EQ(as_array(r.sharp_kernel_coeffs), (std::array<int32_t, 6>{32, -3, -1, -1, -1, -1})) << name;
  EXPECT_EQ(as_array(r.x_points_for_local_coring), (std::array<int32_t, 6>{0, 512, 768, 896, 1024, 32767})) << name;
  EXPECT_EQ(as_array(r.b_points_for_local_coring), (std::array<int32_t, 5>{0, 64, 192, 512, 1023})) << name;
  EXPECT_EQ(as_array(r.a_points_for_global_coring), (std::array<int32_t, 5>{13, 21, 192, 320, 64})) << name;
  EXPECT_EQ(r.cnr_iir_weight, 0) << name;
  EXPECT_EQ(as_array(r.cnr_fir_weight), (std::array<int32_t, 3>{0, 1, 126})) << name;
}

// Empty fixture; TYPED_TEST_SUITE below runs each typed test once for each record type in Records.
template <typename Record>
class B2iSieTest : public ::testing::Test {};
using Records = ::testing::Types<jeb_rux_isp_b2i_sie_1_0_t, jeb_rux_isp_b2i_sie_1_1_t>;
// Names the typed instances after the kernels instead of their type index, so failures read
// b2i_sie_1_0 or b2i_sie_1_1.
struct RecordName {
  template <typename Record>
  static std::string GetName(int) {
    return std::is_same<Record, jeb_rux_isp_b2i_sie_1_0_t>::value ? "b2i_sie_1_0" : "b2i_sie_1_1";
  }
};
TYPED_TEST_SUITE(B2iSieTest, Records, RecordName);

// Overloads chosen by a null pointer of the record type, so a typed test gets the matching kernel
// id from TypeParam alone.
inline jeb_rux_uuid uuid_of(const jeb_rux_isp_b2i_sie_1_0_t*) { return rux::kernel_id::b2i_sie_1_0; }
inline jeb_rux_uuid uuid_of(const jeb_rux_isp_b2i_sie_1_1_t*) { return rux::kernel_id::b2i_sie_1_1; }

}  // namespace b2i_sie_test
