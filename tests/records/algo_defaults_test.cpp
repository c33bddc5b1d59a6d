// Defaults that follow a rule or a shape rather than a list: the values the rules must give, and
// the shapes of the curves that are given only by some points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "algo_test_support.h"

namespace {

using algo_test::RecordBuffer;

struct Spot {
  const char* what;
  rux::jeb_rux_algo_uuid uuid;
  std::size_t offset;
  int32_t expected;
};

#define UUID(name) rux::jeb_rux_algo_uuid_##name
#define AT(name, field, index) ALGO_AT(name, field, index)

const Spot kSpots[] = {
    // The local-contrast knots: 0, 0, 0, then from 562 in steps of 1024, then 30257.
    {"xnr4_h knot 2", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_x, 2), 0},
    {"xnr4_h knot 3", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_x, 3), 562},
    {"xnr4_h knot 31", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_x, 31), 29234},
    {"xnr4_h knot 32", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_x, 32), 30257},
    {"xnr_dss knot 4", UUID(xnr_dss), AT(xnr_dss, xcu_lcs_x, 4), 1586},
    // Slopes: 16384 x rise / width, truncated; 0 for k = 0, 1 and 31.
    {"xnr4_h slope 0", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 0), 0},
    {"xnr4_h slope 1", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 1), 0},
    {"xnr4_h slope 2", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 2), 11515},
    {"xnr4_h slope 3", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 3), 8016},
    {"xnr4_h slope 4", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 4), 9648},
    {"xnr4_h slope 29", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 29), 2752},
    {"xnr4_h slope 30", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 30), 928},
    {"xnr4_h slope 31", UUID(vmo_xnr4_h), AT(vmo_xnr4_h, xcu_lcs_slope, 31), 0},
    {"xnr_dss slope 14", UUID(xnr_dss), AT(xnr_dss, xcu_lcs_slope, 14), 18736},
    // 256 / sqrt(i), rounded, at most 255.
    {"xnr4_m 1/sqrt 0", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 0), 255},
    {"xnr4_m 1/sqrt 1", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 1), 255},
    {"xnr4_m 1/sqrt 2", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 2), 181},
    {"xnr4_m 1/sqrt 3", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 3), 148},
    {"xnr4_m 1/sqrt 4", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 4), 128},
    {"xnr4_m 1/sqrt 5", UUID(vmo_xnr4_m), AT(vmo_xnr4_m, one_div_64_lut, 5), 114},
    {"xnr_dss 1/sqrt 61", UUID(xnr_dss), AT(xnr_dss, one_div_64_lut, 61), 33},
    {"xnr_dss 1/sqrt 62", UUID(xnr_dss), AT(xnr_dss, one_div_64_lut, 62), 33},
    {"xnr_dss 1/sqrt 63", UUID(xnr_dss), AT(xnr_dss, one_div_64_lut, 63), 32},
    // drc_2: slopes from the offsets, and the ramps.
    {"gtm slope 0", UUID(drc_2), AT(drc_2, gtm_slope_vec, 0), -20424},
    {"gtm slope 16", UUID(drc_2), AT(drc_2, gtm_slope_vec, 16), -2256},
    {"gtm slope 31", UUID(drc_2), AT(drc_2, gtm_slope_vec, 31), -848},
    {"gtm x 31", UUID(drc_2), AT(drc_2, gtm_x_cord_vec, 31), 31744},
    {"defog offset 63", UUID(drc_2), AT(drc_2, gce_defog_offset_vec, 63), 32256},
    {"gammastar weights 0", UUID(gammastar), AT(gammastar, spatial_weights_vector, 0), 63},
    {"gammastar weights 63", UUID(gammastar), AT(gammastar, spatial_weights_vector, 63), 0},
    // glim: the knot level limited to [2048, 32767].
    {"glim bin 0", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 0), 2048},
    {"glim bin 128", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 128), 2048},
    {"glim bin 129", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 129), 2080},
    {"glim bin 192", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 192), 4096},
    {"glim bin 256", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 256), 8192},
    {"glim bin 320", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 320), 16384},
    {"glim bin 383", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 383), 32512},
    {"glim bin 384", UUID(glim1_0), AT(glim1_0, glu_gen_lut, 384), 32767},
    {"glim2_0 bin 383", UUID(glim2_0), AT(glim1_0, glu_gen_lut, 383), 32512},
    // gltm: 256 sqrt(32768 / level), at most 4096, over the first 223 bins.
    {"gltm bin 0", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 0), 4096},
    {"gltm bin 38", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 38), 4096},
    {"gltm bin 39", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 39), 3862},
    {"gltm bin 40", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 40), 3664},
    {"gltm bin 41", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 41), 3493},
    {"gltm bin 62", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 62), 2048},
    {"gltm bin 94", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 94), 1024},
    {"gltm bin 110", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 110), 724},
    {"gltm bin 221", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 221), 257},
    {"gltm bin 222", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 222), 256},
    {"gltm bin 223", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 223), 0},
    {"gltm bin 384", UUID(gltm1_0), AT(gltm1_0, glu_gen_lut, 384), 0},
    {"gltm2_0 bin 39", UUID(gltm2_0), AT(gltm1_0, glu_gen_lut, 39), 3862},
    // linearization2_0_0: 0, 0, 127, then 64 (i + 1) - 1, in every group.
    {"linearization group 0 [2]", UUID(linearization2_0_0), AT(linearization2_0_0, glu_gen_lut0, 2), 127},
    {"linearization group 0 [3]", UUID(linearization2_0_0), AT(linearization2_0_0, glu_gen_lut0, 3), 255},
    {"linearization group 0 [4]", UUID(linearization2_0_0), AT(linearization2_0_0, glu_gen_lut0, 4), 319},
    {"linearization group 7 [1]", UUID(linearization2_0_0), AT(linearization2_0_0, glu_gen_lut7, 1), 0},
    {"linearization group 7 [511]", UUID(linearization2_0_0), AT(linearization2_0_0, glu_gen_lut7, 511), 32767},
    {"linearization_c group 5 [511]", UUID(linearization2_0_0_c), AT(linearization2_0_0, glu_gen_lut5, 511), 32767},
    // mrc_1_0: 2048 x 2^(i / 16), rounded.
    {"nm_pow 0", UUID(mrc_1_0), AT(mrc_1_0, nm_pow, 0), 2048},
    {"nm_pow 1", UUID(mrc_1_0), AT(mrc_1_0, nm_pow, 1), 2139},
    {"nm_pow 2", UUID(mrc_1_0), AT(mrc_1_0, nm_pow, 2), 2233},
    {"nm_pow 3", UUID(mrc_1_0), AT(mrc_1_0, nm_pow, 3), 2332},
    {"nm_pow 63", UUID(mrc_1_0), AT(mrc_1_0, nm_pow, 63), 31379},
    // norm_lin_dss: 128 i, and 0 in the last entry rather than 32768.
    {"norm_lin 1", UUID(norm_lin_dss), AT(norm_lin_dss, lut, 1), 128},
    {"norm_lin 255", UUID(norm_lin_dss), AT(norm_lin_dss, lut, 255), 32640},
    {"norm_lin 256", UUID(norm_lin_dss), AT(norm_lin_dss, lut, 256), 0},
};

