// The instructions with a general source and a register (or a number) as
// the second operand: COC CZC XOR XOP, LDCR STCR (in cru.cpp), MPY DIV.
#include <array>
#include <utility>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind : unsigned { COC, CZC, XOR, XOP, LDCR, STCR, MPY, DIV, KINDS };

template <Memory Mem, unsigned K>
inline void logic(Cpu& c, uint16_t s, uint16_t ra) {
  uint16_t d = rd_reg<Mem>(c, ra);
  if constexpr (K == COC) {
    c.cycles += timing::coc;
    set_status(c, ST_EQ, (s & d) == s ? ST_EQ : 0);
  } else if constexpr (K == CZC) {
    c.cycles += timing::czc;
    set_status(c, ST_EQ, (s & d) == 0 ? ST_EQ : 0);
  } else {
    c.cycles += timing::xor_;
    uint16_t r = uint16_t(s ^ d);
    wr_reg<Mem>(c, ra, r);
    set_status_vs_zero(c, r);
  }
}

// The 32-bit product of the register pair Rd:Rd+1 (high word first).
template <Memory Mem>
inline void mpy(Cpu& c, uint16_t s, unsigned d) {
  c.cycles += timing::mpy;
  uint32_t p = uint32_t(s) * rd_reg<Mem>(c, reg_addr(c, d));
  wr_reg<Mem>(c, reg_addr(c, d), uint16_t(p >> 16));
  wr_reg<Mem>(c, reg_addr(c, d + 1), uint16_t(p));
}

// Unsigned 32-by-16 division of Rd:Rd+1: quotient to Rd, remainder to Rd+1.
// A quotient that does not fit in 16 bits (divisor <= Rd, including a zero
// divisor) sets OV and leaves everything else as it was.
template <Memory Mem>
inline void div(Cpu& c, uint16_t s, unsigned d) {
  uint16_t hi = rd_reg<Mem>(c, reg_addr(c, d));
  if (s <= hi) {
    c.cycles += timing::div_overflow;
    set_status(c, ST_OV, ST_OV);
    return;
  }
  c.cycles += timing::div;
  uint32_t dividend = uint32_t(hi) << 16 | rd_reg<Mem>(c, reg_addr(c, d + 1));
  wr_reg<Mem>(c, reg_addr(c, d), uint16_t(dividend / s));
  wr_reg<Mem>(c, reg_addr(c, d + 1), uint16_t(dividend % s));
  set_status(c, ST_OV, 0);
}

// XOP n: the source's address goes to the new workspace's R11; XOP 15 is
// the host trap instead, unless the machine has none.
template <Memory Mem>
inline Stop xop(Cpu& c, uint16_t ea, unsigned n, Host& host, uint16_t at) {
  c.cycles += timing::xop;
  if (n == 15 && c.host_trap) return trap<Mem>(c, host, at);
  uint16_t vector = uint16_t(0x0040 + 4 * n);
  context_switch<Mem>(c, rd16<Mem>(c, vector), uint16_t(vector + 2), &ea);
  c.st |= ST_X;
  return proceed<Mem>(c);
}

// One form: Form = kind << 2 | source mode (LDCR and STCR are not made
// here, their operand size depends on their count). The source is a word; its
// address is formed (and, but for XOP, its word read) before anything else.
template <Memory Mem, unsigned Form>
Stop dual_register(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  constexpr unsigned kind = Form >> 2, mode = Form & 3;
  c.cycles += address_cycles(mode, false);
  uint16_t sa = operand_address<Mem, mode, false>(c, source_reg(op));
  if constexpr (kind == XOP) {
    return xop<Mem>(c, sa, dest_reg(op), host, at);
  } else {
    uint16_t s = rd_operand<Mem, mode>(c, sa);
    if constexpr (kind == MPY) mpy<Mem>(c, s, dest_reg(op));
    else if constexpr (kind == DIV) div<Mem>(c, s, dest_reg(op));
    else logic<Mem, kind>(c, s, reg_addr(c, dest_reg(op)));
    return proceed<Mem>(c);
  }
}

template <Memory Mem, size_t... I>
constexpr std::array<Handler, sizeof...(I)> forms(std::index_sequence<I...>) {
  return {&dual_register<Mem, I>...};
}

}  // namespace

template <Memory Mem>
Handler decode_dual_register(uint16_t op) {
  static constexpr auto handlers = forms<Mem>(std::make_index_sequence<KINDS * 4>{});
  unsigned kind = (op >> 10) & 7;
  if (kind == LDCR) return ldcr<Mem>;
  if (kind == STCR) return stcr<Mem>;
  return handlers[kind << 2 | source_mode(op)];
}

template Handler decode_dual_register<Memory::Plain>(uint16_t);
template Handler decode_dual_register<Memory::Watched>(uint16_t);
template Handler decode_dual_register<Memory::Machine>(uint16_t);
template Handler decode_dual_register<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail
