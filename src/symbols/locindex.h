// A side index of the local symbol table. The table is a list filled in
// order, searched from its first entry; the index finds a name by a hash of
// the whole name instead of walking the list. The table keeps its layout:
// the index only holds entry offsets, and a found entry is checked against
// the table, so an entry given up (its offset no longer below the table's
// free slot) or written over is never taken for the name.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/chars.h"
#include "common/limits.h"

namespace mz7 {

class LocalIndex {
 public:
  // A name as the index looks it up: its length, 0 unless the name is one
  // to six letters, digits or underscores, and its home slot. Its bytes
  // are kept as one word, as they lie in memory and zero after the name:
  // the home slot is a hash of that word, and an entry's name is compared
  // with it at once (its first n + 1 bytes, under mask).
  struct Key {
    int n = 0;
    unsigned home = 0;
    uint64_t word = 0;
    uint64_t mask = 0;
  };
  static Key key(const char* name) {
    int n = 0;
    while (n <= NAMEMAX && chars::is(static_cast<unsigned char>(name[n]), chars::NAME)) ++n;
    if (n > NAMEMAX || name[n] != 0) return key_of(0, 0);
    uint64_t word = 0;
    memcpy(&word, name, static_cast<size_t>(n));
    return key_of(n, word);
  }
  // word: the n bytes of the name, then zeros.
  static Key key_of(int n, uint64_t word) { return Key{n, word_hash(word, SIZE_BITS), word, FIRST_BYTES[n + 1]}; }
  // The top bits of a name's word times an odd constant, which every byte
  // of the name moves: a hash of bits bits. (The global index hashes its
  // names so too.)
  static unsigned word_hash(uint64_t word, int bits) {
    return static_cast<unsigned>((word * 0x9E3779B97F4A7C15u) >> (64 - bits));
  }
  // Keeps the first k (0 to 8) bytes of a word loaded from memory.
  static uint64_t first_bytes(uint64_t w, int k) { return w & FIRST_BYTES[k]; }

  // The entry of key k (k.n > 0) among the entries of table below offset
  // end; 0 when there is none.
  int16_t find(Key k, const unsigned char* table, int16_t end) const {
    for (unsigned i = k.home;; i = (i + 1) & (SIZE - 1)) {
      int16_t e = entries_[i];
      if (e == 0) return 0;
      if (e < end && same_name(table + e, k)) return e;
    }
  }
  // The entry's name ends with a NUL, so its first n + 1 bytes are the
  // key's word when the names agree. An entry is SYMSIZE bytes long, at
  // least the 8 loaded. The global index compares its entries so too.
  static bool same_name(const unsigned char* entry, const Key& k) {
    static_assert(SYMSIZE >= 8 && NAMEMAX + 1 <= 8);
    uint64_t w;
    memcpy(&w, entry, sizeof w);
    return (w & k.mask) == k.word;
  }
  // Records the entry just written at offset entry of table.
  void add(const unsigned char* table, int16_t entry);
  // Indexes the entries of table below offset end afresh, after entries
  // were given up or moved.
  void rebuild(const unsigned char* table, int16_t end);

 private:
  static constexpr int SIZE_BITS = 6;
  static constexpr int SIZE = 1 << SIZE_BITS;  // over the table's 39 entries
  // Given-up entries stay in the index until a rebuild; one is done before
  // the index fills past this, so that a probe always meets an empty slot.
  static constexpr int FULL = SIZE * 3 / 4;
  static_assert(NUMLOCS - 1 < FULL, "every entry of the table fits");
  static constexpr std::array<uint64_t, 9> FIRST_BYTES = [] {
    std::array<uint64_t, 9> masks{};
    for (int k = 0; k <= 8; ++k) {
      // The first k bytes in memory, whichever end of the word they are.
      for (int i = 0; i < k; ++i)
        masks[k] |= uint64_t{0xFF} << (std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i);
    }
    return masks;
  }();
  void insert(const unsigned char* table, int16_t entry);

  int16_t entries_[SIZE] = {};  // entry offsets; 0 is no entry
  int used_ = 0;
};

}  // namespace mz7
