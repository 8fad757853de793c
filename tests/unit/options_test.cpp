// The shared command-line parser: the spellings every program accepts and
// the errors it words, on a small table of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/options.h"

namespace {

using mz7::cli::Arg;

// These numbers are what summary() prints, so the expected strings depend on the order: Out is 3,
// Dep is 6. Inserting an id in the middle changes them.
enum { Flag = 1, Other, Out, Level, Trace, Dep };

// A 0 or nullptr marks a spelling the option lacks. "flag" is a prefix of "flag-other" on purpose:
// --fl fits both and is ambiguous, while the full --flag is taken as exact. Dep's predicate says
// which values need a further argument: F does, so -MF deps takes two words, while -MD stands
// alone.
const mz7::cli::Table kTable = {
    {Flag, 'f', "flag", Arg::None},
    {Other, 'g', "flag-other", Arg::None},
    {Out, 'o', "output", Arg::Required},
    {Level, 0, "level", Arg::Required},
    {Trace, 0, "trace", Arg::Optional},
    {Dep, 'M', nullptr, Arg::Required, [](std::string_view v) { return v == "F"; }},
};

// The parse written out as one line: options as id=value, operands as [x].
std::string summary(std::vector<std::string> args) {
  // The name goes in before any pointer is taken: argv holds pointers into these strings, and a
  // later insert could move them.
  args.insert(args.begin(), "prog");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  mz7::cli::ParseResult r = mz7::cli::parse(int(argv.size()), argv.data(), kTable);
  // An error replaces the whole summary, even when options before it were parsed: -fx gives just
  // the error for -x.
  if (!r.error.empty()) return "error: " + r.error;
  std::string s;
  for (const auto& p : r.options) {
    s += std::to_string(p.id);
    // The flag is tested and not the text, so an empty argument stays visible: -o "" prints "3=",
    // a bare --trace prints "5".
    if (p.has_value) s += "=" + p.value;
    if (p.has_next) s += "+" + p.next;
    s += " ";
  }
  for (const auto& o : r.operands) s += "[" + o + "]";
  return s;
}

TEST(Options, SpellingsAndErrors) {
  const struct {
    std::vector<std::string> args;
    std::string expect;
  } cases[] = {
      {{"a", "-f", "b"}, "1 [a][b]"},
      {{"-fg", "a"}, "1 2 [a]"},
      {{"-oX", "-o", "Y", "--output=Z", "--output", "W"}, "3=X 3=Y 3=Z 3=W "},
      {{"-fo", "X"}, "1 3=X "},
      {{"-o", "", "a"}, "3= [a]"},
      {{"--level=3", "--lev", "4"}, "4=3 4=4 "},
      {{"--trace", "--trace=symbols", "x"}, "5 5=symbols [x]"},
      {{"-", "--", "-f", "--level"}, "[-][-f][--level]"},
      {{"-MD", "-MF", "deps", "-MFx"}, "6=D 6=F+deps 6=Fx "},
      {{""}, "[]"},
      {{"-x"}, "error: unknown option '-x'"},
      {{"-fx"}, "error: unknown option '-x'"},
      {{"--nope=1"}, "error: unknown option '--nope'"},
      {{"--fl"}, "error: option '--fl' is ambiguous"},
      {{"--flag=1"}, "error: option '--flag' takes no argument"},
      {{"a", "-o"}, "error: option '-o' needs an argument"},
      {{"--level"}, "error: option '--level' needs an argument"},
      {{"-MF"}, "error: option '-MF' needs an argument"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += " '" + a + "'";
    SCOPED_TRACE(line);
    // Each option adds a blank after itself, hence the blank at the end of expectations without
    // operands, such as "1 3=X ".
    EXPECT_EQ(summary(c.args), c.expect);
    // A second parse of the same line starts afresh.
    EXPECT_EQ(summary(c.args), c.expect);
  }
}

// The parses are compared and not the spellings, so respell may choose another form: -oX and -o X
// both read back as "3=X ".
TEST(Options, RespellReadsBackTheSame) {
  for (std::vector<std::string> args : {std::vector<std::string>{"-oX"}, {"-o", ""}, {"--level=7"},
                                        {"--trace"}, {"--trace=s"}, {"-MF", "d"}, {"-MD"}, {"-f"}}) {
    std::string once = summary(args);
    std::vector<const char*> argv = {"prog"};
    for (const auto& a : args) argv.push_back(a.c_str());
    mz7::cli::ParseResult r = mz7::cli::parse(int(argv.size()), argv.data(), kTable);
    // An assertion that stops the test, because options[0] is used next.
    ASSERT_EQ(r.options.size(), 1u);
    EXPECT_EQ(summary(mz7::cli::respell(*mz7::cli::find(kTable, r.options[0].id), r.options[0])), once);
  }
}

TEST(Options, ProgramNameAndMessages) {
  // The directory part is dropped; the second argument is the fallback for an empty or null name,
  // as the next two checks show.
  EXPECT_EQ(mz7::cli::program_name("/usr/bin/mz7-as", "x"), "mz7-as");
  EXPECT_EQ(mz7::cli::program_name("", "mz7"), "mz7");
  EXPECT_EQ(mz7::cli::program_name(nullptr, "mz7"), "mz7");
  EXPECT_EQ(mz7::cli::usage_error("mz7run", "no input file"), "mz7run: no input file (try 'mz7run --help')");
}

}  // namespace
