// Status bits that one instruction sets and a later one in the same run
// reads or sets in part: the simulator works some of them out only when
// they are read, so each pair must see exactly what the processor has.
#include <gtest/gtest.h>

#include "harness.h"

namespace mz7::sim::test {
namespace {

TEST(Status, LaterInstructionsSeeEarlierBits) {
  struct Case {
    const char* what;
    std::vector<uint16_t> code;
    Regs regs;
    int steps;
    uint16_t st;
    Words words;  // expected afterwards
  };
  const Case cases[] = {
      {"AI R1,1 (overflow); MOV R2,R3 (zero)", {0x0221, 1, 0xC0C2}, {{1, 0x7FFF}}, 2, ST_EQ | ST_OV, {}},
      {"AI R1,1 (overflow); SRL R2,1 (carry out)", {0x0221, 1, 0x0912}, {{1, 0x7FFF}, {2, 1}}, 2,
       ST_EQ | ST_C | ST_OV, {}},
      {"DEC R1 (to >FFFF); COC R2,R3 (equal)", {0x0601, 0x20C2}, {{2, 1}, {3, 1}}, 2, ST_LGT | ST_EQ, {}},
      {"NEG R1 of >8000 (overflow); DIV R2,R3 (no overflow)", {0x0501, 0x3CC2},
       {{1, 0x8000}, {2, 3}, {4, 10}}, 2, ST_LGT, {}},
      {"AI R1,1 (overflow); C R1,R2 (equal)", {0x0221, 1, 0x8081}, {{1, 0x7FFF}, {2, 0x8000}}, 2,
       ST_EQ | ST_OV, {}},
      {"INCT R1 (carry); JOC over an illegal word; CLR R2", {0x05C1, 0x1801, 0x0000, 0x04C2},
       {{1, 0xFFFE}}, 3, ST_EQ | ST_C, {}},
      {"S R1,R1; JNE not taken; JOP not taken; SLA R2,1", {0x6041, 0x1601, 0x1C01, 0x0A12},
       {{2, 0x4000}}, 4, ST_LGT | ST_OV, {}},
      {"AI R1,1 (carry, zero); STST R3", {0x0221, 1, 0x02C3}, {{1, 0xFFFF}}, 2, ST_EQ | ST_C,
       {{WS + 6, ST_EQ | ST_C}}},
      {"AI R1,1 (overflow); BLWP @>A000 saves it in the new R15", {0x0221, 1, 0x0420, 0xA000},
       {{1, 0x7FFF}}, 2, ST_LGT | ST_OV, {{0xB000 + 30, ST_LGT | ST_OV}}},
      {"MOV R1,R2 (negative); RTWP replaces it", {0xC081, 0x0380}, {{1, 0x8000}, {15, ST_AGT}}, 2,
       ST_AGT, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = make_cpu(k.code, k.regs, {{0xA000, 0xB000}, {0xA002, 0x0200}});
    StringHost host;
    EXPECT_EQ(c->run(host, uint64_t(k.steps)), Stop::StepLimit) << c->message;
    EXPECT_EQ(c->st, k.st);
    for (auto [a, v] : k.words) EXPECT_EQ(c->read_word(a), v) << "at " << a;
  }
}

// The trace sees each instruction's status before it runs, complete.
TEST(Status, TraceSeesTheBitsOfTheInstructionBefore) {
  auto c = make_cpu({0x0221, 1, 0xC0C2, 0x0601}, {{1, 0x7FFF}});  // AI R1,1; MOV R2,R3; DEC R1
  std::vector<uint16_t> seen;
  c->trace = [&seen](const Cpu& cpu, uint16_t, uint16_t) { seen.push_back(cpu.st); };
  StringHost host;
  c->run(host, 3);
  EXPECT_EQ(seen, (std::vector<uint16_t>{0, ST_LGT | ST_OV, ST_EQ | ST_OV}));
}

}  // namespace
}  // namespace mz7::sim::test
