// The regions of the TI-99/4A's CPU address space.
#pragma once

#include <cstdint>
#include <string>

namespace mz7::sim::ti99 {

enum class Region {
  ConsoleRom,  // >0000->1FFF, empty here
  LowRam,      // >2000->3FFF
  DsrRom,      // >4000->5FFF, no cards
  Cartridge,   // >6000->7FFF
  Mirror,      // >8000->82FF, the scratchpad again
  Scratchpad,  // >8300->83FF
  Ports,       // >8400->9FFF: sound, VDP, speech, GROM
  HighRam,     // >A000->FFFF
};

Region region_of(uint16_t addr);
const char* region_name(Region r);
bool is_ram(Region r);
// The first address of [low, low + size) that is not RAM, or -1.
int32_t first_not_ram(uint32_t low, uint32_t size);

constexpr uint16_t scratchpad = 0x8300;
inline uint16_t unmirror(uint16_t addr) { return uint16_t(scratchpad | (addr & 0xFF)); }

}  // namespace mz7::sim::ti99
