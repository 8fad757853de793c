// The assignment level and the binary operators, from the logical chains
// "||" and "&&" down to "*", "/" and "%": one routine climbs the levels,
// driven by a table that gives each operator its level, the level its
// right operand is read at, and the code that combines the two operands. The left operand waits on the
// stack while the right one is computed into R8.
#include <array>
#include <string_view>

#include "common/compiler.h"

namespace mz7 {

namespace {

using Op = Compiler::BinaryOp;
using Level = Compiler::Level;
using How = Compiler::Combine;
using fields::FixedLines;

// The instruction lines that combine the pushed left operand with R8.
constexpr FixedLines OR_LINES{{"SOC", "*R14+, R8", "*14+, 8"}};
constexpr FixedLines XOR_LINES{{"XOR", "*R14+, R8", "*14+, 8"}};
// The complemented left operand clears bits.
constexpr FixedLines AND_LINES{{"INV", "*R14", "*14"}, {"SZC", "*R14+, R8", "*14+, 8"}};
constexpr FixedLines SUBTRACT_LINES{{"S", "*R14+, R8", "*14+, 8"}, {"NEG", "R8", "8"}};
constexpr FixedLines HALVE_LINE{{"SRA", "R8, 1", "8, 1"}};
constexpr FixedLines MULTIPLY_LINES{{"MPY", "*R14+, R8", "*14+, 8"}, {"MOV", "R9, R8", "9, 8"}};
// The calls of the run-time routines, as dcall writes them: whole lines
// of literal fields, each written with one copy.
consteval FixedLines routine_call(const char* operand) {
  return FixedLines{{"BL", operand, operand, "*   Direct Call To Subroutine"}};
}
constexpr FixedLines CALL_EQ = routine_call("@C$EQ");
constexpr FixedLines CALL_NE = routine_call("@C$NE");
constexpr FixedLines CALL_LE = routine_call("@C$LE");
constexpr FixedLines CALL_GE = routine_call("@C$GE");
constexpr FixedLines CALL_LT = routine_call("@C$LT");
constexpr FixedLines CALL_GT = routine_call("@C$GT");
constexpr FixedLines CALL_ULE = routine_call("@C$ULE");
constexpr FixedLines CALL_UGE = routine_call("@C$UGE");
constexpr FixedLines CALL_ULT = routine_call("@C$ULT");
constexpr FixedLines CALL_UGT = routine_call("@C$UGT");
constexpr FixedLines CALL_ASR = routine_call("@C$ASR");
constexpr FixedLines CALL_ASL = routine_call("@C$ASL");
constexpr FixedLines CALL_DIV = routine_call("@C$DIV");
constexpr FixedLines CALL_REM = routine_call("@C$REM");

// Loosest first. A level's right operand holds only tighter operators,
// except after "*": a term there, so that a * b / c is a * (b / c); after
// "/" and "%" a unary expression.
constexpr Op OR_OP = {"||", Level::OR, Level::AND, How::TEST, {.skip_if_zero = true, .end = "S 8,8", .drop = "MOV 15,8"}};
constexpr Op AND_OP = {"&&", Level::AND, Level::BIT_OR, How::TEST, {.skip_if_zero = false, .end = "MOV 15,8", .drop = "S 8, 8"}};
constexpr Op BIT_OR_OP = {"|", Level::BIT_OR, Level::BIT_XOR, How::LINES, {.lines = &OR_LINES}};
constexpr Op BIT_XOR_OP = {"^", Level::BIT_XOR, Level::BIT_AND, How::LINES, {.lines = &XOR_LINES}};
constexpr Op BIT_AND_OP = {"&", Level::BIT_AND, Level::EQUALITY, How::LINES, {.lines = &AND_LINES}};
constexpr Op EQ_OP = {"==", Level::EQUALITY, Level::RELATION, How::CALL, {.call = &CALL_EQ}};
constexpr Op NE_OP = {"!=", Level::EQUALITY, Level::RELATION, How::CALL, {.call = &CALL_NE}};
// Comparisons involving a pointer are unsigned.
constexpr Op LE_OP = {"<=", Level::RELATION, Level::SHIFT, How::COMPARE, {.call = &CALL_LE, .unsigned_call = &CALL_ULE}};
constexpr Op GE_OP = {">=", Level::RELATION, Level::SHIFT, How::COMPARE, {.call = &CALL_GE, .unsigned_call = &CALL_UGE}};
constexpr Op LT_OP = {"<", Level::RELATION, Level::SHIFT, How::COMPARE, {.call = &CALL_LT, .unsigned_call = &CALL_ULT}};
constexpr Op GT_OP = {">", Level::RELATION, Level::SHIFT, How::COMPARE, {.call = &CALL_GT, .unsigned_call = &CALL_UGT}};
constexpr Op ASR_OP = {">>", Level::SHIFT, Level::ADDITIVE, How::CALL, {.call = &CALL_ASR}};
constexpr Op ASL_OP = {"<<", Level::SHIFT, Level::ADDITIVE, How::CALL, {.call = &CALL_ASL}};
constexpr Op ADD_OP = {"+", Level::ADDITIVE, Level::TERM, How::ADD, {}};
constexpr Op SUB_OP = {"-", Level::ADDITIVE, Level::TERM, How::SUBTRACT, {}};
constexpr Op MUL_OP = {"*", Level::TERM, Level::TERM, How::MULTIPLY, {}};
constexpr Op DIV_OP = {"/", Level::TERM, Level::UNARY, How::CALL, {.call = &CALL_DIV}};
constexpr Op REM_OP = {"%", Level::TERM, Level::UNARY, How::CALL, {.call = &CALL_REM}};

// The characters that begin a binary operator. Most operands are followed
// by none (but by ";", ")" or ","): one look here tells that.
constexpr std::array<bool, 256> OPERATOR_START = [] {
  std::array<bool, 256> start{};
  for (char c : std::string_view("|&^=!<>+-*/%")) start[static_cast<unsigned char>(c)] = true;
  return start;
}();

}  // namespace

// The binary operator at the cursor, after white space, or none. A
// character that begins a longer operator is taken as that one: "|" of
// "||", "<" of "<<" and "<=".
const Compiler::BinaryOp* Compiler::binary_op() {
  blanks();
  int c = cur_ch();
  if (!OPERATOR_START[static_cast<unsigned char>(c)]) return nullptr;
  int d = sc.line[sc.lptr + 1];  // c is not 0: the cursor is before the guard
  switch (c) {
    case '|': return d == '|' ? &OR_OP : &BIT_OR_OP;
    case '&': return d == '&' ? &AND_OP : &BIT_AND_OP;
    case '^': return &BIT_XOR_OP;
    case '=': return d == '=' ? &EQ_OP : nullptr;
    case '!': return d == '=' ? &NE_OP : nullptr;
    case '<': return d == '=' ? &LE_OP : d == '<' ? &ASL_OP : &LT_OP;
    case '>': return d == '=' ? &GE_OP : d == '>' ? &ASR_OP : &GT_OP;
    case '+': return &ADD_OP;
    case '-': return &SUB_OP;
    case '*': return &MUL_OP;
    case '/': return &DIV_OP;
    case '%': return &REM_OP;
    default: return nullptr;
  }
}

// expression at level min: unary {op expression}, for the operators of
// level min and tighter. Each operator met begins the chain of its level;
// the chain ends at a looser one, which the loop then takes on.
// Built into the assignment level, which every expression enters at:
// there it costs no call of its own.
[[gnu::always_inline]] inline int Compiler::climb(Lval& lval, Level min) {
  int k = heir10(lval);
  for (;;) {
    const BinaryOp* op = binary_op();
    if (!op || op->level < min) return k;
    k = op->how == Combine::TEST ? logical_chain(*op, lval, k) : chain(*op, lval, k);
  }
}

// The right operands of the chains enter the levels here.
int Compiler::binary(Lval& lval, Level min) { return climb(lval, min); }

// assignment: logical-or ["?" list ":" list] ["=" assignment]
int Compiler::heir1(Lval& lval) {
  // room_to_nest's own test made first, without the call: every
  // expression enters here, and nearly always there is room.
  if (ex.depth >= MAXEXPRDEPTH && !room_to_nest()) return 0;
  Nesting n(ex.depth);
  // A new expression: not the right operand of "*" (for the grouping
  // warning), and no "||" value waiting to be used.
  MulRight outer(ex.mul_right, false);
  ex.logical_pending = false;
  int k = climb(lval, Level::OR);
  // The climb ends after white space: a character there other than "?"
  // and "=" ends the expression, with no second look. (At the end of the
  // line the tries below read on.)
  int c = cur_ch();
  if (c > ' ' && c != '?' && c != '=') return k;
  if (match("?")) {
    ex.logical_pending = false;  // a condition
    if (k) rvalue(lval);
    condexp();
    k = 0;
    ex.stale_pointee = &lval;  // the pointee type is the condition's
  }
  if (!match("=")) return k;
  if (k == 0) {
    needlval();
    return 0;
  }
  if (lval.fetch) push();
  Lval lval2;
  if (heir1(lval2)) rvalue(lval2);
  logical_value_used();
  store(lval);
  return 0;
}


// chain: operand {op operand} for the operators of one level. One
// descriptor serves every right operand of the chain: after an error a
// field that no construct set still holds what the previous operand left.
int Compiler::chain(const BinaryOp& first, Lval& lval, int k) {
  // A left operand fetched through R8 is fetched with its push, whose lines
  // then go at once, unless a report might come between the two.
  bool grouping = first.how == Combine::CALL && first.level == Level::TERM;
  bool fetch_with_push = k && lval.fetch && !ex.logical_pending && !(grouping && ex.mul_right);
  if (k && !fetch_with_push) rvalue(lval);
  Lval lval2;
  const BinaryOp* op = &first;
  do {
    int at = sc.lptr;  // the operator, for the warnings
    int32_t line = dg.serial;
    take(static_cast<int>(op->text.size()));
    if (op->how == Combine::CALL && op->level == Level::TERM) grouping_trap(op->text[0]);
    logical_value_used();  // the left operand
    if (fetch_with_push) indirect_push(lval.fetch);
    else push();
    fetch_with_push = false;
    if (right_operand(*op, lval2)) rvalue(lval2);
    logical_value_used();
    if (op->how == Combine::ADD) pointer_scale_trap(lval, lval2, at, line);
    combine(*op, lval, lval2);
    op = binary_op();
  } while (op && op->level == first.level);
  return 0;
}

// The right operand into R8; after "*" it is a level deeper in the nesting.
int Compiler::right_operand(const BinaryOp& op, Lval& lval2) {
  if (op.how != Combine::MULTIPLY) return binary(lval2, op.right);
  if (!room_to_nest()) return 0;
  Nesting n(ex.depth);
  MulRight right(ex.mul_right, true);
  return binary(lval2, op.right);
}

// Combines the pushed left operand with the right one in R8.
void Compiler::combine(const BinaryOp& op, Lval& lval, Lval& lval2) {
  const BinaryCode& code = op.code;
  switch (op.how) {
    case Combine::LINES:
      pop();
      put_lines(*code.lines);
      gen.needst = 0;
      return;
    case Combine::CALL:
      pop();
      put_lines(*code.call);
      gen.needst = 0;
      return;
    case Combine::COMPARE:
      pop();
      put_lines(ptrchk(lval, lval2) ? *code.unsigned_call : *code.call);
      gen.needst = 0;
      return;
    case Combine::ADD:  // an int pointer on the left scales the right operand
      pop();
      if (isword(lval)) double_add();
      else add();
      return;
    case Combine::SUBTRACT:  // two int pointers: the difference in ints
      if (isword(lval) && !isword(lval2)) doublereg();
      pop();
      put_lines(SUBTRACT_LINES);
      if (isword(lval) && isword(lval2)) put_lines(HALVE_LINE);
      gen.needst = 0;
      return;
    case Combine::MULTIPLY:
      pop();
      put_lines(MULTIPLY_LINES);
      gen.needst = 0;
      return;
    case Combine::TEST:
      return;
  }
}

// The chains "||" and "&&": operand {op operand}, leaving at the first
// operand that decides the value. Every operand is read into lval itself.
int Compiler::logical_chain(const BinaryOp& op, Lval& lval, int k) {
  int16_t at = sc.lptr;
  int32_t line = dg.serial;
  take(static_cast<int>(op.text.size()));
  int16_t droplab = getlabel();
  for (;;) {
    ex.logical_pending = false;  // an operand of the chain is a condition
    droptst(k, op.code.skip_if_zero, droplab, lval);
    k = binary(lval, op.right);
    if (binary_op() != &op) break;
    take(static_cast<int>(op.text.size()));
  }
  ex.logical_pending = false;
  droptst(k, op.code.skip_if_zero, droplab, lval);
  ol(op.code.end);
  instr("JMP", "$ + 4");
  newline();
  prlbll(droplab);
  ol(op.code.drop);
  gen.needst = 0;
  lval.sym = 0;
  lval.fetch = lval.ptype = UNK;
  // The value is what R15 or 0 holds: fine as a condition, not as a number.
  ex.logical_pending = true;
  ex.logical_pos = at;
  ex.logical_line = line;
  ex.logical_op = op.text[0];
  return 0;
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

// integer + pointer: an int pointer on the right is not scaled.
void Compiler::pointer_scale_trap(const Lval& lval, const Lval& lval2, int at, int32_t line) {
  if (lval.ptype != UNK || lval2.ptype != CINT || ex.stale_pointee == &lval2) return;
  if (!warning_on(Warning::PointerScale)) return;
  warn_at(Warning::PointerScale, line == dg.serial ? place_at(at) : place_here(),
          "in 'integer + pointer' the integer is not scaled to the size of an int; "
          "write 'pointer + integer'");
}

void Compiler::droptst(int k, bool skip_if_zero, int16_t label, Lval& lval) {
  if (k) rvalue(lval);
  if (gen.needst == 1) {
    instr_rx("ABS", "R8", "8");
    newline();
  }
  skipped_jump(skip_if_zero, label);
}

}  // namespace mz7
