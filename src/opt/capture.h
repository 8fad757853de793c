// State of the optimiser's hook in the compiler: while a function is
// compiled under -O its text is gathered here instead of being written,
// then improved and written as a whole.
#pragma once
#include <cstdint>
#include <string>

#include "common/limits.h"
#include "opt/optimiser.h"

namespace mz7 {

struct OptState {
  // The unit number that stands for the gathering buffer: outside the
  // unit table, so that no file unit is taken from the source's includes.
  static constexpr int16_t UNIT = NUNITS;
  bool active = false;
  int16_t saved_output = 0;  // the unit the text goes to in the end
  std::string head;          // the function's DEF and label
  std::string text;
  int16_t errcnt = 0;        // reports made before the function
  bool verbatim = false;     // the function holds text of its own (#asm)
  opt::Unit unit;            // what the optimiser keeps between functions
};

}  // namespace mz7
