// Bounded reading of a source: the limits on size, lines and line length,
// and the system's reason for a read that fails.
#include "asm/source_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace mz7::as {
namespace {

std::string read_text(const std::string& text, const SourceLimits& limits) {
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Source s;
  std::string err = read_bounded(f, s, limits);
  std::fclose(f);
  if (err.empty()) {
    EXPECT_EQ(s.text, text);
  }
  return err;
}

TEST(SourceFile, LimitsOnWhatOneFileBrings) {
  SourceLimits small;
  small.max_bytes = 100'000;
  small.max_lines = 3;
  small.max_line_length = 5;
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", ""},
      {"a\nbb\nccccc", ""},
      {"a\nbb\nccc\n", ""},
      {"a\nbb\nccc\nd", "more than 3 lines"},
      {"a\nbbbbbb\nccc\n", "line 2 is longer than 5 characters"},
      {std::string(100'001, '\n'), "larger than 0 MiB"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_text(c.text, small), c.error) << c.text.substr(0, 20);
}

// An endless input stops at the size limit; a folder or a file that cannot
// be read gives the system's reason.
TEST(SourceFile, EndlessAndUnreadableInputs) {
  SourceLimits limits;
  limits.max_bytes = size_t(1) << 20;
  Source s;
  EXPECT_EQ(read_source_file("/dev/zero", s, limits), "larger than 1 MiB");
  EXPECT_EQ(read_source_file("/", s), "Is a directory");
  EXPECT_EQ(read_source_file("/no/such/file.asm", s), "No such file or directory");
  if (std::FILE* f = std::fopen("/proc/self/mem", "rb")) {
    std::fclose(f);
    EXPECT_EQ(read_source_file("/proc/self/mem", s), "Input/output error");
  }
}

}  // namespace
}  // namespace mz7::as
