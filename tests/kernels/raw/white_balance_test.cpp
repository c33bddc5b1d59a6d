// White-balance kernels: the eight-channel gain bank of vmo_wb, vmo_wb_stills, wb_sis and wb_1_1,
// the mantissa-and-shift gains of hdr_wb_1 and the Q10 gains of ldr_wb_1. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernels/raw/hdr_wb_1.h"
#include "kernels/raw/vmo_wb.h"
#include "kernels/raw/wb_1_1.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/black_level_wb.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// The value of a field that a kernel left alone.
constexpr int32_t kUnset = rux_test::kUntouched;
// Every field of the record is overwritten through rux_test::poison, and the checks below compare
// any field a kernel leaves alone against kUnset, so these checks assume poison leaves kUnset in
// each int32 field.
template <typename Record>
void fill_unset(Record* record) {
  rux_test::poison(*record);
}

// The channel of each pixel of the 4x4 Gr R / B Gb cell: Gr 0, Gb 1, B 3, R 4.
constexpr int32_t kIndexMap[16] = {0, 4, 0, 4, 3, 1, 3, 1, 0, 4, 0, 4, 3, 1, 3, 1};

// Float gains per Bayer channel, in the field order that gains_record copies. In the eight-channel
// kernels 1.0 becomes 4096 (Q12), so 1.5 becomes 6144.
struct Gains {
  float gr, r, b, gb;
};
// gr 1.0, r 2.0, b 1.5, gb 1.0: channels Gr 4096, Gb 4096, 0, B 6144, R 8192, 0, 0, 0.
constexpr Gains kGains{1.0f, 2.0f, 1.5f, 1.0f};

// Builds any gains record type that has gr, r, b and gb fields from the same Gains. This lets one
// table drive both the accurate and the plain gains records. Only those four fields are set.
template <typename GainsRecord>
GainsRecord gains_record(const Gains& g) {
  GainsRecord record;
  record.gr = g.gr;
  record.r = g.r;
  record.b = g.b;
  record.gb = g.gb;
  return record;
}

// ---------------------------------------------------------------------------------------------
// vmo_wb family

struct EightChannel {
  // Expected bypass register: 0 when the gains apply, 1 when the block is bypassed.
  int32_t bypass;
  // Expected gainch0 to gainch7 in register order. The channel of each slot is the one kIndexMap
  // gives: Gr 0, Gb 1, B 3, R 4. Slots 2, 5, 6 and 7 have no pixel.
  int32_t gains[8];
  // Expected sensormode register. Every written set in this file expects 1.
  int32_t sensormode;
  bool map;  // the index map written (else every entry left unset)
};

// kGains in Q12: gr 1.0 to ch0 4096, gb 1.0 to ch1 4096, b 1.5 to ch3 6144, r 2.0 to ch4 8192. The
// unused channels are written as 0.
constexpr EightChannel kComputed{0, {4096, 4096, 0, 6144, 8192, 0, 0, 0}, 1, true};
// The same computed gains with bypass 1. vmo_wb_stills and wb_sis still write the gains when their
// entry is disabled.
constexpr EightChannel kComputedBypassed{1, {4096, 4096, 0, 6144, 8192, 0, 0, 0}, 1, true};
// A fixed set that does not follow kGains. Unused channels hold 1, and B and R hold their own
// values. vmo_wb writes it when no gains are given, and so does the class's stream-constant stage.
constexpr EightChannel kStartingSet{0, {4096, 4096, 1, 6200, 7573, 1, 1, 1}, 1, true};
// Bypass on with every one of the eight channels at unity 4096. vmo_wb writes this when its entry
// is disabled but gains are present.
constexpr EightChannel kNoOpSet{1, {4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096}, 1, true};
// Nothing written: the kernel returned before touching the record, so even the index map must
// still read kUnset.
constexpr EightChannel kUntouched{
    kUnset, {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}, kUnset, false};

// Gathers the eight channel registers into an array so that one loop can report which channel
// index differs. Map entries are checked against kIndexMap only when the case expects the map to
// be written.
void expect_vmo_wb(const jeb_rux_isp_vmo_wb_t& r, const EightChannel& want, const std::string& name) {
  EXPECT_EQ(r.m_bypass, want.bypass) << name;
  const int32_t got[8] = {r.m_gainch0, r.m_gainch1, r.m_gainch2, r.m_gainch3,
                          r.m_gainch4, r.m_gainch5, r.m_gainch6, r.m_gainch7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want.gains[i]) << name << " channel " << i;
  EXPECT_EQ(r.m_sensormode, want.sensormode) << name;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.m_wbindmat[i], want.map ? kIndexMap[i] : kUnset) << name << " map " << i;
}

// The three compute functions of the family, each on its own record type and gains type.
using FamilyCompute = int32_t (*)(const jeb_isp_vmo_run_kernels*, const Gains*, jeb_rux_isp_vmo_wb_t*);

// Adapts each family compute to the FamilyCompute signature. It builds the kernel's own gains type
// from Gains, passes a null gains pointer through as null, and runs the kernel on its own Record
// type. The static_cast shows Record is, or derives from, jeb_rux_isp_vmo_wb_t.
template <typename Record, typename GainsRecord, typename Fn>
int32_t run_family(Fn compute, const jeb_isp_vmo_run_kernels* entry, const Gains* gains, jeb_rux_isp_vmo_wb_t* record) {
  // Gains{} only gives the conversion something to read when gains is null. That built record is
  // never passed on in that case.
  const GainsRecord g = gains_record<GainsRecord>(gains != nullptr ? *gains : Gains{});
  const GainsRecord* g_ptr = gains != nullptr ? &g : nullptr;
  // A null record goes straight through, so the kernel's own null-output path runs rather than a
  // check in this helper.
  if (record == nullptr) return compute(entry, g_ptr, nullptr);
  Record own;
  // Copies the poisoned base fields into the kernel's record first. Without this, fields the
  // kernel leaves alone would not read kUnset after the copy back.
  static_cast<jeb_rux_isp_vmo_wb_t&>(own) = *record;
  // Only the jeb_rux_isp_vmo_wb_t part comes back to the caller when own is assigned to *record,
  // so fields beyond the base are not checked.
  const int32_t status = compute(entry, g_ptr, &own);
  *record = own;
  return status;
}
// vmo_wb reads the accurate gains record.
int32_t vmo_wb(const jeb_isp_vmo_run_kernels* e, const Gains* g, jeb_rux_isp_vmo_wb_t* r) {
  return run_family<jeb_rux_isp_vmo_wb_t, rux::jeb_rux_algo_wb_gains_accurate_t>(&jeb_rux_compute_vmo_wb, e, g, r);
}
// vmo_wb_stills also reads the accurate gains record.
int32_t vmo_wb_stills(const jeb_isp_vmo_run_kernels* e, const Gains* g, jeb_rux_isp_vmo_wb_t* r) {
  return run_family<jeb_rux_isp_vmo_wb_stills_t, rux::jeb_rux_algo_wb_gains_accurate_t>(&jeb_rux_compute_vmo_wb_stills,
                                                                                        e, g, r);
}
// wb_sis reads the plain gains type. The dispatch test further down shows it ignores the accurate
// slot.
int32_t wb_sis(const jeb_isp_vmo_run_kernels* e, const Gains* g, jeb_rux_isp_vmo_wb_t* r) {
  return run_family<jeb_rux_isp_wb_sis_t, rux::jeb_rux_algo_wb_gains_t>(&jeb_rux_compute_wb_sis, e, g, r);
}

// How the run-kernel entry is given: with its enable flag at 1, with it at 0, or as a null
// pointer.
enum class Entry { kEnabled, kDisabled, kMissing };

// In all three kernels a missing entry acts like an enabled one. When disabled with gains, vmo_wb
// writes the unity no-op set, while the other two write the computed gains with bypass 1. Without
// gains, vmo_wb falls back to the starting set with status 0, but vmo_wb_stills and wb_sis return
// -1 and write nothing. No case logs.
TEST(VmoWbFamily, GainsMissingInputsAndDisabledKernel) {
  struct Case {
    const char* name;
    FamilyCompute compute;
    Entry entry;
    bool gains;
    int32_t status;
    EightChannel want;
  };
  const Case cases[] = {
      {"vmo_wb enabled", vmo_wb, Entry::kEnabled, true, 0, kComputed},
      {"vmo_wb without entry", vmo_wb, Entry::kMissing, true, 0, kComputed},
      {"vmo_wb disabled", vmo_wb, Entry::kDisabled, true, 0, kNoOpSet},
      {"vmo_wb without gains", vmo_wb, Entry::kEnabled, false, 0, kStartingSet},
      {"vmo_wb disabled without gains", vmo_wb, Entry::kDisabled, false, 0, kStartingSet},
      {"vmo_wb_stills enabled", vmo_wb_stills, Entry::kEnabled, true, 0, kComputed},
      {"vmo_wb_stills without entry", vmo_wb_stills, Entry::kMissing, true, 0, kComputed},
      {"vmo_wb_stills disabled", vmo_wb_stills, Entry::kDisabled, true, 0, kComputedBypassed},
      {"vmo_wb_stills without gains", vmo_wb_stills, Entry::kEnabled, false, -1, kUntouched},
      {"wb_sis enabled", wb_sis, Entry::kEnabled, true, 0, kComputed},
      {"wb_sis without entry", wb_sis, Entry::kMissing, true, 0, kComputed},
      {"wb_sis disabled", wb_sis, Entry::kDisabled, true, 0, kComputedBypassed},
      {"wb_sis without gains", wb_sis, Entry::kEnabled, false, -1, kUntouched},
  };
  for (const Case& c : cases) {
    // The vmo_wb id is used for all three functions here, and only the enable flag varies between
    // cases.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb, c.entry == Entry::kDisabled ? 0 : 1);
    jeb_rux_isp_vmo_wb_t record;
    fill_unset(&record);
    // Collects log lines for the lifetime of this loop iteration. The check after the call expects
    // none.
    rux_test::LogCapture log;
    EXPECT_EQ(c.compute(c.entry == Entry::kMissing ? nullptr : &entry, c.gains ? &kGains : nullptr, &record), c.status)
        << c.name;
    expect_vmo_wb(record, c.want, c.name);
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

// Q12 gains are held between 4096 (unity) and 65535. A gain below 1 is raised rather than written
// below unity.
TEST(VmoWbFamily, GainsAreHeldToTheQ12Range) {
  // Gr 0.5 -> 2048 raised to 4096; R 20 -> 81920 and Gb 16 -> 65536 lowered to 65535; B 1.0 -> 4096.
  const Gains gains{0.5f, 20.0f, 1.0f, 16.0f};
  const EightChannel want{0, {4096, 65535, 0, 4096, 65535, 0, 0, 0}, 1, true};
  // The same clamped registers are expected from all three kernels.
  for (FamilyCompute compute : {vmo_wb, vmo_wb_stills, wb_sis}) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb);
    jeb_rux_isp_vmo_wb_t record;
    fill_unset(&record);
    EXPECT_EQ(compute(&entry, &gains, &record), 0);
    expect_vmo_wb(record, want, "clamped");
  }
}

