// The jumps (a signed word displacement from the next instruction) and the
// single-bit CRU instructions that share their format (in cru.cpp).
#include <array>
#include <utility>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

// The values are the low four bits of the opcode's high byte, so their order is fixed: >13xx gives
// 3, JEQ. JUMPS is the count of jumps, 13, and also the value of SBO, the next kind.
enum Kind : unsigned { JMP, JLT, JLE, JEQ, JHE, JGT, JNE, JNC, JOC, JNO, JL, JH, JOP, JUMPS, SBO = JUMPS, SBZ, TB };

template <unsigned K>
inline bool condition(uint16_t st) {
  bool lgt = st & ST_LGT, agt = st & ST_AGT, eq = st & ST_EQ;
  switch (K) {
    case JMP: return true;
    case JLT: return !agt && !eq;
    case JLE: return !lgt || eq;
    case JEQ: return eq;
    case JHE: return lgt || eq;
    case JGT: return agt;
    case JNE: return !eq;
    case JNC: return !(st & ST_C);
    case JOC: return st & ST_C;
    case JNO: return !(st & ST_OV);
    case JL: return !lgt && !eq;
    case JH: return lgt && !eq;
    default: return st & ST_OP;  // JOP
  }
}

// Each condition settles the status bits it reads.
template <unsigned K>
Stop jump(Cpu& c, Host&, uint16_t op, uint16_t) {
  // c.st can be stale until one of these has run. JMP reads no bits and JOP reads one whose
  // setting is not put off, so they settle nothing.
  if constexpr (K == JNC || K == JOC || K == JNO)
    settle_carry(c);
  else if constexpr (K != JMP && K != JOP)
    settle_cmp(c);
  if (condition<K>(c.st)) {
    c.cycles += timing::jump_taken;
    // The displacement counts words from a pc already past the opcode: >10FF at >A000 gives >A002
    // - 2, a jump to itself. The cast wraps the sum within 64K.
    c.pc = uint16_t(c.pc + 2 * int8_t(op & 0xFF));
  } else {
    c.cycles += timing::jump_not_taken;
  }
  return Stop::Running;
}

template <size_t... I>
constexpr std::array<Handler, sizeof...(I)> jumps(std::index_sequence<I...>) {
  return {&jump<I>...};
}

}  // namespace

template <Memory Mem>
Handler decode_jump_cru(uint16_t op) {
  static constexpr auto handlers = jumps(std::make_index_sequence<JUMPS>{});
  unsigned kind = (op >> 8) & 15;
  switch (kind) {
    case SBO: return sbo<Mem>;
    case SBZ: return sbz<Mem>;
    case TB: return tb<Mem>;
    // SBO, SBZ and TB have taken 13 to 15, so kind is below JUMPS here.
    default: return handlers[kind];
  }
}

template Handler decode_jump_cru<Memory::Plain>(uint16_t);
template Handler decode_jump_cru<Memory::Watched>(uint16_t);
template Handler decode_jump_cru<Memory::Machine>(uint16_t);
template Handler decode_jump_cru<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail
