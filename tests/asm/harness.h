// Helpers for the assembler tests: assemble text at a known origin and read
// back the words it produced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asm/asm.h"

namespace mz7::as::test {

inline LinkResult link(std::vector<Source> sources, uint16_t origin = 0x0100, bool listing = false) {
  LinkOptions o;
  o.origin = origin;
  o.listing = listing;
  return assemble_and_link(sources, o);
}

inline LinkResult assemble(const std::string& text, uint16_t origin = 0x0100) {
  return link({Source{"t.asm", text}}, origin);
}

// The words of the loaded range, big-endian as the processor stores them.
inline std::vector<uint16_t> words(const Image& img) {
  std::vector<uint16_t> w;
  for (uint32_t i = 0; i + 1 < img.size; i += 2)
    w.push_back(uint16_t(img.memory[img.low + i] << 8 | img.memory[img.low + i + 1]));
  return w;
}

inline uint16_t word_at(const Image& img, uint16_t a) {
  return uint16_t(img.memory[a] << 8 | img.memory[uint16_t(a + 1)]);
}

// All diagnostics, formatted, one per line.
inline std::string messages(const LinkResult& r) {
  std::string s;
  for (const auto& d : r.diagnostics) s += format(d) + "\n";
  return s;
}

}  // namespace mz7::as::test
