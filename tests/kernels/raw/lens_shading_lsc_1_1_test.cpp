// Lens shading kernels vmo_lsc and lsc_1_1. The shading fixtures and what a table value means are
// described in lens_shading_fixture.h.
#include <gtest/gtest.h>

#include "kernels/raw/lens_shading_fixture.h"

namespace lens_shading_test {
namespace {

// ---------------------------------------------------------------------------------------------
// vmo_lsc

TEST(VmoLsc, EveryBayerOrderFillsTheGrbgTables) {
  // The four Bayer orders must all be reordered to the same GRBG tables: c00 Gr, c01 R, c10 B, c11
  // Gb. The other twelve tables stay untouched.
  for (const BayerCase& c : kBayerCases) {
    SCOPED_TRACE(c.order);
    Shading s = bayer_shading(c);
    Frame f(id::vmo_lsc);
    auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 0);
    EXPECT_EQ(r->cfa_type, 1);
    EXPECT_EQ(r->bypass, 0);
    expect_geometry(*r, k63Cells);
    // Each table holds its value over 41 x 61 points and zero across the rest of the 64 x 64
    // table.
    expect_tables(*r, kGrbgTables, k63Cells.points_x, k63Cells.height);
  }
}

TEST(VmoLsc, WithoutShadingResultsOnlyBypasses) {
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  // Null shading results still return 0. Only bypass is written; cfa_type, geometry and tables
  // keep the sentinel.
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, nullptr, r.get()), 0);
  EXPECT_EQ(r->bypass, 1);
  EXPECT_EQ(r->cfa_type, kUntouched);
  expect_geometry_untouched(*r);
  expect_untouched(r->lsc_grid_tablec00, "c00");
}

TEST(VmoLsc, UnknownColourOrderFailsWithItsCode) {
  Shading s(12);
  s.put(0, 0, Gr);
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  rux_test::LogCapture log;
  // Unlike null shading results, an unknown order returns a nonzero code (64), logs it, and leaves
  // even bypass unwritten.
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 64);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: check_color_order failed"});
  EXPECT_EQ(r->bypass, kUntouched);
  EXPECT_EQ(r->cfa_type, kUntouched);
  expect_untouched(r->lsc_grid_tablec00, "c00");
}

TEST(VmoLsc, DisabledOrWithoutResolutionHistoryOnlyBypasses) {
  Shading s = bayer_shading(kBayerCases[0]);
  struct Case {
    int32_t enable;
    bool history;
    std::vector<std::string> log;
  };
  // A disabled entry bypasses silently. A missing resolution history logs an error but still
  // returns 0.
  const Case cases[] = {{0, true, {}}, {1, false, {"JEBRUX: ERROR: LSC ERROR: error in arguments!"}}};
  for (const Case& c : cases) {
    Frame f(id::vmo_lsc, c.enable);
    if (!c.history) f.entry.resolution_history = nullptr;
    auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, r.get()), 0);
    EXPECT_EQ(log.texts(), c.log);
    EXPECT_EQ(r->bypass, 1);
    expect_geometry_untouched(*r);
    expect_untouched(r->lsc_grid_tablec00, "c00");
  }
}

TEST(VmoLsc, NullRecordFailsQuietly) {
  Shading s = bayer_shading(kBayerCases[0]);
  Frame f(id::vmo_lsc);
  rux_test::LogCapture log;
  // A null record returns -1 without logging anything.
  EXPECT_EQ(jeb_rux_compute_vmo_lsc(&f.entry, &s.sa, nullptr), -1);
  EXPECT_TRUE(log.texts().empty());
}

TEST(VmoLsc, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[1]);
  structure->direct_results.sa_results = &s.sa;
  Frame f(id::vmo_lsc);
  auto r = poisoned<jeb_rux_isp_vmo_lsc_t>();
  structure->isp_output_slots[rux::kernel_slot(id::vmo_lsc)] = r.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
  // Order 1 is RGGB; its R grid still lands in c01 after reordering to GRBG.
  EXPECT_EQ(r->lsc_grid_tablec01[0], 512 * R);
}

