// What the registers hold along a straight piece of code, and the work
// that knowledge saves. Each register's value is followed as a sum of
// earlier values that are not known (each a number of its own, made when
// a register is loaded from memory or changed in a way not followed),
// each with a constant factor, plus a constant and at most one symbol.
// A label, a line of unknown text or an instruction whose effect is not
// known forgets everything; a conditional jump forgets nothing, since on
// the path that falls through the registers hold what they held.
//
// With it:
// - an index or an address formed again when a register already holds it
//   (or holds it but for a constant) is not formed again: its uses take
//   that register with the difference in their offset ("MOV R6, R8 /
//   A R8, R8 / A R14, R8 / MOV @6(R8), R9 ... MOV R6, R8 / INC R8 /
//   A R8, R8 / A R14, R8 / MOV @6(R8), R8" loses the second sum and reads
//   "@8(R8)");
// - a register read as an operand or an address is replaced by one that
//   was set earlier to the same value, so that the copy may go;
// - an address or an index that is a constant is written in the
//   instruction ("LI R9, 2 / AI R9, G / MOV R8, *R9" stores to "@G+2").
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

// A value: sum of factor * unknown, plus k, plus sym (with factor symc,
// -1, 0 or 1). Words wrap around at 16 bits, as the machine's do.
struct Val {
  std::vector<std::pair<int, uint16_t>> terms;  // (unknown, factor), by unknown
  uint16_t k = 0;
  std::string sym;
  int symc = 0;

  bool operator==(const Val&) const = default;
  bool constant() const { return terms.empty(); }
};

// Products of words, wrapped to 16 bits (without the promotion to int,
// whose product of two large words would overflow).
uint16_t mul(uint16_t a, uint16_t b) { return static_cast<uint16_t>(uint32_t{a} * uint32_t{b}); }

Val unknown(int id) {
  Val v;
  v.terms.push_back({id, 1});
  return v;
}

Val number(int32_t n) {
  Val v;
  v.k = static_cast<uint16_t>(n & 0xFFFF);
  return v;
}

// a + sign * b, or nothing when two different symbols would meet.
std::optional<Val> combine(const Val& a, const Val& b, int sign) {
  Val r;
  uint16_t s = sign < 0 ? 0xFFFF : 1;
  size_t i = 0, j = 0;
  while (i < a.terms.size() || j < b.terms.size()) {
    if (j == b.terms.size() || (i < a.terms.size() && a.terms[i].first < b.terms[j].first)) {
      r.terms.push_back(a.terms[i++]);
    } else if (i == a.terms.size() || b.terms[j].first < a.terms[i].first) {
      r.terms.push_back({b.terms[j].first, mul(b.terms[j].second, s)});
      ++j;
    } else {
      uint16_t f = static_cast<uint16_t>(a.terms[i].second + mul(b.terms[j].second, s));
      if (f) r.terms.push_back({a.terms[i].first, f});
      ++i;
      ++j;
    }
  }
  r.k = static_cast<uint16_t>(a.k + mul(b.k, s));
  int bc = sign < 0 ? -b.symc : b.symc;
  if (a.symc == 0 || bc == 0 || a.sym == b.sym) {
    r.symc = a.symc + bc;
    r.sym = a.symc ? a.sym : b.sym;
    if (r.symc == 0) r.sym.clear();
  } else {
    return std::nullopt;
  }
  if (r.symc < -1 || r.symc > 1) return std::nullopt;
  return r;
}

// m * a; a symbol may only keep its factor or change its sign.
std::optional<Val> scale(const Val& a, uint16_t m) {
  if (a.symc != 0 && m != 1 && m != 0xFFFF) return std::nullopt;
  Val r;
  for (const auto& [id, f] : a.terms) {
    uint16_t g = mul(f, m);
    if (g) r.terms.push_back({id, g});
  }
  r.k = mul(a.k, m);
  r.symc = m == 1 ? a.symc : -a.symc;
  if (r.symc) r.sym = a.sym;
  return r;
}

