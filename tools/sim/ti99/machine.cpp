// The machine's memory map, ports, CRU inputs and the end of a run.
#include "machine.h"

#include <cstdio>

#include "memory_map.h"

namespace mz7::sim::ti99 {

namespace {

constexpr uint16_t vdp_read_port = 0x8800, vdp_write_port = 0x8C00;
constexpr uint16_t port_mode_bit = 0x0002;  // data (0) or status/control (1)
constexpr unsigned bank_size = 0x2000;
constexpr uint16_t cartridge_base = 0x6000;

// The 9901's CRU bits.
constexpr unsigned cru_vdp_interrupt = 2, cru_first_row = 3, cru_last_row = 10;
constexpr unsigned cru_column = 18, cru_9901_bits = 32;
constexpr unsigned joystick_column = 6;

struct NoHost : Host {
  int get_byte() override { return -1; }
  void put_byte(int) override {}
  void put_err_byte(int) override {}
};

std::string hex4(uint16_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, ">%04X", unsigned(v));
  return buf;
}

}  // namespace

Machine::Machine() { power_up(); }

// Puts the machine in its cold state; the constructor and the loaders share it. The keyboard
// object and the pause are replaced too, so set_keys and pause_at_frame belong after a load, not
// before.
void Machine::power_up() {
  cpu_.mem.fill(0);
  cpu_.cru_out.reset();
  cpu_.cru_in.reset();
  cpu_.x_pending = false;
  cpu_.bus = this;
  cpu_.host_trap = false;
  cpu_.exec_floor = 0x2000;
  cpu_.cycle_limit = UINT64_MAX;
  cpu_.exit_status = 0;
  cpu_.message.clear();
  // Region borders all fall on multiples of >100, so the first address of a 256-byte page decides
  // for the whole page.
  for (unsigned page = 0; page < 256; ++page) {
    Region r = region_of(uint16_t(page << 8));
    bool fast_bus = r == Region::ConsoleRom || r == Region::Mirror || r == Region::Scratchpad;
    cpu_.page_wait[page] = fast_bus ? 0 : wait_cycles;
    // RAM pages keep 0 and need no handler. ROM reads come straight from mem while writes are
    // caught, to be dropped or to switch banks; the mirrors and ports need both directions
    // handled.
    uint8_t io = 0;
    if (r == Region::ConsoleRom || r == Region::DsrRom || r == Region::Cartridge) io = IO_WRITE;
    if (r == Region::Mirror || r == Region::Ports) io = IO_READ | IO_WRITE;
    cpu_.page_io[page] = io;
  }
  vdp_ = Vdp{};
  keyboard_ = Keyboard{};
  cartridge_.clear();
  bank_ = 0;
  exhausted_ = false;
  marked_ = false;
  pause_cycles_ = 0;
  note_.clear();
  start(0);
}

void Machine::start(uint16_t pc) {
  cpu_.pc = uint16_t(pc & 0xFFFE);
  cpu_.wp = gpl_workspace;
  cpu_.st = 0;
  // frame() is derived from this count, so a program starts at frame 0.
  cpu_.cycles = 0;
  cpu_.steps = 0;
}

void Machine::pause_at_frame(uint64_t frames) {
  // Frames count from the program's start, not from now, since the limit is compared with the
  // total cycle count.
  pause_cycles_ = frames * frame_cycles;
  update_limit();
}

void Machine::update_limit() {
  // An ended run gets limit 0, which any cycle count has reached, so cycle_limit_reached can
  // report the stop. It outranks a pause.
  cpu_.set_cycle_limit(exhausted_ || marked_ ? 0 : pause_cycles_ ? pause_cycles_ : UINT64_MAX);
}

Stop Machine::run(uint64_t max_steps) {
  NoHost host;
  return cpu_.run(host, max_steps);
}

// ---- memory-mapped devices ------------------------------------------------

uint8_t Machine::port_read(uint16_t addr) {
  if (addr & 1) return 0;
  // The mask keeps the top six bits, so the port repeats through >8800->8BFF: >8800 reads data,
  // >8802 status, >8804 data again.
  if ((addr & 0xFC00) == vdp_read_port)
    return addr & port_mode_bit ? vdp_.read_status(cpu_.cycles) : vdp_.read_data();
  return 0;  // sound and VDP write ports, speech, GROM (no content)
}

void Machine::port_write(uint16_t addr, uint8_t value) {
  if (addr & 1) return;
  if ((addr & 0xFC00) == vdp_write_port) {
    if (addr & port_mode_bit) vdp_.write_control(value);
    else vdp_.write_data(value);
  }
}

void Machine::select_bank(unsigned bank) {
  size_t banks = cartridge_.size() / bank_size;
  // Besides skipping a pointless copy, this keeps the modulo below from dividing by zero when no
  // cartridge is loaded.
  if (banks <= 1) return;
  bank_ = unsigned(bank % banks);
  for (unsigned i = 0; i < bank_size; ++i) cpu_.mem[cartridge_base + i] = cartridge_[bank_ * bank_size + i];
}

