// mz7-sim --machine ti99 as a command: statuses, messages, --screen, the
// keys from standard input, --stats and the usage errors of its options.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace mz7::sim::ti99::test {
namespace {

using Result = mz7test::Outcome;
using mz7test::read_file;

// Tests in one process reuse the same directory name, so each starts empty only because TearDown
// deletes the tree after the test before it. The process id in the name keeps test processes that
// run at the same time apart.
class Ti99Command : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("mz7-ti99-test-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The stream closes when the function returns, so the image is complete on disk before run()
  // starts the simulator on it. Writing a name again replaces the old image, which the loop over
  // p.img relies on.
  fs::path image(const std::string& name, const std::string& text, uint16_t origin = ORIGIN) {
    fs::path p = dir / name;
    std::ofstream out(p, std::ios::binary);
    write_image(out, *assemble(text, origin));
    return p;
  }
  // The shell splits args at spaces, so one string can hold several options. A path has to come
  // from image() or be otherwise free of characters the shell treats specially.
  Result run(const std::string& args, const std::string& input = "") {
    return mz7test::run_shell(std::string(MZ7_SIM_BINARY) + " " + args, {input, "", ""});
  }
};

// Text mode on, "OK" and the key typed on the screen, status 3.
const char hello[] = R"(
        LWPI >8300
        LI   R1,>F081       ; register 1 = >F0: text mode, display on
        MOVB R1,@>8C02
        SWPB R1
        MOVB R1,@>8C02
        CLR  R1             ; write address >0000
        MOVB R1,@>8C02
        LI   R1,>4000
        MOVB R1,@>8C02
        LI   R1,>4F00
        MOVB R1,@>8C00
        LI   R1,>4B00
        MOVB R1,@>8C00
        LI   R12,>0024      ; column 5, rows: bit 5 is A
        LI   R1,>0500
        LDCR R1,3
        LI   R12,>0006
WAIT    STCR R2,8
        ANDI R2,>2000
        JNE  WAIT
        LI   R1,>4100
        MOVB R1,@>8C00
        LI   R1,3
        MOV  R1,@>83C2
        LI   R0,>4D37
        MOV  R0,@>83C0
        BLWP @>0000
        END
)";

// The program does not echo the key: it polls column 5 until the bit for A reads 0, as a pressed
// key does, and then writes >41 itself. The lower-case "a" on standard input has to press that key
// without the loop seeing anything else.
TEST_F(Ti99Command, ScreenStatusAndKeys) {
  fs::path img = image("hello.img", hello);
  Result r = run("--machine ti99 --screen --stats " + img.string(), "a");
  EXPECT_EQ(r.status, 3);
  std::string rest_of_screen;  // video RAM holds code 0, not printable
  for (int row = 1; row < 24; ++row) rest_of_screen += std::string(40, '.') + "\n";
  // Row 0 is three letters and 37 dots, 40 columns in all, followed by 23 rows of dots. Code 0
  // prints as a dot and not as a space, so no row is shortened at its end.
  EXPECT_EQ(r.out, "OKA" + std::string(37, '.') + "\n" + rest_of_screen);
  // Only the start of the seconds is matched, which leaves the exact cycle count open but holds
  // the run under a tenth of a second, or 300,000 cycles at 3 MHz.
  EXPECT_NE(r.err.find(" clock cycles, 0.0"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" seconds at 3 MHz"), std::string::npos) << r.err;
}

TEST_F(Ti99Command, StopsAndTheirMessages) {
  struct Case {
    const char* program;
    std::string input;
    int status;
    const char* err;
  };
  // LWPI takes four bytes, so the BLWP after it sits at >A004, the address in the first message.
  // The last case runs the hello program with no input, so its wait loop can end only by
  // exhaustion.
  const Case cases[] = {
      {"        LWPI >8300\n        BLWP @>0000\n", "", 0,
       "mz7-sim: reset at >A004 without an exit status\n"},
      {"        B    @>1000\n", "", 125, "mz7-sim: branch into console ROM at >1000\n"},
      {"LOOP    JMP  LOOP\n", "", 125, "mz7-sim: step limit of 1000 instructions reached at >A000\n"},
      {hello, "", 125, "mz7-sim: input exhausted\n"},
  };
  // The large step limit leaves the hello program time to scan the keyboard for the many frames
  // that pass before input counts as exhausted.
  for (const Case& c : cases) {
    fs::path img = image("p.img", c.program);
    Result r = run("--machine ti99 --steps 1000000 " + img.string(), c.input);
    // The message quotes the limit, so this case is run again with 1000 steps and the first result
    // is dropped.
    if (std::string(c.err).find("step limit") != std::string::npos)
      r = run("--machine ti99 --steps 1000 " + img.string(), c.input);
    EXPECT_EQ(r.status, c.status) << c.program;
    // The whole of standard error is compared, so an extra line fails the case too.
    EXPECT_EQ(r.err, c.err) << c.program;
  }
}

TEST_F(Ti99Command, ScreenWithTheDisplayOffSaysSo) {
  // The program writes nothing to the video registers, so the display is still off at the reset.
  // That reset also leaves its own message about the missing exit status, hence the search within
  // standard error below.
  fs::path img = image("off.img", "        LWPI >8300\n        BLWP @>0000\n");
  Result r = run("--machine ti99 --screen " + img.string());
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("mz7-sim: no screen text: the display is off\n"), std::string::npos) << r.err;
}

TEST_F(Ti99Command, ScreenTextThatCannotBeWrittenIsAFailure) {
  // Text mode on, then status 0.
  fs::path img = image("on.img", "        LWPI >8300\n        LI   R1,>F081\n        MOVB R1,@>8C02\n"
                                 "        SWPB R1\n        MOVB R1,@>8C02\n        CLR  R1\n" + exit_with("R1"));
  // run() leaves the output target empty, so this test calls run_shell itself to send standard
  // output to /dev/full, where writes fail for lack of space. The program exits with 0, so status
  // 125 can come only from the failed write.
  Result r = mz7test::run_shell(std::string(MZ7_SIM_BINARY) + " --machine ti99 --screen " + img.string(),
                                {"", "", "/dev/full"});
  EXPECT_EQ(r.status, 125);
  EXPECT_NE(r.err.find("cannot write the screen text: No space left on device"), std::string::npos);
}

// A single NOP is enough, since the load address alone decides: >0100 falls in the ROM range and
// >8400 is the first port address. Status 2 marks a refusal before the run, unlike the 125 of a
// run that goes wrong.
TEST_F(Ti99Command, ImagesOutsideRamAreRefused) {
  fs::path low = image("low.img", "        NOP\n", 0x0100);
  Result r = run("--machine ti99 " + low.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("touches console ROM space (>0000->1FFF) at >0100"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--origin >A000"), std::string::npos) << r.err;
  fs::path ports = image("ports.img", "        NOP\n", 0x8400);
  r = run("--machine ti99 " + ports.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("the memory-mapped ports"), std::string::npos) << r.err;
}

TEST_F(Ti99Command, UsageErrors) {
  // Neither x.img nor the other files named here are created, so each option error has to be
  // reported ahead of any complaint about a file that cannot be opened.
  const char* cases[][2] = {
      {"--screen x.img", "need --machine ti99"},
      {"--machine zx81 x.img", "--machine takes bare or ti99, not 'zx81'"},
      {"--machine ti99 --load-ea5 a --load-cart b", "cannot be used together"},
      {"--machine ti99 --load-cart b x.img", "cannot be used together"},
      {"--machine ti99 --screenshot-at 5 x.img", "--screenshot-at needs --screenshot"},
      {"--machine ti99 --screenshot-at 0 --screenshot a.png x.img", "positive whole number"},
      {"--machine ti99 --screenshot", "option '--screenshot' needs an argument"},
      {"--machine ti99", "no image file given"},
  };
  for (auto& c : cases) {
    Result r = run(c[0]);
    EXPECT_EQ(r.status, 2) << c[0];
    EXPECT_NE(r.err.find(c[1]), std::string::npos) << c[0] << ": " << r.err;
  }
}

}  // namespace
}  // namespace mz7::sim::ti99::test
