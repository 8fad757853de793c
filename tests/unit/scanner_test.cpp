// Line input and scanning: the cursor operations, text comparison, keyword
// and name matching, character classes, and reading lines across the input.
#include "harness.h"

using mz7::Compiler;
using mz7test::Harness;

namespace {

// Runs the compiler's scanner on small texts and checks what it returns and where it leaves the
// cursor. Tests of the cursor, of matching and of names put a text straight into the line with
// set_line, then look at sc.lptr or at the rest of the line. Tests of line input hand a whole
// source to src and pull it in through inline_, preprocess or a call that fetches lines by itself,
// then check the line count, the end flag and the echoed text. Table rows build their own Harness,
// so no cursor or count carries over from one row to the next.
TEST(ScannerClasses, EveryByteValue) {
  for (int c = 0; c < 256; ++c) {
    // Spelled out as ranges, the expected classes do not depend on the locale. Bytes from 128 up
    // belong to no class.
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    bool space = c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || c == 32;
    // The first three answer with the character itself, so 'a' gives 97 and '-' gives 0. For white
    // just zero or nonzero is required.
    EXPECT_EQ(Compiler::alpha(c), letter ? c : 0) << c;
    EXPECT_EQ(Compiler::numeric(c), digit ? c : 0) << c;
    EXPECT_EQ(Compiler::alnum(c), letter || digit ? c : 0) << c;
    EXPECT_EQ(Compiler::white(c) != 0, space) << c;
  }
}

// cur_ch and next_ch look without moving, get_ch takes a character and moves on. With the cursor
// at 1 in "ab", next_ch sees the terminator at 2 and gives 0.
TEST(ScannerCursor, LookTakeAndStopAtEnd) {
  Harness h;
  h.set_line("ab");
  EXPECT_EQ(h.c.cur_ch(), 'a');
  EXPECT_EQ(h.c.next_ch(), 'b');
  EXPECT_EQ(h.c.get_ch(), 'a');
  EXPECT_EQ(h.c.sc.lptr, 1);
  EXPECT_EQ(h.c.next_ch(), 0) << "next_ch on the last character";
  EXPECT_EQ(h.c.get_ch(), 'b');
  EXPECT_EQ(h.c.sc.lptr, 2);
  EXPECT_EQ(h.c.cur_ch(), 0);
  // With the cursor on the terminator, next_ch must give 0 and not the byte that lies behind it.
  EXPECT_EQ(h.c.next_ch(), 0);
  EXPECT_EQ(h.c.get_ch(), 0);
  EXPECT_EQ(h.c.sc.lptr, 2) << "get_ch at the end leaves the cursor";
  // kill has to reset the cursor with the text: a cursor left at 2 would lie past the terminator
  // of the emptied line.
  h.c.kill();
  EXPECT_EQ(h.line(), "");
  EXPECT_EQ(h.c.sc.lptr, 0);
}

// streq compares at the cursor and returns the length of the literal, or 0 if it differs: "==" at
// position 1 of "x==y" gives 2. An empty literal has length 0, so its match cannot be told from a
// failure. The cursor stays put in either case.
TEST(ScannerCompare, StreqIsAPrefixTestWithoutWordBoundary) {
  struct {
    const char* line;
    int lptr;
    const char* str;
    int result;
  } cases[] = {
      {"int x", 0, "int", 3}, {"integer", 0, "int", 3}, {"in", 0, "int", 0},
      {"abc", 0, "", 0},      {"x==y", 1, "==", 2},     {"x=y", 1, "==", 0},
      {" int", 0, "int", 0},  {"abc", 3, "a", 0},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line, k.lptr);
    EXPECT_EQ(h.c.streq(k.str), k.result) << k.line << " / " << k.str;
    EXPECT_EQ(h.c.sc.lptr, k.lptr);
  }
}

// astreq returns the number of equal characters, provided that both words end there. The length
// caps the comparison but does not excuse a longer word: "abc" against "abc" with length 2 stops
// before 'c' and gives 0, while "ab(" against "ab" gives 2 because '(' cannot continue a name.
TEST(ScannerCompare, AstreqCountsWholeWords) {
  struct {
    const char* s1;
    const char* s2;
    int len;
    int result;
  } cases[] = {
      {"int x", "int", 3, 3},     {"integer", "in", 2, 0},   {"integer", "in", 6, 0},
      {"abcdef", "abcdef", 6, 6}, {"abcdefg", "abcdef", 6, 0}, {"abcdef", "abcdefg", 6, 0},
      {"abc", "abd", 6, 0},       {"", "a", 6, 0},           {"x", "y", 6, 0},
      {"char*p", "char", 4, 4},   {"char_", "char", 4, 0},   {"char1", "char", 4, 0},
      {"cha", "char", 4, 0},      {"ab(", "ab", 6, 2},       {"abc", "abc", 2, 0},
      {"a", "a", 6, 1},           {"while(", "while", 5, 5},
  };
  for (auto k : cases) {
    Harness h;
    EXPECT_EQ(h.c.astreq(k.s1, k.s2, k.len), k.result)
        << k.s1 << " / " << k.s2 << " / " << k.len;
  }
}

// The result is 1 or 0, not a length as with streq. Blanks skipped before the comparison stay
// skipped when it fails: "  x" tried for "y" leaves "x".
TEST(ScannerMatch, MatchSkipsBlanksAndConsumesOnlyTheLiteral) {
  struct {
    const char* line;
    const char* lit;
    int result;
    const char* rest;
  } cases[] = {
      {"  char x", "char", 1, " x"}, {"charx", "char", 1, "x"}, {"--a", "-", 1, "-a"},
      {"  x", "y", 0, "x"},          {"cha", "char", 0, "cha"}, {"\t;", ";", 1, ""},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    EXPECT_EQ(h.c.match(k.lit), k.result) << k.line;
    EXPECT_EQ(h.rest(), k.rest) << k.line;
  }
}

// As with match, a failure leaves the cursor behind the blanks but before the word, so another
// keyword can be tried at the same place: "  intx" leaves "intx".
TEST(ScannerMatch, AmatchAcceptsOnlyWholeKeywords) {
  struct {
    const char* line;
    mz7::Keyword kw;
    int result;
    const char* rest;
  } cases[] = {
      {"char x", mz7::KW_CHAR, 1, " x"},  {"  char*p", mz7::KW_CHAR, 1, "*p"},
      {"charx", mz7::KW_CHAR, 0, "charx"}, {"cha", mz7::KW_CHAR, 0, "cha"},
      {"char_", mz7::KW_CHAR, 0, "char_"}, {"  int", mz7::KW_INT, 1, ""},
      {"  intx", mz7::KW_INT, 0, "intx"},  {"char2", mz7::KW_CHAR, 0, "char2"},
      // Keywords longer than six characters are matched as the
      // preprocessor leaves them.
      {"contin;", mz7::KW_CONTINUE, 1, ";"}, {"defaul:", mz7::KW_DEFAULT, 1, ":"},
      {"continue;", mz7::KW_CONTINUE, 0, "continue;"}, {"conti;", mz7::KW_CONTINUE, 0, "conti;"},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    EXPECT_EQ(h.c.amatch(k.kw), k.result) << k.line;
    EXPECT_EQ(h.rest(), k.rest) << k.line;
  }
}

// The keyword a statement begins with: whole words only, in the six
// characters the preprocessor leaves; the cursor does not move.
TEST(ScannerMatch, KeywordHereNamesTheWholeWordAtTheCursor) {
  struct {
    const char* line;
    mz7::Keyword kw;
  } cases[] = {
      {"if(x)", mz7::KW_IF},       {"int;", mz7::KW_INT},          {"iff", mz7::KEYWORD_COUNT},
      {"i", mz7::KEYWORD_COUNT},   {"do", mz7::KW_DO},             {"defaul:", mz7::KW_DEFAULT},
      {"contin;", mz7::KW_CONTINUE}, {"continue;", mz7::KEYWORD_COUNT}, {"case 1", mz7::KW_CASE},
      {"char_", mz7::KEYWORD_COUNT}, {"_if", mz7::KEYWORD_COUNT},   {"x = 1;", mz7::KEYWORD_COUNT},
      {"{", mz7::KEYWORD_COUNT},   {"\xe9if", mz7::KEYWORD_COUNT}, {"", mz7::KEYWORD_COUNT},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    // KEYWORD_COUNT is the answer for no keyword. One row starts with byte 0xE9, which is negative
    // where char is signed and still must not be taken for a blank or a letter to skip.
    EXPECT_EQ(h.c.keyword_here(), k.kw) << k.line;
    EXPECT_EQ(h.c.sc.lptr, 0) << k.line;
  }
  Harness h;
  h.set_line("while", mz7::LINESIZE - 2);
  EXPECT_EQ(h.c.keyword_here(), mz7::KEYWORD_COUNT) << "a word cut at the line's end";
}