// Each Spot gets a fresh RecordBuffer built from its uuid alone, so every value read is that
// record's default and no spot can disturb another. SCOPED_TRACE labels any failure with the
// spot's name, since the loop otherwise reports only the line of the EXPECT.
TEST(AlgoDefaults, RuleDefaults) {
  // Worked checks for the rules listed in kSpots: knot k from 3 to 31 is 562 + 1024 (k - 3), so
  // knot 31 is 562 + 28 x 1024 = 29234, while knot 32 is 30257 rather than 30258. For 1/sqrt, 256
  // / sqrt(2) = 181.02 gives 181 and 256 / sqrt(63) = 32.25 gives 32. Index 0 has no finite value
  // and index 1 gives 256, so both are held at 255.
  for (const Spot& s : kSpots) {
    SCOPED_TRACE(s.what);
    RecordBuffer record(s.uuid);
    // The offset is a byte offset into the record, and each field is read as a 32-bit integer
    // whatever its declared type.
    EXPECT_EQ(record.get<int32_t>(s.offset), s.expected);
  }
}

// Only this test reads floats. Exact equality is used, so each expected value must be the stored
// float bit for bit.
TEST(AlgoDefaults, FloatRuleDefaults) {
  RecordBuffer acm(UUID(advanced_color_correction_matrix));
  // 24 identity matrices.
  for (int i = 0; i < 216; ++i) {
    // The 216 floats are 24 row-major 3 x 3 matrices, so i % 9 is the position within one matrix.
    // Positions 0, 4 and 8 are the diagonal; for example i = 13 is position 4 of matrix 1 and must
    // be 1.0.
    const int element = i % 9;
    const float expected = element == 0 || element == 4 || element == 8 ? 1.0f : 0.0f;
    // ASSERT stops at the first wrong element, so one bad matrix does not flood the output with
    // failures. The streamed i names the flat index.
    ASSERT_EQ(acm.get<float>(AT(advanced_color_correction_matrix, ccm_matrices, i)), expected) << i;
  }
  // Hue of the sectors: 5.0 to 350.0 in steps of 15.0.
  EXPECT_EQ(acm.get<float>(AT(advanced_color_correction_matrix, hue_of_sectors, 0)), 5.0f);
  // Sector k has hue 5 + 15 k, so sector 2 is 35 and sector 23 is 350.
  EXPECT_EQ(acm.get<float>(AT(advanced_color_correction_matrix, hue_of_sectors, 2)), 35.0f);
  EXPECT_EQ(acm.get<float>(AT(advanced_color_correction_matrix, hue_of_sectors, 22)), 335.0f);
  EXPECT_EQ(acm.get<float>(AT(advanced_color_correction_matrix, hue_of_sectors, 23)), 350.0f);
}

TEST(AlgoDefaults, ConvolutionWeightsOfTvs) {
  RecordBuffer tvs(UUID(tvs_1_0));
  // 12 groups of 49: elements 16, 17, 23 and 24 of each group are 1, all others 0.
  for (int group = 0; group < 12; ++group) {
    // Each group of 49 is a 7 x 7 kernel. Element 16 is row 2, column 2 (2 x 7 + 2), so 16, 17, 23
    // and 24 form the 2 x 2 block at rows 2-3, columns 2-3.
    for (int e = 0; e < 49; ++e) {
      const int expected = e == 16 || e == 17 || e == 23 || e == 24 ? 1 : 0;
      ASSERT_EQ(tvs.get<int32_t>(AT(tvs_1_0, conv_depth_kernels, group * 49 + e)), expected) << group << " " << e;
    }
  }
  // 12 rows of 30: rows 0-3 are 1 in columns 0-9, rows 4-7 in columns 10-19, rows 8-11 in 20-29.
  const int first_column[12] = {0, 0, 0, 0, 10, 10, 10, 10, 20, 20, 20, 20};
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 30; ++column) {
      // A row is 1 exactly on the ten columns starting at first_column[row]. For example, row 5
      // starts at 10 and is 1 in columns 10-19.
      const int expected = column >= first_column[row] && column < first_column[row] + 10 ? 1 : 0;
      ASSERT_EQ(tvs.get<int32_t>(AT(tvs_1_0, conv_point_kernels, row * 30 + column)), expected) << row << " " << column;
    }
  }
}

// Reads count consecutive 32-bit values starting at a byte offset, stepping 4 bytes per entry. The
// caller must keep offset + 4 x count inside the record.
std::vector<int32_t> read_array(const RecordBuffer& record, std::size_t offset, int count) {
  std::vector<int32_t> values(count);
  for (int i = 0; i < count; ++i) values[i] = record.get<int32_t>(offset + 4 * i);
  return values;
}

// Checks that v does not increase over indices from through to, both included: each pair (i, i +
// 1) with i < to is compared, so v[to] is read and to must be below v.size(). Equal neighbours
// pass, so plateaus count as falling.
bool falls(const std::vector<int32_t>& v, int from, int to) {
  for (int i = from; i < to; ++i) {
    if (v[i + 1] > v[i]) return false;
  }
  return true;
}