// All three kernels return -1 on a null record. Only vmo_wb logs, and its single line is at level
// 0.
TEST(VmoWbFamily, NullRecordFailsAndOnlyTheClassLogs) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb);
  struct Case {
    FamilyCompute compute;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {vmo_wb, {"JEBRUX: ERROR: vmo_wb: no valid output pointer."}},
      {vmo_wb_stills, {}},
      {wb_sis, {}},
  };
  for (const Case& c : cases) {
    rux_test::LogCapture log;
    EXPECT_EQ(c.compute(&entry, &kGains, nullptr), -1);
    EXPECT_EQ(log.texts(), c.log);
    // The level check only runs for lines that were captured, so it has effect only in the vmo_wb
    // case.
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, 0);
  }
}

// The class has two compute stages, and its change test for stage 1 answers true whether or not
// the gains slot is filled. The stream-constant stage writes kStartingSet even though kGains are
// handed to it.
TEST(VmoWbClass, StreamConstantStageWritesTheStartingSetAndStagesAlwaysChange) {
  RuxKernel_vmo_wb kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb);
  // The per-frame stage runs on every frame, with or without the gains.
  auto structure = rux_test::make_structure();
  *rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure) = gains;
  EXPECT_TRUE(kernel.wugIsChanged(&entry, structure.get(), 1));
  // Clearing this row of algo_record_slots removes the accurate gains from the structure as the
  // kernel sees it.
  structure->algo_record_slots[rux::algo_record_info<rux::jeb_rux_algo_wb_gains_accurate_t>::row] = nullptr;
  EXPECT_TRUE(kernel.wugIsChanged(&entry, structure.get(), 1));

  jeb_rux_isp_vmo_wb_t record;
  fill_unset(&record);
  rux::jeb_rux_vmo_wb_output output;
  output.setOutputDataBuffer(&record);
  // The stage is given kGains, yet the starting set comes out, so this stage does not use the
  // gains' values.
  EXPECT_EQ(kernel.jeb_wug_compute_vmo_wb_stream_constant(&entry, {&gains}, &output), 0);
  expect_vmo_wb(record, kStartingSet, "stream constant");
}

// ---------------------------------------------------------------------------------------------
// wb_1_1

void expect_wb_1_1(const jeb_rux_isp_wb_1_1_t& r, const EightChannel& want, const std::string& name) {
  // Same checks as expect_vmo_wb, over the wb_1_1 record's unprefixed field names.
  EXPECT_EQ(r.bypass, want.bypass) << name;
  const int32_t got[8] = {r.gainch0, r.gainch1, r.gainch2, r.gainch3, r.gainch4, r.gainch5, r.gainch6, r.gainch7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], want.gains[i]) << name << " channel " << i;
  EXPECT_EQ(r.sensormode, want.sensormode) << name;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.wbindmat[i], want.map ? kIndexMap[i] : kUnset) << name << " map " << i;
}

// Only the bypass written.
constexpr EightChannel kBypassOnly{1, {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}, kUnset, false};

// Zeroes the whole parsed record so that only enable differs between cases. The change test below
// treats only enable 1 as companded.
vuq_parsed_pipe_compand_t pipe_compand(uint8_t enable) {
  vuq_parsed_pipe_compand_t compand;
  std::memset(&compand, 0, sizeof compand);
  compand.enable = enable;
  return compand;
}

// jeb_rux_compute_wb_1_1 gives kComputed with entry and gains present, whatever the compand. A
// disabled entry, a null entry or null gains each write only bypass 1, and all of them still
// return 0. A null entry here bypasses, whereas the vmo_wb family computes.
TEST(Wb11, EntryRunsBothStagesWhateverThePipeCompand) {
  enum class Compand { kNone, kEnabled, kDisabled };
  struct Case {
    const char* name;
    Entry entry;
    bool gains;
    Compand compand;
    EightChannel want;
  };
  const Case cases[] = {
      {"enabled", Entry::kEnabled, true, Compand::kNone, kComputed},
      // Stage 0 bypasses the block for the companded pipe; stage 1 turns it back on.
      {"pipe compand enabled", Entry::kEnabled, true, Compand::kEnabled, kComputed},
      {"pipe compand disabled", Entry::kEnabled, true, Compand::kDisabled, kComputed},
      {"disabled", Entry::kDisabled, true, Compand::kNone, kBypassOnly},
      {"without entry", Entry::kMissing, true, Compand::kEnabled, kBypassOnly},
      {"without gains", Entry::kEnabled, false, Compand::kNone, kBypassOnly},
  };
  const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1, c.entry == Entry::kDisabled ? 0 : 1);
    // Compand::kNone still builds a record with enable 0, but the call below passes null in its
    // place.
    const vuq_parsed_pipe_compand_t compand = pipe_compand(c.compand == Compand::kEnabled ? 1 : 0);
    jeb_rux_isp_wb_1_1_t record;
    fill_unset(&record);
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_wb_1_1(c.entry == Entry::kMissing ? nullptr : &entry, c.gains ? &gains : nullptr,
                                     c.compand == Compand::kNone ? nullptr : &compand, &record),
              0)
        << c.name;
    expect_wb_1_1(record, c.want, c.name);
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

// A null record is the only failure path here. It returns -1 with one level-0 line naming wb_1_1.
TEST(Wb11, NullRecordFails) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1);
  const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_wb_1_1(&entry, &gains, nullptr, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: wb_1_1: no valid output pointer.");
}

// The stage-1 change test answers false only when the compand record is present and its enable is
// exactly 1. An absent record, enable 0 or enable 2 all count as changed.
TEST(Wb11, ChangeTestFollowsThePipeCompand) {
  rux::RuxKernel_wb_1_1 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  struct Case {
    bool present;
    uint8_t enable;
    bool changed;
  };
  // Each entry is present, enable, expected change.
  const Case cases[] = {{false, 0, true}, {true, 0, true}, {true, 1, false}, {true, 2, true}};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1);
  const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
  for (const Case& c : cases) {
    const vuq_parsed_pipe_compand_t compand = pipe_compand(c.enable);
    EXPECT_EQ(kernel.isChanged_wb_1_1(&entry, {&gains, c.present ? &compand : nullptr}), c.changed)
        << int(c.present) << " " << int(c.enable);
  }
}

