// Rules on operands: addresses folded into the instruction that uses them,
// operands kept in a register instead of pushed and popped, constants in
// their cheapest form, values not loaded again.
#include <algorithm>

#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

Item& at(Code& code, int i) { return code.items[static_cast<size_t>(i)]; }

bool is(const Item& it, const char* op) { return it.kind == Kind::Op && it.op == op; }

// A general operand that reads neither of the registers given, nor
// changes any register: a candidate to move into another instruction.
bool plain_source(const Opnd& o, int r1, int r2) {
  switch (o.mode) {
    case Mode::Reg:
    case Mode::Ind:
    case Mode::Idx:
      return o.reg != r1 && o.reg != r2 && !(o.mode != Mode::Reg && o.reg == 10 && (r1 == 8 || r2 == 8));
    case Mode::Sym:
      return true;
    default:
      return false;
  }
}

std::optional<int32_t> number(const Opnd& o) { return o.mode == Mode::Imm ? o.value() : std::nullopt; }

int16_t wrap(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// "MOV R14, r" with "INCT r" or "AI r, k" after it: the address of the
// stack word k bytes above the stack pointer. Gives k and the last item.
bool stack_address(const Code& code, int i, int& r, int32_t& k, int& last) {
  const Item& it = code.items[static_cast<size_t>(i)];
  if (!is(it, "MOV") || !it.a.is_reg(14) || it.b.mode != Mode::Reg || it.b.reg == 14) return false;
  r = it.b.reg;
  k = 0;
  last = i;
  int j = next_op(code, i);
  if (j < 0) return true;
  const Item& n = code.items[static_cast<size_t>(j)];
  if (is(n, "INCT") && n.a.is_reg(r)) {
    k = 2;
    last = j;
  } else if (is(n, "AI") && n.a.is_reg(r) && number(n.b)) {
    k = *number(n.b);
    last = j;
  }
  return true;
}

Opnd stack_operand(int32_t k) { return k == 0 ? ind(14) : idx(wrap(k), 14); }

}  // namespace

// Whether an instruction can be passed over by a value or an address
// that moves across it: it runs straight on and keeps register r (and,
// for an address formed from R14, the stack pointer) as they are.
bool passable(const Item& it, int r, bool keeps_r14) {
  if (it.kind != Kind::Op) return it.kind == Kind::Text;
  Effect e = effect_of(it);
  if (!e.known || e.flow != Flow::Next || it.op == "BL" || it.op == "B") return false;
  if ((e.reads | e.writes) & bit(r)) return false;
  return !(keeps_r14 && (e.writes & bit(14)));
}