// symname skips blanks, then needs a letter or an underscore to start a name. Without one it
// returns 0 and takes nothing but the blanks, so "  =x" leaves "=x".
TEST(ScannerNames, SymnameReadsIdentifiers) {
  struct {
    const char* line;
    int result;
    const char* name;  // when read
    const char* rest;
  } cases[] = {
      {"  _abc1 = 2", 1, "_abc1", " = 2"}, {"x", 1, "x", ""},    {"ab_9(", 1, "ab_9", "("},
      {"9abc", 0, "", "9abc"},             {"  =x", 0, "", "=x"}, {"Name_", 1, "Name_", ""},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    char name[mz7::NAMESIZE] = "";
    EXPECT_EQ(h.c.symname(name), k.result) << k.line;
    // The buffer is compared just after a successful read; its content after a failure is left
    // open.
    if (k.result) {
      EXPECT_STREQ(name, k.name) << k.line;
    }
    EXPECT_EQ(h.rest(), k.rest) << k.line;
  }
}

// On a raw line a name may be longer than the buffer; it must not overrun.
TEST(ScannerNames, LongNameOnRawLineStaysInsideBuffer) {
  Harness h;
  h.set_line("abcdefghij;");
  // One byte more than symname may use, with a mark in it: a write one past the buffer would
  // replace the 'Z'. The name must still be consumed whole, so that the scan goes on at the
  // semicolon.
  char name[mz7::NAMESIZE + 1];
  name[mz7::NAMESIZE] = 'Z';
  EXPECT_EQ(h.c.symname(name), 1);
  EXPECT_EQ(name[mz7::NAMESIZE], 'Z');
  EXPECT_EQ(h.rest(), ";");
}

TEST(ScannerAnswers, IsyLooksAtFirstCharacter) {
  struct {
    const char* answer;
    int yes;
  } cases[] = {{"y", 1}, {"Y", 1}, {"yes", 1}, {"Yo", 1}, {"", 0}, {"n", 0}, {" y", 0}, {"x", 0}};
  for (auto k : cases) {
    Harness h;
    h.set_line(k.answer);
    // isy does not skip blanks, so " y" counts as a no.
    EXPECT_EQ(h.c.isy() != 0, k.yes == 1) << k.answer;
  }
}

// The third line ends in a tab, a carriage return and a line feed. Stripping runs from the end and
// stops at the first character that is no control character, so the two spaces stay.
TEST(ScannerLines, InlineReadsCountsAndEnds) {
  Harness h;
  h.src("a\n\nb  \t\r\n");
  // Set by hand, so that the clearing by inline_ can be seen.
  h.c.er.errflg = 1;
  h.c.inline_();
  EXPECT_EQ(h.line(), "a");
  EXPECT_EQ(h.c.sc.numlin, 1);
  EXPECT_EQ(h.c.er.errflg, 0) << "a new line clears the report flag";
  h.c.inline_();
  EXPECT_EQ(h.line(), "") << "an empty line is a line";
  EXPECT_EQ(h.c.sc.numlin, 2);
  h.c.sc.lptr = 0;
  h.c.inline_();
  EXPECT_EQ(h.line(), "b  ") << "trailing control characters are removed";
  EXPECT_EQ(h.c.sc.numlin, 3);
  EXPECT_EQ(h.c.sc.eof, 0);
  h.c.inline_();
  EXPECT_EQ(h.c.sc.eof, 1);
  EXPECT_EQ(h.c.sc.numlin, 3) << "the read that meets the end is not counted";
  EXPECT_EQ(h.line(), "");
  EXPECT_TRUE(h.closed("prog.c"));
  // Reading again after the end must be harmless: the count stays at 3.
  h.c.inline_();
  EXPECT_EQ(h.c.sc.numlin, 3);
}

TEST(ScannerLines, EmptySourceEndsAtFirstFetch) {
  Harness h;
  h.src("");
  h.c.preprocess();
  EXPECT_EQ(h.c.sc.eof, 1);
  EXPECT_EQ(h.c.sc.numlin, 0);
}

