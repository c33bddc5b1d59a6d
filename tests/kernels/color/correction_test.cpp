// Colour correction kernels: the hue-sector kernels acm_1_1 and vmo_acm, and the matrix kernels
// vmo_ccm, vmo_3a_ccm and ccm_3a_2_0. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernels/color/acm.h"
#include "kernels/color/ccm.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/color_correction.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;
using rux_test::vec;

using rux_test::kUntouched;

// Builds a vector from the n elements starting at a, so a slice of a register array (one 3x3
// matrix at an offset, say) can be compared whole with EXPECT_EQ. Calls with a single array
// argument resolve to rux_test::vec instead, because this overload needs the count.
template <typename T>
std::vector<T> vec(const T* a, std::size_t n) {
  return std::vector<T>(a, a + n);
}

// Value-initialises the entry, so every field except enable starts zeroed, including metadata and
// resolution_history, which some tests then set by hand. Enable 1 takes a kernel's normal path and
// 0 its disabled path.
jeb_isp_vmo_run_kernels entry(int32_t enable) {
  jeb_isp_vmo_run_kernels e{};
  e.enable = enable;
  return e;
}

// Every matrix code 48 (BT.709 to BT.709): the adaptation leaves the matrices within float rounding.
struct AcmInputs {
  // Bundles the four records that both hue-sector kernels read. Each starts from defaults<>() so a
  // test changes only the fields it exercises. acc carries the sector matrices and hues that
  // sectors() fills.
  rux::jeb_rux_algo_advanced_color_correction_matrix_t acc =
      defaults<rux::jeb_rux_algo_advanced_color_correction_matrix_t>();
  // The single 3x3 matrix that set_ccm fills; in single-matrix mode its coefficients reappear
  // scaled in the first nine output registers.
  rux::jeb_rux_algo_color_correction_matrix_t ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  // Adaptation grids and LUTs; AdaptationGridCurves copies its axes in here and enables the chroma
  // LUT.
  rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t lut =
      defaults<rux::jeb_rux_algo_advanced_color_correction_adaptation_lut_t>();
  rux::jeb_rux_algo_media_format_t media = defaults<rux::jeb_rux_algo_media_format_t>();
  // The constructor gives the three records one shared format code, so every test starts from it
  // and only set_ccm, sectors() or direct field writes vary the inputs.
  AcmInputs() {
    acc.ccm_matrices_media_format = 48;
    ccm.ccm_gains_media_format = 48;
    media.colorspace = 48;
  }
  // The matrix is taken by value and copied in array order; the first three values form the row
  // whose sum the row-correction case keeps.
  void set_ccm(std::array<float, 9> m) { std::copy(m.begin(), m.end(), ccm.ccm_gains); }
  // 24 sectors, sector 5 scaled by `gain` on its diagonal, hues 15 (k + first) degrees.
  void sectors(float gain, int first) {
    // The matrix record is switched to sector mode; SectorCountOtherThan24 overwrites this count
    // afterwards to reach the clamp and the error path.
    acc.number_of_sectors = 24;
    // Indices 45, 49 and 53 are 5 x 9 + 0, + 4 and + 8, the diagonal of the sixth 3x3 block. Only
    // sector 5 changes, and the chained assignment gives all three the same gain.
    acc.ccm_matrices[45] = acc.ccm_matrices[49] = acc.ccm_matrices[53] = gain;
    // first = 1 yields hues 15 .. 360, first = 0 yields 0 .. 345 and first = 2 yields 30 .. 375,
    // the three layouts SectorMode covers.
    for (int k = 0; k < 24; ++k) acc.hue_of_sectors[k] = 15.0f * static_cast<float>(k + first);
  }
  // Forwards the stored records to jeb_rux_compute_acm_1_1 together with the optional compand and
  // decompand records. With both left null, the kernel writes its fixed curves, which
  // SingleMatrixMode spot-checks.
  int32_t run_acm(const jeb_isp_vmo_run_kernels* e, jeb_rux_isp_acm_1_1_t* out,
                  const vuq_parsed_pipe_compand_t* compand = nullptr,
                  const vuq_parsed_pipe_decompand_t* decompand = nullptr) const {
    return jeb_rux_compute_acm_1_1(e, &acc, &ccm, &lut, &media, compand, decompand, out);
  }
};

// ---------------------------------------------------------------------------------------------
// acm_1_1

struct SingleCase {
  std::string name;
  // Input gains handed to set_ccm; no sectors() call is made, so the kernel runs in single-matrix
  // mode.
  std::array<float, 9> ccm;
  // The expected first nine registers; the remaining 207 are checked separately for zero.
  std::vector<int32_t> want;
  // Expected enable_low_light_mode, 1 only when the matrix has to drop from Q11 to Q10.
  int32_t low_light;
};

// Checks single-matrix mode. The matrix is quantised with per-row rounding correction, or moved to
// Q10 when a coefficient is too large, and every sector-only field comes out zero. In the first
// row, 683 + 682 + 683 = 2048, exactly 1.0 at x 2048.
TEST(Acm11, SingleMatrixMode) {
  const std::vector<SingleCase> cases = {
      // 0.3333 x 2048 = 682.6 -> 683 twice, 0.3334 -> 682.8 -> 683: sum 2049, the middle lowered;
      // 0.2 x 2048 = 409.6 -> 410 three times, sum 1230: the middle raised.
      {"row correction",
       {0.3333f, 0.3333f, 0.3334f, 0.0f, 1.0f, 0.0f, 0.2f, 0.2f, 0.2f},
       {683, 682, 683, 0, 2048, 0, 410, 411, 410},
       0},
      // 4.5 reaches 4: Q10 for the whole matrix, 4608 - 2560 - 1024 = 1024.
      {"low light",
       {4.5f, -2.5f, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f},
       {4608, -2560, -1024, 0, 1024, 0, 0, 0, 1024},
       1},
  };
  // Each case builds fresh AcmInputs, so no record state carries over from an earlier case.
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcmInputs in;
    in.set_ccm(c.ccm);
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_acm_1_1_t out;
    // Poisoning the output first means each later equality check shows the kernel actually wrote
    // that field.
    rux_test::poison(out);
    ASSERT_EQ(in.run_acm(&e, &out), 0);
    EXPECT_EQ(vec(out.ccm_matrix_arr, 9), c.want);
    EXPECT_EQ(out.enable_low_light_mode, c.low_light);
    // The matrix record is left at its default, so the kernel reports one sector.
    EXPECT_EQ(out.num_of_sectors, 1);
    EXPECT_EQ(out.bypass, 0);
    EXPECT_EQ(out.enable_chroma_lut, 0);
    // Index 9 is the first register after the single matrix and index 215 the last of 24 x 9. Both
    // read 0, so the tail is written as zeros rather than left poisoned.
    EXPECT_EQ(out.ccm_matrix_arr[9], 0);
    EXPECT_EQ(out.ccm_matrix_arr[215], 0);
    // All 24 hue boundaries and all 81 adaptation chroma LUT entries are zeroed; the chroma LUT is
    // not enabled in this test.
    EXPECT_EQ(vec(out.hue_boundary_arr), std::vector<int32_t>(24, 0));
    EXPECT_EQ(vec(out.adapt_chroma_lut), std::vector<int32_t>(81, 0));
    // In single-matrix mode the adaptation slopes are zero. In sector mode the default grid gives
    // 256 here (see SectorCountOtherThan24).
    EXPECT_EQ(out.chromagrid2uniformlut_cu_a[0], 0);
    // The stream-constant stage: fixed fields and, without compand records, the fixed curves.
    EXPECT_EQ(vec(out.luma_coeff_arr), (std::vector<int32_t>{85, 85, 85}));
    EXPECT_EQ(out.enable_compand, 0);
    // Without compand records the kernel writes fixed curves; one entry of each is spot-checked.
    EXPECT_EQ(out.cu_compression_y[2], 10495);
    EXPECT_EQ(out.cu_decompression_slope[11], 262144);
  }
  // A bypassed advanced matrix is 24 identities: single-matrix mode, bypass 1.
  AcmInputs in;
  // Sectors with a 1.5 gain are set up so that the identity result shows bypass discards them. No
  // 3072 appears in the output.
  in.sectors(1.5f, 1);
  in.acc.bypass = 1;
  jeb_isp_vmo_run_kernels e = entry(1);
  jeb_rux_isp_acm_1_1_t out;
  rux_test::poison(out);
  ASSERT_EQ(in.run_acm(&e, &out), 0);
  EXPECT_EQ(out.bypass, 1);
  EXPECT_EQ(out.num_of_sectors, 1);
  // 1.0 x 2048 on the diagonal: the bypassed sectors collapse to one Q11 identity.
  EXPECT_EQ(vec(out.ccm_matrix_arr, 9), (std::vector<int32_t>{2048, 0, 0, 0, 2048, 0, 0, 0, 2048}));
}

// One sector layout per case. Only the ends of the boundary and index arrays are compared, since
// their interiors follow the same step.
struct HueCase {
  std::string name;
  int first;                        // hue of sector k: 15 (k + first) degrees
  std::vector<int32_t> boundaries;  // 0, 1, 22, 23
  std::vector<int32_t> index;       // 0, 1, 22, 23, 24
};

// Runs all 24 sectors and checks the quantised hue boundaries, the per-sector matrices and the
// index table, which has one more entry than there are sectors. In the "neither" case the last
// hue, 375, would give q(375) = 12800, which is held to 12288.
TEST(Acm11, SectorMode) {
  const std::vector<HueCase> cases = {
      // Last sector ends at 360: boundaries q(15) = R(512.00002) = 512 ... q(345) = 11776, the last
      // the middle (11776 + 12288) / 2 = 12032; index 0..23 then 23.
      {"ends at 360", 1, {512, 1024, 11776, 12032}, {0, 1, 22, 23, 23}},
      // First sector at 0: boundaries from hues 1..23, the last from hue 23 (345): 12032; index
      // 1..23 then 0, 0.
      {"starts at 0", 0, {512, 1024, 11776, 12032}, {1, 2, 23, 0, 0}},
      // Neither: hues 30 .. 375 held to 12288: q(30) = 1024, q(45) = 1536, q(360) = 12288;
      // index 0..23 then 0.
      {"neither", 2, {1024, 1536, 12288, 12288}, {0, 1, 22, 23, 0}},
  };
  for (const HueCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcmInputs in;
    in.sectors(1.5f, c.first);
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_acm_1_1_t out;
    rux_test::poison(out);
    ASSERT_EQ(in.run_acm(&e, &out), 0);
    // sectors() set 24, so sector mode is reported.
    EXPECT_EQ(out.num_of_sectors, 24);
    EXPECT_EQ(out.enable_low_light_mode, 0);
    // Sector 5: 1.5 x 2048 = 3072 on its diagonal; the others 2048.
    EXPECT_EQ(vec(out.ccm_matrix_arr + 45, 9), (std::vector<int32_t>{3072, 0, 0, 0, 3072, 0, 0, 0, 3072}));
    EXPECT_EQ(vec(out.ccm_matrix_arr + 36, 9), (std::vector<int32_t>{2048, 0, 0, 0, 2048, 0, 0, 0, 2048}));
    EXPECT_EQ((std::vector<int32_t>{out.hue_boundary_arr[0], out.hue_boundary_arr[1], out.hue_boundary_arr[22],
                                    out.hue_boundary_arr[23]}),
              c.boundaries);
    EXPECT_EQ((std::vector<int32_t>{out.ccm_index_arr[0], out.ccm_index_arr[1], out.ccm_index_arr[22],
                                    out.ccm_index_arr[23], out.ccm_index_arr[24]}),
              c.index);
  }
  // A coefficient of 4.5 switches all 216 to Q10.
  AcmInputs in;
  // Only sector 5's diagonal is 4.5, yet Q10 applies to all 216 registers: 4.5 x 1024 = 4608 in
  // sector 5 and 1.0 x 1024 = 1024 in sector 0.
  in.sectors(4.5f, 1);
  jeb_isp_vmo_run_kernels e = entry(1);
  jeb_rux_isp_acm_1_1_t out;
  // The output is not poisoned here; only the written values matter for this check.
  ASSERT_EQ(in.run_acm(&e, &out), 0);
  EXPECT_EQ(out.enable_low_light_mode, 1);
  EXPECT_EQ(out.ccm_matrix_arr[45], 4608);
  EXPECT_EQ(out.ccm_matrix_arr[0], 1024);
}

// grid is the nine-point axis copied to both the chroma and luma grids. x holds the expected knot
// positions and a the eight slopes between neighbouring knots.
struct GridCase {
  std::string name;
  std::array<int32_t, 9> grid;
  std::vector<int32_t> x, a;
};

// Checks the conversion of an uneven grid into uniform-LUT curves, plus clamping of the LUT values
// themselves. In the equal-neighbours case the knots truncate: 100 / 8 = 12.5 gives 12, and 4196 /
// 8 = 524.5 gives 524. The later spans of 4096 give slope 2^20 / 4096 = 256.
TEST(Acm11, AdaptationGridCurves) {
  const std::vector<GridCase> cases = {
      // 4096 apart: 2^20 / 4096 = 256; positions / 8, the last held to 4095.
      {"4096 apart",
       {0, 4096, 8192, 12288, 16384, 20480, 24576, 28672, 32768},
       {0, 512, 1024, 1536, 2048, 2560, 3072, 3584, 4095},
       std::vector<int32_t>(8, 256)},
      // 3000 apart: 349.525 rounds to 350, the last truncates to 349.
      {"3000 apart",
       {0, 3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000},
       {0, 375, 750, 1125, 1500, 1875, 2250, 2625, 3000},
       {350, 350, 350, 350, 350, 350, 350, 349}},
      // Equal neighbours: the slope field's bound instead of 2^20 / 0; 2^20 / 100 = 10485.76 held
      // to 8191.
      {"equal neighbours",
       {0, 0, 100, 4196, 8292, 12388, 16484, 20580, 24676},
       {0, 0, 12, 524, 1036, 1548, 2060, 2572, 3084},
       {8191, 8191, 256, 256, 256, 256, 256, 256}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    AcmInputs in;
    // Sector mode is needed here; in single-matrix mode these curves are written as zeros.
    in.sectors(1.5f, 1);
    // The same grid goes to both axes, so the luma slopes can be checked against the same expected
    // vector as the chroma slopes.
    std::copy(c.grid.begin(), c.grid.end(), in.lut.lut_chroma_axis_grid);
    std::copy(c.grid.begin(), c.grid.end(), in.lut.lut_luma_axis_grid);
    // Only the chroma LUT is enabled; enable_luma_lut must stay 0.
    in.lut.enable_chroma_adaptation_lut = 1;
    in.lut.chroma_adaptation_lut[0] = 512;  // held to 511
    // The luma LUT value passes through even though the luma LUT is disabled.
    in.lut.luma_adaptation_lut[1] = -4096;
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_acm_1_1_t out;
    rux_test::poison(out);
    ASSERT_EQ(in.run_acm(&e, &out), 0);
    EXPECT_EQ(vec(out.chromagrid2uniformlut_cu_x), c.x);
    EXPECT_EQ(vec(out.chromagrid2uniformlut_cu_a), c.a);
    EXPECT_EQ(vec(out.lumagrid2uniformlut_cu_a), c.a);
    EXPECT_EQ(out.enable_chroma_lut, 1);
    EXPECT_EQ(out.enable_luma_lut, 0);
    EXPECT_EQ(out.adapt_chroma_lut[0], 511);
    // Entry 1 was not set by the test and reads 128, the value vmo_acm's default LUT also shows.
    EXPECT_EQ(out.adapt_chroma_lut[1], 128);
    EXPECT_EQ(out.adapt_luma_lut[1], -4096);
  }
}

// A count above 24 is clamped silently. A count below 24 logs an error and writes an error
// configuration of 24 all-zero sectors.
TEST(Acm11, SectorCountOtherThan24) {
  AcmInputs in;
  in.sectors(1.5f, 1);
  in.acc.number_of_sectors = 30;  // held to 24: no error
  jeb_isp_vmo_run_kernels e = entry(1);
  jeb_rux_isp_acm_1_1_t out;
  ASSERT_EQ(in.run_acm(&e, &out), 0);
  // 3072 = 1.5 x 2048, so with 30 held to 24, sector 5 is still computed normally.
  EXPECT_EQ(out.ccm_matrix_arr[45], 3072);

  in.acc.number_of_sectors = 4;  // sector 5 is not adapted but still not the identity
  // Poisoned again so the error configuration's zeros are proven to be written, not left over from
  // the first run.
  rux_test::poison(out);
  rux_test::LogCapture log;
  ASSERT_EQ(in.run_acm(&e, &out), 0);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{
                             "JEBRUX: ERROR: ACM number of sectors must be 24! Taking default configuration values!"}));
  EXPECT_EQ(out.num_of_sectors, 24);
  EXPECT_EQ(out.enable_low_light_mode, 0);
  // Unlike vmo_acm's error configuration, which writes Q11 identities, every matrix register here
  // is 0.
  EXPECT_EQ(vec(out.ccm_matrix_arr), std::vector<int32_t>(216, 0));
  EXPECT_EQ(vec(out.hue_boundary_arr), std::vector<int32_t>(24, 0));
  EXPECT_EQ(vec(out.ccm_index_arr), std::vector<int32_t>(25, 0));
  // The adaptation part is written first.
  EXPECT_EQ(out.chromagrid2uniformlut_cu_a[0], 256);
}

