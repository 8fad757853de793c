// A line that the stream's buffer holds whole is copied and searched in
// pieces of 16 bytes: a line feed or a NUL at any place of a line's room,
// on either side of a piece's edge, must end the line where the byte by
// byte reading (a stream buffer of one byte) ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using mz7test::Harness;

// The raw lines read from text, each with its line number; `buffer` bytes
// of stream buffer when not 0.
std::vector<std::string> lines_read(const std::string& text, size_t buffer) {
  std::vector<char> room(buffer ? buffer : 1);
  Harness h;
  h.src(text);
  if (buffer) setvbuf(h.c.host.file_table[h.c.sc.input], room.data(), _IOFBF, buffer);
  std::vector<std::string> lines;
  for (h.c.inline_(); !h.c.sc.eof; h.c.inline_())
    lines.push_back(h.line() + "|" + std::to_string(h.c.sc.raw_lineno));
  return lines;
}

TEST(LineRead, EveryLengthEndsWhereByteByByteReadingEndsIt) {
  using namespace std::string_literals;
  for (size_t len = 0; len <= mz7::RAWMAX + 2; ++len) {
    std::string body;
    for (size_t i = 0; i < len; ++i) body += static_cast<char>('a' + i % 26);
    for (const std::string& end : {"\n"s, "\0tail\n"s}) {
      std::string text = "x\n" + body + end + "next\n";
      EXPECT_EQ(lines_read(text, 0), lines_read(text, 1)) << len << (end[0] ? " with a line feed" : " with a NUL");
    }
  }
}

}  // namespace
