// A side index of the global symbol table. The table's own probe starts at
// a byte-sum home slot and walks on through neighbouring slots, and names
// that differ only a little (f1, f2, ... f147) fill long runs of them. The
// table keeps its layout; the index finds a name in one or two probes by a
// hash of the whole name, and keeps for every slot of the table the first
// free one from there on, so that where an absent name would go (or that
// the table is full) is known without the walk either.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/limits.h"
#include "symbols/locindex.h"

namespace mz7 {

class GlobalIndex {
 public:
  GlobalIndex();

  // The offset of the entry of a name of one to six letters, digits or
  // underscores in table, 0 when there is none. The name is given by its
  // key in the local index, whose word holds its bytes: the home slot is a
  // hash of that word, and an entry is compared with it at once.
  int16_t find(const LocalIndex::Key& key, const unsigned char* table) const {
    for (unsigned i = home(key.word);; i = (i + 1) & (SIZE - 1)) {
      int16_t e = entries_[i];
      if (e == 0) return 0;
      if (LocalIndex::same_name(table + e, key)) return e;
    }
  }
  // The first free slot of the table from slot on, past the last slot
  // going on at slot 1; 0 when every slot is taken.
  int free_from(int slot) const { return first_free_[slot]; }
  // Records the entry just written at offset entry of table.
  void add(const unsigned char* table, int16_t entry);

 private:
  static constexpr int SIZE_BITS = 9;
  static constexpr int SIZE = 1 << SIZE_BITS;  // twice the table
  static unsigned home(uint64_t word) { return LocalIndex::word_hash(word, SIZE_BITS); }

  int16_t entries_[SIZE] = {};  // entry offsets; 0 is no entry
  uint8_t first_free_[NUMGLBS] = {};
};

}  // namespace mz7
