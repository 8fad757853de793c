// The mz7-sim command, run as a program on image files made here: exit
// statuses, the program's streams, the stop messages and usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace mz7::sim::test {
namespace {

using Result = mz7test::Outcome;
using mz7test::read_file;

class Command : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("mz7-sim-test-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Writes an image of the words from >0100, entry >0100.
  fs::path image(const std::string& name, const std::vector<uint16_t>& words) {
    auto img = std::make_unique<Image>();
    img->entry = img->low = CODE;
    img->size = uint32_t(2 * words.size());
    for (size_t i = 0; i < words.size(); ++i) {
      img->memory[CODE + 2 * i] = uint8_t(words[i] >> 8);
      img->memory[CODE + 2 * i + 1] = uint8_t(words[i]);
    }
    fs::path p = dir / name;
    std::ofstream out(p, std::ios::binary);
    write_image(out, *img);
    return p;
  }

  // Standard output is captured, or goes where `stdout_to` says
  // ("/dev/full", "&-").
  Result run(const std::string& args, const std::string& input = "", const std::string& stdout_to = "") {
    return mz7test::run_shell(std::string(MZ7_SIM_BINARY) + " " + args, {input, "", stdout_to});
  }
};

// Copies its input to its output, subtracting 32 from each byte from 'a'
// on, until the end of input; then exits with 300, which the command
// reports as its low 8 bits, 44.
const std::vector<uint16_t> upcase = {
    0x02E0, 0x8300,          // 0100 LWPI >8300
    0x0200, 0x0002,          // 0104 LI R0,2
    0x2FC0,                  // 0108 XOP R0,15
    0x0281, 0xFFFF,          // 010A CI R1,-1
    0x130A,                  // 010E JEQ >0124
    0x0281, 0x0061,          // 0110 CI R1,'a'
    0x1102,                  // 0114 JLT >011A
    0x0221, 0xFFE0,          // 0116 AI R1,-32
    0x0200, 0x0001,          // 011A LI R0,1
    0x2FC0,                  // 011E XOP R0,15
    0x10F1,                  // 0120 JMP >0104
    0x0000,                  // 0122 (not reached)
    0x04C0,                  // 0124 CLR R0
    0x0201, 0x012C,          // 0126 LI R1,300
    0x2FC0,                  // 012A XOP R0,15
};

TEST_F(Command, RunsAProgramWithItsStreamsAndStatus) {
  Result r = run(image("up.img", upcase).string(), "hello");
  EXPECT_EQ(r.status, 300 & 0xFF);
  EXPECT_EQ(r.out, "HELLO");
  EXPECT_EQ(r.err, "");

  r = run("--stats " + image("up.img", upcase).string(), "ab");
  EXPECT_EQ(r.out, "AB");
  EXPECT_NE(r.err.find("instructions"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("clock cycles"), std::string::npos) << r.err;

  r = run("--trace " + image("up.img", upcase).string(), "");
  EXPECT_EQ(r.status, 44);
  EXPECT_NE(r.err.find("PC=>0100 OP=>02E0 WP=>0000"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("PC=>012A OP=>2FC0 WP=>8300"), std::string::npos) << r.err;
}

TEST_F(Command, RunsThatDoNotExitReportWhy) {
  struct Case {
    std::vector<uint16_t> words;
    std::string args, message;
  };
  const Case cases[] = {
      {{0x10FF}, "--steps 1000", "mz7-sim: step limit of 1000 instructions reached at >0100\n"},
      {{0x0580, 0x0C00}, "--steps=50", "mz7-sim: illegal opcode >0C00 at >0102\n"},
      {{0x0340}, "", "mz7-sim: IDLE at >0100\n"},
      {{0x0200, 0x0009, 0x2FC0}, "", "mz7-sim: illegal trap service 9 at >0104\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    Result r = run(k.args + " " + image("x.img", k.words).string());
    EXPECT_EQ(r.status, 125);
    EXPECT_EQ(r.err, k.message);
  }
}

// Output that cannot be written ends the run with 125 and the reason, when
// the failure shows during the run (a long output) and when only the final
// flush shows it (a short one).
TEST_F(Command, LostOutputEndsTheRun) {
  const std::string img = image("up.img", upcase).string();
  for (const std::string& input : {std::string("hello"), std::string(100000, 'x')}) {
    Result r = run(img, input, "/dev/full");
    EXPECT_EQ(r.status, 125);
    EXPECT_EQ(r.err, "mz7-sim: output lost: No space left on device\n");
    r = run(img, input, "&-");
    EXPECT_EQ(r.status, 125);
    EXPECT_EQ(r.err, "mz7-sim: output lost: Bad file descriptor\n");
  }
}

// The stack limit: R14 of the workspace at >FFC0 going below it, or
// round past address 0, stops the run after the instruction that moved it,
// named in the message, with status 255. A pop, and a stack that stays
// above the limit, run as without one.
TEST_F(Command, StackLimitStopsTheRun) {
  const std::vector<uint16_t> frames = {
      0x02E0, 0xFFC0,  // 0100 LWPI >FFC0
      0x020E, 0xFFC0,  // 0104 LI R14,>FFC0
      0x022E, 0x8002,  // 0108 AI R14,-32766   R14 = >7FC2
      0x064E,          // 010C DECT R14        R14 = >7FC0
      0x022E, 0x7FFE,  // 010E AI R14,32766    R14 = >FFBE, a pop
      0x04C0,          // 0112 CLR R0
      0x2FC0,          // 0114 XOP R0,15
  };
  const std::vector<uint16_t> wraps = {
      0x02E0, 0xFFC0,  // 0100 LWPI >FFC0
      0x020E, 0x4000,  // 0104 LI R14,>4000
      0x022E, 0x8002,  // 0108 AI R14,-32766   R14 = >C002, round past 0
      0x04C0,          // 010C CLR R0
      0x2FC0,          // 010E XOP R0,15
  };
  const std::vector<uint16_t> through_memory = {
      0x02E0, 0xFFC0,  // 0100 LWPI >FFC0
      0x020E, 0x8000,  // 0104 LI R14,>8000
      0x0202, 0xFFDC,  // 0108 LI R2,>FFDC     the address of R14
      0x0201, 0x1000,  // 010C LI R1,>1000
      0xC481,          // 0110 MOV R1,*R2      R14 = >1000
      0xD481,          // 0112 MOVB R1,*R2     its high byte, again >10
      0x04C0,          // 0114 CLR R0
      0x2FC0,          // 0116 XOP R0,15
  };
  const std::vector<uint16_t> half_round = {
      0x02E0, 0xFFC0,  // 0100 LWPI >FFC0
      0x020E, 0x4000,  // 0104 LI R14,>4000
      0x022E, 0x8000,  // 0108 AI R14,>8000    R14 = >C000: up, not round past 0
      0x04C0,          // 010C CLR R0
      0x2FC0,          // 010E XOP R0,15
  };
  const std::vector<uint16_t> byte_write = {
      0x02E0, 0xFFC0,  // 0100 LWPI >FFC0
      0x020E, 0x8000,  // 0104 LI R14,>8000
      0x0201, 0x1000,  // 0108 LI R1,>1000
      0xD381,          // 010C MOVB R1,R14     R14 = >1000
      0x04C0,          // 010E CLR R0
      0x2FC0,          // 0110 XOP R0,15
  };
  const struct {
    const std::vector<uint16_t>& words;
    const char* limit;
    int status;
    const char* err;
  } cases[] = {
      {frames, "", 0, ""},
      {frames, "--stack-limit '>7FC0'", 0, ""},
      {frames, "--stack-limit '>7FC1'", 255, "mz7-sim: stack overflow at >010C\n"},
      {frames, "--stack-limit 0x8000", 255, "mz7-sim: stack overflow at >0108\n"},
      {wraps, "--stack-limit 256", 255, "mz7-sim: stack overflow at >0108\n"},
      {wraps, "", 0, ""},
      {through_memory, "--stack-limit '>4000'", 255, "mz7-sim: stack overflow at >0110\n"},
      {through_memory, "--stack-limit '>1000'", 0, ""},
      {half_round, "--stack-limit 256", 0, ""},
      {byte_write, "--stack-limit '>4000'", 255, "mz7-sim: stack overflow at >010C\n"},
  };
  for (const auto& c : cases) {
    Result r = run(std::string(c.limit) + " " + image("st.img", c.words).string());
    EXPECT_EQ(r.status, c.status) << c.limit;
    EXPECT_EQ(r.err, c.err) << c.limit;
  }
  EXPECT_EQ(run("--stack-limit 70000 " + image("st.img", frames).string()).status, 2);
}

TEST_F(Command, UsageErrors) {
  fs::path good = image("good.img", upcase);
  std::ofstream(dir / "bad.img") << "MZ7I\x01";
  const std::string bad_args[] = {
      "",
      "--frobnicate " + good.string(),
      "--steps " + good.string(),
      "--steps 0 " + good.string(),
      "--steps -5 " + good.string(),
      "--steps 99999999999999999999999 " + good.string(),
      good.string() + " " + good.string(),
      (dir / "missing.img").string(),
      (dir / "bad.img").string(),
  };
  for (const std::string& a : bad_args) {
    SCOPED_TRACE(a);
    Result r = run(a);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("mz7-sim: ", 0), 0u) << r.err;
  }
  Result help = run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: mz7-sim"), std::string::npos);
}

}  // namespace
}  // namespace mz7::sim::test

namespace mz7::sim::test {
namespace {

// --trace keeps its form; --trace=symbols with a map adds the place by the
// nearest label and the instruction.
TEST_F(Command, TraceWithSymbols) {
  fs::path img = image("loop.img", {0x0200, 0x0005, 0x10FF});  // LI R0,5; JMP $
  std::ofstream(dir / "loop.map") << "* a map\n>0100 DEF   START  t.asm\n>0104 LABEL LOOP   t.asm\n";
  Result plain = run("--steps 2 --trace " + img.string());
  EXPECT_EQ(plain.err.substr(0, plain.err.find('\n') + 1), "PC=>0100 OP=>0200 WP=>0000 ST=>0000\n");
  Result r = run("--steps 3 --map " + (dir / "loop.map").string() + " --trace=symbols " + img.string());
  EXPECT_EQ(r.status, 125);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "PC=>0100 OP=>0200 WP=>0000 ST=>0000  START  LI R0,>0005\n");
  EXPECT_NE(r.err.find("  LOOP  JMP LOOP\nPC=>0104"), std::string::npos) << r.err;

  EXPECT_EQ(run("--trace=symbols " + img.string()).status, 2);
  EXPECT_EQ(run("--trace=all " + img.string()).status, 2);
  std::ofstream(dir / "bad.map") << ">01 X\n";
  Result bad = run("--map " + (dir / "bad.map").string() + " " + img.string());
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("is not a symbol map: line 1"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace mz7::sim::test
