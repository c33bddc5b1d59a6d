// Precision adapters: the bit-depth ESPA kernels (espa_1_0, espa_psa_h), the fixed ESPA kernels,
// the espa_isa_yuv classes, the pixel precision adapters and the two small shift kernels. The
// expected words are laid out field by field in record order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernels/io/espa_isa_yuv.h"
#include "kernels/io/io_kernel_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/precision_adapters.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;
using io_test::Outcome;
using rux_test::make_run_kernel;

// The 42 leading ESPA words: Shift_l (6), Shift_val (6), Clip_min_comp (6), Clip_max_comp (6),
// Offset (6), then Clip_min_val/Clip_max_val pairs for components 0 to 5.
struct Espa {
  // Each of the five six-word groups holds one value per component 0 to 5, in the order espa_words
  // emits them.
  int32_t shift_l[6];
  int32_t shift_val[6];
  int32_t clip_min[6];
  int32_t clip_max[6];
  int32_t offset[6];
  // Clip_min_val/Clip_max_val pairs interleaved: val[2k] is component k's minimum, val[2k+1] its
  // maximum.
  int32_t val[12];
};
// Flattens an Espa into the 42 leading record words: each six-word group in declaration order,
// then the 12 val words. A group written as {0} comes out as six zeros, because the remaining
// aggregate elements are value-initialised.
std::vector<int32_t> espa_words(const Espa& e) {
  std::vector<int32_t> out;
  for (const auto* group : {e.shift_l, e.shift_val, e.clip_min, e.clip_max, e.offset})
    out.insert(out.end(), group, group + 6);
  out.insert(out.end(), e.val, e.val + 12);
  return out;
}
// Appends the three trailing words (range reduction, output resolution, MSB flag), giving the full
// 45-word record that Outcome::words is compared against.
std::vector<int32_t> with_tail(std::vector<int32_t> head, int32_t range_reduction, int32_t resolution, int32_t msb) {
  head.push_back(range_reduction);
  head.push_back(resolution);
  head.push_back(msb);
  return head;
}

// The bit-depth body: shift s on components 0 to 2, clips enabled on them with [0, clip], chroma
// offset 4096 on component 2.
std::vector<int32_t> body(int32_t s, int32_t clip) {
  // The expected rows follow shift = 13 − depth held in [0, 7] and clip = 2^depth − 1 held at
  // 32767. For example, depth 12 gives body(1, 4095), depth 4 gives 9 held at 7 with clip 15, and
  // depth 0 gives shift 7 with clip 0.
  return espa_words({{0, 0, 0, 0, 0, 0},
                     {s, s, s, 0, 0, 0},
                     {1, 1, 1, 0, 0, 0},
                     {1, 1, 1, 0, 0, 0},
                     {0, 0, 4096, 0, 0, 0},
                     {0, clip, 0, clip, 0, clip, 0, 0, 0, 0, 0, 0}});
}

// One espa_1_0 case: the depth source is the entry's output_bpp when it is nonzero, otherwise the
// format word, and with no entry the tuning in_bpp.
struct DepthCase {
  const char* name;
  bool has_entry;
  uint32_t output_bpp;
  uint32_t format;  // first metadata word
  int32_t in_bpp;   // tuning in_bpp of espa_1_0 (-1000: no tuning record)
  std::vector<int32_t> expected;
};

// When present, the entry's output_bpp wins over the tuning record's in_bpp: every has_entry row
// uses in_bpp 12, yet the rows expect other depths.
TEST(Espa10, BitDepthFromEntryOrTuning) {
  const std::vector<DepthCase> cases = {
      {"12 bits: clip 4095, shift 1", true, 12, 0, 12, body(1, 4095)},
      {"8 bits: clip 255, shift 5", true, 8, 0, 12, body(5, 255)},
      {"16 bits: clip held at 32767, shift 0", true, 16, 0, 12, body(0, 32767)},
      {"4 bits: shift held at 7, clip 15", true, 4, 0, 12, body(7, 15)},
      {"15 bits: clip 32767", true, 15, 0, 12, body(0, 32767)},
      {"no output depth, format 14 is no depth: 8", true, 0, 14, 12, body(5, 255)},
      {"no output depth, format 10", true, 0, 10, 12, body(3, 1023)},
      {"output depth read as signed: -1 is none", true, 0xFFFFFFFFu, 9, 12, body(4, 511)},
      {"no entry: tuning in_bpp 11", false, 0, 0, 11, body(2, 2047)},
      {"no entry, no tuning: 8", false, 0, 0, -1000, body(5, 255)},
      {"no entry, tuning depth 0: clip 0", false, 0, 0, 0, body(7, 0)},
      {"no entry, negative tuning depth: clip 0", false, 0, 0, -5, body(7, 0)},
      {"no entry, tuning depth 40: clip 32767", false, 0, 0, 40, body(0, 32767)},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The literal 10 is the same for every case, so only output_bpp and the format word vary the
    // entry's result.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_1_0, 1, nullptr, 10, c.output_bpp);
    entry.metadata[0] = c.format;
    const rux::jeb_rux_algo_vmo_gdc4_2_bpp_t tuning{c.in_bpp, 12};
    const Outcome out =
        io_test::run_with<jeb_rux_isp_espa_1_0_t, rux::jeb_rux_algo_vmo_gdc4_2_bpp_t, &jeb_rux_compute_espa_1_0>(
            c.has_entry ? &entry : nullptr, c.in_bpp == -1000 ? nullptr : &tuning);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

// psa_h holds its depth at 12 and repeats it as the resolution word. For example, output 14 gives
// shift 1 and clip 4095 with resolution 12, and the MSB flag is always 1 here.
TEST(EspaPsaH, DepthCappedAt12AndWrittenAsResolution) {
  struct Case {
    const char* name;
    bool has_entry;
    uint32_t output_bpp;
    uint32_t format;
    std::vector<int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"output 14 is capped at 12", true, 14, 0, with_tail(body(1, 4095), 0, 12, 1)},
      {"output 10", true, 10, 0, with_tail(body(3, 1023), 0, 10, 1)},
      {"no output depth, format 11", true, 0, 11, with_tail(body(2, 2047), 0, 11, 1)},
      {"no output depth, format 13: 8", true, 0, 13, with_tail(body(5, 255), 0, 8, 1)},
      {"no entry: 8", false, 0, 0, with_tail(body(5, 255), 0, 8, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_psa_h, 1, nullptr, 10, c.output_bpp);
    entry.metadata[0] = c.format;
    const Outcome out =
        io_test::run<jeb_rux_isp_espa_psa_h_t, &jeb_rux_compute_espa_psa_h>(c.has_entry ? &entry : nullptr);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
}

// Each fixed kernel writes only Shift_val for components 0 to 2 and Clip_min on all six
// components, with tail (0, 12, 0). The entry is ignored, so the null pointer and a disabled entry
// must give the same words.
TEST(FixedEspa, EveryFieldButTheListedOnesIsZero) {
  using Run = Outcome (*)(const jeb_isp_vmo_run_kernels*);
  struct Case {
    const char* name;
    Run run;
    int32_t shift;     // Shift_val_comp_0..2
    int32_t clip_min;  // Clip_min_comp_0..5
  };
// Stringizes the kernel name for the trace and pastes it into both the record type and the compute
// function, so each row cannot pair a record with the wrong kernel.
#define ROW(k, s, c) \
  { #k, &io_test::run < jeb_rux_isp_##k##_t, &jeb_rux_compute_##k>, s, c }
  const std::vector<Case> cases = {
      ROW(espa_1_1, 0, 1),       ROW(espa_isa_bayer_a, 0, 0), ROW(espa_isa_ir_md, 0, 0), ROW(espa_isa_sis_a, 0, 0),
      ROW(espa_isa_sis_b, 0, 0), ROW(espa_isa_wb, 0, 0),      ROW(espa_psa_1, 0, 0),     ROW(espa_psa_4, 2, 0),
      ROW(espa_psa_5, 2, 0),     ROW(espa_psa_c, 2, 0),       ROW(espa_psa_d, 2, 0),     ROW(espa_psa_e, 2, 1),
      ROW(espa_psa_f, 2, 0),     ROW(espa_psa_g, 2, 0),
  };
#undef ROW
  // The entry is deliberately disabled, has depths 14 and 8, and carries another kernel's id, so
  // any read of it would show up as a different result.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_psa_4, 0, nullptr, 14, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t s = c.shift;
    const int32_t m = c.clip_min;
    const std::vector<int32_t> expected =
        with_tail(espa_words({{0}, {s, s, s, 0, 0, 0}, {m, m, m, m, m, m}, {0}, {0}, {0}}), 0, 12, 0);
    // The entry (here a disabled one with other depths) changes nothing.
    for (const jeb_isp_vmo_run_kernels* e :
         {static_cast<const jeb_isp_vmo_run_kernels*>(nullptr), static_cast<const jeb_isp_vmo_run_kernels*>(&entry)}) {
      const Outcome out = c.run(e);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, expected);
    }
  }
}

// A valid entry with a null record must still return -1, so the output-pointer check runs before
// any use of the entry.
TEST(EspaKernels, NullRecordIsRefused) {
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_1_0, 1, nullptr, 10, 12);
  EXPECT_EQ(jeb_rux_compute_espa_1_0(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_espa_psa_h(&entry, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_espa_psa_e(&entry, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_pixprecadapter_pregdc(&entry, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_shift14to16bit(&entry, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_convert16sto8u(&entry, nullptr), -1);
}

// ---- espa_isa_yuv classes ----

struct YuvCase {
  const char* name;
  int32_t enable;
  uint32_t input_bpp;
  uint32_t output_bpp;
  uint32_t limited;  // third metadata word
  uint32_t quantization_range;
  std::vector<int32_t> expected;
};

// The per-frame words: shift s on every component; with the limited range A, both clips on all
// six components with [0, clip], chroma offsets 16384 on components 2 and 5.
std::vector<int32_t> per_frame(int32_t s, bool limited, int32_t clip, int32_t range_reduction, int32_t resolution) {
  // The limited flag a enables both clips on every component. The chroma offsets o are only
  // applied in limited range, and the resolution word is forced to 0 in full range.
  const int32_t a = limited ? 1 : 0;
  const int32_t o = limited ? 16384 : 0;
  const int32_t c = limited ? clip : 0;
  return with_tail(espa_words({{0},
                               {s, s, s, s, s, s},
                               {a, a, a, a, a, a},
                               {a, a, a, a, a, a},
                               {0, 0, o, 0, 0, o},
                               {0, c, 0, c, 0, c, 0, c, 0, c, 0, c}}),
                   range_reduction, limited ? resolution : 0, 1);
}

// The record a disabled yuv entry must produce: all 45 words zero.
const std::vector<int32_t> kAllZero(45, 0);

// The rows follow shift = input − output depth held in [0, 7] (8 to 12 gives 0, 16 to 4 gives 12
// held at 7) and clip = 2^out − 1 held at 32767 above 30 bits. Range reduction is 1 only for
// limited range with quantization range 48 or 32. A limited word of 2 still counts as limited.
std::vector<YuvCase> yuv_cases() {
  return {
      {"no depths: 15 in and out, shift 0", 1, 0, 0, 0, 0, per_frame(0, false, 0, 0, 15)},
      {"14 to 10, limited, range 48", 1, 14, 10, 1, 48, per_frame(4, true, 1023, 1, 10)},
      {"14 to 10, limited, range 32", 1, 14, 10, 1, 32, per_frame(4, true, 1023, 1, 10)},
      {"limited, range 16: no reduction", 1, 14, 10, 1, 16, per_frame(4, true, 1023, 0, 10)},
      {"limited, range 33: no reduction", 1, 14, 10, 1, 33, per_frame(4, true, 1023, 0, 10)},
      {"full range with range 48: no reduction", 1, 14, 10, 0, 48, per_frame(4, false, 0, 0, 10)},
      {"8 to 12: never a left shift", 1, 8, 12, 1, 0, per_frame(0, true, 4095, 0, 12)},
      {"16 to 4: shift held at 7", 1, 16, 4, 2, 0, per_frame(7, true, 15, 0, 4)},
      {"output depth 30: the full mask", 1, 30, 30, 1, 0, per_frame(0, true, 1073741823, 0, 30)},
      {"output depth 31: clip held at 32767", 1, 31, 31, 1, 0, per_frame(0, true, 32767, 0, 31)},
      {"output depth 40: clip held at 32767", 1, 40, 40, 1, 0, per_frame(0, true, 32767, 0, 40)},
      {"disabled: every field 0", 0, 14, 10, 1, 48, kAllZero},
  };
}

// Compute is a template argument so a single function pointer type can drive the three yuv
// kernels, whose records differ in type.
template <typename Record,
          int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_media_format_t*, Record*)>
void check_yuv_kernel(jeb_rux_uuid uuid, int32_t stream_shift) {
  // One media record is reused across the loop; each case overwrites quantization_range before
  // running.
  auto media = std::make_unique<rux::jeb_rux_algo_media_format_t>();
  for (const YuvCase& c : yuv_cases()) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, nullptr, c.input_bpp, c.output_bpp);
    // The third metadata word is the limited-range selector read by these kernels.
    entry.metadata[2] = c.limited;
    media->quantization_range = c.quantization_range;
    const Outcome out = io_test::run_with<Record, rux::jeb_rux_algo_media_format_t, Compute>(&entry, media.get());
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
  }
  // Missing entry or media format: the stream-constant values (resolution 12, the kernel's shift).
  const int32_t s = stream_shift;
  const std::vector<int32_t> stream_constant =
      with_tail(espa_words({{0}, {s, s, s, 0, 0, 0}, {0}, {0}, {0}, {0}}), 0, 12, 0);
  // The enabled 14-to-10 entry would give per-frame shift 4, so getting the stream-constant words
  // with a null media record shows that both inputs are required.
  jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, 1, nullptr, 14, 10);
  Outcome out = io_test::run_with<Record, rux::jeb_rux_algo_media_format_t, Compute>(nullptr, media.get());
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.words, stream_constant);
  out = io_test::run_with<Record, rux::jeb_rux_algo_media_format_t, Compute>(&entry, nullptr);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.words, stream_constant);
}