// An address formed in a register and used once through it: "MOV R14, r /
// AI r, k / ... / OP *r" becomes "... / OP @k(R14)", "LI r, G / OP *r"
// "OP @G", and "AI r, k / OP *r" "OP @k(r)", where r is not needed
// afterwards. The instructions between keep r and R14.
bool fold_address(Code& code, int i) {
  Item& first = at(code, i);
  int r = -1, last = i;
  Opnd repl;
  int32_t k = 0;
  bool stack = false;
  if (stack_address(code, i, r, k, last)) {
    repl = stack_operand(k);
    stack = true;
  } else if (is(first, "LI") && first.b.mode == Mode::Imm) {
    r = first.a.reg;
    repl = Opnd{Mode::Sym, -1, first.b.expr, -1};
  } else if (is(first, "AI") && first.a.reg != 0) {
    r = first.a.reg;
    repl = Opnd{Mode::Idx, r, first.b.expr, -1};
  } else {
    return false;
  }
  if (repl.mode == Mode::Sym && repl.value() && *repl.value() == 0) return false;
  int n = next_op(code, last);
  // Only a stack address may move across other instructions: a register
  // used as an index would have to keep its value too.
  while (n >= 0 && stack && !(at(code, n).a.mode == Mode::Ind && at(code, n).a.reg == r) &&
         !(at(code, n).b.mode == Mode::Ind && at(code, n).b.reg == r) &&
         passable(at(code, n), r, true))
    n = next_op(code, n);
  // The address may be used by several instructions in a row ("MOV *r,
  // R9 / INC *r"), as long as none changes r before the last.
  std::vector<std::pair<int, bool>> uses;  // item, in its first operand
  for (;;) {
    if (n < 0) return false;
    Item& use = at(code, n);
    Fmt f = use.fmt;
    if (f != Fmt::Two && f != Fmt::SrcReg && f != Fmt::One) return false;
    if (use.op == "B" || use.op == "BL") return false;
    bool in_a = use.a.mode == Mode::Ind && use.a.reg == r;
    bool in_b = f == Fmt::Two && use.b.mode == Mode::Ind && use.b.reg == r;
    if (in_a == in_b) return false;
    const Opnd& other = in_a ? use.b : use.a;
    // "MOV *r, r" replaces r; so does "MOVB *r, r / SRL r, 8", where the
    // byte of r that MOVB keeps is shifted out.
    bool r_written = f == Fmt::Two && in_a && use.b.is_reg(r) && use.op == "MOV";
    if (f == Fmt::Two && in_a && use.b.is_reg(r) && use.op == "MOVB") {
      int s = next_op(code, n);
      r_written = s >= 0 && is(at(code, s), "SRL") && at(code, s).a.is_reg(r) &&
                  at(code, s).b.value() == 8;
    }
    // The other operand must not read r, nor move the register the new
    // address is formed from before it is used.
    if (!r_written && other.mode != Mode::None && other.uses_reg(r)) return false;
    if (other.mode == Mode::IndInc && repl.reg >= 0 && other.reg == repl.reg) return false;
    if (f == Fmt::SrcReg && use.b.reg == r) return false;
    uses.push_back({n, in_a});
    if (r_written || dead_after(code, n, bit(r))) {
      Effect e = effect_of(use);
      if (!(e.writes & STATUS) && !dead_after(code, n, STATUS)) return false;
      break;
    }
    n = next_op(code, n);
  }
  for (const auto& [u, in_a] : uses) {
    Item& use = at(code, u);
    (in_a ? use.a : use.b) = repl;
    use.changed = true;
  }
  for (int k2 = last; k2 >= i; --k2)
    if (code.items[static_cast<size_t>(k2)].kind == Kind::Op) erase(code, k2);
  return true;
}

namespace {

// The stack top pushed at item i ("BL R15", or "DECT R14 / MOV R8, *R14"):
// its last item, or -1.
int push_end(const Code& code, int i) {
  const Item& it = code.items[static_cast<size_t>(i)];
  if (is(it, "BL") && it.a.is_reg(15)) return i;
  if (!is(it, "DECT") || !it.a.is_reg(14)) return -1;
  int j = next_op(code, i);
  if (j < 0) return -1;
  const Item& n = code.items[static_cast<size_t>(j)];
  return is(n, "MOV") && n.a.is_reg(8) && n.b.mode == Mode::Ind && n.b.reg == 14 ? j : -1;
}

bool pops_stack(const Opnd& o) { return o.mode == Mode::IndInc && o.reg == 14; }

bool touches(const Item& it, int t) {
  Effect e = effect_of(it);
  return ((e.reads | e.writes) & bit(t)) != 0;
}

// Whether an instruction between a push and its pop can stay as it is,
// with its stack offsets moved down by one word.
bool movable(const Item& it) {
  if (it.kind != Kind::Op) return it.kind == Kind::Text;  // a comment
  Effect e = effect_of(it);
  if (!e.known || e.flow != Flow::Next || it.op == "BL" || it.op == "B") return false;
  if (e.writes & bit(14)) return false;
  // R14's value itself (an address formed from it) would change too.
  if (it.a.is_reg(14) || it.b.is_reg(14)) return false;
  for (const Opnd* o : {&it.a, &it.b}) {
    if (o->mode == Mode::Ind && o->reg == 14) return false;
    if (o->mode == Mode::Idx && o->reg == 14 && (!o->value() || *o->value() < 2)) return false;
  }
  return true;
}

}  // namespace

