// The library's main job: one jeb_rux_run per frame over a realistic program group (every kernel
// identifier that has a compute function, plus the input/output buffers of a pipeline), a tuning
// blob and direct results, into the caller's buffer reused frame after frame. Every frame a camera
// meets:
// - BM_RunFrame: the steady case, the shading results unchanged (the shading kernels that may
//   keep last frame's tables do so);
// - BM_RunFrameShadingUpdating: the shading results change every frame, cycling four sets;
// - BM_RunFrameViewActive: a view set every frame, the distortion kernels on their view paths;
// - BM_RunFrameEveryKernelComputed: no record is kept from the previous frame (the buffer does not
//   start with last frame's call information), so every kernel identifier computes its record;
// - BM_RunFrame<input>: one input a camera changes, changing every frame (RealisticFrame::Changing:
//   shading never repeating, exposure, white balance, the morph table updated with the same or a
//   moving grid, a phase-difference description given, the aberration result double-buffered),
//   all of them at once (the morph table updated with the same grid), and all of them at once with
//   the moving grid;
// - BM_RunFrameTwoBuffersInTurn: the steady frame into two output buffers used in turn (frame N
//   into buffer N % 2), as a caller that hands one buffer to the ISP while the next is filled;
// - BM_RunFrameFirstOfAProcess: the first frame of a process, nothing built yet;
// - BM_RunFrameFirstOnAFreshThread: the first frame of a fresh handle on a fresh thread, in a
//   process that has run frames before.
// Each reports kernels, failed kernels, allocations per frame and the frames whose jeb_rux_run did
// not return 0 (nonzero_results); a case with a failed kernel or a run that did not return 0
// reports an error instead of its figures. Each reports the records' span (output.size), what a
// frame stores into it (bytes changed and pages stored, measured on one more frame after the timed
// ones: see rux_bench::measure_stores), and the frame's median time against the median memcpy of
// the whole span timed in the same run, warm (source and target in the caches) and cold (both
// flushed from every cache level first). BM_CopyOfTheSameBytes is the warm floor on its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "frame_timing.h"
#include "platform/jeb_log.h"
#include "support/counting_operator_new.h"
#include "support/realistic_frame.h"

extern char** environ;

namespace {

using rux_bench::Clock;
using rux_bench::median;
using rux_bench::microseconds_since;
using rux_bench::QuietLog;
using rux_bench::report_floor;
using rux_bench::Stores;
using Changing = rux_test::RealisticFrame::Changing;

// One frame of `frame` on `handle` into `buffer`, timed: its run's result, failed kernels, the
// records' span (output.size), allocations and time.
struct FrameRun {
  int result = 0;
  uint32_t failed = 0;
  uint32_t span = 0;
  long allocations = 0;
  double us = 0.0;
};

FrameRun run_one(jeb_rux_handle* handle, rux_test::RealisticFrame& frame, std::vector<char>& buffer) {
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  FrameRun run;
  const long allocations_before = rux_test::allocations();
  const auto start = Clock::now();
  run.result =
      jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &run.failed);
  run.us = microseconds_since(start);
  run.allocations = rux_test::allocations() - allocations_before;
  run.span = output.size;
  benchmark::ClobberMemory();
  return run;
}

// A frame whose run did not return 0 or that failed a kernel makes the figures meaningless: the
// case reports an error instead.
void fail_on_errors(benchmark::State& state, long nonzero_results, uint64_t failed) {
  if (nonzero_results == 0 && failed == 0) return;
  const std::string message =
      std::to_string(nonzero_results) + " runs did not return 0, " + std::to_string(failed) + " kernels failed";
  state.SkipWithError(message.c_str());
}

enum class Mode { kSteady, kShadingUpdating, kViewActive, kEveryKernelComputed, kChanging };

void prepare_frame(rux_test::RealisticFrame& frame, std::vector<char>& buffer, Mode mode, Changing changing,
                   int32_t timestamp) {
  frame.set_timestamp(timestamp);
  if (mode == Mode::kShadingUpdating) frame.set_changing_shading(timestamp);
  if (mode == Mode::kChanging) frame.set_changing(changing, timestamp);
  // A leading word that is not the call-information identifier: nothing is kept.
  if (mode == Mode::kEveryKernelComputed) std::memset(buffer.data(), 0, 4);
}

