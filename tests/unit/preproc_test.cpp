// The line preprocessor and the macro pool: the rewritten form of tricky
// lines, the length limit of a rewritten line, and defining and finding
// macros up to and past a full pool.
#include <vector>

#include "harness.h"

using mz7test::Harness;

namespace {

bool reported(Harness& h, const std::string& msg) {
  return h.out().find("!! ERROR : " + msg + "\n") != std::string::npos;
}

// One source and what a single preprocess call makes of it; numlin exceeds 1 when a comment pulls
// in further lines.
struct PreCase {
  const char* source;  // the whole source; its first line is preprocessed
  const char* line;    // the line the parsers see
  const char* error;   // the message reported, or ""
  int numlin;          // lines read by then
};

TEST(PreprocessLine, RewrittenForms) {
  const PreCase cases[] = {
      {"int   x ;\n", "int x ;", "", 1},
      {"\tint\tx;\n", " int x;", "", 1},
      {"a\x0b\x0c b\n", "a b", "", 1},
      {"a/*c*/b\n", "ab", "", 1},
      {"a /* c */ b\n", "a  b", "", 1},
      {"x = 1; /* start\nmiddle\nend */ y = 2;\n", "x = 1;  y = 2;", "", 3},
      {"a /* x *\n/ still\n*/ b\n", "a  b", "", 3},
      {"a /* never closed\nmore\n", "a ", "", 2},
      {"/* only */\n", "", "", 1},
      {"// not a remark\n", "// not a remark", "", 1},
      {"a \\\nb\n", "a \\", "", 1},
      {"s = \"a   /* b */  c\";\n", "s = \"a   /* b */  c\";", "", 1},
      {"c = '  ';\n", "c = '  ';", "", 1},
      {"c = '/*';\n", "c = '/*';", "", 1},
      {"p = \"abc\n", "p = \"abc\"", "MISSING \"", 1},
      {"c = 'a\n", "c = 'a'", "MISSING '", 1},
      {"x = \"a\\\"b  c\";\n", "x = \"a\\\"b c\";\"", "MISSING \"", 1},
      {"c = '\\'';\n", "c = '\\'';'", "MISSING '", 1},
      {"#include <stdio.h>\n", "#includ <stdio.h>", "", 1},
      {"continue;\n", "contin;", "", 1},
      {"abcdefgh = 1234567;\n", "abcdef = 123456;", "", 1},
      {"while(x_long_name)\n", "while(x_long)", "", 1},
      {"0x12345\n", "0x1234", "", 1},
      {"a/* x */b/* y */c\n", "abc", "", 1},
      {"a/*/b*/c\n", "ac", "", 1},
      {"a/* **/b\n", "ab", "", 1},
      {"a /*\n*/\n", "a ", "", 2},
      {"    abcdef = 1;\n", " abcdef = 1;", "", 1},
      {"    abcdefg = 1;\n", " abcdef = 1;", "", 1},
      {"x = 1 \n", "x = 1 ", "", 1},
      {"x = 1  \n", "x = 1 ", "", 1},
      {"x\t= y / 2;\n", "x = y / 2;", "", 1},
      {"  a\xe9" "b c\n", " a\xe9" "b c", "", 1},
  };
  for (const PreCase& k : cases) {
    Harness h;
    EXPECT_EQ(h.pre(k.source), k.line) << k.source;
    // The read position must be back at the start, since the parsers read the new line from there.
    EXPECT_EQ(h.c.sc.lptr, 0);
    EXPECT_EQ(h.c.sc.numlin, k.numlin) << k.source;
    if (*k.error) {
      EXPECT_TRUE(reported(h, k.error)) << k.source << h.out();
      EXPECT_EQ(h.c.er.errcnt, 1) << k.source;
    } else {
      EXPECT_EQ(h.c.er.errcnt, 0) << k.source << h.out();
    }
  }
}

// Every line of up to eight characters of words, semicolons, blanks and
// tabs, in every position of the line: blanks and tabs become one blank
// and words are cut to six characters, whether a line is taken as it is or
// rewritten, with and without the watch for long words. (The controls
// that end a raw line, tabs among them, are dropped when it is read.)
std::string rewritten(std::string raw) {
  while (!raw.empty() && raw.back() == '\t') raw.pop_back();
  // A deliberately simple model of the expected result, built character by character, to compare
  // with the real preprocessor.
  std::string kept;
  int word = 0;
  for (char c : raw) {
    if (c == ' ' || c == '\t') {
      // The empty check comes first because back() needs a character; it also keeps one blank for
      // a run at the start of the line.
      if (kept.empty() || kept.back() != ' ') kept += ' ';
      word = 0;
    } else if (c == 'a') {
      // The counter goes on past the limit, so the seventh and later letters are dropped until a
      // blank or semicolon sets it to 0: eight letters in a row give six, but aaa;aaaa keeps all
      // its characters.
      if (word++ < mz7::NAMEMAX) kept += c;
    } else {
      kept += c;
      word = 0;
    }
  }
  return kept;
}

TEST(PreprocessLine, EveryShortLineOfWordsAndBlanks) {
  std::vector<std::string> lines;
  for (size_t length = 1; length <= 8; ++length)
    for (size_t code = 0; code < (size_t{1} << (2 * length)); ++code) {
      std::string line;
      // Two bits of code choose each character, lowest bits first. For length 2, code 9 is binary
      // 1001: 01 picks the blank, then 10 picks the semicolon. Lengths 1 to 8 give 87,380 lines in
      // all.
      for (size_t k = 0; k < length; ++k) line += "a ;\t"[(code >> (2 * k)) & 3];
      lines.push_back(line);
    }
  for (bool watch : {false, true}) {
    // In runs of lines, so that the line count stays far below 32,767.
    for (size_t first = 0; first < lines.size(); first += 20000) {
      // The last run is shorter: four runs of 20,000 and one of 7,380.
      size_t end = std::min(lines.size(), first + 20000);
      std::string text;
      for (size_t i = first; i < end; ++i) text += lines[i] + "\n";
      Harness h;
      h.src(text);
      h.c.dg.watch_words = watch;
      for (size_t i = first; i < end; ++i) {
        h.c.preprocess();
        // Stops at the first mismatch, which would otherwise be followed by thousands more, since
        // the lines are read in sequence from one source.
        ASSERT_EQ(h.line(), rewritten(lines[i])) << "'" << lines[i] << "' watch " << watch;
      }
    }
  }
}

TEST(PreprocessLine, LineAfterBackslashIsSeparate) {
  Harness h;
  h.src("a \\\nb\n");
  // The first call gives the line with the backslash, which is covered above; the second must
  // start on the next line, not join it.
  h.c.preprocess();
  h.c.preprocess();
  EXPECT_EQ(h.line(), "b");
}

TEST(PreprocessLine, CommentBetweenLinesLeavesLaterLinesAlone) {
  Harness h;
  h.src("a /*\n*/ b\nc  d\n");
  // This call uses up two source lines, so the next one has to begin at the third.
  h.c.preprocess();
  EXPECT_EQ(h.line(), "a  b");
  h.c.preprocess();
  EXPECT_EQ(h.line(), "c d");
  EXPECT_EQ(h.c.sc.numlin, 3);
}

// A rewritten line of 79 or 80 characters is reported but kept; a longer
// one, possible when a comment joins two lines, is cut to 80.
TEST(PreprocessLine, LengthLimit) {
  // The source is made of plus signs because words would be cut to six characters and blanks
  // squeezed, and the length would no longer be the one written. The limits of 78 and 79 apply to
  // the joined text: 40 + 38 would pass, 40 + 39 is reported and kept whole, 60 + 70 is reported
  // and cut to 80.
  struct {
    std::string source;
    size_t kept;
    bool too_long;
  } cases[] = {
      {std::string(77, '+') + "\n", 77, false},
      {std::string(78, '+') + "\n", 78, false},
      {std::string(79, '+') + "\n", 79, true},
      {std::string(40, '+') + "/*\n*/" + std::string(39, '+') + "\n", 79, true},
      {std::string(40, '+') + "/*\n*/" + std::string(40, '+') + "\n", 80, true},
      {std::string(40, '+') + "/*\n*/" + std::string(41, '+') + "\n", 80, true},
      {std::string(60, '+') + "/*\n*/" + std::string(70, '+') + "\n", 80, true},
      {std::string(38, '+') + "/*\n*/" + std::string(40, '+') + "\n", 78, false},
  };
  for (auto& k : cases) {
    Harness h;
    std::string got = h.pre(k.source);
    EXPECT_EQ(got, std::string(k.kept, '+')) << k.source;
    EXPECT_EQ(reported(h, "LINE TOO LONG"), k.too_long) << k.source;
  }
}

// The report is made before the rewritten line replaces the raw one, so
// it shows the raw line with the caret under its last character.
TEST(PreprocessLine, ReportsShowTheRawLine) {
  const std::string stars = " ************************************ \n";
  struct {
    std::string source;
    std::string msg;
    std::string caret;
  } cases[] = {
      {std::string(79, '+'), "LINE TOO LONG", std::string(78, ' ')},
      {"p = \"abc", "MISSING \"", "       "},
      {"c  =  'a", "MISSING '", "       "},
  };
  for (auto& k : cases) {
    Harness h;
    // Each quoted source is eight characters long, so its caret follows seven blanks. The double
    // blanks in the second one and the missing closing quote show that the text printed is the one
    // before rewriting.
    h.pre(k.source + "\n");
    EXPECT_EQ(h.out(), stars + "!! ERROR : " + k.msg + "\n" + k.source + "\n" + k.caret + "^\n" +
                           stars)
        << k.source;
  }
}

// The echo happens as each raw line is read, before comments are removed, so even the empty line
// inside the comment appears: as a lone star in out() and as an empty line in err().
TEST(PreprocessLine, LinesInsideCommentsAreCountedAndEchoed) {
  Harness h;
  h.c.opt.ctext = 1;
  h.c.opt.test_mode = 1;
  h.pre("a /* x\n\ny */ b\n");
  EXPECT_EQ(h.line(), "a  b");
  EXPECT_EQ(h.c.sc.numlin, 3);
  EXPECT_EQ(h.out(), "*a /* x\n*\n*y */ b\n");
  EXPECT_EQ(h.err(), "a /* x\n\ny */ b\n");
}

TEST(PreprocessLine, SeventyNineCharactersOfWords) {
  Harness h;
  std::string src;
  while (src.size() < 79) src += "ab+";
  // The loop stops at 81 characters, so the text is trimmed to 79. Its words have two letters, so
  // no cutting shortens the line and it comes back unchanged, yet reported.
  src.resize(79);
  std::string got = h.pre(src + "\n");
  EXPECT_EQ(got, src);
  EXPECT_TRUE(reported(h, "LINE TOO LONG"));
}

TEST(PreprocessLine, AssemblyModeReadsRawLines) {
  Harness h;
  h.src("  MOV  R1,R2   * c\n");
  // Set before the line is read: with cmode 0 the runs of blanks stay as written, where C mode
  // would squeeze them.
  h.c.sc.cmode = 0;
  h.c.preprocess();
  EXPECT_EQ(h.line(), "  MOV  R1,R2   * c");
}

// Feeds a source of "#define" lines through the pool as the top-level
// loop does.
void define_all(Harness& h, const std::vector<std::string>& lines) {
  std::string src;
  for (const std::string& l : lines) src += l + "\n";
  h.src(src);
  // Reads the first line before the loop; for an empty source this sets eof and the loop body is
  // not entered.
  h.c.preprocess();
  while (!h.c.sc.eof) {
    // A failed assertion leaves this helper but not the calling test, which goes on with the lines
    // defined so far.
    ASSERT_EQ(h.c.match("#define"), 1) << h.line();
    h.c.addmac();
    EXPECT_EQ(h.c.cur_ch(), 0) << "the rest of the line is consumed";
    // Moves on to the next source line, or sets eof at the end; without it the loop would look for
    // #define at the end of a used-up line.
    h.c.blanks();
  }
}

std::string definition(Harness& h, const char* name) {
  int p = h.c.findmac(name);
  if (p < 0) return "<none>";
  return reinterpret_cast<const char*>(h.c.pp.macro_pool + p);
}

TEST(MacroPool, EntryIsNameThenDefinition) {
  Harness h;
  define_all(h, {"#define N 10"});
  EXPECT_EQ(h.c.pp.macptr, 5);
  // The length 5 is given because the text holds 0 bytes. The literal is split after the first
  // one, as \010 would be read as a single octal character.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h.c.pp.macro_pool), 5),
            std::string("N\0" "10\0", 5));
  EXPECT_EQ(h.c.findmac("N"), 2);
  EXPECT_EQ(h.c.er.errcnt, 0);
}

