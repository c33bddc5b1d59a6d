// Writes the output of the realistic frame in each of the main job's cases (steady, shading from
// four sets, a view set, nothing kept, then each input of RealisticFrame::Changing changing every
// frame, and all of them at once, then the steady frame into two buffers used in turn), frame after
// frame, so that two builds can be compared byte for byte: a change that must keep every output
// byte dumps before and after and compares the folders (`cmp -r` or `diff -r`).
//
//   rux_frame_dump <folder> [frames]
//
// For each case and frame it writes <case>-<frame>.out (the output buffer the frame went into) and
// adds one line to summary.txt (the run's result, the records' span output.size as "bytes", the
// failed kernels and their statuses). The tuning blob after the last frame goes to
// <case>-blob.bin, since a run writes some records in place.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/jeb_log.h"
#include "support/realistic_frame.h"

namespace {

enum class Mode { kSteady, kShadingUpdating, kViewActive, kEveryKernelComputed, kChanging };

using Changing = rux_test::RealisticFrame::Changing;

struct Case {
  const char* name;
  Mode mode;
  Changing changing;  // what changes every frame, in Mode::kChanging
  int buffers;        // output buffers used in turn: frame N goes into buffer N % buffers
};

constexpr Case kCases[] = {
    {"steady", Mode::kSteady, Changing::kShading, 1},
    {"shading_updating", Mode::kShadingUpdating, Changing::kShading, 1},
    {"view_active", Mode::kViewActive, Changing::kShading, 1},
    {"every_kernel_computed", Mode::kEveryKernelComputed, Changing::kShading, 1},
    {"shading_never_repeating", Mode::kChanging, Changing::kShading, 1},
    {"exposure_changing", Mode::kChanging, Changing::kExposure, 1},
    {"white_balance_changing", Mode::kChanging, Changing::kWhiteBalance, 1},
    {"morph_table_updated", Mode::kChanging, Changing::kMorphTableUpdated, 1},
    {"morph_table_moving", Mode::kChanging, Changing::kMorphTableMoving, 1},
    {"phase_difference_given", Mode::kChanging, Changing::kPhaseDifference, 1},
    {"aberration_double_buffered", Mode::kChanging, Changing::kAberrationDoubleBuffered, 1},
    {"everything_changing", Mode::kChanging, Changing::kEverything, 1},
    {"everything_changing_morph_moving", Mode::kChanging, Changing::kEverythingMorphMoving, 1},
    {"two_buffers_in_turn", Mode::kSteady, Changing::kShading, 2},
};

bool write_file(const std::string& path, const void* data, std::size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [frames]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const int frames = argc > 2 ? std::atoi(argv[2]) : 4;
  void* previous_context = nullptr;
  rux::platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
  FILE* summary = std::fopen((folder + "/summary.txt").c_str(), "w");
  if (summary == nullptr) {
    std::fprintf(stderr, "cannot write in %s\n", folder.c_str());
    return 1;
  }
  for (const Case& c : kCases) {
    jeb_rux_handle* handle = jeb_rux_init();
    rux_test::RealisticFrame frame;
    if (c.mode == Mode::kViewActive) frame.set_view_active(true);
    std::vector<std::vector<char>> buffers(static_cast<std::size_t>(c.buffers),
                                           std::vector<char>(frame.output_size(), 0));
    for (int index = 1; index <= frames; ++index) {
      std::vector<char>& buffer = buffers[static_cast<std::size_t>(index % c.buffers)];
      frame.set_timestamp(index);
      if (c.mode == Mode::kShadingUpdating) frame.set_changing_shading(index);
      if (c.mode == Mode::kChanging) frame.set_changing(c.changing, index);
      if (c.mode == Mode::kEveryKernelComputed) std::memset(buffer.data(), 0, 4);
      jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
      uint32_t count = 0;
      const int result =
          jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
      std::fprintf(summary, "%s frame %d: result %d, bytes %u, failed %u", c.name, index, result, output.size, count);
      for (uint32_t i = 0; i < count; ++i)
        std::fprintf(summary, " %u:%d", frame.statuses()[i].kernel_uuid, frame.statuses()[i].status);
      std::fprintf(summary, "\n");
      const std::string path = folder + "/" + c.name + "-" + std::to_string(index) + ".out";
      if (!write_file(path, buffer.data(), buffer.size())) return 1;
    }
    const jeb_binary_data* blob = frame.tunings();
    if (!write_file(folder + "/" + c.name + "-blob.bin", blob->data, blob->size)) return 1;
    jeb_rux_deinit(handle);
  }
  std::fclose(summary);
  return 0;
}
