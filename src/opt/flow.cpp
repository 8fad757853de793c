// Effects of instructions on registers and status, and the search forward
// for a use of a value.
#include "opt/flow.h"

#include <unordered_map>
#include <vector>

namespace mz7::opt {

namespace {

// Register bits an operand reads to form its address, and, for *R10 (the
// low byte of R8), the R8 it stands for.
uint32_t address_reads(const Opnd& o) {
  switch (o.mode) {
    case Mode::Ind:
    case Mode::IndInc:
    case Mode::Idx:
      return bit(o.reg);
    default:
      return 0;
  }
}

bool is_one_of(const std::string& op, std::initializer_list<const char*> list) {
  for (const char* m : list)
    if (op == m) return true;
  return false;
}

// A source operand read for its value.
void read_src(Effect& e, const Opnd& o) {
  e.reads |= address_reads(o);
  if (o.mode == Mode::Reg) e.reads |= bit(o.reg);
  if (o.mode == Mode::IndInc) e.writes |= bit(o.reg);
  if ((o.mode == Mode::Ind || o.mode == Mode::IndInc) && o.reg == 10) e.reads |= bit(8);
}

// A destination operand; `keeps` when its old value is read too (an
// arithmetic result or a byte replacing part of a word).
void write_dst(Effect& e, const Opnd& o, bool keeps) {
  e.reads |= address_reads(o);
  if (o.mode == Mode::IndInc) e.writes |= bit(o.reg);
  if (o.mode == Mode::Reg) {
    e.writes |= bit(o.reg);
    if (keeps) e.reads |= bit(o.reg);
    return;
  }
  if ((o.mode == Mode::Ind || o.mode == Mode::IndInc) && o.reg == 10) {
    e.writes |= bit(8);
    e.reads |= bit(8);  // one byte of R8 stays
    return;
  }
  e.memory_write = true;
}

// Calls of the run-time routines: what each reads and changes.
bool routine_effect(const std::string& name, Effect& e) {
  if (is_one_of(name, {"C$EQ", "C$NE", "C$LT", "C$LE", "C$GT", "C$GE", "C$ULT", "C$ULE",
                       "C$UGT", "C$UGE"})) {
    e.reads = bit(8) | bit(14);
    e.writes = bit(8) | bit(14) | bit(11) | STATUS;
    return true;
  }
  if (name == "C$LNEG") {
    e.reads = bit(8);
    e.writes = bit(8) | bit(11) | STATUS;
    return true;
  }
  if (is_one_of(name, {"C$DIV", "C$REM", "C$ASR", "C$ASL"})) {
    e.reads = bit(8) | bit(14);
    e.writes = 0x3F | bit(8) | bit(11) | bit(14) | STATUS;
    return true;
  }
  return false;
}

Effect branch_effect(const Item& it) {
  Effect e;
  const Opnd& o = it.a;
  if (it.op == "B") {
    if (o.mode == Mode::Sym) {
      e.flow = Flow::Jump;
    } else if (o.mode == Mode::Ind && o.reg == 13) {
      e.flow = Flow::Return;
      e.reads = bit(8) | bit(14);
    } else {
      e.known = false;
    }
    return e;
  }
  // BL
  if (o.mode == Mode::Reg && o.reg == 15) {  // the push sequence
    e.reads = bit(8) | bit(14) | bit(15);
    e.writes = bit(14) | bit(11) | STATUS;
    e.memory_write = true;
    return e;
  }
  if (o.mode == Mode::Sym && routine_effect(o.expr, e)) return e;
  bool call = (o.mode == Mode::Ind && o.reg == 12) || (o.mode == Mode::Sym && o.expr == "C$CIND");
  if (!call) {
    e.known = false;
    return e;
  }
  // A call of a C function: it may read R8 (a function without a return
  // gives back what R8 held) and changes every scratch register.
  e.reads = bit(8) | bit(14);
  e.writes = SCRATCH | bit(8) | bit(11) | STATUS;
  e.memory_write = true;
  return e;
}

}  // namespace

Effect effect_of(const Item& it) {
  Effect e;
  if (it.kind == Kind::Label) return e;
  if (it.kind == Kind::Text) {
    if (it.call_data || it.raw.empty() || it.raw[0] == '*') return e;
    e.known = false;
    return e;
  }
  const std::string& op = it.op;
  Fmt f = it.fmt;
  bool status = true;
  switch (f) {
    case Fmt::Two:
      // "S r, r" is 0 whatever r held.
      if (op == "S" && it.a.mode == Mode::Reg && it.b == it.a) {
        e.writes |= bit(it.a.reg);
        break;
      }
      read_src(e, it.a);
      if (op == "C" || op == "CB") {
        read_src(e, it.b);
      } else {
        write_dst(e, it.b, op != "MOV");
      }
      break;
    case Fmt::SrcReg:
      read_src(e, it.a);
      e.reads |= bit(it.b.reg);
      if (op == "MPY" || op == "DIV") {
        e.writes |= bit(it.b.reg) | bit((it.b.reg + 1) & 15);
        if (op == "DIV") e.reads |= bit((it.b.reg + 1) & 15);
        status = false;
        if (op == "DIV") e.known = false;  // sets overflow: leave it alone
      } else if (op == "XOR") {
        e.writes |= bit(it.b.reg);
      }
      break;
    case Fmt::One:
      if (op == "B" || op == "BL") return branch_effect(it);
      if (op == "CLR" || op == "SETO") {
        write_dst(e, it.a, false);
        status = false;
      } else {
        write_dst(e, it.a, true);
        if (op == "SWPB") status = false;
      }
      break;
    case Fmt::RegImm:
      e.reads |= op == "LI" ? 0 : bit(it.a.reg);
      if (op != "CI") e.writes |= bit(it.a.reg);
      break;
    case Fmt::RegCount: {
      e.reads |= bit(it.a.reg);
      e.writes |= bit(it.a.reg);
      auto n = it.b.value();
      if (!n || *n == 0) e.reads |= bit(0);
      break;
    }
    case Fmt::Jump:
      status = false;
      e.flow = op == "JMP" ? Flow::Jump : Flow::Branch;
      if (op != "JMP") e.reads |= STATUS;
      break;
    default:
      e.known = false;
      return e;
  }
  if (status) e.writes |= STATUS;
  return e;
}

int jump_target(const Code& code, const Item& it) {
  if (it.a.mode == Mode::Anchor) return code.anchor_index(it.a.target);
  if (it.a.mode != Mode::Label && it.a.mode != Mode::Sym) return -1;
  return code.label_index(it.a.expr);
}

namespace {

// Where jumps lead, from the code's index of its labels.
class Targets {
 public:
  explicit Targets(const Code& code) : code_(code) {}
  int of(const Item& it) const { return jump_target(code_, it); }
  int label(const std::string& name) const { return code_.label_index(name); }

 private:
  const Code& code_;
};

// The case table after "BL @C$SWCH": "DATA label,value" lines ended by
// "DATA 0". Adds each label to `to` and returns the item after the table,
// or -1 when the table is not of that form.
int switch_table(const Code& code, int k, const Targets& targets, std::vector<int>& to) {
  for (++k; k < static_cast<int>(code.items.size()); ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind != Kind::Text) return -1;
    if (it.raw.empty() || it.raw[0] == '*') continue;
    size_t d = it.raw.find("DATA");
    if (d == std::string::npos || it.raw.find_first_not_of(" \t") != d) return -1;
    std::string rest = it.raw.substr(d + 4);
    size_t b = rest.find_first_not_of(" \t");
    if (b == std::string::npos) return -1;
    rest = rest.substr(b);
    if (rest == "0") return k + 1;
    size_t comma = rest.find(',');
    if (comma == std::string::npos) return -1;
    int t = targets.label(rest.substr(0, comma));
    if (t < 0) return -1;
    to.push_back(t);
  }
  return -1;
}

// "MOVB S, r / SRL r, 8": the byte of r that MOVB keeps is shifted out at
// once, so the pair reads nothing of r's old value (unless S does).
void drop_byte_kept(const Code& code, int k, Effect& e) {
  const Item& it = code.items[static_cast<size_t>(k)];
  if (it.op != "MOVB" || it.b.mode != Mode::Reg || static_cast<size_t>(k) + 1 >= code.items.size())
    return;
  const Item& n = code.items[static_cast<size_t>(k) + 1];
  int r = it.b.reg;
  if (n.kind != Kind::Op || n.op != "SRL" || !n.a.is_reg(r) || n.b.value() != 8) return;
  Effect src;
  read_src(src, it.a);
  if (!(src.reads & bit(r))) e.reads &= ~bit(r);
}

bool is_switch(const Item& it) {
  return it.kind == Kind::Op && it.op == "BL" && it.a.mode == Mode::Sym && it.a.expr == "C$SWCH";
}

}  // namespace

