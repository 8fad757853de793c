// The register-immediate and control instructions: LI AI ANDI ORI CI STWP
// STST LWPI LIMI IDLE RSET RTWP CKON CKOF LREX. Their unused low bits are
// ignored, as the processor ignores them.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind { LI, AI, ANDI, ORI, CI, STWP, STST, LWPI, LIMI, UNUSED, IDLE, RSET, RTWP, CKON, CKOF, LREX };

void register_immediate(Cpu& c, unsigned kind, uint16_t ra) {
  uint16_t imm = fetch(c);
  uint16_t v = rd16(c, ra), r = 0, cv = 0;
  switch (kind) {
    case LI: c.cycles += timing::li; r = imm; break;
    case AI: c.cycles += timing::ai; r = add<uint16_t>(v, imm, 0, cv); break;
    case ANDI: c.cycles += timing::andi; r = uint16_t(v & imm); break;
    case ORI: c.cycles += timing::ori; r = uint16_t(v | imm); break;
    default:  // CI
      c.cycles += timing::ci;
      set_status(c, ST_CMP, compare<uint16_t>(v, imm));
      return;
  }
  wr16(c, ra, r);
  set_status(c, kind == AI ? ST_ARITH : ST_CMP, uint16_t(vs_zero(r) | cv));
}

void rtwp(Cpu& c) {
  c.cycles += timing::rtwp;
  uint16_t st = rd16(c, reg_addr(c, 15));
  uint16_t pc = rd16(c, reg_addr(c, 14));
  uint16_t wp = rd16(c, reg_addr(c, 13));
  c.st = uint16_t(st & ST_IMPLEMENTED);
  c.pc = uint16_t(pc & 0xFFFE);
  c.wp = uint16_t(wp & 0xFFFE);
}

}  // namespace

Stop exec_immediate(Cpu& c, uint16_t op, uint16_t at) {
  unsigned kind = (op >> 5) & 15;
  uint16_t ra = reg_addr(c, op & 15);
  switch (kind) {
    case STWP: c.cycles += timing::stwp; wr16(c, ra, c.wp); break;
    case STST: c.cycles += timing::stst; wr16(c, ra, c.st); break;
    case LWPI: c.cycles += timing::lwpi; c.wp = uint16_t(fetch(c) & 0xFFFE); break;
    case LIMI: c.cycles += timing::limi; set_status(c, ST_MASK, fetch(c) & ST_MASK); break;
    case UNUSED: return illegal(c, op, at);  // >0320..>033F
    case IDLE:
      c.cycles += timing::control;
      c.message = "IDLE at " + hex4(at);
      return Stop::Idle;
    case RSET: c.cycles += timing::control; set_status(c, ST_MASK, 0); break;
    case RTWP: rtwp(c); break;
    case CKON: case CKOF: case LREX: c.cycles += timing::control; break;
    default: register_immediate(c, kind, ra); break;
  }
  return Stop::Running;
}

}  // namespace mz7::sim::detail