// The mirror of falls: v must not decrease from index from through to, equal neighbours allowed.
// It also reads v[to].
bool rises(const std::vector<int32_t>& v, int from, int to) {
  for (int i = from; i < to; ++i) {
    if (v[i + 1] < v[i]) return false;
  }
  return true;
}

// Given: the first six entries, the value from index 59 to 64, and a strict rise in between.
TEST(AlgoDefaults, WhiteBalanceLinearizationTables) {
  struct Table {
    const char* name;
    std::size_t offset;
    int32_t head[6];
    int32_t top;
  };
  const Table tables[] = {
      {"lut_gr", AT(linearization_wb, lut_gr, 0), {0, 8, 135, 263, 390, 517}, 27335},
      {"lut_r", AT(linearization_wb, lut_r, 0), {0, 8, 135, 263, 390, 517}, 27597},
      {"lut_b", AT(linearization_wb, lut_b, 0), {0, 8, 135, 262, 389, 516}, 26309},
      {"lut_gb", AT(linearization_wb, lut_gb, 0), {0, 8, 135, 263, 390, 517}, 27273},
  };
  RecordBuffer record(UUID(linearization_wb));
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    const std::vector<int32_t> v = read_array(record, t.offset, 65);
    // Comparing the first six entries as one vector makes gtest print both heads whole when any
    // entry differs.
    EXPECT_EQ(std::vector<int32_t>(v.begin(), v.begin() + 6), std::vector<int32_t>(t.head, t.head + 6));
    // Indices 59 to 64 must all equal top, so the table's last six entries form a flat end.
    for (int i = 59; i <= 64; ++i) EXPECT_EQ(v[i], t.top) << i;
    // Strict rise over i = 5..58 compares up to v[59], joining the given head at index 5 to the
    // flat top at index 59.
    for (int i = 5; i < 59; ++i) EXPECT_LT(v[i], v[i + 1]) << i;
  }
}

// The four tnr5 noise-model curves, the same in tnr5_21, tnr5_22 and tnr5_25.
TEST(AlgoDefaults, Tnr5NoiseModelCurves) {
  // These three records are aliases or siblings sharing one layout. That is why the offsets below
  // come from tnr5_21 for all of them.
  const rux::jeb_rux_algo_uuid records[] = {UUID(tnr5_21), UUID(tnr5_22), UUID(tnr5_25)};
  std::vector<int32_t> first_yy;
  for (rux::jeb_rux_algo_uuid uuid : records) {
    SCOPED_TRACE(uuid);
    RecordBuffer record(uuid);
    // Every curve lies at the same offsets in the three records.
    const std::vector<int32_t> yy = read_array(record, AT(tnr5_21, nm_yy_xcu_b, 0), 64);
    const std::vector<int32_t> yc = read_array(record, AT(tnr5_21, nm_yc_xcu_b, 0), 64);
    const std::vector<int32_t> cy = read_array(record, AT(tnr5_21, nm_cy_xcu_b, 0), 64);
    const std::vector<int32_t> cc = read_array(record, AT(tnr5_21, nm_cc_xcu_b, 0), 64);
    // The first record's yy becomes the reference, and each later record must match it exactly.
    // The other three curves are checked by shape and named values in each record.
    if (first_yy.empty()) first_yy = yy;
    EXPECT_EQ(yy, first_yy);

    // yy falls from 14762 (14762, 13669, 12637, ...) to its minimum 2687 at 24, then rises to 11066 at 63.
    EXPECT_EQ(std::vector<int32_t>(yy.begin(), yy.begin() + 3), (std::vector<int32_t>{14762, 13669, 12637}));
    EXPECT_TRUE(falls(yy, 0, 24));
    EXPECT_EQ(yy[24], 2687);
    // falls and rises only compare neighbours inside their ranges. The min_element check makes
    // 2687 the minimum of the whole curve, not just of the tested stretch.
    EXPECT_EQ(*std::min_element(yy.begin(), yy.end()), 2687);
    EXPECT_TRUE(rises(yy, 24, 63));
    EXPECT_EQ(yy[63], 11066);

    // yc: 0, 59, 132, ...: rises to 918 at 13, is negative from 21 and -32767 from 47 on.
    EXPECT_EQ(std::vector<int32_t>(yc.begin(), yc.begin() + 3), (std::vector<int32_t>{0, 59, 132}));
    EXPECT_TRUE(rises(yc, 0, 13));
    EXPECT_EQ(yc[13], 918);
    EXPECT_EQ(*std::max_element(yc.begin(), yc.end()), 918);
    // Together with the loop below, this places the sign change exactly between index 20 (still at
    // least 0) and index 21 (negative).
    EXPECT_GE(yc[20], 0);
    for (int i = 21; i < 64; ++i) EXPECT_LT(yc[i], 0) << i;
    for (int i = 47; i < 64; ++i) EXPECT_EQ(yc[i], -32767) << i;

    // cy falls from 22049 (22049, 21474, 20924, ...) to its minimum 14620 at 26, then rises to 26529 at 63.
    EXPECT_EQ(std::vector<int32_t>(cy.begin(), cy.begin() + 3), (std::vector<int32_t>{22049, 21474, 20924}));
    EXPECT_TRUE(falls(cy, 0, 26));
    EXPECT_EQ(cy[26], 14620);
    EXPECT_EQ(*std::min_element(cy.begin(), cy.end()), 14620);
    EXPECT_TRUE(rises(cy, 26, 63));
    EXPECT_EQ(cy[63], 26529);

    // cc: 0, -3063, -5407, ...: falls to -9184 at 6, rises to -6479 at 14, then falls and is
    // -32767 from 24 on.
    EXPECT_EQ(std::vector<int32_t>(cc.begin(), cc.begin() + 3), (std::vector<int32_t>{0, -3063, -5407}));
    EXPECT_TRUE(falls(cc, 0, 6));
    EXPECT_EQ(cc[6], -9184);
    EXPECT_TRUE(rises(cc, 6, 14));
    EXPECT_EQ(cc[14], -6479);
    // Non-increasing from 14 on, and pinned at -32767 from 24, so indices 24-63 form a flat floor
    // the fall runs into.
    EXPECT_TRUE(falls(cc, 14, 63));
    for (int i = 24; i < 64; ++i) EXPECT_EQ(cc[i], -32767) << i;
  }
}

