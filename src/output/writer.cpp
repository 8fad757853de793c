// The assembly text writer: characters, fields at tab stops, numbers, names
// in the assembler's symbol form, comment lines and internal labels. Every
// character of the output passes through outbyte, which keeps the column.
#include "common/compiler.h"

namespace mz7 {

int Compiler::outbyte(int c) {
  if (c == 0) return 0;
  wr.outcol++;
  if (c == '\n') wr.outcol = 1;
  int done = host.put_buffered(c, wr.output);
  if (done == 0) done = tiputc(c, wr.output);
  if (done <= 0) output_failed();
  return c;
}

void Compiler::outstr(const char* p) {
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

void Compiler::tab() {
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
