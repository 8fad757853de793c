// State of declaration parsing: the last dimension read and the argument
// counters of the function header being compiled.
#pragma once
#include <cstdint>

namespace mz7 {

struct DeclState {
  int16_t nsval = 0;
  int16_t argstk = 0;
  int16_t argtop = 0;
};

}  // namespace mz7