// One scoped block per bypass cause. A missing entry, a disabled entry and a missing LUT all
// return 0 with bypass 1; only a missing output returns -1.
TEST(Acm11, BypassPaths) {
  AcmInputs in;
  {
    jeb_rux_isp_acm_1_1_t out;
    rux_test::poison(out);
    rux_test::LogCapture log;
    // A null entry still returns 0. Bypass is written, but the sector and compand fields are not.
    ASSERT_EQ(in.run_acm(nullptr, &out), 0);
    EXPECT_EQ(out.bypass, 1);
    EXPECT_EQ(out.num_of_sectors, kUntouched);
    EXPECT_EQ(out.enable_compand, kUntouched);
    // Each stage checks its inputs.
    EXPECT_EQ(log.texts(), std::vector<std::string>(
                               2, "JEBRUX: ERROR: acm_1_1: mandatory parameters missing. run_kernels uses defaults"));
  }
  {
    // A disabled entry bypasses without logging, and even the stream-constant fields are left
    // untouched, unlike every enabled run, where luma_coeff_arr reads 85.
    jeb_isp_vmo_run_kernels e = entry(0);
    jeb_rux_isp_acm_1_1_t out;
    rux_test::poison(out);
    ASSERT_EQ(in.run_acm(&e, &out), 0);
    EXPECT_EQ(out.bypass, 1);
    EXPECT_EQ(out.luma_coeff_arr[0], kUntouched);
  }
  {
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_acm_1_1_t out;
    rux_test::poison(out);
    // The kernel is called directly because run_acm always passes &lut. A null LUT also bypasses
    // and leaves the matrix unwritten.
    ASSERT_EQ(jeb_rux_compute_acm_1_1(&e, &in.acc, &in.ccm, nullptr, &in.media, nullptr, nullptr, &out), 0);
    EXPECT_EQ(out.bypass, 1);
    EXPECT_EQ(out.ccm_matrix_arr[0], kUntouched);
  }
  rux_test::LogCapture log;
  // Both entry and output are null; the output check decides, giving -1 and a single log line.
  EXPECT_EQ(in.run_acm(nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: acm_1_1: no valid output pointer."}));
}

// Checks that a valid compand/decompand pair is copied into the curve registers, and that each of
// five defects makes the kernel drop both curves back to the fixed ones with compand off.
TEST(Acm11, CompandCurves) {
  std::array<uint32_t, 13> cx{};
  std::array<uint16_t, 12> cy{}, cs{};
  std::array<uint16_t, 13> dx{};
  std::array<uint32_t, 12> dy{}, ds{};
  for (int i = 0; i < 13; ++i) {
    // cx[i] = 1000 i + 3 differs at every index, so cx[12] = 12003 shows the last knot landed in
    // the right slot.
    cx[i] = 1000u * i + 3;
    dx[i] = static_cast<uint16_t>(60000 + i);  // above 32767: widened without sign
  }
  for (int i = 0; i < 12; ++i) {
    // cy[11] = 50011 is above 32767 as well, and must arrive without sign change.
    cy[i] = static_cast<uint16_t>(50000 + i);
    // cs[3] = 7 x 3 = 21, dy[5] = 2000 x 5 = 10000 and ds[11] = 11 x 11 = 121: the values the
    // expectations below check.
    cs[i] = static_cast<uint16_t>(7 * i);
    dy[i] = 2000u * i;
    ds[i] = 11u * i;
  }
  vuq_parsed_pipe_compand_t compand{};
  compand.enable = 1;
  compand.pedestal = 100;
  // There are 13 x knots against 12 y values and slopes; setting the decompand count to 11 is one
  // of the defects.
  compand.num_points = 12;
  compand.x_points = cx.data();
  compand.y_points = cy.data();
  compand.slopes = cs.data();
  vuq_parsed_pipe_decompand_t decompand{};
  decompand.enable = 1;
  // The pedestal matches the compand pedestal; the first defect breaks exactly this equality.
  decompand.pedestal = 100;
  decompand.num_points = 12;
  decompand.x_points = dx.data();
  decompand.y_points = dy.data();
  decompand.slopes = ds.data();

  AcmInputs in;
  jeb_isp_vmo_run_kernels e = entry(1);
  jeb_rux_isp_acm_1_1_t out;
  rux_test::poison(out);
  ASSERT_EQ(in.run_acm(&e, &out, &compand, &decompand), 0);
  EXPECT_EQ(out.enable_compand, 1);
  EXPECT_EQ(out.linear_pedestal, 100);
  EXPECT_EQ(out.use_pedestal, 1);
  EXPECT_EQ(out.cu_compression_x[12], 12003);
  EXPECT_EQ(out.cu_compression_y[11], 50011);
  EXPECT_EQ(out.cu_compression_slope[3], 21);
  EXPECT_EQ(out.cu_decompression_x[12], 60012);
  EXPECT_EQ(out.cu_decompression_y[5], 10000);
  EXPECT_EQ(out.cu_decompression_slope[11], 121);

  // Pairs a case name with a function that spoils one field of the compand or decompand record.
  struct Broken {
    std::string name;
    void (*spoil)(vuq_parsed_pipe_compand_t&, vuq_parsed_pipe_decompand_t&);
  };
  const std::vector<Broken> broken = {
      {"pedestals differ", [](auto& c, auto&) { c.pedestal = 99; }},
      {"11 segments", [](auto&, auto& d) { d.num_points = 11; }},
      {"not in use", [](auto& c, auto&) { c.enable = 2; }},
      {"no slopes", [](auto&, auto& d) { d.slopes = nullptr; }},
      {"no knots", [](auto& c, auto&) { c.x_points = nullptr; }},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.name);
    // Copies give each defect a fresh valid pair. The copied pointers share the arrays, which no
    // spoil writes.
    auto c = compand;
    auto d = decompand;
    b.spoil(c, d);
    rux_test::poison(out);
    ASSERT_EQ(in.run_acm(&e, &out, &c, &d), 0);
    EXPECT_EQ(out.enable_compand, 0);
    EXPECT_EQ(out.linear_pedestal, 0);
    EXPECT_EQ(out.use_pedestal, 0);
    // The last knots of the fixed curves, the same tables SingleMatrixMode spot-checks.
    EXPECT_EQ(out.cu_compression_x[12], 16777215);
    EXPECT_EQ(out.cu_decompression_x[12], 32767);
  }
}

// ---------------------------------------------------------------------------------------------
// vmo_acm

TEST(VmoAcm, SingleMatrixAndSectorCount) {
  AcmInputs in;
  in.set_ccm({0.3333f, 0.3333f, 0.3334f, 0.0f, 1.0f, 0.0f, 0.2f, 0.2f, 0.2f});
  // A disabled entry whose first metadata word is 1; the kernel still computes and reads that word
  // for negative-pixel handling.
  jeb_isp_vmo_run_kernels e = entry(0);
  e.metadata[0] = 1;
  jeb_rux_isp_vmo_acm_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_vmo_acm(&e, &in.acc, &in.ccm, &in.lut, &in.media, &out), 0);
  // Disabled: bypass 1, still computed; negative pixels from the entry's first metadata word.
  EXPECT_EQ(out.m_acm_bypass, 1);
  EXPECT_EQ(out.m_enable_negative_pixels, 1);
  EXPECT_EQ(vec(out.m_ccm_matrix_arr, 9), (std::vector<int32_t>{683, 682, 683, 0, 2048, 0, 410, 411, 410}));
  // Unlike acm_1_1, the registers after the single matrix are left untouched rather than zeroed.
  EXPECT_EQ(out.m_ccm_matrix_arr[9], kUntouched);
  EXPECT_EQ(out.m_num_of_sectors, 1);
  // Here all 81 chroma LUT entries read 128 and the adaptation curves are filled even in
  // single-matrix mode, where acm_1_1 zeroes them.
  EXPECT_EQ(vec(out.m_adapt_chroma_lut), std::vector<int32_t>(81, 128));
  EXPECT_EQ(vec(out.m_lumagrid2uniformlut_cu_x),
            (std::vector<int32_t>{0, 511, 1023, 1535, 2047, 2559, 3071, 3583, 4095}));
  EXPECT_EQ(vec(out.m_chromagrid2uniformlut_cu_a), std::vector<int32_t>(8, 256));
  // The boundaries and indices match acm_1_1's "starts at 0" case, so the default hues are
  // quantised even in single-matrix mode.
  EXPECT_EQ(out.m_hue_boundary_arr[0], 512);
  EXPECT_EQ(out.m_hue_boundary_arr[22], 11776);
  EXPECT_EQ(out.m_hue_boundary_arr[23], 12032);
  EXPECT_EQ((std::vector<int32_t>{out.m_ccm_index_arr[0], out.m_ccm_index_arr[22], out.m_ccm_index_arr[23],
                                  out.m_ccm_index_arr[24]}),
            (std::vector<int32_t>{1, 23, 0, 0}));
  EXPECT_EQ(vec(out.m_luma_coeff_arr), (std::vector<int32_t>{85, 85, 85}));

  // Four sectors that are not identities: the error configuration with 24 Q11 identities, then
  // the adaptation part (the default grid 0, 4096, ..., 20479: slope 2^20 / 4095 = 256.06 -> 256).
  in.sectors(1.5f, 1);
  // Four sectors, with sector 5 scaled by sectors(), trigger the error configuration.
  in.acc.number_of_sectors = 4;
  rux_test::poison(out);
  rux_test::LogCapture log;
  // A null entry does not bypass this kernel (m_acm_bypass 0), unlike acm_1_1. With no metadata,
  // negative pixels stay off.
  ASSERT_EQ(jeb_rux_compute_vmo_acm(nullptr, &in.acc, &in.ccm, &in.lut, &in.media, &out), 0);
  EXPECT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(out.m_acm_bypass, 0);
  EXPECT_EQ(out.m_enable_negative_pixels, 0);
  EXPECT_EQ(out.m_num_of_sectors, 24);
  // Sector 5 reads the identity despite its 1.5 gain: the error configuration replaces every
  // sector.
  EXPECT_EQ(vec(out.m_ccm_matrix_arr + 45, 9), (std::vector<int32_t>{2048, 0, 0, 0, 2048, 0, 0, 0, 2048}));
  EXPECT_EQ(out.m_hue_boundary_arr[23], 12032);
  EXPECT_EQ(out.m_chromagrid2uniformlut_cu_a[4], 256);
  EXPECT_EQ(out.m_chromagrid2uniformlut_cu_x[8], 4095);

  // A missing matrix record acts as one sector of zeros: the same error path.
  rux_test::poison(out);
  // Missing matrix records take the same error path: 24 sectors and 1.0 x 2048 in the first
  // register.
  ASSERT_EQ(jeb_rux_compute_vmo_acm(nullptr, nullptr, nullptr, &in.lut, &in.media, &out), 0);
  EXPECT_EQ(out.m_num_of_sectors, 24);
  EXPECT_EQ(out.m_ccm_matrix_arr[0], 2048);
  // A missing LUT record is the input whose absence makes this call fail.
  EXPECT_EQ(jeb_rux_compute_vmo_acm(nullptr, &in.acc, &in.ccm, nullptr, &in.media, &out), -1);
}

