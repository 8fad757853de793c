// Jumps: to the next instruction (dropped), to another jump (led straight
// to its target), a conditional jump over a branch (one inverted jump),
// branches that reach (short jumps), code after a jump that nothing
// reaches, and internal labels that nothing names any more.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>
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

namespace {

// What an instruction leaves in the status's equal bit, when that is
// known whatever the registers held: "S r, r" leaves 0 (equal), "MOV R15,
// r" the push instruction, which is not 0.
std::optional<bool> known_equal(const Item& it) {
  if (it.kind != Kind::Op) return std::nullopt;
  if (it.op == "S" && it.a.mode == Mode::Reg && it.b == it.a) return true;
  if (it.op == "MOV" && it.a.is_reg(15) && it.b.mode == Mode::Reg) return false;
  return std::nullopt;
}

// The label item just after item g, made when there is none (`made`).
int label_after(Code& code, int g, bool& made) {
  size_t n = static_cast<size_t>(g) + 1;
  made = !(n < code.items.size() && code.items[n].kind == Kind::Label);
  if (made) {
    Item lab;
    lab.kind = Kind::Label;
    code.insert(n, std::move(lab));
  }
  return g + 1;
}

}  // namespace

// A condition's value made only to be tested at once: "JNE L / ... / L
// MOV R15, R8 / JEQ M" (the value true, then a test that is not taken)
// jumps past the test, and "S R8, R8 / JMP $ + 4 / ... JEQ M" (false,
// then a test that is taken) straight to M, where what the skipped
// instructions set is not needed.
bool thread_known_test(Code& code, int i) {
  Item& it = at(code, i);
  if (it.kind != Kind::Op || it.fmt != Fmt::Jump) return false;
  int t = jump_target(code, it);
  if (t < 0) return false;
  int f = first_op_at(code, t);
  if (f < 0 || f == i) return false;
  std::optional<bool> eq;
  int g = f;          // the test
  uint32_t skipped = 0;  // what the instructions jumped over set
  if (it.op == "JMP" && prev_op(code, i) >= 0) eq = known_equal(at(code, prev_op(code, i)));
  if (!eq || (at(code, g).op != "JEQ" && at(code, g).op != "JNE")) {
    eq = known_equal(at(code, f));
    g = next_op(code, f);
    if (!eq || g < 0) return false;
    skipped = effect_of(at(code, f)).writes;
  }
  const Item& test = at(code, g);
  if (test.op != "JEQ" && test.op != "JNE") return false;
  bool taken = (test.op == "JEQ") == *eq;
  int d;
  if (taken) {
    d = jump_target(code, test);
    if (d < 1 || (skipped && !dead_after(code, d - 1, skipped))) return false;
  } else {
    if (skipped && !dead_after(code, g, skipped)) return false;
    d = -1;
  }
  if (d == t) return false;
  if (!short_reach(code, i, d < 0 ? g + 1 : d)) return false;
  if (d < 0) {
    bool made = false;
    d = label_after(code, g, made);
    if (made && d <= i) ++i;
  }
  Item& j = at(code, i);
  j.a = jump_operand(code, d);
  j.changed = true;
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

bool internal_label(std::string_view name);

// The words of s that name labels of the code generator's own, as views
// into s (only those can be dropped, so only those are looked up).
void add_names(std::unordered_set<std::string_view>& names, const std::string& s) {
  size_t start = 0;
  auto word = [](char c) {
    return isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '#' || c == '_';
  };
  for (size_t k = 0; k <= s.size(); ++k) {
    if (k < s.size() && word(s[k])) continue;
    std::string_view w(s.data() + start, k - start);
    if (internal_label(w)) names.insert(w);
    start = k + 1;
  }
}

bool internal_label(std::string_view name) {
  if (name.size() < 3 || name[0] != 'C' || name[1] != '$') return false;
  for (size_t k = 2; k < name.size(); ++k)
    if (!isdigit(static_cast<unsigned char>(name[k]))) return false;
  return true;
}

}  // namespace

namespace {

bool ends_path(const Item& it) {
  return unconditional(it) ||
         (it.kind == Kind::Op && it.op == "B" && it.a.mode == Mode::Ind && it.a.reg == 13);
}

bool movable_label(const Item& it) { return it.op.empty() || internal_label(it.op); }

// A block that may be moved: from label item s (the first of a run of
// labels) to the first instruction that ends its path, holding only
// instructions, comments, call data and labels of the optimiser's or the
// code generator's own. Its last item, or -1.
int block_end(const Code& code, int s) {
  for (int k = s; k < static_cast<int>(code.items.size()); ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Label) {
      if (!movable_label(it) || it.label_inline) return -1;
      continue;
    }
    if (it.kind == Kind::Text) {
      if (it.call_data || it.raw.empty() || it.raw[0] == '*') continue;
      return -1;
    }
    if (it.op == "BL" && it.a.mode == Mode::Sym && it.a.expr == "C$SWCH") return -1;
    if (!effect_of(it).known && !ends_path(it)) return -1;
    if (ends_path(it)) return k;
  }
  return -1;
}

