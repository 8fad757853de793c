// End-to-end tests of the command line that need more than one run or a
// table of argument lists: usage errors and exit statuses, the default
// output name, "-" for input and output, equivalent spellings of the
// options, the interactive and the batch run writing the same file, and the
// limits of the include search. Single runs compared with expected files are
// golden cases (tests/golden/cli-*).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

using mz7test::read_file;
using mz7test::sh_quote;
using mz7test::write_file;

std::string joined(const Args& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

using Result = mz7test::Outcome;

// A scratch folder: `work` is the current folder of every run; standard
// input, output and error live beside it so they never show up in it.
class Cli : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("mz7-cli-" + std::to_string(getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    work_ = root_ / "work";
    fs::create_directories(work_);
  }
  void TearDown() override {
    if (HasFailure())
      std::cerr << "scratch folder kept in " << root_ << "\n";
    else
      fs::remove_all(root_);
  }

  void file(const std::string& name, const std::string& text) { write_file(work_ / name, text); }
  std::string content(const std::string& name) { return read_file(work_ / name); }

  // Runs mz7 in the work folder. Standard output goes to `stdout_to` when
  // given (e.g. /dev/full), else it is captured.
  Result run(const Args& args, const std::string& input = "", const std::string& stdout_to = "") {
    std::string cmd = sh_quote(MZ7_BINARY);
    for (const auto& a : args) cmd += " " + sh_quote(a);
    return mz7test::run_shell(cmd, {input, work_.string(), stdout_to.empty() ? "" : sh_quote(stdout_to)});
  }

  // The names of the files now in the work folder, sorted.
  std::vector<std::string> listing() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(work_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_, work_;
};

// A program with one error in the main file and one in an include file, and
// with something for every option to change: a push, registers, a name with
// an underscore, a local and a return.
const char* const PROG =
    "#include \"defs.h\"\n"
    "int my_var;\n"
    "int bad[x];\n"
    "main()\n"
    "{\n"
    "  int i;\n"
    "  i = my_var + 1;\n"
    "  return i;\n"
    "}\n";
const char* const DEFS = "#define SIZE 4\nint tbl[-SIZE];\n";
const char* const CLEAN = "int n;\nmain()\n{\n  n = 1;\n}\n";

const char* const END_LINE = "       END\n";

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ---------------------------------------------------------------------------
// Exit statuses: 0 without errors, 1 with errors in the source, 2 for a
// usage error, which is one line on standard error naming the problem. A
// usage error creates no file and never falls back to asking questions.

struct StatusCase {
  Args args;
  int status;
  std::string message;  // text the first line of standard error contains
};

TEST_F(Cli, ExitStatusOfEachKindOfRun) {
  file("ok.c", CLEAN);
  file("prog.c", PROG);
  file("defs.h", DEFS);
  fs::create_directories(work_ / "folder.c");
  const std::string long_name = std::string(90, 'n') + ".c";
  file(long_name, CLEAN);
  const StatusCase cases[] = {
      {{"ok.c", "-o", "-"}, 0, ""},
      {{"prog.c", "-o", "-"}, 1, "In file included from prog.c:1:"},
      {{"-x", "ok.c"}, 2, "mz7: unknown option '-x'"},
      {{"-cq", "ok.c"}, 2, "mz7: unknown option '-q'"},
      {{"--c_text", "ok.c"}, 2, "mz7: unknown option '--c_text'"},
      {{"--verbose=1", "ok.c"}, 2, "mz7: option '--verbose' takes no argument"},
      {{"-c"}, 2, "mz7: no input file"},
      {{"-o", "out.asm", "-r"}, 2, "mz7: no input file"},
      {{"ok.c", "-o"}, 2, "mz7: option '-o' needs an argument"},
      {{"ok.c", "-I"}, 2, "mz7: option '-I' needs an argument"},
      {{"ok.c", "prog.c"}, 2, "mz7: more than one input file: 'prog.c'"},
      {{"-D", "2X=1", "ok.c"}, 2, "mz7: '-D 2X=1': '2X' is not a name"},
      {{"-D=1", "ok.c"}, 2, "mz7: '-D =1': '' is not a name"},
      {{"-DX=/* c */", "ok.c"}, 2, "mz7: '-D X=/* c */': a definition holds no comment"},
      {{"-DX=" + std::string(80, '9'), "ok.c"}, 2, "mz7: '-D X=999"},
      {{"-Wnope", "ok.c"}, 2, "mz7: unknown warning option '-Wnope'"},
      {{"-MF", "x.d", "ok.c"}, 2, "mz7: -MF, -MT and -MP need -MD"},
      {{"-MP", "ok.c"}, 2, "mz7: -MF, -MT and -MP need -MD"},
      {{"-MD", "-MT"}, 2, "mz7: option '-MT' needs an argument"},
      {{"-MQ", "ok.c"}, 2, "mz7: unknown option '-MQ'"},
      {{"-MD", "prog.c", "-o", "-"}, 1, "In file included from prog.c:1:"},
      {{"--color=red", "ok.c"}, 2, "mz7: option '--color' takes auto, always or never, not 'red'"},
      {{"missing.c"}, 2, "mz7: cannot open input file 'missing.c'"},
      {{"folder.c"}, 2, "mz7: cannot open input file 'folder.c'"},
      {{""}, 2, "mz7: cannot open input file ''"},
      {{long_name}, 2, "mz7: cannot open input file '" + long_name + "'"},
      {{"-o", "no/such/dir/out.asm", "ok.c"}, 2,
       "mz7: cannot create output file 'no/such/dir/out.asm'"},
      {{"-o", "ok.c", "ok.c"}, 2, "mz7: output file 'ok.c' is the input file"},
  };
  const auto before = listing();
  for (const auto& c : cases) {
    SCOPED_TRACE("mz7 " + joined(c.args));
    // Standard input holds a file name: a run that asked again would read it.
    Result r = run(c.args, "ok.c\n");
    EXPECT_EQ(r.status, c.status);
    if (c.status == 2) {
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "not one line: " << r.err;
      EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')).find(c.message), 0u) << r.err;
    EXPECT_EQ(listing(), before) << "a file was created or removed";
  }
  EXPECT_EQ(content("ok.c"), CLEAN);
}

TEST_F(Cli, HelpAndVersionGoToStandardOutput) {
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"-c", "--help", "missing.c"}}) {
    SCOPED_TRACE("mz7 " + joined(args));
    Result r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("Usage: mz7", 0), 0u) << r.out;
    for (const char* opt : {"-o OUT", "--c-text", "--comments", "--r-registers", "--inline-push",
                            "--test-mode", "-I DIR", "--keep-underscore", "--verbose", "--help",
                            "--version"})
      EXPECT_NE(r.out.find(opt), std::string::npos) << opt << " is not in the help";
  }
  Result r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "mz7 C compiler for TMS9900 v1.0\n");
}

