// The CRU: single-bit SBO, SBZ, TB and the multi-bit LDCR, STCR. The bit
// address is bits 3..14 of R12 plus the displacement (or plus 0, 1, ... for
// the bits of LDCR and STCR, least significant bit first), 12 bits wide.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

template <Memory Mem>
unsigned cru_base(Cpu& c) { return (rd_reg<Mem>(c, reg_addr(c, 12)) >> 1) & 0x0FFF; }

// The bit that a single-bit instruction's signed displacement names.
template <Memory Mem>
unsigned cru_bit(Cpu& c, uint16_t op) { return unsigned(cru_base<Mem>(c) + int8_t(op & 0xFF)) & 0x0FFF; }

// The count field: 0 means 16; 1..8 bits move a byte operand, more a word.
unsigned cru_count(uint16_t op) {
  unsigned n = dest_reg(op);
  return n ? n : 16;
}

}  // namespace

template <Memory Mem>
Stop sbo(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::sbo;
  c.cru_out[cru_bit<Mem>(c, op)] = true;
  return proceed<Mem>(c);
}

template <Memory Mem>
Stop sbz(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::sbz;
  c.cru_out[cru_bit<Mem>(c, op)] = false;
  return proceed<Mem>(c);
}

template <Memory Mem>
Stop tb(Cpu& c, Host&, uint16_t op, uint16_t) {
  c.cycles += timing::tb;
  unsigned bit = cru_bit<Mem>(c, op);
  if (c.bus) c.bus->cru_read(c, bit, 1);
  set_status(c, ST_EQ, c.cru_in[bit] ? ST_EQ : 0);
  return proceed<Mem>(c);
}

template <Memory Mem>
Stop ldcr(Cpu& c, Host&, uint16_t op, uint16_t) {
  unsigned n = cru_count(op);
  c.cycles += timing::ldcr(n);
  bool byte = n <= 8;
  uint16_t a = address<Mem>(c, source_mode(op), source_reg(op), byte);
  uint16_t v = byte ? rd8<Mem>(c, a) : rd16<Mem>(c, a);
  unsigned base = cru_base<Mem>(c);
  for (unsigned i = 0; i < n; ++i) c.cru_out[(base + i) & 0x0FFF] = (v >> i) & 1;
  set_status(c, byte ? uint16_t(ST_CMP | ST_OP) : ST_CMP,
             byte ? vs_zero_byte(uint8_t(v)) : vs_zero(v));
  return proceed<Mem>(c);
}

template <Memory Mem>
Stop stcr(Cpu& c, Host&, uint16_t op, uint16_t) {
  unsigned n = cru_count(op);
  c.cycles += timing::stcr(n);
  bool byte = n <= 8;
  uint16_t a = address<Mem>(c, source_mode(op), source_reg(op), byte);
  unsigned base = cru_base<Mem>(c);
  if (c.bus) c.bus->cru_read(c, base, n);
  uint16_t v = 0;
  for (unsigned i = 0; i < n; ++i) v = uint16_t(v | (c.cru_in[(base + i) & 0x0FFF] ? 1u << i : 0u));
  if (byte) {
    wr8<Mem>(c, a, uint8_t(v));
    set_status(c, ST_CMP | ST_OP, vs_zero_byte(uint8_t(v)));
  } else {
    wr16<Mem>(c, a, v);
    set_status(c, ST_CMP, vs_zero(v));
  }
  return proceed<Mem>(c);
}

#define MZ7_CRU_HANDLER(name)                                               \
  template Stop name<Memory::Plain>(Cpu&, Host&, uint16_t, uint16_t); \
  template Stop name<Memory::Watched>(Cpu&, Host&, uint16_t, uint16_t); \
  template Stop name<Memory::Machine>(Cpu&, Host&, uint16_t, uint16_t); \
  template Stop name<Memory::MachinePlainWs>(Cpu&, Host&, uint16_t, uint16_t);
MZ7_CRU_HANDLER(sbo)
MZ7_CRU_HANDLER(sbz)
MZ7_CRU_HANDLER(tb)
MZ7_CRU_HANDLER(ldcr)
MZ7_CRU_HANDLER(stcr)
#undef MZ7_CRU_HANDLER

}  // namespace mz7::sim::detail