// The first of the run of labels (and comments) that label item t is in.
int run_start(const Code& code, int t) {
  while (t > 0) {
    const Item& p = code.items[static_cast<size_t>(t - 1)];
    if (p.kind == Kind::Label || (p.kind == Kind::Text && (p.raw.empty() || p.raw[0] == '*')))
      --t;
    else
      break;
  }
  while (code.items[static_cast<size_t>(t)].kind != Kind::Label) ++t;  // comments first
  return t;
}

// Whether the code before item s reaches it by running on: 0 no (an
// instruction that ends its path), 1 yes (an instruction), -1 something
// else (the start, a line of text).
int falls_in(const Code& code, int s) {
  for (int k = s - 1; k >= 0; --k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Text && (it.raw.empty() || it.raw[0] == '*')) continue;
    if (it.kind != Kind::Op) return -1;
    return ends_path(it) ? 0 : 1;
  }
  return -1;
}

bool all_in_reach(const Code& code) {
  for (size_t k = 0; k < code.items.size(); ++k) {
    const Item& it = code.items[k];
    if (it.kind != Kind::Op || it.fmt != Fmt::Jump) continue;
    int t = jump_target(code, it);
    if (t < 0 || !short_reach(code, static_cast<int>(k), t)) return false;
  }
  return true;
}

bool comment(const Item& it) {
  return it.kind == Kind::Text && !it.dead && (it.raw.empty() || it.raw[0] == '*');
}

// Moves items [a, b) to just before item c (c >= b), keeping their ids.
// The comments (the source lines of -c among them) stay in their order:
// only the code moves.
void move_before(Code& code, int a, int b, int c) {
  std::vector<std::string> texts;
  for (int k = a; k < c; ++k)
    if (comment(code.items[static_cast<size_t>(k)])) texts.push_back(code.items[static_cast<size_t>(k)].raw);
  auto base = code.items.begin();
  std::rotate(base + a, base + b, base + c);
  size_t n = 0;
  for (int k = a; k < c; ++k)
    if (comment(code.items[static_cast<size_t>(k)])) code.items[static_cast<size_t>(k)].raw = texts[n++];
  ++code.version;
}

// A jump to a block placed earlier that nothing runs into: the block is
// moved to where the jump is, which goes ("JMP C$2 / ... C$2 INC R7 /
// JMP C$4" runs on into the increment).
bool place_after_jump(Code& code, int j) {
  const Item& jump = code.items[static_cast<size_t>(j)];
  if (!unconditional(jump)) return false;
  int t = jump_target(code, jump);
  if (t < 0 || t >= j) return false;
  int s = run_start(code, t);
  int e = block_end(code, s);
  if (e < 0 || e >= j || falls_in(code, s) != 0) return false;
  move_before(code, s, e + 1, j);
  Item gone = std::move(code.items[static_cast<size_t>(j)]);
  code.remove(static_cast<size_t>(j));
  if (all_in_reach(code)) return true;
  // Undone: the jump back in its place, the block back where it was.
  code.items.insert(code.items.begin() + j, std::move(gone));
  move_before(code, s, j - (e + 1 - s), j);
  return false;
}

// A loop whose test comes first, as a block that ends in a jump, and that
// jumps back to it from its end: the test goes to the end, and the code
// before it jumps there once ("C$4 test / JLT C$5 / JMP C$3 ... JMP C$4 /
// C$3" becomes "JMP C$4 ... C$4 test / JLT C$5 / JMP C$3 / C$3"), one
// jump less on every round.
bool rotate_loop(Code& code, int j) {
  const Item& jump = code.items[static_cast<size_t>(j)];
  if (!unconditional(jump)) return false;
  int t = jump_target(code, jump);
  if (t < 0 || t >= j) return false;
  int s = run_start(code, t);
  int e = block_end(code, s);
  if (e < 0 || e >= j || falls_in(code, s) != 1) return false;
  // The jump that ends the test stays where it leads elsewhere (and goes
  // where it then runs on into what follows): the code grows by nothing.
  move_before(code, s, e + 1, j + 1);   // the rest, the jump, the test
  int rest = j - (e + 1);
  move_before(code, s, s + rest, s + rest + 1);  // the jump, the rest, the test
  if (all_in_reach(code)) return true;
  // Undone, the two moves the other way round.
  move_before(code, s, s + 1, s + rest + 1);
  move_before(code, s, s + (j - e), j + 1);
  return false;
}


