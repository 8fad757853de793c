// The instructions with a general source and a register (or a number) as
// the second operand: COC CZC XOR XOP, LDCR STCR, MPY DIV.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

void logic(Cpu& c, uint16_t op) {
  unsigned kind = (op >> 10) & 3;  // 0 COC, 1 CZC, 2 XOR
  uint16_t s = rd16(c, source_address(c, op, false));
  uint16_t ra = reg_addr(c, (op >> 6) & 15);
  uint16_t d = rd16(c, ra);
  if (kind == 0) {
    c.cycles += timing::coc;
    set_status(c, ST_EQ, (s & d) == s ? ST_EQ : 0);
  } else if (kind == 1) {
    c.cycles += timing::czc;
    set_status(c, ST_EQ, (s & d) == 0 ? ST_EQ : 0);
  } else {
    c.cycles += timing::xor_;
    uint16_t r = uint16_t(s ^ d);
    wr16(c, ra, r);
    set_status(c, ST_CMP, vs_zero(r));
  }
}

// The 32-bit product of the register pair Rd:Rd+1 (high word first).
void mpy(Cpu& c, uint16_t op) {
  c.cycles += timing::mpy;
  uint16_t s = rd16(c, source_address(c, op, false));
  unsigned d = (op >> 6) & 15;
  uint32_t p = uint32_t(s) * rd16(c, reg_addr(c, d));
  wr16(c, reg_addr(c, d), uint16_t(p >> 16));
  wr16(c, reg_addr(c, d + 1), uint16_t(p));
}

// Unsigned 32-by-16 division of Rd:Rd+1: quotient to Rd, remainder to Rd+1.
// A quotient that does not fit in 16 bits (divisor <= Rd, including a zero
// divisor) sets OV and leaves everything else as it was.
void div(Cpu& c, uint16_t op) {
  uint16_t s = rd16(c, source_address(c, op, false));
  unsigned d = (op >> 6) & 15;
  uint16_t hi = rd16(c, reg_addr(c, d));
  if (s <= hi) {
    c.cycles += timing::div_overflow;
    set_status(c, ST_OV, ST_OV);
    return;
  }
  c.cycles += timing::div;
  uint32_t dividend = uint32_t(hi) << 16 | rd16(c, reg_addr(c, d + 1));
  wr16(c, reg_addr(c, d), uint16_t(dividend / s));
  wr16(c, reg_addr(c, d + 1), uint16_t(dividend % s));
  set_status(c, ST_OV, 0);
}

// XOP n: the source's address goes to the new workspace's R11; XOP 15 is
// the host trap instead, unless the machine has none.
Stop xop(Cpu& c, uint16_t op, Host& host, uint16_t at) {
  c.cycles += timing::xop;
  uint16_t ea = source_address(c, op, false);
  unsigned n = (op >> 6) & 15;
  if (n == 15 && c.host_trap) return trap(c, host, at);
  uint16_t vector = uint16_t(0x0040 + 4 * n);
  context_switch(c, rd16(c, vector), rd16(c, uint16_t(vector + 2)));
  wr16(c, reg_addr(c, 11), ea);
  c.st |= ST_X;
  return Stop::Running;
}

}  // namespace

Stop exec_dual_register(Cpu& c, uint16_t op, Host& host, uint16_t at) {
  switch ((op >> 10) & 7) {
    case 3: return xop(c, op, host, at);
    case 4: ldcr(c, op); break;
    case 5: stcr(c, op); break;
    case 6: mpy(c, op); break;
    case 7: div(c, op); break;
    default: logic(c, op); break;
  }
  return Stop::Running;
}

}  // namespace mz7::sim::detail
