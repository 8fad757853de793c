// The literal pool: values collected for a function's strings or for one
// global initialiser, written later as BYTE or DATA lines.
#include <cstdio>

#include "common/compiler.h"

namespace mz7 {

// Collects values in the pool and writes them out as assembler data lines. stolit files each value
// in the cell at its byte offset and moves litptr on by the value's size, so a two-byte value
// leaves the cell after it unused. dumplits walks by the same step, so its typ must equal the size
// the values were stored with.
void Compiler::stolit(int16_t val, int siz) {
  if (lit.litptr >= LITMAX) {
    oflerr();
    return;
  }
  putlit(val, lit.litptr, siz);
  lit.litptr = static_cast<int16_t>(lit.litptr + siz);
}

void Compiler::putlit(int16_t val, int16_t index, int size) {
  if (size != 1 && size != 2) {
    char msg[50];
    snprintf(msg, sizeof msg, "putlit: Unknown size \"%d\"!", size);
    errrpt(msg);
    throw RunEnd{1};
  }
  if (index >= 0 && index < LITSIZE) lit.lit_pool[index] = val;
}

int16_t Compiler::getlit(int16_t index, int type) {
  if (type != 1 && type != 2) {
    char msg[50];
    snprintf(msg, sizeof msg, "getlit: Unknown type \"%d\"!", type);
    errrpt(msg);
    throw RunEnd{1};
  }
  return (index >= 0 && index < LITSIZE) ? lit.lit_pool[index] : 0;
}

void Compiler::dumplits(int typ) {
  int per = typ == CCHAR ? 12 : 8;
  int16_t i = 0;
  while (i < lit.litptr) {
    if (typ == CCHAR) {
      ot("BYTE");
      tab();
    } else {
      ddata();
    }
    // Commas stand only between values: thirteen characters give a line of twelve, then a line of
    // one.
    for (int n = 1;; ++n) {
      outdec(getlit(i, typ));
      i = static_cast<int16_t>(i + typ);
      if (n == per || i >= lit.litptr) {
        newline();
        break;
      }
      outbyte(',');
    }
  }
}

}  // namespace mz7
