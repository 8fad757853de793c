// mz7run --target ti99 writing the machine's files, and each written file
// loaded in the simulator's TI-99/4A machine running to the same screen as
// mz7run's own run: E/A 5 files plain and as TIFILES, a disk image (by
// name and without), a cartridge; the files a program cannot fit; the
// library's sources written out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "spawn.h"

namespace {

namespace fs = std::filesystem;
using mz7test::Outcome;

// Tests here work in a fresh directory that is also the working directory of the commands, so a
// bare name in an argument list and the same name after dir_ mean one file. SetUp puts two sources
// there: big.c returns 7 and small.c returns 5, so an exit status tells which program ran.
class Ti99Files : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = mz7test::temp_file("ti99");
    // A directory cannot be made where a plain file already has the name, so whatever is at the
    // path goes first.
    fs::remove(dir_);
    fs::create_directory(dir_);
    // Two E/A 5 files' worth: the array takes the image past 8,186 bytes.
    write("big.c",
          "char pad[9000];\nmain()\n{\n    pad[8999] = 'z';\n    puts(\"from the machine\");\n"
          "    putchar(pad[8999]);\n    return 7;\n}\n");
    write("small.c", "main()\n{\n    puts(\"small one\");\n    return 5;\n}\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // command reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }
  Outcome mz7run(std::vector<std::string> args) {
    args.insert(args.begin(), {MZ7RUN_BINARY, "--target", "ti99"});
    return mz7test::run_command(args, "/dev/null", dir_);
  }
  Outcome sim(std::vector<std::string> args) {
    args.insert(args.begin(), {MZ7SIM_BINARY, "--machine", "ti99", "--screen"});
    return mz7test::run_command(args, "/dev/null", dir_);
  }
  // Directory order is unspecified; sorting lets two listings be compared with ==. Only names at
  // the top level count, not contents.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string dir_;
};

TEST_F(Ti99Files, EveryWrittenFileRunsToTheSameScreen) {
  Outcome direct = mz7run({"big.c"});
  ASSERT_EQ(direct.status, 7) << direct.err;
  // 16 characters of text, a newline, 'z' and a newline make the 19 compared.
  ASSERT_EQ(direct.out.substr(0, 19), "from the machine\nz\n");

  Outcome written = mz7run({"--ea5", "BIG", "--disk", "big.dsk", "big.c"});
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");  // nothing is run without --run
  // A second E/A 5 file takes the first one's name with its last letter stepped on: BIG, then BIH.
  for (const char* f : {"BIG", "BIH", "big.dsk"}) EXPECT_TRUE(fs::exists(dir_ + "/" + f)) << f;
  ASSERT_EQ(mz7run({"--ea5", "TIF", "--tifiles", "big.c"}).status, 0);

  const std::vector<std::vector<std::string>> loads = {
      {"--load-ea5", "BIG"}, {"--load-ea5", "TIF"}, {"--load-ea5", "big.dsk"}, {"--load-ea5", "big.dsk:BIG"}};
  for (const auto& load : loads) {
    Outcome o = sim(load);
    EXPECT_EQ(o.status, 7) << load[1] << ": " << o.err;
    EXPECT_EQ(o.out, direct.out) << load[1];
  }
  // A cartridge holds at most 8 KB: a smaller program.
  Outcome small = mz7run({"small.c"});
  ASSERT_EQ(mz7run({"--cart", "smallC.bin", "small.c"}).status, 0);
  EXPECT_TRUE(fs::exists(dir_ + "/smallC.rpk"));
  Outcome cart = sim({"--load-cart", "smallC.bin"});
  EXPECT_EQ(cart.status, 5) << cart.err;
  EXPECT_EQ(cart.out, small.out);
  // The disk holds both files, under the program's name.
  Outcome list = mz7test::run_command({MZ7AS_BINARY, "--list-disk", "big.dsk"}, "/dev/null", dir_);
  EXPECT_EQ(list.out.substr(0, 9), "disk BIG:") << list.out;
  // A full file is 8,186 bytes of program and a 6-byte header, 8192 in all. That fills 32 sectors
  // of 256 bytes, and the 33rd is the file's descriptor.
  EXPECT_NE(list.out.find("2 files\nBIG         PROGRAM      33 sectors   8192 bytes\nBIH         PROGRAM"),
            std::string::npos) << list.out;
}

TEST_F(Ti99Files, RunAfterWritingAndNames) {
  Outcome o = mz7run({"--disk", "s.dsk", "--disk-name", "WORK", "--file-name", "HELLO", "--run", "small.c"});
  EXPECT_EQ(o.status, 5) << o.err;
  EXPECT_EQ(o.out.substr(0, 10), "small one\n");
  Outcome list = mz7test::run_command({MZ7AS_BINARY, "--list-disk", "s.dsk"}, "/dev/null", dir_);
  EXPECT_EQ(list.out.substr(0, 10), "disk WORK:");
  // The newline before and the space after make this match a whole name at the start of a row.
  EXPECT_NE(list.out.find("\nHELLO "), std::string::npos) << list.out;
  EXPECT_EQ(sim({"--load-ea5", "s.dsk:HELLO"}).status, 5);
  // A name that is not on the disk must fail, not fall back to the file that is there.
  EXPECT_NE(sim({"--load-ea5", "s.dsk:NOPE"}).status, 0);
}

TEST_F(Ti99Files, WhatDoesNotFitIsRefusedAndNothingIsWritten) {
  // 30,000 bytes are more than the 24,576 of the memory expansion from >A000 up.
  write("huge.c", "char pad[30000];\nmain()\n{\n    return 0;\n}\n");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--cart", "bigC.bin", "big.c"}, "too large for one cartridge bank"},
      {{"--ea5", "HUGE", "huge.c"}, "does not fit"},
      {{"--disk", "s.dsk", "--disk-name", "NAME.WITH.DOTS", "small.c"}, "disk name"},
      {{"--ea5", "SMALL", "--disk", "SMALL", "small.c"}, "both named SMALL"},
      {{"--cart", "small.c", "small.c"}, "is the input file"},
      {{"--disk", "small.c", "small.c"}, "is not a disk image to add to"},
      {{"--ea5", "x/SMALL", "small.c"}, "cannot write"},
  };
  // Taken once, after huge.c exists, and compared after each case, so a file left by a refused
  // command shows up at that case.
  std::vector<std::string> before = listing();
  for (const Case& c : cases) {
    Outcome o = mz7run(c.args);
    EXPECT_NE(o.status, 0) << c.args[0];
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args[0] << ": " << o.err;
    EXPECT_EQ(listing(), before) << c.args[0];
  }
  // Run without the mz7run helper, which would add the --target ti99 whose absence is tested.
  Outcome o = mz7test::run_command({MZ7RUN_BINARY, "--disk", "s.dsk", "small.c"}, "/dev/null", dir_);
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("need --target ti99"), std::string::npos) << o.err;
  EXPECT_EQ(mz7run({"--target", "zx81", "small.c"}).status, 2);
}

// Neither lib nor lib/ti99 exists beforehand, so both levels have to be made.
TEST_F(Ti99Files, WriteRuntimeCreatesTheFolder) {
  Outcome o = mz7run({"--write-runtime", "lib/ti99"});
  ASSERT_EQ(o.status, 0) << o.err;
  for (const char* f : {"crt.asm", "calls.asm", "screen.asm", "keys.asm", "chars.asm", "machine.asm", "limit.asm", "ti99.h"})
    EXPECT_TRUE(fs::exists(dir_ + "/lib/ti99/" + f)) << f;
  std::ifstream crt(dir_ + "/lib/ti99/crt.asm");
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(crt)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("LWPI    >8300"), std::string::npos);
}

}  // namespace
