// The side index of the global symbol table (see glbindex.h).
#include "symbols/glbindex.h"

#include <cstring>

namespace mz7 {

static_assert(NUMGLBS == 256, "slots are kept in bytes");

GlobalIndex::GlobalIndex() {
  for (int s = 1; s < NUMGLBS; ++s) first_free_[s] = static_cast<uint8_t>(s);
}

// FNV-1a over the name, its high bits folded in.
unsigned GlobalIndex::home(const char* name, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t k = 0; k < n; ++k) h = (h ^ static_cast<unsigned char>(name[k])) * 16777619u;
  return (h ^ (h >> 15)) & (SIZE - 1);
}

int16_t GlobalIndex::find(const char* name, size_t n, const unsigned char* table) const {
  for (unsigned i = home(name, n);; i = (i + 1) & (SIZE - 1)) {
    int16_t e = entries_[i];
    if (e == 0) return 0;
    // The entry's name ends with a NUL, so n + 1 bytes compare the whole
    // (a name is too short for a call of memcmp to pay).
    const unsigned char* entry = table + e;
    size_t k = 0;
    while (k < n && entry[k] == static_cast<unsigned char>(name[k])) k++;
    if (k == n && entry[n] == 0) return e;
  }
}

void GlobalIndex::add(const unsigned char* table, int16_t entry) {
  const char* name = reinterpret_cast<const char*>(table + entry);
  unsigned i = home(name, strlen(name));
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
