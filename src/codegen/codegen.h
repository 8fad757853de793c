// State of the code generator: the compile-time stack level and whether the
// processor status reflects R8.
#pragma once
#include <cstdint>

namespace mz7 {

struct GenState {
  int16_t stkp = 0;
  int16_t needst = 0;
};

}  // namespace mz7
