// Error reports: the block in the output and on the console, the caret,
// suppression until a new line or a statement's end, the pause with its
// quit dialogue, the run's end at the 41st report, and the small routines
// that report a message or resynchronise the parser.
#include <functional>

#include "harness.h"

using mz7::Compiler;
using mz7test::Harness;

namespace {

const std::string kStars = " ************************************ \n";

// Builds the expected report. The caret goes under column lptr, so it follows lptr - 1 spaces: 4
// for a cursor of 5. Cursors 0 and 1 both put it in the first column.
std::string block(const std::string& msg, const std::string& line, int lptr) {
  std::string caret(lptr > 1 ? lptr - 1 : 0, ' ');
  return kStars + "!! ERROR : " + msg + "\n" + line + "\n" + caret + "^\n" + kStars;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
  return n;
}

// The console copy differs from the block: it has no star lines, begins with a line feed and ends
// right after the caret, so a question can follow on the same line. After the block the output
// column is back at 1.
TEST(ErrorReport, BlockInOutputAndOnConsole) {
  Harness h;
  h.set_line("x = 1", 5);
  h.c.errrpt("MISSING ;");
  EXPECT_EQ(h.out(),
            " ************************************ \n"
            "!! ERROR : MISSING ;\n"
            "x = 1\n"
            "    ^\n"
            " ************************************ \n");
  EXPECT_EQ(h.err(), "\n!! ERROR : MISSING ;\nx = 1\n    ^");
  EXPECT_EQ(h.c.er.errcnt, 1);
  EXPECT_EQ(h.c.er.errflg, 1);
  EXPECT_EQ(h.c.wr.outcol, 1);
}

// The caret lines are written out by hand, so they also check the rule that block() uses. A tab
// counts as one character: cursor 3 gives two spaces.
TEST(ErrorReport, CaretStandsInColumnOfCursor) {
  struct {
    const char* line;
    int lptr;
    const char* caret;  // the caret line without its line feed
  } cases[] = {
      {"abc", 0, "^"},       {"abc", 1, "^"},           {"abc", 2, " ^"},
      {"x = 1", 5, "    ^"}, {"\tx = y", 3, "  ^"},     {"", 0, "^"},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line, k.lptr);
    h.c.errrpt("E");
    std::string shown = std::string(k.line) + "\n" + k.caret;
    EXPECT_EQ(h.out(), kStars + "!! ERROR : E\n" + shown + "\n" + kStars) << k.lptr;
    EXPECT_EQ(h.err(), "\n!! ERROR : E\n" + shown) << k.lptr;
  }
}

// No line feed is put in front of the block, so its first star line continues the unfinished
// instruction line.
TEST(ErrorReport, BlockStartsAtCurrentOutputPosition) {
  Harness h;
  h.set_line("y", 1);
  h.c.ot("MOV");
  h.c.errrpt("E");
  EXPECT_EQ(h.out(), "       MOV" + block("E", "y", 1));
}

TEST(ErrorReport, GoesToTheOutputFileWhenOneIsOpen) {
  Harness h;
  h.open_output();
  h.set_line("a b", 3);
  h.c.errrpt("NOT AN LVAL");
  EXPECT_EQ(h.written(), block("NOT AN LVAL", "a b", 3));
  EXPECT_EQ(h.out(), "");
}

// The second call is dropped entirely: it is neither shown on the console nor added to errcnt.
TEST(ErrorSuppression, OnlyFirstReportOfALineIsShownAndCounted) {
  Harness h;
  h.set_line("a b c", 2);
  h.c.errrpt("FIRST");
  h.c.errrpt("SECOND");
  EXPECT_EQ(h.out(), block("FIRST", "a b c", 2));
  EXPECT_EQ(h.err().find("SECOND"), std::string::npos);
  EXPECT_EQ(h.c.er.errcnt, 1);
}

// B falls on the same line as A and is dropped. The next preprocess call fetches "two" and clears
// the flag, so C is shown and counted.
TEST(ErrorSuppression, NewLineClearsTheFlag) {
  Harness h;
  h.src("one\ntwo\n");
  h.c.preprocess();
  h.c.errrpt("A");
  h.c.errrpt("B");
  h.c.preprocess();
  h.c.errrpt("C");
  EXPECT_EQ(h.out(), block("A", "one", 0) + block("C", "two", 0));
  EXPECT_EQ(h.c.er.errcnt, 2);
}