TEST(EspaIsaYuv, ShiftClipOffsetAndRangeReduction) {
  // The stream-constant shift is 2 for yuv_c, 0 for the others.
  const struct {
    const char* name;
    void (*check)(jeb_rux_uuid, int32_t);
    jeb_rux_uuid uuid;
    int32_t stream_shift;
  } kernels[] = {
      {"espa_isa_yuv_a", &check_yuv_kernel<jeb_rux_isp_espa_isa_yuv_a_t, &jeb_rux_compute_espa_isa_yuv_a>,
       id::espa_isa_yuv_a, 0},
      {"espa_isa_yuv_b", &check_yuv_kernel<jeb_rux_isp_espa_isa_yuv_b_t, &jeb_rux_compute_espa_isa_yuv_b>,
       id::espa_isa_yuv_b, 0},
      {"espa_isa_yuv_c", &check_yuv_kernel<jeb_rux_isp_espa_isa_yuv_c_t, &jeb_rux_compute_espa_isa_yuv_c>,
       id::espa_isa_yuv_c, 2},
  };
  // Runs the shared yuv table against each kernel; only the stream-constant shift differs between
  // them.
  for (const auto& k : kernels) {
    SCOPED_TRACE(k.name);
    k.check(k.uuid, k.stream_shift);
  }
}

