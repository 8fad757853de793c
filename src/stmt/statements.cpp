// The statement dispatcher and the simple statements: blocks with their
// locals, expression statements, if/else, return, goto and labels, in-line
// assembly, and the conditional branch used by every conditional statement.
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

namespace {

// match(lit), with c what match would find at the cursor after white
// space, read before with the cursor unmoved since: a character of text
// decides at once. At the end of a line (c is 0 or white space) match
// itself reads on.
int match_at(Compiler& cc, int c, const char* lit) {
  return c > ' ' ? c == static_cast<unsigned char>(lit[0]) && cc.take(cc.streq(lit)) : cc.match(lit);
}

}  // namespace

// statement: declaration | "{" ... "}" | if | while | do | for | switch |
//            case | default | goto | label | return | break | continue |
//            ";" | "#asm" | expression-list ";"
int Compiler::statement() {
  if (cur_ch() == 0 && sc.eof) return 0;
  blanks();
  if (st.depth >= MAXSTMTDEPTH) {
    // Deeper than the compiler's own stack allows: reported on the line of
    // the statement, then skipped.
    oflerr();
    skip_statement();
    return st.lastst;
  }
  // The character and the keyword at the cursor, read before the depth is
  // counted: after that store the compiler would read the cursor again.
  int c = cur_ch();
  Keyword kw = keyword_here();
  st.depth++;
  int kind;
  if (kw == KW_CHAR || kw == KW_INT) {
    take_keyword(kw);
    declloc(kw == KW_CHAR ? CCHAR : CINT);
    ns();
    kind = -1;
  } else {
    if (st.decl >= 0) {
      gen.stkp = modstk(static_cast<int16_t>(gen.stkp - st.decl));
      if (st.ncmp > 1) st.nogo = st.decl;
      st.decl = -1;
    }
    kind = dispatch(kw, c);
  }
  st.depth--;
  if (kind >= 0) st.lastst = static_cast<int16_t>(kind);
  return st.lastst;
}

// Compiles one statement that is not a declaration, kw being the keyword
// it begins with (KEYWORD_COUNT for none) and c the character at the
// cursor, after white space; returns its kind, or -1 for the statements
// that leave the kind of the last one unchanged. A statement that begins
// "return", "break" or "continue" may still be a label.
// No test below moves the cursor unless it succeeds: c serves every test.
int Compiler::dispatch(Keyword kw, int c) {
  if (match_at(*this, c, "{")) {
    compound();
    return -1;
  }
  switch (kw) {
    case KW_IF: take_keyword(kw); doif(); return STIF;
    case KW_WHILE: take_keyword(kw); dowhile(); return STWHILE;
    case KW_DO: take_keyword(kw); dodo(); return STDO;
    case KW_FOR: take_keyword(kw); dofor(); return STFOR;
    case KW_SWITCH: take_keyword(kw); doswitch(); return STSWITCH;
    case KW_CASE: take_keyword(kw); docase(); return STCASE;
    case KW_DEFAULT: take_keyword(kw); dodefault(); return STDEF;
    case KW_GOTO: take_keyword(kw); dogoto(); return STGOTO;
    default: break;
  }
  if (dolabel(c)) return STLABEL;
  switch (kw) {
    case KW_RETURN: take_keyword(kw); doreturn(); ns(); return STRETURN;
    case KW_BREAK: take_keyword(kw); dobreak(); ns(); return STBREAK;
    case KW_CONTINUE: take_keyword(kw); docont(); ns(); return STCONT;
    default: break;
  }
  if (match_at(*this, c, ";")) {
    er.errflg = 0;
    return -1;
  }
  if (match_at(*this, c, "#asm")) { doasm(); return STASM; }
  doexpr();
  ns();
  return STEXP;
}

void Compiler::ns() {
  if (match(";")) {
    er.errflg = 0;
  } else {
    dg.missing_token = true;
    errrpt("MISSING ;");
    dg.missing_token = false;
  }
}

// expression-list: expression {"," expression}
void Compiler::doexpr() {
  do {
    expression();
  } while (match(","));
}

// block: "{" {declaration} {statement} "}"   (after "{")
void Compiler::compound() {
  int16_t savstkp = gen.stkp;
  int16_t savloc = sy.locptr;
  st.decl = 0;
  st.ncmp++;
  while (!match("}")) {
    if (sc.eof) {
      errrpt("MISSING }");
      break;
    }
    statement();
  }
  st.ncmp--;
  if (st.lastst != STRETURN && st.lastst != STGOTO) modstk(savstkp);
  gen.stkp = savstkp;
  keep_labels(savloc);
  st.decl = -1;
}

// Gives up the locals entered since a block began, keeping its labels: they
// are moved down to follow the entries that were there before the block.
void Compiler::keep_labels(int16_t from) {
  int16_t dst = from;
  for (int16_t e = from; e < sy.locptr && e < LOCTABSIZE; e += SYMSIZE) {
    if (sy.l_sym_tab[e + IDENT] != LABEL) continue;
    if (dst != e) memmove(sy.l_sym_tab + dst, sy.l_sym_tab + e, SYMSIZE);
    dst += SYMSIZE;
  }
  if (dst != sy.locptr) {
    sy.locptr = dst;
    locals_changed();
  }
}

// if: "if" "(" expression-list ")" statement ["else" statement]
void Compiler::doif() {
  int16_t flab = getlabel();
  test(flab, 1);
  statement();
  if (!amatch(KW_ELSE)) {
    prlbll(flab);
    return;
  }
  int16_t elab = getlabel();
  if (st.lastst != STRETURN && st.lastst != STGOTO) jump(elab);
  prlbll(flab);
  statement();
  prlbll(elab);
}

void Compiler::test(int16_t label, int paren) {
  if (paren) needbrack("(");
  doexpr();
  ex.logical_pending = false;  // a condition
  if (paren) needbrack(")");
  briff(label);
}

void Compiler::briff(int16_t label) {
  if (gen.needst == 1) {
    instr_rx("ABS", "R8", "8");
    newline();
  }
  skipped_jump(false, label);  // JNE: a true condition skips the jump
}

// return: "return" [expression-list]
void Compiler::doreturn() {
  if (!endst()) {
    doexpr();
    logical_value_used();
  }
  dumplocsyms();
  modstk(0);
  ret();
}

// goto: "goto" name ";"
void Compiler::dogoto() {
  if (st.nogo > 0) oocerr();
  else st.noloc = 1;
  if (symname(sc.ssname)) jump(addlbl());
  else illname();
  ns();
}

// label: name ":"   (no blank before the colon)
// A statement that is no label leaves the cursor where it was, with its
// name read into ssname as reading it leaves it, since a later fault may
// refer to it. c is the character at the cursor, read after white space
// (as match_at takes it).
int Compiler::dolabel(int c) {
  if (c <= ' ') {
    blanks();
    c = cur_ch();
  }
  if (!alpha(c)) return 0;
  int16_t save = sc.lptr;
  name_at(sc.ssname);
  if (cur_ch() == ':') {
    get_ch();
    prlbll(addlbl());
    return 1;
  }
  sc.lptr = save;
  return 0;
}

// asm: "#asm" {line} "#endasm"   (lines copied as instructions)
void Compiler::doasm() {
  optst.verbatim = true;
  sc.cmode = 0;
  for (;;) {
    inline_();
    if (match("#endasm")) {
      outcom(reinterpret_cast<const char*>(sc.line));
      break;
    }
    if (sc.eof) break;
    ol(reinterpret_cast<const char*>(sc.line + sc.lptr));
  }
  kill();
  sc.cmode = 1;
}

}  // namespace mz7
