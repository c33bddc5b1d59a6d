// The kernel-class stage machinery on a small fixture class over the call-information record.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/isp_records.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

// The fixture's output class: every timestamp word goes through a hook before it is stored, as in
// the output classes with accessor pairs.
class FixtureOutput : public rux::RuxOutputObject {
  // Gives this class access to a jeb_rux_isp_call_info_t record; write_timestamp reaches it
  // through record(), so setOutputDataBuffer must have bound one first.
  RUX_KERNEL_OUTPUT_MEMBERS(jeb_rux_isp_call_info_t)
 public:
  // A no-op here, so the fixture's own output only stores. An override sees each word before it is
  // stored.
  virtual void local_hw_set_array_timestamp(int32_t, unsigned int) {}
  // The hook is called before the store, so it always sees the value that is about to land in the
  // record.
  void write_timestamp(unsigned int index, int32_t value) {
    local_hw_set_array_timestamp(value, index);
    record()->timestamp[index] = value;
  }
};
// Holds the same record type but is not derived from FixtureOutput. The stage drivers must refuse
// it rather than write through it.
class OtherOutput : public rux::RuxOutputObject {
  RUX_KERNEL_OUTPUT_MEMBERS(jeb_rux_isp_call_info_t)
};
// A driver's output class that observes the writes; one derived from another output class.
class ObservingOutput : public FixtureOutput {
 public:
  // Records every (index, value) pair it is given, in call order.
  void local_hw_set_array_timestamp(int32_t value, unsigned int index) override { seen.push_back({index, value}); }
  std::vector<std::pair<unsigned int, int32_t>> seen;
};
// Derived from an output class other than the kernel's own, so it must be refused like
// OtherOutput.
class DerivedFromOther : public OtherOutput {};

// A compute function of this shape: call-information tuning record and general sensor data in.
using FixtureCompute = int32_t(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_call_info_t*,
                               const vuq_general_data_t*, jeb_rux_isp_call_info_t*);
using Base = rux::RuxKernelClass<class RuxKernel_fixture, FixtureOutput, FixtureCompute>;

class RuxKernel_fixture : public Base {
 public:
  // What RUX_KERNEL_CLASS_EXPORTS declares and the library defines for its own classes.
  std::size_t getNumCompute() override { return num_compute(); }
  // Per the tests below, false for a pair without a change test, an index past the last pair, or a
  // null entry.
  bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                    unsigned int index) override {
    return drive_is_changed(run_kernel, structure, index);
  }
  int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure, unsigned int index,
                     rux::RuxOutputObject* output) override {
    return drive_compute(run_kernel, structure, index, output);
  }

  // Points at the running test's vector, set in SetUp. Each stage appends its pair number, which
  // shows which stages ran and in what order.
  static std::vector<int>* trace;
  // Static, so it outlives a test; SetUp resets it to 0. A nonzero value makes run_stages stop
  // after main_stage and return it.
  static int32_t main_result;

  // Pair 0 has no change test. It copies the tuning's first timestamp, or -1 when no tuning input
  // was given.
  int32_t stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs& in, FixtureOutput* out) {
    trace->push_back(0);
    const auto* info = rux::input<rux::jeb_rux_algo_call_info_t>(in);
    out->write_timestamp(0, info != nullptr ? info->timestamp[0] : -1);
    return 0;
  }
  // Stores the frame width, or -1 without general data. The case 32 in the first test ends the run
  // here.
  int32_t main_stage(const jeb_isp_vmo_run_kernels*, const Inputs& in, FixtureOutput* out) {
    trace->push_back(1);
    const auto* general = rux::input<vuq_general_data_t>(in);
    out->write_timestamp(1, general != nullptr ? general->width : -1);
    return main_result;
  }
  int32_t last_stage(const jeb_isp_vmo_run_kernels*, const Inputs&, FixtureOutput*) {
    trace->push_back(2);
    return 0;
  }
  // Serves as the change test for both pair 1 and pair 2. It is true whenever general data is
  // present.
  bool main_changed(const jeb_isp_vmo_run_kernels*, const Inputs& in) {
    return rux::input<vuq_general_data_t>(in) != nullptr;
  }

  // The count of pairs is what getNumCompute reports (3). Their order is the order run_stages runs
  // them in, and the index the stage drivers take.
  static const quz::vector<callPair, 3> mCallPairs;
};
std::vector<int>* RuxKernel_fixture::trace = nullptr;
int32_t RuxKernel_fixture::main_result = 0;
const quz::vector<RuxKernel_fixture::callPair, 3> RuxKernel_fixture::mCallPairs = {
    {&RuxKernel_fixture::stream_constant, nullptr},
    {&RuxKernel_fixture::main_stage, &RuxKernel_fixture::main_changed},
    {&RuxKernel_fixture::last_stage, &RuxKernel_fixture::main_changed}};

// A policy declared const in an intermediate base, as the kernel families declare theirs: the base
// finds it by name and applies it before every stage.
template <typename Derived>
class PolicyFamily : public rux::RuxKernelClass<Derived, FixtureOutput, FixtureCompute> {
  using Base = rux::RuxKernelClass<Derived, FixtureOutput, FixtureCompute>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;
  // The cases below show the base calling this before stream_constant. Status 0 lets the stage
  // write 9. 1 or 2 skips it, and run_stages returns 0. -3 skips it, and run_stages returns -3.
  // The fallback 5 is written in every case.
  int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record* record) const {
    record->timestamp[1] = 5;  // the fallback
    return status;
  }
  // One static per Derived, shared across tests, so the test restores it to 0.
  static int32_t status;
};
template <typename Derived>
int32_t PolicyFamily<Derived>::status = 0;

class RuxKernel_policy : public PolicyFamily<RuxKernel_policy> {
 public:
  std::size_t getNumCompute() override { return num_compute(); }
  // This and wugCompute are never reached by the test, which calls run_stages only.
  bool wugIsChanged(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int) override { return false; }
  int32_t wugCompute(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int,
                     rux::RuxOutputObject*) override {
    return -1;
  }
  // The 9 tells a stage that ran apart from one the policy skipped, which leaves 0.
  int32_t stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, FixtureOutput* out) {
    out->write_timestamp(0, 9);
    return 0;
  }
  static const quz::vector<callPair, 1> mCallPairs;
};
const quz::vector<RuxKernel_policy::callPair, 1> RuxKernel_policy::mCallPairs = {
    {&RuxKernel_policy::stream_constant, nullptr}};

// The base finds the hooks the library's kernel classes declare, in their class or in a family's
// base, const or not, and sees none where a class declares none.
namespace detail = rux::kernel_class_detail;
// Found although it is declared in PolicyFamily, not in the class itself.
static_assert(detail::declares_check<RuxKernel_policy>::value);
// The fixture declares neither hook, so the base applies no policy to it.
static_assert(!detail::declares_check<RuxKernel_fixture>::value);
static_assert(!detail::declares_log_no_output<RuxKernel_fixture>::value);
static_assert(detail::declares_check<rux::RuxKernel_wb_1_1>::value);
static_assert(detail::declares_check<rux::RuxKernel_ccm_3a_2_0>::value);  // const
static_assert(detail::declares_check<RuxKernel_cvt_1_0>::value);          // in FixedSettingKernel
static_assert(detail::declares_check<rux::RuxKernel_rgb_ir_2_0>::value);
static_assert(detail::declares_log_no_output<rux::RuxKernel_rgb_ir_2_0>::value);
static_assert(!detail::declares_check<rux::RuxKernel_tnr7_mc_1_0>::value);
static_assert(!detail::declares_log_no_output<rux::RuxKernel_tnr7_mc_1_0>::value);

TEST(KernelClassPolicy, ThePolicyOfAFamilyBaseRunsBeforeEveryStage) {
  jeb_rux_isp_call_info_t record{};
  // (status, result, first word, second word): 0 computes; a positive status keeps the fallback
  // and succeeds; a negative one fails with it.
  const struct {
    int32_t status, result, word0, word1;
  } cases[] = {{0, 0, 9, 5}, {1, 0, 0, 5}, {2, 0, 0, 5}, {-3, -3, 0, 5}};
  for (const auto& c : cases) {
    // Cleared each case, so a first word of 0 proves the stage was skipped.
    record = {};
    RuxKernel_policy::status = c.status;
    // Null entry and both inputs null. Only the policy and stream_constant act.
    EXPECT_EQ(RuxKernel_policy::run_stages(nullptr, {nullptr, nullptr}, &record), c.result) << c.status;
    EXPECT_EQ(record.timestamp[0], c.word0) << c.status;
    EXPECT_EQ(record.timestamp[1], c.word1) << c.status;
  }
  // Restored so that later users of this static see the computing state.
  RuxKernel_policy::status = 0;
}

class KernelClass : public ::testing::Test {
 protected:
  void SetUp() override {
    RuxKernel_fixture::trace = &trace;
    RuxKernel_fixture::main_result = 0;
    s = rux_test::make_structure();
    // The defaults' call information serves as the tuning that the stage drivers fetch. The 77
    // shows it reached timestamp[0].
    s->algo_record_defaults.call_info.timestamp[0] = 77;
    general.width = 640;
    // The drivers find general data here, so main_changed is true and main_stage stores 640.
    s->direct_results.vuq_general_data = &general;
    // Binds the output to the test's record, which the assertions then read.
    output.setOutputDataBuffer(&record);
  }
  std::vector<int> trace;
  std::unique_ptr<jeb_rux_structure> s;
  vuq_general_data_t general{};
  jeb_rux_isp_call_info_t record{};
  FixtureOutput output;
  RuxKernel_fixture kernel;
};

TEST_F(KernelClass, RunsStagesInOrderAndStopsAtTheFirstFailure) {
  // The inputs follow the compute signature's order: tuning, then general data.
  EXPECT_EQ(RuxKernel_fixture::run_stages(nullptr, {&s->algo_record_defaults.call_info, &general}, &record), 0);
  EXPECT_EQ(trace, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(record.timestamp[0], 77);
  EXPECT_EQ(record.timestamp[1], 640);

  trace.clear();
  RuxKernel_fixture::main_result = 32;
  // With no inputs both words become -1. The 32 from main_stage ends the run before last_stage,
  // giving trace {0, 1}.
  EXPECT_EQ(RuxKernel_fixture::run_stages(nullptr, {nullptr, nullptr}, &record), 32);
  EXPECT_EQ(trace, (std::vector<int>{0, 1}));
}

TEST_F(KernelClass, MissingRecordLogsTheKernelsMessage) {
  rux_test::LogCapture log;
  // A null record fails with -1 before any stage runs, and logs exactly once.
  EXPECT_EQ(RuxKernel_fixture::run_stages(nullptr, {nullptr, nullptr}, nullptr), -1);
  EXPECT_TRUE(trace.empty());
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: fixture: no valid output pointer.");
}

TEST_F(KernelClass, StageDriversFetchInputsFromTheStructure) {
  EXPECT_EQ(kernel.getNumCompute(), 3u);
  auto entry = rux_test::make_run_kernel(id::call_info);
  EXPECT_FALSE(kernel.wugIsChanged(&entry, s.get(), 0));  // pair 0 has no change test
  EXPECT_TRUE(kernel.wugIsChanged(&entry, s.get(), 1));
  // Index 3 is one past the last of the three pairs.
  EXPECT_FALSE(kernel.wugIsChanged(&entry, s.get(), 3));
  EXPECT_FALSE(kernel.wugIsChanged(nullptr, s.get(), 1));
  // A single index runs that stage alone, taking its inputs from the structure. The trace holds
  // only the requested stages, in call order.
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 1, &output), 0);
  EXPECT_EQ(record.timestamp[1], 640);
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 0, &output), 0);
  EXPECT_EQ(record.timestamp[0], 77);
  EXPECT_EQ(trace, (std::vector<int>{1, 0}));
}

TEST_F(KernelClass, StageDriversRefuseWhatIsNotTheirs) {
  rux_test::LogCapture log;
  auto entry = rux_test::make_run_kernel(id::call_info);
  // Each refusal returns -1 without logging and without running a stage.
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 3, &output), -1);
  EXPECT_EQ(kernel.wugCompute(nullptr, s.get(), 0, &output), -1);
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 0, nullptr), -1);
  OtherOutput other;
  other.setOutputDataBuffer(&record);
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 0, &other), -1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(trace.empty());

  // An entry of another kernel is refused too, but this time each driver logs the entry's uuid.
  auto foreign = rux_test::make_run_kernel(id::acm_1_1);
  EXPECT_FALSE(kernel.wugIsChanged(&foreign, s.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&foreign, s.get(), 1, &output), -1);
  ASSERT_EQ(log.texts().size(), 2u);
  EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: RuxKernel_fixture::wugIsChanged - unknown uuid 13026 was provided.");
  EXPECT_EQ(log.texts()[1], "JEBRUX: ERROR: RuxKernel_fixture::wugCompute - unknown uuid 13026 was provided.");
  EXPECT_TRUE(trace.empty());
}

TEST_F(KernelClass, StageDriversTakeAnOutputClassDerivedFromTheirOwn) {
  auto entry = rux_test::make_run_kernel(id::call_info);
  ObservingOutput observer;
  observer.setOutputDataBuffer(&record);
  ASSERT_EQ(kernel.getNumCompute(), 3u);
  // An output derived from the kernel's own is accepted, and its overridden hook sees every write.
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 0, &observer), 0);
  EXPECT_TRUE(kernel.wugIsChanged(&entry, s.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 1, &observer), 0);
  // last_stage writes nothing, so the observer ends with only two writes.
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 2, &observer), 0);
  EXPECT_EQ(trace, (std::vector<int>{0, 1, 2}));
  // The tuning's first word and the frame width, each seen by the hook and stored.
  EXPECT_EQ(observer.seen, (std::vector<std::pair<unsigned int, int32_t>>{{0, 77}, {1, 640}}));
  EXPECT_EQ(record.timestamp[0], 77);
  EXPECT_EQ(record.timestamp[1], 640);

  // A class derived from an output class of the same record that is not the kernel's own.
  rux_test::LogCapture log;
  DerivedFromOther other;
  other.setOutputDataBuffer(&record);
  // Refused silently, and the trace is unchanged from before.
  EXPECT_EQ(kernel.wugCompute(&entry, s.get(), 0, &other), -1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(trace, (std::vector<int>{0, 1, 2}));
}

TEST(QuzVector, ConstructedFull) {
  // Default construction makes all six elements zeros, not an empty vector.
  quz::vector<float, 6> zeros;
  EXPECT_EQ(zeros.size(), 6u);
  for (float v : zeros) EXPECT_EQ(v, 0.0f);
  quz::vector<int, 3> values = {4, 5, 6};
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(values[2], 6);
}

}  // namespace
