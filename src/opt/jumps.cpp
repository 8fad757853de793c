// Jumps: to the next instruction (dropped), to another jump (led straight
// to its target), a conditional jump over a branch (one inverted jump),
// branches that reach (short jumps), code after a jump that nothing
// reaches, and internal labels that nothing names any more.
#include <cctype>
#include <set>
#include <vector>

#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

std::vector<std::string> complement(const std::vector<std::string>& jumps);
std::optional<long> item_distance(const Code& code, int from, int to);

namespace {

Item& at(Code& code, int i) { return code.items[static_cast<size_t>(i)]; }

bool unconditional(const Item& it) {
  return it.kind == Kind::Op &&
         (it.op == "JMP" || (it.op == "B" && it.a.mode == Mode::Sym));
}

bool conditional(const Item& it) {
  return it.kind == Kind::Op && it.fmt == Fmt::Jump && it.op != "JMP";
}

// Whether only labels and comments lie between item i and label item t.
bool falls_into(const Code& code, int i, int t) {
  if (t <= i) return false;
  for (int k = i + 1; k < t; ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Op || size_of(it) != 0) return false;
  }
  return true;
}

// The operand that makes a short jump lead where the label item t is.
Opnd jump_operand(const Code& code, int t) {
  const Item& lab = code.items[static_cast<size_t>(t)];
  if (lab.op.empty()) return Opnd{Mode::Anchor, -1, "", lab.id};
  return Opnd{Mode::Label, -1, lab.op, -1};
}

// The first instruction at or after label item t, skipping labels and
// comments; -1 when something else comes first.
int first_op_at(const Code& code, int t) {
  for (int k = t; k < static_cast<int>(code.items.size()); ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Op) return k;
    if (size_of(it) != 0) return -1;
  }
  return -1;
}

bool short_reach(const Code& code, int from, int t) {
  auto d = item_distance(code, from, t);
  return d && *d - 2 >= -256 && *d - 2 <= 254;
}

}  // namespace

bool improve_jump(Code& code, int i) {
  Item& it = at(code, i);
  if (!unconditional(it) && !conditional(it)) return false;
  int t = jump_target(code, it);
  if (t < 0) return false;
  if (falls_into(code, i, t)) {
    erase(code, i);
    return true;
  }
  // A jump to a jump goes straight to the second one's target.
  int f = first_op_at(code, t);
  if (f >= 0 && f != i && unconditional(at(code, f))) {
    int t2 = jump_target(code, at(code, f));
    if (t2 >= 0 && t2 != t && first_op_at(code, t2) != f) {
      const Item& lab = at(code, t2);
      if (it.op != "B" && !short_reach(code, i, t2)) return false;
      if (it.op == "B") {
        if (lab.op.empty()) return false;
        it.a = Opnd{Mode::Sym, -1, lab.op, -1};
      } else {
        it.a = jump_operand(code, t2);
      }
      it.changed = true;
      return true;
    }
  }
  if (it.op == "B" && short_reach(code, i, t)) {
    set_op(it, "JMP", jump_operand(code, t));
    return true;
  }
  if (!conditional(it) || (prev_op(code, i) >= 0 && conditional(at(code, prev_op(code, i))) &&
                              jump_target(code, at(code, prev_op(code, i))) == t))
    return false;
  // "Jcc over / B @L / over:" becomes "J!cc L".
  std::vector<int> run{i};
  std::vector<std::string> ops{it.op};
  int u = next_op(code, i);
  while (u >= 0 && conditional(at(code, u)) && jump_target(code, at(code, u)) == t) {
    run.push_back(u);
    ops.push_back(at(code, u).op);
    u = next_op(code, u);
  }
  if (u < 0 || !unconditional(at(code, u)) || !falls_into(code, u, t)) return false;
  int l = jump_target(code, at(code, u));
  if (l < 0) return false;
  std::vector<std::string> inv = complement(ops);
  if (inv.empty() || inv.size() > run.size() + 1) return false;
  if (!short_reach(code, i, l) || !short_reach(code, u, l)) return false;
  Opnd target = jump_operand(code, l);
  erase(code, u);
  for (size_t k = run.size(); k-- > 1;) erase(code, run[k]);
  set_op(at(code, i), inv[0], target);
  for (size_t k = 1; k < inv.size(); ++k) {
    code.insert(static_cast<size_t>(i) + k, make_op(inv[k], target));
  }
  return true;
}

bool drop_unreachable(Code& code, int i) {
  const Item& it = at(code, i);
  bool ends = unconditional(it) || (it.kind == Kind::Op && it.op == "B" && it.a.mode == Mode::Ind &&
                                    it.a.reg == 13);
  if (!ends) return false;
  bool changed = false;
  for (int k = i + 1; k < static_cast<int>(code.items.size());) {
    const Item& n = at(code, k);
    if (n.kind == Kind::Label || (n.kind == Kind::Text && size_of(n) != 0)) break;
    if (n.kind == Kind::Op) {
      erase(code, k);
      changed = true;
    } else {
      ++k;
    }
  }
  return changed;
}

namespace {

void add_names(std::set<std::string>& names, const std::string& s) {
  std::string cur;
  for (char c : s) {
    if (isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '#' || c == '_') {
      cur += c;
    } else if (!cur.empty()) {
      names.insert(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) names.insert(cur);
}

bool internal_label(const std::string& name) {
  if (name.size() < 3 || name[0] != 'C' || name[1] != '$') return false;
  for (size_t k = 2; k < name.size(); ++k)
    if (!isdigit(static_cast<unsigned char>(name[k]))) return false;
  return true;
}

}  // namespace

bool drop_unused_labels(Code& code) {
  std::set<std::string> names;
  std::set<int> anchors;
  for (const Item& it : code.items) {
    if (it.kind == Kind::Text) add_names(names, it.raw);
    if (it.kind != Kind::Op) continue;
    for (const Opnd* o : {&it.a, &it.b}) {
      if (o->mode == Mode::Anchor) anchors.insert(o->target);
      else add_names(names, o->expr);
    }
  }
  bool changed = false;
  for (size_t k = 0; k < code.items.size();) {
    const Item& it = code.items[k];
    bool unused = it.kind == Kind::Label && !it.label_inline &&
                  (it.op.empty() ? !anchors.count(it.id)
                                 : internal_label(it.op) && !names.count(it.op));
    if (unused) {
      code.remove(k);
      changed = true;
    } else {
      ++k;
    }
  }
  return changed;
}

}  // namespace mz7::opt
