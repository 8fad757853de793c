// Primary expressions: parenthesised lists, names of locals, arguments and
// globals, names never declared (taken as functions returning int), and
// constants.
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

// A local or argument: its address is computed into R8. Built into its one
// caller, as the most frequent operand.
[[gnu::always_inline]] inline int Compiler::localref(int16_t e, Lval& lval) {
  const unsigned char* s = symp(e, LOCAL_TAB);
  lval.table = LOCAL_TAB;
  if (s[IDENT] == LABEL) {
    oocerr();
    return 0;
  }
  getloc(s);
  lval.sym = e;
  lval.fetch = s[TYPE];
  if (isptr(s)) {
    lval.fetch = CINT;
    setl2(lval, s);
  }
  if (s[IDENT] == ARRAY) {
    setl2(lval, s);
    return 0;
  }
  // A sized array of pointers named alone stands for its address, as a
  // global one does, rather than for its first element.
  if (s[IDENT] == PTRAR1) return 0;
  return 1;
}

// primary: "(" assignment {"," assignment} ")" | name | constant
int Compiler::primary(Lval& lval) {
  if (match("(")) {
    int k;
    do {
      k = heir1(lval);
    } while (match(","));
    needbrack(")");
    return k;
  }
  lval.ptype = UNK;
  if (ex.stale_pointee == &lval) ex.stale_pointee = nullptr;
  gen.needst = 0;
  int16_t save_lptr = sc.lptr;
  int16_t num = 0;
  char sname[NAMESIZE];
  // The white space is behind: a name begins with a letter.
  if (alpha(cur_ch())) {
    LocalIndex::Key key = name_at(sname);
    if (int16_t e = findloc(sname, key)) return localref(e, lval);
    int16_t e = findglb(sname, static_cast<size_t>(key.n));
    if (e && symp(e, GLOBAL_TAB)[IDENT] != FUNCTION) return globalref(e, lval);
    // A macro name stands for its number; any other name is a function.
    int16_t my_lptr = sc.lptr;
    int16_t lines = sc.numlin;
    int16_t eof = sc.eof;
    sc.lptr = save_lptr;
    if (constant(&num)) {
      lval.sym = 0;
      lval.fetch = UNK;
      return 0;
    }
    // The tries of constant may have gone on to the next line when the
    // name ended its line: the cursor then stays at the start of that line,
    // as the position just after the name belongs to the line before.
    if (sc.numlin == lines && sc.eof == eof) sc.lptr = my_lptr;
    e = addglb(sname, FUNCTION, CINT, FUNC_CALLED, 1);
    note_call(e, my_lptr - static_cast<int>(strlen(sname)));
    lval.table = GLOBAL_TAB;
    lval.sym = e;
    lval.fetch = UNK;
    return 0;
  }
  if (constant(&num)) {
    lval.sym = 0;
    lval.fetch = UNK;
    return 0;
  }
  errrpt("BAD EXPRESSION");
  clrp();
  junk();
  return 0;
}

// A global other than a function: arrays give their address, everything
// else is an lvalue reached by its label.
int Compiler::globalref(int16_t e, Lval& lval) {
  const unsigned char* s = symp(e, GLOBAL_TAB);
  lval.table = GLOBAL_TAB;
  lval.sym = e;
  lval.fetch = UNK;
  if (s[IDENT] == ARRAY || s[IDENT] == PTRAR1) {
    address(s);
    lval.fetch = s[TYPE];
    setl2(lval, s);
    return 0;
  }
  if (isptr(s)) setl2(lval, s);
  return 1;
}

}  // namespace mz7