// With first = 0, sector mode gives the same boundary and index ends as acm_1_1's "starts at 0"
// case.
TEST(VmoAcm, SectorMatrices) {
  AcmInputs in;
  in.sectors(1.5f, 0);
  jeb_rux_isp_vmo_acm_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_vmo_acm(nullptr, &in.acc, &in.ccm, &in.lut, &in.media, &out), 0);
  EXPECT_EQ(out.m_num_of_sectors, 24);
  // Index 49 is the centre of sector 5's diagonal, 1.5 x 2048 = 3072.
  EXPECT_EQ(out.m_ccm_matrix_arr[49], 3072);
  EXPECT_EQ(out.m_hue_boundary_arr[0], 512);
  EXPECT_EQ(out.m_hue_boundary_arr[23], 12032);
  EXPECT_EQ(out.m_ccm_index_arr[0], 1);
  EXPECT_EQ(out.m_ccm_index_arr[24], 0);
}

// ---------------------------------------------------------------------------------------------
// vmo_ccm

struct VmoCcmCase {
  std::string name;
  int32_t enable;  // -1: no entry
  // r and b go into the plain white-balance gains and accurate_b into the accurate gains. The rows
  // scale by the plain gain over the accurate one.
  float r, b, accurate_b;
  // Whether the DOL record is passed; when it is, its enable is 1.
  bool dol;
  int32_t bypass;
  std::vector<int32_t> want;
};