bool dead_after(const Code& code, int i, uint32_t what) {
  Targets targets(code);
  std::vector<std::pair<int, uint32_t>> work{{i + 1, what}};
  if (code.seen.size() < code.items.size()) {
    code.seen.resize(code.items.size());
    code.seen_stamp.resize(code.items.size(), 0);
  }
  uint32_t stamp = ++code.stamp;
  auto seen = [&](int k) -> uint32_t& {
    size_t u = static_cast<size_t>(k);
    if (code.seen_stamp[u] != stamp) {
      code.seen_stamp[u] = stamp;
      code.seen[u] = 0;
    }
    return code.seen[u];
  };
  int budget = 50000;
  while (!work.empty()) {
    auto [k, need] = work.back();
    work.pop_back();
    for (;;) {
      if (--budget < 0) return false;
      if (k >= static_cast<int>(code.items.size())) return false;  // falls out of the function
      need &= ~seen(k);
      if (!need) break;
      seen(k) |= need;
      const Item& it = code.items[static_cast<size_t>(k)];
      if (is_switch(it)) {
        // The dispatch reads R8 and leads to a case or past its table.
        if (need & bit(8)) return false;
        std::vector<int> cases;
        int after = switch_table(code, k, targets, cases);
        if (after < 0) return false;
        need &= ~(STATUS | bit(0) | bit(11));
        if (!need) break;
        for (int c : cases) work.push_back({c, need});
        k = after;
        continue;
      }
      Effect e = effect_of(it);
      if (!e.known) return false;
      drop_byte_kept(code, k, e);
      if (e.reads & need) return false;
      if (e.flow == Flow::Return) {
        // Scratch registers and the status are not kept for the caller.
        if (need & ~(SCRATCH | STATUS)) return false;
        break;
      }
      need &= ~e.writes;
      if (!need) break;
      if (e.flow == Flow::Jump || e.flow == Flow::Branch) {
        int t = targets.of(it);
        if (t < 0) return false;
        if (e.flow == Flow::Jump) {
          k = t;
          continue;
        }
        work.push_back({t, need});
      }
      ++k;
    }
  }
  return true;
}

bool sets_status_from(const Item& it, int r) {
  if (it.kind != Kind::Op) return false;
  const std::string& op = it.op;
  Fmt f = it.fmt;
  if (f == Fmt::Two)
    return is_one_of(op, {"MOV", "A", "S", "SOC", "SZC"}) && it.b.is_reg(r);
  if (f == Fmt::SrcReg) return op == "XOR" && it.b.reg == r;
  if (f == Fmt::One)
    return is_one_of(op, {"INV", "NEG", "INC", "INCT", "DEC", "DECT"}) && it.a.is_reg(r);
  if (f == Fmt::RegImm) return op != "CI" && it.a.reg == r;
  if (f == Fmt::RegCount) {
    auto n = it.b.value();
    return n && *n > 0 && it.a.reg == r;
  }
  return false;
}

}  // namespace mz7::opt

namespace mz7::opt {

bool pops_stack_top(const Item& it) {
  if (it.kind != Kind::Op || it.op != "BL" || it.a.mode != Mode::Sym) return false;
  Effect e;
  return it.a.expr != "C$LNEG" && routine_effect(it.a.expr, e);
}

}  // namespace mz7::opt
