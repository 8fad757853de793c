// The fetch-execute loop: one instruction per step, run by the handler of
// its opcode word; the step limit, and the messages of the stops.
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

Stop illegal(Cpu& c, Host&, uint16_t op, uint16_t at) {
  c.cycles += timing::illegal;
  c.pc = at;
  c.message = "illegal opcode " + hex4(op) + " at " + hex4(at);
  return Stop::Illegal;
}

namespace {

// The next instruction in the stream. The trace, when there is one, sees
// each instruction before it runs, with Cpu::steps counting those before
// it; without a trace the loop counts them (StepCount).
template <Memory Mem, bool Traced>
inline Stop next(Cpu& c, Host& host, const Handler* handlers) {
  uint16_t at = c.pc;  // even (see even_pc)
  uint16_t op = rd16<Mem>(c, at);
  c.pc = uint16_t(at + 2);
  if constexpr (Traced) {
    settle_status(c);
    c.trace(c, at, op);
    ++c.steps;
  }
  return handlers[op](c, host, op, at);
}

// The instruction that an X left.
template <bool Traced>
Stop left_by_x(Cpu& c, Host& host, const Handler* handlers) {
  c.x_pending = false;
  if constexpr (Traced) {
    settle_status(c);
    c.trace(c, c.x_at, c.x_opcode);
    ++c.steps;
  }
  return handlers[c.x_opcode](c, host, c.x_opcode, c.x_at);
}

// Adds the instructions that a loop without a trace ran to Cpu::steps
// when it ends, however it ends (a host that throws included): one count
// kept in a register instead of one in memory.
template <bool Traced>
class StepCount {
 public:
  StepCount(Cpu& c, const uint64_t& left) : c_(c), left_(left), start_(left) {}
  ~StepCount() {
    if constexpr (!Traced) c_.steps += start_ - left_;
  }
  StepCount(const StepCount&) = delete;
  StepCount& operator=(const StepCount&) = delete;

 private:
  Cpu& c_;
  const uint64_t& left_;
  uint64_t start_;
};

// The processor's PC has no bit 0; the simulator's instructions keep it
// even, and running begins by clearing it where an embedder set it.
inline void even_pc(Cpu& c) { c.pc = uint16_t(c.pc & 0xFFFE); }

template <Memory Mem, bool Traced>
Stop step(Cpu& c, Host& host) {
  const Handler* handlers = handler_table<Mem>();
  even_pc(c);
  if constexpr (Mem == Memory::Machine) note_workspace(c);  // WP may have been set from outside
  if constexpr (!Traced) ++c.steps;  // with a trace, next() and left_by_x() count
  Stop s = c.x_pending ? left_by_x<Traced>(c, host, handlers) : next<Mem, Traced>(c, host, handlers);
  settle_status(c);
  return s == X_LEFT ? Stop::Running : s;
}

// Runs the instructions of the stream one after the other until one does
// something else than go on to the next (an X or a stop), or the limit.
// Kept apart from the caller, so that the loop without a trace has the
// host's registers to itself.
template <bool Traced>
[[gnu::noinline]] Stop run(Cpu& c, Host& host, uint64_t max_steps) {
  const Handler* handlers = handler_table<Memory::Plain>();
  even_pc(c);
  uint64_t left = max_steps;
  StepCount<Traced> count(c, left);
  while (left != 0) {
    Stop s;
    if (c.x_pending) {
      --left;
      s = left_by_x<Traced>(c, host, handlers);
    } else {
      do {
        s = next<Memory::Plain, Traced>(c, host, handlers);
      } while (--left != 0 && s == Stop::Running);
    }
    if (s != Stop::Running && s != X_LEFT) return s;
  }
  return Stop::StepLimit;
}

// The same on a machine around the processor: before each instruction the
// bus is asked when the processor goes below its floor, and after each
// when the cycle limit has come. A loop of its own, so that the bare
// processor's loop stays as it is.
template <bool Traced>
[[gnu::noinline]] Stop run_machine(Cpu& c, Host& host, uint64_t max_steps) {
  const Handler* handlers = handler_table<Memory::Machine>();
  even_pc(c);
  note_workspace(c);  // WP and the page tables may have been set from outside
  uint64_t left = max_steps;
  StepCount<Traced> count(c, left);
  while (left != 0) {
    Stop s;
    if (c.x_pending) {
      --left;
      c.at = c.x_at;
      s = left_by_x<Traced>(c, host, handlers);
    } else {
      do {
        if (c.pc < c.exec_floor) [[unlikely]] return c.bus->below_floor(c);
        c.at = c.pc;
        s = next<Memory::Machine, Traced>(c, host, handlers);
      } while (--left != 0 && s == Stop::Running && c.cycles < c.cycle_limit);
    }
    if (s != Stop::Running && s != X_LEFT) return s;
    if (c.cycles >= c.cycle_limit) [[unlikely]] {
      s = c.bus->cycle_limit_reached(c);
      if (s != Stop::Running) return s;
    }
  }
  return Stop::StepLimit;
}

}  // namespace
}  // namespace detail

Stop Cpu::step(Host& host) {
  using detail::Memory;
  if (bus) return trace ? detail::step<Memory::Machine, true>(*this, host) : detail::step<Memory::Machine, false>(*this, host);
  return trace ? detail::step<Memory::Plain, true>(*this, host) : detail::step<Memory::Plain, false>(*this, host);
}

Stop Cpu::run(Host& host, uint64_t max_steps) {
  // The trace cannot change while running (it sees the processor as const).
  Stop s = bus     ? (trace ? detail::run_machine<true>(*this, host, max_steps)
                            : detail::run_machine<false>(*this, host, max_steps))
           : trace ? detail::run<true>(*this, host, max_steps)
                   : detail::run<false>(*this, host, max_steps);
  detail::settle_status(*this);
  if (s == Stop::StepLimit)
    message = "step limit of " + std::to_string(max_steps) + " instructions reached at " +
              detail::hex4(x_pending ? x_at : pc);
  return s;
}

}  // namespace mz7::sim
