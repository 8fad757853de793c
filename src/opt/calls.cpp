// Calls and returns: values not loaded again where every path into a
// point already left them in R8, returns reached by one jump, a call's
// result pushed into the word its argument leaves, and the direct entry
// of a function that calls itself.
//
// The direct entry. A call through the call routine ("BL *R12 / DATA F")
// costs the routine's six instructions; a function that calls itself gets
// a second entry, F$, that its own calls (and those of later functions of
// the same compilation) reach with "BL @F$". The entry does what the
// routine does, in line: it pushes the return address from R11 and checks
// the stack against C$SLIM, going to C$STKO (which reports the overflow at
// the calling instruction, R11 - 4, as the routine does). The frame is
// the same, so the function body, its returns and every other caller
// (code compiled without -O, calls through pointers, the library) are as
// before: the ordinary entry F jumps over the direct one.
//
//   F      MOV  @2(R14), R8     first instruction, when it loads the last
//          JMP  body            argument into R8 (or JMP alone)
//   ovf    B    @C$STKO
//   F$     DECT R14
//          MOV  R11, *R14
//          CI   R14, C$SLIM
//          JL   ovf
//   body   ...
//
// When the function begins by loading its last argument into R8, the
// direct entry comes after that load, and a direct call is made only where
// the argument was just pushed from R8 (so R8 holds it). In such a
// function the pushes are written in line (two instructions instead of the
// push sequence's four) and the returns as the return stub's two.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "opt/flow.h"
#include "opt/optimiser.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

Item& at(Code& code, int i) { return code.items[static_cast<size_t>(i)]; }
const Item& at(const Code& code, int i) { return code.items[static_cast<size_t>(i)]; }

bool is(const Item& it, const char* op) { return it.kind == Kind::Op && it.op == op; }

bool is_comment(const Item& it) {
  return it.kind == Kind::Text && !it.call_data && (it.raw.empty() || it.raw[0] == '*');
}

bool is_return(const Item& it) { return is(it, "B") && it.a.mode == Mode::Ind && it.a.reg == 13; }

bool is_push(const Item& it) { return is(it, "BL") && it.a.is_reg(15); }

// A name written as a plain symbol (no sum or difference).
bool plain_name(const std::string& s) { return s.find_first_of("+-") == std::string::npos; }

// Bytes [lo, hi) of the frame that an operand on R14 names, or false.
bool frame_bytes(const Opnd& o, int width, int& lo, int& hi) {
  if ((o.mode != Mode::Ind && o.mode != Mode::Idx) || o.reg != 14) return false;
  int k = 0;
  if (o.mode == Mode::Idx) {
    auto v = o.value();
    if (!v) return false;
    k = *v;
  }
  lo = k;
  hi = k + width;
  return true;
}

// The memory operand an instruction stores into, or null.
const Opnd* stored(const Item& it) {
  if (it.fmt == Fmt::Two && it.op != "C" && it.op != "CB") return &it.b;
  if (it.fmt == Fmt::One) return &it.a;
  return nullptr;
}

bool byte_op(const std::string& op) {
  return op == "MOVB" || op == "AB" || op == "SB" || op == "SOCB" || op == "SZCB";
}

// Whether a store by `it` may change the word x (a frame word or a global).
bool may_change(const Item& it, const Opnd& x) {
  const Opnd* d = stored(it);
  if (!d) return true;
  if (d->mode == Mode::Reg) return false;
  int width = byte_op(it.op) ? 1 : 2;
  int dlo, dhi, xlo, xhi;
  bool d_frame = frame_bytes(*d, width, dlo, dhi);
  bool x_frame = frame_bytes(x, 2, xlo, xhi);
  if (d_frame && x_frame) return dlo < xhi && xlo < dhi;
  if ((d_frame && x.mode == Mode::Sym) || (x_frame && d->mode == Mode::Sym)) return false;
  if (d->mode == Mode::Sym && x.mode == Mode::Sym)
    return !(plain_name(d->expr) && plain_name(x.expr) && d->expr != x.expr);
  return true;
}

// Whether the instruction leaves R8 equal to x: "MOV x, R8" or "MOV R8, x".
bool makes_equal(const Item& it, const Opnd& x) {
  return is(it, "MOV") && ((it.a == x && it.b.is_reg(8)) || (it.a.is_reg(8) && it.b == x));
}

// Whether control can run into item k from the item before it: No, Yes,
// or Unknown (after a line the optimiser does not follow, such as the end
// of a case table, past which the dispatch goes on).
enum class Into { No, Yes, Unknown };
Into falls_into(const Code& code, int k) {
  for (int j = k - 1; j >= 0; --j) {
    const Item& it = at(code, j);
    if (is_comment(it)) continue;
    if (it.kind == Kind::Label) return Into::Yes;
    if (it.kind != Kind::Op) return Into::Unknown;
    Effect e = effect_of(it);
    if (!e.known) return Into::Unknown;
    return e.flow == Flow::Next || e.flow == Flow::Branch ? Into::Yes : Into::No;
  }
  return Into::Unknown;  // the entry
}

// The search for loads of values R8 already holds, over the whole
// function: the jumps into each label are found once, and items that go
// stay in place (as empty lines) until the pass ends, so that what was
// found stays right.
class Reloads {
 public:
  explicit Reloads(Code& code) : code_(code), into_(code.items.size()), stamp_(code.items.size(), 0) {
    std::set<std::string> named;  // words of the lines kept as text
    for (const Item& it : code.items) {
      if (it.kind != Kind::Text || is_comment(it)) continue;
      std::string w;
      for (char c : it.raw + " ") {
        if (isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '#' || c == '_') {
          w += c;
        } else if (!w.empty()) {
          named.insert(w);
          w.clear();
        }
      }
    }
    for (int k = 0; k < static_cast<int>(code.items.size()); ++k) {
      const Item& it = at(code, k);
      if (it.kind == Kind::Label && (it.label_inline || (!it.op.empty() && named.count(it.op))))
        opaque_.insert(k);
      if (it.kind != Kind::Op) continue;
      Effect e = effect_of(it);
      int t = e.flow == Flow::Jump || e.flow == Flow::Branch ? jump_target(code, it) : -1;
      if (t >= 0) into_[static_cast<size_t>(t)].push_back(k);
    }
  }

  bool run();

 private:
  bool holds(int i, const Opnd& x);

  Code& code_;
  std::vector<std::vector<int>> into_;  // by label item: the jumps there
  std::set<int> opaque_;                // labels reached by other means too
  std::vector<uint32_t> stamp_;
  uint32_t now_ = 0;
};

// Whether R8 equals x (a frame word, a global or a register) on every path
// that reaches item i: each path back from i meets a move between R8 and
// x before anything changes R8, x, or the register x is addressed by.
bool Reloads::holds(int i, const Opnd& x) {
  std::vector<int> work{i - 1};
  ++now_;
  int budget = 2000;
  uint32_t addr = x.mode == Mode::Sym ? 0 : bit(x.reg);
  while (!work.empty()) {
    int k = work.back();
    work.pop_back();
    for (;; --k) {
      if (k < 0 || --budget < 0) return false;
      uint32_t& seen = stamp_[static_cast<size_t>(k)];
      if (seen == now_) break;
      seen = now_;
      const Item& it = at(code_, k);
      if (it.kind == Kind::Label) {
        // A label of the program's own is an entry: nothing is known there.
        if ((!it.op.empty() && it.op.find('$') == std::string::npos) || opaque_.count(k)) return false;
        for (int f : into_[static_cast<size_t>(k)]) work.push_back(f - 1);
        Into into = falls_into(code_, k);
        if (into == Into::Unknown) return false;
        if (into == Into::No) break;
        continue;
      }
      if (it.kind == Kind::Text) {
        if (is_comment(it) || it.call_data || it.dead) continue;
        return false;
      }
      if (makes_equal(it, x)) break;
      Effect e = effect_of(it);
      if (!e.known || e.flow == Flow::Jump || e.flow == Flow::Return) return false;
      if (e.writes & (bit(8) | addr)) return false;
      if (e.memory_write && may_change(it, x)) return false;
    }
  }
  return true;
}

// "MOV X, R8" where R8 holds X already on every path into it (a frame
// word, a global or a register), and the status it would set is not read.
bool Reloads::run() {
  bool changed = false;
  for (int i = 0; i < static_cast<int>(code_.items.size()); ++i) {
    const Item& it = at(code_, i);
    if (!is(it, "MOV") || !it.b.is_reg(8)) continue;
    const Opnd& x = it.a;
    bool fits = (x.mode == Mode::Sym) ||
                ((x.mode == Mode::Ind || x.mode == Mode::Idx) && x.reg == 14) ||
                (x.mode == Mode::Reg && x.reg != 8 && x.reg <= 9);
    if (!fits || !holds(i, x) || !dead_after(code_, i, STATUS)) continue;
    erase(code_, i);
    changed = true;
  }
  return changed;
}

