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
  const unsigned char* first = start;
  while (first < end && !alnum(first[0])) first += SYMSIZE;
  bool file = output_unit() != 0;
  if (first >= end) {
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
  for (const unsigned char* e = first; e < end; e += SYMSIZE)
    if (alnum(e[0])) dumprow(e, file);
}

// One row of a symbol listing; a function's row ends after its identity.
// The fields have fixed widths but for the name and the numbers, so the
// row is blanked first and each field stored at its place, straight into
// the output's block when it has room.
void Compiler::dumprow(const unsigned char* e, bool file) {
  constexpr size_t ROOM = 80;  // the longest row is 45 characters, and stores reach 8 beyond
  char local[ROOM];
  char* block = host.block.room(wr.output, ROOM);
  char* row = block ? block : local;
  memset(row, ' ', 64);
  size_t n = 0;
  if (file) row[n++] = '*';
  n += 4;
  const char* name = reinterpret_cast<const char*>(e);
  for (size_t i = 0; i < NAMEMAX && name[i]; ++i) row[n + i] = name[i];
  n += 9;  // names are at most 6 characters
  int ident = e[IDENT];
  if (ident < 7) {
    memcpy(row + n, SymTypes[ident], 8);
    n += 8;
  }
  if (ident != FUNCTION) {
    n += 3;
    if (e[TYPE] < 3) {
      memcpy(row + n, VarTypes[e[TYPE]], 4);
      n += 4;
    }
    n += 3;
    // Blanks after the digits, so that 8 bytes stored from any start of
    // them leave the rest of the field blank.
    char num[16];
    memset(num, ' ', sizeof num);
    char* end = num + 8;
    int16_t offset = getint(e + OFFSET);
    char* p = digits::decimal(end, offset);
    memcpy(row + n, p, 8);
    // The column is counted by digits, a minus sign standing out before it.
    n += 6 + (offset < 0 && offset != INT16_MIN);
    n += 2;
    p = digits::in_base<16>(end, static_cast<uint16_t>(getint(e + SIZE)));
    memcpy(row + n, p, 8);
    n += static_cast<size_t>(end - p);
  }
  if (!block) {
    outrun(row, n);
    newline();
    return;
  }
  row[n++] = '\n';
  host.block.commit(n);
  wr.outcol = 1;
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
