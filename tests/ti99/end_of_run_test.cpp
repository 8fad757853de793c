// How a run ends on the machine: the reset with and without the exit
// marker, entries into the console ROM, no host trap, and the step limit.
#include "harness.h"

namespace mz7::sim::ti99::test {
namespace {

TEST(EndOfRun, ResetWithMarkerGivesTheStatus) {
  auto m = boot("        LWPI >8300\n        LI   R1,-3\n" + exit_with("R1") + "        END\n");
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), -3);
  EXPECT_EQ(m->note(), "");
}

// The library's EXIT waits for a key after writing the marker: the first
// read of the keyboard ends the run, before anything after it runs.
TEST(EndOfRun, KeyboardReadAfterTheMarkerEndsTheRun) {
  auto m = boot("        LWPI >8300\n        LI   R1,42\n        MOV  R1,@>83C2\n        LI   R0,>4D37\n"
                "        MOV  R0,@>83C0\n        LI   R12,>0006\n        STCR R2,8\n        LI   R1,>FFFF\n"
                "        MOV  R1,@>83C2\nSTAY    JMP  STAY\n");
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), 42);
  EXPECT_EQ(m->note(), "");
  // Without the marker, reading the keyboard goes on as usual.
  auto unmarked = boot("        LWPI >8300\n        LI   R12,>0006\nSTAY    STCR R2,8\n        JMP  STAY\n");
  EXPECT_EQ(unmarked->run(1000), Stop::StepLimit);
}

TEST(EndOfRun, ResetWithoutMarkerIsStatusZeroWithANote) {
  auto m = boot("        LWPI >8300\n        LI   R1,7\n        MOV  R1,@>83C2\n        BLWP @>0000\n");
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), 0);
  EXPECT_EQ(m->note(), "reset at >A00C without an exit status");
}

TEST(EndOfRun, OtherEntriesIntoConsoleRomStop) {
  struct Case {
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {"        B    @>0024\n", "branch into console ROM at >0024"},
      {"        LI   R1,>1FFE\n        B    *R1\n", "branch into console ROM at >1FFE"},
      {"        BLWP @>0040\n", "branch into console ROM at >0000"},  // an XOP vector: empty ROM
      {"        LI   R0,0\n        XOP  R0,15\n", "branch into console ROM at >0000"},  // no host trap
      {"        RTWP\n", "branch into console ROM at >0000"},  // the zeroed R13..R15
  };
  for (const Case& c : cases) {
    auto m = boot(std::string("        LWPI >8300\n") + c.code);
    EXPECT_EQ(m->run(1000), Stop::Machine) << c.code;
    EXPECT_EQ(m->message(), c.message) << c.code;
  }
}

TEST(EndOfRun, StepLimitAndSlices) {
  auto m = boot("        LWPI >8300\nLOOP    INC  R1\n        JMP  LOOP\n");
  EXPECT_EQ(m->run(100), Stop::StepLimit);
  EXPECT_EQ(m->run(101), Stop::StepLimit);  // a second slice goes on
  EXPECT_EQ(m->cpu().steps, 201u);
  EXPECT_EQ(m->cpu().reg(1), 100);
}

TEST(EndOfRun, PauseAtAFrameAndGoOn) {
  auto m = boot("        LWPI >8300\nLOOP    INC  R1\n        JMP  LOOP\n");
  m->pause_at_frame(2);
  EXPECT_EQ(m->run(1'000'000), Stop::Paused);
  EXPECT_EQ(m->frame(), 2u);
  EXPECT_LT(m->cpu().cycles, 2 * frame_cycles + 30);
  EXPECT_EQ(m->run(1000), Stop::StepLimit);  // the pause is spent
}

}  // namespace
}  // namespace mz7::sim::ti99::test