// ---------------------------------------------------------------------------
// Output naming: without -o the output is FILE's base name with .asm in the
// current folder, whatever folder FILE is in.

TEST_F(Cli, DefaultOutputNameIsBaseNameWithAsm) {
  const struct {
    std::string input, output;
  } cases[] = {
      {"foo.c", "foo.asm"},       {"src/foo.c", "foo.asm"}, {"noext", "noext.asm"},
      {"a.b.c", "a.b.asm"},       {"dir.d/plain", "plain.asm"}, {"src/.hidden", ".hidden.asm"},
      {"upper.C", "upper.asm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    file(c.input, CLEAN);
    Result ref = run({"-o", "ref.asm", c.input});
    ASSERT_EQ(ref.status, 0);
    const auto before = listing();
    Result r = run({c.input});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    ASSERT_TRUE(fs::exists(work_ / c.output));
    EXPECT_EQ(content(c.output), content("ref.asm"));
    fs::remove(work_ / c.output);
    EXPECT_EQ(listing(), before) << "output written elsewhere too";
  }
}

// "-" as input reads standard input; "-o -", and "-" without -o, write the
// assembly to standard output, which then holds exactly the output file.
TEST_F(Cli, DashReadsStandardInputAndWritesStandardOutput) {
  file("prog.c", PROG);
  file("defs.h", DEFS);
  ASSERT_EQ(run({"-r", "--keep-output", "-o", "ref.asm", "prog.c"}).status, 1);
  const std::string ref = content("ref.asm");
  ASSERT_TRUE(ends_with(ref, END_LINE));
  const auto before = listing();

  Result r = run({"-r", "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, ref);

  r = run({"-r", "-"}, PROG);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, ref);
  EXPECT_EQ(r.err.rfind("In file included from <stdin>:1:\ndefs.h:2:10: error: ILLEGAL SIZE\n", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("\n<stdin>:3:9: error: NOT A CONSTANT\n"), std::string::npos) << r.err;
  EXPECT_EQ(listing(), before);

  r = run({"-r", "--keep-output", "-o", "fromstdin.asm", "-"}, PROG);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(content("fromstdin.asm"), ref);

  // Verbose messages go to standard error, never into the assembly.
  r = run({"-v", "-r", "-o", "-", "prog.c"});
  EXPECT_EQ(r.out, ref);
  EXPECT_NE(r.err.find("mz7 Compilation Complete"), std::string::npos) << r.err;
}

// A write that fails ends the run with one line naming the output.
TEST_F(Cli, FailedWriteToStandardOutputIsAnOutputError) {
  file("ok.c", CLEAN);
  Result r = run({"-o", "-", "ok.c"}, "", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mz7: <stdout>: OUTPUT FILE ERROR\n");
  // The dialogue with the console as output, likewise.
  r = run({}, "n\nn\nn\nn\nn\nok.c\n\n", "/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("!! ERROR : OUTPUT FILE ERROR"), std::string::npos) << r.err;
}

// ---------------------------------------------------------------------------
// Options: every spelling of an option gives the same run, and each of them
// changes the output or the console as only it should.

TEST_F(Cli, EquivalentSpellingsGiveTheSameRun) {
  file("prog.c", PROG);
  file("defs.h", DEFS);
  file("-dash.c", PROG);
  const struct {
    Args reference, alternative;
  } cases[] = {
      {{"-c"}, {"--c-text"}},
      {{"-a"}, {"--comments"}},
      {{"-r"}, {"--r-registers"}},
      {{"-p"}, {"--inline-push"}},
      {{"-t"}, {"--test-mode"}},
      {{"-v"}, {"--verbose"}},
      {{"-c", "-a", "-r", "-p", "-t"}, {"-carpt"}},
      {{"-c", "-a", "-r", "-p", "-t"}, {"-t", "-p", "-r", "-a", "-c", "-c"}},
  };
  Result plain = run({"-o", "-", "prog.c"});
  for (const auto& c : cases) {
    SCOPED_TRACE(joined(c.reference) + " vs " + joined(c.alternative));
    Args a = c.reference, b = c.alternative;
    a.insert(a.end(), {"-o", "-", "prog.c"});
    b.insert(b.end(), {"prog.c", "-o", "-"});  // options after FILE count too
    Result ra = run(a), rb = run(b);
    EXPECT_EQ(ra.status, 1);
    EXPECT_EQ(rb.status, ra.status);
    EXPECT_EQ(rb.out, ra.out);
    EXPECT_EQ(rb.err, ra.err);
    EXPECT_TRUE(ra.out != plain.out || ra.err != plain.err) << "the option changes nothing";
  }
  // The value of -o attached, and "--" before a FILE that begins with "-".
  EXPECT_EQ(run({"--keep-output", "-oout.asm", "prog.c"}).status, 1);
  EXPECT_EQ(content("out.asm"), plain.out);
  Result r = run({"-o", "-", "--", "-dash.c"});
  EXPECT_EQ(r.out, plain.out);
  EXPECT_NE(r.err.find("-dash.c:3:9: error:"), std::string::npos) << r.err;
}

// Console output of the options: -t echoes the source lines and -v adds the
// banner, the function names and the summary; without them only the
// diagnostics are shown.
TEST_F(Cli, ConsoleShowsOnlyWhatTheOptionsAskFor) {
  file("prog.c", PROG);
  file("defs.h", DEFS);
  const std::string diagnostics =
      "In file included from prog.c:1:\n"
      "defs.h:2:10: error: ILLEGAL SIZE\nint tbl[-SIZE];\n         ^\n"
      "prog.c:3:9: error: NOT A CONSTANT\nint bad[x];\n        ^\n";
  EXPECT_EQ(run({"prog.c"}).err, diagnostics);
  EXPECT_EQ(run({"-carp", "--keep-underscore", "prog.c"}).err, diagnostics);

  std::string echoed = run({"-t", "prog.c"}).err;
  for (const char* l : {"#include \"defs.h\"\n", "#define SIZE 4\n", "  return i;\n"})
    EXPECT_NE(echoed.find(l), std::string::npos) << l;

  std::string verbose = run({"-v", "prog.c"}).err;
  for (const char* l : {"* mz7 C compiler for TMS9900 v1.0\n", "\nmain", "mz7 Compilation Complete\n",
                        "11     source lines processed\n", "2      errors found\n"})
    EXPECT_NE(verbose.find(l), std::string::npos) << l << " missing in:\n" << verbose;
  EXPECT_NE(verbose.find(diagnostics.substr(0, 30)), std::string::npos);
}

// Each diagnostic names the file and the line of the text it points at:
// after a comment running over lines, the line the comment ended on; a
// second include read on the unit the first one left is named as itself, as
// is the main file after it.
TEST_F(Cli, DiagnosticsNameTheFileOfEachLine) {
  file("prog.c", "#include \"a.h\"\n#include \"b.h\"\nint bad[x];\n");
  file("a.h", "int ok;\nint ta[/* two\nlines */ -1];\n");
  file("b.h", "int tb[-2];\n");
  Result r = run({"-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1);
  size_t at = 0;
  for (const char* head : {"a.h:3:11: error: ILLEGAL SIZE\nlines */ -1];\n          ^\n",
                           "b.h:1:9: error: ILLEGAL SIZE\n", "prog.c:3:9: error: NOT A CONSTANT\n"}) {
    at = r.err.find(head, at);
    ASSERT_NE(at, std::string::npos) << head << " missing in:\n" << r.err;
  }
}

// The function name that -v shows leaves its console line open; a
// diagnostic after it must still begin a line of its own.
// A name that is neither a variable nor a macro, at the end of its line:
// looking for a constant after it reads the next line, and the expression
// goes on at the start of that line (a position past the name would point
// past the end of the new line, or into the middle of it).
TEST_F(Cli, NameAtTheEndOfALineIsFollowedByTheNextLine) {
  file("prog.c",
       "int p, q;\n"
       "main()\n{\n"
       "  p = foo\n  ;\n"
       "  q = bar\n    + 12345;\n"
       "  p = baz\n}\n");
  Result r = run({"-w", "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1) << "the last statement has no ';'";
  EXPECT_EQ(r.err.find("prog.c:4"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("prog.c:7"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("8, BAZ"), std::string::npos) << r.out;
  size_t bar = r.out.find("8, BAR");
  ASSERT_NE(bar, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("12345", bar), std::string::npos) << r.out;
}

// A missing ";" at the end of a line is shown just after the text of that
// line: past blanks that end it, and also when it follows an #asm block.
TEST_F(Cli, MissingSemicolonStandsAfterThePreviousLinesText) {
  file("prog.c",
       "int x, y;\nmain()\n{\n"
       "  x = 1   \n  y = 2;\n"
       "#asm\n NOP\n#endasm\n"
       "  x = 3\n  y = 4;\n}\n");
  Result r = run({"-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "prog.c:4:8: error: MISSING ;\n  x = 1   \n       ^\n"
            "prog.c:9:8: error: MISSING ;\n  x = 3\n       ^\n");
}

// A name of six characters is remembered, wherever it stands, so that a
// longer one that it cuts to is reported.
TEST_F(Cli, SixCharacterNameIsRememberedForTheWarning) {
  file("prog.c", "int abcdef;\n    int abcdefg;\n");
  Result r = run({"-o", "-", "prog.c"});
  EXPECT_NE(r.err.find("prog.c:2:9: warning: 'abcdefg' is the same name as 'abcdef'"), std::string::npos) << r.err;
}

TEST_F(Cli, VerboseKeepsEachDiagnosticOnItsOwnLine) {
  file("prog.c", "main()\n{\n  int a[2];\n  a = 1;\n}\n");
  Result r = run({"-v", "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1);
  size_t at = r.err.find("prog.c:4:5: error: NOT AN LVAL\n");
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_TRUE(at > 0 && r.err[at - 1] == '\n') << r.err;
}

// ---------------------------------------------------------------------------
// The output file of a batch run is the file that the interactive run writes
// when given the same answers, errors and all (the error pauses read the end
// of standard input, an empty answer).

TEST_F(Cli, BatchWritesWhatTheInteractiveRunWrites) {
  file("prog.c", PROG);
  file("defs.h", DEFS);
  const struct {
    std::string answers;
    Args flags;
  } cases[] = {
      {"y\ny\ny\ny\ny\n", {"-c", "-a", "-r", "-p", "-t"}},
      {"n\nn\nn\nn\nn\n", {}},
      {"y\nn\ny\nn\nn\n", {"-cr"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(joined(c.flags));
    Result inter = run({}, c.answers + "prog.c\ninter.asm\n");
    Args args = c.flags;
    args.insert(args.end(), {"--keep-output", "-o", "batch.asm", "prog.c"});
    Result batch = run(args);
    EXPECT_EQ(inter.status, 1);
    EXPECT_EQ(batch.status, 1);
    std::string expected = content("inter.asm");
    EXPECT_NE(expected.find("!! ERROR : ILLEGAL SIZE\n"), std::string::npos);
    EXPECT_EQ(content("batch.asm"), expected);
  }
}

// ---------------------------------------------------------------------------
// The include search: DIR/name must fit the host layer's 81 characters; a
// longer one is a failed open, never a cut name.

TEST_F(Cli, IncludeSearchNameMustFitItsRoom) {
  file("prog.c", "#include \"d.h\"\nint after;\n");
  const std::string fits(77, 'a');    // aaa.../d.h is 81 characters
  const std::string too_long(78, 'b');  // 82 characters
  file(fits + "/d.h", "int found;\n");
  file(too_long + "/d.h", "int found;\n");
  // A file at the name cut to 81 characters must not be taken either.
  file(too_long + "/d.", "int cut;\n");

  Result r = run({"-I", fits, "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("FOUND  BSS     2\n"), std::string::npos);

  r = run({"-I", too_long, "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("prog.c:1:10: error: BAD FILENAME: 'd.h': ", 0), 0u) << r.err;
  EXPECT_EQ(r.out.find("FOUND"), std::string::npos);
  EXPECT_EQ(r.out.find("CUT"), std::string::npos);
  EXPECT_NE(r.out.find("AFTER  BSS     2\n"), std::string::npos);
}

// Every -I folder is tried with the name as written, also when the name
// happens to begin with the folder's own name.
TEST_F(Cli, IncludeSearchTriesDirEvenWhenNameBeginsWithIt) {
  file("prog.c", "#include \"libdefs.h\"\n");
  file("lib/libdefs.h", "int found;\n");
  Result r = run({"-I", "lib", "-o", "-", "prog.c"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("FOUND  BSS     2\n"), std::string::npos);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// The output file is replaced only when the run ends well: it is written
// under a temporary name beside it and renamed into place.

fs::perms perms_of(const fs::path& p) { return fs::status(p).permissions(); }

TEST_F(Cli, OutputReplacesAFileOnlyWhenTheRunEndsWell) {
  file("clean.c", CLEAN);
  file("prog.c", PROG);
  file("defs.h", DEFS);
  const std::string clean_asm = run({"-o", "-", "clean.c"}).out;

  // A clean run replaces the file and keeps its mode.
  file("out.asm", "older\n");
  fs::permissions(work_ / "out.asm", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(run({"-o", "out.asm", "clean.c"}).status, 0);
  EXPECT_EQ(content("out.asm"), clean_asm);
  EXPECT_EQ(perms_of(work_ / "out.asm"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Errors in the source leave no file under the name, the older one
  // removed, unless --keep-output asks for the file with its error blocks.
  EXPECT_EQ(run({"-o", "out.asm", "prog.c"}).status, 1);
  EXPECT_FALSE(fs::exists(work_ / "out.asm"));
  EXPECT_EQ(run({"--keep-output", "-o", "out.asm", "prog.c"}).status, 1);
  EXPECT_NE(content("out.asm").find("!! ERROR : ILLEGAL SIZE\n"), std::string::npos);

  // A symbolic link: the file it names is replaced, the link stays.
  file("real.asm", "older\n");
  fs::create_symlink("real.asm", work_ / "link.asm");
  ASSERT_EQ(run({"-o", "link.asm", "clean.c"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(work_ / "link.asm")));
  EXPECT_EQ(content("real.asm"), clean_asm);

  // The limit of 81 characters is on the name given, not on the temporary.
  const std::string longest(77, 'n');
  ASSERT_EQ(run({"-o", longest + ".asm", "clean.c"}).status, 0);
  EXPECT_TRUE(fs::exists(work_ / (longest + ".asm")));

  std::vector<std::string> want = {"clean.c", "defs.h", "link.asm", longest + ".asm", "out.asm", "prog.c", "real.asm"};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(listing(), want) << "a temporary file is left";
}

// An output that names a file the run reads (an include, under any
// spelling) is refused at the end with a message naming both, and the file
// is left as it was.
TEST_F(Cli, OutputNamingAnIncludeIsRefused) {
  file("useinc.c", "#include \"inc.h\"\nmain() { n = 1; }\n");
  file("inc.h", "int n;\n");
  for (const char* out : {"inc.h", "./inc.h"}) {
    SCOPED_TRACE(out);
    Result r = run({"-o", out, "useinc.c"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("mz7: output file '") + out +
                         "' is the file 'inc.h' that this run read; it is left as it was\n");
    EXPECT_EQ(content("inc.h"), "int n;\n");
  }
  EXPECT_EQ(listing(), (std::vector<std::string>{"inc.h", "useinc.c"}));
}

}  // namespace

namespace {

// A source or an include that cannot be read to its end is an error that
// names the file and the system's reason; the run goes on as at the end of
// that file. The dialogue shows the same text.
TEST_F(Cli, ReadErrorIsReported) {
  file("inc.c", "int a;\n#include \"/proc/self/mem\"\nint b;\n");
  const std::string reason = "mz7: /proc/self/mem: read error: Input/output error\n";
  Result r = run({"-o", "-", "/proc/self/mem"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, reason);
  r = run({"-o", "-", "inc.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, reason);
  EXPECT_NE(r.out.find("B      BSS     2\n"), std::string::npos) << r.out;
  r = run({}, "n\nn\nn\nn\nn\n/proc/self/mem\n\n");
  EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("One error found"), std::string::npos) << r.out;
}

// The warning of a NUL byte is on by default; -w and -Wno-nul turn it off,
// a later -Wnul on again.
TEST_F(Cli, NulWarningOptions) {
  file("nul.c", std::string("int a;\0 int b;\n", 15));
  const std::string warning =
      "nul.c:1:7: warning: NUL byte: the rest of the line is ignored [-Wnul]\nint a;\n      ^\n";
  const struct {
    Args flags;
    bool warns;
  } cases[] = {{{}, true}, {{"-w"}, false}, {{"-Wno-nul"}, false}, {{"-Wno-nul", "-Wnul"}, true}};
  for (const auto& c : cases) {
    Args args = c.flags;
    args.insert(args.end(), {"-o", "-", "nul.c"});
    Result r = run(args);
    EXPECT_EQ(r.status, 0) << joined(c.flags);
    EXPECT_EQ(r.err, c.warns ? warning : "") << joined(c.flags);
  }
  EXPECT_EQ(run({"-Wbogus", "nul.c"}).status, 2);
}

}  // namespace

namespace {

// Label numbers end at 32,767: the program that needs one more is
// reported once and the run ends there, status 1; one label fewer
// compiles as always. Each if takes a label, the function one more.
TEST_F(Cli, LabelNumbersEndAt32767) {
  auto source = [](int ifs) {
    std::string s = "int a;\nmain()\n{\n";
    for (int i = 0; i < ifs; i += 13) {
      for (int k = i; k < std::min(ifs, i + 13); ++k) s += "if(a);";
      s += "\n";
    }
    return s + "}\n";
  };
  file("fits.c", source(32766));
  Result r = run({"-o", "-", "fits.c"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("C$32767\n"), std::string::npos);

  file("over.c", source(32767) + source(10).substr(7));
  r = run({"-o", "-", "over.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("over.c:2524:37: error: TABLE OVERFLOW\n", 0), 0u) << r.err.substr(0, 200);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << "reported more than once";
  EXPECT_EQ(r.out.find("C$-"), std::string::npos);
}

}  // namespace

namespace {

// Statements nest 5,000 levels deep and expressions 1,000 (the function's
// block and the last statement are levels too, as are an assignment and
// its right side); one level more is a table overflow. A long else-if
// chain counts each else-if as a level and stays inside the bound.
TEST_F(Cli, NestingBounds) {
  auto in_main = [](const std::string& body) { return "int x, a[4];\nmain()\n{\n" + body + "}\n"; };
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    const char* what;
    std::string source;
    bool fits;
  } cases[] = {
      {"4,998 ifs", in_main(repeat("if(x)\n", 4998) + "x=1;\n"), true},
      {"4,999 ifs", in_main(repeat("if(x)\n", 4999) + "x=1;\n"), false},
      {"2,498 blocks", in_main(repeat("{\n", 2498) + "x=1;\n" + repeat("}\n", 2498)), true},
      {"4,990 else ifs", in_main("if(x)x=0;\n" + repeat("else if(x==1)x=1;\n", 4990)), true},
      {"998 parentheses", in_main("x=\n" + repeat("(\n", 998) + "x" + repeat(")\n", 998) + ";\n"), true},
      {"999 parentheses", in_main("x=\n" + repeat("(\n", 999) + "x" + repeat(")\n", 999) + ";\n"), false},
      {"997 subscripts", in_main("x=\n" + repeat("a[\n", 997) + "0" + repeat("]\n", 997) + ";\n"), true},
      {"997 conditionals", in_main("x=\n" + repeat("x?1:\n", 997) + "0;\n"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    file("deep.c", c.source);
    Result r = run({"-o", "-", "deep.c"});
    if (c.fits) {
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find("error: TABLE OVERFLOW\n"), std::string::npos) << r.err.substr(0, 300);
    }
  }
}

}  // namespace
