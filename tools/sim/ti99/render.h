// The picture the VDP shows: 256 x 192 pixels of palette colours, in text
// mode and graphics mode I (with sprites). The display off shows the
// backdrop; the modes not modelled (bitmap, multicolour) show the backdrop
// too, and modelled() says so.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sprites.h"
#include "vdp.h"

namespace mz7::sim::ti99 {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Colours 0..15; 0 (transparent) as black.
extern const std::array<Rgb, 16> palette;

struct Picture {
  int width = screen_width, height = screen_height;
  std::vector<uint8_t> colour;  // palette index of each pixel, row by row
  uint8_t at(int x, int y) const { return colour[std::size_t(y * width + x)]; }
};

Picture render(const Vdp& vdp);
bool modelled(const Vdp& vdp);  // the mode can be pictured
// Three bytes (R, G, B) a pixel, row by row.
std::vector<uint8_t> to_rgb(const Picture& p);

}  // namespace mz7::sim::ti99
