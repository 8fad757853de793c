// The processor's view of memory and loading an image into it.
#include "exec.h"

namespace mz7::sim {

namespace detail {

// The bus is promised even word addresses, so the low bit is dropped here; byte accesses keep it.
// c.bus must be set.
uint16_t bus_read_word(Cpu& c, uint16_t addr) { return c.bus->read_word(c, uint16_t(addr & 0xFFFE)); }
void bus_write_word(Cpu& c, uint16_t addr, uint16_t v) { c.bus->write_word(c, uint16_t(addr & 0xFFFE), v); }
uint8_t bus_read_byte(Cpu& c, uint16_t addr) { return c.bus->read_byte(c, addr); }
void bus_write_byte(Cpu& c, uint16_t addr, uint8_t v) { c.bus->write_byte(c, addr, v); }

}  // namespace detail

uint16_t Cpu::read_word(uint16_t addr) const {
  // The bus is used only for a page marked IO_READ, so a null bus needs such marks clear.
  if (page_io[addr >> 8] & IO_READ) return bus->peek_word(*this, uint16_t(addr & 0xFFFE));
  return detail::peek16(*this, addr);
}

void Cpu::write_word(uint16_t addr, uint16_t value) {
  // A word at >A001 is the one at >A000.
  mem[addr & 0xFFFE] = uint8_t(value >> 8);
  mem[addr | 1] = uint8_t(value);
}

void Cpu::load(const Image& image) {
  mem = image.memory;
  pc = uint16_t(image.entry & 0xFFFE);
  wp = 0;
  st = 0;
  cycles = 0;
  steps = 0;
  exit_status = 0;
  message.clear();
  cru_out.reset();
  x_pending = false;
  // A comparison or carry left over would otherwise be settled into the new st.
  cmp_value = cmp_none;
  carry_value = 0;
}

}  // namespace mz7::sim
