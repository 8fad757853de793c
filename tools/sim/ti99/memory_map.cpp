// Address regions and their names.
#include "memory_map.h"

namespace mz7::sim::ti99 {

// The tests run in rising order, so each needs only an upper bound: >8350 fails the test for >8300
// and passes the one for >8400, giving Scratchpad.
Region region_of(uint16_t a) {
  if (a < 0x2000) return Region::ConsoleRom;
  if (a < 0x4000) return Region::LowRam;
  if (a < 0x6000) return Region::DsrRom;
  if (a < 0x8000) return Region::Cartridge;
  if (a < 0x8300) return Region::Mirror;
  if (a < 0x8400) return Region::Scratchpad;
  if (a < 0xA000) return Region::Ports;
  return Region::HighRam;
}

const char* region_name(Region r) {
  switch (r) {
    case Region::ConsoleRom: return "console ROM space (>0000->1FFF)";
    case Region::LowRam: return "low memory expansion (>2000->3FFF)";
    case Region::DsrRom: return "device ROM space (>4000->5FFF)";
    case Region::Cartridge: return "cartridge ROM space (>6000->7FFF)";
    case Region::Mirror: return "the scratchpad's mirrors (>8000->82FF)";
    case Region::Scratchpad: return "scratchpad (>8300->83FF)";
    case Region::Ports: return "the memory-mapped ports (>8400->9FFF)";
    case Region::HighRam: return "high memory expansion (>A000->FFFF)";
  }
  return "?";
}

// The mirrors do not count, because the loaders write cpu_.mem directly while reads there go to
// >83xx.
bool is_ram(Region r) { return r == Region::LowRam || r == Region::Scratchpad || r == Region::HighRam; }

int32_t first_not_ram(uint32_t low, uint32_t size) {
  // 32-bit arithmetic lets the range run past >FFFF without wrapping: 32 bytes at >FFF0 return
  // 0x10000. An empty range returns -1.
  for (uint32_t a = low; a < low + size; ++a) {
    if (a > 0xFFFF) return int32_t(a);
    if (!is_ram(region_of(uint16_t(a)))) return int32_t(a);
  }
  return -1;
}

}  // namespace mz7::sim::ti99
