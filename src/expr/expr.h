// The value descriptor handed between the expression levels, and the state
// of expression compilation.
#pragma once
#include <cstdint>

namespace mz7 {

// Word 0: symbol entry offset (0: none); word 1: fetch type (0 global by
// label, 1 byte at R8, 2 word at R8); word 2: pointee type; word 3: table.
struct Lval {
  int16_t w[4] = {0, 0, 0, 0};
  int16_t& operator[](int i) { return w[i]; }
};

struct ExprState {
  int16_t depth = 0;  // nesting of expression levels, bounded by MAXEXPRDEPTH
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