// ---------------------------------------------------------------------------------------------
// lsc_1_1

// The inputs of lsc_1_1 with their defaults (compression bypassed, single exposure) and a GRBG
// sensor with a uniform exposure pattern; no dlexa results.
struct Lsc11 {
  Frame frame{id::lsc_1_1};
  rux::jeb_rux_algo_lsc_1_1_t lsc = defaults<rux::jeb_rux_algo_lsc_1_1_t>();
  rux::jeb_rux_algo_sve_t sve = defaults<rux::jeb_rux_algo_sve_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  // Zero-initialised, so sve_pattern is all zeros: the uniform exposure pattern. Tests set single
  // bytes to 1 to make it vary.
  vuq_general_data_t general{};
  const jeb_dlexa_results* dlexa = nullptr;
  // The record is pre-filled with the sentinel, so any field the kernel leaves alone reads
  // kUntouched.
  std::unique_ptr<jeb_rux_isp_lsc_1_1_t> record = poisoned<jeb_rux_isp_lsc_1_1_t>();

  int32_t run(const jeb_qov_sa_results_v1* sa) {
    return jeb_rux_compute_lsc_1_1(&frame.entry, &lsc, sa, &sve, &exposure, &general, dlexa, record.get());
  }
};

// The no-op record: every table 4096, bypass 1, no companding.
void expect_no_shading(const jeb_rux_isp_lsc_1_1_t& r) {
  // The no-op tables fill all 4096 entries with 4096, not only the grid points.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) expect_filled(table(r, y, x), 4096, name(y, x));
  }
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.bypass_compression, 0);
  // The compression curves carry 8 x points but only 7 y values and 7 slopes.
  EXPECT_EQ(values(r.cu_compression_x), std::vector<int32_t>(8, 0));
  EXPECT_EQ(values(r.cu_compression_y), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_compression_slope), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_decompression_x), std::vector<int32_t>(8, 0));
  EXPECT_EQ(values(r.cu_decompression_y), std::vector<int32_t>(7, 0));
  EXPECT_EQ(values(r.cu_decompression_slope), std::vector<int32_t>(7, 0));
}

TEST(Lsc11, BayerOrdersFillTheGrbgTablesAndKeepTheCurvesWhenCompressionIsBypassed) {
  for (const BayerCase& c : kBayerCases) {
    SCOPED_TRACE(c.order);
    Shading s = bayer_shading(c);
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    EXPECT_EQ(k.record->bypass, 0);
    EXPECT_EQ(k.record->bypass_compression, 1);
    expect_geometry(*k.record, k63Cells);
    expect_tables(*k.record, kGrbgTables, k63Cells.points_x, k63Cells.height);
    // With compression bypassed, the curves are left as they were rather than zeroed.
    EXPECT_EQ(values(k.record->cu_compression_x), std::vector<int32_t>(8, kUntouched));
    EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(7, kUntouched));
  }
}

TEST(Lsc11, WithoutDlexaResultsTheDefaultCurvesAreWritten) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass_compression, 0);
  EXPECT_EQ(k.record->bypass, 0);
  expect_geometry(*k.record, k63Cells);
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{0, 2304, 13953, 44547, 99590, 185739, 499678, 1048575}));
  EXPECT_EQ(values(k.record->cu_compression_y), (std::vector<int32_t>{0, 72, 436, 1392, 3112, 5804, 15614}));
  EXPECT_EQ(values(k.record->cu_compression_slope), std::vector<int32_t>(7, 32));
  EXPECT_EQ(values(k.record->cu_decompression_x), (std::vector<int32_t>{0, 72, 436, 1392, 3112, 5804, 15614, 32767}));
  EXPECT_EQ(values(k.record->cu_decompression_y), (std::vector<int32_t>{0, 2304, 13953, 44547, 99590, 185739, 499678}));
  EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(7, 2048));
}

