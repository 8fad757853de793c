// Locals and arguments kept in registers. The stack depth is followed
// through the whole function, so that every operand on R14 names a word
// of the frame; a word that is only ever read and written as a whole word
// by such operands (never through its address, never pushed, popped or
// touched as a byte) may live in a register no instruction of the
// function uses. Around a call or a run-time routine that changes that
// register, the word is stored before and loaded after, where it is still
// needed. Arguments are loaded at the entry.
//
// Registers: R7 and R6, and R5 down to R1 in a function that calls none
// of the division and shift routines (which use R0..R5). R0 stays free
// (the call routine, the switch dispatch and shifts by R0 use it); R8..R15
// keep their fixed roles.
#include <algorithm>
#include <map>
#include <vector>

#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

constexpr int UNKNOWN = 1 << 30;

struct Slot {
  int uses = 0;
  bool unfit = false;
};

bool is_byte_op(const std::string& op) {
  return op == "MOVB" || op == "AB" || op == "SB" || op == "CB" || op == "SOCB" || op == "SZCB";
}

bool pops_in_routine(const Item& it) { return pops_stack_top(it); }

class Frame {
 public:
  explicit Frame(const Code& code) : code_(code), depth_(code.items.size(), UNKNOWN) {}

  // Follows the depth from the entry; false when some instruction moves
  // or reads R14 in a way not followed here, or two paths disagree.
  bool follow();
  const std::map<int, Slot>& slots() const { return slots_; }
  int depth(int i) const { return depth_[static_cast<size_t>(i)]; }

 private:
  bool step(int k, int d, std::vector<std::pair<int, int>>& work);
  bool visit_operand(const Item& it, const Opnd& o, int d);
  void unfit(int slot) { slots_[slot].unfit = true; }

  const Code& code_;
  std::vector<int> depth_;
  std::map<int, Slot> slots_;  // by offset from R14 at the entry

 public:
  int lowest_escape_ = UNKNOWN;
};

bool Frame::visit_operand(const Item& it, const Opnd& o, int d) {
  if ((o.mode == Mode::Ind || o.mode == Mode::Idx) && o.reg == 14) {
    int k = 0;
    if (o.mode == Mode::Idx) {
      auto v = o.value();
      if (!v) return false;
      k = *v;
    }
    Slot& s = slots_[k - d];
    ++s.uses;
    if (is_byte_op(it.op) || ((k - d) & 1)) s.unfit = true;
  }
  if (o.mode == Mode::IndInc && o.reg == 14) unfit(-d);
  return true;
}

