// A linked memory image: what the assembler's linker produces and what the
// simulator loads. Also its file form, shared by the mz7-as and mz7-sim
// commands:
//   bytes 0..3  "MZ7I"
//   bytes 4..5  entry address, little-endian
//   bytes 6..7  lowest loaded address, little-endian
//   bytes 8..11 number of loaded bytes (at most 65536), little-endian
//   then the loaded bytes, from the lowest loaded address upwards.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace mz7 {

struct Image {
  std::array<uint8_t, 65536> memory{};  // the whole address space
  uint16_t entry = 0;                   // where execution begins
  uint16_t low = 0;                     // loaded range: [low, low + size)
  uint32_t size = 0;
  std::map<std::string, uint16_t> symbols;  // global (DEF'd) names and their addresses
  // Every label of every module, in the order of the modules.
  struct Label {
    uint16_t address = 0;
    std::string module;  // the module's file name
    std::string name;
    bool exported = false;  // DEF'd
  };
  std::vector<Label> labels;
};

inline void write_image(std::ostream& out, const Image& img) {
  auto put16 = [&](uint32_t v) { out.put(char(v & 0xFF)); out.put(char((v >> 8) & 0xFF)); };
  out.write("MZ7I", 4);
  put16(img.entry);
  put16(img.low);
  put16(img.size & 0xFFFF);
  put16(img.size >> 16);
  for (uint32_t i = 0; i < img.size; ++i) out.put(char(img.memory[(img.low + i) & 0xFFFF]));
}

// Returns false (and leaves img unspecified) when the stream is not a
// well-formed image.
inline bool read_image(std::istream& in, Image& img) {
  char hdr[12];
  if (!in.read(hdr, 12) || std::string(hdr, 4) != "MZ7I") return false;
  auto get16 = [&](int at) { return uint32_t(uint8_t(hdr[at])) | uint32_t(uint8_t(hdr[at + 1])) << 8; };
  img = Image{};
  img.entry = uint16_t(get16(4));
  img.low = uint16_t(get16(6));
  img.size = get16(8) | get16(10) << 16;
  if (img.size > 65536 || img.low + img.size > 65536) return false;
  if (!in.read(reinterpret_cast<char*>(img.memory.data()) + img.low, img.size)) return false;
  return true;
}

}  // namespace mz7
