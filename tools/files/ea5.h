// E/A option 5 program files: a linked program as memory-image files of
// at most 8,192 bytes, each a 6-byte header (another file follows: >FFFF
// or >0000; the file's length with the header; the load address) and the
// bytes to load there.
#pragma once

#include <string>
#include <vector>

#include "../common/image.h"
#include "bytes.h"

namespace mz7::files {

constexpr size_t kEa5MaxFile = 8192;
constexpr size_t kEa5Header = 6;

struct NamedFile {
  std::string name;  // the TI file name
  Bytes bytes;
};

// An empty string when the linked image can be loaded on the machine:
// its loaded bytes lie wholly in one RAM area of the memory expansion,
// >2000->3FFF or >A000->FFFF. Otherwise what is wrong.
std::string check_ram_range(const Image& image);

// Splits the image into program files named first_name, then its stepped
// names. The image must be loadable (check_ram_range) and start at its
// entry point, and every name must be a valid TI file name. Returns an
// empty string, or the reason it cannot and leaves files empty.
std::string make_ea5(const Image& image, const std::string& first_name, std::vector<NamedFile>& files);

}  // namespace mz7::files
