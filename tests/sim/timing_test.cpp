// Clock cycles of a sample of instructions: the base counts, the operand
// address modes added for source and destination, and the counts that
// depend on the operands (jumps, shifts, DIV, ABS, CRU counts, X).
#include <gtest/gtest.h>

#include "harness.h"

namespace mz7::sim::test {
namespace {

TEST(Timing, CyclesPerInstruction) {
  struct Case {
    const char* what;
    std::vector<uint16_t> code;
    Regs regs;
    int steps;
    uint64_t cycles;
  };
  const Case cases[] = {
      {"A R1,R2", {0xA081}, {}, 1, 14},
      {"MOV *R1+,@>A010(R2)", {0xC8B1, 0xA010}, {{1, 0xA000}}, 1, 14 + 8 + 8},
      {"MOVB *R1+,*R2+", {0xDCB1}, {{1, 0xA000}, {2, 0xA100}}, 1, 14 + 6 + 6},
      {"MOV *R1,R2", {0xC091}, {}, 1, 14 + 4},
      {"JMP taken", {0x1001}, {}, 1, 10},
      {"JEQ not taken", {0x1301}, {}, 1, 8},
      {"SLA R1,1", {0x0A11}, {}, 1, 14},
      {"SRC R1,15", {0x0BF1}, {}, 1, 42},
      {"SRA R1,0 with 0 in R0", {0x0801}, {}, 1, 52},
      {"SRA R1,0 with 3 in R0", {0x0801}, {{0, 3}}, 1, 26},
      {"MPY R1,R2", {0x3881}, {}, 1, 52},
      {"DIV R1,R2 overflow", {0x3C81}, {}, 1, 16},
      {"DIV R1,R2", {0x3C81}, {{1, 3}}, 1, 124},
      {"ABS R1 of a positive value", {0x0741}, {{1, 1}}, 1, 12},
      {"ABS R1 of a negative value", {0x0741}, {{1, 0xFFFF}}, 1, 14},
      {"LI R1,0", {0x0201, 0}, {}, 1, 12},
      {"BLWP @>A000", {0x0420, 0xA000}, {}, 1, 26 + 8},
      {"XOP *R1,1", {0x2C51}, {}, 1, 36 + 4},
      {"LDCR R1,0 (16 bits)", {0x3001}, {}, 1, 52},
      {"STCR R1,8", {0x3601}, {}, 1, 44},
      {"X R1 of INC R2", {0x0481}, {{1, 0x0582}}, 2, 8 + 10},
      {"LIMI 0", {0x0300, 0}, {}, 1, 16},
      {"RTWP", {0x0380}, {}, 1, 14},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = make_cpu(k.code, k.regs);
    StringHost host;
    for (int i = 0; i < k.steps; ++i) ASSERT_EQ(c->step(host), Stop::Running);
    EXPECT_EQ(c->cycles, k.cycles);
  }
}

}  // namespace
}  // namespace mz7::sim::test