// Names match as a whole, so N and NN do not find each other, and the first of two definitions
// wins. A long name is stored cut to six characters, so it is looked up by the cut form. A name
// may also stand on the line after #define.
TEST(MacroPool, Definitions) {
  struct {
    std::vector<std::string> lines;
    const char* name;
    const char* def;
  } cases[] = {
      {{"#define N 10"}, "N", "10"},
      {{"#define  MAX   (10  +  2) /* c */"}, "MAX", "(10 + 2) "},
      {{"#define FLAG"}, "FLAG", ""},
      {{"#define N 10", "#define N 20"}, "N", "10"},
      {{"#define ABCDEFGH 1"}, "ABCDEF", "1"},
      {{"#define\tT_1\t0x10"}, "T_1", "0x10"},
      {{"#define", "NAME 5"}, "NAME", "5"},
      {{"#define NN 1"}, "N", "<none>"},
      {{"#define N 1"}, "NN", "<none>"},
      {{"#define A 1", "#define B 2"}, "B", "2"},
      {{}, "X", "<none>"},
  };
  for (auto& k : cases) {
    Harness h;
    define_all(h, k.lines);
    EXPECT_EQ(definition(h, k.name), k.def) << k.name;
    EXPECT_EQ(h.c.er.errcnt, 0);
  }
}

