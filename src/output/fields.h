// The fast path of an instruction line: the blanks up to a tab stop, a
// field, blanks up to the next stop and a second field, stored straight
// into the output's block buffer. It is inline so that, where the fields
// are literal texts, their lengths and contents are known when compiled.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/outblock.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mz7::fields {

// Whether any byte of x is a line feed (exact: a byte can only borrow
// from the one below it when that one is a line feed itself).
inline bool any_lf(uint64_t x) {
  constexpr uint64_t LF8 = 0x0A0A0A0A0A0A0A0Aull;
  constexpr uint64_t ONES = 0x0101010101010101ull;
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  x ^= LF8;
  return ((x - ONES) & ~x & HIGHS) != 0;
}

// Where the first NUL of the 8 characters at p is, or 8 when there is
// none. With the bytes in memory order from the lowest, the first is
// exact: a byte borrows from the one below it only when that one is 0.
inline size_t first_nul(const unsigned char* p) {
  constexpr uint64_t ONES = 0x0101010101010101ull;
  constexpr uint64_t HIGHS = 0x8080808080808080ull;
  uint64_t x;
  memcpy(&x, p, 8);
  uint64_t zeros = (x - ONES) & ~x & HIGHS;
  if (!zeros) return 8;
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<size_t>(std::countr_zero(zeros)) / 8;
  } else {
    size_t i = 0;
    while (p[i]) i++;
    return i;
  }
}

// Copies the 16 characters at p to `to` and tells where the first NUL of
// them is, or 16 when there is none. With SSE2 they are read once, into a
// register that is both stored and compared with 0 byte by byte.
inline size_t copy16_to_nul(char* to, const unsigned char* p) {
#ifdef __SSE2__
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), x);
  unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_setzero_si128())));
  return static_cast<size_t>(std::countr_zero(zeros | 1u << 16));  // 16 when no bit is set
#else
  memcpy(to, p, 16);
  size_t n = first_nul(p);
  return n < 8 ? n : 8 + first_nul(p + 8);
#endif
}

// A word of the text at p. Where a literal field is inlined, the compiler
// also looks at the branches for lengths the field does not have and
// warns of loads past its end that can never run: those warnings are off
// here, and copy_field takes a word only when the field holds one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <typename W>
W load(const char* p) {
  W w;
  memcpy(&w, p, sizeof w);
  return w;
}
#pragma GCC diagnostic pop

// Copies s to `to` (which has room for it) and tells whether s held a
// line feed. Fields are mostly a few characters: those up to 16 are
// copied as two words that may overlap, reading no byte outside s.
[[gnu::always_inline]] inline bool copy_field(char* to, std::string_view s) {
  const char* p = s.data();
  size_t n = s.size();
  if (n >= 8 && n <= 16) {
    uint64_t lo = load<uint64_t>(p), hi = load<uint64_t>(p + n - 8);
    memcpy(to, &lo, 8);
    memcpy(to + n - 8, &hi, 8);
    return any_lf(lo) || any_lf(hi);
  }
  if (n >= 4 && n < 8) {
    uint32_t lo = load<uint32_t>(p), hi = load<uint32_t>(p + n - 4);
    memcpy(to, &lo, 4);
    memcpy(to + n - 4, &hi, 4);
    // The upper half made of blanks holds no line feed.
    constexpr uint64_t UPPER = 0x2020202000000000ull;
    return any_lf(lo | UPPER) || any_lf(hi | UPPER);
  }
  if (n > 0 && n < 4) {
    // The first, middle and last characters cover all of them.
    char c0 = p[0], c1 = p[n / 2], c2 = p[n - 1];
    to[0] = c0;
    to[n / 2] = c1;
    to[n - 1] = c2;
    return c0 == '\n' || c1 == '\n' || c2 == '\n';
  }
  if (n == 0) return false;
  memcpy(to, p, n);
  return memchr(p, '\n', n) != nullptr;
}

// The text of an instruction's comment: a literal, checked when compiled
// to hold no line feed, so that it is copied without looking at it.
struct Comment {
  std::string_view text;
  consteval Comment(const char* s) : text(s) {
    for (char c : text)
      if (c == '\n') throw "a comment holds no line feed";
  }
};

// Stores at `to` the blanks from column col (1 to 899) up to where an
// instruction's comment goes, the tab stop after column 32 (or after col,
// past it), then the text; returns how many characters that is. `to` has
// room for 40 more than the text.
[[gnu::always_inline]] inline size_t store_comment(char* to, int col, std::string_view text) {
  int from = col < 32 ? 32 : col;
  int at = from + 8 - from % 8;                   // where the text begins
  size_t blanks = static_cast<size_t>(at - col);  // 1 to 39
  memcpy(to, "                                        ", 40);
  memcpy(to + blanks, text.data(), text.size());
  return blanks + text.size();
}

// Writes an instruction's comment for `unit` at column col on an ordinary
// line, as store_comment lays it out, and moves col on. False (and
// nothing written) when the line is not an ordinary one or the block has
// no room. Inline where the text is a literal, so that its length is
// known when compiled.
[[gnu::always_inline]] inline bool put_comment(OutBlock& block, int16_t unit, int16_t& col,
                                               std::string_view text) {
  if (col <= 0 || col >= 900) return false;
  char* to = block.room(unit, 40 + text.size());
  if (!to) return false;
  size_t n = store_comment(to, col, text);
  block.commit(n);
  col = static_cast<int16_t>(col + static_cast<int>(n));
  return true;
}

// Writes tab, a, tab, b for `unit` at column col on an ordinary line when
// both fields fit in the block and hold no line feed, and moves col on;
// false (and nothing written) otherwise.
[[gnu::always_inline]] inline bool put_fields(OutBlock& block, int16_t unit, int16_t& col,
                                              std::string_view a, std::string_view b) {
  constexpr size_t FIELD = 64;
  if (col <= 0 || col >= 900 || a.size() > FIELD || b.size() > FIELD) return false;
  char* to = block.room(unit, 2 * (FIELD + 8));
  if (!to) return false;
  size_t n = static_cast<size_t>(8 - col % 8);
  memcpy(to, "        ", 8);
  bool lf = copy_field(to + n, a);
  size_t len = n + a.size();
  size_t m = static_cast<size_t>(8 - (col + len) % 8);
  memcpy(to + len, "        ", 8);
  len += m;
  lf = copy_field(to + len, b) || lf;
  len += b.size();
  if (lf) return false;
  block.commit(len);
  col = static_cast<int16_t>(col + len);
  return true;
}

}  // namespace mz7::fields