// A left operand pushed, the right one computed, and the left popped as
// an operand ("A *R14+, R8"): the left operand goes into a free register
// instead, and the stack offsets between move down by one word.
bool drop_push(Code& code, int i) {
  int pe = push_end(code, i);
  if (pe < 0) return false;
  std::vector<int> body, index_offsets;
  int j = next_op(code, pe);
  int consumer = -1;
  int outer_inv = -1;
  while (j >= 0) {
    Item& it = at(code, j);
    if (pops_stack(it.a) && (it.fmt == Fmt::Two || it.fmt == Fmt::SrcReg) &&
        !it.b.uses_reg(14)) {
      consumer = j;
      break;
    }
    if (is(it, "INV") && it.a.mode == Mode::Ind && it.a.reg == 14) {
      int s = next_op(code, j);
      if (s >= 0 && is(at(code, s), "SZC") && pops_stack(at(code, s).a) && at(code, s).b.is_reg(8)) {
        body.push_back(j);  // the INV goes with the pop below
        outer_inv = j;
        consumer = s;
      }
      break;
    }
    // "MOV R14, r" must be followed by an offset of at least one word.
    if (is(it, "MOV") && it.a.is_reg(14)) {
      int s = next_op(code, j);
      if (s < 0) return false;
      const Item& n = at(code, s);
      bool offset = (is(n, "INCT") && n.a.is_reg(it.b.reg)) ||
                    (is(n, "AI") && n.a.is_reg(it.b.reg) && number(n.b) && *number(n.b) >= 2);
      if (!offset) return false;
    } else if (is(it, "A") && it.a.is_reg(14) && it.b.mode == Mode::Reg && it.b.reg != 14) {
      // R14 added to an index, the offset after it: the offset moves down.
      int s = next_op(code, j);
      if (s < 0) return false;
      const Item& n = at(code, s);
      int r = it.b.reg;
      // The sum itself moves up by a word: it may be used only through the
      // offset, or be replaced at once ("MOV @k(r), r").
      bool replaced = is(n, "MOV") && n.b.is_reg(r);
      bool gone = replaced || dead_after(code, s, bit(r));
      bool offset = (is(n, "AI") && n.a.is_reg(r) && number(n.b) && *number(n.b) >= 2) ||
                    (n.a.mode == Mode::Idx && n.a.reg == r && n.a.value() && *n.a.value() >= 2 &&
                     (replaced || !n.b.uses_reg(r)) && gone) ||
                    (n.b.mode == Mode::Idx && n.b.reg == r && n.b.value() && *n.b.value() >= 2 &&
                     !n.a.uses_reg(r) && gone);
      if (!offset) return false;
      index_offsets.push_back(s);
    } else if (!movable(it)) {
      return false;
    }
    body.push_back(j);
    j = next_op(code, j);
  }
  if (consumer < 0) return false;
  // A free register for the left operand.
  int t = -1;
  // "MOV *R14+, u" takes the left operand straight into u when the body
  // leaves u alone.
  const Item& pop = at(code, consumer);
  int into = pop.op == "MOV" && pop.b.mode == Mode::Reg && (bit(pop.b.reg) & SCRATCH) ? pop.b.reg : -1;
  if (into >= 0 && (code.temps & bit(into))) {
    bool used = false;
    for (int b : body) used = used || touches(at(code, b), into);
    if (!used) t = into;
  }
  for (int cand : {9, 7, 6, 5, 4, 3, 2, 1, 0}) {
    if (t >= 0) break;
    if (!(code.temps & bit(cand))) continue;
    bool used = touches(at(code, consumer), cand);
    for (int b : body) used = used || touches(at(code, b), cand);
    if (!used && dead_after(code, consumer, bit(cand))) {
      t = cand;
      break;
    }
  }
  if (t < 0) return false;
  // Rewrite: the consumer, then the body's offsets, then the push.
  Item& c = at(code, consumer);
  c.a = reg(t);
  c.changed = true;
  for (int b : body) {
    Item& it = at(code, b);
    if (b == outer_inv) {
      it.a = reg(t);
      it.changed = true;
      continue;
    }
    for (Opnd* o : {&it.a, &it.b})
      if (o->mode == Mode::Idx && o->reg == 14) {
        *o = stack_operand(*o->value() - 2);
        it.changed = true;
      }
  }
  for (int s : index_offsets) {
    Item& n = at(code, s);
    if (is(n, "AI")) {
      n.b = imm(wrap(*number(n.b) - 2));
    } else {
      Opnd& o = n.a.mode == Mode::Idx && n.a.value() ? n.a : n.b;
      o.expr = std::to_string(*o.value() - 2);
    }
    n.changed = true;
  }
  for (size_t n = body.size(); n-- > 0;) {
    Item& it = at(code, body[n]);
    if (!is(it, "MOV") || !it.a.is_reg(14)) continue;
    int s = next_op(code, body[n]);
    Item& off = at(code, s);
    int32_t k = is(off, "INCT") ? 2 : *number(off.b);
    if (k - 2 == 0) erase(code, s);
    else if (k - 2 == 2) set_op(off, "INCT", off.a);
    else set_op(off, "AI", off.a, imm(wrap(k - 2)));
  }
  if (pe != i) erase(code, pe);
  set_op(at(code, i), "MOV", reg(8), reg(t));
  return true;
}

