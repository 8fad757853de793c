// Classes of the bytes of C text, in a table so that one look decides a
// class: the parsers test them at every character they read.
#pragma once
#include <array>

namespace mz7::chars {

enum Class : unsigned char {
  LETTER = 1,  // a letter or "_": may begin a name
  DIGIT = 2,
  SPACE = 4,   // blank, tab, or another of the white-space controls 10 to 13
  NAME = LETTER | DIGIT,
};

constexpr std::array<unsigned char, 256> make_classes() {
  std::array<unsigned char, 256> k{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') k[c] = LETTER;
    else if (c >= '0' && c <= '9') k[c] = DIGIT;
    else if (c == ' ' || (c >= 9 && c <= 13)) k[c] = SPACE;
  }
  return k;
}
inline constexpr std::array<unsigned char, 256> CLASSES = make_classes();

// Whether c (any int) is a byte of one of the classes in mask.
constexpr bool is(int c, unsigned char mask) {
  return static_cast<unsigned>(c) < 256 && (CLASSES[static_cast<unsigned>(c)] & mask) != 0;
}

}  // namespace mz7::chars