// Checks the YUV-to-RGB matrix built from the luma weights, scaled per row by gain ratios and
// changed by an enabled DOL record. The bypass flag depends only on the entry.
TEST(VmoCcm, Matrix) {
  // Luma weights 9798, 19235, 3735 / 32768 = 0.29901, 0.58701, 0.11398: the inverse rows are
  // R = Y + 2V, G = Y - 2 yb / yg U - 2 yr / yg V = Y - 0.38836 U - 1.01877 V, B = Y + 2U; x 2048:
  // 2048, 0, 4096 / 2048, -795.4, -2086.4 / 2048, 4096, 0.
  const std::vector<VmoCcmCase> cases = {
      {"equal gains", 1, 1.0f, 1.0f, 1.0f, false, 0, {2048, 0, 4096, 2048, -795, -2086, 2048, 4096, 0}},
      // Red twice its reference, blue half: rows scaled by 2 and 0.5.
      {"gain ratios", 1, 2.0f, 0.5f, 1.0f, false, 0, {4096, 0, 8192, 2048, -795, -2086, 1024, 2048, 0}},
      // A reference gain of 0 gives no ratio.
      {"zero reference", 1, 1.0f, 3.0f, 0.0f, false, 0, {2048, 0, 4096, 2048, -795, -2086, 2048, 4096, 0}},
      {"disabled", 0, 1.0f, 1.0f, 1.0f, false, 1, {2048, 0, 4096, 2048, -795, -2086, 2048, 4096, 0}},
      {"no entry", -1, 1.0f, 1.0f, 1.0f, false, 0, {2048, 0, 4096, 2048, -795, -2086, 2048, 4096, 0}},
      {"dol", 1, 2.0f, 1.0f, 1.0f, true, 0, {2048, 1, 3077, 2048, -699, -1567, 2048, 3586, 2}},
  };
  for (const VmoCcmCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode 0 with explicit weights: 9798 + 19235 + 3735 = 32768, so the weights sum to exactly
    // 1.0.
    auto rgb2luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
    rgb2luma.mode = 0;
    rgb2luma.luma_coefs[0] = 9798;
    rgb2luma.luma_coefs[1] = 19235;
    rgb2luma.luma_coefs[2] = 3735;
    const auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
    const auto tuning = defaults<rux::jeb_rux_algo_vmo_ccm_t>();
    auto accurate = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
    accurate.b = c.accurate_b;
    auto gains = defaults<rux::jeb_rux_algo_wb_gains_t>();
    gains.r = c.r;
    gains.b = c.b;
    auto dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
    dol.enable = 1;
    // Built even for enable -1, but in that case a null pointer is passed in its place.
    jeb_isp_vmo_run_kernels e = entry(c.enable);
    jeb_rux_isp_vmo_ccm_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_vmo_ccm(c.enable < 0 ? nullptr : &e, &rgb2luma, &ccm, &tuning, &accurate, &gains,
                                      c.dol ? &dol : nullptr, &out),
              0);
    // Only the disabled entry sets bypass. A null entry gives 0, and both still produce the full
    // matrix.
    EXPECT_EQ(out.bypass, c.bypass);
    EXPECT_EQ(out.nb1, 0);
    EXPECT_EQ(vec(out.configuration_matrix), c.want);
  }
}

