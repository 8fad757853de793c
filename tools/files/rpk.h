// The .rpk cartridge archive: a zip file holding the ROM image and a
// layout.xml that names it as the ROM of a standard cartridge board.
#pragma once

#include <string>

#include "bytes.h"

namespace mz7::files {

// The layout.xml for a ROM image stored in the archive as rom_name.
std::string rpk_layout(const std::string& rom_name);

// The archive's bytes. Returns an empty string, or the zip library's
// complaint.
std::string make_rpk(const std::string& rom_name, const Bytes& rom, Bytes& archive);

// The file names and contents of a zip archive (for tests and checks).
std::string read_zip(const Bytes& archive, std::vector<std::pair<std::string, Bytes>>& entries);

}  // namespace mz7::files
