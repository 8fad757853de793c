// The processor's view of memory and loading an image into it.
#include "exec.h"

namespace mz7::sim {

uint16_t Cpu::read_word(uint16_t addr) const {
  if (page_io[addr >> 8] & IO_READ) return bus->peek_word(*this, uint16_t(addr & 0xFFFE));
  return detail::peek16(*this, addr);
}

void Cpu::write_word(uint16_t addr, uint16_t value) {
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
  cmp_value = cmp_none;
  carry_value = 0;
}

}  // namespace mz7::sim
