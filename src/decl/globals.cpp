// Global declarations: data definitions with their storage and initial
// values, extern declarations ("REF"), entry lists ("DEF"), and the reading
// of array dimensions shared with local and argument declarations.
#include "common/compiler.h"

namespace mz7 {

// declaration: ("char" | "int" | class extern) declarator {"," declarator} ";"
int Compiler::dodeclare(Storage cls) {
  // The type keyword is tried before the storage class, so "extern int x" consumes "int" and
  // "extern x" still declares an int.
  if (amatch(KW_CHAR)) declglb(CCHAR, cls);
  else if (amatch(KW_INT) || cls == EXTERNAL) declglb(CINT, cls);
  else return 0;
  ns();
  return 1;
}

// declarator: ["*" | "(*"] name [")"] ["()" | "[" n "]" ["[" m "]"]]
void Compiler::declglb(Type type, Storage cls) {
  for (;;) {
    if (endst()) return;
    int id = VARIABLE;
    int16_t k = 1, sz = 0;
    if (match("*") || match("(*")) {
      id = POINTER;
      // Zero means no element count was given, the same value needsub() returns for "[]".
      k = 0;
    }
    if (!symname(sc.ssname)) illname();
    if (findglb(sc.ssname)) name_in_use();
    match(")");
    if (match("()")) {
      id = FUNCTION;
      // For a function k is the state word of its entry, not a count, so it must not reach
      // initials().
      k = FUNC_DEFINED;
    } else if (match("[")) {
      k = needsub();
      sz = cdim2();
      // "a[3][4]" gives k = 12 and sz = 4; "a[][4]" keeps k at 0.
      k = static_cast<int16_t>(k * sz);
      id = id == POINTER ? PTRAR1 : ARRAY;
    }
    if (cls == EXTERNAL) {
      ot("REF");
      tab();
      otlbll(sc.ssname);
    } else if (id != FUNCTION) {
      // The entry must get the returned identity: an unsized array without initialiser becomes a
      // pointer.
      id = initials(type, id, k);
      if (type == CCHAR) ol("EVEN");
    }
    addglb(sc.ssname, id, type, k, sz);
    if (!match(",")) return;
  }
}

// dimension: [number] "]"   (after "[")
int16_t Compiler::needsub() {
  if (match("]")) return 0;
  if (!number(&dc.nsval)) {
    ntcerr();
    dc.nsval = 1;
  }
  if (dc.nsval < 0) {
    errrpt("ILLEGAL SIZE");
    dc.nsval = static_cast<int16_t>(-dc.nsval);
  }
  needbrack("]");
  return dc.nsval;
}

// second dimension: ["[" number "]"]
int16_t Compiler::cdim2() {
  if (!match("[")) return 1;
  int16_t n = needsub();
  if (n) return n;
  errrpt("DIMENSION NEEDED");
  return 1;
}

// entry: "entry" name {"," name}
void Compiler::doentry() {
  for (;;) {
    if (endst()) return;
    if (!symname(sc.ssname)) illname();
    ot("DEF");
    tab();
    otlbll(sc.ssname);
    if (!match(",")) return;
  }
}

namespace {
void write_bss(Compiler& c, int16_t bytes) {
  c.ot("BSS");
  c.tab();
  c.outdcl(bytes);
}
}  // namespace

// initialiser: ["=" (element | "{" element {"," element} "}")]
int Compiler::initials(int typ, int id, int16_t dim) {
  lit.litptr = 0;
  int flag = 0;
  // dim counts down the elements still to fill. Starting an unsized object at -1 keeps it from
  // reaching 0, so the list ends only at a missing comma.
  if (dim == 0) dim = -1;
  int16_t start = dim;
  outlbl(sc.ssname);
  if (match("=")) {
    newline();
    lit.litlab = getlabel();
    if (match("{")) {
      while (dim != 0) {
        flag = init(typ, id, dim);
        if (!match(",")) break;
      }
      needbrack("}");
    } else {
      flag = init(typ, id, dim);
    }
  }
  // No element was taken for an unsized object, so a single zero word is written and it is entered
  // as a pointer.
  if (dim == -1 && dim == start) {
    stolit(0, CINT);
    typ = CINT;
    id = id == PTRAR1 ? PTRAR2 : POINTER;
  }
  // Pointer words are already written by init(), so their remaining space must come before the
  // strings they point to. Other values are still in the pool and go out first: "int a[5] = {1,
  // 2}" dumps two words, then reserves 2 * 3 = 6 bytes.
  if (id >= POINTER && dim > 0) write_bss(*this, static_cast<int16_t>(2 * dim));
  if (flag) prlbll(lit.litlab);
  dumplits(typ);
  if (id < POINTER && dim > 0) write_bss(*this, static_cast<int16_t>(typ * dim));
  return id;
}

// element: string | constant
int Compiler::init(int typ, int id, int16_t& dim) {
  int16_t val = 0;
  if (qstr(&val)) {
    if (id == VARIABLE || typ != CCHAR) errrpt("MUST BE PTR OR ARRAY");
    if (id >= POINTER) {
      dim--;
      ddata();
      printlabel(lit.litlab);
      if (val) {
        // All strings of one declarator share a label; val is the string's position in the pool.
        outbyte('+');
        outdec(val);
      }
      newline();
      return 1;
    }
    // A string uses one element for each cell it added to the pool.
    dim = static_cast<int16_t>(dim - (lit.litptr - val));
    return 0;
  }
  if (constx(&val)) {
    if (id >= POINTER) errrpt("CAN'T BE PTR");
    stolit(val, typ);
    dim--;
  }
  return 0;
}

}  // namespace mz7
