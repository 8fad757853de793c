// The line preprocessor and the macro pool. Each line of C text is rewritten
// before the parsers see it: white space compressed, comments removed (also
// across lines), literals closed on their line and words cut to six
// characters. "#define" stores a name and its text; names are not replaced
// in the text but looked up where a number or a defined name is wanted.
#include <array>
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

namespace {
// What the preprocessor does at each character: a table, so that one look
// decides it.
enum CharKind : unsigned char { OTHER, END, BLANK, WORD, QUOTE, SLASH };

constexpr std::array<CharKind, 256> char_kinds() {
  std::array<CharKind, 256> k{};
  for (int c = 0; c < 256; ++c) {
    if (c == 0) k[c] = END;
    else if (c == ' ' || (c >= 9 && c <= 13)) k[c] = BLANK;
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9'))
      k[c] = WORD;
    else if (c == '"' || c == '\'') k[c] = QUOTE;
    else if (c == '/') k[c] = SLASH;
    else k[c] = OTHER;
  }
  return k;
}
constexpr std::array<CharKind, 256> KIND = char_kinds();
}  // namespace

void Compiler::preprocess() {
  if (sc.cmode != 1) {
    inline_();
    return;
  }
  ifline();
  if (sc.eof) return;
  strcpy(sc.cur_file, sc.raw_file);
  sc.cur_lineno = sc.raw_lineno;
  pp.mptr = 0;
  sc.lptr = 0;
  keep_line();
  keepch(0);
  if (pp.mptr == LINEMAX) errrpt("LINE TOO LONG");
  memcpy(sc.line, pp.mline, LINEMAX + 1);
  sc.line[LINEMAX + 1] = 0;
  sc.lptr = 0;
}

// The rest of the line as the parsers see it: white space compressed,
// comments dropped, literals closed, words cut.
void Compiler::keep_line() {
  for (;;) {
    int c = cur_ch();
    switch (KIND[c]) {
      case END:
        return;
      case BLANK:
        keepch(' ');
        keep_run(BLANK, false);
        break;
      case QUOTE:
        copy_literal(c, c == '"' ? "MISSING \"" : "MISSING '");
        break;
      case SLASH:
        if (next_ch() == '*') comment_skip();
        else keepch(get_ch());
        break;
      case WORD:
        keepword();
        break;
      case OTHER:
        keep_run(OTHER, true);
        break;
    }
  }
}

// Moves past a run of characters of one kind, keeping them or not. The
// positions are kept in locals: stores into the line buffers could
// otherwise stand for any of the compiler's state and force reloads.
void Compiler::keep_run(int kind, bool keep) {
  const unsigned char* p = sc.line;
  unsigned char* out = pp.mline;
  int i = sc.lptr;
  int m = pp.mptr;
  for (; i < LINESIZE - 1 && KIND[p[i]] == kind; ++i) {
    if (!keep) continue;
    out[m] = p[i];  // as keepch: the last position takes what overflows
    if (m < LINEMAX) m++;
  }
  pp.mptr = static_cast<int16_t>(m);
  sc.lptr = static_cast<int16_t>(i);
}

// Copies a word (a name, a keyword or a number) cut to six characters.
// The word is read straight off the line rather than through the cursor.
void Compiler::keepword() {
  const unsigned char* p = sc.line;
  unsigned char* out = pp.mline;
  int start = sc.lptr;
  int i = start;
  int m = pp.mptr;
  for (; i < LINESIZE - 1 && KIND[p[i]] == WORD; ++i) {
    if (i - start >= NAMEMAX) continue;
    pp.msname[i - start] = static_cast<char>(p[i]);
    out[m] = p[i];
    if (m < LINEMAX) m++;
  }
  pp.msname[i - start < NAMEMAX ? i - start : NAMEMAX] = 0;
  pp.mptr = static_cast<int16_t>(m);
  sc.lptr = static_cast<int16_t>(i);
}

// Copies a string or character literal unchanged; an unterminated one is
// reported and closed at the end of the line.
void Compiler::copy_literal(int quote, const char* msg) {
  keepch(quote);
  get_ch();
  while (cur_ch() != quote) {
    if (cur_ch() == 0) {
      errrpt(msg);
      break;
    }
    keepch(get_ch());
  }
  get_ch();
  keepch(quote);
}

// Skips a comment, reading further raw lines as needed. The line on which
// the comment began stays the one named in diagnostics.
void Compiler::comment_skip() {
  char file[FNAMESIZE];
  strcpy(file, sc.cur_file);
  int16_t lineno = sc.cur_lineno;
  inchar();
  inchar();
  for (;;) {
    int c = inchar();
    if (c == 0 && sc.eof) break;
    if (c == '*' && cur_ch() == '/') {
      get_ch();
      break;
    }
  }
  strcpy(sc.cur_file, file);
  sc.cur_lineno = lineno;
}

int Compiler::keepch(int c) {
  pp.mline[pp.mptr] = static_cast<unsigned char>(c);
  if (pp.mptr < LINEMAX) pp.mptr++;
  return c;
}

void Compiler::addmac() {
  if (!symname(pp.msname)) {
    illname();
    kill();
    return;
  }
  bool had_room = pp.macptr < MACSIZE - 1;
  pp.endwrites = 0;
  for (int i = 0; i <= static_cast<int>(strlen(pp.msname)); ++i)
    putmac(static_cast<unsigned char>(pp.msname[i]));
  while (white(cur_ch())) get_ch();
  while (cur_ch()) putmac(get_ch());
  putmac(0);
  // The entry that reaches the last byte is whole when its terminator was
  // the only byte written there.
  if (had_room && pp.macptr == MACSIZE - 1) pp.last_cut = pp.endwrites > 1;
  if (pp.macptr == MACSIZE - 1) oflerr();
}

int Compiler::putmac(int c) {
  if (pp.macptr == MACSIZE - 1) pp.endwrites++;
  pp.macro_pool[pp.macptr] = static_cast<unsigned char>(c);
  if (pp.macptr < MACSIZE - 1) pp.macptr++;
  return c;
}

// Finds the definition of a macro. Only whole entries are searched: an
// entry cut short by a full pool is not found, one that fitted exactly is,
// and no byte past the pool is read.
int Compiler::findmac(const char* sname) {
  const unsigned char* pool = pp.macro_pool;
  int p = 0;
  while (p < pp.macptr) {
    int q = p;
    while (q < pp.macptr && pool[q]) q++;
    if (q >= pp.macptr) return -1;
    int d = q + 1;
    int e = d;
    while (e < pp.macptr && pool[e]) e++;
    bool whole = e < pp.macptr || (e == MACSIZE - 1 && pool[e] == 0 && !pp.last_cut);
    if (!whole) return -1;
    if (astreq(sname, reinterpret_cast<const char*>(pool + p), NAMEMAX)) return d;
    p = e + 1;
  }
  return -1;
}

}  // namespace mz7