// Frames after untimed ones on the same handle, one into each buffer (the first frame of a handle
// is measured on its own below). Frame N goes into buffer N % `buffer_count`.
void run_frames(benchmark::State& state, Mode mode, Changing changing, int buffer_count) {
  const QuietLog quiet;
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  // A view (zoom, rotation, projection) set every frame: the distortion kernels take their view
  // paths, which the run recomputes every frame.
  if (mode == Mode::kViewActive) frame.set_view_active(true);
  std::vector<std::vector<char>> buffers;
  for (int i = 0; i < buffer_count; ++i) buffers.push_back(rux_bench::resident_buffer(frame.output_size()));
  const auto buffer_of = [&](int32_t frame_number) -> std::vector<char>& {
    return buffers[static_cast<std::size_t>(frame_number % buffer_count)];
  };
  int32_t timestamp = 0;
  for (int i = 0; i < buffer_count; ++i) {
    ++timestamp;
    prepare_frame(frame, buffer_of(timestamp), mode, changing, timestamp);
    run_one(handle, frame, buffer_of(timestamp));
  }
  uint32_t span = 0;
  uint64_t failed = 0;
  long allocations = 0;
  long nonzero_results = 0;
  std::vector<double> times;
  times.reserve(1 << 16);  // no growth between timed frames
  for (auto _ : state) {
    ++timestamp;
    std::vector<char>& buffer = buffer_of(timestamp);
    prepare_frame(frame, buffer, mode, changing, timestamp);
    const FrameRun run = run_one(handle, frame, buffer);
    times.push_back(run.us);
    allocations += run.allocations;
    nonzero_results += run.result != 0 ? 1 : 0;
    span = run.span;
    failed += run.failed;
  }
  // The memcpy floor is timed before the measuring frame, whose copy of the buffer would change
  // how the allocator places the floor's buffers.
  report_floor(state, median(times), span);
  // One more frame of the same sequence, untimed, to see what a frame stores.
  ++timestamp;
  std::vector<char>& buffer = buffer_of(timestamp);
  prepare_frame(frame, buffer, mode, changing, timestamp);
  FrameRun measured;
  const Stores stores = rux_bench::measure_stores(buffer, [&] { measured = run_one(handle, frame, buffer); });
  jeb_rux_deinit(handle);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  rux_bench::report_stores(state, stores);
  fail_on_errors(state, nonzero_results + (measured.result != 0 ? 1 : 0), failed + measured.failed);
}

// The frame cases, one row each: benchmark name, what the frame keeps, what changes every frame,
// the output buffers used in turn.
struct FrameCase {
  const char* name;
  Mode mode;
  Changing changing;
  int buffers;
};

constexpr FrameCase kFrameCases[] = {
    {"BM_RunFrame", Mode::kSteady, Changing::kShading, 1},
    {"BM_RunFrameShadingUpdating", Mode::kShadingUpdating, Changing::kShading, 1},
    {"BM_RunFrameViewActive", Mode::kViewActive, Changing::kShading, 1},
    {"BM_RunFrameEveryKernelComputed", Mode::kEveryKernelComputed, Changing::kShading, 1},
    {"BM_RunFrameShadingNeverRepeating", Mode::kChanging, Changing::kShading, 1},
    {"BM_RunFrameExposureChanging", Mode::kChanging, Changing::kExposure, 1},
    {"BM_RunFrameWhiteBalanceChanging", Mode::kChanging, Changing::kWhiteBalance, 1},
    {"BM_RunFrameMorphTableUpdated", Mode::kChanging, Changing::kMorphTableUpdated, 1},
    {"BM_RunFrameMorphTableMoving", Mode::kChanging, Changing::kMorphTableMoving, 1},
    {"BM_RunFramePhaseDifferenceGiven", Mode::kChanging, Changing::kPhaseDifference, 1},
    {"BM_RunFrameAberrationDoubleBuffered", Mode::kChanging, Changing::kAberrationDoubleBuffered, 1},
    {"BM_RunFrameEverythingChanging", Mode::kChanging, Changing::kEverything, 1},
    {"BM_RunFrameEverythingChangingMorphMoving", Mode::kChanging, Changing::kEverythingMorphMoving, 1},
    {"BM_RunFrameTwoBuffersInTurn", Mode::kSteady, Changing::kShading, 2},
};

