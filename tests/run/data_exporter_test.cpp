/*
 * Checks that jeb_export_vuq_general_data_results writes vuq_debug_data.txt into the current
 * directory as a section header and seven key lines in a fixed order. It also checks that a second
 * call replaces the file rather than appending, that the sixteen sve_pattern bytes print as
 * unsigned numbers, and that a path which cannot be opened as a file is left as it was. The
 * fixture moves each test into a fresh temporary directory before the call and back afterwards, so
 * the relative file name resolves there.
 */
#include "run/data_exporter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs each test in a fresh temporary directory, since the file lands in the current directory.
class DataExporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "rux_exporter_XXXXXX";
    // mkdtemp rewrites the XXXXXX suffix inside tmpl and returns null on failure, so tmpl holds
    // the real directory name only once this passes.
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    dir_ = tmpl;
    // The previous working directory is saved so TearDown can return to it before removing the
    // temporary one.
    ASSERT_NE(getcwd(previous_, sizeof previous_), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(previous_), 0);
    // The file goes first, since rmdir removes only an empty directory.
    std::remove((dir_ + "/vuq_debug_data.txt").c_str());
    rmdir(dir_.c_str());
  }
  static std::string read_file() {
    std::ifstream in("vuq_debug_data.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_;
  char previous_[4096];
};

TEST_F(DataExporterTest, WritesTheEightLines) {
  vuq_general_data_t data{};
  data.width = 4096;
  data.height = 3072;
  data.bit_depth = 10;
  data.bit_depth_packed = 10;
  data.color_order = 1;
  data.single_exposure_bit_depth = 10;
  data_exporter::jeb_export_vuq_general_data_results(data);
  EXPECT_EQ(read_file(),
            "[vuq_general_data]\n"
            "bit_depth = 10\n"
            "bit_depth_packed = 10\n"
            "color_order = 1\n"
            "height = 3072\n"
            "width = 4096\n"
            "single_exposure_bit_depth = 10\n"
            "sve_pattern = 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
}

TEST_F(DataExporterTest, SecondCallReplacesAndPrintsUnsignedValues) {
  vuq_general_data_t data{};
  data_exporter::jeb_export_vuq_general_data_results(data);
  data.width = 65535;
  // Odd indexes get 1 and the last byte 255, which must print as 255 rather than as a negative or
  // character value.
  for (int i = 0; i < 16; ++i) data.sve_pattern[i] = static_cast<uint8_t>(i == 15 ? 255 : i % 2);
  data_exporter::jeb_export_vuq_general_data_results(data);
  const std::string text = read_file();
  EXPECT_EQ(text.find("[vuq_general_data]"), 0u);
  EXPECT_EQ(text.find("[vuq_general_data]", 1), std::string::npos);  // nothing appended
  EXPECT_NE(text.find("width = 65535\n"), std::string::npos);
  EXPECT_NE(text.find("sve_pattern = 0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,255\n"), std::string::npos);
}

TEST_F(DataExporterTest, FileThatCannotBeOpenedIsSilentlySkipped) {
  // A directory in the file's place makes the open fail, even for a privileged user.
  ASSERT_EQ(mkdir("vuq_debug_data.txt", 0700), 0);
  vuq_general_data_t data{};
  data_exporter::jeb_export_vuq_general_data_results(data);
  // The directory is still there afterwards, so the failed export neither replaced nor removed it.
  struct stat st {};
  ASSERT_EQ(stat("vuq_debug_data.txt", &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  rmdir("vuq_debug_data.txt");
}

}  // namespace
