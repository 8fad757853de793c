// Counting the blanks that begin a run of text, eight at a time: lines are
// mostly indented with blanks, and the line buffers have room for 8 bytes
// past their guard, so a word may be read wherever the text has not ended.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace mz7 {

// The number of ' ' at p, up to the first other byte (at the latest the
// terminator). The 8 bytes from every position up to that byte must be
// readable.
inline int leading_blanks(const unsigned char* p) {
  constexpr uint64_t BLANKS = 0x2020202020202020;
  int n = 0;
  for (;;) {
    uint64_t w;
    memcpy(&w, p + n, 8);
    w ^= BLANKS;  // a byte that is a blank becomes 0
    if (w) {
      int zeros = std::endian::native == std::endian::little ? std::countr_zero(w) : std::countl_zero(w);
      return n + zeros / 8;
    }
    n += 8;
  }
}

// Index of the first character of a line that is not white space.
inline int text_start(const unsigned char* line) {
  int i = leading_blanks(line);
  if (line[i] > ' ') return i;  // mostly no tab or other white space follows
  while (line[i] == ' ' || (line[i] >= 9 && line[i] <= 13)) i++;
  return i;
}

}  // namespace mz7
