// The fetch-decode-execute loop: one instruction per step, dispatch on the
// opcode's format, the step limit, and the messages of the stops.
#include <cstdio>

#include "exec.h"
#include "timing.h"

namespace mz7::sim {

namespace detail {

std::string hex4(uint16_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, ">%04X", unsigned(v));
  return buf;
}

Stop illegal(Cpu& c, uint16_t op, uint16_t at) {
  c.cycles += timing::illegal;
  c.pc = at;
  c.message = "illegal opcode " + hex4(op) + " at " + hex4(at);
  return Stop::Illegal;
}

namespace {

// Opcodes by their top bits: >0000..>01FF, >0C00..>0FFF are unused (as
// are smaller ranges inside the groups, which each group rejects).
Stop dispatch(Cpu& c, uint16_t op, Host& host, uint16_t at) {
  if (op >= 0x4000) return exec_dual(c, op);
  if (op >= 0x2000) return exec_dual_register(c, op, host, at);
  if (op >= 0x1000) return exec_jump_cru(c, op);
  if (op >= 0x0C00) return illegal(c, op, at);
  if (op >= 0x0800) return exec_shift(c, op);
  if (op >= 0x0400) return exec_single(c, op, at);
  if (op >= 0x0200) return exec_immediate(c, op, at);
  return illegal(c, op, at);
}

}  // namespace
}  // namespace detail

Stop Cpu::step(Host& host) {
  uint16_t at, op;
  if (x_pending) {
    x_pending = false;
    at = x_at;
    op = x_opcode;
  } else {
    at = pc;
    op = detail::fetch(*this);
  }
  if (trace) trace(*this, at, op);
  ++steps;
  return detail::dispatch(*this, op, host, at);
}

Stop Cpu::run(Host& host, uint64_t max_steps) {
  for (uint64_t n = 0; n < max_steps; ++n) {
    if (pc < exec_floor && !x_pending) [[unlikely]] return bus->below_floor(*this);
    Stop s = step(host);
    if (s != Stop::Running) return s;
    if (cycles >= cycle_limit) [[unlikely]] {
      if (bus) s = bus->cycle_limit_reached(*this);
      else s = Stop::Paused;
      if (s != Stop::Running) return s;
    }
  }
  message = "step limit of " + std::to_string(max_steps) + " instructions reached at " +
            detail::hex4(x_pending ? x_at : pc);
  return Stop::StepLimit;
}

}  // namespace mz7::sim
