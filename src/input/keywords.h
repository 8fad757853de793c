// The keywords the parsers look for, spelled out in full. The preprocessor
// cuts every word to six characters, so each keyword is matched in that
// form: the table cuts them, and the lengths come from the texts.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "common/limits.h"

namespace mz7 {

enum Keyword : unsigned char {
  KW_CHAR, KW_INT, KW_VOID, KW_EXTERN, KW_ENTRY,
  KW_IF, KW_ELSE, KW_WHILE, KW_DO, KW_FOR, KW_SWITCH, KW_CASE, KW_DEFAULT,
  KW_GOTO, KW_RETURN, KW_BREAK, KW_CONTINUE,
  KEYWORD_COUNT
};

namespace keywords {
constexpr std::string_view cut(std::string_view word) {
  return word.substr(0, word.size() < NAMEMAX ? word.size() : NAMEMAX);
}

// In the order of the enumeration.
constexpr std::array<std::string_view, KEYWORD_COUNT> TEXT = {
    cut("char"),  cut("int"),     cut("void"),   cut("extern"), cut("entry"),
    cut("if"),    cut("else"),    cut("while"),  cut("do"),     cut("for"),
    cut("switch"), cut("case"),   cut("default"), cut("goto"),  cut("return"),
    cut("break"), cut("continue"),
};

// The keywords that begin with each character, one bit for each: none for
// the terminator or any byte that begins no keyword.
constexpr std::array<uint32_t, 256> by_first_character() {
  std::array<uint32_t, 256> first{};
  for (int kw = 0; kw < KEYWORD_COUNT; ++kw) first[static_cast<unsigned char>(TEXT[kw][0])] |= 1u << kw;
  return first;
}
constexpr std::array<uint32_t, 256> FIRST = by_first_character();
static_assert(KEYWORD_COUNT <= 32, "a keyword is one bit of a word");

// Each keyword as the 8 bytes that a load from a text beginning with it
// gives, with the mask of its bytes: one comparison tells whether the
// text begins with it.
struct Word {
  uint64_t text = 0;
  uint64_t mask = 0;
};
constexpr uint64_t byte_at(int i, unsigned char c) {
  int shift = std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i;
  return static_cast<uint64_t>(c) << shift;
}
constexpr std::array<Word, KEYWORD_COUNT> words() {
  std::array<Word, KEYWORD_COUNT> w{};
  for (int kw = 0; kw < KEYWORD_COUNT; ++kw)
    for (size_t i = 0; i < TEXT[kw].size(); ++i) {
      w[kw].text |= byte_at(static_cast<int>(i), static_cast<unsigned char>(TEXT[kw][i]));
      w[kw].mask |= byte_at(static_cast<int>(i), 0xFF);
    }
  return w;
}
constexpr std::array<Word, KEYWORD_COUNT> WORDS = words();
static_assert(NAMEMAX < 8, "a keyword and the byte after it fit in a word");
}  // namespace keywords

}  // namespace mz7
