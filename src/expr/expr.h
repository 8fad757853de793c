// The value descriptor handed between the expression levels, and the state
// of expression compilation.
#pragma once
#include <cstdint>

namespace mz7 {

// What an expression level hands to the one that called it: the symbol
// behind the value, if any, and how the value is reached.
struct Lval {
  int16_t sym = 0;    // offset of the symbol's entry in `table`, 0 for none
  int16_t fetch = 0;  // UNK: the symbol itself, by its label; CCHAR or CINT:
                      // a byte or a word at the address held in R8
  int16_t ptype = 0;  // the type pointed to, UNK when the value is no pointer
  int16_t table = 0;  // GLOBAL_TAB or LOCAL_TAB: the table holding sym
};

struct ExprState {
  int16_t depth = 0;  // nesting of expression levels, bounded by MAXEXPRDEPTH
  // How many argument lists of calls through a computed address are being
  // compiled: such a call inside one keeps the outer call's address.
  int16_t indirect_args = 0;
  bool mul_right = false;  // compiling the right operand of "*"
  bool logical_pending = false;  // the value in R8 is that of "||" or "&&"
  int16_t logical_pos = 0;       // where that operator stood in the line
  int32_t logical_line = 0;      // and which line that was (DiagState::serial)
  char logical_op = '|';
  // A descriptor whose pointee type is left from an operand, not its value's
  // (after a call or "?:"); the code does not change, the warnings do.
  const Lval* stale_pointee = nullptr;
};

// Sets whether the right operand of "*" is being compiled for the duration
// of one level, and restores it after.
struct MulRight {
  bool& flag;
  bool saved;
  MulRight(bool& f, bool value) : flag(f), saved(f) { flag = value; }
  ~MulRight() { flag = saved; }
  MulRight(const MulRight&) = delete;
  MulRight& operator=(const MulRight&) = delete;
};

// Counts the nesting of expression levels for the duration of one level.
struct Nesting {
  int16_t& depth;
  explicit Nesting(int16_t& d) : depth(d) { ++depth; }
  ~Nesting() { --depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

}  // namespace mz7
