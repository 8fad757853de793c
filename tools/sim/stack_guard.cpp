// The stack pointer's watch.
#include "stack_guard.h"

#include "exec.h"

namespace mz7::sim {

StackGuard::StackGuard(Cpu& c, uint16_t limit, uint16_t workspace)
    : cpu_(c),
      inner_(c.bus),
      page_(uint8_t(uint16_t(workspace + 28) >> 8)),
      inner_io_(c.page_io[page_]),
      reg_(uint16_t((workspace & 0xFFFE) + 28)),
      limit_(limit) {
  if (!inner_) {
    c.watch = reg_;
    c.watch_limit = limit;
    c.watch_tripped = false;
    return;
  }
  c.bus = this;
  c.page_io[page_] = uint8_t(inner_io_ | IO_WRITE);
}

StackGuard::~StackGuard() {
  if (!inner_) {
    cpu_.watch = Cpu::no_watch;
    return;
  }
  cpu_.bus = inner_;
  cpu_.page_io[page_] = inner_io_;
  if (tripped_) cpu_.cycle_limit = cycle_limit_;
}

// After a write to the register's word: below the limit, the run stops at
// the end of this instruction (the processor asks the bus once the cycle
// limit is reached, and the limit is brought down to now).
// A move down by less than half the address space from a stack above the
// limit that ends above where it began has gone round past address 0:
// below the limit too.
void StackGuard::check(Cpu& c, uint16_t addr, uint16_t before) {
  if ((addr & 0xFFFE) != reg_ || tripped_) return;
  uint16_t now = c.read_word(reg_);
  uint16_t down = uint16_t(before - now);
  bool wrapped = before >= limit_ && down != 0 && down < 0x8000 && now > before;
  if (now >= limit_ && !wrapped) return;
  tripped_ = true;
  cycle_limit_ = c.cycle_limit;
  c.set_cycle_limit(0);
}

uint16_t StackGuard::read_word(Cpu& c, uint16_t addr) {
  if (inner_ && (c.page_io[addr >> 8] & IO_READ)) return inner_->read_word(c, addr);
  return detail::peek16(c, addr);
}

void StackGuard::write_word(Cpu& c, uint16_t addr, uint16_t value) {
  uint16_t before = c.read_word(reg_);
  if (inner_ && (addr >> 8 != page_ || (inner_io_ & IO_WRITE))) {
    inner_->write_word(c, addr, value);
  } else {
    c.mem[addr & 0xFFFE] = uint8_t(value >> 8);
    c.mem[addr | 1] = uint8_t(value);
  }
  check(c, addr, before);
}

uint8_t StackGuard::read_byte(Cpu& c, uint16_t addr) {
  if (inner_ && (c.page_io[addr >> 8] & IO_READ)) return inner_->read_byte(c, addr);
  return c.mem[addr];
}

void StackGuard::write_byte(Cpu& c, uint16_t addr, uint8_t value) {
  uint16_t before = c.read_word(reg_);
  if (inner_ && (addr >> 8 != page_ || (inner_io_ & IO_WRITE))) inner_->write_byte(c, addr, value);
  else c.mem[addr] = value;
  check(c, addr, before);
}

uint16_t StackGuard::peek_word(const Cpu& c, uint16_t addr) const {
  if (inner_) return inner_->peek_word(c, addr);
  return detail::peek16(c, addr);
}

void StackGuard::cru_read(Cpu& c, unsigned first, unsigned count) {
  if (inner_) inner_->cru_read(c, first, count);
}

// BLWP @>0000: the machine's reset, or on the bare processor an ordinary
// context switch through the vector there.
Stop StackGuard::reset(Cpu& c, uint16_t at) {
  if (inner_) return inner_->reset(c, at);
  using detail::Memory;  // a bus is set: the machine's memory
  detail::context_switch<Memory::Machine>(c, detail::rd16<Memory::Machine>(c, 0), 2);
  return Stop::Running;
}

Stop StackGuard::below_floor(Cpu& c) { return inner_ ? inner_->below_floor(c) : Stop::Running; }

Stop StackGuard::cycle_limit_reached(Cpu& c) {
  if (tripped_ && c.cycle_limit == 0) {
    tripped_at_ = c.at;
    c.cycle_limit = cycle_limit_;
    c.message = "stack overflow at " + detail::hex4(tripped_at_);
    return Stop::StackOverflow;
  }
  return inner_ ? inner_->cycle_limit_reached(c) : Stop::Running;
}

}  // namespace mz7::sim
