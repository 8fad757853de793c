// The TMS9918A video display processor: 16 KB of video RAM, eight
// write-only registers, the address/register byte pair, the read-ahead
// byte and the status byte with its frame flag. The frame flag is set once
// every frame_cycles processor cycles; it is brought up to date lazily from
// the processor's cycle count whenever it can be seen.
#pragma once

#include <array>
#include <cstdint>

namespace mz7::sim::ti99 {

// One frame at 60 Hz of a 3 MHz processor.
constexpr uint64_t frame_cycles = 50'000;

// Status byte bits.
enum VdpStatus : uint8_t {
  VS_FRAME = 0x80,
  VS_FIFTH = 0x40,
  VS_COINCIDENCE = 0x20,
  VS_FIFTH_NUMBER = 0x1F,
};

// Register 0 and 1 bits.
enum VdpMode : uint8_t {
  R0_BITMAP = 0x02,  // M3
  R1_16K = 0x80,
  R1_DISPLAY = 0x40,
  R1_INTERRUPT = 0x20,
  R1_TEXT = 0x10,        // M1
  R1_MULTICOLOUR = 0x08,  // M2
  R1_SIZE16 = 0x02,
  R1_MAGNIFY = 0x01,
};

enum class ScreenMode { Off, Text, Graphics1, Other };

class Vdp {
 public:
  static constexpr uint16_t vram_size = 0x4000;

  std::array<uint8_t, vram_size> vram{};
  std::array<uint8_t, 8> reg{};
  uint8_t status = 0;
  uint16_t address = 0;      // the next byte read or written
  uint8_t read_ahead = 0;    // the byte the next data read returns
  bool second_byte = false;  // the next control byte completes a pair
  uint8_t first = 0;         // the first byte of the pair

  // The processor's ports, at the cycle count `now`.
  uint8_t read_data();
  uint8_t read_status(uint64_t now);
  void write_data(uint8_t value);
  void write_control(uint8_t value);

  // Sets the frame flag (and the sprite flags) when a frame has begun since
  // the last call; frames are numbered from cycle 0.
  void sync(uint64_t now);
  // Whether the interrupt line is active (frame flag with interrupts on).
  bool interrupt(uint64_t now);

  ScreenMode mode() const;
  uint16_t name_table() const { return uint16_t((reg[2] & 0x0F) * 0x400); }
  uint16_t colour_table() const { return uint16_t(reg[3] * 0x40); }
  uint16_t pattern_table() const { return uint16_t((reg[4] & 0x07) * 0x800); }
  uint16_t sprite_attributes() const { return uint16_t((reg[5] & 0x7F) * 0x80); }
  uint16_t sprite_patterns() const { return uint16_t((reg[6] & 0x07) * 0x800); }
  uint8_t at(uint32_t a) const { return vram[a & (vram_size - 1)]; }

 private:
  uint64_t frame_ = 0;  // frames begun and seen by sync()
};

}  // namespace mz7::sim::ti99