// An outside driver runs stage 0, then each further stage whose change test answers true: while
// the pipe compand is enabled the block stays bypassed with its gains untouched.
TEST(Wb11, StageDriverKeepsTheBypassWhileThePipeIsCompanded) {
  struct Case {
    uint8_t compand_enable;
    EightChannel want;
  };
  const Case cases[] = {{1, kBypassOnly}, {0, kComputed}};
  for (const Case& c : cases) {
    auto structure = rux_test::make_structure();
    *rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure) =
        gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
    const vuq_parsed_pipe_compand_t compand = pipe_compand(c.compand_enable);
    // The structure holds a pointer to the local compand record, which lives as long as the
    // structure within this iteration.
    structure->direct_results.vuq_pipe_compand = &compand;
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1);

    jeb_rux_isp_wb_1_1_t record;
    fill_unset(&record);
    rux::jeb_rux_wb_1_1_output output;
    output.setOutputDataBuffer(&record);
    rux::RuxKernel_wb_1_1 kernel;
    // Stage 0 always runs. With compand 1 it leaves the block bypassed, and stage 1 is then
    // skipped because its change test answers false, giving kBypassOnly. With compand 0, stage 1
    // runs and writes the full computed set.
    EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), 0);
    // Starts from stage 1 because stage 0 was run unconditionally above, and goes up to
    // getNumCompute, which is 2.
    for (unsigned int i = 1; i < kernel.getNumCompute(); ++i) {
      if (kernel.wugIsChanged(&entry, structure.get(), i)) {
        EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), i, &output), 0);
      }
    }
    expect_wb_1_1(record, c.want, c.compand_enable != 0 ? "companded" : "linear");
  }
}

// An output object whose buffer was never set makes stage 1 return -1.
TEST(Wb11, OutputObjectWithoutRecordLogsTheKernelsMessage) {
  auto structure = rux_test::make_structure();
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1);
  rux::jeb_rux_wb_1_1_output output;  // no record set
  rux::RuxKernel_wb_1_1 kernel;
  rux_test::LogCapture log;
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 1, &output), -1);
  // The message is matched character for character, so it must follow any change to the kernel's
  // text. That text differs from the one jeb_rux_compute_wb_1_1 logs.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: wb_1_1: no valid output point32_ter."});
}

// ---------------------------------------------------------------------------------------------
// hdr_wb_1

TEST(HdrWb1, FloorLog2) {
  struct Case {
    int a;
    int want;
  };
  // Each pair is input, expected result. Values on either side of each power of two check where
  // the result steps up.
  const Case cases[] = {{0, -1}, {1, 0},   {2, 1},   {3, 1},      {7, 2},      {8, 3},        {15, 3},
                        {16, 4}, {255, 7}, {256, 8}, {65535, 15}, {65536, 16}, {1 << 24, 24}, {2147483647, 30}};
  for (const Case& c : cases) EXPECT_EQ(rux::hdr_wb_1::floorLog2(c.a), c.want) << c.a;
}

TEST(HdrWb1, FixedPointGain) {
  struct Case {
    double gain;
    int mantissa;
    int shift;
  };
  const Case cases[] = {
      {1.0, 16384, 1},                       // 1 / 2 x 32768
      {0.5, 16384, 0},                       // floor 0: shift 0, 0.5 x 32768
      {0.75, 24576, 0},    {2.0, 16384, 2},  // floor 2: shift 2, 2 / 4 x 32768
      {3.0, 24576, 2},                       // floor 3: shift 2
      {100.0, 25600, 7},                     // floor 100: shift 7, 100 / 128 x 32768
      {1.99999, 32767, 1},                   // 1.99999 / 2 x 32768 = 32767.84 rounds to 32768, capped
      {0.0, 0, 0},         {-1.0, 0, 0},     // negative gains count as 0
      {1e12, 32767, 31},                     // floor saturates at 2^31 - 1: shift 31, mantissa capped
  };
  for (const Case& c : cases) {
    // Starting both outputs at -7 shows that the function writes them even when the answer is 0.
    int mantissa = -7;
    int shift = -7;
    rux::hdr_wb_1::fixedPtGain(c.gain, mantissa, shift);
    EXPECT_EQ(mantissa, c.mantissa) << c.gain;
    EXPECT_EQ(shift, c.shift) << c.gain;
  }
}

// Register order: the four gains R, Gr, Gb, B, then their shifts, then the clip value.
struct HdrWb1Regs {
  int32_t gain_R, gain_Gr, gain_Gb, gain_B, shift_R, shift_Gr, shift_Gb, shift_B, clipval;
};
// Unity gain (16384 with shift 1 is 1.0 by the split above) and no clip, at the largest int32.
// This is what a disabled kernel writes, and also what a normalisation that cannot proceed writes.
constexpr HdrWb1Regs kHdrNoOp{16384, 16384, 16384, 16384, 1, 1, 1, 1, 2147483647};

// With normalisation on, each gain is scaled by W / A. Here A = (saturation - black) x 2^(MSBalign
// - bits), with MSBalign 0 meaning the bit depth itself, and W = 2^MSBalign - 1. The clip is
// 2^MSBalign - 1 when clipping is on, else the largest int32. Input bits of 1 or above 30 give way
// to the sensor's depth, and with no usable depth at all, 20 bits are used. Every case returns 0,
// even when the no-op set is written.
TEST(HdrWb1, GainsShiftsAndClip) {
  struct Case {
    const char* name;
    int32_t enable;
    uint32_t input_bpp;
    int sensor_bit_depth;  // -1: no general data
    bool black;
    float cc[4];
    bool gains;
    Gains g;
    bool tuning;
    int32_t params[5];  // enable, clip_enable, normsatval_enable, satval0, MSBalign
    HdrWb1Regs want;
  };
  const Case cases[] = {
      // full 1023, black 64, A = 959, W = 1023: factor 1023 / 959 = 1.06674.
      // R 2 -> 2.13347: shift 2, 2.13347 / 4 x 32768 = 17477.4; Gr 1 -> 1.06674: shift 1, 17477.4;
      // Gb 0.5 -> 0.53337: shift 0, 17477.4; B 1.5 -> 1.60010: shift 1, 26216.1. Clip 2^10 - 1.
      {"normalised, 10 bits, black 64",
       1,
       10,
       -1,
       true,
       {64, 0, 0, 0},
       true,
       {1.0f, 2.0f, 1.5f, 0.5f},
       true,
       {1, 1, 1, 0, 0},
       {17477, 17477, 17477, 26216, 2, 1, 0, 1, 1023}},
      // No normalisation; the sensor's 12 bits as the input bits are 0. R 2.5: shift 2, 20480;
      // Gb 4: shift 3, 16384; B 0.75: shift 0, 24576. Clip 2^12 - 1.
      {"plain gains, sensor bit depth",
       1,
       0,
       12,
       false,
       {},
       true,
       {1.0f, 2.5f, 0.75f, 4.0f},
       true,
       {1, 1, 0, 0, 0},
       {20480, 16384, 16384, 24576, 2, 1, 3, 0, 4095}},
      // black max(10.5, 20, 5, -3) = 20, sat 1000: A = 980 x 2^(16 - 10) = 62720, W = 65535;
      // factor 1.044882. R 3 -> 3.13465: shift 2, 25679.0; the others 1.04488: shift 1, 17119.3.
      {"aligned to 16 bits, saturation value, no clip",
       1,
       10,
       -1,
       true,
       {10.5f, 20, 5, -3},
       true,
       {1.0f, 3.0f, 1.0f, 1.0f},
       true,
       {1, 0, 1, 1000, 16},
       {25679, 17119, 17119, 17119, 2, 1, 1, 1, 2147483647}},
      // Gains 1.0; satval0 5000 above full 4095: sat 4095, A = 4095 x 2^8 = 1048320, W = 2^20 - 1:
      // 16384 x 1048575 / 1048320 = 16387.99. Clip 2^20 - 1.
      {"missing gains, saturation value above full scale",
       1,
       12,
       -1,
       false,
       {},
       false,
       {},
       true,
       {1, 1, 1, id::packer_isa_yuv_b, 20},
       {16388, 16388, 16388, 16388, 1, 1, 1, 1, 1048575}},
      // Built-in tuning: MSBalign 30. A = 1023 x 2^20, W = 2^30 - 1: 16384 x W / A = 16400.02.
      {"built-in tuning",
       1,
       10,
       -1,
       false,
       {},
       true,
       {1.0f, 1.0f, 1.0f, 1.0f},
       false,
       {},
       {16400, 16400, 16400, 16400, 1, 1, 1, 1, 1073741823}},
      {"input bits above 30 give way to the sensor's",
       1,
       40,
       12,
       false,
       {},
       true,
       {1.0f, 1.0f, 1.0f, 1.0f},
       true,
       {1, 1, 0, 0, 0},
       {16384, 16384, 16384, 16384, 1, 1, 1, 1, 4095}},
      {"no usable bit depth: 20 bits",
       1,
       40,
       31,
       false,
       {},
       true,
       {1.0f, 1.0f, 1.0f, 1.0f},
       true,
       {1, 1, 0, 0, 0},
       {16384, 16384, 16384, 16384, 1, 1, 1, 1, 1048575}},
      {"one input bit gives way to the sensor's",
       1,
       1,
       12,
       false,
       {},
       true,
       {1.0f, 1.0f, 1.0f, 1.0f},
       true,
       {1, 1, 0, 0, 0},
       {16384, 16384, 16384, 16384, 1, 1, 1, 1, 4095}},
      {"MSBalign above its range is held to 30",
       1,
       10,
       -1,
       false,
       {},
       true,
       {1.0f, 1.0f, 1.0f, 1.0f},
       true,
       {1, 1, 0, 0, 45},
       {16384, 16384, 16384, 16384, 1, 1, 1, 1, 1073741823}},
      {"disabled entry", 0, 10, -1, false, {}, true, {1.0f, 2.0f, 1.0f, 1.0f}, true, {1, 1, 1, 0, 0}, kHdrNoOp},
      {"disabled tuning", 1, 10, -1, false, {}, true, {1.0f, 2.0f, 1.0f, 1.0f}, true, {0, 1, 1, 0, 0}, kHdrNoOp},
      {"MSBalign below the bit depth",
       1,
       10,
       -1,
       false,
       {},
       true,
       {1.0f, 2.0f, 1.0f, 1.0f},
       true,
       {1, 1, 1, 0, 8},
       kHdrNoOp},
      {"black at full scale",
       1,
       10,
       -1,
       true,
       {1023, 0, 0, 0},
       true,
       {1.0f, 2.0f, 1.0f, 1.0f},
       true,
       {1, 1, 1, 0, 0},
       kHdrNoOp},
      // A = 0.5: less than one code between black and saturation.
      {"black half a code below full scale",
       1,
       10,
       -1,
       true,
       {0, 0, 1022.5f, 0},
       true,
       {1.0f, 2.0f, 1.0f, 1.0f},
       true,
       {1, 1, 1, 0, 0},
       kHdrNoOp},
  };
  for (const Case& c : cases) {
    // make_run_kernel's last argument sets the entry's input bits, which the kernel prefers over
    // the sensor's when in range.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_wb_1, c.enable, nullptr, c.input_bpp);
    vuq_general_data_t sensor;
    std::memset(&sensor, 0, sizeof sensor);
    // The -1 depth becomes a uint16 value here, but those cases pass no general data at all.
    sensor.bit_depth = static_cast<uint16_t>(c.sensor_bit_depth);
    // Four black-level components. The kernel takes their largest, as the 10.5, 20, 5, -3 case
    // works out.
    rux::jeb_rux_algo_global_black_level_t black{c.cc[0], c.cc[1], c.cc[2], c.cc[3]};
    const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(c.g);
    const rux::jeb_rux_algo_hdr_wb_1_t tuning{c.params[0], c.params[1], c.params[2], c.params[3], c.params[4]};
    jeb_rux_isp_hdr_wb_1_t record;
    fill_unset(&record);
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_hdr_wb_1(&entry, c.sensor_bit_depth >= 0 ? &sensor : nullptr, c.gains ? &gains : nullptr,
                                       c.black ? &black : nullptr, c.tuning ? &tuning : nullptr, &record),
              0)
        << c.name;
    // Gathered into one struct only to mirror the expected layout, then checked field by field so
    // that a failure names the register.
    const HdrWb1Regs got{record.gain_R,        record.gain_Gr,      record.gain_Gb,
                         record.gain_B,        record.gain_shift_R, record.gain_shift_Gr,
                         record.gain_shift_Gb, record.gain_shift_B, record.clipval};
    EXPECT_EQ(got.gain_R, c.want.gain_R) << c.name;
    EXPECT_EQ(got.gain_Gr, c.want.gain_Gr) << c.name;
    EXPECT_EQ(got.gain_Gb, c.want.gain_Gb) << c.name;
    EXPECT_EQ(got.gain_B, c.want.gain_B) << c.name;
    EXPECT_EQ(got.shift_R, c.want.shift_R) << c.name;
    EXPECT_EQ(got.shift_Gr, c.want.shift_Gr) << c.name;
    EXPECT_EQ(got.shift_Gb, c.want.shift_Gb) << c.name;
    EXPECT_EQ(got.shift_B, c.want.shift_B) << c.name;
    EXPECT_EQ(got.clipval, c.want.clipval) << c.name;
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

// A missing entry or a missing record each fail with -1 and the same single message. With the
// entry missing, the record is left untouched.
TEST(HdrWb1, MissingEntryOrRecordFails) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_wb_1, 1, nullptr, 10);
  jeb_rux_isp_hdr_wb_1_t record;
  fill_unset(&record);
  const std::vector<std::string> message{"JEBRUX: ERROR: HDR_WB_1 ERROR: Necessary input not provided!"};
  {
    rux_test::LogCapture log;
    // Only the record is given, so the missing entry alone triggers the failure.
    EXPECT_EQ(jeb_rux_compute_hdr_wb_1(nullptr, nullptr, nullptr, nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), message);
    EXPECT_EQ(record.gain_R, kUnset);
    EXPECT_EQ(record.clipval, kUnset);
  }
  {
    rux_test::LogCapture log;
    // Only the record is missing here. The entry is valid and enabled with 10 input bits.
    EXPECT_EQ(jeb_rux_compute_hdr_wb_1(&entry, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(log.texts(), message);
  }
}

// ---------------------------------------------------------------------------------------------
// ldr_wb_1

struct LdrWb1Regs {
  // Q10 gains, with gain_fract giving the 10 fractional bits, so 1.0 is 1024. The saturation value
  // is held at most to 32767.
  int32_t gain_R, gain_Gr, gain_Gb, gain_B, gain_fract, saturation_value;
};
// Unity gains with no highlight clip. A disabled entry or disabled tuning writes this with status
// 0.
constexpr LdrWb1Regs kLdrUnity{1024, 1024, 1024, 1024, 10, 32767};
// A range error or a bad gain still leaves gain_fract written, so that register is set before the
// inputs are checked.
constexpr LdrWb1Regs kLdrFractOnly{kUnset, kUnset, kUnset, kUnset, 10, kUnset};
// With a required input missing, nothing at all is written.
constexpr LdrWb1Regs kLdrUntouched{kUnset, kUnset, kUnset, kUnset, kUnset, kUnset};

const char* const kNecessaryInput = "JEBRUX: ERROR: LDR_WB_1 ERROR: Necessary input not provided!";
const char* const kBitDepthRange =
    "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, bit depth outside of the permissible range!";
const char* const kBlackRange =
    "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, black level outside of the permissible range!";
const char* const kBlackAboveSat =
    "JEBRUX: ERROR: LDR_WB_1 ERROR: incorrect input, black level exceeds saturation point!";

// The scale factor is min(31.999023 / largest gain, full / ((saturation - black) x smallest
// gain)). Each register is round(gain x factor x 1024), capped at 32767. With clip_highlights the
// saturation register takes the saturation, else 32767. A saturation of 0 means full scale, and a
// value above full scale is held to it. With no general data, full scale is 1023 and black is 0.
// Gains above the bound, at zero or NaN fail with -1 and no log.
TEST(LdrWb1, GainsSaturationAndErrors) {
  enum Missing { kNone, kEntry, kTuning, kGains };
  struct Case {
    const char* name;
    int32_t enable;
    Missing missing;
    int32_t tuning[3];     // enable, saturation_value, clip_highlights
    int sensor_bit_depth;  // -1: no general data
    bool black;
    float cc[4];
    Gains g;
    int32_t status;
    LdrWb1Regs want;
    const char* log;
  };
  // A NaN gain must fail just as an out-of-range gain does, yet log nothing.
  const float nan = NAN;
  const Case cases[] = {
      // full 1023; black max(63.5, 10, 20, 30) = 63.5 rounds to 64; sat 1023.
      // factor = min(31.999023 / 2, 1023 / (959 x 1)) = 1.066736. R 2 x 1.066736 x 1024 = 2184.7,
      // Gr and Gb 1092.3, B 1.5 -> 1638.5 (1638.51).
      {"10 bits, black 64",
       1,
       kNone,
       {1, 0, 1},
       10,
       true,
       {63.5f, 10, 20, 30},
       {1.0f, 2.0f, 1.5f, 1.0f},
       0,
       {2185, 1092, 1092, 1639, 10, 1023},
       nullptr},
      // No general data: full 1023, black 0. factor = min(31.9990234375 / 16 = 1.99993896484375,
      // 1023 / (1023 x 0.5) = 2). R 32767; Gr, Gb 1023.97; B 8 x factor x 1024 = 16383.5 exactly,
      // rounded away from zero. No highlight clipping: 32767.
      {"largest gain bounds the factor",
       1,
       kNone,
       {1, 0, 0},
       -1,
       false,
       {},
       {0.5f, 16.0f, 8.0f, 0.5f},
       0,
       {32767, 1024, 1024, 16384, 10, 32767},
       nullptr},
      // sat 512: factor = 1023 / 512 = 1.998046875, every gain 2046.
      {"saturation value below full scale",
       1,
       kNone,
       {1, 512, 1},
       10,
       true,
       {0, 0, 0, 0},
       {1, 1, 1, 1},
       0,
       {2046, 2046, 2046, 2046, 10, 1023},
       nullptr},
      // 5000 held to 1023: factor 1.
      {"saturation value above full scale",
       1,
       kNone,
       {1, 5000, 1},
       10,
       false,
       {},
       {1, 1, 1, 1},
       0,
       {1024, 1024, 1024, 1024, 10, 1023},
       nullptr},
      // The 31.999023 bound itself is allowed: factor = min(1, 1023 / (1023 x 1)) = 1.
      {"largest gain at the bound",
       1,
       kNone,
       {1, 0, 1},
       -1,
       false,
       {},
       {1, 31.999023f, 1, 1},
       0,
       {32767, 1024, 1024, 1024, 10, 1023},
       nullptr},
      {"disabled tuning", 1, kNone, {0, 0, 1}, 10, false, {}, {1, 2, 1, 1}, 0, kLdrUnity, nullptr},
      {"disabled entry", 0, kNone, {1, 0, 1}, 10, false, {}, {1, 2, 1, 1}, 0, kLdrUnity, nullptr},
      {"bit depth 0", 1, kNone, {1, 0, 1}, 0, false, {}, {1, 1, 1, 1}, -1, kLdrFractOnly, kBitDepthRange},
      {"bit depth 16", 1, kNone, {1, 0, 1}, 16, false, {}, {1, 1, 1, 1}, -1, kLdrFractOnly, kBitDepthRange},
      {"black above full scale",
       1,
       kNone,
       {1, 0, 1},
       10,
       true,
       {1023.5f, 0, 0, 0},
       {1, 1, 1, 1},
       -1,
       kLdrFractOnly,
       kBlackRange},
      {"black below 0", 1, kNone, {1, 0, 1}, 10, true, {-1, -2, -3, -4}, {1, 1, 1, 1}, -1, kLdrFractOnly, kBlackRange},
      {"black at the saturation point",
       1,
       kNone,
       {1, 100, 1},
       10,
       true,
       {100, 0, 0, 0},
       {1, 1, 1, 1},
       -1,
       kLdrFractOnly,
       kBlackAboveSat},
      {"gain above 31.999023", 1, kNone, {1, 0, 1}, 10, false, {}, {1, 32.5f, 1, 1}, -1, kLdrFractOnly, nullptr},
      {"zero gain", 1, kNone, {1, 0, 1}, 10, false, {}, {1, 1, 1, 0}, -1, kLdrFractOnly, nullptr},
      {"NaN gain", 1, kNone, {1, 0, 1}, 10, false, {}, {1, 1, nan, 1}, -1, kLdrFractOnly, nullptr},
      {"no entry", 1, kEntry, {1, 0, 1}, 10, false, {}, {1, 1, 1, 1}, -1, kLdrUntouched, kNecessaryInput},
      {"no tuning", 1, kTuning, {1, 0, 1}, 10, false, {}, {1, 1, 1, 1}, -1, kLdrUntouched, kNecessaryInput},
      {"no gains", 1, kGains, {1, 0, 1}, 10, false, {}, {1, 1, 1, 1}, -1, kLdrUntouched, kNecessaryInput},
  };
  for (const Case& c : cases) {
    // Only the enable flag varies. The input bits are left to make_run_kernel's default, so the
    // sensor depth decides the full scale.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_wb_1, c.enable);
    vuq_general_data_t sensor;
    std::memset(&sensor, 0, sizeof sensor);
    // The -1 depth becomes a uint16 value here, but those cases pass no general data at all.
    sensor.bit_depth = static_cast<uint16_t>(c.sensor_bit_depth);
    const rux::jeb_rux_algo_global_black_level_t black{c.cc[0], c.cc[1], c.cc[2], c.cc[3]};
    const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(c.g);
    const rux::jeb_rux_algo_ldrwb_t tuning{c.tuning[0], c.tuning[1], c.tuning[2]};
    jeb_rux_isp_ldr_wb_1_t record;
    fill_unset(&record);
    rux_test::LogCapture log;
    // A missing entry, tuning or gains is passed as null, and each triggers kNecessaryInput before
    // any register is written.
    EXPECT_EQ(
        jeb_rux_compute_ldr_wb_1(c.missing == kEntry ? nullptr : &entry, c.sensor_bit_depth >= 0 ? &sensor : nullptr,
                                 c.missing == kGains ? nullptr : &gains, c.black ? &black : nullptr,
                                 c.missing == kTuning ? nullptr : &tuning, &record),
        c.status)
        << c.name;
    EXPECT_EQ(record.gain_R, c.want.gain_R) << c.name;
    EXPECT_EQ(record.gain_Gr, c.want.gain_Gr) << c.name;
    EXPECT_EQ(record.gain_Gb, c.want.gain_Gb) << c.name;
    EXPECT_EQ(record.gain_B, c.want.gain_B) << c.name;
    EXPECT_EQ(record.gain_fract, c.want.gain_fract) << c.name;
    EXPECT_EQ(record.saturation_value, c.want.saturation_value) << c.name;
    const std::vector<std::string> want_log =
        c.log != nullptr ? std::vector<std::string>{c.log} : std::vector<std::string>{};
    // A case with no message expects an empty log, so value errors on gains must stay silent.
    EXPECT_EQ(log.texts(), want_log) << c.name;
  }
}

// A null record is reported with the same necessary-input message as the other missing inputs.
TEST(LdrWb1, NullRecordFails) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_wb_1);
  const auto gains = gains_record<rux::jeb_rux_algo_wb_gains_accurate_t>(kGains);
  const rux::jeb_rux_algo_ldrwb_t tuning{1, 0, 1};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_ldr_wb_1(&entry, nullptr, &gains, nullptr, &tuning, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{kNecessaryInput});
}

