// The symbol tables: 13-byte entries, the hashed global table with linear
// probing, the linear local table, and goto labels kept among the locals.
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

int Compiler::hash(const char* sname) {
  int sum = 0;
  for (const char* p = sname; *p; ++p) sum += static_cast<unsigned char>(*p);
  sum %= NUMGLBS;
  return sum == 0 ? 1 : sum;
}

// Finds a global, leaving cptr on its entry, or where it would be
// entered: the first free slot from the name's home slot on, with cptr2 on
// the home slot (0 when there is no free slot). The side index answers for names of
// one to six letters, digits or underscores, which is every name the
// parsers read; any other text takes the table's own probe.
int16_t Compiler::findglb(const char* sname) {
  LocalIndex::Key key = LocalIndex::key(sname);
  if (key.n == 0) return probe_glb(sname);
  return findglb(sname, key);
}

// findglb for a name of one to six letters, digits or underscores, with
// its key (as the local index forms it). A name found needs its home slot
// only for cptr2, which nothing reads then: the byte sum is taken on the
// path that enters a name.
int16_t Compiler::findglb(const char* sname, const LocalIndex::Key& key) {
  if (int16_t e = sy.index.find(key, sy.g_sym_tab)) {
    sy.cptr = e;
    return e;
  }
  int home = hash(sname);
  sy.cptr2 = static_cast<int16_t>(home * SYMSIZE);
  int slot = sy.index.free_from(home);
  sy.cptr = slot ? static_cast<int16_t>(slot * SYMSIZE) : sy.cptr2;
  if (!slot) sy.cptr2 = 0;
  return 0;
}

// The table's own search: from the home slot on, slot after slot, to the
// name or to a free slot.
int16_t Compiler::probe_glb(const char* sname) {
  sy.cptr2 = sy.cptr = static_cast<int16_t>(hash(sname) * SYMSIZE);
  for (;;) {
    const unsigned char* e = sy.g_sym_tab + sy.cptr;
    if (e[0] == 0) return 0;
    if (astreq(sname, reinterpret_cast<const char*>(e), NAMEMAX)) return sy.cptr;
    sy.cptr += SYMSIZE;
    if (sy.cptr >= GLBTABSIZE) sy.cptr = SYMSIZE;
    if (sy.cptr == sy.cptr2) {
      sy.cptr2 = 0;
      return 0;
    }
  }
}

// Finds a local: the first entry of the name below the free slot. The
// side index answers for the names the parsers read; any other text takes
// the walk through the table.
int16_t Compiler::findloc(const char* sname) {
  LocalIndex::Key k = LocalIndex::key(sname);
  if (k.n) return sy.locals.find(k, sy.l_sym_tab, sy.locptr);
  for (int16_t p = SYMSIZE; p < sy.locptr && p < LOCTABSIZE; p += SYMSIZE)
    if (sy.l_sym_tab[p] == static_cast<unsigned char>(sname[0]) &&
        astreq(sname, reinterpret_cast<const char*>(sy.l_sym_tab + p), NAMEMAX))
      return p;
  return 0;
}

int16_t Compiler::addglb(const char* sname, int id, int typ, int16_t value, int16_t r) {
  if (int16_t e = findglb(sname)) return e;
  if (sy.cptr2 == 0) {
    oflerr();
    return 0;
  }
  entsym(sname, sy.g_sym_tab, id, typ, value, r);
  // A name with no letter or digit to keep leaves its slot free.
  if (sy.g_sym_tab[sy.cptr]) sy.index.add(sy.g_sym_tab, sy.cptr);
  sy.numglbs++;
  note_declared(sy.cptr, GLOBAL_TAB);
  return sy.cptr;
}

int16_t Compiler::addloc(const char* sname, int ident, int vartyp, int16_t value, int16_t r) {
  sy.cptr = findloc(sname);
  if (sy.cptr) return sy.cptr;
  if (sy.locptr >= LOCTABSIZE) {
    oflerr();
    return 0;
  }
  sy.cptr = sy.locptr;
  entsym(sname, sy.l_sym_tab, ident, vartyp, value, r);
  sy.locals.add(sy.l_sym_tab, sy.cptr);
  sy.locptr += SYMSIZE;
  sy.numltf++;
  note_declared(sy.cptr, LOCAL_TAB);
  return sy.cptr;
}

void Compiler::entsym(const char* sname, unsigned char* table, int id, int typ, int16_t value,
                      int16_t rsiz) {
  unsigned char* e = table + sy.cptr;
  int k = 0;
  while (k < NAMEMAX && alnum(static_cast<unsigned char>(sname[k]))) {
    e[k] = static_cast<unsigned char>(sname[k]);
    k++;
  }
  e[k] = 0;
  e[IDENT] = static_cast<unsigned char>(id);
  e[TYPE] = static_cast<unsigned char>(typ);
  putint(value, e + OFFSET);
  putint(rsiz, e + SIZE);
}

// The local table's entries were given up or moved: the index follows.
void Compiler::locals_changed() { sy.locals.rebuild(sy.l_sym_tab, sy.locptr); }

int16_t Compiler::addlbl() {
  int16_t label = getlabel();
  int16_t e = addloc(sc.ssname, LABEL, UNK, label, 0);
  const unsigned char* s = symp(e, LOCAL_TAB);
  if (s[IDENT] != LABEL) errrpt("NOT A LABEL");
  return getint(s + OFFSET);
}

}  // namespace mz7
