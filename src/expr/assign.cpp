// The expression framework: the nesting guard, the branches of the
// conditional operator, and storing the value an lvalue describes. The
// assignment level itself is kept with the binary operators (binary.cpp),
// which are built into it.
#include "common/compiler.h"

namespace mz7 {

// A new level of nesting may begin while the compiler's own stack has room
// for it. At the limit the overflow is reported (unless a report was made
// already on this line), the rest of the expression's statement is skipped
// and the level yields no value; the levels around it then find nothing
// more to read and unwind.
bool Compiler::room_to_nest() {
  if (ex.depth < MAXEXPRDEPTH) return true;
  oflerr();
  // What follows on later lines belongs to the same fault: keep it quiet.
  int16_t reported = er.errflg;
  skip_expression_rest();
  er.errflg = reported;
  return false;
}

// The branches of "?" ":" with the condition's value in R8. Either branch
// may end with the status bits stale (after a call), so the result is
// marked for a fresh test when either one did.
void Compiler::condexp() {
  int16_t flab1 = getlabel();
  int16_t flab2 = getlabel();
  briff(flab1);
  doexpr();
  int16_t stale = gen.needst;
  jump(flab2);
  prlbll(flab1);
  needbrack(":");
  doexpr();
  prlbll(flab2);
  if (stale == 1) gen.needst = 1;
}

void Compiler::store(Lval& lval) {
  if (lval.fetch == UNK) putmem(lsym(lval));
  else putstk(lval.fetch);
  gen.needst = 0;
}

void Compiler::address(const unsigned char* sym) { immed_address(reinterpret_cast<const char*>(sym)); }

}  // namespace mz7