TEST(AlgoDefaults, Tnr53xFrameMatchingTables) {
  RecordBuffer record(UUID(tnr5_3_x));
  // Similarity: 255 at indices 0 to 6, falling from there through 114 at 128 to 0 at 254 and 255.
  const std::vector<int32_t> sim = read_array(record, AT(tnr5_3_x, fm_sim_lut, 0), 256);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(sim[i], 255) << i;
  // Index 7 below 255 marks the end of the plateau, so the plateau is exactly indices 0 to 6.
  EXPECT_LT(sim[7], 255);
  EXPECT_EQ(sim[128], 114);
  EXPECT_EQ(sim[254], 0);
  EXPECT_EQ(sim[255], 0);
  // The whole 256-entry table must be non-increasing. Because equal neighbours pass, the 255
  // plateau and the 0 tail at 254-255 do not break this.
  EXPECT_TRUE(falls(sim, 0, 255));

  // Spatial weights: 16 groups of 8 values from 0 to 125, beginning 0, 0, 0, 1, 2, 4, 7, 11,
  // 0, 0, 0, 1, 4, 10, 18, 26, the largest 125 at index 96.
  const std::vector<int32_t> weights = read_array(record, AT(tnr5_3_x, fm_dist_spatial_weights, 0), 128);
  const std::vector<int32_t> head = {0, 0, 0, 1, 2, 4, 7, 11, 0, 0, 0, 1, 4, 10, 18, 26};
  EXPECT_EQ(std::vector<int32_t>(weights.begin(), weights.begin() + 16), head);
  EXPECT_EQ(weights[96], 125);
  // With the minimum check below, this bounds every weight to the range 0 to 125. The value at
  // index 96 shows that the top is reached.
  EXPECT_EQ(*std::max_element(weights.begin(), weights.end()), 125);
  EXPECT_EQ(*std::min_element(weights.begin(), weights.end()), 0);
}

}  // namespace
