// The optimiser behind -O: what must stay the same with and without it
// (diagnostics, the exit status, error blocks and listings), and rules
// that must not apply where what the code computes would change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "opt/optimiser.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using mz7test::read_file;
using mz7test::run_command;

// The comment lines of an output: error blocks, the C text, the listings.
std::string comment_lines(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    if (text[pos] == '*') out += text.substr(pos, nl - pos + 1);
    pos = nl + 1;
  }
  return out;
}

struct Compiled {
  mz7test::Outcome run;
  std::string asm_text;
};

Compiled compile(const fs::path& dir, std::vector<std::string> flags, const std::string& out) {
  std::vector<std::string> args = {MZ7_BINARY, "--keep-output"};
  args.insert(args.end(), flags.begin(), flags.end());
  args.insert(args.end(), {"-o", out, "prog.c"});
  Compiled c;
  c.run = run_command(args, "/dev/null", dir.string());
  c.asm_text = read_file(dir / out);
  fs::remove(dir / out);
  return c;
}

// Every golden source, with and without -O, with the C text and listings
// on: the same diagnostics, status and comment lines.
TEST(Optimiser, DiagnosticsErrorBlocksAndListingsAreTheSame) {
  int cases = 0;
  for (const auto& e : fs::directory_iterator(MZ7_GOLDEN_DIR)) {
    if (!fs::exists(e.path() / "prog.c")) continue;
    mz7test::ScratchDir scratch("opt-same");
    for (const auto& f : fs::directory_iterator(e.path()))
      if (f.is_regular_file()) fs::copy_file(f.path(), scratch / f.path().filename().string());
    for (const std::vector<std::string>& base : {std::vector<std::string>{"-c"}, {"-c", "-a", "-r", "-p"}}) {
      std::vector<std::string> opt = base;
      opt.push_back("-O");
      Compiled plain = compile(scratch.path(), base, "plain.asm");
      Compiled optimised = compile(scratch.path(), opt, "opt.asm");
      std::string what = e.path().filename().string();
      EXPECT_EQ(plain.run.status, optimised.run.status) << what;
      EXPECT_EQ(plain.run.err, optimised.run.err) << what;
      EXPECT_EQ(plain.run.out, optimised.run.out) << what;
      EXPECT_EQ(comment_lines(plain.asm_text), comment_lines(optimised.asm_text)) << what;
    }
    ++cases;
  }
  EXPECT_GT(cases, 10);
}

// A function body as the code generator writes it (registers without R).
std::string body(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string("       ") + l + "\n";
  return s;
}

struct Kept {
  const char* name;
  std::string text;
  const char* must_stay;  // a line that must still be there
};

// Rules that must not apply: each fixture keeps the line named.
TEST(Optimiser, KeepsWhatTheCodeNeeds) {
  const Kept cases[] = {
      // The left operand is pushed across a call: a callee may change
      // every scratch register, so it stays on the stack.
      {"push across a call",
       body({"MOV     @X, 8", "BL      15", "BL      *12", "DATA    F", "A       *14+, 8",
             "MOV     8, @X", "B       *13"}),
       "BL      15"},
      // The comparison's value is stored, not only tested: the routine stays.
      {"comparison as a value",
       body({"MOV     @X, 8", "BL      15", "LI      8, 3", "BL      @C$LT", "MOV     8, @Y",
             "B       *13"}),
       "BL      @C$LT"},
      // R8 is returned after the test: the value of the routine is needed.
      {"tested value returned",
       body({"MOV     @X, 8", "BL      15", "LI      8, 3", "BL      @C$LT", "JNE     $ + 6",
             "B       @C$9", "C$9", "B       *13"}),
       "BL      @C$LT"},
      // CLR does not set the status that the jump reads.
      {"zero tested", body({"LI      8, 0", "JNE     $ + 6", "B       @C$2", "INC     @X", "C$2",
                            "B       *13"}),
       "LI      8, 0"},
  };
  for (const Kept& k : cases) {
    std::string text = k.text;
    // Label lines start in the first column.
    for (const char* lab : {"       C$9\n", "       C$2\n"}) {
      size_t at = text.find(lab);
      if (at != std::string::npos) text.replace(at, 7, "");
    }
    std::string out = mz7::opt::optimise_function(text, false);
    EXPECT_NE(out.find(k.must_stay), std::string::npos) << k.name << ":\n" << out;
  }
}

// The same fixtures with the value no longer needed: the rules apply, so
// the fixtures above are not kept only because they are not understood.
TEST(Optimiser, AppliesWhereNothingChanges) {
  std::string tested = body({"MOV     @X, 8", "BL      15", "LI      8, 3", "BL      @C$LT",
                             "JNE     $ + 6", "B       @C$9", "INC     @Y"}) +
                       "C$9\n" + body({"CLR     8", "B       *13"});
  std::string out = mz7::opt::optimise_function(tested, false);
  EXPECT_EQ(out.find("C$LT"), std::string::npos) << out;
  EXPECT_NE(out.find("CI      8, 3"), std::string::npos) << out;
  // Not (X < 3), signed: X > 3 or X == 3.
  EXPECT_NE(out.find("JGT     C$9"), std::string::npos) << out;
  EXPECT_NE(out.find("JEQ     C$9"), std::string::npos) << out;
  std::string added = body({"MOV     @X, 8", "BL      15", "MOV     @Y, 8", "A       *14+, 8",
                            "MOV     8, @X", "B       *13"});
  out = mz7::opt::optimise_function(added, false);
  EXPECT_NE(out.find("A       @Y, 8"), std::string::npos) << out;
  EXPECT_EQ(out.find("BL      15"), std::string::npos) << out;
}

// A conditional jump over a branch whose target is out of a short jump's
// reach stays a branch.
TEST(Optimiser, FarTargetsStayBranches) {
  std::string text = body({"MOV     @X, 8", "JNE     $ + 6", "B       @C$7"});
  for (int k = 0; k < 140; ++k) text += "       INC     @Y\n";
  text += "C$7\n" + body({"B       *13"});
  std::string out = mz7::opt::optimise_function(text, false);
  EXPECT_NE(out.find("B       @C$7"), std::string::npos) << out;
  EXPECT_EQ(out.find("JEQ     C$7"), std::string::npos) << out;
}

}  // namespace
