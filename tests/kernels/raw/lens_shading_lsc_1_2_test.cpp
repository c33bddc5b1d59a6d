// Lens shading kernel lsc_1_2 and its companding units. The shading fixtures and what a table value
// means are described in lens_shading_fixture.h.
#include <gtest/gtest.h>

#include "kernels/raw/lens_shading_fixture.h"

namespace lens_shading_test {
namespace {

// ---------------------------------------------------------------------------------------------
// lsc_1_2

// Pipe compand and decompand units of 12 segments (values distinct per element), and a sensor
// decompanding curve of up to 16 points.
struct Companding {
  // Thirteen knots bound the twelve segments, so each x array is one longer than its y and slope
  // arrays; compand_x is 32-bit because its values start at 1000000, beyond the 16-bit range.
  uint32_t compand_x[13];
  uint16_t compand_y[12];
  uint16_t compand_slopes[12];
  // The decompand unit has the reverse widths, 16-bit knots with 32-bit y and slopes; the record
  // receives every one of these arrays as int32.
  uint16_t decompand_x[13];
  uint32_t decompand_y[12];
  uint32_t decompand_slopes[12];
  // Sixteen zeroed slots hold the sensor curve: a test copies its knots in from the front and sets
  // num_points, and slots past them read 0.
  uint16_t sensor_x[16] = {};
  int32_t sensor_y[16] = {};
  // These parsed records point into the arrays above, so a Companding must stay where it was
  // built: a copy would carry pointers into the source object's arrays.
  vuq_parsed_pipe_compand_t compand{};
  vuq_parsed_pipe_decompand_t decompand{};
  vuq_parsed_sensor_decompand_t sensor{};

  // Element i gets a value unique across all six arrays: compand x 1000000 + i, y 100 + i, slope
  // 200 + i; decompand x 300 + i, y 5000 + i, slope 7000 + i. An element read from the wrong index
  // or the wrong unit then shows up in an expectation.
  Companding() {
    for (int i = 0; i < 13; ++i) {
      compand_x[i] = 1000000u + static_cast<uint32_t>(i);
      decompand_x[i] = static_cast<uint16_t>(300 + i);
    }
    for (int i = 0; i < 12; ++i) {
      compand_y[i] = static_cast<uint16_t>(100 + i);
      compand_slopes[i] = static_cast<uint16_t>(200 + i);
      decompand_y[i] = 5000u + static_cast<uint32_t>(i);
      decompand_slopes[i] = 7000u + static_cast<uint32_t>(i);
    }
    // Both units are enabled with twelve segments each and one pedestal of 4096, which meets every
    // condition that CompandingNeedsTwoEnabledTwelveSegmentUnitsOnOnePedestal breaks one at a
    // time.
    compand.enable = 1;
    compand.pedestal = 4096;
    compand.num_points = 12;
    compand.x_points = compand_x;
    compand.y_points = compand_y;
    compand.slopes = compand_slopes;
    decompand.enable = 1;
    decompand.pedestal = 4096;
    decompand.num_points = 12;
    decompand.x_points = decompand_x;
    decompand.y_points = decompand_y;
    decompand.slopes = decompand_slopes;
    sensor.input_bit_depth = 16;  // above 15: the pipe decompand serves
    sensor.output_bit_depth = 24;
    sensor.x_points = sensor_x;
    sensor.y_points = sensor_y;
  }
  // Widens the thirteen pipe decompand knots to int32 so they compare directly with values() of
  // the record's cu_decompression_x.
  std::vector<int32_t> pipe_decompand_x() const { return std::vector<int32_t>(decompand_x, decompand_x + 13); }
};

// Holds every input of jeb_rux_compute_lsc_1_2 with default tuning, a zeroed general record
// (uniform exposure pattern) and a zero system-API record, so each test changes only what it
// examines.
struct Lsc12 {
  Frame frame{id::lsc_1_2};
  rux::jeb_rux_algo_sve_t sve = defaults<rux::jeb_rux_algo_sve_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  vuq_general_data_t general{};
  Companding c;
  // A separate pointer, so a case can pass a null sensor curve while the Companding stays intact.
  const vuq_parsed_sensor_decompand_t* sensor = &c.sensor;
  jeb_rux_system_api_lsc_1_2_t system_api{0};
  // Starts poisoned, so any field the kernel leaves alone reads kUntouched.
  std::unique_ptr<jeb_rux_isp_lsc_1_2_t> record = poisoned<jeb_rux_isp_lsc_1_2_t>();

  // Passes the fixture's members in the kernel's argument order; the two-argument overload lets a
  // case substitute its own system-API pointer.
  int32_t run(const jeb_qov_sa_results_v1* sa, const jeb_rux_system_api_lsc_1_2_t* api) {
    return jeb_rux_compute_lsc_1_2(&frame.entry, sa, &sve, &exposure, &general, sensor, &c.compand, &c.decompand, api,
                                   record.get());
  }
  int32_t run(const jeb_qov_sa_results_v1* sa) { return run(sa, &system_api); }
};

// GBRG (kBayerCases[3]) still fills the GRBG table layout, and with the default Companding both
// pipe units pass into the record element by element.
TEST(Lsc12, BayerOrderFillsTheGrbgTablesAndTheCompandingUnits) {
  Shading s = bayer_shading(kBayerCases[3]);
  Lsc12 k;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 1);
  EXPECT_EQ(k.record->bypass, 0);
  expect_geometry(*k.record, k63Cells);
  expect_tables(*k.record, kGrbgTables, k63Cells.points_x, k63Cells.height);
  // Equal pedestals of 4096 give linear_pedestal 4096 and use_pedestal 1; compare the pedestal-0
  // case, which yields use_pedestal 0.
  EXPECT_EQ(k.record->enable_compand, 1);
  EXPECT_EQ(k.record->linear_pedestal, 4096);
  EXPECT_EQ(k.record->use_pedestal, 1);
  EXPECT_EQ(values(k.record->cu_compression_x),
            (std::vector<int32_t>{1000000, 1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008,
                                  1000009, 1000010, 1000011, 1000012}));
  EXPECT_EQ(values(k.record->cu_compression_y),
            (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}));
  EXPECT_EQ(values(k.record->cu_compression_slope),
            (std::vector<int32_t>{200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}));
  // The sensor is 16 bits deep: the pipe's own decompand unit.
  EXPECT_EQ(values(k.record->cu_decompression_x),
            (std::vector<int32_t>{300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312}));
  EXPECT_EQ(values(k.record->cu_decompression_y), (std::vector<int32_t>{id::packer_isa_yuv_b, 5001, 5002, 5003, 5004,
                                                                        5005, 5006, 5007, 5008, 5009, 5010, 5011}));
  EXPECT_EQ(values(k.record->cu_decompression_slope),
            (std::vector<int32_t>{7000, 7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011}));
}

// Each case breaks one condition of the default Companding. The kernel still returns 0 and sets
// enable_compand 0, but leaves the pedestal fields and the unit arrays untouched. "decompand
// enable 2" shows that enable must equal 1, not merely be nonzero.
TEST(Lsc12, CompandingNeedsTwoEnabledTwelveSegmentUnitsOnOnePedestal) {
  struct Case {
    const char* what;
    void (*change)(Companding&);
    int32_t enable_compand;
  };
  const Case cases[] = {
      {"compand of 11 points", [](Companding& c) { c.compand.num_points = 11; }, 0},
      {"decompand of 11 points", [](Companding& c) { c.decompand.num_points = 11; }, 0},
      {"compand disabled", [](Companding& c) { c.compand.enable = 0; }, 0},
      {"decompand enable 2", [](Companding& c) { c.decompand.enable = 2; }, 0},
      {"pedestals differ", [](Companding& c) { c.decompand.pedestal = 4095; }, 0},
      {"compand without slopes", [](Companding& c) { c.compand.slopes = nullptr; }, 0},
      {"decompand without x", [](Companding& c) { c.decompand.x_points = nullptr; }, 0},
  };
  // GRBG shading; only the companding fields are checked here.
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    c.change(k.c);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, c.enable_compand);
    EXPECT_EQ(k.record->linear_pedestal, kUntouched);
    EXPECT_EQ(k.record->use_pedestal, kUntouched);
    // The first compand array and the last decompand array stand for all six.
    EXPECT_EQ(values(k.record->cu_compression_x), std::vector<int32_t>(13, kUntouched));
    EXPECT_EQ(values(k.record->cu_decompression_slope), std::vector<int32_t>(12, kUntouched));
  }
  {
    // Pedestals of 0 on both units still match, so companding is enabled, only with use_pedestal
    // 0.
    SCOPED_TRACE("pedestal 0");
    Lsc12 k;
    k.c.compand.pedestal = 0;
    k.c.decompand.pedestal = 0;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(k.record->linear_pedestal, 0);
    EXPECT_EQ(k.record->use_pedestal, 0);
  }
}

// An input depth of 12, at most 15, makes the kernel derive the decompression unit from the sensor
// curve instead of copying the pipe decompand unit.
TEST(Lsc12, DecompressionUnitDerivedFromTheSensorCurve) {
  struct Case {
    const char* what;
    uint8_t output_bits;
    std::vector<uint16_t> x;
    std::vector<int32_t> y;
    std::vector<int32_t> unit_x, unit_y, unit_slope;
  };
  const Case cases[] = {
      // 12-bit output, so s = 12. Slopes at the 24-bit scale: (1024 << 12) / 1024 = 4096 and
      // (1024 << 12) / 3072 = 1365.3 -> 1365. Y: 0, 1024 x 4096 = 4194304, + 3072 x 1365 = 8387584.
      // Slopes again in Q6: (4194304 << 6) / 1024 = 262144, (4193280 << 6) / 3072 = 87360; the
      // padded knots repeat, so slopes 2 to 11 keep their 0.
      {"three points",
       12,
       {0, 1024, 4096},
       {0, 1024, 2048},
       {0, 1024, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096},
       {0, 4194304, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584, 8387584},
       {262144, 87360, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // 24-bit output, s = 0. The vertical step between the equal x values gets slope 67108863 and
      // keeps it (no second slope between equal knots); the others are 1, then 64 in Q6.
      {"vertical step",
       24,
       {0, 100, 100, 200},
       {0, 100, 200, 300},
       {0, 100, 100, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200},
       {0, 100, 100, 200, 200, 200, 200, 200, 200, 200, 200, 200},
       {64, 67108863, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Thirteen points, the most the unit holds: slope 1 everywhere, 64 in Q6 for slopes 0 to 10;
      // slope 11 keeps its first value, 1.
      {"thirteen points",
       24,
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
       {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100},
       {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 1}},
  };
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    k.c.sensor.input_bit_depth = 12;
    k.c.sensor.output_bit_depth = c.output_bits;
    // num_points follows the case's knot count; std::copy fills the 16-slot arrays from the front,
    // so a case may hold at most 16 knots.
    k.c.sensor.num_points = static_cast<uint8_t>(c.x.size());
    std::copy(c.x.begin(), c.x.end(), k.c.sensor_x);
    std::copy(c.y.begin(), c.y.end(), k.c.sensor_y);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(values(k.record->cu_decompression_x), c.unit_x);
    EXPECT_EQ(values(k.record->cu_decompression_y), c.unit_y);
    EXPECT_EQ(values(k.record->cu_decompression_slope), c.unit_slope);
  }
}

// Each case starts from a 12-bit sensor curve of three points and makes one change that leaves it
// unusable, and the pipe decompand unit must then be copied as it is.
TEST(Lsc12, WithoutAUsableSensorCurveThePipeDecompandServes) {
  struct Case {
    const char* what;
    void (*change)(Lsc12&);
  };
  const Case cases[] = {
      {"no sensor decompand", [](Lsc12& k) { k.sensor = nullptr; }},
      {"no points", [](Lsc12& k) { k.c.sensor.num_points = 0; }},
      {"fourteen points", [](Lsc12& k) { k.c.sensor.num_points = 14; }},
      {"no y points", [](Lsc12& k) { k.c.sensor.y_points = nullptr; }},
      {"output deeper than 24 bits", [](Lsc12& k) { k.c.sensor.output_bit_depth = 25; }},
  };
  Shading s = bayer_shading(kBayerCases[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    k.c.sensor.input_bit_depth = 12;
    k.c.sensor.num_points = 3;
    c.change(k);
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->enable_compand, 1);
    EXPECT_EQ(values(k.record->cu_decompression_x), k.c.pipe_decompand_x());
    // The pipe unit's last y (5011) and first slope (7000) confirm that y and slopes came from the
    // pipe too, not only x.
    EXPECT_EQ(k.record->cu_decompression_y[11], 5011);
    EXPECT_EQ(k.record->cu_decompression_slope[0], 7000);
  }
}

// With single-channel mode requested, order 256 uses its grid at (2,0), R, alone for table c00
// with cfa_type 0; the other fifteen tables stay untouched.
TEST(Lsc12, SystemApiSelectsSingleChannelModeForIrOrders) {
  // Order 256, the 4x4 IR pattern: its R grid at (2,0).
  Shading s(256);
  s.put(2, 0, R).put(0, 1, Gr).put(1, 0, B).put(0, 0, Gb).put(1, 1, 5);
  Lsc12 k;
  k.system_api.single_channel_mode = 1;
  // metadata[0] is cleared, so the single-channel request can come only from the system-API
  // record.
  k.frame.entry.metadata[0] = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->cfa_type, 0);
  const int m[4][4] = {{R, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep},
                       {kKeep, kKeep, kKeep, kKeep}};
  expect_tables(*k.record, m, k63Cells.points_x, k63Cells.height);
}

// sve_pattern[0] marks the Gr pixel of GRBG. With two exposures, enable 1 moves the Gb grid into
// table c00, while enable 2 leaves the Gr grid there.
TEST(Lsc12, TwoExposureRuleNeedsSveEnableOfExactlyOne) {
  Shading s = bayer_shading(kBayerCases[0]);
  for (int32_t enable : {1, 2}) {
    Lsc12 k;
    k.sve.enable = enable;
    k.exposure.num_of_exposures = 2;
    k.general.sve_pattern[0] = 1;
    EXPECT_EQ(k.run(&s.sa), 0);
    EXPECT_EQ(k.record->lsc_grid_tablec00[0], 512 * (enable == 1 ? Gb : Gr)) << enable;
  }
}

// Each case removes one input. The kernel returns -1, logs the arguments message with the entry
// and shading pointers as passed, sets bypass 1, and leaves tables and companding untouched.
TEST(Lsc12, MissingInputsFailWithBypass) {
  Shading s = bayer_shading(kBayerCases[0]);
  struct Case {
    const char* what;
    bool system_api, general, history, sa;
  };
  const Case cases[] = {{"system-API record", false, true, true, true},
                        {"general data", true, false, true, true},
                        {"resolution history", true, true, false, true},
                        {"shading results", true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lsc12 k;
    if (!c.history) k.frame.entry.resolution_history = nullptr;
    // Shading results are null only in the last case; the expected message prints whichever
    // pointer was passed.
    const jeb_qov_sa_results_v1* sa = c.sa ? &s.sa : nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(
        jeb_rux_compute_lsc_1_2(&k.frame.entry, sa, &k.sve, &k.exposure, c.general ? &k.general : nullptr, k.sensor,
                                &k.c.compand, &k.c.decompand, c.system_api ? &k.system_api : nullptr, k.record.get()),
        -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{arguments_message(&k.frame.entry, sa)});
    EXPECT_EQ(k.record->bypass, 1);
    EXPECT_EQ(k.record->enable_compand, kUntouched);
    expect_untouched(k.record->lsc_grid_tablec00, "c00");
  }
}

// A disabled entry gives return 0 and bypass 1, with nothing else written.
TEST(Lsc12, DisabledOnlyBypasses) {
  Shading s = bayer_shading(kBayerCases[0]);
  Lsc12 k;
  k.frame.entry.enable = 0;
  EXPECT_EQ(k.run(&s.sa), 0);
  EXPECT_EQ(k.record->bypass, 1);
  EXPECT_EQ(k.record->enable_compand, kUntouched);
  EXPECT_EQ(k.record->cfa_type, kUntouched);
  expect_untouched(k.record->lsc_grid_tablec00, "c00");
}

// Shading results are null as well, yet only the output-pointer message is logged, not the
// arguments message.
TEST(Lsc12, NullRecordIsReported) {
  Lsc12 k;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_lsc_1_2(&k.frame.entry, nullptr, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand,
                                    &k.c.decompand, &k.system_api, nullptr),
            -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: lsc_1_2: no valid output pointer."});
}

// The kernel class has two compute stages. Its change test reports a change for any nonzero update
// flag (1 or 7), and none when the flag is 0 or the shading results are missing.
TEST(Lsc12, ChangeTestFollowsTheShadingUpdateFlag) {
  rux::RuxKernel_lsc_1_2 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Lsc12 k;
  Shading s = bayer_shading(kBayerCases[0]);
  auto changed = [&](const jeb_qov_sa_results_v1* sa) {
    return kernel.isChanged_lsc_1_2(
        &k.frame.entry, {sa, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand, &k.c.decompand, &k.system_api});
  };
  s.sa.update = 0;
  EXPECT_FALSE(changed(&s.sa));
  s.sa.update = 1;
  EXPECT_TRUE(changed(&s.sa));
  s.sa.update = 7;
  EXPECT_TRUE(changed(&s.sa));
  EXPECT_FALSE(changed(nullptr));

  // The per-frame stage marks its output object when it writes the tables.
  rux::jeb_rux_lsc_1_2_output out;
  out.setOutputDataBuffer(k.record.get());
  EXPECT_EQ(kernel.jeb_wug_compute_lsc_1_2(
                &k.frame.entry,
                {&s.sa, &k.sve, &k.exposure, &k.general, k.sensor, &k.c.compand, &k.c.decompand, &k.system_api}, &out),
            0);
  EXPECT_TRUE(out.mOutputFlag);
}

// Runs the kernel through the dispatcher, which takes inputs from direct_results and the record
// from the output slot at kernel_slot(id::lsc_1_2); no sensor decompand is given.
TEST(Lsc12, JoinsTheDispatchThroughItsSystemApiBlock) {
  auto structure = rux_test::make_structure();
  Shading s = bayer_shading(kBayerCases[0]);
  vuq_general_data_t general{};
  Companding c;
  structure->direct_results.sa_results = &s.sa;
  structure->direct_results.vuq_general_data = &general;
  structure->direct_results.vuq_pipe_compand = &c.compand;
  structure->direct_results.vuq_pipe_decompand = &c.decompand;
  auto r = poisoned<jeb_rux_isp_lsc_1_2_t>();
  structure->isp_output_slots[rux::kernel_slot(id::lsc_1_2)] = r.get();
  {
    SCOPED_TRACE("matching block");
    Frame f(id::lsc_1_2);
    // 19967 is the identifier the mismatch log names as the kernel's own, so this block is
    // accepted.
    rux_test::SystemApiBlock block(19967, jeb_rux_system_api_lsc_1_2_t{0});
    block.attach(f.entry);
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), 0);
    EXPECT_EQ(r->lsc_grid_tablec11[0], 512 * Gb);
    EXPECT_EQ(r->enable_compand, 1);
    EXPECT_EQ(r->cu_decompression_x[0], 300);  // no sensor decompand: the pipe's unit
  }
  {
    SCOPED_TRACE("another identifier");
    Frame f(id::lsc_1_2);
    rux_test::SystemApiBlock block(19966, jeb_rux_system_api_lsc_1_2_t{0});
    block.attach(f.entry);
    rux_test::LogCapture log;
    // A block with another identifier makes the dispatch return -1 with two log lines: the
    // identifier mismatch, then the same arguments message that a missing system-API record
    // produces in MissingInputsFailWithBypass.
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &f.entry), -1);
    ASSERT_EQ(log.texts().size(), 2u);
    EXPECT_EQ(log.texts()[0],
              "lsc_1_2 (uuid:2144): run_kernel system_api UUID (19966) is different than that kernel system_api UUID "
              "(19967)\n");
    EXPECT_EQ(log.texts()[1], arguments_message(&f.entry, &s.sa));
  }
}

}  // namespace
}  // namespace lens_shading_test
