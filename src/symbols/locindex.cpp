// The side index of the local symbol table (see locindex.h).
#include "symbols/locindex.h"

#include <cstring>

namespace mz7 {

void LocalIndex::add(const unsigned char* table, int16_t entry) {
  if (used_ >= FULL) rebuild(table, entry);
  insert(table, entry);
}

void LocalIndex::rebuild(const unsigned char* table, int16_t end) {
  memset(entries_, 0, sizeof entries_);
  used_ = 0;
  for (int16_t e = SYMSIZE; e < end && e < LOCTABSIZE; e += SYMSIZE) insert(table, e);
}

// Entries are inserted in the table's order, so that of two entries of one
// name the probe meets the first one first.
void LocalIndex::insert(const unsigned char* table, int16_t entry) {
  Key k = key(reinterpret_cast<const char*>(table + entry));
  if (k.n == 0) return;  // a name with no letter or digit to keep is never found
  unsigned i = k.home;
  while (entries_[i]) i = (i + 1) & (SIZE - 1);
  entries_[i] = entry;
  used_++;
}

}  // namespace mz7
