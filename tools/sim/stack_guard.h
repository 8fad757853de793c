// A watch on the stack pointer: R14 of the program's workspace. When a
// write takes it below the stack's lowest address, the run stops with
// "stack overflow at >PC" after that instruction. On the bare processor
// the processor itself watches the word (Cpu::watch): each write compares
// its address with it, and nothing else costs more. On a machine the
// watch is a bus over the workspace's page, in front of the machine's own,
// so that only the page of the workspace goes the slow way.
#pragma once
#include <cstdint>

#include "sim.h"

namespace mz7::sim {

// Where the run-time library keeps its workspace on the bare processor.
constexpr uint16_t PROGRAM_WORKSPACE = 0xFFC0;

class StackGuard : public Bus {
 public:
  // Watches R14 of the workspace at `workspace` against `limit` in `c`:
  // takes over its watch, or with a machine its bus and page table, until
  // it is destroyed.
  StackGuard(Cpu& c, uint16_t limit, uint16_t workspace = PROGRAM_WORKSPACE);
  ~StackGuard() override;
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  uint16_t read_word(Cpu& c, uint16_t addr) override;
  void write_word(Cpu& c, uint16_t addr, uint16_t value) override;
  uint8_t read_byte(Cpu& c, uint16_t addr) override;
  void write_byte(Cpu& c, uint16_t addr, uint8_t value) override;
  uint16_t peek_word(const Cpu& c, uint16_t addr) const override;
  void cru_read(Cpu& c, unsigned first, unsigned count) override;
  Stop reset(Cpu& c, uint16_t at) override;
  Stop below_floor(Cpu& c) override;
  Stop cycle_limit_reached(Cpu& c) override;
  // The instruction that took the stack pointer below the limit.
  uint16_t tripped_at() const {
    if (inner_) return tripped_at_;
    return cpu_.watch_tripped ? cpu_.at : 0;
  }

 private:
  void check(Cpu& c, uint16_t addr, uint16_t before);

  Cpu& cpu_;
  Bus* inner_;           // the machine's bus, nullptr on the bare processor
  uint8_t page_;         // the page of the watched register
  uint8_t inner_io_;     // what that page sent to the inner bus
  uint16_t reg_, limit_;
  bool tripped_ = false;
  uint16_t tripped_at_ = 0;
  uint64_t cycle_limit_ = 0;  // the limit in force before the trip
};

}  // namespace mz7::sim
