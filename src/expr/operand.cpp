// An operand: the unary level (prefix "++" "--" "-" "~" "!" "*" "&"), the
// postfix level (postfix "++" "--", subscripts and calls), the increments
// and decrements of bytes and words in memory, and the primary
// expressions: parenthesised lists, names of locals, arguments and
// globals, names never declared (taken as functions returning int), and
// constants. Every operand passes through all three levels, which are kept
// in one file so that each is built into the one that calls it.
#include <cstring>

#include "codegen/frame.h"
#include "common/compiler.h"

namespace mz7 {

namespace {

using fields::FixedLines;

// The steps of an object whose address is in R8: a byte through R7's
// high byte, a word by one or by two.
constexpr FixedLines BYTE_DOWN{{"LI", "R7, >FF00", "7, >FF00"}, {"AB", "R7, *R8", "7, *8"}};
constexpr FixedLines BYTE_UP{{"LI", "R7, >0100", "7, >0100"}, {"AB", "R7, *R8", "7, *8"}};
constexpr FixedLines WORD_DOWN{{"DEC", "*R8", "*8"}};
constexpr FixedLines WORD_UP{{"INC", "*R8", "*8"}};
constexpr FixedLines WORD_DOWN_2{{"DECT", "*R8", "*8"}};
constexpr FixedLines WORD_UP_2{{"INCT", "*R8", "*8"}};
// The old value of a postfix step, kept in R9 around the step, and put
// back in R8 after it: of a byte around the step's own lines, of a word
// with the step, all three lines at once (by [up][by two]).
constexpr FixedLines KEEP_BYTE{{"MOVB", "*R8, R9", "*8, 9"}};
constexpr FixedLines KEPT_BYTE{{"MOV", "R9, R8", "9, 8"}, {"SRL", "R8, R8", "8, 8"}};
constexpr FixedLines POSTFIX_WORD_DOWN{{"MOV", "*R8, R9", "*8, 9"}, {"DEC", "*R8", "*8"}, {"MOV", "R9, R8", "9, 8"}};
constexpr FixedLines POSTFIX_WORD_UP{{"MOV", "*R8, R9", "*8, 9"}, {"INC", "*R8", "*8"}, {"MOV", "R9, R8", "9, 8"}};
constexpr FixedLines POSTFIX_WORD_DOWN_2{{"MOV", "*R8, R9", "*8, 9"}, {"DECT", "*R8", "*8"}, {"MOV", "R9, R8", "9, 8"}};
constexpr FixedLines POSTFIX_WORD_UP_2{{"MOV", "*R8, R9", "*8, 9"}, {"INCT", "*R8", "*8"}, {"MOV", "R9, R8", "9, 8"}};
constexpr const FixedLines* POSTFIX_WORD[2][2] = {{&POSTFIX_WORD_DOWN, &POSTFIX_WORD_DOWN_2},
                                                  {&POSTFIX_WORD_UP, &POSTFIX_WORD_UP_2}};
// A prefix step of a word whose address is in R8 and the fetch of the new
// value, at once. By [up][by two].
constexpr FixedLines PREFIX_WORD_DOWN{{"DEC", "*R8", "*8"}, {"MOV", "*R8, R8", "*8, 8"}};
constexpr FixedLines PREFIX_WORD_UP{{"INC", "*R8", "*8"}, {"MOV", "*R8, R8", "*8, 8"}};
constexpr FixedLines PREFIX_WORD_DOWN_2{{"DECT", "*R8", "*8"}, {"MOV", "*R8, R8", "*8, 8"}};
constexpr FixedLines PREFIX_WORD_UP_2{{"INCT", "*R8", "*8"}, {"MOV", "*R8, R8", "*8, 8"}};
constexpr const FixedLines* PREFIX_WORD[2][2] = {{&PREFIX_WORD_DOWN, &PREFIX_WORD_DOWN_2},
                                                 {&PREFIX_WORD_UP, &PREFIX_WORD_UP_2}};
// The call of a function by its name, which completes the DATA line.
constexpr FixedLines CALL_BY_NAME =
    FixedLines::start({"BL", "*R12", "*12", "*   Call A Function"}, {"DATA", "", ""});
// By [up][0 for a byte, 1 for a word by one, 2 by two].
constexpr const FixedLines* STEP_AT_R8[2][3] = {{&BYTE_DOWN, &WORD_DOWN, &WORD_DOWN_2},
                                                {&BYTE_UP, &WORD_UP, &WORD_UP_2}};

}  // namespace

// A local or argument: its address is computed into R8. Built into its one
// caller, as the most frequent operand.
[[gnu::always_inline]] inline int Compiler::localref(int16_t e, Lval& lval) {
  const unsigned char* s = symp(e, LOCAL_TAB);
  // The entry read once: after the stores below and the code written the
  // compiler would read it again.
  int id = s[IDENT];
  int type = s[TYPE];
  lval.table = LOCAL_TAB;
  if (id == LABEL) {
    oocerr();
    return 0;
  }
  getloc(s);
  lval.sym = e;
  lval.fetch = static_cast<int16_t>(type);
  if (id >= POINTER) {  // as isptr
    lval.fetch = CINT;
    lval.ptype = static_cast<int16_t>(type);
  }
  if (id == ARRAY) {
    lval.ptype = static_cast<int16_t>(type);
    return 0;
  }
  // A sized array of pointers named alone stands for its address, as a
  // global one does, rather than for its first element.
  if (id == PTRAR1) return 0;
  return 1;
}

// primary: "(" assignment {"," assignment} ")" | name | constant
// Built into its one caller, the postfix level.
[[gnu::always_inline]] inline int Compiler::primary(Lval& lval) {
  if (match("(")) {
    int k;
    do {
      k = heir1(lval);
    } while (match(","));
    needbrack(")");
    return k;
  }
  // The white space is behind. The character is read before the stores
  // below, after which the compiler would read the cursor again.
  int c = cur_ch();
  lval.ptype = UNK;
  if (ex.stale_pointee == &lval) ex.stale_pointee = nullptr;
  gen.needst = 0;
  int16_t save_lptr = sc.lptr;
  int16_t num = 0;
  char sname[NAMESIZE];
  // A name begins with a letter.
  if (alpha(c)) {
    LocalIndex::Key key = name_at(sname);
    if (int16_t e = findloc(key)) return localref(e, lval);
    int16_t e = findglb(sname, key);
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
    // A function met before is its entry already; any other name is entered.
    if (!e) e = addglb(sname, FUNCTION, CINT, FUNC_CALLED, 1);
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

// postfix: primary {"[" expression "]" ["[" expression "]"] | "(" args ")"}
// Built into its one caller, the unary level: every operand passes through
// both, and a call for each level is a measurable part of the run.
[[gnu::always_inline]] inline int Compiler::heir11(Lval& lval) {
  int k = primary(lval);
  int16_t my_ptr = lval.sym;
  blanks();
  if (cur_ch() != '(' && cur_ch() != '[') {
    // A function named alone stands for its address. No local is a
    // function, so the most frequent operand needs no look at its entry.
    if (my_ptr && lval.table != LOCAL_TAB && symp(my_ptr, lval.table)[IDENT] == FUNCTION) {
      address(symp(my_ptr, lval.table));
      return 0;
    }
    return k;
  }
  for (;;) {
    if (match("[")) {
      k = subscript(lval, my_ptr);
      if (k < 0) return 0;
    } else if (match("(")) {
      if (my_ptr == 0) {
        callfunction(0);
      } else if (symp(my_ptr, lval.table)[IDENT] != FUNCTION) {
        rvalue(lval);
        callfunction(0);
      } else {
        callfunction(my_ptr);
      }
      k = 0;
      lval.sym = 0;
      ex.stale_pointee = &lval;  // what its pointee type says is not the result's
    } else {
      return k;
    }
  }
}

// unary: ("++" | "--" | "-" | "~" | "!" | "*" | "&") unary
//        | postfix ["++" | "--"]
int Compiler::heir10(Lval& lval) {
  // Most operands have no prefix operator: one look at the character after
  // the white space decides that.
  blanks();
  switch (cur_ch()) {
    case '+': case '-': case '~': case '!': case '*': case '&':
      if (int k = prefix(lval); k >= 0) return k;
      break;
    default:
      break;
  }
  int k = heir11(lval);
  // The postfix level has passed the white space after the operand: a
  // character there other than "+" and "-" ends it with no step, and no
  // second look is needed. (At the end of the line the tries below read on.)
  int c = cur_ch();
  if (c > ' ' && c != '+' && c != '-') return k;
  if (!match("++") && !match("--")) return k;
  if (!k) {
    needlval();
    return 0;
  }
  step2(lval, sc.line[sc.lptr - 1] == '+');
  return 0;
}

// The prefix operator at the cursor and its operand; returns the level
// result, or -1 when the character begins no prefix operator ("+" alone).
int Compiler::prefix(Lval& lval) {
  int c = cur_ch();
  if ((c == '+' || c == '-') && sc.line[sc.lptr + 1] == c) {
    take(2);
    if (!nested<&Compiler::heir10>(lval)) {
      needlval();
      return 0;
    }
    step1(lval, c == '+');
    return 0;
  }
  switch (c) {
    case '-': case '~': case '!':
      take(1);
      negation(lval, c);
      return 0;
    case '*':
      take(1);
      if (nested<&Compiler::heir10>(lval)) rvalue(lval);
      lval.fetch = CINT;
      lval.ptype = UNK;
      if (lval.sym) lval.fetch = lsym(lval)[TYPE];
      gen.needst = 0;
      return 1;
    case '&':
      take(1);
      address_of(lval);
      return 0;
    default:
      return -1;
  }
}

// "-", "~" or "!" and its operand.
void Compiler::negation(Lval& lval, int op) {
  if (nested<&Compiler::heir10>(lval)) rvalue(lval);
  if (op == '!') ex.logical_pending = false;  // a condition
  else logical_value_used();
  if (op == '!') {
    dcall("LNEG");
    return;
  }
  if (op == '-') instr_rx("NEG", "R8", "8");
  else instr("INV", "8");
  newline();
  gen.needst = 0;
}

// "&" and its operand.
void Compiler::address_of(Lval& lval) {
  if (!nested<&Compiler::heir10>(lval)) {
    errrpt("BAD ADDRESS");
    return;
  }
  // With no symbol behind the lvalue, the object is taken as an int, the
  // type that "*" gives such an object.
  if (lval.sym) setl2(lval, lsym(lval));
  else lval.ptype = CINT;
  if (lval.fetch == UNK) {
    address(lsym(lval));
    lval.fetch = lsym(lval)[TYPE];
  }
}

// One subscript, after its "["; returns 1, or -1 when nothing can be
// subscripted.
int Compiler::subscript(Lval& lval, int16_t my_ptr) {
  if (my_ptr == 0) {
    cnserr();
    junk();
    needbrack("]");
    return -1;
  }
  const unsigned char* sym = symp(my_ptr, lval.table);
  int id = sym[IDENT];
  if (id == POINTER || id == PTRAR2) rvalue(lval);
  else if (id != ARRAY && id != PTRAR1) cnserr();
  push();
  expression();
  logical_value_used();
  needbrack("]");
  if (match("[")) {
    tab();
    outview(rx("LI R7,", "LI 7,"));
    outdcl(getint(sym + SIZE));
    instr_rx("MPY", "R8, R7", "8, 7");
    newline();
    push();
    expression();
    needbrack("]");
    pop();
    add();
  }
  pop();
  if (sym[TYPE] == CINT || id == PTRAR1 || id == PTRAR2) double_add();
  else add();
  if (id == PTRAR1 || id == PTRAR2) {
    lval.fetch = CINT;
    setl2(lval, sym);
  } else {
    lval.fetch = sym[TYPE];
    lval.ptype = UNK;
  }
  return 1;
}

// arguments: [expression {"," expression}] ")"   (after "(")
// A call through a computed address leaves the address in the one word
// C$CALL until the call. When such a call is itself an argument of another,
// it keeps the outer address on the stack and puts it back after its call.
void Compiler::callfunction(int16_t ptr) {
  int16_t nargs = 0;
  blanks();
  bool nested = ptr == 0 && ex.indirect_args > 0;
  if (nested) keep_call_address();
  if (ptr == 0) {
    instr_rx("MOV", "R8, @C$CALL", "8, @C$CALL");
    newline();
  }
  if (ptr == 0) ex.indirect_args++;
  while (!streq(")") && !endst()) {
    expression();
    logical_value_used();
    push();
    nargs = static_cast<int16_t>(nargs + 2);
    if (!match(",")) break;
  }
  if (ptr == 0) ex.indirect_args--;
  needbrack(")");
  if (ptr) {
    put_lines(CALL_BY_NAME);
    otlbll(reinterpret_cast<const char*>(symp(ptr, GLOBAL_TAB)));
  } else {
    dcall("CIND");
  }
  gen.stkp = modstk(static_cast<int16_t>(gen.stkp + nargs));
  if (nested) restore_call_address();
  gen.needst = 1;
}

void Compiler::keep_call_address() {
  instr_rx("DECT", "R14", "14");
  newline();
  instr_rx("MOV", "@C$CALL, *R14", "@C$CALL, *14");
  endcomment("*   Keep the Outer Call Address");
  gen.stkp = static_cast<int16_t>(gen.stkp - 2);
}

void Compiler::restore_call_address() {
  instr_rx("MOV", "*R14+, @C$CALL", "*14+, @C$CALL");
  endcomment("*   Restore the Outer Call Address");
  gen.stkp = static_cast<int16_t>(gen.stkp + 2);
}

void Compiler::step1(Lval& lval, int up) {
  if (lval.fetch && lval.fetch != CCHAR) {
    put_lines(*PREFIX_WORD[up ? 1 : 0][isword(lval)]);
  } else {
    updn(lval, up);
    rvalue(lval);
  }
  gen.needst = 0;
}

void Compiler::step2(Lval& lval, int up) {
  if (lval.fetch == UNK) {
    rvalue(lval);
    updn(lval, up);
    gen.needst = 1;
    return;
  }
  if (lval.fetch == CCHAR) {
    put_lines(KEEP_BYTE);
    updn(lval, up);
    put_lines(KEPT_BYTE);
  } else {
    put_lines(*POSTFIX_WORD[up ? 1 : 0][isword(lval)]);
  }
  gen.needst = 0;
}

// Steps the object in memory: a byte through R7's high byte, a word by one
// or (for a pointer to ints) by two.
void Compiler::updn(Lval& lval, int up) {
  const char* name = reinterpret_cast<const char*>(lsym(lval));
  bool byte = lval.fetch == CCHAR || (lval.fetch == UNK && ischar(lsym(lval)));
  // With the address in R8 the lines are literal texts, written at once.
  if (lval.fetch) {
    put_lines(*STEP_AT_R8[up ? 1 : 0][byte ? 0 : 1 + isword(lval)]);
    return;
  }
  if (byte) {
    instr_rx("LI", "R7, >", "7, >");
    outl(up ? "0100" : "FF00");
    instr_rx("AB", "R7, ", "7, ");
  } else {
    static const char* const ops[2][2] = {{"DEC", "DECT"}, {"INC", "INCT"}};
    instr(ops[up ? 1 : 0][isword(lval)], "");
  }
  outbyte('@');
  otlbll(name);
}

}  // namespace mz7