// ns steps over the semicolon, which moves the cursor from 1 to 2 and clears the flag, so B is
// shown on the same line with its caret one column further on.
TEST(ErrorSuppression, StatementEndClearsTheFlag) {
  Harness h;
  h.set_line("a; b", 1);
  h.c.errrpt("A");
  h.c.ns();
  h.c.errrpt("B");
  EXPECT_EQ(h.out(), block("A", "a; b", 1) + block("B", "a; b", 2));
  EXPECT_EQ(h.c.er.errcnt, 2);
}

TEST(ErrorLimit, FortyFirstReportEndsRunWithoutPause) {
  Harness h;
  std::string answers;
  for (int i = 0; i < 40; ++i) answers += "\n";
  // The forty empty answers serve the first forty pauses. The "q" and "y" behind them would be
  // taken up by a pause at the 41st report, and the check for "Really quit" at the end would then
  // fail.
  h.answers(answers + "q\ny\n");
  h.set_line("bad", 2);
  for (int i = 1; i <= 40; ++i) {
    // The line stays the same throughout, so the flag has to be cleared by hand or every later
    // report would be suppressed.
    h.c.er.errflg = 0;
    // A status of -1 means that the call returned and the run goes on.
    ASSERT_EQ(Harness::status_of([&] { h.c.errrpt("E"); }), -1) << "report " << i;
  }
  h.c.er.errflg = 0;
  EXPECT_EQ(Harness::status_of([&] { h.c.errrpt("LAST"); }), 1);
  EXPECT_EQ(h.c.er.errcnt, 41);
  // Two star lines for each report, so 41 reports give 82.
  EXPECT_EQ(count(h.out(), kStars), 82u) << "the 41st report is shown in full";
  std::string err = h.err();
  const std::string tail = "!! ERROR : LAST\nbad\n ^\n>40 errors\n";
  ASSERT_GE(err.size(), tail.size());
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
  EXPECT_EQ(err.find("Really quit"), std::string::npos);
}

// Only the first character of each answer counts, in either case: "quit" and "yes" work, while a
// leading space makes the answer a no. End of input also means no. The second question is put only
// after a q.
TEST(ErrorPause, AnswersDecideWhetherTheRunEnds) {
  struct {
    const char* answers;
    bool asked;  // the second question was put
    bool quits;
  } cases[] = {
      {"", false, false},        {"\n", false, false},      {"n\n", false, false},
      {" q\ny\n", false, false}, {"q\nn\n", true, false},   {"q\n", true, false},
      {"q\ny\n", true, true},    {"Q\nY\n", true, true},    {"quit\nyes\n", true, true},
      {"q\n y\n", true, false},  {"Q\nN\n", true, false},
  };
  for (auto k : cases) {
    Harness h;
    h.answers(k.answers);
    // The line comes from a source file instead of set_line, so that an input is open and its
    // closing can be checked.
    h.src("x;\n");
    h.c.preprocess();
    h.open_output();
    // Set after preprocess, since fetching a line puts the cursor back to 0.
    h.c.sc.lptr = 1;
    int status = Harness::status_of([&] { h.c.errrpt("E"); });
    std::string err = h.err();
    EXPECT_EQ(err.find("Really quit? [n] ") != std::string::npos, k.asked) << k.answers;
    if (k.asked) {
      EXPECT_EQ(err, "\n!! ERROR : E\nx;\n^Really quit? [n] ") << k.answers;
    }
    if (k.quits) {
      // Quitting first adds the closing message to the output file, then closes output and source
      // and sets both handles to 0.
      EXPECT_EQ(status, 1) << k.answers;
      EXPECT_EQ(h.written(), block("E", "x;", 1) + "        Compilation aborted by user. \n")
          << k.answers;
      EXPECT_TRUE(h.closed("out.asm"));
      EXPECT_TRUE(h.closed("prog.c"));
      EXPECT_EQ(h.c.wr.output, 0);
      EXPECT_EQ(h.c.sc.input, 0);
    } else {
      EXPECT_EQ(status, -1) << k.answers;
      EXPECT_EQ(h.written(), block("E", "x;", 1)) << k.answers;
      EXPECT_FALSE(h.closed("out.asm"));
    }
  }
}

// An answer longer than 79 characters is read in pieces: its rest is the
// answer at the next pause.
TEST(ErrorPause, RestOfALongAnswerIsReadAtTheNextPause) {
  Harness h;
  // The first pause gets the 79 letters and takes them as a no. The second gets "q" and then "y",
  // and ends the run.
  h.answers(std::string(79, 'a') + "q\ny\n");
  h.set_line("x", 1);
  EXPECT_EQ(Harness::status_of([&] { h.c.errrpt("A"); }), -1);
  EXPECT_EQ(h.err().find("Really quit"), std::string::npos);
  h.c.er.errflg = 0;
  EXPECT_EQ(Harness::status_of([&] { h.c.errrpt("B"); }), 1);
  EXPECT_NE(h.err().find("Really quit? [n] "), std::string::npos);
}

