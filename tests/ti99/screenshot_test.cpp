// Pictures of the screen: a known screen (screen.asm) pictured by the
// command after two frames, compared pixel by pixel with screen.png; and
// a picture that cannot be written.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "sim/ti99/screenshot.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace mz7::sim::ti99::test {
namespace {

// The stream is not checked here: a fixture that cannot be opened comes back as an empty string.
std::string fixture(const std::string& name) {
  std::ifstream in(fs::path(MZ7_TI99_FIXTURES) / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class Screenshot : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time apart. Tests within one process
  // share the name, so TearDown has to empty it before the next one starts.
  fs::path dir = fs::temp_directory_path() / ("mz7-ti99-shot-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The stream closes on return, so the image is complete on disk before a caller hands its path
  // to the command.
  fs::path image() {
    fs::path p = dir / "screen.img";
    std::ofstream out(p, std::ios::binary);
    write_image(out, *assemble(fixture("screen.asm")));
    return p;
  }
  // Keeps the standard error of the latest run only; a test checks err() before it calls run
  // again.
  int run(const std::string& args) {
    mz7test::Outcome o = mz7test::run_shell(std::string(MZ7_SIM_BINARY) + " --machine ti99 " + args);
    err_ = o.err;
    return o.status;
  }
  std::string err() const { return err_; }
  std::string err_;
};

TEST_F(Screenshot, KnownScreenMatchesTheStoredPicture) {
  fs::path shot = dir / "shot.png";
  // The text after << is evaluated only when the assertion fails, by which time run has filled
  // err_.
  ASSERT_EQ(run("--screenshot " + shot.string() + " --screenshot-at 2 " + image().string()), 0) << err();
  int w = 0, h = 0, ws = 0, hs = 0;
  std::vector<uint8_t> got, want;
  std::string error;
  ASSERT_TRUE(read_png(shot.string(), w, h, got, error)) << error;
  ASSERT_TRUE(read_png(std::string(MZ7_TI99_FIXTURES) + "/screen.png", ws, hs, want, error)) << error;
  // These sizes must hold before the loop below, which uses offsets into got to index want as
  // well.
  ASSERT_EQ(w, 256);
  ASSERT_EQ(h, 192);
  ASSERT_EQ(ws, w);
  ASSERT_EQ(hs, h);
  size_t different = 0, first = 0;
  // Three bytes make a pixel. The count rises only on a mismatch, and the old value 0 marks the
  // first one: i = 771 gives pixel 257, reported as x 1, y 1.
  for (size_t i = 0; i < got.size(); i += 3)
    if (!std::equal(&got[i], &got[i] + 3, &want[i]) && different++ == 0) first = i / 3;
  EXPECT_EQ(different, 0u) << "first at x " << first % 256 << ", y " << first / 256;
}

TEST_F(Screenshot, APathThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
  fs::path bad = dir / "no-such-dir" / "shot.png";
  int status = run("--screenshot " + bad.string() + " --screenshot-at 1 " + image().string());
  EXPECT_NE(status, 0);
  EXPECT_NE(err().find("cannot write '" + bad.string() + "': No such file or directory"), std::string::npos) << err();
  fs::path taken = dir / "taken";
  fs::create_directories(taken);  // a directory in the way: the rename fails
  status = run("--screenshot " + taken.string() + " --screenshot-at 1 " + image().string());
  EXPECT_NE(status, 0);
  EXPECT_NE(err().find("cannot write"), std::string::npos) << err();
  // One scan after both failed runs covers what either might have left directly in dir.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(Screenshot, APictureNeverOverwritesTheProgram) {
  fs::path img = image();
  std::ifstream in(img, std::ios::binary);
  // Taken before the run, so that the comparison at the end is with the untouched image.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(run("--screenshot " + img.string() + " --screenshot-at 1 " + img.string()), 2);
  EXPECT_NE(err().find("is the input file"), std::string::npos) << err();
  std::ifstream again(img, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(Screenshot, ARunThatEndsBeforeTheFrameIsPicturedAtItsEnd) {
  fs::path img = dir / "quick.img";
  {
    // The inner block closes the stream, which flushes the image before the command reads it.
    std::ofstream out(img, std::ios::binary);
    write_image(out, *assemble("        LWPI >8300\n" + exit_with("R1")));
  }
  fs::path shot = dir / "q.png";
  // Ending early still counts as success; only the message on standard error tells that frame 5
  // was not reached.
  EXPECT_EQ(run("--screenshot " + shot.string() + " --screenshot-at 5 " + img.string()), 0);
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_NE(err().find("the run ended in frame 0, before frame 5; the picture shows its end"), std::string::npos)
      << err();
}

}  // namespace
}  // namespace mz7::sim::ti99::test
