// The fixed instruction patterns of the TMS9900 code: module header and
// trailer, loads and stores of the primary register R8, pushes, calls of
// run-time routines, jumps, returns and moves of the stack pointer R14
// (the addresses of stack variables are in frame.h). Registers are written
// with or without R, and an explanatory comment at column 40 is added under
// the comment option.
#include <type_traits>

#include "common/compiler.h"
#include "output/digits.h"

namespace mz7 {

namespace {

using fields::FixedLines;

constexpr FixedLines STORE_BYTE{{"MOV", "*R14+, R9", "*14+, 9"}, {"MOVB", "*R10, *R9", "*10, *9"}};
constexpr FixedLines STORE_WORD{{"MOV", "*R14+, R9", "*14+, 9"}, {"MOV", "R8, *R9", "8, *9"}};
constexpr FixedLines FETCH_BYTE{{"MOVB", "*R8, R8", "*8, 8"}, {"SRL", "R8, R8", "8, 8"}};
constexpr FixedLines FETCH_WORD{{"MOV", "*R8, R8", "*8, 8"}};
constexpr FixedLines LOAD_IMMEDIATE = FixedLines::start({"LI", "R8, ", "8, "});
// The fetch of a global: its name and the rest of the operand complete it.
constexpr FixedLines FETCH_GLOBAL_WORD = FixedLines::start({"MOV", "@", "@"});
constexpr FixedLines FETCH_GLOBAL_BYTE = FixedLines::start({"CLR", "R8", "8"}, {"MOVB", "@", "@"});
constexpr FixedLines STORE_GLOBAL_WORD = FixedLines::start({"MOV", "R8, @", "8, @"});
constexpr FixedLines STORE_GLOBAL_BYTE = FixedLines::start({"MOVB", "*R10, @", "*10, @"});
constexpr FixedLines PUSH_IN_LINE{{"DECT", "R14", "14", "*   Stack Push (Part 1)"},
                                  {"MOV", "R8, *R14", "8, *14", "*   Stack Push (Part 2)"}};
constexpr FixedLines PUSH_CALL{{"BL", "R15", "15", "*   Stack Push"}};
// A fetch through R8 and the push of the value, as indirect and push
// write them (a byte and the push in line are four lines, written apart).
constexpr FixedLines FETCH_WORD_PUSH_IN_LINE{{"MOV", "*R8, R8", "*8, 8"},
                                             {"DECT", "R14", "14", "*   Stack Push (Part 1)"},
                                             {"MOV", "R8, *R14", "8, *14", "*   Stack Push (Part 2)"}};
constexpr FixedLines FETCH_WORD_PUSH_CALL{{"MOV", "*R8, R8", "*8, 8"}, {"BL", "R15", "15", "*   Stack Push"}};
constexpr FixedLines FETCH_BYTE_PUSH_CALL{
    {"MOVB", "*R8, R8", "*8, 8"}, {"SRL", "R8, R8", "8, 8"}, {"BL", "R15", "15", "*   Stack Push"}};
constexpr FixedLines RETURN{{"B", "*R13", "*13", "*   Return From Subroutine"}};
constexpr FixedLines CALL_RUNTIME = FixedLines::start({"BL", "@C$", "@C$"});
constexpr FixedLines JUMP = FixedLines::start({"B", "@", "@"});
// A jump that a conditional one skips when R8 is zero (JEQ) or when it is
// not (JNE).
constexpr FixedLines SKIP_IF_ZERO = FixedLines::start({"JEQ", "$ + 6", "$ + 6"}, {"B", "@", "@"});
constexpr FixedLines SKIP_IF_NONZERO = FixedLines::start({"JNE", "$ + 6", "$ + 6"}, {"B", "@", "@"});
constexpr FixedLines STACK_UP_2{{"INCT", "R14", "14"}};
constexpr FixedLines STACK_DOWN_2{{"DECT", "R14", "14"}};
constexpr FixedLines STACK_MOVE = FixedLines::start({"AI", "R14, ", "14, "});
constexpr FixedLines DOUBLE{{"A", "R8, R8", "8, 8", "*   Left-Shift (Double) Primary Register"}};
constexpr FixedLines ADD{{"A", "*R14+, R8", "*14+, 8", "*   Add Top-of-Stack to Primary Register"}};
constexpr FixedLines DOUBLE_ADD{{"A", "R8, R8", "8, 8", "*   Left-Shift (Double) Primary Register"},
                                {"A", "*R14+, R8", "*14+, 8", "*   Add Top-of-Stack to Primary Register"}};
constexpr FixedLines CLEAR{{"S", "8, 8", "8, 8", "*   Clear Primary Register"}};

}  // namespace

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

// A line that a fixed start, a global's name in symbol form and the rest
// of the operand make (no comment), formed in the block at once when it
// begins at column 1. Built into its callers here, where the start and
// the rest are constants.
[[gnu::always_inline]] inline void Compiler::global_line(const FixedLines& start, const char* name, std::string_view rest) {
  int form = FixedLines::form(opt.rtext == 1, false);
  if (auto line = fields::start_line(host.block, wr.output, wr.outcol, start, form, NAME_PIECE + 8 + 1,
                                      start.copy)) {
    size_t k = digits::store_symbol_form(line.to + line.n, name, NAME_PIECE,
                                         digits::SYMBOL_FORM[wr.keep_underscore].data());
    // A longer name (or a rest that does not fit): nothing was counted
    // into the block.
    if (!name[k] && rest.size() <= 8) {
      line.n += k;
      // A store has no rest: its view has no data to copy from.
      if (!rest.empty()) memcpy(line.to + line.n, rest.data(), rest.size());
      line.n += rest.size();
      line.finish(host.block, wr.outcol);
      return;
    }
  }
  put_lines(start);
  outlbl(name);
  outview(rest);
  newline();
}

// The load of a global's address: "LI R8, " and its name in symbol form,
// with its comment under the comment option. At column 1 formed in the
// block at once, as global_line does; else piece by piece.
void Compiler::immed_address(const char* name) {
  constexpr std::string_view COMMENT = fields::Comment("*   Immediate Value").text;
  int form = FixedLines::form(opt.rtext == 1, false);
  if (auto line = fields::start_line(host.block, wr.output, wr.outcol, LOAD_IMMEDIATE, form,
                                      NAME_PIECE + 40 + COMMENT.size() + 1, LOAD_IMMEDIATE.copy)) {
    size_t k = digits::store_symbol_form(line.to + line.n, name, NAME_PIECE,
                                         digits::SYMBOL_FORM[wr.keep_underscore].data());
    // A longer name: nothing was counted into the block.
    if (!name[k]) {
      line.n += k;
      line.col = static_cast<int16_t>(line.col + static_cast<int>(k));
      if (opt.atext == 1) line.n += fields::store_comment(line.to + line.n, line.col, COMMENT);
      line.finish(host.block, wr.outcol);
      return;
    }
  }
  immed();
  outlbl(name);
  endcomment("*   Immediate Value");
}

void Compiler::getmem(const unsigned char* sym) {
  const char* name = reinterpret_cast<const char*>(sym);
  if (ischar(sym)) global_line(FETCH_GLOBAL_BYTE, name, rx(", *R10", ", *10"));
  else global_line(FETCH_GLOBAL_WORD, name, rx(", R8", ", 8"));
}

void Compiler::putmem(const unsigned char* sym) {
  const char* name = reinterpret_cast<const char*>(sym);
  if (ischar(sym)) global_line(STORE_GLOBAL_BYTE, name, {});
  else global_line(STORE_GLOBAL_WORD, name, {});
}

void Compiler::putstk(int typeobj) {
  pop();
  if (typeobj == 1) put_lines(STORE_BYTE);
  else put_lines(STORE_WORD);
}

void Compiler::indirect(int typeobj) {
  if (typeobj == 1) put_lines(FETCH_BYTE);
  else put_lines(FETCH_WORD);
}

void Compiler::immed() { put_lines(LOAD_IMMEDIATE); }

// The load of a number into R8, with its comment.
void Compiler::immed_value(int16_t value) {
  put_number_line(LOAD_IMMEDIATE, value, "*   Immediate Value");
}

void Compiler::push() {
  if (opt.pushin == 1) {
    put_lines(PUSH_IN_LINE);
  } else {
    put_lines(PUSH_CALL);
  }
  gen.stkp = static_cast<int16_t>(gen.stkp - 2);
}

// indirect, then push: the lines at once.
void Compiler::indirect_push(int typeobj) {
  if (opt.pushin == 1) {
    if (typeobj == 1) {
      indirect(typeobj);
      push();
      return;
    }
    put_lines(FETCH_WORD_PUSH_IN_LINE);
  } else if (typeobj == 1) {
    put_lines(FETCH_BYTE_PUSH_CALL);
  } else {
    put_lines(FETCH_WORD_PUSH_CALL);
  }
  gen.stkp = static_cast<int16_t>(gen.stkp - 2);
}

void Compiler::ret() {
  put_lines(RETURN);
}

// The routine's name (a few letters) completes the line, which is
// formed in the block at once: by a path for each comment setting, so
// that each copies and makes room for only what it writes.
void Compiler::dcall(const char* sname) {
  gen.needst = 0;
  constexpr size_t NAME = 8;
  constexpr std::string_view text = fields::Comment("*   Direct Call To Subroutine").text;
  auto in_block = [&](auto atext) {
    int form = FixedLines::form(opt.rtext == 1, atext);
    size_t more = atext ? NAME + 40 + text.size() + 1 : NAME + 1;
    size_t copy = atext ? CALL_RUNTIME.copy_comments : CALL_RUNTIME.copy_plain;
    auto line = fields::start_line(host.block, wr.output, wr.outcol, CALL_RUNTIME, form, more, copy);
    if (!line) return false;
    size_t k = 0;
    for (char c; k < NAME && (c = sname[k]) != 0 && c != '\n'; ++k) line.to[line.n + k] = c;
    // A longer name, or one with a line feed: nothing was counted into the block.
    if (sname[k]) return false;
    line.n += k;
    if (atext) line.n += fields::store_comment(line.to + line.n, line.col + static_cast<int>(k), text);
    line.finish(host.block, wr.outcol);
    return true;
  };
  bool atext = opt.atext == 1;
  if (atext ? in_block(std::true_type{}) : in_block(std::false_type{})) return;
  put_lines(CALL_RUNTIME);
  outstr(sname);
  if (atext) comment_field(text);
  newline();
}

// The label completes the jump's line (after the lines of start before
// it), with the comment (laid out as any instruction's comment) and the
// label again under the comment option; at column 1 the lines are formed
// in the block at once, by a path for each comment setting as in dcall.
// Built into its callers here, where start is a constant.
namespace {
[[gnu::always_inline]] inline void jump_after(Compiler& c, const FixedLines& start, int16_t label) {
  constexpr std::string_view text = fields::Comment("*   Jump To ").text;
  auto in_block = [&](auto atext) {
    int form = FixedLines::form(c.opt.rtext == 1, atext);
    size_t more = atext ? 8 + 40 + text.size() + 8 + 1 : 8 + 1;
    size_t copy = atext ? start.copy_comments : start.copy_plain;
    auto line = fields::start_line(c.host.block, c.wr.output, c.wr.outcol, start, form, more, copy);
    if (!line) return false;
    size_t len = c.wr.labels.store(line.to + line.n, label);
    line.n += len;
    if (atext) {
      line.n += fields::store_comment(line.to + line.n, line.col + static_cast<int>(len), text);
      line.n += c.wr.labels.store(line.to + line.n, label);
    }
    line.finish(c.host.block, c.wr.outcol);
    return true;
  };
  bool atext = c.opt.atext == 1;
  if (atext ? in_block(std::true_type{}) : in_block(std::false_type{})) return;
  c.put_lines(start);
  c.printlabel(label);
  if (atext) {
    c.comment_field(text);
    c.printlabel(label);
  }
  c.newline();
}
}  // namespace

void Compiler::jump(int16_t label) { jump_after(*this, JUMP, label); }

// The jump to label after the test of R8 that skips it: when R8 is zero
// (if_zero) or when it is not.
void Compiler::skipped_jump(bool if_zero, int16_t label) {
  if (if_zero) jump_after(*this, SKIP_IF_ZERO, label);
  else jump_after(*this, SKIP_IF_NONZERO, label);
}

int16_t Compiler::modstk(int16_t newsp) {
  if (newsp & 1) newsp = static_cast<int16_t>(newsp > 0 ? newsp + 1 : newsp - 1);
  int16_t k = static_cast<int16_t>(newsp - gen.stkp);
  if (k == 2) {
    put_lines(STACK_UP_2);
  } else if (k == -2) {
    put_lines(STACK_DOWN_2);
  } else if (k != 0) {
    put_number_line(STACK_MOVE, k);
  }
  return newsp;
}

void Compiler::doublereg() {
  put_lines(DOUBLE);
}

void Compiler::add() {
  put_lines(ADD);
  gen.needst = 0;
}

// doublereg and add, which an index into ints needs: both lines at once.
void Compiler::double_add() {
  put_lines(DOUBLE_ADD);
  gen.needst = 0;
}

void Compiler::clrp() {
  put_lines(CLEAR);
}

}  // namespace mz7