// A piece holds up to 79 characters, so 100 arrive as 79 and 21. numlin counts pieces, hence 2 for
// one physical line.
TEST(ScannerLines, LongPhysicalLineArrivesInPieces) {
  Harness h;
  h.src(std::string(100, 'a') + "\n");
  h.c.inline_();
  EXPECT_EQ(h.line(), std::string(79, 'a'));
  h.c.inline_();
  EXPECT_EQ(h.line(), std::string(21, 'a'));
  EXPECT_EQ(h.c.sc.numlin, 2);
}

// Every raw line read from text, with the line number and the column of
// the piece that diagnostics give it; `buffer` bytes of stream buffer when
// not 0, so that lines cross the stream's refills.
std::vector<std::string> raw_lines(const std::string& text, size_t buffer) {
  // Declared before the Harness and so destroyed after it: a buffer given to setvbuf must live as
  // long as the stream uses it.
  std::vector<char> room(buffer ? buffer : 1);
  Harness h;
  h.src(text);
  // setvbuf has to come after the stream is opened and before the first read from it.
  if (buffer) setvbuf(h.c.host.file_table[h.c.sc.input], room.data(), _IOFBF, buffer);
  std::vector<std::string> lines;
  // The end flag is tested after each read, so the read that meets the end adds no line.
  for (h.c.inline_(); !h.c.sc.eof; h.c.inline_())
    lines.push_back(h.line() + "|" + std::to_string(h.c.sc.raw_lineno) + ":" + std::to_string(h.c.sc.raw_piece_col));
  return lines;
}

TEST(ScannerLines, LinesAcrossTheStreamsRefillsReadAsAtOnce) {
  using namespace std::string_literals;
  std::string text = "int x;\n\n  a = b;\r\n" + std::string(78, 'w') + "\n" + std::string(80, 'y') + "\n" +
                     std::string(170, 'z') + "\nab\0cd\n\tend"s;
  std::vector<std::string> whole = raw_lines(text, 0);
  std::vector<std::string> expected = {
      "int x;|1:0", "|2:0", "  a = b;|3:0", std::string(78, 'w') + "|4:0", std::string(79, 'y') + "|5:0",
      "y|5:79", std::string(79, 'z') + "|6:0", std::string(79, 'z') + "|6:79", std::string(12, 'z') + "|6:158",
      "ab|7:0", "\tend|8:0"};
  EXPECT_EQ(whole, expected);
  // One byte forces a refill at every character; 79, 80 and 81 put the refill close to the edge of
  // a piece.
  for (size_t buffer : {1, 2, 7, 79, 80, 81})
    EXPECT_EQ(raw_lines(text, buffer), whole) << buffer << " bytes of buffer";
}

// A line that the stream's buffer holds whole is copied and searched in
// pieces of 16 bytes: a line feed or a NUL at any place of a line's room,
// on either side of a piece's edge, must end the line where the byte by
// byte reading (a stream buffer of one byte) ends it.
TEST(ScannerLines, EveryLengthEndsWhereByteByByteReadingEndsIt) {
  using namespace std::string_literals;
  for (size_t len = 0; len <= mz7::RAWMAX + 2; ++len) {
    std::string body;
    // The letters change along the line, so a piece copied from the wrong place shows up as
    // different text.
    for (size_t i = 0; i < len; ++i) body += static_cast<char>('a' + i % 26);
    for (const std::string& end : {"\n"s, "\0tail\n"s}) {
      // The short line in front moves the tested line off the start of the buffer, and the one
      // behind it shows that reading resumes at the right byte.
      std::string text = "x\n" + body + end + "next\n";
      EXPECT_EQ(raw_lines(text, 0), raw_lines(text, 1)) << len << (end[0] ? " with a line feed" : " with a NUL");
    }
  }
}

// The echo goes to the output with a star in front. cmode is cleared by hand before the second
// read, so "#asm" is not echoed.
TEST(ScannerLines, CTextEchoesRawLinesAsCommentsOnlyInCText) {
  Harness h;
  h.c.opt.ctext = 1;
  h.src("int  x; /* c */\n#asm\n");
  h.c.inline_();
  h.c.sc.cmode = 0;
  h.c.inline_();
  EXPECT_EQ(h.out(), "*int  x; /* c */\n");
  EXPECT_EQ(h.err(), "");
}

