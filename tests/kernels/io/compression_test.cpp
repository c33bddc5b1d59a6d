// Compression kernels: compression and decompression from the caller's system-API record (laid out
// here word by word at its wire offsets), the lossy codec classes, the DPCM codec and the splitter.
#include "kernels/io/compression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/compression_stream.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;
using io_test::kUntouched;
using io_test::Outcome;
using rux_test::LogCapture;
using rux_test::make_run_kernel;

// Alias for the sentinel that io_test leaves in record words the kernel does not write; the
// expected vectors below use it to mark those words.
constexpr int32_t S = kUntouched;

// Fixed table expected right after the three leading words whenever compression is configured or
// falls back to defaults. It holds 144 entries in six groups of 20, 20, 24, 24, 28 and 28. When
// compression is switched off these positions stay at the sentinel instead, so the table is
// written only on those two paths.
const std::vector<int32_t> kQuanta = {
    // 8-bit luma, 8-bit chroma
    64,
    64,
    64,
    64,
    64,
    62,
    58,
    56,
    52,
    50,
    46,
    44,
    41,
    39,
    35,
    33,
    29,
    27,
    24,
    21,  //
    64,
    64,
    64,
    64,
    63,
    61,
    57,
    55,
    52,
    50,
    46,
    44,
    41,
    39,
    35,
    33,
    29,
    28,
    24,
    21,  //
    // 10-bit luma, 10-bit chroma
    50,
    50,
    50,
    46,
    44,
    43,
    41,
    40,
    38,
    37,
    35,
    34,
    33,
    32,
    30,
    29,
    27,
    26,
    24,
    23,
    22,
    21,
    19,
    18,  //
    50,
    50,
    50,
    45,
    43,
    42,
    41,
    40,
    38,
    38,
    36,
    34,
    32,
    31,
    29,
    29,
    27,
    26,
    24,
    23,
    21,
    20,
    19,
    18,  //
    // 12-bit luma, 12-bit chroma
    57,
    57,
    57,
    53,
    51,
    50,
    48,
    47,
    46,
    45,
    43,
    42,
    40,
    39,
    37,
    36,
    35,
    34,
    32,
    31,
    29,
    28,
    26,
    25,
    23,
    22,
    21,
    20,  //
    58,
    58,
    58,
    53,
    51,
    50,
    48,
    47,
    45,
    44,
    42,
    41,
    40,
    39,
    37,
    36,
    34,
    33,
    31,
    30,
    28,
    28,
    26,
    25,
    23,
    22,
    20,
    20,
};

