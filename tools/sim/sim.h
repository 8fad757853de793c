// The TMS9900 simulator as a library: 64K bytes of memory, the workspace
// registers in memory at WP, the status register, cycle counting, and a
// trap through which programs reach the host's standard streams.
//
// The trap: "XOP" with the number 15 does not vector; the simulator does the
// service named by workspace register 0 with register 1 as its operand:
//   R0 = 0  end the run; R1 is the exit status (as a signed word)
//   R0 = 1  write the low byte of R1 to standard output
//   R0 = 2  read a byte from standard input into R1 (0..255, or -1 at end of input)
//   R0 = 3  write the low byte of R1 to standard error
//   R0 = 4  write " in FUNC" on standard error, FUNC being the function the
//           address in R1 lies in, when the host has a symbol map; else nothing
// Any other service number stops the run as an illegal trap.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>

#include "../common/image.h"

namespace mz7::sim {

// Status register bits.
enum : uint16_t {
  ST_LGT = 0x8000,  // logical greater than
  ST_AGT = 0x4000,  // arithmetic greater than
  ST_EQ = 0x2000,
  ST_C = 0x1000,
  ST_OV = 0x0800,
  ST_OP = 0x0400,   // odd parity (byte operations)
  ST_X = 0x0200,    // XOP in progress
};

// Where the trap's bytes come from and go to.
struct Host {
  virtual ~Host() = default;
  virtual int get_byte() = 0;          // -1 at end of input
  virtual void put_byte(int b) = 0;    // standard output
  virtual void put_err_byte(int b) = 0;  // standard error
  // Trap service 4: " in FUNC" on standard error for a code address, when
  // the host knows the program's functions.
  virtual void name_address(uint16_t) {}
  // Why a byte written could not be delivered (the system's reason), empty
  // while every write has gone well; a run stops at the first failure.
  virtual std::string output_lost() const { return {}; }
};

enum class Stop {
  Running,    // not stopped
  Exited,     // trap service 0, or a machine's own end of a run
  StepLimit,  // the step limit was reached
  Illegal,    // an illegal opcode or trap service; see Cpu::message
  Idle,       // IDLE executed
  OutputLost, // a byte of the program's output could not be written
  StackOverflow,  // the stack pointer went below its limit (StackGuard)
  Machine,    // the machine model ended the run; see Cpu::message
  Paused,     // the machine paused the run; it can go on
};

class Cpu;

// The devices of a machine built around the processor. The processor asks
// it only for what its page tables mark as slow and at a few rare events,
// so plain memory stays as fast as on the bare processor.
class Bus {
 public:
  virtual ~Bus() = default;
  // Accesses to a page whose Cpu::page_io marks it slow. Word addresses are even.
  virtual uint16_t read_word(Cpu& c, uint16_t addr) = 0;
  virtual void write_word(Cpu& c, uint16_t addr, uint16_t value) = 0;
  virtual uint8_t read_byte(Cpu& c, uint16_t addr) = 0;
  virtual void write_byte(Cpu& c, uint16_t addr, uint8_t value) = 0;
  // The word as a debugger sees it: no side effects, no wait states.
  virtual uint16_t peek_word(const Cpu& c, uint16_t addr) const = 0;
  // Called before TB or STCR read the CRU input bits [first, first + count),
  // so the device can set them.
  virtual void cru_read(Cpu& c, unsigned first, unsigned count) = 0;
  // BLWP through the vector at >0000, executed at `at`.
  virtual Stop reset(Cpu& c, uint16_t at) = 0;
  // The next instruction is at pc < Cpu::exec_floor.
  virtual Stop below_floor(Cpu& c) = 0;
  // Cpu::cycles has reached Cpu::cycle_limit.
  virtual Stop cycle_limit_reached(Cpu& c) = 0;
};

// Cpu::page_io bits: which accesses of a 256-byte page go to the Bus.
enum PageIo : uint8_t {
  IO_READ = 1,
  IO_WRITE = 2,
};

class Cpu {
 public:
  std::array<uint8_t, 65536> mem{};
  uint16_t pc = 0, wp = 0, st = 0;
  uint64_t cycles = 0;  // per the data manual's timing tables
  uint64_t steps = 0;   // instructions executed
  int exit_status = 0;  // set by trap service 0
  std::string message;  // why the run stopped, when not Exited

  // Memory as a debugger sees it: words at even addresses, high byte first,
  // without device side effects or wait states.
  uint16_t read_word(uint16_t addr) const;
  void write_word(uint16_t addr, uint16_t value);

