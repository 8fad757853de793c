// The directives: DEF, REF, BSS, DATA, BYTE, TEXT, EVEN, EQU, END, IDT.
// Names and sizes (DEF, REF, EQU, BSS) are settled in the first pass; data
// is written in the second.
#include "assembler.h"
#include "expr.h"
#include "lex.h"

namespace mz7::as {

// Carries out the directive that encode() found, after any alignment and after its label is
// defined. EQU does not come through here: encode() calls equate() directly. Names are entered in
// the first pass only, while DATA, BYTE and TEXT run in both so that the location moves alike. BSS
// records its sizes in the first pass and repeats them in the second, and END makes pass() stop.
void ModuleAssembler::directive(const Opcode& op, std::string_view operands) {
  switch (op.form) {
    case Form::Def: return def(operands);
    case Form::Ref: return ref(operands);
    case Form::Bss: return bss(operands);
    case Form::Data: return data(operands);
    case Form::Byte: return byte(operands);
    case Form::Text: return text(operands);
    case Form::End: return end(operands);
    default: return;  // EVEN has aligned already; IDT only names the module
  }
}

void ModuleAssembler::equate(std::string_view label, std::string_view operand) {
  if (pass_ != 1) return;
  if (label.empty()) return error_now("EQU needs a label");
  std::string name(label);
  if (register_name(label)) return error_now("'" + name + "' is a register name and cannot be redefined");
  if (!is_symbol(label)) return error_now("bad label '" + printable(label) + "'");
  auto it = symbols_.find(name);
  if (it != symbols_.end() && it->second.kind == Symbol::Kind::Ref)
    return error_now("'" + name + "' is REF'd and cannot be defined here");
  if (it != symbols_.end())
    return error_now("'" + name + "' is defined twice (first on line " + std::to_string(it->second.line) + ")");
  // There are three outcomes: a value is stored at once, an unknown name makes the equate pending,
  // and any other failure is reported here. With start_ at 10, "X EQU $+2" gives 12 immediately.
  EvalResult r = evaluate(operand, [this](std::string_view n) { return lookup(n); }, start_);
  // The operand and the offset are kept so that settle_equates() can evaluate the same expression
  // later with the same "$".
  Symbol sym{Symbol::Kind::Equ, Value::absolute(0), line_, operand, start_};
  if (r.value) sym.value = *r.value;
  else if (!r.unknown.empty()) sym.kind = Symbol::Kind::Pending;
  else error_now(r.error);
  // Entered even after an error, with the value 0, so that later uses find the name.
  symbols_.emplace(std::move(name), sym);
}

// Only notes the names and their line; whether they are defined is checked in collect_exports(),
// when all labels are known.
void ModuleAssembler::def(std::string_view operands) {
  if (pass_ != 1) return;
  std::vector<std::string_view> names = split_list(operands);
  if (names.empty()) return error_now("DEF needs a name");
  for (std::string_view n : names) {
    if (!is_symbol(n) || register_name(n)) return error_now("bad name '" + printable(n) + "' in DEF");
    defs_.emplace_back(std::string(n), line_);
  }
}

void ModuleAssembler::ref(std::string_view operands) {
  if (pass_ != 1) return;
  std::vector<std::string_view> names = split_list(operands);
  if (names.empty()) return error_now("REF needs a name");
  for (std::string_view n : names) {
    if (!is_symbol(n) || register_name(n)) return error_now("bad name '" + printable(n) + "' in REF");
    // The entry makes a later label or EQU of this name an error. Repeating a REF is harmless, but
    // a name already defined here is refused.
    auto [it, added] = symbols_.try_emplace(std::string(n), Symbol{Symbol::Kind::Ref, {}, line_, {}, 0});
    if (!added && it->second.kind != Symbol::Kind::Ref)
      return error_now("'" + it->first + "' is defined in this module and cannot be REF'd");
  }
}

// The size must be known when the first pass reaches the line, since it
// places every label after it.
void ModuleAssembler::bss(std::string_view operand) {
  // The size is not evaluated again, because the answer could differ: "BSS N" with N equated
  // further down fails in the first pass and counts as 0, yet N is known by now, and using it
  // would shift everything after it.
  if (pass_ == 2) {
    if (next_bss_ < bss_sizes_.size()) reserve(bss_sizes_[next_bss_++]);
    return;
  }
  EvalResult r = evaluate(operand, [this](std::string_view n) { return lookup(n); }, start_);
  // Stays 0 on any error. A large size is cut to 0x10001, one more than memory_ holds, so it still
  // shows as too big but fits in 32 bits.
  uint32_t size = 0;
  if (!r.value) error_now(r.unknown.empty() ? r.error : "BSS size must be known before this line: '" + printable(r.unknown) + "'");
  else if (!r.value->is_abs()) error_now("BSS size must be an absolute value");
  else if (r.value->num < 0) error_now("BSS size cannot be negative");
  else size = uint32_t(std::min<int64_t>(r.value->num, 0x10001));
  // Each BSS line adds one entry, failed or not, which keeps next_bss_ in step.
  bss_sizes_.push_back(size);
  reserve(size);
}

void ModuleAssembler::data(std::string_view operands) {
  std::vector<std::string_view> items = split_list(operands);
  if (items.empty()) error("DATA needs a value");
  // An item that cannot be evaluated is passed on empty rather than skipped, so forward references
  // do not change the number of items between passes.
  for (std::string_view item : items) emit_value(eval(item));
}

// The range admits signed and unsigned bytes alike: -1 and 255 both give FF. A failed item still
// emits a 0 to hold its place.
void ModuleAssembler::byte(std::string_view operands) {
  std::vector<std::string_view> items = split_list(operands);
  if (items.empty()) error("BYTE needs a value");
  for (std::string_view item : items)
    emit_byte(uint8_t(eval_absolute(item, -128, 255, "byte value").value_or(0) & 0xFF));
}

// TEXT 'chars' ('' is one quote); a leading "-" negates the last byte.
void ModuleAssembler::text(std::string_view operand) {
  bool negate = !operand.empty() && operand[0] == '-';
  if (negate) operand = trim(operand.substr(1));
  // The length test refuses a lone quote, which would otherwise pass as both the opening and the
  // closing one.
  if (operand.size() < 2 || operand.front() != '\'' || operand.back() != '\'')
    return error("TEXT needs a quoted string");
  std::string bytes;
  for (size_t i = 1; i + 1 < operand.size(); ++i) {
    if (operand[i] == '\'') {
      // A quote inside must be followed by a second one that is not the closing quote: 'it''s'
      // gives it's, while 'a'' is an error.
      if (operand[i + 1] != '\'' || i + 2 >= operand.size()) return error("bad quote in TEXT string");
      ++i;
    }
    bytes += operand[i];
  }
  // For example, -'AB' gives 41 and BE, as 42 negated in eight bits is BE.
  if (negate && !bytes.empty()) bytes.back() = char(-uint8_t(bytes.back()));
  for (char c : bytes) emit_byte(uint8_t(c));
}

// END, with an optional entry point; the lines after it are not read.
void ModuleAssembler::end(std::string_view operand) {
  // Set in both passes, so that both stop at the same line.
  ended_ = true;
  if (operand.empty() || operand[0] == '*' || pass_ != 2) return;
  std::optional<Value> v = eval(operand);
  if (!v) return;
  module_.entry = v;
  module_.entry_line = line_;
}

}  // namespace mz7::as
