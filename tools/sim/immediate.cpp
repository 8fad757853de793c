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

// LI AI ANDI ORI CI: the register is read before the result is written,
// even by LI, as the processor does.
template <unsigned K>
inline void register_immediate(Cpu& c, uint16_t ra) {
  uint16_t imm = fetch(c);
  uint16_t v = rd16(c, ra), r = 0;
  if constexpr (K == CI) {
    c.cycles += timing::ci;
    set_status(c, ST_CMP, compare<uint16_t>(v, imm));
    return;
  } else if constexpr (K == LI) {
    c.cycles += timing::li;
    r = imm;
  } else if constexpr (K == AI) {
    c.cycles += timing::ai;
    r = uint16_t(v + imm);
    set_carry_of_add(c, v, imm);
  } else if constexpr (K == ANDI) {
    c.cycles += timing::andi;
    r = uint16_t(v & imm);
  } else {
    c.cycles += timing::ori;
    r = uint16_t(v | imm);
  }
  wr16(c, ra, r);
  set_status_vs_zero(c, r);
}

inline void rtwp(Cpu& c) {
  c.cycles += timing::rtwp;
  uint16_t st = rd16(c, reg_addr(c, 15));
  uint16_t pc = rd16(c, reg_addr(c, 14));
  uint16_t wp = rd16(c, reg_addr(c, 13));
  c.st = uint16_t(st & ST_IMPLEMENTED);
  c.cmp_value = 0;
  c.carry_value = 0;
  c.pc = uint16_t(pc & 0xFFFE);
  c.wp = uint16_t(wp & 0xFFFE);
}

template <unsigned K>
Stop immediate(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  uint16_t ra = reg_addr(c, source_reg(op));
  if constexpr (K <= CI) {
    register_immediate<K>(c, ra);
  } else if constexpr (K == STWP) {
    c.cycles += timing::stwp;
    wr16(c, ra, c.wp);
  } else if constexpr (K == STST) {
    c.cycles += timing::stst;
    wr16(c, ra, status(c));
  } else if constexpr (K == LWPI) {
    c.cycles += timing::lwpi;
    c.wp = uint16_t(fetch(c) & 0xFFFE);
  } else if constexpr (K == LIMI) {
    c.cycles += timing::limi;
    set_status(c, ST_MASK, fetch(c) & ST_MASK);
  } else if constexpr (K == UNUSED) {  // >0320..>033F
    return illegal(c, host, op, at);
  } else if constexpr (K == IDLE) {
    c.cycles += timing::control;
    c.message = "IDLE at " + hex4(at);
    return Stop::Idle;
  } else if constexpr (K == RSET) {
    c.cycles += timing::control;
    set_status(c, ST_MASK, 0);
  } else if constexpr (K == RTWP) {
    rtwp(c);
  } else {  // CKON CKOF LREX
    c.cycles += timing::control;
  }
  return Stop::Running;
}

template <size_t... I>
constexpr std::array<Handler, sizeof...(I)> kinds(std::index_sequence<I...>) {
  return {&immediate<I>...};
}

}  // namespace

Handler decode_immediate(uint16_t op) {
  static constexpr auto handlers = kinds(std::make_index_sequence<KINDS>{});
  return handlers[(op >> 5) & 15];
}

}  // namespace mz7::sim::detail
