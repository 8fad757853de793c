// The one-operand instructions: BLWP B X CLR NEG INV INC INCT DEC DECT BL
// SWPB SETO ABS. All take a word operand.
#include <array>
#include <utility>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind : unsigned { BLWP, B, X, CLR, NEG, INV, INC, INCT, DEC, DECT, BL, SWPB, SETO, ABS, KINDS };

// Each kind's clock cycles, but for the operand's address (ABS adds 2 for
// a negative operand).
constexpr uint64_t single_cycles(unsigned kind) {
  constexpr uint64_t table[KINDS] = {timing::blwp, timing::b,   timing::x,    timing::clr,   timing::neg,
                                     timing::inv,  timing::inc, timing::inc,  timing::dec,   timing::dec,
                                     timing::bl,   timing::swpb, timing::seto, timing::abs_positive};
  return table[kind];
}

// ABS: the status compares the original value with zero.
template <Memory Mem, unsigned M>
inline void abs(Cpu& c, uint16_t a, uint16_t v) {
  bool negative = v & 0x8000;
  if (negative) c.cycles += timing::abs_negative - timing::abs_positive;
  set_status(c, ST_C | ST_OV, v == 0x8000 ? ST_OV : 0);
  set_status_vs_zero(c, v);
  if (negative) wr_operand<Mem, M>(c, a, uint16_t(-v));
}

// The instructions that read, change and write back their operand (all
// read it first, as the processor does, even those that only write).
template <Memory Mem, unsigned K, unsigned M>
inline void modify(Cpu& c, uint16_t a) {
  uint16_t v = rd_operand<Mem, M>(c, a), r = 0;
  if constexpr (K == CLR || K == SETO || K == SWPB) {
    wr_operand<Mem, M>(c, a, K == CLR ? uint16_t(0) : K == SETO ? uint16_t(0xFFFF) : uint16_t(v << 8 | v >> 8));
  } else if constexpr (K == ABS) {
    abs<Mem, M>(c, a, v);
  } else if constexpr (K == INV) {
    r = uint16_t(~v);
    wr_operand<Mem, M>(c, a, r);
    set_status_vs_zero(c, r);
  } else {
    // The result is written before the status is set, so that a watch on
    // the operand's word finds the word as it was where the handler read it.
    if constexpr (K == NEG) {
      r = uint16_t(-v);
      wr_operand<Mem, M>(c, a, r);
      set_carry_of_sub(c, 0, v);
    } else if constexpr (K == INC || K == INCT) {
      constexpr uint16_t n = K == INC ? 1 : 2;
      r = uint16_t(v + n);
      wr_operand<Mem, M>(c, a, r);
      set_carry_of_add(c, v, n);
    } else {
      constexpr uint16_t n = K == DEC ? 1 : 2;
      r = uint16_t(v - n);
      wr_operand<Mem, M>(c, a, r);
      set_carry_of_sub(c, v, n);
    }
    set_status_vs_zero(c, r);
  }
}

// One form on a machine with the workspace in plain pages, but BLWP,
// without a call (see redo).
template <unsigned Form>
Stop single_straight(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  constexpr unsigned kind = Form >> 2, mode = Form & 3;
  constexpr Memory P = Memory::Probed;
  uint64_t cycles = address_cycles(mode, false) + single_cycles(kind);
  unsigned r = source_reg(op);
  uint32_t a = fast_address<mode, false>(c, r, cycles);
  if (a == TO_BUS) [[unlikely]] return redo(c, host, op, at);
  if constexpr (kind != B && kind != BL) {
    constexpr uint8_t io = kind == X ? IO_READ : IO_READ | IO_WRITE;
    if (!straight<mode>(c, uint16_t(a), io)) [[unlikely]] {
      undo_address<mode>(c, r, uint16_t(a));
      return redo(c, host, op, at);
    }
  }
  c.cycles += cycles;
  if constexpr (kind == B) {
    c.pc = uint16_t(a & 0xFFFE);
  } else if constexpr (kind == BL) {
    wr_reg<P>(c, reg_addr(c, 11), c.pc);
    c.pc = uint16_t(a & 0xFFFE);
  } else if constexpr (kind == X) {
    c.x_pending = true;
    c.x_opcode = rd_operand<P, mode>(c, uint16_t(a));
    c.x_at = at;
    return X_LEFT;
  } else {
    modify<P, kind, mode>(c, uint16_t(a));
  }
  return proceed<P>(c);
}

// One form: Form = kind << 2 | source mode.
template <Memory Mem, unsigned Form>
Stop single(Cpu& c, Host& host, uint16_t op, uint16_t at) {
  constexpr unsigned kind = Form >> 2, mode = Form & 3;
  if constexpr (Mem == Memory::MachinePlainWs && kind != BLWP) return single_straight<Form>(c, host, op, at);
  c.cycles += address_cycles(mode, false) + single_cycles(kind);
  uint16_t a = operand_address<Mem, mode, false>(c, source_reg(op));
  if constexpr (kind == BLWP) {
    if (a == 0 && c.bus) [[unlikely]] return c.bus->reset(c, at);  // the machine's reset
    context_switch<Mem>(c, rd16<Mem>(c, a), uint16_t(a + 2));
  } else if constexpr (kind == B) {
    c.pc = uint16_t(a & 0xFFFE);
  } else if constexpr (kind == BL) {
    wr_reg<Mem>(c, reg_addr(c, 11), c.pc);
    c.pc = uint16_t(a & 0xFFFE);
  } else if constexpr (kind == X) {
    c.x_pending = true;
    c.x_opcode = rd_operand<Mem, mode>(c, a);
    c.x_at = at;
    return X_LEFT;
  } else {
    modify<Mem, kind, mode>(c, a);
  }
  return proceed<Mem>(c);
}

template <Memory Mem, size_t... I>
constexpr std::array<Handler, sizeof...(I)> forms(std::index_sequence<I...>) {
  return {&single<Mem, I>...};
}

}  // namespace

template <Memory Mem>
Handler decode_single(uint16_t op) {
  static constexpr auto handlers = forms<Mem>(std::make_index_sequence<KINDS * 4>{});
  unsigned kind = dest_reg(op);
  if (kind >= KINDS) return illegal;  // >0780..>07FF
  return handlers[kind << 2 | source_mode(op)];
}

template Handler decode_single<Memory::Plain>(uint16_t);
template Handler decode_single<Memory::Watched>(uint16_t);
template Handler decode_single<Memory::Machine>(uint16_t);
template Handler decode_single<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail
