// Global limit and global tone-map gain tables: glim_1_0, glim_2_0, gltm_1_0 and gltm_2_0.
// Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/sharpening_tone.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::kUntouched;

// Layouts written by the kernels: base levels, steps and start bins of the 8 segments.
const std::vector<int32_t> kL385Base = {0, 2048, 4096, 8192, 16384, 16384, 16384, 16384};
const std::vector<int32_t> kL385Start = {0, 128, 192, 256, 320, 320, 320, 320};
const std::vector<int32_t> kL223Base = {0, 32, 512, 1024, 2048, 4096, 4096, 4096};
const std::vector<int32_t> kL223Start = {0, 32, 62, 78, 94, 110, 110, 110};
const std::vector<int32_t> kL257Base = {0, 4096, 8192, 12288, 16384, 20480, 24576, 28672};
const std::vector<int32_t> kL257Start = {0, 32, 64, 96, 128, 160, 192, 224};

template <std::size_t N>
std::vector<int32_t> values(const int32_t (&a)[N]) {
  return std::vector<int32_t>(a, a + N);
}

// The frame inputs of the 1_0 kernels: two exposures 16000 and 1000 (ratio 16) with gains 1, a
// 12-bit packed frame, and a companding curve that is the identity (knots 65536 s, s = 0..15).
struct Inputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::glim_1_0, 1);
  rux::jeb_rux_algo_glim1_0_t glim{};
  rux::jeb_rux_algo_gltm1_0_t gltm{};
  rux::jeb_rux_algo_glim2_0_t glim2{};
  rux::jeb_rux_algo_gltm2_0_t gltm2{};
  rux::jeb_rux_algo_linear_rgb2luma_t rgb2luma{};
  rux::jeb_rux_algo_color_correction_matrix_t ccm{};
  rux::jeb_rux_algo_wb_gains_accurate_t gains{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  rux::jeb_rux_algo_dol_1_0_t dol{};
  vuq_general_data_t general{};
  jeb_dlexa_results dlexa{};
  const rux::jeb_rux_algo_exposure_parameters_t* exposure_ptr = &exposure;
  const vuq_general_data_t* general_ptr = &general;
  const jeb_dlexa_results* dlexa_ptr = &dlexa;
  const rux::jeb_rux_algo_dol_1_0_t* dol_ptr = nullptr;
  Inputs() {
    rux::init(&glim);
    rux::init(&gltm);
    rux::init(&rgb2luma);
    rux::init(&ccm);
    rux::init(&gains);
    rux::init(&exposure);
    rux::init(&dol);
    // Tuning tables told apart from every computed one.
    glim.glim_enable = 1;
    glim.glu_gen_lut_size = 300;
    glim.glu_gen_lut[3] = 999;
    glim.glu_step[7] = 3;
    glim.gain_prec = 12;
    gltm.gltm_enable = 1;
    gltm.glu_gen_lut_size = 300;
    gltm.glu_gen_lut[3] = 999;
    gltm.glu_step[7] = 3;
    gltm.gain_prec = 12;
    static_assert(sizeof glim2 == sizeof glim && sizeof gltm2 == sizeof gltm, "the 2_0 records share the layout");
    std::memcpy(&glim2, &glim, sizeof glim);
    std::memcpy(&gltm2, &gltm, sizeof gltm);
    // Weights 1/4, 1/2, 1/4 used as they stand (mode 2).
    rgb2luma.mode = 2;
    rgb2luma.luma_coefs[0] = 8192;
    rgb2luma.luma_coefs[1] = 16384;
    rgb2luma.luma_coefs[2] = 8192;
    exposure.num_of_exposures = 2;
    exposure.exposure_times[0] = 16000;
    exposure.exposure_times[1] = 1000;
    dol.enable = 1;
    general.bit_depth_packed = 12;
    for (uint32_t s = 0; s < 16; ++s) {
      dlexa.curve_x[s] = 65536u * s;
      dlexa.curve_y[s] = 65536u * s;
    }
    dlexa.mode = 7;
    dlexa.gain = 1.0f;
  }
  int32_t glim_1_0(jeb_rux_isp_glim_1_0_t* r) {
    entry.kernel_uuid = id::glim_1_0;
    return jeb_rux_compute_glim_1_0(&entry, &glim, nullptr, exposure_ptr, general_ptr, dlexa_ptr, dol_ptr, r);
  }
  int32_t gltm_1_0(jeb_rux_isp_gltm_1_0_t* r) {
    entry.kernel_uuid = id::gltm_1_0;
    return jeb_rux_compute_gltm_1_0(&entry, &gltm, &rgb2luma, &ccm, &gains, nullptr, exposure_ptr, general_ptr,
                                    dlexa_ptr, dol_ptr, r);
  }
};

