// The side index of the global symbol table (see glbindex.h).
#include "symbols/glbindex.h"

#include <cstring>

namespace mz7 {

static_assert(NUMGLBS == 256, "slots are kept in bytes");

GlobalIndex::GlobalIndex() {
  for (int s = 1; s < NUMGLBS; ++s) first_free_[s] = static_cast<uint8_t>(s);
}

void GlobalIndex::add(const unsigned char* table, int16_t entry) {
  // The entry's name is one to six letters, digits or underscores, as
  // entered: its key's word is the name's bytes.
  unsigned i = home(LocalIndex::key(reinterpret_cast<const char*>(table + entry)).word);
  while (entries_[i]) i = (i + 1) & (SIZE - 1);
  entries_[i] = entry;

  // Slots whose first free slot this was now go on to the next free one:
  // the slot itself and the run of taken slots before it, going back from
  // it (past slot 1 on at the last slot) as far as they point to it.
  int taken = entry / SYMSIZE;
  int next = first_free_[taken == NUMGLBS - 1 ? 1 : taken + 1];
  if (next == taken) next = 0;
  int s = taken;
  do {
    first_free_[s] = static_cast<uint8_t>(next);
    s = s == 1 ? NUMGLBS - 1 : s - 1;
  } while (s != taken && first_free_[s] == taken);
}

}  // namespace mz7
