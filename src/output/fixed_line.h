// Instruction lines whose every field is a literal text: the mnemonic, the
// operand (with and without R) and the optional comment. Most of the code
// generator's lines are of this kind, and nearly all of them begin at
// column 1, where the layout of the whole line (the blanks to each tab
// stop, the comment at its column, the line feed) depends on nothing
// else. So each such line is laid out when compiled, in its four forms
// (registers with or without R, with or without the comment), and written
// with one copy of a fixed size.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/outblock.h"

namespace mz7::fields {

// The text of a line laid out from column 1, and the column after it.
// A power of two in size, so that a form is found with a shift.
struct alignas(128) LineText {
  static constexpr size_t CAP = 96;
  char text[CAP] = {};
  uint16_t size = 0;
  int16_t end_col = 1;

  // The writer's tab: a blank, then blanks up to the next multiple of 8.
  constexpr void tab() {
    put(' ');
    while (end_col % 8 != 0) put(' ');
  }
  constexpr void put(std::string_view s) {
    for (char c : s) put(c);
  }
  constexpr void put(char c) {
    if (size == CAP) throw "a fixed line is longer than its buffer";
    text[size++] = c;
    end_col = c == '\n' ? 1 : static_cast<int16_t>(end_col + 1);
  }
};

// Lays out tab, mnemonic, tab, operand and, when there is one, the
// comment where an instruction's comment goes: tabs to column 32 (none
// past it) and one more. A line that ends gets its line feed.
consteval LineText layout(std::string_view mnemonic, std::string_view operand,
                          std::string_view comment, bool ends) {
  LineText t;
  t.tab();
  t.put(mnemonic);
  t.tab();
  t.put(operand);
  if (!comment.empty()) {
    while (t.end_col < 32) t.tab();
    t.tab();
    t.put(comment);
  }
  if (ends) t.put('\n');
  return t;
}

struct FixedLine {
  std::string_view mnemonic, with_r, bare;
  std::string_view comment;  // empty when the line never has one
  bool ends;                 // the line feed is part of it
  size_t copy = 0;           // bytes copied: the longest form, rounded up to 16
  LineText forms[4];         // by form(): with R, and with the comment

  // A whole line, with its comment under the comment option.
  consteval FixedLine(const char* m, const char* r, const char* b, const char* c)
      : FixedLine(m, r, b, c, true) {}
  // A whole line without a comment.
  consteval FixedLine(const char* m, const char* r, const char* b) : FixedLine(m, r, b, "", true) {}
  // The start of a line that goes on with other text: no comment.
  static consteval FixedLine start(const char* m, const char* r, const char* b) {
    return FixedLine(m, r, b, "", false);
  }

  static constexpr int form(bool rtext, bool atext) { return rtext * 2 + atext; }

 private:
  consteval FixedLine(const char* m, const char* r, const char* b, const char* c, bool e)
      : mnemonic(m), with_r(r), bare(b), comment(c), ends(e) {
    for (int rt = 0; rt < 2; ++rt)
      for (int at = 0; at < 2; ++at) {
        LineText& t = forms[form(rt, at)];
        t = layout(mnemonic, rt ? with_r : bare, at ? comment : "", ends);
        if (t.size > copy) copy = t.size;
      }
    copy = (copy + 15) / 16 * 16;
  }
};

// Writes the form of the line for `unit` when the line begins at column
// 1 and the block has room for the copy, and moves col on; false (and
// nothing written) otherwise. Inline where the line is a constant, so
// that the size of the copy is known when compiled.
[[gnu::always_inline]] inline bool put_line(OutBlock& block, int16_t unit, int16_t& col,
                                            const FixedLine& line, int form) {
  if (col != 1) return false;
  const LineText& t = line.forms[form];
  // Read before the copy, which the compiler cannot tell from the table.
  size_t size = t.size;
  int16_t end_col = t.end_col;
  char* to = block.room(unit, line.copy);
  if (!to) return false;
  memcpy(to, t.text, line.copy);
  block.commit(size);
  col = end_col;
  return true;
}

}  // namespace mz7::fields
