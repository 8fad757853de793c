// Cartridge ROM images: 8 KB at >6000->7FFF with the standard header and
// one program list entry. At start the cartridge copies the linked
// program from ROM into the memory expansion, where it was linked to run
// (so that its variables are in RAM), and jumps to its entry point.
#pragma once

#include <string>

#include "../common/image.h"
#include "bytes.h"

namespace mz7::files {

constexpr size_t kCartBytes = 8192;
constexpr uint16_t kCartBase = 0x6000;
constexpr size_t kMaxMenuName = 20;

// The menu name as the header holds it (upper case), or an empty string
// when name cannot be one (empty, longer than 20 characters, not
// printable ASCII); then why in error.
std::string menu_name(const std::string& name, std::string& error);

// Builds the cartridge for a program linked into the memory expansion.
// Returns an empty string, or why not (the program is not in RAM, or it
// and the cartridge's own part do not fit one 8 KB bank).
std::string make_cartridge(const Image& image, const std::string& name, Bytes& rom);

}  // namespace mz7::files