  // A machine around the processor (none: the bare processor, all memory
  // RAM). For each 256-byte page: the wait-state cycles each access adds,
  // and whether reads or writes go to the bus instead of `mem`.
  Bus* bus = nullptr;
  std::array<uint8_t, 256> page_wait{};
  std::array<uint8_t, 256> page_io{};
  bool host_trap = true;        // XOP 15 is the host trap (else it vectors)
  uint16_t exec_floor = 0;      // running an instruction below it asks the bus
  uint64_t cycle_limit = UINT64_MAX;  // reaching it asks the bus
  // A bus that changes cycle_limit while instructions run says so with
  // this, so that the run looks at the new limit after the instruction.
  void set_cycle_limit(uint64_t limit) {
    cycle_limit = limit;
    event = event_raised;
  }
  // For the messages of a bus or a watch: on a machine the instruction
  // that last raised an event (a bus's write, a CRU read); with a watch the
  // instruction running, or the one that tripped it.
  uint16_t at = 0;

  // A watch on one word of memory, on the processor without a bus: a write
  // to it that leaves it below watch_limit, or that takes it down past
  // address 0 from at or above the limit, stops the run with
  // Stop::StackOverflow after that instruction (StackGuard). The watch
  // ends when it trips (watch_tripped), and `at` is then the address of
  // the instruction that tripped it.
  static constexpr uint32_t no_watch = 0x10000;
  uint32_t watch = no_watch;  // the word's even address
  uint16_t watch_limit = 0;
  bool watch_tripped = false;
  uint16_t reg(int n) const { return read_word(uint16_t(wp + 2 * n)); }
  void set_reg(int n, uint16_t v) { write_word(uint16_t(wp + 2 * n), v); }

  // Copies the image into memory and starts at its entry with WP = 0.
  // Leaves the machine (bus and page tables) as it is.
  void load(const Image& image);
  // Executes one instruction.
  Stop step(Host& host);
  // Executes until a stop or until max_steps more instructions have run.
  Stop run(Host& host, uint64_t max_steps);

  // The CRU bit space (4096 bits, addressed by bits 3..14 of R12 plus the
  // instruction's displacement). Outputs and inputs are separate, as on the
  // processor's pins: SBO, SBZ and LDCR set cru_out; TB and STCR read cru_in,
  // which stays all 0s unless the embedder sets bits.
  std::bitset<4096> cru_out;
  std::bitset<4096> cru_in;

  // When set, called before each instruction with its address and opcode
  // (the registers and status are as they are before it executes).
  std::function<void(const Cpu& cpu, uint16_t at, uint16_t opcode)> trace;

  // X leaves the instruction it executes here; the next step runs it
  // instead of fetching, so X and its instruction are two steps (and an
  // X that executes itself is stopped by the step limit). x_at is the
  // address of the X, for messages.
  bool x_pending = false;
  uint16_t x_opcode = 0, x_at = 0;

  // While instructions run, status bits may be left to be worked out when
  // something reads them. When cmp_value is a word (not cmp_none), L>, A>
  // and EQ are those of it compared with zero; when carry_value is not 0,
  // C and OV are those of the addition (bit 32) or subtraction (bit 33) of
  // its bits 31..16 and 15..0. Internal to the simulator: run() and step()
  // return, and the trace is called, with st complete, cmp_value cmp_none
  // and carry_value 0.
  static constexpr uint32_t cmp_none = 0x10000;
  // On a machine: whether the workspace (WP to WP+31) lies in pages without
  // wait states or devices, so that its registers can be reached directly.
  // Worked out when a run begins and whenever WP changes.
  bool workspace_plain = false;
  // event_raised when a watch has tripped or a bus has changed the limit:
  // the instruction's handler returns it, so that the run leaves its inner
  // loop after that instruction to see to it. Stop::Running otherwise.
  static constexpr Stop event_raised = static_cast<Stop>(-2);
  Stop event = Stop::Running;
  // On a machine, for the run's loop, by address: the wait states of an
  // opcode fetched there, or fetch_slow where the loop fetches the slow way
  // (the bus reads the page, or it holds addresses below exec_floor). Made
  // from page_wait, page_io and exec_floor when a run begins, whenever
  // they have changed since it was last made.
  static constexpr uint8_t fetch_slow = 0xFF;
  std::array<uint8_t, 65536> fetch_wait{};
  std::array<uint8_t, 256> fetch_made_wait{}, fetch_made_io{};
  uint32_t fetch_made_floor = 0x10000;  // none made yet
  uint32_t cmp_value = cmp_none;
  uint64_t carry_value = 0;
};

}  // namespace mz7::sim
