// Instruction lines whose every field is a literal text: the mnemonic, the
// operand (with and without R) and the optional comment. Most of the code
// generator's lines are of this kind, and nearly all of them begin at
// column 1, where the layout of the whole line (the blanks to each tab
// stop, the comment at its column, the line feed) depends on nothing
// else. So such lines, alone or a few that always come together, are laid
// out when compiled, in their four forms (registers with or without R,
// with or without the comments), and written with one copy of a fixed
// size.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/outblock.h"
#include "output/digits.h"

namespace mz7::fields {

// The text of lines laid out from column 1, and the column after them.
// A power of two in size, so that a form is found with a shift.
struct alignas(256) LineText {
  static constexpr size_t CAP = 224;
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
    if (size == CAP) throw "fixed lines longer than their buffer";
    text[size++] = c;
    end_col = c == '\n' ? 1 : static_cast<int16_t>(end_col + 1);
  }
};

// The literal fields of one instruction line.
struct Fields {
  const char* mnemonic;
  const char* with_r;  // the operand with R before register numbers
  const char* bare;    // and without
  const char* comment = "";  // empty when the line never has one
};

// Lays out tab, mnemonic, tab, operand and, when there is one, the
// comment where an instruction's comment goes: tabs to column 32 (none
// past it) and one more.
constexpr void layout(LineText& t, const Fields& f, bool rtext, bool atext) {
  t.tab();
  t.put(f.mnemonic);
  t.tab();
  t.put(rtext ? f.with_r : f.bare);
  std::string_view comment = f.comment;
  if (atext && !comment.empty()) {
    while (t.end_col < 32) t.tab();
    t.tab();
    t.put(comment);
  }
}

// One to three instruction lines, each ended by its line feed, or the
// start of a line that other text completes (no comment, no line feed).
struct FixedLines {
  static constexpr int MAX = 3;
  LineText forms[4];    // by form(): with R, and with the comments
  Fields lines[MAX] = {};
  int count = 0;
  bool ends = true;     // the last line's feed is part of the text
  size_t copy = 0;      // bytes copied: the longest form, rounded up to 16

  consteval FixedLines(Fields a) : FixedLines({a}, 1, true) {}
  consteval FixedLines(Fields a, Fields b) : FixedLines({a, b}, 2, true) {}
  consteval FixedLines(Fields a, Fields b, Fields c) : FixedLines({a, b, c}, 3, true) {}
  // Whole lines, then the start of one that goes on with other text.
  static consteval FixedLines start(Fields a) { return FixedLines({a}, 1, false); }
  static consteval FixedLines start(Fields a, Fields b) { return FixedLines({a, b}, 2, false); }

  static constexpr int form(bool rtext, bool atext) { return rtext * 2 + atext; }
  constexpr bool ends_line(int i) const { return i + 1 < count || ends; }

 private:
  struct List {
    Fields f[MAX];
  };
  consteval FixedLines(List l, int n, bool e) : count(n), ends(e) {
    for (int i = 0; i < n; ++i) lines[i] = l.f[i];
    for (int i = 0; i < n; ++i)
      if (!ends_line(i) && *lines[i].comment) throw "a line that goes on has no comment";
    for (int rt = 0; rt < 2; ++rt)
      for (int at = 0; at < 2; ++at) {
        LineText& t = forms[form(rt, at)];
        for (int i = 0; i < n; ++i) {
          layout(t, lines[i], rt, at);
          if (ends_line(i)) t.put('\n');
        }
        if (t.size > copy) copy = t.size;
      }
    copy = (copy + 15) / 16 * 16;
  }
};

// Writes the form of the lines for `unit` when they begin at column 1 and
// the block has room for the copy, and moves col on; false (and nothing
// written) otherwise. Inline where the lines are a constant, so that the
// size of the copy is known when compiled.
[[gnu::always_inline]] inline bool put_lines(OutBlock& block, int16_t unit, int16_t& col,
                                             const FixedLines& lines, int form) {
  if (col != 1) return false;
  const LineText& t = lines.forms[form];
  // Read before the copy, which the compiler cannot tell from the table.
  size_t size = t.size;
  int16_t end_col = t.end_col;
  char* to = block.room(unit, lines.copy);
  if (!to) return false;
  memcpy(to, t.text, lines.copy);
  block.commit(size);
  col = end_col;
  return true;
}

// Writes the form of `start` (whose last line goes on), the number in
// decimal, the comment (none when empty) where an instruction's comment
// goes, and the line feed, for `unit` when the start is at column 1 and
// the block has room, with one look at the block; col is then 1. False
// (and nothing written) otherwise. Inline where the comment is a literal.
[[gnu::always_inline]] inline bool put_number_line(OutBlock& block, int16_t unit, int16_t& col,
                                                   const FixedLines& start, int form, int16_t value,
                                                   std::string_view comment) {
  constexpr size_t NUMBER = 8, BLANKS = 40;
  if (col != 1 || start.ends) return false;
  const LineText& t = start.forms[form];
  size_t n = t.size;
  int at_col = t.end_col;
  char* to = block.room(unit, start.copy + NUMBER + BLANKS + comment.size() + 1);
  if (!to) return false;
  memcpy(to, t.text, start.copy);
  char number[16] = {};
  char* end = number + NUMBER;  // 8 bytes from where the digits begin are in the buffer
  char* p = digits::decimal(end, value);
  memcpy(to + n, p, NUMBER);
  size_t len = static_cast<size_t>(end - p);
  n += len;
  at_col += static_cast<int>(len);
  if (!comment.empty()) {
    int from = at_col < 32 ? 32 : at_col;
    size_t blanks = static_cast<size_t>(from + 8 - from % 8 - at_col);  // 1 to 39 here
    memcpy(to + n, "                                        ", BLANKS);
    n += blanks;
    memcpy(to + n, comment.data(), comment.size());
    n += comment.size();
  }
  to[n++] = '\n';
  block.commit(n);
  col = 1;
  return true;
}

}  // namespace mz7::fields
