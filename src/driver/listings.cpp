// Listings and statistics written into the output as comment lines under
// the C-text option: the closing statistics, the global symbol table and the
// macro pool, and the local symbol table at every return statement.
#include <cstring>

#include "common/compiler.h"
#include "output/digits.h"

namespace mz7 {

namespace {
const char* const SymTypes[8] = {"Label   ", "Variable", "Array   ", "Function",
                                 "Pointer ", "Ptrar1  ", "Ptrar2  ", ""};
const char* const VarTypes[4] = {"Unk ", "Char", "Int ", ""};
}  // namespace

void Compiler::pad(int n) {
  while (n-- > 0) outbyte(' ');
}

void Compiler::sumstats() {
  if (output_unit() == 0) return;
  outcom(" ");
  outstr("*   ");
  outdec(sc.numlin);
  ol("source lines processed");
  outcom(" ");
  outstr("*   ");
  outdec(sy.numglbs);
  ol("global symbols used");
  outstr("*   ");
  outdec(sy.numlocs);
  ol("(max) local symbols used");
  outcom(" ");
  if (er.errcnt == 0) {
    outcom("   No errors found");
  } else if (er.errcnt == 1) {
    outcom("   One error found");
  } else {
    outstr("*   ");
    outdec(er.errcnt);
    ol("errors found");
  }
  outcom(" ");
  dumpglbsyms();
  dumpmacs();
}

void Compiler::dumpglbsyms() {
  if (opt.ctext != 1) return;
  outcom(" ");
  outcom(" Global Symbols");
  outcom(" ");
  dumpsyms(sy.g_sym_tab, sy.g_sym_tab + GLBTABSIZE - 1);
}

void Compiler::dumplocsyms() {
  if (opt.ctext != 1) return;
  if (output_unit()) {
    outcom(" ");
    outcom(" Local Symbols");
    outcom(" ");
  } else {
    ol("\n Local Symbols\n");
  }
  dumpsyms(sy.l_sym_tab, sy.l_sym_tab + LOCTABSIZE - 1);
}

void Compiler::dumpsyms(const unsigned char* start, const unsigned char* end) {
  int used = 0;
  for (const unsigned char* e = start; e < end; e += SYMSIZE) used += alnum(e[0]) ? 1 : 0;
  bool file = output_unit() != 0;
  if (used == 0) {
    if (file) {
      outcom("    None Used.");
      outcom(" ");
    } else {
      ol("    None Used.\n");
    }
    return;
  }
  if (file) {
    outcom("    Symbol   RefersTo   Type  Offset   Size ");
    outcom(" ");
  } else {
    ol("   Symbol   RefersTo   Type  Offset   Size \n");
  }
  for (const unsigned char* e = start; e < end; e += SYMSIZE)
    if (alnum(e[0])) dumprow(e, file);
}

// One row of a symbol listing; a function's row ends after its identity.
// The row is formed in a buffer and written as one run.
void Compiler::dumprow(const unsigned char* e, bool file) {
  char row[80];
  size_t n = 0;
  auto add = [&](const char* s, size_t k) {
    memcpy(row + n, s, k);
    n += k;
  };
  auto blanks = [&](int k) {
    for (; k > 0; --k) row[n++] = ' ';
  };
  if (file) row[n++] = '*';
  add("    ", 4);
  const char* name = reinterpret_cast<const char*>(e);
  size_t len = strnlen(name, NAMEMAX);
  add(name, len);
  blanks(9 - static_cast<int>(len));
  const char* type = SymTypes[e[IDENT] < 8 ? e[IDENT] : 7];
  add(type, strlen(type));
  if (e[IDENT] != FUNCTION) {
    add("   ", 3);
    const char* var = VarTypes[e[TYPE] < 4 ? e[TYPE] : 3];
    add(var, strlen(var));
    add("   ", 3);
    char num[16];
    char* end = num + sizeof num;
    int16_t offset = getint(e + OFFSET);
    char* p = digits::decimal(end, offset);
    add(p, static_cast<size_t>(end - p));
    // The column is counted by digits, a minus sign standing out before it.
    blanks(6 - static_cast<int>(end - p) + (offset < 0 && offset != INT16_MIN));
    add("  ", 2);
    p = digits::in_base<16>(end, static_cast<uint16_t>(getint(e + SIZE)));
    add(p, static_cast<size_t>(end - p));
  }
  outrun(row, n);
  newline();
}

void Compiler::dumpmacs() {
  if (opt.ctext != 1) return;
  outcom(" ");
  outcom(" Macros");
  outcom(" ");
  outcom("    Name     Definition ");
  outcom(" ");
  const unsigned char* pool = pp.macro_pool;
  int p = 0;
  for (;;) {
    comment();
    outstr("    ");
    int n = 0;
    for (; p < MACSIZE && pool[p]; ++p, ++n) outbyte(pool[p]);
    pad(9 - n);
    p++;
    for (; p < MACSIZE && pool[p]; ++p) outbyte(pool[p]);
    p++;
    newline();
    if (p >= MACSIZE || pool[p] == 0) break;
  }
}

}  // namespace mz7
