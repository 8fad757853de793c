// The two-operand instructions with general source and destination:
// SZC S C A MOV SOC and their byte forms. A byte operand in a register is
// the register's high byte (the byte at WP+2n); at an odd address in memory
// it is the low byte of that word.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind { SZC = 2, S = 3, C = 4, A = 5, MOV = 6, SOC = 7 };

// Computes the result of a word or byte operation and its status bits.
// Returns false when nothing is to be written (compare).
template <class U>
bool operate(unsigned kind, U s, U d, U& r, uint16_t& affected, uint16_t& bits) {
  constexpr bool byte = sizeof(U) == 1;
  auto zero = [](U v) { return byte ? vs_zero_byte(uint8_t(v)) : vs_zero(uint16_t(v)); };
  uint16_t cv = 0;
  affected = byte ? uint16_t(ST_CMP | ST_OP) : ST_CMP;
  switch (kind) {
    case SZC: r = U(d & ~s); break;
    case S: r = sub<U>(d, s, cv); affected |= ST_C | ST_OV; break;
    case C:
      bits = uint16_t(compare<U>(s, d) | (byte ? parity(uint8_t(s)) : 0));
      return false;
    case A: r = add<U>(d, s, 0, cv); affected |= ST_C | ST_OV; break;
    case MOV: r = s; break;
    default: r = U(d | s); break;
  }
  bits = uint16_t(zero(r) | cv);
  return true;
}

}  // namespace

Stop exec_dual(Cpu& c, uint16_t op) {
  unsigned kind = op >> 13;
  bool byte = op & 0x1000;
  c.cycles += timing::dual;
  uint16_t sa = source_address(c, op, byte);
  uint16_t affected = 0, bits = 0;
  if (byte) {
    uint8_t s = rd8(c, sa);
    uint16_t da = address(c, (op >> 10) & 3, (op >> 6) & 15, true);
    uint8_t r = 0;
    if (operate<uint8_t>(kind, s, rd8(c, da), r, affected, bits)) wr8(c, da, r);
  } else {
    uint16_t s = rd16(c, sa);
    uint16_t da = address(c, (op >> 10) & 3, (op >> 6) & 15, false);
    uint16_t r = 0;
    if (operate<uint16_t>(kind, s, rd16(c, da), r, affected, bits)) wr16(c, da, r);
  }
  set_status(c, affected, bits);
  return Stop::Running;
}

}  // namespace mz7::sim::detail
