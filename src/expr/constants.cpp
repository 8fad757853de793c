// Constants and literals: numbers (decimal, hexadecimal, macro names),
// character constants, string literals stored in the literal pool, their
// escape sequences, and the load of a constant into R8.
#include "common/compiler.h"

namespace mz7 {

// constant: hex | number | char-constant | string   (writes the load)
// The first character tells a decimal number, a character constant and a
// string from the rest, which try each form in turn.
int Compiler::constant(int16_t* val) {
  blanks();
  int c = cur_ch();
  if (numeric(c) && !hex_prefix()) {
    *val = static_cast<int16_t>(decimal());
    outval(val);
    return 1;
  }
  if (c == '"') return string_constant(val);
  if (c == '\'') {
    pstr(val);
    outval(val);
    return 1;
  }
  if (hexnum(val) || number(val) || pstr(val)) {
    outval(val);
    return 1;
  }
  return string_constant(val);
}

// A string literal at the cursor is stored and its address loaded.
int Compiler::string_constant(int16_t* val) {
  if (qstr(val)) {
    immed();
    printlabel(lit.litlab);
    if (*val) {
      outbyte('+');
      outdec(*val);
    }
    endcomment("*   Immediate Value");
    return 1;
  }
  return 0;
}

int Compiler::constx(int16_t* val) {
  if (hexnum(val) || number(val) || pstr(val)) return 1;
  ntcerr();
  *val = 0;
  return 0;
}

void Compiler::outval(int16_t* val) {
  if (*val == 0) {
    clrp();
    return;
  }
  immed_value(*val);
}

namespace {
int hexdigit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// "0x" or "0X" at the cursor. (A '0' there is before the line's guard.)
bool Compiler::hex_prefix() const {
  return cur_ch() == '0' && (sc.line[sc.lptr + 1] == 'x' || sc.line[sc.lptr + 1] == 'X');
}

// The decimal digits at the cursor, read straight off the line up to its
// guard, with the 16-bit wrap-around.
uint16_t Compiler::decimal() {
  uint16_t k = 0;
  int i = sc.lptr;
  for (; i < LINESIZE - 1 && numeric(sc.line[i]); ++i)
    k = static_cast<uint16_t>(k * 10 + (sc.line[i] - '0'));
  sc.lptr = static_cast<int16_t>(i);
  return k;
}

int Compiler::hexnum(int16_t* val) {
  blanks();
  if (!hex_prefix()) return 0;
  take(2);
  uint16_t k = 0;
  while (hexdigit(cur_ch()) >= 0) k = static_cast<uint16_t>(k * 16 + hexdigit(get_ch()));
  *val = static_cast<int16_t>(k);
  return 1;
}

// number: ["-"] (digits | macro-name)
int Compiler::number(int16_t* val) {
  uint16_t k = 0;
  int neg = match("-");
  if (numeric(cur_ch())) {
    k = decimal();
  } else {
    if (!alpha(cur_ch())) return 0;
    char name[NAMESIZE];
    int16_t at = sc.lptr;
    symname(name);
    int p = findmac(name);
    if (p < 0 || pp.macro_pool[p] == 0) return 0;
    for (; p < MACSIZE && numeric(pp.macro_pool[p]); ++p)
      k = static_cast<uint16_t>(k * 10 + (pp.macro_pool[p] - '0'));
    if (p < MACSIZE && pp.macro_pool[p]) warn_macro_value(name, static_cast<int16_t>(neg ? -k : k), at);
  }
  if (neg) k = static_cast<uint16_t>(-k);
  *val = static_cast<int16_t>(k);
  return 1;
}

// char-constant: "'" {character} "'"; the last two characters count
int Compiler::pstr(int16_t* val) {
  if (!match("'")) return 0;
  uint16_t k = 0;
  for (;;) {
    int c = litchr();
    if (c == '\'' || cur_ch() == 0) break;
    k = static_cast<uint16_t>((k << 8) | (c & 0xFF));
  }
  *val = static_cast<int16_t>(k);
  return 1;
}

// string: '"' {character} '"'; stored in the pool with a closing 0 byte
int Compiler::qstr(int16_t* val) {
  if (!match("\"")) return 0;
  *val = lit.litptr;
  while (cur_ch() != '"' && cur_ch() != 0) stolit(static_cast<int16_t>(litchr()), 1);
  get_ch();
  stolit(0, 1);
  return 1;
}

int Compiler::litchr() {
  int c = get_ch();
  if (c != '\\') return c;
  c = get_ch();
  switch (c) {
    case 'n': return 10;
    case 't': return 9;
    case 'b': return 8;
    case 'f': return 12;
    case 'r': return 13;
    default: break;
  }
  if (c >= '0' && c <= '7') {
    int v = c - '0';
    for (int n = 1; n < 3 && cur_ch() >= '0' && cur_ch() <= '7'; ++n) v = v * 8 + (get_ch() - '0');
    return v;
  }
  return c;
}

}  // namespace mz7