// The name in the "DATA F" word after a call at item i, or "".
std::string called_name(const Code& code, int i) {
  if (!is(at(code, i), "BL") || at(code, i).a.mode != Mode::Ind || at(code, i).a.reg != 12)
    return "";
  if (static_cast<size_t>(i) + 1 >= code.items.size() || !at(code, i + 1).call_data) return "";
  const std::string& raw = at(code, i + 1).raw;
  size_t p = raw.find("DATA");
  if (p == std::string::npos) return "";
  p = raw.find_first_not_of(" \t", p + 4);
  if (p == std::string::npos) return "";
  size_t e = raw.find_first_of(" \t", p);
  return raw.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

// A short jump reaches from 128 words back to 127 on (from the next word);
// a margin leaves room for what later rules add.
bool near(const Code& code, int from, int to) {
  long d = 0;
  int lo = std::min(from, to), hi = std::max(from, to);
  for (int k = lo; k < hi; ++k) {
    int s = size_of(at(code, k));
    if (s < 0) return false;
    d += s;
  }
  return d <= 200;
}

// The jump that is taken exactly when neither of `first` and `second` (""
// when there is one jump) would be, or "".
std::string inverse(const std::string& first, const std::string& second) {
  static const char* const singles[][2] = {{"JEQ", "JNE"}, {"JNE", "JEQ"}, {"JH", "JLE"},
                                           {"JLE", "JH"},  {"JL", "JHE"},  {"JHE", "JL"},
                                           {"JOC", "JNC"}, {"JNC", "JOC"}, {"JNO", "JNO"}};
  static const char* const pairs[][3] = {
      {"JGT", "JEQ", "JLT"}, {"JLT", "JEQ", "JGT"}, {"JH", "JEQ", "JL"}, {"JL", "JEQ", "JH"}};
  if (second.empty()) {
    for (const auto& s : singles)
      if (first == s[0] && first != "JNO") return s[1];
    return "";
  }
  for (const auto& p : pairs)
    if ((first == p[0] && second == p[1]) || (first == p[1] && second == p[0])) return p[2];
  return "";
}

}  // namespace

bool drop_reloads(Code& code) { return Reloads(code).run(); }

// "Jcc L / B *R13 / L" (or two jumps to L, "JGT L / JEQ L"): one inverted
// jump to another return of the function, the return between them gone.
bool jump_to_return(Code& code, int i) {
  const Item& j1 = at(code, i);
  if (j1.kind != Kind::Op || j1.fmt != Fmt::Jump || j1.op == "JMP") return false;
  int l = jump_target(code, j1);
  int n = next_op(code, i);
  if (l < 0 || n < 0) return false;
  std::string second;
  int ret = n;
  if (at(code, n).fmt == Fmt::Jump && jump_target(code, at(code, n)) == l) {
    second = at(code, n).op;
    ret = next_op(code, n);
    if (ret < 0) return false;
  }
  if (!is_return(at(code, ret))) return false;
  for (int k = ret + 1; k < l; ++k)
    if (!is_comment(at(code, k))) return false;
  if (l <= ret) return false;
  std::string op = inverse(j1.op, second);
  if (op.empty()) return false;
  // The nearest other return.
  int best = -1;
  for (int k = 0; k < static_cast<int>(code.items.size()); ++k)
    if (k != ret && is_return(at(code, k)) && near(code, i, k) &&
        (best < 0 || std::abs(k - i) < std::abs(best - i)))
      best = k;
  if (best < 0) return false;
  int lab_id;
  if (best > 0 && at(code, best - 1).kind == Kind::Label && at(code, best - 1).op.empty()) {
    lab_id = at(code, best - 1).id;
  } else {
    Item lab;
    lab.kind = Kind::Label;
    code.insert(static_cast<size_t>(best), lab);
    lab_id = at(code, best).id;
    if (best <= i) ++i, ++n, ++ret;
  }
  Opnd to{Mode::Anchor, -1, "", lab_id};
  set_op(at(code, i), op, to);
  if (!second.empty()) erase(code, n);
  erase(code, ret);
  return true;
}

