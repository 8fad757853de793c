// Drawing the name table's patterns, then the sprites over them.
#include "render.h"

namespace mz7::sim::ti99 {

const std::array<Rgb, 16> palette = {{
    {0, 0, 0}, {0, 0, 0}, {33, 200, 66}, {94, 220, 120},
    {84, 85, 237}, {125, 118, 252}, {212, 82, 77}, {66, 235, 245},
    {252, 85, 84}, {255, 121, 120}, {212, 193, 84}, {230, 206, 128},
    {33, 176, 59}, {201, 91, 186}, {204, 204, 204}, {255, 255, 255},
}};

namespace {

constexpr int cell = 8, text_cell = 6, text_columns = 40, graphics_columns = 32;
// (256 - 40 * 6) / 2 leaves 8 pixels of backdrop on either side.
constexpr int text_margin = (screen_width - text_columns * text_cell) / 2;

uint8_t backdrop(const Vdp& vdp) { return vdp.reg[7] & 0x0F; }
// A transparent colour shows the backdrop.
uint8_t solid(const Vdp& vdp, uint8_t c) { return c ? c : backdrop(vdp); }

void draw_text(const Vdp& vdp, Picture& p) {
  uint8_t fg = solid(vdp, vdp.reg[7] >> 4), bg = backdrop(vdp);
  for (int y = 0; y < screen_height; ++y)
    for (int col = 0; col < text_columns; ++col) {
      uint8_t name = vdp.at(uint32_t(vdp.name_table() + (y / cell) * text_columns + col));
      uint8_t bits = vdp.at(uint32_t(vdp.pattern_table() + name * cell + y % cell));
      // Only the six leftmost pattern bits are drawn; the low two never show in text mode.
      for (int px = 0; px < text_cell; ++px)
        p.colour[std::size_t(y * screen_width + text_margin + col * text_cell + px)] = bits & (0x80 >> px) ? fg : bg;
    }
}

void draw_graphics1(const Vdp& vdp, Picture& p) {
  for (int y = 0; y < screen_height; ++y)
    for (int col = 0; col < graphics_columns; ++col) {
      uint8_t name = vdp.at(uint32_t(vdp.name_table() + (y / cell) * graphics_columns + col));
      uint8_t bits = vdp.at(uint32_t(vdp.pattern_table() + name * cell + y % cell));
      // One colour byte serves eight consecutive codes: 64 to 71 share entry 8. Its high half
      // colours the set bits and its low half the clear ones.
      uint8_t colours = vdp.at(uint32_t(vdp.colour_table() + name / 8));
      uint8_t fg = solid(vdp, colours >> 4), bg = solid(vdp, colours & 0x0F);
      for (int px = 0; px < cell; ++px)
        p.colour[std::size_t(y * screen_width + col * cell + px)] = bits & (0x80 >> px) ? fg : bg;
    }
}

void draw_sprites(const Vdp& vdp, Picture& p) {
  for (int y = 0; y < screen_height; ++y) {
    SpriteRow row = sprite_row(vdp, y);
    // Colour 0 means no sprite or a transparent one, so the pattern pixel underneath stays.
    for (int x = 0; x < screen_width; ++x)
      if (row.colour[std::size_t(x)]) p.colour[std::size_t(y * screen_width + x)] = row.colour[std::size_t(x)];
  }
}

}  // namespace

bool modelled(const Vdp& vdp) { return vdp.mode() != ScreenMode::Other; }

Picture render(const Vdp& vdp) {
  Picture p;
  // Filling with the backdrop first gives text mode its margins, and is the whole picture when the
  // display is off or the mode is not modelled.
  p.colour.assign(std::size_t(p.width * p.height), backdrop(vdp));
  switch (vdp.mode()) {
    case ScreenMode::Text: draw_text(vdp, p); break;
    case ScreenMode::Graphics1:
      draw_graphics1(vdp, p);
      draw_sprites(vdp, p);
      break;
    default: break;
  }
  return p;
}

std::vector<uint8_t> to_rgb(const Picture& p) {
  std::vector<uint8_t> rgb;
  rgb.reserve(p.colour.size() * 3);
  for (uint8_t c : p.colour) {
    // The mask keeps the index inside the 16 entries.
    const Rgb& v = palette[c & 0x0F];
    rgb.insert(rgb.end(), {v.r, v.g, v.b});
  }
  return rgb;
}

}  // namespace mz7::sim::ti99