bool name_char(char c) {
  return isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// The value of an expression written as a number, a name, or a name plus
// or minus a decimal number.
std::optional<Val> parse_expr(const std::string& s) {
  Opnd o{Mode::Imm, -1, s, -1};
  if (auto n = o.value()) return number(*n);
  if (s.empty() || !name_char(s[0]) || isdigit(static_cast<unsigned char>(s[0]))) return std::nullopt;
  size_t e = 0;
  while (e < s.size() && name_char(s[e])) ++e;
  Val v;
  v.sym = s.substr(0, e);
  v.symc = 1;
  if (e == s.size()) return v;
  if ((s[e] != '+' && s[e] != '-') || e + 1 == s.size() || s.size() - e > 6) return std::nullopt;
  for (size_t k = e + 1; k < s.size(); ++k)
    if (!isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
  int32_t n = std::stoi(s.substr(e + 1));
  v.k = static_cast<uint16_t>((s[e] == '-' ? -n : n) & 0xFFFF);
  return v;
}

// A constant as an expression of the assembly text; nothing when it
// holds a symbol with factor -1.
std::optional<std::string> expr_text(const Val& v) {
  if (!v.constant() || v.symc < 0) return std::nullopt;
  int16_t k = static_cast<int16_t>(v.k);
  if (v.symc == 0) return std::to_string(k);
  if (k == 0) return v.sym;
  return v.sym + (k > 0 ? "+" : "-") + std::to_string(k > 0 ? k : -k);
}

// Registers whose values are followed: the scratch ones, R8 and the stack
// pointer. R10 (the address of R8's low byte), the link, the call
// registers and the push instruction are left as they are.
constexpr uint32_t FOLLOWED = 0x03FF | bit(14);
bool followed(int r) { return r >= 0 && r < 16 && (FOLLOWED & bit(r)); }

class Values {
 public:
  Values() { forget(); }

  void forget() {
    for (int r = 0; r < 16; ++r) set(r, unknown(next_++));
  }
  const Val& of(int r) const { return val_[static_cast<size_t>(r)]; }
  long since(int r) const { return def_[static_cast<size_t>(r)]; }

  // The value an instruction leaves in its destination register, when it
  // is one of those followed exactly.
  std::optional<Val> result(const Item& it) const;
  // The state after the item.
  void step(const Item& it);

 private:
  void set(int r, Val v) {
    val_[static_cast<size_t>(r)] = std::move(v);
    def_[static_cast<size_t>(r)] = tick_;
  }

  std::array<Val, 16> val_;
  std::array<long, 16> def_{};
  long tick_ = 0;
  int next_ = 0;
};

// The register an instruction of the followed kinds writes, or -1.
int exact_destination(const Item& it) {
  if (it.kind != Kind::Op) return -1;
  switch (it.fmt) {
    case Fmt::Two:
      if ((it.op == "MOV" || it.op == "A" || it.op == "S") && it.b.mode == Mode::Reg) return it.b.reg;
      return -1;
    case Fmt::RegImm:
      return it.op == "LI" || it.op == "AI" ? it.a.reg : -1;
    case Fmt::One:
      if (it.a.mode != Mode::Reg) return -1;
      for (const char* m : {"CLR", "SETO", "INC", "INCT", "DEC", "DECT", "NEG"})
        if (it.op == m) return it.a.reg;
      return -1;
    case Fmt::RegCount:
      return it.op == "SLA" ? it.a.reg : -1;
    default:
      return -1;
  }
}

std::optional<Val> Values::result(const Item& it) const {
  int d = exact_destination(it);
  if (!followed(d)) return std::nullopt;
  const Val& old = of(d);
  const std::string& op = it.op;
  if (it.fmt == Fmt::Two) {
    if (it.a.mode != Mode::Reg) return std::nullopt;
    const Val& src = of(it.a.reg);
    if (op == "MOV") return src;
    return combine(old, src, op == "A" ? 1 : -1);
  }
  if (op == "LI" || op == "AI") {
    auto e = parse_expr(it.b.expr);
    if (!e || it.b.mode != Mode::Imm) return std::nullopt;
    return op == "LI" ? e : combine(old, *e, 1);
  }
  if (op == "CLR") return number(0);
  if (op == "SETO") return number(-1);
  if (op == "INC") return combine(old, number(1), 1);
  if (op == "INCT") return combine(old, number(2), 1);
  if (op == "DEC") return combine(old, number(-1), 1);
  if (op == "DECT") return combine(old, number(-2), 1);
  if (op == "NEG") return scale(old, 0xFFFF);
  if (op == "SLA") {
    auto n = it.b.value();
    if (!n || *n < 1 || *n > 15) return std::nullopt;
    return scale(old, static_cast<uint16_t>(1u << *n));
  }
  return std::nullopt;
}

void Values::step(const Item& it) {
  ++tick_;
  if (it.kind == Kind::Label) {
    forget();
    return;
  }
  if (it.kind == Kind::Text) {
    if (!(it.call_data || it.raw.empty() || it.raw[0] == '*')) forget();
    return;
  }
  Effect e = effect_of(it);
  if (!e.known) {
    forget();
    return;
  }
  std::optional<Val> v = result(it);
  int d = exact_destination(it);
  for (int r = 0; r < 16; ++r)
    if (e.writes & bit(r)) set(r, unknown(next_++));
  if (v) set(d, std::move(*v));
  if (e.flow == Flow::Jump || e.flow == Flow::Return) forget();
}

// Whether operand o of `it` is read only (not written) when it is a
// register.
bool source_operand(const Item& it, const Opnd* o) {
  switch (it.fmt) {
    case Fmt::Two:
      return o == &it.a || it.op == "C" || it.op == "CB";
    case Fmt::SrcReg:
      return o == &it.a;
    case Fmt::RegImm:
      return it.op == "CI";
    default:
      return false;
  }
}

bool branch(const Item& it) { return it.op == "B" || it.op == "BL" || it.op == "BLWP" || it.op == "X"; }

// Whether an instruction reads register r's value, other than to form an
// address from it: the address operands on r are taken out, and what is
// left is asked.
bool reads_value(const Item& it, int r) {
  Item t = it;
  for (Opnd* o : {&t.a, &t.b})
    if ((o->mode == Mode::Ind || o->mode == Mode::Idx) && o->reg == r && r != 10)
      *o = Opnd{Mode::Sym, -1, "0", -1};
  return (effect_of(t).reads & bit(r)) != 0;
}

// The operand `o` (an address formed from a register holding `base`)
// formed instead from register s holding `sval`; nothing when the
// difference cannot be written.
std::optional<Opnd> rebased(const Opnd& o, const Val& base, const Val& sval, int s, bool allow_ind_to_idx) {
  auto diff = combine(base, sval, -1);
  if (!diff || !diff->constant()) return std::nullopt;
  Val e = number(0);
  if (o.mode == Mode::Idx) {
    auto pe = parse_expr(o.expr);
    if (!pe) return std::nullopt;
    e = *pe;
  } else if (o.mode != Mode::Ind) {
    return std::nullopt;
  }
  auto sum = combine(e, *diff, 1);
  if (!sum) return std::nullopt;
  auto text = expr_text(*sum);
  if (!text) return std::nullopt;
  if (s < 0) {  // a constant address
    if (sum->symc == 0 && sum->k == 0) return std::nullopt;
    return Opnd{Mode::Sym, -1, *text, -1};
  }
  if (sum->symc == 0 && sum->k == 0) return ind(s);
  // "@e(R0)" is not an indexed address: R0 cannot index.
  if ((o.mode == Mode::Ind && !allow_ind_to_idx) || s == 0) return std::nullopt;
  return Opnd{Mode::Idx, s, *text, -1};
}

class Pass {
 public:
  explicit Pass(Code& code) : code_(code) {}
  bool run();

 private:
  bool substitute(int i);
  bool drop_chain(int i);
  Item& at(int i) { return code_.items[static_cast<size_t>(i)]; }

  Code& code_;
  Values vals_;
};

// Whether the value register r holds before instruction i is read after
// it.
bool needed_after(const Code& code, int i, int r) {
  const Item& it = code.items[static_cast<size_t>(i)];
  if ((effect_of(it).writes & bit(r)) && !reads_value(it, r) &&
      !(it.a.mode == Mode::IndInc && it.a.reg == r) && !(it.b.mode == Mode::IndInc && it.b.reg == r))
    return false;
  return !dead_after(code, i, bit(r));
}

// Whether register s, holding what r holds, is the better one to read at
// instruction i: the one still needed after it (so that the other may go),
// or else the one set first (so that the later copy may go).
bool better(const Code& code, const Values& vals, int i, int s, int r) {
  bool rn = needed_after(code, i, r), sn = needed_after(code, i, s);
  if (rn != sn) return sn;
  return vals.since(s) < vals.since(r);
}

// Registers read by instruction i replaced by better ones holding the
// same value; constant addresses written in the instruction.
bool Pass::substitute(int i) {
  Item& it = at(i);
  if (it.kind != Kind::Op || branch(it) || it.fmt == Fmt::Jump) return false;
  bool changed = false;
  for (Opnd* o : {&it.a, &it.b}) {
    int r = o->reg;
    if (!followed(r) || r == 14) continue;
    const Val& v = vals_.of(r);
    if (o->mode == Mode::Reg) {
      if (!source_operand(it, o)) continue;
      const Opnd& other = o == &it.a ? it.b : it.a;
      if (other.mode == Mode::Reg && other.reg == r) continue;  // "A R8, R8" stays
      for (int s = 0; s < 16; ++s)
        if (s != r && followed(s) && vals_.of(s) == v && better(code_, vals_, i, s, r)) {
          o->reg = s;
          it.changed = changed = true;
          break;
        }
      continue;
    }
    if (o->mode != Mode::Ind && o->mode != Mode::Idx) continue;
    if (v.constant()) {
      // *r becomes @e only where r is not needed after: "@e" costs more.
      if (o->mode == Mode::Ind && needed_after(code_, i, r)) continue;
      if (auto n = rebased(*o, v, number(0), -1, false)) {
        *o = *n;
        it.changed = changed = true;
      }
      continue;
    }
    for (int s = 0; s < 16; ++s) {
      if (s == r || !followed(s)) continue;
      auto n = rebased(*o, v, vals_.of(s), s, false);
      if (n && better(code_, vals_, i, s, r)) {
        *o = *n;
        it.changed = changed = true;
        break;
      }
    }
  }
  return changed;
}

// A run of instructions from i that changes only register r and leaves
// in it what register s held before (give or take a constant), where r is
// afterwards used only to form addresses until it is no longer needed:
// the run goes and those uses are formed from s.
bool Pass::drop_chain(int i) {
  int r = exact_destination(at(i));
  if (!followed(r) || r == 14 || !vals_.result(at(i))) return false;
  Values v = vals_;
  std::vector<int> chain;
  int last = -1;
  for (int k = i; k >= 0; k = next_op(code_, k)) {
    const Item& it = at(k);
    if (exact_destination(it) != r) break;
    Effect e = effect_of(it);
    if (!e.known || (e.writes & ~(bit(r) | STATUS)) || e.memory_write) break;
    if (!v.result(it)) break;
    v.step(it);
    chain.push_back(k);
    last = k;
  }
  if (chain.empty()) return false;
  int first_use = next_op(code_, last);
  if (first_use < 0) return false;
  const Val& end = v.of(r);
  // r itself first, then the others.
  for (int n = 0; n < 16; ++n) {
    int s = n == 0 ? r : n == r ? 0 : n;
    if (!followed(s)) continue;
    const Val& before = vals_.of(s);
    auto diff = combine(end, before, -1);
    if (!diff || !diff->constant()) continue;
    // The uses, up to where r is no longer needed.
    std::vector<std::pair<int, Opnd*>> uses;
    std::vector<Opnd> repl;
    bool ok = false;
    for (int n = first_use; n >= 0; n = next_op(code_, n)) {
      Item& use = at(n);
      if (use.kind != Kind::Op || branch(use)) break;
      if (reads_value(use, r)) break;
      Effect e = effect_of(use);
      // A jump ends the straight path (and dead_after looks only at the
      // path that falls through).
      if (!e.known || e.flow != Flow::Next) break;
      bool bad = false;
      for (Opnd* o : {&use.a, &use.b}) {
        if ((o->mode == Mode::Ind || o->mode == Mode::Idx) && o->reg == r) {
          auto n2 = rebased(*o, end, before, s, true);
          if (!n2) {
            bad = true;
            break;
          }
          uses.push_back({n, o});
          repl.push_back(*n2);
        } else if (o->mode == Mode::IndInc && o->reg == r) {
          bad = true;
        }
      }
      if (bad) break;
      if ((e.writes & bit(r)) || dead_after(code_, n, bit(r))) {
        ok = !uses.empty();
        break;
      }
      // s must keep its value until the last use; so must r, which holds
      // its old value now.
      if (e.writes & bit(s)) break;
    }
    if (!ok) continue;
    if (!dead_after(code_, last, STATUS)) return false;
    for (size_t u = 0; u < uses.size(); ++u) {
      *uses[u].second = repl[u];
      at(uses[u].first).changed = true;
    }
    for (int c : chain) erase(code_, c);
    return true;
  }
  return false;
}

bool Pass::run() {
  bool changed = false;
  for (int i = 0; i < static_cast<int>(code_.items.size()); ++i) {
    if (at(i).dead) continue;
    if (drop_chain(i)) {
      changed = true;
      continue;  // the chain is gone; the state stays as it was
    }
    if (substitute(i)) changed = true;
    vals_.step(at(i));
  }
  return changed;
}

}  // namespace

bool reuse_values(Code& code) { return Pass(code).run(); }

}  // namespace mz7::opt
