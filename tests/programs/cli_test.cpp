// mz7run's command line and its ways of failing: compile, assembly and
// link errors stop before the run; a run that does not end is cut off;
// usage errors; the --keep, --stats and --map options; malformed input.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "spawn.h"

namespace {

namespace fs = std::filesystem;
using mz7test::Outcome;

// A scratch folder per test, removed at its end.
class Cli : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = mz7test::temp_file("dir");
    fs::remove(dir_);
    fs::create_directory(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    return name;
  }
  Outcome run(std::vector<std::string> args, const std::string& input = "/dev/null",
              const std::string& stdout_to = "") {
    args.insert(args.begin(), MZ7RUN_BINARY);
    return mz7test::run_command(args, input, dir_, stdout_to);
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string dir_;
};

TEST_F(Cli, CompileErrorStopsBeforeTheRun) {
  write("bad.c", "main()\n{\n    puts(\"never\");\n    x = ;\n}\n");
  Outcome o = run({"bad.c"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_NE(o.err.find("bad.c:4:7: error:"), std::string::npos) << o.err;
}

TEST_F(Cli, AssemblyErrorNamesTheLine) {
  write("asm.c", "main()\n{\n#asm\n    FROB R8\n#endasm\n    return 0;\n}\n");
  Outcome o = run({"asm.c"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("asm.asm:"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("error"), std::string::npos) << o.err;
}

TEST_F(Cli, UndefinedFunctionIsALinkError) {
  write("undef.c", "main()\n{\n    return nosuch(1);\n}\n");
  Outcome o = run({"undef.c"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("NOSUCH"), std::string::npos) << o.err;
}

TEST_F(Cli, ProgramWithoutMainIsALinkError) {
  write("nomain.c", "int x;\nsub()\n{\n    return 1;\n}\n");
  Outcome o = run({"nomain.c"});
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.err.find("MAIN"), std::string::npos) << o.err;
}

TEST_F(Cli, EndlessLoopIsCutOffAtTheStepLimit) {
  write("loop.c", "main()\n{\n    while (1)\n        ;\n}\n");
  Outcome o = run({"--steps", "5000", "loop.c"});
  EXPECT_EQ(o.status, 125);
  EXPECT_NE(o.err.find("step limit"), std::string::npos) << o.err;
}

TEST_F(Cli, IllegalInstructionStopsTheRun) {
  write("ill.c", "main()\n{\n#asm\n    DATA 0\n#endasm\n    return 0;\n}\n");
  Outcome o = run({"ill.c"});
  EXPECT_EQ(o.status, 125);
  EXPECT_NE(o.err.find("mz7run: the run stopped"), std::string::npos) << o.err;
}

TEST_F(Cli, UsageErrors) {
  write("ok.c", "main()\n{\n    return 0;\n}\n");
  const std::vector<std::vector<std::string>> cases = {
      {},                        // no input file
      {"-o", "x.asm", "ok.c"},   // the output is mz7run's business
      {"--steps", "ok.c"},       // not a number
      {"--steps", "0", "ok.c"},  // not positive
      {"ok.c", "other.c"},       // two inputs
      {"-q", "ok.c"},            // unknown compiler option
  };
  for (const auto& args : cases) {
    Outcome o = run(args);
    EXPECT_EQ(o.status, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_NE(o.err, "");
    EXPECT_EQ(o.out, "");
  }
}

TEST_F(Cli, MissingSourceIsAUsageError) {
  Outcome o = run({"absent.c"});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("absent.c"), std::string::npos) << o.err;
}

TEST_F(Cli, HelpShowsUsage) {
  Outcome o = run({"--help"});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("Usage: mz7run"), std::string::npos);
}

TEST_F(Cli, KeepStatsAndMap) {
  write("prog.c", "main()\n{\n    putchar('A');\n    return 4;\n}\n");
  Outcome o = run({"--keep", "--stats", "--map", "-r", "prog.c"});
  EXPECT_EQ(o.status, 4);
  EXPECT_EQ(o.out, "A");
  EXPECT_NE(o.err.find("instructions"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("cycles"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("MAIN"), std::string::npos) << o.err;
  std::string kept = mz7test::read_file(dir_ + "/prog.asm");
  EXPECT_NE(kept.find("DATA    PUTCHA"), std::string::npos) << kept;
  EXPECT_NE(kept.find("R8"), std::string::npos) << "compiled with -r";
}

// The embedded library, written out, is the set of modules a link by
// hand needs, start-up module and stack limit included.
TEST_F(Cli, WriteRuntimeGivesTheLibrarySources) {
  Outcome o = run({"--write-runtime", "."});
  EXPECT_EQ(o.status, 0) << o.err;
  for (const char* name : {"crt.asm", "calls.asm", "arith.asm", "compare.asm", "switch.asm", "stdio.asm", "limit.asm"})
    EXPECT_TRUE(mz7test::file_exists(dir_ + "/" + name)) << name;
  EXPECT_NE(mz7test::read_file(dir_ + "/crt.asm").find("END     C$STRT"), std::string::npos);
  EXPECT_EQ(run({"--write-runtime", "no/such/dir"}).status, 1);
}

TEST_F(Cli, SourceFromStandardInput) {
  std::string src = write("src.c", "main()\n{\n    puts(\"from stdin\");\n    return 0;\n}\n");
  Outcome o = run({"-"}, dir_ + "/" + src);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "from stdin\n");
}

TEST_F(Cli, IncludeFoundBesideTheSource) {
  fs::create_directory(dir_ + "/sub");
  write("sub/part.h", "seven()\n{\n    return 7;\n}\n");
  write("sub/main.c", "#include \"part.h\"\nmain()\n{\n    return seven();\n}\n");
  Outcome o = run({"sub/main.c"});
  EXPECT_EQ(o.status, 7) << o.err;
}

// Whatever the source holds, mz7run ends with a status of its own and
// never crashes.
TEST_F(Cli, MalformedSourcesEndCleanly) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += char((i * 7919 + 13) & 0xFF);
  const std::vector<std::string> sources = {
      binary,
      std::string(5000, 'x'),
      "main()\n{\n" + std::string(3000, '(') + "\n}\n",
      std::string("main()\n{\n    puts(\"a\0b\");\n}\n", 28),
      "main()\n{\n#asm\n" + std::string(2000, 'B') + "\n#endasm\n}\n",
  };
  for (size_t i = 0; i < sources.size(); ++i) {
    write("m.c", sources[i]);
    Outcome o = run({"--steps", "100000", "m.c"});
    EXPECT_GE(o.status, 0) << "case " << i << " did not exit normally";
  }
}

// The program's output to a full device or a closed standard output is
// lost: the run ends with status 125 and says why, whether the failure
// shows during the run (a long output) or at the final flush (a short one).
TEST_F(Cli, LostOutputEndsTheRun) {
  write("short.c", "main()\n{\n    puts(\"hi\");\n    return 0;\n}\n");
  write("long.c", "main()\n{\n    int i;\n    for (i = 0; i < 5000; i++) puts(\"0123456789\");\n    return 0;\n}\n");
  const struct {
    const char* source;
    const char* stdout_to;
    const char* reason;
  } cases[] = {
      {"short.c", "/dev/full", "No space left on device"},
      {"long.c", "/dev/full", "No space left on device"},
      {"short.c", "-", "Bad file descriptor"},
      {"long.c", "-", "Bad file descriptor"},
  };
  for (const auto& c : cases) {
    Outcome o = run({c.source}, "/dev/null", c.stdout_to);
    EXPECT_EQ(o.status, 125) << c.source << " to " << c.stdout_to;
    EXPECT_EQ(o.err, std::string("mz7run: output lost: ") + c.reason + "\n") << c.source;
  }
}

// --keep refuses to write the assembly over the source or an include, and
// leaves the file as it was.
TEST_F(Cli, KeepNeverReplacesAnInput) {
  const std::string c_text = "main()\n{\n    return 0;\n}\n";
  write("hi.asm", c_text);
  Outcome o = run({"--keep", "hi.asm"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "mz7run: the kept assembly 'hi.asm' is the input file 'hi.asm'; it is left as it was\n");
  EXPECT_EQ(read("hi.asm"), c_text);

  write("p.c", "#include \"p.asm\"\n");
  write("p.asm", c_text);
  o = run({"--keep", "p.c"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "mz7run: the kept assembly 'p.asm' is the input file 'p.asm'; it is left as it was\n");
  EXPECT_EQ(read("p.asm"), c_text);
}

}  // namespace

namespace {

// A frame reserved without a call in between can take the stack past the
// run-time library's check into the program: the simulator stops the run
// there with status 255, naming the instruction. Recursion through calls
// is still stopped by the library's own check, with its message.
TEST_F(Cli, StackRunIntoTheProgramStopsTheRun) {
  write("frames.c",
        "deep(n)\nint n;\n{\n    int a[16000];\n    a[0] = n;\n    if (n < 3)\n        deep(n + 1);\n"
        "    return a[0];\n}\nmain()\n{\n    deep(0);\n    puts(\"not reached\");\n    return 0;\n}\n");
  Outcome o = run({"frames.c"});
  EXPECT_EQ(o.status, 255);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("mz7run: stack overflow at >", 0), 0u) << o.err;
  EXPECT_EQ(o.err.substr(o.err.size() - 9), " in DEEP\n") << o.err;
  EXPECT_EQ(o.err.size(), std::string("mz7run: stack overflow at >0000 in DEEP\n").size()) << o.err;
}

}  // namespace
