// A whole program as the compiler writes it, linked with a small module
// that stands in for the run-time library; and the mz7-as command.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "harness.h"
#include "test_support.h"

namespace mz7::as::test {
namespace {

using mz7test::read_file;
using mz7test::write_file;

// DEFs every run-time name the compiler's output REFs; C$CALL is a word.
const char* const kRuntime =
    "       DEF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE\n"
    "       DEF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH\n"
    "       DEF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL\n"
    "C$CIND\nC$DIV\nC$REM\nC$ASR\nC$ASL\nC$EQ\nC$NE\nC$LT\nC$LE\nC$GT\nC$GE\nC$ULT\n"
    "C$ULE\nC$UGT\nC$UGE\nC$LNEG\nC$SWCH\nGETCHA\nGETS\nPUTCHA\nPUTS\nLOCATE\nPOLL\nTSCRN\n"
    "EXIT   RT\n"
    "C$CALL DATA    0\n"
    "       END\n";

TEST(Program, CompilerOutputLinksWithTheRunTimeNames) {
  std::string program = read_file(std::filesystem::path(MZ7_ASM_FIXTURES) / "full-program.asm");
  ASSERT_FALSE(program.empty());
  LinkResult r = link({Source{"full-program.asm", program}, Source{"runtime.asm", kRuntime}});
  ASSERT_TRUE(r.ok) << messages(r);
  const Image& img = r.image;
  // The routine labels stand on lines of their own, which take no space, so they all share the
  // address of the one RT. C$CALL is the word after it, and the image ends two bytes later.
  uint16_t rt = img.symbols.at("C$SWCH");
  EXPECT_EQ(img.symbols.at("MAIN"), 0x01A8);
  EXPECT_EQ(img.symbols.at("C$CALL"), rt + 2);
  EXPECT_EQ(img.low + img.size, rt + 4u);
  // the switch table after "BL @C$SWCH": case labels relocated, values as written
  EXPECT_EQ(word_at(img, 0x03F4), 0x06A0);
  EXPECT_EQ(word_at(img, 0x03F6), rt);
  EXPECT_EQ(word_at(img, 0x03F8), 0x03B8);
  EXPECT_EQ(word_at(img, 0x03FA), 97);
  EXPECT_EQ(word_at(img, 0x03FC), 0x03DC);
  EXPECT_EQ(word_at(img, 0x03FE), 0xFFFF);
  // the first data: MSG points at the bytes of "ok"
  EXPECT_EQ(word_at(img, 0x011C), 0x011E);
  // The letters o and k are >6F and >6B, with the first letter in the high byte.
  EXPECT_EQ(word_at(img, 0x011E), 0x6F6B);
}

// Gives each test an empty directory of its own and runs the command there, so the tests can use
// short relative names. run() returns the exit status and leaves the two output streams in err_
// and out_, where the next run overwrites them; a test must look at them before it runs the
// command again.
class Command : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("mz7-as-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left, since the checks for absent
    // files depend on an empty start.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs mz7-as in the test directory; returns its exit status, keeps stderr.
  int run(const std::string& args, const std::string& stdin_text = "") {
    // The binary's path is quoted against blanks, but the arguments reach the shell as written. A
    // test must therefore quote a > itself, as in '>0200', or the shell takes it as a redirection.
    mz7test::Outcome o = mz7test::run_shell("'" MZ7_AS_BINARY "' " + args, {stdin_text, dir_.string(), ""});
    err_ = o.err;
    out_ = o.out;
    return o.status;
  }

  std::filesystem::path dir_;
  std::string err_, out_;
};

TEST_F(Command, WritesImageMapAndListing) {
  write_file(dir_ / "a.asm", "       DEF     START\n       REF     SUB\nSTART  BL      @SUB\n       END     START\n");
  write_file(dir_ / "b.asm", "       DEF     SUB\nSUB    RT\n");
  ASSERT_EQ(run("-o prog.img -m prog.map -l prog.lst --origin '>0200' a.asm b.asm"), 0) << err_;
  EXPECT_EQ(err_, "");
  std::istringstream img_text(read_file(dir_ / "prog.img"));
  Image img;
  // Reading the file back with read_image checks the written format and the reader together.
  ASSERT_TRUE(read_image(img_text, img));
  EXPECT_EQ(img.entry, 0x0200);
  EXPECT_EQ(img.low, 0x0200);
  EXPECT_EQ(img.size, 6u);
  // The BL takes >0200 to >0203, so SUB starts at >0204; with its one RT the image has 6 bytes.
  EXPECT_EQ(word_at(img, 0x0202), 0x0204);
  EXPECT_EQ(read_file(dir_ / "prog.map"),
            "* address, DEF or LABEL, name, module\n>0200 DEF   START  a.asm\n>0204 DEF   SUB    b.asm\n");
  EXPECT_NE(read_file(dir_ / "prog.lst").find("0200  06A0 0204"), std::string::npos);
}

TEST_F(Command, StandardInputAndDefaultImageName) {
  // A lone - takes the source from standard input, and without -o the image goes to a.img.
  ASSERT_EQ(run("-", "       DATA    >1234\n"), 0) << err_;
  std::istringstream img_text(read_file(dir_ / "a.img"));
  Image img;
  ASSERT_TRUE(read_image(img_text, img));
  EXPECT_EQ(word_at(img, 0x0100), 0x1234);
}

TEST_F(Command, ExitStatusAndDiagnostics) {
  write_file(dir_ / "bad.asm", "       DATA    1\n       FOO\n");
  EXPECT_EQ(run("bad.asm"), 1);
  EXPECT_EQ(err_, "bad.asm:2: error: unknown mnemonic 'FOO'\n");
  // A source with errors must leave no image under the default name.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.img"));
  // A missing input, a directory as input and an output folder that does not exist are failures
  // while working, so they give status 1 and not the 2 of a wrong command line.
  for (const char* args : {"missing.asm", ".", "-o no/such/dir.img -"}) {
    EXPECT_EQ(run(args), 1) << args;
    EXPECT_NE(err_.find("cannot"), std::string::npos) << args;
  }
  // No input, an option without its value, an origin above 65535, an origin that is no number and
  // an unknown option. Where bad.asm is named, status 2 instead of 1 shows that the arguments are
  // judged before the source's own error counts.
  const char* usage_errors[] = {"", "-o", "--origin 70000 bad.asm", "--origin zz bad.asm", "-x bad.asm"};
  for (const char* args : usage_errors) EXPECT_EQ(run(args), 2) << args;
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(out_.find("usage: mz7-as"), std::string::npos);
  EXPECT_LE(std::count(out_.begin(), out_.end(), '\n'), 24);
}

// An output that names an input or another output, under any spelling, is
// refused before anything is written: status 2, every file as it was.
TEST_F(Command, OutputNamingAnInputOrAnotherOutputIsRefused) {
  const std::string source = "       DATA    1\n";
  write_file(dir_ / "keep.asm", source);
  write_file(dir_ / "other.map", "older\n");
  // The link's target is relative to the folder that holds the link, so link.asm leads to keep.asm
  // under a second name that comparing spellings would not reveal.
  std::filesystem::create_symlink("keep.asm", dir_ / "link.asm");
  // In the last row neither spelling of new.map exists yet, so the clash has to be found without
  // an existing file to compare.
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"-o keep.asm keep.asm", "image file 'keep.asm' is the input file 'keep.asm'"},
      {"-o ./keep.asm keep.asm", "image file './keep.asm' is the input file 'keep.asm'"},
      {"-m link.asm keep.asm", "map file 'link.asm' is the input file 'keep.asm'"},
      {"-l keep.asm -o x.img keep.asm", "listing file 'keep.asm' is the input file 'keep.asm'"},
      {"-m other.map -o other.map keep.asm", "map file 'other.map' is also the image file"},
      {"-m new.map -l ./new.map keep.asm", "listing file './new.map' is also the map file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_EQ(err_, std::string("mz7-as: ") + c.message + "\n") << c.args;
  }
  EXPECT_EQ(read_file(dir_ / "keep.asm"), source);
  EXPECT_EQ(read_file(dir_ / "other.map"), "older\n");
  // Several rows give no -o and would write a.img by default; its absence shows that the refusal
  // comes before any output, not just before the one in conflict.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a.img"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "new.map"));
}

// Outputs are renamed into place: a failed write leaves the older file as
// it was, and no temporary file stays behind.
TEST_F(Command, FailedWriteLeavesTheOlderFile) {
  write_file(dir_ / "p.asm", "       DATA    1\n");
  write_file(dir_ / "a.img", "older\n");
  std::filesystem::create_directories(dir_ / "ro");
  write_file(dir_ / "ro" / "a.map", "older\n");
  // Read and execute permission still let the older map be found and read, but no file can be
  // created or renamed in the folder.
  std::filesystem::permissions(dir_ / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  int status = run("-m ro/a.map p.asm");
  // Restored before the checks, so that the folder can be searched and TearDown can delete it
  // whatever the outcome.
  std::filesystem::permissions(dir_ / "ro", std::filesystem::perms::owner_all);
  if (::geteuid() != 0) {  // root may write into a folder without write permission
    EXPECT_EQ(status, 1);
    EXPECT_NE(err_.find("mz7-as: cannot write ro/a.map: "), std::string::npos) << err_;
    EXPECT_EQ(read_file(dir_ / "ro" / "a.map"), "older\n");
  }
  // The image is replaced although the map fails: one output that cannot be written does not hold
  // back the image.
  EXPECT_NE(read_file(dir_ / "a.img"), "older\n");
  size_t files = 0;
  // Adds 1 for a regular file and 0 for anything else. The count must be 1 for root too, whose map
  // is replaced and not added beside the older one.
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "ro")) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace mz7::as::test
