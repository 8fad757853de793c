// The assembly text writer: characters, fields at tab stops, numbers, names
// in the assembler's symbol form, comment lines and internal labels. Every
// character of the output passes through outbyte, which keeps the column.
#include <cstring>

#include "common/compiler.h"
#include "output/digits.h"
#include "output/fields.h"

namespace mz7 {

int Compiler::outbyte(int c) {
  if (c == 0) return 0;
  wr.outcol++;
  if (c == '\n') wr.outcol = 1;
  // Most characters go straight into the output's block buffer.
  if (!host.block.put(wr.output, c) && tiputc(c, wr.output) <= 0) output_failed();
  return c;
}

// A run of n characters, none of them NUL or a line feed: the column
// moves on by n, with 16-bit wrap-around as outbyte moves it. What does not
// fit in the output's block buffer (the end of a block, another unit) goes
// through outbyte.
void Compiler::outrun(const char* p, size_t n) {
  size_t k = host.block.write(wr.output, p, n);
  wr.outcol = static_cast<int16_t>(static_cast<uint16_t>(wr.outcol) + static_cast<uint16_t>(k));
  while (k < n) outbyte(static_cast<unsigned char>(p[k++]));
}

// A run as outrun, of at most 8 characters, in a buffer that can be read
// 8 bytes from p: all 8 are stored at once and n of them counted.
void Compiler::outshort(const char* p, size_t n) {
  char* to = n <= 8 ? host.block.room(wr.output, 8) : nullptr;
  if (!to) {
    outrun(p, n);
    return;
  }
  memcpy(to, p, 8);
  host.block.commit(n);
  wr.outcol = static_cast<int16_t>(static_cast<uint16_t>(wr.outcol) + static_cast<uint16_t>(n));
}

// Copies the text straight into the block buffer up to a line feed or the
// end, in one pass that also finds the end; what remains goes character by
// character.
void Compiler::outstr(const char* p) {
  constexpr size_t RUN = 256;
  if (char* to = host.block.room(wr.output, RUN)) {
    size_t k = 0;
    for (char c; k < RUN && (c = p[k]) != 0 && c != '\n'; ++k) to[k] = c;
    host.block.commit(k);
    wr.outcol = static_cast<int16_t>(static_cast<uint16_t>(wr.outcol) + static_cast<uint16_t>(k));
    p += k;
  }
  while (*p) outbyte(static_cast<unsigned char>(*p++));
}

// Text of any kind: stored straight into the block up to a NUL or a line
// feed (which outbyte treats apart), the rest a character at a time.
void Compiler::outview(std::string_view s) {
  size_t k = 0;
  if (char* to = s.size() <= 64 ? host.block.room(wr.output, 64) : nullptr) {
    for (char c; k < s.size() && (c = s[k]) != 0 && c != '\n'; ++k) to[k] = c;
    host.block.commit(k);
    wr.outcol = static_cast<int16_t>(static_cast<uint16_t>(wr.outcol) + static_cast<uint16_t>(k));
  }
  for (; k < s.size(); ++k) outbyte(static_cast<unsigned char>(s[k]));
}

// The two fields of an instruction line, each after a tab, through the
// general routines: what instr writes when its inline fast path (put_fields)
// cannot take the line.
void Compiler::otfields(std::string_view a, std::string_view b) {
  tab();
  outview(a);
  tab();
  outview(b);
}

void Compiler::outl(const char* p) {
  outstr(p);
  newline();
}

void Compiler::ot(const char* p) {
  tab();
  outstr(p);
}

void Compiler::ol(const char* p) {
  ot(p);
  newline();
}

// A blank, then blanks up to the next tab stop. On an ordinary line all
// eight blanks are stored at once and only those up to the stop counted.
void Compiler::tab() {
  int16_t col = wr.outcol;
  if (col > 0 && col < 1000) {
    int n = 8 - col % 8;
    if (char* to = host.block.room(wr.output, 8)) {
      memcpy(to, "        ", 8);
      host.block.commit(static_cast<size_t>(n));
      wr.outcol = static_cast<int16_t>(col + n);
      return;
    }
  }
  outbyte(' ');
  while (wr.outcol % 8 != 0) outbyte(' ');
}


// The comment of an instruction line: tabs to column 32 (or none past
// it), one more tab, the text; at column 40 after most instructions. On an
// ordinary line it is stored at once, as the instruction's fields are.
void Compiler::comment_field(std::string_view text) {
  if (fields::put_comment(host.block, wr.output, wr.outcol, text)) return;
  while (wr.outcol < 32) tab();
  tab();
  outview(text);
}

// Lines of literal fields that do not begin at column 1, or do not fit
// in the block: written as instr, endcomment and newline write them.
void Compiler::lines_by_fields(const fields::FixedLines& lines) {
  for (int i = 0; i < lines.count; ++i) {
    const fields::Fields& f = lines.lines[i];
    instr(f.mnemonic, rx(f.with_r, f.bare));
    if (*f.comment && opt.atext == 1) comment_field(f.comment);
    if (lines.ends_line(i)) newline();
  }
}

void Compiler::number_line_by_fields(const fields::FixedLines& start, int16_t value,
                                     std::string_view comment) {
  lines_by_fields(start);
  outdec(value);
  if (!comment.empty()) comment_field(comment);
  newline();
}

void Compiler::comment() { outbyte('*'); }

// A comment line: "*" and the text. Whatever the text holds, the line feed
// that ends the line leaves the column at 1, so on an ordinary line the
// whole line is stored at once.
void Compiler::outcom(const char* p) {
  size_t n = strlen(p);
  if (char* to = n < 1024 ? host.block.room(wr.output, n + 2) : nullptr) {
    to[0] = '*';
    memcpy(to + 1, p, n);
    to[n + 1] = '\n';
    host.block.commit(n + 2);
    wr.outcol = 1;
    return;
  }
  comment();
  outstr(p);
  newline();
}


// The source line as a comment line (the C text option), read from the
// line buffer 16 bytes at a time and the last 8 alone: the buffer has room
// for that past the terminator wherever it is, so each piece is copied
// whole and only the one that holds the terminator looked into.
void Compiler::outcom_line() {
  constexpr size_t BUFFER = LINESIZE + LINESLACK;
  const unsigned char* p = sc.line;
  char* to = host.block.room(wr.output, BUFFER + 2);
  if (!to) {
    outcom(reinterpret_cast<const char*>(p));
    return;
  }
  to[0] = '*';
  // Ends the line at the terminator found `end` bytes into the piece at n.
  auto finish = [&](size_t n, size_t end) {
    to[1 + n + end] = '\n';
    host.block.commit(n + end + 2);
    wr.outcol = 1;
  };
  size_t n = 0;
  for (; n + 16 <= BUFFER; n += 16) {
    if (size_t end = fields::copy16_to_nul(to + 1 + n, p + n); end < 16) return finish(n, end);
  }
  // The 8 bytes after the pieces are in the buffer and hold its guard, a 0
  // that stays: the line ends there at the latest.
  static_assert(BUFFER % 16 >= 8 && LINESIZE <= BUFFER / 16 * 16 + 8);
  memcpy(to + 1 + n, p + n, 8);
  finish(n, fields::first_nul(p + n));
}

// Numbers are formed in a small buffer and written as one run.
int Compiler::outdec(int16_t item) {
  char buf[16] = {};
  char* end = buf + 8;  // the digits end here; 8 bytes from any start fit
  char* p = digits::decimal(end, item);
  outshort(p, static_cast<size_t>(end - p));
  return static_cast<int>(end - p) - (item < 0 && item != INT16_MIN);
}

void Compiler::outdcl(int16_t item) {
  outdec(item);
  newline();
}

int Compiler::outhex(int16_t item) {
  char buf[16] = {};
  char* end = buf + 8;
  char* p = digits::in_base<16>(end, static_cast<uint16_t>(item));
  outshort(p, static_cast<size_t>(end - p));
  return static_cast<int>(end - p);
}

// A name in the assembler's form: upper case, '_' as '#' unless kept.
// Converted through a table, straight into the block when it has room;
// what is left goes through outlbl_pieces.
void Compiler::outlbl(const char* p) {
  const char* form = digits::SYMBOL_FORM[wr.keep_underscore].data();
  if (char* to = host.block.room(wr.output, NAME_PIECE)) {
    size_t n = digits::store_symbol_form(to, p, NAME_PIECE, form);
    host.block.commit(n);
    wr.outcol = static_cast<int16_t>(static_cast<uint16_t>(wr.outcol) + static_cast<uint16_t>(n));
    p += n;
  }
  if (*p) outlbl_pieces(p, form);
}

// Converted a piece at a time into a buffer, then written as a run.
void Compiler::outlbl_pieces(const char* p, const char* form) {
  char buf[NAME_PIECE + 8] = {};
  while (*p) {
    size_t n = 0;
    for (; n < NAME_PIECE && p[n]; ++n) buf[n] = form[static_cast<unsigned char>(p[n])];
    outshort(buf, n);
    p += n;
  }
}

void Compiler::otlbll(const char* p) {
  outlbl(p);
  newline();
}

// Label numbers are 16-bit: past the last one the output could not be
// assembled, so the run ends there with one report.
int16_t Compiler::getlabel() {
  if (wr.nxtlab == INT16_MAX) labels_exhausted();
  ++wr.nxtlab;
  wr.labels.reach(wr.nxtlab);
  return wr.nxtlab;
}

void Compiler::labels_exhausted() {
  er.errflg = 0;
  oflerr();
  throw RunEnd{1};
}

// "C$" and the number, written as one run (at most 8 bytes).
void Compiler::printlabel(int16_t label) {
  char buf[16];
  outshort(buf, wr.labels.store(buf, label));
}

// A label's line, stored at once with its line feed when the block has
// room (the line feed leaves the column at 1 wherever the label began).
void Compiler::prlbll(int16_t label) {
  if (char* to = host.block.room(wr.output, 16)) {
    size_t n = wr.labels.store(to, label);
    to[n] = '\n';
    host.block.commit(n + 1);
    wr.outcol = 1;
    return;
  }
  printlabel(label);
  newline();
}

void Compiler::pl(const char* str) {
  tiputchar('\n');
  tiputs(str);
}

}  // namespace mz7