// ---------------------------------------------------------------------------------------------
// vmo_3a_ccm and ccm_3a_2_0

struct FrontEndCase {
  std::string name;
  // Written to ccm_gains[1], the green term of the red row; the rest of the matrix stays at
  // defaults.
  float c1;
  float gr, r, b, gb;
  // Expected green term for each generation. vmo_3a_ccm clamps before halving, while ccm_3a_2_0
  // scales without a clamp, so they differ in the large case.
  int32_t m1_green_vmo, m1_green_3a;
  // Expected Q8 gains, where 1.0 is 256; 0.9 reads 256 and 5.0 reads 1279.
  int32_t gr_q8, r_q8, b_q8, gb_q8;
};

// Feeds identical gains and matrix to the two front-end generations and compares their matrix
// rows, gain tables, fixed coefficients and Bayer pattern ids.
TEST(FrontEndCcm, BothGenerations) {
  const std::vector<FrontEndCase> cases = {
      // Identity: no green in the red row.
      {"identity", 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0, 256, 256, 256, 256},
      // c1 = -0.3: trunc(-38.4) = -38, halved -19; trunc(-0.3 x 0.5 x 128) = trunc(-19.2) = -19.
      // Gains 0.9 -> 230 held to 256, 4.995 -> 1278.7 -> 1278, 5.0 -> 1280 held to 1279, 2 -> 512.
      {"negative green", -0.3f, 0.9f, 4.995f, 5.0f, 2.0f, -19, -19, 256, 1278, 1279, 512},
      // c1 = 4.5: 576 held to 511, halved 255; 4.5 x 0.5 x 128 = 288.
      {"large green", 4.5f, 1.0f, 1.0f, 1.0f, 1.0f, 255, 288, 256, 256, 256, 256},
  };
  for (const FrontEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
    ccm.ccm_gains[1] = c.c1;
    // Initialised positionally; the expectations assume the record's members are ordered gr, r, b,
    // gb.
    const rux::jeb_rux_algo_wb_gains_t gains{c.gr, c.r, c.b, c.gb};
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_isp_vmo_resolution_info history{};
    // The zeroed history gives vmo_3a_ccm no crop. The left crop of 1 is set only before the
    // ccm_3a_2_0 call.
    e.resolution_history = &history;

    jeb_rux_isp_vmo_3a_ccm_t old;
    rux_test::poison(old);
    ASSERT_EQ(jeb_rux_compute_vmo_3a_ccm(&e, &gains, &ccm, &old), 0);
    EXPECT_EQ(vec(old.m_1x), (std::vector<int32_t>{c.m1_green_vmo, 128, 0, c.m1_green_vmo}));
    EXPECT_EQ(vec(old.m_2x), (std::vector<int32_t>{64, 0, 0, 64}));
    // vmo_3a_ccm lays the gains out as gr, gb, 1.0, b, r, then three 1.0 entries, unlike
    // ccm_3a_2_0's gr, r, b, gb repeated.
    EXPECT_EQ(vec(old.gain_cx), (std::vector<int32_t>{c.gr_q8, c.gb_q8, 256, c.b_q8, c.r_q8, 256, 256, 256}));
    EXPECT_EQ(old.ccm_ycalc_en, 1);
    EXPECT_EQ(old.sensor_mode, 1);
    // Fixed coefficient set; the disabled ccm_3a_2_0 run in MissingInputs writes the same 5, 80,
    // 38, 5 into c_x.
    EXPECT_EQ(vec(old.c_1x), (std::vector<int32_t>{0, 0, 5, 80, 0, 0, 38, 5}));
    EXPECT_EQ((std::vector<int32_t>{old.pat_00, old.pat_01, old.pat_02, old.pat_10, old.pat_11, old.pat_33}),
              (std::vector<int32_t>{0, 4, 6, 3, 1, 6}));

    // An RGGB Bayer sensor, single exposure: converted to GRBG, the crop dropped.
    vuq_general_data_t sensor{};
    sensor.color_order = 1;
    // Set after the first call and reused by the second through the entry's pointer; in single
    // exposure it changes no pattern id.
    history.input_crop.left = 1;
    jeb_rux_isp_ccm_3a_2_0_t now;
    rux_test::poison(now);
    ASSERT_EQ(jeb_rux_compute_ccm_3a_2_0(&e, &gains, &ccm, &sensor, &now), 0);
    EXPECT_EQ(vec(now.m_1x), (std::vector<int32_t>{c.m1_green_3a, 128, 0, c.m1_green_3a}));
    EXPECT_EQ(vec(now.gain_cx),
              (std::vector<int32_t>{c.gr_q8, c.r_q8, c.b_q8, c.gb_q8, c.gr_q8, c.r_q8, c.b_q8, c.gb_q8}));
    // c_x from the unclamped rows: (p + 2q + r) / 4; the identity gives 32 each.
    const int32_t p0 = c.m1_green_3a;
    // Integer division truncates: the negative case gives (-19 + 128) / 4 = 27, and the large case
    // (288 + 128) / 4 = 104 from the unclamped 288.
    EXPECT_EQ(vec(now.c_x), (std::vector<int32_t>{(p0 + 128) / 4, 32, 32, (p0 + 128) / 4}));
    EXPECT_EQ(now.sensor_mode, 1);
    // Single exposure gives ids 0 to 3 in GRBG order, repeating every two rows and columns, so
    // pat_22 is 0 and pat_33 is 3.
    EXPECT_EQ((std::vector<int32_t>{now.pat_00, now.pat_01, now.pat_10, now.pat_11, now.pat_22, now.pat_33}),
              (std::vector<int32_t>{0, 1, 2, 3, 0, 3}));
  }
}