// "MOV R8, t / MOV S, R8 / A t, R8" and the like: the right operand used
// in place ("A S, R8", "AI R8, k"), the register t no longer needed.
bool fold_operand(Code& code, int i) {
  Item& save = at(code, i);
  if (!is(save, "MOV") || !save.a.is_reg(8) || save.b.mode != Mode::Reg) return false;
  int t = save.b.reg;
  if (t == 8 || !(bit(t) & SCRATCH)) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& load = at(code, j);
  bool li = is(load, "LI") && load.a.is_reg(8);
  bool mv = is(load, "MOV") && load.b.is_reg(8) && plain_source(load.a, 8, t);
  if (!li && !mv) return false;
  int k = next_op(code, j);
  if (k < 0) return false;
  Item& use = at(code, k);
  const Opnd& s = load.a;
  const Opnd e = load.b;
  auto done = [&](int last) { return dead_after(code, last, bit(t)); };
  // Commutative operations.
  if ((is(use, "A") || is(use, "SOC")) && use.a.is_reg(t) && use.b.is_reg(8) && done(k)) {
    if (li) set_op(use, use.op == "A" ? "AI" : "ORI", reg(8), e);
    else set_op(use, use.op, s, reg(8));
    erase(code, j);
    erase(code, i);
    return true;
  }
  if ((is(use, "XOR") || is(use, "MPY")) && use.a.is_reg(t) && use.b.reg == 8 && done(k)) {
    if (li) {
      set_op(load, "LI", reg(t), e);
      erase(code, i);
      return true;
    }
    set_op(use, use.op, s, reg(8));
    erase(code, j);
    erase(code, i);
    return true;
  }
  int l = next_op(code, k);
  // Subtraction: "S t, R8 / NEG R8" is left minus right.
  if (is(use, "S") && use.a.is_reg(t) && use.b.is_reg(8) && l >= 0 && is(at(code, l), "NEG") &&
      at(code, l).a.is_reg(8) && done(l)) {
    if (li) {
      auto v = number(e);
      if (!v) return false;
      set_op(at(code, l), "AI", reg(8), imm(wrap(-*v)));
    } else {
      set_op(at(code, l), "S", s, reg(8));
    }
    erase(code, k);
    erase(code, j);
    erase(code, i);
    return true;
  }
  // And: "INV t / SZC t, R8".
  if (is(use, "INV") && use.a.is_reg(t) && l >= 0 && is(at(code, l), "SZC") &&
      at(code, l).a.is_reg(t) && at(code, l).b.is_reg(8) && done(l)) {
    if (li) {
      set_op(at(code, l), "ANDI", reg(8), e);
      erase(code, k);
      erase(code, j);
    } else {
      set_op(load, "MOV", s, reg(t));
    }
    erase(code, i);
    return true;
  }
  // A comparison of left with right.
  if (is(use, "C") && use.a.is_reg(t) && use.b.is_reg(8) && done(k) &&
      dead_after(code, k, bit(8))) {
    if (li) set_op(use, "CI", reg(8), e);
    else set_op(use, "C", reg(8), s);
    erase(code, j);
    erase(code, i);
    return true;
  }
  return false;
}

// Moves of a register to itself, tests already made, additions of small
// constants, and constants by their cheapest instruction.
bool simplify_register_ops(Code& code, int i) {
  Item& it = at(code, i);
  if (it.kind != Kind::Op) return false;
  if (is(it, "MOV") && it.a.mode == Mode::Reg && it.b == it.a) {
    int p = prev_op(code, i);
    bool tested = p >= 0 && sets_status_from(at(code, p), it.a.reg);
    if (tested || dead_after(code, i, STATUS)) {
      erase(code, i);
      return true;
    }
    return false;
  }
  if (is(it, "AI") && number(it.b)) {
    int16_t v = wrap(*number(it.b));
    const char* to = v == 1 ? "INC" : v == 2 ? "INCT" : v == -1 ? "DEC" : v == -2 ? "DECT" : nullptr;
    if (to) {
      set_op(it, to, it.a);
      return true;
    }
    if (v == 0 && dead_after(code, i, STATUS)) {
      erase(code, i);
      return true;
    }
    return false;
  }
  if (is(it, "LI") && number(it.b)) {
    int16_t v = wrap(*number(it.b));
    if ((v == 0 || v == -1) && dead_after(code, i, STATUS)) {
      set_op(it, v == 0 ? "CLR" : "SETO", it.a);
      return true;
    }
    return false;
  }
  if (is(it, "S") && it.a.mode == Mode::Reg && it.b == it.a && dead_after(code, i, STATUS)) {
    set_op(it, "CLR", it.a);
    return true;
  }
  return false;
}

