// Rules on pointers kept in registers: an address copied into another
// register only to be used once through it is used where it is, with the
// pointer's own increment folded into the access ("MOVB *R7+, R8"), and a
// byte copied through R8 is copied straight from memory to memory.
#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

Item& at(Code& code, int i) { return code.items[static_cast<size_t>(i)]; }

bool is(const Item& it, const char* op) { return it.kind == Kind::Op && it.op == op; }

bool is_byte_op(const std::string& op) {
  return op == "MOVB" || op == "AB" || op == "SB" || op == "CB" || op == "SOCB" || op == "SZCB";
}

// Whether an operand reads or changes register r, counting *R10 (the low
// byte of R8) as a use of R8.
bool mentions(const Opnd& o, int r) {
  if (o.mode == Mode::Sym || o.mode == Mode::Imm || o.reg < 0) return false;
  return o.reg == r || (r == 8 && o.reg == 10 && o.mode != Mode::Reg);
}

// The use of an address register t that ends a chain: an instruction with
// "*t" as one operand. Gives the operand; null when the instruction is
// not of that form. `whole` is set when the instruction replaces all of t
// (so t need not be dead after it): "MOV *t, t", or "MOVB *t, t" followed
// by "SRL t, 8", which shifts out the byte that stayed.
Opnd* address_use(Code& code, int k, int t, bool& whole) {
  Item& x = at(code, k);
  whole = false;
  if (x.fmt != Fmt::Two && x.fmt != Fmt::SrcReg && x.fmt != Fmt::One) return nullptr;
  Opnd* use = nullptr;
  Opnd* other = nullptr;
  if (x.a.mode == Mode::Ind && x.a.reg == t) {
    use = &x.a;
    other = &x.b;
  } else if (x.fmt == Fmt::Two && x.b.mode == Mode::Ind && x.b.reg == t) {
    use = &x.b;
    other = &x.a;
  } else {
    return nullptr;
  }
  if (x.op == "B" || x.op == "BL") return nullptr;
  if (!mentions(*other, t)) return use;
  if (use != &x.a || !other->is_reg(t)) return nullptr;
  if (x.op == "MOV") {
    whole = true;
  } else if (x.op == "MOVB") {
    int n = next_op(code, k);
    whole = n >= 0 && is(at(code, n), "SRL") && at(code, n).a.is_reg(t) && at(code, n).b.value() == 8;
  }
  return whole ? use : nullptr;
}

}  // namespace

// "MOV p, t / INC p / ... / OP *t" becomes "... / OP *p+" (INCT and a word
// operation likewise), and "MOV p, t / ... / OP *t" "... / OP *p", where t
// is not needed after the use. The address may pass through further
// registers on the way ("MOV t, u / ... / OP *u"). The instructions
// between leave p alone (so the increment may move down to the use), and
// the use sets the status, so the status of the moves and the increment
// that go is never seen.
bool post_increment(Code& code, int i) {
  const Item& mv = at(code, i);
  if (!is(mv, "MOV") || mv.a.mode != Mode::Reg || mv.b.mode != Mode::Reg) return false;
  int p = mv.a.reg, t = mv.b.reg;
  if (p == t || p > 9 || t > 9) return false;
  int start = i, step = 0;
  int inc = next_op(code, i);
  if (inc >= 0 && (is(at(code, inc), "INC") || is(at(code, inc), "INCT")) && at(code, inc).a.is_reg(p)) {
    step = at(code, inc).op == "INC" ? 1 : 2;
    start = inc;
  }
  std::vector<int> removed{i};
  if (step) removed.push_back(inc);
  int cur = t;
  for (int k = next_op(code, start); k >= 0; k = next_op(code, k)) {
    Item& x = at(code, k);
    Effect e = effect_of(x);
    if (!e.known) return false;
    bool on_cur = ((e.reads | e.writes) & bit(cur)) != 0;
    bool on_p = ((step ? e.reads | e.writes : e.writes) & bit(p)) != 0;
    if (!on_cur) {
      if (on_p || !passable(x, cur, false)) return false;
      continue;
    }
    if (is(x, "MOV") && x.a.is_reg(cur) && x.b.mode == Mode::Reg && x.b.reg <= 9 &&
        x.b.reg != cur && x.b.reg != p) {
      if (!dead_after(code, k, bit(cur))) return false;
      removed.push_back(k);
      cur = x.b.reg;
      continue;
    }
    bool whole = false;
    Opnd* use = address_use(code, k, cur, whole);
    if (!use) return false;
    if (step && (is_byte_op(x.op) ? 1 : 2) != step) return false;
    if (!(e.writes & STATUS)) return false;
    const Opnd& other = use == &x.a ? x.b : x.a;
    if (step && mentions(other, p)) return false;
    if (!whole && !dead_after(code, k, bit(cur))) return false;
    use->mode = step ? Mode::IndInc : Mode::Ind;
    use->reg = p;
    x.changed = true;
    for (int r : removed) erase(code, r);
    return true;
  }
  return false;
}