// Takes head by value so it can append and return without changing the caller's vector. It is used
// to splice the leading words, the fixed table and the per-field pairs into one expected word
// list.
std::vector<int32_t> concat(std::vector<int32_t> head, const std::vector<int32_t>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The system-API record as the caller writes it: word i at byte 4 i holds `first + i`, so that each
// record field shows which wire word it came from.
template <typename Api>
Api wire_record(int32_t first) {
  // Treats the record as a run of 4-byte words, so any field's value minus `first` is its word
  // index. With first = 100, for example, the enable field, which is word 12, reads 112.
  std::vector<uint32_t> wire(sizeof(Api) / 4);
  for (std::size_t i = 0; i < wire.size(); ++i) wire[i] = static_cast<uint32_t>(first + static_cast<int32_t>(i));
  Api api;
  std::memcpy(&api, wire.data(), sizeof api);
  return api;
}

// Each case runs the compression kernel through io_test::run_with and compares every word of the
// output record. In the enabled case the leading words 112, 110 and 111 and the pairs that follow
// show that each field is copied from its own named place in the system-API record rather than by
// position.
TEST(Compression, ConfigurationFromTheSystemApiRecordAndFixedTables) {
  const auto api = wire_record<jeb_rux_system_api_compression_t>(100);  // enable is word 12: 112
  // Record order; the comment gives the wire words (alphabetical order on the wire).
  const std::vector<int32_t> configured =
      concat(concat({112, 110, 111}, kQuanta), {123, 124,    // lossy_cfg (words 23, 24)
                                                115, 116,    // fp_comp_enable
                                                100, 101,    // bitdepth
                                                113, 114,    // fp_cmp_ratio
                                                137, 138,    // src_stride
                                                104, 105,    // bw_cmp_ratio_plus
                                                102, 103,    // bw_cmp_ratio_minus
                                                108, 109,    // bw_inst_upper
                                                106, 107,    // bw_inst_lower
                                                119, 120,    // init_history
                                                121, 122,    // init_qp
                                                133, 134,    // min_qp
                                                127, 128,    // max_qp
                                                125, 126,    // ma_win_size
                                                131, 132,    // max_qp_inc
                                                129, 130,    // max_qp_dec
                                                135, 136,    // qp_inc_rst_val
                                                117, 118});  // fp_guard_band_log
  // Fallback expectation: the three leading words are 0, the fixed table is still written, and all
  // 36 field words are 0.
  const std::vector<int32_t> defaults = concat(concat({0, 0, 0}, kQuanta), std::vector<int32_t>(36, 0));
  // Either kind of switch-off writes the three leading words as 0 and leaves the remaining 180
  // words (144 table entries plus 36 field words) at the sentinel.
  const std::vector<int32_t> switched_off = concat({0, 0, 0}, std::vector<int32_t>(144 + 36, S));
  // The copy differs from `api` only in the system-API enable, so the second case isolates that
  // one word.
  auto api_disabled = api;
  api_disabled.enable = 0;

  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    const jeb_rux_system_api_compression_t* api;
    std::vector<int32_t> expected;
  };
  // A disabled entry and a system-API enable of 0 give the same switched-off result. A missing
  // entry or a missing record both give the defaults instead. The status is 0 in every case.
  const std::vector<Case> cases = {
      {"enabled", true, 1, &api, configured},
      {"system-API enable 0: switched off, nothing else written", true, 1, &api_disabled, switched_off},
      {"entry disabled", true, 0, &api, switched_off},
      {"no system-API record (a block of the wrong size): defaults", true, 1, nullptr, defaults},
      {"no entry: defaults", false, 1, &api, defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entry's address is passed only when has_entry is set, so the two no-entry cases exercise
    // the kernel's null-entry path.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::compression, c.enable);
    const Outcome out =
        io_test::run_with<jeb_rux_isp_compression_t, jeb_rux_system_api_compression_t, &jeb_rux_compute_compression>(
            c.has_entry ? &entry : nullptr, c.api);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

TEST(Decompression, ConfigurationFromTheSystemApiRecord) {
  // Each wire word again carries 200 plus its index. The enabled expectation, which starts 204,
  // 202, 203, 209, 210, shows that the decompression record order differs from the wire order as
  // well.
  const auto api = wire_record<jeb_rux_system_api_decompression_t>(200);  // enable is word 4: 204
  auto api_disabled = api;
  api_disabled.enable = 0;
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    const jeb_rux_system_api_decompression_t* api;
    std::vector<int32_t> expected;  // enable, cmp_enable, lossy_cfg, fp_comp_enable, bitdepth, ratio, stride
  };
  // Unlike compression, decompression has no fixed table. Switch-off writes three zeros and leaves
  // the other ten words at the sentinel, and a missing entry or record gives all thirteen words 0.
  const std::vector<Case> cases = {
      {"enabled", true, 1, &api, {204, 202, 203, 209, 210, 207, 208, 200, 201, 205, 206, 211, 212}},
      {"system-API enable 0", true, 1, &api_disabled, {0, 0, 0, S, S, S, S, S, S, S, S, S, S}},
      {"entry disabled", true, 0, &api, {0, 0, 0, S, S, S, S, S, S, S, S, S, S}},
      {"no system-API record: zeros", true, 1, nullptr, std::vector<int32_t>(13, 0)},
      {"no entry: zeros", false, 1, &api, std::vector<int32_t>(13, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::decompression, c.enable);
    const Outcome out = io_test::run_with<jeb_rux_isp_decompression_t, jeb_rux_system_api_decompression_t,
                                          &jeb_rux_compute_decompression>(c.has_entry ? &entry : nullptr, c.api);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

// Every codec kernel called with only null arguments must return -1 and log exactly one error line
// that names the kernel.
TEST(CodecKernels, NullRecordLogsTheKernelName) {
  struct Case {
    const char* kernel;
    // Captureless lambdas convert to this plain function pointer, which lets one table hold
    // kernels whose compute functions take two or three arguments.
    int32_t (*call)();
  };
  const std::vector<Case> cases = {
      {"compression", [] { return jeb_rux_compute_compression(nullptr, nullptr, nullptr); }},
      {"decompression", [] { return jeb_rux_compute_decompression(nullptr, nullptr, nullptr); }},
      {"lossycomp_1_0", [] { return jeb_rux_compute_lossycomp_1_0(nullptr, nullptr); }},
      {"lossydecomp_1_0", [] { return jeb_rux_compute_lossydecomp_1_0(nullptr, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    LogCapture log;
    EXPECT_EQ(c.call(), -1);
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"JEBRUX: ERROR: " + std::string(c.kernel) + ": no valid output pointer."});
  }
}

// Whatever the enable and whether or not an entry is given, both lossy kernels write a single word
// 0 and report status 0.
TEST(LossyCodec, AlwaysSwitchedOff) {
  for (const int32_t enable : {1, 0}) {
    for (const bool has_entry : {true, false}) {
      SCOPED_TRACE(testing::Message() << "enable " << enable << " entry " << has_entry);
      jeb_isp_vmo_run_kernels entry = make_run_kernel(id::lossycomp_1_0, enable);
      const jeb_isp_vmo_run_kernels* e = has_entry ? &entry : nullptr;
      Outcome out = io_test::run<jeb_rux_isp_lossycomp_1_0_t, &jeb_rux_compute_lossycomp_1_0>(e);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, std::vector<int32_t>{0});
      out = io_test::run<jeb_rux_isp_lossydecomp_1_0_t, &jeb_rux_compute_lossydecomp_1_0>(e);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, std::vector<int32_t>{0});
    }
  }
  // The compute counts checked here are 2 for each lossy kernel class and 1 for compression and
  // decompression.
  EXPECT_EQ(RuxKernel_lossycomp_1_0().getNumCompute(), 2u);
  EXPECT_EQ(RuxKernel_lossydecomp_1_0().getNumCompute(), 2u);
  EXPECT_EQ(RuxKernel_compression().getNumCompute(), 1u);
  EXPECT_EQ(RuxKernel_decompression().getNumCompute(), 1u);
}

TEST(Dpcm, FixedCodeTableAndBypass) {
  // Builds the 33-word record that both DPCM kernels must produce. Only the bypass word varies;
  // the remaining code tables are fixed in every case.
  const auto expected = [](int32_t bypass) {
    return std::vector<int32_t>{10,  bypass,                      // first_pix_res, bypass
                                0,   96,     64,  32,  16,  128,  // code
                                8,   40,     104, 232, 344, 0,    // codethr
                                240, 224,    224, 224, 240, 5,    // codemask
                                7,   15,     15,  15,  7,   127,  // valuemask
                                8,   16,     16,  16,  8,   64,   // signmask
                                2};                               // lowresthrnum
  };
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    int32_t tuning_bypass;  // -1: no tuning record
    int32_t bypass;
  };
  // From these cases, bypass is 1 when the entry is disabled or the tuning bypass is nonzero;
  // values 1 and 5 both give 1. A missing entry acts as enabled, and a missing tuning record gives
  // 0.
  const std::vector<Case> cases = {
      {"no entry, tuning 0", false, 1, 0, 0}, {"disabled entry", true, 0, 0, 1},   {"enabled entry", true, 1, 0, 0},
      {"tuning bypass", true, 1, 1, 1},       {"tuning bypass 5", false, 1, 5, 1}, {"no tuning record", true, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::vmo_dpcm_decode, c.enable);
    const jeb_isp_vmo_run_kernels* e = c.has_entry ? &entry : nullptr;
    // Both tuning records are built from the same value. The -1 marker is never read by a kernel,
    // because a null record is passed in that case.
    const rux::jeb_rux_algo_vmo_dpcm_decode_t decode{c.tuning_bypass};
    const rux::jeb_rux_algo_vmo_dpcm_encode_t encode{c.tuning_bypass};
    Outcome out = io_test::run_with<jeb_rux_isp_vmo_dpcm_decode_t, rux::jeb_rux_algo_vmo_dpcm_decode_t,
                                    &jeb_rux_compute_vmo_dpcm_decode>(e, c.tuning_bypass < 0 ? nullptr : &decode);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, expected(c.bypass));
    out = io_test::run_with<jeb_rux_isp_vmo_dpcm_encode_t, rux::jeb_rux_algo_vmo_dpcm_encode_t,
                            &jeb_rux_compute_vmo_dpcm_encode>(e, c.tuning_bypass < 0 ? nullptr : &encode);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, expected(c.bypass));
  }
  // A null output record gives -1 even when the entry and tuning are null too.
  EXPECT_EQ(jeb_rux_compute_vmo_dpcm_decode(nullptr, nullptr, nullptr), -1);
}

TEST(CompSplitter, AlwaysBypassed) {
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::comp_spliter, 1);
  // With an enabled entry the splitter still writes the single word 1, and a null record gives -1.
  const Outcome out = io_test::run<jeb_rux_isp_comp_spliter_t, &jeb_rux_compute_comp_spliter>(&entry);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.words, std::vector<int32_t>{1});
  EXPECT_EQ(jeb_rux_compute_comp_spliter(&entry, nullptr), -1);
}

}  // namespace
