// The binary operator levels: the logical chains "||" and "&&", and the
// levels from "|" down to "*", "/" and "%". The left operand waits on the
// stack while the right one is computed into R8.
#include "common/compiler.h"

namespace mz7 {

int Compiler::heir1a(Lval& lval) {
  return dolog<&Compiler::heir1b>("||", "JEQ", "MOV 15,8", "S 8,8", lval);
}

int Compiler::heir1b(Lval& lval) {
  return dolog<&Compiler::heir2>("&&", "JNE", "S 8, 8", "MOV 15,8", lval);
}

// chain: operand {symb operand}; leaves at the first deciding operand
template <Compiler::Heir heir>
int Compiler::dolog(const char* symb, const char* opcode, const char* dropop, const char* endop,
                    Lval& lval) {
  int hit = 0;
  int16_t droplab = 0;
  int k;
  for (;;) {
    k = (this->*heir)(lval);
    if (!match(symb)) break;
    ex.logical_pending = false;  // an operand of the chain is a condition
    if (!hit) {
      hit = 1;
      droplab = getlabel();
      ex.logical_pos = static_cast<int16_t>(sc.lptr - 2);
      ex.logical_line = dg.serial;
    }
    droptst(k, opcode, droplab, lval);
  }
  if (!hit) return k;
  ex.logical_pending = false;
  int16_t at = ex.logical_pos;
  int32_t line = ex.logical_line;
  droptst(k, opcode, droplab, lval);
  ol(endop);
  instr("JMP", "$ + 4");
  newline();
  prlbll(droplab);
  ol(dropop);
  gen.needst = 0;
  lval.sym = 0;
  lval.fetch = lval.ptype = UNK;
  // The value is what R15 or 0 holds: fine as a condition, not as a number.
  ex.logical_pending = true;
  ex.logical_pos = at;
  ex.logical_line = line;
  ex.logical_op = symb[0];
  return 0;
}

void Compiler::droptst(int k, const char* opcode, int16_t label, Lval& lval) {
  if (k) rvalue(lval);
  if (gen.needst == 1) {
    instr("ABS", rx("R8", "8"));
    newline();
  }
  instr(opcode, "$ + 6");
  newline();
  jump(label);
}

// Each level keeps one descriptor for its right operands for the whole
// call: after an error a word that no construct set still holds what the
// previous operand left there.

// Pushes the left operand and brings the right one into R8.
template <Compiler::Heir heir>
void Compiler::operand(Lval& lval2) {
  logical_value_used();  // the left operand
  push();
  if ((this->*heir)(lval2)) rvalue(lval2);
  logical_value_used();
}

// One line of the code that combines the pushed left operand with R8.
struct Compiler::Combine {
  const char* mnemonic;
  const char* with_r;
  const char* bare;
};

// A bitwise level: op {op operand}, where op is not taken when it is the
// first character of its doubled, looser twin ("||", "&&").
template <Compiler::Heir next>
int Compiler::bitlevel(Lval& lval, const char* op, const char* twin,
                       const Combine* code, int lines) {
  int k = (this->*next)(lval);
  blanks();
  if (!streq(op) || (twin && streq(twin))) return k;
  if (k) rvalue(lval);
  Lval lval2;
  for (;;) {
    blanks();
    if ((twin && streq(twin)) || !match(op)) return 0;
    operand<next>(lval2);
    pop();
    for (int i = 0; i < lines; ++i) {
      instr(code[i].mnemonic, rx(code[i].with_r, code[i].bare));
      newline();
    }
    gen.needst = 0;
  }
}

// A level of two operators, each combined by a run-time routine.
template <Compiler::Heir next>
int Compiler::calllevel(Lval& lval, const char* op1, const char* routine1,
                        const char* op2, const char* routine2) {
  int k = (this->*next)(lval);
  blanks();
  if (!streq(op1) && !streq(op2)) return k;
  if (k) rvalue(lval);
  Lval lval2;
  for (;;) {
    const char* routine;
    if (match(op1)) routine = routine1;
    else if (match(op2)) routine = routine2;
    else return 0;
    operand<next>(lval2);
    pop();
    dcall(routine);
  }
}

// or: xor {"|" xor}
int Compiler::heir2(Lval& lval) {
  static const Combine code[] = {{"SOC", "*R14+, R8", "*14+, 8"}};
  return bitlevel<&Compiler::heir3>(lval, "|", "||", code, 1);
}

// xor: and {"^" and}
int Compiler::heir3(Lval& lval) {
  static const Combine code[] = {{"XOR", "*R14+, R8", "*14+, 8"}};
  return bitlevel<&Compiler::heir4>(lval, "^", nullptr, code, 1);
}

// and: equality {"&" equality}; the complemented left operand clears bits
int Compiler::heir4(Lval& lval) {
  static const Combine code[] = {{"INV", "*R14", "*14"}, {"SZC", "*R14+, R8", "*14+, 8"}};
  return bitlevel<&Compiler::heir5>(lval, "&", "&&", code, 2);
}

// equality: relation {("==" | "!=") relation}
int Compiler::heir5(Lval& lval) {
  return calllevel<&Compiler::heir6>(lval, "==", "EQ", "!=", "NE");
}

// relation: shift {("<=" | ">=" | "<" | ">") shift}
int Compiler::heir6(Lval& lval) {
  int k = heir7(lval);
  blanks();
  if ((!streq("<") && !streq(">")) || streq(">>") || streq("<<")) return k;
  if (k) rvalue(lval);
  Lval lval2;
  for (;;) {
    int op;
    if (match("<=")) op = 0;
    else if (match(">=")) op = 1;
    else if (streq("<") && !streq("<<")) { inbyte(); op = 2; }
    else if (streq(">") && !streq(">>")) { inbyte(); op = 3; }
    else return 0;
    operand<&Compiler::heir7>(lval2);
    pop();
    static const char* const sgn[] = {"LE", "GE", "LT", "GT"};
    static const char* const uns[] = {"ULE", "UGE", "ULT", "UGT"};
    dcall(ptrchk(lval, lval2) ? uns[op] : sgn[op]);
  }
}

// shift: additive {(">>" | "<<") additive}
int Compiler::heir7(Lval& lval) {
  return calllevel<&Compiler::heir8>(lval, ">>", "ASR", "<<", "ASL");
}

// additive: term {("+" | "-") term}; an int pointer on the left scales
int Compiler::heir8(Lval& lval) {
  int k = heir9(lval);
  blanks();
  if (cur_ch() != '+' && cur_ch() != '-') return k;
  if (k) rvalue(lval);
  Lval lval2;
  for (;;) {
    if (match("+")) {
      int16_t at = static_cast<int16_t>(sc.lptr - 1);
      int32_t line = dg.serial;
      operand<&Compiler::heir9>(lval2);
      // An int pointer on the right is not scaled by the integer on the left.
      if (lval.ptype == UNK && lval2.ptype == CINT && ex.stale_pointee != &lval2 && warning_on(Warning::PointerScale))
        warn_at(Warning::PointerScale, line == dg.serial ? place_at(at) : place_here(),
                "in 'integer + pointer' the integer is not scaled to the size of an int; "
                "write 'pointer + integer'");
      if (isword(lval)) doublereg();
      pop();
      add();
    } else if (match("-")) {
      operand<&Compiler::heir9>(lval2);
      if (isword(lval) && !isword(lval2)) doublereg();
      pop();
      instr("S", rx("*R14+, R8", "*14+, 8"));
      newline();
      instr("NEG", rx("R8", "8"));
      newline();
      if (isword(lval) && isword(lval2)) {
        instr("SRA", rx("R8, 1", "8, 1"));
        newline();
      }
      gen.needst = 0;
    } else {
      return 0;
    }
  }
}

// "/" or "%" just taken inside the right operand of "*": "a * b / c" is
// compiled as "a * (b / c)". Reported once for each "*".
void Compiler::grouping_trap(char op) {
  if (!ex.mul_right) return;
  ex.mul_right = false;
  if (!warning_on(Warning::Grouping)) return;
  std::string o(1, op);
  warn_at(Warning::Grouping, place_at(sc.lptr - 1),
          "'a * b " + o + " c' is grouped as 'a * (b " + o + " c)' by this compiler; "
          "write the parentheses you mean");
}

// term: unary {("*" term) | ("/" | "%") unary}; "*" takes in what follows
int Compiler::heir9(Lval& lval) {
  int k = heir10(lval);
  blanks();
  if (cur_ch() != '*' && cur_ch() != '/' && cur_ch() != '%') return k;
  if (k) rvalue(lval);
  Lval lval2;
  for (;;) {
    if (match("*")) {
      MulRight right(ex.mul_right, true);
      operand<&Compiler::nested<&Compiler::heir9>>(lval2);
      pop();
      instr("MPY", rx("*R14+, R8", "*14+, 8"));
      newline();
      instr("MOV", rx("R9, R8", "9, 8"));
      newline();
      gen.needst = 0;
    } else if (match("/")) {
      grouping_trap('/');
      operand<&Compiler::heir10>(lval2);
      pop();
      dcall("DIV");
    } else if (match("%")) {
      grouping_trap('%');
      operand<&Compiler::heir10>(lval2);
      pop();
      dcall("REM");
    } else {
      return 0;
    }
  }
}

}  // namespace mz7
