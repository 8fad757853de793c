// Byte buffers of the file formats, with big- and little-endian words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mz7::files {

using Bytes = std::vector<uint8_t>;

// Stores and fetches 16-bit words and text at byte offsets in a buffer that is never resized here.
// The word functions and put_text go through at(), so an offset past the end throws
// std::out_of_range. The word >1234 is stored as 12 34 big-endian and 34 12 little-endian.
inline void put_be16(Bytes& b, size_t at, uint16_t v) {
  b.at(at) = uint8_t(v >> 8);
  b.at(at + 1) = uint8_t(v & 0xFF);
}
inline void put_le16(Bytes& b, size_t at, uint16_t v) {
  b.at(at) = uint8_t(v & 0xFF);
  b.at(at + 1) = uint8_t(v >> 8);
}
inline uint16_t be16(const Bytes& b, size_t at) { return uint16_t(b.at(at) << 8 | b.at(at + 1)); }
inline uint16_t le16(const Bytes& b, size_t at) { return uint16_t(b.at(at + 1) << 8 | b.at(at)); }
inline void put_text(Bytes& b, size_t at, const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) b.at(at + i) = uint8_t(s[i]);
}
// Iterators are not range-checked as at() is, so at + n must not exceed b.size().
inline std::string text_at(const Bytes& b, size_t at, size_t n) {
  return std::string(b.begin() + long(at), b.begin() + long(at + n));
}

}  // namespace mz7::files
