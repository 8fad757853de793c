// The fixed instruction patterns of the TMS9900 code: module header and
// trailer, loads and stores of the primary register R8, addresses of stack
// variables, pushes, calls of run-time routines, jumps, returns and moves of
// the stack pointer R14. Registers are written with or without R, and an
// explanatory comment at column 40 is added under the comment option.
#include "common/compiler.h"

namespace mz7 {

void Compiler::header() {
  outl(logo);
  instr("REF", "C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE");
  newline();
  instr("REF", "C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH");
  newline();
  instr("REF", "GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL");
  newline();
}

void Compiler::trailer() { ol("END"); }

void Compiler::ddata() {
  ot("DATA");
  tab();
}

void Compiler::getmem(const unsigned char* sym) {
  const char* name = reinterpret_cast<const char*>(sym);
  if (ischar(sym)) {
    instr_rx("CLR", "R8", "8");
    newline();
    instr("MOVB", "@");
    outlbl(name);
    outview(rx(", *R10", ", *10"));
    newline();
  } else {
    instr("MOV", "@");
    outlbl(name);
    outview(rx(", R8", ", 8"));
    newline();
  }
}

void Compiler::getloc(const unsigned char* sym) {
  int16_t k = static_cast<int16_t>(getint(sym + OFFSET) - gen.stkp);
  instr_rx("MOV", "R14, R8", "14, 8");
  endcomment("*   Get Address of Symbol to (Step 1)");
  if (k == 0) return;
  if (k == 2) {
    instr_rx("INCT", "R8", "8");
  } else {
    instr_rx("AI", "R8, ", "8, ");
    outdec(k);
  }
  endcomment("*   Get Address of Symbol (Step 2)");
}

void Compiler::putmem(const unsigned char* sym) {
  const char* name = reinterpret_cast<const char*>(sym);
  if (ischar(sym)) instr_rx("MOVB", "*R10, @", "*10, @");
  else instr_rx("MOV", "R8, @", "8, @");
  otlbll(name);
}

void Compiler::putstk(int typeobj) {
  pop();
  instr_rx("MOV", "*R14+, R9", "*14+, 9");
  newline();
  if (typeobj == 1) instr_rx("MOVB", "*R10, *R9", "*10, *9");
  else instr_rx("MOV", "R8, *R9", "8, *9");
  newline();
}

void Compiler::indirect(int typeobj) {
  if (typeobj == 1) {
    instr_rx("MOVB", "*R8, R8", "*8, 8");
    newline();
    instr_rx("SRL", "R8, R8", "8, 8");
  } else {
    instr_rx("MOV", "*R8, R8", "*8, 8");
  }
  newline();
}

void Compiler::immed() { instr_rx("LI", "R8, ", "8, "); }

void Compiler::push() {
  if (opt.pushin == 1) {
    instr_rx("DECT", "R14", "14");
    endcomment("*   Stack Push (Part 1)");
    instr_rx("MOV", "R8, *R14", "8, *14");
    endcomment("*   Stack Push (Part 2)");
  } else {
    instr_rx("BL", "R15", "15");
    endcomment("*   Stack Push");
  }
  gen.stkp = static_cast<int16_t>(gen.stkp - 2);
}

void Compiler::pop() { gen.stkp = static_cast<int16_t>(gen.stkp + 2); }

void Compiler::ret() {
  instr_rx("B", "*R13", "*13");
  endcomment("*   Return From Subroutine");
}

void Compiler::dcall(const char* sname) {
  instr("BL", "@C$");
  outstr(sname);
  endcomment("*   Direct Call To Subroutine");
  gen.needst = 0;
}

void Compiler::jump(int16_t label) {
  instr("B", "@");
  printlabel(label);
  if (opt.atext == 1) {
    // Laid out as any instruction's comment, with the label after it.
    constexpr fields::Comment text = "*   Jump To ";
    if (!fields::put_comment(host.block, wr.output, wr.outcol, text.text)) comment_field(text);
    printlabel(label);
  }
  newline();
}

int16_t Compiler::modstk(int16_t newsp) {
  if (newsp & 1) newsp = static_cast<int16_t>(newsp > 0 ? newsp + 1 : newsp - 1);
  int16_t k = static_cast<int16_t>(newsp - gen.stkp);
  if (k == 2) {
    instr_rx("INCT", "R14", "14");
    newline();
  } else if (k == -2) {
    instr_rx("DECT", "R14", "14");
    newline();
  } else if (k != 0) {
    instr_rx("AI", "R14, ", "14, ");
    outdcl(k);
  }
  return newsp;
}

void Compiler::doublereg() {
  instr_rx("A", "R8, R8", "8, 8");
  endcomment("*   Left-Shift (Double) Primary Register");
}

void Compiler::add() {
  instr_rx("A", "*R14+, R8", "*14+, 8");
  endcomment("*   Add Top-of-Stack to Primary Register");
  gen.needst = 0;
}

void Compiler::clrp() {
  instr("S", "8, 8");
  endcomment("*   Clear Primary Register");
}

}  // namespace mz7
