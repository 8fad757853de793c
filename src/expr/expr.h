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