// The error log line must carry this kernel's name; the exact text is compared.
TEST(EspaIsaYuv, NullRecordLogsTheKernelName) {
  rux_test::LogCapture log;
  const rux::jeb_rux_algo_media_format_t* media = nullptr;
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_isa_yuv_b);
  EXPECT_EQ(jeb_rux_compute_espa_isa_yuv_b(&entry, media, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: espa_isa_yuv_b: no valid output pointer."});
}

// yuv_c has two compute stages, and only stage 1 depends on the entry. Running stage 0 and then
// stage 1 on the same sentinel record shows stage 1 overwriting the stage-0 values.
TEST(EspaIsaYuv, TwoStagesDrivenFromTheStructure) {
  auto structure = rux_test::make_structure();
  RuxKernel_espa_isa_yuv_c kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  jeb_isp_vmo_run_kernels entry = make_run_kernel(id::espa_isa_yuv_c, 1, nullptr, 12, 10);
  EXPECT_FALSE(kernel.wugIsChanged(&entry, structure.get(), 0));
  EXPECT_TRUE(kernel.wugIsChanged(&entry, structure.get(), 1));
  // Starting from sentinel values means any field the stage leaves untouched would fail the
  // equality checks rather than read as zero.
  jeb_rux_isp_espa_isa_yuv_c_t record = io_test::sentinel_record<jeb_rux_isp_espa_isa_yuv_c_t>();
  rux::jeb_rux_espa_isa_yuv_c_output output;
  output.setOutputDataBuffer(&record);
  // Stage 0 alone gives the stream-constant values, stage 1 the per-frame ones.
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), 0);
  EXPECT_EQ(record.Shift_val_comp_0, 2);
  EXPECT_EQ(record.output_resolution, 12);
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 1, &output), 0);
  EXPECT_EQ(record.Shift_val_comp_0, 2);  // 12 to 10
  // In the stage-0 layout, component 5's shift is 0, so the value 2 here can only come from the
  // per-frame write (12 − 10).
  EXPECT_EQ(record.Shift_val_comp_5, 2);
  EXPECT_EQ(record.output_resolution, 0);
  EXPECT_EQ(record.MSB_alignment_en, 1);
}