const bool kFrameCasesRegistered = [] {
  for (const FrameCase& c : kFrameCases) {
    benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) {
      run_frames(state, c.mode, c.changing, c.buffers);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// ---- The first frame of a process ----------------------------------------------------------------
//
// Nothing the library builds on first use may exist yet, and a benchmark program runs all its
// benchmarks in one process: any frame run before, and the other benchmarks' work, would warm it.
// So every iteration starts this program afresh with the environment variable below naming a file;
// the new process registers only BM_FirstFrameProbe, which makes the realistic frame (the caller's
// preparation, untimed), then times jeb_rux_init and the first jeb_rux_run, and writes them to the
// file. The parent reports the probe's first frame as the iteration's time. After the timed frame
// the probe measures what a first frame stores, on a fresh handle and a fresh buffer.

constexpr const char* kProbeFileVariable = "RUX_BENCH_FIRST_FRAME_FILE";

void BM_FirstFrameProbe(benchmark::State& state) {
  static bool measured = false;
  if (!measured) {
    measured = true;
    const QuietLog quiet;
    rux_test::RealisticFrame frame;
    std::vector<char> buffer = rux_bench::resident_buffer(frame.output_size());
    frame.set_timestamp(1);
    const auto start = Clock::now();
    jeb_rux_handle* handle = jeb_rux_init();
    const double init_us = microseconds_since(start);
    const FrameRun run = run_one(handle, frame, buffer);
    jeb_rux_deinit(handle);
    jeb_rux_handle* measuring = jeb_rux_init();
    std::vector<char> fresh = rux_bench::resident_buffer(frame.output_size());
    FrameRun measured;
    const Stores stores = rux_bench::measure_stores(fresh, [&] { measured = run_one(measuring, frame, fresh); });
    jeb_rux_deinit(measuring);
    if (FILE* file = std::fopen(std::getenv(kProbeFileVariable), "w")) {
      std::fprintf(file, "%.3f %.3f %d %u %ld %u %u %llu %llu %d %u\n", run.us, init_us, run.result, run.failed,
                   run.allocations, run.span, static_cast<unsigned>(frame.kernel_count()),
                   static_cast<unsigned long long>(stores.changed), static_cast<unsigned long long>(stores.pages),
                   measured.result, measured.failed);
      std::fclose(file);
    }
  }
  for (auto _ : state) {
  }
}

[[maybe_unused]] const bool kProbeRegistered = [] {
  if (std::getenv(kProbeFileVariable) != nullptr) {
    benchmark::RegisterBenchmark("BM_FirstFrameProbe", BM_FirstFrameProbe)->Iterations(1);
  }
  return true;
}();

// What the probe reports besides its timed frame.
struct ProbeExtras {
  double init_us = 0.0;
  unsigned kernels = 0;
  Stores stores;
  FrameRun measured;  // the frame whose stores were measured
};

// Runs this program as the probe; false when it could not be run or wrote no result.
bool run_probe(FrameRun* run, ProbeExtras* extras) {
  char path[] = "/tmp/rux_bench_first_frame_XXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0) return false;
  close(descriptor);
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, kProbeFileVariable, std::strlen(kProbeFileVariable)) != 0)
      environment.push_back(*variable);
  }
  environment.push_back(std::string(kProbeFileVariable) + "=" + path);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--benchmark_filter=^BM_FirstFrameProbe/";
  char* argv[] = {program.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  bool ok = spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ok) {
    FILE* file = std::fopen(path, "r");
    unsigned long long changed = 0;
    unsigned long long pages = 0;
    ok = file != nullptr && std::fscanf(file, "%lf %lf %d %u %ld %u %u %llu %llu %d %u", &run->us, &extras->init_us,
                                        &run->result, &run->failed, &run->allocations, &run->span, &extras->kernels,
                                        &changed, &pages, &extras->measured.result, &extras->measured.failed) == 11;
    extras->stores.changed = changed;
    extras->stores.pages = pages;
    if (file != nullptr) std::fclose(file);
  }
  std::remove(path);
  return ok;
}

