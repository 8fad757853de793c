// What instructions read and change, and which values are still needed at
// a point of the code.
#pragma once
#include <cstdint>

#include "opt/ir.h"

namespace mz7::opt {

// The registers R0..R15 as bits 0..15, and the status bits as bit 16.
constexpr uint32_t STATUS = 1u << 16;
constexpr uint32_t bit(int r) { return 1u << r; }
// Registers that no compiled code and no routine expects to be kept
// across a call or a return: the library's and the scratch registers.
constexpr uint32_t SCRATCH = 0x03FF & ~bit(8);  // R0..R7, R9

enum class Flow : uint8_t { Next, Jump, Branch, Return, Stop };

struct Effect {
  uint32_t reads = 0, writes = 0;
  bool memory_write = false;  // stores into memory (not into a register)
  Flow flow = Flow::Next;     // Jump: target only; Branch: target and next
  bool known = true;          // false: reads and may change anything
};

Effect effect_of(const Item& it);

// Index of the label item an Op jumps to, or -1.
int jump_target(const Code& code, const Item& it);

// Whether none of `what` (a set of bits) can be read before it is written
// again on any path from just after item i.
bool dead_after(const Code& code, int i, uint32_t what);

// Whether the instruction calls a run-time routine that pops the stack
// top (its left operand).
bool pops_stack_top(const Item& it);

// Whether the instruction sets the status from the value it leaves in
// register r (as a test of r against 0 would).
bool sets_status_from(const Item& it, int r);

}  // namespace mz7::opt
