// Encoding of machine instructions: operand counts per form, the general
// addressing modes (Rn, *Rn, *Rn+, @addr, @addr(Rn)) and register, count
// and immediate fields.
#include <array>

#include "assembler.h"
#include "lex.h"

namespace mz7::as {
namespace {

// Encodes one instruction from its operand text. instruction splits the text, checks the count,
// reads the fields through general, reg and eval_absolute, and ORs them into the opcode bits.
// Address words wait in a General until the instruction word is out, and then follow it, source
// before destination. After an error the fields fall back to zero and emission goes on, so the
// instruction still takes up its space.
size_t operand_count(Form form) {
  switch (form) {
    case Form::Fixed: return 0;
    case Form::Jump: case Form::CruBit: case Form::OneGeneral: case Form::RegOnly: case Form::Immediate:
      return 1;
    default: return 2;
  }
}

// The position of the "(" that opens a trailing "(...)" index, outside quotes.
size_t index_open(std::string_view s) {
  bool quoted = false;
  size_t open = std::string_view::npos;
  // The last unquoted "(" wins. The loop stops before the final character, which the caller has
  // found to be ")".
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '\'') quoted = !quoted;
    else if (!quoted && s[i] == '(') open = i;
  }
  return open;
}

}  // namespace

// The text is read as an expression, so an absolute value from 0 to 15 serves as well as a
// register name. Errors return 0, which still fits the field.
uint16_t ModuleAssembler::reg(std::string_view text) {
  if (text.empty()) {
    error("missing register");
    return 0;
  }
  std::optional<Value> v = eval(text);
  if (!v) return 0;
  if (!v->is_abs()) {
    error("register expected, not an address: '" + printable(text) + "' (write @ for memory)");
    return 0;
  }
  if (v->num < 0 || v->num > 15) {
    error("register out of range (0..15)");
    return 0;
  }
  return uint16_t(v->num);
}

ModuleAssembler::General ModuleAssembler::general(std::string_view text) {
  General g;
  text = trim(text);
  if (text.empty()) {
    error("missing operand");
    return g;
  }
  if (text[0] == '*') {
    std::string_view body = trim(text.substr(1));
    // The "+" must come off before reg sees the text, or the expression would end in an operator.
    // *R3+ gives 0x30 | 3 = 0x33.
    bool increment = !body.empty() && body.back() == '+';
    if (increment) body = trim(body.substr(0, body.size() - 1));
    g.bits = uint16_t((increment ? 0x30 : 0x10) | reg(body));
    return g;
  }
  if (text[0] != '@') {
    g.bits = reg(text);
    return g;
  }
  std::string_view body = trim(text.substr(1));
  // Set before the address is examined, so a faulty address still takes its word and later
  // locations do not shift.
  g.has_word = true;
  g.bits = 0x20;
  bool indexed = !body.empty() && body.back() == ')';
  size_t open = indexed ? index_open(body) : std::string_view::npos;
  if (body.empty()) {
    error("missing address after '@'");
  } else if (indexed && open == std::string_view::npos) {
    error("bad index in '" + printable(text) + "'");
  } else if (open != std::string_view::npos) {
    // The length leaves out both parentheses: for TAB(R2), open is 3 and the size 7, so 7 - 3 - 2
    // = 2 characters, "R2".
    uint16_t index = reg(trim(body.substr(open + 1, body.size() - open - 2)));
    // Index 0 would encode as plain @addr. reg also returns 0 after an error, hence the
    // line_failed_ test.
    if (index == 0 && !line_failed_) error("R0 cannot be an index register");
    g.bits = uint16_t(0x20 | index);
    g.word = eval(body.substr(0, open));
  } else {
    g.word = eval(body);
  }
  return g;
}

void ModuleAssembler::emit_general_words(const General& g) {
  if (g.has_word) emit_value(g.word);
}

void ModuleAssembler::instruction(const Opcode& op, std::string_view operands) {
  std::vector<std::string_view> items = split_list(operands);
  size_t want = operand_count(op.form);
  if (items.size() != want) {
    error(want == 0 ? "this instruction takes no operand"
                    : "expected " + std::to_string(want) + (want == 1 ? " operand" : " operands"));
  }
  // After a count error the cases below still read items[0] and items[1], so missing ones are
  // filled with empty text.
  items.resize(std::max<size_t>(want, 2));
  uint16_t bits = op.bits;
  switch (op.form) {
    case Form::TwoGeneral: {
      General s = general(items[0]);
      General d = general(items[1]);
      // Six bits per operand: source R1 (0x01) and destination *R2+ (0x32) add 0xC81 to the
      // opcode.
      emit_word(uint16_t(bits | d.bits << 6 | s.bits));
      emit_general_words(s);
      emit_general_words(d);
      return;
    }
    case Form::Jump:
      // An empty operand is not evaluated; emit_jump then writes the bare opcode.
      return emit_jump(bits, items[0].empty() ? std::nullopt : eval(items[0]));
    case Form::CruBit: {
      int64_t disp = eval_absolute(items[0], -128, 127, "bit displacement").value_or(0);
      return emit_word(uint16_t(bits | (uint16_t(disp) & 0xFF)));
    }
    case Form::GeneralReg:
    case Form::Xop:
    case Form::CruMulti: {
      General s = general(items[0]);
      // A bit count of 16 does not fit in four bits and is stored as 0 by the mask, so counts 0
      // and 16 encode alike.
      uint16_t d = op.form == Form::GeneralReg ? reg(items[1])
                 : op.form == Form::Xop ? uint16_t(eval_absolute(items[1], 0, 15, "XOP number").value_or(0))
                 : uint16_t(eval_absolute(items[1], 0, 16, "bit count").value_or(0) & 15);
      emit_word(uint16_t(bits | d << 6 | s.bits));
      return emit_general_words(s);
    }
    case Form::Shift: {
      uint16_t w = reg(items[0]);
      uint16_t c = uint16_t(eval_absolute(items[1], 0, 15, "shift count").value_or(0));
      // Count 3 on R5 gives 0x35 in the low byte.
      return emit_word(uint16_t(bits | c << 4 | w));
    }
    case Form::OneGeneral: {
      General s = general(items[0]);
      emit_word(uint16_t(bits | s.bits));
      return emit_general_words(s);
    }
    case Form::RegImmediate: {
      uint16_t r = reg(items[0]);
      emit_word(uint16_t(bits | r));
      return emit_value(items[1].empty() ? std::nullopt : eval(items[1]));
    }
    case Form::RegOnly:
      return emit_word(uint16_t(bits | reg(items[0])));
    case Form::Immediate:
      emit_word(bits);
      return emit_value(items[0].empty() ? std::nullopt : eval(items[0]));
    default:
      return emit_word(bits);
  }
}

}  // namespace mz7::as