void BM_RunFrameFirstOfAProcess(benchmark::State& state) {
  std::vector<double> frames;
  std::vector<double> inits;
  uint64_t failed = 0;
  long nonzero_results = 0;
  long allocations = 0;
  uint32_t span = 0;
  ProbeExtras extras;
  long measured_nonzero = 0;
  uint64_t measured_failed = 0;
  for (auto _ : state) {
    FrameRun run;
    if (!run_probe(&run, &extras)) {
      state.SkipWithError("the probe process gave no result");
      return;
    }
    state.SetIterationTime(run.us * 1e-6);
    frames.push_back(run.us);
    inits.push_back(extras.init_us);
    failed += run.failed;
    nonzero_results += run.result != 0 ? 1 : 0;
    measured_failed += extras.measured.failed;
    measured_nonzero += extras.measured.result != 0 ? 1 : 0;
    allocations += run.allocations;
    span = run.span;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["kernels"] = static_cast<double>(extras.kernels);
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  state.counters["init_median_us"] = median(inits);
  report_floor(state, median(frames), span);
  rux_bench::report_stores(state, extras.stores);
  fail_on_errors(state, nonzero_results + measured_nonzero, failed + measured_failed);
}
BENCHMARK(BM_RunFrameFirstOfAProcess)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- The first frame of a fresh handle on a fresh thread -----------------------------------------
//
// The process has run a frame before (what the library builds once per process exists); every
// iteration starts a thread that makes a handle, runs its first frame and frees it. The caller's
// buffer is reused, its leading word cleared so that nothing of an earlier frame is kept. What such
// a frame stores is measured after the timed ones, on one more fresh handle.

void BM_RunFrameFirstOnAFreshThread(benchmark::State& state) {
  const QuietLog quiet;
  rux_test::RealisticFrame frame;
  std::vector<char> buffer = rux_bench::resident_buffer(frame.output_size());
  {
    jeb_rux_handle* warm = jeb_rux_init();
    frame.set_timestamp(1);
    run_one(warm, frame, buffer);
    jeb_rux_deinit(warm);
  }
  int32_t timestamp = 1;
  std::vector<double> frames;
  std::vector<double> inits;
  uint64_t failed = 0;
  long nonzero_results = 0;
  long allocations = 0;
  uint32_t span = 0;
  for (auto _ : state) {
    frame.set_timestamp(++timestamp);
    std::memset(buffer.data(), 0, 4);
    FrameRun run;
    double init_us = 0.0;
    std::thread thread([&] {
      const auto start = Clock::now();
      jeb_rux_handle* handle = jeb_rux_init();
      init_us = microseconds_since(start);
      run = run_one(handle, frame, buffer);
      jeb_rux_deinit(handle);
    });
    thread.join();
    state.SetIterationTime(run.us * 1e-6);
    frames.push_back(run.us);
    inits.push_back(init_us);
    failed += run.failed;
    nonzero_results += run.result != 0 ? 1 : 0;
    allocations += run.allocations;
    span = run.span;
  }
  report_floor(state, median(frames), span);  // before the measuring frame, as above
  frame.set_timestamp(++timestamp);
  std::memset(buffer.data(), 0, 4);
  jeb_rux_handle* measuring = jeb_rux_init();
  FrameRun measured;
  const Stores stores = rux_bench::measure_stores(buffer, [&] { measured = run_one(measuring, frame, buffer); });
  jeb_rux_deinit(measuring);
  const double iterations = static_cast<double>(state.iterations());
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  state.counters["init_median_us"] = median(inits);
  rux_bench::report_stores(state, stores);
  fail_on_errors(state, nonzero_results + (measured.result != 0 ? 1 : 0), failed + measured.failed);
}
BENCHMARK(BM_RunFrameFirstOnAFreshThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CopyOfTheSameBytes(benchmark::State& state) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer = rux_bench::resident_buffer(frame.output_size());
  std::vector<char> source(buffer.size(), 1);
  for (auto _ : state) {
    std::memcpy(buffer.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
  state.counters["bytes_written"] = static_cast<double>(source.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_CopyOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
