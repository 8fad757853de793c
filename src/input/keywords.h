// The keywords the parsers look for, spelled out in full. The preprocessor
// cuts every word to six characters, so each keyword is matched in that
// form: the table cuts them, and the lengths come from the texts.
#pragma once
#include <array>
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

// The keywords that begin with each character, one bit for each.
constexpr std::array<uint32_t, 128> by_first_character() {
  std::array<uint32_t, 128> first{};
  for (int kw = 0; kw < KEYWORD_COUNT; ++kw) first[static_cast<unsigned char>(TEXT[kw][0])] |= 1u << kw;
  return first;
}
constexpr std::array<uint32_t, 128> FIRST = by_first_character();
static_assert(KEYWORD_COUNT <= 32, "a keyword is one bit of a word");
}  // namespace keywords

}  // namespace mz7