// An instruction whose only results are registers and a status that
// nothing reads any more.
bool drop_dead_write(Code& code, int i) {
  Item& it = at(code, i);
  if (it.kind != Kind::Op || it.op == "B" || it.op == "BL") return false;
  Effect e = effect_of(it);
  if (!e.known || e.flow != Flow::Next || e.memory_write || !e.writes) return false;
  if (it.a.mode == Mode::IndInc || it.b.mode == Mode::IndInc) return false;
  if (e.writes & (bit(10) | bit(11) | bit(12) | bit(13) | bit(14) | bit(15))) return false;
  if (!dead_after(code, i, e.writes)) return false;
  erase(code, i);
  return true;
}

// "MOV R8, t / ... / MOV t, u" with the instructions between keeping u:
// "MOV R8, u / ...", t no longer needed.
bool carry_register(Code& code, int i) {
  Item& it = at(code, i);
  if (!is(it, "MOV") || !it.a.is_reg(8) || it.b.mode != Mode::Reg) return false;
  int t = it.b.reg;
  if (t == 8 || !(bit(t) & SCRATCH)) return false;
  std::vector<int> between;
  int n = next_op(code, i);
  while (n >= 0 && !(is(at(code, n), "MOV") && at(code, n).a.is_reg(t))) {
    if (!passable(at(code, n), t, false)) return false;
    between.push_back(n);
    n = next_op(code, n);
  }
  if (n < 0 || at(code, n).b.mode != Mode::Reg) return false;
  int u = at(code, n).b.reg;
  if (u == 8 || u == t || !(bit(u) & SCRATCH)) return false;
  for (int k : between)
    if (!passable(at(code, k), u, false)) return false;
  if (!dead_after(code, n, bit(t) | STATUS)) return false;
  erase(code, n);
  it.b = reg(u);
  it.changed = true;
  return true;
}

// "LI t, E / ... / A t, R8": the constant added where it is used, as
// "AI R8, E" (or "ORI R8, E" for "SOC").
bool late_constant(Code& code, int i) {
  Item& it = at(code, i);
  if (!is(it, "LI") || it.a.reg == 8 || !(bit(it.a.reg) & SCRATCH)) return false;
  int t = it.a.reg;
  int n = next_op(code, i);
  while (n >= 0 && passable(at(code, n), t, false)) n = next_op(code, n);
  if (n < 0) return false;
  Item& use = at(code, n);
  if (!(is(use, "A") || is(use, "SOC")) || !use.a.is_reg(t) || !use.b.is_reg(8)) return false;
  if (!dead_after(code, n, bit(t))) return false;
  set_op(use, use.op == "A" ? "AI" : "ORI", reg(8), it.b);
  erase(code, i);
  return true;
}

// Pairs of moves through R8: a value stored and loaded straight back, a
// value loaded only to be stored or compared, a left operand loaded only
// to be kept in another register.
bool merge_moves(Code& code, int i) {
  Item& first = at(code, i);
  if (!is(first, "MOV")) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& second = at(code, j);
  // "MOV R8, X / MOV X, R8": the value is in R8 already, and the status
  // the second move sets is the one the first set.
  if (first.a.is_reg(8) && is(second, "MOV") && second.b.is_reg(8) && second.a == first.b &&
      plain_source(first.b, 8, 8) && first.b.mode != Mode::Reg) {
    erase(code, j);
    return true;
  }
  if (!first.b.is_reg(8)) return false;
  // "MOV @k(R8), R8 / MOV R8, D": R8 forms the address before the first
  // move replaces it, so the source may be formed from R8 as well.
  bool from_r8 = (first.a.mode == Mode::Ind || first.a.mode == Mode::Idx) && first.a.reg == 8;
  if (!from_r8 && !plain_source(first.a, 8, 8)) return false;
  // "MOV S, R8 / MOV R8, D" with R8 not needed: "MOV S, D".
  if (is(second, "MOV") && second.a.is_reg(8) && second.b.mode != Mode::IndInc &&
      !second.b.uses_reg(8) && !(second.b.mode != Mode::Reg && second.b.reg == 10) &&
      !second.b.is_reg(8) && dead_after(code, j, bit(8))) {
    set_op(second, "MOV", first.a, second.b);
    erase(code, i);
    return true;
  }
  // "MOV S, R8 / C R8, S2": "C S, S2".
  if (!from_r8 && is(second, "C") && second.a.is_reg(8) && plain_source(second.b, 8, 8) &&
      dead_after(code, j, bit(8))) {
    set_op(second, "C", first.a, second.b);
    erase(code, i);
    return true;
  }
  return false;
}