uint16_t Machine::read_word(Cpu& c, uint16_t addr) {
  if (region_of(addr) == Region::Ports) return uint16_t(port_read(addr) << 8);
  return peek_word(c, addr);
}

uint8_t Machine::read_byte(Cpu& c, uint16_t addr) {
  if (region_of(addr) == Region::Ports) return port_read(addr);
  if (region_of(addr) == Region::Mirror) return c.mem[unmirror(addr)];
  return c.mem[addr];
}

void Machine::write_word(Cpu& c, uint16_t addr, uint16_t value) {
  switch (region_of(addr)) {
    case Region::Ports: port_write(addr, uint8_t(value >> 8)); break;
    case Region::Mirror:
      c.mem[unmirror(addr)] = uint8_t(value >> 8);
      c.mem[unmirror(addr) | 1] = uint8_t(value);
      break;
    // The address picks the bank and the value is ignored: >6000 gives bank 0, >6006 bank 3.
    case Region::Cartridge: select_bank((addr - cartridge_base) >> 1); break;
    default: break;  // ROM: ignored
  }
}

void Machine::write_byte(Cpu& c, uint16_t addr, uint8_t value) {
  switch (region_of(addr)) {
    case Region::Ports: port_write(addr, value); break;
    case Region::Mirror: c.mem[unmirror(addr)] = value; break;
    case Region::Cartridge: select_bank((addr - cartridge_base) >> 1); break;
    default: break;
  }
}

uint16_t Machine::peek_word(const Cpu& c, uint16_t addr) const {
  Region r = region_of(addr);
  // Peeking must not disturb a device, so ports read as 0 here instead of going through port_read.
  if (r == Region::Ports) return 0;
  uint16_t a = r == Region::Mirror ? unmirror(addr) : uint16_t(addr & 0xFFFE);
  return uint16_t(c.mem[a] << 8 | c.mem[a | 1]);
}

// The TMS9901's inputs: interrupt lines read 1 when quiet (the VDP's is 0
// while its frame flag is set with interrupts on), the keyboard rows of
// the selected column, and the I/O pins as last written.
void Machine::cru_read(Cpu& c, unsigned first, unsigned count) {
  unsigned end = first + count;
  if (first >= cru_9901_bits) return;
  for (unsigned b = first; b < end && b < cru_9901_bits; ++b) {
    if (b >= cru_first_row && b <= cru_last_row) continue;
    bool v = true;
    if (b == 0) v = c.cru_out[0];
    else if (b == cru_vdp_interrupt) v = !vdp_.interrupt(c.cycles);
    else if (b >= 16) v = c.cru_out[b];
    c.cru_in[b] = v;
  }
  // Reads that touch no row bit stop here, so they can neither poll the keyboard nor end the run
  // through the marker.
  if (end <= cru_first_row || first > cru_last_row) return;
  // Bit 18 is the lowest of the three: 18 and 20 set select column 5.
  unsigned column = unsigned(c.cru_out[cru_column]) | unsigned(c.cru_out[cru_column + 1]) << 1 |
                    unsigned(c.cru_out[cru_column + 2]) << 2;
  uint8_t rows = 0xFF;  // the joysticks: released
  if (peek_word(c, exit_marker_address) == exit_marker) {
    marked_ = true;
    update_limit();
  }
  if (column < joystick_column) {
    bool ended = false;
    rows = keyboard_.read(column, frame(), ended);
    if (ended) {
      exhausted_ = true;
      update_limit();
    }
  }
  // All eight row bits are stored even when fewer were asked for; row 0 lands in bit 3.
  for (unsigned r = 0; r < 8; ++r) c.cru_in[cru_first_row + r] = (rows >> r) & 1;
}

// ---- the end of a run -------------------------------------------------------

Stop Machine::reset(Cpu& c, uint16_t at) {
  c.message.clear();
  if (peek_word(c, exit_marker_address) == exit_marker) {
    // The cast makes the status signed, so >FFFF is reported as -1.
    c.exit_status = int16_t(peek_word(c, exit_status_address));
    note_.clear();
  } else {
    c.exit_status = 0;
    note_ = "reset at " + hex4(at) + " without an exit status";
  }
  return Stop::Exited;
}

Stop Machine::below_floor(Cpu& c) {
  c.message = "branch into console ROM at " + hex4(c.pc);
  return Stop::Machine;
}

Stop Machine::cycle_limit_reached(Cpu& c) {
  // One keyboard read can set both flags, and the marker comes first so that the program's own
  // status wins over the input error.
  if (marked_) {
    c.message.clear();
    note_.clear();
    c.exit_status = int16_t(peek_word(c, exit_status_address));
    return Stop::Exited;
  }
  if (exhausted_) {
    c.message = "input exhausted";
    return Stop::Machine;
  }
  if (pause_cycles_ && c.cycles >= pause_cycles_) {
    c.message = "paused at frame " + std::to_string(frame());
    // The pause works once; clearing it lets the next run go on past this cycle count.
    pause_cycles_ = 0;
    update_limit();
    return Stop::Paused;
  }
  update_limit();
  return Stop::Running;
}

}  // namespace mz7::sim::ti99