TEST(MacroPool, SecondDefinitionStillUsesSpace) {
  Harness h;
  define_all(h, {"#define N 10", "#define N 20"});
  // Both entries take five bytes, although the search stops at the first and the second cannot be
  // reached.
  EXPECT_EQ(h.c.pp.macptr, 10);
}

TEST(MacroPool, DefineWithoutNameIsIllegal) {
  Harness h;
  h.src("#define 9x 1\n");
  h.c.preprocess();
  ASSERT_EQ(h.c.match("#define"), 1);
  h.c.addmac();
  EXPECT_TRUE(reported(h, "ILLEGAL NAME"));
  // Nothing of the bad entry is stored, and the rest of its line is discarded so that it is not
  // parsed as something else.
  EXPECT_EQ(h.c.pp.macptr, 0);
  EXPECT_EQ(h.line(), "");
  EXPECT_EQ(h.c.sc.lptr, 0);
}

// Fifteen entries of 64 bytes fill the pool to 960.
std::vector<std::string> fill960() {
  // An entry is a two-letter name, its 0, 60 characters and their 0, which makes 64. The names run
  // from A0 to A9 and B0 to B4. The source line has 71 characters, short enough to avoid a report
  // of its length.
  std::vector<std::string> lines;
  for (int i = 0; i < 15; ++i)
    lines.push_back(std::string("#define ") + static_cast<char>('A' + i / 10) +
                    static_cast<char>('0' + i % 10) + " " + std::string(60, '='));
  return lines;
}

