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

namespace mz7 {

class GlobalIndex {
 public:
  GlobalIndex();

  // The offset of the entry named name (n letters, digits or underscores,
  // 1 to 6 of them) in table, 0 when there is none.
  int16_t find(const char* name, size_t n, const unsigned char* table) const;
  // The first free slot of the table from slot on, past the last slot
  // going on at slot 1; 0 when every slot is taken.
  int free_from(int slot) const { return first_free_[slot]; }
  // Records the entry just written at offset entry of table.
  void add(const unsigned char* table, int16_t entry);

 private:
  static constexpr int SIZE = 512;  // a power of two, twice the table
  static unsigned home(const char* name, size_t n);

  int16_t entries_[SIZE] = {};  // entry offsets; 0 is no entry
  uint8_t first_free_[NUMGLBS] = {};
};

}  // namespace mz7
