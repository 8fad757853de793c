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

namespace {
// Columns of an ordinary line, where a run of characters without a line
// feed moves the column by its length.
bool plain_column(int16_t col) { return col > 0 && col < 1000; }
}  // namespace

// Copies the text straight into the output's block buffer up to a line
// feed or the end; what remains goes character by character.
void Compiler::outstr(const char* p) {
  constexpr size_t RUN = 255;
  char* to = plain_column(wr.outcol) ? host.block.room(wr.output, RUN) : nullptr;
  if (to) {
    size_t k = 0;
    while (k < RUN && p[k] && p[k] != '\n') {
      to[k] = p[k];
      k++;
    }
    host.block.commit(k);
    wr.outcol = static_cast<int16_t>(wr.outcol + k);
    p += k;
  }
  while (*p) outbyte(static_cast<unsigned char>(*p++));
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

// A blank, then blanks up to the next tab stop.
void Compiler::tab() {
  if (plain_column(wr.outcol)) {
    int n = 8 - wr.outcol % 8;
    if (char* to = host.block.room(wr.output, n)) {
      for (int k = 0; k < n; ++k) to[k] = ' ';
      host.block.commit(n);
      wr.outcol = static_cast<int16_t>(wr.outcol + n);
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
// The digits of a positive value, most significant first; returns their count.
int pd_body(Compiler& c, uint16_t v) {
  if (v == 0) return 0;
  int n = pd_body(c, v / 10);
  c.outbyte('0' + v % 10);
  return n + 1;
}

int ph_body(Compiler& c, uint16_t v) {
  if (v == 0) return 0;
  int n = ph_body(c, v >> 4);
  c.outbyte("0123456789ABCDEF"[v & 15]);
  return n + 1;
}
}  // namespace

int Compiler::outdec(int16_t item) {
  if (item == 0) {
    outbyte('0');
    return 1;
  }
  if (item == INT16_MIN) return pd_body(*this, 32768);
  if (item < 0) {
    outbyte('-');
    return pd_body(*this, static_cast<uint16_t>(-item));
  }
  return pd_body(*this, static_cast<uint16_t>(item));
}

void Compiler::outdcl(int16_t item) {
  outdec(item);
  newline();
}

int Compiler::outhex(int16_t item) {
  if (item == 0) {
    outbyte('0');
    return 1;
  }
  return ph_body(*this, static_cast<uint16_t>(item));
}

void Compiler::outlbl(const char* p) {
  for (; *p; ++p) {
    int c = static_cast<unsigned char>(*p);
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    else if (c == '_' && !wr.keep_underscore) c = '#';
    outbyte(c);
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
