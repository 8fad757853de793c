// The VDP's ports and the frame flag.
#include "vdp.h"

#include "sprites.h"

namespace mz7::sim::ti99 {

uint8_t Vdp::read_data() {
  second_byte = false;
  uint8_t v = read_ahead;
  read_ahead = vram[address];
  address = uint16_t((address + 1) & (vram_size - 1));
  return v;
}

uint8_t Vdp::read_status(uint64_t now) {
  sync(now);
  second_byte = false;
  uint8_t v = status;
  status = uint8_t(status & ~(VS_FRAME | VS_FIFTH | VS_COINCIDENCE));
  return v;
}

void Vdp::write_data(uint8_t value) {
  second_byte = false;
  vram[address] = value;
  read_ahead = value;  // the chip's one-byte buffer holds what was written
  address = uint16_t((address + 1) & (vram_size - 1));
}

// The pair: a low byte, then a high byte whose top bits say what it is:
// 1x register write (register in the low three bits, value the first byte),
// 01 write address, 00 read address (the chip then reads one byte ahead).
void Vdp::write_control(uint8_t value) {
  if (!second_byte) {
    first = value;
    second_byte = true;
    return;
  }
  second_byte = false;
  if (value & 0x80) {
    reg[value & 7] = first;
    return;
  }
  address = uint16_t((value & 0x3F) << 8 | first);
  if (!(value & 0x40)) {
    read_ahead = vram[address];
    address = uint16_t((address + 1) & (vram_size - 1));
  }
}

void Vdp::sync(uint64_t now) {
  uint64_t frame = now / frame_cycles;
  if (frame == frame_) return;
  frame_ = frame;
  status = uint8_t(status | VS_FRAME);
  SpriteStatus s = sprite_status(*this);
  if (!(status & VS_FIFTH)) {
    status = uint8_t((status & ~VS_FIFTH_NUMBER) | (s.number & VS_FIFTH_NUMBER));
    if (s.fifth) status |= VS_FIFTH;
  }
  if (s.coincidence) status |= VS_COINCIDENCE;
}

bool Vdp::interrupt(uint64_t now) {
  sync(now);
  return (status & VS_FRAME) && (reg[1] & R1_INTERRUPT);
}

ScreenMode Vdp::mode() const {
  if (!(reg[1] & R1_DISPLAY)) return ScreenMode::Off;
  bool m1 = reg[1] & R1_TEXT, m2 = reg[1] & R1_MULTICOLOUR, m3 = reg[0] & R0_BITMAP;
  if (!m1 && !m2 && !m3) return ScreenMode::Graphics1;
  if (m1 && !m2 && !m3) return ScreenMode::Text;
  return ScreenMode::Other;
}

}  // namespace mz7::sim::ti99
