// The jumps (a signed word displacement from the next instruction) and the
// single-bit CRU instructions that share their format.
#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

bool condition(uint16_t st, unsigned kind) {
  bool lgt = st & ST_LGT, agt = st & ST_AGT, eq = st & ST_EQ;
  switch (kind) {
    case 0: return true;                 // JMP
    case 1: return !agt && !eq;          // JLT
    case 2: return !lgt || eq;           // JLE
    case 3: return eq;                   // JEQ
    case 4: return lgt || eq;            // JHE
    case 5: return agt;                  // JGT
    case 6: return !eq;                  // JNE
    case 7: return !(st & ST_C);         // JNC
    case 8: return st & ST_C;            // JOC
    case 9: return !(st & ST_OV);        // JNO
    case 10: return !lgt && !eq;         // JL
    case 11: return lgt && !eq;          // JH
    default: return st & ST_OP;          // JOP
  }
}

}  // namespace

Stop exec_jump_cru(Cpu& c, uint16_t op) {
  unsigned kind = (op >> 8) & 15;
  int8_t disp = int8_t(op & 0xFF);
  if (kind >= 13) {
    cru_bit(c, kind, disp);
  } else if (condition(c.st, kind)) {
    c.cycles += timing::jump_taken;
    c.pc = uint16_t(c.pc + 2 * disp);
  } else {
    c.cycles += timing::jump_not_taken;
  }
  return Stop::Running;
}

}  // namespace mz7::sim::detail
