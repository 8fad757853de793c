// Numbers as text: the digits formed backwards from the end of a small
// buffer, for the writer and the listings to store as one run; and the
// table that turns a name's characters into the assembler's symbol form.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

namespace mz7::digits {

// Writes the digits of v in the base so that they end at end, most
// significant first; returns where they begin (at most 16 before end).
template <unsigned base>
inline char* in_base(char* end, uint16_t v) {
  char* p = end;
  do {
    *--p = "0123456789ABCDEF"[v % base];
    v = static_cast<uint16_t>(v / base);
  } while (v);
  return p;
}

// "00" to "99": decimal numbers are formed two digits at a time.
inline constexpr std::array<char, 200> digit_pairs() {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char>('0' + i / 10);
    t[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return t;
}
inline constexpr std::array<char, 200> PAIRS = digit_pairs();

// A number in decimal ending at end; returns where it begins. The most
// negative value is written without its sign, as 32768.
inline char* decimal(char* end, int16_t item) {
  unsigned v = static_cast<uint16_t>(item < 0 ? -static_cast<int>(item) : item);
  char* p = end;
  for (; v >= 100; v /= 100) {
    p -= 2;
    memcpy(p, &PAIRS[2 * (v % 100)], 2);
  }
  if (v >= 10) {
    p -= 2;
    memcpy(p, &PAIRS[2 * v], 2);
  } else {
    *--p = static_cast<char>('0' + v);
  }
  if (item < 0 && item != INT16_MIN) *--p = '-';
  return p;
}

// Each character of a name in the assembler's symbol form: letters in
// upper case, '_' as '#' (the first table) or kept (the second), NUL as
// NUL, the rest as they are.
inline constexpr std::array<std::array<char, 256>, 2> symbol_form() {
  std::array<std::array<char, 256>, 2> t{};
  for (int keep = 0; keep < 2; ++keep)
    for (int i = 0; i < 256; ++i) {
      char c = static_cast<char>(i);
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      else if (c == '_' && !keep) c = '#';
      t[keep][i] = c;
    }
  return t;
}
inline constexpr std::array<std::array<char, 256>, 2> SYMBOL_FORM = symbol_form();

// Stores the name p in symbol form (`form`, one of the SYMBOL_FORM tables)
// at `to`, up to its end or its first `max` characters, and returns how
// many were stored.
inline size_t store_symbol_form(char* to, const char* p, size_t max, const char* form) {
  size_t n = 0;
  for (char c; n < max && (c = form[static_cast<unsigned char>(p[n])]) != 0; ++n) to[n] = c;
  return n;
}

}  // namespace mz7::digits
