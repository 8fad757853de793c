// The 8-bit bus's wait states: the same loop, with its workspace in the
// scratchpad, run from the scratchpad and from the memory expansion.
#include "harness.h"

namespace mz7::sim::ti99::test {
namespace {

const char loop[] = R"(
        LWPI >8300
        LI   R1,100
L       DEC  R1
        JNE  L
        BLWP @>0000
        END
)";

uint64_t cycles_at(uint16_t origin) {
  auto m = make_machine();
  EXPECT_EQ(m->load_image(*assemble(loop, origin)), "");
  EXPECT_EQ(m->run(10'000), Stop::Exited);
  return m->cpu().cycles;
}

TEST(WaitStates, FourCyclesForEachAccessOnTheEightBitBus) {
  // Instruction words fetched: LWPI 2, LI 2, 100 x (DEC 1 + JNE 1), BLWP 2.
  constexpr uint64_t fetches = 2 + 2 + 100 * 2 + 2;
  uint64_t fast = cycles_at(0x8320), slow = cycles_at(0xA000), low = cycles_at(0x2000);
  EXPECT_EQ(slow - fast, fetches * wait_cycles);
  EXPECT_EQ(low, slow);
  // From the scratchpad the count is the processor's own timing.
  EXPECT_EQ(fast, 10 + 12 + 100 * (10 + 10) - 2 + 26 + 8);
}

TEST(WaitStates, RegistersInTheExpansionPayToo) {
  auto m = boot("        LWPI >B000\n        INC  R1\n        BLWP @>0000\n");
  ASSERT_EQ(m->run(100), Stop::Exited);
  // LWPI 10 + fetches 2; INC 10 + fetch 1 + R1 read and write 2; BLWP 26 + 8 + fetches 2.
  EXPECT_EQ(m->cpu().cycles, 10 + 10 + 26 + 8 + (2 + 1 + 2 + 2) * wait_cycles);
}

// A context switch into a workspace in the expansion and back: the new
// workspace's registers pay from the switch on, the scratchpad's again not.
TEST(WaitStates, ContextSwitchesBetweenWorkspaces) {
  auto m = boot(R"(
        BLWP @VEC
        INC  R1
        BLWP @>0000
VEC     DATA >B000,SUB
SUB     INC  R1
        RTWP
)");
  ASSERT_EQ(m->run(100), Stop::Exited);
  // BLWP 26 + 8, fetches 2, vector 2, R13-R15 3; INC 10, fetch 1, R1 2;
  // RTWP 14, fetch 1, R13-R15 3; INC 10, fetch 1; BLWP 26 + 8, fetches 2.
  EXPECT_EQ(m->cpu().cycles, 34 + 10 + 14 + 10 + 34 + (7 + 3 + 4 + 1 + 2) * wait_cycles);
  EXPECT_EQ(m->cpu().read_word(0xB002), 1);
  EXPECT_EQ(m->cpu().read_word(gpl_workspace + 2), 1);
}

// Instructions that reach a port or a mirror after they have fetched a
// word or stepped a register: each of those happens once, and each access
// pays once.
TEST(WaitStates, PortAndMirrorAccessesAfterAnAutoincrement) {
  auto m = boot(R"(
        LI   R0,>5A00
        MOVB R0,@>8301
        LI   R1,>8301
        MOVB *R1+,@>8C00
        MOVB @>8001,R3
        BLWP @>0000
)");
  ASSERT_EQ(m->run(100), Stop::Exited);
  // LI 12, 2 fetches; MOVB 14 + 8, 2 fetches; LI; MOVB 14 + 6 + 8, 2
  // fetches, the port read and written; MOVB 14 + 8, 2 fetches (the
  // mirror is on the fast bus); BLWP 26 + 8, 2 fetches.
  EXPECT_EQ(m->cpu().cycles, 12 + 22 + 12 + 28 + 22 + 34 + (2 + 2 + 2 + 4 + 2 + 2) * wait_cycles);
  EXPECT_EQ(m->cpu().read_word(gpl_workspace + 2), 0x8302);
  EXPECT_EQ(m->cpu().read_word(gpl_workspace + 6) >> 8, 0x5A);
  EXPECT_EQ(m->vdp().vram[0], 0x5A);
}

}  // namespace
}  // namespace mz7::sim::ti99::test