// "MOV S, r / C X, r" (or "C r, X") with r not needed after: "C X, S".
// X must not read r, and neither operand may step a register, so that
// the order in which the two are formed does not matter.
bool compare_in_place(Code& code, int i) {
  Item& mv = at(code, i);
  if (!is(mv, "MOV") || mv.b.mode != Mode::Reg || mv.a.mode == Mode::IndInc) return false;
  int r = mv.b.reg;
  if (!(bit(r) & (SCRATCH | bit(8))) || mv.a.mode == Mode::Imm) return false;
  if ((mv.a.mode == Mode::Ind) && mv.a.reg == 10) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& c = at(code, j);
  if (!is(c, "C")) return false;
  bool in_a = c.a.is_reg(r), in_b = c.b.is_reg(r);
  if (in_a == in_b) return false;
  const Opnd& x = in_a ? c.b : c.a;
  if (x.mode == Mode::IndInc || x.uses_reg(r) || (r == 8 && x.mode == Mode::Ind && x.reg == 10))
    return false;
  if (!dead_after(code, j, bit(r))) return false;
  (in_a ? c.a : c.b) = mv.a;
  c.changed = true;
  erase(code, i);
  return true;
}

}  // namespace mz7::opt

namespace mz7::opt {

// "LI R8, E / MOV R8, t" with R8 not needed: "LI t, E" (both set the
// status from E); a 0 or -1 stored where it goes.
bool load_constant(Code& code, int i) {
  Item& it = at(code, i);
  // "CLR R8 / MOV R8, D" (or SETO) is "CLR D" where neither R8 nor the
  // status that the move sets is needed.
  if ((is(it, "CLR") || is(it, "SETO")) && it.a.is_reg(8)) {
    int j = next_op(code, i);
    if (j < 0) return false;
    Item& mv = at(code, j);
    if (!is(mv, "MOV") || !mv.a.is_reg(8) || mv.b.mode == Mode::IndInc || mv.b.uses_reg(8) ||
        mv.b.is_reg(8) || (mv.b.mode == Mode::Ind && mv.b.reg == 10))
      return false;
    if (!dead_after(code, j, bit(8) | STATUS)) return false;
    set_op(mv, it.op, mv.b);
    erase(code, i);
    return true;
  }
  if (!is(it, "LI") || !it.a.is_reg(8)) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& mv = at(code, j);
  if (!is(mv, "MOV") || !mv.a.is_reg(8) || mv.b.mode != Mode::Reg || mv.b.reg == 8) return false;
  if (!(bit(mv.b.reg) & SCRATCH) || !dead_after(code, j, bit(8))) return false;
  set_op(mv, "LI", mv.b, it.b);
  erase(code, i);
  return true;
}

// A shift by a constant count, pushed and handed to the shift routine:
// "SLA R8, n" or "SRA R8, n" for counts 1 to 15 (the routines' results and
// status for those counts).
bool shift_by_constant(Code& code, int i) {
  int pe = push_end(code, i);
  if (pe < 0) return false;
  int j = next_op(code, pe);
  if (j < 0 || !is(at(code, j), "LI") || !at(code, j).a.is_reg(8)) return false;
  auto n = number(at(code, j).b);
  int k = next_op(code, j);
  if (!n || *n < 1 || *n > 15 || k < 0 || !is(at(code, k), "BL")) return false;
  const Opnd& routine = at(code, k).a;
  if (routine.mode != Mode::Sym || (routine.expr != "C$ASL" && routine.expr != "C$ASR"))
    return false;
  set_op(at(code, k), routine.expr == "C$ASL" ? "SLA" : "SRA", reg(8), imm(*n));
  erase(code, j);
  if (pe != i) erase(code, pe);
  erase(code, i);
  return true;
}

}  // namespace mz7::opt

