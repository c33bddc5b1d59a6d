// Replays the saved fuzz corpus: every input that ever mattered to the fuzzer runs under the
// sanitizers of the test build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

std::vector<std::filesystem::path> corpus(const char* name) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RUX_FUZZ_CORPUS_DIR) / name)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::vector<uint8_t> read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzCorpus, FrameInputReplays) {
  const auto files = corpus("frame");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto bytes = read(file);
    EXPECT_EQ(rux_fuzz::frame_input(bytes.data(), bytes.size()), 0) << file;
  }
}

TEST(FuzzCorpus, WholeRunReplays) {
  const auto files = corpus("run");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto bytes = read(file);
    EXPECT_EQ(rux_fuzz::whole_run(bytes.data(), bytes.size()), 0) << file;
  }
}

TEST(FuzzCorpus, KernelsReplays) {
  const auto files = corpus("kernels");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto bytes = read(file);
    EXPECT_EQ(rux_fuzz::kernels(bytes.data(), bytes.size()), 0) << file;
  }
}

}  // namespace
