// The assembly text writer: characters, fields at tab stops, numbers, names
// in the assembler's symbol form, comment lines and internal labels. Every
// character of the output passes through outbyte, which keeps the column.
#include <cstring>

#include "common/compiler.h"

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

namespace {
// Copies text up to its end or a line feed, at most max characters;
// returns how many were copied.
size_t copy_plain(char* to, const char* p, size_t max) {
  size_t k = 0;
  for (char c; k < max && (c = p[k]) != 0 && c != '\n'; ++k) to[k] = c;
  return k;
}
}  // namespace

// The two fields of an instruction line, each after a tab: the same text
// as ot(a), tab(), outstr(b). Nearly every output line is one, so when
// both fields go into the block buffer on an ordinary line they are
// written in one pass; whatever that pass cannot take (a line feed, a long
// field, the end of the block) is left to the general routines.
void Compiler::otfields(const char* a, const char* b) {
  constexpr size_t FIELD = 64;
  int16_t col = wr.outcol;
  char* to = col > 0 && col < 900 ? host.block.room(wr.output, 2 * (FIELD + 8)) : nullptr;
  if (!to) {
    ot(a);
    tab();
    outstr(b);
    return;
  }
  size_t n = static_cast<size_t>(8 - col % 8);
  memcpy(to, "        ", 8);
  size_t ka = copy_plain(to + n, a, FIELD);
  size_t len = n + ka;
  bool whole_a = a[ka] == 0;
  if (whole_a) {
    size_t m = static_cast<size_t>(8 - (col + len) % 8);
    memcpy(to + len, "        ", 8);
    len += m;
    size_t kb = copy_plain(to + len, b, FIELD);
    len += kb;
    b += kb;
  }
  host.block.commit(len);
  wr.outcol = static_cast<int16_t>(col + len);
  if (!whole_a) {
    outstr(a + ka);
    tab();
  }
  outstr(b);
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

void Compiler::newline() { outbyte('\n'); }

void Compiler::comment() { outbyte('*'); }

void Compiler::outcom(const char* p) {
  comment();
  outstr(p);
  newline();
}

namespace {
// Writes the digits of v in base `base` at the end of buf (which has room
// for 17), most significant first; returns where they begin.
char* digits(char* end, uint16_t v, unsigned base) {
  char* p = end;
  do {
    *--p = "0123456789ABCDEF"[v % base];
    v = static_cast<uint16_t>(v / base);
  } while (v);
  return p;
}
}  // namespace

// Numbers are formed in a small buffer and written as one run.
int Compiler::outdec(int16_t item) {
  char buf[8];
  char* end = buf + sizeof buf;
  char* p = digits(end, static_cast<uint16_t>(item < 0 ? -static_cast<int>(item) : item), 10);
  // The most negative value is written without its sign, as 32768.
  if (item < 0 && item != INT16_MIN) *--p = '-';
  outrun(p, static_cast<size_t>(end - p));
  return static_cast<int>(end - p) - (item < 0 && item != INT16_MIN);
}

void Compiler::outdcl(int16_t item) {
  outdec(item);
  newline();
}

int Compiler::outhex(int16_t item) {
  char buf[8];
  char* end = buf + sizeof buf;
  char* p = digits(end, static_cast<uint16_t>(item), 16);
  outrun(p, static_cast<size_t>(end - p));
  return static_cast<int>(end - p);
}

// A name in the assembler's form: upper case, '_' as '#' unless kept.
// Converted a piece at a time into a buffer, then written as a run.
void Compiler::outlbl(const char* p) {
  char buf[32];
  while (*p) {
    size_t n = 0;
    for (; n < sizeof buf && p[n]; ++n) {
      char c = p[n];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      else if (c == '_' && !wr.keep_underscore) c = '#';
      buf[n] = c;
    }
    outrun(buf, n);
    p += n;
  }
}

void Compiler::otlbll(const char* p) {
  outlbl(p);
  newline();
}

int16_t Compiler::getlabel() { return ++wr.nxtlab; }

void Compiler::printlabel(int16_t label) {
  outstr("C$");
  outdec(label);
}

void Compiler::prlbll(int16_t label) {
  printlabel(label);
  newline();
}

void Compiler::pl(const char* str) {
  tiputchar('\n');
  tiputs(str);
}

}  // namespace mz7
