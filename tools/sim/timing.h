// Clock cycles of each instruction, from the processor's timing table.
// The time of an instruction is C + W*M clock cycles, where C is the
// table's clock count, M its memory accesses and W the wait states per
// access; this simulator has no wait states, so only C is counted. To C
// come the cycles of computing the operand addresses:
//
//   mode           cycles   (memory accesses)
//   Rn               0        0
//   *Rn              4        1
//   *Rn+ (byte)      6        2
//   *Rn+ (word)      8        2
//   @addr            8        1
//   @addr(Rn)        8        2
//
// added once for the source of formats I, III, IV, VI and IX and once more
// for the destination of format I. Instructions whose time depends on their
// operands:
//   ABS            12 for a positive operand, 14 for a negative one
//   jumps          10 when taken, 8 when not
//   shifts         12 + 2n for a count n in the instruction,
//                  20 + 2n for a count taken from R0 (n = 16 when R0 gives 0)
//   LDCR           52 for 16 bits, 20 + 2n for 1..8, 22 + 2n for 9..15
//   STCR           60 for 16 bits, 42 for 1..7, 44 for 8, 58 for 9..15
//   DIV            16 when it overflows; otherwise the table gives 92..124
//                  depending on the quotient's bits, and this simulator
//                  always counts the slowest, 124
//   X              8 plus the time of the instruction it executes
#pragma once

#include <cstdint>

namespace mz7::sim::timing {

constexpr uint64_t dual = 14;  // A AB C CB S SB SOC SOCB SZC SZCB MOV MOVB
constexpr uint64_t coc = 14, czc = 14, xor_ = 14, xop = 36;
constexpr uint64_t mpy = 52, div_overflow = 16, div = 124;
constexpr uint64_t blwp = 26, b = 8, x = 8, clr = 10, neg = 12, inv = 10;
constexpr uint64_t inc = 10, dec = 10, bl = 12, swpb = 10, seto = 10;
constexpr uint64_t abs_positive = 12, abs_negative = 14;
constexpr uint64_t jump_taken = 10, jump_not_taken = 8, sbo = 12, sbz = 12, tb = 12;
constexpr uint64_t li = 12, ai = 14, andi = 14, ori = 14, ci = 14;
constexpr uint64_t stwp = 8, stst = 8, lwpi = 10, limi = 16, rtwp = 14;
constexpr uint64_t control = 12;  // IDLE RSET CKON CKOF LREX
constexpr uint64_t illegal = 6;

constexpr uint64_t shift(unsigned count, bool from_r0) {
  return (from_r0 ? 20 : 12) + 2 * uint64_t(count);
}
constexpr uint64_t ldcr(unsigned count) {
  return count == 16 ? 52 : count <= 8 ? 20 + 2 * uint64_t(count) : 22 + 2 * uint64_t(count);
}
constexpr uint64_t stcr(unsigned count) {
  return count == 16 ? 60 : count <= 7 ? 42 : count == 8 ? 44 : 58;
}

}  // namespace mz7::sim::timing
