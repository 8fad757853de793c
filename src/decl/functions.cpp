// Function definitions: the header with its argument names, the old-style
// argument declarations with their frame offsets, the local declarations of
// a block, and what is written at the start and the end of a function.
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

// function: ["int" ["*"]] ["void" ["*"]] ["char" ["*"]] name "(" [args] ")"
//           {argument-declaration ";"} statement
void Compiler::newfunc() {
  st.lastst = 0;
  lit.litptr = 0;
  st.nogo = 0;
  st.noloc = 0;
  sy.numltf = 0;
  if (amatch(KW_INT)) match("*");
  if (amatch(KW_VOID)) match("*");
  if (amatch(KW_CHAR)) match("*");
  lit.litlab = getlabel();
  if (!symname(sc.ssname)) {
    // The rest of the line is dropped; the next line is top-level text again.
    errrpt("ILLEGAL NAME");
    kill();
    return;
  }
  defname();
  if (!match("(")) errrpt("MISSING (");
  opt_begin();
  if (strcmp(sc.ssname, "main") == 0) ol("DEF MAIN");
  otlbll(sc.ssname);
  opt_head();
  if (opt.verbose) pl(sc.ssname);
  sy.locptr = SYMSIZE;
  locals_changed();
  argnames();
  gen.stkp = 0;
  dc.argtop = dc.argstk;
  argdecls();
  statement();
  endfunc();
}

// Enters the function's name, or completes the entry a call left behind.
void Compiler::defname() {
  if (int16_t e = findglb(sc.ssname)) {
    unsigned char* s = symp(e, GLOBAL_TAB);
    if (s[IDENT] != FUNCTION || getint(s + OFFSET) == FUNC_DEFINED) name_in_use();
    else putint(FUNC_DEFINED, s + OFFSET);
  } else {
    addglb(sc.ssname, FUNCTION, CINT, FUNC_DEFINED, 1);
  }
}

// args: [name {"," name}] ")"   ("void" alone declares none)
void Compiler::argnames() {
  dc.argstk = 0;
  while (!match(")")) {
    if (amatch(KW_VOID)) {
      match("*");
      if (!alnum(cur_ch())) continue;
    }
    if (symname(sc.ssname)) {
      if (findloc(sc.ssname)) {
        name_in_use();
      } else {
        addloc(sc.ssname, LABEL, UNK, dc.argstk, 1);
        dc.argstk = static_cast<int16_t>(dc.argstk + 2);
      }
    } else {
      illname();
    }
    blanks();
    if (!streq(")") && !match(",")) ndcerr();
    if (endst()) break;
  }
}

// argument-declaration: ("char" | "int") argument-declarator {"," ...}
void Compiler::argdecls() {
  while (dc.argstk != 0) {
    if (amatch(KW_CHAR)) getarg(CCHAR);
    else if (amatch(KW_INT)) getarg(CINT);
    else {
      errrpt("MISSING ARGS");
      break;
    }
    ns();
  }
}

// The end of a function: its return, unless control cannot get there, and
// the block of its string literals.
void Compiler::endfunc() {
  if (st.lastst != STRETURN && st.lastst != STGOTO) ret();
  if (lit.litptr) {
    printlabel(lit.litlab);
    dumplits(1);
    ol("EVEN");
  }
  if (sy.numltf > sy.numlocs) sy.numlocs = sy.numltf;
  opt_end();
}

// argument declarator: ["*" | "(*"] name [")"] ["()"] ["[" ... "]" ["[" m "]"]]
void Compiler::getarg(Type t) {
  while (dc.argstk != 0) {
    int id = VARIABLE;
    int16_t sz = 0;
    if (match("*") || match("(*")) id = POINTER;
    int got = symname(sc.ssname);
    if (!got) illname();
    match(")");
    match("()");
    if (match("[")) {
      while (!match("]")) {
        if (endst()) break;
        inbyte();
      }
      id = id == POINTER ? PTRAR2 : POINTER;
      sz = cdim2();
    }
    int type = id == VARIABLE ? CINT : t;
    if (got) {
      if (int16_t e = findloc(sc.ssname)) {
        unsigned char* s = symp(e, LOCAL_TAB);
        s[IDENT] = static_cast<unsigned char>(id);
        s[TYPE] = static_cast<unsigned char>(type);
        putint(static_cast<int16_t>(dc.argtop - getint(s + OFFSET)), s + OFFSET);
        putint(sz, s + SIZE);
      } else {
        errrpt("NOT AN ARGUMENT");
      }
    }
    dc.argstk = static_cast<int16_t>(dc.argstk - 2);
    if (endst()) return;
    if (!match(",")) ndcerr();
  }
}

// Whether a local of `bytes` more bytes keeps the frame below 32,768 bytes,
// the most that a 16-bit offset reaches; a larger one is reported and not
// allocated.
bool Compiler::frame_has_room(int32_t bytes) {
  int32_t frame = int32_t{st.decl} + bytes - gen.stkp;
  if (frame < MAXFRAME) return true;
  oflerr();
  return false;
}

// local declarator: ["*"] name ["[" [n] "]" ["[" m "]"]]
// A declaration that follows a statement of its block is reported; its names
// then form a new group of locals just below the current stack level, which
// the next statement allocates like the first statement of a block.
void Compiler::declloc(Type type) {
  if (st.decl < 0 || st.swactive == 1 || st.noloc) oocerr();
  if (st.decl < 0) st.decl = 0;
  for (;;) {
    if (endst()) return;
    int16_t size = 2, sz = 0;
    int32_t bytes = 2;  // the size without wrap-around, for the frame limit
    int id = match("*") ? POINTER : VARIABLE;
    if (!symname(sc.ssname)) illname();
    if (findloc(sc.ssname)) name_in_use();
    if (match("[")) {
      int16_t k = needsub();
      if (k) {
        id = id == POINTER ? PTRAR1 : ARRAY;
        sz = cdim2();
        int32_t elements = int32_t{k} * sz;
        k = static_cast<int16_t>(k * sz);
        if (type == CINT || id == PTRAR1) size = static_cast<int16_t>(2 * k);
        else size = static_cast<int16_t>((k + 1) & ~1);
        bytes = type == CINT || id == PTRAR1 ? 2 * elements : (elements + 1) & ~1;
      } else {
        id = id == POINTER ? PTRAR2 : POINTER;
      }
    }
    if (!frame_has_room(bytes)) {
      if (!match(",")) return;
      continue;
    }
    st.decl = static_cast<int16_t>(st.decl + size);
    addloc(sc.ssname, id, type, static_cast<int16_t>(gen.stkp - st.decl), sz);
    if (!match(",")) return;
  }
}

}  // namespace mz7
