// Sprite rows: which sprites a row holds, and their pixels.
#include "sprites.h"

namespace mz7::sim::ti99 {

namespace {

constexpr int max_sprites = 32, per_row = 4;
constexpr uint8_t early_clock = 0x80;

struct Geometry {
  int pattern_size;  // 8 or 16 pattern pixels
  int scale;         // 1, or 2 when magnified
  int size() const { return pattern_size * scale; }
};

Geometry geometry(const Vdp& vdp) {
  return {vdp.reg[1] & R1_SIZE16 ? 16 : 8, vdp.reg[1] & R1_MAGNIFY ? 2 : 1};
}

// The first row of a sprite: Y + 1, where Y above the list end counts as
// negative, so a sprite can slide in from the top.
int top_row(uint8_t y) { return y > sprite_list_end ? int(y) + 1 - 256 : int(y) + 1; }

// The pattern bits of the sprite's row r (in pattern pixels), 16 wide, the
// leftmost pixel in the top bit.
uint16_t pattern_bits(const Vdp& vdp, const Geometry& g, uint8_t name, int r) {
  uint32_t base = vdp.sprite_patterns();
  if (g.pattern_size == 8) return uint16_t(vdp.at(base + name * 8u + unsigned(r)) << 8);
  unsigned quad = name & 0xFC;
  unsigned left = quad + (r >= 8 ? 1 : 0), right = left + 2;
  unsigned line = unsigned(r & 7);
  return uint16_t(vdp.at(base + left * 8 + line) << 8 | vdp.at(base + right * 8 + line));
}

}  // namespace

bool sprites_shown(const Vdp& vdp) {
  return vdp.mode() == ScreenMode::Graphics1;
}

SpriteRow sprite_row(const Vdp& vdp, int y) {
  SpriteRow out;
  if (!sprites_shown(vdp)) return out;
  Geometry g = geometry(vdp);
  std::array<bool, screen_width> set{};
  uint32_t table = vdp.sprite_attributes();
  int shown = 0;
  for (int n = 0; n < max_sprites; ++n) {
    uint32_t e = table + 4u * unsigned(n);
    uint8_t sy = vdp.at(e);
    out.last = uint8_t(n);
    if (sy == sprite_list_end) break;
    int r = y - top_row(sy);
    if (r < 0 || r >= g.size()) continue;
    if (shown == per_row) {
      out.fifth = true;
      out.fifth_number = uint8_t(n);
      break;
    }
    ++shown;
    uint8_t flags = vdp.at(e + 3);
    int left = int(vdp.at(e + 1)) - (flags & early_clock ? 32 : 0);
    uint16_t bits = pattern_bits(vdp, g, vdp.at(e + 2), r / g.scale);
    uint8_t colour = flags & 0x0F;
    for (int px = 0; px < g.size(); ++px) {
      int x = left + px;
      if (x < 0 || x >= screen_width || !(bits & (0x8000 >> (px / g.scale)))) continue;
      if (set[std::size_t(x)]) {
        out.coincidence = true;
        continue;  // the lower-numbered sprite is in front
      }
      set[std::size_t(x)] = true;
      out.colour[std::size_t(x)] = colour;
    }
  }
  return out;
}

SpriteStatus sprite_status(const Vdp& vdp) {
  SpriteStatus s;
  if (!sprites_shown(vdp)) return s;
  for (int y = 0; y < screen_height; ++y) {
    SpriteRow row = sprite_row(vdp, y);
    s.coincidence = s.coincidence || row.coincidence;
    if (row.fifth && !s.fifth) {
      s.fifth = true;
      s.number = row.fifth_number;
    }
    if (!s.fifth) s.number = row.last;
  }
  return s;
}

}  // namespace mz7::sim::ti99
