// State of the symbol tables and of the literal pool.
#pragma once
#include <cstdint>

#include "common/limits.h"
#include "symbols/glbindex.h"
#include "symbols/locindex.h"

namespace mz7 {

struct SymState {
  unsigned char g_sym_tab[GLBTABSIZE] = {};  // written only by addglb
  GlobalIndex index;                         // finds names in g_sym_tab
  unsigned char l_sym_tab[LOCTABSIZE] = {};
  LocalIndex locals;                         // finds names in l_sym_tab
  int16_t cptr = 0;
  int16_t cptr2 = 0;
  int16_t locptr = SYMSIZE;
  int16_t numglbs = 0;
  int16_t numltf = 0;
  int16_t numlocs = 0;
};

struct LitState {
  int16_t lit_pool[LITSIZE] = {};
  int16_t litptr = 0;
  int16_t litlab = 0;
};

}  // namespace mz7