// A loop whose test comes first, leaving it by conditional jumps to just
// after the jump back at its end: the test goes to the end, its jumps
// turned round to lead back to the top of the body, and the code before
// it jumps to the test once ("C$4 CI R7, 16 / JGT C$3 / JEQ C$3 / body /
// JMP C$4 / C$3" becomes "JMP C$4 / L body / C$4 CI R7, 16 / JLT L /
// C$3"): one jump taken less on every round.
bool rotate_test(Code& code, int j) {
  const Item& jump = code.items[static_cast<size_t>(j)];
  if (!unconditional(jump)) return false;
  int t = jump_target(code, jump);
  if (t < 0 || t >= j) return false;
  int s = run_start(code, t);
  int k = s;
  int n = static_cast<int>(code.items.size());
  for (; k < j && code.items[static_cast<size_t>(k)].kind != Kind::Op; ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Label && (!movable_label(it) || it.label_inline)) return false;
    if (it.kind == Kind::Text && !(it.raw.empty() || it.raw[0] == '*')) return false;
  }
  // The test: straight instructions, then conditional jumps to one place.
  for (; k < j; ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Text && (it.raw.empty() || it.raw[0] == '*')) continue;
    if (it.kind != Kind::Op || conditional(it)) break;
    Effect e = effect_of(it);
    if (!e.known || e.flow != Flow::Next || it.op == "BL" || it.op == "B") return false;
  }
  std::vector<int> run;
  std::vector<std::string> ops;
  int x = -1;
  for (; k >= 0 && k < j && k < n; k = next_op(code, k)) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (!conditional(it)) break;
    int tx = jump_target(code, it);
    if (x >= 0 && tx != x) break;
    x = tx;
    run.push_back(k);
    ops.push_back(it.op);
  }
  if (run.empty() || x < 0 || !falls_into(code, j, x)) return false;
  int body = run.back() + 1;
  if (body >= j) return false;
  std::vector<std::string> inv = complement(ops);
  if (inv.empty() || inv.size() > ops.size()) return false;
  std::vector<Item> saved = code.items;
  Item lab;
  lab.kind = Kind::Label;
  code.insert(static_cast<size_t>(body), std::move(lab));
  ++j;
  Opnd top{Mode::Anchor, -1, "", code.items[static_cast<size_t>(body)].id};
  for (size_t r = 0; r < run.size(); ++r) {
    if (r < inv.size()) set_op(code.items[static_cast<size_t>(run[r])], inv[r], top);
    else erase(code, run[r]);
  }
  int rest = j - body;
  move_before(code, s, body, j + 1);             // the body, the jump, the test
  move_before(code, s, s + rest, s + rest + 1);  // the jump, the body, the test
  if (all_in_reach(code)) return true;
  code.items = std::move(saved);
  ++code.version;
  return false;
}

}  // namespace

// Blocks moved so that fewer jumps are taken: once per round, over the
// whole function.
// Every block is placed after its jump before a loop is turned round (in
// a later round, once the rules have made the jumps of its test), so that
// a loop's increment comes to the end of its body first.
bool improve_layout(Code& code) {
  for (auto move : {place_after_jump, rotate_test, rotate_loop}) {
    bool any = false;
    for (int j = 0; j < static_cast<int>(code.items.size()); ++j)
      if (move(code, j)) any = true;
    if (any) return true;
  }
  return false;
}

bool drop_unused_labels(Code& code) {
  // The names are views into the items' text: every item is judged before
  // any is removed.
  std::unordered_set<std::string_view> names;
  std::unordered_set<int> anchors;
  for (const Item& it : code.items) {
    if (it.kind == Kind::Text) add_names(names, it.raw);
    if (it.kind != Kind::Op) continue;
    for (const Opnd* o : {&it.a, &it.b}) {
      if (o->mode == Mode::Anchor) anchors.insert(o->target);
      else add_names(names, o->expr);
    }
  }
  std::vector<char> unused(code.items.size(), 0);
  bool changed = false;
  for (size_t k = 0; k < code.items.size(); ++k) {
    const Item& it = code.items[k];
    unused[k] = it.kind == Kind::Label && !it.label_inline &&
                (it.op.empty() ? !anchors.count(it.id)
                               : internal_label(it.op) && !names.count(it.op));
    changed = changed || unused[k];
  }
  if (!changed) return false;
  names.clear();
  size_t out = 0;
  for (size_t k = 0; k < code.items.size(); ++k)
    if (!unused[k]) {
      if (out != k) code.items[out] = std::move(code.items[k]);
      ++out;
    }
  code.items.resize(out);
  ++code.version;
  return true;
}

}  // namespace mz7::opt
