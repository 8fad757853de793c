// Sprites as the VDP shows them, one pixel row at a time: at most four a
// row (a fifth sets the fifth-sprite flag), 8x8 or 16x16 patterns, each
// magnified or not, the early clock, and the lower-numbered sprite in front.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "vdp.h"

namespace mz7::sim::ti99 {

constexpr int screen_width = 256, screen_height = 192;
constexpr uint8_t sprite_list_end = 0xD0;  // a Y of this value ends the list

// What one frame's sprite processing leaves in the status byte.
struct SpriteStatus {
  bool fifth = false;        // some row had a fifth sprite
  uint8_t number = 0;        // that sprite, or the last one looked at
  bool coincidence = false;  // two shown sprites set the same pixel
};

struct SpriteRow {
  std::array<uint8_t, screen_width> colour{};  // 0: no sprite pixel (or transparent)
  bool fifth = false;
  uint8_t fifth_number = 0;
  uint8_t last = 0;  // the last attribute entry looked at
  bool coincidence = false;
};

// Whether sprites show in the VDP's present mode.
bool sprites_shown(const Vdp& vdp);
// The sprite pixels of pixel row y (0..191).
SpriteRow sprite_row(const Vdp& vdp, int y);
// The flags of a whole frame.
SpriteStatus sprite_status(const Vdp& vdp);

}  // namespace mz7::sim::ti99
