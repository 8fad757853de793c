// mz7 under make, with the dependency files of -MD: a project of three
// sources and a header builds; touching the header rebuilds only what
// includes it; a failed compile leaves no target, and the next make tries
// it again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>

#include "spawn.h"

namespace {

namespace fs = std::filesystem;
using mz7test::Outcome;

class Make : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = mz7test::temp_file("make");
    fs::remove(dir_);
    fs::create_directory(dir_);
    write("Makefile", std::string("MZ7 = ") + MZ7_BINARY +
                          "\n"
                          "all: main.asm util.asm other.asm\n"
                          "%.asm: %.c\n"
                          "\t$(MZ7) -MD -MP -o $@ $<\n"
                          "-include $(wildcard *.d)\n");
    write("util.h", "#define SIZE 4\n");
    write("main.c", "#include \"util.h\"\nint tab[SIZE];\nmain()\n{\n    return 0;\n}\n");
    write("util.c", "#include \"util.h\"\nint buf[SIZE];\n");
    write("other.c", "int other;\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  // Makes a file look older, so that what make compares is not decided
  // within one tick of the clock.
  void age(const std::string& name, int seconds) {
    struct stat st;
    std::string path = dir_ + "/" + name;
    ASSERT_EQ(stat(path.c_str(), &st), 0) << name;
    struct utimbuf t = {st.st_atime - seconds, st.st_mtime - seconds};
    ASSERT_EQ(utime(path.c_str(), &t), 0);
  }
  Outcome make() { return mz7test::run_command({"/usr/bin/make", "-s", "--no-print-directory"}, "/dev/null", dir_); }
  bool exists(const std::string& name) { return mz7test::file_exists(dir_ + "/" + name); }
  std::string dir_;
};

TEST_F(Make, RebuildsWhatTheHeaderReaches) {
  if (!mz7test::file_exists("/usr/bin/make")) GTEST_SKIP() << "no make";
  Outcome o = make();
  ASSERT_EQ(o.status, 0) << o.err;
  for (const char* f : {"main.asm", "util.asm", "other.asm", "main.d", "util.d", "other.d"})
    EXPECT_TRUE(exists(f)) << f;
  EXPECT_EQ(mz7test::read_file(dir_ + "/main.d"), "main.asm: \\\n main.c \\\n util.h\n\nutil.h:\n");

  for (const char* f : {"util.h", "main.c", "util.c", "other.c"}) age(f, 100);
  for (const char* f : {"main.asm", "util.asm", "other.asm"}) age(f, 50);
  std::string other_before = mz7test::read_file(dir_ + "/other.asm");
  struct stat before;
  stat((dir_ + "/other.asm").c_str(), &before);

  // The header is newer than two of the outputs now.
  write("util.h", "#define SIZE 8\n");
  o = make();
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(mz7test::read_file(dir_ + "/main.asm").find("TAB    BSS     16"), std::string::npos);
  EXPECT_NE(mz7test::read_file(dir_ + "/util.asm").find("BUF    BSS     16"), std::string::npos);
  struct stat after;
  stat((dir_ + "/other.asm").c_str(), &after);
  EXPECT_EQ(after.st_mtime, before.st_mtime) << "other.asm does not include the header";

  // A header removed from the project does not stop make (the -MP rules).
  write("util.c", "int buf[2];\n");
  age("util.h", 200);
  o = make();
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST_F(Make, FailedCompileLeavesNoTargetAndIsTriedAgain) {
  if (!mz7test::file_exists("/usr/bin/make")) GTEST_SKIP() << "no make";
  ASSERT_EQ(make().status, 0);
  for (const char* f : {"util.h", "main.c", "util.c", "other.c"}) age(f, 100);
  write("main.c", "#include \"util.h\"\nint tab[x];\n");
  Outcome o = make();
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.err.find("main.c:2:9: error: NOT A CONSTANT"), std::string::npos) << o.err;
  EXPECT_FALSE(exists("main.asm"));
  // The old dependency file stays: it still names what main.asm needs.
  o = make();
  EXPECT_NE(o.status, 0);
  EXPECT_NE(o.err.find("main.c:2:9: error: NOT A CONSTANT"), std::string::npos) << "not tried again:\n" << o.err;
  write("main.c", "#include \"util.h\"\nint tab[SIZE];\n");
  EXPECT_EQ(make().status, 0);
  EXPECT_TRUE(exists("main.asm"));
}

}  // namespace