namespace mz7::opt {

// A constant in R8 changed by the next instruction: the result loaded at
// once ("LI R8, 5 / NEG R8" is "LI R8, -5"); both set the status from it.
bool fold_constant(Code& code, int i) {
  Item& it = at(code, i);
  if (!is(it, "LI") || !it.a.is_reg(8)) return false;
  auto v = number(it.b);
  int j = next_op(code, i);
  if (!v || j < 0) return false;
  const Item& n = at(code, j);
  int32_t x = *v, r;
  auto count = [&]() { return n.b.value().value_or(0); };
  if (n.op == "NEG" && n.a.is_reg(8)) r = -x;
  else if (n.op == "INV" && n.a.is_reg(8)) r = ~x;
  else if (n.op == "INC" && n.a.is_reg(8)) r = x + 1;
  else if (n.op == "INCT" && n.a.is_reg(8)) r = x + 2;
  else if (n.op == "DEC" && n.a.is_reg(8)) r = x - 1;
  else if (n.op == "DECT" && n.a.is_reg(8)) r = x - 2;
  else if (n.op == "AI" && n.a.is_reg(8) && number(n.b)) r = x + *number(n.b);
  else if (n.op == "A" && n.a.is_reg(8) && n.b.is_reg(8)) r = x * 2;
  else if (n.op == "SLA" && n.a.is_reg(8) && count() > 0) r = x << count();
  else return false;
  it.b = imm(wrap(r));
  it.changed = true;
  erase(code, j);
  return true;
}

}  // namespace mz7::opt

namespace mz7::opt {

namespace {

// Instructions that change R8 from its own value alone.
bool r8_only(const Item& it) {
  if (it.kind != Kind::Op) return false;
  static const char* const one[] = {"INC", "INCT", "DEC", "DECT", "NEG", "INV"};
  for (const char* m : one)
    if (it.op == m) return it.a.is_reg(8);
  if (it.op == "AI" || it.op == "ANDI" || it.op == "ORI") return it.a.is_reg(8);
  if (it.op == "A") return it.a.is_reg(8) && it.b.is_reg(8);
  if (it.fmt == Fmt::RegCount) return it.a.is_reg(8) && it.b.value().value_or(0) > 0;
  return false;
}

Opnd renamed(Opnd o, int t) {
  if (o.mode == Mode::Reg && o.reg == 8) o.reg = t;
  return o;
}

}  // namespace

// "A x, R8" and the like: R8 changed by another register's value.
bool r8_with_register(const Item& it) {
  if (it.kind != Kind::Op || !it.b.is_reg(8) || it.a.mode != Mode::Reg || it.a.reg == 8) return false;
  return it.op == "A" || it.op == "S" || it.op == "SOC" || it.op == "SZC";
}

// A value formed in R8 only to be moved to t: "MOV R14, R8 / AI R8, 4 /
// MOV R8, t" is "MOV R14, t / AI t, 4" where R8 is not needed after, and
// "MOV t, R8 / A R7, R8 / MOV R8, t" is "A R7, t". The status is the one
// the last change leaves either way (a move keeps the carry and overflow
// that change set, and sets the rest from the same value).
bool form_in_place(Code& code, int i) {
  Item& first = at(code, i);
  bool load = (is(first, "MOV") && first.b.is_reg(8) && plain_source(first.a, 8, 8) &&
               first.a.mode != Mode::Ind && first.a.mode != Mode::Idx) ||
              (is(first, "LI") && first.a.is_reg(8));
  if (!load) return false;
  std::vector<int> chain;
  int j = next_op(code, i);
  while (j >= 0 && (r8_only(at(code, j)) || r8_with_register(at(code, j)))) {
    chain.push_back(j);
    j = next_op(code, j);
  }
  if (j < 0) return false;
  Item& mv = at(code, j);
  if (!is(mv, "MOV") || !mv.a.is_reg(8) || mv.b.mode != Mode::Reg) return false;
  int t = mv.b.reg;
  if (t == 8 || !(bit(t) & SCRATCH)) return false;
  bool same = first.a.is_reg(t) && !chain.empty();
  if (first.a.uses_reg(t) && !same) return false;
  for (int c : chain)
    if (r8_with_register(at(code, c)) && at(code, c).a.reg == t) return false;
  if (!dead_after(code, j, bit(8))) return false;
  if (same) erase(code, i);
  else if (first.op == "LI") set_op(first, "LI", reg(t), first.b);
  else set_op(first, "MOV", first.a, reg(t));
  for (int c : chain) {
    Item& it = at(code, c);
    set_op(it, it.op, renamed(it.a, t), renamed(it.b, t));
  }
  erase(code, j);
  return true;
}

// The address of a word of the frame added late: "MOV R14, t / AI t, k /
// ... / A t, R8" is "... / A R14, R8 / AI R8, k", and "LI t, k / ... /
// S t, R8 / NEG R8" (k minus the value) is "... / NEG R8 / AI R8, k".
bool late_address(Code& code, int i) {
  Item& it = at(code, i);
  int t = -1, last = i;
  int32_t k = 0;
  bool frame = false;
  if (stack_address(code, i, t, k, last) && t != 8 && (bit(t) & SCRATCH)) {
    frame = true;
  } else if (is(it, "LI") && it.a.reg != 8 && (bit(it.a.reg) & SCRATCH)) {
    t = it.a.reg;
  } else {
    return false;
  }
  int n = next_op(code, last);
  while (n >= 0 && passable(at(code, n), t, frame)) n = next_op(code, n);
  if (n < 0) return false;
  Item& use = at(code, n);
  if (!use.a.is_reg(t) || !use.b.is_reg(8)) return false;
  if (frame && is(use, "A") && dead_after(code, n, bit(t))) {
    set_op(use, "A", reg(14), reg(8));
    if (k != 0) code.insert(static_cast<size_t>(n) + 1, make_op("AI", reg(8), imm(k)));
    for (int x = last; x >= i; --x)
      if (at(code, x).kind == Kind::Op) erase(code, x);
    return true;
  }
  int l = next_op(code, n);
  if (!frame && is(use, "S") && l >= 0 && is(at(code, l), "NEG") && at(code, l).a.is_reg(8) &&
      dead_after(code, l, bit(t))) {
    Opnd e = it.b;
    set_op(use, "NEG", reg(8));
    set_op(at(code, l), "AI", reg(8), e);
    erase(code, i);
    return true;
  }
  return false;
}

}  // namespace mz7::opt