// ---- pixel precision adapters and the shift kernels ----

TEST(PixelPrecisionAdapters, FixedPrecisions) {
  using Run = Outcome (*)(const jeb_isp_vmo_run_kernels*);
  // Each adapter writes a fixed seven-word record that the entry cannot alter: the null pointer
  // and a disabled entry must match.
  struct Case {
    const char* name;
    Run run;
    std::vector<int32_t> expected;  // in, out, min, is_bayer, clip_to_us, shift_len, shift_val
  };
// As in FixedEspa, the kernel name picks the record type, the compute function and the trace
// label; the trailing arguments become the expected words.
#define ROW(k, ...)                                                                 \
  {                                                                                 \
#k, &io_test::run < jeb_rux_isp_##k##_t, &jeb_rux_compute_##k>, { __VA_ARGS__ } \
  }
  const std::vector<Case> cases = {
      ROW(vmo_pixprecadapter, 14, 16, 16, 0, 0, 0, 0),
      ROW(vmo_pixprecadapter_postvcr, 16, 16, 16, 0, 0, 0, 0),
      ROW(vmo_pixprecadapter_precropstills, 16, 16, 16, 1, 0, 0, 0),
      ROW(vmo_pixprecadapter_precropvideo, 16, 16, 16, 0, 0, 0, 0),
      ROW(vmo_pixprecadapter_precsc2, 16, 16, 16, 0, 0, 0, 0),
      ROW(vmo_pixprecadapter_pregdc, 14, 13, 13, 0, 0, 0, 1),
      ROW(vmo_pixprecadapter_prevcud, 16, 16, 16, 0, 0, 0, 0),
      ROW(vmo_pixprecadapter_prewb, 16, 16, 16, 0, 0, 0, 0),
      ROW(pixprecadapter_post_sis, 16, 16, 16, 1, 0, 0, 0),
      ROW(pixprecadapter_s2v_c, 16, 16, 16, 0, 0, 0, 0),
      ROW(pixprecadapter_v2s_4, 16, 16, 16, 0, 0, 0, 0),
      ROW(spa_sis_a, 16, 14, 14, 0, 0, 0, 0),
  };
#undef ROW
  jeb_isp_vmo_run_kernels disabled = make_run_kernel(id::spa_sis_a, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const jeb_isp_vmo_run_kernels* e : {static_cast<const jeb_isp_vmo_run_kernels*>(nullptr),
                                             static_cast<const jeb_isp_vmo_run_kernels*>(&disabled)}) {
      const Outcome out = c.run(e);
      EXPECT_EQ(out.status, 0);
      EXPECT_EQ(out.words, c.expected);
    }
  }
}

// Bypass is set only when an entry is present with enable 0; a missing entry behaves as enabled.
TEST(ShiftKernels, BypassOnlyForAPresentDisabledEntry) {
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    std::vector<int32_t> expected;  // m_bypass, m_shiftmode, m_isbayer
  };
  const std::vector<Case> cases = {
      {"no entry", false, 1, {0, 0, 0}},
      {"enabled", true, 1, {0, 0, 0}},
      {"disabled", true, 0, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same entry feeds both kernels even though its id names shift14to16bit.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(id::vmo_shift14to16bit, c.enable);
    const Outcome out = io_test::run<jeb_rux_isp_vmo_shift14to16bit_t, &jeb_rux_compute_vmo_shift14to16bit>(
        c.has_entry ? &entry : nullptr);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.words, c.expected);
    // convert16sto8u yields a single zero word whatever the entry.
    const Outcome convert = io_test::run<jeb_rux_isp_vmo_convert16sto8u_t, &jeb_rux_compute_vmo_convert16sto8u>(
        c.has_entry ? &entry : nullptr);
    EXPECT_EQ(convert.status, 0);
    EXPECT_EQ(convert.words, std::vector<int32_t>{0});
  }
}

}  // namespace