// A single preprocess call passes the directive, the skipped line and the #endif before it stops
// at "kept". All four lines are echoed and counted.
TEST(ScannerLines, CTextEchoesDirectiveAndSkippedLines) {
  Harness h;
  h.c.opt.ctext = 1;
  h.src("#ifdef X\nskip\n#endif\nkept\n");
  h.c.preprocess();
  EXPECT_EQ(h.line(), "kept");
  EXPECT_EQ(h.out(), "*#ifdef X\n*skip\n*#endif\n*kept\n");
  EXPECT_EQ(h.c.sc.numlin, 4);
}

// This echo goes to the console without a star and does not depend on cmode.
TEST(ScannerLines, TestModeEchoesEveryLineOnConsole) {
  Harness h;
  h.c.opt.test_mode = 1;
  h.src("one\n\nthree\n");
  h.c.inline_();
  h.c.sc.cmode = 0;
  h.c.inline_();
  h.c.inline_();
  EXPECT_EQ(h.err(), "one\n\nthree\n");
  EXPECT_EQ(h.out(), "");
}

TEST(ScannerLines, BlanksPassesEmptyAndWhiteLines) {
  Harness h;
  h.src("   \n\n  \t \n  x\n");
  h.c.preprocess();
  h.c.blanks();
  EXPECT_EQ(h.c.cur_ch(), 'x');
  EXPECT_EQ(h.c.sc.numlin, 4);
  h.c.get_ch();
  h.c.blanks();
  EXPECT_EQ(h.c.sc.eof, 1);
  EXPECT_EQ(h.c.cur_ch(), 0) << "at the end of input the cursor is on the terminator";
}

// With pmode set, blanks stops at the terminator at position 2 and does not fetch "b".
TEST(ScannerLines, BlanksStaysOnLineInDirectiveMode) {
  Harness h;
  h.src("a \nb\n");
  h.c.inline_();
  h.c.sc.lptr = 1;
  h.c.sc.pmode = 1;
  h.c.blanks();
  EXPECT_EQ(h.line(), "a ");
  EXPECT_EQ(h.c.sc.lptr, 2);
  EXPECT_EQ(h.c.sc.numlin, 1);
}

TEST(ScannerLines, MatchFetchesFurtherLines) {
  Harness h;
  h.src("\n\n  ;\n");
  h.c.preprocess();
  EXPECT_EQ(h.c.match(";"), 1);
  EXPECT_EQ(h.c.sc.numlin, 3);
}

// An empty line yields no character, while a line of one space yields that space. Zero can mark
// the end because a NUL in the source ends its line and is not handed out.
TEST(ScannerLines, InbyteCrossesLinesAndEndsWithZero) {
  Harness h;
  h.src("ab\n\n \ncd\n");
  h.c.preprocess();
  std::string got;
  for (int c; (c = h.c.inbyte()) != 0;) got += static_cast<char>(c);
  EXPECT_EQ(got, "ab cd") << "the blank line is a line holding one space";
  EXPECT_EQ(h.c.sc.eof, 1);
  EXPECT_EQ(h.c.inbyte(), 0);
}

TEST(ScannerLines, InbyteSkipsEmptyLines) {
  Harness h;
  h.src("a\n\n\nb\n");
  h.c.preprocess();
  EXPECT_EQ(h.c.inbyte(), 'a');
  EXPECT_EQ(h.c.inbyte(), 'b');
  // The two empty lines are counted although they gave no character.
  EXPECT_EQ(h.c.sc.numlin, 4);
}

// Unlike inbyte, inchar gives 0 for an empty line too, so a caller has to look at eof to tell that
// from the end of input.
TEST(ScannerLines, IncharReadsAtMostOneRawLine) {
  Harness h;
  h.src("a\n\n b\n");
  h.c.inline_();
  EXPECT_EQ(h.c.inchar(), 'a');
  EXPECT_EQ(h.c.inchar(), 0) << "the next line is empty";
  EXPECT_EQ(h.c.sc.numlin, 2);
  EXPECT_EQ(h.c.sc.eof, 0);
  EXPECT_EQ(h.c.inchar(), ' ') << "a raw line, not compressed";
  EXPECT_EQ(h.c.inchar(), 'b');
  EXPECT_EQ(h.c.inchar(), 0);
  EXPECT_EQ(h.c.sc.eof, 1);
}

}  // namespace
