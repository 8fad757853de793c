// The instruction-line fast path: fields of every length are copied whole,
// a line feed anywhere in a field is always noticed (the line then takes
// the character-by-character path), and the blanks up to each tab stop
// and the column come out as tab() and outstr() would give them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "output/fields.h"

namespace {

TEST(Fields, CopyFieldCopiesEveryLengthAndFindsEveryLineFeed) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
    char to[64];
    std::fill(std::begin(to), std::end(to), '#');
    EXPECT_FALSE(mz7::fields::copy_field(to, s)) << n;
    EXPECT_EQ(std::string(to, n), s) << n;
    EXPECT_EQ(to[n], '#') << "wrote past the field of " << n;
    for (size_t at = 0; at < n; ++at) {
      std::string t = s;
      t[at] = '\n';
      EXPECT_TRUE(mz7::fields::copy_field(to, t)) << n << " at " << at;
    }
  }
}

struct FieldsCase {
  int col;
  const char* a;
  const char* b;
  bool fast;
  const char* text;
  int end_col;
};

TEST(Fields, PutFieldsWritesTabStopsAndFieldsOrDeclines) {
  static const std::string too_long(65, 'Y');
  const FieldsCase cases[] = {
      {1, "MOV", "R14, R8", true, "       MOV     R14, R8", 23},
      {1, "DATA", "C$21,97", true, "       DATA    C$21,97", 23},
      {5, "B", "*R13", true, "   B       *R13", 20},
      {8, "LI", "8, 1", true, "        LI      8, 1", 28},
      {1, "MOV", "8,\n9", false, "", 1},
      {1, "", "", true, "               ", 16},
      {900, "MOV", "8, 9", false, "", 900},
      {1, "X", too_long.c_str(), false, "", 1},
  };
  for (const auto& c : cases) {
    mz7::OutBlock block;
    FILE* f = tmpfile();
    block.attach(3, f);
    int16_t col = static_cast<int16_t>(c.col);
    EXPECT_EQ(mz7::fields::put_fields(block, 3, col, c.a, c.b), c.fast) << c.a;
    EXPECT_EQ(col, c.end_col) << c.a;
    EXPECT_TRUE(block.detach());
    rewind(f);
    char buf[256] = {};
    size_t n = fread(buf, 1, sizeof buf, f);
    EXPECT_EQ(std::string(buf, n), c.text) << c.a;
    fclose(f);
  }
}

}  // namespace
