// One instruction at a time from a table: the machine words, the registers,
// memory and status before, and what each must be after. The whole status
// word is compared, so a bit an instruction must leave alone is checked too.
#include <gtest/gtest.h>

#include <cstdio>

#include "harness.h"

namespace mz7::sim::test {
namespace {

// One row of a table. The fields stand in the order the rows fill them by position, so a new field
// belongs at the end, with a default.
struct Case {
  const char* what;  // the instruction in assembly
  std::vector<uint16_t> code;
  Regs regs;
  uint16_t st_before;
  Regs regs_after;
  uint16_t st_after;
  // Both lists default to empty, so a row that works on registers alone ends at st_after.
  Words words = {};
  Words words_after = {};
};

// Values are compared as text so that a failure prints >8000 and not 32768. The longest result is
// five characters and the terminator, which fits in b.
std::string hex(uint16_t v) {
  char b[8];
  std::snprintf(b, sizeof b, ">%04X", unsigned(v));
  return b;
}

// Runs each row on a processor of its own, so nothing carries over from one row to the next. It
// steps once and then compares the length, registers, memory and status. Only the registers and
// words a row lists are compared: a change to any other goes unnoticed, so list whatever matters.
void check(const std::vector<Case>& cases) {
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = make_cpu(k.code, k.regs, k.words, k.st_before);
    StringHost host;
    // ASSERT_EQ leaves check() at once, so a row that stops the processor also ends the rest of
    // its table. The EXPECT lines below let the other rows go on.
    ASSERT_EQ(c->step(host), Stop::Running);
    // Every word of the row must be used up: {0xC8B1, 0xA010} has to end at >0104. A row therefore
    // holds exactly one instruction that does not jump, and the jumps have a test of their own.
    EXPECT_EQ(c->pc, CODE + 2 * k.code.size()) << "instruction length";
    for (auto [r, v] : k.regs_after) EXPECT_EQ(hex(c->reg(r)), hex(v)) << "R" << r;
    for (auto [a, v] : k.words_after) EXPECT_EQ(hex(c->read_word(a)), hex(v)) << "word at " << hex(a);
    EXPECT_EQ(hex(c->st), hex(k.st_after)) << "status";
  }
}

// Status words used below.
constexpr uint16_t L = ST_LGT, G = ST_AGT, E = ST_EQ, C = ST_C, V = ST_OV, P = ST_OP;

// Subtraction takes the source from the destination, and C means that no borrow was needed: 1-1
// and 0-0 set it, while 0-1 gives >FFFF and clears it. OV is about signed range, as in >7FFF+1 =
// >8000. The byte forms work on the high byte and keep the destination's low byte: >FF12 plus >01
// in the high byte leaves >0012. They also set OP when the result has an odd number of ones, as
// >80 does.
TEST(Instructions, AddAndSubtractWordsAndBytes) {
  check({
      {"A R1,R2 (carry to zero)", {0xA081}, {{1, 0x0001}, {2, 0xFFFF}}, 0, {{2, 0}}, E | C},
      {"A R1,R2 (overflow)", {0xA081}, {{1, 0x7FFF}, {2, 0x0001}}, 0, {{2, 0x8000}}, L | V},
      {"A R1,R2 (>8000+>8000)", {0xA081}, {{1, 0x8000}, {2, 0x8000}}, 0, {{2, 0}}, E | C | V},
      {"S R1,R2 (borrow)", {0x6081}, {{1, 1}, {2, 0}}, 0, {{2, 0xFFFF}}, L},
      {"S R1,R2 (equal: no borrow)", {0x6081}, {{1, 1}, {2, 1}}, 0, {{2, 0}}, E | C},
      {"S R1,R2 (>8000-1)", {0x6081}, {{1, 1}, {2, 0x8000}}, 0, {{2, 0x7FFF}}, L | G | C | V},
      {"S R1,R2 (>7FFF-(-1))", {0x6081}, {{1, 0xFFFF}, {2, 0x7FFF}}, 0, {{2, 0x8000}}, L | V},
      {"S R1,R2 (0-0)", {0x6081}, {{1, 0}, {2, 0}}, 0, {{2, 0}}, E | C},
      {"AB R1,R2 (high bytes only)", {0xB081}, {{1, 0x01AA}, {2, 0xFF12}}, 0, {{2, 0x0012}}, E | C},
      {"AB R1,R2 (overflow, odd parity)", {0xB081}, {{1, 0x7F00}, {2, 0x0134}}, 0, {{2, 0x8034}},
       L | V | P},
      {"SB R1,R2 (>80-1)", {0x7081}, {{1, 0x0100}, {2, 0x8000}}, 0, {{2, 0x7F00}}, L | G | C | V | P},
      {"SB R1,R2 (borrow)", {0x7081}, {{1, 0x0100}, {2, 0x00AA}}, 0, {{2, 0xFFAA}}, L},
      {"A @>A000,@>A002", {0xA820, 0xA000, 0xA002}, {}, 0, {}, L | G,
       {{0xA000, 0x0002}, {0xA002, 0x0003}}, {{0xA002, 0x0005}}},
  });
}

// L> compares unsigned and A> signed, so 1 against >FFFF sets only A>, and the reverse only L>. In
// CB the parity is the source byte's: >01 against >FF sets OP, though >FF has even parity. CI puts
// the register on the source's side, the immediate on the other. Rows that begin with bits set
// show which ones a compare replaces and which it keeps.
TEST(Instructions, CompareWordsAndBytes) {
  // C S,D compares the source with the destination: L> and A> say S > D.
  check({
      {"C R1,R2 (1 vs -1)", {0x8081}, {{1, 0x0001}, {2, 0xFFFF}}, 0, {}, G},
      {"C R1,R2 (-1 vs 1)", {0x8081}, {{1, 0xFFFF}, {2, 0x0001}}, 0, {}, L},
      {"C R1,R2 (equal, other bits kept)", {0x8081}, {{1, 0x8000}, {2, 0x8000}}, C | V | P, {},
       E | C | V | P},
      {"C R1,R2 (>8000 vs >7FFF)", {0x8081}, {{1, 0x8000}, {2, 0x7FFF}}, 0, {}, L},
      {"CB R1,R2 (>80 vs >7F)", {0x9081}, {{1, 0x8000}, {2, 0x7F00}}, 0, {}, L | P},
      {"CB R1,R2 (1 vs -1, low bytes ignored)", {0x9081}, {{1, 0x0100}, {2, 0xFF01}}, 0, {}, G | P},
      {"CB R1,R2 (equal high bytes)", {0x9081}, {{1, 0x3312}, {2, 0x3334}}, 0, {}, E},
      {"CI R1,1 (>FFFF)", {0x0281, 0x0001}, {{1, 0xFFFF}}, 0, {}, L},
      {"CI R1,-1 (1)", {0x0281, 0xFFFF}, {{1, 0x0001}}, 0, {}, G},
      {"CI R1,5 (5)", {0x0281, 0x0005}, {{1, 0x0005}}, L | G, {}, E},
  });
}

// The byte at an even address is the high half of its word, the one at the odd address the low
// half: >A001 in a word >12F0 reads >F0. A byte moved to a register replaces only its high half,
// so >0011 becomes >F011. The step after *R+ is 1 for bytes and 2 for words. The source's step
// comes before the destination address is taken, so MOV *R1+,*R1+ reads >A000, writes >A002 and
// leaves R1 at >A004.
TEST(Instructions, MovesAndByteOperandsInMemory) {
  check({
      {"MOV R1,R2 keeps C and OV", {0xC081}, {{1, 0x8000}}, C | V, {{2, 0x8000}}, L | C | V},
      {"MOV R1,R2 of 0", {0xC081}, {{1, 0}, {2, 5}}, L | G, {{2, 0}}, E},
      {"MOVB R1,R2 (high byte, even parity)", {0xD081}, {{1, 0x0312}, {2, 0xABCD}}, 0,
       {{2, 0x03CD}}, L | G},
      {"MOVB R1,R2 (odd parity)", {0xD081}, {{1, 0x0700}, {2, 0}}, 0, {{2, 0x0700}}, L | G | P},
      {"MOVB R1,R2 (>80)", {0xD081}, {{1, 0x80FF}, {2, 0}}, 0, {{2, 0x8000}}, L | P},
      {"MOVB *R1,R2 from an odd address", {0xD091}, {{1, 0xA001}, {2, 0x0011}}, 0, {{2, 0xF011}},
       L, {{0xA000, 0x12F0}}},
      {"MOVB R2,*R1 to an odd address", {0xD442}, {{1, 0xA001}, {2, 0x5566}}, 0, {}, L | G,
       {{0xA000, 0x1234}}, {{0xA000, 0x1255}}},
      {"MOVB *R1+,*R2+ steps by one", {0xDCB1}, {{1, 0xA000}, {2, 0xA003}}, 0,
       {{1, 0xA001}, {2, 0xA004}}, L | G, {{0xA000, 0x7700}}, {{0xA002, 0x0077}}},
      {"MOV *R1+,@>A010(R2) steps by two", {0xC8B1, 0xA010}, {{1, 0xA000}, {2, 4}}, 0,
       {{1, 0xA002}}, L, {{0xA000, 0xFFFF}}, {{0xA014, 0xFFFF}}},
      {"MOV @>A001,R2 ignores bit 0 of a word address", {0xC0A0, 0xA001}, {}, 0, {{2, 0x1234}},
       L | G, {{0xA000, 0x1234}}},
      {"MOV *R1+,*R1+ source step seen by the destination", {0xCC71}, {{1, 0xA000}}, 0,
       {{1, 0xA004}}, L | G, {{0xA000, 0x0042}}, {{0xA002, 0x0042}}},
      {"MOV @>0002(R3),R1 indexed without a symbol", {0xC063, 0x0002}, {{3, 0xA000}}, 0,
       {{1, 0x7777}}, L | G, {{0xA002, 0x7777}}},
  });
}

// SZC clears in the destination the bits that are one in the source: >1234 with >00FF gives >1200.
// COC and CZC write no operand and change only EQ. COC sets it when the destination has a one
// wherever the source has, CZC when it has a zero there: >F000 and >0F0F share no ones, but >F800
// and >0F0F share >0800. The rows that begin with EQ set prove that a failed test clears it.
TEST(Instructions, SetAndClearBits) {
  check({
      {"SZC R1,R2", {0x4081}, {{1, 0x00FF}, {2, 0x1234}}, 0, {{2, 0x1200}}, L | G},
      {"SZCB R1,R2", {0x5081}, {{1, 0xF000}, {2, 0xF1FF}}, 0, {{2, 0x01FF}}, L | G | P},
      {"SOC R1,R2", {0xE081}, {{1, 0x8000}, {2, 0x0001}}, 0, {{2, 0x8001}}, L},
      {"SOCB R1,R2 of zero bytes", {0xF081}, {{1, 0x00FF}, {2, 0x00FF}}, 0, {{2, 0x00FF}}, E},
      {"COC R1,R2 (all ones present: EQ only)", {0x2081}, {{1, 0x0101}, {2, 0x0F0F}}, L, {}, L | E},
      {"COC R1,R2 (one missing)", {0x2081}, {{1, 0x0101}, {2, 0x0F00}}, E, {}, 0},
      {"CZC R1,R2", {0x2481}, {{1, 0xF000}, {2, 0x0F0F}}, 0, {}, E},
      {"CZC R1,R2 (overlap)", {0x2481}, {{1, 0xF800}, {2, 0x0F0F}}, E, {}, 0},
      {"XOR R1,R2", {0x2881}, {{1, 0xFFFF}, {2, 0x0F0F}}, 0, {{2, 0xF0F0}}, L},
      {"ANDI R1,>00F0", {0x0241, 0x00F0}, {{1, 0x1234}}, 0, {{1, 0x0030}}, L | G},
      {"ORI R1,>8000", {0x0261, 0x8000}, {{1, 0x0001}}, 0, {{1, 0x8001}}, L},
      {"INV R1", {0x0541}, {{1, 0x00FF}}, C | V, {{1, 0xFF00}}, L | C | V},
  });
}

// NEG and ABS leave >8000 as it is and set OV, since +32768 does not fit in a signed word. ABS
// takes L>, A> and EQ from the value before the change: -1 becomes 1 but shows L> without A>. DEC
// carries like an addition of >FFFF, so 1 gives 0 with C, and only 0, which wraps to >FFFF, leaves
// C clear. INC *R1+ adds 1 to the word but 2 to the address in R1.
TEST(Instructions, OneOperandArithmetic) {
  check({
      {"NEG R1 (1)", {0x0501}, {{1, 1}}, 0, {{1, 0xFFFF}}, L},
      {"NEG R1 (>8000)", {0x0501}, {{1, 0x8000}}, 0, {{1, 0x8000}}, L | V},
      {"NEG R1 (0)", {0x0501}, {{1, 0}}, 0, {{1, 0}}, E | C},
      {"ABS R1 (-1: status of the original)", {0x0741}, {{1, 0xFFFF}}, C, {{1, 0x0001}}, L},
      {"ABS R1 (>8000)", {0x0741}, {{1, 0x8000}}, 0, {{1, 0x8000}}, L | V},
      {"ABS R1 (0)", {0x0741}, {{1, 0}}, 0, {{1, 0}}, E},
      {"ABS R1 (5)", {0x0741}, {{1, 5}}, 0, {{1, 5}}, L | G},
      {"INC R1 (>7FFF)", {0x0581}, {{1, 0x7FFF}}, 0, {{1, 0x8000}}, L | V},
      {"INC R1 (>FFFF)", {0x0581}, {{1, 0xFFFF}}, 0, {{1, 0}}, E | C},
      {"INCT R1 (>FFFE)", {0x05C1}, {{1, 0xFFFE}}, 0, {{1, 0}}, E | C},
      {"INCT R1 (>7FFF)", {0x05C1}, {{1, 0x7FFF}}, 0, {{1, 0x8001}}, L | V},
      {"DEC R1 (0)", {0x0601}, {{1, 0}}, 0, {{1, 0xFFFF}}, L},
      {"DEC R1 (>8000)", {0x0601}, {{1, 0x8000}}, 0, {{1, 0x7FFF}}, L | G | C | V},
      {"DEC R1 (1)", {0x0601}, {{1, 1}}, 0, {{1, 0}}, E | C},
      {"DECT R1 (1)", {0x0641}, {{1, 1}}, 0, {{1, 0xFFFF}}, L},
      {"INC *R1+", {0x05B1}, {{1, 0xA000}}, 0, {{1, 0xA002}}, L | G, {{0xA000, 1}}, {{0xA000, 2}}},
      {"AI R1,1 (>7FFF)", {0x0221, 0x0001}, {{1, 0x7FFF}}, 0, {{1, 0x8000}}, L | V},
      {"AI R1,-1 (1)", {0x0221, 0xFFFF}, {{1, 0x0001}}, 0, {{1, 0}}, E | C},
  });
}

// MPY leaves a 32-bit product in two registers, high word first: 300*300 = 90000 = >00015F90. DIV
// takes its dividend from such a pair and puts the quotient in the first register, the remainder
// in the second. When the divisor is not above the high word, the quotient would not fit in 16
// bits: OV is set and both registers keep their values. Division by zero falls under the same
// rule. A division that succeeds clears OV.
TEST(Instructions, MultiplyAndDivide) {
  check({
      {"MPY R1,R2 sets no status", {0x3881}, {{1, 0xFFFF}, {2, 0xFFFF}}, L | G | E | C | V,
       {{2, 0xFFFE}, {3, 0x0001}}, L | G | E | C | V},
      {"MPY @>A000,R5", {0x3960, 0xA000}, {{5, 300}}, 0, {{5, 0x0001}, {6, 0x5F90}}, 0,
       {{0xA000, 300}}},
      {"DIV R1,R2 (23/7)", {0x3C81}, {{1, 7}, {2, 0}, {3, 23}}, V, {{2, 3}, {3, 2}}, 0},
      {"DIV R1,R2 (>FFFEFFFF/>FFFF)", {0x3C81}, {{1, 0xFFFF}, {2, 0xFFFE}, {3, 0xFFFF}}, 0,
       {{2, 0xFFFF}, {3, 0xFFFE}}, 0},
      {"DIV R1,R2 (divisor = high word: overflow)", {0x3C81}, {{1, 2}, {2, 2}, {3, 0}}, L,
       {{2, 2}, {3, 0}}, L | V},
      {"DIV R1,R2 (by zero: overflow)", {0x3C81}, {{1, 0}, {2, 0}, {3, 5}}, 0, {{2, 0}, {3, 5}}, V},
      {"DIV R1,R2 is unsigned (-6/2 overflows)", {0x3C81}, {{1, 2}, {2, 0xFFFF}, {3, 0xFFFA}}, 0,
       {{2, 0xFFFF}, {3, 0xFFFA}}, V},
  });
}

// C is the last bit shifted out. SLA sets OV if the sign changes at any step, not just between
// start and end: >C000 by 2 goes through >8000 to 0. The other shifts leave OV alone. A count of 0
// in the instruction means the low four bits of R0, and 0 there means 16, so >FFF3 shifts by 3.
// The count is read before the result is written: R0 = 2 shifted by itself becomes 8.
TEST(Instructions, Shifts) {
  check({
      {"SLA R1,1 (sign changes)", {0x0A11}, {{1, 0x4000}}, 0, {{1, 0x8000}}, L | V},
      {"SLA R1,1 (>8000)", {0x0A11}, {{1, 0x8000}}, 0, {{1, 0}}, E | C | V},
      {"SLA R1,1 (>C000: same sign)", {0x0A11}, {{1, 0xC000}}, V, {{1, 0x8000}}, L | C},
      {"SLA R1,2 (sign changed on the way)", {0x0A21}, {{1, 0xC000}}, 0, {{1, 0}}, E | C | V},
      {"SLA R1,15", {0x0AF1}, {{1, 0x0003}}, 0, {{1, 0x8000}}, L | C | V},
      {"SRA R1,1 keeps OV", {0x0811}, {{1, 0x8001}}, V, {{1, 0xC000}}, L | C | V},
      {"SRA R1,15", {0x08F1}, {{1, 0x8000}}, 0, {{1, 0xFFFF}}, L},
      {"SRL R1,15", {0x09F1}, {{1, 0x8000}}, 0, {{1, 0x0001}}, L | G},
      {"SRL R1,1 (carry out)", {0x0911}, {{1, 0x0001}}, 0, {{1, 0}}, E | C},
      {"SRC R1,4", {0x0B41}, {{1, 0x1234}}, 0, {{1, 0x4123}}, L | G},
      {"SRC R1,1 (carry is the new sign)", {0x0B11}, {{1, 0x0001}}, 0, {{1, 0x8000}}, L | C},
      {"SRC R1,0 (count 3 from R0)", {0x0B01}, {{0, 0xFFF3}, {1, 0x0008}}, 0, {{1, 0x0001}}, L | G},
      {"SRC R1,0 (0 in R0 means 16)", {0x0B01}, {{0, 0x0010}, {1, 0x8001}}, 0, {{1, 0x8001}}, L | C},
      {"SRL R1,0 (16)", {0x0901}, {{0, 0}, {1, 0x8000}}, 0, {{1, 0}}, E | C},
      {"SRA R1,0 (16)", {0x0801}, {{0, 0}, {1, 0x8000}}, 0, {{1, 0xFFFF}}, L | C},
      {"SLA R1,0 (16)", {0x0A01}, {{0, 0}, {1, 0x0001}}, 0, {{1, 0}}, E | C | V},
      {"SLA R0,0 shifts R0 by its own count", {0x0A00}, {{0, 0x0002}}, 0, {{0, 0x0008}}, L | G},
  });
}

// LI sets L>, A> and EQ from the value but keeps C and OV. CLR, SETO, SWPB and STWP leave the
// status alone, so CLR does not set EQ. LIMI replaces only the low four bits of the status: >F
// becomes 3 and L> stays.
TEST(Instructions, LoadsStoresAndByteSwap) {
  check({
      {"LI R1,>8000", {0x0201, 0x8000}, {}, C | V, {{1, 0x8000}}, L | C | V},
      {"LI R1,0", {0x0201, 0x0000}, {{1, 9}}, 0, {{1, 0}}, E},
      {"CLR *R1", {0x04D1}, {{1, 0xA000}}, L, {}, L, {{0xA000, 0x1234}}, {{0xA000, 0}}},
      {"SETO R1", {0x0701}, {}, E, {{1, 0xFFFF}}, E},
      {"SWPB R1", {0x06C1}, {{1, 0x1234}}, 0, {{1, 0x3412}}, 0},
      {"STWP R1", {0x02A1}, {}, 0, {{1, WS}}, 0},
      {"STST R1", {0x02C1}, {}, L | E | P | 0x0005, {{1, L | E | P | 0x0005}}, L | E | P | 0x0005},
      {"LIMI 3", {0x0300, 0x0003}, {}, L | 0x000F, {}, L | 0x0003},
      {"RSET clears the interrupt mask", {0x0360}, {}, L | 0x000F, {}, L},
      {"CKON, CKOF and LREX do nothing", {0x03A0}, {}, L | V, {}, L | V},
  });
}

// The jumps' conditions over the status bits: the jump at >0100 goes to
// >0100 + 2 + 2*5 when taken.
TEST(Instructions, JumpConditions) {
  // The table above cannot hold these rows, because check() expects pc just past the instruction.
  struct Jump {
    const char* what;
    uint16_t op;
    uint16_t st;
    bool taken;
  };
  // JLT and JGT use the signed A>; JL, JLE, JH and JHE use the unsigned L>. JLE is taken if L> is
  // clear or EQ is set, so L | E jumps, while JH needs L> set and EQ clear. The rows with only G
  // set show that JL and JHE pay no heed to A>.
  const Jump jumps[] = {
      {"JMP", 0x1005, 0, true},         {"JLT on A>", 0x1105, G, false},
      {"JLT on negative", 0x1105, L, true}, {"JLT on EQ", 0x1105, E, false},
      {"JLE on 0", 0x1205, 0, true},     {"JLE on L>", 0x1205, L, false},
      {"JLE on EQ", 0x1205, L | E, true}, {"JEQ on EQ", 0x1305, E, true},
      {"JEQ on L>", 0x1305, L, false},   {"JHE on L>", 0x1405, L, true},
      {"JHE on EQ", 0x1405, E, true},    {"JHE on 0", 0x1405, G, false},
      {"JGT on A>", 0x1505, L | G, true}, {"JGT on L>", 0x1505, L, false},
      {"JNE on 0", 0x1605, 0, true},     {"JNE on EQ", 0x1605, E, false},
      {"JNC on C", 0x1705, C, false},    {"JNC on 0", 0x1705, 0, true},
      {"JOC on C", 0x1805, C, true},     {"JOC on 0", 0x1805, 0, false},
      {"JNO on OV", 0x1905, V, false},   {"JNO on 0", 0x1905, 0, true},
      {"JL on 0", 0x1A05, G, true},      {"JL on EQ", 0x1A05, E, false},
      {"JL on L>", 0x1A05, L, false},    {"JH on L>", 0x1B05, L, true},
      {"JH on L> and EQ", 0x1B05, L | E, false}, {"JH on 0", 0x1B05, 0, false},
      {"JOP on OP", 0x1C05, P, true},    {"JOP on 0", 0x1C05, L | G | E | C | V, false},
  };
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.what);
    auto c = make_cpu({j.op}, {}, {}, j.st);
    StringHost host;
    c->step(host);
    EXPECT_EQ(c->pc, j.taken ? 0x010C : 0x0102);
    // A jump only reads the status.
    EXPECT_EQ(c->st, j.st);
  }
  // The low byte is a signed count of words from the next instruction: >FF is -1, so >0102 - 2 is
  // the jump itself.
  auto back = make_cpu({0x10FF});  // JMP $
  StringHost host;
  back->step(host);
  EXPECT_EQ(back->pc, CODE);
  // The farthest jump back: >0102 - >0100 = >0002.
  auto far = make_cpu({0x1080});  // JMP with displacement -128 words
  far->step(host);
  EXPECT_EQ(far->pc, uint16_t(CODE + 2 - 256));
}