TEST(ErrorHelpers, NeedbrackConsumesExpectedToken) {
  Harness h;
  h.set_line("  )x");
  h.c.needbrack(")");
  EXPECT_EQ(h.rest(), "x");
  EXPECT_EQ(h.c.er.errcnt, 0);
  EXPECT_EQ(h.out(), "");
}

TEST(ErrorHelpers, NeedbrackReportsMissingTokenWithoutConsuming) {
  Harness h;
  h.set_line("  ;");
  h.c.needbrack(")");
  EXPECT_EQ(h.c.sc.lptr, 2) << "the cursor stays after the white space";
  EXPECT_EQ(h.out(), block("MISSING )", "  ;", 2));
}

// The second token is shorter than the first, so leftovers of "while" behind "]" would show up.
// The flag is cleared in between because both reports fall on one line.
TEST(ErrorHelpers, NeedbrackMessageHoldsOnlyTheLatestToken) {
  Harness h;
  h.set_line("x");
  h.c.needbrack("while");
  h.c.er.errflg = 0;
  h.c.needbrack("]");
  std::string out = h.out();
  EXPECT_NE(out.find("!! ERROR : MISSING while\n"), std::string::npos) << out;
  EXPECT_NE(out.find("!! ERROR : MISSING ]\n"), std::string::npos) << out;
}

// illname also skips a token, but the caret still stands under the z, so it reports before it
// moves the cursor.
TEST(ErrorHelpers, EachRoutineReportsItsMessage) {
  struct {
    void (Compiler::*routine)();
    const char* message;
  } cases[] = {
      {&Compiler::multidef, "ALREADY IN USE"}, {&Compiler::needlval, "NOT AN LVAL"},
      {&Compiler::cnserr, "CAN'T SUBSCRIPT"},  {&Compiler::ntcerr, "NOT A CONSTANT"},
      {&Compiler::oflerr, "TABLE OVERFLOW"},   {&Compiler::oocerr, "OUT OF CONTEXT"},
      {&Compiler::ndcerr, "MISSING ,"},        {&Compiler::noiferr, "NO MATCHING #if..."},
      {&Compiler::illname, "ILLEGAL NAME"},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line("z", 1);
    (h.c.*k.routine)();
    EXPECT_EQ(h.out(), block(k.message, "z", 1)) << k.message;
    EXPECT_EQ(h.c.er.errcnt, 1);
  }
}

TEST(ErrorHelpers, IllnameSkipsTheBadToken) {
  Harness h;
  h.set_line("123abc;");
  h.c.illname();
  EXPECT_EQ(h.rest(), ";");
}

// A token is either a run of letters, digits and underscores or a run of other characters that are
// not white space. "+-*" and "))" therefore each go in one step, and the white space behind them
// goes too.
TEST(ErrorHelpers, JunkSkipsOneTokenAndWhiteSpace) {
  struct {
    const char* line;
    const char* rest;
  } cases[] = {
      {"123abc;", ";"}, {")) x", "x"}, {"abc  def", "def"}, {"+-*", ""},
      {"a_1(", "("},    {"( a", "a"},  {"x", ""},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    h.c.junk();
    EXPECT_EQ(h.rest(), k.rest) << k.line;
    EXPECT_EQ(h.c.er.errcnt, 0);
  }
}

// The first source line is empty, so junk has to fetch "abc def" before it can skip "abc" and the
// space.
TEST(ErrorHelpers, JunkFetchesNextLineWhenCurrentIsUsedUp) {
  Harness h;
  h.src("\nabc def\n");
  h.c.preprocess();
  h.c.junk();
  EXPECT_EQ(h.rest(), "def");
}

// endst only looks: it moves past white space but leaves the semicolon for its caller. An empty
// line counts as an end here because no source stands behind it. A closing bracket or brace does
// not end a statement.
TEST(ErrorHelpers, EndstSeesSemicolonOrEndOfInput) {
  struct {
    const char* line;
    int ended;
    const char* rest;
  } cases[] = {
      {";x", 1, ";x"}, {"  ;", 1, ";"}, {"", 1, ""}, {"   ", 1, ""},
      {"x;", 0, "x;"}, {" )", 0, ")"}, {" }", 0, "}"},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.line);
    EXPECT_EQ(h.c.endst(), k.ended) << k.line;
    EXPECT_EQ(h.rest(), k.rest) << k.line;
  }
}

}  // namespace