// Z needs 2 + 36 + 1 = 39 bytes, which takes macptr from 960 to 999. Reaching 999 is already
// reported as an overflow, but the entry is complete and can be found.
TEST(MacroPool, ExactFitReportsOverflowAndIsStillFound) {
  Harness h;
  auto lines = fill960();
  define_all(h, lines);
  EXPECT_EQ(h.c.pp.macptr, 960);
  EXPECT_EQ(h.c.er.errcnt, 0);
  lines.push_back("#define Z " + std::string(36, '-'));
  lines.push_back("#define Y 5");
  // A fresh harness takes the whole list again, because h has already used up its source.
  Harness g;
  define_all(g, lines);
  EXPECT_EQ(g.c.er.errcnt, 2) << "the exact fit and the later definition";
  EXPECT_EQ(g.c.pp.macptr, 999);
  EXPECT_EQ(definition(g, "Z"), std::string(36, '-'));
  EXPECT_EQ(definition(g, "Y"), "<none>");
  EXPECT_EQ(definition(g, "A0"), std::string(60, '='));
  EXPECT_EQ(definition(g, "B4"), std::string(60, '='));
}

TEST(MacroPool, TerminatorOnTheLastByteIsStillWhole) {
  Harness h;
  auto lines = fill960();
  // One character more than the exact fit: 2 + 37 + 1 = 40 bytes fill 960 to 999, and macptr stays
  // at 999 instead of moving to 1000.
  lines.push_back("#define Z 7" + std::string(36, '-'));  // its 0 lands on byte 999
  lines.push_back("#define Y 5");
  define_all(h, lines);
  EXPECT_EQ(h.c.er.errcnt, 2) << "the fit and the later definition";
  EXPECT_EQ(h.c.pp.macptr, 999);
  EXPECT_EQ(definition(h, "Z"), "7" + std::string(36, '-'));
  EXPECT_EQ(definition(h, "Y"), "<none>");
}

