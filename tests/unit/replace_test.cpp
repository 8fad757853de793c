// Outputs renamed into place: a write that fails part-way (through a
// stream that takes only so many bytes, as a disk that fills up) leaves the
// older file and no temporary; a finished one replaces the file the name
// leads to and keeps its mode. And the same-file checks behind the refusal
// of outputs that name inputs.
#include "fileio/replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {


// A real file behind a stream whose writes fail once `room` bytes are in.
struct LimitedFile {
  FILE* real;
  size_t room;
  static ssize_t write(void* cookie, const char* buf, size_t size) {
    auto* f = static_cast<LimitedFile*>(cookie);
    // A cookie's write reports a failure as 0 bytes written: a negative
    // count throws the C library's buffer bookkeeping off.
    if (size > f->room) {
      errno = ENOSPC;
      return 0;
    }
    f->room -= size;
    return static_cast<ssize_t>(fwrite(buf, 1, size, f->real));
  }
  static int close(void* cookie) {
    auto* f = static_cast<LimitedFile*>(cookie);
    return fclose(f->real);
  }
};

class Replace : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mz7-replace-" + std::to_string(getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  mz7::fileio::FileOps limited(size_t room) {
    mz7::fileio::FileOps ops;
    ops.open = [this, room](const char* name, const char* mode) -> FILE* {
      FILE* real = fopen(name, mode);
      if (!real) return nullptr;
      files_.push_back(std::make_unique<LimitedFile>(LimitedFile{real, room}));
      cookie_io_functions_t io{};
      io.write = LimitedFile::write;
      io.close = LimitedFile::close;
      return fopencookie(files_.back().get(), "w", io);
    };
    return ops;
  }
  size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  fs::path dir_;
  std::vector<std::unique_ptr<LimitedFile>> files_;
};

TEST_F(Replace, PartialWriteLeavesTheOlderFile) {
  std::ofstream(dir_ / "out.img") << "older\n";
  std::string why;
  const std::string text(100'000, 'x');
  EXPECT_FALSE(mz7::fileio::write_whole((dir_ / "out.img").string(), text, why, limited(70'000)));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(mz7test::read_file(dir_ / "out.img"), "older\n");
  EXPECT_EQ(entries(), 1u) << "a temporary file is left";

  EXPECT_TRUE(mz7::fileio::write_whole((dir_ / "out.img").string(), text, why, limited(100'000)));
  EXPECT_EQ(mz7test::read_file(dir_ / "out.img"), text);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(Replace, LinkIsFollowedAndModeKept) {
  std::ofstream(dir_ / "real") << "older\n";
  fs::permissions(dir_ / "real", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  fs::create_symlink("real", dir_ / "link");
  std::string why;
  ASSERT_TRUE(mz7::fileio::write_whole((dir_ / "link").string(), "new\n", why)) << why;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "link")));
  EXPECT_EQ(mz7test::read_file(dir_ / "real"), "new\n");
  EXPECT_EQ(fs::status(dir_ / "real").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  // A device is written directly, and its failure reported.
  EXPECT_FALSE(mz7::fileio::write_whole("/dev/full", "x", why));
  EXPECT_EQ(why, "No space left on device");
}

TEST_F(Replace, SameFileUnderAnySpelling) {
  std::ofstream(dir_ / "a") << "a\n";
  fs::create_hard_link(dir_ / "a", dir_ / "hard");
  fs::create_symlink("a", dir_ / "soft");
  fs::create_symlink("new", dir_ / "dangling");
  std::string a = (dir_ / "a").string();
  EXPECT_TRUE(mz7::fileio::same_file(a, (dir_ / "." / "a").string()));
  EXPECT_TRUE(mz7::fileio::same_file(a, (dir_ / "hard").string()));
  EXPECT_TRUE(mz7::fileio::same_file(a, (dir_ / "soft").string()));
  EXPECT_FALSE(mz7::fileio::same_file(a, (dir_ / "new").string()));
  // Files that do not exist yet compare by their absolute names.
  EXPECT_TRUE(mz7::fileio::same_file((dir_ / "new").string(), (dir_ / "x" / ".." / "new").string()));
  EXPECT_TRUE(mz7::fileio::same_file((dir_ / "new").string(), (dir_ / "dangling").string()));
  EXPECT_FALSE(mz7::fileio::same_file((dir_ / "new").string(), (dir_ / "other").string()));
}

}  // namespace