// What a case expects of the table: layout (or -1 for the tuning's copy), size, gain precision
// and some entries.
struct Expect {
  std::vector<int32_t> base;  // empty: the tuning's segments
  std::vector<int32_t> start;
  int32_t size;
  int32_t gain_prec;
  std::vector<std::pair<int, int32_t>> entries;
};

template <typename Record>
void check_table(const Record& r, const Expect& e) {
  if (!e.base.empty()) {
    EXPECT_EQ(values(r.glu_base_level), e.base);
    EXPECT_EQ(values(r.glu_start_bin), e.start);
  } else {
    EXPECT_EQ(r.glu_step[7], 3);  // the tuning's segments
  }
  EXPECT_EQ(r.glu_gen_lut_size, e.size);
  EXPECT_EQ(r.gain_prec, e.gain_prec);
  for (const auto& [index, value] : e.entries) EXPECT_EQ(r.glu_gen_lut[index], value) << "entry " << index;
}

const Expect kTuningCopy = {{}, {}, 300, 12, {{3, 999}}};

struct TableCase {
  std::string name;
  void (*setup)(Inputs&);
  int32_t glim_enable;
  Expect glim;
  int32_t gltm_enable;
  Expect gltm;
};

// Ratio 16 with compression mode 7: c = ceil(log2 16) = 4, m = 16.
// glim: u = 1 + 4 / (5 - 4 - 15) = 5/7, a = (2/7) / (5/7) = 0.4, power = -6; the L385 levels X
// (1 in place of 0) give max(1/16, X^0.4 / 64) x 32768: X 1, 16 and 32 (2^2 / 64 = 1/16) -> 2048,
// X 512 -> 2^3.6 / 64 x 32768 = 6208.38 -> 6208, X 1024 -> 2^4 / 64 -> 8192, X 2048 -> 2^-1.6 x
// 32768 = 10809.41 -> 10809, X 32768 -> 2^6 / 64 -> 32768; gain_prec 15, 385 entries.
// gltm: a = 4 / -14 = -2/7, power = 30/7; min(X^a x 2^(30/7), 16) x 256 on the L223 levels
// continued: X 1 -> 2^4.29 > 16 -> 4096, X 1024 -> 2^(10/7) x 256 = 689.10 -> 689, X 2048 ->
// 2^(8/7) x 256 = 565.29 -> 565, X 4096 -> 2^(6/7) x 256 = 463.73 -> 464, X 32768 -> 256,
// X 74240 (entry 384) -> (74240 / 32768)^(-2/7) x 256 = 202.66 -> 203; gain_prec 8, 223 entries.
const Expect kGlimPower = {kL385Base,
                           kL385Start,
                           385,
                           15,
                           {{0, 2048}, {1, 2048}, {2, 2048}, {32, 6208}, {64, 8192}, {128, 10809}, {384, 32768}}};
const Expect kGltmPower = {
    kL223Base, kL223Start, 223, 8, {{0, 4096}, {78, 689}, {94, 565}, {110, 464}, {222, 256}, {384, 203}}};
// Unity: L257; glim 256 at 8 bits, gltm 2^12 at the tuning's 12 bits.
const Expect kGlimUnity = {kL257Base, kL257Start, 257, 8, {{0, 256}, {256, 256}}};
const Expect kGltmUnity = {kL257Base, kL257Start, 257, 12, {{0, 4096}, {256, 4096}}};

// The identity curve with the dol record enabled, mode 0 and ratio 16: required bits log2 16 + 12
// = 16 > 15, the table is built. Linearised curve lin(i) = 32 i, levels p = i / 32767.
// gltm: V(i) = sqrt(p) x 32767 / (32 i) = sqrt(32767 / (1024 i)) from i = 32, and 32 p x 32767 /
// (32 i) = 1 below; M = 1, gain_prec = floor(log2 32767) = 14, entries trunc(V x 16384) on L385:
// entry 2 (i 32) 16383.75 -> 16383, entry 64 (i 1024) 2896.27 -> 2896, entry 128 (i 2048)
// 2047.97 -> 2047, entry 192 (i 4096) 1448.13 -> 1448, entry 383 (i 32512) 514.00 -> 514, entry
// 384 round(V(32766) x 16384 = 512.008) = 512.
// glim: V(i) = p^1.5 x 32767 / (32 i) = sqrt(p) / 32 from i = 32, V(32767) = 1. Inverting, a level
// t = j / 32767 below V(32766) = 0.0312495 maps to R = 1024 t^2 / t = 1024 t between grid levels
// (linear between them); above it the last segment (V 0.0312495 .. 1, p 32766/32767 .. 1) gives
// R = about 0.99997 / t. R peaks at j = 1024: 0.9999695 / 0.0312510 = 31.99805, so gain_prec =
// floor(log2(32767 / 31.99805) = 10.00004) = 10 and entries are trunc(R x 1024) on L223:
// entry 62 (j 512: p between grid levels 8191 and 8192 at 8191.75 / 32767, R = 16.00049)
// 16384.50 -> 16384, entry 110 (j 4096) 8191.52 -> 8191, entry 221 (j 32512) 1032.03 -> 1032,
// entry 222 round(R(32767) = 1 x 1024) = 1024, entries from 223 on 0.
const Expect kGlimDol = {
    kL223Base, kL223Start, 223, 10, {{62, 16384}, {110, 8191}, {221, 1032}, {222, 1024}, {223, 0}, {384, 0}}};
const Expect kGltmDol = {
    kL385Base, kL385Start, 385, 14, {{2, 16383}, {64, 2896}, {128, 2047}, {192, 1448}, {383, 514}, {384, 512}}};

void dol_mode_0(Inputs& in) {
  in.dol_ptr = &in.dol;
  in.dlexa.mode = 0;
}

const TableCase kTableCases[] = {
    {"two exposures, mode 7: power tables", [](Inputs&) {}, 1, kGlimPower, 1, kGltmPower},
    {"exposures given out of order",
     [](Inputs& in) {
       in.exposure.exposure_times[0] = 1000;
       in.exposure.exposure_times[1] = 16000;
     },
     1, kGlimPower, 1, kGltmPower},
    {"single exposure, mode 7: enable 0 and the tuning's table", [](Inputs& in) { in.exposure.num_of_exposures = 1; },
     0, kTuningCopy, 0, kTuningCopy},
    {"single exposure, mode 7, already tone mapped: unity",
     [](Inputs& in) {
       in.exposure.num_of_exposures = 1;
       in.exposure.shdr_ldr_mode = 8;
     },
     0, kGlimUnity, 0, kGltmUnity},
    {"already tone mapped, no dol: unity", [](Inputs& in) { in.exposure.shdr_ldr_mode = 8; }, 1, kGlimUnity, 1,
     kGltmUnity},
    {"not mode 7: the tuning's table", [](Inputs& in) { in.dlexa.mode = 3; }, 1, kTuningCopy, 1, kTuningCopy},
    {"no exposure record: unity", [](Inputs& in) { in.exposure_ptr = nullptr; }, 1, kGlimUnity, 1, kGltmUnity},
    {"dol, 16 bits needed: the table built from the curve", dol_mode_0, 1, kGlimDol, 1, kGltmDol},
    {"dol, exactly 15 bits needed (ratio 8): the tuning's table",
     [](Inputs& in) {
       dol_mode_0(in);
       in.exposure.exposure_times[0] = 8000;
     },
     1, kTuningCopy, 1, kTuningCopy},
    {"dol, mode 3 with gains 1: log2 16 + 15 bits, built",
     [](Inputs& in) {
       dol_mode_0(in);
       in.dlexa.mode = 3;
     },
     1, kGlimDol, 1, kGltmDol},
    {"dol, falling knots: unity instead of a table",
     [](Inputs& in) {
       dol_mode_0(in);
       in.dlexa.curve_x[5] = 65536u * 7;
     },
     1, kGlimUnity, 1, kGltmUnity},
    {"dol, knots past 2^20: unity",
     [](Inputs& in) {
       dol_mode_0(in);
       in.dlexa.curve_x[15] = (1u << 20) + 1;
     },
     1, kGlimUnity, 1, kGltmUnity},
    {"dol, curve starting above the first level: unity",
     [](Inputs& in) {
       dol_mode_0(in);
       in.dlexa.curve_x[0] = 64;
     },
     1, kGlimUnity, 1, kGltmUnity},
    {"dol, shortest exposure time 0: ratio 1, 12 bits, the tuning's table",
     [](Inputs& in) {
       dol_mode_0(in);
       in.exposure.exposure_times[1] = 0;
     },
     1, kTuningCopy, 1, kTuningCopy},
    {"dol, mode 3 dividing by a zero gain: the quotient counts as 1, 15 bits, the tuning's table",
     [](Inputs& in) {
       dol_mode_0(in);
       in.dlexa.mode = 3;
       in.exposure.analog_gain[1] = 0.0f;
     },
     1, kTuningCopy, 1, kTuningCopy},
};