// In multi-exposure mode the left crop does change the pattern: uncropped, row 0 would read 0 1 0
// 1 and row 1 6 7 6 7.
TEST(Ccm3a20, MultiExposureCellIsRephasedByTheCrop) {
  // GRBG with rows 1 and 3 short exposures (pattern byte 0): ids + 4 there; the crop's left 1
  // shifts the cell one column: row 0 1 0 1 0, row 1 7 6 7 6.
  vuq_general_data_t sensor{};
  sensor.color_order = 0;
  // Element i sits in row i / 4 of the 4x4 cell: rows 0 and 2 get byte 1, and rows 1 and 3 byte 0.
  for (int i = 0; i < 16; ++i) sensor.sve_pattern[i] = (i / 4) % 2 == 0 ? 1 : 0;
  const auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  const auto gains = defaults<rux::jeb_rux_algo_wb_gains_t>();
  jeb_isp_vmo_resolution_info history{};
  history.input_crop.left = 1;
  jeb_isp_vmo_run_kernels e = entry(1);
  e.resolution_history = &history;
  jeb_rux_isp_ccm_3a_2_0_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_ccm_3a_2_0(&e, &gains, &ccm, &sensor, &out), 0);
  // Mode 2 for the mixed exposure pattern, against mode 1 for the single-exposure runs.
  EXPECT_EQ(out.sensor_mode, 2);
  EXPECT_EQ((std::vector<int32_t>{out.pat_00, out.pat_01, out.pat_02, out.pat_03, out.pat_10, out.pat_11, out.pat_12,
                                  out.pat_13}),
            (std::vector<int32_t>{1, 0, 1, 0, 7, 6, 7, 6}));
}

TEST(FrontEndCcm, MissingInputs) {
  const auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  const auto gains = defaults<rux::jeb_rux_algo_wb_gains_t>();
  jeb_rux_isp_vmo_3a_ccm_t old;
  rux_test::poison(old);
  // A missing entry and missing gains make vmo_3a_ccm fail before writing anything.
  EXPECT_EQ(jeb_rux_compute_vmo_3a_ccm(nullptr, nullptr, &ccm, &old), -1);
  EXPECT_EQ(old.gain_cx[0], kUntouched);
  // No matrix: the identity; a disabled entry clears the luma flag.
  jeb_isp_vmo_run_kernels off = entry(0);
  ASSERT_EQ(jeb_rux_compute_vmo_3a_ccm(&off, &gains, nullptr, &old), 0);
  // With no matrix record the third row comes out as 0, 0, 128, 0.
  EXPECT_EQ(vec(old.m_3x), (std::vector<int32_t>{0, 0, 128, 0}));
  EXPECT_EQ(old.ccm_ycalc_en, 0);

  vuq_general_data_t sensor{};
  // An empty sensor record and a null one give identical results on a disabled entry.
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    jeb_rux_isp_ccm_3a_2_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_ccm_3a_2_0(&off, &gains, &ccm, which == 0 ? &sensor : nullptr, &out), 0);
    // Eight gains of 256 and the fixed c_x set, not the (p + 2q + r) / 4 values that would give 32
    // each for an identity matrix.
    EXPECT_EQ(vec(out.gain_cx), std::vector<int32_t>(8, 256));
    EXPECT_EQ(vec(out.m_2x), (std::vector<int32_t>{64, 0, 0, 64}));
    EXPECT_EQ(vec(out.c_x), (std::vector<int32_t>{5, 80, 38, 5}));
    EXPECT_EQ(out.sensor_mode, 1);
    EXPECT_EQ(out.pat_23, 0);
  }
  rux_test::LogCapture log;
  // Only a missing output makes ccm_3a_2_0 fail, with one log line.
  EXPECT_EQ(jeb_rux_compute_ccm_3a_2_0(&off, &gains, &ccm, &sensor, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: ccm_3a_2_0: no valid output pointer."}));
}

}  // namespace
