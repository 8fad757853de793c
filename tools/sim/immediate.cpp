// The register-immediate and control instructions: LI AI ANDI ORI CI STWP
// STST LWPI LIMI IDLE RSET RTWP CKON CKOF LREX. Their unused low bits are
// ignored, as the processor ignores them.
#include <array>
#include <utility>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind : unsigned { LI, AI, ANDI, ORI, CI, STWP, STST, LWPI, LIMI, UNUSED, IDLE, RSET, RTWP, CKON, CKOF, LREX, KINDS };

// Each kind's clock cycles (an unused opcode counts as illegal does).
constexpr uint64_t cycles(unsigned kind) {
  constexpr uint64_t table[KINDS] = {
      timing::li,      timing::ai,      timing::andi,  timing::ori,     timing::ci,      timing::stwp,
      timing::stst,    timing::lwpi,    timing::limi,  0,               timing::control, timing::control,
      timing::rtwp,    timing::control, timing::control, timing::control};
  return table[kind];
}

// LI AI ANDI ORI CI: the register is read before the result is written,
// even by LI, as the processor does.
template <Memory Mem, unsigned K>
inline void register_immediate(Cpu& c, uint16_t ra) {
  uint16_t imm = fetch<Mem>(c);
  uint16_t v = rd_reg<Mem>(c, ra), r = 0;
  if constexpr (K == CI) {
    set_status(c, ST_CMP, compare<uint16_t>(v, imm));
    return;
  } else if constexpr (K == LI) {
    r = imm;
  } else if constexpr (K == AI) {
    r = uint16_t(v + imm);
    set_carry_of_add(c, v, imm);
  } else if constexpr (K == ANDI) {
    r = uint16_t(v & imm);
  } else {
    r = uint16_t(v | imm);
  }
  wr_reg<Mem>(c, ra, r);
  set_status_vs_zero(c, r);
}

template <Memory Mem>
inline void rtwp(Cpu& c) {
  uint16_t st = rd_reg<Mem>(c, reg_addr(c, 15));
  uint16_t pc = rd_reg<Mem>(c, reg_addr(c, 14));
  uint16_t wp = rd_reg<Mem>(c, reg_addr(c, 13));
  c.st = uint16_t(st & ST_IMPLEMENTED);
  c.cmp_value = Cpu::cmp_none;
  c.carry_value = 0;
  c.pc = uint16_t(pc & 0xFFFE);
  set_wp<Mem>(c, wp);
}

template <Memory Mem, unsigned K>
Stop immediate(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  // On a machine with the workspace in plain pages, LI AI ANDI ORI CI
  // without a call (see redo): only their immediate word can be the bus's.
  if constexpr (Mem == Memory::MachinePlainWs && K <= CI) {
    if (c.page_io[page_of(c.pc & 0xFFFE)] & IO_READ) [[unlikely]] return redo(c, host, op, at);
    return immediate<Memory::Probed, K>(c, host, op, at);
  }
  c.cycles += cycles(K);
  uint16_t ra = reg_addr(c, source_reg(op));
  if constexpr (K <= CI) {
    register_immediate<Mem, K>(c, ra);
  } else if constexpr (K == STWP) {
    wr_reg<Mem>(c, ra, c.wp);
  } else if constexpr (K == STST) {
    wr_reg<Mem>(c, ra, status(c));
  } else if constexpr (K == LWPI) {
    set_wp<Mem>(c, fetch<Mem>(c));
  } else if constexpr (K == LIMI) {
    set_status(c, ST_MASK, fetch<Mem>(c) & ST_MASK);
  } else if constexpr (K == UNUSED) {  // >0320..>033F
    return illegal(c, host, op, at);
  } else if constexpr (K == IDLE) {
    c.message = "IDLE at " + hex4(at);
    return Stop::Idle;
  } else if constexpr (K == RSET) {
    set_status(c, ST_MASK, 0);
  } else if constexpr (K == RTWP) {
    rtwp<Mem>(c);
  }  // CKON CKOF LREX do nothing here
  return proceed<Mem>(c);
}

template <Memory Mem, size_t... I>
constexpr std::array<Handler, sizeof...(I)> kinds(std::index_sequence<I...>) {
  return {&immediate<Mem, I>...};
}

}  // namespace

template <Memory Mem>
Handler decode_immediate(uint16_t op) {
  static constexpr auto handlers = kinds<Mem>(std::make_index_sequence<KINDS>{});
  return handlers[(op >> 5) & 15];
}

template Handler decode_immediate<Memory::Plain>(uint16_t);
template Handler decode_immediate<Memory::Watched>(uint16_t);
template Handler decode_immediate<Memory::Machine>(uint16_t);
template Handler decode_immediate<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail
