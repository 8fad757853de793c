// mz7-as writing the TI-99/4A files: E/A 5, TIFILES, disk and cartridge
// outputs from one link, the disk listing, and the refusals that leave no
// file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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
    std::string cmd = "cd '" + dir_.string() + "' && '" MZ7_AS_BINARY "' " + args + " 2>stderr.txt >stdout.txt";
    int status = std::system(cmd.c_str());
    err_ = read_file(dir_ / "stderr.txt");
    out_ = read_file(dir_ / "stdout.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The names in the directory besides the sources and captured streams.
  std::vector<std::string> outputs() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string n = e.path().filename();
      if (n != "prog.asm" && n != "late.asm" && n != "stderr.txt" && n != "stdout.txt") names.push_back(n);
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

TEST_F(Ti99Command, RefusalsWriteNothing) {
  std::ofstream(dir_ / "d.dsk") << "keep me";
  const char* cases[][2] = {
      {"--ea5 PROG late.asm", "is not the first load address"},
      {"--ea5 PROG --origin '>8000' prog.asm", "scratchpad"},
      {"--disk d.dsk --disk-name 'TOO LONG NAME' prog.asm", "disk name"},
      {"--disk d.dsk --file-name A.B prog.asm", "holds a '.'"},
      {"--ea5 PROG --cart x.bin --cart-name '' prog.asm", "needs a name"},
      {"--ea5 D --disk D prog.asm", "is also the E/A 5 file"},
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
