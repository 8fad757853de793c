// What the instruction groups share: memory access, instruction-stream
// fetches, operand addressing and the status-bit rules, plus the entry
// point of each instruction group. Internal to the simulator library.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "sim.h"

namespace mz7::sim::detail {

// ---- memory -------------------------------------------------------------
// Every access of an instruction goes through these four: the page's wait
// states are added (0 on the bare processor) and pages marked slow go to the
// machine's bus; plain RAM goes straight to the array.
inline uint16_t peek16(const Cpu& c, uint16_t addr) {
  return uint16_t(c.mem[addr & 0xFFFE] << 8 | c.mem[addr | 1]);
}
inline uint16_t rd16(Cpu& c, uint16_t addr) {
  unsigned page = addr >> 8;
  c.cycles += c.page_wait[page];
  if (c.page_io[page] & IO_READ) [[unlikely]] return c.bus->read_word(c, uint16_t(addr & 0xFFFE));
  return peek16(c, addr);
}
inline void wr16(Cpu& c, uint16_t addr, uint16_t v) {
  unsigned page = addr >> 8;
  c.cycles += c.page_wait[page];
  if (c.page_io[page] & IO_WRITE) [[unlikely]] return c.bus->write_word(c, uint16_t(addr & 0xFFFE), v);
  c.mem[addr & 0xFFFE] = uint8_t(v >> 8);
  c.mem[addr | 1] = uint8_t(v);
}
inline uint8_t rd8(Cpu& c, uint16_t addr) {
  unsigned page = addr >> 8;
  c.cycles += c.page_wait[page];
  if (c.page_io[page] & IO_READ) [[unlikely]] return c.bus->read_byte(c, addr);
  return c.mem[addr];
}
inline void wr8(Cpu& c, uint16_t addr, uint8_t v) {
  unsigned page = addr >> 8;
  c.cycles += c.page_wait[page];
  if (c.page_io[page] & IO_WRITE) [[unlikely]] return c.bus->write_byte(c, addr, v);
  c.mem[addr] = v;
}
inline uint16_t reg_addr(const Cpu& c, unsigned n) { return uint16_t(c.wp + 2 * n); }
inline uint16_t fetch(Cpu& c) {
  uint16_t w = rd16(c, c.pc);
  c.pc = uint16_t((c.pc & 0xFFFE) + 2);
  return w;
}

// Effective address of a general operand: mode T (0 Rn, 1 *Rn, 2 @addr or
// @addr(Rn), 3 *Rn+) and register field S, with the address-modification
// cycles. *Rn+ steps by 1 for bytes and 2 for words; @addr(R0) is @addr.
inline uint16_t address(Cpu& c, unsigned mode, unsigned r, bool byte) {
  uint16_t ra = reg_addr(c, r);
  switch (mode) {
    case 0:
      return ra;
    case 1:
      c.cycles += 4;
      return rd16(c, ra);
    case 2: {
      c.cycles += 8;
      uint16_t a = fetch(c);
      return r ? uint16_t(a + rd16(c, ra)) : a;
    }
    default: {
      c.cycles += byte ? 6 : 8;
      uint16_t a = rd16(c, ra);
      wr16(c, ra, uint16_t(a + (byte ? 1 : 2)));
      return a;
    }
  }
}
// Source operand fields of a general operand (bits 10..15 of the opcode).
inline uint16_t source_address(Cpu& c, uint16_t op, bool byte) {
  return address(c, (op >> 4) & 3, op & 15, byte);
}

// ---- status ------------------------------------------------------------
constexpr uint16_t ST_CMP = ST_LGT | ST_AGT | ST_EQ;
constexpr uint16_t ST_ARITH = ST_CMP | ST_C | ST_OV;
constexpr uint16_t ST_MASK = 0x000F;        // interrupt mask
constexpr uint16_t ST_IMPLEMENTED = 0xFE0F;  // bits 7..11 do not exist

inline void set_status(Cpu& c, uint16_t affected, uint16_t bits) {
  c.st = uint16_t((c.st & ~affected) | bits);
}
inline uint16_t parity(uint8_t b) { return std::popcount(b) & 1 ? ST_OP : 0; }

// L>, A> and EQ of a value compared with zero.
inline uint16_t vs_zero(uint16_t v) {
  if (v == 0) return ST_EQ;
  return int16_t(v) > 0 ? uint16_t(ST_LGT | ST_AGT) : uint16_t(ST_LGT);
}
inline uint16_t vs_zero_byte(uint8_t v) {
  uint16_t cmp = v == 0 ? uint16_t(ST_EQ) : int8_t(v) > 0 ? uint16_t(ST_LGT | ST_AGT) : uint16_t(ST_LGT);
  return uint16_t(cmp | parity(v));
}

// L>, A> and EQ of a comparison of a with b ("a greater than b").
template <class U>
uint16_t compare(U a, U b) {
  using S = std::make_signed_t<U>;
  uint16_t st = 0;
  if (a > b) st |= ST_LGT;
  if (S(a) > S(b)) st |= ST_AGT;
  if (a == b) st |= ST_EQ;
  return st;
}

// a + b + carry_in with the carry out of the top bit and the overflow.
template <class U>
U add(U a, U b, unsigned carry_in, uint16_t& carry_ov) {
  constexpr unsigned bits = sizeof(U) * 8;
  constexpr uint32_t top = 1u << (bits - 1);
  uint32_t sum = uint32_t(a) + uint32_t(b) + carry_in;
  U r = U(sum);
  carry_ov = uint16_t(((sum >> bits) & 1 ? ST_C : 0) |
                      ((~(uint32_t(a) ^ b) & (uint32_t(a) ^ r) & top) ? ST_OV : 0));
  return r;
}
// a - b, done as a + ~b + 1: carry set when there is no borrow.
template <class U>
U sub(U a, U b, uint16_t& carry_ov) {
  return add<U>(a, U(~b), 1, carry_ov);
}

// ---- messages -------------------------------------------------------------
std::string hex4(uint16_t v);  // ">1A2B"

// ---- instruction groups -----------------------------------------------------
// Each executes one decoded instruction whose opcode has been fetched; `at`
// is its address, for messages.
Stop exec_dual(Cpu& c, uint16_t op);              // >4000..>FFFF
Stop exec_dual_register(Cpu& c, uint16_t op, Host& host, uint16_t at);  // >2000..>3FFF
Stop exec_single(Cpu& c, uint16_t op, uint16_t at);  // >0400..>07FF
Stop exec_shift(Cpu& c, uint16_t op);             // >0800..>0BFF
Stop exec_jump_cru(Cpu& c, uint16_t op);          // >1000..>1FFF
Stop exec_immediate(Cpu& c, uint16_t op, uint16_t at);  // >0200..>03FF
Stop illegal(Cpu& c, uint16_t op, uint16_t at);

// The CRU instructions (SBO SBZ TB with a displacement, LDCR STCR).
void cru_bit(Cpu& c, unsigned kind, int8_t disp);  // kind: 13 SBO, 14 SBZ, 15 TB
void ldcr(Cpu& c, uint16_t op);
void stcr(Cpu& c, uint16_t op);

// Context switches (BLWP, XOP, interrupts alike): the new WP and PC, with
// the old WP, PC and ST saved in the new R13, R14, R15.
void context_switch(Cpu& c, uint16_t new_wp, uint16_t new_pc);
// XOP 15: the host service in R0 with R1 as its operand.
Stop trap(Cpu& c, Host& host, uint16_t at);

}  // namespace mz7::sim::detail