TEST(Instructions, CruBits) {
  StringHost host;
  // R12 = >0100 addresses CRU bit >080.
  auto c = make_cpu({0x1D03, 0x1EFF, 0x1F02, 0x1F01}, {{12, 0x0100}});
  // Output >7F starts on so that SBZ has something to clear. TB reads cru_in, which is separate
  // from the outputs that SBO and SBZ write.
  c->cru_out[0x7F] = true;
  c->cru_in[0x81] = true;
  c->step(host);  // SBO 3
  c->step(host);  // SBZ -1
  EXPECT_TRUE(c->cru_out[0x83]);
  EXPECT_FALSE(c->cru_out[0x7F]);
  c->step(host);  // TB 2: bit >082 reads 0
  EXPECT_EQ(c->st & ST_EQ, 0);
  c->step(host);  // TB 1
  EXPECT_EQ(c->st & ST_EQ, ST_EQ);

  // LDCR R1,4 sends the low 4 bits of R1's high byte, least significant first.
  auto l = make_cpu({0x3101, 0x3002}, {{12, 0x0200}, {1, 0x0A00}, {2, 0x8001}});
  // >0A is binary 1010, so bits >100 to >103 receive 0, 1, 0, 1. The status comes from the byte
  // sent, which is positive and has two ones: L> and A> without OP.
  l->step(host);
  EXPECT_EQ(l->st, L | G);
  EXPECT_FALSE(l->cru_out[0x100]);
  EXPECT_TRUE(l->cru_out[0x101]);
  EXPECT_FALSE(l->cru_out[0x102]);
  EXPECT_TRUE(l->cru_out[0x103]);
  l->step(host);  // LDCR R2,16: a word
  // A count field of 0 means 16 bits. >8001 has ones only at its ends, which land in the first and
  // last CRU bits.
  EXPECT_TRUE(l->cru_out[0x100]);
  EXPECT_TRUE(l->cru_out[0x10F]);
  EXPECT_EQ(l->st, L);

  // STCR R2,8 fills R2's high byte; STCR R3,16 the word; inputs read 0s.
  auto s = make_cpu({0x3602, 0x3403}, {{12, 0x0200}, {2, 0xFF55}, {3, 0xFFFF}});
  // The first input becomes the lowest bit: inputs 0 and 7 make >81, and the low byte >55 must
  // survive.
  s->cru_in[0x100] = s->cru_in[0x107] = true;
  s->step(host);
  EXPECT_EQ(s->reg(2), 0x8155);
  EXPECT_EQ(s->st, L);  // >81 has even parity
  // With the inputs at 0 and R3 starting as >FFFF, a result of 0 proves that all 16 bits were
  // stored.
  s->cru_in.reset();
  s->step(host);
  EXPECT_EQ(s->reg(3), 0);
  EXPECT_EQ(s->st, E);
}

}  // namespace
}  // namespace mz7::sim::test
