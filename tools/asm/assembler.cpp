// The two passes of the module assembler, label definition, equates,
// symbol lookup and the module's diagnostics.
#include "assembler.h"

#include <algorithm>

#include "expr.h"
#include "lex.h"
#include "line.h"

namespace mz7::as {
namespace {

// Turns one source text into a relocatable Module by reading it twice. The first pass gives labels
// their offsets and enters names in symbols_. Equates that had to wait are settled between the
// passes, and the second pass encodes with the symbol table complete. Both passes take the same
// path, pass() to statement() to encode(), and pass_ tells the methods below it which half of the
// work to do. loc_ must advance alike in both, or the offsets fixed first would not fit the code
// written later.
constexpr size_t kMaxDiagnostics = 200;

}  // namespace

// The source is held by reference, and pending equates keep views into its text, so it must
// outlive this object.
ModuleAssembler::ModuleAssembler(const Source& source, bool keep_listing)
    : source_(source), keep_listing_(keep_listing), memory_(0x10000, 0) {
  module_.file = source.name;
}

// Moves module_ out at the end, so an object is good for one run.
Module ModuleAssembler::run() {
  pass(1);
  size_ = loc_;
  settle_equates();
  pass(2);
  if (loc_ != size_) report(line_, "internal error: the passes disagree on the module size");
  collect_exports();
  collect_labels();
  module_.overflow = overflow_;
  // The size can exceed the 0x10000 bytes that memory_ holds; without the limit the copy would
  // read past its end.
  module_.bytes.assign(memory_.begin(), memory_.begin() + std::min<uint32_t>(size_, 0x10000));
  // Messages come from both passes and from the steps between and after them, so they are not in
  // line order yet. The stable sort keeps those of one line in the order they were found.
  std::stable_sort(module_.diagnostics.begin(), module_.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return std::move(module_);
}

void ModuleAssembler::pass(int number) {
  pass_ = number;
  loc_ = 0;
  ended_ = false;
  // The second pass takes the recorded BSS sizes again from the first one.
  next_bss_ = 0;
  std::string_view text = source_.text;
  line_ = 0;
  while (!text.empty() && !ended_) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A last line without a line feed is still read, and a line feed at the very end adds no empty
    // line.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_;
    // A line that failed in the first pass stays silent in the second.
    line_failed_ = failed_lines_.count(line_) > 0;
    statement(line);
  }
}

void ModuleAssembler::statement(std::string_view line) {
  Fields f = split_fields(line);
  start_ = loc_;
  ListedLine listed;
  listed.line = line_;
  listed.text = line;
  if (!f.empty) encode(f, listed);
  // Set only now because encode() may have moved start_ past an alignment.
  listed.offset = start_;
  if (pass_ == 2 && keep_listing_) module_.listing.push_back(listed);
}

// One statement that is not a comment: align if it must, define its label,
// then assemble what the mnemonic asks for.
void ModuleAssembler::encode(const Fields& f, ListedLine& listed) {
  const Opcode* op = f.mnemonic.empty() ? nullptr : find_opcode(f.mnemonic);
  // EQU is handled before any alignment and before define_label(): its label gets the operand's
  // value, not an offset, and "$" is the location as it stands.
  if (op && op->form == Form::Equ) {
    equate(f.label, operand_field(f.rest));
    if (auto it = symbols_.find(std::string(f.label)); it != symbols_.end() && it->second.line == line_)
      listed.equ = it->second.value;
    return;
  }
  if (op && aligns(op->form)) align();
  // Taken again after aligning, so that the label and "$" both mean the offset where the statement
  // really begins.
  start_ = loc_;
  if (!f.label.empty()) define_label(f.label);
  listed.has_address = !f.label.empty() || (op && op->form != Form::Def && op->form != Form::Ref &&
                                            op->form != Form::Idt);
  if (!op) {
    if (!f.mnemonic.empty()) error("unknown mnemonic '" + printable(f.mnemonic) + "'");
    return;
  }
  std::string_view operands = takes_no_operand(op->form) ? std::string_view{} : operand_field(f.rest);
  if (is_directive(op->form)) directive(*op, operands);
  else instruction(*op, operands);
  listed.bytes = op->form == Form::Byte || op->form == Form::Text;
  if (op->form != Form::Bss) listed.size = loc_ - start_;
}

void ModuleAssembler::define_label(std::string_view label) {
  if (pass_ != 1) return;
  std::string name(label);
  if (register_name(label)) return error_now("'" + name + "' is a register name and cannot be a label");
  if (!is_symbol(label)) return error_now("bad label '" + printable(label) + "'");
  // try_emplace leaves an existing entry alone, so the first definition stands and its line can be
  // named in the message.
  auto [it, added] = symbols_.try_emplace(name, Symbol{Symbol::Kind::Label, Value::relocatable(start_), line_, {}, 0});
  if (added) return;
  if (it->second.kind == Symbol::Kind::Ref) return error_now("'" + name + "' is REF'd and cannot be defined here");
  error_now("'" + name + "' is defined twice (first on line " + std::to_string(it->second.line) + ")");
}

// Equates whose operands named symbols not yet defined are evaluated once
// the first pass has seen every label, each after the pending equates it
// names (a worklist in dependency order, so long chains cost linear time).
// Whatever is left waits on itself: circular.
void ModuleAssembler::settle_equates() {
  // Maps a pending equate's name to the equates that wait for it. The pointers into symbols_ stay
  // good because nothing is added to that table here.
  std::unordered_map<std::string, std::vector<std::pair<const std::string*, Symbol*>>> waiters;
  std::unordered_map<Symbol*, size_t> waiting;
  std::vector<std::pair<const std::string*, Symbol*>> ready;
  for (auto& [name, sym] : symbols_) {
    if (sym.kind != Symbol::Kind::Pending) continue;
    size_t count = 0;
    for (std::string_view dep : symbol_names(sym.expr)) {
      auto it = symbols_.find(std::string(dep));
      // A name that is not defined at all is not waited for; evaluating the equate then reports
      // it.
      if (it == symbols_.end() || it->second.kind != Symbol::Kind::Pending) continue;
      waiters[it->first].emplace_back(&name, &sym);
      ++count;
    }
    waiting[&sym] = count;
    if (count == 0) ready.emplace_back(&name, &sym);
  }
  while (!ready.empty()) {
    auto [name, sym] = ready.back();
    ready.pop_back();
    // "$" is the offset saved at the EQU line, since start_ now belongs to the last line read.
    EvalResult r = evaluate(sym->expr, [this](std::string_view n) { return lookup(n); }, sym->here);
    sym->kind = Symbol::Kind::Equ;
    // A failed equate becomes 0, so its later uses do not fail as unknown names too.
    sym->value = r.value.value_or(Value::absolute(0));
    if (!r.value) report(sym->line, r.error);
    // With A EQU B+1, B EQU C and C EQU 5 in that order, B is ready at once and becomes 5; that
    // brings A's count from 1 to 0, and A becomes 6.
    for (auto [wname, w] : waiters[*name])
      if (--waiting[w] == 0) ready.emplace_back(wname, w);
  }
  // This also catches an equate that only names a circular one, as its count never reaches 0
  // either.
  for (auto& [name, sym] : symbols_) {
    if (sym.kind != Symbol::Kind::Pending) continue;
    report(sym.line, "circular EQU '" + name + "'");
    sym = Symbol{Symbol::Kind::Equ, Value::absolute(0), sym.line, {}, 0};
  }
}

// Every label, for the symbol map; sorted by name, so the map is the same
// whatever order the table keeps them in.
void ModuleAssembler::collect_labels() {
  for (const auto& [name, sym] : symbols_)
    if (sym.kind == Symbol::Kind::Label) module_.labels.push_back(Export{name, sym.value, sym.line});
  std::sort(module_.labels.begin(), module_.labels.end(),
            [](const Export& a, const Export& b) { return a.name < b.name; });
}

// Runs after the equates are settled, so a DEF may stand before the definition of its name. A name
// DEF'd twice is exported once, with the line of the first.
void ModuleAssembler::collect_exports() {
  std::unordered_set<std::string> exported;
  for (const auto& def : defs_) {
    const std::string& name = def.first;
    const int line = def.second;
    auto it = symbols_.find(name);
    if (it == symbols_.end()) {
      report(line, "'" + name + "' is DEF'd but not defined");
    } else if (it->second.kind == Symbol::Kind::Ref || it->second.value.kind == Value::Kind::Ext) {
      report(line, "'" + name + "' is DEF'd but is a name of another module");
    } else if (exported.insert(name).second) {
      module_.exports.push_back(Export{name, it->second.value, line});
    }
  }
}

// A pending equate counts as unknown, which is what makes an equate naming it wait as well.
std::optional<Value> ModuleAssembler::lookup(std::string_view name) {
  auto it = symbols_.find(std::string(name));
  if (it == symbols_.end() || it->second.kind == Symbol::Kind::Pending) return std::nullopt;
  if (it->second.kind == Symbol::Kind::Ref) return Value::external(it->first);
  return it->second.value;
}

// In the first pass a failure gives no message, only an empty result, so callers must still take
// up the same room.
std::optional<Value> ModuleAssembler::eval(std::string_view text) {
  EvalResult r = evaluate(text, [this](std::string_view n) { return lookup(n); }, start_);
  if (!r.value) error(r.error);
  return r.value;
}

// Both limits are included. Empty means the value was unknown, not absolute or out of range.
std::optional<int64_t> ModuleAssembler::eval_absolute(std::string_view text, int64_t low, int64_t high,
                                                      const char* what) {
  std::optional<Value> v = eval(text);
  if (!v) return std::nullopt;
  if (!v->is_abs()) {
    error(std::string(what) + " must be an absolute value");
    return std::nullopt;
  }
  if (v->num < low || v->num > high) {
    error(std::string(what) + " out of range (" + std::to_string(low) + ".." + std::to_string(high) + ")");
    return std::nullopt;
  }
  return v->num;
}

void ModuleAssembler::error(const std::string& message) {
  if (pass_ == 2) error_now(message);
}

void ModuleAssembler::error_now(const std::string& message) {
  if (line_failed_) return;  // one message per line: the first says what is wrong
  line_failed_ = true;
  failed_lines_.insert(line_);
  report(line_, message);
}

// The 200 messages are counted in the order found, before sorting. The next one is replaced by the
// closing notice, which carries its line, and the rest are dropped.
void ModuleAssembler::report(int line, const std::string& message) {
  if (too_many_) return;
  if (module_.diagnostics.size() >= kMaxDiagnostics) {
    too_many_ = true;
    module_.diagnostics.push_back(Diagnostic{source_.name, line, "too many errors; no more are reported"});
    return;
  }
  module_.diagnostics.push_back(Diagnostic{source_.name, line, message});
}

Module assemble_module(const Source& source, bool keep_listing) {
  return ModuleAssembler(source, keep_listing).run();
}

}  // namespace mz7::as