// "INC p / ... / OP @-1(p)" (the old value of p reached from the new one)
// becomes "... / OP *p+", and "INCT p" with "@-2(p)" in a word operation
// likewise, where the instructions between leave p alone and the use
// sets the status (so that the increment's status is never seen).
bool increment_at_use(Code& code, int i) {
  const Item& inc = at(code, i);
  if (!(is(inc, "INC") || is(inc, "INCT")) || inc.a.mode != Mode::Reg || inc.a.reg > 9) return false;
  int p = inc.a.reg, step = inc.op == "INC" ? 1 : 2;
  for (int k = next_op(code, i); k >= 0; k = next_op(code, k)) {
    Item& x = at(code, k);
    Effect e = effect_of(x);
    if (!e.known) return false;
    if (!((e.reads | e.writes) & bit(p))) {
      if (!passable(x, p, false)) return false;
      continue;
    }
    if (x.fmt != Fmt::Two && x.fmt != Fmt::SrcReg && x.fmt != Fmt::One) return false;
    if (x.op == "B" || x.op == "BL" || (is_byte_op(x.op) ? 1 : 2) != step) return false;
    if (!(e.writes & STATUS)) return false;
    Opnd* use = nullptr;
    const Opnd* other = nullptr;
    if (x.a.mode == Mode::Idx && x.a.reg == p && x.a.value() == -step) {
      use = &x.a;
      other = &x.b;
    } else if (x.fmt == Fmt::Two && x.b.mode == Mode::Idx && x.b.reg == p && x.b.value() == -step) {
      use = &x.b;
      other = &x.a;
    }
    if (!use || mentions(*other, p)) return false;
    *use = Opnd{Mode::IndInc, p, "", -1};
    x.changed = true;
    erase(code, i);
    return true;
  }
  return false;
}

// "MOVB S, R8 / SRL R8, 8 / MOVB *R10, D": the byte goes from S to D
// straight ("MOVB S, D"), where R8 is not needed after; the status is
// that of the same byte. When a "JNE L" follows and R8 is needed only
// where the code falls through, the byte moved there is 0: "CLR R8" after
// the jump gives R8 the value it had.
bool byte_copy(Code& code, int i) {
  const Item& ld = at(code, i);
  if (!is(ld, "MOVB") || !ld.b.is_reg(8) || mentions(ld.a, 8) || ld.a.mode == Mode::Imm) return false;
  int sh = next_op(code, i);
  if (sh < 0 || !is(at(code, sh), "SRL") || !at(code, sh).a.is_reg(8) || at(code, sh).b.value() != 8)
    return false;
  int st = next_op(code, sh);
  if (st < 0) return false;
  const Item& s = at(code, st);
  if (!is(s, "MOVB") || s.a.mode != Mode::Ind || s.a.reg != 10 || mentions(s.b, 8) ||
      s.b.mode == Mode::Reg)
    return false;
  // Both orders of the two accesses agree: S's address is formed first.
  if (ld.a.mode == Mode::IndInc && s.b.uses_reg(ld.a.reg)) return false;
  Item copy = make_op("MOVB", ld.a, s.b);
  if (dead_after(code, st, bit(8))) {
    at(code, st) = copy;
    erase(code, i);
    erase(code, sh);
    return true;
  }
  int j = next_op(code, st);
  if (j < 0 || !is(at(code, j), "JNE")) return false;
  int jne_id = at(code, j).id;
  Code out = code;
  out.items[static_cast<size_t>(st)] = copy;
  out.insert(static_cast<size_t>(j) + 1, make_op("CLR", reg(8)));
  out.kill(static_cast<size_t>(i));
  out.kill(static_cast<size_t>(sh));
  out.compact();
  if (!dead_after(out, out.index_of(jne_id), bit(8))) return false;
  code = std::move(out);
  return true;
}

}  // namespace mz7::opt