// "INCT R14 / BL R15": the argument of the call just made is popped and
// its result pushed at once; "MOV R8, *R14" stores the result over the
// argument (the status is that of the push's own last move).
bool repush_result(Code& code, int i) {
  const Item& it = at(code, i);
  if (!is(it, "INCT") || !it.a.is_reg(14)) return false;
  int n = next_op(code, i);
  if (n < 0 || !is_push(at(code, n)) || !dead_after(code, n, bit(11))) return false;
  set_op(at(code, n), "MOV", reg(8), ind(14));
  erase(code, i);
  return true;
}

namespace {

std::string entry_name(const std::string& f) { return f + "$"; }

Item text_line(const std::string& s) {
  Item it;
  it.raw = s;
  return it;
}

Item label_item(const std::string& label) {
  Item it;
  it.kind = Kind::Label;
  it.op = label;
  it.raw = label;
  return it;
}

// Calls of functions with a direct entry go there: "BL @F$" in place of
// "BL *R12 / DATA F", where the entry's expectation of R8 is met.
void call_directly(Code& code, const std::map<std::string, bool>& direct) {
  for (int k = 0; k < static_cast<int>(code.items.size()); ++k) {
    std::string f = called_name(code, k);
    auto d = direct.find(f);
    if (f.empty() || d == direct.end()) continue;
    if (d->second) {
      int p = prev_op(code, k);
      const Item* pi = p < 0 ? nullptr : &at(code, p);
      if (!pi || !(is_push(*pi) || (is(*pi, "MOV") && pi->a.is_reg(8) && pi->b == ind(14)))) continue;
    }
    set_op(at(code, k), "BL", Opnd{Mode::Sym, -1, entry_name(f), -1});
    code.kill(static_cast<size_t>(k) + 1);
  }
  code.compact();
}

// Pushes in line, and returns as the return stub's two instructions.
void inline_pushes_and_returns(Code& code) {
  for (int k = static_cast<int>(code.items.size()) - 1; k >= 0; --k) {
    Item& it = at(code, k);
    if (is_push(it)) {
      set_op(it, "MOV", reg(8), ind(14));
      code.insert(static_cast<size_t>(k), make_op("DECT", reg(14)));
    } else if (is_return(it)) {
      set_op(it, "B", ind(0));
      code.insert(static_cast<size_t>(k), make_op("MOV", Opnd{Mode::IndInc, 14, "", -1}, reg(0)));
    }
  }
}

}  // namespace

// The direct entry of a function that calls itself, and direct calls of
// every function the unit names. Whether the function got a direct entry,
// and whether that entry expects R8 to hold the last argument.
bool add_direct_entry(Code& code, const Unit& unit, const std::string& name, bool& expects_r8) {
  expects_r8 = false;
  bool recursive = false;
  for (int k = 0; !name.empty() && k < static_cast<int>(code.items.size()); ++k)
    if (called_name(code, k) == name) recursive = true;
  std::map<std::string, bool> direct = unit.direct;
  if (recursive) {
    const Item& first = at(code, 0);
    expects_r8 = is(first, "MOV") && first.b.is_reg(8) && first.a == idx(2, 14);
    direct[name] = expects_r8;
  }
  if (!direct.empty()) call_directly(code, direct);
  if (!recursive) return false;
  inline_pushes_and_returns(code);
  size_t at = expects_r8 ? 1 : 0;
  Item made;
  made.kind = Kind::Label;
  Opnd pending{Mode::Anchor, -1, "", -1};
  // JMP body / ovf: B @C$STKO / F$: DECT R14 / MOV R11, *R14 /
  // CI R14, C$SLIM / JL ovf / body:
  const Item entry[] = {make_op("JMP", pending),
                        made,
                        make_op("B", Opnd{Mode::Sym, -1, "C$STKO", -1}),
                        label_item(entry_name(name)),
                        make_op("DECT", reg(14)),
                        make_op("MOV", reg(11), ind(14)),
                        make_op("CI", reg(14), Opnd{Mode::Imm, -1, "C$SLIM", -1}),
                        make_op("JL", pending),
                        made};
  for (size_t e = 0; e < std::size(entry); ++e) code.insert(at + e, entry[e]);
  code.items[at].a.target = code.items[at + 8].id;
  code.items[at + 7].a.target = code.items[at + 1].id;
  code.insert(0, text_line("       REF     C$SLIM, C$STKO"));
  return true;
}

}  // namespace mz7::opt
