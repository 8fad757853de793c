// State of statement compilation: the statement kind, the block and goto
// guards, the loop queue and the switch queue.
#pragma once
#include <cstdint>

#include "common/limits.h"

namespace mz7 {

struct StmtState {
  int16_t lastst = 0;
  int16_t decl = -1;
  int16_t ncmp = 0;
  int16_t nogo = 0;
  int16_t noloc = 0;
  int16_t depth = 0;      // statement nesting, bounded by MAXSTMTDEPTH
  int16_t wq[WQSIZE] = {};
  int16_t wqindex = 0;
  int16_t swq[SWQSIZE] = {};
  int16_t swnext = 0;
  int16_t swactive = 0;
  int16_t swdefault = 0;
};

}  // namespace mz7
