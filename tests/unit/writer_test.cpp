// The assembly text writer: column keeping, tab stops, numbers, names,
// labels, comment lines, console lines and the fatal failed write.
#include "harness.h"

using mz7test::Harness;

namespace {

struct NumCase {
  int16_t value;
  const char* text;
  int digits;
};

TEST(WriterNumbers, DecimalTextAndDigitCount) {
  const NumCase cases[] = {
      {0, "0", 1},          {1, "1", 1},          {-1, "-1", 1},
      {-5, "-5", 1},        {10, "10", 2},        {100, "100", 3},
      {9999, "9999", 4},    {12345, "12345", 5},  {32767, "32767", 5},
      {-32767, "-32767", 5}, {-32768, "32768", 5}, {-10, "-10", 2},
  };
  for (const NumCase& k : cases) {
    Harness h;
    EXPECT_EQ(h.c.outdec(k.value), k.digits) << k.value;
    EXPECT_EQ(h.out(), k.text) << k.value;
    EXPECT_EQ(h.c.wr.outcol, 1 + static_cast<int>(strlen(k.text))) << k.value;
  }
}

// Every value, against the library's own conversion (the most negative
// one without its sign).
TEST(WriterNumbers, EveryValueInDecimal) {
  Harness h;
  std::string want;
  for (int v = INT16_MIN; v <= INT16_MAX; ++v) {
    h.c.outdcl(static_cast<int16_t>(v));
    want += (v == INT16_MIN ? std::string("32768") : std::to_string(v)) + "\n";
  }
  EXPECT_EQ(h.out(), want);
}

// The numbers that complete a code line (offsets, constants) are stored
// by their own routine, with a shortcut below 100: every value again.
TEST(WriterNumbers, EveryValueStoredInALine) {
  char to[16];
  for (int v = INT16_MIN; v <= INT16_MAX; ++v) {
    std::string want = v == INT16_MIN ? std::string("32768") : std::to_string(v);
    ASSERT_EQ(std::string(to, mz7::fields::store_decimal(to, static_cast<int16_t>(v))), want);
  }
}

TEST(WriterNumbers, DecimalLineEndsWithLineFeed) {
  Harness h;
  h.c.outdcl(-7);
  h.c.outdcl(-32768);
  EXPECT_EQ(h.out(), "-7\n32768\n");
  EXPECT_EQ(h.c.wr.outcol, 1);
}

TEST(WriterNumbers, HexadecimalTextAndDigitCount) {
  const NumCase cases[] = {
      {0, "0", 1},         {10, "A", 1},          {15, "F", 1},
      {16, "10", 2},       {255, "FF", 2},        {0x0ABC, "ABC", 3},
      {4096, "1000", 4},   {0x7FFF, "7FFF", 4},   {-32768, "8000", 4},
      {-1, "FFFF", 4},     {-16, "FFF0", 4},
  };
  for (const NumCase& k : cases) {
    Harness h;
    EXPECT_EQ(h.c.outhex(k.value), k.digits) << k.value;
    EXPECT_EQ(h.out(), k.text) << k.value;
  }
}

TEST(WriterColumns, TabReachesNextMultipleOfEightWithAtLeastOneBlank) {
  struct {
    int from_col;
    int blanks;
  } cases[] = {{1, 7}, {2, 6}, {7, 1}, {8, 8}, {9, 7}, {15, 1}, {16, 8}, {17, 7},
               {31, 1}, {32, 8}, {39, 1}, {40, 8}};
  for (auto k : cases) {
    Harness h;
    std::string lead(k.from_col - 1, 'x');
    h.c.outstr(lead.c_str());
    h.c.tab();
    EXPECT_EQ(h.out(), lead + std::string(k.blanks, ' ')) << "from column " << k.from_col;
    EXPECT_EQ(h.c.wr.outcol % 8, 0);
    EXPECT_EQ(h.c.wr.outcol, k.from_col + k.blanks);
  }
}

TEST(WriterColumns, MnemonicAtColumnEightOperandAtSixteen) {
  Harness h;
  h.c.ot("MOV");
  h.c.tab();
  h.c.outstr("R8");
  EXPECT_EQ(h.out(), "       MOV     R8");
  h.c.newline();
  h.c.ol("END");
  EXPECT_EQ(h.out(), "       MOV     R8\n       END\n");
}

TEST(WriterColumns, ColumnCountsCharactersAndLineFeedResets) {
  Harness h;
  EXPECT_EQ(h.c.wr.outcol, 1);
  EXPECT_EQ(h.c.outbyte('a'), 'a');
  EXPECT_EQ(h.c.wr.outcol, 2);
  EXPECT_EQ(h.c.outbyte(0), 0);
  EXPECT_EQ(h.c.wr.outcol, 2);
  h.c.outl("bc");
  EXPECT_EQ(h.c.wr.outcol, 1);
  EXPECT_EQ(h.c.outbyte(255), 255);
  EXPECT_EQ(h.c.wr.outcol, 2);
  EXPECT_EQ(h.out(), "abc\n\xff");
}

// The column belongs to the text, not to the unit: switching to the output
// file in mid-line keeps the count, so the next tab stop is still at 8.
TEST(WriterColumns, ColumnSurvivesChangeOfUnit) {
  Harness h;
  h.c.outstr("abc");
  h.open_output();
  EXPECT_EQ(h.c.wr.outcol, 4);
  h.c.tab();
  h.c.outstr("X");
  EXPECT_EQ(h.out(), "abc");
  EXPECT_EQ(h.written(), "    X");
}

TEST(WriterNames, SymbolForm) {
  struct {
    const char* name;
    const char* form;
  } cases[] = {{"a_b1", "A#B1"}, {"main", "MAIN"}, {"Zz_9", "ZZ#9"}, {"_x", "#X"},
               {"MiXeD", "MIXED"}, {"x$y", "X$Y"}, {"\xe9t\xe9", "\xe9T\xe9"}, {"", ""}};
  for (auto k : cases) {
    Harness h;
    h.c.outlbl(k.name);
    EXPECT_EQ(h.out(), k.form) << k.name;
  }
  Harness h;
  h.c.otlbll("my_var");
  EXPECT_EQ(h.out(), "MY#VAR\n");
}

TEST(WriterLabels, NumberedFromOneInRequestOrder) {
  Harness h;
  EXPECT_EQ(h.c.getlabel(), 1);
  EXPECT_EQ(h.c.getlabel(), 2);
  EXPECT_EQ(h.c.getlabel(), 3);
  EXPECT_EQ(h.c.wr.nxtlab, 3);
  EXPECT_EQ(h.out(), "");
  h.c.printlabel(217);
  h.c.newline();
  h.c.prlbll(12);
  EXPECT_EQ(h.out(), "C$217\nC$12\n");
}

// Labels handed out keep a text formed by counting: it must match the
// number at every carry (9 to 10, 99 to 100, ...) up to the last label,
// and a label not handed out yet is still written from its number.
TEST(WriterLabels, TextOfEveryLabelAsItsNumber) {
  mz7::LabelTexts texts;
  char to[16];
  texts.reach(5);
  EXPECT_EQ(std::string(to, texts.store(to, 6)), "C$6");
  EXPECT_EQ(std::string(to, texts.store(to, -3)), "C$-3");
  texts.reach(INT16_MAX);
  for (int n = 1; n <= INT16_MAX; ++n) {
    std::string want = "C$" + std::to_string(n);
    ASSERT_EQ(std::string(to, texts.store(to, static_cast<int16_t>(n))), want);
  }
}

TEST(WriterComments, CommentLines) {
  struct {
    const char* text;
    const char* line;
  } cases[] = {{"", "*\n"}, {" Macros", "* Macros\n"}, {"x", "*x\n"}};
  for (auto k : cases) {
    Harness h;
    h.c.outcom(k.text);
    EXPECT_EQ(h.out(), k.line) << k.text;
  }
  Harness h;
  h.c.outstr("ab");
  h.c.outcom("c");
  h.c.comment();
  EXPECT_EQ(h.out(), "ab*c\n*");
}

TEST(WriterConsole, PlWritesLineFeedThenTextToStandardError) {
  Harness h;
  h.c.outstr("ab");
  h.c.pl("Prompt? ");
  h.c.pl("x");
  EXPECT_EQ(h.err(), "\nPrompt? \nx");
  EXPECT_EQ(h.out(), "ab");
  EXPECT_EQ(h.c.wr.outcol, 3);
}

TEST(WriterOutput, TextGoesToTheOpenedUnit) {
  Harness h;
  h.open_output();
  h.c.ol("END");
  EXPECT_EQ(h.written(), "       END\n");
  EXPECT_EQ(h.out(), "");
}

TEST(WriterFailure, WriteToUnitWithoutFileEndsRun) {
  Harness h;
  h.c.wr.output = 3;
  EXPECT_EQ(Harness::status_of([&] { h.c.outbyte('x'); }), 1);
  EXPECT_NE(h.err().find("OUTPUT FILE ERROR"), std::string::npos) << h.err();
}

TEST(WriterFailure, FailedWriteEndsRunWithStatusOne) {
  Harness h;
  h.open_failing_output();
  EXPECT_EQ(Harness::status_of([&] { h.c.outl("text"); }), 1);
  EXPECT_NE(h.err().find("OUTPUT FILE ERROR"), std::string::npos) << h.err();
}

}  // namespace

namespace {
// Runs `write` once on standard output, written a character at a time, and
// once on a batch run's block-buffered file, stored in runs; returns both
// texts and columns.
struct BothWays {
  std::string slow, fast;
  int16_t slow_col, fast_col;
};
BothWays both_ways(const std::function<void(mz7::Compiler&)>& write) {
  BothWays r;
  Harness slow;
  write(slow.c);
  r.slow = slow.out();
  r.slow_col = slow.c.wr.outcol;
  Harness fast;
  fast.c.host.flush_lines = false;
  fast.open_output();
  write(fast.c);
  r.fast_col = fast.c.wr.outcol;
  fast.c.tifclose(fast.c.wr.output);
  r.fast = fast.written();
  return r;
}
}  // namespace

// An instruction's comment goes to column 40 or the tab stop after the
// line's end, and a comment line is "*" and its text, whether the text is
// stored in one piece or written a character at a time.
TEST(WriterComments, StoredInOnePieceAsWrittenByteByByte) {
  std::vector<int> cols;
  for (int c = 1; c <= 50; ++c) cols.push_back(c);
  for (int c : {890, 899, 900, 901, 1000}) cols.push_back(c);
  for (int col : cols) {
    BothWays r = both_ways([col](mz7::Compiler& c) {
      c.outstr(std::string(col - 1, 'x').c_str());
      c.comment_field("*   Stack Push (Part 1)");
    });
    EXPECT_EQ(r.fast, r.slow) << "from column " << col;
    EXPECT_EQ(r.fast_col, r.slow_col) << "from column " << col;
    if (col <= 32) {
      EXPECT_EQ(r.slow.find('*'), 39u) << "from column " << col;
    }
  }
  for (std::string text : {std::string(""), std::string("a\nb"), std::string(2000, 'c')}) {
    BothWays r = both_ways([&text](mz7::Compiler& c) {
      c.outstr("ab");
      c.outcom(text.c_str());
      c.outstr("d");
    });
    EXPECT_EQ(r.fast, r.slow) << text.size();
    EXPECT_EQ(r.fast, "ab*" + text + "\nd");
    EXPECT_EQ(r.fast_col, r.slow_col);
  }
}

