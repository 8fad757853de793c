// The one-operand instructions: BLWP B X CLR NEG INV INC INCT DEC DECT BL
// SWPB SETO ABS. All take a word operand.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind { BLWP, B, X, CLR, NEG, INV, INC, INCT, DEC, DECT, BL, SWPB, SETO, ABS };

// The instructions that read, change and write back their operand.
void modify(Cpu& c, unsigned kind, uint16_t a) {
  uint16_t v = rd16(c, a), r = 0, cv = 0;
  uint16_t affected = ST_ARITH;
  switch (kind) {
    case CLR: c.cycles += timing::clr; wr16(c, a, 0); return;
    case SETO: c.cycles += timing::seto; wr16(c, a, 0xFFFF); return;
    case SWPB: c.cycles += timing::swpb; wr16(c, a, uint16_t(v << 8 | v >> 8)); return;
    case INV: c.cycles += timing::inv; r = uint16_t(~v); affected = ST_CMP; break;
    case NEG: c.cycles += timing::neg; r = sub<uint16_t>(0, v, cv); break;
    case INC: c.cycles += timing::inc; r = add<uint16_t>(v, 1, 0, cv); break;
    case INCT: c.cycles += timing::inc; r = add<uint16_t>(v, 2, 0, cv); break;
    case DEC: c.cycles += timing::dec; r = sub<uint16_t>(v, 1, cv); break;
    case DECT: c.cycles += timing::dec; r = sub<uint16_t>(v, 2, cv); break;
    default: {  // ABS: the status compares the original value with zero
      bool negative = v & 0x8000;
      c.cycles += negative ? timing::abs_negative : timing::abs_positive;
      set_status(c, ST_ARITH, uint16_t(vs_zero(v) | (v == 0x8000 ? ST_OV : 0)));
      if (negative) wr16(c, a, uint16_t(-v));
      return;
    }
  }
  wr16(c, a, r);
  set_status(c, affected, uint16_t(vs_zero(r) | cv));
}

}  // namespace

Stop exec_single(Cpu& c, uint16_t op, uint16_t at) {
  unsigned kind = (op >> 6) & 15;
  if (kind > ABS) return illegal(c, op, at);  // >0780..>07FF
  uint16_t a = source_address(c, op, false);
  switch (kind) {
    case BLWP:
      c.cycles += timing::blwp;
      if (a == 0 && c.bus) [[unlikely]] return c.bus->reset(c, at);
      context_switch(c, rd16(c, a), rd16(c, uint16_t(a + 2)));
      break;
    case B:
      c.cycles += timing::b;
      c.pc = uint16_t(a & 0xFFFE);
      break;
    case BL:
      c.cycles += timing::bl;
      wr16(c, reg_addr(c, 11), c.pc);
      c.pc = uint16_t(a & 0xFFFE);
      break;
    case X:
      c.cycles += timing::x;
      c.x_pending = true;
      c.x_opcode = rd16(c, a);
      c.x_at = at;
      break;
    default:
      modify(c, kind, a);
      break;
  }
  return Stop::Running;
}

}  // namespace mz7::sim::detail
