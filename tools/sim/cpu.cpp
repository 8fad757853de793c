// The fetch-execute loop: one instruction per step, run by the handler of
// its opcode word; the step limit, and the messages of the stops.
#include <algorithm>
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
inline Stop run_opcode(Cpu& c, Host& host, const Handler* handlers, uint16_t at, uint16_t op) {
  c.pc = uint16_t(at + 2);
  if constexpr (Traced) {
    settle_status(c);
    c.trace(c, at, op);
    ++c.steps;
  }
  return handlers[op](c, host, op, at);
}
template <Memory Mem, bool Traced>
inline Stop next(Cpu& c, Host& host, const Handler* handlers) {
  uint16_t at = c.pc;  // even (see even_pc)
  return run_opcode<Mem, Traced>(c, host, handlers, at, rd16<Mem>(c, at));
}

// What the machine's loop returns from a fetch below Cpu::exec_floor,
// before the fetch: the bus decides what happens there.
constexpr Stop BELOW_FLOOR = static_cast<Stop>(-3);

// The next instruction on a machine, in its run's loop: an opcode where
// Cpu::fetch_wait says fetch_slow is read the slow way, after a look at
// the floor; any other straight from the array with the wait states that
// the table gives. Only an instruction fetched from such a page can lie
// below the floor, however the program got there (a jump, a return, a
// branch through a vector or the address space's wrap past >FFFF).
template <bool Traced>
[[gnu::always_inline]] inline Stop next_machine(Cpu& c, Host& host, const Handler* handlers, uint16_t at) {
  uint8_t wait = c.fetch_wait[at];
  uint16_t op;
  if (wait == Cpu::fetch_slow) [[unlikely]] {
    if (at < c.exec_floor) return BELOW_FLOOR;
    op = rd16<Memory::Machine>(c, at);
  } else {
    c.cycles += wait;
    uint16_t w;  // at is even
    std::memcpy(&w, &c.mem[at], sizeof w);
    op = big_endian(w);
  }
  return run_opcode<Memory::Machine, Traced>(c, host, handlers, at, op);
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

// The stop of a watch that has tripped at the instruction at `at`.
Stop watch_tripped(Cpu& c, uint16_t at) {
  c.event = Stop::Running;
  c.at = at;
  c.message = "stack overflow at " + hex4(at);
  return Stop::StackOverflow;
}

// After an instruction at `at` that raised an event: a watch's trip
// stops the run; on a machine the event is noted for the bus, whose limit
// the caller then looks at.
template <Memory Mem>
inline Stop see_to_event(Cpu& c, uint16_t at) {
  if constexpr (Mem == Memory::Watched) {
    if (c.watch_tripped) return watch_tripped(c, at);
  }
  c.event = Stop::Running;
  c.at = at;
  return Stop::Running;
}

template <Memory Mem, bool Traced>
Stop step(Cpu& c, Host& host) {
  const Handler* handlers = handler_table<Mem>();
  even_pc(c);
  if constexpr (Mem == Memory::Machine) note_workspace(c);  // WP may have been set from outside
  if constexpr (!Traced) ++c.steps;  // with a trace, next() and left_by_x() count
  c.event = Stop::Running;
  uint16_t at = c.x_pending ? c.x_at : c.pc;
  Stop s = c.x_pending ? left_by_x<Traced>(c, host, handlers) : next<Mem, Traced>(c, host, handlers);
  settle_status(c);
  if (s == X_LEFT || s == Cpu::event_raised) s = Stop::Running;
  if constexpr (Mem != Memory::Plain) {
    if (s == Stop::Running && c.event != Stop::Running) return see_to_event<Mem>(c, at);
  }
  return s;
}

// Runs the instructions of the stream one after the other until one does
// something else than go on to the next (an X, a stop or an event), or
// the limit. Kept apart from the caller, so that the loop without a trace
// has the host's registers to itself. On the bare processor with or
// without a watch.
template <Memory Mem, bool Traced>
[[gnu::noinline]] Stop run(Cpu& c, Host& host, uint64_t max_steps) {
  const Handler* handlers = handler_table<Mem>();
  even_pc(c);
  c.event = Stop::Running;
  uint64_t left = max_steps;
  StepCount<Traced> count(c, left);
  // With a watch, Cpu::at keeps the address of each instruction, which a
  // trip names (a store where a register would cost a copy as well).
  constexpr bool watched = Mem == Memory::Watched;
  while (left != 0) {
    Stop s;
    if (c.x_pending) {
      --left;
      if constexpr (watched) c.at = c.x_at;
      s = left_by_x<Traced>(c, host, handlers);
    } else {
      do {
        if constexpr (watched) c.at = c.pc;
        s = next<Mem, Traced>(c, host, handlers);
      } while (--left != 0 && s == Stop::Running);
    }
    if (s != Stop::Running && s != X_LEFT && s != Cpu::event_raised) return s;
    if constexpr (watched) {
      if (c.event != Stop::Running) {
        s = see_to_event<Mem>(c, c.at);
        if (s != Stop::Running) return s;
      }
    }
  }
  return Stop::StepLimit;
}

// The most clock cycles that one instruction can take on the machine:
// the slowest (DIV through an indexed address, 132) and then some, and as
// many accesses as any instruction makes (at most 10) and then some, each
// at the slowest page's wait states.
uint64_t instruction_cycles_bound(const Cpu& c) {
  uint8_t slowest = 0;
  for (uint8_t w : c.page_wait) slowest = std::max(slowest, w);
  return 160 + 16 * uint64_t(slowest);
}

// Makes Cpu::fetch_wait when the page tables or the floor have changed.
// (A page of 255 wait states goes the slow way too, which counts them.)
void note_fetch_pages(Cpu& c) {
  if (c.fetch_made_floor == c.exec_floor && c.fetch_made_wait == c.page_wait && c.fetch_made_io == c.page_io) return;
  for (unsigned page = 0; page < 256; ++page) {
    bool slow = (c.page_io[page] & IO_READ) || (page << 8) < c.exec_floor;
    std::memset(&c.fetch_wait[page << 8], slow ? Cpu::fetch_slow : c.page_wait[page], 256);
  }
  c.fetch_made_wait = c.page_wait;
  c.fetch_made_io = c.page_io;
  c.fetch_made_floor = c.exec_floor;
}

// A block of n (at least 1) instructions on a machine, to its end or to
// the first that does something else than go on to the next: how it
// ended, how many did not run, and the address of the last that did. Kept
// apart, so that the loop has the host's registers to itself.
struct Block {
  Stop stop;
  uint64_t left;
  uint16_t at;
};
template <bool Traced>
[[gnu::noinline]] Block run_block(Cpu& c, Host& host, const Handler* handlers, uint64_t n) {
  Stop s;
  uint16_t at;
  do {
    at = c.pc;
    s = next_machine<Traced>(c, host, handlers, at);
  } while (--n != 0 && s == Stop::Running);
  return {s, n, at};
}

// The same on a machine around the processor. Before each instruction the
// bus is asked when the processor goes below its floor, and after each
// when the cycle limit has come. The instructions run in blocks too short
// to reach the limit, which the loop looks at only after each block; a
// bus that changes the limit during an instruction raises an event, which
// ends the block there.
template <bool Traced>
[[gnu::noinline]] Stop run_machine(Cpu& c, Host& host, uint64_t max_steps) {
  // The handlers for a workspace in plain pages, and for one anywhere: a
  // change of WP is an event, so that each block runs with one set.
  const Handler* const plain_ws = handler_table<Memory::MachinePlainWs>();
  const Handler* const any_ws = handler_table<Memory::Machine>();
  even_pc(c);
  note_workspace(c);  // WP and the page tables may have been set from outside
  note_fetch_pages(c);
  c.event = Stop::Running;
  const uint64_t bound = instruction_cycles_bound(c);
  uint64_t left = max_steps;
  StepCount<Traced> count(c, left);
  while (left != 0) {
    Stop s;
    uint16_t at;
    const Handler* handlers = c.workspace_plain ? plain_ws : any_ws;
    if (c.x_pending) {
      --left;
      at = c.x_at;
      s = left_by_x<Traced>(c, host, handlers);
    } else {
      uint64_t room = c.cycle_limit > c.cycles ? (c.cycle_limit - c.cycles) / bound : 0;
      uint64_t n = std::min(left, std::max<uint64_t>(room, 1));
      Block b = run_block<Traced>(c, host, handlers, n);
      s = b.stop;
      at = b.at;
      left -= n - b.left;  // those of the block that ran
      if (s == BELOW_FLOOR) [[unlikely]] {
        ++left;  // nor did this one
        return c.bus->below_floor(c);
      }
    }
    if (s != Stop::Running && s != X_LEFT && s != Cpu::event_raised) return s;
    if (c.event != Stop::Running) see_to_event<Memory::Machine>(c, at);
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
  if (watch != no_watch)
    return trace ? detail::step<Memory::Watched, true>(*this, host) : detail::step<Memory::Watched, false>(*this, host);
  return trace ? detail::step<Memory::Plain, true>(*this, host) : detail::step<Memory::Plain, false>(*this, host);
}

Stop Cpu::run(Host& host, uint64_t max_steps) {
  using detail::Memory;
  // The trace cannot change while running (it sees the processor as const).
  Stop s = bus                ? (trace ? detail::run_machine<true>(*this, host, max_steps)
                                       : detail::run_machine<false>(*this, host, max_steps))
           : watch != no_watch ? (trace ? detail::run<Memory::Watched, true>(*this, host, max_steps)
                                        : detail::run<Memory::Watched, false>(*this, host, max_steps))
           : trace             ? detail::run<Memory::Plain, true>(*this, host, max_steps)
                               : detail::run<Memory::Plain, false>(*this, host, max_steps);
  detail::settle_status(*this);
  if (s == Stop::StepLimit)
    message = "step limit of " + std::to_string(max_steps) + " instructions reached at " +
              detail::hex4(x_pending ? x_at : pc);
  return s;
}

}  // namespace mz7::sim