// The source line as a comment line, read a piece at a time: every length
// the buffer holds, with text left past the terminator (which must not
// show), stored in the block and written byte by byte alike.
TEST(WriterComments, SourceLineOfEveryLength) {
  for (size_t len = 0; len < mz7::LINESIZE; ++len) {
    std::string text;
    for (size_t i = 0; i < len; ++i) text += static_cast<char>('A' + i % 26);
    BothWays r = both_ways([&text](mz7::Compiler& c) {
      memset(c.sc.line, 'z', mz7::LINESIZE + mz7::LINESLACK);
      memcpy(c.sc.line, text.c_str(), text.size() + 1);
      c.outstr("ab");
      c.outcom_line();
      c.outstr("d");
    });
    EXPECT_EQ(r.fast, "ab*" + text + "\nd") << len;
    EXPECT_EQ(r.slow, r.fast) << len;
    EXPECT_EQ(r.fast_col, 2) << len;
  }
}

// Text with a line feed or a NUL inside, or longer than a run, comes out
// as written a character at a time, with the same column.
TEST(WriterText, ViewsStoredInRunsAsWrittenByteByByte) {
  const std::string texts[] = {"R8, *R9", std::string("a\nbc"), std::string("a\0b", 3),
                               std::string(100, 'x'), ""};
  for (const std::string& text : texts) {
    BothWays r = both_ways([&text](mz7::Compiler& c) {
      c.outstr("L1");
      c.outview(text);
      c.tab();
      c.outstr("z");
    });
    EXPECT_EQ(r.fast, r.slow) << text.size();
    EXPECT_EQ(r.fast_col, r.slow_col) << text.size();
  }
}
