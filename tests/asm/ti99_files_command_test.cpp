// mz7-as writing the TI-99/4A files: E/A 5, TIFILES, disk and cartridge
// outputs from one link, the disk listing, and the refusals that leave no
// file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

using mz7test::read_file;

class Ti99Command : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mz7-as-ti99-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "prog.asm") << "START  LIMI 0\n       JMP START\n       END START\n";
    std::ofstream(dir_ / "late.asm") << "       DATA 0\nSTART  JMP START\n       END START\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  int run(const std::string& args) {
    mz7test::Outcome o = mz7test::run_shell("'" MZ7_AS_BINARY "' " + args, {"", dir_.string(), ""});
    err_ = o.err;
    out_ = o.out;
    return o.status;
  }
  // The names in the directory besides the sources.
  std::vector<std::string> outputs() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string n = e.path().filename();
      if (n != "prog.asm" && n != "late.asm") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string err_, out_;
};

TEST_F(Ti99Command, AllFormatsFromOneLinkAtA000) {
  ASSERT_EQ(run("--ea5 PROG --disk d.dsk --disk-name WORK --cart gameC.bin --cart-name 'my game' prog.asm"), 0) << err_;
  EXPECT_EQ(outputs(), (std::vector<std::string>{"PROG", "d.dsk", "gameC.bin", "gameC.rpk"}));
  // LIMI 0 at >A000, then JMP back to it.
  EXPECT_EQ(read_file(dir_ / "PROG"), std::string("\0\0\0\x0C\xA0\0\x03\0\0\0\x10\xFD", 12));
  std::string rom = read_file(dir_ / "gameC.bin");
  ASSERT_EQ(rom.size(), 8192u);
  EXPECT_EQ(rom.substr(16, 12), std::string("\0\0\x60\x1C\x07MY GAME", 12));
  ASSERT_EQ(run("--list-disk d.dsk"), 0) << err_;
  EXPECT_EQ(out_, "disk WORK: 360 sectors, 356 free, 1 files\nPROG        PROGRAM       2 sectors     12 bytes\n");
}

TEST_F(Ti99Command, TifilesAndExplicitImage) {
  ASSERT_EQ(run("--ea5 PROG --tifiles -o p.img prog.asm"), 0) << err_;
  EXPECT_EQ(outputs(), (std::vector<std::string>{"PROG", "p.img"}));
  EXPECT_EQ(read_file(dir_ / "PROG").substr(0, 8), "\x07TIFILES");
}

// A disk image that exists gets the program added; the files of the same
// names are replaced, so building again leaves the disk as full as before.
TEST_F(Ti99Command, ProgramsAreAddedToAnExistingDisk) {
  ASSERT_EQ(run("--disk d.dsk --disk-name WORK --file-name ONE prog.asm"), 0) << err_;
  ASSERT_EQ(run("--disk d.dsk --file-name TWO prog.asm"), 0) << err_;
  ASSERT_EQ(run("--list-disk d.dsk"), 0) << err_;
  std::string two = out_;
  EXPECT_EQ(two.substr(0, 45), "disk WORK: 360 sectors, 354 free, 2 files\nONE");
  EXPECT_NE(two.find("\nTWO "), std::string::npos) << two;
  ASSERT_EQ(run("--disk d.dsk --file-name ONE prog.asm"), 0) << err_;
  ASSERT_EQ(run("--list-disk d.dsk"), 0) << err_;
  EXPECT_EQ(out_, two);
  ASSERT_EQ(run("--disk d.dsk --disk-name NEWNAME --file-name TWO prog.asm"), 0) << err_;
  ASSERT_EQ(run("--list-disk d.dsk"), 0) << err_;
  EXPECT_EQ(out_.substr(0, 13), "disk NEWNAME:");
}

// Names step: program A's files are A, B and C, so a program B would take
// another program's file and is refused; programs named apart fill the
// disk until one no longer fits, which is refused with the disk unchanged.
TEST_F(Ti99Command, CollidingNamesAndAFullDiskAreRefused) {
  std::ofstream(dir_ / "big.asm") << "START  JMP START\n       BSS 20000\n       END START\n";
  ASSERT_EQ(run("--disk d.dsk --file-name A big.asm"), 0) << err_;
  std::string before = read_file(dir_ / "d.dsk");
  EXPECT_EQ(run("--disk d.dsk --file-name B big.asm"), 1);
  EXPECT_NE(err_.find("already holds a file B of another program"), std::string::npos) << err_;
  EXPECT_TRUE(read_file(dir_ / "d.dsk") == before);
  ASSERT_EQ(run("--disk d.dsk --file-name A big.asm"), 0) << err_;  // a new version of A
  EXPECT_TRUE(read_file(dir_ / "d.dsk") == before);
  int added = 1;
  for (const char* name : {"P1", "P4", "P7", "Q1"}) {
    before = read_file(dir_ / "d.dsk");
    if (run(std::string("--disk d.dsk --file-name ") + name + " big.asm") != 0) {
      EXPECT_NE(err_.find("the disk is full"), std::string::npos) << err_;
      EXPECT_TRUE(read_file(dir_ / "d.dsk") == before);
      break;
    }
    ++added;
  }
  EXPECT_EQ(added, 4);  // 20,002 bytes: 3 files, 82 sectors with their descriptors; 358 are free
}

TEST_F(Ti99Command, RefusalsWriteNothing) {
  std::ofstream(dir_ / "d.dsk") << "keep me";
  const char* cases[][2] = {
      {"--ea5 PROG late.asm", "is not the first load address"},
      {"--ea5 PROG --origin '>8000' prog.asm", "scratchpad"},
      {"--disk d.dsk --disk-name 'TOO LONG NAME' prog.asm", "disk name"},
      {"--disk d.dsk --file-name A.B prog.asm", "holds a '.'"},
      {"--ea5 PROG --cart x.bin --cart-name '' prog.asm", "needs a name"},
      {"--ea5 D --disk D prog.asm", "is also the E/A 5 file"},
      {"--disk d.dsk prog.asm", "exists and is not a disk image"},
  };
  for (auto& c : cases) {
    EXPECT_NE(run(c[0]), 0) << c[0];
    EXPECT_NE(err_.find(c[1]), std::string::npos) << c[0] << ": " << err_;
    EXPECT_EQ(outputs(), std::vector<std::string>{"d.dsk"}) << c[0];
    EXPECT_EQ(read_file(dir_ / "d.dsk"), "keep me");
  }
  EXPECT_EQ(run("--list-disk prog.asm"), 1);
  EXPECT_NE(err_.find("not a disk image"), std::string::npos) << err_;
  EXPECT_EQ(run("--list-disk missing.dsk"), 1);
}

}  // namespace
