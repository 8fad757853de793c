// The rules tried at every item, round after round, until none applies.
#include "opt/optimiser.h"

#include "opt/ir.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

// A call's "DATA F" word is part of the call, not code the flow stops at.
void mark_call_data(Code& code) {
  for (size_t k = 0; k + 1 < code.items.size(); ++k) {
    const Item& it = code.items[k];
    Item& n = code.items[k + 1];
    if (it.kind == Kind::Op && it.op == "BL" && it.a.mode == Mode::Ind && it.a.reg == 12 &&
        n.kind == Kind::Text && n.raw.find("DATA") != std::string::npos &&
        n.raw.find_first_not_of(" \t") == n.raw.find("DATA"))
      n.call_data = true;
  }
}

using Rule = bool (*)(Code&, int);
constexpr Rule RULES[] = {fold_address,    test_as_jump,   shift_by_constant,
                          drop_push,       fold_operand,   merge_moves,
                          load_constant,   carry_register, late_constant,
                          fold_constant,   form_in_place,  late_address,
                          left_in_place,   compare_with_zero, compare_in_place,
                          simplify_register_ops,           drop_dead_write,
                          improve_jump,    drop_unreachable,
                          post_increment,  byte_copy,      increment_at_use,
                          jump_to_return,  thread_known_test};
// Rules tried only once the others have done all they could with the
// locals in their registers: this one leaves a stack word stored by a
// plain move (which the frame analysis of the locals would not follow);
// the pass that drops reloads, loads that the patterns of other rules
// begin with.
constexpr Rule LATE_RULES[] = {repush_result};
constexpr int MAX_ROUNDS = 200;

// When the rules run: before the locals have their registers, after, and
// once more at the end with the rules that must come last.
enum class Phase { Frame, Registers, Finish };

// Rounds of every rule at every item until none applies; whether any did.
// From Phase::Registers on the frame's words have their registers, so the
// passes that rewrite addresses formed from the stack pointer may run.
bool improve(Code& code, Phase phase) {
  bool late = phase != Phase::Frame;
  bool any = false;
  for (int round = 0; round < MAX_ROUNDS; ++round) {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(code.items.size()); ++i) {
      for (Rule r : RULES)
        if (i < static_cast<int>(code.items.size()) && r(code, i)) changed = true;
      if (phase == Phase::Finish)
        for (Rule r : LATE_RULES)
          if (i < static_cast<int>(code.items.size()) && r(code, i)) changed = true;
    }
    code.compact();
    if (late && reuse_values(code)) {
      changed = true;
      code.compact();
    }
    if (phase == Phase::Finish && drop_reloads(code)) {
      changed = true;
      code.compact();
    }
    if (late && improve_layout(code)) changed = true;
    if (drop_unused_labels(code)) changed = true;
    any = any || changed;
    if (!changed) break;
  }
  return any;
}

}  // namespace

std::string optimise_function(const std::string& text, bool rtext, Unit* unit,
                              const std::string& name) {
  auto code = parse(text, rtext);
  if (!code) return text;
  mark_call_data(*code);
  // First with R9 alone for left operands, so that the other registers
  // stay free for locals; then with all of them.
  code->temps = 1u << 9;
  bool any = improve(*code, Phase::Frame);
  code->compact();
  if (keep_locals_in_registers(*code)) any = true;
  code->temps = 0x02FF;
  any = improve(*code, Phase::Registers) || any;
  any = improve(*code, Phase::Finish) || any;
  code->compact();
  bool ok = true;
  if (unit) {
    // The direct entry and direct calls last: no rule follows the calls
    // they make. Kept only when every jump still reaches.
    Code direct = *code;
    bool expects_r8 = false;
    bool entry = add_direct_entry(direct, *unit, name, expects_r8);
    std::string out = emit(direct, &ok);
    if (ok && out != emit(*code, &ok)) {
      if (entry) unit->direct[name] = expects_r8;
      return out;
    }
    ok = true;
  }
  if (!any) return text;
  std::string out = emit(*code, &ok);
  return ok ? out : text;
}

}  // namespace mz7::opt
