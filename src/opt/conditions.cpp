// Conditions compiled as jumps: a comparison routine whose result is only
// tested becomes a compare and the conditional jumps of its relation; a
// logical negation or an absolute value that is only tested, a test.
#include <map>
#include <vector>

#include "opt/flow.h"
#include "opt/rules.h"

namespace mz7::opt {

namespace {

using Jumps = std::vector<std::string>;

// The jumps taken after "C left, right" when the relation holds, for each
// comparison routine.
const std::map<std::string, Jumps>& relations() {
  static const std::map<std::string, Jumps> table = {
      {"C$EQ", {"JEQ"}},         {"C$NE", {"JNE"}},  {"C$LT", {"JLT"}},
      {"C$LE", {"JLT", "JEQ"}},  {"C$GT", {"JGT"}},  {"C$GE", {"JGT", "JEQ"}},
      {"C$ULT", {"JL"}},         {"C$ULE", {"JLE"}}, {"C$UGT", {"JH"}},
      {"C$UGE", {"JHE"}}};
  return table;
}

}  // namespace

// The jumps taken exactly when none of `jumps` is, after a compare or a
// test; empty when there is no such set.
Jumps complement(const Jumps& jumps) {
  static const std::map<Jumps, Jumps> table = {
      {{"JEQ"}, {"JNE"}},        {{"JNE"}, {"JEQ"}},        {{"JGT"}, {"JLT", "JEQ"}},
      {{"JLT"}, {"JGT", "JEQ"}}, {{"JLT", "JEQ"}, {"JGT"}}, {{"JGT", "JEQ"}, {"JLT"}},
      {{"JH"}, {"JLE"}},         {{"JLE"}, {"JH"}},         {{"JL"}, {"JHE"}},
      {{"JHE"}, {"JL"}},         {{"JOC"}, {"JNC"}},        {{"JNC"}, {"JOC"}}};
  auto f = table.find(jumps);
  return f == table.end() ? Jumps{} : f->second;
}

bool test_as_jump(Code& code, int i) {
  Item& it = code.items[static_cast<size_t>(i)];
  if (it.kind != Kind::Op) return false;
  bool routine = it.op == "BL" && it.a.mode == Mode::Sym;
  bool abs = it.op == "ABS" && it.a.is_reg(8);
  if (!routine && !abs) return false;
  int j = next_op(code, i);
  if (j < 0) return false;
  Item& jump = code.items[static_cast<size_t>(j)];
  if (jump.op != "JNE" && jump.op != "JEQ") return false;
  // The value in R8 and the status must not be needed after the test.
  if (!dead_after(code, j, bit(8) | STATUS)) return false;
  bool when_true = jump.op == "JNE";
  Jumps jumps;
  if (abs) {
    set_op(it, "MOV", reg(8), reg(8));
    return true;
  }
  if (it.a.expr == "C$LNEG") {
    set_op(it, "MOV", reg(8), reg(8));
    jumps = {when_true ? "JEQ" : "JNE"};
  } else {
    auto r = relations().find(it.a.expr);
    if (r == relations().end()) return false;
    jumps = when_true ? r->second : complement(r->second);
    if (jumps.empty()) return false;
    set_op(it, "C", Opnd{Mode::IndInc, 14, "", -1}, reg(8));
  }
  Opnd target = jump.a;
  set_op(jump, jumps[0], target);
  for (size_t k = 1; k < jumps.size(); ++k)
    code.insert(static_cast<size_t>(j) + k, make_op(jumps[k], target));
  return true;
}

}  // namespace mz7::opt