bool Frame::step(int k, int d, std::vector<std::pair<int, int>>& work) {
  const Item& it = code_.items[static_cast<size_t>(k)];
  auto next = [&](int to, int dd) { work.push_back({to, dd}); };
  if (it.kind == Kind::Label || it.kind == Kind::Text) {
    if (it.kind == Kind::Text && !it.call_data && !it.raw.empty() && it.raw[0] != '*') return false;
    next(k + 1, d);
    return true;
  }
  Effect e = effect_of(it);
  int after = d;
  bool r14_reg = it.a.is_reg(14) || it.b.is_reg(14);
  if (r14_reg) {
    if (it.op == "AI" && it.a.is_reg(14) && it.b.value()) {
      after = d - *it.b.value();
    } else if (it.op == "DECT" && it.a.is_reg(14)) {
      after = d + 2;
      // "DECT R14 / MOV R8, *R14" is a push: the word is the callee's or
      // a pop's.
      int n = next_op(code_, k);
      if (n >= 0 && code_.items[static_cast<size_t>(n)].b.mode == Mode::Ind &&
          code_.items[static_cast<size_t>(n)].b.reg == 14)
        unfit(-after);
    } else if (it.op == "INCT" && it.a.is_reg(14)) {
      after = d - 2;
    } else if (it.op == "MOV" && it.a.is_reg(14) && it.b.mode == Mode::Reg && it.b.reg != 14) {
      // The address of a word of the frame: that word, and what lies
      // around it, is reached through the address from now on.
      int off = 0;
      int n = next_op(code_, k);
      if (n >= 0) {
        const Item& x = code_.items[static_cast<size_t>(n)];
        if (x.op == "INCT" && x.a.is_reg(it.b.reg)) off = 2;
        else if (x.op == "AI" && x.a.is_reg(it.b.reg) && x.b.value()) off = *x.b.value();
      }
      // Arrays reach upwards from their first word: every word from the
      // lowest address taken up is left in memory.
      lowest_escape_ = std::min(lowest_escape_, off - d);
    } else if (it.op == "A" && it.a.is_reg(14) && it.b.mode == Mode::Reg && it.b.reg != 14) {
      // R14 added to an index: the word reached is named by the offset
      // that follows ("AI r, k" or "@k(r)"); any other use leaves the
      // whole frame in memory.
      int off = UNKNOWN;
      int n = next_op(code_, k);
      if (n >= 0) {
        const Item& x = code_.items[static_cast<size_t>(n)];
        int r = it.b.reg;
        if (x.op == "AI" && x.a.is_reg(r) && x.b.value()) off = *x.b.value();
        for (const Opnd* o : {&x.a, &x.b})
          if (o->mode == Mode::Idx && o->reg == r && o->value()) off = *o->value();
      }
      lowest_escape_ = off == UNKNOWN ? -UNKNOWN : std::min(lowest_escape_, off - d);
    } else {
      return false;
    }
  }
  int pops = 0;
  for (const Opnd* o : {&it.a, &it.b}) {
    if (o->is_reg(14)) continue;  // R14 as a register: dealt with above
    if (!visit_operand(it, *o, d)) return false;
    if (o->mode == Mode::IndInc && o->reg == 14) ++pops;
  }
  if (pops > 1 || (pops == 1 && ((it.a.uses_reg(14) && it.a.mode != Mode::IndInc) ||
                                 (it.b.uses_reg(14) && it.b.mode != Mode::IndInc))))
    return false;
  after -= 2 * pops;
  if (it.op == "BL" && it.a.is_reg(15)) {
    unfit(-(d + 2));
    after = d + 2;
  }
  if (pops_in_routine(it)) {
    unfit(-d);
    after = d - 2;
  }
  if (it.op == "BL" && it.a.mode == Mode::Sym && it.a.expr == "C$SWCH") {
    // The dispatch leads to one of the cases or past its table.
    for (int j = k + 1; j < static_cast<int>(code_.items.size()); ++j) {
      const Item& t = code_.items[static_cast<size_t>(j)];
      if (t.kind != Kind::Text) return false;
      if (t.raw.empty() || t.raw[0] == '*') continue;
      size_t at = t.raw.find("DATA");
      if (at == std::string::npos) return false;
      std::string rest = t.raw.substr(at + 4);
      rest.erase(0, rest.find_first_not_of(" \t"));
      if (rest == "0") {
        next(j + 1, d);
        return true;
      }
      int lab = code_.label_index(rest.substr(0, rest.find(',')));
      if (lab < 0) return false;
      next(lab, d);
    }
    return false;
  }
  if (!e.known) return false;
  switch (e.flow) {
    case Flow::Return:
      return true;
    case Flow::Jump:
    case Flow::Branch: {
      int t = jump_target(code_, it);
      if (t < 0) return false;
      next(t, after);
      if (e.flow == Flow::Branch) next(k + 1, after);
      return true;
    }
    default:
      next(k + 1, after);
      return true;
  }
}

bool Frame::follow() {
  std::vector<std::pair<int, int>> work{{0, 0}};
  while (!work.empty()) {
    auto [k, d] = work.back();
    work.pop_back();
    if (k >= static_cast<int>(code_.items.size())) return false;
    int& known = depth_[static_cast<size_t>(k)];
    if (known != UNKNOWN) {
      if (known != d) return false;
      continue;
    }
    known = d;
    if (!step(k, d, work)) return false;
  }
  return true;
}

// Registers no instruction of the function names, as an operand or as
// the second register of a multiply or divide.
uint32_t registers_named(const Code& code) {
  uint32_t used = 0;
  for (const Item& it : code.items) {
    if (it.kind != Kind::Op) continue;
    for (const Opnd* o : {&it.a, &it.b})
      if (o->reg >= 0 && o->mode != Mode::Imm) used |= bit(o->reg);
    if (it.fmt == Fmt::SrcReg) used |= bit((it.b.reg + 1) & 15);
    if (it.fmt == Fmt::RegCount && it.b.value() == 0) used |= bit(0);
  }
  return used;
}

