// The CRU: single-bit SBO, SBZ, TB and the multi-bit LDCR, STCR. The bit
// address is bits 3..14 of R12 plus the displacement (or plus 0, 1, ... for
// the bits of LDCR and STCR, least significant bit first), 12 bits wide.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

unsigned cru_base(Cpu& c) { return (rd16(c, reg_addr(c, 12)) >> 1) & 0x0FFF; }

// The bit that a single-bit instruction's signed displacement names.
unsigned cru_bit(Cpu& c, uint16_t op) { return unsigned(cru_base(c) + int8_t(op & 0xFF)) & 0x0FFF; }

// The count field: 0 means 16; 1..8 bits move a byte operand, more a word.
unsigned cru_count(uint16_t op) {
  unsigned n = dest_reg(op);
  return n ? n : 16;
}

}  // namespace

Stop sbo(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::sbo;
  c.cru_out[cru_bit(c, op)] = true;
  return Stop::Running;
}

Stop sbz(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::sbz;
  c.cru_out[cru_bit(c, op)] = false;
  return Stop::Running;
}

Stop tb(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::tb;
  unsigned bit = cru_bit(c, op);
  if (c.bus) c.bus->cru_read(c, bit, 1);
  set_status(c, ST_EQ, c.cru_in[bit] ? ST_EQ : 0);
  return Stop::Running;
}

Stop ldcr(Cpu& c, Host&, uint16_t op, uint16_t) {
  unsigned n = cru_count(op);
  c.cycles += timing::ldcr(n);
  bool byte = n <= 8;
  uint16_t a = address(c, source_mode(op), source_reg(op), byte);
  uint16_t v = byte ? rd8(c, a) : rd16(c, a);
  unsigned base = cru_base(c);
  for (unsigned i = 0; i < n; ++i) c.cru_out[(base + i) & 0x0FFF] = (v >> i) & 1;
  set_status(c, byte ? uint16_t(ST_CMP | ST_OP) : ST_CMP,
             byte ? vs_zero_byte(uint8_t(v)) : vs_zero(v));
  return Stop::Running;
}

Stop stcr(Cpu& c, Host&, uint16_t op, uint16_t) {
  unsigned n = cru_count(op);
  c.cycles += timing::stcr(n);
  bool byte = n <= 8;
  uint16_t a = address(c, source_mode(op), source_reg(op), byte);
  unsigned base = cru_base(c);
  if (c.bus) c.bus->cru_read(c, base, n);
  uint16_t v = 0;
  for (unsigned i = 0; i < n; ++i) v = uint16_t(v | (c.cru_in[(base + i) & 0x0FFF] ? 1u << i : 0u));
  if (byte) {
    wr8(c, a, uint8_t(v));
    set_status(c, ST_CMP | ST_OP, vs_zero_byte(uint8_t(v)));
  } else {
    wr16(c, a, v);
    set_status(c, ST_CMP, vs_zero(v));
  }
  return Stop::Running;
}

}  // namespace mz7::sim::detail