// A case prints as its name: its bytes hold addresses and fill, which differ from build to build.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class GlobalToneTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(GlobalToneTable, Glim_1_0) {
  const TableCase& c = GetParam();
  Inputs in;
  c.setup(in);
  auto record = std::make_unique<jeb_rux_isp_glim_1_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(in.glim_1_0(record.get()), 0);
  EXPECT_EQ(record->glim_enable, c.glim_enable);
  check_table(*record, c.glim);
  // A second frame with the same inputs (the kept table) writes the same record.
  auto again = std::make_unique<jeb_rux_isp_glim_1_0_t>();
  EXPECT_EQ(in.glim_1_0(again.get()), 0);
  EXPECT_EQ(std::memcmp(record.get(), again.get(), sizeof *record), 0);
}

TEST_P(GlobalToneTable, Gltm_1_0) {
  const TableCase& c = GetParam();
  Inputs in;
  c.setup(in);
  auto record = std::make_unique<jeb_rux_isp_gltm_1_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(in.gltm_1_0(record.get()), 0);
  EXPECT_EQ(record->gltm_enable, c.gltm_enable);
  check_table(*record, c.gltm);
  if (in.dol_ptr != nullptr) {
    // Multi-exposure frames arrive as YUV of a fixed conversion.
    EXPECT_EQ(values(record->fc_m), (std::vector<int32_t>{8192, 3, 12306, 8192, -2794, -6267, 8192, 14345, 8}));
  } else {
    // Y = (R + 2G + B) / 4, U = (B - Y) / 2, V = (R - Y) / 2 inverts to R = Y + 2V, G = Y - U - V,
    // B = Y + 2U: in Q13 (8192, 0, 16384), (8192, -8192, -8192), (8192, 16384, 0).
    EXPECT_EQ(values(record->fc_m), (std::vector<int32_t>{8192, 0, 16384, 8192, -8192, -8192, 8192, 16384, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GlobalToneTable, ::testing::ValuesIn(kTableCases),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           std::string name;
                           for (char ch : info.param.name)
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST(GlobalToneTable, DisabledGlimStillBuildsItsTableWithEnable0) {
  Inputs in;
  in.entry.enable = 0;
  auto record = std::make_unique<jeb_rux_isp_glim_1_0_t>();
  EXPECT_EQ(in.glim_1_0(record.get()), 0);
  EXPECT_EQ(record->glim_enable, 0);
  check_table(*record, kGlimPower);
}

TEST(GlobalToneTable, DisabledGltmWritesItsNoOpValues) {
  Inputs in;
  in.entry.enable = 0;
  auto record = std::make_unique<jeb_rux_isp_gltm_1_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(in.gltm_1_0(record.get()), 0);
  EXPECT_EQ(record->gltm_enable, 0);
  EXPECT_EQ(values(record->fc_m), (std::vector<int32_t>{8192, 0, 0, 0, 8192, 0, 0, 0, 8192}));
  EXPECT_EQ(record->glu_gen_lut_size, 0);
  EXPECT_EQ(record->glu_gen_lut[0], 0);
  EXPECT_EQ(record->gain_prec, 0);
}

TEST(GlobalToneTable, DolWithoutCurveKeepsTheDefaults) {
  Inputs in;
  dol_mode_0(in);
  in.dlexa_ptr = nullptr;
  auto glim = std::make_unique<jeb_rux_isp_glim_1_0_t>();
  auto glim_defaults = std::make_unique<jeb_rux_isp_glim_1_0_t>();
  set_default_values(glim_defaults.get());
  EXPECT_EQ(in.glim_1_0(glim.get()), 0);
  EXPECT_EQ(glim->glim_enable, 1);
  glim->glim_enable = 0;
  EXPECT_EQ(std::memcmp(glim.get(), glim_defaults.get(), sizeof *glim), 0);
  auto gltm = std::make_unique<jeb_rux_isp_gltm_1_0_t>();
  auto gltm_defaults = std::make_unique<jeb_rux_isp_gltm_1_0_t>();
  set_default_values(gltm_defaults.get());
  EXPECT_EQ(in.gltm_1_0(gltm.get()), 0);
  EXPECT_EQ(gltm->gltm_enable, 1);
  gltm->gltm_enable = 0;
  EXPECT_EQ(std::memcmp(gltm.get(), gltm_defaults.get(), sizeof *gltm), 0);
}

TEST(GlobalToneTable, UnityGltmHoldsAnOutOfRangePrecisionTo15Bits) {
  Inputs in;
  in.exposure.shdr_ldr_mode = 8;
  in.gltm.gain_prec = 40;
  auto record = std::make_unique<jeb_rux_isp_gltm_1_0_t>();
  EXPECT_EQ(in.gltm_1_0(record.get()), 0);
  EXPECT_EQ(record->gain_prec, 15);
  EXPECT_EQ(record->glu_gen_lut[100], 32768);
}

TEST(GlobalToneTable, MissingOutputIsReported) {
  Inputs in;
  {
    rux_test::LogCapture log;
    EXPECT_EQ(in.glim_1_0(nullptr), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: GLIM_1_0 ERROR: output not provided!"});
  }
  {
    rux_test::LogCapture log;
    EXPECT_EQ(in.gltm_1_0(nullptr), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: GLTM_1_0 ERROR: output not provided!"});
  }
  {
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_glim_2_0(&in.entry, nullptr, nullptr), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: glim_2_0: no valid output pointer."});
  }
  {
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_gltm_2_0(&in.entry, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: gltm_2_0: no valid output pointer."});
  }
}

// ---- The 2_0 kernels: the tuning's table ----

TEST(GlobalToneTable2, GlimCopiesTheTuningRecord) {
  Inputs in;
  in.entry.kernel_uuid = id::glim_2_0;
  auto record = std::make_unique<jeb_rux_isp_glim_2_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_glim_2_0(&in.entry, &in.glim2, record.get()), 0);
  EXPECT_EQ(record->glim_enable, 1);
  check_table(*record, kTuningCopy);
}

TEST(GlobalToneTable2, GltmCopiesTheTableAndInvertsTheLumaMatrix) {
  Inputs in;
  in.entry.kernel_uuid = id::gltm_2_0;
  auto record = std::make_unique<jeb_rux_isp_gltm_2_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_gltm_2_0(&in.entry, &in.gltm2, &in.rgb2luma, &in.ccm, &in.gains, record.get()), 0);
  EXPECT_EQ(record->gltm_enable, 1);
  check_table(*record, kTuningCopy);
  // As in the gltm_1_0 cases: R = Y + 2V, G = Y - U - V, B = Y + 2U.
  EXPECT_EQ(values(record->fc_m), (std::vector<int32_t>{8192, 0, 16384, 8192, -8192, -8192, 8192, 16384, 0}));
}

TEST(GlobalToneTable2, MissingInputsOrDisabledWriteEnable0Only) {
  struct Case {
    const char* name;
    bool disabled, no_entry, no_tuning, no_luma, no_ccm, no_gains;
  };
  const Case cases[] = {{"disabled", true, false, false, false, false, false},
                        {"no entry", false, true, false, false, false, false},
                        {"no tuning", false, false, true, false, false, false},
                        {"no luma weights", false, false, false, true, false, false},
                        {"no colour correction", false, false, false, false, true, false},
                        {"no white balance", false, false, false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs in;
    in.entry.enable = c.disabled ? 0 : 1;
    const jeb_isp_vmo_run_kernels* entry = c.no_entry ? nullptr : &in.entry;
    auto gltm = std::make_unique<jeb_rux_isp_gltm_2_0_t>();
    rux_test::poison(*gltm);
    EXPECT_EQ(jeb_rux_compute_gltm_2_0(entry, c.no_tuning ? nullptr : &in.gltm2, c.no_luma ? nullptr : &in.rgb2luma,
                                       c.no_ccm ? nullptr : &in.ccm, c.no_gains ? nullptr : &in.gains, gltm.get()),
              0);
    EXPECT_EQ(gltm->gltm_enable, 0);
    EXPECT_EQ(gltm->fc_m[0], kUntouched);
    EXPECT_EQ(gltm->glu_gen_lut_size, kUntouched);
    if (c.no_luma || c.no_ccm || c.no_gains) continue;  // glim_2_0 reads none of them
    auto glim = std::make_unique<jeb_rux_isp_glim_2_0_t>();
    rux_test::poison(*glim);
    EXPECT_EQ(jeb_rux_compute_glim_2_0(entry, c.no_tuning ? nullptr : &in.glim2, glim.get()), 0);
    EXPECT_EQ(glim->glim_enable, 0);
    EXPECT_EQ(glim->glu_gen_lut_size, kUntouched);
  }
}

}  // namespace
