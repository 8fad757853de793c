// The two-operand instructions with general source and destination:
// SZC S C A MOV SOC and their byte forms. A byte operand in a register is
// the register's high byte (the byte at WP+2n); at an odd address in memory
// it is the low byte of that word.
#include <array>
#include <type_traits>
#include <utility>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind : unsigned { SZC = 2, S = 3, C = 4, A = 5, MOV = 6, SOC = 7 };

// The result of operation K on source s and destination d, and its status.
// Returns false when nothing is to be written (compare).
template <unsigned K, class U>
inline bool operate(Cpu& c, U s, U d, U& r) {
  constexpr bool byte = sizeof(U) == 1;
  if constexpr (K == C) {
    uint16_t cmp = compare<U>(s, d);
    if constexpr (byte) set_status(c, ST_CMP | ST_OP, uint16_t(cmp | parity(uint8_t(s))));
    else set_status(c, ST_CMP, cmp);
    return false;
  } else {
    if constexpr (K == S) r = U(d - s);
    else if constexpr (K == A) r = U(d + s);
    else if constexpr (K == SZC) r = U(d & ~s);
    else if constexpr (K == MOV) r = s;
    else r = U(d | s);
    if constexpr (byte) {
      uint16_t cv = 0;  // carry and overflow of SB and AB
      if constexpr (K == S) sub<U>(d, s, cv);
      else if constexpr (K == A) add<U>(d, s, cv);
      constexpr uint16_t affected = ST_CMP | ST_OP | (K == S || K == A ? ST_C | ST_OV : 0);
      set_status(c, affected, uint16_t(vs_zero_byte(uint8_t(r)) | cv));
    } else {
      if constexpr (K == S) set_carry_of_sub(c, d, s);
      else if constexpr (K == A) set_carry_of_add(c, d, s);
      set_status_vs_zero(c, r);
    }
    return true;
  }
}

// One form: bits 15..10 of the opcode (operation, byte, destination mode)
// and bits 5..4 (source mode), as Form = opcode bits 15..10 << 2 | bits 5..4.
// The source's address is formed and its operand read before the
// destination's address, as the processor does.
// The same on a machine with the workspace in plain pages, without a call
// (see redo).
template <unsigned Form>
Stop dual_straight(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  constexpr unsigned kind = Form >> 5, dmode = (Form >> 2) & 3, smode = Form & 3;
  constexpr bool byte = Form & 0x10;
  constexpr uint8_t dest_io = kind == C ? IO_READ : IO_READ | IO_WRITE;
  constexpr Memory P = Memory::Probed;
  uint64_t cycles = timing::dual + address_cycles(smode, byte) + address_cycles(dmode, byte);
  unsigned rs = source_reg(op), rd = dest_reg(op);
  uint32_t sa = fast_address<smode, byte>(c, rs, cycles);
  if (sa == TO_BUS || !straight<smode>(c, uint16_t(sa), IO_READ)) [[unlikely]] {
    if (sa != TO_BUS) undo_address<smode>(c, rs, uint16_t(sa));
    return redo(c, host, op, at);
  }
  using U = std::conditional_t<byte, uint8_t, uint16_t>;
  U s = U(fast_read<smode, byte>(c, uint16_t(sa), cycles));
  uint32_t da = fast_address<dmode, byte>(c, rd, cycles);
  if (da == TO_BUS || !straight<dmode>(c, uint16_t(da), dest_io)) [[unlikely]] {
    if (da != TO_BUS) undo_address<dmode>(c, rd, uint16_t(da));
    undo_address<smode>(c, rs, uint16_t(sa));
    return redo(c, host, op, at);
  }
  c.cycles += cycles;
  U d = byte ? U(rd_operand8<P, dmode>(c, uint16_t(da))) : U(rd_operand<P, dmode>(c, uint16_t(da)));
  U r = 0;
  if (operate<kind, U>(c, s, d, r)) {
    if constexpr (byte) wr_operand8<P, dmode>(c, uint16_t(da), r);
    else wr_operand<P, dmode>(c, uint16_t(da), r);
  }
  return proceed<P>(c);
}

template <Memory Mem, unsigned Form>
Stop dual(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  if constexpr (Mem == Memory::MachinePlainWs) return dual_straight<Form>(c, host, op, at);
  constexpr unsigned kind = Form >> 5, dmode = (Form >> 2) & 3, smode = Form & 3;
  constexpr bool byte = Form & 0x10;
  c.cycles += timing::dual + address_cycles(smode, byte) + address_cycles(dmode, byte);
  uint16_t sa = operand_address<Mem, smode, byte>(c, source_reg(op));
  if constexpr (byte) {
    uint8_t s = rd_operand8<Mem, smode>(c, sa);
    uint16_t da = operand_address<Mem, dmode, byte>(c, dest_reg(op));
    uint8_t r = 0;
    if (operate<kind, uint8_t>(c, s, rd_operand8<Mem, dmode>(c, da), r)) wr_operand8<Mem, dmode>(c, da, r);
  } else {
    uint16_t s = rd_operand<Mem, smode>(c, sa);
    uint16_t da = operand_address<Mem, dmode, byte>(c, dest_reg(op));
    uint16_t r = 0;
    if (operate<kind, uint16_t>(c, s, rd_operand<Mem, dmode>(c, da), r)) wr_operand<Mem, dmode>(c, da, r);
  }
  return proceed<Mem>(c);
}

// The forms of operations 2..7: Form 64..255.
constexpr unsigned first_form = SZC << 5;
template <Memory Mem, size_t... I>
constexpr std::array<Handler, sizeof...(I)> forms(std::index_sequence<I...>) {
  return {&dual<Mem, first_form + I>...};
}

}  // namespace

template <Memory Mem>
Handler decode_dual(uint16_t op) {
  static constexpr auto handlers = forms<Mem>(std::make_index_sequence<256 - first_form>{});
  unsigned form = unsigned(op >> 10) << 2 | source_mode(op);
  return handlers[form - first_form];
}

template Handler decode_dual<Memory::Plain>(uint16_t);
template Handler decode_dual<Memory::Watched>(uint16_t);
template Handler decode_dual<Memory::Machine>(uint16_t);
template Handler decode_dual<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail
