// Replays the saved fuzz corpus: every input that ever mattered to the fuzzer runs under the
// sanitizers of the test build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

// Collects only regular files from the named subdirectory of RUX_FUZZ_CORPUS_DIR, in whatever
// order the directory iterator yields them; a missing directory makes directory_iterator throw.
std::vector<std::filesystem::path> corpus(const char* name) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RUX_FUZZ_CORPUS_DIR) / name)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::vector<uint8_t> read(const std::filesystem::path& path) {
  // The whole file is read as raw bytes; a file that fails to open yields an empty vector.
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct Target {
  const char* corpus;
  int (*run)(const uint8_t*, std::size_t);
};

// Lets gtest print a parameter as its corpus name.
void PrintTo(const Target& target, std::ostream* out) { *out << target.corpus; }

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, Replays) {
  const auto files = corpus(GetParam().corpus);
  // An empty corpus fails, so a misplaced directory cannot pass as zero replays.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto bytes = read(file);
    // Each target signals success with 0; the path in the message names the input that failed.
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"frame", rux_fuzz::frame_input}, Target{"run", rux_fuzz::whole_run},
                                           Target{"kernels", rux_fuzz::kernels},
                                           Target{"stateful", rux_fuzz::stateful}),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.corpus); });

}  // namespace
