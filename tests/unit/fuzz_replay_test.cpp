// The fuzz target's saved inputs, replayed by the ordinary test run (and so
// also under the sanitizers): the seeds, every reproducer kept from an
// earlier finding, and every golden case's source under a spread of option
// bytes. The target itself traps on a bad status or a file left open.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {


void run_input(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::vector<fs::path> files_in(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.' &&
        e.path().extension() != ".md")
      out.push_back(e.path());
  return out;
}

TEST(FuzzReplay, SeedsAndRegressions) {
  int n = 0;
  for (const char* sub : {"corpus", "regressions"})
    for (const auto& p : files_in(fs::path(MZ7_FUZZ_DIR) / sub)) {
      SCOPED_TRACE(p.string());
      run_input(mz7test::read_file(p));
      ++n;
    }
  EXPECT_GT(n, 0);
}

// Batch runs with no option and with all five, from standard input, and
// the dialogue reading the source as its answers.
TEST(FuzzReplay, GoldenSourcesUnderEveryRunKind) {
  for (const auto& e : fs::directory_iterator(MZ7_GOLDEN_DIR)) {
    fs::path src = e.path() / "prog.c";
    if (!fs::exists(src)) continue;
    SCOPED_TRACE(src.string());
    std::string text = mz7test::read_file(src);
    for (unsigned char flags : {0x00, 0x1F, 0x7F, 0x80, 0x9F, 0x81, 0x83})
      run_input(std::string(1, static_cast<char>(flags)) + text);
  }
}

}  // namespace
