// What the instruction groups share: memory access, instruction-stream
// fetches, operand addressing and the status-bit rules, the handler type
// and each instruction group's decoder. Internal to the simulator library.
//
// Every instruction is run by a handler taken from a table indexed by the
// opcode word (handlers.cpp). A handler is a function made for one form of
// an instruction: its operation, byte or word, and its operands' address
// modes are template arguments, so that it does no decoding of its own
// beyond taking the register numbers out of the opcode.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "sim.h"

namespace mz7::sim::detail {

// ---- memory -------------------------------------------------------------
// Every access of the processor to memory goes through rd16, wr16, rd8 and
// wr8, always inlined. Which memory they see is a template argument of every handler, so
// that the bare processor, all RAM, pays nothing for the machines:
enum class Memory {
  Plain,    // the array alone, no wait states (Cpu::bus not set)
  Watched,  // the array, each write compared with the word that Cpu::watch
            // names (Cpu::bus not set, a watch set)
  Machine,  // each access adds its page's wait states, and the pages that
            // the machine marks slow go to its bus (Cpu::bus set)
  MachinePlainWs,  // the same with the workspace in plain pages
                   // (Cpu::workspace_plain): its registers straight
  Probed,   // inside a MachinePlainWs handler, after it has looked at the
            // pages: the wait states and the array, never the bus
};
// Machine or MachinePlainWs.
constexpr bool on_machine(Memory m) { return m == Memory::Machine || m == Memory::MachinePlainWs; }
// The memory for the registers of a workspace just switched to: one that
// may not be plain.
constexpr Memory any_workspace(Memory m) { return m == Memory::MachinePlainWs ? Memory::Machine : m; }

// A word is stored high byte first; it is moved as one host word, turned
// round on a little-endian host.
inline uint16_t big_endian(uint16_t w) {
  if constexpr (std::endian::native == std::endian::little) return uint16_t(w << 8 | w >> 8);
  return w;
}
// The 256-byte page of an address, shifted as a 32-bit word (the
// compiler would otherwise shift 16 bits and widen them again).
[[gnu::always_inline]] inline unsigned page_of(uint16_t addr) { return uint8_t(addr >> 8); }
// The word in the array, without devices or wait states.
[[gnu::always_inline]] inline uint16_t peek16(const Cpu& c, uint16_t addr) {
  uint16_t w;
  std::memcpy(&w, &c.mem[addr & 0xFFFE], sizeof w);
  return big_endian(w);
}
// The accesses that a machine's page tables send to its bus, kept out of
// line so that the accesses to its RAM stay small enough to be inlined.
[[gnu::noinline]] uint16_t bus_read_word(Cpu& c, uint16_t addr);
[[gnu::noinline]] void bus_write_word(Cpu& c, uint16_t addr, uint16_t v);
[[gnu::noinline]] uint8_t bus_read_byte(Cpu& c, uint16_t addr);
[[gnu::noinline]] void bus_write_byte(Cpu& c, uint16_t addr, uint8_t v);

// A write to the watched word, from `before` to `now`: a move to below
// the limit trips the watch, and so does a move down past address 0 from
// at or above it (`now` above `before` by more than half the address
// space). The common moves, a push down or a pop up above the limit, are
// decided by the first test. Inline, with no call, so that the handlers
// stay leaves.
[[gnu::always_inline]] inline void check_watch(Cpu& c, uint16_t before, uint16_t now) {
  if (now >= c.watch_limit) {
    if (now <= before || uint16_t(now - before) <= 0x8000) return;
    if (before < c.watch_limit) return;
  }
  c.watch = Cpu::no_watch;
  c.watch_tripped = true;
  c.event = Cpu::event_raised;
}
inline bool watched(const Cpu& c, uint16_t addr) { return (addr & 0xFFFE) == c.watch; }

template <Memory Mem>
[[gnu::always_inline]] inline uint16_t rd16(Cpu& c, uint16_t addr) {
  if constexpr (Mem == Memory::Probed) c.cycles += c.page_wait[page_of(addr)];
  if constexpr (on_machine(Mem)) {
    unsigned page = page_of(addr);
    c.cycles += c.page_wait[page];
    if (c.page_io[page] & IO_READ) [[unlikely]] return bus_read_word(c, addr);
  }
  return peek16(c, addr);
}
template <Memory Mem>
[[gnu::always_inline]] inline void wr16(Cpu& c, uint16_t addr, uint16_t v) {
  if constexpr (Mem == Memory::Probed) c.cycles += c.page_wait[page_of(addr)];
  if constexpr (on_machine(Mem)) {
    unsigned page = page_of(addr);
    c.cycles += c.page_wait[page];
    if (c.page_io[page] & IO_WRITE) [[unlikely]] return bus_write_word(c, addr, v);
  }
  uint16_t w = big_endian(v);
  if constexpr (Mem == Memory::Watched) {
    if (watched(c, addr)) [[unlikely]] {
      uint16_t before = peek16(c, addr);
      std::memcpy(&c.mem[addr & 0xFFFE], &w, sizeof w);
      return check_watch(c, before, v);
    }
  }
  std::memcpy(&c.mem[addr & 0xFFFE], &w, sizeof w);
}
template <Memory Mem>
[[gnu::always_inline]] inline uint8_t rd8(Cpu& c, uint16_t addr) {
  if constexpr (Mem == Memory::Probed) c.cycles += c.page_wait[page_of(addr)];
  if constexpr (on_machine(Mem)) {
    unsigned page = page_of(addr);
    c.cycles += c.page_wait[page];
    if (c.page_io[page] & IO_READ) [[unlikely]] return bus_read_byte(c, addr);
  }
  return c.mem[addr];
}
template <Memory Mem>
[[gnu::always_inline]] inline void wr8(Cpu& c, uint16_t addr, uint8_t v) {
  if constexpr (Mem == Memory::Probed) c.cycles += c.page_wait[page_of(addr)];
  if constexpr (on_machine(Mem)) {
    unsigned page = page_of(addr);
    c.cycles += c.page_wait[page];
    if (c.page_io[page] & IO_WRITE) [[unlikely]] return bus_write_byte(c, addr, v);
  }
  if constexpr (Mem == Memory::Watched) {
    if (watched(c, addr)) [[unlikely]] {
      uint16_t before = peek16(c, addr);
      c.mem[addr] = v;
      return check_watch(c, before, peek16(c, addr));
    }
  }
  c.mem[addr] = v;
}

inline uint16_t reg_addr(const Cpu& c, unsigned n) { return uint16_t(c.wp + 2 * n); }

// Workspace registers, at addresses from reg_addr: on a machine whose
// workspace is in plain pages (Cpu::workspace_plain), straight to the
// array, as rd16 and wr16 would reach them there; with MachinePlainWs
// without looking.
inline bool page_plain(const Cpu& c, unsigned page) { return (c.page_wait[page] | c.page_io[page]) == 0; }
inline void note_workspace(Cpu& c) {
  c.workspace_plain = page_plain(c, c.wp >> 8) && page_plain(c, uint16_t(c.wp + 31) >> 8);
}
template <Memory Mem>
[[gnu::always_inline]] inline uint16_t rd_reg(Cpu& c, uint16_t ra) {
  if constexpr (Mem == Memory::MachinePlainWs || Mem == Memory::Probed) return rd16<Memory::Plain>(c, ra);
  if constexpr (Mem == Memory::Machine)
    if (c.workspace_plain) return rd16<Memory::Plain>(c, ra);
  return rd16<Mem>(c, ra);
}
template <Memory Mem>
[[gnu::always_inline]] inline void wr_reg(Cpu& c, uint16_t ra, uint16_t v) {
  if constexpr (Mem == Memory::MachinePlainWs || Mem == Memory::Probed) return wr16<Memory::Plain>(c, ra, v);
  if constexpr (Mem == Memory::Machine)
    if (c.workspace_plain) return wr16<Memory::Plain>(c, ra, v);
  wr16<Mem>(c, ra, v);
}
template <Memory Mem>
[[gnu::always_inline]] inline uint8_t rd_reg8(Cpu& c, uint16_t ra) {
  if constexpr (Mem == Memory::MachinePlainWs || Mem == Memory::Probed) return rd8<Memory::Plain>(c, ra);
  if constexpr (Mem == Memory::Machine)
    if (c.workspace_plain) return rd8<Memory::Plain>(c, ra);
  return rd8<Mem>(c, ra);
}
template <Memory Mem>
[[gnu::always_inline]] inline void wr_reg8(Cpu& c, uint16_t ra, uint8_t v) {
  if constexpr (Mem == Memory::MachinePlainWs || Mem == Memory::Probed) return wr8<Memory::Plain>(c, ra, v);
  if constexpr (Mem == Memory::Machine)
    if (c.workspace_plain) return wr8<Memory::Plain>(c, ra, v);
  wr8<Mem>(c, ra, v);
}
// Workspace pointer changes: LWPI, RTWP and the context switches. On a
// machine the change is an event, after which the run's loop takes the
// handlers for the new workspace.
template <Memory Mem>
inline void set_wp(Cpu& c, uint16_t wp) {
  c.wp = uint16_t(wp & 0xFFFE);
  if constexpr (on_machine(Mem)) {
    note_workspace(c);
    c.event = Cpu::event_raised;
  }
}
template <Memory Mem>
[[gnu::always_inline]] inline uint16_t fetch(Cpu& c) {
  uint16_t a = uint16_t(c.pc & 0xFFFE);
  c.pc = uint16_t(a + 2);
  return rd16<Mem>(c, a);
}

// ---- the machine's handlers for a workspace in plain pages ----------------
// The instructions that most programs run most are made without a call on
// their way, so that they need no frame: before each access outside the
// workspace they look at its page, and when the bus would take it they put
// back what they changed (an autoincremented register, the PC past a word
// they fetched; their cycles they add only at the end) and hand the
// instruction to the handler that calls the bus (redo). Looking at a page
// that the instruction then leaves alone is no harm: the other handler
// does the same instruction.
constexpr uint32_t TO_BUS = 0x10000;

// Whether an access to a of the kinds io (IO_READ, IO_WRITE) can be made
// straight; a register's always can.
template <unsigned M>
[[gnu::always_inline]] inline bool straight(const Cpu& c, uint16_t a, uint8_t io);
// The next word of the instruction stream, its wait states added to
// cycles, or TO_BUS.
[[gnu::always_inline]] inline uint32_t fast_fetch(Cpu& c, uint64_t& cycles) {
  uint16_t a = uint16_t(c.pc & 0xFFFE);
  unsigned page = page_of(a);
  if (c.page_io[page] & IO_READ) [[unlikely]] return TO_BUS;
  c.pc = uint16_t(a + 2);
  cycles += c.page_wait[page];
  return peek16(c, a);
}
// The effective address of a general operand in mode M, as
// operand_address forms it, or TO_BUS for a word from the bus.
template <unsigned M, bool Byte>
[[gnu::always_inline]] inline uint32_t fast_address(Cpu& c, unsigned r, uint64_t& cycles);
// After fast_address gave a: puts back what it changed.
template <unsigned M>
[[gnu::always_inline]] inline void undo_address(Cpu& c, unsigned r, uint16_t a);
// The operand at a (straight), its wait states added to cycles.
template <unsigned M, bool Byte>
[[gnu::always_inline]] inline uint16_t fast_read(Cpu& c, uint16_t a, uint64_t& cycles);
// Runs the instruction with the handler that calls the bus (handlers.cpp).
[[gnu::noinline]] Stop redo(Cpu& c, Host& host, uint16_t op, uint16_t at);

// ---- handlers -------------------------------------------------------------
// Runs one instruction whose opcode op has been fetched from at (X runs
// its operand's opcode with at the X's address). Returns Stop::Running
// unless the instruction ends the run, or X_LEFT after an X.
using Handler = Stop (*)(Cpu& c, Host& host, uint16_t op, uint16_t at);

// What a handler returns when its instruction goes on to the next: on the
// bare processor Stop::Running; with a watch or a bus, Cpu::event, which
// either may have raised during the instruction (the run's loop then
// leaves its inner loop to see to it).
template <Memory Mem>
[[gnu::always_inline]] inline Stop proceed(const Cpu& c) {
  if constexpr (Mem == Memory::Plain) return Stop::Running;
  else return c.event;
}

// What X's handler returns: it has left an instruction in Cpu::x_opcode,
// which the next step runs instead of fetching one. Not a Stop of the
// public interface: the loop keeps it off its path for the instructions
// that go on to the next.
constexpr Stop X_LEFT = static_cast<Stop>(-1);

// The handler of each of the 65,536 opcode words.
template <Memory Mem>
const Handler* handler_table();

// Each group's decoder gives the handler of an opcode of its range.
template <Memory Mem> Handler decode_dual(uint16_t op);           // >4000..>FFFF
template <Memory Mem> Handler decode_dual_register(uint16_t op);  // >2000..>3FFF
template <Memory Mem> Handler decode_jump_cru(uint16_t op);       // >1000..>1FFF
template <Memory Mem> Handler decode_shift(uint16_t op);          // >0800..>0BFF
template <Memory Mem> Handler decode_single(uint16_t op);         // >0400..>07FF
template <Memory Mem> Handler decode_immediate(uint16_t op);      // >0200..>03FF
Stop illegal(Cpu& c, Host& host, uint16_t op, uint16_t at);

// (The .cpp file that defines each template of Memory makes it for each.)

// ---- operands ---------------------------------------------------------------
// General operand address modes (the T fields of the opcode).
enum Mode : unsigned {
  REGISTER = 0,  // Rn
  INDIRECT = 1,  // *Rn
  SYMBOLIC = 2,  // @addr, or @addr(Rn) indexed when n is not 0
  AUTOINC = 3,   // *Rn+: steps by 1 for bytes, by 2 for words
};

// Clock cycles of computing an operand's address (see timing.h).
constexpr uint64_t address_cycles(unsigned mode, bool byte) {
  return mode == REGISTER ? 0 : mode == INDIRECT ? 4 : mode == SYMBOLIC ? 8 : byte ? 6 : 8;
}

// Effective address of a general operand in mode M with register field r;
// the cycles are the caller's (address_cycles).
template <Memory Mem, unsigned M, bool Byte>
[[gnu::always_inline]] inline uint16_t operand_address(Cpu& c, unsigned r) {
  uint16_t ra = reg_addr(c, r);
  if constexpr (M == REGISTER) {
    return ra;
  } else if constexpr (M == INDIRECT) {
    return rd_reg<Mem>(c, ra);
  } else if constexpr (M == SYMBOLIC) {
    uint16_t a = fetch<Mem>(c);
    return r ? uint16_t(a + rd_reg<Mem>(c, ra)) : a;
  } else {
    uint16_t a = rd_reg<Mem>(c, ra);
    wr_reg<Mem>(c, ra, uint16_t(a + (Byte ? 1 : 2)));
    return a;
  }
}

template <unsigned M>
[[gnu::always_inline]] inline bool straight(const Cpu& c, uint16_t a, uint8_t io) {
  if constexpr (M == REGISTER) return true;
  else return !(c.page_io[page_of(a)] & io);
}
template <unsigned M, bool Byte>
[[gnu::always_inline]] inline uint32_t fast_address(Cpu& c, unsigned r, uint64_t& cycles) {
  if constexpr (M == SYMBOLIC) {
    uint32_t a = fast_fetch(c, cycles);
    if (a == TO_BUS) [[unlikely]] return TO_BUS;
    return r ? uint16_t(a + rd_reg<Memory::Probed>(c, reg_addr(c, r))) : a;
  } else {
    return operand_address<Memory::Probed, M, Byte>(c, r);  // registers only
  }
}
template <unsigned M>
[[gnu::always_inline]] inline void undo_address(Cpu& c, unsigned r, uint16_t a) {
  if constexpr (M == AUTOINC) wr_reg<Memory::Probed>(c, reg_addr(c, r), a);
  if constexpr (M == SYMBOLIC) c.pc = uint16_t(c.pc - 2);
}
template <unsigned M, bool Byte>
[[gnu::always_inline]] inline uint16_t fast_read(Cpu& c, uint16_t a, uint64_t& cycles) {
  if constexpr (M != REGISTER) cycles += c.page_wait[page_of(a)];
  if constexpr (Byte) return c.mem[a];
  else return peek16(c, a);
}

// The operand at an address from operand_address in mode M: a register's
// through rd_reg and wr_reg.
template <Memory Mem, unsigned M>
[[gnu::always_inline]] inline uint16_t rd_operand(Cpu& c, uint16_t a) {
  return M == REGISTER ? rd_reg<Mem>(c, a) : rd16<Mem>(c, a);
}
template <Memory Mem, unsigned M>
[[gnu::always_inline]] inline void wr_operand(Cpu& c, uint16_t a, uint16_t v) {
  if constexpr (M == REGISTER) wr_reg<Mem>(c, a, v);
  else wr16<Mem>(c, a, v);
}
template <Memory Mem, unsigned M>
[[gnu::always_inline]] inline uint8_t rd_operand8(Cpu& c, uint16_t a) {
  return M == REGISTER ? rd_reg8<Mem>(c, a) : rd8<Mem>(c, a);
}
template <Memory Mem, unsigned M>
[[gnu::always_inline]] inline void wr_operand8(Cpu& c, uint16_t a, uint8_t v) {
  if constexpr (M == REGISTER) wr_reg8<Mem>(c, a, v);
  else wr8<Mem>(c, a, v);
}

// The same with the mode known only when running, cycles included: for
// the few instructions whose operand size is decided by a count (LDCR, STCR).
template <Memory Mem>
uint16_t address(Cpu& c, unsigned mode, unsigned r, bool byte) {
  c.cycles += address_cycles(mode, byte);
  switch (mode) {
    case REGISTER: return reg_addr(c, r);
    case INDIRECT: return operand_address<Mem, INDIRECT, false>(c, r);
    case SYMBOLIC: return operand_address<Mem, SYMBOLIC, false>(c, r);
    default:
      return byte ? operand_address<Mem, AUTOINC, true>(c, r) : operand_address<Mem, AUTOINC, false>(c, r);
  }
}

// Source operand fields of an opcode (bits 10..15) and destination or
// register field (bits 6..9).
inline unsigned source_reg(uint16_t op) { return op & 15; }
inline unsigned source_mode(uint16_t op) { return (op >> 4) & 3; }
inline unsigned dest_reg(uint16_t op) { return (op >> 6) & 15; }

// ---- status ------------------------------------------------------------
constexpr uint16_t ST_CMP = ST_LGT | ST_AGT | ST_EQ;
constexpr uint16_t ST_ARITH = ST_CMP | ST_C | ST_OV;
constexpr uint16_t ST_MASK = 0x000F;        // interrupt mask
constexpr uint16_t ST_IMPLEMENTED = 0xFE0F;  // bits 7..11 do not exist

constexpr uint16_t parity(uint8_t b) { return std::popcount(b) & 1 ? ST_OP : 0; }

// L>, A> and EQ of every word compared with zero, and the same with the
// odd-parity bit for every byte (status.cpp): nearly every instruction
// sets them, and a look-up is the cheapest way.
extern const std::array<uint16_t, 65536> word_vs_zero;
extern const std::array<uint16_t, 256> byte_vs_zero;
inline uint16_t vs_zero(uint16_t v) { return word_vs_zero[v]; }
inline uint16_t vs_zero_byte(uint8_t v) { return byte_vs_zero[v]; }

// Status bits left to be worked out (Cpu::cmp_value, Cpu::carry_value):
// nearly every instruction sets them, and the next one sets them again
// before anything reads them, so a result or a pair of operands is kept
// instead, and the bits made from it only when read.
constexpr uint64_t CARRY_OF_ADD = 1ull << 32, CARRY_OF_SUB = 1ull << 33;

// Puts L>, A> and EQ left in Cpu::cmp_value into st.
inline void settle_cmp(Cpu& c) {
  if (c.cmp_value != Cpu::cmp_none) [[unlikely]] {
    c.st = uint16_t((c.st & ~ST_CMP) | vs_zero(uint16_t(c.cmp_value)));
    c.cmp_value = Cpu::cmp_none;
  }
}
// Puts C and OV left in Cpu::carry_value into st.
void settle_carry_now(Cpu& c);  // status.cpp
inline void settle_carry(Cpu& c) {
  if (c.carry_value) [[unlikely]] settle_carry_now(c);
}
inline void settle_status(Cpu& c) {
  settle_cmp(c);
  settle_carry(c);
}
// The status register's bits as they are.
inline uint16_t status(Cpu& c) {
  settle_status(c);
  return c.st;
}
// Sets the bits affected to bits. Bits left to be worked out are dropped
// when all of their group (L> A> EQ, or C OV) are set here, and settled
// first when only some are.
inline void set_status(Cpu& c, uint16_t affected, uint16_t bits) {
  constexpr uint16_t carry_ov = ST_C | ST_OV;
  if ((affected & ST_CMP) == ST_CMP)
    c.cmp_value = Cpu::cmp_none;
  else if (affected & ST_CMP)
    settle_cmp(c);
  if ((affected & carry_ov) == carry_ov)
    c.carry_value = 0;
  else if (affected & carry_ov)
    settle_carry(c);
  c.st = uint16_t((c.st & ~affected) | bits);
}
// L>, A> and EQ of a word result compared with zero.
inline void set_status_vs_zero(Cpu& c, uint16_t r) { c.cmp_value = r; }
// C and OV of the word addition a + b, or subtraction a - b.
inline void set_carry_of_add(Cpu& c, uint16_t a, uint16_t b) {
  c.carry_value = CARRY_OF_ADD | uint32_t(a) << 16 | b;
}
inline void set_carry_of_sub(Cpu& c, uint16_t a, uint16_t b) {
  c.carry_value = CARRY_OF_SUB | uint32_t(a) << 16 | b;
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

// a + b with the carry out of the top bit and the overflow, done with the
// host's own carry and overflow flags (the compiler's checked arithmetic).
template <class U>
U add(U a, U b, uint16_t& carry_ov) {
  using S = std::make_signed_t<U>;
  U r;
  S signed_r;
  bool carry = __builtin_add_overflow(a, b, &r);
  bool ov = __builtin_add_overflow(S(a), S(b), &signed_r);
  carry_ov = uint16_t((carry ? ST_C : 0) | (ov ? ST_OV : 0));
  return r;
}
// a - b: the processor adds ~b + 1, so its carry is set when there is no
// borrow.
template <class U>
U sub(U a, U b, uint16_t& carry_ov) {
  using S = std::make_signed_t<U>;
  U r;
  S signed_r;
  bool borrow = __builtin_sub_overflow(a, b, &r);
  bool ov = __builtin_sub_overflow(S(a), S(b), &signed_r);
  carry_ov = uint16_t((borrow ? 0 : ST_C) | (ov ? ST_OV : 0));
  return r;
}

// ---- messages -------------------------------------------------------------
std::string hex4(uint16_t v);  // ">1A2B"

// ---- shared by several groups ---------------------------------------------
// The CRU instructions (cru.cpp): LDCR and STCR, and the single-bit SBO,
// SBZ and TB of the jumps' format.
template <Memory Mem> Stop ldcr(Cpu& c, Host& host, uint16_t op, uint16_t at);
template <Memory Mem> Stop stcr(Cpu& c, Host& host, uint16_t op, uint16_t at);
template <Memory Mem> Stop sbo(Cpu& c, Host& host, uint16_t op, uint16_t at);
template <Memory Mem> Stop sbz(Cpu& c, Host& host, uint16_t op, uint16_t at);
template <Memory Mem> Stop tb(Cpu& c, Host& host, uint16_t op, uint16_t at);

// Context switches (BLWP, XOP, interrupts alike): the new WP, the old WP,
// PC and ST saved in the new R13, R14, R15 (and r11, when given, in the new
// R11), then the new PC read from the word at pc_vector.
template <Memory Mem>
void context_switch(Cpu& c, uint16_t new_wp, uint16_t pc_vector, const uint16_t* r11 = nullptr);
// XOP 15: the host service in R0 with R1 as its operand.
template <Memory Mem>
Stop trap(Cpu& c, Host& host, uint16_t at);

}  // namespace mz7::sim::detail