// Z would need 2 + 50 + 1 = 53 bytes but 40 are left. The bytes that do not fit all go to byte
// 999, one over the other, and the whole entry counts as one error.
TEST(MacroPool, DefinitionThatDoesNotFitIsCut) {
  Harness h;
  auto lines = fill960();
  lines.push_back("#define Z " + std::string(50, '-'));
  define_all(h, lines);
  EXPECT_EQ(h.c.er.errcnt, 1);
  EXPECT_TRUE(reported(h, "TABLE OVERFLOW"));
  EXPECT_EQ(h.c.pp.macptr, 999);
  EXPECT_EQ(h.c.pp.macro_pool[998], '-');
  EXPECT_EQ(h.c.pp.macro_pool[999], 0) << "the last byte holds the last byte written";
  EXPECT_EQ(definition(h, "Z"), "<none>") << "a cut entry is not found";
  EXPECT_EQ(definition(h, "B4"), std::string(60, '='));
  // A name that was not defined makes the search run through the full pool, cut entry included,
  // and it must still end.
  EXPECT_EQ(definition(h, "Q"), "<none>");
}

TEST(MacroPool, NameCutByFullPoolIsNeverReadPast) {
  Harness h;
  auto lines = fill960();
  // Takes 2 + 34 + 1 = 37 bytes, which leaves three: too few for LONGNM and its 0, so the next
  // entry is cut within its name.
  lines.push_back("#define Z " + std::string(34, '-'));  // pool now at 997
  lines.push_back("#define LONGNM 1");
  lines.push_back("#define W 2");
  define_all(h, lines);
  EXPECT_EQ(h.c.er.errcnt, 2);
  EXPECT_EQ(definition(h, "Z"), std::string(34, '-'));
  // The cut name must neither match nor lead the search beyond the pool; W and QQ then check that
  // looking past it also ends.
  EXPECT_EQ(definition(h, "LONGNM"), "<none>");
  EXPECT_EQ(definition(h, "W"), "<none>");
  EXPECT_EQ(definition(h, "QQ"), "<none>");
}

}  // namespace