TEST(Lsc11, TheCurvesFollowTheDlexaCurve) {
  // x = 65536 i, y = 128 i^2 for i = 0..15; the units take points 0, 1, 4, 6, 8, 10, 13, 15.
  jeb_dlexa_results dlexa{};
  for (uint32_t i = 0; i < 16; ++i) {
    dlexa.curve_x[i] = 65536 * i;
    dlexa.curve_y[i] = 128 * i * i;
  }
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  k.dlexa = &dlexa;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{0, 65536, 262144, 393216, 524288, 655360, 851968, 983040}));
  EXPECT_EQ(values(k.record->cu_compression_y), (std::vector<int32_t>{0, 128, 2048, 4608, 8192, 12800, 21632}));
  // ((dy << 11) / dx + 1) >> 1: 128 / 65536 gives 2, 1920 / 196608 gives 10, then 20, 28, 36, 46, 56.
  EXPECT_EQ(values(k.record->cu_compression_slope), (std::vector<int32_t>{2, 10, 20, 28, 36, 46, 56}));
  EXPECT_EQ(values(k.record->cu_decompression_x),
            (std::vector<int32_t>{0, 128, 2048, 4608, 8192, 12800, 21632, 28800}));
  EXPECT_EQ(values(k.record->cu_decompression_y),
            (std::vector<int32_t>{0, 65536, 262144, 393216, 524288, 655360, 851968}));
  // ((dy << 7) / dx + 1) >> 1: 65536 / 128 gives 32768, 196608 / 1920 gives 6554 (13107.2 halved).
  EXPECT_EQ(values(k.record->cu_decompression_slope),
            (std::vector<int32_t>{32768, 6554, 3277, 2341, 1820, 1425, 1170}));
  // With dlexa results the geometry is the computed one.
  expect_geometry(*k.record, k63Cells);
}

