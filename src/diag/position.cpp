// Where a diagnostic points: the preprocessed line is the original one with
// blanks compressed, comments dropped and words cut to six characters, so a
// position in it is found in the original by doing that again up to it.
#include "diag/position.h"

#include <cstring>

#include "common/compiler.h"

namespace mz7 {

namespace diag {

namespace {
bool word_char(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool blank(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }
}  // namespace

int raw_offset(const unsigned char* raw, int from_raw, int from_out, int target) {
  int i = from_raw, m = from_out;
  const int end = static_cast<int>(strnlen(reinterpret_cast<const char*>(raw), LINESIZE - 1));
  if (i > end) i = end;
  while (i < end) {
    unsigned char c = raw[i];
    if (word_char(c)) {
      int start = i;
      while (i < end && word_char(raw[i])) i++;
      int n = i - start < NAMEMAX ? i - start : NAMEMAX;
      if (target < m + n) return start + (target - m);
      m += n;
    } else if (blank(c)) {
      if (target == m) return i;
      m++;
      while (i < end && blank(raw[i])) i++;
    } else if (c == '/' && i + 1 < end && raw[i + 1] == '*') {
      const char* close = strstr(reinterpret_cast<const char*>(raw) + i + 2, "*/");
      i = close ? static_cast<int>(close - reinterpret_cast<const char*>(raw)) + 2 : end;
    } else if (c == '"' || c == '\'') {
      if (target == m++) return i;
      for (i++; i < end && raw[i] != c; i++)
        if (target == m++) return i;
      if (target == m++) return i;
      if (i < end) i++;
    } else {
      if (target == m) return i;
      m++;
      i++;
    }
  }
  return end;
}

int display_column(const std::string& text, int index, int start) {
  int col = start;
  for (int i = 0; i < index && i < static_cast<int>(text.size()); ++i)
    col = text[i] == '\t' ? (col / 8 + 1) * 8 : col + 1;
  return col + 1;
}

}  // namespace diag

namespace {
std::string text_of(const unsigned char* raw) {
  return std::string(reinterpret_cast<const char*>(raw), strnlen(reinterpret_cast<const char*>(raw), LINESIZE - 1));
}
}  // namespace

// The include chain of a line of the given depth, innermost first.
std::vector<std::pair<std::string, int>> Compiler::include_chain(int depth) const {
  std::vector<std::pair<std::string, int>> chain;
  for (int d = depth - 1; d >= 0 && d < NUNITS; --d) chain.emplace_back(dg.sites[d].file, dg.sites[d].line);
  return chain;
}

Place Compiler::make_place(const char* file, int line, const unsigned char* raw, int index, int depth,
                          int piece_col) const {
  Place p;
  p.file = file;
  p.line = line;
  p.text = text_of(raw);
  p.index = index < static_cast<int>(p.text.size()) ? index : static_cast<int>(p.text.size());
  p.column = diag::display_column(p.text, p.index, piece_col);
  p.included_from = include_chain(depth);
  return p;
}

// The place of position `pos` of the line now in sc.line.
Place Compiler::place_at(int pos) const {
  if (sc.pmode == 1 || dg.in_keep || sc.cmode != 1)
    return make_place(sc.raw_file, sc.raw_lineno, sc.line, pos, sc.incdepth, sc.raw_piece_col);
  const LineOrigin& o = dg.origin;
  if (o.split && pos >= o.split_out)
    return make_place(sc.cur_file, o.lineno, sc.back,
                      diag::raw_offset(sc.back, o.split_raw, o.split_out, pos), o.depth, o.piece_col);
  if (o.split) return make_place(sc.cur_file, sc.cur_lineno, dg.first_raw, diag::raw_offset(dg.first_raw, 0, 0, pos), o.depth);
  return make_place(sc.cur_file, sc.cur_lineno, sc.back, diag::raw_offset(sc.back, 0, 0, pos), o.depth,
                    o.piece_col);
}

// The position of the character before the cursor: the last one taken,
// as the output's error blocks show it.
// At a token's start after blanks, the place is that token.
int Compiler::pos_here() const {
  int pos = sc.lptr;
  if (pos > 0 && !(pos < LINESIZE && white(sc.line[pos - 1]) && sc.line[pos] > ' ')) pos--;
  // Within a word: at its first character, as the word may be cut short.
  while (pos > 0 && pos < LINESIZE && alnum(sc.line[pos]) && alnum(sc.line[pos - 1])) pos--;
  return pos;
}

Place Compiler::place_here() const { return place_at(pos_here()); }

// What place_at(pos) is worked out from, the same choices made, for
// place_of to finish when the place is wanted.
void Compiler::mark_at(int pos, PlaceMark& m) const {
  auto take = [&](const char* file, int line, const unsigned char* raw, int depth, int piece_col) {
    memcpy(m.file, file, FNAMESIZE);
    m.line = line;
    memcpy(m.raw, raw, LINESIZE);
    m.depth = depth;
    m.piece_col = piece_col;
    for (int d = 0; d < depth && d < NUNITS; ++d) m.sites[d] = dg.sites[d];
  };
  m.target = static_cast<int16_t>(pos);
  m.from_raw = m.from_out = 0;
  m.direct = false;
  const LineOrigin& o = dg.origin;
  if (sc.pmode == 1 || dg.in_keep || sc.cmode != 1) {
    take(sc.raw_file, sc.raw_lineno, sc.line, sc.incdepth, sc.raw_piece_col);
    m.direct = true;
  } else if (o.split && pos >= o.split_out) {
    take(sc.cur_file, o.lineno, sc.back, o.depth, o.piece_col);
    m.from_raw = o.split_raw;
    m.from_out = o.split_out;
  } else if (o.split) {
    take(sc.cur_file, sc.cur_lineno, dg.first_raw, o.depth, 0);
  } else {
    take(sc.cur_file, sc.cur_lineno, sc.back, o.depth, o.piece_col);
  }
}

void Compiler::mark_here(PlaceMark& m) const { mark_at(pos_here(), m); }

Place Compiler::place_of(const PlaceMark& m) const {
  int index = m.direct ? m.target : diag::raw_offset(m.raw, m.from_raw, m.from_out, m.target);
  Place p = make_place(m.file, m.line, m.raw, index, 0, m.piece_col);
  for (int d = m.depth - 1; d >= 0 && d < NUNITS; --d) p.included_from.emplace_back(m.sites[d].file, m.sites[d].line);
  return p;
}

// Where a missing token belongs: just after the text of the previous line
// when nothing of the current line has been taken yet, as after a
// statement whose ";" is missing at the end of its line.
Place Compiler::place_of_missing() const {
  bool line_untouched = true;
  for (int k = 0; k < sc.lptr && k < LINESIZE - 1; ++k)
    if (!white(sc.line[k])) line_untouched = false;
  if (!line_untouched || !dg.have_prev || sc.pmode == 1 || sc.cmode != 1) return place_here();
  const LineOrigin& o = dg.prev_origin;
  return make_place(dg.prev_file, o.lineno, dg.prev_raw, prev_end(), o.depth, o.piece_col);
}

// The byte offset in the previous line's raw text just past its text. Its
// last character is searched for from the start of the raw line, or from
// where the last raw line's part begins when the character is in it.
int Compiler::prev_end() const {
  const unsigned char* raw = dg.prev_raw;
  const LineOrigin& o = dg.prev_origin;
  bool in_last_part = o.split && dg.prev_last >= o.split_out;
  int from_raw = in_last_part ? o.split_raw : 0;
  int from_out = in_last_part ? o.split_out : 0;
  int last = diag::raw_offset(raw, from_raw, from_out, dg.prev_last);
  int stop = static_cast<int>(strnlen(reinterpret_cast<const char*>(raw), LINESIZE - 1));
  if (last < stop) last++;
  while (last < stop && alnum(raw[last]) && alnum(raw[last - 1])) last++;
  return last;
}

// A comment that goes on past the end of its line: the line it began on is
// kept before the next is read over it.
void Compiler::comment_spans_lines() {
  if (dg.origin.split) return;
  memcpy(dg.first_raw, sc.line, LINESIZE);
  dg.origin.split = true;
}

}  // namespace mz7