namespace mz7::opt {

// The left operand loaded straight into t ("MOV S, t / MOV S2, R8 /
// A t, R8"): loaded into R8 instead and the right one used in place
// ("MOV S, R8 / A S2, R8"); a comparison of the two becomes "C S, S2".
bool left_in_place(Code& code, int i) {
  Item& first = at(code, i);
  if (!is(first, "MOV") || first.b.mode != Mode::Reg) return false;
  int t = first.b.reg;
  if (t == 8 || !(bit(t) & SCRATCH) || !plain_source(first.a, 8, t)) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& load = at(code, j);
  bool li = is(load, "LI") && load.a.is_reg(8);
  bool mv = is(load, "MOV") && load.b.is_reg(8) && plain_source(load.a, 8, t);
  if (!li && !mv) return false;
  int k = next_op(code, j);
  if (k < 0) return false;
  Item& use = at(code, k);
  if (!use.a.is_reg(t) || !use.b.is_reg(8)) return false;
  Opnd s = first.a, s2 = load.a, e = load.b;
  if (is(use, "A") && dead_after(code, k, bit(t))) {
    set_op(first, "MOV", s, reg(8));
    if (li) set_op(use, "AI", reg(8), e);
    else set_op(use, "A", s2, reg(8));
    erase(code, j);
    return true;
  }
  if (is(use, "C") && dead_after(code, k, bit(t) | bit(8))) {
    if (li) {
      set_op(first, "MOV", s, reg(8));
      set_op(use, "CI", reg(8), e);
    } else {
      set_op(use, "C", s, s2);
      erase(code, i);
    }
    erase(code, j);
    return true;
  }
  return false;
}

// "CI r, 0" sets the status as "MOV r, r" does, which may then go.
bool compare_with_zero(Code& code, int i) {
  Item& it = at(code, i);
  if (!is(it, "CI") || number(it.b) != 0) return false;
  set_op(it, "MOV", it.a, it.a);
  return true;
}

}  // namespace mz7::opt
