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
  // Bytes copied, rounded up to 16: of the longest form without the
  // comments, with them, and of all.
  size_t copy_plain = 0;
  size_t copy_comments = 0;
  size_t copy = 0;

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
        size_t& c = at ? copy_comments : copy_plain;
        if (t.size > c) c = t.size;
      }
    copy_plain = (copy_plain + 15) / 16 * 16;
    copy_comments = (copy_comments + 15) / 16 * 16;
    copy = copy_plain > copy_comments ? copy_plain : copy_comments;
  }
};

// Writes the form of the lines for `unit` when they begin at column 1 and
// the block has room for the copy, and moves col on; false (and nothing
// written) otherwise. The copy is `copy` bytes, at least the form's
// length rounded up to 16 (lines.copy fits every form). Inline where the
// lines are a constant, so that the size of the copy is known when
// compiled.
[[gnu::always_inline]] inline bool put_lines(OutBlock& block, int16_t unit, int16_t& col,
                                             const FixedLines& lines, int form, size_t copy) {
  if (col != 1) return false;
  const LineText& t = lines.forms[form];
  // Read before the copy, which the compiler cannot tell from the table.
  size_t size = t.size;
  int16_t end_col = t.end_col;
  char* to = block.room(unit, copy);
  if (!to) return false;
  memcpy(to, t.text, copy);
  block.commit(size);
  col = end_col;
  return true;
}

// "C$" and the label's number stored at `to`, which has room for 8
// characters; returns how many there are.
inline size_t store_label(char* to, int16_t label) {
  char buf[16] = {};
  char* end = buf + 10;  // 8 bytes from where the text begins are in buf
  char* p = digits::decimal(end, label);
  *--p = '$';
  *--p = 'C';
  memcpy(to, p, 8);
  return static_cast<size_t>(end - p);
}

// The number in decimal stored at `to`, which has room for 8 characters;
// returns how many there are.
[[gnu::noinline]] inline size_t store_any_decimal(char* to, int16_t value) {
  char buf[16] = {};
  char* end = buf + 8;
  char* p = digits::decimal(end, value);
  memcpy(to, p, 8);
  return static_cast<size_t>(end - p);
}

// As store_any_decimal. Most numbers in the code (stack offsets, small
// constants) are from 0 to 99: those are one copy of a pair of digits,
// of its last digit alone below 10 (the byte after it is not counted).
inline size_t store_decimal(char* to, int16_t value) {
  unsigned v = static_cast<uint16_t>(value);
  if (v >= 100) return store_any_decimal(to, value);
  bool one = v < 10;
  memcpy(to, &digits::PAIRS[2 * v + one], 2);
  return 2 - one;
}

// The start of a line being formed in the block: where it is, and how
// many characters it has so far.
struct LineInBlock {
  char* to = nullptr;
  size_t n = 0;
  int16_t col = 1;  // the column after them

  explicit operator bool() const { return to != nullptr; }
  // Ends the line with its line feed and counts it into the block.
  void finish(OutBlock& block, int16_t& out_col) {
    to[n++] = '\n';
    block.commit(n);
    out_col = 1;
  }
};

// Stores the form of `start` (whose last line goes on) for `unit` when it
// is at column 1 and the block has room for it and `more` characters
// after it; the caller completes the line and finishes it. An empty
// result (and nothing stored) otherwise. The copy is `copy` bytes, as for
// put_lines.
[[gnu::always_inline]] inline LineInBlock start_line(OutBlock& block, int16_t unit, int16_t col,
                                                     const FixedLines& start, int form, size_t more,
                                                     size_t copy) {
  if (col != 1 || start.ends) return {};
  const LineText& t = start.forms[form];
  size_t n = t.size;
  int16_t end_col = t.end_col;
  char* to = block.room(unit, copy + more);
  if (!to) return {};
  memcpy(to, t.text, copy);
  return {to, n, end_col};
}

// Completes a line with a number in decimal and, when not empty, the
// comment where an instruction's comment goes. Inline where the comment
// is a literal.
[[gnu::always_inline]] inline void end_with_number(LineInBlock& line, int16_t value, std::string_view comment) {
  size_t len = store_decimal(line.to + line.n, value);
  line.n += len;
  line.col = static_cast<int16_t>(line.col + len);
  if (!comment.empty()) line.n += store_comment(line.to + line.n, line.col, comment);
}

// Room that end_with_number may use after the start.
constexpr size_t room_for_number(std::string_view comment) { return 8 + 40 + comment.size() + 1; }

}  // namespace mz7::fields
