// Control flow beyond jumps: branches, context switches and returns, XOP
// vectors, X, the host trap's services, and how a run stops (step limit,
// illegal opcodes, IDLE). Also runs of random memory, which must stop
// cleanly whatever they meet.
#include <gtest/gtest.h>

#include <random>

#include "harness.h"

namespace mz7::sim::test {
namespace {

TEST(Control, BranchAndLink) {
  StringHost host;
  auto c = make_cpu({0x06A0, 0x0200, 0x0451}, {{1, 0x0301}});  // BL @>0200 ; B *R1
  c->write_word(0x0200, 0x0451);                                  // B *R1 (odd: >0300)
  c->step(host);
  EXPECT_EQ(c->pc, 0x0200);
  EXPECT_EQ(c->reg(11), 0x0104);
  c->step(host);
  EXPECT_EQ(c->pc, 0x0300);
}

TEST(Control, BlwpAndRtwpSwitchWorkspaces) {
  StringHost host;
  // BLWP @>A000 with the vector WP >B000, PC >0200; RTWP at >0200.
  auto c = make_cpu({0x0420, 0xA000}, {}, {{0xA000, 0xB000}, {0xA002, 0x0200}, {0x0200, 0x0380}},
                    ST_LGT | ST_C | 0x0003);
  c->step(host);
  EXPECT_EQ(c->wp, 0xB000);
  EXPECT_EQ(c->pc, 0x0200);
  EXPECT_EQ(c->reg(13), WS);
  EXPECT_EQ(c->reg(14), 0x0104);
  EXPECT_EQ(c->reg(15), ST_LGT | ST_C | 0x0003);
  c->set_reg(15, 0xFFFF);  // RTWP loads only the bits the status register has
  c->step(host);
  EXPECT_EQ(c->wp, WS);
  EXPECT_EQ(c->pc, 0x0104);
  EXPECT_EQ(c->st, 0xFE0F);
}

TEST(Control, XopVectorsAndPassesTheSourceAddress) {
  StringHost host;
  // XOP @>A000,2 through the vector at >0048; XOP *R1+,1 through >0044.
  auto c = make_cpu({0x2CA0, 0xA000}, {}, {{0x0048, 0xB000}, {0x004A, 0x0300}}, ST_EQ);
  c->step(host);
  EXPECT_EQ(c->wp, 0xB000);
  EXPECT_EQ(c->pc, 0x0300);
  EXPECT_EQ(c->reg(11), 0xA000);
  EXPECT_EQ(c->reg(13), WS);
  EXPECT_EQ(c->reg(14), 0x0104);
  EXPECT_EQ(c->reg(15), ST_EQ);
  EXPECT_EQ(c->st, ST_EQ | ST_X);

  auto d = make_cpu({0x2C71}, {{1, 0xA000}}, {{0x0044, 0xB000}, {0x0046, 0x0300}});
  d->step(host);
  EXPECT_EQ(d->reg(11), 0xA000);
  EXPECT_EQ(d->read_word(WS + 2), 0xA002);  // the old R1 stepped by a word
}

// The old WP, PC and ST go into the new workspace before the new PC is
// read: a vector whose PC word is the new R14 (or, for XOP, R11) leads to
// the value just stored there.
TEST(Control, ContextSwitchStoresBeforeReadingTheNewPc) {
  StringHost host;
  // BLWP @>A000: WP >9FE6, so the new R14 is the vector's PC word >A002.
  auto b = make_cpu({0x0420, 0xA000}, {}, {{0xA000, 0x9FE6}, {0xA002, 0x0200}});
  b->step(host);
  EXPECT_EQ(b->wp, 0x9FE6);
  EXPECT_EQ(b->pc, 0x0104);
  // XOP @>A000,2 with the vector at >0048: WP >0034, so the new R11 is the
  // PC word >004A, and R13 to R15 lie after it.
  auto x = make_cpu({0x2CA0, 0xA000}, {}, {{0x0048, 0x0034}, {0x004A, 0x0300}});
  x->step(host);
  EXPECT_EQ(x->pc, 0xA000);
}

TEST(Control, ExecuteRunsTheOperandAsAnInstruction) {
  StringHost host;
  // X R1 with R1 = INC R2: one instruction, no extra words.
  auto inc = make_cpu({0x0481}, {{1, 0x0582}, {2, 41}});
  inc->step(host);
  inc->step(host);
  EXPECT_EQ(inc->reg(2), 42);
  EXPECT_EQ(inc->pc, 0x0102);
  EXPECT_EQ(inc->st, ST_LGT | ST_AGT);
  // X R1 with R1 = LI R2,imm: the immediate follows the X.
  auto li = make_cpu({0x0481, 0x1234, 0x04C3}, {{1, 0x0202}});
  li->step(host);
  li->step(host);
  EXPECT_EQ(li->reg(2), 0x1234);
  EXPECT_EQ(li->pc, 0x0104);
  // X @>A000 with a jump there: relative to the word after the X.
  auto jmp = make_cpu({0x04A0, 0xA000}, {}, {{0xA000, 0x1002}});
  jmp->step(host);
  jmp->step(host);
  EXPECT_EQ(jmp->pc, 0x0104 + 4);
  // X R1 with R1 = X R1 never ends; the step limit stops it.
  auto loop = make_cpu({0x0481}, {{1, 0x0481}});
  EXPECT_EQ(loop->run(host, 1000), Stop::StepLimit);
  EXPECT_EQ(loop->steps, 1000u);
}

TEST(Control, TrapServices) {
  // Echoes input to standard output and a copy of each byte to standard
  // error, then exits with -1:
  //   0100 LI R0,2 ; XOP R0,15 ; CI R1,-1 ; JEQ >011A
  //   010C LI R0,1 ; XOP R0,15 ; LI R0,3 ; XOP R0,15 ; JMP >0100
  //   011A CLR R0 ; SETO R1 ; XOP R0,15
  StringHost host;
  host.input = std::string("a\0\xff", 3);
  auto c = make_cpu({0x0200, 0x0002, 0x2FC0, 0x0281, 0xFFFF, 0x1307, 0x0200, 0x0001, 0x2FC0,
                     0x0200, 0x0003, 0x2FC0, 0x10F3, 0x04C0, 0x0701, 0x2FC0});
  EXPECT_EQ(c->run(host, 1000), Stop::Exited);
  EXPECT_EQ(host.out, host.input);
  EXPECT_EQ(host.err, host.input);
  EXPECT_EQ(c->exit_status, -1);
  EXPECT_EQ(c->reg(1), 0xFFFF);

  // R0 = 4 names a function, which a host without a map does not: nothing.
  auto named = make_cpu({0x2FC0, 0x10FF}, {{0, 4}, {1, 0x0100}});
  StringHost quiet;
  EXPECT_EQ(named->run(quiet, 2), Stop::StepLimit);
  EXPECT_EQ(quiet.err, "");
  // R0 = 5 is no service.
  auto bad = make_cpu({0x2FC0}, {{0, 5}});
  EXPECT_EQ(bad->run(host, 10), Stop::Illegal);
  EXPECT_EQ(bad->message, "illegal trap service 5 at >0100");
}

TEST(Control, StepLimitStopsARunaway) {
  StringHost host;
  auto c = make_cpu({0x10FF});  // JMP $
  EXPECT_EQ(c->run(host, 5000), Stop::StepLimit);
  EXPECT_EQ(c->steps, 5000u);
  EXPECT_EQ(c->message, "step limit of 5000 instructions reached at >0100");
  EXPECT_EQ(c->run(host, 0), Stop::StepLimit);
  EXPECT_EQ(c->steps, 5000u);
}

TEST(Control, IllegalOpcodesStopWithoutSideEffects) {
  const uint16_t ops[] = {0x0000, 0x01FF, 0x0320, 0x033F, 0x0780, 0x07FF, 0x0C00, 0x0FFF};
  for (uint16_t op : ops) {
    SCOPED_TRACE(op);
    StringHost host;
    auto c = make_cpu({0x0201, 0x0007, op}, {}, {}, 0);
    EXPECT_EQ(c->run(host, 100), Stop::Illegal);
    char want[64];
    std::snprintf(want, sizeof want, "illegal opcode >%04X at >0104", unsigned(op));
    EXPECT_EQ(c->message, want);
    EXPECT_EQ(c->pc, 0x0104);
    EXPECT_EQ(c->reg(1), 7);
    EXPECT_EQ(c->st, ST_LGT | ST_AGT);
  }
}

TEST(Control, IdleStopsTheRun) {
  StringHost host;
  auto c = make_cpu({0x0340});
  EXPECT_EQ(c->run(host, 100), Stop::Idle);
  EXPECT_EQ(c->message, "IDLE at >0100");
}

TEST(Control, LoadStartsAtTheEntry) {
  auto image = std::make_unique<Image>();
  image->memory[0x0200] = 0x12;
  image->entry = 0x0200;
  auto c = make_cpu({}, {{1, 5}}, {}, ST_EQ);
  c->steps = 9;
  c->load(*image);
  EXPECT_EQ(c->pc, 0x0200);
  EXPECT_EQ(c->wp, 0);
  EXPECT_EQ(c->st, 0);
  EXPECT_EQ(c->steps, 0u);
  EXPECT_EQ(c->mem[0x0200], 0x12);
  EXPECT_EQ(c->read_word(WS + 2), 0);
}

// Random memory, random registers: every run ends by one of the stops or
// the step limit, with no fault (the sanitizer build checks the rest).
TEST(Control, RandomMemoryRunsStopCleanly) {
  std::mt19937 rng(12345);
  auto c = std::make_unique<Cpu>();
  for (int run = 0; run < 300; ++run) {
    for (auto& b : c->mem) b = uint8_t(rng());
    c->pc = uint16_t(rng());
    c->wp = uint16_t(rng());
    c->st = uint16_t(rng());
    c->x_pending = false;
    StringHost host;
    host.input = "some input";
    c->steps = 0;
    Stop s = c->run(host, 2000);
    EXPECT_NE(s, Stop::Running);
    EXPECT_LE(c->steps, 2000u);
  }
}

}  // namespace
}  // namespace mz7::sim::test
