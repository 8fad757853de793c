// Pictures of the screen as PNG files, through libpng.
#pragma once

#include <string>
#include <vector>

#include "render.h"

namespace mz7::sim::ti99 {

// The PNG file's bytes of a picture; false with a message.
bool encode_png(const Picture& p, std::vector<uint8_t>& bytes, std::string& error);
// Writes the VDP's picture to path (through a temporary file beside it, so a
// failed write leaves no half file). False with a message.
bool write_png(const Vdp& vdp, const std::string& path, std::string& error);
// Reads a PNG as 8-bit RGB (for tests and comparisons).
bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb, std::string& error);

}  // namespace mz7::sim::ti99
