// The record registry against the identifier table: identifiers, sizes, table order and the
// offsets of the embedded default copies, the lookups for unknown identifiers and the handling of
// a missing record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "algo_test_support.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/statistics.h"
#include "support/log_capture.h"

namespace {

using rux::jeb_rux_algo_uuid;

// Casts any raw number to the identifier type, so the tests can also pass values that are in no
// table row, up to 4294967295.
jeb_rux_algo_uuid id(uint32_t value) { return static_cast<jeb_rux_algo_uuid>(value); }

// One expected row of the registry: its position, name, identifier, record size in bytes and where
// its default copy starts inside algo_record_defaults.
struct TableRow {
  // Index into kRowNames, and equal to the row's own position in kTable.
  uint32_t row;
  const char* name;
  // The number passed to getAlgoStructSize and initAlgoStruct for this row.
  uint32_t identifier;
  // Expected answer of getAlgoStructSize, and the number of bytes compared against the default
  // copy.
  std::size_t size;
  // For example, row 1 starts at 0 + 728 = 728 and row 2 at 728 + 972 = 1700.
  std::size_t default_offset;  // the copies follow each other in table order
};

// The identifier table, row by row; the offsets are the running sums of the sizes.
const TableRow kTable[] = {
    {0, "advanced_color_correction_adaptation_lut", 45599, 728, 0},
    {1, "advanced_color_correction_matrix", 51448, 972, 728},
    {2, "af_y_blending", 20593, 4, 1700},
    {3, "apply_correction", 15385, 4, 1704},
    {4, "awb_statistics_parameters", 19676, 8, 1708},
    {5, "b2i_bnr", 50162, 24, 1716},
    {6, "b2i_dm", 25222, 44, 1740},
    {7, "b2i_ds_0", 54867, 8, 1784},
    {8, "b2i_ds_1", 44099, 8, 1792},
    {9, "b2i_sie", 22902, 40, 1800},
    {10, "bnlm", 40283, 216, 1840},
    {11, "bnlm3", 28866, 192, 2056},
    {12, "bnlm3_3", 19628, 288, 2248},
    {13, "bnlm3_plc_adaptation", 65190, 16, 2536},
    {14, "vmo_ccm", 62454, 4, 2552},
    {15, "vmo_csc", 5291, 36, 2556},
    {16, "vmo_csc_yuv2rgb", 65089, 52, 2592},
    {17, "vmo_csc2", 8924, 8, 2644},
    {18, "vmo_demosaic", 55032, 28, 2652},
    {19, "vmo_dpc", 6323, 268, 2680},
    {20, "vmo_dpcm_decode", 36422, 4, 2948},
    {21, "vmo_dpcm_encode", 10590, 4, 2952},
    {22, "vmo_dvs_statistics", 31623, 8, 2956},
    {23, "vmo_gdc_hw", 3512, 20, 2964},
    {24, "vmo_gdc_mode_lut", 60400, 6160, 2984},
    {25, "vmo_gdc4_2_bpp", 7627, 8, 9144},
    {26, "vmo_gdc4_2_cfg", 25255, 16, 9152},
    {27, "vmo_gdc4_2_hw", 40507, 28, 9168},
    {28, "vmo_gdc5_private", 50057, 1036, 9196},
    {29, "vmo_gdc7_mode_lut", 6292, 4112, 10232},
    {30, "vmo_inputscaler", 57836, 16, 14344},
    {31, "vmo_norm_lin", 44781, 4, 14360},
    {32, "vmo_norm_lin_b", 3832, 4, 14364},
    {33, "vmo_norm_lin_c", 54652, 4, 14368},
    {34, "vmo_ofa_dp", 19216, 24, 14372},
    {35, "vmo_ofa_mp", 47542, 24, 14396},
    {36, "vmo_ofa_ppp", 12286, 24, 14420},
    {37, "vmo_tnr5_algo", 41981, 2892, 14444},
    {38, "vmo_vcr", 39033, 4, 17336},
    {39, "vmo_vcr2", 53498, 8, 17340},
    {40, "vmo_vcsc", 65136, 4, 17348},
    {41, "vmo_vcud", 57889, 184, 17352},
    {42, "vmo_xnr4_h", 23524, 472, 17536},
    {43, "vmo_xnr4_m", 46584, 376, 18008},
    {44, "call_info", 28030, 8, 18384},
    {45, "call_rate", 7495, 160, 18392},
    {46, "cas_1_0", 4573, 204, 18552},
    {47, "cas_lite_1_0", 28177, 136, 18756},
    {48, "color_correction_matrix", 30009, 40, 18892},
    {49, "color_effect", 43173, 28, 18932},
    {50, "compand_1_0", 3377, 4, 18960},
    {51, "crop_stills", 52385, 20, 18964},
    {52, "crop_video", 30753, 20, 18984},
    {53, "debug_info", 12967, 4, 19004},
    {54, "decompand_1_0", 43670, 4, 19008},
    {55, "dehaze_1_0", 63876, 196, 19012},
    {56, "disparity", 56116, 32, 19208},
    {57, "dma_cropper_dp", 23088, 4, 19240},
    {58, "dma_cropper_mp", 28231, 4, 19244},
    {59, "dma_cropper_ppp", 58012, 4, 19248},
    {60, "dol_1_0", 10437, 140, 19252},
    {61, "dol_2_0", 20999, 176, 19392},
    {62, "dol_lite_1_0", 61588, 40, 19568},
    {63, "dol_lite_1_1", 22889, 36, 19608},
    {64, "dol_mapper", 52373, 72, 19644},
    {65, "dpc_1_1", 53326, 244, 19716},
    {66, "dpc_1_3", 37707, 124, 19960},
    {67, "dpc_2_0", 10368, 128, 20084},
    {68, "drc", 47936, 44, 20212},
    {69, "drc_2", 9782, 1236, 20256},
    {70, "ds_dynamic", 57091, 4, 21492},
    {71, "dss_bluc", 60788, 4, 21496},
    {72, "exposure_parameters", 13749, 216, 21500},
    {73, "exy", 28328, 12, 21716},
    {74, "gamma_tone_map", 32569, 16396, 21728},
    {75, "gammastar", 43671, 540, 38124},
    {76, "gammatm_control", 16566, 4, 38664},
    {77, "gammatm_v3_control", 15774, 4, 38668},
    {78, "gd_dpc_2_1", 11198, 4, 38672},
    {79, "gdc_wfov_mbr", 13205, 224, 38676},
    {80, "gdc5_bpp", 10384, 8, 38900},
    {81, "gdc5_cfg", 44420, 28, 38908},
    {82, "gdc5_hw", 40386, 28, 38936},
    {83, "gdc5_wfov_mbr", 63024, 224, 38964},
    {84, "glim1_0", 37246, 1648, 39188},
    {85, "glim2_0", 64071, 1648, 40836},
    {86, "global_black_level", 45582, 16, 42484},
    {87, "global_black_level_4x4", 45196, 64, 42500},
    {88, "gltm1_0", 47538, 1648, 42564},
    {89, "gltm2_0", 29950, 1648, 44212},
    {90, "gmv_statistics_1_0", 1809, 16, 45860},
    {91, "hdr_blc_1", 1850, 8, 45876},
    {92, "hdr_pwldecomp_1", 22943, 44, 45884},
    {93, "hdr_sqrtcomp_2", 51977, 4, 45928},
    {94, "hdr_sqrtcomp_3", 58920, 4, 45932},
    {95, "hdr_stitch_1w", 50086, 88, 45936},
    {96, "hdr_wb_1", 47609, 20, 46024},
    {97, "isp_general_data", 46754, 4, 46044},
    {98, "lca_1_0", 31143, 65552, 46048},
    {99, "lca_tuning", 6209, 32, 111600},
    {100, "ldrblc", 14373, 4, 111632},
    {101, "ldrwb", 42587, 12, 111636},
    {102, "linear_rgb2luma", 45132, 16, 111648},
    {103, "linearization", 24606, 4, 111664},
    {104, "linearization_dg", 55613, 4, 111668},
    {105, "linearization_wb", 18978, 1048, 111672},
    {106, "linearization2_0_0", 54762, 16900, 112720},
    {107, "linearization2_0_0_b", 25951, 16900, 129620},
    {108, "linearization2_0_0_c", 47705, 16900, 146520},
    {109, "linearization2hdr", 38065, 8, 163420},
    {110, "lsc_1_1", 52383, 8, 163428},
    {111, "lsca_results_bnlm", 8767, 72, 163436},
    {112, "lsca_results_vcud", 33093, 52, 163508},
    {113, "lsca_results_xnr", 4787, 52, 163560},
    {114, "ltm_cd_1_0", 18520, 536, 163612},
    {115, "ltm_de_1_0", 7505, 4, 164148},
    {116, "ltm_fd_1_0", 27910, 712, 164152},
    {117, "manual_digital_gain", 39047, 4, 164864},
    {118, "manual_noise_control", 33507, 8, 164868},
    {119, "manual_sharpness_control", 35527, 8, 164876},
    {120, "mas", 11078, 28, 164884},
    {121, "media_format", 34135, 8332, 164912},
    {122, "mrc_1_0", 4714, 1428, 173244},
    {123, "mrc_1_0_scd_params", 14564, 12, 174672},
    {124, "norm_lin_dss", 2478, 1036, 174684},
    {125, "nrf_6_00", 64526, 36, 175720},
    {126, "ob_black_level", 43060, 16, 175756},
    {127, "output_formats", 49069, 24, 175772},
    {128, "outputscaler_2_0", 40813, 12, 175796},
    {129, "padding_support", 12229, 8, 175808},
    {130, "paf_statistics", 65462, 40, 175816},
    {131, "pafstatistics_1", 41114, 1604, 175856},
    {132, "pext_1_0", 15875, 4, 177460},
    {133, "pixel_formatter", 15545, 8, 177464},
    {134, "pixel_formatter_b", 62406, 8, 177472},
    {135, "pixel_formatter_c", 2481, 8, 177480},
    {136, "pme_1_0", 41102, 76, 177488},
    {137, "rgb_ir_2_0", 45817, 452, 177564},
    {138, "rgb_ir_2_1", 8841, 452, 178016},
    {139, "sc_iefd", 5151, 304, 178468},
    {140, "sc_iefd_v2", 46224, 356, 178772},
    {141, "sc_iefd_v2_toolv3", 30664, 204, 179128},
    {142, "sc_iefd_v2_toolv3_flats_limit", 21331, 8, 179332},
    {143, "sc_iefd_v2_toolv3_gradth", 23005, 4, 179340},
    {144, "sc_outputscaler_dp", 14759, 12, 179344},
    {145, "sc_outputscaler_dp_1_1", 30056, 12, 179356},
    {146, "sc_outputscaler_ppp", 21930, 12, 179368},
    {147, "sc_outputscaler_ppp_1_1", 38421, 12, 179380},
    {148, "see", 10947, 28, 179392},
    {149, "see2", 38585, 28, 179420},
    {150, "shading_table", 12936, 262156, 179448},
    {151, "sharpening", 27151, 24, 441604},
    {152, "sharpening_overshoot_undershoot", 59701, 12, 441628},
    {153, "sie_vcsc", 5738, 8, 441640},
    {154, "stream2mmio", 60610, 4, 441648},
    {155, "stream2mmio_b", 39131, 4, 441652},
    {156, "stream2mmio_c", 51472, 4, 441656},
    {157, "sve", 51557, 100, 441660},
    {158, "tm_app_control", 33265, 124, 441760},
    {159, "tnr_6_0", 35767, 172, 441884},
    {160, "tnr_6_0_scd_params", 32282, 16, 442056},
    {161, "tnr_6_0_sharpening_overshoot_undershoot", 37097, 12, 442072},
    {162, "tnr_call_count", 38222, 4, 442084},
    {163, "tnr_scale_1_0", 9281, 64, 442088},
    {164, "tnr5_21", 20429, 1144, 442152},
    {165, "tnr5_22", 15132, 1144, 443296},
    {166, "tnr5_25", 41091, 1092, 444440},
    {167, "tnr5_3_x", 48290, 3812, 445532},
    {168, "tnr7_bc_1_0", 8100, 48, 449344},
    {169, "tnr7_bc_1_1", 9510, 48, 449392},
    {170, "tnr7_blend_1_0", 30578, 608, 449440},
    {171, "tnr7_cme_1_0", 29659, 104, 450048},
    {172, "tnr7_ims_1_0", 46613, 260, 450152},
    {173, "tnr7_ims_1_1", 64248, 216, 450412},
    {174, "tnr7_mc_1_0", 41657, 4, 450628},
    {175, "tnr7_rme_1_0", 43133, 48, 450632},
    {176, "tnr7_spatial_1_0", 32954, 24, 450680},
    {177, "tvs_1_0", 57113, 4352, 450704},
    {178, "upscaler_1_0", 56011, 8, 455056},
    {179, "valid_image_area", 57916, 12, 455064},
    {180, "vcr3", 38729, 4, 455076},
    {181, "vertical_padding_1_0", 18209, 8, 455080},
    {182, "vltm_1_0", 60939, 76, 455088},
    {183, "vscs_2_0", 23067, 36, 455164},
    {184, "wb_gains", 34710, 16, 455200},
    {185, "wb_gains_accurate", 25130, 16, 455216},
    {186, "x2imd1", 26559, 148, 455232},
    {187, "xnr_dss", 22233, 796, 455380},
    {188, "xnr5_1", 34685, 2524, 456176},
    {189, "xnr5_1_passthrough", 4122, 5252, 458700},
    {190, "xnr5_2", 49371, 2640, 463952},
    {191, "xnr5_2_passthrough", 12685, 5372, 466592},
    {192, "xnr5_plc_adaptation", 7448, 12, 471964},
};

// Expands RUX_ALGO_RECORD_TABLE and stringizes each name, so this array holds the registry's names
// in the registry's own order; comparing it with kTable checks both names and order.
const char* const kRowNames[] = {
#define ALGO_TEST_ROW_NAME(name, uuid, size) #name,
    RUX_ALGO_RECORD_TABLE(ALGO_TEST_ROW_NAME)
#undef ALGO_TEST_ROW_NAME
};

// For each row, the test checks the name at that position, the size lookup, and that a freshly
// initialised record equals the bytes of its default copy at the expected offset; it then checks
// that the last copy ends exactly at the end of the defaults struct.
TEST(AlgoRegistry, EveryRowHasItsIdentifierSizeSlotAndDefaultCopy) {
  // ASSERT rather than EXPECT: the loop indexes kRowNames by row.row, so a table with other than
  // 193 rows must stop the test before that read.
  ASSERT_EQ(sizeof kTable / sizeof kTable[0], 193u);
  ASSERT_EQ(sizeof kRowNames / sizeof kRowNames[0], 193u);
  // The defaults filled in by init_rux_structs are the reference for every record comparison
  // below.
  const auto structure = algo_test::structure_with_defaults();
  // Byte view, so default_offset can be added as a plain byte count.
  const auto* defaults = reinterpret_cast<const unsigned char*>(&structure->algo_record_defaults);
  for (const TableRow& row : kTable) {
    // Labels any failure inside the loop with the row's name.
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(kRowNames[row.row], row.name);
    EXPECT_EQ(rux::getAlgoStructSize(id(row.identifier)), row.size);
    // RecordBuffer fills its memory with 0xCD before initAlgoStruct, so a byte that init leaves
    // unwritten is caught by the comparison unless the default has that same byte.
    algo_test::RecordBuffer fresh(id(row.identifier));
    // Compares exactly row.size bytes; the buffer is rounded up to whole 4-byte words, and any
    // bytes past the record are not compared.
    EXPECT_EQ(std::memcmp(fresh.data(), defaults + row.default_offset, row.size), 0);
  }
  // For the last row, 471964 + 12 = 471976 must equal the size of the defaults struct, so there is
  // no space after the final copy.
  EXPECT_EQ(kTable[192].default_offset + kTable[192].size, sizeof(rux::jeb_rux_algo_record_defaults));
}

// Spot checks of single lookups, including the two ends of the identifier range.
TEST(AlgoRegistry, KnownIdentifiers) {
  // Identifier of row 0, advanced_color_correction_adaptation_lut.
  EXPECT_EQ(rux::getAlgoStructSize(id(45599)), 728u);
  EXPECT_EQ(rux::getAlgoStructSize(id(12936)), 262156u);  // shading_table, the largest type
  // Confirms against the whole table that no row is larger than shading_table.
  for (const TableRow& row : kTable) EXPECT_LE(row.size, 262156u);
  // Also kernel identifiers; each lookup answers in its own number space.
  EXPECT_EQ(rux::getAlgoStructSize(id(28030)), 8u);   // call_info
  // The debug_info row, 4 bytes.
  EXPECT_EQ(rux::getAlgoStructSize(id(12967)), 4u);   // debug_info
  EXPECT_EQ(rux::getAlgoStructSize(id(25130)), 16u);  // wb_gains_accurate
  // No table row has an identifier below 1809; the unknown-identifier test probes 1808, one below.
  EXPECT_EQ(rux::getAlgoStructSize(id(1809)), 16u);   // smallest identifier
  // No table row has an identifier above 65462; the unknown-identifier test probes 65463, one
  // above.
  EXPECT_EQ(rux::getAlgoStructSize(id(65462)), 40u);  // largest identifier
}

// An identifier outside the table must give size 0, leave the caller's memory untouched and log
// nothing.
TEST(AlgoRegistry, UnknownIdentifiersHaveNoSizeAndInitWritesNothing) {
  // One capture for the whole loop, so the final check covers all six values.
  rux_test::LogCapture log;
  // Zero and one, one below the smallest and one above the largest known identifier, the 16-bit
  // maximum and the 32-bit maximum.
  const uint32_t unknown[] = {0, 1, 1808, 65463, 65535, 4294967295u};
  for (uint32_t value : unknown) {
    SCOPED_TRACE(value);
    EXPECT_EQ(rux::getAlgoStructSize(id(value)), 0u);
    // The 0xEE fill is the sentinel: any byte that initAlgoStruct writes would change it.
    std::vector<unsigned char> memory(64, 0xEE);
    rux::initAlgoStruct(id(value), memory.data());
    EXPECT_EQ(memory, std::vector<unsigned char>(64, 0xEE));
  }
  // Unknown identifiers are handled silently, with no log line.
  EXPECT_TRUE(log.lines().empty());
}

// initAlgoStruct must write the record's own bytes and none past them.
TEST(AlgoRegistry, InitAlgoStructWritesExactlyTheRecord) {
  // af_y_blending: 4 bytes, its weight defaults to 0.
  unsigned char memory[8];
  // Filling with 0xFF makes written zero bytes differ from unwritten ones.
  std::memset(memory, 0xFF, sizeof memory);
  rux::initAlgoStruct(id(20593), memory);
  // The first 4 bytes are the zero default; the last 4 keep their fill, so nothing was written
  // past the 4-byte record.
  const unsigned char expected[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(memory, expected, sizeof memory), 0);
}

// A missing record: the eight records whose init copies a table through memcpy_s report it with
// the bounded copy's message; every other init returns quietly. Nothing is written anywhere.
TEST(AlgoRegistry, InitOfAMissingRecord) {
  // These identifiers are vmo_csc, color_correction_matrix, dpc_1_1, dpc_1_3, dpc_2_0, gammastar,
  // tnr_scale_1_0 and vscs_2_0, looked up against kTable.
  const uint32_t reporting[] = {5291, 30009, 53326, 37707, 10368, 43671, 9281, 23067};
  for (const TableRow& row : kTable) {
    SCOPED_TRACE(row.name);
    // A new capture for each row, so each row's log lines are counted on their own.
    rux_test::LogCapture log;
    rux::initAlgoStruct(id(row.identifier), nullptr);
    bool reports = false;
    // Linear membership test over the eight reporting identifiers.
    for (uint32_t r : reporting) reports |= r == row.identifier;
    if (reports) {
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].level, 0);
      // The exact text is compared, including its trailing newline.
      EXPECT_EQ(log.lines()[0].text, "memcpy_s: nullptr received\n");
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
  // Fresh capture for the two direct typed calls below.
  rux_test::LogCapture log;
  // The typed init overloads are called directly: vscs_2_0 is a reporting record and crop_video is
  // not, so exactly one line is expected.
  init(static_cast<rux::jeb_rux_algo_vscs_2_0_t*>(nullptr));
  init(static_cast<rux::jeb_rux_algo_crop_video_t*>(nullptr));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "memcpy_s: nullptr received\n");
}

// The typed Validate overloads are expected to return false when given a null record, for
// af_y_blending and for crop_video alike.
TEST(AlgoRegistry, ValidateOfAMissingRecordFindsNothingInRange) {
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_af_y_blending_t*>(nullptr)));
  EXPECT_FALSE(Validate(static_cast<rux::jeb_rux_algo_crop_video_t*>(nullptr)));
}

}  // namespace