bool calls_routines_on_low_registers(const Code& code) {
  for (const Item& it : code.items)
    if (it.kind == Kind::Op && it.op == "BL" && it.a.mode == Mode::Sym &&
        (it.a.expr == "C$DIV" || it.a.expr == "C$REM" || it.a.expr == "C$ASR" ||
         it.a.expr == "C$ASL"))
      return true;
  return false;
}

Opnd frame_word(int slot, int depth) {
  int k = slot + depth;
  return k == 0 ? ind(14) : idx(k, 14);
}

}  // namespace

bool keep_locals_in_registers(Code& code) {
  Frame frame(code);
  if (!frame.follow()) return false;
  uint32_t pool = bit(7) | bit(6);
  if (!calls_routines_on_low_registers(code)) pool |= 0x3E;  // R1..R5
  pool &= ~registers_named(code);
  // Every call costs a store and a load of each register kept: a word is
  // worth a register when it is used more often than that.
  int calls = 0;
  for (const Item& it : code.items)
    if (it.kind == Kind::Op && it.op == "BL" && !it.a.is_reg(15) && (effect_of(it).writes & bit(7)))
      ++calls;
  std::vector<std::pair<int, int>> cands;  // uses, slot
  for (const auto& [slot, s] : frame.slots())
    if (!s.unfit && s.uses >= 2 && s.uses > 2 * calls && slot != 0 && slot < frame.lowest_escape_)
      cands.push_back({s.uses, slot});
  std::sort(cands.begin(), cands.end(), [](auto& x, auto& y) { return x.first > y.first; });
  std::map<int, int> reg_of;  // slot -> register
  for (const auto& c : cands) {
    int r = -1;
    for (int cand : {7, 6, 5, 4, 3, 2, 1})
      if (pool & bit(cand)) {
        r = cand;
        break;
      }
    if (r < 0) break;
    pool &= ~bit(r);
    reg_of[c.second] = r;
  }
  if (reg_of.empty()) return false;

  // The operands, then the stores and loads around what changes the
  // registers, worked out on a copy that is kept only when all is well.
  Code out = code;
  for (size_t k = 0; k < out.items.size(); ++k) {
    Item& it = out.items[k];
    int d = frame.depth(static_cast<int>(k));
    if (it.kind != Kind::Op || d == UNKNOWN) continue;
    for (Opnd* o : {&it.a, &it.b}) {
      if ((o->mode != Mode::Ind && o->mode != Mode::Idx) || o->reg != 14) continue;
      int off = o->mode == Mode::Idx ? *o->value() : 0;
      auto f = reg_of.find(off - d);
      if (f == reg_of.end()) continue;
      *o = reg(f->second);
      it.changed = true;
    }
  }
  struct Insert {
    size_t at;
    Item it;
  };
  std::vector<Insert> inserts;
  for (size_t k = 0; k < out.items.size(); ++k) {
    const Item& it = out.items[k];
    int d = frame.depth(static_cast<int>(k));
    if (it.kind != Kind::Op || it.op != "BL" || it.a.is_reg(15) || d == UNKNOWN) continue;
    Effect e = effect_of(it);
    size_t after = k + 1;
    if (after < out.items.size() && out.items[after].call_data) ++after;
    if (after >= out.items.size()) return false;
    int d2 = frame.depth(static_cast<int>(after));
    // Stored before and loaded after every time: whether the word is still
    // needed after one call depends on the loads after the next, so the
    // loads that turn out not to be needed are left to the rules that drop
    // unused values.
    for (const auto& [slot, r] : reg_of) {
      if (!(e.writes & bit(r))) continue;
      // The load after sets the status: nothing may be reading it there.
      if (d2 == UNKNOWN || !dead_after(out, static_cast<int>(after) - 1, STATUS)) return false;
      inserts.push_back({k, make_op("MOV", reg(r), frame_word(slot, d))});
      inserts.push_back({after, make_op("MOV", frame_word(slot, d2), reg(r))});
    }
  }
  for (const auto& [slot, r] : reg_of)
    if (slot > 0) inserts.push_back({0, make_op("MOV", frame_word(slot, 0), reg(r))});
  std::stable_sort(inserts.begin(), inserts.end(),
                   [](const Insert& x, const Insert& y) { return x.at > y.at; });
  for (Insert& ins : inserts) out.insert(ins.at, std::move(ins.it));
  code = std::move(out);
  return true;
}

}  // namespace mz7::opt