// ---------------------------------------------------------------------------------------------
// Through the generated dispatch: each kernel reads its own inputs from the structure.

template <typename Record>
int32_t dispatch(jeb_rux_structure* structure, jeb_isp_vmo_run_kernels* entry, Record* record) {
  // The record goes in the output slot that kernel_slot gives for the entry's uuid. The generated
  // dispatcher then reads each kernel's inputs from the structure's own slots. The record must
  // outlive the call.
  structure->isp_output_slots[rux::kernel_slot(entry->kernel_uuid)] = record;
  return jeb_rux_run_compute_kernels_autogen(structure, entry);
}

TEST(WhiteBalanceDispatch, VmoWb) {
  auto structure = rux_test::make_structure();
  // Only r changes from the structure's defaults: 3.0 x 4096 = 12288 lands on R's channel 4, while
  // the unused channel 2 stays 0.
  rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure)->r = 3.0f;  // 12288
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb);
  jeb_rux_isp_vmo_wb_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.m_gainch4, 12288);
  EXPECT_EQ(record.m_gainch2, 0);
  EXPECT_EQ(record.m_bypass, 0);
}

TEST(WhiteBalanceDispatch, VmoWbStills) {
  auto structure = rux_test::make_structure();
  rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure)->b = 2.5f;  // 10240
  // With the entry disabled, the dispatched stills kernel still writes the gains (2.5 x 4096 =
  // 10240 on B's channel 3) with bypass 1, as in the table test.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_wb_stills, 0);
  jeb_rux_isp_vmo_wb_stills_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.m_gainch3, 10240);
  EXPECT_EQ(record.m_bypass, 1);
}

TEST(WhiteBalanceDispatch, WbSisReadsThePlainGains) {
  auto structure = rux_test::make_structure();
  // 2.0 x 4096 = 8192 on Gb's channel 1 proves the plain gains slot was read. Gr keeps its default
  // of 4096.
  rux_test::slot<rux::jeb_rux_algo_wb_gains_t>(*structure)->gb = 2.0f;           // 8192
  rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure)->gb = 3.0f;  // not read
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_sis);
  jeb_rux_isp_wb_sis_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.m_gainch1, 8192);
  EXPECT_EQ(record.m_gainch0, 4096);
}

TEST(WhiteBalanceDispatch, Wb11) {
  auto structure = rux_test::make_structure();
  rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure)->gr = 1.25f;  // 5120
  // With compand enabled, unlike the stage driver above, the dispatched run still ends with bypass
  // 0 and the computed gains: 1.25 x 4096 = 5120 on channel 0.
  const vuq_parsed_pipe_compand_t compand = pipe_compand(1);
  structure->direct_results.vuq_pipe_compand = &compand;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::wb_1_1);
  jeb_rux_isp_wb_1_1_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.gainch0, 5120);
  EXPECT_EQ(record.bypass, 0);
}

TEST(WhiteBalanceDispatch, HdrWb1) {
  // Default tuning (MSBalign 30, normalisation on) at 10 input bits: 16400 with shift 1 (see the
  // built-in tuning case above); clip 2^30 - 1.
  auto structure = rux_test::make_structure();
  // The entry's 10 input bits set the bit depth, since no general data is placed in the structure.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_wb_1, 1, nullptr, 10);
  jeb_rux_isp_hdr_wb_1_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.gain_R, 16400);
  EXPECT_EQ(record.gain_shift_R, 1);
  EXPECT_EQ(record.clipval, 1073741823);
}

// The largest gain is 2, so the first bound is 31.999023 / 2, about 16.0. The second is 1023 /
// (1023 x 1) = 1, taking the smaller: factor 1. So R = 2 x 1024 = 2048, Gr stays 1024, and the
// saturation register is 1023.
TEST(WhiteBalanceDispatch, LdrWb1) {
  // Default tuning, no sensor data: full 1023, black 0; r 2 gives factor min(16.0, 1) = 1: 2048.
  auto structure = rux_test::make_structure();
  rux_test::slot<rux::jeb_rux_algo_wb_gains_accurate_t>(*structure)->r = 2.0f;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_wb_1);
  jeb_rux_isp_ldr_wb_1_t record;
  fill_unset(&record);
  EXPECT_EQ(dispatch(structure.get(), &entry, &record), 0);
  EXPECT_EQ(record.gain_R, 2048);
  EXPECT_EQ(record.gain_Gr, 1024);
  EXPECT_EQ(record.saturation_value, 1023);
}

}  // namespace
