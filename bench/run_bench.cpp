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
// - BM_RunFrameFirstOfAProcess: the first frame of a process, nothing built yet;
// - BM_RunFrameFirstOnAFreshThread: the first frame of a fresh handle on a fresh thread, in a
//   process that has run frames before.
// Each reports kernels, failed kernels, allocations per frame and the frames whose jeb_rux_run did
// not return 0 (nonzero_results, which must stay 0), and the frame's median time against the
// median memcpy of the same span timed in the same run, warm (source and target in the caches)
// and cold (both flushed from every cache level first). BM_CopyOfTheSameBytes is the warm floor on
// its own.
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
using Changing = rux_test::RealisticFrame::Changing;

// One frame of `frame` on `handle` into `buffer`, timed: its run's result, failed kernels, bytes
// written, allocations and time.
struct FrameRun {
  int result = 0;
  uint32_t failed = 0;
  uint32_t written = 0;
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
  run.written = output.size;
  benchmark::ClobberMemory();
  return run;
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

// Frames after a first, untimed one on the same handle (the first frame of a handle is measured
// on its own below).
void run_frames(benchmark::State& state, Mode mode, Changing changing = Changing::kShading) {
  const QuietLog quiet;
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  // A view (zoom, rotation, projection) set every frame: the distortion kernels take their view
  // paths, which the run recomputes every frame.
  if (mode == Mode::kViewActive) frame.set_view_active(true);
  std::vector<char> buffer(frame.output_size(), 0);
  int32_t timestamp = 1;
  prepare_frame(frame, buffer, mode, changing, timestamp);
  run_one(handle, frame, buffer);
  uint32_t written = 0;
  uint64_t failed = 0;
  long allocations = 0;
  long nonzero_results = 0;
  std::vector<double> times;
  times.reserve(1 << 16);  // no growth between timed frames
  for (auto _ : state) {
    ++timestamp;
    prepare_frame(frame, buffer, mode, changing, timestamp);
    const FrameRun run = run_one(handle, frame, buffer);
    times.push_back(run.us);
    allocations += run.allocations;
    nonzero_results += run.result != 0 ? 1 : 0;
    written = run.written;
    failed += run.failed;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  report_floor(state, median(times), written);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * written);
  jeb_rux_deinit(handle);
}

// The frame cases, one row each: benchmark name, what the frame keeps, what changes every frame.
struct FrameCase {
  const char* name;
  Mode mode;
  Changing changing;
};

constexpr FrameCase kFrameCases[] = {
    {"BM_RunFrame", Mode::kSteady, Changing::kShading},
    {"BM_RunFrameShadingUpdating", Mode::kShadingUpdating, Changing::kShading},
    {"BM_RunFrameViewActive", Mode::kViewActive, Changing::kShading},
    {"BM_RunFrameEveryKernelComputed", Mode::kEveryKernelComputed, Changing::kShading},
    {"BM_RunFrameShadingNeverRepeating", Mode::kChanging, Changing::kShading},
    {"BM_RunFrameExposureChanging", Mode::kChanging, Changing::kExposure},
    {"BM_RunFrameWhiteBalanceChanging", Mode::kChanging, Changing::kWhiteBalance},
    {"BM_RunFrameMorphTableUpdated", Mode::kChanging, Changing::kMorphTableUpdated},
    {"BM_RunFrameMorphTableMoving", Mode::kChanging, Changing::kMorphTableMoving},
    {"BM_RunFramePhaseDifferenceGiven", Mode::kChanging, Changing::kPhaseDifference},
    {"BM_RunFrameAberrationDoubleBuffered", Mode::kChanging, Changing::kAberrationDoubleBuffered},
    {"BM_RunFrameEverythingChanging", Mode::kChanging, Changing::kEverything},
    {"BM_RunFrameEverythingChangingMorphMoving", Mode::kChanging, Changing::kEverythingMorphMoving},
};

const bool kFrameCasesRegistered = [] {
  for (const FrameCase& c : kFrameCases) {
    benchmark::RegisterBenchmark(c.name, [c](benchmark::State& state) { run_frames(state, c.mode, c.changing); })
        ->Unit(benchmark::kMicrosecond);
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
// file. The parent reports the probe's first frame as the iteration's time.

constexpr const char* kProbeFileVariable = "RUX_BENCH_FIRST_FRAME_FILE";

void BM_FirstFrameProbe(benchmark::State& state) {
  static bool measured = false;
  if (!measured) {
    measured = true;
    const QuietLog quiet;
    rux_test::RealisticFrame frame;
    std::vector<char> buffer(frame.output_size(), 0);
    frame.set_timestamp(1);
    const auto start = Clock::now();
    jeb_rux_handle* handle = jeb_rux_init();
    const double init_us = microseconds_since(start);
    const FrameRun run = run_one(handle, frame, buffer);
    jeb_rux_deinit(handle);
    if (FILE* file = std::fopen(std::getenv(kProbeFileVariable), "w")) {
      std::fprintf(file, "%.3f %.3f %d %u %ld %u\n", run.us, init_us, run.result, run.failed, run.allocations,
                   run.written);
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

// Runs this program as the probe; false when it could not be run or wrote no result.
bool run_probe(FrameRun* run, double* init_us) {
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
    ok = file != nullptr && std::fscanf(file, "%lf %lf %d %u %ld %u", &run->us, init_us, &run->result, &run->failed,
                                        &run->allocations, &run->written) == 6;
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
  uint32_t written = 0;
  for (auto _ : state) {
    FrameRun run;
    double init_us = 0.0;
    if (!run_probe(&run, &init_us)) {
      state.SkipWithError("the probe process gave no result");
      return;
    }
    state.SetIterationTime(run.us * 1e-6);
    frames.push_back(run.us);
    inits.push_back(init_us);
    failed += run.failed;
    nonzero_results += run.result != 0 ? 1 : 0;
    allocations += run.allocations;
    written = run.written;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  state.counters["init_median_us"] = median(inits);
  report_floor(state, median(frames), written);
}
BENCHMARK(BM_RunFrameFirstOfAProcess)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- The first frame of a fresh handle on a fresh thread -----------------------------------------
//
// The process has run a frame before (what the library builds once per process exists); every
// iteration starts a thread that makes a handle, runs its first frame and frees it. The caller's
// buffer is reused, its leading word cleared so that nothing of an earlier frame is kept.

void BM_RunFrameFirstOnAFreshThread(benchmark::State& state) {
  const QuietLog quiet;
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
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
  uint32_t written = 0;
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
    written = run.written;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["nonzero_results"] = static_cast<double>(nonzero_results);
  state.counters["init_median_us"] = median(inits);
  report_floor(state, median(frames), written);
}
BENCHMARK(BM_RunFrameFirstOnAFreshThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CopyOfTheSameBytes(benchmark::State& state) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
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