TEST(Lsc11, MdOrderIsSizedForThe4x4CellOrAveragedOnAMultiExposureSensor) {
  // Order 129 (R R Gr Gr) is moved to the order 128 layout. The result depends on whether the
  // exposure pattern is uniform.
  Shading s = md_shading(129);
  {
    SCOPED_TRACE("uniform exposure pattern");
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 2);
    expect_geometry(*k.record, k31Cells);
    // Order 128 layout, rows 0 and 1 repeated in rows 2 and 3.
    const int m[4][4] = {{1, 3, 2, 4}, {5, 7, 6, 8}, {1, 3, 2, 4}, {5, 7, 6, 8}};
    expect_tables(*k.record, m, k31Cells.points_x, k31Cells.height);
  }
  {
    SCOPED_TRACE("varying exposure pattern");
    Lsc11 k;
    // One nonzero byte makes the pattern vary. The paired grids are then averaged into a 2 x 2
    // Bayer layout with 63-cell geometry instead of the 31-cell md geometry.
    k.general.sve_pattern[7] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    expect_geometry(*k.record, k63Cells);
    // Each colour's two grids averaged: Gr (1, 3) 2, R (2, 4) 3, B (5, 7) 6, Gb (6, 8) 7.
    const int m[4][4] = {
        {2, 3, kKeep, kKeep}, {6, 7, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

TEST(Lsc11, IrOrderUsesTheRGridAloneInSingleChannelMode) {
  // Order 4 (Gr R / B I): the green stands for both Gr and Gb.
  Shading s(4);
  // The infrared grid gets m = 5, so any table showing 2560 would show that infrared had leaked
  // in.
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, 5);
  {
    SCOPED_TRACE("single channel");
    Lsc11 k;
    // With metadata[0] = 1, only c00 is written, and it takes the R grid. The greens and B are not
    // used.
    k.frame.entry.metadata[0] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 0);
    const int m[4][4] = {{R, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep},
                         {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
  {
    SCOPED_TRACE("colour");
    Lsc11 k;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->cfa_type, 1);
    const int m[4][4] = {
        {Gr, R, kKeep, kKeep}, {B, Gr, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    // In colour mode the single green fills both c00 and c11, and the infrared grid is dropped.
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

TEST(Lsc11, TwoExposuresShareOneGreenGrid) {
  struct Case {
    uint32_t order;
    int set_byte;  // exposure-pattern byte set to 1, or -1 for none
    int32_t exposures;
    int c00, c11;
  };
  // The Gr pixel's byte is x + 4y of its tile position; for example BGGR's Gr at (0,1) is byte 4.
  // When that byte is 1, both greens take the Gb grid; when it is 0, both take the Gr grid.
  const Case cases[] = {
      {0, 0, 2, Gb, Gb},   // the Gr pixel (byte 0) long: Gr takes the Gb grid
      {0, -1, 2, Gr, Gr},  // the Gr pixel short: Gb takes the Gr grid
      {1, 1, 2, Gb, Gb},   // RGGB: Gr pixel at byte 1
      {2, 4, 2, Gb, Gb},   // BGGR: Gr pixel at byte 4
      {2, 0, 2, Gr, Gr},   // BGGR with byte 0 set: its Gr pixel (byte 4) is still short
      {3, 5, 2, Gb, Gb},   // GBRG: Gr pixel at byte 5
      {0, 0, 1, Gr, Gb},   // one exposure: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << " byte " << c.set_byte);
    Shading s = bayer_shading(kBayerCases[c.order]);
    Lsc11 k;
    k.sve.enable = 1;
    k.exposure.num_of_exposures = c.exposures;
    // A set_byte of -1 leaves the pattern all zeros.
    if (c.set_byte >= 0) k.general.sve_pattern[c.set_byte] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    // R and B never change; only the two green tables follow the exposure rule.
    const int m[4][4] = {
        {c.c00, R, kKeep, kKeep}, {B, c.c11, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
    expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
  }
}

TEST(Lsc11, TwoExposuresOnAnMdOrderShareBothGreenPairsBeforeAveraging) {
  Shading s = md_shading(128);
  Lsc11 k;
  k.sve.enable = 1;
  k.exposure.num_of_exposures = 2;
  k.general.sve_pattern[0] = 1;  // order 128: the Gr pixel is byte 0
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 1);
  // Gr and Gr2 take the grids of Gb (6) and Gb2 (8) before the pairs are averaged.
  const int m[4][4] = {
      {7, 3, kKeep, kKeep}, {6, 7, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}, {kKeep, kKeep, kKeep, kKeep}};
  // c00 is (6 + 8) / 2 = 7 and c11 is also 7. R averages 2 and 4 to 3, and B averages 5 and 7 to
  // 6.
  expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
}

TEST(Lsc11, UnknownColourOrderBypasses) {
  Shading s(12);
  s.put(0, 0, Gr);
  Lsc11 k;
  k.lsc.bypass_compression = 0;
  // Unlike vmo_lsc, an unknown order here returns 0 and sets bypass. cfa_type, compression and
  // tables keep their earlier values.
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  EXPECT_EQ(k.record->bypass_compression, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
  // The stream-constant stage's small grid stays.
  expect_small_grid(*k.record);
}

TEST(Lsc11, MissingEntryHistoryOrShadingResultsFailWithTheNoOpTables) {
  Shading s = bayer_shading(kBayerCases[0]);
  {
    SCOPED_TRACE("no entry, no shading results");
    Lsc11 k;
    rux_test::LogCapture log;
    EXPECT_EQ(
        jeb_rux_compute_lsc_1_1(nullptr, &k.lsc, nullptr, &k.sve, &k.exposure, &k.general, nullptr, k.record.get()),
        -1);
    // A null pointer is printed with %p, which gives "(nil)" here.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: LSC: error in arguments! run_kernels: (nil), "
                                                    "direct_jeb_qov_sa_results_v1: (nil)"});
    expect_no_shading(*k.record);
    // The failure path writes the no-op tables and curves but leaves the geometry alone.
    expect_geometry_untouched(*k.record);
  }
  {
    SCOPED_TRACE("no resolution history");
    Lsc11 k;
    k.frame.entry.resolution_history = nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(k.run(&s.sa), -1);
    // The message prints both pointers in full even though only the history is missing.
    EXPECT_EQ(log.texts(), std::vector<std::string>{arguments_message(&k.frame.entry, &s.sa)});
    expect_no_shading(*k.record);
  }
}

TEST(Lsc11, DisabledGivesTheNoOpTables) {
  Shading s = bayer_shading(kBayerCases[0]);
  jeb_dlexa_results dlexa{};
  Lsc11 k;
  k.frame.entry.enable = 0;
  k.dlexa = &dlexa;
  rux_test::LogCapture log;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_TRUE(log.texts().empty());
  // Being disabled takes precedence over the dlexa results: no curves are derived from them, and
  // the no-op record is written without a log.
  expect_no_shading(*k.record);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_geometry_untouched(*k.record);
}

TEST(Lsc11, MissingTuningOrSensorDataGivesTheSmallGridBypassed) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc11 k;
  EXPECT_EQ(
      jeb_rux_compute_lsc_1_1(&k.frame.entry, &k.lsc, &s.sa, &k.sve, &k.exposure, nullptr, nullptr, k.record.get()), 0);
  expect_small_grid(*k.record);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
}

TEST(Lsc11, NullRecordIsReported) {
  Lsc11 k;
  rux_test::LogCapture log;
  // Unlike vmo_lsc, lsc_1_1 logs a null record before returning -1.
  EXPECT_EQ(jeb_rux_compute_lsc_1_1(&k.frame.entry, &k.lsc, nullptr, &k.sve, &k.exposure, &k.general, nullptr, nullptr),
            -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: lsc_1_1: no valid output pointer."});
}

TEST(Lsc11, ClassHasTwoStagesAndMarksTheOutputWhenItWritesTables) {
  RuxKernel_lsc_1_1 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Lsc11 k;
  auto structure = rux_test::make_structure();
  for (uint32_t order : {0u, 12u}) {
    Shading s = bayer_shading(kBayerCases[0]);
    s.sa.color_order = order;
    // Both orders write into the same record through a fresh output wrapper, so the flag reflects
    // only the current call.
    rux::jeb_rux_lsc_1_1_output out;
    out.setOutputDataBuffer(k.record.get());
    EXPECT_EQ(
        kernel.jeb_wug_compute_lsc_1_1(&k.frame.entry, {&k.lsc, &s.sa, &k.sve, &k.exposure, &k.general, nullptr}, &out),
        0);
    // The output is marked only when tables are written: yes for order 0, no for order 12. The
    // call returns 0 either way.
    EXPECT_EQ(out.mOutputFlag, order == 0) << order;
    structure->direct_results.sa_results = &s.sa;
    // The kernel reports a change for both orders, whether or not the compute marked its output.
    EXPECT_TRUE(kernel.wugIsChanged(&k.frame.entry, structure.get(), 1)) << order;
  }
}

TEST(Lsc11, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[2]);
  vuq_general_data_t general{};
  structure->direct_results.sa_results = &s.sa;
  // General data comes from direct_results, so the full shading path runs rather than the
  // small-grid fallback.
  structure->direct_results.vuq_general_data = &general;
  Frame f(id::lsc_1_1);
  auto r = poisoned<jeb_rux_isp_lsc_1_1_t>();
  structure->isp_output_slots[rux::kernel_slot(id::lsc_1_1)] = r.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
  // Order 2 is BGGR; its B grid lands in c10 of the GRBG tables.
  EXPECT_EQ(r->lsc_grid_tablec10[0], 512 * B);
  EXPECT_EQ(r->bypass_compression, 1);  // the tuning record's default
}

}  // namespace
}  // namespace lens_shading_test
