// The four programs of the tool chain take their options alike: --help and
// --version, values attached or apart, "--", and usage errors that name the
// program that gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "spawn.h"

namespace {

namespace fs = std::filesystem;
using mz7test::Outcome;

// The first string is the name a program must print for itself, the second the binary to start;
// the tests unpack a row as [name, binary].
const char* const kPrograms[][2] = {
    {"mz7", MZ7_BINARY}, {"mz7-as", MZ7_AS_BINARY}, {"mz7-sim", MZ7_SIM_BINARY}, {"mz7run", MZ7RUN_BINARY}};

// Gives a test an empty directory and runs any of the four binaries inside it. Files made with
// write(), or by one tool for the next, are therefore named without a path, and read() fetches
// results from the same place.
class ToolsCli : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = mz7test::temp_file("tools");
    fs::remove(dir_);
    fs::create_directory(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) { return mz7test::read_file(dir_ + "/" + name); }
  Outcome run(const std::string& binary, std::vector<std::string> args) {
    args.insert(args.begin(), binary);
    return mz7test::run_command(args, "/dev/null", dir_);
  }
  std::string dir_;
};

TEST_F(ToolsCli, HelpAndVersion) {
  for (const auto& [name, binary] : kPrograms) {
    SCOPED_TRACE(name);
    // "--he" checks that a long option may be shortened while it stays unambiguous.
    for (const char* help : {"--help", "-h", "--he"}) {
      Outcome o = run(binary, {help});
      EXPECT_EQ(o.status, 0);
      EXPECT_EQ(o.err, "");
      // The space after the name matters: without it "mz7-as" would also pass for "mz7".
      EXPECT_NE(o.out.find(std::string(name) + " "), std::string::npos) << o.out;
      EXPECT_NE(o.out.find("--version"), std::string::npos) << o.out;
    }
    Outcome v = run(binary, {"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.err, "");
    EXPECT_NE(v.out.find("1.0"), std::string::npos) << v.out;
  }
}

TEST_F(ToolsCli, UsageErrorsNameTheProgram) {
  for (const auto& [name, binary] : kPrograms) {
    SCOPED_TRACE(name);
    for (const char* bad : {"--no-such-option", "-Q"}) {
      Outcome o = run(binary, {bad, "x"});
      EXPECT_EQ(o.status, 2);
      EXPECT_EQ(o.out, "");
      std::string prog = name;
      // rfind with position 0 can match only at the start of the text, so the program's name has
      // to come first.
      EXPECT_EQ(o.err.rfind(prog + ": unknown option '", 0), 0u) << o.err;
      EXPECT_NE(o.err.find("(try '" + prog + " --help')\n"), std::string::npos) << o.err;
    }
  }
}

// The 3 returned here is the status expected when mz7run runs the program.
const char kProgram[] = "main()\n{\n    return 3;\n}\n";

TEST_F(ToolsCli, ValuesAttachedOrApart) {
  write("p.c", kProgram);
  ASSERT_EQ(run(MZ7_BINARY, {"-op.asm", "p.c"}).status, 0);
  // The assembler's image names and origin in every spelling give one image.
  const std::vector<std::vector<std::string>> as_forms = {
      {"-o", "a1.img", "--origin", ">200", "p.asm"},
      {"-oa2.img", "--origin=>200", "p.asm"},
      {"--output=a3.img", "--orig", "0x200", "--", "p.asm"},
  };
  // The first pass writes a1.img and compares it with itself; the later passes compare a2.img and
  // a3.img with it, so the order of the forms matters.
  for (size_t i = 0; i < as_forms.size(); ++i) {
    SCOPED_TRACE(i);
    Outcome o = run(MZ7_AS_BINARY, as_forms[i]);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(read("a" + std::to_string(i + 1) + ".img"), read("a1.img"));
  }
  // The program jumps to itself, so only the step limit can end it. Status 125 is the simulator's
  // own, not one from the program.
  write("loop.asm", "START  JMP  START\n       END  START\n");
  ASSERT_EQ(run(MZ7_AS_BINARY, {"-oloop.img", "loop.asm"}).status, 0);
  for (const std::vector<std::string>& sim : {std::vector<std::string>{"--steps", "9", "loop.img"},
                                              {"--steps=9", "loop.img"}}) {
    Outcome o = run(MZ7_SIM_BINARY, sim);
    EXPECT_EQ(o.status, 125) << o.err;
    EXPECT_NE(o.err.find("step limit"), std::string::npos) << o.err;
  }
  // mz7run reads the compiler's options in the same forms and passes them on.
  write("-dash.c", kProgram);
  // A file name that begins with a dash is taken as a file only after "--".
  for (const std::vector<std::string>& r :
       {std::vector<std::string>{"-cr", "--steps=100000", "p.c"}, {"--c-text", "--steps", "100000", "--", "-dash.c"}}) {
    Outcome o = run(MZ7RUN_BINARY, r);
    EXPECT_EQ(o.status, 3) << o.err;
  }
  // The compiler accepts -o, but mz7run has to refuse it under its own name and not pass it on.
  Outcome o = run(MZ7RUN_BINARY, {"-o", "x.asm", "p.c"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.rfind("mz7run: option '-o' is not used by mz7run", 0), 0u) << o.err;
}

// A program linked by hand: the map of mz7-as -m lets mz7-sim name the
// function of a run-time stop, and --trace=symbols name every instruction.
TEST_F(ToolsCli, MapNamesTheFunctionOfAStop) {
  // A global without an initializer starts at 0, and dividing by a variable leaves the error to
  // run time.
  write("d.c", "int zero;\nmain()\n{\n    return 5 / zero;\n}\n");
  fs::create_directory(dir_ + "/rt");
  ASSERT_EQ(run(MZ7RUN_BINARY, {"--write-runtime", "rt"}).status, 0);
  ASSERT_EQ(run(MZ7_BINARY, {"-o", "d.asm", "d.c"}).status, 0);
  Outcome as = run(MZ7_AS_BINARY, {"-o", "d.img", "-m", "d.map", "rt/crt.asm", "rt/calls.asm", "d.asm",
                                    "rt/arith.asm", "rt/compare.asm", "rt/switch.asm", "rt/stdio.asm", "rt/limit.asm"});
  ASSERT_EQ(as.status, 0) << as.err;
  EXPECT_NE(read("d.map").find(" DEF   MAIN    d.asm\n"), std::string::npos) << read("d.map");
  Outcome bare = run(MZ7_SIM_BINARY, {"d.img"});
  EXPECT_EQ(bare.status, 255);
  EXPECT_EQ(bare.err.substr(0, 22), "division by zero at >0");
  // The 22 characters compared above end in ">0"; three more hex digits and the newline make 26.
  EXPECT_EQ(bare.err.size(), 26u) << bare.err;
  Outcome named = run(MZ7_SIM_BINARY, {"--map", "d.map", "d.img"});
  // The first 25 characters are the bare message without its newline, so the map may add only the
  // function's name. That name is MAIN, where the division is called, not the library routine
  // C$DIV that detects the zero.
  EXPECT_EQ(named.err, bare.err.substr(0, 25) + " in MAIN\n");
  Outcome traced = run(MZ7_SIM_BINARY, {"--map=d.map", "--trace=symbols", "d.img"});
  EXPECT_NE(traced.err.find("  MAIN  "), std::string::npos);
  EXPECT_NE(traced.err.find("  C$DIV  MOV *R14+,R1\n"), std::string::npos);
}

}  // namespace
